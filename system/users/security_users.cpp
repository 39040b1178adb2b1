#include "system/users/security_users.h"

using namespace dw;

namespace {

constexpr column_type name_text = text(16);
constexpr column_type description_text = text(32);

std::vector<column_spec> user_columns() {
  return {{"name", name_text},
          {"description", description_text},
          {"priority", number, 0, "Priority cannot be negative"},
          {"user_type", number, user_types::user}};
}

QString select_users(const QString& condition) {
  return "SELECT name, description, priority, user_type FROM security_users WHERE " + condition;
}

object caption(const QString& column_name, const QString& text, int y) {
  return label(text, {0, y + 8, 320, 64}).named(column_name + "_t").right_aligned();
}

}  // namespace

const definition d_pfcsecurity_users_update{
    .select = select_users("user_type = :user_type"),
    .arguments = {"user_type"},
    .columns = user_columns(),
    .update = {"security_users", {"name"}},
};

const definition d_list_users_groups{
    .select = select_users("user_type = :al_type"),
    .arguments = {"al_type"},
    .columns = user_columns(),
    .detail = {.height = 76, .objects = {column("name", {9, 4, 0, 68}).filling()}},
};

const definition d_pfcsecurity_user_info{
    .select = select_users("name = :name"),
    .arguments = {"name"},
    .columns = {{"name", name_text},
                {"description", description_text},
                {"priority", number},
                {"user_type", number, user_types::user}},
    .update = {"security_users", {"name"}},
    .style = presentation::form,
    .detail = {.height = 280,
               .objects =
                   {
                       caption("name", "Name : ", 4),
                       column("name", {330, 4, 560, 80}).tab(10).bordered(border::lowered),
                       caption("description", "Description : ", 100),
                       column("description", {330, 100, 960, 80}).tab(20).bordered(border::lowered),
                       caption("priority", "Priority : ", 196),
                       column("priority", {330, 196, 320, 80}).tab(30).bordered(border::lowered),
                   }},
};

const definition d_pfcsecurity_grouplookup{
    .select =
        "SELECT g.group_name, u.description, g.user_name FROM security_groupings g "
        "JOIN security_users u ON u.name = g.group_name WHERE g.user_name = :username",
    .arguments = {"username"},
    .columns = {{"group_name", name_text}, {"description", description_text}, {"user_name", name_text}},
    .update = {"security_groupings", {"group_name", "user_name"}, {"group_name", "user_name"}},
};

const definition d_pfcsecurity_user_lookup_by_group{
    .select =
        "SELECT g.group_name, u.description, g.user_name FROM security_groupings g "
        "JOIN security_users u ON u.name = g.user_name WHERE g.group_name = :username",
    .arguments = {"username"},
    .columns = {{"group_name", name_text},
                {"description", description_text},
                {.name = "name", .type = name_text, .dbname = "user_name"}},
    .update = {"security_groupings", {"group_name", "name"}, {"group_name", "name"}},
};

const definition d_pfcsecurity_info_user_delete{
    .select =
        R"(SELECT "window", control, user_name, application FROM security_info WHERE user_name = :username)",
    .arguments = {"username"},
    .columns = {{"window", text(64)},
                {"control", text(128)},
                {"user_name", name_text},
                {"application", text(32)}},
    .update = {"security_info", {"window", "control", "user_name", "application"}},
    .sort = "control A",
};

void hide_priority(datastore& form) {
  for (const char* name : {"priority", "priority_t"}) form.modify(name).look.visible = false;
}
