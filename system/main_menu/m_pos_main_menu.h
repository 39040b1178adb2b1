#pragma once

#include "foundation/menus/m_master.h"

// The menu of the main menu window: the frame's, with the tutorial and without toolbar buttons.
class m_pos_main_menu : public m_frame {
 public:
  m_pos_main_menu();

  ui::menu_item* m_tutorial;
};
