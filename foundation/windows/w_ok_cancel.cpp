/*
 * Places the two buttons in a strip added below the caller's height and ties them to the dialog's
 * end: OK runs pfc_default and then closes, Cancel goes through pfc_cancel.
 */
#include "foundation/windows/w_ok_cancel.h"

namespace {

constexpr int margin = 48;

box button_place(int from_right, int width, int top) {
  // If standard_width were 352, a width of 1000 would put Cancel at 600 and OK at 200.
  return {width - from_right * (u_cb::standard_width + margin), top, u_cb::standard_width,
          u_cb::standard_height};
}

}  // namespace

w_ok_cancel::w_ok_cancel(const QString& title, int width, int height)
    : w_response(title, width, height + u_cb::standard_height + margin),
      cb_ok(this, button_place(2, width, height), "&OK",
            [this] {
              pfc_default();
              close();
            }),
      cb_cancel(this, button_place(1, width, height), "&Cancel", [this] { pfc_cancel(); }) {
  cb_ok.setDefault(true);
  // Closing asks nothing about pending changes.
  ib_disableclosequery = true;
}

// The buttons are made first, but the focus starts at the control after them.
void w_ok_cancel::open() {
  w_response::open();
  cb_cancel.setFocus();
  focusNextChild();
}
