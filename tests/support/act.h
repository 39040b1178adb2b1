#pragma once

#include <QAbstractButton>

#include "runtime/ui/tab.h"
#include "runtime/view/control.h"

// What a user does, by real clicks and keys. Each fails the test when the user could not do it, and
// returns after what it caused has settled.
namespace act {

// To the widget that has the focus.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void type(const QString& text);

void click(QAbstractButton& button);
void select_page(ui::tab& tab, int index);

// `row` is 0 for an object of the header or footer. A row is scrolled into view by keyboard, not by these.
void click(dw::control& control, int row, const QString& name, Qt::MouseButton button = Qt::LeftButton);
void double_click(dw::control& control, int row, const QString& name);
void click_radio(dw::control& control, int row, const QString& name, int position);

// Replaces the item's text, and leaves it pending.
void type_into(dw::control& control, int row, const QString& name, const QString& text);
// Picks the entry of a drop-down that begins with `shown`.
void pick(dw::control& control, int row, const QString& name, const QString& shown);

// Captions are given without their "&". `menu` is of the frame's menu bar.
void menu(const QString& caption);
bool menu_offers(const QString& caption);  // visible and enabled
void popup_menu(const QString& caption);
// Clicks an entry of the menu that has popped up, as the mouse does.
void click_popup_entry(const QString& caption);

// What the rows show in one column, top to bottom.
QStringList shown(const dw::datastore& data, const QString& name);

}  // namespace act
