// The definition, the rows and the items of a datastore.
#include "runtime/data/datastore.h"

#include <algorithm>

#include "runtime/data/formats.h"

namespace dw {

datastore::datastore(const definition& layout, sql::transaction* transaction) : transaction_(transaction) {
  setdataobject(layout);
}

datastore::~datastore() {
  sharedataoff();
  // The list holds plain pointers, so a store that stayed in it after its end would leave a
  // dangling one.
  std::erase(shared_->users, this);
}

// The order matters: sharing ends before the layout changes, and the layout is in place before the
// rows are added, because `typed` fits each row to its columns. The definition's own rows enter as
// unmodified, so they do not count as pending changes.
void datastore::setdataobject(const definition& layout) {
  if (shared_) sharedataoff();
  modify() = layout;
  arguments_.clear();
  reset_children();
  start_own_rows();
  for (const auto& values : layout_.data) appendrow(values, row_status::notmodified);
}

const object& datastore::describe(const QString& object_name) const {
  if (const object* found = find_object(layout_, object_name)) return *found;
  qWarning("DataWindow: no such object: %s", qPrintable(object_name));
  static object nothing;
  // Cleared at each miss, because `modify` hands out this same object for an unknown name and what
  // a caller wrote to it must not show up in the next miss.
  return nothing = {};
}

object& datastore::modify(const QString& object_name) {
  // Raised before the caller has written through the reference, so a view can only note here that
  // its layout is out of date, not read the new one.
  changed(change::layout);
  return const_cast<object&>(describe(object_name));
}

definition& datastore::modify() {
  evaluator_.forget();
  changed(change::layout);
  return layout_;
}

int datastore::index_of(const QString& column) const {
  const int index = column_index(layout_, column);
  if (index < 0) qWarning("DataWindow: no such column: %s", qPrintable(column));
  return index;
}

std::vector<scalar> datastore::typed(std::vector<scalar> values) const {
  // Missing values become null and surplus ones are dropped, so a row has exactly one value for
  // each column and can be indexed without a check.
  values.resize(layout_.columns.size());
  for (size_t index = 0; index < values.size(); ++index) {
    const column_type type = layout_.columns[index].type;
    if (values[index].type() != type.kind) values[index] = converted(std::move(values[index]), type);
  }
  return values;
}

int datastore::insertrow(int before) {
  std::vector<scalar> values;
  values.reserve(layout_.columns.size());
  for (const column_spec& column : layout_.columns) values.push_back(column.initial);
  return add_row(before, std::move(values), row_status::fresh);
}

int datastore::appendrow(std::vector<scalar> values, row_status status) {
  return add_row(0, std::move(values), status);
}

int datastore::add_row(int before, std::vector<scalar> values, row_status status) {
  const int added = shared_->rows.insert(before, typed(std::move(values)), status);
  // A row that lands at the end is reported as `appended`, any other as `rows`. The current row
  // keeps its content: with row 3 current, an insert at 2 makes it 4.
  notify_and_raise(added == rowcount() ? change::appended : change::rows,
                   [added](int current) { return current >= added ? current + 1 : current; });
  return added;
}

int datastore::deleterow(int row) {
  if (!rows().at(row)) return failure;
  shared_->rows.remove(row);
  // Rows below move up: with row 5 current, deleting row 3 makes it 4. Deleting the current row
  // itself keeps the number, which then means the row that followed.
  notify_and_raise(change::rows, [row](int current) { return current > row ? current - 1 : current; });
  return success;
}

void datastore::rowsdiscard(int first, int last) {
  shared_->rows.discard(first, last);
  // Discarding 2 to 4 turns a current row 6 into 3, moves 3 to 2, the first place after the gap,
  // and leaves 1 alone.
  notify_and_raise(change::rows, [=](int current) {
    return current > last ? current - (last - first + 1) : std::min(current, first);
  });
}

void datastore::rowscopy(datastore& target) const {
  // `last` is read once, so copying into a store that shows these same rows ends instead of
  // chasing its own additions.
  for (int row = 1, last = rowcount(); row <= last; ++row) target.appendrow(rows().at(row)->values);
}

void datastore::reset() {
  shared_->rows.clear();
  notify(change::rows);
}

scalar datastore::getitem(int row, const QString& column) const {
  const dw::row* found = rows().at(row);
  if (!found) return {};
  // Asks `column_index` and not `index_of`, because a name that is no column is no error here: it
  // is evaluated as an expression for the row, which is how computed fields are read.
  const int index = column_index(layout_, column);
  return index >= 0 ? found->values[index] : evaluate(column, row);
}

scalar datastore::getoriginal(int row, const QString& column) const {
  const dw::row* found = rows().at(row);
  const int index = index_of(column);
  return found && index >= 0 ? found->original()[index] : scalar();
}

std::optional<QString> datastore::getitemstring(int row, const QString& column) const {
  return getitem(row, column).as_string();
}

std::optional<int> datastore::getitemnumber(int row, const QString& column) const {
  return getitem(row, column).as_int();
}

int datastore::setitem(int row, const QString& column, scalar value) {
  dw::row* found = rows().at(row);
  const int index = index_of(column);
  if (!found || index < 0) return failure;
  shared_->rows.set(*found, index, converted(std::move(value), layout_.columns[index].type));
  notify(change::items);
  return success;
}

row_status datastore::getitemstatus(int row) const {
  return rows().at(row) ? rows().at(row)->status : row_status::notmodified;
}

void datastore::setitemstatus(int row, row_status status) {
  if (!rows().at(row)) return;
  shared_->rows.set_status(*rows().at(row), status);
  notify(change::items);
}

// Gives row numbers, so it walks only the rows shown. `modifiedcount` goes through hidden rows as
// well and can be larger than this list.
std::vector<int> datastore::modifiedrows() const {
  std::vector<int> numbers;
  for (int row = 1; row <= rowcount(); ++row) {
    if (rows().at(row)->is_modified()) numbers.push_back(row);
  }
  return numbers;
}

int datastore::modifiedcount() const {
  return static_cast<int>(std::ranges::count_if(rows().all(), &row::is_modified));
}

void datastore::end_trial(bool keep) {
  shared_->rows.end_trial(keep);
  notify(change::items);
}

int datastore::setrow(int row) {
  if (!rows().at(row)) return failure;
  if (row == current_) return success;
  // The row is looked up again because the two calls before it may run code that deletes rows.
  // Nothing has changed yet when one of them refuses.
  if (!may_leave_row() || rowfocuschanging(current_, row) == refuse || !rows().at(row)) return failure;
  current_ = row;
  changed(change::current_row);
  rowfocuschanged(row);
  return success;
}

void datastore::selectrow(int row, bool selected) {
  if (row == 0) {
    // Hidden rows are deselected even when all are to be selected, so they do not turn up selected
    // once they are shown again.
    for (const auto& each : rows().all()) each->selected = selected && !each->hidden;
  } else if (rows().at(row)) {
    rows().at(row)->selected = selected;
  }
  notify(change::items);
}

bool datastore::isselected(int row) const { return rows().at(row) && rows().at(row)->selected; }

// Passing the last result back walks the selection: with rows 2 and 5 selected, 0 gives 2, 2 gives
// 5 and 5 gives 0.
int datastore::getselectedrow(int after) const {
  for (int row = after + 1; row <= rowcount(); ++row) {
    if (isselected(row)) return row;
  }
  return 0;
}

}  // namespace dw
