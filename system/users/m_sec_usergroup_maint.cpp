#include "system/users/m_sec_usergroup_maint.h"

m_sec_usergroup_maint::m_sec_usergroup_maint() {
  m_save->hide();
  m_edit->addSeparator();
  m_additem = add_item(m_edit, {"&Add Item", "Add a New Item", "ue_add_item", "Insert5!", "Add", 55, 1});
  m_deleteitem = add_item(
      m_edit, {"&Delete Item", "Delete The Current Item", "ue_delete_item", "DeleteRow!", "Delete", 56, 1});
  m_edititem = add_item(
      m_edit, {"&Edit Item", "Edit the currently select item", "ue_edit_item", "Custom081!", "Edit", 57, 1});
}
