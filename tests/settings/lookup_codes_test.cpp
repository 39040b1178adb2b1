/*
 * Drives the maintenance sheet for lookup values through its menu and grids, on both engines. A
 * selector offers the displayable codes and the grid shows the values of the chosen one. Edits
 * stay in the grid until saved, and leaving a code with unsettled edits asks whether to save; a
 * cancel, a failed save or a vanished code keeps the sheet where it was.
 */
#include "dravo/lookup/w_maint_lookupcodes.h"
#include "tests/support/app_test.h"
#include "tests/support/navigation.h"

namespace {

using testing::ElementsAre;

class lookup_codes_test : public app_test {
 protected:
  // A hidden code comes first, so that selector and master never agree by position.
  void SetUp() override {
    db.execute("DELETE FROM lookup_codes");
    db.execute("INSERT INTO lookup_codes VALUES ('A', '', 'N'), ('O''K', '', 'Y'), ('COLOUR', '', 'Y')");
    db.execute(
        "INSERT INTO lookup_values (lookup_code, lookup_value) VALUES "
        "('A', 'secret'), ('COLOUR', 'red'), ('colour', 'blue'), ('O''K', 'yes')");
    log_on();
  }

  void open() {
    sheet = navigation::open<w_maint_lookupcodes>(frame(), "Administration", "Settings", "Lookup Codes");
  }

  u_dw& grid() { return sheet->dw_maintenance; }
  // A first letter is enough: O picks O'K.
  void choose(const QString& code) { act::pick(sheet->dw_argument_dddw, 1, "lookup_code", code); }
  void enter(int row, const QString& value) { act::type_into(grid(), row, "lookup_value", value); }

  // The selector's code, and then the grid's values.
  QStringList shown() {
    return act::shown(sheet->dw_argument_dddw, "lookup_code") + act::shown(grid(), "lookup_value");
  }

  // Turns null when the sheet is destroyed, so it does not dangle after Close.
  QPointer<w_maint_lookupcodes> sheet;
};
ON_BOTH_ENGINES(lookup_codes_test);

TEST_P(lookup_codes_test, values_are_shown_and_saved_under_the_selectors_code) {
  open();
  EXPECT_THAT(shown(), ElementsAre("COLOUR", "blue", "red"));
  act::menu("New");  // left untouched, it is nothing to ask about
  // Switching sends no statement, so the values of the other code must already be loaded. The spy
  // refers to this local and is removed before it goes.
  int statements = 0;
  SQLCA->spy = [&](const QString&, const sql::arguments&) { ++statements; };
  choose("O");
  SQLCA->spy = {};
  EXPECT_EQ(statements, 0);
  act::menu("Clear");
  EXPECT_THAT(shown(), ElementsAre("O'K", "yes"));

  act::menu("New");
  act::type("red");
  act::press(Qt::Key_Tab);
  act::type("Also under another code");
  act::click(grid(), 1, "description");
  act::menu("Delete");
  act::menu("Save");
  EXPECT_EQ(db.rows("SELECT lookup_value, description FROM lookup_values WHERE lookup_code = 'O''K'"),
            (std::vector<sql::row>{{"red", "Also under another code"}}));
}

TEST_P(lookup_codes_test, duplicates_and_empty_values_are_refused) {
  open();
  // red already stands in row 2, and letter case makes no difference. Row 2 itself may become Red
  // below, as a value does not clash with itself.
  enter(1, "RED");
  user.expect_message("This value has alraedy been entered!");
  choose("O");
  EXPECT_THAT(shown(), ElementsAre("COLOUR", "blue", "red"));
  enter(2, "Red");
  act::menu("Save");
  EXPECT_EQ(db.value("SELECT lookup_value FROM lookup_values WHERE lookup_value = 'red'"), "Red");
  enter(2, "");
  user.expect_message("Please enter a value for Lookup Value.");
  EXPECT_EQ(sheet->pfc_save(), failure);
}

TEST_P(lookup_codes_test, two_values_can_swap_names) {
  open();
  // blue and red trade places by way of spare. Saved row by row, the first would become red while
  // the second still was; the edits must also survive the failed commit to be saved again.
  enter(2, "spare");
  enter(1, "red");
  enter(2, "blue");
  fail_once("COMMIT");
  user.expect_message("could not be saved");
  EXPECT_EQ(sheet->pfc_save(), failure);
  EXPECT_EQ(sheet->pfc_save(), success);
  act::menu("Clear");
  EXPECT_THAT(shown(), ElementsAre("COLOUR", "blue", "red"));
}

TEST_P(lookup_codes_test, a_switch_asks_once_and_stays_put_unless_the_edits_are_settled) {
  const QString question = "You have made changes do you wish to save?";
  open();
  enter(1, "teal");
  user.expect_message(question, reply::cancel);
  choose("O");
  EXPECT_THAT(shown(), ElementsAre("COLOUR", "teal", "red"));

  fail_once("COMMIT");
  user.expect_message(question, reply::yes);
  user.expect_message("could not be saved");
  choose("O");
  EXPECT_THAT(shown(), ElementsAre("COLOUR", "teal", "red"));

  user.expect_message(question, reply::yes);
  choose("O");
  EXPECT_THAT(shown(), ElementsAre("O'K", "yes"));

  act::click(grid(), 1, "description", Qt::RightButton);
  act::popup_menu("Delete");
  // Answering no discards the deletion, so there is nothing left to save.
  user.expect_message(question, reply::no);
  choose("C");
  EXPECT_THAT(shown(), ElementsAre("COLOUR", "red", "teal"));
  EXPECT_EQ(sheet->pfc_save(), no_action);
}

TEST_P(lookup_codes_test, a_code_that_has_gone_is_not_switched_to) {
  open();
  enter(1, "teal");
  db.execute("DELETE FROM lookup_codes WHERE lookup_code = 'O''K'");
  user.expect_message("You have made changes", reply::no);
  choose("O");
  // The second attempt asks nothing, since just one question is expected. Although the answer was
  // no, teal stays, because the switch did not happen.
  choose("O");
  EXPECT_THAT(shown(), ElementsAre("COLOUR", "teal", "red"));
  user.expect_message("save changes", reply::yes);
  act::menu("Close");
  EXPECT_EQ(db.count("lookup_values", "lookup_code = 'COLOUR' AND lookup_value = 'teal'"), 1);
}

TEST_P(lookup_codes_test, without_an_offered_code_nothing_is_shown_or_added) {
  db.execute("UPDATE lookup_codes SET display = 'N'");
  open();
  // New has no code to file a value under, so the one empty entry is the selector's.
  act::menu("New");
  EXPECT_THAT(shown(), ElementsAre(""));
}

}  // namespace
