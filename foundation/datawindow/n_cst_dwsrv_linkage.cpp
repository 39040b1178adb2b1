#include "foundation/datawindow/n_cst_dwsrv_linkage.h"

#include "foundation/datawindow/u_dw.h"
#include "runtime/sql/text.h"

void n_cst_dwsrv_linkage::of_setmaster(u_dw& master, const QString& master_column,
                                       const QString& detail_column) {
  master_ = &master;
  master_column_ = master_column;
  detail_column_ = detail_column;
  connect(master_, &u_dw::row_focused, this, &n_cst_dwsrv_linkage::follow);
  follow(master.getrow());
}

int n_cst_dwsrv_linkage::of_retrieve() {
  const bool read = master_->retrieve() != failure && idw_requestor->retrieve() != failure;
  if (!read) idw_requestor->reset();
  follow(master_->getrow());
  return read ? success : failure;
}

int n_cst_dwsrv_linkage::of_findkey(const scalar& key) const {
  return master_->findvalue(master_column_, key, Qt::CaseInsensitive);
}

int n_cst_dwsrv_linkage::of_showkey(const scalar& key) {
  const int row = of_findkey(key);
  const int result = master_->setrow(row);
  follow(result == success ? row : 0);
  return result;
}

void n_cst_dwsrv_linkage::follow(int master_row) {
  const scalar key = master_->getitem(master_row, master_column_);
  const bool moved = std::exchange(key_, key) != key;
  idw_requestor->setfilter(QString("lower(%1) = lower(%2)").arg(detail_column_, sql::literal(key_)));
  if (moved) idw_requestor->scrolltorow(1);
}

// The key alone does not make the row worth saving.
void n_cst_dwsrv_linkage::pfc_insertrow(int row) {
  idw_requestor->setitem(row, detail_column_, key_);
  idw_requestor->setitemstatus(row, dw::row_status::fresh);
}
