/*
 * Keeps three controls on the same code: the selector, a hidden master with all the codes, and the
 * grid, linked to the master by lookup_code. A choice in the selector goes through switch_to(),
 * which settles pending edits before master and grid move; if it fails, the choice is refused.
 */
#include "dravo/lookup/w_maint_lookupcodes.h"

#include "dravo/lookup/datawindows.h"
#include "runtime/ui/dialogs.h"

namespace {

const QString code_column = "lookup_code";

constexpr int margin = 40;
constexpr box selector_place{margin, 32, 1400, 96};
constexpr box grid_place{margin, 160, 4023, 1800};

}  // namespace

w_maint_lookupcodes::code_selector::code_selector(w_maint_lookupcodes& sheet)
    : u_dw(&sheet, selector_place, d_emaint_lookup_code_arg), sheet_(sheet) {
  // The row is a choice and not data, so it must stay out of the window's save.
  of_setupdateable(false);
  insertrow();
}

int w_maint_lookupcodes::code_selector::itemchanged(int, const QString&, const scalar& data) {
  return sheet_.switch_to(data) ? allow : refuse;
}

w_maint_lookupcodes::w_maint_lookupcodes()
    : w_sheet("Lookup Maintenance"),
      dw_argument(this, grid_place, d_emaint_lookup_code_arg_hide),
      dw_maintenance(this, grid_place) {
  dw_argument.hide();
  linkage().of_setmaster(dw_argument, code_column, code_column);
}

void w_maint_lookupcodes::open() {
  w_sheet::open();
  inv_resize.of_setorigsize(grid_place.right() + margin, grid_place.bottom() + margin);
  inv_resize.of_register(&dw_maintenance, resize_rules::scale_to_right_and_bottom);
}

void w_maint_lookupcodes::pfc_postopen() {
  w_sheet::pfc_postopen();
  const dw::datastore* idwc_lookup_code = dw_argument_dddw.getchild(code_column);
  // The selector gets the first code on offer before pfc_reset(), which shows whatever code the
  // selector holds.
  dw_argument_dddw.setitem(1, code_column, idwc_lookup_code->getitem(1, code_column));
  pfc_reset();
}

int w_maint_lookupcodes::pfc_reset() {
  const int result = linkage().of_retrieve();
  linkage().of_showkey(dw_argument_dddw.code());
  return result;
}

bool w_maint_lookupcodes::switch_to(const scalar& code) {
  // The pending entry is accepted first, so that it counts as a change below. A code unknown to
  // the master is refused before the user is asked about edits.
  if (dw_maintenance.accepttext() != success || linkage().of_findkey(code) == 0) return false;
  if (dw_maintenance.has_pending_changes() && !save_or_drop_changes(code)) return false;
  dw_maintenance.sort();
  return linkage().of_showkey(code) == success;
}

// False leaves the grid as it was, edits included.
bool w_maint_lookupcodes::save_or_drop_changes(const scalar& code) {
  const int answer = of_askmodified();
  // Yes goes on if the save does not fail, No goes on to drop the edits, and any other answer
  // stays on the old code.
  if (answer != reply::no) return answer == reply::yes && pfc_save() != failure;

  // The codes come first: the edits are only given up for a code that is still there.
  if (dw_argument.retrieve() == failure) return false;
  if (linkage().of_findkey(code) == 0) {
    // The master has just been read again, so it is put back on the code that the selector still
    // shows.
    linkage().of_showkey(dw_argument_dddw.code());
    return false;
  }
  dw_maintenance.retrieve();
  return true;
}
