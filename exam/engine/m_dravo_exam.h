#pragma once

#include "foundation/menus/m_master.h"

class m_dravo_exam : public m_master {
 public:
  m_dravo_exam();

  ui::menu_item *m_review, *m_notes;  // never shown, and without an action
  ui::menu_item* m_gettingstartedtutorial;
};
