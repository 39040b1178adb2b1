#pragma once

#include "foundation/datawindow/u_dw.h"

// One row that stands for fourteen rows of `system_parameters`. It never inserts or deletes one.
class parameters_form : public u_dw {
 public:
  explicit parameters_form(QWidget* parent);

  // Drops the edits. It stops at the first setting that it cannot read, and reports that one.
  int pfc_retrieve();

  // Writes and commits every setting that was read or typed. After a `failure` the user has been told.
  int ue_save();

 private:
  int read_settings();

  int settings_read_ = 0;
};
