/*
 * Lets the user choose a user or a group and allocate objects to it by dragging between two trees.
 * A choice goes from itemchanged to show_objects_of, which reads allocations_ for that name and
 * fills both trees. A drop goes to allocate_dragged or withdraw_dragged, which change one object
 * through allocations_ and then show the same name again.
 */
#include "system/navigation_objects/w_sec_object_allocation.h"

#include "foundation/application/failure_notice.h"
#include "runtime/core/events.h"
#include "runtime/ui/dialogs.h"
#include "system/users/security_users.h"

namespace {

using namespace dw;
using outcome = allocations::outcome;

// The name row above ends at 20 + 100 = 120, so the captions start just below it.
constexpr int captions_top = 140;

object name_list(const QString& name, int x, int tab_sequence) {
  return column(name, {x, 8, 760, 80})
      .field(tab_sequence)
      .edited_as(dropdown(d_list_users_groups, "name", "name"));
}

const definition d_object_allocation_arg{
    .columns = {{"user_name", text(16)}, {"group_name", text(16)}},
    .style = presentation::form,
    .detail = {.height = 96,
               .objects = {label("User Name:", {0, 8, 290, 80}).right_aligned(),
                           name_list("user_name", 305, 10),
                           label("Group Name:", {1120, 8, 340, 80}).right_aligned(),
                           name_list("group_name", 1475, 20)}},
};

}  // namespace

w_sec_object_allocation::name_choice::name_choice(w_sec_object_allocation& sheet)
    : u_dw(&sheet, {23, 20, 2354, 100}, d_object_allocation_arg), sheet_(sheet) {}

void w_sec_object_allocation::name_choice::constructor() {
  for (const auto& [column, user_type] :
       {std::pair("user_name", user_types::user), std::pair("group_name", user_types::group)}) {
    datastore* names = getchild(column);
    const int count = names->retrieve({user_type});
    if (count == failure) post_failure_notice();
    // A list without names, or one that could not be read, still gets a blank row.
    if (count < 1) names->insertrow();
  }
  insertrow();
}

// Only one of the two names counts at a time: choosing a group blanks user_name and the reverse.
// An emptied field leaves the other name and the trees as they are.
int w_sec_object_allocation::name_choice::itemchanged(int row, const QString& column, const scalar& data) {
  if (const QString name = data.to_string(); !name.isEmpty()) {
    setitem(row, column == "user_name" ? "group_name" : "user_name", "");
    sheet_.show_objects_of(name);
  }
  return allow;
}

w_sec_object_allocation::object_tree::object_tree(w_sec_object_allocation& sheet, const box& place)
    : category_tree(&sheet, place), sheet_(sheet) {}

void w_sec_object_allocation::object_tree::dragdrop(QWidget* source, int /*handle*/) {
  // A drop on the same tree is ignored, so the source alone gives the direction: what comes from
  // tv_2 has landed on tv_1.
  if (source == this) return;
  if (source == &sheet_.tv_2) sheet_.allocate_dragged();
  if (source == &sheet_.tv_1) sheet_.withdraw_dragged();
}

w_sec_object_allocation::w_sec_object_allocation()
    : w_navigation_sheet("Object Allocation", std::make_unique<m_navigation_sheet>(), captions_top) {
  // Nothing here waits to be saved, as the names in dw_args only select what the trees show.
  ib_disableclosequery = true;
  st_2.setText("Allocated Objects");
  st_1.setText("Un-Allocated Objects");
}

void w_sec_object_allocation::open() {
  w_navigation_sheet::open();
  of_setpanes(tv_1, tv_2, resize_rules::scale_to_right_and_bottom);
}

void w_sec_object_allocation::show_objects_of(const QString& name) {
  if (!allocations_.retrieve(name)) {
    post_failure_notice();
    // Empty trees say nothing about the name, which can then be chosen again.
    post(this, [this] {
      // This can run inside itemchanged, before the new value has been accepted, so the row is
      // replaced only after that event has returned.
      dw_args.reset();
      dw_args.insertrow();
    });
  }
  tv_1.wf_menu(allocations_.dw_menu);
  tv_2.wf_menu(allocations_.dw_menu_all);
}

void w_sec_object_allocation::allocate_dragged() {
  const auto object = tv_2.of_getobject(tv_2.il_dragsource);
  if (!object || allocations_.allocate(*object) == outcome::failed) {
    post_failure_notice("Allocate", "Could not allocate the selected object.");
  }
  // Reached after a failure too, so that the trees show what is stored and not what the user
  // tried.
  show_objects_of(allocations_.name());
}

void w_sec_object_allocation::withdraw_dragged() {
  const auto object = tv_1.of_getobject(tv_1.il_dragsource);
  const outcome result = object ? allocations_.withdraw(*object) : outcome::failed;
  // A refusal changes nothing, so this is the one outcome that returns without reading the trees
  // again.
  if (result == outcome::held_through_group) {
    messagebox("De-Allocate", "You can not de-allocate a group item.");
    return;
  }
  if (result == outcome::failed) {
    post_failure_notice("De-Allocate", "Could not de-allocate the selected object.");
  }
  show_objects_of(allocations_.name());
}
