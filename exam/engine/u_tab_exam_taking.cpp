// How the exam engine moves from question to question. Each move records the question that it leaves.
#include <algorithm>

#include "exam/engine/u_tab_exam.h"
#include "runtime/ui/dialogs.h"

using namespace exam_engine;

// Scores the question on screen, shows the running score, and only then changes the current row,
// so the order of calls in each move matters. Next goes through of_advance, or first through the
// Answer page when the options ask for an explanation; prior and direct jumps go through
// of_goto_row. These paths meet in of_set_question, which selects the row and then loads its
// title, answers and earlier result. The attempt_ state carries the score, the furthest question
// and the pending move between calls.
void u_tab_exam::of_move_to_next_row() {
  const bool correct = of_set_result().correct();
  of_set_status_bar();
  const bool explain = correct ? options_.is_show_answers_correct : options_.is_show_answers_incorrect;
  // A graded exam never stops for an explanation, whatever the options say.
  if (!explain || attempt_.ib_exam_graded) return of_advance();

  // The only way on from the Answer page is back to Start Exam, which makes the move.
  attempt_.ib_move_to_next_row = true;
  // These three pages stay closed until of_advance opens them again.
  tabpage_exam.setEnabled(false);
  tabpage_notes.setEnabled(false);
  tabpage_review.setEnabled(false);
  tabpage_answer.setEnabled(true);
  selecttab(answer);
}

void u_tab_exam::of_advance() {
  tabpage_exam.setEnabled(true);
  tabpage_notes.setEnabled(true);
  tabpage_review.setEnabled(true);
  // Positions count from 1: with 60 questions, 59 still moves to 60, while 60 falls through to the
  // prompt.
  if (of_position() < attempt_.ii_question_total) return of_set_question(of_position() + 1);

  const int choice = messagebox("Exam Completed", "Click 'Yes' to Review Exam or 'No' to Grade Exam ?",
                                box_icon::question, box_buttons::yes_no_cancel);
  // On Cancel neither test holds, and the user stays on the last question.
  if (choice == reply::yes) selecttab(review);
  if (choice == reply::no) of_grade_exam(true);
}

// From question 1 the target is max(0, 1) = 1, so the result is recorded but nothing is reloaded.
void u_tab_exam::of_move_to_prior_row() { of_goto_row(std::max(of_position() - 1, 1)); }

void u_tab_exam::of_goto_row(int position) {
  of_set_result();
  of_set_status_bar();
  if (position != of_position()) of_set_question(position);
}

void u_tab_exam::of_set_question(int position) {
  // The row is set first, because the title below reads of_position().
  tabpage_start.dw_exam_question.setrow(position);
  of_set_question_title();
  tabpage_start.of_load_answers(attempt_.il_exam_seed);
  of_get_result();
}

void u_tab_exam::of_set_question_title() {
  const auto item = [this](const char* column) {
    return tabpage_start.dw_exam_question.getitem(of_position(), column).to_string();
  };
  QString title = QString(" Question No: %1 of %2:").arg(of_position()).arg(attempt_.ii_question_total);
  if (options_.is_show_total_answers) title += " Select the correct " + item("no_of_answers") + " answer(s)";
  if (options_.is_show_category) title += " [" + item("category_desc") + "]";
  tabpage_start.gb_question.settitle(title);
}

void u_tab_exam::of_set_status_bar() {
  // Going back never lowers this: after question 7, a return to 3 still shows the score against 7.
  attempt_.ii_max_question = std::max(attempt_.ii_max_question, of_position());
  tabpage_start.of_show_score(attempt_.ii_current_correct, attempt_.ii_max_question);
}

void u_tab_exam::of_set_explanation() {
  tabpage_answer.of_show(tabpage_start.dw_exam_question, tabpage_start.dw_exam_answers.of_check_answer());
  // Continue shows only while a move to the next question is waiting.
  tabpage_answer.st_continue.setVisible(attempt_.ib_move_to_next_row);
}
