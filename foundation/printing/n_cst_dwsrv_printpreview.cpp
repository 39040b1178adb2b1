/*
 * Switches the page preview that covers a control on and off, and lets a dialog change its zoom.
 */
#include "foundation/printing/n_cst_dwsrv_printpreview.h"

#include "foundation/datawindow/u_dw.h"
#include "foundation/printing/w_zoom.h"

n_cst_dwsrv_printpreview::n_cst_dwsrv_printpreview(u_dw* requestor)
    : n_cst_dwsrv(requestor), preview(requestor, *requestor) {
  preview.setFrameShape(QFrame::NoFrame);
}

void n_cst_dwsrv_printpreview::of_setenabled(bool on) {
  // Read first, because showing or hiding the preview may move the focus.
  const bool had_focus = idw_requestor->hasFocus();
  preview.show_over_parent(on);
  if (had_focus) idw_requestor->setFocus();
}

void n_cst_dwsrv_printpreview::of_setzoom() {
  w_zoom dialog(preview.zoom());
  dialog.open_modal();
  preview.set_zoom(dialog.percent);
}
