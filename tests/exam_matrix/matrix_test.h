#pragma once

#include <QTemporaryDir>

#include "exam/matrix/w_maint_exam_matrix.h"
#include "tests/support/app_test.h"

// The matrix sheet on a small bank: questions 1 to 8, the odd ones in "Accounts" and the even ones in
// "Scams", and question 9 in a category that does not exist. "Alpha" (2) has questions 1, 2 and 3 at
// positions 1, 2 and 5; "Beta" (3) has question 1; exam 1 has none. The next matrix id is 100.
class matrix_test : public app_test {
 protected:
  void SetUp() override;

  assigned_list& assigned() { return sheet->dw_maintenance; }
  unassigned_list& unassigned() { return sheet->dw_unassigned; }

  void choose_exam(const QString& name) { act::pick(sheet->dw_argument_dddw, 1, "exam_id", name); }
  void choose_category(const QString& name) {
    act::pick(sheet->dw_argument_assign_dddw, 1, "catagory_id", name);
  }
  void import_text(const QString& text);
  void import_rows(const QString& lines) { import_text("exam_id\texam_question_no\tquestion_id\n" + lines); }

  // Rows as "position:question", with blanks between them.
  QString listed();
  QString stored(int exam_id);
  // The ids of the unassigned questions.
  QString offered() { return act::shown(unassigned(), "question_id").join(u' '); }

  QPointer<w_maint_exam_matrix> sheet;
  QTemporaryDir folder;
};
