#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/windows/w_sheet.h"

// Lets the user who is logged on choose a new password.
class w_sec_password_maint : public w_sheet {
 public:
  w_sec_password_maint();

  u_gb gb_1{this, {69, 60, 1394, 260}, "Current User"};
  u_st st_1{this, {100, 164, 460, 80}, "User Name: ", Qt::AlignRight};
  u_sle sle_name{this, {571, 160, 777, 88}};
  u_gb gb_2{this, {69, 360, 1394, 360}, "Change Password"};
  u_st st_2{this, {100, 464, 460, 80}, "New Password: ", Qt::AlignRight};
  u_sle sle_new{this, {571, 460, 777, 88}, QLineEdit::Password};
  u_st st_3{this, {100, 584, 460, 80}, "Confirm Password: ", Qt::AlignRight};
  u_sle sle_confirm{this, {571, 580, 777, 88}, QLineEdit::Password};
  u_cb cb_1{this, {1509, 84, 343, 100}, "&OK", [this] { change_password(); }};
  u_cb cb_2{this, {1509, 384, 343, 100}, "&Cancel", [this] { close(); }};

 private:
  void open() override;
  void keyPressEvent(QKeyEvent* event) override;
  void change_password();
};
