/*
 * Moves navigation objects into or out of what one name holds, and saves the change. retrieve has
 * to come first, since it fills both lists and sets the name that the later queries and new rows
 * use. allocate and withdraw gather every id they need before they touch a row, then leave saving
 * and ending the transaction to store.
 */
#include "system/navigation_objects/allocations.h"

#include "foundation/application/n_tr.h"
#include "system/main_menu/d_menu.h"
#include "system/navigation_objects/category_tree.h"

allocations::allocations() : dw_menu(d_menu, SQLCA), dw_menu_all(d_menu_all, SQLCA) {}

// If either list fails, both are emptied, so the two never show different names.
bool allocations::retrieve(const QString& user_or_group) {
  name_ = user_or_group;
  if (dw_menu.retrieve({name_}) != failure && dw_menu_all.retrieve({name_}) != failure) return true;
  dw_menu.reset();
  dw_menu_all.reset();
  return false;
}

// The search below uses the rows not yet held; a window missing there is held already and needs no
// grant.
allocations::outcome allocations::allocate(const navigation_object& object) {
  auto wanted = path_to_top(object);
  const auto below = ids_below(dw_menu_all, object.menu_id);
  if (!wanted || !below) return outcome::failed;
  for (const int menu_id : *below) {
    const auto member = object_with_id(menu_id);
    if (!member) return outcome::failed;
    wanted->push_back(*member);
  }
  for (const navigation_object& each : *wanted) grant(each);
  return store();
}

// Null means that the count failed, while 0 means that the name holds the object only through a
// group, where there is nothing of its own to delete.
allocations::outcome allocations::withdraw(const navigation_object& object) {
  const scalar own_rows = SQLCA->select_value(
      R"(SELECT count(1) FROM security_info
         WHERE user_name = ? AND application = ? AND "window" = ? AND control = ?)",
      {name_, object.application, object.window, object.control});
  auto withdrawn = ids_below(dw_menu, object.menu_id);
  if (own_rows.is_null() || !withdrawn) return outcome::failed;
  if (own_rows.to_int() == 0) return outcome::held_through_group;

  // A row that comes from a group bears the member's name, so deleting it leaves the group's row alone.
  withdrawn->push_back(object.menu_id);
  // Each row is found again by its id, because a deletion shifts the row numbers after it.
  for (const int menu_id : *withdrawn) {
    if (const int row = dw_menu.findvalue("menu_id", menu_id)) dw_menu.deleterow(row);
  }
  return store();
}

// A row held through a group counts as held too, so no second one is inserted for the name.
void allocations::grant(const navigation_object& object) {
  if (dw_menu.findvalue("menu_id", object.menu_id) > 0) return;
  const int row = dw_menu.insertrow();
  dw_menu.setitem(row, "menu_id", object.menu_id);
  dw_menu.setitem(row, "application", object.application);
  dw_menu.setitem(row, "window", object.window);
  dw_menu.setitem(row, "control", object.control);
  dw_menu.setitem(row, "user_name", name_);
  dw_menu.setitem(row, "status", "1");
}

allocations::outcome allocations::store() {
  return SQLCA->of_endtran(dw_menu.updatedata() == success) == success ? outcome::stored : outcome::failed;
}
