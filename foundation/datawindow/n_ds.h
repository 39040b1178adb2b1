#pragma once

#include "foundation/application/n_tr.h"
#include "runtime/data/datastore.h"

// A datastore on SQLCA. It reports nothing: the caller tests the results.
class n_ds : public dw::datastore {
 public:
  explicit n_ds(const dw::definition& layout) : datastore(layout, SQLCA) {}
};
