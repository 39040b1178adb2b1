#pragma once

#include "dravo/lookup/lookup_values_grid.h"
#include "foundation/windows/w_sheet.h"

// Maintains the values of the lookup lists. The grid always shows the code that the selector shows.
class w_maint_lookupcodes : public w_sheet {
  Q_OBJECT

 public:
  class code_selector : public u_dw {
   public:
    explicit code_selector(w_maint_lookupcodes& sheet);

    scalar code() const { return getitem(1, "lookup_code"); }

    int itemchanged(int row, const QString& column, const scalar& data) override;
    int itemerror(int, const QString&, const QString&) override { return refuse; }

   private:
    w_maint_lookupcodes& sheet_;
  };

  w_maint_lookupcodes();

  Q_INVOKABLE void ue_new() { dw_maintenance.pfc_addrow(); }
  Q_INVOKABLE int pfc_reset();

  u_dw dw_argument;  // the hidden master
  code_selector dw_argument_dddw{*this};
  lookup_values_grid dw_maintenance;

 private:
  void open() override;
  void pfc_postopen() override;

  bool switch_to(const scalar& code);
  bool save_or_drop_changes(const scalar& code);
  n_cst_dwsrv_linkage& linkage() const { return *dw_maintenance.inv_linkage; }
};
