// How the exam engine loads an exam and applies its options.
#include <algorithm>

#include "exam/engine/ordering.h"
#include "exam/engine/question_lists.h"
#include "exam/engine/u_tab_exam.h"
#include "exam/pages/page_style.h"
#include "foundation/application/failure_notice.h"

using namespace exam_engine;

namespace {

// To the second, which is all that is shown and all that both databases keep alike.
QDateTime now() {
  const QDateTime moment = QDateTime::currentDateTime();
  return moment.addMSecs(-moment.time().msec());
}

}  // namespace

// The order of steps matters: the seed is drawn first, the options then decide whether questions
// and answers use it, and only then are the questions loaded in that order.
void u_tab_exam::of_load_exam(int exam_id) {
  // On its way to its own exam, a retake passes over the first of the catalogue.
  if (exam_id <= 0 || (attempt_.ib_retake_exam && exam_id != attempt_.ii_exam_id)) return;

  const ui::busy_pointer busy;
  options_form& exam = tabpage_exam.dw_exam_detail;
  attempt_.ii_exam_id = exam_id;
  const bool found = exam.retrieve({exam_id}) > 0;
  tabpage_exam.setEnabled(found);
  if (!found) return of_disable_attempt_pages();

  attempt_.il_exam_seed_temp = of_generate_seed();
  // The question total set here still counts the list loaded before. It is worked out again when
  // the Start Exam page is entered from the Enquiry or Exam Options page.
  of_set_exam_options();
  const int available = of_load_questions();
  if (available <= 0) return;

  tabpage_start.setEnabled(true);
  attempt_.idt_run_date = now();
  const int wanted = attempt_.ib_retake_exam ? available : options_.ii_questions_wanted.value_or(available);
  exam.of_show_questions(std::min(wanted, available), available);
}

// Fills the question list in the order of the question seed, and gives its length or `failure`.
int u_tab_exam::of_load_questions() {
  u_dw& questions = tabpage_start.dw_exam_question;
  int available = 0;
  // A retake copies the rows that `of_retake_exam` has already fetched, instead of querying the
  // whole exam.
  if (attempt_.ib_retake_exam) {
    replace_rows(questions, tabpage_history.dw_retake);
    available = questions.rowcount();
  } else {
    available = questions.retrieve({attempt_.ii_exam_id});
  }
  tabpage_start.of_order_questions(attempt_.il_question_seed);
  tabpage_start.of_load_answers(attempt_.il_exam_seed);

  if (available <= 0) {
    of_disable_attempt_pages();
    tabpage_exam.dw_exam_detail.of_show_no_questions();
  }
  // Zero means an exam without questions and is no error; only a negative count is reported.
  if (available < 0) post_failure_notice(program_name(), "Error in retrieving exam question.");
  return available;
}

void u_tab_exam::of_set_exam_options() {
  options_form& exam = tabpage_exam.dw_exam_detail;
  if (exam.rowcount() == 0) return;
  exam.accepttext();
  options_ = read_options(exam);
  tabpage_start.of_apply(options_);
  tabpage_grade.st_pass_display.setVisible(options_.is_show_pass_flag);
  // A graded attempt keeps its own total and seeds, which for a replay come from the stored
  // attempt.
  if (attempt_.ib_exam_graded) return;

  const int available = of_questions_available();
  // Asking for 50 of 30 questions gives 30, and no wish gives all.
  attempt_.ii_question_total = std::min(options_.ii_questions_wanted.value_or(available), available);
  attempt_.il_question_seed = of_seed_if(options_.is_random_questions);
  attempt_.il_exam_seed = of_seed_if(options_.is_random_answers);
}

// The row is written first, then read back so that the seeds follow the new flags, then the
// questions are reloaded with those seeds.
void u_tab_exam::of_apply_preset(preset mode) {
  write_preset(tabpage_exam.dw_exam_detail, mode, of_questions_available());
  of_set_exam_options();
  of_load_questions();
}

// Switching off and on again brings back the same order, since the seed drawn at loading is kept.
void u_tab_exam::of_set_random_questions(bool random) {
  attempt_.il_question_seed = of_seed_if(random);
  of_load_questions();
}

void u_tab_exam::of_set_random_answers(bool random) {
  attempt_.il_exam_seed = of_seed_if(random);
  tabpage_start.of_load_answers(attempt_.il_exam_seed);
}

void u_tab_exam::of_exam_saved() {
  const u_dw& exam = tabpage_exam.dw_exam_detail;
  // Clearing the flag here means that a later save of the same exam adds no second row to the
  // list.
  if (std::exchange(ib_new_exam, false)) {
    tabpage_enquiry.dw_enquiry_list.appendrow({exam.getitem(1, "exam_id"), exam.getitem(1, "exam_name")},
                                              dw::row_status::notmodified);
  }
  of_set_exam_options();
}
