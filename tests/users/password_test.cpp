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
  enter_password("kelp", "other", same);
  enter_password("new", "NEW", "Please re-confirm your password.");
  enter_password("", "", unable);
  enter_password(QString(21, u'x'), QString(21, u'x'), unable);
  fail_once("COMMIT");
  enter_password("new", "new", unable);

  EXPECT_FALSE(SQLCA->in_transaction());
  EXPECT_EQ(SQLCA->is_password, db.password());
  EXPECT_TRUE(accepts("dravo", db.password()));
  act::press(Qt::Key_Escape);
  EXPECT_FALSE(form);
}

TEST_P(password_test, the_next_logon_takes_the_new_password) {
  const QString password = R"(a"b';--\}{ PWD=x%+?z)";  // as long as may be
  db.add_login("ann", "ann");
  for (const auto& [name, old] : {std::pair("dravo", "kelp"), {"Ann", "ann"}}) {
    log_on(name, old);
    const QString stored = SQLCA->is_password;
    const QPointer form = &open_sheet<w_sec_password_maint>();
    enter_password(password, password, changed);
    EXPECT_FALSE(form);
    open_sheet<w_sec_password_maint>();
    enter_password(password, password, same);

    EXPECT_FALSE(accepts(name, stored));
    log_on(name, password);
  }
}

TEST_P(password_test, another_spelling_of_the_built_in_user_does_not_lock_it_out) {
  ASSERT_EQ(sql::change_own_password(*SQLCA, "plain"), sql::ok);
  SQLCA->commit();
  log_on("DRAVO", "plain");
  open_sheet<w_sec_password_maint>();
  enter_password("fresh", "fresh", changed);
  log_on("dravo", "fresh");
}

}  // namespace
