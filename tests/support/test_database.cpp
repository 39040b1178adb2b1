/*
 * Gives a test its database by copying a prepared one: a file image kept in memory for SQLite, a
 * template database for PostgreSQL. The constructor removes the old profile, makes the copy and
 * saves a profile that offers it as a source. The copying also leaves checker_ connected, and the
 * query helpers run on that connection. They pass through check(), which turns an error into a
 * test failure and rolls back. The names of file, database and source are fixed, so two objects at
 * once would overwrite each other.
 */
#include "tests/support/test_database.h"

#include <QFile>

#include "app/setup/settings.h"
#include "runtime/os/private_file.h"
#include "runtime/sql/logins.h"
#include "runtime/sql/password_hash.h"
#include "tests/support/test_server.h"

namespace {

const QString server_source = "examora_test";
const QString server_database = "examora_test";
const QString server_template = "examora_template";

// With a write-ahead log SQLite keeps two more files beside the database. One left behind would be
// taken for part of the next image, so all three go together. The empty suffix is the database
// file itself.
void remove_embedded() {
  for (const char* suffix : {"", "-wal", "-shm"}) QFile::remove(sql::embedded_database_file() + suffix);
}

// With a hash that takes no time to check.
QByteArray embedded_template() {
  setup::create_embedded_database(test_database::password());
  sql::transaction database;
  database.connect_file(sql::embedded_database_file());
  database.execute(
      "UPDATE database_logins SET password_hash = ? WHERE name = ?",
      {sql::argon2_hash(test_database::password(), sql::hash_effort::least), test_database::user});
  database.commit();
  // Closing the last connection brings what a write-ahead log still holds into the main file, and
  // that file alone is read next.
  database.disconnect();
  return os::read_file(sql::embedded_database_file()).value();
}

}  // namespace

test_database::test_database(sql::engine engine) {
  QFile::remove(setup::profile::path());
  if (engine == sql::engine::sqlite) {
    copy_embedded();
  } else {
    copy_on_server();
  }
  setup::profile settings;
  settings.offer(source(), "Test database");
  settings.save();
  settings.keep();
}

// The connection is closed before its file goes. After a server test the database stays until the
// next one drops it.
test_database::~test_database() {
  checker_.disconnect();
  remove_embedded();
}

void test_database::copy_embedded() {
  remove_embedded();
  // Built on the first call and then reused. The build works at the same path as the copy, so old
  // files are removed before it and the image is written after it.
  static const QByteArray image = embedded_template();
  os::write_private_file(sql::embedded_database_file(), image);
  checker_.connect_file(sql::embedded_database_file());
  check("opening the database");
  // Commits need not wait for the disk. SQLite does not take this setting inside a transaction,
  // hence a statement run alone.
  checker_.execute_alone("PRAGMA synchronous = OFF");
}

void test_database::copy_on_server() {
  test_server::require();
  test_server::connect(checker_);
  // The template outlives a test, so this branch is for a server that has none yet. Wiping first
  // clears roles that could clash with those the set-up creates.
  if (!checker_.select("SELECT 1 FROM pg_database WHERE datname = ?", {server_template})) {
    test_server::wipe();
    setup::create_server_database(test_server::address(server_template), test_server::administrator(),
                                  password());
  }
  // PostgreSQL refuses to create or drop a database inside a transaction, or to drop the one in
  // use, so these run alone, from the maintenance database. FORCE ends sessions that a test left
  // open.
  for (const QString& statement :
       {QString("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(server_database),
        QString("CREATE DATABASE %1 TEMPLATE %2 STRATEGY FILE_COPY").arg(server_database, server_template),
        // A copy does not take over the rights on the database itself.
        QString("REVOKE ALL ON DATABASE %1 FROM PUBLIC").arg(server_database),
        QString("GRANT CONNECT ON DATABASE %1 TO pos").arg(server_database)}) {
    checker_.execute_alone(statement);
    check(statement);
  }

  // Roles belong to the server, so those of the last test are still there.
  test_server::connect(checker_, server_database);
  // The old database had to go first, since a role that owns something or holds rights there
  // cannot be dropped. quote_ident makes the name ready to be joined to the statement.
  for (const sql::row& role : rows("SELECT quote_ident(rolname) FROM pg_roles WHERE rolname !~ '^pg_' "
                                   "AND rolname NOT IN (current_user, 'pos', 'pos_admin')")) {
    execute("DROP ROLE " + role.front().to_string());
  }
  setup::create_logins(checker_, password());
  checker_.commit();

  setup::odbc_sources sources;
  sources.define(server_source, test_server::address(server_database));
  sources.save();
  sources.keep();
}

QString test_database::source() const {
  return engine() == sql::engine::sqlite ? sql::embedded_source : server_source;
}

QString test_database::password() {
  // Derived at the first call and kept, so the template, the logins and the connections all use
  // the same value.
  static const QString derived = setup::profile().database_password(typed_password);
  return derived;
}

void test_database::connect(sql::transaction& connection) const {
  EXPECT_EQ(connection.connect(source(), user, password()), sql::ok) << connection.sqlerrtext.toStdString();
}

void test_database::execute(const QString& statement, const sql::arguments& values) {
  // A failed statement is left uncommitted, and check() rolls it back.
  if (checker_.execute(statement, values) != sql::error) checker_.commit();
  check(statement);
}

scalar test_database::value(const QString& statement, const sql::arguments& values) {
  const scalar found = checker_.select_value(statement, values);
  check(statement);
  return found;
}

std::vector<sql::row> test_database::rows(const QString& statement, const sql::arguments& values) {
  std::vector<sql::row> found;
  checker_.query(statement, values, [&](sql::row&& next) { found.push_back(std::move(next)); });
  check(statement);
  return found;
}

int test_database::count(const QString& table, const QString& where) {
  return value("SELECT count(*) FROM " + table + (where.isEmpty() ? QString() : " WHERE " + where)).to_int();
}

void test_database::add_login(const QString& name, const QString& password) {
  // Joining is tried once the login exists. If either step fails, nothing is committed and check()
  // undoes both.
  if (sql::create_login(checker_, name, password) == sql::ok && sql::join_pos(checker_, name) == sql::ok) {
    checker_.commit();
  }
  check("adding the login " + name);
}

void test_database::check(const QString& statement) {
  // Other codes than an error pass. The failure is not fatal, so the test goes on, and PostgreSQL
  // would refuse its further statements until the rollback.
  if (checker_.sqlcode != sql::error) return;
  ADD_FAILURE() << statement.toStdString() << "\n" << checker_.sqlerrtext.toStdString();
  checker_.rollback();
}
