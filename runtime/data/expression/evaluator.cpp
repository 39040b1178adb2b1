/*
 * Turns the text of an expression into a closure that gives its value for a row. The text is
 * parsed to a tree, and binding walks that tree once, resolving names and calls; a part that
 * cannot be bound gives an empty formula, which makes the whole expression empty. Formulas read
 * rows, arguments and page numbers when they run, through the evaluator, so it must outlive them.
 * Aggregates and group starts are kept until the version of the rows changes.
 */
#include "runtime/data/expression/evaluator.h"

#include <QVarLengthArray>

#include <algorithm>

#include "runtime/data/datastore.h"
#include "runtime/data/expression/functions.h"

namespace dw {

formula evaluator::compile(const QString& text) {
  const auto tree = parse_expression(text);
  return tree ? bind(*tree) : formula();
}

const formula& evaluator::compiled(const QString& text) {
  if (const auto known = formulas_.find(text); known != formulas_.end()) return known->second;
  formula made = compile(text);
  if (!made) qWarning("DataWindow: invalid expression: %s", qPrintable(text));
  // Invalid texts are stored too, so each is reported once until `forget`. The map keeps its
  // references valid while other entries are added, which matters because compiling a computed
  // field can add more.
  return formulas_[text] = std::move(made);
}

formula evaluator::bind(const syntax& node) {
  if (node.type == syntax::kind::name) return bind_name(node.name);
  if (node.type == syntax::kind::call) return bind_call(node);
  return [value = node.value](const row_context&) { return value; };
}

formula evaluator::bind_name(const QString& name) {
  const definition& layout = owner_.dataobject();
  if (const int index = column_index(layout, name); index >= 0) {
    // The place of the column is fixed at binding, so a formula is valid only while the columns
    // keep their order.
    return [index](const row_context& at) { return at.values ? at.values->values[index] : scalar(); };
  }
  if (const auto index = layout.arguments.indexOf(name); index >= 0) {
    return [this, index](const row_context&) {
      // Fewer arguments may have been supplied than the layout declares; the rest read as null.
      return index < std::ssize(owner_.arguments()) ? owner_.arguments()[index] : scalar();
    };
  }
  const object* field = find_object(layout, name);
  // Breaks cycles. If a is "b + 1" and b is "a", binding a meets a again below b and gives up,
  // which makes both invalid instead of recursing without end.
  if (!field || field->type != object::kind::compute || being_bound_.contains(name)) return {};
  being_bound_ << name;
  formula bound = compiled(field->content);  // so that its users share its aggregates
  being_bound_.removeLast();
  return bound;
}

formula evaluator::bind_call(const syntax& node) {
  // Aggregates come first because their operand is evaluated for many rows, not once for the row
  // at hand.
  if (find_aggregate(node.name)) return bind_aggregate(node);
  const function* run = find_function(node.name, node.operands.size());
  // A call without operands may still ask for state, such as rowcount().
  if (!run) return node.operands.empty() ? bind_state(node.name) : formula();

  std::vector<formula> operands;
  for (const syntax& operand : node.operands) {
    if (!operands.emplace_back(bind(operand))) return {};
  }
  return [run, operands = std::move(operands)](const row_context& at) {
    QVarLengthArray<scalar, 3> values;
    // All operands are evaluated before the function runs, so "if" works out both branches, and
    // "and" and "or" do not stop early.
    for (const formula& operand : operands) values.push_back(operand(at));
    return (*run)({values.data(), static_cast<size_t>(values.size())});
  };
}

formula evaluator::bind_state(const QString& name) {
  // This is the row being evaluated, while currentrow() is the current row of the datastore.
  if (name == "getrow") return [](const row_context& at) { return at.number; };
  if (name == "isrownew") return [](const row_context& at) { return at.values && at.values->is_new(); };
  if (name == "currentrow") return [this](const row_context&) { return owner_.getrow(); };
  if (name == "rowcount") return [this](const row_context&) { return owner_.rowcount(); };
  if (name == "page") return [this](const row_context&) { return page; };
  if (name == "pagecount") return [this](const row_context&) { return page_count; };
  return {};
}

formula evaluator::bind_aggregate(const syntax& node) {
  // Refusing a level beyond the defined groups keeps group_starts within the list of groups.
  if (node.operands.size() != 1 || node.group > std::ssize(owner_.dataobject().groups)) return {};
  const formula term = bind(node.operands.front());
  if (!term) return {};

  struct cache {
    quint64 version = 0;
    QHash<int, scalar> by_first_row;
  };
  // The cache sits behind a shared pointer so that all copies of this formula use the same
  // results.
  return [this, term, level = node.group, fold = find_aggregate(node.name),
          known = std::make_shared<cache>()](const row_context& at) {
    const row_store& rows = owner_.rows();
    if (known->version != rows.version()) *known = {rows.version()};
    const auto [first, last] = group_around(level, at.number);
    // The first row of a group stands for the group, so its rows share one result. With no rows
    // the range is 1 to 0, and the fold runs over nothing.
    if (known->by_first_row.contains(first)) return known->by_first_row[first];
    std::vector<scalar> terms;
    for (int number = first; number <= last; ++number) {
      if (scalar value = term({rows.at(number), number}); !value.is_null()) terms.push_back(std::move(value));
    }
    return known->by_first_row[first] = (*fold)(terms);
  };
}

std::pair<int, int> evaluator::group_around(int level, int row) {
  const std::vector<int>& starts = group_starts(level);
  if (starts.empty()) return {1, 0};
  // For starts 1, 4 and 9 in 12 rows, row 5 finds 9 and gives 4 to 8; row 10 finds no later start
  // and gives 9 to 12. Raising the row to at least 1 keeps `next` past the first start, so there
  // is always one before it.
  const auto next = std::ranges::upper_bound(starts, std::max(row, 1));
  return {*std::prev(next), next == starts.end() ? owner_.rowcount() : *next - 1};
}

const std::vector<int>& evaluator::group_starts(int level) {
  const row_store& rows = owner_.rows();
  // A new version drops the starts of all levels at once; each level is then worked out when first
  // asked for.
  if (std::exchange(groups_version_, rows.version()) != rows.version()) group_starts_.clear();
  const auto [entry, added] = group_starts_.try_emplace(level);
  if (!added || rows.count() == 0) return entry->second;

  const definition& layout = owner_.dataobject();
  std::vector<int> keys;
  // The columns of outer levels count as well, so a break in level 1 also breaks level 2. Level 0
  // has no keys, which leaves row 1 as its only start.
  for (const group& outer : std::span(layout.groups).first(level)) {
    for (const QString& name : outer.by) keys.push_back(column_index(layout, name));
  }
  entry->second.push_back(1);
  // Only neighbours are compared, so the rows must be sorted by the group columns to form whole
  // groups: A, A, B, A starts groups at 1, 3 and 4.
  for (int number = 2; number <= rows.count(); ++number) {
    const auto differs = [&](int key) {
      return compare(rows.at(number - 1)->values[key], rows.at(number)->values[key], Qt::CaseInsensitive) !=
             0;
    };
    if (std::ranges::any_of(keys, differs)) entry->second.push_back(number);
  }
  return entry->second;
}

}  // namespace dw
