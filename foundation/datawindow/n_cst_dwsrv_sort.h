#pragma once

#include <vector>

#include "foundation/datawindow/n_cst_dwsrv.h"

struct sort_choice {
  QString column;
  bool descending = false;
};

class n_cst_dwsrv_sort : public n_cst_dwsrv {
 public:
  using n_cst_dwsrv::n_cst_dwsrv;

  // A click on a heading sorts by its column, and a second click turns the order round.
  void of_setcolumnheader(bool on) { by_heading_ = on; }

  // Asks the user for an order among the columns that are shown, and applies it. Groups stay whole: a
  // column in a group's header orders the groups of that level. Gives `no_action` when cancelled.
  int of_sort();

  void pfc_clicked(const QString& object_name);

 private:
  bool by_heading_ = false;
  std::vector<sort_choice> chosen_;
};
