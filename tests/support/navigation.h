#pragma once

#include "foundation/windows/w_frame.h"
#include "system/main_menu/w_dravo_main_menu.h"

// The main menu as the user works it. Naming a group, an item or a member that is not there fails the test.
namespace navigation {

// The main menu window, made the active sheet through the menu bar.
w_dravo_main_menu& shown(w_frame& frame);

// Opens the bar's group and clicks its item, which lists the item's members or shows its pane.
void choose(w_frame& frame, const QString& group, const QString& item);

// Opens a member, such as Administration > Settings > "Lookup Codes", with a double-click, and gives the
// sheet that is then active, or null if it is no `Sheet`.
w_sheet* open(w_frame& frame, const QString& group, const QString& item, const QString& member);

template <class Sheet>
Sheet* open(w_frame& frame, const QString& group, const QString& item, const QString& member) {
  return dynamic_cast<Sheet*>(open(frame, group, item, member));
}

}  // namespace navigation
