#pragma once

#include "foundation/controls/standard_controls.h"

// A button for any window. It starts the SQL trace if need be, and shows the trace's window.
class u_cb_sqlspy : public u_cb {
 public:
  u_cb_sqlspy(QWidget* parent, int x, int y);
};
