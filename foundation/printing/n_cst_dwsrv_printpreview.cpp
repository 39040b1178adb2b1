#include "foundation/printing/n_cst_dwsrv_printpreview.h"

#include <QVBoxLayout>

#include "foundation/datawindow/u_dw.h"
#include "foundation/printing/w_zoom.h"

n_cst_dwsrv_printpreview::n_cst_dwsrv_printpreview(u_dw* requestor)
    : n_cst_dwsrv(requestor), preview(requestor, *requestor) {
  preview.hide();
  preview.setFrameShape(QFrame::NoFrame);
  auto* cover = new QVBoxLayout(requestor);
  cover->setContentsMargins({});
  cover->addWidget(&preview);
}

void n_cst_dwsrv_printpreview::of_setenabled(bool on) {
  const bool had_focus = idw_requestor->hasFocus();
  idw_requestor->setFocusProxy(on ? &preview : nullptr);
  preview.setVisible(on);
  preview.raise();
  if (had_focus) idw_requestor->setFocus();
}

void n_cst_dwsrv_printpreview::of_setzoom() {
  w_zoom dialog(preview.zoom());
  dialog.open_modal();
  preview.set_zoom(dialog.percent);
}
