/*
 * Lays out the password dialog and carries its outcome. OK runs confirm(), which replaces the
 * result once the entries pass, so the opener must compare result() with `cancelled` before
 * storing it.
 */
#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/windows/w_response.h"

// Asks for a new password and hands it to its opener, who stores it.
class w_change_password : public w_response {
 public:
  static inline const QString cancelled = "-1";

  // Without an argument the ordinary check cannot succeed, since an empty entry is refused as
  // well; only the forgotten box then leads to a new password.
  explicit w_change_password(QString current_password = {});

  // The new password, or `cancelled`.
  const QString& result() const { return result_; }

  u_cb cb_cancel{
      this, {622, 452, u_cb::standard_width, u_cb::standard_height}, "&Cancel", [this] { pfc_cancel(); }};
  u_st st_1{this, {165, 36, 398, 76}, "Old Password:", Qt::AlignRight};
  u_sle sle_old_password{this, {581, 36, 398, 76}, QLineEdit::Password};
  u_st st_2{this, {165, 120, 398, 76}, "New Password:", Qt::AlignRight};
  u_sle sle_new_password{this, {581, 120, 398, 76}, QLineEdit::Password};
  u_st st_3{this, {165, 204, 398, 76}, "Confirm:", Qt::AlignRight};
  u_sle sle_confirm{this, {581, 204, 398, 76}, QLineEdit::Password};
  u_cbx cbx_forgot{this, {50, 316, 590, 80}, "Forgotten Password", true};
  u_cb cb_ok{this, {165, 452, u_cb::standard_width, u_cb::standard_height}, "&OK", [this] { confirm(); }};

 private:
  void confirm();

  QString is_original_password;
  // Holds `cancelled` from the start, so closing by another way than confirm() needs no code of
  // its own.
  QString result_ = cancelled;
};
