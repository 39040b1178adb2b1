/*
 * Runs the main window: its opening, its status bar and the main menu sheet. The constructor
 * registers the status bar items and routes clicks on them to the handlers here. `open` makes the
 * frame known to `gnv_app` before the base class opens it, then shows the splash and the menu. The
 * debug picture is derived from `inv_debug` at each refresh, so whatever switches the service has
 * to refresh afterwards.
 */
#include "dravo/frame/w_mdi_dravo.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "dravo/frame/m_debugpopup.h"
#include "runtime/core/class_registry.h"
#include "runtime/ui/popup.h"

namespace {

const QString user_item = "userid";
const QString debug_item = "debugsrv";
constexpr int splash_seconds = 1;

}  // namespace

w_mdi_dravo::w_mdi_dravo() : w_frame(gnv_app->iapp_object.displayname) {
  setWindowState(Qt::WindowMaximized);
  using content = n_cst_winsrv_statusbar::content;
  inv_statusbar.of_register(user_item, content::text, "The user who is logged on");
  inv_statusbar.of_register(debug_item, content::picture, "Debug service");
  inv_statusbar.clicked = [this](const QString& name) { ue_statusbarclicked(name); };
  inv_statusbar.rbuttonup = [this](const QString& name) { ue_statusbarrbuttonup(name); };
  ue_statusbarrefresh();
}

void w_mdi_dravo::open() {
  gnv_app->iw_current_frame = this;
  gnv_app->of_setframe(this);
  of_settoolbars(gnv_app->is_userkey + "\\frame");
  w_frame::open();
  gnv_app->of_splash(splash_seconds);
  ue_openmainmenu();
}

void w_mdi_dravo::pfc_postopen() { inv_statusbar.of_modify(user_item, gnv_app->of_getuserid()); }

void w_mdi_dravo::ue_openmainmenu() {
  // A menu that is still open is brought forward, so there is no second one.
  if (main_menu_ && main_menu_->is_open()) return of_activate(main_menu_);
  // If the registry gives no sheet for this name, nothing opens.
  if (auto sheet = registry::create<w_sheet>("w_dravo_main_menu")) main_menu_ = opensheet(std::move(sheet));
}

void w_mdi_dravo::ue_statusbarclicked(const QString& as_name) {
  // `inv_debug` is null while the service is off, so its negation is the state to switch to.
  if (as_name == debug_item) gnv_app->of_setdebug(!gnv_app->inv_debug);
  ue_statusbarrefresh();
}

void w_mdi_dravo::ue_statusbarrbuttonup(const QString& as_name) {
  if (as_name != debug_item) return ue_statusbarrefresh();
  ui::popup(new m_debugpopup(this, [this] { ue_statusbarrefresh(); }), QCursor::pos());
}

void w_mdi_dravo::ue_statusbarrefresh() {
  inv_statusbar.of_modify(debug_item, gnv_app->inv_debug ? "dbsvc.bmp" : "dbsvcoff.bmp");
}
