#include "system/search/w_resp_search.h"

#include <QKeyEvent>

w_resp_search::w_resp_search(u_dw* requestor) : search_dialog(requestor, "Cle&ar") {
  for (QWidget* control :
       std::initializer_list<QWidget*>{&dw_arguments, &cb_select, &cb_clear, &cb_retrieve, &cb_cancel}) {
    control->installEventFilter(this);
  }
}

void w_resp_search::open() {
  search_dialog::open();
  dw_arguments.setFocus();
}

void w_resp_search::pfc_postopen() {
  idw_requestor->accepttext();
  search_dialog::pfc_postopen();
  show_row_count(0);
  if (istr_search.b_retrieve_on_opening) retrieve();
}

void w_resp_search::select() {
  const int row = dw_search.getrow();
  if (row == 0) return report_no_row();
  const auto key_column = inv_search->of_get_pkname();
  if (!key_column) return report_no_key();

  if (dw::column_index(dw_search.dataobject(), *key_column) >= 0) {
    const scalar listed = dw_search.getitem(row, *key_column);
    const std::optional<int> key = listed.as_int();
    if ((key || listed.is_null()) && idw_requestor->setitem(1, *key_column, key) == success) {
      of_sendmessage("ue_retrieve");
      result = key;
    }
  }
  close();
}

bool w_resp_search::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key != Qt::Key_Up && key != Qt::Key_Down) return false;
  if (dw_search.setrow(dw_search.getrow() + (key == Qt::Key_Up ? -1 : 1)) == success) dw_search.setFocus();
  event->accept();
  return true;
}
