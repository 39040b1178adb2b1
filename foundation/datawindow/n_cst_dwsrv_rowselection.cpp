#include "foundation/datawindow/n_cst_dwsrv_rowselection.h"

#include "foundation/datawindow/u_dw.h"
#include "runtime/ui/drag.h"

void n_cst_dwsrv_rowselection::pfc_pressed(int row, Qt::KeyboardModifiers keys) {
  held_row_ = 0;
  const bool extended = style_ == style::extended;
  if (extended && keys & Qt::ShiftModifier && anchor_ > 0)
    return select_only(std::min(anchor_, row), std::max(anchor_, row));
  anchor_ = row;
  if (style_ == style::multiple || (extended && keys & Qt::ControlModifier)) {
    idw_requestor->selectrow(row, !idw_requestor->isselected(row));
  } else if (extended && idw_requestor->isselected(row)) {
    held_row_ = row;
  } else {
    select_only(row, row);
  }
}

void n_cst_dwsrv_rowselection::pfc_released() {
  const int row = std::exchange(held_row_, 0);
  if (row > 0 && !ui::dragging()) select_only(row, row);
}

void n_cst_dwsrv_rowselection::pfc_keypressed(int key, Qt::KeyboardModifiers keys, bool row_moved) {
  const bool follows = row_moved && style_ == style::extended && !(keys & Qt::ControlModifier);
  if (key != Qt::Key_Space && !follows) return;
  pfc_pressed(idw_requestor->getrow(), keys);
  pfc_released();
}

void n_cst_dwsrv_rowselection::pfc_rowfocuschanged(int row) {
  if (style_ == style::single) select_only(row, row);
}

void n_cst_dwsrv_rowselection::select_only(int first, int last) {
  idw_requestor->selectrow(0, false);
  for (int row = std::max(first, 1); row <= last; ++row) idw_requestor->selectrow(row, true);
}
