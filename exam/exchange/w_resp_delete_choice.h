#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/windows/w_response.h"

// The base of the Delete All dialogs. A descendant adds its check boxes, and says in `cb_ok_clicked` what
// they mean. The dialog deletes nothing itself.
class w_resp_delete_choice : public w_response {
 public:
  static constexpr int cancelled = -1;

  // The choice that the user confirmed, or `cancelled`.
  int result() const { return result_; }

  u_st st_msg{this, {60, 50, 1165, 76}, "Select the option you wish to perform.", Qt::AlignHCenter};
  u_cb cb_ok{
      this, {250, 476, u_cb::standard_width, u_cb::standard_height}, "&Ok", [this] { cb_ok_clicked(); }};
  u_cb cb_cancel{
      this, {683, 476, u_cb::standard_width, u_cb::standard_height}, "&Cancel", [this] { pfc_cancel(); }};

 protected:
  w_resp_delete_choice();

  virtual void cb_ok_clicked() = 0;

  void of_refuse(const QString& reason = "No option has been selcted!");
  // Closes with `choice` if the user answers Yes.
  void of_confirm(int choice, const QString& question);

 private:
  int result_ = cancelled;
};
