#pragma once

#include "foundation/datawindow/n_cst_dwsrv.h"

class n_cst_dwsrv_sort : public n_cst_dwsrv {
 public:
  using n_cst_dwsrv::n_cst_dwsrv;

  // A click on a heading sorts by its column, and a second click turns the order round.
  void of_setcolumnheader(bool on) { by_heading_ = on; }

  void pfc_clicked(const QString& object_name);

 private:
  bool by_heading_ = false;
};
