#pragma once

#include "foundation/controls/u_tv.h"
#include "runtime/data/datastore.h"
#include "system/navigation_objects/navigation_object.h"

// `rows` are those of `d_menu` or `d_menu_all` throughout, which are sorted by `parent_id`.

inline constexpr int category_picture = 369;
inline constexpr int open_category_picture = 380;

// The item for a row that has `description`, `control` and `icon`.
ui::treeviewitem tree_item_for(const dw::datastore& rows, int row);

// The ids of everything below an object, depth first. Nothing if the object lies below itself.
std::optional<std::vector<int>> ids_below(const dw::datastore& rows, int menu_id);

// Navigation objects under their categories, in label order. The user can drag them.
class category_tree : public u_tv {
 public:
  category_tree(QWidget* parent, const box& place);

  // Replaces the items, and opens the first top-level one all the way down. The top level is the rows with
  // the lowest `parent_id`; any other row whose category is not among the rows is left out.
  void wf_menu(const dw::datastore& rows);

  // As the database has it now.
  std::optional<navigation_object> of_getobject(int handle) const;

 private:
  void wf_add_child(const dw::datastore& rows, int parent_id, int parent_item);
};
