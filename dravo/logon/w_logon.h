#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/windows/pfc_w_logon.h"
#include "runtime/view/control.h"

// Connects SQLCA with the data source, user id and password that the user gives.
class w_logon : public pfc_w_logon {
 public:
  w_logon();

  dw::control dw_logon;
  u_cb cb_ok{this, {1701, 612, u_cb::standard_width, 84}, "OK", [this] { pfc_default(); }};
  u_cb cb_cancel{this, {1701, 508, u_cb::standard_width, 84}, "Cancel", [this] { pfc_cancel(); }};

 private:
  void open() override;
  void closed() override;
  void pfc_default();
  void attempt(const QString& userid, const QString& password);
  QString refusal() const;
  void ask_again(const QString& column);
};
