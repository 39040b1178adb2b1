#pragma once

#include <QPlainTextEdit>

#include "foundation/windows/w_response.h"
#include "runtime/data/datastore.h"

// Shows what a DataWindow is bound to and the state of its rows. It shows no values: they may be passwords.
class w_dwproperty : public w_response {
 public:
  explicit w_dwproperty(const dw::datastore& data);

  QPlainTextEdit mle_properties{this};
};
