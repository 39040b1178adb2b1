#pragma once

#include "foundation/datawindow/u_dw.h"
#include "foundation/windows/w_ok_cancel.h"

// Lets the user change the program's page set-up: the printer or a PDF file, and the paper.
class w_pagesetup : public w_ok_cancel {
 public:
  w_pagesetup();

  u_dw dw_setup;

 private:
  void pfc_default() override;
};
