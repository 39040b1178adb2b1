#pragma once

#include "runtime/data/datastore.h"

// The DataWindow objects over users, groups and memberships.

// Values of `security_users.user_type`.
namespace user_types {
inline constexpr int user = 0;
inline constexpr int group = 1;
// Never stored: a user who is shown as a member of a group.
inline constexpr int member = 2;
}  // namespace user_types

// Retrieved with a user type.
extern const dw::definition d_pfcsecurity_users_update;
extern const dw::definition d_list_users_groups;  // for a drop-down of the names

// Retrieved with a name.
extern const dw::definition d_pfcsecurity_user_info;             // its own row, as a form
extern const dw::definition d_pfcsecurity_grouplookup;           // the groups of a user
extern const dw::definition d_pfcsecurity_user_lookup_by_group;  // the members of a group
extern const dw::definition d_pfcsecurity_info_user_delete;      // its allocations

// For a form on `d_pfcsecurity_user_info` that shows a user: only groups have a priority.
void hide_priority(dw::datastore& form);
