#pragma once

#include <QDeadlineTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <unordered_map>

#include "runtime/sql/dialect.h"
#include "runtime/sql/transaction.h"

namespace sql {

struct outcome {
  int rows = 0;  // changed or found
  std::optional<QString> failure;
  bool duplicate = false;
};

// What a `transaction` talks through: Qt's driver, with the prepared statements kept for reuse.
// After losing its server it logs on again for the first statement outside the lost transaction.
// A commit whose answer was lost counts as done if the server, once reached again, says it is.
class connection {
 public:
  static std::unique_ptr<connection> to_file(const QString& path);
  static std::unique_ptr<connection> to_source(const QString& name, const QString& user,
                                               const QString& password);
  static std::unique_ptr<connection> to_server(const server_address& server, const QString& user,
                                               const QString& password);

  explicit connection(engine which);
  ~connection();

  outcome open();
  const dialect& spoken() const { return dialect_; }

  // `take` may run further statements.
  outcome run(const QString& statement, const arguments& values, const std::function<void(row&&)>& take = {});

  // For a statement that is not worth keeping.
  outcome run_once(const QString& statement);

  // `statement` ends with VALUES. Within a transaction; inserts all the rows or none.
  outcome insert(const QString& statement, int width, std::span<const row> rows);

  outcome begin();
  outcome commit();
  outcome rollback();
  bool in_transaction() const { return in_transaction_; }

 private:
  // Not entered in Qt's list of named connections, so it simply ends with its owner.
  struct unlisted_database : QSqlDatabase {
    explicit unlisted_database(const QString& driver) : QSqlDatabase(driver) {}
  };

  static std::unique_ptr<connection> through_odbc(const QString& target, const QString& user,
                                                  const QString& password);
  // `names` are those of the statement's marks, unless each is a "?".
  outcome run_prepared(const QString& statement, std::span<const row> values,
                       const std::function<void(row&&)>& take, const QStringList& names = {});
  bool reachable();
  outcome read_transaction_id(std::optional<qint64>& id);
  bool committed_after_all(qint64 id);
  outcome failed(const QSqlError& error);

  const dialect& dialect_;
  unlisted_database database_;
  std::unordered_map<QString, std::unique_ptr<QSqlQuery>> prepared_;
  bool in_transaction_ = false;
  bool lost_ = false;  // the server has gone away
  QDeadlineTimer next_logon_;
  std::optional<QString> spoiled_by_;  // the failure for which the engine itself undid the transaction
};

}  // namespace sql
