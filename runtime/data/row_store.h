#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "runtime/core/scalar.h"

namespace dw {

enum class row_status {
  notmodified,   // as stored; never written
  datamodified,  // stored, and changed since
  fresh,         // inserted and not touched yet; never written
  newmodified,   // inserted and given a value
};

struct row {
  std::vector<scalar> values;
  std::unique_ptr<std::vector<scalar>> before;  // the values before the first change
  row_status status = row_status::notmodified;
  bool hidden = false;
  bool selected = false;

  const std::vector<scalar>& original() const { return before ? *before : values; }
  bool is_new() const { return status == row_status::fresh || status == row_status::newmodified; }
  bool is_modified() const { return status == row_status::datamodified || status == row_status::newmodified; }
};

// The rows of a DataWindow, which several may share: those shown, those hidden by the filter, and those
// deleted but not yet saved. Hidden rows keep their place in the order. Row numbers count the rows
// shown, from 1. It knows nothing of columns' names, of SQL or of the current row.
class row_store {
 public:
  using row_list = std::vector<std::unique_ptr<row>>;

  int count() const { return static_cast<int>(shown_.size()); }
  row* at(int number) const { return number >= 1 && number <= count() ? shown_[number - 1] : nullptr; }
  const row_list& all() const { return all_; }
  const row_list& deleted() const { return deleted_; }

  // Changes whenever a value or the rows shown do: the key for whatever is cached about them.
  quint64 version() const { return version_; }

  // Appends when `before` is no row. Gives the new row's number.
  int insert(int before, std::vector<scalar> values, row_status status);
  void remove(int number);
  void discard(int first, int last);
  void clear();

  void set(row& target, int column, scalar value);
  void set_status(row& target, row_status status);
  void mark_saved();

  void filter(const std::function<bool(const row&)>& keep);
  void sort(const std::function<bool(const row&, const row&)>& less);

  // The values set between `begin_trial` and `end_trial` can be taken back, statuses included.
  void begin_trial() { trial_.emplace(); }
  void end_trial(bool keep);

  QString filter_text;
  QString sort_text;

 private:
  struct trial_step {
    row* target;
    int column;
    scalar value;
    row_status status;
    bool first_change;
  };

  row_list::iterator position_of(const row* wanted);
  void forget_trial_of(const row* gone);
  void collect_shown();
  void touch();

  row_list all_;
  std::vector<row*> shown_;
  row_list deleted_;
  std::optional<std::vector<trial_step>> trial_;
  quint64 version_ = 0;
};

}  // namespace dw
