/*
 * Runs plain Qt SQL on the test's database, to give the benchmarks times to compare with. The
 * constructor opens a connection of its own and applies the session statements of the program's
 * dialect; `select` and `time_inserts` work on that connection, and the destructor removes it. Its
 * name is fixed, so only one object may exist at a time.
 */
#include "bare_database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include "measure.h"
#include "runtime/sql/dialect.h"

namespace {

const QString connection_name = "bare";

bare_database::rows as_variants(const std::vector<sql::row>& rows) {
  bare_database::rows made;
  for (const sql::row& row : rows) {
    QVariantList& values = made.emplace_back();
    for (const scalar& value : row)
      values << (value.is_number() ? QVariant(value.to_int()) : QVariant(value.to_string()));
  }
  return made;
}

}  // namespace

bare_database::bare_database(const test_database& db) {
  const bool embedded = db.engine() == sql::engine::sqlite;
  database_ = QSqlDatabase::addDatabase(embedded ? "QSQLITE" : "QODBC", connection_name);
  database_.setDatabaseName(embedded ? sql::embedded_database_file() : db.source());
  // In an ODBC connection string braces let a password hold characters such as a semicolon, and a
  // closing brace inside is doubled: a}b is passed as {a}}b}. SQLite's driver ignores user and
  // password.
  EXPECT_TRUE(
      database_.open(test_database::user, u'{' + test_database::password().replace(u'}', "}}") + u'}'))
      << database_.lastError().text().toStdString();
  for (const QString& setting : sql::dialect_of(db.engine()).session_statements)
    EXPECT_TRUE(QSqlQuery(database_).exec(setting));
}

bare_database::~bare_database() {
  // The member has to let go of the connection first, as Qt warns when one is removed that is
  // still in use.
  database_ = {};
  QSqlDatabase::removeDatabase(connection_name);
}

bare_database::rows bare_database::select(const QString& statement) {
  QSqlQuery query(database_);
  // Has to be set before `exec`; it spares the driver from keeping rows for going back.
  query.setForwardOnly(true);
  EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
  const int width = query.record().count();
  rows found;
  while (query.next()) {
    QVariantList& values = found.emplace_back();
    values.reserve(width);
    for (int column = 0; column < width; ++column) values.push_back(query.value(column));
  }
  return found;
}

double bare_database::time_inserts(const sample::table& contents) {
  // Converted before the clock starts, so the time covers preparing, binding, running and
  // committing, but not the conversion.
  const rows ready = as_variants(contents.rows);
  const QString marks = QStringList(contents.columns.size(), "?").join(u',');
  return bench::time_of([&] {
    // A failed ASSERT leaves only this lambda, so a time is returned even then, with the test
    // marked as failed.
    ASSERT_TRUE(database_.transaction());
    QSqlQuery query(database_);
    query.prepare(
        QString("INSERT INTO %1 (%2) VALUES (%3)").arg(contents.name, contents.columns.join(u','), marks));
    for (const QVariantList& values : ready) {
      for (int column = 0; column < values.size(); ++column) query.bindValue(column, values[column]);
      ASSERT_TRUE(query.exec()) << query.lastError().text().toStdString();
    }
    ASSERT_TRUE(database_.commit());
  });
}
