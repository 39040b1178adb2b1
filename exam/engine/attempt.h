#pragma once

#include <QDateTime>

namespace exam_engine {

// One taking of an exam, from the moment the exam is loaded. Clearing the engine starts a fresh one.
struct attempt {
  int ii_exam_id = 0;
  int il_exam_result_id = 0;  // drawn on the first entry to the Start Exam page
  QDateTime idt_run_date;

  int il_exam_seed_temp = 0;  // drawn at loading; each of the next two is either this or 0
  int il_question_seed = 0;
  int il_exam_seed = 0;  // of the answer order

  int ii_question_total = 0;
  int ii_current_correct = 0;
  int ii_max_question = 1;  // the furthest question reached, and so the divisor of the live score

  bool ib_exam_started = false;
  bool ib_exam_graded = false;
  bool ib_retake_exam = false;
  bool ib_move_to_next_row = false;  // the Answer page is showing in place of the move after Next
};

}  // namespace exam_engine
