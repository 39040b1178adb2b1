/*
 * Works the users and groups sheet through its trees, menus and dialogs, and compares what it
 * shows with the rows and logins in the database. A login is created as soon as a name is added,
 * while the rows for names and memberships wait for a save, so the tests look at both sides and at
 * what a discard or failure undoes. A deletion takes effect at once. fail_once() makes a chosen
 * statement fail a single time, and the same action can then be repeated with success.
 */
#include "users_test.h"

namespace {

const QString not_created = "Could not create user on database. ";

// Ann is a student; Bob is in no group but has an allocation of his own.
class usergroup_test : public users_test {
 protected:
  void SetUp() override {
    // Ann's password differs from her name, so a test can tell whether adding a name again has
    // replaced her login.
    db.add_login("ann", "her own");
    db.add_login("bob", "bob");
    db.execute("INSERT INTO security_users VALUES ('ann', 'Ann', 7, 0), ('bob', 'Bob', 0, 0)");
    // The spelling differs from the login's, so the tests also cover matching without regard to
    // case.
    db.execute("INSERT INTO security_groupings VALUES ('students', 'ANN')");
    db.execute("INSERT INTO security_info VALUES ('bob', 'examora', 'Study', 'category', '1')");
    log_on();
    sheet = &open_sheet<w_sec_usergroup_maint>();
  }

  // Lists what the menu offers at this moment, such as "Add Edit Delete", or an empty string for
  // none. The result depends on the last item clicked.
  static QString commands() {
    QStringList offered;
    for (const QString command : {"Add", "Edit", "Delete"}) {
      if (act::menu_offers(command + " Item")) offered << command;
    }
    return offered.join(u' ');
  }

  // Gives "ann/Ann" for Ann. A pane with nothing to show gives "/".
  static QString detail(const u_dw& pane) {
    return pane.getitem(1, "name").to_string() + u'/' + pane.getitem(1, "description").to_string();
  }
};
ON_BOTH_ENGINES(usergroup_test);

// The same rows and helpers, for tests that run on the embedded engine alone.
class trees_test : public usergroup_test {};
ON_EMBEDDED_ENGINE(trees_test);

TEST_P(usergroup_test, new_names_and_their_membership_are_saved_at_the_close) {
  // Both names are SQL keywords, so they work only if each statement quotes them.
  add(users(), "Select", "Al");
  add(groups(), "user", "Staff");
  EXPECT_EQ(items::dump(users()), "*Al, Ann, Bob, Built-in user (dravo)");
  EXPECT_EQ(detail(sheet->dw_groups), "user/Staff");
  // The user can log on before any save, with the name as password. The group has a login too, but
  // its name does not open it.
  EXPECT_TRUE(accepts("select", "Select"));
  EXPECT_TRUE(has_login("user"));
  EXPECT_FALSE(accepts("user", "user"));

  items::drag(users(), "Al", groups(), "Staff");
  EXPECT_EQ(items::dump(groups()), "Administrators, Staff(*Al), Students");
  // Administrators, students, dravo, Ann and Bob. The two new names are not stored yet.
  EXPECT_EQ(db.count("security_users"), 5);
  close_sheet(reply::yes);
  EXPECT_FALSE(sheet);
  // A new user is stored with priority and type 0, a new group with 1 for both.
  EXPECT_EQ(
      db.count("security_users", "name = 'Select' AND description = 'Al' AND priority = 0 AND user_type = 0"),
      1);
  EXPECT_EQ(db.count("security_users", "name = 'user' AND priority = 1 AND user_type = 1"), 1);
  EXPECT_EQ(db.count("security_groupings", "group_name = 'user' AND user_name = 'Select'"), 1);
  EXPECT_TRUE(has_login("select"));
}

TEST_P(usergroup_test, a_name_in_use_or_a_failed_statement_adds_nothing) {
  db.add_login("only_login", "secret");
  db.execute("INSERT INTO security_users VALUES ('only_row', 'Row', 0, 0)");
  add(users(), "pending", "Pending");
  const QString before = items::dump(users());
  // In turn: a user, a group, a login without a row, a row without a login and a name not yet
  // saved, each in another spelling, then an empty name, one with a space and one that would break
  // out of a quoted string.
  for (const char* name : {"ANN", "Students", "Only_Login", "ONLY_ROW", "PENDING", "", "a b", "x';--"}) {
    user.expect_message(not_created);
    add(users(), name, "Other");
  }
  // Creating the login works and the next step fails, so the login must be taken back. The two
  // engines do that step with different statements.
  fail_once(GetParam() == sql::engine::sqlite ? "in_pos" : "join_pos");
  user.expect_message("Could not create user group access on database. ");
  add(users(), "cy", "Cy");
  fail_once("COMMIT");
  user.expect_message(not_created);
  add(users(), "cy", "Cy");

  EXPECT_EQ(items::dump(users()), before);
  EXPECT_FALSE(SQLCA->in_transaction());
  // Neither attempt may leave a login behind, and a refused name must not gain one.
  EXPECT_FALSE(has_login("cy") || has_login("only_row"));
  EXPECT_TRUE(accepts("ann", "her own") && accepts("only_login", "secret"));
  // The addition made before the failures can still be saved.
  EXPECT_EQ(sheet->pfc_save(), success);
}

TEST_P(usergroup_test, a_discarded_name_loses_its_login) {
  add(users(), "cy", "Cy");
  add(groups(), "staff", "Staff");
  // Ann goes through the edit dialog as well. Her login was not made in this sheet, so the discard
  // must leave it.
  items::click(users(), "Ann");
  expect_confirmation("Edit User");
  act::menu("Edit Item");
  // Cancel keeps the sheet open with its additions, and their logins stay until the changes are
  // really given up.
  close_sheet(reply::cancel);
  EXPECT_TRUE(has_login("cy"));
  close_sheet(reply::no);
  EXPECT_FALSE(has_login("cy") || has_login("staff"));
  EXPECT_TRUE(has_login("ann"));
}

TEST_P(usergroup_test, a_failed_save_keeps_everything_pending) {
  add(groups(), "staff", "Staff");
  items::drag(users(), "Bob", groups(), "Staff");
  // The memberships fail after the save has begun, and the new group must not remain stored
  // without them.
  fail_once("security_groupings");
  user.expect_message("update failed on tv_groups.of_update ( 2, true, false ) ");
  user.expect_message("update failed");
  EXPECT_EQ(sheet->pfc_save(), failure);
  // Now every statement passes and the commit fails, which brings the general message alone.
  fail_once("COMMIT");
  user.expect_message("update failed");
  EXPECT_EQ(sheet->pfc_save(), failure);
  EXPECT_FALSE(SQLCA->in_transaction());
  EXPECT_EQ(db.count("security_users", "name = 'staff'"), 0);

  // The third attempt still has to write both rows. Had a failed save marked them as stored, they
  // would be missing here.
  close_sheet(reply::yes);
  EXPECT_EQ(db.count("security_users", "name = 'staff'"), 1);
  EXPECT_EQ(db.count("security_groupings", "group_name = 'staff'"), 1);
}

TEST_P(usergroup_test, a_deletion_is_whole_or_nothing) {
  // This membership is unsaved when the first deletion starts. It is stored even though that
  // deletion fails, so Bob has a row in both tables from then on.
  items::drag(users(), "Bob", groups(), "Students");
  for (const char* step :
       {"DELETE FROM security_groupings", "FROM security_info", "DELETE FROM security_users"}) {
    items::click(users(), "Bob");
    // A different statement fails in each round. Whatever had been deleted before it must come
    // back, and the login with it.
    fail_once(step);
    expect_deletion("Delete User");
    user.expect_message("bob could not be deleted.");
    act::menu("Delete Item");
    EXPECT_FALSE(SQLCA->in_transaction() || sheet->pfc_updatespending()) << step;
    for (const char* table : {"security_groupings", "security_info"}) {
      EXPECT_EQ(db.count(table, "user_name = 'bob'"), 1) << step;
    }
    EXPECT_TRUE(accepts("bob", "bob")) << step;
  }

  // Bob is still the current item and no failure is set, so the same command now succeeds. The
  // selection passes to the next user.
  expect_deletion("Delete User");
  act::menu("Delete Item");
  EXPECT_EQ(items::dump(users()), "Ann, *Built-in user (dravo)");
  EXPECT_EQ(commands(), "Add Edit Delete");
  // The members are read after the deletion, so the branch shows what is really stored.
  items::double_click(groups(), "Students");
  EXPECT_EQ(items::dump(groups()), "Administrators, *Students(Ann)");
  EXPECT_EQ(db.count("security_users", "name = 'bob'") + db.count("security_groupings", "user_name = 'bob'"),
            0);
  EXPECT_FALSE(has_login("bob") || sheet->pfc_updatespending());
}

TEST_P(usergroup_test, allocations_go_without_memberships_and_members_outlive_their_group) {
  items::click(users(), "Bob");
  expect_deletion("Delete User");
  // The login is the part that fails here, and Bob's row must then still be there. The engines
  // drop a login with different statements.
  fail_once(GetParam() == sql::engine::sqlite ? "DELETE FROM database_logins" : "drop_login");
  user.expect_message("Unable to remove user from database. ");
  act::menu("Delete Item");
  EXPECT_EQ(db.count("security_users", "name = 'bob'"), 1);
  expect_deletion("Delete User");
  act::menu("Delete Item");

  // Ann's branch is opened while her group exists. After the group's deletion she must show no
  // groups when opened again.
  items::double_click(users(), "Ann");
  items::double_click(groups(), "Students");
  expect_deletion("Delete Group");
  act::menu("Delete Item");
  items::double_click(users(), "Ann");
  EXPECT_EQ(items::dump(users()), "*Ann, Built-in user (dravo)");
  EXPECT_EQ(db.count("security_info", "user_name <> 'administrators'"), 0);
  // The built-in user's place among the administrators is what remains.
  EXPECT_EQ(db.count("security_groupings"), 1);
  EXPECT_FALSE(has_login("students"));
  EXPECT_TRUE(has_login("ann"));
}

TEST_P(usergroup_test, a_user_dropped_on_a_member_joins_the_members_group) {
  add(users(), "eva", "Ëva Þór");
  // Both branches are opened first, so that members can serve as targets.
  items::double_click(groups(), "Students");
  items::double_click(groups(), "Administrators");
  items::drag(users(), "Ëva Þór", groups(), "Students/Ann");
  EXPECT_EQ(items::dump(groups()), "Administrators(Built-in user (dravo)), Students(Ann, *Ëva Þór)");
  // The new member is the current item now, and a member can be taken out but not edited or added
  // to.
  EXPECT_EQ(commands(), "Delete");
  // The target is a member who is not saved yet. Her group is found all the same, and Ann turns
  // out to be in it under the spelling ANN.
  user.expect_message("User ann is already a member of group students");
  items::drag(users(), "Ann", groups(), "Students/Ëva Þór");
  items::drag(users(), "Bob", groups(), "Built-in user (dravo)");
  EXPECT_EQ(items::dump(groups()), "Administrators(*Bob, Built-in user (dravo)), Students(Ann, Ëva Þór)");

  close_sheet(reply::yes);
  EXPECT_EQ(
      db.rows("SELECT group_name, user_name FROM security_groupings ORDER BY 1, 2"),
      (std::vector<sql::row>{
          {"administrators", "bob"}, {"administrators", "dravo"}, {"students", "ANN"}, {"students", "eva"}}));
}

// The first box is a real one, where a popup menu still about when it opens would show.
TEST_P(usergroup_test, a_right_clicked_user_is_shown_and_deleted) {
  db.add_login("zoe", "zoe");
  db.execute("INSERT INTO security_users VALUES ('zoe', 'Zoë Ørsted', 0, 0)");
  // The row was added after the sheet had read its users.
  sheet->tv_users.of_refresh();
  items::click(users(), "Ann");
  // The right click must move the selection and the details from Ann. Escape closes the popup
  // without a command.
  items::right_click(users(), "Zoë Ørsted");
  act::press(Qt::Key_Escape);
  EXPECT_EQ(items::dump(users()), "Ann, Bob, Built-in user (dravo), *Zoë Ørsted");
  EXPECT_EQ(detail(sheet->dw_users), "zoe/Zoë Ørsted");

  // Each call queues one answer, and the deletion is started twice.
  const auto confirm = [&] {
    user.expect_dialog<edit_dialog>([](edit_dialog& dialog) {
      EXPECT_EQ(detail(dialog.dw_user), "zoe/Zoë Ørsted");
      act::click(dialog.cb_ok);
    });
  };
  confirm();
  // Escape declines, so the user must still be there and the command can be given again.
  user.expect_real_message("A deletion will cause any pending updates", Qt::Key_Escape);
  act::menu("Delete Item");
  EXPECT_EQ(db.count("security_users", "name = 'zoe'"), 1);
  confirm();
  user.expect_message("A deletion will cause any pending updates");
  act::menu("Delete Item");
  EXPECT_EQ(items::dump(users()), "Ann, Bob, *Built-in user (dravo)");
  // Groups have type 1 and are left out.
  EXPECT_EQ(db.rows("SELECT name FROM security_users WHERE user_type = 0 ORDER BY 1"),
            (std::vector<sql::row>{{"ann"}, {"bob"}, {"dravo"}}));
  EXPECT_FALSE(has_login("zoe"));
}

TEST_P(usergroup_test, memberships_are_added_once_and_removed_at_the_next_save) {
  // Ann is already a member in the database, so the drop leaves nothing to save.
  user.expect_message("User ann is already a member of group students");
  items::drag(users(), "Ann", groups(), "Students");
  EXPECT_FALSE(sheet->pfc_updatespending());
  items::drag(users(), "Bob", groups(), "Students");
  // A membership that is not saved yet counts as well.
  user.expect_message("User bob is already a member of group students");
  items::drag(users(), "Bob", groups(), "Students");
  items::drag(users(), "Ann", groups(), "Administrators");

  // One of these is stored and the other still pending. Bob is then added once more, so the save
  // has to remove Ann's row and write Bob's a single time.
  for (const char* member : {"Students/Ann", "Students/Bob"}) {
    items::click(groups(), member);
    expect_confirmation("Delete User from Group");
    act::menu("Delete Item");
  }
  EXPECT_EQ(items::dump(groups()), "Administrators(Ann, Built-in user (dravo)), *Students");
  items::drag(users(), "Bob", groups(), "Students");
  close_sheet(reply::yes);
  EXPECT_EQ(
      db.rows("SELECT group_name, user_name FROM security_groupings ORDER BY 1, 2"),
      (std::vector<sql::row>{{"administrators", "ann"}, {"administrators", "dravo"}, {"students", "bob"}}));
}

TEST_P(trees_test, commands_and_details_follow_the_clicks) {
  // With no item clicked, adding is all that is offered.
  EXPECT_EQ(commands(), "Add");
  EXPECT_FALSE(act::menu_offers("Save"));
  items::double_click(users(), "Ann");
  items::double_click(groups(), "Administrators");
  // The order matters, as each click starts from the state the last one left. A group below a user
  // offers nothing, and a click beside the items withdraws Edit and Delete until an item is
  // clicked again.
  const std::tuple<u_tv&, QString, const char*> clicks[] = {
      {users(), "Ann/Students", ""},
      {users(), "Ann", "Add Edit Delete"},
      {users(), items::nowhere, "Add"},
      {users(), "Ann", "Add Edit Delete"},
      {groups(), "Students", "Add Edit Delete"},
      {groups(), "Built-in user (dravo)", "Delete"},
      {groups(), items::nowhere, "Add"},
  };
  for (const auto& [tree, path, offered] : clicks) {
    items::click(tree, path);
    EXPECT_EQ(commands(), offered) << path.toStdString();
  }
  // Clicks on nested items or beside the tree leave the details of the last top-level item in
  // place.
  EXPECT_EQ(detail(sheet->dw_users), "ann/Ann");
  EXPECT_EQ(detail(sheet->dw_groups), "students/Students");
  EXPECT_FALSE(sheet->pfc_updatespending());
}

TEST_P(trees_test, keys_expand_a_user_whose_groups_leave_the_current_item_alone) {
  // Tab enters the tree, Down reaches Ann, Right opens her branch and the second Down goes to her
  // group.
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down}) act::press(key);
  EXPECT_EQ(items::dump(users()), "Ann(*Students), Bob, Built-in user (dravo)");
  // The current item is a group below Ann, yet the command edits Ann, whose details are shown.
  user.expect_dialog<edit_dialog>([](edit_dialog& dialog) {
    EXPECT_EQ(detail(dialog.dw_user), "ann/Ann");
    act::type_into(dialog.dw_user, 1, "description", "Zoe");
    act::press(Qt::Key_Return);
  });
  act::menu("Edit Item");
  // The new description moves her to the end. Her branch stays open and its group stays current.
  EXPECT_EQ(items::dump(users()), "Bob, Built-in user (dravo), *Zoe(Students)");
}

TEST_P(trees_test, the_popup_acts_on_the_item_under_the_pointer_until_none_is_left) {
  items::click(groups(), "Administrators");
  // Administrators is selected at first, but the popup opens on Students and must delete that. The
  // second round removes the last group, which leaves an empty pane and nothing to edit.
  for (const char* group : {"Students", "Administrators"}) {
    items::right_click(groups(), group);
    expect_deletion("Delete Group");
    act::popup_menu("Delete Item");
    EXPECT_EQ(db.count("security_users", QString("name = '%1'").arg(group)), 0);
  }
  EXPECT_EQ(commands(), "Add");
  EXPECT_EQ(detail(sheet->dw_groups), "/");
}

TEST_P(trees_test, a_right_click_selects_as_a_left_click_does) {
  items::double_click(users(), "Ann");
  items::double_click(groups(), "Students");
  items::click(groups(), "Administrators");
  // Each row is a click and what must follow. The rows build on one another, so their order is
  // part of the test.
  const struct {
    u_tv& tree;
    QString path;
    // The whole tree afterwards, with the current item starred.
    const char* shown;
    // The details beside that tree. They stay with Bob when a group below Ann is clicked.
    const char* pane;
    // What the menu offers while the popup is still open.
    const char* offered;
  } clicks[] = {
      {users(), "Bob", "Ann(Students), *Bob, Built-in user (dravo)", "bob/Bob", "Add Edit Delete"},
      {users(), "Ann/Students", "Ann(*Students), Bob, Built-in user (dravo)", "bob/Bob", ""},
      {groups(), "Students", "Administrators, *Students(Ann)", "students/Students", "Add Edit Delete"},
      {groups(), "Students/Ann", "Administrators, Students(*Ann)", "students/Students", "Delete"},
      {groups(), items::nowhere, "Administrators, Students(*Ann)", "students/Students", "Add"},
  };
  for (const auto& [tree, path, shown, pane, offered] : clicks) {
    items::right_click(tree, path);
    EXPECT_EQ(commands(), offered) << path.toStdString();
    act::press(Qt::Key_Escape);
    EXPECT_EQ(items::dump(tree), shown) << path.toStdString();
    // The address tells which tree was clicked, and so which pane belongs to it.
    EXPECT_EQ(detail(&tree == &users() ? sheet->dw_users : sheet->dw_groups), pane) << path.toStdString();
  }
}

TEST_P(trees_test, an_edited_user_shows_its_new_description) {
  items::click(users(), "Ann");
  user.expect_dialog<edit_dialog>([](edit_dialog& dialog) {
    act::type_into(dialog.dw_user, 1, "description", "Anné");
    act::press(Qt::Key_Return);
  });
  act::menu("Edit Item");
  // Tree and pane both show the new text before anything is saved.
  EXPECT_EQ(items::dump(users()), "*Anné, Bob, Built-in user (dravo)");
  EXPECT_EQ(detail(sheet->dw_users), "ann/Anné");
}

// The box is real, with an event loop of its own that runs while the popup closes. The popup is the
// sheet's Edit menu, which lives as long as the sheet, so no deletion can catch it out here: this guards
// that the loop leaves the menu, the group and its selection as they were, and that the menu pops up again.
TEST_P(trees_test, the_popup_asks_in_a_real_box_whether_to_delete) {
  // Once by key and once by mouse. Escape declines each time, so the second round finds the group
  // still there and shows that the menu opens again.
  for (const bool by_mouse : {false, true}) {
    items::right_click(groups(), "Students");
    expect_confirmation("Delete Group");
    user.expect_real_message("A deletion will cause any pending updates", Qt::Key_Escape);
    by_mouse ? act::click_popup_entry("Delete Item") : act::press(Qt::Key_D);
  }
  EXPECT_EQ(db.count("security_users", "name = 'students'"), 1);
  EXPECT_EQ(items::dump(groups()), "Administrators, *Students");
}

TEST_P(trees_test, a_group_needs_a_priority_above_zero) {
  items::click(groups(), "Students");
  user.expect_dialog<edit_dialog>([&](edit_dialog& dialog) {
    // The name cannot be reached for editing in this dialog.
    EXPECT_EQ(dialog.dw_user.setcolumn("name"), failure);
    // The last value does not fit into 32 bits and gets a message of its own, chosen below by its
    // first character.
    for (const char* refused : {"0", "-3", "high", "99999999999"}) {
      act::type_into(dialog.dw_user, 1, "priority", refused);
      user.expect_message(*refused == '9' ? "is not a valid entry"
                                          : "Priority for groups must be greater than zero");
      act::press(Qt::Key_Return);
      // A refused value must keep the dialog open for the next one.
      ASSERT_TRUE(dialog.is_open()) << refused;
    }
    // One more than 16 bits can hold. A narrower field would turn it into 0, which is not allowed.
    act::type_into(dialog.dw_user, 1, "priority", "65536");
    act::press(Qt::Key_Return);
  });
  act::menu("Edit Item");
  EXPECT_EQ(user.messages.at(0).title, "Edit Group");
  EXPECT_EQ(sheet->dw_groups.getitem(1, "priority"), scalar(65536));
  close_sheet(reply::yes);
  EXPECT_EQ(db.count("security_users", "name = 'students' AND priority = 65536"), 1);
}

TEST_P(trees_test, nothing_is_deleted_without_consent_and_never_oneself) {
  items::click(users(), "Bob");
  // Closing the first dialog ends the deletion before the second question is asked.
  user.expect_dialog<edit_dialog>([](edit_dialog& dialog) { dialog.close(); });
  act::menu("Delete Item");
  expect_confirmation("Delete User");
  user.expect_message("A deletion will cause", reply::cancel_of_two);
  act::menu("Delete Item");
  // The button that Return would press is the one that deletes nothing.
  EXPECT_EQ(user.messages.back().default_button, reply::cancel_of_two);

  // Logged on in another spelling, she must still be recognised as the user ann.
  log_on("ANN", "her own");
  // The logon starts the program anew, so the earlier sheet is gone.
  sheet = &open_sheet<w_sec_usergroup_maint>();
  items::double_click(groups(), "Students");
  // In the groups tree Ann is a member below Students, and taking oneself out there is refused
  // too.
  for (u_tv* tree : {&users(), &groups()}) {
    items::click(*tree, "Ann");
    user.expect_message("You can not delete your self.");
    act::menu("Delete Item");
  }
  EXPECT_EQ(db.count("security_users"), 5);
}

TEST_P(trees_test, only_a_user_dropped_on_a_readable_group_becomes_a_member) {
  // If the members of a group cannot be read, nobody can tell whether Ann is among them, so the
  // drop adds nothing. The failure is used up, and the branch can be opened afterwards.
  fail_once("FROM security_groupings");
  user.expect_message("The items could not be read.");
  items::drag(users(), "Ann", groups(), "Students");
  items::double_click(groups(), "Students");
  items::double_click(users(), "Ann");

  // A group dragged from below a user, a drop beside the items and a member dragged to another
  // group are all ignored. Ann is starred since the last drag began on her.
  items::drag(users(), "Ann/Students", groups(), "Administrators");
  items::drag(users(), "Bob", groups(), items::nowhere);
  items::drag(groups(), "Students/Ann", groups(), "Administrators");
  EXPECT_EQ(items::dump(groups()), "Administrators, Students(*Ann)");
  EXPECT_FALSE(sheet->pfc_updatespending());
}

}  // namespace
