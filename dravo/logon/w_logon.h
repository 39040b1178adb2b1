#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/windows/pfc_w_logon.h"
#include "runtime/ui/vector_icon.h"
#include "runtime/view/control.h"

// Connects SQLCA with the data source, user id and password that the user gives.
class w_logon : public pfc_w_logon {
 public:
  w_logon();

  // Drawn on a worker while the rest of the window is made, as it is the costliest part of the first paint.
  // Declared before the controls, so that it starts first.
  const std::unique_ptr<ui::drawn_ahead> picture_ahead;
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
