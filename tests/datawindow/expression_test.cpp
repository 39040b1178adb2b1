/*
 * Checks the expression language of a datastore and the display formats for single values.
 * Expressions are evaluated for a row or used as a search condition, over four rows held in memory
 * without a database. The search answers with a row number, with 0 when no row matches, or with
 * failure when the text is not a usable expression.
 */
#include <gmock/gmock.h>

#include "runtime/data/datastore.h"
#include "runtime/data/formats.h"
#include "runtime/sql/text.h"
#include "tests/support/printers.h"

namespace {

using namespace dw;

// Group 2 lies within group 1, so the two adjacent Law rows belong to different groups because
// their pupils differ. The second compute refers to itself and can have no value.
const definition d_marks{
    .columns = {{"pupil", text()}, {"subject", text()}, {"mark", number}},
    .data = {{"Ann", "Art", 1}, {"Ann", "Art", 2}, {"Ann", "Law", {}}, {"O'Neil", "Law", 8}},
    .groups = {{.by = {"pupil"}}, {.by = {"subject"}}},
    .detail = {.objects = {compute("c_twice", "mark * 2"), compute("c_loop", "c_loop + 1")}},
};

TEST(expression, gives_its_value_for_a_row) {
  const datastore marks(d_marks);
  // Null is neither equal nor unequal to 1, so row 3 gives false, and count passes over it: two
  // marks among Ann's three rows. On row 4, c_twice is 16, plus row number 4 makes 20.
  const struct {
    const char* text;
    int row;
    scalar value;
  } cases[] = {
      {"1 + 2 * 3 - -1", 1, 8},
      {"7 / 2", 1, 3.5},
      {"1 / 0", 1, {}},
      {"mark = 1 or mark <> 1", 3, false},
      {"not mark > 1 AND lower(pupil) = \"ann\"", 1, true},
      {"pupil = 'ann'", 1, false},
      {"if(isnull(mark), 'none', string(mark)) + '!'", 3, "none!"},
      {"c_twice + getrow()", 4, 20},
      {"sum(mark)", 1, 11},
      {"max(mark for all)", 1, 8},
      {"count(mark for group 1)", 3, 2},
      {"count(pupil for group 2)", 3, 1},
      {"sum(if(mark > 1, 1, 0) for group 2)", 1, 1},
  };
  for (const auto& [text, row, value] : cases) EXPECT_EQ(marks.evaluate(QString(text), row), value) << text;
}

TEST(expression, refuses_what_is_none) {
  const datastore marks(d_marks);
  const QString deep = QString(5000, u'(') + '1' + QString(5000, u')');
  for (const QString& text : QStringList{"", "1 +", "'open", "nosuch = 1", "c_loop", "if(1)", "1 1",
                                         "sum(mark for group 3)", deep}) {
    EXPECT_EQ(marks.find(text), failure) << text.left(30).toStdString();
  }
}

TEST(expression, refuses_chains_within_chains_that_would_exhaust_the_stack) {
  QString text = "1";
  // Each of the 180 rounds puts the text in parentheses and adds two operator chains, up to 189
  // long. Neither the nesting nor one chain is extreme alone; together they come to 35820
  // operators.
  for (int length = 10; length < 190; ++length) {
    text = '(' + text + QString("*1").repeated(length) + QString("+1").repeated(length) + ')';
  }
  EXPECT_EQ(datastore(d_marks).find(text), failure);
}

TEST(expression, a_quoted_value_is_only_searched_for) {
  const datastore marks(d_marks);
  EXPECT_EQ(marks.find("pupil = " + sql::literal("O'Neil")), 4);
  // Were the quote inside the value to end the string, the rest would read as a condition that is
  // true for each row.
  EXPECT_EQ(marks.find("pupil = " + sql::literal("x' or '~' = '~")), 0);
}

TEST(expression, aggregates_follow_the_rows) {
  datastore marks(d_marks);
  const QString total = "sum(mark)";
  EXPECT_EQ(marks.evaluate(total, 1), 11);
  // The mark was null, so the same expression text must now give 11 + 10, and under the filter 1 +
  // 2.
  marks.setitem(3, "mark", 10);
  EXPECT_EQ(marks.evaluate(total, 1), 21);
  marks.setfilter("subject = 'Art'");
  EXPECT_EQ(marks.evaluate(total, 1), 3);
}

TEST(formats, show_and_read_values) {
  const QDateTime moment({2024, 3, 9}, {14, 5, 7});
  // 14.5 per cent rounds up to 15.
  EXPECT_EQ(format_value(29.0 / 200, "#0%"), "15%");
  EXPECT_EQ(format_value(1234.5, "#,##0.00"), "1,234.50");
  EXPECT_EQ(format_value(moment, "dd/mm/yyyy hh:mm am/pm"), "09/03/2024 02:05 PM");
  EXPECT_EQ(format_value(moment, "dd-mmm-yyyy hh:mm"), "09-Mar-2024 14:05");
  EXPECT_EQ(parse_entry(format_value(moment), datetime), scalar(moment));
  // A date without a time means the start of that day, while a mask with nothing filled in is
  // accepted as null.
  EXPECT_EQ(parse_entry("09/03/2024 ::", datetime), scalar(moment.date().startOfDay()));
  EXPECT_EQ(parse_entry("// ::", datetime), scalar());
  // Length counts characters: these two take four UTF-16 units.
  EXPECT_EQ(parse_entry("😀😀", text(2)), scalar("😀😀"));
  for (const auto& [entry, type] : {std::pair{"1.5", number},
                                    {"2147483648", number},
                                    {"31/02/2024", date},
                                    {"24:00:00", time_of_day},
                                    {"abc", text(2)}}) {
    // A refused entry gives no value at all, unlike the accepted null above. 2147483648 is one
    // more than a 32-bit int can hold.
    EXPECT_FALSE(parse_entry(entry, type).has_value()) << entry;
  }
}

}  // namespace
