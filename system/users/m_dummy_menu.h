#pragma once

#include "foundation/menus/m_master.h"

// The menu of the password sheet, which works through its buttons alone.
class m_dummy_menu : public m_master {
 public:
  m_dummy_menu() { m_save->hide(); }
};
