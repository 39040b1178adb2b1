#include "dravo/logon/w_logon.h"
#include "system/main_menu/w_dravo_main_menu.h"
#include "users_test.h"

namespace {

using testing::ElementsAre;

class user_journey : public users_test {
 protected:
  w_dravo_main_menu& menu() { return dynamic_cast<w_dravo_main_menu&>(*frame().of_getsheets().first()); }

  // Opens the first window of a category from the main menu.
  void open_from_menu(int group, const QString& category) {
    u_outlookbar& bar = menu().dw_outlookbar;
    bar.of_slide(group);
    settle();
    act::click(bar, bar.findvalue("item_name", category), "item_name");
    items::double_click(menu().lv_1, items::labels(menu().lv_1).value(0));
    settle();
    sheet = qobject_cast<w_sec_usergroup_maint*>(frame().getactivesheet());
  }

  void expect_refused_logon(const QString& name, const QString& password) {
    program.reset();
    program = std::make_unique<dravo>();
    user.expect_dialog<w_logon>([&](w_logon& logon) {
      act::type_into(logon.dw_logon, 1, "s_userid", name);
      act::type_into(logon.dw_logon, 1, "s_password", password);
      act::press(Qt::Key_Return);
      logon.close();
    });
    user.expect_message("The User Id or Password is incorrect.");
    user.expect_message("Connect failed.");
    EXPECT_EQ(program->open(), failure);
  }

  static constexpr int study = 1;
  static constexpr int administration = 2;
};
ON_BOTH_ENGINES(user_journey);

TEST_P(user_journey, a_student_is_added_changes_the_password_and_is_deleted) {
  open_from_menu(administration, "Security");
  ASSERT_TRUE(sheet);
  add(users(), "ann", "Ann Lee");
  items::drag(users(), "Ann Lee", groups(), "Students");
  close_sheet(reply::yes);

  ASSERT_NO_FATAL_FAILURE(log_on("ann", "ann"));
  EXPECT_EQ(menu().dw_outlookbar.of_getgroupcount(), 1);
  EXPECT_THAT(act::shown(menu().dw_outlookbar, "item_name"),
              ElementsAre("Exams", "Reports", "My Account", "Contact Us"));
  if (GetParam() == sql::engine::postgresql) {
    EXPECT_EQ(sql::create_login(*SQLCA, "eve", "eve"), sql::error);
    EXPECT_EQ(sql::drop_login(*SQLCA, "students"), sql::error);
    EXPECT_EQ(SQLCA->execute("ALTER ROLE dravo PASSWORD 'mine'"), sql::error);
    SQLCA->rollback();
  }
  open_from_menu(study, "My Account");
  enter_password("Her own", "Her own", "successfully changed");
  expect_refused_logon("ann", "ann");
  ASSERT_NO_FATAL_FAILURE(log_on("ann", "Her own"));

  log_on();
  open_from_menu(administration, "Security");
  items::click(users(), "Ann Lee");
  expect_deletion("Delete User");
  act::menu("Delete Item");
  expect_refused_logon("ann", "Her own");
}

TEST_P(user_journey, a_new_user_inherits_nothing_from_an_earlier_one_of_that_name) {
  db.execute("INSERT INTO security_groupings (group_name, user_name) VALUES ('administrators', 'ann')");
  open_from_menu(administration, "Security");
  add(users(), "ann", "Ann Lee");
  close_sheet(reply::yes);
  EXPECT_EQ(db.count("security_groupings", "user_name = 'ann'"), 0);
}

TEST_P(user_journey, an_administrator_who_cannot_drop_a_login_deletes_nothing) {
  open_from_menu(administration, "Security");
  add(users(), "ann", "Ann Lee");
  add(users(), "bob", "Bob Ray");
  items::drag(users(), "Ann Lee", groups(), "Administrators");
  close_sheet(reply::yes);

  ASSERT_NO_FATAL_FAILURE(log_on("ann", "ann"));
  open_from_menu(administration, "Security");
  items::click(users(), "Bob Ray");
  expect_deletion("Delete User");
  const bool refused = GetParam() == sql::engine::postgresql;
  if (refused) user.expect_message("Unable to remove user from database. ");
  act::menu("Delete Item");
  EXPECT_EQ(db.count("security_users", "name = 'bob'"), refused ? 1 : 0);
  EXPECT_EQ(has_login("bob"), refused);
}

}  // namespace
