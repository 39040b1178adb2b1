#pragma once

#include "runtime/data/definition.h"
#include "runtime/data/row_store.h"
#include "runtime/sql/transaction.h"

namespace dw {

// Writes the pending changes, those of hidden rows too, to the update table: the deletes, then the
// changed columns of changed rows, then the new rows. Rows are found by their original key. Stops at
// the first failure, which the transaction describes. Neither commits nor touches the statuses.
bool write_changes(const definition& layout, const row_store& rows, sql::transaction& transaction);

}  // namespace dw
