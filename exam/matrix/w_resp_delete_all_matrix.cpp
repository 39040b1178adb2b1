/*
 * Turns two check boxes into one result: a single tick asks for confirmation and passes on its
 * constant, while both or neither is refused, the former with a message of its own.
 */
#include "exam/matrix/w_resp_delete_all_matrix.h"

// Tab goes between the two buttons only.
w_resp_delete_all_matrix::w_resp_delete_all_matrix() {
  for (u_cbx* option : {&cbx_current, &cbx_all}) option->setFocusPolicy(Qt::ClickFocus);
}

void w_resp_delete_all_matrix::cb_ok_clicked() {
  if (cbx_current.isChecked() && cbx_all.isChecked()) {
    of_refuse("Can not select box options!");
  } else if (cbx_current.isChecked()) {
    of_confirm(current_exam, "Are you sure you want to delete the current exam?");
  } else if (cbx_all.isChecked()) {
    of_confirm(all_exams, "Are you sure you want to delete all exams from the system?");
  } else {
    of_refuse();
  }
}
