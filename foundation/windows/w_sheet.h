#pragma once

#include "foundation/menus/m_master.h"
#include "foundation/windows/w_master.h"

// A window that fills the frame and brings its own menu and toolbar. It has the frame's size by the time
// its `open` runs. It is deleted after it has closed.
//
// A menu message is an event name. It goes to the first that has such an event: the sheet, the main list
// that is showing (`u_dw::ib_mainlist`), the tab control. Items whose message none of them has are
// hidden, so a sheet offers New, Open, Clear, Delete or Print by declaring the Q_INVOKABLE event.
class w_sheet : public w_master {
  Q_OBJECT

 public:
  explicit w_sheet(const QString& title, std::unique_ptr<m_master> menu = std::make_unique<m_master>());

  m_master& menuid() const { return *menu_; }

  // Nothing when no one has the event. "pfc_reset" asks first if it would discard pending changes.
  std::optional<int> pfc_messagerouter(const QByteArray& message);

  // Whether the sheet, a main list on any page or the tab control has the event.
  bool of_handles(const QByteArray& message) const;

  // Whether pending changes may be discarded: true when there are none, else the user's OK, asked as Clear
  // asks it under the command's title.
  bool of_confirm_reset(const QString& title = "Clear");

 private:
  std::vector<QWidget*> receivers(bool shown_only) const;

  std::unique_ptr<m_master> menu_;
};
