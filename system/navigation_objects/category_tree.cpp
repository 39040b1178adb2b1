/*
 * Turns flat rows of navigation objects into a tree, and finds what lies below an object. Both
 * rest on rows_under, which picks out the children of one parent, and both descend by calling
 * themselves for each child. Each has its own guard against rows that form a circle. Tree items
 * carry only a label, so going back from an item to its object takes a database lookup.
 */
#include "system/navigation_objects/category_tree.h"

#include <algorithm>
#include <ranges>

#include "runtime/ui/dialogs.h"

namespace {

int id_of(const dw::datastore& rows, int row) { return rows.getitem(row, "menu_id").to_int(); }
int parent_of(const dw::datastore& rows, int row) { return rows.getitem(row, "parent_id").to_int(); }

// A binary search over row numbers, which start at 1; it is right only while the rows are sorted
// by parent_id. With parent ids 0, 0, 5, 5, 9, asking for 5 gives rows 3 and 4, and asking for 7
// gives none.
auto rows_under(const dw::datastore& rows, int parent_id) {
  return std::ranges::equal_range(std::views::iota(1, rows.rowcount() + 1), parent_id, {},
                                  [&](int row) { return parent_of(rows, row); });
}

// Each object has one parent, so a walk downwards can only come round through the id that it began at.
bool collect_below(const dw::datastore& rows, int parent_id, int origin, std::vector<int>& ids) {
  for (const int row : rows_under(rows, parent_id)) {
    const int id = ids.emplace_back(id_of(rows, row));
    if (id == origin || !collect_below(rows, id, origin, ids)) return false;
  }
  return true;
}

}  // namespace

ui::treeviewitem tree_item_for(const dw::datastore& rows, int row) {
  const QString label = rows.getitem(row, "description").to_string();
  if (is_category(rows.getitem(row, "control").to_string())) {
    return {label, category_picture, open_category_picture};
  }
  const int icon = rows.getitem(row, "icon").to_int();
  return {label, icon, icon};
}

std::optional<std::vector<int>> ids_below(const dw::datastore& rows, int menu_id) {
  std::vector<int> ids;
  if (!collect_below(rows, menu_id, menu_id, ids)) return std::nullopt;
  return ids;
}

category_tree::category_tree(QWidget* parent, const box& place) : u_tv(parent, place) {
  of_add_pictures();
  setdragauto(true);
}

void category_tree::wf_menu(const dw::datastore& rows) {
  const ui::busy_pointer busy;
  deleteitems();
  // Row 1 has the lowest parent_id because of the sort, so its parent stands for the top level,
  // even when that is not 0.
  wf_add_child(rows, parent_of(rows, 1), 0);
  expandall(finditem(relative::root));
}

void category_tree::wf_add_child(const dw::datastore& rows, int parent_id, int parent_item) {
  for (const int row : rows_under(rows, parent_id)) {
    const int item = insertitem(parent_item, tree_item_for(rows, row));
    // If the lowest parent_id is 3 and object 3 itself turns up further down, going into it would
    // start the top level again without end. It is shown, but not descended into.
    const bool closes_circle = id_of(rows, row) == parent_of(rows, 1);
    if (!closes_circle) wf_add_child(rows, id_of(rows, row), item);
  }
}

std::optional<navigation_object> category_tree::of_getobject(int handle) const {
  const auto item = getitem(handle);
  return item ? object_labelled(item->label) : std::nullopt;
}
