#pragma once

#include "runtime/sql/transaction.h"

// The database's own logins: roles on PostgreSQL, a table of hashes on SQLite. Names disregard case.
//
// The statements run inside the caller's transaction, which the caller commits, and give `ok` or `error`.
// A name that is no plain identifier is an error and is not sent.
namespace sql {

// One to sixteen characters: a letter, then letters, digits or underscores.
bool is_plain_identifier(const QString& name);

// False also when the question fails, which `sqlcode` then tells.
bool login_exists(transaction& database, const QString& name);

// Without a password nobody can log on as the name. An empty password and a name in use are errors.
int create_login(transaction& database, const QString& name, const std::optional<QString>& password);

// Only members of the group POS can log on.
int join_pos(transaction& database, const QString& name);

int drop_login(transaction& database, const QString& name);

// For the user who is logged on.
int change_own_password(transaction& database, const QString& password);

}  // namespace sql
