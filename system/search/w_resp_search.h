#pragma once

#include "system/search/search_dialog.h"

// Looks up one record, and writes its key into row 1 of the requesting control. The result is that key.
// The list needs a column named like the control's key column. Up and Down move through it from anywhere.
class w_resp_search : public search_dialog {
 public:
  explicit w_resp_search(u_dw* requestor);

 private:
  void open() override;
  void pfc_postopen() override;
  void select() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};
