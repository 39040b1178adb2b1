/*
 * Points SQLCA at the transaction before the manager copies it into `inv_trans`, and undoes both
 * in reverse.
 */
#include "dravo/application/dravo.h"

dravo::dravo() : application_object{.appname = "dravo"} {
  SQLCA = &transaction_;
  manager_ = std::make_unique<dravo_n_cst_appmanager>(*this);
}

dravo::~dravo() {
  manager_->pfc_close();
  manager_.reset();
  SQLCA = nullptr;
}
