/*
 * Drops a list of choices below a field, as a control in a popup. Its rows come from the owner's
 * child for the column, or from a small layout built here out of the item's codes. open() builds,
 * places and shows the list, then goes to the row of the owner's value. Typing and the mouse move
 * to other rows, and a choice is posted to the owner just before the list closes.
 */
#include "runtime/view/dropdown_list.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include <algorithm>

#include "runtime/core/events.h"
#include "runtime/ui/units.h"

namespace dw {
namespace {

constexpr int most_rows_shown = 12;
constexpr int search_pause_ms = 1000;

// The names match those the constructor falls back on. Only `display` is drawn; `data` serves to
// find the owner's value and to hand back the chosen one.
definition list_of_codes(const object& item) {
  definition layout{
      .columns = {{"display", text()}, {"data", text()}},
      .detail = {.height = 76, .objects = {column("display", {14, 4, 0, 68}).font(item.look.font).filling()}},
  };
  for (const code& each : item.edit.codes) layout.data.push_back({each.display, each.data});
  return layout;
}

}  // namespace

void dropdown_list::open(control& owner, const object& item, const QRect& field, const QString& typed,
                         chosen_handler chosen) {
  auto* list = new dropdown_list(owner, item, std::move(chosen));
  owner.viewport()->update();  // the list may have been read again, and the field shows its text
  list->show_below(field, item.edit.list_width_percent);
  list->scrolltorow(
      list->findvalue(list->data_column_, owner.getitem(owner.getrow(), item.content), Qt::CaseInsensitive));
  list->rowfocuschanged(list->getrow());
  // Comes last, so that a match for the typed text replaces the row of the owner's value.
  if (!typed.isEmpty()) list->search(typed);
}

dropdown_list::dropdown_list(control& owner, const object& item, chosen_handler chosen)
    : control(&owner, {},
              item.edit.list ? owner.getchild_to_drop(item.name)->dataobject() : list_of_codes(item)),
      display_column_(item.edit.list ? item.edit.display_column : "display"),
      data_column_(item.edit.list ? item.edit.data_column : "data"),
      chosen_(std::move(chosen)) {
  if (item.edit.list) owner.getchild(item.name)->sharedata(*this);
  setWindowFlags(Qt::Popup);
  setAttribute(Qt::WA_DeleteOnClose);
  // Keeps the press that closes the popup from being delivered again to the widget below it.
  setAttribute(Qt::WA_NoMouseReplay);
  // Without tracking, moves would arrive only while a button is held.
  viewport()->setMouseTracking(true);
}

void dropdown_list::show_below(const QRect& field, int width_percent) {
  const definition& layout = dataobject();
  // An empty list keeps the height of one row; 5 rows show as 5, and 40 as 12.
  const int rows_shown = std::clamp(rowcount(), 1, most_rows_shown);
  QRect area(field.left(), field.bottom() + 1, field.width() * width_percent / 100,
             ui::pixels_y(layout.header.height) + rows_shown * ui::pixels_y(layout.detail.height) +
                 2 * frameWidth());
  const QRect desktop = parentWidget()->screen()->availableGeometry();
  if (area.bottom() > desktop.bottom()) area.moveBottom(field.top() - 1);
  // The left edge is held last, so a list wider than the desktop runs off to the right.
  area.moveLeft(std::max(desktop.left(), std::min(area.left(), desktop.right() - area.width())));
  setGeometry(area);
  show();
  setFocus();
}

void dropdown_list::search(const QString& letters) {
  // Keys in quick succession add up: `b` then `e` looks for `be`. After more than a second, `e`
  // starts a new search.
  if (since_key_.isValid() && since_key_.elapsed() > search_pause_ms) searched_.clear();
  since_key_.start();
  searched_ += letters;
  for (int row = 1; row <= rowcount(); ++row) {
    if (!getitem(row, display_column_).to_string().startsWith(searched_, Qt::CaseInsensitive)) continue;
    scrolltorow(row);
    return;
  }
}

void dropdown_list::rowfocuschanged(int currentrow) {
  selectrow(0, false);
  if (currentrow > 0) selectrow(currentrow, true);
}

void dropdown_list::doubleclicked(const hit& at) {
  if (at.row == 0) return;
  // The handler and the value are copied into the call, since closing deletes the list.
  post(parentWidget(), [chosen = chosen_, value = getitem(at.row, data_column_)] { chosen(value); });
  close();
}

// A scroll area keeps the mouse events of its frame from QWidget, where a click outside closes a popup.
bool dropdown_list::event(QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) return close();
  return control::event(event);
}

void dropdown_list::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_F4) {
    close();
  } else if (!event->text().isEmpty() && event->text().front().isPrint()) {
    search(event->text());
  } else {
    control::keyPressEvent(event);
  }
  event->accept();
}

void dropdown_list::mouseMoveEvent(QMouseEvent* event) { setrow(hit_test(event->pos()).row); }

void dropdown_list::mouseReleaseEvent(QMouseEvent* event) {
  // A single click chooses as well; a release outside the viewport does nothing.
  if (viewport()->rect().contains(event->pos())) doubleclicked(hit_test(event->pos()));
}

}  // namespace dw
