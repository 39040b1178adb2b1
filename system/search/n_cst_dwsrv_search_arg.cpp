#include "system/search/n_cst_dwsrv_search_arg.h"

#include "foundation/datawindow/u_dw.h"
#include "system/search/n_cst_dwsrv_search.h"

void n_cst_dwsrv_search_arg::of_set_columns_all() {
  is_columns_all = of_getobjects(true);
  is_columns_all.removeIf([](const QString& name) { return name.startsWith("XXX_", Qt::CaseInsensitive); });
}

void n_cst_dwsrv_search_arg::of_set_args(const u_dw& adw_maint_requestor) {
  of_set_columns_all();
  const n_cst_dwsrv_search* search = n_cst_dwsrv_search::of_service(&adw_maint_requestor);
  if (!search || !search->of_getsearch().b_set_arg) return;
  for (const QString& column : is_columns_all) {
    const scalar value = search->of_getitemany(adw_maint_requestor.getrow(), column);
    if (!value.is_null()) idw_requestor->setitem(1, column, value);
  }
  idw_requestor->accepttext();
}

QString n_cst_dwsrv_search_arg::of_build_where_clause() const {
  QStringList conditions;
  for (const QString& column : is_columns_all) {
    if (const QString condition = of_buildexpression(1, column); !condition.isEmpty())
      conditions << condition;
  }
  return conditions.join(" AND ");
}
