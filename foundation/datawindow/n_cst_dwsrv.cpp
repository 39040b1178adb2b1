#include "foundation/datawindow/n_cst_dwsrv.h"

#include "foundation/datawindow/u_dw.h"
#include "runtime/sql/text.h"

namespace {

bool shows_column(const u_dw& control, const QString& column) {
  for (const dw::band* band : dw::bands_of(control.dataobject())) {
    for (const dw::object& item : band->objects) {
      const bool is_column = item.type == dw::object::kind::column && item.content == column;
      if (is_column && control.evaluate(item.look.visible, control.getrow())) return true;
    }
  }
  return false;
}

}  // namespace

QStringList n_cst_dwsrv::of_getobjects(bool visible_only) const {
  QStringList names;
  for (const dw::column_spec& column : idw_requestor->dataobject().columns) {
    if (!visible_only || shows_column(*idw_requestor, column.name)) names << column.name;
  }
  return names;
}

std::optional<QString> n_cst_dwsrv::of_getkeycolumn(bool visible_only) const {
  for (const QString& name : of_getobjects(visible_only)) {
    if (idw_requestor->dataobject().update.keys.contains(name)) return name;
  }
  return std::nullopt;
}

scalar n_cst_dwsrv::of_getitemany(int row, const QString& column) const {
  if (dw::column_index(idw_requestor->dataobject(), column) < 0) return {};
  return idw_requestor->getitem(row, column);
}

QString n_cst_dwsrv::of_buildexpression(int row, const QString& column) const {
  const scalar value = of_getitemany(row, column);
  if (value.to_string().trimmed().isEmpty()) return {};
  const dw::definition& layout = idw_requestor->dataobject();
  const QString& dbname = layout.columns[dw::column_index(layout, column)].dbname;
  const QString comparison = value.type() == scalar::kind::text ? " LIKE " : " = ";
  return (dbname.isEmpty() ? column : dbname) + comparison + sql::literal(value);
}

void n_cst_dwsrv::of_resetitems(int row, const QStringList& columns) {
  u_dw& control = *idw_requestor;
  if (control.getitemstatus(row) != dw::row_status::datamodified) return;
  std::vector<std::pair<QString, scalar>> other_changes;
  for (const QString& name : of_getobjects(false)) {
    if (columns.contains(name) || control.getitem(row, name) == control.getoriginal(row, name)) continue;
    other_changes.emplace_back(name, control.getitem(row, name));
    control.setitem(row, name, control.getoriginal(row, name));
  }
  control.setitemstatus(row, dw::row_status::notmodified);
  for (const auto& [name, value] : other_changes) control.setitem(row, name, value);
}
