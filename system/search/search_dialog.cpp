#include "system/search/search_dialog.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "runtime/core/events.h"
#include "runtime/sql/text.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/units.h"

namespace {

constexpr int dialog_width = 3548;
constexpr box list_place{37, 32, 3474, 1088};
constexpr box criteria_place{37, 1152, 3474, 144};
constexpr int criteria_slack = 10;
constexpr int gap = 35;

constexpr box button_at(int x) { return {x, 1356, 398, 104}; }

}  // namespace

search_dialog::result_list::result_list(search_dialog& dialog)
    : u_dw(&dialog, list_place, {}), dialog_(dialog) {
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  of_setrowmanager(true);
  setrowfocusindicator();
}

search_dialog::search_dialog(u_dw* requestor, const QString& clear_caption)
    : w_response("Search"),
      dw_arguments(this, criteria_place, {.style = dw::presentation::form}),
      cb_select(this, button_at(562), "&Select", [this] { select(); }),
      cb_clear(this, button_at(1879), clear_caption, [this] { clear(); }),
      cb_retrieve(this, button_at(2537), "&Retrieve", [this] { retrieve(); }),
      cb_cancel(this, button_at(1221), "&Cancel", [this] { close(); }),
      idw_requestor(requestor),
      inv_search(n_cst_dwsrv_search::of_service(requestor)) {
  ib_disableclosequery = true;
  cb_select.setDefault(true);
}

void search_dialog::open() {
  w_response::open();
  if (!inv_search) return refuse_to_open("Failed to open search window.");
  istr_search = inv_search->of_getsearch();
  if (!istr_search.s_search_dw || !istr_search.s_arg_dw) {
    return refuse_to_open("Failed to assign search datawindow.\rCall Support.");
  }
  dw_search.setdataobject(*istr_search.s_search_dw);
  is_org_sql = dw_search.getsqlselect();
  dw_arguments.setdataobject(*istr_search.s_arg_dw);
  dw_arguments.insertrow();
  fit_to_criteria();
  of_center();
}

void search_dialog::refuse_to_open(const QString& reason) {
  messagebox("Search Error", reason, box_icon::stopsign);
  close();
}

void search_dialog::fit_to_criteria() {
  box criteria = criteria_place;
  criteria.height = dw_arguments.dataobject().detail.height + criteria_slack;
  ui::place(&dw_arguments, criteria);
  for (u_cb* button : {&cb_select, &cb_cancel, &cb_clear, &cb_retrieve}) {
    button->move(button->x(), ui::pixels_y(criteria.bottom() + gap));
  }
  setFixedSize(ui::pixels_x(dialog_width), cb_select.y() + cb_select.height() + ui::pixels_y(gap));
}

void search_dialog::pfc_postopen() { inv_search_arg.of_set_args(*idw_requestor); }

void search_dialog::of_build_sql() {
  dw_search.setsqlselect(sql::with_condition(is_org_sql, inv_search_arg.of_build_where_clause()));
}

void search_dialog::retrieve() {
  if (dw_arguments.accepttext() != success) return;
  of_build_sql();
  const ui::busy_pointer busy;
  show_row_count(dw_search.retrieve());
}

void search_dialog::show_row_count(int rows) {
  setWindowTitle(istr_search.s_title + ":- " + QString::number(rows) + " rows retrieved.");
}

void search_dialog::clear() {
  dw_search.reset();
  dw_search.setsqlselect(is_org_sql);
  dw_arguments.reset();
  dw_arguments.insertrow();
  setWindowTitle(istr_search.s_title);
}

void search_dialog::report_no_row() {
  messagebox("Invalid Selection", "Please select a row from the list presented or choose Cancel.");
}

void search_dialog::report_no_key() {
  messagebox("Error", "Application Error. PK for search datawindow not set.", box_icon::stopsign);
}

int search_dialog::of_sendmessage(const QByteArray& as_message) {
  if (as_message.trimmed().isEmpty()) return failure;
  if (w_frame* frame = gnv_app->iw_current_frame) {
    const w_sheet* sheet = frame->getactivesheet();
    if ((sheet && sheet->of_handles(as_message)) || has_event(frame, as_message)) {
      frame->pfc_messagerouter(as_message);
      return success;
    }
  }
  if (gnv_app->inv_debug) {
    messagebox("Message Router", "Message " + QString::fromUtf8(as_message) + " was not received.");
  }
  return failure;
}
