#include "app/setup/databases.h"

#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>

#include "app/setup/failure.h"
#include "app/setup/sql_script.h"
#include "runtime/os/private_file.h"
#include "runtime/os/profile.h"
#include "runtime/sql/logins.h"
#include "runtime/sql/text.h"

namespace setup {
namespace {

void require(const sql::transaction& database, int code) {
  if (code == sql::error) throw failure(database.sqlerrtext);
}

void fill(sql::transaction& database, const QString& password) {
  const bool embedded = database.engine() == sql::engine::sqlite;
  if (!embedded) require(database, database.execute("CREATE EXTENSION citext"));
  const char* logins = embedded ? "logins_sqlite.sql" : "logins_postgresql.sql";
  for (const char* file : {"schema.sql", logins, "quick_start_exam.sql", "rows.sql"}) {
    for (const QString& statement : script_statements(file, database.engine())) {
      require(database, database.execute(statement));
    }
  }
  create_logins(database, password);
  require(database, database.commit());
}

// PostgreSQL's lower(), and so citext and ILIKE, map letters by the C library's rules for the database's
// LC_CTYPE, which on a server without a locale is "C": ASCII alone. A UTF-8 one maps each character by
// itself, as the embedded database does; C.UTF-8 is preferred, and the Turkic ones, which pair I with ı,
// are left out. The list is of the locales that the server found on its computer.
QString utf8_ctype(sql::transaction& maintenance) {
  const scalar found = maintenance.select_value(
      "SELECT collctype FROM pg_collation WHERE collprovider = 'c' "
      "AND collencoding = pg_char_to_encoding('UTF8') AND collctype NOT IN ('C', 'POSIX') "
      "AND collctype !~* '^(tr|az|crh|ku)_|@iqtelif' "
      "ORDER BY lower(collctype) NOT IN ('c.utf8', 'c.utf-8'), collctype LIMIT 1");
  require(maintenance, maintenance.sqlcode);
  if (found.is_null()) {
    throw failure(
        "The server offers no UTF-8 locale, which the database needs to compare letters beyond ASCII "
        "without regard to case. Its administrator can install one, such as C.UTF-8, on the server's "
        "computer and then run SELECT pg_import_system_collations('pg_catalog'); in the database postgres.");
  }
  return found.to_string();
}

// The ctype alone sets the letters' case. Sorting is left to C, the order of the characters' numbers, as on
// SQLite: the program sorts its rows itself, and no index then depends on the C library's version.
// Since version 15 a template may bring in another provider of case rules, so libc is named.
QString locale_clauses(sql::transaction& maintenance) {
  constexpr int first_with_providers = 150000;
  const int version = maintenance.select_value("SELECT current_setting('server_version_num')::int").to_int();
  require(maintenance, maintenance.sqlcode);
  return " LC_CTYPE " + sql::literal(utf8_ctype(maintenance)) + " LC_COLLATE 'C'" +
         (version >= first_with_providers ? " LOCALE_PROVIDER libc" : "");
}

}  // namespace

void create_logins(sql::transaction& database, const QString& password) {
  QStringList names;
  require(database, database.query("SELECT name FROM security_users", {},
                                   [&](sql::row&& user) { names << user.front().to_string(); }));
  for (const QString& name : names) {
    const auto usable = name == built_in_user ? std::optional(password) : std::nullopt;
    require(database, sql::create_login(database, name, usable));
    require(database, sql::join_pos(database, name));
  }
  if (database.engine() == sql::engine::postgresql) {
    require(database, database.execute("GRANT pos_admin TO " + sql::identifier(built_in_user)));
  }
}

void create_embedded_database(const QString& password) {
  const QString file = sql::embedded_database_file();
  const QString cannot_create = QString("The database %1 cannot be created.").arg(file);
  if (QFile::exists(file) || !os::make_private_folder(os::data_folder())) throw failure(cannot_create);

  // It gets its name only when it is complete.
  const QTemporaryDir workshop(file + ".XXXXXX");
  const QString draft = workshop.filePath("draft.db");
  if (!workshop.isValid() || !os::write_private_file(draft, {})) throw failure(cannot_create);
  sql::transaction database;
  require(database, database.connect_file(draft));
  fill(database, password);
  require(database, database.execute_alone("PRAGMA journal_mode = DELETE"));  // folds the log into the file
  database.disconnect();

  // The log of a database that was deleted would be played into the new one.
  for (const char* suffix : {"-wal", "-shm"}) QFile::remove(file + suffix);
  if (!QFile::rename(draft, file)) throw failure(cannot_create);
}

void create_server_database(const sql::server_address& server, const account& administrator,
                            const QString& password) {
  sql::transaction maintenance;
  require(maintenance, maintenance.connect_server({server.host, server.port, maintenance_database},
                                                  administrator.user, administrator.password));
  const QString name = sql::identifier(server.database);
  const QString locale = locale_clauses(maintenance);
  require(maintenance, maintenance.execute_alone("CREATE DATABASE " + name +
                                                 " TEMPLATE template0 ENCODING 'UTF8'" + locale));
  auto undo = qScopeGuard([&] { maintenance.execute_alone("DROP DATABASE " + name); });

  // A duplicate key is told by the server's English words. Only a superuser may ask for them, hence no check.
  maintenance.execute_alone("ALTER DATABASE " + name + " SET lc_messages = 'C'");

  // The roles are made in the same transaction as the tables, so a failure leaves none.
  sql::transaction database;
  require(database, database.connect_server(server, administrator.user, administrator.password));
  fill(database, password);
  undo.dismiss();
}

}  // namespace setup
