/*
 * Turns each change of a login into the engine's own statement and runs it in the caller's
 * transaction. The changes all pass through `run`, which checks the name, hashes any password
 * before a statement is sent, and binds the values; `login_exists` asks its question directly.
 */
#include "runtime/sql/logins.h"

#include <QRegularExpression>

#include "runtime/sql/dialect.h"
#include "runtime/sql/text.h"

namespace sql {
namespace {

int run(transaction& database, QString dialect::* statement, const QString& name,
        const std::optional<QString>& password = {}) {
  if (!is_plain_identifier(name)) return database.fail("The name is not a plain identifier.");
  const dialect& spoken = dialect_of(database.engine());

  // Without a password this stays as constructed and is still what create_login binds to `:hash`.
  scalar hash;
  if (password) {
    if (password->isEmpty() || password->contains(QChar::Null)) {
      return database.fail("Nobody could log on with that password.");
    }
    hash = spoken.hash_password(*password);
    if (hash.to_string().isEmpty()) return database.fail("The password could not be hashed.");
  }

  const marked_statement marked = mark_arguments(spoken.*statement);
  arguments values;
  // Values follow the marks in statement order: SQLite's password change gets the hash, then the
  // name; PostgreSQL's gets the hash alone.
  for (const QString& argument : marked.names) values.push_back(argument == "hash" ? hash : name.toLower());
  const int code =
      password ? database.execute_confidential(marked.text, values) : database.execute(marked.text, values);
  return code == not_found ? database.fail("There is no such login.") : code;
}

}  // namespace

bool is_plain_identifier(const QString& name) {
  // One letter and up to 15 more characters make the 16. Unlike $, \z does not let a final line
  // break through.
  static const QRegularExpression form(R"(\A[A-Za-z][A-Za-z0-9_]{0,15}\z)");
  return form.match(name).hasMatch();
}

bool login_exists(transaction& database, const QString& name) {
  const QString statement = mark_arguments(dialect_of(database.engine()).find_login).text;
  // A single value is enough, as find_login has the one mark `:name` on both engines.
  return database.select(statement, {name.toLower()}).has_value();
}

int create_login(transaction& database, const QString& name, const std::optional<QString>& password) {
  return run(database, &dialect::create_login, name, password);
}

int join_pos(transaction& database, const QString& name) { return run(database, &dialect::join_pos, name); }

int drop_login(transaction& database, const QString& name) {
  return run(database, &dialect::drop_login, name);
}

int change_own_password(transaction& database, const QString& password) {
  return run(database, &dialect::change_own_password, database.user(), password);
}

}  // namespace sql
