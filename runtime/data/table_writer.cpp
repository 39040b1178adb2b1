/*
 * Turns the pending rows of a store into DELETE, UPDATE and INSERT work on one table.
 * write_changes makes one table_writer and takes it through three passes: deletes and updates
 * execute row by row, while new rows collect in a batch that goes out when full and once more at
 * the end. The first failure ends the whole run.
 */
#include "runtime/data/table_writer.h"

#include "runtime/sql/text.h"

namespace dw {
namespace {

constexpr size_t rows_per_batch = 2000;

class table_writer {
 public:
  table_writer(const definition& layout, sql::transaction& transaction)
      : layout_(layout), transaction_(transaction) {
    for (const QString& key : layout.update.keys) keys_.push_back(column_index(layout, key));
    for (int index = 0; index < std::ssize(layout.columns); ++index) {
      const QString& name = layout.columns[index].name;
      const update_spec& update = layout.update;
      // An empty column list means that every column is written.
      if (update.columns.isEmpty() || update.columns.contains(name)) written_.push_back(index);
    }
  }

  // A row that someone else has deleted already is as good as deleted.
  bool remove(const row& gone) {
    sql::arguments values;
    const QString condition = where_key(gone, values);
    return transaction_.execute("DELETE FROM " + layout_.update.table + condition, values) != sql::error;
  }

  bool change(const row& changed) {
    QStringList assignments;
    sql::arguments values;
    for (const int index : written_) {
      if (changed.values[index] == changed.original()[index]) continue;
      assignments << sql::identifier(dbname(index)) + " = ?";
      values.push_back(changed.values[index]);
    }
    // Values that were set and then set back differ in nothing, and a SET without columns would be
    // no valid statement.
    if (assignments.isEmpty()) return true;
    // where_key adds its values after those of SET, matching the order of the question marks.
    const QString statement =
        "UPDATE " + layout_.update.table + " SET " + assignments.join(", ") + where_key(changed, values);
    if (transaction_.execute(statement, values) == sql::not_found) {
      transaction_.sqlerrtext = "The row has been changed or deleted since it was retrieved.";
    }
    return transaction_.sqlcode == sql::ok;
  }

  bool add(const row& added) {
    sql::row& values = batch_.emplace_back();
    values.reserve(written_.size());
    for (const int index : written_) values.push_back(added.values[index]);
    // Rows 1 to 1999 only wait and the 2000th sends the batch, so true does not yet mean stored.
    return batch_.size() < rows_per_batch || flush();
  }

  bool flush() {
    if (batch_.empty()) return true;
    QStringList names;
    for (const int index : written_) names << dbname(index);
    return transaction_.insert_rows(layout_.update.table, names, std::exchange(batch_, {})) == sql::ok;
  }

 private:
  QString dbname(int index) const {
    const column_spec& column = layout_.columns[index];
    return column.dbname.isEmpty() ? column.name : column.dbname;
  }

  // The stored key counts, not the edited one: a key changed from 5 to 7 is still looked up as 5.
  // A null key needs IS NULL, because an equals test with null matches no row.
  QString where_key(const row& stored, sql::arguments& values) const {
    QStringList tests;
    for (const int index : keys_) {
      const scalar& key = stored.original()[index];
      tests << sql::identifier(dbname(index)) + (key.is_null() ? " IS NULL" : " = ?");
      if (!key.is_null()) values.push_back(key);
    }
    return " WHERE " + tests.join(" AND ");
  }

  const definition& layout_;
  sql::transaction& transaction_;
  std::vector<int> keys_;
  std::vector<int> written_;
  std::vector<sql::row> batch_;
};

}  // namespace

bool write_changes(const definition& layout, const row_store& rows, sql::transaction& transaction) {
  table_writer writer(layout, transaction);
  for (const auto& each : rows.deleted()) {
    if (!writer.remove(*each)) return false;
  }
  for (const auto& each : rows.all()) {
    if (each->status == row_status::datamodified && !writer.change(*each)) return false;
  }
  // New rows come last, so that one may take a key that a deleted or changed row has given up.
  for (const auto& each : rows.all()) {
    if (each->status == row_status::newmodified && !writer.add(*each)) return false;
  }
  return writer.flush();
}

}  // namespace dw
