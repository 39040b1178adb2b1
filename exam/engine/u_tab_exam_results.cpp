// How the exam engine records an attempt and grades it.
#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/engine/u_tab_exam.h"
#include "exam/pages/page_style.h"
#include "foundation/application/failure_notice.h"
#include "foundation/windows/w_master.h"

using namespace exam_engine;

// The draw is committed at once: the counter must not stay locked for the length of an exam.
int u_tab_exam::of_generate_key() {
  if (attempt_.il_exam_result_id != 0) return success;
  const int id = gnv_app->of_generate_key("result_id").toInt();
  const QString problem = "The exam cannot be started: no attempt id could be drawn.";
  if (SQLCA->of_endtran(id != 0, program_name(), problem) != success) return failure;
  attempt_.il_exam_result_id = id;
  return success;
}

bool u_tab_exam::of_attempt_unsaved() const {
  if (attempt_.il_exam_result_id == 0 || attempt_.ib_exam_graded) return false;
  return tabpage_review.dw_exam_results.has_pending_changes() ||
         tabpage_start.dw_exam_answers.of_check_answer().answered() || !tabpage_notes.of_note().isEmpty();
}

// Records the question on display, and keeps the count of correct answers in step with the rows.
judgement u_tab_exam::of_set_result() {
  const judgement given = tabpage_start.dw_exam_answers.of_check_answer();
  const int row = of_position();
  if (attempt_.ib_exam_graded || row == 0) return given;

  of_add_results_up_to(row);
  u_dw& results = tabpage_review.dw_exam_results;
  const QString note = tabpage_notes.of_note();
  attempt_.ii_current_correct += given.correct() - (results.getitem(row, "user_correct") == "Y");
  results.setitem(row, "user_answered", flag(given.answered()));
  results.setitem(row, "user_correct", flag(given.correct()));
  results.setitem(row, "user_answer_id", given.il_user_answer);
  results.setitem(row, "question_review", flag(tabpage_start.cbx_review.isChecked()));
  results.setitem(row, "question_note", flag(!note.isEmpty()));
  if (!note.isEmpty()) tabpage_start.dw_note.of_set_note(results, row, note);
  return given;
}

// Puts back what was recorded for the question on display; a question without a record starts blank.
void u_tab_exam::of_get_result() {
  const u_dw& results = tabpage_review.dw_exam_results;
  const int row = of_position();
  tabpage_start.dw_exam_answers.of_choose(results.getitem(row, "user_answer_id").to_int());
  tabpage_start.cbx_review.setChecked(results.getitem(row, "question_review") == "Y");
  const bool noted = results.getitem(row, "question_note") == "Y";
  tabpage_notes.of_show_note(noted ? tabpage_start.dw_note.of_get_note(results, row) : QString());
}

void u_tab_exam::of_add_results_up_to(int position) {
  result_list& results = tabpage_review.dw_exam_results;
  while (results.rowcount() < position) results.of_add_unanswered(attempt_, tabpage_start.dw_exam_question);
}

void u_tab_exam::of_pad_exam() { of_add_results_up_to(attempt_.ii_question_total); }

void u_tab_exam::of_record_at_close() {
  if (!of_close_record_due()) return;
  tabpage_review.dw_exam_results.setfilter({});
  tabpage_notes.of_check_note();
  of_set_result();
  of_pad_exam();
}

void u_tab_exam::of_end_exam() {
  const QString question = "Are you sure you want to grade the exam now ?\r\nThis will complete the exam.";
  if (!attempt_.ib_exam_graded &&
      messagebox("Grade Exam", question, box_icon::question, box_buttons::yes_no) != reply::yes) {
    return;
  }
  of_set_result();
  of_pad_exam();
  of_set_status_bar();
  if (of_grade_exam(true) == failure) return;
  messagebox("Grade Exam", "To start a new exam, click on the 'Clear' button then the 'Open' button.");
}

// The score comes from the stored rows. Gives `failure` when they could not be saved, which leaves the
// attempt open, or could not be read back. Either way it can be graded again.
int u_tab_exam::of_grade_exam(bool ab_save) {
  const ui::busy_pointer busy;
  if (ab_save && of_getparentwindow()->pfc_save() < 0) return failure;
  of_set_graded(true);
  attempt_.ii_max_question = attempt_.ii_question_total;
  of_set_status_bar();
  tabpage_start.clock.of_stop();

  if (!tabpage_grade.of_show(attempt_.il_exam_result_id, of_pass_mark()) ||
      (ab_save && tabpage_history.dw_exam_history.retrieve() <= 0)) {
    if (SQLCA->sqlcode != sql::error) return no_action;
    post_failure_notice("Grade Exam", "The attempt is stored, but its grade could not be read.");
    return failure;
  }
  tabpage_grade.setEnabled(true);
  tabpage_history.setEnabled(true);
  selecttab(grade);
  return success;
}

void u_tab_exam::of_set_graded(bool graded) {
  attempt_.ib_exam_graded = graded;
  tabpage_start.dw_exam_answers.setEnabled(!graded);
  tabpage_start.cbx_review.setEnabled(!graded);
  tabpage_notes.rte_notes.setdisplayonly(graded);
}

// A replay may be of another exam than the one whose options are loaded.
std::optional<int> u_tab_exam::of_pass_mark() const {
  if (tabpage_exam.dw_exam_detail.getitem(1, "exam_id") == attempt_.ii_exam_id) return options_.ii_pass_mark;
  return SQLCA->select_value("SELECT passing_score FROM exam WHERE exam_id = ?", {attempt_.ii_exam_id})
      .as_int();
}
