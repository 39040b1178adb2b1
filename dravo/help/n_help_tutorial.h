#pragma once

#include "runtime/core/results.h"
#include "runtime/os/help_viewer.h"

// Opens the getting-started topic for a window.
class n_help_tutorial {
 public:
  int of_open_tutorial(QWidget* a_handle) const {
    if (a_handle) os::show_help(a_handle, "examora.chm", "getting-started.htm");
    return success;
  }
};
