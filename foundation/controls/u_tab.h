#pragma once

#include "foundation/services/n_cst_resize.h"
#include "runtime/ui/tab.h"

class w_master;

// The tab control of a sheet. It is the last that a menu message is offered to.
class u_tab : public ui::tab {
  Q_OBJECT

 public:
  using ui::tab::tab;

  w_master* of_getparentwindow() const;

  n_cst_resize inv_resize{this};
};
