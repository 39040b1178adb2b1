#pragma once

#include "runtime/sql/transaction.h"

// Creating a database with its tables, rows and logins. Each function throws `failure` and then leaves
// nothing behind; none touches a database that exists. `password` is the built-in user's database password.
namespace setup {

inline const QString built_in_user = QStringLiteral("dravo");

// The database that every server has, to which its administrator connects.
inline const QString maintenance_database = QStringLiteral("postgres");

struct account {
  QString user;
  QString password;
};

void create_embedded_database(const QString& password);
void create_server_database(const sql::server_address& server, const account& administrator,
                            const QString& password);

// A login in POS for each row of security_users. Only the built-in user's has a password. No commit.
void create_logins(sql::transaction& database, const QString& password);

}  // namespace setup
