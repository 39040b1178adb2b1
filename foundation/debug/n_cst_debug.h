#pragma once

#include <memory>

#include "foundation/debug/log_window.h"

// Records the statements of SQLCA while it exists.
class n_cst_sqlspy {
 public:
  n_cst_sqlspy();
  ~n_cst_sqlspy();

  void of_opensqlspy(bool open) { window.setVisible(open); }
  bool of_isopen() const { return window.isVisible(); }

  log_window window{"SQL Spy"};
};

// The diagnostics. While it exists, the program's warnings and menu messages go to its log.
class n_cst_debug {
 public:
  n_cst_debug();
  ~n_cst_debug();

  void of_message(const QString& text) { log.add(text); }
  void of_openlog(bool open) { log.setVisible(open); }
  bool of_islogopen() const { return log.isVisible(); }

  void of_setsqlspy(bool on);

  // While this is on, the right-button menu of every DataWindow offers its properties.
  void of_setdwproperty(bool on) { dwproperty_ = on; }
  bool of_isdwproperty() const { return dwproperty_; }

  log_window log{"Debug Log"};
  std::unique_ptr<n_cst_sqlspy> inv_sqlspy;

 private:
  bool dwproperty_ = false;
};
