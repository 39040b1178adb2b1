/*
 * Fills the small bank and opens the matrix sheet on it before each test, and turns rows into
 * short texts for comparison. The data must be in place before the logon and the opening of the
 * sheet, which the tests then work on.
 */
#include "matrix_test.h"

#include <QFile>

void matrix_test::SetUp() {
  for (const char* table : {"exam_question", "question"}) db.execute(QString("DELETE FROM ") + table);
  // Odd ids give category 1 and even ones 2, as 2 - 3 % 2 is 1; question 9 gets the unknown 99.
  for (int id = 1; id <= 9; ++id) {
    db.execute(
        "INSERT INTO question (question_id, question_desc, no_of_answers, category_id) VALUES (?, ?, 1, ?)",
        {id, QString("Question %1?").arg(id), id == 9 ? 99 : 2 - id % 2});
  }
  db.execute("INSERT INTO exam (exam_id, exam_name) VALUES (2, 'Alpha'), (3, 'Beta')");
  db.execute("INSERT INTO exam_question VALUES (1, 2, 1, 1), (2, 2, 2, 2), (3, 2, 5, 3), (4, 3, 1, 1)");
  db.execute("UPDATE key_sequence SET key_value = 100 WHERE key_name = 'matrix_id'");
  log_on();
  ASSERT_EQ(frame().of_open("w_maint_exam_matrix"), success);
  settle();
  sheet = qobject_cast<w_maint_exam_matrix*>(frame().getactivesheet());
}

void matrix_test::import_text(const QString& text) {
  QFile file(folder.filePath("matrix.txt"));
  // A failure here ends only this function; the calling test goes on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  file.close();
  user.expect_file_dialog(file.fileName());
  act::menu("Import File");
}

// Keeps the order on the screen, so comparing with stored() also checks the sorting.
QString matrix_test::listed() {
  QStringList rows = act::shown(assigned(), "exam_question_no");
  const QStringList questions = act::shown(assigned(), "question_id");
  for (int index = 0; index < rows.size(); ++index) rows[index] += ":" + questions[index];
  return rows.join(u' ');
}

// Sorted by position, then by question, whatever order the rows were saved in.
QString matrix_test::stored(int exam_id) {
  QStringList rows;
  for (const sql::row& each :
       db.rows("SELECT exam_question_no, question_id FROM exam_question WHERE exam_id = ? ORDER BY 1, 2",
               {exam_id})) {
    rows << each[0].to_string() + ":" + each[1].to_string();
  }
  return rows.join(u' ');
}
