#include "system/users/accounts.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "foundation/datawindow/n_ds.h"
#include "runtime/sql/logins.h"
#include "runtime/ui/dialogs.h"
#include "system/users/security_users.h"

namespace accounts {
namespace {

bool committed(bool written) { return SQLCA->of_endtran(written) == success; }

int report(const QString& title, const QString& text) {
  messagebox(title, text);
  return failure;
}

// A name that is pending in some window has its login already.
bool is_unused(const QString& name) {
  return sql::is_plain_identifier(name) && !sql::login_exists(*SQLCA, name) &&
         n_ds(d_pfcsecurity_user_info).retrieve({name}) == 0;
}

bool delete_all(const dw::definition& rows_of_a_name, const QString& name) {
  n_ds rows(rows_of_a_name);
  if (rows.retrieve({name}) == failure) return false;
  while (rows.rowcount() > 0) rows.deleterow(rows.rowcount());
  return rows.updatedata() == success;
}

bool delete_rights(const QString& name, int user_type) {
  const dw::definition& memberships =
      user_type == user_types::user ? d_pfcsecurity_grouplookup : d_pfcsecurity_user_lookup_by_group;
  return delete_all(memberships, name) && delete_all(d_pfcsecurity_info_user_delete, name);
}

bool remove_any_login(const QString& name) {
  if (!sql::login_exists(*SQLCA, name)) return SQLCA->sqlcode != sql::error;
  return sql::drop_login(*SQLCA, name) == sql::ok;
}

int report_undropped_login() { return report("Revoke User", "Unable to remove user from database. "); }

}  // namespace

int add_login(const QString& name, int user_type) {
  std::optional<QString> password;
  if (user_type == user_types::user) password = database_password(name, name);

  // Another window may have stored rights for an earlier holder of the name after that one was deleted.
  const bool created = is_unused(name) && sql::create_login(*SQLCA, name, password) == sql::ok &&
                       delete_rights(name, user_type);
  if (created && sql::join_pos(*SQLCA, name) != sql::ok) {
    SQLCA->rollback();
    return report("Group Access", "Could not create user group access on database. ");
  }
  return committed(created) ? success : report("Create User", "Could not create user on database. ");
}

int drop_login(const QString& name) {
  if (committed(sql::drop_login(*SQLCA, name) == sql::ok)) return success;
  return report_undropped_login();
}

int delete_account(const QString& name, int user_type) {
  const bool rows_gone = delete_rights(name, user_type) && delete_all(d_pfcsecurity_user_info, name);
  if (rows_gone && !remove_any_login(name)) {
    SQLCA->rollback();
    return report_undropped_login();
  }
  return SQLCA->of_endtran(rows_gone, "Delete", name + " could not be deleted.");
}

// The database disregards the case of a name, but the logon derives a password only for the built-in user's
// own spelling. That spelling must go on working, whichever one is used here.
QString database_password(const QString& login, const QString& typed) {
  if (typed.isEmpty() || character_count(typed) > longest_password) return {};
  return gnv_app->of_databasepassword(login.toLower(), typed);
}

int change_own_password(const QString& password) {
  if (!committed(sql::change_own_password(*SQLCA, password) == sql::ok)) return failure;
  SQLCA->is_password = password;
  return success;
}

}  // namespace accounts
