#include "foundation/datawindow/n_cst_dwsrv_sort.h"

#include <algorithm>

#include "foundation/datawindow/u_dw.h"
#include "foundation/datawindow/w_sort.h"
#include "runtime/ui/dialogs.h"

namespace {

QStringList shown_columns(const dw::definition& layout) {
  QStringList names;
  for (const dw::band* band : dw::bands_of(layout)) {
    for (const dw::object& item : band->objects) {
      if (item.type == dw::object::kind::column && item.look.visible.fixed) names << item.content;
    }
  }
  return names;
}

QString criteria_of(const std::vector<sort_choice>& chosen, const dw::definition& layout) {
  QStringList columns;
  QStringList criteria;
  const auto add = [&](const sort_choice& key) {
    if (columns.contains(key.column)) return;
    columns << key.column;
    criteria << key.column + (key.descending ? " D" : " A");
  };
  for (const dw::group& level : layout.groups) {
    for (const sort_choice& key : chosen) {
      if (std::ranges::count(level.header.objects, key.column, &dw::object::name) > 0) add(key);
    }
    for (const QString& column : level.by) add({column});
  }
  std::ranges::for_each(chosen, add);
  return criteria.join(", ");
}

}  // namespace

int n_cst_dwsrv_sort::of_sort() {
  w_sort dialog(shown_columns(idw_requestor->dataobject()), chosen_);
  dialog.open_modal();
  if (!dialog.result) return no_action;
  chosen_ = *dialog.result;
  const ui::busy_pointer busy;
  return idw_requestor->setsort(criteria_of(chosen_, idw_requestor->dataobject()));
}

void n_cst_dwsrv_sort::pfc_clicked(const QString& object_name) {
  if (!by_heading_ || !object_name.endsWith("_t") || idw_requestor->accepttext() != success) return;
  const QString column = object_name.chopped(2);
  const bool ascending_now = idw_requestor->rows().sort_text == column + " A";
  idw_requestor->setsort(column + (ascending_now ? " D" : " A"));
}
