#pragma once

#include "foundation/menus/m_master.h"

// It has no Save: the sheet saves when it closes. The Edit menu is also the popup of the sheet's trees.
class m_sec_usergroup_maint : public m_master {
 public:
  m_sec_usergroup_maint();

  ui::menu_item *m_additem, *m_deleteitem, *m_edititem;
};
