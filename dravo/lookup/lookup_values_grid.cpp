/*
 * Edits the values of one code. A duplicate is refused as it is entered, and before a save each
 * stored row with a changed value is replaced by a new one. The linkage turned on in the
 * constructor is what the window uses to tie the grid to its master.
 */
#include "dravo/lookup/lookup_values_grid.h"

#include "dravo/lookup/datawindows.h"
#include "runtime/ui/dialogs.h"

namespace {

const QString value_column = "lookup_value";

}  // namespace

lookup_values_grid::lookup_values_grid(QWidget* parent, const box& place)
    : u_dw(parent, place, d_emaint_lookup_code) {
  ib_mainlist = true;
  of_setrowmanager(true);
  of_setlinkage(true);
  setrowfocusindicator();
}

int lookup_values_grid::pfc_addrow() {
  const int row = u_dw::pfc_addrow();
  if (row > 0) of_focusitem(row, value_column);
  return row;
}

int lookup_values_grid::itemchanged(int, const QString& column, const scalar& data) {
  if (column != value_column || !of_check_duplicate(data, value_column)) return allow;
  messagebox("Duplicate", "This value has alraedy been entered!", box_icon::exclamation);
  return refuse;
}

int lookup_values_grid::itemerror(int, const QString& column, const QString&) {
  return column == value_column ? refuse : allow;
}

// A changed key is deleted and inserted: updated in place, it could collide with one that is about to go.
int lookup_values_grid::pfc_updateprep() {
  for (const int row : modifiedrows()) {
    // A new row has no stored key to collide with, and a row whose value is unchanged can be
    // updated in place.
    if (rows().at(row)->is_new() || getitem(row, value_column) == getoriginal(row, value_column)) continue;
    // Row 3 is copied to 4 and then deleted, which brings the copy up to 3, so the row numbers
    // still to come in the loop hold.
    const int copy = insertrow(row + 1);
    for (const dw::column_spec& column : dataobject().columns) {
      setitem(copy, column.name, getitem(row, column.name));
    }
    deleterow(row);
  }
  return success;
}
