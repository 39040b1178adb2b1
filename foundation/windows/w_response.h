#pragma once

#include "foundation/windows/w_master.h"

// A modal dialog, opened with `open_modal`. What it needs comes through its constructor, and its result
// is a member that starts out as that of Cancel, since the title bar and Escape close it too.
class w_response : public w_master {
  Q_OBJECT

 public:
  using w_master::w_master;

  virtual void pfc_cancel() { close(); }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};
