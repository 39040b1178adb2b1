/*
 * Fills a tree from database rows, one datastore for each level. of_setdatasource() sets up the
 * levels, of_initialretrieve() loads the top one, and itempopulate() loads the children of a
 * single item. A level's store collects the rows of all its loaded items, and rows_ links each
 * item's handle to its row by pointer, because row numbers shift when rows are removed.
 */
#include "foundation/controls/u_tv.h"

#include <algorithm>

#include "foundation/application/failure_notice.h"
#include "runtime/ui/pictures.h"

void u_tv::of_add_pictures() { setpictures(ui::strip_icons()); }

int u_tv::of_getlevel(int handle) const {
  const auto item = getitem(handle);
  return item ? item->level : 0;
}

void u_tv::of_setdatasource(const std::vector<datasource>& levels) {
  levels_.clear();
  for (const datasource& each : levels) levels_.push_back({each, std::make_unique<n_ds>(each.dataobject)});
}

// Levels count from 1; at() throws for 0 or a level beyond the last.
n_ds& u_tv::of_getdatastore(int level) const { return *levels_.at(level - 1).store; }

u_tv::datarow u_tv::of_getdatarow(int handle) const {
  const dw::row* wanted = rows_.value(handle);
  // An item without a row yields an empty datarow, so callers test its store before use.
  if (!wanted) return {};
  n_ds& store = of_getdatastore(of_getlevel(handle));
  for (int row = 1; row <= store.rowcount(); ++row) {
    if (store.rows().at(row) == wanted) return {&store, row};
  }
  return {};
}

int u_tv::of_initialretrieve(const sql::arguments& values) {
  first_arguments_ = values;
  return of_refresh();
}

int u_tv::of_refresh() {
  // The links go together with the rows they point to, which the stores drop below.
  rows_.clear();
  deleteitems();
  for (const bound_level& level : levels_) level.store->reset();
  return load_children(0, first_arguments_);
}

void u_tv::itempopulate(int handle) {
  const datarow parent = of_getdatarow(handle);
  if (!parent.store) return;
  // The column is named by the children's level but read from the parent's row.
  const QString& column = levels_.at(of_getlevel(handle)).source.parent_column;
  if (load_children(handle, {parent.item(column)}) == success) return;
  // The next expansion tries again.
  if (auto item = getitem(handle)) {
    // Keeps the item marked as expandable although no children were loaded.
    item->children = true;
    setitem(handle, *item);
  }
}

int u_tv::load_children(int parent, const sql::arguments& values) {
  // The parent's level, counted from 1, is the index of its children's level, counted from 0: a
  // parent at level 1 gives levels_[1], and no parent gives levels_[0].
  const bound_level& level = levels_.at(of_getlevel(parent));
  // Retrieved into a store of its own, so a failure leaves the shared one, with other parents'
  // children, as it was.
  n_ds found(level.source.dataobject);
  if (found.retrieve(values) == failure) {
    post_failure_notice("Database Error", "The items could not be read.");
    return failure;
  }
  for (const auto& row : found.rows().all()) {
    // Marked as not modified, since the row comes straight from the database.
    of_insertitem(parent, level.store->appendrow(row->values, dw::row_status::notmodified));
  }
  return success;
}

int u_tv::of_insertitem(int parent, int row) {
  const int depth = of_getlevel(parent);
  const auto& [source, store] = levels_.at(depth);
  // With three levels, items at depth 0 and 1 are marked as having children and those at depth 2
  // are not.
  const int handle = insertitem(parent, {.label = store->getitem(row, source.label_column).to_string(),
                                         .pictureindex = source.pictureindex,
                                         .selectedpictureindex = source.pictureindex,
                                         .children = depth + 1 < std::ssize(levels_)});
  // Handle 0 means that no item was inserted, so there is nothing to link.
  if (handle != 0) rows_.insert(handle, store->rows().at(row));
  return handle;
}

void u_tv::of_refreshitem(int handle) {
  const datarow data = of_getdatarow(handle);
  auto item = getitem(handle);
  if (!data.store || !item) return;
  item->label = data.item(levels_[item->level - 1].source.label_column).to_string();
  setitem(handle, *item);
}

void u_tv::of_deleteitem(int handle) {
  const auto [store, row] = of_getdatarow(handle);
  if (!store) return;
  // Must come first: it walks the child items and their links, which have to be still in place.
  discard_rows_below(handle);
  store->deleterow(row);
  rows_.remove(handle);
  deleteitem(handle);
}

void u_tv::discard_rows_below(int handle) {
  for (int child = finditem(relative::child, handle); child != 0; child = finditem(relative::next, child)) {
    // Deeper rows go before the child's own link is removed. The tree items themselves stay until
    // of_deleteitem() removes the top one.
    discard_rows_below(child);
    if (const auto [store, row] = of_getdatarow(child); store) store->rowsdiscard(row, row);
    rows_.remove(child);
  }
}

bool u_tv::pfc_updatespending() const {
  return std::ranges::any_of(levels_, &n_ds::has_pending_changes, &bound_level::store);
}

int u_tv::pfc_update() {
  // Goes from the top level down and stops at the first failure, leaving the deeper levels without
  // an update.
  for (int level = 1; level <= std::ssize(levels_); ++level) {
    if (of_update(level) != success) return failure;
  }
  return success;
}

void u_tv::of_resetupdate() {
  for (const bound_level& level : levels_) level.store->resetupdate();
}
