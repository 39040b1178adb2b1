/*
 * Fills the two submenus with commands that act on the bar the menu was made for. The constructor
 * reads the bar's present icon view for the check marks, which suffices because a menu serves a
 * single popup.
 */
#include "outlook/bar/m_outlook.h"

#include "outlook/bar/u_outlookbar.h"
#include "runtime/ui/popup.h"

template <class Command>
void m_outlook::add_command(QMenu* submenu, const QString& caption, Command command) {
  // The bar's pointer is copied into the closure, which so does not depend on the menu object.
  // std::invoke takes both a member function of the bar and a lambda that is given the bar.
  ui::add_command(*submenu, caption, idw_parent, [bar = idw_parent, command] { std::invoke(command, *bar); });
}

m_outlook::m_outlook(u_outlookbar* adw_bar) : QMenu(adw_bar), idw_parent(adw_bar) {
  add_view_choice("Lar&ge Icons", u_outlookbar::large_icon);
  add_view_choice("S&mall Icons", u_outlookbar::small_icon);
  m_view->addSeparator();
  add_command(m_view, "&Add New Group", &u_outlookbar::ue_addgroup);
  add_command(m_view, "R&emove Group", &u_outlookbar::ue_deletegroup);
  add_command(m_view, "&Rename Group", &u_outlookbar::ue_renamegroup);
  m_view->addSeparator();
  add_command(m_view, "Add New &Item...", &u_outlookbar::ue_additem);

  add_command(m_item, "&Open Folder", [](u_outlookbar& bar) { bar.setrow(bar.of_getitematpointer()); });
  m_item->addSeparator();
  m_item->addAction("Re&move from Bar");
  add_command(m_item, "&Rename Shortcut", &u_outlookbar::ue_renameitem);
  m_item->addSeparator();
  add_command(m_item, "&Properties...", &u_outlookbar::ue_properties);
}

void m_outlook::add_view_choice(const QString& caption, int view) {
  add_command(m_view, caption, [view](u_outlookbar& bar) { bar.ue_seticonview(view); });
  // add_command returns nothing, so the new action is fetched as the last one; nothing may be
  // added in between.
  QAction* choice = m_view->actions().last();
  choice->setCheckable(true);
  choice->setChecked(idw_parent->of_geticonview() == view);
}

void m_outlook::of_popup(QMenu* submenu, QPoint position) { ui::popup(submenu, position, this); }
