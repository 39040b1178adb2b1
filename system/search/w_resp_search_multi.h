#pragma once

#include "system/search/search_dialog.h"

// Looks up several records, and leaves their keys with the search service, in the order of the list.
// The result is 1 when it did. The key is that of the list's own update table, hidden or not.
class w_resp_search_multi : public search_dialog {
 public:
  explicit w_resp_search_multi(u_dw* requestor);

  std::optional<QString> of_get_pkname() const { return dw_search.inv_rowselect->of_getkeycolumn(false); }

 private:
  void select() override;
};
