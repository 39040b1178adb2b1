/*
 * Changes descriptions in one tree and checks that both trees show them, in branches that were
 * open before the change and in those opened after it. Closing the sheet saves, and the rows are
 * then compared with `stored` to show that memberships hang on names and not on descriptions.
 */
#include "users_test.h"

namespace {

// Ann is in two groups, Bob in one. Each name stands in both trees.
class labels_test : public users_test {
 protected:
  void SetUp() override {
    for (const char* name : {"ann", "bob", "staff"}) db.add_login(name, name);
    db.execute(
        "INSERT INTO security_users VALUES ('ann', 'Ann', 0, 0), ('bob', 'Bob', 0, 0), "
        "('staff', 'Staff', 1, 1)");
    // One of Ann's memberships is spelled ANN. It must count as hers, and a save must leave the
    // spelling alone.
    db.execute(
        "INSERT INTO security_groupings VALUES ('students', 'ANN'), ('staff', 'ann'), ('students', 'bob')");
    // The rows are in place before the sheet opens, so its trees read them.
    log_on();
    sheet = &open_sheet<w_sec_usergroup_maint>();
  }

  void edit_description(u_tv& tree, const QString& path, const QString& description) {
    items::click(tree, path);
    // The dialog's work holds `description` by reference, so it has to run before this method
    // returns, as the menu command below makes it do.
    user.expect_dialog<edit_dialog>([&](edit_dialog& dialog) {
      act::type_into(dialog.dw_user, 1, "description", description);
      act::press(Qt::Key_Return);
    });
    act::menu("Edit Item");
  }

  std::vector<sql::row> memberships() {
    return db.rows("SELECT group_name, user_name FROM security_groupings ORDER BY 1, 2");
  }
};
ON_BOTH_ENGINES(labels_test);

// In the order that memberships() asks for. The first row comes with the fresh database.
const std::vector<sql::row> stored = {
    {"administrators", "dravo"}, {"staff", "ann"}, {"students", "ANN"}, {"students", "bob"}};

TEST_P(labels_test, an_edited_user_is_shown_so_wherever_it_is_a_member) {
  // Students is opened before the edit and Staff after it, while the membership in Administrators
  // is still unsaved. All three must show the new text. Änne is expected behind Bob, as Ä sorts
  // after the plain letters here.
  items::double_click(groups(), "Students");
  items::drag(users(), "Ann", groups(), "Administrators");
  edit_description(users(), "Ann", "Änne Åberg");
  items::double_click(groups(), "Staff");
  EXPECT_EQ(
      items::dump(groups()),
      "Administrators(Built-in user (dravo), Änne Åberg), *Staff(Änne Åberg), Students(Bob, Änne Åberg)");

  items::click(groups(), "Students/Änne Åberg");
  // A member's dialog takes the new description too, although nothing is saved yet. Cancelling
  // keeps the membership, which the saved rows confirm.
  user.expect_dialog<edit_dialog>([](edit_dialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "Delete User from Group");
    EXPECT_EQ(dialog.dw_user.getitem(1, "description"), scalar("Änne Åberg"));
    act::click(dialog.cb_cancel);
  });
  act::menu("Delete Item");

  close_sheet(reply::yes);
  EXPECT_EQ(db.count("security_users", "name = 'ann' AND description = 'Änne Åberg'"), 1);
  std::vector<sql::row> saved = stored;
  // The dragged membership sorts before that of dravo, so it goes to the front.
  saved.insert(saved.begin(), {"administrators", "ann"});
  EXPECT_EQ(memberships(), saved);
}

TEST_P(labels_test, a_renamed_group_is_shown_so_under_each_of_its_members) {
  // Ann's groups are read before the renaming and Bob's after it. Élèves sorts behind Staff in
  // both trees.
  items::double_click(users(), "Ann");
  edit_description(groups(), "Students", "Élèves ÿ");
  items::double_click(users(), "Bob");
  EXPECT_EQ(items::dump(users()), "Ann(Staff, Élèves ÿ), *Bob(Élèves ÿ), Built-in user (dravo)");
  EXPECT_EQ(items::dump(groups()), "Administrators, Staff, *Élèves ÿ");

  close_sheet(reply::yes);
  EXPECT_EQ(db.count("security_users", "name = 'students' AND description = 'Élèves ÿ'"), 1);
  EXPECT_EQ(memberships(), stored);
}

}  // namespace
