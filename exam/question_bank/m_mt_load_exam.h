/*
 * Extends the master menu with three commands for the question bank.
 */
#pragma once

#include "foundation/menus/m_master.h"

class m_mt_load_exam : public m_master {
 public:
  m_mt_load_exam();

  ui::menu_item *m_importfile, *m_exportfile, *m_deleteall;
};
