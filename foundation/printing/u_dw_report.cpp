/*
 * Prints a report's rows and pages through them. pfc_print and pfc_printimmediate run ue_preprint
 * first and stop at its failure. The paging commands go through turn_pages, which moves the
 * preview while it is enabled and the control's own scroll bar otherwise.
 */
#include "foundation/printing/u_dw_report.h"

#include <QScrollBar>

#include "foundation/printing/w_pagesetup.h"

namespace {

constexpr int all_pages = 100'000;

}  // namespace

u_dw_report::u_dw_report(QWidget* parent, const box& place, const dw::definition& layout)
    : u_dw(parent, place, layout) {
  ib_mainlist = true;
  of_setupdateable(false);
}

int u_dw_report::print(dw::print_dialog dialog) const {
  return dw::print(*this, of_getparentwindow()->windowTitle(), dialog);
}

int u_dw_report::pfc_print() { return ue_preprint() == failure ? failure : print(dw::print_dialog::show); }

int u_dw_report::pfc_printimmediate() { return ue_preprint() == failure ? failure : print(); }

void u_dw_report::pfc_pagesetup() {
  w_pagesetup().open_modal();
  inv_printpreview.preview.viewport()->update();
}

void u_dw_report::pfc_firstpage() { turn_pages(-all_pages); }

void u_dw_report::pfc_lastpage() { turn_pages(all_pages); }

void u_dw_report::turn_pages(int count) {
  if (inv_printpreview.of_getenabled()) return inv_printpreview.preview.turn_pages(count);
  QScrollBar* bar = verticalScrollBar();
  // The bar clamps the value to its range, so the 100,000 pages of pfc_lastpage simply end at the
  // bottom.
  bar->setValue(bar->value() + count * bar->pageStep());
}

void u_dw_report::changed(change what) {
  u_dw::changed(what);
  // A move to another row leaves the pages as they are.
  if (what != change::current_row) inv_printpreview.preview.refresh();
  if (what == change::rows) inv_printpreview.preview.verticalScrollBar()->setValue(0);
}
