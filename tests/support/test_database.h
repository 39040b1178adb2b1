#pragma once

#include <gtest/gtest.h>

#include "runtime/sql/transaction.h"
#include "tests/support/printers.h"

// A fresh database as the set-up makes it, and a fresh profile that offers it. One at a time.
// Without a PostgreSQL server, asking for one ends the test as skipped.
class test_database {
 public:
  static inline const QString user = "dravo";
  static inline const QString typed_password = "kelp";

  explicit test_database(sql::engine engine);
  ~test_database();

  sql::engine engine() const { return checker_.engine(); }
  QString source() const;

  // The built-in user's database password, which the logon derives from `typed_password`.
  static QString password();

  // Logs `connection` on as the built-in user.
  void connect(sql::transaction& connection) const;

  // These go through a connection of their own, with all rights, and so see only what is committed.
  // A failure fails the test. `execute` commits.
  void execute(const QString& statement, const sql::arguments& values = {});
  scalar value(const QString& statement, const sql::arguments& values = {});
  std::vector<sql::row> rows(const QString& statement, const sql::arguments& values = {});
  int count(const QString& table, const QString& where = {});

  // A login in POS, committed. It gets no row in security_users.
  void add_login(const QString& name, const QString& password);

  // For what the functions above do not cover, such as `insert_rows`. The caller commits.
  sql::transaction& connection() { return checker_; }

 private:
  void copy_embedded();
  void copy_on_server();
  void check(const QString& statement);

  sql::transaction checker_;
};

namespace sql {
inline void PrintTo(engine which, std::ostream* out) {
  *out << (which == engine::sqlite ? "sqlite" : "postgresql");
}
}  // namespace sql

// Runs a `testing::TestWithParam<sql::engine>` suite on each engine.
#define ON_BOTH_ENGINES(suite)                                                                     \
  INSTANTIATE_TEST_SUITE_P(, suite, testing::Values(sql::engine::sqlite, sql::engine::postgresql), \
                           testing::PrintToStringParamName())
