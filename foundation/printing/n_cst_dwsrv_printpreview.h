#pragma once

#include "foundation/datawindow/n_cst_dwsrv.h"
#include "runtime/view/page_preview.h"

// Lays the printed pages over its control while it is enabled. It starts disabled.
class n_cst_dwsrv_printpreview : public n_cst_dwsrv {
 public:
  explicit n_cst_dwsrv_printpreview(u_dw* requestor);

  bool of_getenabled() const { return !preview.isHidden(); }
  void of_setenabled(bool on);

  // Asks the user for the size of the pages.
  void of_setzoom();

  dw::page_preview preview;
};
