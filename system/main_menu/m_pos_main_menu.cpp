/*
 * Adds the tutorial item, hides four inherited items, keeps five off the toolbar, and joins the
 * four list views in an action group, which is exclusive by default, so checking one unchecks the
 * others.
 */
#include "system/main_menu/m_pos_main_menu.h"

#include <QActionGroup>

m_pos_main_menu::m_pos_main_menu()
    : m_tutorial(add_item(m_help, {"Getting Started Tutorial", "Getting started tutorial", "ue_tutorial",
                                   "Where!", "Tutorial", 256, 2})) {
  for (ui::menu_item* item : {m_open, m_clear1, m_delete1, m_search}) item->hide();
  for (ui::menu_item* item : {m_close, m_exit, m_openmainmenu, m_helptopics, m_tutorial})
    item->toolbaritemvisible = false;

  auto* views = new QActionGroup(this);
  for (ui::menu_item* item : {m_largeicon, m_smallicons, m_list, m_details})
    views->addAction(item)->setCheckable(true);
}
