/*
 * Runs statements over one connection and puts their outcomes into the public fields through
 * record. A statement first passes admits, which needs a connection, shows the statement to the
 * spy and asks the veto. Writes and locking reads then go through write, which begins a
 * transaction if none is open; plain reads and execute_alone call the connection directly. Logging
 * on starts with disconnect, and a connection is kept only once it has opened.
 */
#include "runtime/sql/transaction.h"

#include <QFileInfo>
#include <QRegularExpression>

#include "runtime/sql/connection.h"
#include "runtime/sql/logins.h"
#include "runtime/sql/password_hash.h"
#include "runtime/sql/text.h"

namespace sql {
namespace {

// Goes by the first word, in any case and after leading blanks: "insert into t" counts, CREATE
// TABLE does not.
bool changes_rows(const QString& statement) {
  const QStringView start = QStringView(statement).trimmed();
  return std::ranges::any_of(std::array{u"INSERT", u"UPDATE", u"DELETE"},
                             [&](QStringView verb) { return start.startsWith(verb, Qt::CaseInsensitive); });
}

// The driver gives one code for every failed logon, so the server's words have to tell.
bool is_refusal(const QString& failure) {
  static const QRegularExpression words(
      "authentication failed|not permitted to log in|permission denied for database|role \".*\" does not "
      "exist");
  return failure.contains(words);
}

// The driver manager's words for a data source that neither the user's nor the system's file defines.
bool is_unknown_source(const QString& failure) { return failure.startsWith("Data source name not found"); }

}  // namespace

// Defined here, where connection is a complete type: the unique_ptr member needs that to delete
// it.
transaction::transaction() = default;
transaction::~transaction() = default;

int transaction::connect(const QString& data_source, const QString& user, const QString& password) {
  disconnect();
  if (!is_source_name(data_source)) return fail("No valid data source is chosen.");
  // An unusable name or an empty password counts as a wrong logon, and no database is asked.
  if (!is_plain_identifier(user) || password.isEmpty() || password.contains(QChar::Null)) return refuse();
  if (data_source != embedded_source) {
    // The server gets the name in lower case, while user() keeps it as typed.
    return adopt(connection::to_source(data_source, user.toLower(), password), user);
  }

  // The file opens without a login, so the connection is provisional until the hash matches: user_
  // stays empty, and each failure below closes it.
  if (connect_file(embedded_database_file()) != ok) return error;
  scalar hash;
  const outcome found =
      connection_->run("SELECT password_hash FROM database_logins WHERE name = ? AND in_pos = 1", {user},
                       [&](row&& login) { hash = login.front(); });
  if (found.failure) {
    disconnect();
    return record(found);
  }
  if (!matches_argon2_hash(password, hash.to_string())) return refuse();
  user_ = user;
  return ok;
}

int transaction::connect_server(const server_address& server, const QString& user, const QString& password) {
  static const QRegularExpression user_form(R"(\A[\w.@-]+\z)");
  disconnect();
  if (!server.is_valid()) return fail("The server's host, port or database name is not valid.");
  if (!user.contains(user_form)) return refuse();
  return adopt(connection::to_server(server, user, password), user);
}

int transaction::connect_file(const QString& path) {
  disconnect();
  if (!QFileInfo::exists(path)) return fail(QString("The database %1 does not exist.").arg(path));
  return adopt(connection::to_file(path), {});
}

// Callers have already disconnected, so both flags start false. If opening fails, connection_
// stays empty and the failed one is destroyed on return.
int transaction::adopt(std::unique_ptr<connection> opened, const QString& user) {
  const outcome result = opened->open();
  if (result.failure) {
    refused_ = is_refusal(*result.failure);
    unknown_source_ = is_unknown_source(*result.failure);
  } else {
    connection_ = std::move(opened);
    user_ = user;
  }
  return record(result);
}

int transaction::refuse() {
  // Must come first, since it clears the flag set next.
  disconnect();
  refused_ = true;
  return fail("The user id or the password is wrong.");
}

void transaction::disconnect() {
  connection_.reset();
  user_.clear();
  refused_ = false;
  unknown_source_ = false;
}

bool transaction::connected() const { return connection_ != nullptr; }

bool transaction::refused() const { return refused_; }

bool transaction::unknown_source() const { return unknown_source_; }

engine transaction::engine() const { return connection_ ? connection_->spoken().engine : engine::sqlite; }

QString transaction::user() const { return user_; }

bool transaction::in_transaction() const { return connection_ && connection_->in_transaction(); }

int transaction::execute(const QString& statement, const arguments& values) {
  if (!admits(statement, values)) return error;
  return execute_admitted(statement, values);
}

int transaction::execute_confidential(const QString& statement, const arguments& values) {
  if (!admits(statement, {})) return error;
  // The lines after the first may quote the statement.
  if (execute_admitted(statement, values) == error) sqlerrtext = sqlerrtext.section(u'\n', 0, 0);
  return sqlcode;
}

int transaction::execute_admitted(const QString& statement, const arguments& values) {
  const bool counts = changes_rows(statement);
  write([&] {
    return counts || !values.empty() ? connection_->run(statement, values) : connection_->run_once(statement);
  });
  // To write this was a success, so the transaction stays open; sqlcode alone becomes 100, and
  // sqldbcode stays 0.
  if (counts && sqlcode == ok && sqlnrows == 0) sqlcode = not_found;
  return sqlcode;
}

int transaction::execute_alone(const QString& statement) {
  return admits(statement, {}) ? record(connection_->run_once(statement)) : error;
}

int transaction::insert_rows(const QString& table, const QStringList& columns, std::span<const row> rows) {
  if (rows.empty()) return record({});
  const int width = static_cast<int>(columns.size());
  if (width == 0 ||
      std::ranges::any_of(rows, [&](const row& values) { return std::ssize(values) != width; })) {
    return fail("The rows to insert do not fit their columns.");
  }

  // Name becomes "name"; a column already in quotes goes in unchanged, case included.
  QStringList names;
  for (const QString& column : columns)
    names << (column.startsWith(u'"') ? column : identifier(column.toLower()));
  const QString start = QString("INSERT INTO %1 (%2) VALUES ").arg(table, names.join(", "));

  // However the rows travel, they are shown one by one.
  const QString single = start + u'(' + QStringList(width, "?").join(", ") + u')';
  // Every row is admitted before the first is sent, so a veto on the third stops the first two as
  // well, though the spy has seen them.
  if (!std::ranges::all_of(rows, [&](const row& values) { return admits(single, values); })) return error;
  return write([&] { return connection_->insert(start, width, rows); });
}

std::optional<row> transaction::select(const QString& statement, const arguments& values) {
  std::optional<row> found;
  query(statement, values, [&](row&& next) { found = std::move(next); });
  return only(std::move(found));
}

scalar transaction::select_value(const QString& statement, const arguments& values) {
  const auto found = select(statement, values);
  return found ? found->front() : scalar();
}

std::optional<row> transaction::select_for_update(const QString& statement, const arguments& values) {
  const QString locking = statement + dialect_of(engine()).locking_clause;
  if (!admits(locking, values)) return std::nullopt;
  std::optional<row> found;
  // A read, but sent through write, so that the lock lives in a transaction until commit or
  // rollback.
  write([&] { return connection_->run(locking, values, [&](row&& next) { found = std::move(next); }); });
  if (sqlcode == ok && !found) sqlcode = not_found;
  return only(std::move(found));
}

std::optional<row> transaction::only(std::optional<row> found) {
  // The failure also sets sqlnrows to 0. A transaction begun by a locking select stays open, locks
  // included.
  if (sqlnrows > 1) fail("The select found more than one row.");
  return sqlcode == ok ? std::move(found) : std::nullopt;
}

int transaction::query(const QString& statement, const arguments& values,
                       const std::function<void(row&&)>& take) {
  if (!admits(statement, values)) return error;
  if (record(connection_->run(statement, values, take)) == ok && sqlnrows == 0) sqlcode = not_found;
  return sqlcode;
}

int transaction::commit() { return admits("COMMIT", {}) ? record(connection_->commit()) : error; }

int transaction::rollback() {
  // The veto is not asked, so a vetoed commit can still be undone. Nothing is recorded, and
  // without a connection the error is just returned.
  if (!connection_) return error;
  if (spy) spy("ROLLBACK", {});
  return connection_->rollback().failure ? error : ok;
}

int transaction::fail(const QString& reason) { return record({.failure = reason}); }

int transaction::record(const outcome& result) {
  sqlcode = result.failure ? error : ok;
  // A duplicate key gives sqlcode -1 and sqldbcode -193; other failures give -1 in both.
  sqldbcode = result.duplicate ? duplicate_key : sqlcode;
  sqlnrows = result.failure ? 0 : result.rows;
  sqlerrtext = result.failure.value_or(QString());
  return sqlcode;
}

bool transaction::admits(const QString& statement, const arguments& values) {
  if (!connection_) {
    fail("The database is not connected.");
    return false;
  }
  // The spy comes before the veto, so it sees vetoed statements too.
  if (spy) spy(statement, values);
  if (!veto || !veto(statement)) return true;
  fail("The statement was vetoed.");
  return false;
}

int transaction::write(const std::function<outcome()>& work) {
  // Needs a connection, so callers pass admits beforehand. If the second of two inserts fails,
  // this is false, and the earlier insert stays pending for the caller to commit or roll back. The
  // result of the rollback below is not recorded, so the fields still tell the original failure.
  const bool first = !connection_->in_transaction();
  if (first && record(connection_->begin()) != ok) return error;
  // With nothing to keep, no lock need outlast the failure while the user reads about it.
  if (record(work()) != ok && first) connection_->rollback();
  return sqlcode;
}

}  // namespace sql
