/*
 * Drives the System Parameters window against the system_parameters table. SetUp fills the table
 * and logs on, open() goes through the menus to the sheet and keeps a guarded pointer to it, and
 * the tests then type into the form, save through the menu or pfc_save() and read the outcome back
 * with stored(). Messages and failures are arranged before the step that meets them.
 */
#include "system/parameters/w_mt_parameters.h"
#include "tests/support/app_test.h"
#include "tests/support/navigation.h"

namespace {

class parameters_test : public app_test {
 protected:
  // Each setting holds its own key, which shows a field that is wired to the wrong row.
  void SetUp() override {
    // Rows that already have a value keep it, which is why ADDRESS reads PHYSICAL below while
    // phone reads "phone".
    db.execute("UPDATE system_parameters SET value = parameter WHERE value = ''");
    log_on();
  }

  parameters_form& open() {
    sheet = navigation::open<w_mt_parameters>(frame(), "Administration", "Settings", "System Parameters");
    return sheet->dw_parameter;
  }

  scalar stored(const QString& key) {
    return db.value("SELECT value FROM system_parameters WHERE parameter = ?", {key});
  }

  // Turns null when the sheet is destroyed, which is how a test sees that Close has closed it.
  QPointer<w_mt_parameters> sheet;
};
ON_BOTH_ENGINES(parameters_test);

TEST_P(parameters_test, shows_and_saves_the_settings) {
  db.execute("UPDATE system_parameters SET value = NULL WHERE parameter = 'fax'");
  parameters_form& form = open();
  EXPECT_EQ(form.rows().at(1)->values,
            (sql::row{"PHYSICAL", "company", "address 1", "address 2", "address 3", "postal address 1",
                      "postal address 2", "postal address 3", "phone", scalar(), "inv company", "ta company",
                      "ACN", "ABN"}));
  for (const char* command : {"New", "Clear", "Delete"}) EXPECT_FALSE(act::menu_offers(command)) << command;

  act::pick(form, 1, "address", "Postal");
  act::type_into(form, 1, "postal_addr3", "O'Brien & Sons");
  act::menu("Save");
  EXPECT_EQ(stored("ADDRESS"), "POSTAL");
  EXPECT_EQ(stored("postal address 3"), "O'Brien & Sons");
  // The fax that was null and left untouched is an empty string after the save.
  EXPECT_EQ(stored("fax"), "");
  // The application's own copy still holds the value from before the save.
  EXPECT_EQ(gnv_app->is_com_postal_addr3, "postal address 3");
}

TEST_P(parameters_test, open_and_close_drop_edits_unasked) {
  parameters_form& form = open();
  act::type_into(form, 1, "phone", "123");
  act::menu("Open");
  // Were the 123 still pending, this save would write it and the last check would find it.
  EXPECT_EQ(sheet->pfc_save(), success);
  act::type_into(form, 1, "phone", "456");
  act::menu("Close");
  EXPECT_FALSE(sheet);
  EXPECT_EQ(stored("phone"), "phone");
}

TEST_P(parameters_test, settings_that_were_never_read_are_only_saved_when_typed) {
  fail_once("FROM system_parameters");
  user.expect_message("Error encountered in retrieving Default Address Type.");
  parameters_form& form = open();
  EXPECT_EQ(user.messages.back().title, "Address");
  act::type_into(form, 1, "fax", "999");
  EXPECT_EQ(sheet->pfc_save(), success);
  EXPECT_EQ(stored("fax"), "999");
  EXPECT_EQ(stored("ADDRESS"), "PHYSICAL");
  // Had the save written the unread fields as blanks, they would be counted here.
  EXPECT_EQ(db.count("system_parameters", "value = ''"), 0);
}

TEST_P(parameters_test, a_value_without_a_row_is_reported_once_the_others_are_committed) {
  db.execute("DELETE FROM system_parameters WHERE parameter = 'ACN'");
  user.expect_message("Unable to find the A.C.N. system parameter.");
  parameters_form& form = open();
  EXPECT_EQ(form.getitem(1, "company"), "company");
  // The form has the A.B.N. after the A.C.N., and the reading stopped at the missing row.
  EXPECT_EQ(form.getitem(1, "abn"), scalar());
  EXPECT_EQ(sheet->pfc_save(), success);

  act::type_into(form, 1, "acn", "1");
  act::type_into(form, 1, "phone", "2");
  // The second round shows that the value without a row stays pending, as the save fails again
  // with the same message.
  for (int attempt = 0; attempt < 2; ++attempt) {
    user.expect_message("Unable to find the A.C.N. system parameter.");
    EXPECT_EQ(sheet->pfc_save(), failure);
    EXPECT_EQ(stored("phone"), "2");
  }
}

TEST_P(parameters_test, a_failed_save_writes_nothing_and_can_be_repeated) {
  act::type_into(open(), 1, "company", "Kelp");
  // The counter lives in the lambda and goes on counting over later saves, so it equals 5 once and
  // the repeated saves pass the veto.
  SQLCA->veto = [updates = 0](const QString& statement) mutable {
    return statement.startsWith("UPDATE") && ++updates == 5;
  };
  user.expect_message("Error encountered in updating A.C.N. system parameter.");
  EXPECT_EQ(sheet->pfc_save(), failure);
  EXPECT_FALSE(SQLCA->in_transaction());
  fail_once("COMMIT");
  user.expect_message("Error encountered in saving");
  EXPECT_EQ(sheet->pfc_save(), failure);
  EXPECT_EQ(stored("company"), "company");
  EXPECT_EQ(sheet->pfc_save(), success);
  EXPECT_EQ(stored("company"), "Kelp");
}

TEST_P(parameters_test, reset_primary_keys_commits_what_is_pending) {
  open();
  const int drawn = gnv_app->of_generate_key("address_id").toInt();
  act::menu("Reset Primary Keys");
  // The row must hold the number after the one drawn: with 7 drawn, 8.
  EXPECT_EQ(db.value("SELECT key_value FROM key_sequence WHERE key_name = 'address_id'"), drawn + 1);
}

}  // namespace
