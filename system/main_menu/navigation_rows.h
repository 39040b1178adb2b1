#pragma once

#include "runtime/data/datastore.h"

// Finds navigation objects among the sorted rows of `d_menu`. Each gives row numbers, in row order.
namespace navigation_rows {

// The top level of what the user sees: the categories with the smallest parent id.
std::vector<int> root_categories(const dw::datastore& menu);

// Never a root, so a walk down from the roots ends even if the stored parent links form a cycle.
std::vector<int> child_categories(const dw::datastore& menu, int menu_id);

// What a category holds besides categories.
std::vector<int> members(const dw::datastore& menu, int menu_id);

std::vector<int> sheet_windows(const dw::datastore& menu);

}  // namespace navigation_rows
