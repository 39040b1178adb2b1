#pragma once

#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "runtime/core/scalar.h"

namespace sql {

// Values of `sqlcode`, which is also what the statements return.
inline constexpr int ok = 0;
inline constexpr int not_found = 100;
inline constexpr int error = -1;

// A value of `sqldbcode`, the same on both engines.
inline constexpr int duplicate_key = -193;

// The data source name that stands for the embedded database. Any other is an ODBC data source.
inline const QString embedded_source = QStringLiteral("embedded");

enum class engine { sqlite, postgresql };

using row = std::vector<scalar>;
using arguments = std::vector<scalar>;

// One connection and its transaction. Statements take their values through "?" marks.
//
// The transaction begins at the first write or locking read and ends at `commit` or `rollback`. Plain
// reads leave no lock. A failed statement does not spoil the transaction. A lock is waited for a few
// seconds, then the statement fails.
class transaction {
 public:
  transaction();
  virtual ~transaction();

  // Logs on. After a failure, `refused` tells a wrong user id or password from a database out of reach.
  int connect(const QString& data_source, const QString& user, const QString& password);
  void disconnect();
  bool connected() const;
  bool refused() const;
  sql::engine engine() const;

  // A write; `not_found` when an INSERT, UPDATE or DELETE changed no row.
  int execute(const QString& statement, const arguments& values = {});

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
  struct connection;
  std::unique_ptr<connection> connection_;
};

}  // namespace sql
