// The sheet's two trees: selecting, clicking, dragging a user into a group, and one label for each name.
#include "runtime/sql/text.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/pictures.h"
#include "system/users/w_sec_usergroup_maint.h"

namespace {

const QString user_picture = "custom076!";
const QString group_picture = "group!";

}  // namespace

w_sec_usergroup_maint::name_tree::name_tree(w_sec_usergroup_maint& sheet, const box& place, int user_type,
                                            u_dw& detail)
    : u_tv(&sheet, place), sheet_(sheet), user_type_(user_type), detail_(detail) {
  setRootIsDecorated(false);
  const int user = addpicture(ui::picture(user_picture));
  const int group = addpicture(ui::picture(group_picture));
  const bool lists_users = user_type == user_types::user;
  of_setdatasource({{d_pfcsecurity_users_update, "description", lists_users ? user : group},
                    {lists_users ? d_pfcsecurity_grouplookup : d_pfcsecurity_user_lookup_by_group,
                     "description", lists_users ? group : user, "name"}});
}

void w_sec_usergroup_maint::name_tree::selectionchanged(int, int newhandle) {
  // A tree that is emptied takes the current item along only if it held it.
  if (newhandle == 0 && &sheet_.current_tree() != this) return;
  make_current(newhandle);
  if (of_getlevel(newhandle) == 1) show_detail(newhandle);
}

void w_sec_usergroup_maint::name_tree::clicked(int handle) {
  make_current(handle);
  if (of_getlevel(handle) > 1 && user_type_ == user_types::user) sheet_.offer_commands(false, false, false);
}

// Selected as by the left button, so that the pane shows what the popup's commands act on.
void w_sec_usergroup_maint::name_tree::rightclicked(int handle) {
  if (handle != 0) selectitem(handle);
  clicked(handle);
  sheet_.im_popmenu.m_edit->popup(QCursor::pos());
}

// A group under a user is only there to be seen.
void w_sec_usergroup_maint::name_tree::make_current(int handle) {
  if (of_getlevel(handle) <= 1) {
    sheet_.set_current(user_type_, handle);
  } else if (user_type_ == user_types::group) {
    sheet_.set_current(user_types::member, handle);
  }
}

void w_sec_usergroup_maint::name_tree::show_detail(int handle) {
  const datarow shown = of_getdatarow(handle);
  for (const char* column : {"name", "description", "priority"})
    detail_.setitem(1, column, shown.item(column));
}

// What is read from the database lags behind a description that was edited here and is not yet saved.
void w_sec_usergroup_maint::name_tree::itempopulate(int handle) {
  u_tv::itempopulate(handle);
  const n_ds& names = other_tree().of_getdatastore(1);
  std::vector<std::pair<int, scalar>> shown;
  for (int child = finditem(relative::child, handle); child != 0; child = finditem(relative::next, child)) {
    const int row =
        names.findvalue("name", of_getdatarow(child).item(shown_name_column()), Qt::CaseInsensitive);
    if (row > 0) shown.emplace_back(child, names.getitem(row, "description"));
  }
  // Collected first, since a new label moves its item among its siblings.
  for (const auto& [child, description] : shown) relabel(child, description);
}

void w_sec_usergroup_maint::name_tree::show_description(const QString& name, const scalar& description) {
  // Collected first, since a new label moves its item among its siblings.
  std::vector<int> shown;
  for (int top = finditem(relative::root); top != 0; top = finditem(relative::next, top)) {
    for (int child = finditem(relative::child, top); child != 0; child = finditem(relative::next, child)) {
      if (of_getdatarow(child).item(shown_name_column()).to_string().compare(name, Qt::CaseInsensitive) == 0)
        shown.push_back(child);
    }
  }
  for (const int handle : shown) relabel(handle, description);
}

w_sec_usergroup_maint::name_tree& w_sec_usergroup_maint::name_tree::other_tree() const {
  if (user_type_ == user_types::user) return sheet_.tv_groups;
  return sheet_.tv_users;
}

QString w_sec_usergroup_maint::name_tree::shown_name_column() const {
  return user_type_ == user_types::user ? "group_name" : "name";
}

// A membership's description is not written: the user's or group's own row holds it.
void w_sec_usergroup_maint::name_tree::relabel(int handle, const scalar& description) {
  const auto [store, row] = of_getdatarow(handle);
  if (!store || store->getitem(row, "description") == description) return;
  store->setitem(row, "description", description);
  of_refreshitem(handle);
}

w_sec_usergroup_maint::user_tree::user_tree(w_sec_usergroup_maint& sheet, const box& place)
    : name_tree(sheet, place, user_types::user, sheet.dw_users) {
  setdragauto(true, ui::picture("user.ico"));
}

void w_sec_usergroup_maint::user_tree::begindrag(int handle) {
  name_tree::begindrag(handle);
  if (of_getlevel(handle) != 1) ui::cancel_drag();
}

w_sec_usergroup_maint::group_tree::group_tree(w_sec_usergroup_maint& sheet, const box& place)
    : name_tree(sheet, place, user_types::group, sheet.dw_groups) {}

void w_sec_usergroup_maint::group_tree::dragwithin(QWidget* source, int handle) {
  if (source != &sheet_.tv_users) return;
  name_tree::dragwithin(source, handle);
  if (handle != 0) selectitem(handle);
}

// A user dropped on a member joins the member's group.
void w_sec_usergroup_maint::group_tree::dragdrop(QWidget* source, int handle) {
  const int target = of_getlevel(handle) == 2 ? finditem(relative::parent, handle) : handle;
  if (source != &sheet_.tv_users || of_getlevel(target) != 1) return;
  expanditem(target);
  const auto shown = getitem(target);
  if (!shown || shown->children) return;  // its members could not be read

  const datarow user = sheet_.tv_users.of_getdatarow(sheet_.tv_users.il_dragsource);
  const QString name = user.item("name").to_string();
  const QString group = of_getdatarow(target).item("name").to_string();
  n_ds& members = of_getdatastore(2);
  if (members.find("lower(group_name) = " + sql::literal(group.toLower()) +
                   " and lower(name) = " + sql::literal(name.toLower())) > 0) {
    messagebox(sheet_.windowTitle(), "User " + name + " is already a member of group " + group);
    return;
  }
  selectitem(of_insertitem(target, members.appendrow({group, user.item("description"), name})));
}
