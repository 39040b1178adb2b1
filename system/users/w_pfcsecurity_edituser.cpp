#include "system/users/w_pfcsecurity_edituser.h"

#include "runtime/ui/dialogs.h"

namespace {

using action = s_pfcsecurity_user_data::action;

QString title_for(const s_pfcsecurity_user_data& data) {
  const QString verb = data.status == action::add ? "Add" : data.status == action::edit ? "Edit" : "Delete";
  switch (data.user_type) {
    case user_types::user: return verb + " User";
    case user_types::group: return verb + " Group";
    default: return verb + " User from Group";
  }
}

}  // namespace

w_pfcsecurity_edituser::user_form::user_form(QWidget* parent)
    : u_dw(parent, {20, 48, 1310, 290}, d_pfcsecurity_user_info) {
  of_setupdateable(false);
}

// Only a group's priority is on show.
int w_pfcsecurity_edituser::user_form::itemchanged(int, const QString& column, const scalar& data) {
  return column == "priority" && data.to_int() <= 0 ? refuse : allow;
}

int w_pfcsecurity_edituser::user_form::itemerror(int, const QString& column, const QString& text) {
  if (column != "priority" || text.toDouble() > 0) return allow;
  messagebox(window()->windowTitle(), "Priority for groups must be greater than zero");
  return refuse;
}

w_pfcsecurity_edituser::w_pfcsecurity_edituser(s_pfcsecurity_user_data data)
    : w_response(title_for(data), 1370, 520), istr_data(std::move(data)) {
  ib_disableclosequery = true;
  cb_ok.setDefault(true);
}

std::optional<s_pfcsecurity_user_data> w_pfcsecurity_edituser::ask(const s_pfcsecurity_user_data& data) {
  w_pfcsecurity_edituser dialog(data);
  dialog.open_modal();
  return dialog.confirmed_ ? std::optional(dialog.istr_data) : std::nullopt;
}

void w_pfcsecurity_edituser::open() {
  w_response::open();
  const bool is_group = istr_data.user_type == user_types::group;
  dw_user.appendrow({istr_data.name, istr_data.desc, is_group ? istr_data.priority : 0, istr_data.user_type});
  if (!is_group) hide_priority(dw_user);

  for (const QString column : {"name", "description", "priority"}) {
    if (istr_data.status == action::add || (istr_data.status == action::edit && column != "name")) {
      dw_user.modify(column).look.background = colors::white;
    } else {
      dw_user.modify(column).tab_sequence = 0;
    }
  }
  if (istr_data.status == action::remove) dw_user.setFocusPolicy(Qt::NoFocus);
  if (const QWidget* owner = parentWidget()) move(owner->geometry().center() - rect().center());
}

void w_pfcsecurity_edituser::confirm() {
  if (dw_user.accepttext() != success) return;
  istr_data.name = dw_user.getitem(1, "name").to_string();
  istr_data.desc = dw_user.getitem(1, "description").to_string();
  istr_data.priority = dw_user.getitem(1, "priority").to_int();
  confirmed_ = true;
  close();
}
