/*
 * Checks the entries when OK is pressed, and closes with the new password only if no check fails.
 * The old entry is compared with the password given by the opener or, with the forgotten box
 * ticked, with the administrator password in gnv_app.
 */
#include "dravo/logon/w_change_password.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/ui/dialogs.h"

namespace {

constexpr int old_password_length = 20;
constexpr int new_password_length = 10;

}  // namespace

w_change_password::w_change_password(QString current_password)
    : w_response("Change Password", 1150, 600), is_original_password(std::move(current_password)) {
  for (u_sle* field : {&sle_old_password, &sle_new_password, &sle_confirm}) {
    field->set_input(u_sle::letter_case::lower, false,
                     field == &sle_old_password ? old_password_length : new_password_length);
  }
  // Tab passes over the box, so the keyboard goes from the entries straight to the buttons.
  cbx_forgot.setFocusPolicy(Qt::ClickFocus);
  cb_ok.setDefault(true);
}

void w_change_password::confirm() {
  const QString old_password = sle_old_password.text();
  const QString new_password = sle_new_password.text();
  const bool forgotten = cbx_forgot.isChecked();
  // The order counts, as the loop reports just the first failure. With everything left empty, the
  // user is told of the current password alone, and the later lines may take for granted that the
  // earlier ones held.
  const struct {
    bool fails;
    const char* title;
    const char* text;
  } checks[] = {
      {old_password.isEmpty(), "Current Password", "The current password must be entered."},
      {forgotten && old_password != gnv_app->is_z_report_password, "Current Password",
       "Invalid administrator password."},
      {!forgotten && old_password != is_original_password, "Current Password", "Invalid current password."},
      {new_password.isEmpty(), "New Password", "Must enter the new password."},
      {new_password == old_password, "New Password", "The new password is the same as the old password."},
      {sle_confirm.text().isEmpty(), "Confirm", "Must confirm the new password."},
      {sle_confirm.text() != new_password, "New Password",
       "The new password is not the same as the confirm password."},
  };
  for (const auto& [fails, title, text] : checks) {
    if (!fails) continue;
    messagebox(title, text);
    return;
  }
  result_ = new_password;
  close();
}
