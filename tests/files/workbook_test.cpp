/*
 * Writes workbooks and reads them back to see that values keep their type, that long texts and
 * long tables come through whole, and that a failed write leaves the folder as it was. The
 * fixture's write serves the cells from a list, turning the writer's row and column, which count
 * from 1, into indexes from 0.
 */
#include "runtime/data/files/workbook.h"

#include <gmock/gmock.h>

#include <QDir>
#include <QTemporaryDir>

#include "tests/support/printers.h"
#include "tests/support/workbook_reader.h"

namespace {

using testing::ElementsAre;

class workbook : public testing::Test {
 protected:
  bool write(const QStringList& headings, const sheet_rows& rows) const {
    return files::write_workbook(path, headings, rows.size(),
                                 [&](int row, int column) { return rows[row - 1][column - 1]; });
  }

  QTemporaryDir folder;
  // Has to stay below folder, from which it is initialised.
  QString path = folder.filePath("export.xls");
};

TEST_F(workbook, keeps_numbers_texts_and_nulls_apart) {
  // The texts "=1+1" and "007" must not come back as a formula or as the number 7.
  sheet_rows rows{{2147483647, "=1+1", -0.25}, {std::nullopt, "007", "Grüße\t\"日本\"\n😀"}, {0, "007", ""}};
  ASSERT_TRUE(write({"id", "text", "other"}, rows));
  rows.insert(rows.begin(), {"id", "text", "other"});
  EXPECT_THAT(read_workbook(path), ElementsAre(rows));
}

TEST_F(workbook, a_number_that_is_not_finite_becomes_a_text) {
  ASSERT_TRUE(write({"share"}, {{qInf()}}));
  EXPECT_THAT(read_workbook(path), ElementsAre(sheet_rows{{"share"}, {"inf"}}));
}

TEST_F(workbook, without_rows_holds_the_headings) {
  ASSERT_TRUE(write({"id", "text"}, {}));
  EXPECT_THAT(read_workbook(path), ElementsAre(sheet_rows{{"id", "text"}}));
}

TEST_F(workbook, texts_survive_wherever_a_record_ends) {
  // These take 65,532 and 65,531 units. The x shifts each emoji by one unit, so a record end that
  // falls between two emoji in one text can fall inside one in the other.
  sheet_rows rows{{QString("😀").repeated(32766)}, {"x" + QString("😀").repeated(32765)}};
  // A record holds about 4,110 units, so these leave every possible remainder for the text that follows.
  for (int length = 4095; length < 4125; ++length) {
    rows.push_back({QString(length, u'a') + "😀😀"});
    for (int count = 0; count < 700; ++count) rows.push_back({QString("😀%1.%2").arg(length).arg(count)});
  }
  ASSERT_TRUE(write({"text"}, rows));
  rows.insert(rows.begin(), {"text"});
  // A plain truth check, as a failure would otherwise print some 21,000 rows.
  EXPECT_TRUE(read_workbook(path) == std::vector<sheet_rows>{rows});
}

TEST_F(workbook, continues_on_a_further_sheet_only_when_one_is_full) {
  const auto cell = [](int row, int column) {
    return column == 1 ? scalar(row) : scalar(QString("text %1").arg(row));
  };
  // With the heading this makes 65,536 rows, which is all that an .xls sheet can hold.
  ASSERT_TRUE(files::write_workbook(path, {"id"}, 65'535, cell));
  EXPECT_EQ(read_workbook(path).size(), 1);

  ASSERT_TRUE(files::write_workbook(path, {"id", "text"}, 80'000, cell));
  const auto sheets = read_workbook(path);
  ASSERT_EQ(sheets.size(), 2);
  // 80,000 rows and a heading on each sheet.
  ASSERT_EQ(sheets[0].size() + sheets[1].size(), 80'002);
  EXPECT_EQ(sheets[0].back(), (sheet_row{65'535, "text 65535"}));
  EXPECT_EQ(sheets[1][0], (sheet_row{"id", "text"}));
  EXPECT_EQ(sheets[1][1], (sheet_row{65'536, "text 65536"}));
  EXPECT_EQ(sheets[1].back(), (sheet_row{80'000, "text 80000"}));
}

TEST_F(workbook, a_failure_leaves_the_earlier_file) {
  ASSERT_TRUE(write({"text"}, {{"kept"}}));
  // A text of 65,536 units is too long for the writer.
  EXPECT_FALSE(write({"text"}, {{QString(65'536, u'x')}}));
  EXPECT_THAT(read_workbook(path), ElementsAre(sheet_rows{{"text"}, {"kept"}}));
  // Hidden files count too, so that no half-written one stays behind.
  EXPECT_THAT(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), ElementsAre("export.xls"));

  path = folder.filePath("missing/export.xls");
  EXPECT_FALSE(write({"text"}, {}));
}

}  // namespace
