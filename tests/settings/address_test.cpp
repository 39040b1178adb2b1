/*
 * Covers the service that keeps an owner's addresses, by type, behind the single set of address
 * columns in the owner's row. Retrieving fills the columns, a change of address_type swaps in
 * another address while edits to the first are kept, and of_update writes them through SQLCA. The
 * caller commits or rolls back and then reports the outcome through of_endtran.
 */
#include "system/address/n_cst_dwsrv_address.h"
#include "tests/support/app_test.h"

namespace {

using namespace dw;

// Only id and name belong to the owner table; the address columns are carried for the service.
const definition d_owner{
    .columns = {{"id", number},
                {"name", text()},
                {"address_type", text()},
                {"address1", text()},
                {"address2", text()},
                {"city", text()},
                {"state", text()},
                {"postcode", number}},
    .update = {"owner", {"id"}, {"id", "name"}},
    .data = {{7, "Ann"}},
    .detail = {.objects = {column("id", {})}},
};

class address_test : public app_test {
 protected:
  void SetUp() override {
    db.execute(
        "INSERT INTO address VALUES (900, 'SHOP', 7, 'PHYSICAL', '1 High St', NULL, 'Hay', 'NSW', 40000)");
    log_on();
    owner = std::make_unique<u_dw>(nullptr, box(), d_owner);
    service = std::make_unique<n_cst_dwsrv_address>(owner.get());
    service->of_register("SHOP");
  }

  // The service is told first, while the row still holds the old value.
  void change(const QString& column, const scalar& value) {
    service->of_itemchanged(value, column);
    owner->setitem(1, column, value);
  }

  void save() {
    ASSERT_EQ(service->of_update(), 0);
    EXPECT_FALSE(service->of_updatespending());
    ASSERT_EQ(SQLCA->commit(), sql::ok);
    service->of_endtran(true);
  }

  std::unique_ptr<u_dw> owner;
  std::unique_ptr<n_cst_dwsrv_address> service;
};
ON_BOTH_ENGINES(address_test);

TEST_P(address_test, keeps_one_address_of_each_type) {
  EXPECT_EQ(service->of_retrieve(), 1);
  EXPECT_EQ(owner->rows().at(1)->values,
            (sql::row{7, "Ann", "PHYSICAL", "1 High St", scalar(), "Hay", "NSW", 40000}));
  // Filling in the address does not count as an edit of the owner.
  EXPECT_FALSE(owner->has_pending_changes());

  owner->setitem(1, "name", "Bea");
  change("address_type", "MUM'S");
  EXPECT_EQ(owner->getitem(1, "city"), scalar());
  EXPECT_FALSE(service->of_updatespending());
  change("city", "Bega");
  change("postcode", "12a");
  // Back to the first type and away again: the city typed under MUM'S has to be remembered, and
  // the owner's own edit to survive.
  change("address_type", "PHYSICAL");
  change("state", "VIC");
  change("address_type", "MUM'S");
  EXPECT_EQ(owner->getitem(1, "city"), "Bega");
  EXPECT_EQ(owner->getoriginal(1, "name"), "Ann");
  EXPECT_EQ(owner->getitem(1, "name"), "Bea");
  EXPECT_FALSE(SQLCA->in_transaction());

  save();
  // 12a is no number and is stored as 0; VIC was typed while PHYSICAL was showing.
  EXPECT_EQ(db.rows("SELECT address_type, city, state, postcode FROM address "
                    "WHERE object_type = 'SHOP' AND object_id = 7 ORDER BY address_id"),
            (std::vector<sql::row>{{"MUM'S", "Bega", scalar(), 0}, {"PHYSICAL", "Hay", "VIC", 40000}}));
}

TEST_P(address_test, a_failed_retrieve_leaves_nothing_of_the_previous_owner) {
  service->of_retrieve();
  change("city", "Bega");
  owner->setitem(1, "id", 8);
  fail_once("FROM address");
  EXPECT_EQ(service->of_retrieve(), failure);
  EXPECT_EQ(owner->getitem(1, "city"), scalar());
  // Saving succeeds but writes nothing for owner 8, because the city typed for owner 7 went with
  // the failed retrieve.
  save();
  EXPECT_EQ(db.count("address", "object_id = 8"), 0);
}

TEST_P(address_test, nothing_is_saved_without_an_owner_or_with_an_id_that_was_taken_back) {
  owner->setitem(1, "id", {});
  EXPECT_EQ(service->of_retrieve(), 0);
  change("city", "Bega");
  EXPECT_EQ(service->of_update(), failure);
  owner->setitem(1, "id", 8);
  for (const char* step : {"UPDATE key_sequence", "INSERT INTO"}) {
    fail_once(step);
    EXPECT_EQ(service->of_update(), failure) << step;
    SQLCA->rollback();
  }
  EXPECT_EQ(service->of_update(), 0);
  SQLCA->rollback();
  // The new id went with the rollback, and of_endtran(false) says so. Setting the sequence to 50
  // shows that the next save draws a new id instead of reusing the old one.
  service->of_endtran(false);

  db.execute("UPDATE key_sequence SET key_value = 50 WHERE key_name = 'address_id'");
  save();
  EXPECT_EQ(db.rows("SELECT address_id, city FROM address WHERE object_id = 8"),
            (std::vector<sql::row>{{50, "Bega"}}));
}

TEST_P(address_test, the_three_line_text_leaves_out_what_is_empty) {
  const auto formatted = [] { return n_cst_dwsrv_address::of_fm_3line_in_1(7, "SHOP", "PHYSICAL"); };
  // The postcode is padded to four digits, so 200 gives 0200, and 0 is left out. Blank parts leave
  // no empty line or gap.
  const std::pair<sql::row, QString> cases[] = {
      {{"  A", "", "C", "S", 200}, "A\r\nC   S   0200"},
      {{scalar(), "B", " ", scalar(), 800}, "B\r\n0800"},
      {{"A", "B", "", "S", 12345}, "A\r\nB\r\nS   12345"},
      {{"", "", "", "", 0}, ""},
  };
  for (const auto& [parts, expected] : cases) {
    db.execute("UPDATE address SET address1 = ?, address2 = ?, city = ?, state = ?, postcode = ?", parts);
    EXPECT_EQ(formatted(), expected);
  }
  EXPECT_EQ(n_cst_dwsrv_address::of_fm_3line_in_1(8, "SHOP", "PHYSICAL"), "");
  fail_once("FROM address");
  user.expect_message("Error is retrieving address.");
  EXPECT_EQ(formatted(), "");
}

}  // namespace
