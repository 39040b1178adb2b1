#pragma once

#include <QString>

// What adding and deleting a user or a group, and changing a password, do to the database. Each function
// ends the transaction that it begins, and after a `failure` nothing has changed.
namespace accounts {

// As many characters as the logon dialog takes.
inline constexpr int longest_password = 20;

// These three tell the user of a failure.

// A user's first password is the name; nobody can log on as a group. A name in use is a failure.
int add_login(const QString& name, int user_type);
int drop_login(const QString& name);
// The name's memberships, allocations, row and login, all or none: no name vanishes and still logs on.
int delete_account(const QString& name, int user_type);

// What the logon will hand to the database when `typed` is entered for the login; empty when the logon
// could not take it.
QString database_password(const QString& login, const QString& typed);

// For the user who is logged on. `password` is in its database form.
int change_own_password(const QString& password);

}  // namespace accounts
