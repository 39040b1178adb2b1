#pragma once

#include <memory>

#include "foundation/datawindow/n_cst_dwsrv_linkage.h"
#include "foundation/datawindow/n_cst_dwsrv_rowmanager.h"
#include "foundation/datawindow/n_cst_dwsrv_rowselection.h"
#include "foundation/datawindow/n_cst_dwsrv_sort.h"
#include "foundation/windows/updatable.h"
#include "runtime/view/control.h"

class w_master;

// The DataWindow control of every window: bound to SQLCA, part of its window's save, and with services
// that are switched on as needed. A handler that overrides one of its events calls the base first.
class u_dw : public dw::control, public updatable {
  Q_OBJECT

 public:
  u_dw(QWidget* parent, const box& place, const dw::definition& layout);

  w_master* of_getparentwindow() const;

  void of_setrowselect(bool on) { switch_service(inv_rowselect, on); }
  void of_setrowmanager(bool on) { switch_service(inv_rowmanager, on); }
  void of_setsort(bool on) { switch_service(inv_sort, on); }
  void of_setlinkage(bool on) { switch_service(inv_linkage, on); }  // on the detail
  // The service is the class registered as "n_cst_dwsrv_search".
  int of_setsearch(bool on);

  // Appends a row, makes it current and gives its number.
  virtual int pfc_addrow();
  // Deletes the current row, if `pfc_predeleterow` gives `success` and the user agrees where asked.
  virtual int pfc_deleterow();
  virtual int pfc_predeleterow() { return success; }

  // Whether a row shown, other than the current one, holds the value. Texts compare without case.
  bool of_check_duplicate(const scalar& value, const QString& column) const;

  // The criteria in a row as " and ( ... ) ", or empty without any; nothing when a pending entry is
  // refused. A column's name says what it restricts: "low_t_born" is a lower bound of t.born.
  std::optional<QString> of_build_sql(int row);
  // Retrieves with such a text at the end of the SELECT's WHERE clause, for this once.
  int of_retrieve_build(const QString& where);

  // Takes the user to an item, as after a failed validation.
  void of_focusitem(int row, const QString& column);

  int pfc_accepttext() override { return accepttext(); }
  bool pfc_updatespending() const override { return has_pending_changes(); }
  int pfc_validation() override;  // of the columns that are `required`
  int pfc_update() override { return updatedata(); }
  void of_resetupdate() override { resetupdate(); }
  void pfc_begintrial() override { begin_trial(); }
  void pfc_endtrial(bool keep) override { end_trial(keep); }

  // During its window's save the failure is left for the save to report; otherwise it is shown.
  void dberror(int sqldbcode, const QString& sqlerrtext) override;
  void rowfocuschanged(int currentrow) override;
  int clicked(const dw::hit& at) override;
  void rbuttondown(const dw::hit& at) override;
  void rbuttonup(const dw::hit& at) override;

  bool ib_mainlist = false;  // menu messages that the sheet lacks come here while it is showing
  bool ib_rmbmenu = true;
  bool ib_rmbfocuschange = true;
  std::unique_ptr<n_cst_dwsrv_rowselection> inv_rowselect;
  std::unique_ptr<n_cst_dwsrv_rowmanager> inv_rowmanager;
  std::unique_ptr<n_cst_dwsrv_sort> inv_sort;
  std::unique_ptr<n_cst_dwsrv_linkage> inv_linkage;
  std::unique_ptr<n_cst_dwsrv> inv_search;

 Q_SIGNALS:
  void row_focused(int row);  // with `rowfocuschanged`

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  template <class Service>
  void switch_service(std::unique_ptr<Service>& service, bool on) {
    if (!on) return service.reset();
    if (!service) service = std::make_unique<Service>(this);
  }
};
