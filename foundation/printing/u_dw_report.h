#pragma once

#include "foundation/datawindow/u_dw.h"
#include "foundation/printing/n_cst_dwsrv_printpreview.h"
#include "runtime/view/printing.h"

// A DataWindow control that is read, previewed and printed, and never saved. While it is showing it
// answers the paging, zoom and page set-up commands of `m_report`.
class u_dw_report : public u_dw {
  Q_OBJECT

 public:
  u_dw_report(QWidget* parent, const box& place, const dw::definition& layout);

  // Each gives `no_action` when the user cancels, and leaves a `failure` to the caller to report.
  // `print` prints the rows as they are; the other two run `ue_preprint` first.
  int print(dw::print_dialog dialog = dw::print_dialog::skip) const;
  virtual int pfc_print();
  int pfc_printimmediate();

  Q_INVOKABLE void pfc_pagesetup();
  Q_INVOKABLE void pfc_zoom() { inv_printpreview.of_setzoom(); }
  Q_INVOKABLE void pfc_firstpage();
  Q_INVOKABLE void pfc_previouspage() { turn_pages(-1); }
  Q_INVOKABLE void pfc_nextpage() { turn_pages(1); }
  Q_INVOKABLE void pfc_lastpage();

  n_cst_dwsrv_printpreview inv_printpreview{this};

 protected:
  // A `failure` stops the printing.
  virtual int ue_preprint() { return success; }
  void changed(change what) override;

 private:
  void turn_pages(int count);
};
