#pragma once

#include "foundation/datawindow/n_cst_dwsrv.h"

class QMenu;

// Lets the user add and delete rows from the right-button menu, and can ask before a deletion.
class n_cst_dwsrv_rowmanager : public n_cst_dwsrv {
 public:
  using n_cst_dwsrv::n_cst_dwsrv;

  // From now on a deletion is asked about, in these words for the row.
  void of_setdisplayitem(const QString& words) { display_item_ = words; }

  bool of_confirmdelete() const;
  void of_addcommands(QMenu& popup);

 private:
  QString display_item_;
};
