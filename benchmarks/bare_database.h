#pragma once

#include <QSqlDatabase>
#include <QVariant>

#include "sample_data.h"

// The baselines: Qt SQL used directly on the program's database, with the engine tuned as the program tunes
// it.
class bare_database {
 public:
  using rows = std::vector<QVariantList>;

  explicit bare_database(const test_database& db);
  ~bare_database();

  // A forward-only loop that keeps every value.
  rows select(const QString& statement);

  // One prepared statement, run for each row, in one transaction. Gives the time in milliseconds.
  double time_inserts(const sample::table& contents);

 private:
  QSqlDatabase database_;
};
