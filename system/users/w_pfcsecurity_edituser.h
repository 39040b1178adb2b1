#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/datawindow/u_dw.h"
#include "foundation/windows/w_response.h"
#include "system/users/security_users.h"

struct s_pfcsecurity_user_data {
  enum class action { add, edit, remove };

  QString name;
  QString desc;
  int priority = 0;  // 0 for all but a group
  int user_type = user_types::user;
  action status = action::add;
};

// Shows one user or group before it is added, changed or deleted. It stores nothing itself.
class w_pfcsecurity_edituser : public w_response {
 public:
  class user_form : public u_dw {
   public:
    explicit user_form(QWidget* parent);

    int itemchanged(int row, const QString& column, const scalar& data) override;
    int itemerror(int row, const QString& column, const QString& text) override;
  };

  explicit w_pfcsecurity_edituser(s_pfcsecurity_user_data data);

  // What was entered, or nothing unless OK was pressed.
  static std::optional<s_pfcsecurity_user_data> ask(const s_pfcsecurity_user_data& data);

  user_form dw_user{this};
  u_cb cb_ok{this, {566, 380, u_cb::standard_width, u_cb::standard_height}, "OK", [this] { confirm(); }};
  u_cb cb_cancel{
      this, {958, 380, u_cb::standard_width, u_cb::standard_height}, "Cancel", [this] { pfc_cancel(); }};

 private:
  void open() override;
  void confirm();

  s_pfcsecurity_user_data istr_data;
  bool confirmed_ = false;
};
