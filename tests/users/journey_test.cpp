/*
 * Plays whole stories across several logons: an administrator changes users and groups, then the
 * program is started again as the user concerned. Both engines run each story, and the expected
 * results differ where PostgreSQL itself enforces the rights. Answers to dialogs and boxes are
 * queued before the action that brings them up.
 */
#include "dravo/logon/w_logon.h"
#include "tests/support/navigation.h"
#include "users_test.h"

namespace {

using testing::ElementsAre;

class user_journey : public users_test {
 protected:
  void open_users_and_groups() {
    sheet =
        navigation::open<w_sec_usergroup_maint>(frame(), "Administration", "Security", "Users and Groups");
  }

  void expect_refused_logon(const QString& name, const QString& password) {
    // The old program ends before the new one is made. Afterwards `program` holds one that failed
    // to open, so a test must log on again before it uses a window.
    program.reset();
    program = std::make_unique<dravo>();
    user.expect_dialog<w_logon>([&](w_logon& logon) {
      act::type_into(logon.dw_logon, 1, "s_userid", name);
      act::type_into(logon.dw_logon, 1, "s_password", password);
      act::press(Qt::Key_Return);
      // The work on a dialog must leave it closed, and a refused logon does not end in success.
      logon.close();
    });
    user.expect_message("The User Id or Password is incorrect.");
    user.expect_message("Connect failed.");
    EXPECT_EQ(program->open(), failure);
  }
};
ON_BOTH_ENGINES(user_journey);

TEST_P(user_journey, a_student_is_added_changes_the_password_and_is_deleted) {
  open_users_and_groups();
  ASSERT_TRUE(sheet);
  add(users(), "ann", "Ann Lee");
  items::drag(users(), "Ann Lee", groups(), "Students");
  close_sheet(reply::yes);

  // A new user's first password is the user name. The macro is needed because a fatal failure
  // inside log_on() ends that function and not the test.
  ASSERT_NO_FATAL_FAILURE(log_on("ann", "ann"));
  EXPECT_EQ(navigation::shown(frame()).dw_outlookbar.of_getgroupcount(), 1);
  EXPECT_THAT(act::shown(navigation::shown(frame()).dw_outlookbar, "item_name"),
              ElementsAre("Exams", "Reports", "My Account", "Contact Us"));
  // These statements go through Ann's own connection, so the server has to refuse them whatever
  // the windows offer. The rollback clears the failed transaction before the story goes on.
  if (GetParam() == sql::engine::postgresql) {
    EXPECT_EQ(sql::create_login(*SQLCA, "eve", "eve"), sql::error);
    EXPECT_EQ(sql::drop_login(*SQLCA, "students"), sql::error);
    EXPECT_EQ(SQLCA->execute("ALTER ROLE dravo PASSWORD 'mine'"), sql::error);
    SQLCA->rollback();
  }
  navigation::open(frame(), "Study", "My Account", "Change Password");
  enter_password("Her own", "Her own", "successfully changed");
  expect_refused_logon("ann", "ann");
  ASSERT_NO_FATAL_FAILURE(log_on("ann", "Her own"));

  log_on();
  open_users_and_groups();
  items::click(users(), "Ann Lee");
  expect_deletion("Delete User");
  act::menu("Delete Item");
  expect_refused_logon("ann", "Her own");
}

TEST_P(user_journey, a_new_user_inherits_nothing_from_an_earlier_one_of_that_name) {
  // A membership left over from a deleted user. If it survived, the new Ann would be an
  // administrator from the start.
  db.execute("INSERT INTO security_groupings (group_name, user_name) VALUES ('administrators', 'ann')");
  open_users_and_groups();
  add(users(), "ann", "Ann Lee");
  close_sheet(reply::yes);
  EXPECT_EQ(db.count("security_groupings", "user_name = 'ann'"), 0);
}

TEST_P(user_journey, an_administrator_who_cannot_drop_a_login_deletes_nothing) {
  open_users_and_groups();
  add(users(), "ann", "Ann Lee");
  add(users(), "bob", "Bob Ray");
  items::drag(users(), "Ann Lee", groups(), "Administrators");
  close_sheet(reply::yes);

  ASSERT_NO_FATAL_FAILURE(log_on("ann", "ann"));
  open_users_and_groups();
  items::click(users(), "Bob Ray");
  expect_deletion("Delete User");
  // Ann is an administrator in the program, but PostgreSQL does not let her role drop another. The
  // deletion must then be undone as a whole, so Bob keeps both row and login. The embedded engine
  // lets her delete both.
  const bool refused = GetParam() == sql::engine::postgresql;
  // Queued for the one engine that refuses, since an expected box that does not come fails the
  // test.
  if (refused) user.expect_message("Unable to remove user from database. ");
  act::menu("Delete Item");
  EXPECT_EQ(db.count("security_users", "name = 'bob'"), refused ? 1 : 0);
  EXPECT_EQ(has_login("bob"), refused);
}

}  // namespace
