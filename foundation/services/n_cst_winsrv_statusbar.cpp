/*
 * Keeps named items in the permanent part of a status bar, with the last value set for each. The
 * label's object name is the key: item finds the label by it, and eventFilter passes it to the
 * callbacks.
 */
#include "foundation/services/n_cst_winsrv_statusbar.h"

#include <QMouseEvent>

#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"

namespace {

constexpr int picture_size = 14;
constexpr int item_margin = 6;

}  // namespace

void n_cst_winsrv_statusbar::of_register(const QString& name, content kind, const QString& tip) {
  auto* label = new QLabel(this);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setToolTip(tip);
  label->setContentsMargins(item_margin, 0, item_margin, 0);
  label->installEventFilter(this);
  addPermanentWidget(label);
  entries_[name] = {kind};
}

void n_cst_winsrv_statusbar::of_modify(const QString& name, const QString& value) {
  // A name that was not registered is ignored, as item would give null for it.
  if (!entries_.contains(name)) return;
  entries_[name].value = value;
  if (entries_[name].kind == content::text) return item(name)->setText(value);
  item(name)->setPixmap(ui::picture(value).pixmap(ui::scaled(picture_size)));
}

// For a picture this is its name; an unknown name gives an empty string.
QString n_cst_winsrv_statusbar::of_getvalue(const QString& name) const { return entries_.value(name).value; }

bool n_cst_winsrv_statusbar::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::MouseButtonRelease) return false;
  const Qt::MouseButton button = static_cast<QMouseEvent*>(event)->button();
  if (button == Qt::LeftButton && clicked) clicked(watched->objectName());
  if (button == Qt::RightButton && rbuttonup) rbuttonup(watched->objectName());
  // The release of a button ends here, even when no callback is set.
  return true;
}
