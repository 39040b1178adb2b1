#pragma once

#include "system/main_menu/w_dravo_main_menu.h"
#include "tests/support/app_test.h"
#include "tests/support/items.h"

// Opens an entry of Administration > Settings, from the main menu as it stands after the logon.
template <class Sheet>
Sheet* open_setting(w_frame& frame, const QString& label) {
  auto& menu = dynamic_cast<w_dravo_main_menu&>(*frame.getactivesheet());
  u_outlookbar& bar = menu.dw_outlookbar;
  act::click(bar, 1, "item_name");
  act::press(Qt::Key_Right);
  act::click(bar, bar.findvalue("item_name", "Settings"), "item_name");
  items::double_click(menu.lv_1, label);
  settle();
  return &dynamic_cast<Sheet&>(*frame.getactivesheet());
}
