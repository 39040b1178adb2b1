// How the pages of the question bank stay on one question.
#include <QScopedValueRollback>

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/question_bank/u_tab_load_exam.h"
#include "exam/question_bank/w_mt_load_exam.h"
#include "foundation/application/failure_notice.h"
#include "runtime/ui/dialogs.h"

namespace {

// of_set_answers shows no buttons at all for a question with more answers than this.
constexpr int most_answer_buttons = 5;
// Only answers 1 to 4 have a text column, q1 to q4, so of_set_explanation shows an empty text for
// a fifth.
constexpr int lettered_answers = 4;

}  // namespace

// The form keeps the changes to all its questions, but the answer grid holds those of one only.
bool u_tab_load_exam::of_may_leave_question() {
  // Text still being typed is taken in first, so that it counts as a pending change below. An
  // entry that is refused keeps the user on the question.
  if (dw_exam_question.accepttext() != success || dw_explanation_edit.accepttext() != success ||
      dw_answer_edit.accepttext() != success) {
    return false;
  }
  if (!dw_answer_edit.has_pending_changes()) return true;

  // The save below may fail on another question, and want to go there.
  if (asking_to_leave_) return false;
  const QScopedValueRollback guard(asking_to_leave_, true);
  const int answer = w_master::of_askmodified();
  // Rereading the answers throws away the edits that the user chose not to keep.
  if (answer == reply::no) of_retrieve_answers();
  // Any reply other than yes or no, such as cancel, stays on the question.
  return answer == reply::no || (answer == reply::yes && iw_parent.pfc_save() != failure);
}

void u_tab_load_exam::of_step(int rows) {
  const int row = dw_enquiry_list.getrow() + rows;
  // A step past either end leaves the list where it is.
  if (row >= 1 && row <= dw_enquiry_list.rowcount()) dw_enquiry_list.scrolltorow(row);
  if (selectedtab() == preview_page) of_set_explanation();
}

void u_tab_load_exam::of_follow_list() {
  if (dw_enquiry_list.getrow() > 0) of_enable_question_pages(of_set_question(dw_enquiry_list.of_stored_id()));
}

void u_tab_load_exam::of_go_to_question(const scalar& question_id) {
  if (const int row = dw_enquiry_list.findvalue("question_id", question_id)) dw_enquiry_list.scrolltorow(row);
  if (of_set_question(question_id)) of_enable_question_pages(true);
}

// The row found in the question form is used for both explanation views too, so all three must
// hold the same questions in the same order.
bool u_tab_load_exam::of_set_question(const scalar& question_id) {
  const int row = dw_exam_question.findvalue("question_id", question_id);
  return row > 0 && dw_exam_question.scrolltorow(row) == success &&
         dw_explanation.scrolltorow(row) == success && dw_explanation_edit.scrolltorow(row) == success;
}

void u_tab_load_exam::of_refresh_pages() {
  of_follow_list();
  of_retrieve_answers();
}

void u_tab_load_exam::of_retrieve_answers() {
  const auto id = dw_exam_question.of_question_id();
  // Both grids are emptied before the id is checked, so a form without a question does not go on
  // showing the last one's answers.
  dw_exam_answers.reset();
  dw_answer_edit.reset();
  dw_answer_edit.modify("t_question_id").content = scalar(id).to_string();
  if (!id) return;
  if (dw_exam_answers.retrieve({*id}) <= 0) {
    post_failure_notice(gnv_app->iapp_object.displayname, "Error in retrieving question answers.");
    return;
  }
  // Comes after a retrieve that brought a row, because of_set_answers writes to row 1.
  of_set_answers(*id);
  dw_answer_edit.retrieve({*id});
}

void u_tab_load_exam::of_set_answers(int question_id) {
  const int count =
      SQLCA->select_value("SELECT COUNT(1) FROM answer WHERE question_id = ?", {question_id}).to_int();
  if (SQLCA->sqlcode == gnv_app->sqlcode_error) {
    return post_failure_notice("", "Error encountered in retrieving answer options.");
  }
  // Five answers give five buttons and a height of 5 * answer_spacing; six give none and a height
  // of 0.
  const int shown = count <= most_answer_buttons ? count : 0;
  dw::object& buttons = dw_exam_answers.modify("display_answer_rb");
  buttons.place.height = shown * answer_spacing;
  buttons.edit.codes.clear();
  for (int order = 1; order <= shown; ++order) buttons.edit.codes.push_back({"", QString::number(order)});
  dw_exam_answers.setitem(1, "display_answer_rb", dw_exam_answers.getitem(1, "answer"));
}

void u_tab_load_exam::of_set_explanation() {
  const auto order = dw_exam_answers.getitemnumber(1, "answer");
  // A null order, where no answer is set, has no text either. Order 2 takes its text from q2.
  const bool has_text = order && *order >= 1 && *order <= lettered_answers;
  dw_answer_display.setitem(1, "correct_answer", order);
  dw_answer_display.setitem(1, "correct_answer_text",
                            has_text ? dw_exam_answers.getitem(1, QString("q%1").arg(*order)) : scalar(""));
}
