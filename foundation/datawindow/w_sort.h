#pragma once

#include "foundation/datawindow/u_dw.h"
#include "foundation/windows/w_ok_cancel.h"

// Asks by which of some columns to sort, and in which direction.
class w_sort : public w_ok_cancel {
 public:
  w_sort(const QStringList& columns, const std::vector<sort_choice>& current);

  std::optional<std::vector<sort_choice>> result;
  u_dw dw_keys;

 private:
  void pfc_default() override;
};
