/*
 * Supplies the steps that tests of users and groups share: adding an entry, confirming an edit or
 * a deletion, closing the sheet and setting a password. What the user will answer is registered
 * first and the action that raises the dialog or message comes after it. expect_confirmation and
 * expect_deletion register answers without acting, so the caller must trigger the dialog
 * afterwards.
 */
#pragma once

#include "runtime/sql/logins.h"
#include "system/users/w_sec_password_maint.h"
#include "system/users/w_sec_usergroup_maint.h"
#include "tests/support/app_test.h"
#include "tests/support/items.h"

// The steps that an administrator and a user take in the two sheets.
class users_test : public app_test {
 protected:
  using edit_dialog = w_pfcsecurity_edituser;

  u_tv& users() { return sheet->tv_users; }
  u_tv& groups() { return sheet->tv_groups; }

  // The typing relies on the dialog opening with the focus on the name and on Tab leading to the
  // description.
  void add(u_tv& tree, const QString& name, const QString& description) {
    items::click(tree, items::nowhere);
    user.expect_dialog<edit_dialog>([&](edit_dialog&) {
      act::type(name);
      act::press(Qt::Key_Tab);
      act::type(description);
      act::press(Qt::Key_Return);
    });
    act::menu("Add Item");
  }

  void expect_confirmation(const QString& title) {
    user.expect_dialog<edit_dialog>([title](edit_dialog& dialog) {
      EXPECT_EQ(dialog.windowTitle(), title);
      act::click(dialog.cb_ok);
    });
  }

  // The deletion of a user or a group, up to the moment that it begins.
  void expect_deletion(const QString& title) {
    expect_confirmation(title);
    user.expect_message("A deletion will cause any pending updates");
  }

  void close_sheet(int answer) {
    user.expect_message("Do you want to save changes?", answer);
    act::menu("Close");
  }

  // In the password sheet that is showing.
  void enter_password(const QString& password, const QString& again, const QString& message) {
    // A cast to a reference throws std::bad_cast when a different kind of sheet is active, so the
    // step cannot go on in the wrong one.
    auto& form = dynamic_cast<w_sec_password_maint&>(*frame().getactivesheet());
    form.sle_new.setText(password);
    form.sle_confirm.setText(again);
    user.expect_message(message);
    act::press(Qt::Key_Return);
  }

  bool has_login(const QString& name) { return sql::login_exists(db.connection(), name); }
  // Tries the name and password on a temporary transaction of its own, apart from the connection
  // that db holds.
  bool accepts(const QString& name, const QString& password) {
    return sql::transaction().connect(db.source(), name, password) == sql::ok;
  }

  // Has to point to an open sheet before users() or groups() is called, as both dereference it. It
  // turns null once the sheet is destroyed.
  QPointer<w_sec_usergroup_maint> sheet;
};
