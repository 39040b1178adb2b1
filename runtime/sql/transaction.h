#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/core/scalar.h"
#include "runtime/sql/source.h"

namespace sql {

// Values of `sqlcode`, which is also what the statements return.
inline constexpr int ok = 0;
inline constexpr int not_found = 100;
inline constexpr int error = -1;

// A value of `sqldbcode`, the same on both engines.
inline constexpr int duplicate_key = -193;

class connection;
struct outcome;

using row = std::vector<scalar>;
using arguments = std::vector<scalar>;

// One connection and its transaction. Statements take their values through "?" marks.
//
// The transaction begins at the first write or locking read and ends at `commit` or `rollback`. Plain
// reads leave no lock. A failed statement does not spoil the transaction. A lock is waited for a few
// seconds, then the statement fails. On both engines LIKE, upper and lower know the case of any letter, not
// of ASCII alone, and LIKE has no escape character unless the statement names one. A name column compared
// with "=" still folds ASCII alone on SQLite: compare lower() of both sides where any letter counts.
class transaction {
 public:
  transaction();
  virtual ~transaction();

  // Logs on. After a failure, `refused` tells a wrong user id or password from a database out of reach,
  // and `unknown_source` a data source that this computer does not define.
  int connect(const QString& data_source, const QString& user, const QString& password);

  // For the set-up: a server without a data source, and an existing SQLite file without a login.
  int connect_server(const server_address& server, const QString& user, const QString& password);
  int connect_file(const QString& path);

  // Rolls back what is not committed.
  void disconnect();
  bool connected() const;
  bool refused() const;
  bool unknown_source() const;
  sql::engine engine() const;
  QString user() const;

  // A write; `not_found` when an INSERT, UPDATE or DELETE changed no row.
  int execute(const QString& statement, const arguments& values = {});

  // As `execute`, but neither the spy nor the text of a failure shows the values.
  int execute_confidential(const QString& statement, const arguments& values);

  // For the statements that cannot run inside a transaction, such as CREATE DATABASE.
  int execute_alone(const QString& statement);

  // Inserts all the rows or none, as fast as the engine can.
  int insert_rows(const QString& table, const QStringList& columns, std::span<const row> rows);

  // The one row found. Several rows are an error.
  std::optional<row> select(const QString& statement, const arguments& values = {});

  // The first value of the one row found; null without one.
  scalar select_value(const QString& statement, const arguments& values = {});

  // As `select`, and the row stays locked until the transaction ends.
  std::optional<row> select_for_update(const QString& statement, const arguments& values = {});

  // Hands over every row found; `not_found` when there is none. SQLite gives dates and times as texts.
  int query(const QString& statement, const arguments& values, const std::function<void(row&&)>& take);

  // A failed commit leaves the rollback to the caller. A rollback keeps the outcome fields as they were.
  int commit();
  int rollback();
  bool in_transaction() const;

  // Makes an error the outcome, for a statement that is not even sent.
  int fail(const QString& reason);

  // The outcome of the last statement.
  int sqlcode = ok;
  int sqldbcode = 0;
  int sqlnrows = 0;
  QString sqlerrtext;

  // Sees each statement before it runs, "COMMIT" and "ROLLBACK" included. It never sees a password.
  std::function<void(const QString& statement, const arguments& values)> spy;

  // Makes a statement or the commit fail, instead of running, by returning true. For trying out faults.
  std::function<bool(const QString& statement)> veto;

 private:
  int adopt(std::unique_ptr<connection> opened, const QString& user);
  int refuse();
  int record(const outcome& result);
  bool admits(const QString& statement, const arguments& values);
  int execute_admitted(const QString& statement, const arguments& values);
  std::optional<row> only(std::optional<row> found);
  int write(const std::function<outcome()>& work);

  std::unique_ptr<connection> connection_;
  QString user_;
  bool refused_ = false;
  bool unknown_source_ = false;
};

}  // namespace sql
