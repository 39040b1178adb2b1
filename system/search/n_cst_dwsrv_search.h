#pragma once

#include "foundation/datawindow/n_cst_dwsrv.h"
#include "runtime/data/definition.h"

struct str_search {
  const dw::definition* s_search_dw = nullptr;  // the candidates
  QString s_title;
  const dw::definition* s_arg_dw = nullptr;  // the criteria form
  int i_no_of_arg_lines = 0;                 // only kept for the caller
  bool b_retrieve_on_opening = false;
  QString s_pk;            // the keys of a multiple selection, as in "12,7,30"
  bool b_set_arg = false;  // the criteria start with the values of the control's current row
};

// Lets the user look up records for a DataWindow control, which switches it on with `of_setsearch(true)`.
//
// A single choice is written into the key column of the control's row 1, and "ue_retrieve" is sent to the
// active sheet. A multiple choice is kept in `s_pk`, and "ue_postsearchdlg" is sent.
class n_cst_dwsrv_search : public n_cst_dwsrv {
 public:
  static constexpr int single = 1;
  static constexpr int multiple = 2;

  // Null when there is no control, or it has not switched the service on.
  static n_cst_dwsrv_search* of_service(const u_dw* control);

  // Drops the keys of an earlier search.
  void of_setsearch(const dw::definition* as_search_dw, const dw::definition* as_arg_dw,
                    const QString& as_title, int ai_no_of_arg_lines, bool ab_retrieve_on_opening,
                    bool ab_set_arg = true);
  const str_search& of_getsearch() const { return istr_search; }
  int of_setstyle(int ai_style);
  void of_setpk(const QString& as_pk) { istr_search.s_pk = as_pk; }

  // The control's first visible key column.
  std::optional<QString> of_get_pkname() const { return of_getkeycolumn(true); }

  // Runs the dialog. Gives `failure` without a control, and otherwise 0 whatever the user did.
  int ue_searchdlg();

 private:
  str_search istr_search;
  int ii_style = single;
};
