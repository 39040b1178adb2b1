/*
 * Fills the splash window once, in the constructor, from the logo and texts held by gnv_app, so
 * these must be set before it is made; it shows on top without taking the focus.
 */
#include "dravo/frame/w_splash.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/ui/look.h"

w_splash::w_splash() : w_master("Examora", 2148, 944) {
  setWindowFlags(Qt::SplashScreen | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  ui::set_background(this, colors::rgb(214, 211, 206));
  p_splash.setpicture(gnv_app->is_logo);
  st_application.setFont(ui::font_of({.points = 14, .bold = true}));
  st_application.setText(gnv_app->iapp_object.displayname);
  st_version.setText(gnv_app->is_version);
  st_copyright.setText(gnv_app->is_copyright);
  of_center();
}
