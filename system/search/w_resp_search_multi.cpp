#include "system/search/w_resp_search_multi.h"

w_resp_search_multi::w_resp_search_multi(u_dw* requestor) : search_dialog(requestor, "Clea&r") {
  dw_search.of_setupdateable(false);
  dw_search.of_setrowselect(true);
  dw_search.inv_rowselect->of_setstyle(n_cst_dwsrv_rowselection::style::multiple);
  dw_arguments.of_setupdateable(false);
}

void w_resp_search_multi::select() {
  const auto key_column = of_get_pkname();
  if (!key_column) return report_no_key();
  if (dw_search.getselectedrow() == 0) return report_no_row();

  QStringList keys;
  for (int row = dw_search.getselectedrow(); row > 0; row = dw_search.getselectedrow(row)) {
    if (const auto key = dw_search.getitemnumber(row, *key_column)) keys << QString::number(*key);
  }
  inv_search->of_setpk(keys.join(u','));
  of_sendmessage("ue_postsearchdlg");
  result = success;
  close();
}
