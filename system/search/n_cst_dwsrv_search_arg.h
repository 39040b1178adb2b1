#pragma once

#include "foundation/datawindow/n_cst_dwsrv.h"

// Turns row 1 of a criteria form into an SQL condition. Hidden columns take no part, nor do those whose
// names begin with "xxx_".
class n_cst_dwsrv_search_arg : public n_cst_dwsrv {
 public:
  using n_cst_dwsrv::n_cst_dwsrv;

  // Notes which columns the form has.
  void of_set_columns_all();

  // The same; and where the control's search asks for it, copies the values of its current row by name.
  void of_set_args(const u_dw& adw_maint_requestor);

  // The conditions of the filled-in columns, joined by " AND "; empty without any.
  QString of_build_where_clause() const;

 private:
  QStringList is_columns_all;
};
