/*
 * Scans the menu's rows, numbered from 1, and keeps those that match a parent id, a kind, or both.
 * The kind is the `control` column in upper case, so its stored letter case does not matter. A row
 * without a parent id equals no number and so belongs to no category.
 */
#include "system/main_menu/navigation_rows.h"

namespace navigation_rows {
namespace {

std::vector<int> rows_where(const dw::datastore& menu, const std::function<bool(int)>& wanted) {
  std::vector<int> found;
  for (int row = 1; row <= menu.rowcount(); ++row) {
    if (wanted(row)) found.push_back(row);
  }
  return found;
}

QString kind_of(const dw::datastore& menu, int row) {
  return menu.getitem(row, "control").to_string().toUpper();
}

std::vector<int> held_by(const dw::datastore& menu, int parent_id, bool categories) {
  return rows_where(menu, [&](int row) {
    return menu.getitemnumber(row, "parent_id") == parent_id &&
           (kind_of(menu, row) == "CATEGORY") == categories;
  });
}

}  // namespace

std::vector<int> root_categories(const dw::datastore& menu) {
  // The sort order puts the smallest parent id in row 1.
  const auto top = menu.getitemnumber(1, "parent_id");
  return top ? held_by(menu, *top, true) : std::vector<int>();
}

std::vector<int> child_categories(const dw::datastore& menu, int menu_id) {
  // If the roots have parent id 1 and a category has menu id 1, its children would be the roots
  // themselves, so it is given none.
  return menu.getitemnumber(1, "parent_id") == menu_id ? std::vector<int>() : held_by(menu, menu_id, true);
}

std::vector<int> members(const dw::datastore& menu, int menu_id) { return held_by(menu, menu_id, false); }

std::vector<int> sheet_windows(const dw::datastore& menu) {
  return rows_where(menu, [&](int row) { return kind_of(menu, row) == "WINDOW"; });
}

}  // namespace navigation_rows
