/*
 * Keeps the live rows in all_, which owns them and holds the full order, and lists the unhidden
 * ones again in shown_ as plain pointers in that order, which row numbers index. Edits must keep
 * both lists in step and end in touch(), so that caches see a new version. While a trial is open,
 * set() logs each old value, and end_trial() plays the log back or drops it.
 */
#include "runtime/data/row_store.h"

#include <algorithm>
#include <ranges>

namespace dw {

int row_store::insert(int before, std::vector<scalar> values, row_status status) {
  auto added = std::make_unique<row>(row{.values = std::move(values), .status = status});
  const row* next = at(before);
  // With 3 rows shown, 2 inserts ahead of row 2 and returns 2, while 0 or 9 appends and returns 4.
  const int number = next ? before : count() + 1;
  shown_.insert(shown_.begin() + (number - 1), added.get());
  all_.insert(next ? position_of(next) : all_.end(), std::move(added));
  touch();
  return number;
}

void row_store::remove(int number) {
  const auto position = position_of(at(number));
  forget_trial_of(position->get());
  // A row that was never stored needs no DELETE, so it is simply dropped.
  if (!(*position)->is_new()) deleted_.push_back(std::move(*position));
  all_.erase(position);
  shown_.erase(shown_.begin() + (number - 1));
  touch();
}

void row_store::discard(int first, int last) {
  int number = 0;
  for (auto& each : all_) {
    if (each->hidden) continue;
    ++number;
    if (number < first || number > last) continue;
    forget_trial_of(each.get());
    each.reset();
  }
  // The emptied slots go only after the loop, as erasing inside it would upset the iteration.
  std::erase(all_, nullptr);
  collect_shown();
}

void row_store::clear() {
  if (trial_) trial_->clear();
  all_.clear();
  deleted_.clear();
  collect_shown();
}

void row_store::set(row& target, int column, scalar value) {
  // Logged before anything changes, so that first_change tells whether this call is the one that
  // makes the copy in before.
  if (trial_) trial_->push_back({&target, column, target.values[column], target.status, !target.before});
  if (!target.before) target.before = std::make_unique<std::vector<scalar>>(target.values);
  target.values[column] = std::move(value);
  target.status = target.is_new() ? row_status::newmodified : row_status::datamodified;
  touch();
}

void row_store::set_status(row& target, row_status status) {
  target.status = status;
  // Without the copy, original() gives the current values, so they become the base for the next
  // change.
  if (!target.is_modified()) target.before.reset();
  touch();
}

void row_store::mark_saved() {
  for (const auto& each : all_) {
    if (each->is_modified()) set_status(*each, row_status::notmodified);
  }
  deleted_.clear();
}

void row_store::filter(const std::function<bool(const row&)>& keep) {
  for (const auto& each : all_) each->hidden = !keep(*each);
  collect_shown();
}

void row_store::sort(const std::function<bool(const row&, const row&)>& less) {
  std::ranges::stable_sort(all_, [&](const auto& left, const auto& right) { return less(*left, *right); });
  collect_shown();
}

void row_store::end_trial(bool keep) {
  if (trial_ && !keep) {
    // Newest first: after A, B, C in one column the log holds A and B, and must end on A.
    for (trial_step& step : *trial_ | std::views::reverse) {
      step.target->values[step.column] = std::move(step.value);
      step.target->status = step.status;
      if (step.first_change) step.target->before.reset();
    }
    touch();
  }
  trial_.reset();
}

row_store::row_list::iterator row_store::position_of(const row* wanted) {
  return std::ranges::find_if(all_, [wanted](const auto& each) { return each.get() == wanted; });
}

void row_store::forget_trial_of(const row* gone) {
  if (trial_) std::erase_if(*trial_, [gone](const trial_step& step) { return step.target == gone; });
}

void row_store::collect_shown() {
  shown_.clear();
  for (const auto& each : all_) {
    if (!each->hidden) shown_.push_back(each.get());
  }
  touch();
}

// Versions are unique across stores, so that a cache also notices when a share begins or ends.
void row_store::touch() {
  static quint64 last_version = 0;
  version_ = ++last_version;
}

}  // namespace dw
