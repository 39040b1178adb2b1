/*
 * Runs a datastore against a real pet table, once per database engine, and checks what it writes,
 * shows and reports. The fixture fills the table and retrieves it before each test, sorted by name
 * without regard to case, so each test starts from row 1 Ada (id 3), row 2 rex (id 1) and row 3
 * Tom (id 2). Tests then change rows through the store and compare its rows, its events or the
 * table itself.
 */
#include "runtime/data/datastore.h"

#include <gmock/gmock.h>

#include "tests/support/act.h"
#include "tests/support/test_database.h"

namespace {

using namespace dw;
using testing::ElementsAre;

// The fourth column is selected but not listed for update, so it is never written. Ada has no age
// and is retrieved only through the IS NULL branch.
const definition d_pets{
    .select = "SELECT id, name, age, 'x' FROM pet WHERE age >= :least OR age IS NULL",
    .arguments = {"least"},
    .columns = {{"id", number}, {"name", text(20)}, {"age", number, 1}, {"extra", text()}},
    .update = {"pet", {"id"}, {"id", "name", "age"}},
    .sort = "name A",
};

class watched_store : public datastore {
 public:
  using datastore::datastore;
  void rowfocuschanged(int row) override { moves.push_back(row); }
  void dberror(int code, const QString&) override { errors.push_back(code); }

  std::vector<int> moves;
  std::vector<int> errors;
};

class datastore_test : public testing::TestWithParam<sql::engine> {
 protected:
  void SetUp() override {
    db.execute("CREATE TABLE pet (id INT NOT NULL PRIMARY KEY, name varchar(20), age INT)");
    db.execute("INSERT INTO pet VALUES (1, 'rex', 3), (2, 'Tom', 5), (3, 'Ada', NULL)");
    ASSERT_EQ(pets.retrieve({0}), 3);
  }

  void save() {
    // A failed ASSERT leaves only this helper, so the commit and the reset are skipped while the
    // calling test goes on. Statuses are reset last, once the rows are committed.
    ASSERT_EQ(pets.updatedata(), success);
    db.connection().commit();
    pets.resetupdate();
  }

  // The store is given a pointer to this database's connection, so the database must be declared
  // first and destroyed last.
  test_database db{GetParam()};
  watched_store pets{d_pets, &db.connection()};
};
ON_BOTH_ENGINES(datastore_test);

TEST_P(datastore_test, writes_deletes_first_then_changed_columns_by_their_original_key) {
  // Changed behind the store's back: the 9 survives only if the later update of rex writes the id
  // alone and not the age retrieved earlier.
  db.execute("UPDATE pet SET age = 9 WHERE id = 1");
  pets.setitem(2, "id", 2);  // takes the key of the row that is deleted
  pets.deleterow(3);
  pets.setitem(pets.insertrow(), "id", 1);
  pets.insertrow();  // never touched, so never written
  // Hides the changed rows, which must be written all the same.
  pets.setfilter("id = 3");
  save();
  EXPECT_EQ(db.rows("SELECT id, name, age FROM pet ORDER BY id"),
            (std::vector<sql::row>{{1, {}, 1}, {2, "rex", 9}, {3, "Ada", {}}}));
  EXPECT_FALSE(pets.has_pending_changes());
}

TEST_P(datastore_test, a_failed_write_is_reported_and_stays_pending) {
  pets.appendrow({1, "twin"});
  EXPECT_EQ(pets.updatedata(), failure);
  EXPECT_THAT(pets.errors, ElementsAre(sql::duplicate_key));
  db.connection().rollback();
  // Row 4 was never stored, so dropping it leaves nothing to write.
  pets.deleterow(4);

  pets.setitem(1, "age", 2);
  // Row 1 is Ada, id 3, so the update now finds no row. That counts as a failure, and the change
  // stays pending.
  db.execute("DELETE FROM pet WHERE id = 3");
  EXPECT_EQ(pets.updatedata(), failure);
  EXPECT_EQ(pets.modifiedcount(), 1);
}

TEST_P(datastore_test, lifting_a_filter_restores_order_and_statuses) {
  pets.setitem(2, "age", 4);
  pets.setfilter("age = 5");
  // Only Tom is visible here, so the new row goes before him and keeps that place when Ada and rex
  // return. Its age is the initial 1, which puts it between rex (4) and Ada (null) in the later
  // sort.
  pets.setitem(pets.insertrow(1), "name", "new");
  pets.setfilter({});
  EXPECT_THAT(act::shown(pets, "name"), ElementsAre("Ada", "rex", "new", "Tom"));
  EXPECT_THAT(pets.modifiedrows(), ElementsAre(2, 3));
  pets.setsort("age D");
  EXPECT_THAT(act::shown(pets, "name"), ElementsAre("Tom", "rex", "new", "Ada"));
}

// Each is asked twice, since only a repeated search goes through the index.
TEST_P(datastore_test, findvalue_gives_the_first_match_among_the_rows_as_they_are_now) {
  const auto found = [&](const char* column, const scalar& value, Qt::CaseSensitivity sensitivity) {
    const int first = pets.findvalue(column, value, sensitivity);
    EXPECT_EQ(pets.findvalue(column, value, sensitivity), first);
    return first;
  };
  pets.appendrow({4, "Rex", 3});
  EXPECT_EQ(found("name", "Rex", Qt::CaseInsensitive), 2);
  EXPECT_EQ(found("name", "Rex", Qt::CaseSensitive), 4);
  EXPECT_EQ(found("name", "Zed", Qt::CaseSensitive), 0);
  EXPECT_EQ(found("age", "5", Qt::CaseSensitive), 3);
  EXPECT_EQ(found("age", 4, Qt::CaseSensitive), 0);
  EXPECT_EQ(found("age", 3, Qt::CaseSensitive), 2);
  // Row 2 held the first 3, so an index built by the searches above would be out of date.
  pets.setitem(2, "age", 9);
  EXPECT_EQ(found("age", 3, Qt::CaseSensitive), 4);
  pets.setfilter("id > 1");
  EXPECT_EQ(found("age", 3, Qt::CaseSensitive), 3);
}

TEST_P(datastore_test, raises_row_changes_once) {
  pets.setrow(1);
  pets.setrow(3);
  pets.setrow(4);
  pets.deleterow(3);
  pets.retrieve({0});
  pets.retrieve({0});
  // The first 1 comes from the retrieve in SetUp. Setting row 1 again and the nonexistent row 4
  // raise nothing, deleting the last row moves to 2, and each retrieve raises 1.
  EXPECT_THAT(pets.moves, ElementsAre(1, 3, 2, 1, 1));
}

TEST_P(datastore_test, sharers_see_one_buffer_with_their_own_current_row) {
  datastore sharer(d_pets);
  pets.setrow(3);
  pets.sharedata(sharer);
  EXPECT_EQ(sharer.getrow(), 1);
  sharer.setitem(1, "name", "Zed");
  sharer.sort();
  EXPECT_THAT(act::shown(pets, "name"), ElementsAre("rex", "Tom", "Zed"));
  sharer.deleterow(1);
  // The owner stood on row 3, and only two rows are left.
  EXPECT_EQ(pets.getrow(), 2);
  pets.sharedataoff();
  EXPECT_EQ(sharer.rowcount(), 0);
  EXPECT_EQ(pets.rowcount(), 2);
}

}  // namespace
