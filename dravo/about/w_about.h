#pragma once

#include <QTimer>

#include "foundation/controls/standard_controls.h"
#include "foundation/windows/w_response.h"
#include "runtime/view/control.h"

// The about box. Its texts slide in, and after OK they drop out of view before it closes.
class w_about : public w_response {
 public:
  w_about();

  // One tick of the animation.
  void timer();

  dw::control dw_about;
  u_cb cb_ok{
      this, {1874, 940, u_cb::standard_width, u_cb::standard_height}, "OK", [this] { start_closing(); }};

 private:
  void open() override;
  int closequery() override { return ib_ok_pressed ? refuse : allow; }
  void start_closing();
  void drop_texts();

  QTimer ticks_;
  bool ib_ok_pressed = false;
};
