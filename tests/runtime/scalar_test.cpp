#include "runtime/core/scalar.h"

#include <gtest/gtest.h>

#include "runtime/sql/text.h"
#include "tests/support/printers.h"

TEST(scalar, reads_texts_as_other_types_or_not_at_all) {
  EXPECT_EQ(scalar("42").as_int(), 42);
  EXPECT_EQ(scalar("2024-02-29 13:05:09").as_datetime(), QDateTime({2024, 2, 29}, {13, 5, 9}));
  for (const char* text : {"", "4x", "nan", "3000000000"}) EXPECT_FALSE(scalar(text).as_int()) << text;
  for (const char* text : {"2023-02-29", "2024-01-01 25:00"})
    EXPECT_FALSE(scalar(text).as_datetime()) << text;
}

TEST(sql_text, marks_only_the_arguments_outside_literals) {
  const auto marked =
      sql::mark_arguments("a = :first AND b = " + sql::literal("it's :not") + " AND c::int = :c2");
  EXPECT_EQ(marked.text, "a = ? AND b = 'it''s :not' AND c::int = ?");
  EXPECT_EQ(marked.names, (QStringList{"first", "c2"}));
}
