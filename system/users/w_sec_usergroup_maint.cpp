// The sheet's life, its three commands and its save.
#include "system/users/w_sec_usergroup_maint.h"

#include <algorithm>

#include "runtime/ui/dialogs.h"
#include "runtime/ui/window.h"
#include "system/users/accounts.h"

namespace {

using action = s_pfcsecurity_user_data::action;

constexpr int design_width = 2770;
constexpr int design_height = 1910;

}  // namespace

w_sec_usergroup_maint::w_sec_usergroup_maint()
    : w_sheet("User/Group Maintenance", std::make_unique<m_sec_usergroup_maint>()) {
  for (u_dw* detail : {&dw_users, &dw_groups}) {
    detail->of_setupdateable(false);
    detail->setEnabled(false);
    for (dw::object& item : detail->modify().detail.objects) item.tab_sequence = 0;
    detail->insertrow();
  }
  hide_priority(dw_users);
  ui::set_tab_order({&dw_groups, &tv_groups, &tv_users, &dw_users});
  set_current(user_types::user, 0);
}

void w_sec_usergroup_maint::open() {
  w_sheet::open();
  inv_resize.of_setorigsize(design_width, design_height);
  inv_resize.of_register(&tv_users, {.scale_width = 50, .scale_height = 100});
  inv_resize.of_register(&dw_users, resize_rules::fixed_to_bottom);
  inv_resize.of_register(&st_2, {.move_x = 50});
  inv_resize.of_register(&tv_groups, {.move_x = 50, .scale_width = 50, .scale_height = 100});
  inv_resize.of_register(&dw_groups, {.move_x = 50, .move_y = 100});
}

void w_sec_usergroup_maint::pfc_postopen() {
  tv_users.of_initialretrieve({user_types::user});
  tv_groups.of_initialretrieve({user_types::group});
}

void w_sec_usergroup_maint::closed() {
  for (const n_ds* names : {&tv_users.of_getdatastore(1), &tv_groups.of_getdatastore(1)}) {
    for (const int row : names->modifiedrows()) {
      if (names->getitemstatus(row) != dw::row_status::newmodified) continue;
      accounts::drop_login(names->getitem(row, "name").to_string());
    }
  }
  w_sheet::closed();
}

void w_sec_usergroup_maint::set_current(int user_type, int handle) {
  ii_usertype = user_type;
  il_currhandle = handle;
  const bool is_member = user_type == user_types::member;
  offer_commands(!is_member, !is_member && handle != 0, handle != 0);
}

void w_sec_usergroup_maint::offer_commands(bool add, bool edit, bool remove) {
  im_popmenu.m_additem->setEnabled(add);
  im_popmenu.m_edititem->setEnabled(edit);
  im_popmenu.m_deleteitem->setEnabled(remove);
}

w_sec_usergroup_maint::name_tree& w_sec_usergroup_maint::current_tree() {
  if (ii_usertype == user_types::user) return tv_users;
  return tv_groups;
}

s_pfcsecurity_user_data w_sec_usergroup_maint::current_data(action status) {
  const u_tv::datarow current = current_tree().of_getdatarow(il_currhandle);
  return {.name = current.item("name").to_string(),
          .desc = current.item("description").to_string(),
          .priority = ii_usertype == user_types::group ? current.item("priority").to_int() : 0,
          .user_type = ii_usertype,
          .status = status};
}

void w_sec_usergroup_maint::ue_add_item() {
  const auto added =
      w_pfcsecurity_edituser::ask({.priority = 1, .user_type = ii_usertype, .status = action::add});
  if (!added || accounts::add_login(added->name, added->user_type) != success) return;
  name_tree& tree = current_tree();
  const int row =
      tree.of_getdatastore(1).appendrow({added->name, added->desc, added->priority, added->user_type});
  tree.selectitem(tree.of_insertitem(0, row));
}

void w_sec_usergroup_maint::ue_edit_item() {
  name_tree& tree = current_tree();
  const auto [store, row] = tree.of_getdatarow(il_currhandle);
  if (!store) return;
  const auto edited = w_pfcsecurity_edituser::ask(current_data(action::edit));
  if (!edited) return;
  store->setitem(row, "description", edited->desc);
  store->setitem(row, "priority", edited->priority);
  tree.of_refreshitem(il_currhandle);
  tree.other_tree().show_description(edited->name, edited->desc);
  // An item that was selected already raises no selection handling to show its new texts.
  tree.selectitem(il_currhandle);
  tree.show_detail(il_currhandle);
}

void w_sec_usergroup_maint::ue_delete_item() {
  if (!current_tree().getitem(il_currhandle)) return;
  const s_pfcsecurity_user_data doomed = current_data(action::remove);
  if (doomed.name.compare(SQLCA->is_user_name, Qt::CaseInsensitive) == 0) {
    messagebox("Delete", "You can not delete your self. Please login as a different user.");
    return;
  }
  if (!w_pfcsecurity_edituser::ask(doomed)) return;
  if (ii_usertype == user_types::member) return remove_current_item();

  const int answer = messagebox(
      windowTitle(), "A deletion will cause any pending updates to be written to the database at this time.",
      box_icon::question, box_buttons::ok_cancel, reply::cancel_of_two);
  if (answer == reply::ok && pfc_save() == success) delete_account(doomed.name);
}

// The item stays until its rows are gone for good.
void w_sec_usergroup_maint::delete_account(const QString& name) {
  if (accounts::delete_account(name, ii_usertype) != success) return;
  name_tree& tree = current_tree();
  remove_current_item();
  tree.of_resetupdate();
  if (&tree == &tv_users) {
    tv_groups.of_refresh();
  } else {
    tv_users.of_refresh();
  }
}

// It is selected first, so that the selection passes to a neighbour, which becomes the current item.
void w_sec_usergroup_maint::remove_current_item() {
  name_tree& tree = current_tree();
  tree.selectitem(il_currhandle);
  if (ii_usertype != user_types::member) tree.show_detail(0);
  tree.of_deleteitem(il_currhandle);
}

int w_sec_usergroup_maint::pfc_save() {
  // Names come before the memberships that may refer to them.
  const struct {
    u_tv& tree;
    int level;
    const char* complaint;
  } steps[] = {
      {tv_groups, 1, "update failed on tv_groups.of_update ( 1, true, false ) "},
      {tv_users, 1, "update failed on tv_users.of_update ( 1, true, false ) "},
      {tv_groups, 2, "update failed on tv_groups.of_update ( 2, true, false ) "},
  };
  const auto failed = std::ranges::find_if(
      steps, [](const auto& step) { return step.tree.of_update(step.level) != success; });
  const bool written = failed == std::end(steps);
  if (pfc_endtran(written ? success : failure) != success) {
    if (!written) messagebox({}, failed->complaint);
    messagebox({}, "update failed");
    return failure;
  }
  tv_users.of_resetupdate();
  tv_groups.of_resetupdate();
  return success;
}
