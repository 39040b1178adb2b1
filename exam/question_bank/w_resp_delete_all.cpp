/*
 * Keeps the two boxes in step and asks for confirmation of the widest choice ticked.
 */
#include "exam/question_bank/w_resp_delete_all.h"

w_resp_delete_all::w_resp_delete_all() {
  st_msg1.setPalette(st_msg.palette());
  connect(&cbx_question, &QCheckBox::toggled, this, [this](bool ticked) {
    // Unticking questions clears the answers box as well as unlocking it.
    cbx_answer.setChecked(ticked);
    cbx_answer.setEnabled(!ticked);
  });
}

void w_resp_delete_all::cb_ok_clicked() {
  // Tested first, because with questions ticked the answers box is ticked too.
  if (cbx_question.isChecked()) {
    of_confirm(all_questions,
               "Are you sure you want to delete all questions and answers from the system?\r"
               "This will also delete the exam matrix!");
  } else if (cbx_answer.isChecked()) {
    of_confirm(all_answers, "Are you sure you want to delete all answers from the system?");
  } else {
    of_refuse();
  }
}
