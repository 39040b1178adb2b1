/*
 * Changes passwords through the form and checks what the database then accepts, both after
 * refusals and after successes. enter_password() takes the new password, its confirmation and the
 * message that must follow. Later logons show whether form, session and logon agree on the same
 * password.
 */
#include "tests/support/line_edits.h"
#include "users_test.h"

namespace {

const QString same = "Please enter a different password to that you already have.";
const QString unable = "Was unable to change your password.";
const QString changed = "You password has been successfully changed.";

class password_test : public users_test {};
ON_BOTH_ENGINES(password_test);

TEST_P(password_test, a_refused_or_failed_change_leaves_the_old_password) {
  const QPointer form = &open_sheet<w_sec_password_maint>();
  EXPECT_EQ(form->sle_name.text(), "dravo");
  // The current password is reported as such even though the confirmation differs.
  enter_password("kelp", "other", same);
  // Upper and lower case count as different.
  enter_password("new", "NEW", "Please re-confirm your password.");
  enter_password("", "", unable);
  // 21 characters are one more than the rule allows.
  enter_password(QString(21, u'x'), QString(21, u'x'), unable);
  // The change itself succeeds here and its commit fails, so it has to be rolled back.
  fail_once("COMMIT");
  enter_password("new", "new", unable);

  EXPECT_FALSE(SQLCA->in_transaction());
  // The session must also keep the old password, not just the database.
  EXPECT_EQ(SQLCA->is_password, db.password());
  EXPECT_TRUE(accepts("dravo", db.password()));
  act::press(Qt::Key_Escape);
  EXPECT_FALSE(form);
}

TEST_P(password_test, the_next_logon_takes_the_new_password) {
  // Quotes, a comment sign, braces, a semicolon and a question mark mean something in SQL or in a
  // connection string. Each must arrive as plain text.
  const QString password = R"(a"b';--\}{ PWD=x%+?z)";  // as long as may be
  db.add_login("ann", "ann");
  // Ann logs on in another spelling than her login has.
  for (const auto& [name, old] : {std::pair("dravo", "kelp"), {"Ann", "ann"}}) {
    log_on(name, old);
    // Read before the change, since the session's copy changes with it.
    const QString stored = SQLCA->is_password;
    const QPointer form = &open_sheet<w_sec_password_maint>();
    enter_password(password, password, changed);
    EXPECT_FALSE(form);
    // A second form in the same session must already compare with the new password.
    open_sheet<w_sec_password_maint>();
    enter_password(password, password, same);

    EXPECT_FALSE(accepts(name, stored));
    log_on(name, password);
  }
}

// Two of the letters lie beyond the Basic Multilingual Plane, and each counts as one character.
TEST_P(password_test, the_fields_take_no_more_than_they_show_and_the_rule_allows) {
  const QString typed = "Ωmega-𐐷ÄÖÜ-Ñandú-ßŁ𐐶ŽČĆĐ-Ελλάδα-Þórsmörk";
  // Twenty characters, but 22 UTF-16 units. A limit counted in units would stop after Ł and lose
  // the last letter.
  const QString first_twenty = "Ωmega-𐐷ÄÖÜ-Ñandú-ßŁ𐐶";
  auto& form = open_sheet<w_sec_password_maint>();
  // Goes to the field that has the focus when the form opens. Tab then leads to the confirmation.
  act::type(typed);
  act::press(Qt::Key_Tab);
  act::type(typed);
  act::press(Qt::Key_Tab);
  for (u_sle* field : {&form.sle_new, &form.sle_confirm}) {
    EXPECT_EQ(field->text(), first_twenty);
    EXPECT_TRUE(line_edits::shows_all(*field));
  }
  user.expect_message(changed);
  act::press(Qt::Key_Return);
  log_on("dravo", first_twenty);
}

TEST_P(password_test, another_spelling_of_the_built_in_user_does_not_lock_it_out) {
  // The database now holds this word itself, not one derived from it. The logon as DRAVO must
  // accept it, and what that session sets must then work for dravo.
  ASSERT_EQ(sql::change_own_password(*SQLCA, "plain"), sql::ok);
  SQLCA->commit();
  log_on("DRAVO", "plain");
  open_sheet<w_sec_password_maint>();
  enter_password("fresh", "fresh", changed);
  log_on("dravo", "fresh");
}

}  // namespace
