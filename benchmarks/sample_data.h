#pragma once

#include "tests/support/test_database.h"

// Rows for the benchmarks, with texts of a usual length. Questions count from 1 and have four answers.
namespace sample {

struct table {
  QString name;
  QStringList columns;
  std::vector<sql::row> rows;
};

// Every 500th question is of this category, and no other is.
inline constexpr int rare_category = 7;

table questions(int count);
table answers(int questions);
table matrix(int exam_id, int questions);
table attempts(int count, int exam_id, int questions);

// Each is committed.
void clear(test_database& db, const QString& table_name);
void replace(test_database& db, const table& contents);

// Writes an exchange file, and gives its path.
QString file_of(const table& contents, const QString& folder);

}  // namespace sample
