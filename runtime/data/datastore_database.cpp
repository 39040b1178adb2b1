// How a datastore reads and writes the database.
#include <algorithm>

#include "runtime/data/datastore.h"
#include "runtime/data/table_writer.h"
#include "runtime/sql/text.h"

namespace dw {

int datastore::retrieve(const sql::arguments& values) {
  if (!transaction_ || std::ssize(values) != layout_.arguments.size()) {
    qWarning("DataWindow: retrieve without a transaction or with the wrong arguments: %s",
             qPrintable(layout_.select));
    return failure;
  }
  arguments_ = values;
  const auto [statement, names] = sql::mark_arguments(layout_.select);
  sql::arguments bound;
  // Values are bound in the order of `names`, not of the declaration: with arguments a, b and
  // names b, a, b the second value is bound, then the first, then the second. An undeclared name
  // is bound as null.
  for (const QString& name : names) {
    const auto index = layout_.arguments.indexOf(name);
    bound.push_back(index < 0 ? scalar() : values[index]);
  }

  row_store& store = shared_->rows;
  store.clear();
  const int code = transaction_->query(statement, bound, [&](sql::row&& found) {
    store.insert(0, typed(std::move(found)), row_status::notmodified);
  });
  if (code == sql::error) {
    // Drops the rows that arrived before the error, so a part is never shown as the whole.
    reset();
    return report_failure();
  }
  apply_sort();
  if (!store.filter_text.isEmpty()) apply_filter();
  for (auto& [column, child] : children_) {
    if (child.unread) read_child(child);
  }
  // Views hear of the rows once, after order and filter. Row 1 becomes current whatever was
  // before, so the event below is raised even if the number was 1 already.
  notify(change::rows, [](int) { return 1; });

  const int count = rowcount();
  if (count > 0) rowfocuschanged(1);
  return count;
}

int datastore::updatedata() {
  if (!has_pending_changes()) return success;
  if (!transaction_) return failure;
  // Statuses stay as they are, so after a rollback the same changes are still pending.
  return write_changes(layout_, rows(), *transaction_) ? success : report_failure();
}

void datastore::resetupdate() {
  shared_->rows.mark_saved();
  notify(change::items);
}

bool datastore::has_pending_changes() const {
  return !layout_.update.table.isEmpty() &&
         (deletedcount() > 0 || std::ranges::any_of(rows().all(), &row::is_modified));
}

int datastore::report_failure() {
  // The text is copied so that a handler using the transaction again does not change its own
  // parameter.
  dberror(transaction_->sqldbcode, QString(transaction_->sqlerrtext));
  return failure;
}

}  // namespace dw
