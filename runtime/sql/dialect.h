#pragma once

#include <QStringList>

#include "runtime/sql/source.h"

namespace sql {

// All that differs between the engines once a connection is open.
struct dialect {
  sql::engine engine;
  QString driver;
  QStringList session_statements;
  QString locking_clause;      // ends a SELECT that locks its rows
  QString duplicate_key_text;  // found in the message for a duplicate key
  QString (*translate)(const QString& statement);

  // The login statements, with the arguments ":name" and ":hash".
  QString find_login;
  QString create_login;
  QString join_pos;
  QString drop_login;
  QString change_own_password;
  QString (*hash_password)(const QString& password);
};

const dialect& dialect_of(engine which);

}  // namespace sql
