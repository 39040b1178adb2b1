/*
 * Saves and closes a window by taking the updatable controls on it through their steps together.
 * Closing goes through may_close, which calls pfc_save on a Yes; pfc_save checks the entries and
 * leaves the writing to write_pending, which ends the transaction whether the steps passed or not.
 * The controls are searched for anew, so the window keeps no list of them. Shared during a save
 * are saving_, which bars a second one, and save_error_, the text for the user.
 */
#include "foundation/windows/w_master.h"

#include <QScopedValueRollback>
#include <QScreen>

#include <algorithm>

#include "foundation/application/n_cst_appmanager.h"
#include "foundation/application/n_tr.h"
#include "runtime/core/events.h"
#include "runtime/ui/dialogs.h"

namespace {

// Stops at the first control that gives a negative number, so the later ones are not called. An
// empty list passes.
bool all_pass(const std::vector<updatable*>& controls, int (updatable::*step)()) {
  return std::ranges::all_of(controls, [step](updatable* control) { return (control->*step)() >= 0; });
}

}  // namespace

w_master* w_master::holding(const QWidget* control) {
  for (QWidget* outer = control->parentWidget(); outer; outer = outer->parentWidget()) {
    if (auto* found = qobject_cast<w_master*>(outer)) return found;
  }
  return nullptr;
}

// Posted only now: a message box inside `open` would deliver it too early.
void w_master::opened() {
  // The window may have closed before the posted call arrives, hence the check.
  post(this, [this] {
    if (is_open()) pfc_postopen();
  });
}

// On a free area of 1920 by 1040 at 0,0, a window of 800 by 600 goes to 959 - 399 = 560 and 519 -
// 299 = 220.
void w_master::of_center() { move(screen()->availableGeometry().center() - rect().center()); }

int w_master::pfc_accepttext() {
  return all_pass(updatable::all_in(*this), &updatable::pfc_accepttext) ? success : failure;
}

bool w_master::pfc_updatespending() { return !pending_controls().empty(); }

std::vector<updatable*> w_master::pending_controls() const {
  auto controls = updatable::all_in(*this);
  std::erase_if(controls, [](const updatable* each) {
    return !each->of_isupdateable() || !each->pfc_updatespending();
  });
  return controls;
}

int w_master::pfc_save() {
  // Accepting text may itself make a change, so it comes before the pending controls are gathered.
  if (saving_ || pfc_accepttext() != success) return failure;
  auto pending = pending_controls();
  if (pending.empty()) return no_action;
  if (!all_pass(pending, &updatable::pfc_validation)) return failure;

  if (write_pending(pending) != success) {
    if (save_error_.isEmpty()) {
      SQLCA->of_sqlcode_message("Save", "Your changes could not be saved.");
    } else {
      messagebox("Save", save_error_, box_icon::stopsign);
    }
    return failure;
  }
  // Every flag is cleared before the first pfc_postupdate runs.
  for (updatable* control : pending) control->of_resetupdate();
  for (updatable* control : pending) control->pfc_postupdate();
  return success;
}

int w_master::write_pending(std::vector<updatable*>& pending) {
  const ui::busy_pointer busy;
  const QScopedValueRollback guard(saving_, true);
  save_error_.clear();
  if (!all_pass(pending, &updatable::pfc_updateprep)) return pfc_endtran(failure);

  // pfc_updateprep may have altered which controls are pending. The new list goes back by
  // reference, so pfc_save resets the controls that were written.
  pending = pending_controls();
  for (updatable* control : pending) control->pfc_begintrial();
  const bool written =
      all_pass(pending, &updatable::pfc_preupdate) && all_pass(pending, &updatable::pfc_update);
  const int result = pfc_endtran(written ? success : failure);
  // The trial ends by the outcome of the commit, not by that of the updates alone.
  for (updatable* control : pending) control->pfc_endtrial(result == success);
  return result;
}

int w_master::pfc_endtran(int result) { return SQLCA->of_endtran(result == success); }

int w_master::of_askmodified() {
  return messagebox("Modified", "You have made changes do you wish to save?", box_icon::question,
                    box_buttons::yes_no_cancel);
}

int w_master::closequery() {
  if (may_close()) return allow;
  pfc_closecancelled();
  return refuse;
}

bool w_master::may_close() {
  // Asked first, so it can keep the window open even when ib_disableclosequery skips the other
  // checks.
  if (pfc_preclose() == failure) return false;
  if (ib_disableclosequery) return true;
  if (pfc_accepttext() != success) return false;
  if (!pfc_updatespending()) return true;
  const int answer =
      messagebox(n_cst_appmanager::instance().iapp_object.displayname, "Do you want to save changes?",
                 box_icon::question, box_buttons::yes_no_cancel);
  return answer == reply::no || (answer == reply::yes && pfc_save() >= 0);
}
