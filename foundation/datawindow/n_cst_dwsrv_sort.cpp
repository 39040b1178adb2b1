#include "foundation/datawindow/n_cst_dwsrv_sort.h"

#include "foundation/datawindow/u_dw.h"

void n_cst_dwsrv_sort::pfc_clicked(const QString& object_name) {
  if (!by_heading_ || !object_name.endsWith("_t") || idw_requestor->accepttext() != success) return;
  const QString column = object_name.chopped(2);
  const bool ascending_now = idw_requestor->rows().sort_text == column + " A";
  idw_requestor->setsort(column + (ascending_now ? " D" : " A"));
}
