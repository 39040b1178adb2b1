/*
 * Splits tab-separated text into records and checks their fields and line numbers. Quotes that
 * enclose a whole field are taken off and may hide tabs and newlines, while stray ones stay as
 * text. An empty field comes out as null.
 */
#include "runtime/data/files/tab_separated.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>

#include "tests/support/printers.h"

namespace {

using files::record;
using testing::ElementsAre;
constexpr auto null = std::nullopt;

std::vector<record> parse_records(QStringView text, int first_line = 1) {
  std::vector<record> records;
  files::read_records(text, first_line, [&](const record& next) {
    records.push_back(next);
    return true;
  });
  return records;
}

TEST(tab_separated, splits_and_unquotes_fields) {
  // Empty fields are kept as nulls at the start and in the middle, but dropped at the end. In 5"
  // disk the quote stands inside the field, so it is an ordinary character.
  const std::pair<QString, decltype(record::fields)> cases[] = {
      {"1\t two \t3", {"1", " two ", "3"}},
      {"\ta\t\tb\t\t", {null, "a", null, "b"}},
      {"\"a\tb\nc\"\td", {"a\tb\nc", "d"}},
      {"\"say \"\"hi\"\"\"\t\"\"\t\"\"\"\"", {"say \"hi\"", null, "\""}},
      {"\"ends in \"\"\tquotes\"", {"ends in \"\tquotes"}},
      {"5\" disk\t\"Least\" privilege\t \"x\"", {"5\" disk", "\"Least\" privilege", " \"x\""}},
      {"\"a\" or \"b\"\t\"\"c\"\"", {"\"a\" or \"b\"", "\"\"c\"\""}},
      {"\"never closed\tb", {"\"never closed", "b"}},
      {"a\t\"", {"a", "\""}},
  };
  for (const auto& [text, fields] : cases) {
    EXPECT_THAT(parse_records(text), ElementsAre(record{1, fields})) << text.toStdString();
    EXPECT_THAT(parse_records(QString(text + "\n")), ElementsAre(record{1, fields})) << text.toStdString();
  }
}

TEST(tab_separated, a_header_line_is_unquoted_as_the_records_are) {
  // Unlike in a record, empty fields at the end keep their tabs.
  const std::pair<QString, QString> cases[] = {
      {"\"id\"\t\"text\"", "id\ttext"},
      {"\"id\"\ttext\t\"\"", "id\ttext\t"},
      {"\"say \"\"hi\"\"\"\t \"x\"\t\"open", "say \"hi\"\t \"x\"\t\"open"},
      {"\"a\tb\"\t\t", "a\tb\t\t"},
      {"", ""},
  };
  for (const auto& [line, unquoted] : cases) EXPECT_EQ(files::unquoted_fields(line), unquoted);
}

TEST(tab_separated, numbers_records_by_their_line_in_the_file) {
  EXPECT_THAT(
      parse_records(u"\"header\n1\t\"two\nlines\"\n\n \t\t\n2\t\"open\n3\t\"x\" y", 2),
      ElementsAre(record{2, {"1", "two\nlines"}}, record{6, {"2", "\"open"}}, record{7, {"3", "\"x\" y"}}));
  EXPECT_THAT(parse_records(u"header only", 2), ElementsAre());
}

TEST(tab_separated, stray_quotes_do_not_slow_it_down) {
  constexpr int lines = 100'000;
  QElapsedTimer clock;
  clock.start();
  // A reader that searched the rest of the text for a closing quote at each of the 100,000 lines
  // would take time that grows with their square.
  for (const QString line : {"\"a\n", "\"\"a\n", "\"\"\"a\n", "a\"\"\n"}) {
    EXPECT_EQ(parse_records(QString("\"open\n" + line.repeated(lines))).size(), lines + 1);
  }
  EXPECT_LT(clock.elapsed(), 20'000);
}

}  // namespace
