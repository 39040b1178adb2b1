#include "system/utilities/u_cb_sqlspy.h"

#include "dravo/application/dravo_n_cst_appmanager.h"

namespace {

void open_sqlspy() {
  gnv_app->of_setdebug(true);
  gnv_app->inv_debug->of_setsqlspy(true);
  gnv_app->inv_debug->inv_sqlspy->of_opensqlspy(true);
}

}  // namespace

u_cb_sqlspy::u_cb_sqlspy(QWidget* parent, int x, int y)
    : u_cb(parent, {x, y, 320, 72}, "&SQL Spy", open_sqlspy) {}
