/*
 * Checks that text converts to a number or a time in full or not at all, and that SQL text is
 * scanned with its literals skipped.
 */
#include "runtime/core/scalar.h"

#include <gtest/gtest.h>

#include "runtime/sql/text.h"
#include "tests/support/printers.h"

TEST(scalar, reads_texts_as_other_types_or_not_at_all) {
  EXPECT_EQ(scalar("42").as_int(), 42);
  EXPECT_EQ(scalar("2024-02-29 13:05:09").as_datetime(), QDateTime({2024, 2, 29}, {13, 5, 9}));
  // 3000000000 exceeds the 32-bit limit of 2147483647 and is refused rather than wrapped.
  for (const char* text : {"", "4x", "nan", "3000000000"}) EXPECT_FALSE(scalar(text).as_int()) << text;
  for (const char* text : {"2023-02-29", "2024-01-01 25:00"})
    EXPECT_FALSE(scalar(text).as_datetime()) << text;
}

TEST(sql_text, marks_only_the_arguments_outside_literals) {
  // literal() doubles the quote, so :not stays inside the literal; the double colon of a cast
  // starts no argument either.
  const auto marked =
      sql::mark_arguments("a = :first AND b = " + sql::literal("it's :not") + " AND c::int = :c2");
  EXPECT_EQ(marked.text, "a = ? AND b = 'it''s :not' AND c::int = ?");
  EXPECT_EQ(marked.names, (QStringList{"first", "c2"}));
}

TEST(sql_text, finds_the_where_clause_of_the_statement_itself) {
  const std::pair<QString, QString> cases[] = {
      {"SELECT a FROM t", "SELECT a FROM t]"},
      {"SELECT a FROM t order\n by a", "SELECT a FROM t ]order\n by a"},
      {"SELECT a FROM t where a = 1 GROUP BY a ORDER BY a",
       "SELECT a FROM t where[ a = 1 ]GROUP BY a ORDER BY a"},
      {"SELECT (SELECT 1 WHERE b ORDER BY b), nowhere FROM t",
       "SELECT (SELECT 1 WHERE b ORDER BY b), nowhere FROM t]"},
      {"SELECT a FROM t WHERE a = ') order by'", "SELECT a FROM t WHERE[ a = ') order by']"},
  };
  for (auto [select, marked] : cases) {
    const auto [start, end] = sql::find_where(select);
    // The end goes in first, since inserting at start would shift it. A negative start means there
    // is no WHERE clause, and end then marks where one would go.
    select.insert(end, u']');
    if (start >= 0) select.insert(start, u'[');
    EXPECT_EQ(select.toStdString(), marked.toStdString());
  }
}
