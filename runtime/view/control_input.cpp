// How the DataWindow control answers the keyboard and the mouse.
#include <QKeyEvent>

#include <algorithm>

#include "runtime/view/band_painter.h"
#include "runtime/view/control.h"

namespace dw {
namespace {

using edit_kind = edit_style::kind;

bool is_enter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

bool opens_list(const QKeyEvent& key) {
  return key.key() == Qt::Key_F4 || (key.key() == Qt::Key_Down && key.modifiers() & Qt::AltModifier);
}

// On X11 an editor would claim this as a second End key.
bool is_left_to_menu(const QKeyEvent& key) { return key.keyCombination() == (Qt::CTRL | Qt::Key_E); }

// The text of keys such as Backspace or Escape is a control character and does not count.
bool is_typing(const QKeyEvent& key) {
  return !key.text().isEmpty() && key.text().front().isPrint() &&
         !(key.modifiers() & (Qt::AltModifier | Qt::ControlModifier));
}

int arrow_step(const QKeyEvent& key) {
  if (key.key() == Qt::Key_Down || key.key() == Qt::Key_Right) return 1;
  return key.key() == Qt::Key_Up || key.key() == Qt::Key_Left ? -1 : 0;
}

}  // namespace

bool control::event(QEvent* event) {
  // The posted call does nothing while the control is hidden and leaves the work marked as due, so
  // it is done here.
  if (event->type() == QEvent::Show) catch_up();
  // Handled here because QWidget::event uses Tab to move the focus before keyPressEvent would see
  // it. Accepting a ShortcutOverride makes the key arrive as a key press instead of setting off a
  // shortcut.
  const bool is_key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  return (is_key && intercept_key(static_cast<QKeyEvent*>(event))) || QAbstractScrollArea::event(event);
}

bool control::eventFilter(QObject* watched, QEvent* event) {
  if (watched != editor_.widget()) return QAbstractScrollArea::eventFilter(watched, event);
  // The control paints the focus marks, so it has to follow the editor's focus.
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) viewport()->update();
  // Ignored yet filtered out: the editor cannot claim the key, and the shortcut takes its course.
  if (event->type() == QEvent::ShortcutOverride && is_left_to_menu(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  const bool is_key = event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride;
  return is_key && intercept_key(static_cast<QKeyEvent*>(event));
}

// The keys that must be seen before the editor, the focus chain or the menu bar takes them.
bool control::intercept_key(QKeyEvent* key) {
  catch_up();
  if (const object* button = button_for(*key)) {
    key->accept();
    // The same key arrives first as an override and then as a press; only the press may operate
    // the button.
    if (key->type() == QEvent::KeyPress) press_button(getrow(), QString(button->name));
    return true;
  }
  if (key->type() != QEvent::KeyPress || key->modifiers() & Qt::ControlModifier) return false;
  if (key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) return false;
  // Shift+Tab can come as Backtab or as Tab with the modifier, and both go back.
  const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
  // A refused entry uses up the key and the focus stays. Only when there is no further stop does
  // the focus leave the control.
  if (accepttext() == success && !move_in_tab_order(forward)) {
    // focusInEvent returns early for this reason; otherwise it would hand the focus straight back
    // to the editor.
    setFocus(Qt::NoFocusReason);  // the chain goes on from the control, not from its editor
    focusNextPrevChild(forward);
  }
  return true;
}

const object* control::button_for(const QKeyEvent& key) const {
  // Alt must be the only modifier. A button captioned "&Save" answers to Alt+S, and of all the
  // bands only the detail band is searched.
  if (key.modifiers() != Qt::AltModifier) return nullptr;
  const auto& objects = dataobject().detail.objects;
  const auto found = std::ranges::find_if(objects, [&](const object& item) {
    return item.type == object::kind::button && QKeySequence::mnemonic(item.content) == key.keyCombination();
  });
  return found == objects.end() ? nullptr : &*found;
}

bool control::move_in_tab_order(bool forward) {
  const int step = forward ? 1 : -1;
  const auto stops = tab_stops(getrow());
  // With three stops and the focus on the last, a step forward gives 3, which is out of range and
  // leads to the next row. Without stops the index is 1 or -1, out of range as well.
  const auto next = std::ranges::find(stops, focused_object()) - stops.begin() + step;
  if (next >= 0 && next < std::ssize(stops)) return setcolumn(stops[next]->name) == success;

  // Before the first row and after the last this is empty, and the focus moves out of the control.
  const auto neighbour = tab_stops(getrow() + step);
  if (dataobject().style == presentation::form || neighbour.empty()) return false;
  const QString name = (forward ? neighbour.front() : neighbour.back())->name;
  // If the row may not be left the key still counts as used, so the focus stays.
  if (setrow(getrow() + step) == success) setcolumn(name);
  return true;
}

void control::focusInEvent(QFocusEvent* event) {
  if (event->reason() == Qt::NoFocusReason) return;
  const auto stops = tab_stops(getrow());
  // Coming in by Tab starts at the first stop, by Shift+Tab at the last. With other reasons, such
  // as a click, the item stays.
  if (!stops.empty() && event->reason() == Qt::TabFocusReason) setcolumn(stops.front()->name);
  if (!stops.empty() && event->reason() == Qt::BacktabFocusReason) setcolumn(stops.back()->name);
  // editor() catches up first, so this is the editor of the item just chosen.
  if (QWidget* edit = editor()) edit->setFocus(event->reason());
  viewport()->update();
}

void control::focusOutEvent(QFocusEvent*) { viewport()->update(); }

// Keys that the editor has no use for arrive here too.
void control::keyPressEvent(QKeyEvent* event) {
  event->setAccepted(handle_key(*event));
  // The base class gets to scroll with the key only if no item can take the focus; otherwise the
  // unaccepted key goes to the parent.
  if (!event->isAccepted() && !focused_object()) QAbstractScrollArea::keyPressEvent(event);
}

bool control::handle_key(const QKeyEvent& key) {
  // The item goes first, so the arrows move through radio buttons before they move through rows.
  if (handle_item_key(key) || handle_row_key(key)) return true;
  if (!is_enter(key)) return false;
  // After a good entry Enter is passed on, for instance to a dialog's default button; a refused
  // entry keeps it here.
  if (focused_object() || dataobject().style == presentation::form) return accepttext() != success;
  if (getrow() > 0) doubleclicked({row_rect(getrow()).center(), getrow()});
  return getrow() > 0;
}

bool control::handle_item_key(const QKeyEvent& key) {
  const object* item = focused_object();
  if (!item) return false;
  const bool space = key.key() == Qt::Key_Space;
  const bool erases = key.key() == Qt::Key_Delete || key.key() == Qt::Key_Backspace;
  const edit_kind type = item->edit.type;
  const bool has_list = type == edit_kind::dropdown;
  const bool is_form = dataobject().style == presentation::form;
  if (item->type == object::kind::button && (space || is_enter(key))) {
    press_button(getrow(), QString(item->name));
  } else if (type == edit_kind::checkbox && space) {
    step_choice(*item, 1);
  } else if (type == edit_kind::radio && (space || arrow_step(key) != 0)) {
    // Space gives a step of 0: it picks the first button if none is chosen and otherwise leaves
    // the choice alone.
    step_choice(*item, arrow_step(key));
  } else if (has_list && (opens_list(key) || space || (is_form && key.key() == Qt::Key_Down))) {
    open_list(*item);
  } else if (has_list && is_typing(key) && !item->edit.allow_edit) {
    // The typed character is handed to the list, so it is not lost.
    open_list(*item, key.text());
  } else if (has_list && item->null_when_empty && erases) {
    choose(*item, {});
  } else {
    return false;
  }
  return true;
}

bool control::handle_row_key(const QKeyEvent& key) {
  if (dataobject().style == presentation::form || dataobject().detail.height == 0 || rowcount() == 0)
    return false;
  // One row less than a page, so that a row stays in view for orientation: with rows 1 to 10
  // showing whole, Page Down goes from row 1 to row 10. At least 1, or a view of a single row
  // would never move.
  const int page = std::max(1, lastrowonpage() - firstrowonpage());
  int row = getrow();
  switch (key.key()) {
    case Qt::Key_Up: row -= 1; break;
    case Qt::Key_Down: row += 1; break;
    case Qt::Key_PageUp: row -= page; break;
    case Qt::Key_PageDown: row += page; break;
    case Qt::Key_Home: row = 1; break;
    case Qt::Key_End: row = rowcount(); break;
    default: return false;
  }
  // The lower limit is applied here, the upper one in scrolltorow.
  scrolltorow(std::max(row, 1));
  return true;
}

void control::mousePressEvent(QMouseEvent* event) {
  catch_up();
  const hit at = hit_test(event->pos());
  if (event->button() == Qt::RightButton) return rbuttondown(at);
  // Three steps, each of which can end the click: the `clicked` event, the change of row, which
  // first has to get pending text accepted, and then the item itself.
  if (event->button() != Qt::LeftButton || clicked(at) == refuse) return;
  if (at.row > 0 && setrow(at.row) != success) return;
  press_item(at);
}

void control::press_item(const hit& at) {
  const object* item = at.name.isEmpty() ? nullptr : find_object(dataobject(), at.name);
  if (!item) return;
  if (item->type == object::kind::button) {
    // A button only takes note of the press here; it operates on release.
    pressed_ = at;
    return viewport()->update();
  }
  // Taken first, since moving to the item may scroll it away from under the pointer.
  const QRect field = object_rect(at.row, at.name);
  if (at.row == 0 || !takes_focus(*item, at.row) || setcolumn(at.name) != success) return;

  // Looked up again by name, as setcolumn may have run event handlers in between.
  item = &describe(at.name);
  const edit_style& edit = item->edit;
  if (edit.type == edit_kind::checkbox) {
    step_choice(*item, 1);
  } else if (edit.type == edit_kind::radio) {
    for (int index = 0; index < std::ssize(edit.codes); ++index) {
      // Tests against the field's place before any scrolling, which is the one that the pointer's
      // position belongs to.
      if (radio_button_rect(*item, field, index).contains(at.position))
        return choose(*item, edit.codes[index].data);
    }
  } else if (edit.type == edit_kind::dropdown) {
    if (!edit.allow_edit || dropdown_arrow_rect(field).contains(at.position)) open_list(*item);
  } else if (auto* line = qobject_cast<QLineEdit*>(editor()); line && edit.type != edit_kind::mask) {
    // The focus is new to this editor, so the caret is put where the click fell, in the editor's
    // own coordinates.
    line->setCursorPosition(line->cursorPositionAt(at.position - line->pos()));
  }
}

void control::mouseReleaseEvent(QMouseEvent* event) {
  const hit at = hit_test(event->pos());
  if (event->button() == Qt::RightButton) return rbuttonup(at);
  // Cleared before the button operates, so that it is painted raised even while its handler runs.
  const hit pressed = std::exchange(pressed_, {});
  if (pressed.name.isEmpty()) return;
  viewport()->update();
  // Letting go over another object or another row cancels the press.
  if (at.name == pressed.name && at.row == pressed.row) press_button(at.row, at.name);
}

void control::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return mousePressEvent(event);
  const hit at = hit_test(event->pos());
  const object* item = at.name.isEmpty() ? nullptr : find_object(dataobject(), at.name);
  // Qt sends a double click in place of the second press, so buttons and items without a text
  // editor take it as a press and fast clicking loses none.
  const bool operates = item && (item->type == object::kind::button ||
                                 (item->tab_sequence > 0 && !roving_editor::serves(*item)));
  if (operates) return mousePressEvent(event);
  doubleclicked(at);
}

void control::press_button(int row, const QString& name) {
  // Pending text is stored first, so the handler finds the current values; a refused entry stops
  // the button.
  if (accepttext() == success) buttonclicked(row, name);
}

}  // namespace dw
