#include "foundation/debug/log_window.h"

#include <QTime>
#include <QWindow>

#include "foundation/application/n_cst_appmanager.h"
#include "runtime/ui/look.h"
#include "runtime/ui/units.h"

namespace {

constexpr int lines_kept = 2000;

}  // namespace

log_window::log_window(const QString& title) {
  setWindowTitle(title);
  setWindowFlags(Qt::Tool);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setReadOnly(true);
  setMaximumBlockCount(lines_kept);
  setFont(ui::font_of({.face = "Courier New"}));
  resize(ui::pixels({0, 0, 2900, 1200}).size());
  // It stays in front of the frame, which cannot be its parent since it does not own it.
  if (const w_frame* frame = n_cst_appmanager::instance().of_getframe()) {
    create();
    windowHandle()->setTransientParent(frame->windowHandle());
  }
}

void log_window::add(const QString& text) {
  appendPlainText(QTime::currentTime().toString(Qt::ISODateWithMs) + "  " + text);
}
