#pragma once

#include "foundation/datawindow/n_cst_dwsrv.h"
#include "foundation/datawindow/n_ds.h"

// Keeps the addresses of the record in row 1 of a DataWindow control, at most one of each type. The control
// shows one at a time, in its columns address_type, address1, address2, city, state and postcode.
//
// Call `of_register` once, `of_retrieve` for each record, and `of_itemchanged` for each change of those
// columns. To save, call `of_update`, end the transaction, and call `of_endtran`.
class n_cst_dwsrv_address : public n_cst_dwsrv {
 public:
  explicit n_cst_dwsrv_address(u_dw* requestor = nullptr);

  // Names the kind of record, and reads the default address type.
  void of_register(const QString& as_object_type);

  // The control's first visible key column, which holds the record's id.
  std::optional<QString> of_get_pkname() const { return of_getkeycolumn(true); }

  // Drops unsaved addresses and shows that of the default type. Gives their number, or `failure`.
  int of_retrieve();

  // Shows the address of that type, which does not count as a change of the control.
  void of_itemchanged(const scalar& as_address_type);
  void of_itemchanged(const scalar& as_field_data, const QString& as_field_name);
  void of_setaddressstatus();

  bool of_updatespending() const { return !written_ && ids_address.has_pending_changes(); }

  // Writes without committing or reporting: 0, or `failure`, as for a record without an id. New addresses
  // get their ids only here, so that the counter is not locked while the user types.
  int of_update();

  // After a rollback what `of_update` wrote is pending again, without the ids that it drew.
  void of_endtran(bool committed);

  // A stored address in up to three lines; empty when there is none.
  static QString of_fm_3line_in_1(int al_object_id, const QString& as_object_type,
                                  const QString& as_address_type);

 private:
  std::optional<int> owner_id() const;
  int row_of(const scalar& address_type) const;
  bool assign_ids();

  QString is_object_type;
  n_ds ids_address;
  scalar is_def_address_type = "";
  bool written_ = false;  // by `of_update`, in a transaction whose end is not known yet
};
