#include "system/users/w_sec_password_maint.h"

#include <QKeyEvent>

#include "foundation/application/n_tr.h"
#include "runtime/ui/dialogs.h"
#include "system/users/accounts.h"
#include "system/users/m_dummy_menu.h"

namespace {

constexpr int design_width = 1920;
constexpr int design_height = 780;
constexpr resize_rule centred_in_upper_half{.move_x = 50, .move_y = 30};

void tell(const QString& text) { messagebox("Password", text); }

}  // namespace

w_sec_password_maint::w_sec_password_maint()
    : w_sheet("Password Maintenance", std::make_unique<m_dummy_menu>()) {
  sle_name.setEnabled(false);
  // What was typed and seen is what is checked.
  for (u_sle* field : {&sle_new, &sle_confirm}) {
    field->set_input(u_sle::letter_case::any, false, accounts::longest_password);
  }
  cb_1.setDefault(true);
}

void w_sec_password_maint::open() {
  w_sheet::open();
  sle_name.setText(SQLCA->is_user_name);
  inv_resize.of_setorigsize(design_width, design_height);
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    inv_resize.of_register(control, centred_in_upper_half);
  }
}

void w_sec_password_maint::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return cb_2.click();
  w_sheet::keyPressEvent(event);
}

void w_sec_password_maint::change_password() {
  const QString password = accounts::database_password(SQLCA->is_user_name, sle_new.text());
  if (!password.isEmpty() && password == SQLCA->is_password) {
    return tell("Please enter a different password to that you already have.");
  }
  if (sle_confirm.text() != sle_new.text()) return tell("Please re-confirm your password.");
  if (accounts::change_own_password(password) != success) return tell("Was unable to change your password.");
  tell("You password has been successfully changed.");
  close();
}
