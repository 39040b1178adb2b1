#include "system/search/n_cst_dwsrv_search.h"

#include "system/search/w_resp_search.h"
#include "system/search/w_resp_search_multi.h"

n_cst_dwsrv_search* n_cst_dwsrv_search::of_service(const u_dw* control) {
  return control ? dynamic_cast<n_cst_dwsrv_search*>(control->inv_search.get()) : nullptr;
}

void n_cst_dwsrv_search::of_setsearch(const dw::definition* as_search_dw, const dw::definition* as_arg_dw,
                                      const QString& as_title, int ai_no_of_arg_lines,
                                      bool ab_retrieve_on_opening, bool ab_set_arg) {
  istr_search = {.s_search_dw = as_search_dw,
                 .s_title = as_title,
                 .s_arg_dw = as_arg_dw,
                 .i_no_of_arg_lines = ai_no_of_arg_lines,
                 .b_retrieve_on_opening = ab_retrieve_on_opening,
                 .b_set_arg = ab_set_arg};
}

int n_cst_dwsrv_search::of_setstyle(int ai_style) {
  if (ai_style != single && ai_style != multiple) return failure;
  ii_style = ai_style;
  return success;
}

int n_cst_dwsrv_search::ue_searchdlg() {
  if (!idw_requestor) return failure;
  if (ii_style == multiple) {
    w_resp_search_multi(idw_requestor).open_modal();
  } else {
    w_resp_search(idw_requestor).open_modal();
  }
  idw_requestor->setFocus();
  return 0;
}
