#pragma once

#include <QHash>

#include <functional>
#include <map>

#include "runtime/data/expression/parser.h"
#include "runtime/data/row_store.h"

namespace dw {

class datastore;

struct row_context {
  const row* values = nullptr;  // null outside the rows, as in the header of an empty list
  int number = 0;
};

using formula = std::function<scalar(const row_context&)>;

// Works out the expressions of one datastore. Each text is parsed once, and its names are bound to
// columns, computed fields and retrieval arguments. Aggregates and group breaks are computed once for
// each change of the rows.
class evaluator {
 public:
  explicit evaluator(const datastore& owner) : owner_(owner) {}

  // Empty for a text that is no expression or names something unknown.
  formula compile(const QString& text);

  // As `compile`, for the expressions of the layout, which are asked for again and again.
  const formula& compiled(const QString& text);

  // The first row of each group of the level, which counts from 1. Level 0 is all rows.
  const std::vector<int>& group_starts(int level);

  // For when the definition has changed.
  void forget() { formulas_.clear(); }

  // What page() and pagecount() give.
  int page = 1;
  int page_count = 1;

 private:
  formula bind(const syntax& node);
  formula bind_name(const QString& name);
  formula bind_call(const syntax& node);
  formula bind_state(const QString& name);
  formula bind_aggregate(const syntax& node);
  std::pair<int, int> group_around(int level, int row);

  const datastore& owner_;
  std::map<QString, formula> formulas_;
  QStringList being_bound_;
  std::map<int, std::vector<int>> group_starts_;
  quint64 groups_version_ = 0;
};

}  // namespace dw
