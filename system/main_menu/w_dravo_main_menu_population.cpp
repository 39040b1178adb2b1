// How the main menu window fills its views from the user's navigation rows.
#include "runtime/ui/dialogs.h"
#include "runtime/ui/pictures.h"
#include "system/main_menu/navigation_rows.h"
#include "system/main_menu/w_dravo_main_menu.h"

namespace {

constexpr int closed_folder = 369;
constexpr int open_folder = 380;

}  // namespace

// The bar's choice is taken before of_reset_outlook deletes the groups, and handed back only once
// of_outlook_menu has built them again. The retrieve comes before any filling, because the tree,
// the bar and the quick select all draw on dw_menu.
int w_dravo_main_menu::of_populate_menu() {
  const ui::busy_pointer busy;
  tv_1.deleteitems();
  lv_1.deleteitems();
  ddplb_functions.clear();
  const main_menu::navigation_bar::choice chosen = dw_outlookbar.of_getchoice();
  of_reset_outlook();

  dw_menu.retrieve({SQLCA->is_user_name});
  wf_menu();
  of_outlook_menu();
  dw_outlookbar.of_postchoice(chosen);
  for (const int row : navigation_rows::sheet_windows(dw_menu)) {
    ddplb_functions.addItem(ui::strip_icon(dw_menu.getitem(row, "icon").to_int()),
                            dw_menu.getitem(row, "description").to_string());
  }
  return 0;
}

// Parent handle 0 puts these folders at the top level of the tree.
void w_dravo_main_menu::wf_menu() {
  for (const int row : navigation_rows::root_categories(dw_menu)) add_folder(row, 0);
}

// Works in turn with add_folder, which calls back here with each new folder's handle, so the tree
// fills depth first as deep as the rows reach.
void w_dravo_main_menu::wf_add_child(int al_menu_id, int al_tv_id) {
  for (const int row : navigation_rows::child_categories(dw_menu, al_menu_id)) add_folder(row, al_tv_id);
}

void w_dravo_main_menu::add_folder(int row, int parent_handle) {
  const QString label = dw_menu.getitem(row, "description").to_string();
  const int handle = tv_1.insertitem(parent_handle, {label, closed_folder, open_folder});
  wf_add_child(dw_menu.getitem(row, "menu_id").to_int(), handle);
}

// The bar has two levels: top categories become groups and their direct child categories become
// items. Categories further down are shown in the tree alone.
void w_dravo_main_menu::of_outlook_menu() {
  for (const int row : navigation_rows::root_categories(dw_menu)) {
    const QString group = dw_menu.getitem(row, "description").to_string();
    dw_outlookbar.of_insertgroup(group);
    of_outlook_menu_category(dw_menu.getitem(row, "menu_id").to_int(), group);
  }
}

// The label is also the key by which a picked item is looked up later. A row without pictures of
// its own gets the two article bitmaps.
void w_dravo_main_menu::of_outlook_menu_category(int al_menu_id, const QString& as_group) {
  for (const int row : navigation_rows::child_categories(dw_menu, al_menu_id)) {
    dw_outlookbar.of_insertitem(
        {.is_item = dw_menu.getitemstring(row, "description"),
         .is_small_image = dw_menu.getitemstring(row, "small_image").value_or("article16.bmp"),
         .is_large_image = dw_menu.getitemstring(row, "large_image").value_or("article32.bmp")},
        as_group);
  }
}

void w_dravo_main_menu::of_reset_outlook() {
  while (dw_outlookbar.of_getgroupcount() > 0) dw_outlookbar.of_deletegroup(1);
}
