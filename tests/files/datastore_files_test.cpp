/*
 * Imports tab-separated text into a datastore and exports the datastore as a workbook. An import
 * appends its lines as new rows, or names the first bad line and appends none. An export follows
 * the sort and filter in force.
 */
#include "runtime/data/files/datastore_files.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include "tests/support/printers.h"
#include "tests/support/workbook_reader.h"

namespace {

using testing::ElementsAre;

const dw::definition d_pets{.columns = {{"id", dw::number}, {"name", dw::text(4)}, {"legs", dw::number, 4}}};

TEST(datastore_files, imported_rows_are_appended_as_new_and_exported_as_shown) {
  dw::datastore pets(d_pets);
  pets.appendrow({1, "Rex", 4}, dw::row_status::notmodified);
  // The 2 starts reading below the heading. The empty line adds nothing, and surplus empty fields
  // do no harm, which leaves three rows. Four emoji fit a width of 4, though they are eight UTF-16
  // units.
  const auto result = dw::import_text(pets, u"id\tname\tlegs\n 2 \t😀😀😀😀\t-2\t\t\n\n\t=1\n3", 2);
  EXPECT_FALSE(result.error);
  EXPECT_EQ(result.rows_added, 3);
  EXPECT_THAT(pets.modifiedrows(), ElementsAre(2, 3, 4));

  pets.setsort("id D");
  // Leaves out id 1 and puts the null last: 3, 2, null.
  pets.setfilter("isnull(id) or id > 1");
  const QTemporaryDir folder;
  ASSERT_TRUE(dw::save_as_workbook(pets, folder.filePath("pets.xls")));
  const scalar null;
  EXPECT_THAT(read_workbook(folder.filePath("pets.xls")),
              ElementsAre(sheet_rows{
                  {"id", "name", "legs"}, {3, null, null}, {2, "😀😀😀😀", -2}, {null, "=1", null}}));
}

// A later bad line too, as the reader must stop at the first.
TEST(datastore_files, the_first_bad_line_adds_no_row_and_is_named) {
  const std::pair<QString, QString> cases[] = {
      {"x", "id is not a whole number"},
      {"1.5", "id is not a whole number"},
      {"/", "id is not a whole number"},
      {"1\t\t2147483648", "legs is not a whole number"},
      {"1\tFelix", "name is longer than 4 characters."},
      {QString("1\ta") + QChar::Null, "name holds a NUL character."},
      {"1\tRex\t4\tsurplus", "There are 4 fields, but only 3 columns."},
  };
  for (const auto& [line, reason] : cases) {
    dw::datastore pets(d_pets);
    const auto result =
        dw::import_text(pets, QString("1\t\"a\nb\"\n\n" + line + "\n2\tRex\n1\tRex\t4\tx\tx\n"));
    ASSERT_TRUE(result.error) << line.toStdString();
    EXPECT_EQ(result.error->line, 4);
    EXPECT_TRUE(result.error->reason.startsWith(reason)) << result.error->reason.toStdString();
    EXPECT_EQ(pets.rowcount(), 0);
  }
}

}  // namespace
