#include "exam/matrix/w_resp_delete_all_matrix.h"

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
