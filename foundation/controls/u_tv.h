#pragma once

#include <memory>
#include <vector>

#include "foundation/datawindow/n_ds.h"
#include "foundation/windows/updatable.h"
#include "runtime/ui/treeview.h"

// The tree of every window. It is filled item by item, or level by level from DataWindow objects.
//
// A bound level has one datastore, which holds a row for each of its items under whatever parent. The
// rows below an item are read when it is first expanded. Change bound items through the `of_` functions.
class u_tv : public ui::treeview, public updatable {
  Q_OBJECT

 public:
  struct datasource {
    const dw::definition& dataobject;
    QString label_column;
    int pictureindex = 0;
    QString parent_column;  // below the first level: the column of the parent's row to retrieve with
  };

  // Without a datastore for an item that is gone or is not bound.
  struct datarow {
    n_ds* store = nullptr;
    int row = 0;

    scalar item(const QString& column) const { return store ? store->getitem(row, column) : scalar(); }
  };

  using ui::treeview::treeview;

  // Makes the numbered icons the tree's pictures.
  void of_add_pictures();

  // 0 for an item that is gone.
  int of_getlevel(int handle) const;

  // Binds the levels, from the top down.
  void of_setdatasource(const std::vector<datasource>& levels);
  n_ds& of_getdatastore(int level) const;
  datarow of_getdatarow(int handle) const;

  // Both replace all items, and drop what was pending. A failed retrieval is shown to the user.
  int of_initialretrieve(const sql::arguments& values);
  int of_refresh();

  // Shows a row of the level below `parent`, in label order, and gives the new handle.
  int of_insertitem(int parent, int row);
  void of_refreshitem(int handle);
  // The next update deletes the item's row. The rows below it are only forgotten.
  void of_deleteitem(int handle);

  // The caller commits, and only then calls `of_resetupdate`.
  int of_update(int level) { return of_getdatastore(level).updatedata(); }

  bool pfc_updatespending() const override;
  int pfc_update() override;
  void of_resetupdate() override;

  void itempopulate(int handle) override;
  void begindrag(int handle) override { il_dragsource = handle; }

  int il_dragsource = 0;  // the item at which the last drag began

 private:
  struct bound_level {
    datasource source;
    std::unique_ptr<n_ds> store;
  };

  int load_children(int parent, const sql::arguments& values);
  void discard_rows_below(int handle);

  std::vector<bound_level> levels_;
  sql::arguments first_arguments_;
  QHash<int, const dw::row*> rows_;  // by handle; a row's number changes, its address does not
};
