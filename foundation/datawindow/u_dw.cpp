#include "foundation/datawindow/u_dw.h"

#include <QMenu>
#include <QMouseEvent>

#include "foundation/application/failure_notice.h"
#include "foundation/application/n_cst_appmanager.h"
#include "foundation/application/n_tr.h"
#include "foundation/debug/w_dwproperty.h"
#include "runtime/core/class_registry.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/popup.h"

namespace {

QString caption_of(const dw::definition& layout, const QString& column) {
  const dw::object* heading = dw::find_object(layout, QString(column + "_t"));
  return heading ? QString(heading->content).remove(u':') : column;
}

}  // namespace

u_dw::u_dw(QWidget* parent, const box& place, const dw::definition& layout)
    : control(parent, place, layout, SQLCA) {}

w_master* u_dw::of_getparentwindow() const { return w_master::holding(this); }

int u_dw::of_setsearch(bool on) {
  if (!on) inv_search.reset();
  if (on && !inv_search) inv_search = registry::create<n_cst_dwsrv>("n_cst_dwsrv_search");
  if (inv_search) inv_search->of_setrequestor(this);
  return on && !inv_search ? failure : success;
}

int u_dw::pfc_addrow() {
  if (accepttext() != success || (inv_linkage && !inv_linkage->of_islinked())) return failure;
  const int row = insertrow();
  if (inv_linkage) inv_linkage->pfc_insertrow(row);
  scrolltorow(row);
  return row;
}

int u_dw::pfc_deleterow() {
  if (getrow() == 0) return no_action;
  if (pfc_predeleterow() != success || (inv_rowmanager && !inv_rowmanager->of_confirmdelete()))
    return no_action;
  const int result = deleterow(getrow());
  if (inv_rowselect) inv_rowselect->pfc_rowfocuschanged(getrow());
  return result;
}

bool u_dw::of_check_duplicate(const scalar& value, const QString& column) const {
  for (int row = 1; row <= rowcount() && !value.is_null(); ++row) {
    if (row != getrow() && compare(getitem(row, column), value, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

void u_dw::of_focusitem(int row, const QString& column) {
  scrolltorow(row);
  setcolumn(column);
  setFocus();
}

int u_dw::pfc_validation() {
  for (const dw::column_spec& column : dataobject().columns) {
    if (!column.required) continue;
    for (const int row : modifiedrows()) {
      if (!getitem(row, column.name).to_string().isEmpty()) continue;
      messagebox("Save", "Please enter a value for " + caption_of(dataobject(), column.name) + ".");
      of_focusitem(row, column.name);
      return failure;
    }
  }
  return success;
}

void u_dw::dberror(int, const QString&) {
  const w_master* holder = of_getparentwindow();
  if (!holder || !holder->of_issaving()) post_failure_notice();
}

void u_dw::rowfocuschanged(int currentrow) {
  if (inv_rowselect) inv_rowselect->pfc_rowfocuschanged(currentrow);
  Q_EMIT row_focused(currentrow);
}

int u_dw::clicked(const dw::hit& at) {
  if (inv_sort && at.row == 0) inv_sort->pfc_clicked(at.name);
  return allow;
}

void u_dw::rbuttondown(const dw::hit& at) {
  if (ib_rmbfocuschange && ib_rmbmenu && at.row > 0) setrow(at.row);
}

void u_dw::rbuttonup(const dw::hit& at) {
  auto popup = std::make_unique<QMenu>(this);
  if (ib_rmbmenu && inv_rowmanager && of_isupdateable()) inv_rowmanager->of_addcommands(*popup);
  if (const auto& debug = n_cst_appmanager::instance().inv_debug; debug && debug->of_isdwproperty()) {
    ui::add_command(*popup, "DataWindow &Properties...", this, [this] { w_dwproperty(*this).open_modal(); });
  }
  if (popup->isEmpty()) return;
  ui::popup(popup.release(), viewport()->mapToGlobal(at.position));
}

void u_dw::keyPressEvent(QKeyEvent* event) {
  const int before = getrow();
  control::keyPressEvent(event);
  if (inv_rowselect) inv_rowselect->pfc_keypressed(event->key(), event->modifiers(), getrow() != before);
}

// The selection follows only once the row has really become current.
void u_dw::mousePressEvent(QMouseEvent* event) {
  const int row = hit_test(event->pos()).row;
  control::mousePressEvent(event);
  if (inv_rowselect && event->button() == Qt::LeftButton && row > 0 && row == getrow()) {
    inv_rowselect->pfc_pressed(row, event->modifiers());
  }
}

void u_dw::mouseReleaseEvent(QMouseEvent* event) {
  if (inv_rowselect) inv_rowselect->pfc_released();
  control::mouseReleaseEvent(event);
}
