/*
 * Looks up single navigation objects in security_template and follows their parents upwards; it
 * also defines the query for objects a name does not hold. Both lookups go through object_where,
 * so a failed query and a missing object look alike to callers. path_to_top repeats the lookup by
 * id, one query for each step up.
 */
#include "system/navigation_objects/navigation_object.h"

#include <QSet>

#include "foundation/application/n_tr.h"

namespace {

// The condition becomes part of the SQL text, so it must be fixed text with one placeholder; the
// value is bound separately.
std::optional<navigation_object> object_where(const QString& condition, const scalar& value) {
  const auto found = SQLCA->select(
      R"(SELECT menu_id, parent_id, application, "window", control FROM security_template WHERE )" +
          condition,
      {value});
  if (!found) return std::nullopt;
  const sql::row& row = *found;
  return navigation_object{row[0].to_int(), row[1].to_int(), row[2].to_string(), row[3].to_string(),
                           row[4].to_string()};
}

}  // namespace

std::optional<navigation_object> object_labelled(const QString& label) {
  return object_where("description = ?", label);
}

std::optional<navigation_object> object_with_id(int menu_id) { return object_where("menu_id = ?", menu_id); }

// Object 7 under 3, with 3 at the top level, gives 7, 3. If 3 had 7 as its parent, the second
// meeting with 7 would end the walk with nothing, where it would otherwise go on forever.
std::optional<std::vector<navigation_object>> path_to_top(const navigation_object& object) {
  std::vector path{object};
  QSet<int> passed{object.menu_id};
  while (path.back().parent_id != 0) {
    const auto parent = object_with_id(path.back().parent_id);
    if (!parent || passed.contains(parent->menu_id)) return std::nullopt;
    passed << parent->menu_id;
    path.push_back(*parent);
  }
  return path;
}

bool is_category(const QString& control) { return control.compare("category", Qt::CaseInsensitive) == 0; }

// The sort is needed by category_tree, whose search for children is binary. The name is matched
// both directly and through security_groupings, so a window held by one of the user's groups is
// left out as well.
const dw::definition d_menu_all{
    .select = R"(
        SELECT t.application, t.control, t.description, t."window", t.menu_id, t.parent_id, t.icon
        FROM security_template t
        WHERE NOT EXISTS (
          SELECT 1 FROM security_info i
          WHERE i.application = t.application AND i."window" = t."window" AND i.control = t.control
            AND i.control <> 'Category'
            AND (i.user_name = :as_user_name OR
                 i.user_name IN (SELECT group_name FROM security_groupings WHERE user_name = :as_user_name))))",
    .arguments = {"as_user_name"},
    .columns = {{"application", dw::text(32)},
                {"control", dw::text(128)},
                {"description", dw::text(254)},
                {"window", dw::text(64)},
                {"menu_id", dw::number},
                {"parent_id", dw::number},
                {"icon", dw::number}},
    .sort = "parent_id A",
};
