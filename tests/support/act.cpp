/*
 * Does to the widgets what a user would do with keyboard and mouse, and reports a test failure
 * when the target is hidden, disabled or missing. Keys go to whatever keyboard_target finds, and
 * most clicks pass through click_at. Each action lets the program settle before it returns, so a
 * test can look at the outcome straight away. Rows, pages and radio positions count from 1.
 */
#include "tests/support/act.h"

#include <QApplication>
#include <QStyle>
#include <QTabBar>
#include <QTest>

#include "foundation/application/n_cst_appmanager.h"
#include "runtime/view/band_painter.h"
#include "tests/support/mouse.h"
#include "tests/support/scripted_user.h"

namespace act {
namespace {

constexpr int activation_wait_ms = 5000;

// A window manager activates a new modal window a while after it shows; until then the keys would go to
// the window below it. Without one, nothing activates the window again once a box above it has closed.
QWidget* active_modal_window() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!modal) return nullptr;
  // Asked for only when no window is active at all, so a window manager that is still busy is not
  // interfered with.
  if (!QApplication::activeWindow()) modal->activateWindow();
  if (!QTest::qWaitFor([modal] { return modal->isActiveWindow(); }, activation_wait_ms)) {
    ADD_FAILURE() << "The modal window " << modal->windowTitle().toStdString() << " did not become active";
  }
  return modal;
}

// Without a window manager no window is active after a dialog has closed, and so nothing has the focus.
QWidget* keyboard_target() {
  // An open popup takes the keys ahead of the window below it, as it does for a user. After it
  // come the modal window, then any widget with the focus, and the frame as the last resort.
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  QWidget* top = active_modal_window();
  if (!top) {
    if (QWidget* focused = QApplication::focusWidget()) return focused;
    top = n_cst_appmanager::instance().of_getframe();
  }
  return top->focusWidget() ? top->focusWidget() : top;
}

// A failed ASSERT leaves only this function. The caller goes on with its next step, so one missed
// click may be followed by further failures.
void click_at(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton) {
  ASSERT_TRUE(widget->isVisible() && widget->rect().contains(point)) << "The place to click is not in view";
  widget->activateWindow();
  settle();
  mouse::click(widget, point, button);
  settle();
}

QRect place_of(dw::control& control, int row, const QString& name) {
  settle();
  // Cut to the visible part, so an object scrolled half out of view is clicked where it still
  // shows. Settling first matters because a pending layout or scroll would make the place out of
  // date.
  const QRect rect = control.object_rect(row, name) & control.viewport()->rect();
  EXPECT_FALSE(rect.isEmpty()) << name.toStdString() << " is not in view in row " << row;
  return rect;
}

QAction* find_action(const QList<QAction*>& actions, const QString& caption) {
  // Searches depth first and skips a hidden or disabled menu with all it contains. An entry that
  // opens a submenu is never the answer itself, and the & of a shortcut is ignored, so "Close"
  // finds "&Close".
  for (QAction* action : actions) {
    if (!action->isVisible() || !action->isEnabled()) continue;
    QAction* inner = action->menu() ? find_action(action->menu()->actions(), caption) : nullptr;
    if (inner) return inner;
    if (!action->menu() && action->text().remove(u'&') == caption) return action;
  }
  return nullptr;
}

QAction* frame_action(const QString& caption) {
  return find_action(n_cst_appmanager::instance().of_getframe()->menu_bar.actions(), caption);
}

}  // namespace

void press(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(keyboard_target(), key, modifiers);
  settle();
}

void type(const QString& text) {
  // Split by code points, so a character outside the basic plane arrives as one key with both its
  // UTF-16 units. The target is looked up again for each letter because a key may move the focus
  // or open a list.
  for (const char32_t letter : text.toUcs4()) {
    QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, {}, QString::fromUcs4(&letter, 1));
    QApplication::sendEvent(keyboard_target(), &key);
  }
  settle();
}

void click(QAbstractButton& button) {
  ASSERT_TRUE(button.isEnabled()) << button.text().toStdString() << " is disabled";
  // A check box or radio button may be far wider than its mark and text, and Qt ignores clicks on
  // the empty rest. The click therefore goes to a 12 by 12 square at the leading edge: in a box of
  // 100 by 20 to the point (5, 9), not to the middle.
  const QRect mark = QStyle::alignedRect(button.layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, {12, 12},
                                         button.rect());
  click_at(&button, button.isCheckable() ? mark.center() : button.rect().center());
}

void select_page(ui::tab& tab, int index) {
  // Pages count from 1 and QTabBar from 0, so page 1 is tab 0.
  ASSERT_TRUE(tab.bar().isTabEnabled(index - 1)) << "Page " << index << " is disabled";
  click_at(&tab.bar(), tab.bar().tabRect(index - 1).center());
}

void click(dw::control& control, int row, const QString& name, Qt::MouseButton button) {
  click_at(control.viewport(), place_of(control, row, name).center(), button);
}

void double_click(dw::control& control, int row, const QString& name) {
  ASSERT_TRUE(control.isVisible());
  mouse::double_click(control.viewport(), place_of(control, row, name).center());
  settle();
}

void click_radio(dw::control& control, int row, const QString& name, int position) {
  const dw::object& group = control.describe(name);
  // Keeps position within the choices the object has; the radio buttons themselves count from 0,
  // hence the - 1 below.
  ASSERT_LE(position, std::ssize(group.edit.codes));
  click_at(control.viewport(),
           dw::radio_button_rect(group, place_of(control, row, name), position - 1).center());
}

void type_into(dw::control& control, int row, const QString& name, const QString& text) {
  click(control, row, name);
  // The click must have opened the editor in exactly this cell. Without the check the keys below
  // would clear and overwrite whichever field has the focus.
  ASSERT_TRUE(control.editor() && control.getrow() == row && control.getcolumnname() == name)
      << name.toStdString() << " cannot be edited";
  press(Qt::Key_A, Qt::ControlModifier);
  press(Qt::Key_Delete);
  type(text);
}

void pick(dw::control& control, int row, const QString& name, const QString& shown) {
  click_at(control.viewport(), dw::dropdown_arrow_rect(place_of(control, row, name)).center());
  ASSERT_TRUE(QApplication::activePopupWidget()) << "The list of " << name.toStdString() << " did not open";
  // Typing into the open list selects the entry by its shown text, and Return takes it over.
  type(shown);
  press(Qt::Key_Return);
}

void menu(const QString& caption) {
  QAction* item = frame_action(caption);
  ASSERT_TRUE(item) << "The menu does not offer " << caption.toStdString();
  // Triggers the action directly without opening the menu. Hidden and disabled entries were
  // already left out by the search, so this does nothing a user could not.
  item->trigger();
  settle();
}

bool menu_offers(const QString& caption) { return frame_action(caption) != nullptr; }

void popup_menu(const QString& caption) {
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(popup) << "No menu has popped up";
  QAction* item = find_action(popup->actions(), caption);
  EXPECT_TRUE(item) << "The menu does not offer " << caption.toStdString();
  popup->setActiveAction(item);
  // When the entry is missing, Escape closes the menu. Left open, it would swallow the keys of the
  // steps that follow.
  press(item ? Qt::Key_Return : Qt::Key_Escape);
}

void click_popup_entry(const QString& caption) {
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(popup) << "No menu has popped up";
  QAction* item = find_action(popup->actions(), caption);
  // The search also looks into submenus, but actionGeometry knows only the popup's own entries, so
  // one found deeper counts as not offered.
  ASSERT_TRUE(item && popup->actions().contains(item)) << "The menu does not offer " << caption.toStdString();
  mouse::click(popup, popup->actionGeometry(item).center());
  settle();
}

QStringList shown(const dw::datastore& data, const QString& name) {
  QStringList texts;
  const dw::object* item = dw::find_object(data.dataobject(), name);
  for (int row = 1; row <= data.rowcount(); ++row) {
    // An object of that name gives the text as displayed. Without one the raw value of the column
    // is used, which lets tests read columns that are not shown.
    texts << (item ? data.display_text(*item, row) : data.getitem(row, name).to_string());
  }
  return texts;
}

}  // namespace act
