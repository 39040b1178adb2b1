#pragma once

#include <optional>
#include <vector>

#include "runtime/data/definition.h"

// One row of `security_template`: a category or a window that the main menu can offer. An allocation names
// it by application, window and control; a tree item names it by its label.
struct navigation_object {
  int menu_id = 0;
  int parent_id = 0;  // 0 at the top level
  QString application;
  QString window;
  QString control;  // the kind
};

// Each gives nothing when there is no such object, or when it cannot be read.
std::optional<navigation_object> object_labelled(const QString& label);
std::optional<navigation_object> object_with_id(int menu_id);

// The object, then the categories above it up to the top level. Nothing for a broken or circular chain.
std::optional<std::vector<navigation_object>> path_to_top(const navigation_object& object);

bool is_category(const QString& control);

// The objects that a name holds neither itself nor through a group, and every category.
extern const dw::definition d_menu_all;
