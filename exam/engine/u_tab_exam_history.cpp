// How the exam engine replays a stored attempt, and retakes what it got wrong.
#include "exam/engine/question_lists.h"
#include "exam/engine/u_tab_exam.h"
#include "exam/pages/page_style.h"

using namespace exam_engine;

// Everything is read before anything is replaced, so that a failure leaves the tab as it was.
void u_tab_exam::of_get_exam(const stored_attempt& stored) {
  const ui::busy_pointer busy;
  n_ds dw_question_history(d_enq_exam_question_history);
  n_ds results(d_mt_exam_result);
  n_ds stored_notes(d_mt_exam_note);
  const sql::arguments key{stored.exam_result_id};
  const int count = dw_question_history.retrieve(key);
  if (count <= 0 || results.retrieve(key) != count || stored_notes.retrieve(key) == failure) {
    messagebox(program_name(), "Error in retrieving exam question.");
    return;
  }

  attempt_ = {.ii_exam_id = stored.exam_id,
              .il_exam_result_id = stored.exam_result_id,
              .idt_run_date = stored.exam_date,
              .il_question_seed = stored.exam_question_seed,
              .il_exam_seed = stored.exam_seed,
              .ii_question_total = count,
              .ii_current_correct = results.evaluate("sum(if(user_correct = 'Y', 1, 0))", 1).to_int(),
              .ii_max_question = count,
              .ib_exam_started = true};

  // Both lists hold the same questions in matrix order, so one seed puts both in the same order.
  of_generate_question_seq(results, stored.exam_question_seed);
  tabpage_review.of_reset();
  replace_rows(tabpage_review.dw_exam_results, results);
  replace_rows(tabpage_start.dw_exam_question, dw_question_history);
  tabpage_start.of_order_questions(stored.exam_question_seed);
  tabpage_start.dw_note.of_replace(stored_notes);
  tabpage_exam.dw_exam_detail.of_show_questions(count, count);

  of_set_question(1);
  of_grade_exam(false);
}

void u_tab_exam::of_retake_exam() {
  const history_list& attempts = tabpage_history.dw_exam_history;
  if (attempts.getselectedrow() == 0) {
    messagebox("Retake Exam", "Please select an exam to retake");
    return;
  }
  const stored_attempt stored = attempts.of_attempt(attempts.getselectedrow());
  if (stored.all_correct) {
    messagebox("Retake Exam", "There are no incorrect questions to take for this exam!");
    return;
  }
  if (tabpage_history.dw_retake.retrieve({stored.exam_result_id}) <= 0) {
    messagebox(program_name(), "Error in retrieving exam question.");
    return;
  }

  of_reset();
  attempt_.ib_retake_exam = true;
  attempt_.ii_exam_id = stored.exam_id;
  ue_retrieve();
  u_dw& catalogue = tabpage_enquiry.dw_enquiry_list;
  catalogue.setrow(catalogue.findvalue("exam_id", stored.exam_id));
  if (tabpage_exam.dw_exam_detail.rowcount() == 0) return ue_reset();  // the exam is gone

  tabpage_enquiry.setEnabled(false);
  selecttab(exam_options);
  tabpage_exam.dw_exam_detail.setFocus();
}
