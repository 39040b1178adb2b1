/*
 * Writes exams straight into the test database, with answers that can be foretold from the
 * question number. Ids are drawn first, the exam row is inserted and adjusted by the plan's
 * options, and then rows for questions, matrix and answers are gathered in one pass and inserted
 * table by table. The ids returned let a test address the rows.
 */
#include "tests/support/exam_fixtures.h"

namespace {

// The counter holds the next free id: at 50, drawing 10 returns 50 and stores 60, so the caller
// owns 50 to 59.
int draw_ids(test_database& db, const QString& key, int count) {
  const int first = db.value("SELECT key_value FROM key_sequence WHERE key_name = ?", {key}).to_int();
  db.execute("UPDATE key_sequence SET key_value = ? WHERE key_name = ?", {first + count, key});
  return first;
}

void insert(test_database& db, const QString& table, const QStringList& columns,
            const std::vector<sql::row>& rows) {
  // A plan with no questions or no answers leaves nothing to insert.
  if (rows.empty()) return;
  sql::transaction& connection = db.connection();
  EXPECT_EQ(connection.insert_rows(table, columns, rows), sql::ok) << connection.sqlerrtext.toStdString();
  connection.commit();
}

}  // namespace

made_exam add_exam(test_database& db, const exam_plan& plan) {
  const made_exam made{draw_ids(db, "exam_id", 1), draw_ids(db, "quest_id", plan.questions)};
  db.execute(
      "INSERT INTO exam (exam_id, exam_name, live_score, timer, timer_type, show_pass_flag, passing_score, "
      "total_questions, random_questions, show_category, answers_correct, answers_incorrect, total_answers, "
      "random_answers, disable_answers_tab) VALUES (?, ?, 'Y', 'N', 'T', 'Y', 75, ?, 'N', 'N', 'N', 'N', "
      "'N', "
      "'N', 'N')",
      {made.exam_id, plan.name, plan.questions});
  // The options are joined into the statement because they are whole assignments, which a bound
  // parameter cannot carry.
  if (!plan.options.isEmpty())
    db.execute("UPDATE exam SET " + plan.options + " WHERE exam_id = ?", {made.exam_id});

  int matrix_id = draw_ids(db, "matrix_id", plan.questions);
  int answer_id = draw_ids(db, "answer_id", plan.questions * plan.answers);
  std::vector<sql::row> questions, matrix, answers;
  for (int number = 1; number <= plan.questions; ++number) {
    const int id = made.first_question_id + number - 1;
    questions.push_back(
        {id, QString("Question %1").arg(number), 1, 1, 2 - number % 2, QString("Because %1").arg(number)});
    matrix.push_back({matrix_id++, made.exam_id, number, id});
    for (int order = 1; order <= plan.answers; ++order) {
      // The right order goes round: with 4 answers, questions 1 to 4 have it at 1 to 4, and
      // question 5 at 1 again.
      const bool right = order == (number - 1) % plan.answers + 1;
      answers.push_back({answer_id++, right ? QString("Right") : QString("Wrong %1").arg(order), id,
                         right ? "Y" : "N", order});
    }
  }
  insert(db, "question",
         {"question_id", "question_desc", "no_of_answers", "display_type", "category_id", "explanation"},
         questions);
  insert(db, "exam_question", {"exam_question_id", "exam_id", "exam_question_no", "question_id"}, matrix);
  insert(db, "answer", {"answer_id", "answer_desc", "question_id", "correct_answer", "answer_order"},
         answers);
  return made;
}
