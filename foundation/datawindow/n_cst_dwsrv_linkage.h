#pragma once

#include "foundation/datawindow/n_cst_dwsrv.h"

// Ties a detail list to a row of its master. The detail holds the rows of every key, and shows those of
// that row's key, compared without case. Changes to the rows that it hides stay pending.
class n_cst_dwsrv_linkage : public n_cst_dwsrv {
 public:
  using n_cst_dwsrv::n_cst_dwsrv;

  // From now on the detail follows the master's current row. The master must outlive its last use.
  void of_setmaster(u_dw& master, const QString& master_column, const QString& detail_column);

  // Reads the master and the detail anew, which drops their changes.
  int of_retrieve();

  // Moves the master to the row with this key. Without such a row the detail shows nothing and takes
  // no new rows, and the result is `failure`.
  int of_showkey(const scalar& key);
  int of_findkey(const scalar& key) const;  // the master's row, or 0

  // For the detail's `pfc_addrow`.
  bool of_islinked() const { return !key_.is_null(); }
  void pfc_insertrow(int row);

 private:
  void follow(int master_row);

  u_dw* master_ = nullptr;
  QString master_column_;
  QString detail_column_;
  scalar key_;
};
