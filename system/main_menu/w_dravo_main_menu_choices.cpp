// What the main menu window shows and opens when the user picks something by its label.
#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/core/class_registry.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/units.h"
#include "system/main_menu/navigation_rows.h"
#include "system/main_menu/w_dravo_main_menu.h"

namespace {

struct category {
  int menu_id = 0;
  QString window;  // its own label, or the class of its pane
};

category category_named(const QString& label) {
  const auto found = SQLCA->select(
      R"(SELECT menu_id, "window" FROM security_template WHERE description = ? AND UPPER(control) = 'CATEGORY')",
      {label});
  return found ? category{found->front().to_int(), found->back().to_string()} : category{};
}

scalar member_named(const QString& label) {
  return SQLCA->select_value(
      "SELECT menu_id FROM security_template WHERE description = ? AND control IN ('window', 'response')",
      {label});
}

}  // namespace

void w_dravo_main_menu::show_folder(const QString& label) {
  lv_1.deleteitems();
  list_members(category_named(label).menu_id, false);
  st_1.setText("Contents of " + label);
}

void w_dravo_main_menu::show_bar_item(const QString& label) {
  lv_1.deleteitems();
  const auto [menu_id, window_name] = category_named(label);
  QWidget* pane = nullptr;
  if (window_name == label) {
    list_members(menu_id, true);
  } else {
    pane = pane_of(menu_id, window_name);
  }
  bring_to_front(pane ? pane : &lv_1);
  st_desc.setText(" " + label);
}

void w_dravo_main_menu::list_members(int menu_id, bool with_descriptions) {
  for (const int row : navigation_rows::members(dw_menu, menu_id)) {
    QString text = dw_menu.getitem(row, "description").to_string();
    if (with_descriptions) text += "\t " + dw_menu.getitem(row, "long_description").to_string();
    lv_1.additem(text, dw_menu.getitem(row, "icon").to_int());
  }
  lv_1.setCurrentIndex(lv_1.model()->index(0, 0));
}

// Null when the class is no pane.
QWidget* w_dravo_main_menu::pane_of(int menu_id, const QString& class_name) {
  if (ido_panel.contains(menu_id)) return ido_panel[menu_id];
  auto created = registry::create<QWidget>(class_name);
  if (!created || qobject_cast<ui::window*>(created.get())) return nullptr;
  QWidget* pane = ido_panel[menu_id] = created.release();
  pane->setParent(this);
  pane->setGeometry(lv_1.geometry());
  ui::run_constructors(pane);
  st_splitter.of_register(pane, u_st_splitbar::side::right);
  inv_resize.of_setorigsize(workspacewidth(), workspaceheight());
  inv_resize.of_register(pane, resize_rules::scale_to_right_and_bottom);
  return pane;
}

// What lies behind is hidden, so that it stays out of the tab order.
void w_dravo_main_menu::bring_to_front(QWidget* content) {
  content->show();
  if (content != &lv_1) lv_1.hide();
  for (const auto& [menu_id, pane] : ido_panel) pane->setVisible(pane == content);
}

// The class comes from the user's own rows, so nothing that is not allocated can be opened.
void w_dravo_main_menu::open_member(const QString& label) {
  const ui::busy_pointer busy;
  const auto class_name = dw_menu.getitemstring(dw_menu.findvalue("menu_id", member_named(label)), "window");
  if (!class_name || gnv_app->iw_current_frame->of_open(*class_name) == failure)
    messagebox("Menu Item", "Could not retrieve window name from database.");
}
