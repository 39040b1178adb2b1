/*
 * Takes the program from its profile through logon to the open frame, and answers for settings and
 * passwords. The constructor publishes the manager as `gnv_app` and sets the names that later
 * reads depend on. `pfc_open` then goes step by step and stops at the first failure. The list view
 * style is read from the registry after logon, kept in a field, and written back by `pfc_close`,
 * which has to run while the frame still exists.
 */
#include "dravo/application/dravo_n_cst_appmanager.h"

#include "dravo/frame/w_mdi_dravo.h"
#include "reports/crypto/n_cst_crypto.h"
#include "runtime/os/profile.h"
#include "runtime/os/protection.h"
#include "runtime/os/registry.h"
#include "runtime/ui/dialogs.h"

dravo_n_cst_appmanager* gnv_app = nullptr;

namespace {

const QString profile_section = "DRAVO";
const QString list_view_value = "listview";

}  // namespace

dravo_n_cst_appmanager::dravo_n_cst_appmanager(application_object& application)
    : n_cst_appmanager(application) {
  gnv_app = this;
  iapp_object.displayname = "Examora";
  is_title = iapp_object.displayname;
  is_userinifile = "user.ini";
  is_userkey = R"(HKEY_CURRENT_USER\Software\Korvane\Examora)";
  is_helpfile = "examora.chm";
  is_logo = "examora.bmp";
  is_default_userid = built_in_user;
  // This and `setting` read from `is_userinifile`, so the file name must be set by now.
  is_copyright = os::profilestring(is_userinifile, "ABOUT", "Notice");
  is_z_report_password = setting("AdministratorPassword");
}

dravo_n_cst_appmanager::~dravo_n_cst_appmanager() {
  // The frame's code uses `gnv_app`, so it goes while the pointer still holds.
  frame_window_.reset();
  gnv_app = nullptr;
}

QString dravo_n_cst_appmanager::setting(const QString& key, const QString& fallback) const {
  return os::profilestring(is_userinifile, profile_section, key, fallback);
}

int dravo_n_cst_appmanager::pfc_open() {
  if (SQLCA->of_init(is_userinifile, profile_section) == failure) {
    messagebox(is_title, "Initialization failed from file " + is_userinifile);
    return failure;
  }
  read_data_sources();
  if (of_logondlg() < success) {
    messagebox("Login", "Connect failed.");
    return failure;
  }
  is_list_view_style = os::registryget(logon_key(), list_view_value).value_or(QString());
  frame_window_ = std::make_unique<w_mdi_dravo>();
  frame_window_->run_opening();
  return success;
}

// Without a logon the style was never read, and what is stored stays.
void dravo_n_cst_appmanager::pfc_close() {
  if (frame_window_) os::registryset(logon_key(), list_view_value, is_list_view_style);
}

// Both lists grow together, so one index serves name and description. With "Live, Test" listed and
// only Live described, Test gets its own name as description.
void dravo_n_cst_appmanager::read_data_sources() {
  for (const QString& listed : setting("DataSources").split(u',', Qt::SkipEmptyParts)) {
    is_db << listed.trimmed();
    is_db_desc << os::profilestring(is_userinifile, "DataSources", is_db.last(), is_db.last());
  }
}

int dravo_n_cst_appmanager::of_setlistviewstyle(const std::optional<QString>& as_listviewstyle) {
  if (!as_listviewstyle) return failure;
  is_list_view_style = *as_listviewstyle;
  return success;
}

QString dravo_n_cst_appmanager::of_databasepassword(const QString& userid, const QString& typed) const {
  // Everyone else's typed password goes to the database as it is.
  if (userid != built_in_user) return typed;
  return n_cst_crypto().encryptdata(typed + typed, setting("PassPhrase"));
}

// A missing value and one that cannot be unprotected both give an empty text.
QString dravo_n_cst_appmanager::of_getdefaultpassword() const {
  const auto sealed = os::registryget(logon_key(), "default_pw");
  return sealed ? os::unprotect_text(*sealed).value_or(QString()) : QString();
}
