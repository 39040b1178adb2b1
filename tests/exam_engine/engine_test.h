#pragma once

#include "tests/support/exam_driver.h"

using page = exam_driver::page;
using testing::ElementsAre;

class engine_test : public app_test {
 protected:
  // Each opens a sheet after it has made the exam.
  exam_driver load_exam(const exam_plan& plan) {
    made = add_exam(db, plan);
    exam_driver exam(user);
    exam.load(plan.name);
    return exam;
  }

  exam_driver start_exam(const exam_plan& plan) {
    exam_driver exam = load_exam(plan);
    exam.go_to(page::start_exam);
    return exam;
  }

  // A column of the stored results in matrix order, run together, as in "YNN".
  QString stored(const QString& column, int attempt = 1) {
    QString values;
    const QString query =
        "SELECT " + column + " FROM exam_result WHERE exam_result_id = ? ORDER BY exam_question_no";
    for (const sql::row& row : db.rows(query, {attempt})) values += row.front().to_string();
    return values;
  }

  void close_sheet(int choice) {
    user.expect_message("Do you want to save changes?", choice);
    act::menu("Close");
  }

  made_exam made{};
};
