/*
 * Presents separate rows of system_parameters as the columns of one form row. Reading and saving
 * both walk the settings table, which pairs each parameter with its column. read_settings leaves
 * in settings_read_ how far it came, and ue_save uses that to tell stored values from fields that
 * were never filled.
 */
#include "system/parameters/parameters_form.h"

#include "foundation/application/failure_notice.h"
#include "foundation/application/n_tr.h"
#include "runtime/ui/dialogs.h"
#include "system/parameters/d_mt_parameters.h"

namespace {

struct setting {
  QString parameter;
  QString column;
  QString label;
  QString title = label;
};

// The order matters, because settings_read_ counts from the start of this table.
const setting settings[] = {
    {"ADDRESS", "address", "Default Address Type", "Address"},
    {"ta company", "ta_company", "Holding Company"},
    {"inv company", "inv_company", "Company Name"},
    {"company", "company", "Company Short Name"},
    {"ACN", "acn", "A.C.N."},
    {"ABN", "abn", "A.B.N."},
    {"phone", "phone", "Phone"},
    {"fax", "fax", "Fax"},
    {"address 1", "address1", "Address Line 1"},
    {"address 2", "address2", "Address Line 2"},
    {"address 3", "address3", "Address Line 3"},
    {"postal address 1", "postal_addr1", "Postal Address Line 1"},
    {"postal address 2", "postal_addr2", "Postal Address Line 2"},
    {"postal address 3", "postal_addr3", "Postal Address Line 3"},
};

void report_missing(const setting& missing) {
  messagebox(missing.title, "Unable to find the " + missing.label + " system parameter.",
             box_icon::exclamation);
}

}  // namespace

parameters_form::parameters_form(QWidget* parent) : u_dw(parent, {}, d_mt_parameters) {
  of_setupdateable(false);
}

int parameters_form::pfc_retrieve() {
  reset();
  reset_children();
  insertrow();
  const int result = read_settings();
  // What was read becomes the original state, even after a partial read, so ue_save takes only
  // later input as typed.
  resetupdate();
  return result;
}

int parameters_form::read_settings() {
  settings_read_ = 0;
  for (const setting& each : settings) {
    const scalar value =
        SQLCA->select_value("SELECT value FROM system_parameters WHERE parameter = ?", {each.parameter});
    if (SQLCA->sqlcode == sql::not_found) {
      report_missing(each);
      return failure;
    }
    if (SQLCA->sqlcode == sql::error) {
      post_failure_notice(each.title, "Error encountered in retrieving " + each.label + ".");
      return failure;
    }
    setitem(1, each.column, value);
    ++settings_read_;
  }
  return success;
}

int parameters_form::ue_save() {
  if (accepttext() != success) return failure;
  std::vector<const setting*> unsaved;
  for (const setting& each : settings) {
    const scalar value = getitem(1, each.column);
    // If "phone", at index 6, cannot be read, settings_read_ is 6. The six settings before it are
    // written in any case, but it and the later ones only if typed, so that an unread value is not
    // overwritten with a blank.
    const bool was_read = &each - settings < settings_read_;
    const bool typed = value != getoriginal(1, each.column);
    if (!was_read && !typed) continue;

    const int code = SQLCA->execute("UPDATE system_parameters SET value = ? WHERE parameter = ?",
                                    {value.as_string().value_or(""), each.parameter});
    // One database error ends the transaction as failed for all settings, not just for this one.
    if (code == sql::error) {
      return SQLCA->of_endtran(false, "",
                               "Error encountered in updating " + each.label + " system parameter.");
    }
    if (code == sql::not_found && typed) unsaved.push_back(&each);
  }
  if (SQLCA->of_endtran(true, "", "Error encountered in saving the system parameters.") != success)
    return failure;

  // The messages wait until after the commit, so no transaction stays open behind them.
  for (const setting* each : unsaved) report_missing(*each);
  // Returning before resetupdate keeps the typed values marked as changes, so the next save tries
  // them again.
  if (!unsaved.empty()) return failure;
  resetupdate();
  return success;
}
