#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/windows/w_response.h"

// A dialog with OK and Cancel in its bottom right corner.
class w_ok_cancel : public w_response {
 public:
  // The size is that of the room above the buttons.
  w_ok_cancel(const QString& title, int width, int height);

  u_cb cb_ok;
  u_cb cb_cancel;

 protected:
  // Takes the user's entries, just before the dialog closes.
  virtual void pfc_default() = 0;
  void open() override;
};
