#include "foundation/application/n_cst_appmanager.h"

#include <QTimer>

#include "foundation/application/n_tr.h"
#include "foundation/windows/pfc_w_logon.h"
#include "runtime/core/class_registry.h"
#include "runtime/os/registry.h"
#include "runtime/ui/dialogs.h"

namespace {

const QString last_user_value = "userid";
n_cst_appmanager* the_manager = nullptr;

}  // namespace

n_cst_appmanager::n_cst_appmanager(application_object& application) : iapp_object(application) {
  the_manager = this;
}

n_cst_appmanager::~n_cst_appmanager() { the_manager = nullptr; }

n_cst_appmanager& n_cst_appmanager::instance() { return *the_manager; }

int n_cst_appmanager::of_logondlg() {
  const auto dialog = registry::create<pfc_w_logon>("w_logon");
  if (!dialog) return failure;
  n_cst_logonattrib& logon = dialog->inv_logonattrib;
  logon.is_userid = os::registryget(logon_key(), last_user_value).value_or(is_default_userid);
  logon.is_appname = iapp_object.displayname;
  logon.ipo_source = this;
  dialog->open_modal();
  if (logon.ii_rc >= success) os::registryset(logon_key(), last_user_value, userid_);
  return logon.ii_rc;
}

int n_cst_appmanager::pfc_logon(const QString& userid, const QString& password) {
  const ui::busy_pointer busy;
  SQLCA->is_user_name = userid;
  SQLCA->is_password = password;
  if (SQLCA->of_connect() != success) return failure;
  userid_ = userid;
  return success;
}

void n_cst_appmanager::of_splash(int seconds) {
  splash_ = registry::create<w_master>("w_splash");
  if (!splash_) return;
  splash_->run_opening();
  splash_->show();
  QTimer::singleShot(std::chrono::seconds(seconds), splash_.get(), &QWidget::close);
}

void n_cst_appmanager::of_about() {
  if (const auto about = registry::create<w_master>("w_about")) about->open_modal();
}

void n_cst_appmanager::of_setdebug(bool on) {
  if (!on) return inv_debug.reset();
  if (!inv_debug) inv_debug = std::make_unique<n_cst_debug>();
}
