// Filtering, sorting, finding and evaluating over the rows of a datastore.
#include <QRegularExpression>

#include "runtime/data/datastore.h"
#include "runtime/data/expression/functions.h"

namespace dw {
namespace {

struct sort_key {
  int column;
  bool descending;
};

// Gives nothing for a part that is malformed or names no column, and an empty list for empty
// criteria, which is valid and means no sorting. "name A, id D" is lowered first and gives name
// ascending, then id descending, so a column is found only if the layout holds its name in lower
// case.
std::optional<std::vector<sort_key>> parse_sort(const definition& layout, const QString& criteria) {
  static const QRegularExpression pattern(R"(^\s*(\w+)(?:\s+([ad]))?\s*$)");
  std::vector<sort_key> keys;
  for (const QString& part : criteria.toLower().split(u',', Qt::SkipEmptyParts)) {
    const auto match = pattern.match(part);
    const int column = column_index(layout, match.captured(1));
    if (column < 0) return std::nullopt;
    keys.push_back({column, match.captured(2) == u"d"});
  }
  return keys;
}

}  // namespace

int datastore::setfilter(const QString& expression) {
  // Empty text is no expression and would not compile, so it is let through here; apply_filter
  // then keeps every row.
  if (!expression.isEmpty() && !evaluator_.compile(expression)) return failure;
  shared_->rows.filter_text = expression;
  filter();
  return success;
}

void datastore::filter() {
  apply_filter();
  notify_and_raise(change::rows);
}

void datastore::apply_filter() {
  const formula test = evaluator_.compile(rows().filter_text);
  // The context carries no row number, so getrow() gives 0 inside a filter. A condition that comes
  // out null counts as not true and drops the row.
  shared_->rows.filter([&](const row& each) { return !test || is_true(test({&each})); });
}

int datastore::setsort(const QString& criteria) {
  // Checked before it is stored, so refused criteria leave the former order in force.
  if (!parse_sort(layout_, criteria)) return failure;
  shared_->rows.sort_text = criteria;
  sort();
  return success;
}

void datastore::sort() {
  apply_sort();
  // Uses notify alone, without the rowfocuschanged step that filter has. The current row keeps its
  // number, whichever row now stands there.
  notify(change::rows);
}

void datastore::apply_sort() {
  const auto keys = parse_sort(layout_, rows().sort_text);
  // The text can also come from the layout through start_own_rows, which does not check it, so it
  // may fail to parse here; the rows then keep their order.
  if (!keys || keys->empty()) return;
  shared_->rows.sort([&](const row& left, const row& right) {
    for (const auto& [column, descending] : *keys) {
      const int order = compare(left.values[column], right.values[column], Qt::CaseInsensitive);
      if (order != 0) return descending ? order > 0 : order < 0;
    }
    // Rows equal in every key must give false both ways round, as a sort predicate requires.
    return false;
  });
}

int datastore::find(const QString& expression, int first, int last) const {
  const formula test = evaluator_.compile(expression);
  if (!test) return failure;
  // Rows count from 1, and a `last` of 0 or less means the end. With 10 rows, first 0 and last 25
  // search rows 1 to 10.
  const int end = last > 0 ? std::min(last, rowcount()) : rowcount();
  for (int row = std::max(first, 1); row <= end; ++row) {
    if (is_true(test({rows().at(row), row}))) return row;
  }
  return 0;
}

int datastore::findvalue(const QString& column, const scalar& value, Qt::CaseSensitivity sensitivity) const {
  const int index = index_of(column);
  if (index < 0 || value.is_null()) return 0;
  // A value of another type can be equal without reading the same, as "07" and 7 are.
  const int first = value.type() == layout_.columns[index].type.kind ? indexed_row(column, value) : 1;
  if (first == 0) return 0;
  // The index ignores case, so its row is only where the search starts. Looking for "Abc" with
  // case may start at "ABC" in row 2 and go on to row 5.
  for (int row = first; row <= rowcount(); ++row) {
    if (compare(rows().at(row)->values[index], value, sensitivity) == 0) return row;
  }
  return 0;
}

// The first row that may hold the value, or 0. The index is built only for a second search of unchanged
// rows: it costs more than one search, but each cell painted and each move in a long list searches.
int datastore::indexed_row(const QString& column, const scalar& value) const {
  if (index_.version != rows().version() || index_.column != column) {
    index_ = {rows().version(), column};
    return 1;
  }
  const auto key = [](const scalar& held) { return held.to_string().toCaseFolded(); };
  if (index_.rows.isEmpty()) {
    index_.rows.reserve(rowcount());
    const int index = index_of(column);
    // Runs backwards so that the lowest row wins among equal keys: for rows 3 and 7, 7 is written
    // first and then replaced by 3.
    for (int row = rowcount(); row >= 1; --row) index_.rows[key(rows().at(row)->values[index])] = row;
  }
  return index_.rows.value(key(value));
}

scalar datastore::evaluate(const QString& expression, int row) const {
  const formula& run = evaluator_.compiled(expression);
  return run ? run({rows().at(row), row}) : scalar();
}

int datastore::evaluate(const property& value, int row) const {
  // The fixed value also stands in when the expression is invalid or gives no integer.
  return value.expression.isEmpty() ? value.fixed
                                    : evaluate(value.expression, row).as_int().value_or(value.fixed);
}

}  // namespace dw
