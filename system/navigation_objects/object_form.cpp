/*
 * Edits one row of security_template and keeps the matching rows of security_info in step with it.
 * The form is filled by of_show or of_start; edits pass through itemchanged, which fills in
 * dependent columns. On saving, pfc_validation refuses missing or duplicate values, pfc_update
 * writes the row and then moves the allocations to a changed key, and pfc_postupdate tells
 * listeners. Everything works on row 1, and the key is always application, window, control in that
 * order.
 */
#include "system/navigation_objects/object_form.h"

#include "foundation/application/n_tr.h"
#include "runtime/ui/dialogs.h"
#include "system/navigation_objects/category_tree.h"

namespace {

using namespace dw;

// Both the width of the column and the limit that rename_listing_category checks a label against.
constexpr int window_width = 64;

const definition d_list_apps{
    .select = "SELECT application, description FROM security_apps",
    .columns = {{"application", text(32)}, {"description", text(64)}},
    .sort = "application A",
    .detail = {.height = 76, .objects = {column("application", {14, 4, 0, 68}).filling()}},
};

object caption(const QString& text, int y) { return label(text, {0, y, 295, 80}).right_aligned(); }

// An emptied field has to become null, since pfc_validation looks for missing values with is_null
// alone.
object entry(const QString& name, int y, int tab_sequence) {
  return column(name, {310, y, 1340, 80}).field(tab_sequence).empty_is_null();
}

// menu_id, parent_id and icon have no field here, so code has to set them: of_start gives the two
// ids, and itemchanged the icon of a category. The application can be chosen only while the row is
// new.
const definition d_object_maintenance{
    .select =
        R"(SELECT application, "window", control, description, menu_id, parent_id, icon, long_description
                 FROM security_template
                 WHERE application = :as_application AND "window" = :as_window AND control = :as_control)",
    .arguments = {"as_application", "as_window", "as_control"},
    .columns = {{"application", text(32)},
                {"window", text(window_width)},
                {"control", text(128)},
                {"description", text(254)},
                {"menu_id", number},
                {"parent_id", number},
                {"icon", number},
                {"long_description", text(255)}},
    .update = {"security_template", {"application", "window", "control"}},
    .style = presentation::form,
    .detail =
        {.height = 640,
         .objects =
             {
                 caption("Application:", 8),
                 entry("application", 8, 10)
                     .edited_as(dropdown(d_list_apps, "application", "application"))
                     .protected_if(computed_by("not isrownew()"))
                     .background(computed_by(
                         QString("if(isrownew(), %1, %2)").arg(colors::window).arg(colors::button_face))),
                 caption("Window:", 108),
                 entry("window", 108, 20).filling(),
                 caption("Name:", 208),
                 entry("description", 208, 30).filling(),
                 caption("Control:", 308),
                 entry("control", 308, 40)
                     .edited_as(dropdown({{"Category - Group", "category"},
                                          {"Window MID Sheet", "window"},
                                          {"Response Window", "response"}})),
                 caption("Description:", 408),
                 column("long_description", {310, 408, 0, 228}).field(50).filling().edited_as(multiline()),
             }},
};

// Checked from top to bottom, so the order decides which request the user sees first when several
// values are missing.
const std::pair<const char*, const char*> required_values[] = {
    {"application", "Please enter an application."},
    {"window", "Please enter a window name."},
    {"description", "Please enter a description."},
    {"control", "Please enter a control type."},
};

// The outer brackets matter: carry_allocations_along puts NOT before this text, and it has to
// negate all three comparisons together.
const QString has_key = R"((application = ? AND "window" = ? AND control = ?))";

// On SQLite "=" on a name folds ASCII alone; lower() knows every letter on both engines.
const QString has_key_in_any_case =
    R"((lower(application) = lower(?) AND lower("window") = lower(?) AND lower(control) = lower(?)))";

// The lists must come in the order of the placeholders in the statement, because values are
// matched by position.
sql::arguments joined(std::initializer_list<sql::arguments> lists) {
  sql::arguments all;
  for (const sql::arguments& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

int refuse_save(const QString& reason) {
  messagebox("Save", reason);
  return failure;
}

}  // namespace

object_form::object_form(QWidget* parent, const box& place) : u_dw(parent, place, d_object_maintenance) {}

void object_form::of_show(const navigation_object& object) {
  retrieve({object.application, object.window, object.control});
}

// of_clear has to run first, as it adds the row that the ids are written to.
void object_form::of_start(int menu_id, int parent_id) {
  of_clear();
  setitem(1, "menu_id", menu_id);
  setitem(1, "parent_id", parent_id);
}

void object_form::of_clear() {
  reset();
  pfc_addrow();
}

// The icon is set in code because the form offers no field for it. The signal lets the owner react
// to the new kind.
int object_form::itemchanged(int row, const QString& column, const scalar& data) {
  if (column == "control" && is_category(data.to_string())) {
    setitem(row, "icon", category_picture);
    Q_EMIT became_category();
  }
  if (column == "description") rename_listing_category(data);
  return allow;
}

// The main menu lists a category's members only while its `window` is its label.
void object_form::rename_listing_category(const scalar& label) {
  const bool lists_members =
      is_category(getitem(1, "control").to_string()) && getitem(1, "window") == getitem(1, "description");
  // This works only while the row still holds the old label. With window and description both
  // "Reports", a new label "Sales" sets window to "Sales" too; a window that names a pane's class
  // differs from the label and is left alone. A label of 65 characters would not fit, so window
  // then stays as it is.
  if (lists_members && character_count(label.to_string()) <= window_width) setitem(1, "window", label);
}

// Stops at the first problem and puts the cursor in the column that lacks a value. Null checks
// come first, so the duplicate queries run with all their values present.
int object_form::pfc_validation() {
  setFocus();
  for (const auto& [column, request] : required_values) {
    if (!getitem(1, column).is_null()) continue;
    setcolumn(column);
    return refuse_save(request);
  }
  // "Sales" and "SALES" count as the same here, for the key as for the label below.
  if (another_object_has(has_key_in_any_case, key()))
    return refuse_save("An object already exists with those details.");
  if (another_object_has("lower(description) = lower(?)", {getitem(1, "description")})) {
    return refuse_save("An object already exists with that description.");
  }
  return success;
}

// The comparison with stored_key needs the row's original values and its new status to be still in
// place after the base class has written it. A new object has no allocations under an older key,
// so nothing is carried along for it.
int object_form::pfc_update() {
  if (u_dw::pfc_update() != success) return failure;
  return of_isnew() || key() == stored_key() ? success : carry_allocations_along();
}

int object_form::pfc_postupdate() {
  Q_EMIT saved();
  return success;
}

sql::arguments object_form::key() const {
  return {getitem(1, "application"), getitem(1, "window"), getitem(1, "control")};
}

// The key as it was read from the database, by which security_info still knows the object after an
// edit.
sql::arguments object_form::stored_key() const {
  return {getoriginal(1, "application"), getoriginal(1, "window"), getoriginal(1, "control")};
}

// A count that fails lets the row pass: the table's own constraints then stop a duplicate.
bool object_form::another_object_has(const QString& condition, sql::arguments values) const {
  // The id goes last to match the final placeholder. It keeps the object's own row out of the
  // count, so saving it unchanged is no duplicate.
  values.push_back(getitem(1, "menu_id"));
  const QString count = "SELECT count(1) FROM security_template WHERE " + condition + " AND menu_id <> ?";
  return SQLCA->select_value(count, values).to_int() > 0;
}

// A name may have a row under the new key already, left by a deleted object: that one stays. When only the
// letter case has changed the two keys are the same to the database, and no row may go.
int object_form::carry_allocations_along() {
  // The three keys are, in turn, the old one to delete, the new one to spare, and the new one to
  // look for. If a name has rows under both old key A and new key B, its A row goes; a name with A
  // alone keeps it for the update to rename.
  const QString drop_doubles = QString(
                                   "DELETE FROM security_info WHERE %1 AND NOT %1 "
                                   "AND user_name IN (SELECT user_name FROM security_info WHERE %1)")
                                   .arg(has_key);
  const QString rename =
      R"(UPDATE security_info SET application = ?, "window" = ?, control = ? WHERE )" + has_key;
  // The delete must run before the update, or a name with both rows would end up with two under
  // one key. If it fails, the update is not tried.
  const bool carried = SQLCA->execute(drop_doubles, joined({stored_key(), key(), key()})) != sql::error &&
                       SQLCA->execute(rename, joined({key(), stored_key()})) != sql::error;
  return carried ? success : failure;
}
