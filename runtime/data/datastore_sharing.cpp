// How several datastores show one set of rows, each with a current row of its own.
#include <algorithm>

#include "runtime/data/datastore.h"

namespace dw {

int datastore::sharedata(datastore& sharer) {
  if (&sharer == this || sharer.layout_.columns.size() != layout_.columns.size()) return failure;
  sharer.sharedataoff();
  sharer.use_rows(shared_);
  return success;
}

void datastore::sharedataoff() {
  const std::vector<datastore*> users = shared_->users;
  if (users.front() != this) return start_own_rows();
  for (datastore* sharer : std::span(users).subspan(1)) sharer->start_own_rows();
}

void datastore::start_own_rows() {
  auto own = std::make_shared<shared_rows>();
  own->rows.sort_text = layout_.sort;
  use_rows(std::move(own));
}

void datastore::use_rows(std::shared_ptr<shared_rows> rows) {
  if (shared_) std::erase(shared_->users, this);
  shared_ = std::move(rows);
  shared_->users.push_back(this);
  current_ = std::min(1, rowcount());
  changed(change::rows);
}

// `follow` gives the number that a current row has after the change.
void datastore::notify(change what, const std::function<int(int)>& follow) {
  for (datastore* user : shared_->users) {
    const int wanted = follow ? follow(user->current_) : user->current_;
    user->current_ = std::min(std::max(wanted, 1), rowcount());
  }
  for (datastore* user : shared_->users) user->changed(what);
}

void datastore::notify_and_raise(change what, const std::function<int(int)>& follow) {
  const int before = current_;
  notify(what, follow);
  if (current_ != before && current_ > 0) rowfocuschanged(current_);
}

}  // namespace dw
