#include "dravo/application/dravo_n_cst_appmanager.h"

#include <limits>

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
constexpr int highest_counter = std::numeric_limits<int>::max();

// The ids that a save is about to add to the table without having drawn them.
std::optional<int> highest_id_brought(const dw::datastore& rows, const QString& column) {
  std::optional<int> highest;
  for (const int row : rows.modifiedrows()) {
    if (rows.rows().at(row)->is_new() || rows.getitem(row, column) != rows.getoriginal(row, column)) {
      highest = std::max(highest, rows.getitemnumber(row, column));
    }
  }
  return highest;
}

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
  is_copyright = os::profilestring(is_userinifile, "ABOUT", "Notice");
  is_z_report_password = setting("AdministratorPassword");
}

dravo_n_cst_appmanager::~dravo_n_cst_appmanager() {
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

void dravo_n_cst_appmanager::read_data_sources() {
  for (const QString& listed : setting("DataSources").split(u',', Qt::SkipEmptyParts)) {
    is_db << listed.trimmed();
    is_db_desc << os::profilestring(is_userinifile, "DataSources", is_db.last(), is_db.last());
  }
}

QString dravo_n_cst_appmanager::of_generate_key(const QString& as_key_name, int count) {
  const auto counter =
      SQLCA->select_for_update("SELECT key_value FROM key_sequence WHERE key_name = ?", {as_key_name});
  if (!counter) return {};
  if (counter->front().to_int() > highest_counter - count) {
    SQLCA->fail("There are no ids left for " + as_key_name + ".");
    return {};
  }
  const int moved = SQLCA->execute("UPDATE key_sequence SET key_value = key_value + ? WHERE key_name = ?",
                                   {count, as_key_name});
  return moved == sql::ok ? counter->front().to_string() : QString();
}

int dravo_n_cst_appmanager::of_raise_key(const QString& as_key_name, const dw::datastore& rows,
                                         const QString& column) {
  const auto highest = highest_id_brought(rows, column);
  if (!highest) return success;
  const int next = std::min(*highest, highest_counter - 1) + 1;
  const int raised =
      SQLCA->execute("UPDATE key_sequence SET key_value = ? WHERE key_name = ? AND key_value < ?",
                     {next, as_key_name, next});
  return raised == sql::error ? failure : success;
}

int dravo_n_cst_appmanager::of_generate_keys(const QString& as_key_name, dw::datastore& rows,
                                             const QString& column) {
  if (of_raise_key(as_key_name, rows, column) != success) return failure;
  std::vector<int> without_id = rows.modifiedrows();
  std::erase_if(without_id, [&](int row) { return !rows.getitem(row, column).is_null(); });
  if (without_id.empty()) return success;
  int id = of_generate_key(as_key_name, static_cast<int>(without_id.size())).toInt();
  if (id == 0) return failure;
  for (const int row : without_id) rows.setitem(row, column, id++);
  return success;
}

int dravo_n_cst_appmanager::of_setlistviewstyle(const std::optional<QString>& as_listviewstyle) {
  if (!as_listviewstyle) return failure;
  is_list_view_style = *as_listviewstyle;
  return success;
}

QString dravo_n_cst_appmanager::of_databasepassword(const QString& userid, const QString& typed) const {
  if (userid != built_in_user) return typed;
  return n_cst_crypto().encryptdata(typed + typed, setting("PassPhrase"));
}

QString dravo_n_cst_appmanager::of_getdefaultpassword() const {
  const auto sealed = os::registryget(logon_key(), "default_pw");
  return sealed ? os::unprotect_text(*sealed).value_or(QString()) : QString();
}
