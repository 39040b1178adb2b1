/*
 * Holds the addresses of one record in a datastore beside the control and copies the one of the
 * shown type into the control's row 1. An edited field goes into the datastore, where a row is
 * inserted if that type has none yet. Saving takes two steps: `of_update` writes within a trial
 * and sets `written_`, and `of_endtran` later keeps or undoes that trial by the outcome of the
 * transaction. Retrieving a record or editing a field first calls `of_endtran(true)`, so a write
 * whose end was not reported counts as committed.
 */
#include "system/address/n_cst_dwsrv_address.h"

#include "dravo/application/dravo_n_cst_appmanager.h"

namespace {

const dw::definition d_mt_address{
    .select =
        "SELECT address_id, object_type, object_id, address_type, address1, address2, city, state, postcode "
        "FROM address WHERE object_type = :as_object_type AND object_id = :al_object_id",
    .arguments = {"as_object_type", "al_object_id"},
    .columns = {{"address_id", dw::number},
                {"object_type", dw::text(20)},
                {"object_id", dw::number},
                {"address_type", dw::text(20)},
                {"address1", dw::text(60)},
                {"address2", dw::text(60)},
                {"city", dw::text(40)},
                {"state", dw::text(3)},
                {"postcode", dw::number}},
    .update = {"address", {"address_id"}},
};

constexpr int postcode_digits = 4;

const QString type_column = "address_type";
const QStringList address_columns{"address1", "address2", "city", "state", "postcode"};

QString joined(QStringList parts, const QString& separator) {
  // A null QString compares equal to an empty one, so this drops both kinds.
  parts.removeAll(QString());
  return parts.join(separator);
}

}  // namespace

n_cst_dwsrv_address::n_cst_dwsrv_address(u_dw* requestor)
    : n_cst_dwsrv(requestor), ids_address(d_mt_address) {}

void n_cst_dwsrv_address::of_register(const QString& as_object_type) {
  is_object_type = as_object_type;
  const auto found = SQLCA->select("SELECT value FROM system_parameters WHERE parameter = 'ADDRESS'");
  if (found) is_def_address_type = found->front();
}

std::optional<int> n_cst_dwsrv_address::owner_id() const {
  const auto key_column = of_get_pkname();
  // Without a key column there is no id: `of_retrieve` then reads no rows, and `assign_ids` fails.
  return key_column ? idw_requestor->getitemnumber(1, *key_column) : std::nullopt;
}

int n_cst_dwsrv_address::row_of(const scalar& address_type) const {
  return ids_address.findvalue(type_column, address_type, Qt::CaseInsensitive);
}

int n_cst_dwsrv_address::of_retrieve() {
  of_endtran(true);
  ids_address.reset();
  const auto owner = owner_id();
  const int result = owner ? ids_address.retrieve({is_object_type, *owner}) : 0;

  // Showing an address sets items in row 1, so the row's status is noted first and put back if it
  // was fresh. A row that already had changes keeps its own status.
  const bool untouched = idw_requestor->getitemstatus(1) == dw::row_status::fresh;
  idw_requestor->setitem(1, type_column, is_def_address_type);
  of_itemchanged(is_def_address_type);
  if (untouched) idw_requestor->setitemstatus(1, dw::row_status::fresh);
  return result;
}

void n_cst_dwsrv_address::of_itemchanged(const scalar& as_address_type) {
  const int row = row_of(as_address_type);
  for (const QString& column : address_columns) {
    idw_requestor->setitem(1, column, ids_address.getitem(row, column));
  }
  of_setaddressstatus();
}

void n_cst_dwsrv_address::of_setaddressstatus() {
  of_resetitems(1, QStringList(address_columns) << type_column);
}

void n_cst_dwsrv_address::of_itemchanged(const scalar& as_field_data, const QString& as_field_name) {
  // Another type only changes which address is shown; the datastore is not written.
  if (as_field_name == type_column) return of_itemchanged(as_field_data);
  const scalar shown_type = idw_requestor->getitem(1, type_column);
  // Without a type there is no row to file the edit under, so it is not stored.
  if (shown_type.is_null()) return;

  of_endtran(true);
  int row = row_of(shown_type);
  // `row_of` gives 0 when the record has no address of this type. The new row gets its type and
  // object type here, and its ids in `assign_ids`.
  if (row == 0) {
    row = ids_address.insertrow();
    ids_address.setitem(row, type_column, shown_type);
    ids_address.setitem(row, "object_type", is_object_type);
  }
  if (!address_columns.contains(as_field_name)) return;
  const bool is_postcode = as_field_name == "postcode" && !as_field_data.is_null();
  ids_address.setitem(row, as_field_name, is_postcode ? scalar(as_field_data.to_int()) : as_field_data);
}

int n_cst_dwsrv_address::of_update() {
  if (!of_updatespending()) return 0;
  // The trial starts before the ids are assigned, so ending it with false takes the ids back
  // together with the write.
  ids_address.begin_trial();
  written_ = assign_ids() && ids_address.updatedata() == success;
  if (!written_) ids_address.end_trial(false);
  return written_ ? 0 : failure;
}

bool n_cst_dwsrv_address::assign_ids() {
  const auto owner = owner_id();
  if (!owner) return false;
  for (const int row : ids_address.modifiedrows()) ids_address.setitem(row, "object_id", *owner);
  return gnv_app->of_generate_keys("address_id", ids_address, "address_id") == success;
}

void n_cst_dwsrv_address::of_endtran(bool committed) {
  // Tests and clears the flag at once, so a second call, or one without a write before it, does
  // nothing. The change marks are reset only after a commit; after a rollback the rows must stay
  // pending for the next `of_update`.
  if (!std::exchange(written_, false)) return;
  ids_address.end_trial(committed);
  if (committed) ids_address.resetupdate();
}

QString n_cst_dwsrv_address::of_fm_3line_in_1(int al_object_id, const QString& as_object_type,
                                              const QString& as_address_type) {
  const auto found = SQLCA->select(
      "SELECT address1, address2, city, state, postcode FROM address "
      "WHERE object_type = ? AND object_id = ? AND address_type = ?",
      {as_object_type, al_object_id, as_address_type});
  if (SQLCA->sqlcode == sql::error) SQLCA->of_sqlcode_message("", "Error is retrieving address.");
  if (!found) return {};

  const auto part = [&](int index) { return found->at(index).to_string().trimmed(); };
  const int postcode = found->back().to_int();
  // The postcode is stored as a number, which loses leading zeros: 800 becomes "0800" again. Zero
  // or less gives no digits.
  const QString digits =
      postcode > 0 ? QString::number(postcode).rightJustified(postcode_digits, u'0') : QString();
  // Empty parts vanish together with their separators. Without address2, the result has two lines,
  // the second such as "Perth   WA   6000".
  return joined({part(0), part(1), joined({part(2), part(3), digits}, "   ")}, "\r\n");
}
