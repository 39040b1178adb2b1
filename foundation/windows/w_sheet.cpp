/*
 * Finds who on a sheet takes a menu message. Both of_handles and pfc_messagerouter walk the list
 * from receivers, whose order decides who comes first; the former includes hidden main lists, so a
 * menu item does not depend on the page showing.
 */
#include "foundation/windows/w_sheet.h"

#include <algorithm>

#include "foundation/controls/u_tab.h"
#include "foundation/datawindow/u_dw.h"
#include "runtime/core/events.h"
#include "runtime/ui/dialogs.h"

w_sheet::w_sheet(const QString& title, std::unique_ptr<m_master> menu)
    : w_master(title), menu_(std::move(menu)) {}

std::vector<QWidget*> w_sheet::receivers(bool shown_only) const {
  std::vector<QWidget*> found{const_cast<w_sheet*>(this)};
  for (u_dw* list : findChildren<u_dw*>()) {
    if (list->ib_mainlist && (!shown_only || list->isVisibleTo(this))) found.push_back(list);
  }
  for (u_tab* tab : findChildren<u_tab*>()) found.push_back(tab);
  return found;
}

bool w_sheet::of_handles(const QByteArray& message) const {
  return std::ranges::any_of(receivers(false), [&](const QWidget* each) { return has_event(each, message); });
}

std::optional<int> w_sheet::pfc_messagerouter(const QByteArray& message) {
  for (QWidget* receiver : receivers(true)) {
    if (!has_event(receiver, message)) continue;
    // A refused Clear gives no_action rather than nothing, which would mean that no one has the
    // event.
    if (message == "pfc_reset" && !of_confirm_reset()) return no_action;
    return triggerevent(receiver, message);
  }
  return std::nullopt;
}

bool w_sheet::of_confirm_reset(const QString& title) {
  if (ib_disableclosequery) return true;
  // Text that cannot be accepted counts as pending too, since it would be lost as well.
  const bool pending = pfc_accepttext() != success || pfc_updatespending();
  return !pending || messagebox(title, "Your unsaved changes will be discarded.", box_icon::exclamation,
                                box_buttons::ok_cancel) == reply::ok;
}
