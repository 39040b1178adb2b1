#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/datawindow/u_dw.h"
#include "foundation/windows/w_response.h"
#include "system/search/n_cst_dwsrv_search.h"
#include "system/search/n_cst_dwsrv_search_arg.h"

// What the two search dialogs share: a result list over a criteria form, both as the search service of
// the requesting control has them configured, and the buttons. Enter selects; Escape does nothing.
class search_dialog : public w_response {
 public:
  class result_list : public u_dw {
   public:
    explicit result_list(search_dialog& dialog);
    void doubleclicked(const dw::hit&) override { dialog_.select(); }

   private:
    search_dialog& dialog_;
  };

  // Offers an event to the active sheet and then to the frame; `failure` when neither has it.
  static int of_sendmessage(const QByteArray& as_message);

  void pfc_cancel() override {}

  result_list dw_search{*this};
  u_dw dw_arguments;
  u_cb cb_select;
  u_cb cb_clear;
  u_cb cb_retrieve;
  u_cb cb_cancel;

  std::optional<int> result = 0;  // 0 when nothing was chosen

 protected:
  search_dialog(u_dw* requestor, const QString& clear_caption);

  void open() override;
  void pfc_postopen() override;

  virtual void select() = 0;
  void retrieve();
  void show_row_count(int rows);
  static void report_no_row();
  static void report_no_key();

  u_dw* const idw_requestor;
  n_cst_dwsrv_search* const inv_search;
  str_search istr_search;

 private:
  void refuse_to_open(const QString& reason);
  void fit_to_criteria();
  void of_build_sql();
  void clear();

  QString is_org_sql;
  n_cst_dwsrv_search_arg inv_search_arg{&dw_arguments};
};
