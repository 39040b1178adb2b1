/*
 * Drives the history page of an exam sheet: replaying, retaking and deleting graded attempts. The
 * helpers build up attempts on one sheet, and the tests then pick one by its line in the history,
 * counted from 1. Several tests change the tables directly between two steps, to see which facts
 * come from the stored attempt and which from the exam as it is now. Deletions stay on the sheet
 * until something saves them.
 */
#include "engine_test.h"

namespace {

class exam_history : public engine_test {
 protected:
  // The pattern has one sign per question from the first on: + for a right answer, - for a wrong
  // one and . for none. Questions beyond its end stay unanswered.
  exam_driver graded_exam(const exam_plan& plan, const QString& pattern) {
    exam_driver exam = start_exam(plan);
    exam.answer(pattern);
    exam.grade();
    return exam;
  }

  // A further attempt on the same sheet.
  static void take(exam_driver& exam, const QString& name, const QString& pattern) {
    exam.start_over();
    exam.start(name);
    exam.answer(pattern);
    exam.grade();
  }

  void delete_line(exam_driver& exam, int line, int choice) {
    exam.go_to(page::history);
    act::click(exam.history(), line, "user_name");
    // The answer has to be lined up before the menu command, which raises the question while it
    // runs.
    user.expect_message("the selected exam", choice);
    act::menu("Delete");
  }

  static QString on_display(const exam_driver& exam) {
    // The three texts go in with a single call, so a percent sign in one of them is not taken for
    // the place of another.
    return QString("%1 %2 %3 %4 %5")
        .arg(exam.title(), exam.question(), exam.answers().join('|'))
        .arg(exam.chosen())
        .arg(exam.start_page().cbx_review.isChecked());
  }
};
ON_BOTH_ENGINES(exam_history);

TEST_P(exam_history, a_replay_shows_a_shuffled_attempt_as_it_was_and_writes_nothing) {
  constexpr int questions = 8;
  exam_driver exam =
      start_exam({.questions = questions, .options = "random_questions = 'Y', random_answers = 'Y'"});
  QStringList first_time;
  for (int position = 1; position <= questions; ++position) {
    if (position > 1) exam.next();
    // Questions 4 and 8 are answered wrongly, which makes the 6 of 8 expected below. The review
    // box is ticked at 3 and 6.
    exam.choose_answer(position % 4 != 0);
    if (position % 3 == 0) act::click(exam.start_page().cbx_review);
    first_time << on_display(exam);
  }
  exam.grade();
  // Another attempt on the sheet, so that the replay has to bring the first one back instead of
  // showing what is still loaded.
  take(exam, "Test Exam", "-");

  QStringList writes;
  SQLCA->spy = [&](const QString& statement, const sql::arguments&) {
    // Records whatever is not a query, from the replay up to and including the closing of the
    // sheet.
    if (!statement.trimmed().startsWith("SELECT")) writes << statement;
  };
  exam.replay(1);
  EXPECT_EQ(exam.tab().selectedtab(), page::grade);
  EXPECT_EQ(exam.verdict(), "PASS");
  exam.go_to(page::start_exam);
  for (int position = 1; position <= questions; ++position) {
    if (position > 1) exam.next();
    EXPECT_EQ(on_display(exam), first_time[position - 1]);
  }
  EXPECT_EQ(exam.score_bar(), "Score: 6/8 [75%]");
  act::menu("Close");
  // The spy refers to a local list, so it must be gone before the test ends.
  SQLCA->spy = {};
  EXPECT_THAT(writes, ElementsAre());
}

TEST_P(exam_history, a_replay_goes_by_its_own_exam_and_by_the_questions_that_are_left) {
  add_exam(db, {.questions = 2, .name = "Strict", .options = "passing_score = 100"});
  exam_driver exam = graded_exam({.questions = 4, .options = "passing_score = 50"}, "+++-");
  take(exam, "Strict", "+-");
  // Question 1 leaves the exam and question 2 gets another category, so neither is found again. Of
  // "+++-" the last two remain, one right and one wrong: 50%, which passes by this exam's own 50
  // although Strict, taken last, asks for 100.
  db.execute("DELETE FROM exam_question WHERE exam_id = ? AND exam_question_no = 1", {made.exam_id});
  db.execute("UPDATE question SET category_id = 99 WHERE question_id = ?", {made.first_question_id + 1});
  exam.replay(1);
  EXPECT_EQ(exam.score_bar(), "Score: 1/2 [50%]");
  EXPECT_EQ(exam.verdict(), "PASS");

  // Leaves Strict without questions. Its replay must fail and keep the earlier replay on the
  // sheet.
  db.execute("DELETE FROM exam_question WHERE exam_id <> ?", {made.exam_id});
  user.expect_message("Error in retrieving exam question.");
  exam.replay(2);
  EXPECT_EQ(exam.tab().selectedtab(), page::history);
  EXPECT_THAT(act::shown(exam.results(), "question"), ElementsAre("Question 3", "Question 4"));
  EXPECT_EQ(exam.question(), "Question 3");
}

TEST_P(exam_history, a_retake_asks_what_was_missed_in_the_order_of_its_own_exam) {
  // Runs before the exam of this test is added, so that one keeps its questions in matrix order
  // while the exam already there is shuffled.
  db.execute("UPDATE exam SET random_questions = 'Y'");
  exam_driver exam = graded_exam({.questions = 9}, "+-+.");
  exam.retake(1);
  EXPECT_EQ(exam.tab().selectedtab(), page::exam_options);
  EXPECT_EQ(exam.enabled_pages(), "23");
  // Of nine questions 1 and 3 were right, which leaves seven.
  EXPECT_EQ(exam.options().describe("t_available_questions").content, " from 7");
  // Shuffled and back again: the order must return to that of the matrix.
  act::click(exam.options(), 1, "random_questions");
  act::click(exam.options(), 1, "random_questions");
  exam.go_to(page::start_exam);
  EXPECT_EQ(act::shown(exam.start_page().dw_exam_question, "exam_question_no").join(QString()), "2456789");
  // The third of the seven is question 5, the only one left for the next retake. Results keep the
  // question numbers of the full exam.
  exam.answer("++-++++");
  exam.grade();
  EXPECT_EQ(stored("exam_question_no", 2), "2456789");
  // The seven of the retake must not overwrite the number stored with the exam.
  EXPECT_EQ(db.count("exam", "total_questions = 9"), 1);

  exam.retake(2);
  exam.go_to(page::start_exam);
  EXPECT_EQ(exam.title() + exam.question(), " Question No: 1 of 1:Question 5");
  exam.answer("+");
  exam.grade();
  user.expect_message("There are no incorrect questions");
  exam.retake(3);

  // A retake needs the exam itself; without it the sheet falls back to the first page.
  db.execute("DELETE FROM exam WHERE exam_id = ?", {made.exam_id});
  exam.retake(1);
  EXPECT_EQ(exam.tab().selectedtab(), page::enquiry);
  EXPECT_EQ(exam.enabled_pages(), "1");
}

TEST_P(exam_history, a_retake_has_no_access_key) {
  exam_driver exam = graded_exam({.questions = 2}, "+-");
  exam.go_to(page::history);
  act::click(exam.history(), 1, "user_name");
  act::press(Qt::Key_R, Qt::AltModifier);
  EXPECT_EQ(exam.tab().selectedtab(), page::history);
  // The same line can be retaken by command, so the key press above did nothing for want of a key,
  // not of a selection.
  exam.retake(1);
  EXPECT_EQ(exam.tab().selectedtab(), page::exam_options);
}

TEST_P(exam_history, results_and_notes_are_deleted_together_at_the_next_save) {
  exam_driver exam = start_exam({.questions = 2});
  exam.write_note("Doomed");
  exam.go_to(page::start_exam);
  exam.grade();
  take(exam, "Test Exam", "+");
  take(exam, "Test Exam", "++");
  delete_line(exam, 3, reply::no);
  EXPECT_EQ(user.messages.back().default_button, reply::no);
  delete_line(exam, 1, reply::yes);
  // The lines move up after a deletion, so this is the second attempt. The third, answered "++",
  // is the one that stays.
  delete_line(exam, 1, reply::yes);
  // Nothing is sent yet, so no transaction may be left open while the user goes on.
  EXPECT_FALSE(SQLCA->in_transaction());
  exam.start_over();

  // Whichever of the two deletions fails, both tables must be as before: six results of three
  // attempts and one note.
  for (const auto& [step, report] : {std::pair("FROM exam_question_note", "Error in deleting exam."),
                                     std::pair("DELETE FROM exam_result", "could not be saved")}) {
    fail_once(step);
    user.expect_message("save changes", reply::yes);
    user.expect_message(report);
    act::menu("Close");
    EXPECT_EQ(db.count("exam_result"), 6);
    EXPECT_EQ(db.count("exam_question_note"), 1);
  }
  close_sheet(reply::yes);
  EXPECT_EQ(db.count("exam_result"), 2);
  EXPECT_EQ(stored("user_correct", 3), "YY");
  EXPECT_EQ(db.count("exam_question_note"), 0);
}

TEST_P(exam_history, grading_a_deleted_attempt_gives_no_verdict) {
  exam_driver exam = graded_exam({.questions = 1}, "+");
  delete_line(exam, 1, reply::yes);
  exam.go_to(page::start_exam);
  exam.grade();
  EXPECT_EQ(exam.tab().selectedtab(), page::start_exam);
  EXPECT_EQ(exam.verdict(), "");
  // The attempt was stored when it was first graded, so grading again carries out the pending
  // deletion and writes no new result.
  EXPECT_EQ(db.count("exam_result"), 0);
}

TEST_P(exam_history, a_replay_leaves_unsaved_options_to_be_saved) {
  exam_driver exam = load_exam({.questions = 2});
  exam.go_to(page::exam_options);
  // Changed before the start and not saved. The replay must not replace this with the stored
  // options.
  act::click(exam.options(), 1, "random_answers");
  exam.go_to(page::start_exam);
  exam.grade();
  exam.replay(1);
  exam.go_to(page::exam_options);
  act::menu("Save");
  EXPECT_EQ(db.value("SELECT random_answers FROM exam WHERE exam_id = ?", {made.exam_id}), "Y");
}

}  // namespace
