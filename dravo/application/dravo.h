#pragma once

#include "dravo/application/dravo_n_cst_appmanager.h"

// The application object. SQLCA and gnv_app exist as long as it does.
class dravo : public application_object {
 public:
  dravo();
  ~dravo();

  // Gives `success` with the frame open.
  int open() { return manager_->pfc_open(); }

 private:
  n_tr transaction_;
  std::unique_ptr<dravo_n_cst_appmanager> manager_;
};
