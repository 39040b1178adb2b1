/*
 * Checks what a graded or closed exam sheet writes to the database and what it keeps when writing
 * fails. Tests answer through the driver, then read the stored results as one letter or digit per
 * question in matrix order. Failures are provoked for one statement at a time; afterwards the
 * sheet must still be usable and a second try must store everything once. Attempts are numbered as
 * they start, so even one that stores nothing uses up a number.
 */
#include <QScopedValueRollback>

#include "engine_test.h"

namespace {

class exam_recording : public engine_test {};
ON_BOTH_ENGINES(exam_recording);

TEST_P(exam_recording, grading_counts_unvisited_questions_as_wrong_and_locks_the_attempt) {
  exam_driver exam = start_exam({.questions = 12, .options = "total_questions = 8"});
  // Eight of the twelve questions are asked. The fourth is passed over and the last three are
  // never reached, yet all eight get a result: 3 of 8 is 37.5, shown as 38%.
  exam.answer("++-.+");
  user.expect_message("grade the exam now", reply::no);
  act::click(exam.start_page().cb_end);
  EXPECT_EQ(db.count("exam_result"), 0);

  exam.grade();
  EXPECT_EQ(stored("user_correct"), "YYNNYNNN");
  EXPECT_EQ(stored("user_answered"), "YYYNYNNN");
  // An unanswered question is stored with answer 0.
  EXPECT_EQ(stored("user_answer_id"), "12101000");
  EXPECT_EQ(exam.score_bar(), "Score: 3/8 [38%]");
  EXPECT_EQ(exam.verdict(), "FAILED");
  const u_dw& report = exam.tab().tabpage_grade.dw_grade;
  EXPECT_EQ(act::shown(report, "c_score").first(), "38%");
  EXPECT_EQ(act::shown(report, "c_display_category").first(), "( 2 / 4 )");
  EXPECT_EQ(act::shown(report, "c_display_category").last(), "( 1 / 4 )");

  exam.go_to(page::start_exam);
  exam.choose(3);
  // The answer given before grading stands.
  EXPECT_EQ(exam.chosen(), 1);
  exam.write_note("Too late");
  EXPECT_EQ(exam.note(), "");
  exam.go_to(page::start_exam);
  exam.back();
  // Neither grading again nor closing may add a second set of results, so the count stays at
  // eight.
  exam.grade();
  act::menu("Close");
  EXPECT_EQ(db.count("exam_result"), 8);
}

TEST_P(exam_recording, a_note_of_any_length_stays_with_its_question) {
  exam_driver exam = start_exam({.questions = 3});
  const auto has_tick = [&] {
    // Tabs count from 0 here, so this is the fourth one.
    return exam.tab().bar().tabButton(3, QTabBar::RightSide)->objectName() == "tick.bmp";
  };
  const QString long_text = QString("Straße ").repeated(6000);
  exam.write_note("First");
  exam.go_to(page::start_exam);
  EXPECT_TRUE(has_tick());
  exam.next();
  EXPECT_FALSE(has_tick());
  // Pasted into the control with 42000 characters. Going back has to take it up for question 2
  // before question 1 shows its own note.
  exam.tab().tabpage_notes.rte_notes.pastertf(long_text);
  exam.back();
  EXPECT_EQ(exam.note(), "First");
  EXPECT_TRUE(has_tick());

  exam.go_to(page::exam_options);
  act::click(exam.options(), 1, "live_score");
  act::menu("Save");
  // Saving the options must not store a note of an attempt that is still open.
  EXPECT_EQ(db.count("exam_question_note") + db.count("exam_result"), 0);
  exam.go_to(page::start_exam);
  exam.grade();
  EXPECT_EQ(stored("question_note"), "YYN");
  exam.replay(1);
  exam.go_to(page::start_exam);
  exam.next();
  EXPECT_EQ(exam.note(), long_text);
}

TEST_P(exam_recording, a_failed_grading_can_be_tried_again) {
  exam_driver exam = start_exam({.questions = 4});
  exam.write_note("Mine");
  exam.go_to(page::start_exam);
  exam.answer("++-");
  // The attempt is written in several steps, and each one fails in turn. The pages and the score
  // must stay as before grading.
  for (const char* step : {"exam_question_note", "INTO exam_result", "COMMIT"}) {
    fail_once(step);
    user.expect_message("grade the exam now", reply::yes);
    user.expect_message("could not be saved");
    act::click(exam.start_page().cb_end);
    EXPECT_EQ(exam.enabled_pages(), "23456") << step;
    EXPECT_EQ(exam.score_bar(), "Score: 2/3 [67%]") << step;
  }
  // The sheet still stands on question 3, whose wrong answer becomes right. This also shows that a
  // failed grading does not lock the attempt.
  exam.choose_answer(true);
  exam.grade();
  EXPECT_EQ(stored("user_correct"), "YYYN");
  // One note, so the failed tries have left no copies.
  EXPECT_EQ(db.count("exam_question_note"), 1);
  EXPECT_EQ(exam.verdict(), "PASS");
}

TEST_P(exam_recording, an_attempt_does_not_start_without_an_id_and_draws_only_one) {
  // Numbers beyond the range of 16 bits, for both the exam and the attempt.
  db.execute("UPDATE key_sequence SET key_value = 70000 WHERE key_name IN ('result_id', 'exam_id')");
  exam_driver exam = load_exam({.questions = 2});
  exam.go_to(page::exam_options);
  for (const char* step : {"UPDATE key_sequence", "COMMIT"}) {
    fail_once(step);
    user.expect_message("cannot be started");
    exam.go_to(page::start_exam);
    EXPECT_FALSE(SQLCA->in_transaction());
  }
  // Random answers can be changed only before the start, so this also shows that the failed starts
  // did not count as one.
  act::click(exam.options(), 1, "random_answers");
  act::menu("Save");
  EXPECT_EQ(db.count("exam", "random_answers = 'Y'"), 1);

  exam.go_to(page::start_exam);
  // Leaving the questions and returning continues the same attempt; a second number would make the
  // key 70002.
  exam.go_to(page::exam_options);
  exam.go_to(page::start_exam);
  EXPECT_EQ(db.value("SELECT key_value FROM key_sequence WHERE key_name = 'result_id'"), 70001);
  exam.grade();
  EXPECT_EQ(db.count("exam_result", "exam_result_id = 70000 AND exam_id = 70000"), 2);
}

TEST_P(exam_recording, an_exam_of_more_than_32767_questions_is_stored_whole) {
  exam_driver exam = start_exam({.questions = 33000, .answers = 1, .options = "random_questions = 'Y'"});
  exam.answer("++");
  exam.grade();
  EXPECT_EQ(exam.score_bar(), "Score: 2/33000 [0%]");
  // A question number kept in 16 bits would end at 32767, and the rows beyond it would fall
  // outside this range.
  EXPECT_EQ(db.count("exam_result", "exam_question_no BETWEEN 1 AND 33000"), 33000);
}

TEST_P(exam_recording, two_users_take_an_exam_at_once_without_waiting) {
  // Has started and so holds attempt 1, but stays open and ungraded while the other user works.
  exam_driver mine = start_exam({.questions = 3});
  mine.answer("+-");

  // The second user has a sheet and a connection of her own.
  db.add_login("ann", "secret");
  n_tr other;
  ASSERT_EQ(other.connect(db.source(), "ann", "secret"), sql::ok);
  {
    // The sheet's code uses the global transaction. It points to her connection for this block and
    // is put back at its end, however the block is left.
    const QScopedValueRollback<n_tr*> as_ann(SQLCA, &other);
    exam_driver hers(user);
    hers.start();
    hers.answer("+++");
    hers.grade();
    act::menu("Close");
  }

  // Menu commands go to the active sheet, so mine has to come to the front again.
  frame().of_activate(static_cast<w_sheet*>(mine.tab().of_getparentwindow()));
  mine.grade();
  EXPECT_EQ(stored("user_correct", 1), "YNN");
  EXPECT_EQ(stored("user_correct", 2), "YYY");
  EXPECT_THAT(act::shown(mine.history(), "c_score"), ElementsAre("33%", "100%"));
}

TEST_P(exam_recording, closing_stores_the_whole_attempt_even_from_a_filtered_review) {
  exam_driver exam = start_exam({.questions = 5});
  exam.answer("-++");
  exam.go_to(page::review);
  // Only questions 2 and 3 remain visible. The failed close must leave the filter in place, and
  // the next one must store the hidden rows as well.
  act::click(exam.tab().tabpage_review.dw_review_filter, 1, "correct");
  fail_once("COMMIT");
  user.expect_message("save changes", reply::yes);
  user.expect_message("could not be saved");
  act::menu("Close");
  EXPECT_THAT(act::shown(exam.results(), "exam_question_no"), ElementsAre("2", "3"));

  close_sheet(reply::yes);
  EXPECT_FALSE(exam.is_open());
  EXPECT_EQ(stored("user_correct"), "NYYNN");
}

TEST_P(exam_recording, closing_on_the_first_question_asks_only_when_something_would_be_lost) {
  exam_driver untouched = start_exam({.questions = 2});
  act::menu("Close");
  EXPECT_FALSE(untouched.is_open());

  exam_driver answered(user);
  answered.start();
  answered.choose_answer(true);
  close_sheet(reply::yes);
  // Attempt 1 was the untouched one, closed without a question and without results.
  EXPECT_EQ(stored("user_correct", 2), "YN");

  exam_driver noted(user);
  noted.start();
  // The page is not left before closing, so the close itself has to collect the text.
  noted.write_note("Still on the page");
  close_sheet(reply::yes);
  EXPECT_EQ(stored("question_note", 3), "YN");
  EXPECT_EQ(db.count("exam_question_note", "exam_note LIKE '%Still on the page%'"), 1);
  // Two questions each for the answered and the noted attempt.
  EXPECT_EQ(db.count("exam_result"), 4);
}

TEST_P(exam_recording, after_a_cancelled_close_save_stores_the_options_and_no_attempt) {
  exam_driver exam = start_exam({});
  exam.answer("++");
  exam.go_to(page::exam_options);
  act::click(exam.options(), 1, "answers_correct");
  close_sheet(reply::cancel);
  // Save on the options page stores the changed option but not the two answers given.
  act::menu("Save");
  EXPECT_EQ(db.count("exam", "answers_correct = 'Y'"), 1);
  user.expect_message("discarded", reply::cancel_of_two);
  act::menu("Clear");
  close_sheet(reply::no);
  EXPECT_EQ(db.count("exam_result"), 0);
}

TEST_P(exam_recording, closing_with_a_new_exam_stores_no_attempt) {
  exam_driver exam(user);
  act::menu("New");
  // Goes to whatever has the focus, which after New is the field for the name.
  act::type("Mine");
  close_sheet(reply::yes);
  EXPECT_EQ(db.count("exam"), 2);
  EXPECT_EQ(db.count("exam_result"), 0);
}

}  // namespace
