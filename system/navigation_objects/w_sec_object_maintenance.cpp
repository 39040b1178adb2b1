/*
 * Maintains the rows of security_template through a tree, a form and an icon picker. il_selected
 * is the item whose object the form holds, while the highlight of the tree may stand elsewhere.
 * Showing, adding and moving look the objects up, pass offer_to_save, and look up again what the
 * save may have changed. wf_retrieve and pfc_new end in follow_item, which brings highlight, form
 * and picker together; show_nothing is the state without an object, entered before the tree's
 * remaining or rebuilt items are shown.
 */
#include "system/navigation_objects/w_sec_object_maintenance.h"

#include <algorithm>

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "foundation/application/failure_notice.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/units.h"

namespace {

using relative = ui::treeview::relative;

constexpr int captions_top = 20;
constexpr int form_height = 648;
// The form starts at 20 + 100 = 120 and ends at 120 + 648 = 768, so the picker stands 20 below it.
constexpr int picker_top = 788;
constexpr int picker_indent = 310;  // from the split bar
constexpr int picker_caption_indent = 155;

constexpr int new_object_picture = 1;
const QString details_caption = "Object details for ";
const QString move_failure = "Unable to move selected objects.";
const QString nobody = " ";  // no user or group has this name, so it holds no object

class m_sec_object_maintenance : public m_navigation_sheet {
 public:
  m_sec_object_maintenance() {
    // These strings match the names of the sheet's invokable methods, so a method renamed there
    // has to be renamed here.
    m_new->message = "pfc_new";
    m_open->message = "pfc_open";
    m_delete1->message = "ue_deleterow";
    m_delete1->setStatusTip("Delete the object shown");
    m_delete1->setToolTip(m_delete1->statusTip());
  }
};

bool agrees(const QString& title, const QString& question) {
  return messagebox(title, question, box_icon::question, box_buttons::yes_no) == reply::yes;
}

// False when the database let the move down; a move that the rules forbid is only refused.
bool move_into(const navigation_object& category, const navigation_object& moved) {
  // An object must not end up below itself, or its branch would be cut off from the top. If A
  // holds B, moving A into B finds A on the path of B and is refused.
  const auto path = path_to_top(category);
  if (path && std::ranges::count(*path, moved.menu_id, &navigation_object::menu_id) > 0) {
    messagebox("Move", "You can not move a group item to another level under it's self.");
    return true;
  }
  const bool written = path && SQLCA->execute("UPDATE security_template SET parent_id = ? WHERE menu_id = ?",
                                              {category.menu_id, moved.menu_id}) == sql::ok;
  // Without a path no statement has run and `written` is false, so that case is reported as a
  // failed move too.
  return SQLCA->of_endtran(written, "Move", move_failure) == success;
}

}  // namespace

w_sec_object_maintenance::object_tree::object_tree(w_sec_object_maintenance& sheet)
    : category_tree(&sheet, sheet.left_pane()), sheet_(sheet) {}

// A click beside the items counts for the highlighted one. A click on the object already shown
// does nothing, so its edits stay without a question.
void w_sec_object_maintenance::object_tree::clicked(int handle) {
  const int item = handle > 0 ? handle : finditem(relative::current);
  if (item > 0 && item != sheet_.il_selected) sheet_.wf_retrieve(item);
}

void w_sec_object_maintenance::object_tree::dragdrop(QWidget* source, int handle) {
  if (source == this && handle != il_dragsource) sheet_.drop_item(il_dragsource, handle);
}

w_sec_object_maintenance::w_sec_object_maintenance()
    : w_navigation_sheet("Object Maintenance", std::make_unique<m_sec_object_maintenance>(), captions_top),
      dw_maint(this, {right_pane().x, right_pane().y, right_pane().width, form_height}),
      uo_icons(this, 0, picker_top),
      st_icons(this, {0, picker_top, 140, 80}, "Icon:", Qt::AlignRight) {
  st_2.setText("Functions and Groups");
  // The picker and its label were created at x = 0; they get their real x from the bar, and keep
  // their y.
  place_icon_picker();
  connect(&uo_icons, &vuo_picture_box::clicked, this, &w_sec_object_maintenance::take_picked_icon);
  connect(&dw_maint, &object_form::became_category, this,
          [this] { uo_icons.scrolltoicon(category_picture); });
  connect(&dw_maint, &object_form::saved, this, [this] {
    // The item is rebuilt from the saved row, so label, picture and key agree with the database
    // without rebuilding the tree.
    const ui::treeviewitem item = tree_item_for(dw_maint, 1);
    tv_1.setitem(il_selected, item);
    st_1.setText(details_caption + item.label);
  });
}

void w_sec_object_maintenance::open() {
  w_navigation_sheet::open();
  // The form grows in width only, because the picker stands beneath it.
  of_setpanes(tv_1, dw_maint, resize_rules::scale_to_right);
  rebuild_tree();
}

// The category is checked before the question about saving, so that an unsuitable highlight is
// refused at once. parent_item outlives offer_to_save: the only item that can delete is the
// unsaved one, which the first check has already refused.
void w_sec_object_maintenance::pfc_new() {
  const int parent_item = tv_1.finditem(relative::current);
  if (!category_to_insert_in(parent_item) || !offer_to_save()) return;
  const auto category = category_to_insert_in(parent_item);  // the save may have changed its kind
  if (!category) return;

  // An id of 0 means that no key could be had. The transaction is ended here in either case, so it
  // does not stay open while the user fills in the form.
  const int menu_id = gnv_app->of_generate_key("menu_id").toInt();
  if (SQLCA->of_endtran(menu_id != 0, "Insert", "Could not get an id for the new object.") != success) return;
  dw_maint.of_start(menu_id, category->menu_id);
  follow_item(tv_1.insertitem(parent_item, {"(new)", new_object_picture, new_object_picture}));
  dw_maint.of_focusitem(1, "application");
}

void w_sec_object_maintenance::pfc_open() {
  if (const int current = tv_1.finditem(relative::current)) wf_retrieve(current);
}

void w_sec_object_maintenance::ue_deleterow() {
  // The highlight may have moved away with the keys, so it is brought back to the object that the
  // question is about.
  tv_1.selectitem(il_selected);
  // An object that was never saved has no row to delete and stops here as well.
  const auto doomed = stored_object(il_selected);
  if (!doomed) {
    messagebox("Delete", "Could not retrieve selected items details for deletion.");
    return;
  }
  if (tv_1.finditem(relative::child, il_selected) != 0) {
    messagebox("Delete",
               "You can not delete a category that has items under it. Please remove these items first.");
    return;
  }
  if (!agrees("Delete",
              "Are you sure you wish to delete this object.\n"
              "NOTE: All uses with this object allocated to them will have it revoked.")) {
    return;
  }
  // Someone else may have put an object under it since the tree was built.
  const int code = SQLCA->execute(
      "DELETE FROM security_template WHERE menu_id = ? "
      "AND NOT EXISTS (SELECT 1 FROM security_template WHERE parent_id = ?)",
      {doomed->menu_id, doomed->menu_id});
  // A statement that deleted no row also counts as failed, whether the row has gone or has gained
  // objects under it.
  if (SQLCA->of_endtran(code == sql::ok, "Delete", "Could not delete the selected item from the database.") !=
      success)
    return;
  tv_1.deleteitem(il_selected);
  // il_selected has to be given up before pfc_open, or offer_to_save would go on working with the
  // handle of the deleted item.
  show_nothing();
  pfc_open();
}

void w_sec_object_maintenance::rebuild_tree() {
  dw::datastore dw_menu_all(d_menu_all, SQLCA);
  // A failed read leaves the old tree and the form as they were.
  if (dw_menu_all.retrieve({nobody}) == failure) return post_failure_notice();
  tv_1.wf_menu(dw_menu_all);
  tv_1.selectitem(tv_1.finditem(relative::root));
  // Handles from the former tree mean nothing now, so the form is emptied before the top item is
  // shown. In an empty tree nothing is highlighted and the form stays disabled.
  show_nothing();
  pfc_open();
}

void w_sec_object_maintenance::wf_retrieve(int al_handle) {
  // The object is looked up before the question, so an item that cannot be read does not make the
  // user decide about saving.
  if (!object_to_show(al_handle) || !offer_to_save()) return;
  const auto object = object_to_show(al_handle);  // the save may have changed its label and key
  if (!object) return;
  dw_maint.of_show(*object);
  follow_item(al_handle);
  if (const auto item = tv_1.getitem(al_handle)) st_1.setText(details_caption + item->label);
}

void w_sec_object_maintenance::show_nothing() {
  il_selected = 0;
  dw_maint.of_clear();
  dw_maint.setEnabled(false);
  uo_icons.scrolltoicon(0);
  // A pick writes to row 1 of the form, which holds no object now.
  uo_icons.setEnabled(false);
  st_1.setText(details_caption);
}

void w_sec_object_maintenance::follow_item(int handle) {
  il_selected = handle;
  tv_1.selectitem(handle);
  dw_maint.setEnabled(true);
  uo_icons.setEnabled(true);
  // Tree pictures and picker icons share one numbering, so the index is passed on unchanged.
  if (const auto item = tv_1.getitem(handle)) uo_icons.scrolltoicon(item->pictureindex);
}

// False when the details have to stay as they are.
bool w_sec_object_maintenance::offer_to_save() {
  // Text still being typed is accepted first, or it would not count as a pending change.
  if (dw_maint.accepttext() == success) {
    if (!dw_maint.has_pending_changes()) return true;
    if (!agrees("Retrieve", "Do you wish to save changes before retrieving.")) {
      // Declining to save a new object removes its item, which has no row behind it. Declined
      // edits of a stored object are left for the caller to replace.
      if (dw_maint.of_isnew()) {
        tv_1.deleteitem(il_selected);
        show_nothing();
      }
      return true;
    }
    if (pfc_save() != failure) return true;
  }
  // Refused text and a failed save both end here: the highlight returns to the object in the form,
  // and the caller must stop.
  tv_1.selectitem(il_selected);
  return false;
}

// An unsaved object has no row, even if another object is labelled "(new)".
bool w_sec_object_maintenance::has_row(int handle) const {
  return tv_1.getitem(handle) && !(handle == il_selected && dw_maint.of_isnew());
}

std::optional<navigation_object> w_sec_object_maintenance::stored_object(int handle) const {
  return has_row(handle) ? tv_1.of_getobject(handle) : std::nullopt;
}

std::optional<navigation_object> w_sec_object_maintenance::object_to_show(int handle) const {
  auto object = stored_object(handle);
  if (const auto item = tv_1.getitem(handle); item && !object) {
    post_failure_notice("Retrieve", "Could not retrieve information for label " + item->label + ".");
  }
  return object;
}

std::optional<navigation_object> w_sec_object_maintenance::category_to_insert_in(int handle) const {
  auto object = stored_object(handle);
  if (object && is_category(object->control)) return object;
  // The first text is for a readable object of the wrong kind or for no highlight, the second for
  // an item whose row could not be had.
  messagebox("Insert", object || handle == 0 ? "Please select a category item to insert your new object."
                                             : "Could not retrieve selected items details for insert.");
  return std::nullopt;
}

void w_sec_object_maintenance::drop_item(int dragged_item, int target_item) {
  const auto look_up = [this](int item, std::optional<navigation_object>& object) {
    object = stored_object(item);
    // For an item without a row no lookup was made, so sqlcode would belong to some earlier
    // statement. A row that is merely missing is no error here and leaves the object empty.
    if (!has_row(item) || SQLCA->sqlcode != sql::error) return true;
    post_failure_notice("Move", move_failure);
    return false;
  };
  std::optional<navigation_object> dragged, target;
  if (!look_up(dragged_item, dragged) || !look_up(target_item, target)) return;
  if (dragged && target && !is_category(target->control)) {
    messagebox("Move", is_category(dragged->control)
                           ? "You can not move a group onto a non group object."
                           : "You can not move a non group object on top of another.");
    return;
  }
  if (!offer_to_save() || !look_up(dragged_item, dragged)) return;  // a new object exists once it is saved
  // The kind is tested again because the check above is skipped for an unsaved object, which gets
  // its row only in the save. If either object is missing nothing is moved, and the rebuilt tree
  // shows what is stored.
  if (dragged && target && is_category(target->control) && !move_into(*target, *dragged)) return;
  rebuild_tree();
}

void w_sec_object_maintenance::take_picked_icon() {
  if (is_category(dw_maint.getitem(1, "control").to_string())) {
    messagebox("Icon", "Sorry you can not change the icon of a Group.");
    uo_icons.scrolltoicon(category_picture);
  }
  // Writing only a different icon keeps an unchanged form from counting as edited. For a group the
  // frame is already back on category_picture, so the user's pick is never written.
  if (dw_maint.getitemnumber(1, "icon") != uo_icons.icon()) dw_maint.setitem(1, "icon", uo_icons.icon());
}

void w_sec_object_maintenance::place_icon_picker() {
  // The position of the bar is in pixels while the indents are in layout units, so only the
  // indents are converted. This runs again whenever the bar moves.
  const int pane_x = st_v1.x() + st_v1.width();
  uo_icons.move(pane_x + ui::pixels_x(picker_indent), uo_icons.y());
  st_icons.move(pane_x + ui::pixels_x(picker_caption_indent), st_icons.y());
}
