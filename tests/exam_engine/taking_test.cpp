/*
 * Plays generated exams through the pages as a user would, and compares what is shown and stored
 * with fixed texts. An exam_driver gives answers from a string of signs: plus for a right answer,
 * minus for a wrong one and a dot to leave the question as it is. It moves on between the signs
 * but not after the last. Messages and failures must be announced before the step that raises
 * them. Stored columns come back as one string over the questions, so "YNNNN" covers five of them.
 */
#include "engine_test.h"
#include "runtime/ui/look.h"
#include "runtime/view/band_layout.h"
#include "runtime/view/text_block.h"

namespace {

class exam_taking : public engine_test {
 protected:
  // Joins five fields in a fixed order: the status, then letter and text of the user's answer,
  // then letter and text of the correct one. A field without a value must still yield an empty
  // text, or the later ones would shift in the comparisons.
  static QStringList answer_panel(const exam_driver& exam) {
    QStringList texts;
    for (const char* name :
         {"status", "c_user_letter", "user_answer_text", "c_correct_letter", "correct_answer_text"}) {
      texts << act::shown(exam.tab().tabpage_answer.dw_answer_display, name);
    }
    return texts;
  }

  // Fires the timer object by hand, so no test waits for real seconds. The face is read once,
  // after the last tick.
  static QString face_after(const exam_driver& exam, int ticks) {
    while (ticks-- > 0) exam.start_page().clock.itmg_timer.inv_single->tick();
    return exam.start_page().st_timer.text();
  }
};
ON_BOTH_ENGINES(exam_taking);

TEST_P(exam_taking, the_live_score_follows_changed_answers) {
  exam_driver exam = start_exam({.questions = 5, .options = "total_answers = 'Y', show_category = 'Y'"});
  // Three signs leave the exam on question 3, so the box is ticked there and the step back shows
  // question 2 with its wrong choice. Two of three are right, 67% when rounded; questions 4 and 5
  // do not count yet.
  exam.answer("+-+");
  exam.start_page().cbx_review.setChecked(true);
  exam.back();
  EXPECT_EQ(exam.title(), " Question No: 2 of 5: Select the correct 1 answer(s) [Scams and Phishing]");
  EXPECT_EQ(exam.score_bar(), "Score: 2/3 [67%]");
  EXPECT_EQ(exam.chosen(), 1);
  EXPECT_FALSE(exam.start_page().cbx_review.isChecked());

  // With question 2 corrected the score is 3 of 3. The second step back finds nothing before
  // question 1, so the next signs start there: one wrong answer gives 2 of 3, and the dots lead to
  // question 3, whose tick is still set.
  exam.choose_answer(true);
  exam.back();
  exam.back();
  EXPECT_EQ(exam.score_bar(), "Score: 3/3 [100%]");
  exam.answer("-..");
  EXPECT_EQ(exam.score_bar(), "Score: 2/3 [67%]");
  EXPECT_TRUE(exam.start_page().cbx_review.isChecked());
}

TEST_P(exam_taking, learn_mode_explains_a_wrong_answer_and_then_moves_on_once) {
  exam_driver exam =
      start_exam({.questions = 3, .options = "answers_incorrect = 'Y', disable_answers_tab = 'Y'"});
  exam.answer("+-");
  // Leaving question 2 with a wrong answer opens the answer page, and until the user returns only
  // that page and the exam page are enabled. The return itself moves on to question 3, with no
  // further step needed.
  exam.next();
  EXPECT_EQ(exam.tab().selectedtab(), page::answer);
  EXPECT_EQ(exam.enabled_pages(), "35");
  EXPECT_THAT(answer_panel(exam), ElementsAre("INCORRECT", "A)", "Wrong 1", "B)", "Right"));
  const u_dw& explanation = exam.tab().tabpage_answer.dw_explanation;
  EXPECT_THAT(act::shown(explanation, "c_category"), ElementsAre("2 - Scams and Phishing"));
  EXPECT_THAT(act::shown(explanation, "explanation"), ElementsAre("Because 2"));

  exam.go_to(page::start_exam);
  EXPECT_EQ(exam.question(), "Question 3");
  EXPECT_EQ(exam.enabled_pages(), "2346");
  // Question 3 is left without an answer. It counts as incorrect, with the user's fields empty,
  // and it enters the score: 1 of 3.
  exam.next();
  EXPECT_THAT(answer_panel(exam), ElementsAre("INCORRECT", "", "", "C)", "Right"));
  user.expect_message("Click 'Yes' to Review Exam", reply::yes);
  exam.go_to(page::start_exam);
  EXPECT_EQ(exam.tab().selectedtab(), page::review);
  EXPECT_EQ(exam.score_bar(), "Score: 1/3 [33%]");
}

TEST_P(exam_taking, a_whole_exam_goes_by_keyboard) {
  add_exam(db, {.questions = 3, .options = "answers_incorrect = 'Y'"});
  exam_driver exam(user);
  act::press(Qt::Key_Down);
  for (int step = 0; step < 2; ++step) act::press(Qt::Key_Tab, Qt::ControlModifier);
  // Down picks the first answer, which is right for question 1. Page Down and End must neither
  // change it nor leave the question. The first Return then moves on, and the second leaves
  // question 2 unanswered, which opens the answer page.
  act::press(Qt::Key_Down);
  for (const Qt::Key key : {Qt::Key_PageDown, Qt::Key_End}) act::press(key);
  EXPECT_EQ(exam.question(), "Question 1");
  act::press(Qt::Key_Return);
  act::press(Qt::Key_Return);
  EXPECT_EQ(exam.tab().selectedtab(), page::answer);
  act::press(Qt::Key_Tab, Qt::ControlModifier);
  for (int step = 0; step < 3; ++step) act::press(Qt::Key_Down);
  user.expect_message("Click 'Yes' to Review Exam", reply::no);
  act::press(Qt::Key_Return);
  EXPECT_EQ(exam.tab().selectedtab(), page::grade);
  // One digit for each question: answer 1, none (0), and answer 3 after three presses of Down.
  EXPECT_EQ(stored("user_answer_id"), "103");
}

TEST_P(exam_taking, every_shuffled_answer_of_a_short_question_can_be_chosen) {
  exam_driver exam = start_exam({.questions = 12, .answers = 2, .options = "random_answers = 'Y'"});
  // The right answer is chosen wherever the shuffle has put it. If places were drawn from more
  // than the two existing answers, some of the twelve right ones would probably have no button.
  exam.answer(QString(12, '+'));
  EXPECT_EQ(exam.start_page().dw_exam_answers.describe("display_answer_rb").edit.codes.size(), 2);
  exam.grade();
  EXPECT_EQ(exam.score_bar(), "Score: 12/12 [100%]");
}

TEST_P(exam_taking, a_question_without_a_correct_answer_never_scores) {
  exam_driver exam = start_exam({.questions = 2});
  // The exam is already running, so this works only because the answers of question 2 are read
  // when the exam gets there.
  db.execute("UPDATE answer SET correct_answer = 'N' WHERE question_id = ?", {made.first_question_id + 1});
  exam.next();
  exam.choose(4);
  exam.go_to(page::answer);
  EXPECT_THAT(answer_panel(exam), ElementsAre("INCORRECT", "D)", "Wrong 4", "", ""));
  exam.go_to(page::start_exam);
  exam.grade();
  // Question 1 was skipped and question 2 has no right answer to match, so neither is correct.
  EXPECT_EQ(stored("user_correct"), "NN");
}

TEST_P(exam_taking, a_question_whose_answers_cannot_be_read_counts_as_unanswered) {
  exam_driver exam = start_exam({.questions = 5});
  // Question 2 gets nothing but correct answers, and question 3 gets the same order number for all
  // of its answers. Both are refused for their data, not for a failing statement.
  db.execute("UPDATE answer SET correct_answer = 'Y' WHERE question_id = ?", {made.first_question_id + 1});
  db.execute("UPDATE answer SET answer_order = 1 WHERE question_id = ?", {made.first_question_id + 2});
  exam.choose_answer(true);
  // "nothing" marks the two rounds in which the data alone causes the error; the third round makes
  // a statement for question 4 fail. Question 5 fails after the loop, with a message of its own.
  for (const char* failing : {"nothing", "nothing", "answer_desc"}) {
    fail_once(failing);
    user.expect_message("Error in retrieving exam question answers.");
    exam.next();
    EXPECT_THAT(exam.answers(), ElementsAre());
  }
  fail_once("FROM answer");
  user.expect_message("Error encountered in retrieving answer options.");
  exam.next();
  exam.grade();
  EXPECT_EQ(stored("user_answered"), "YNNNN");
  EXPECT_EQ(stored("user_correct"), "YNNNN");
}

TEST_P(exam_taking, the_longest_texts_are_fully_readable) {
  // The sentence has 24 characters with its blank, so eleven copies make 264, cut to 255.
  // Capitals, with many a W and M, take the most width.
  const QString longest = QString("Whom would Mom welcome? ").repeated(11).toUpper().left(255);
  add_exam(db, {.questions = 1});
  db.execute("UPDATE question SET question_desc = ?", {longest});
  db.execute("UPDATE answer SET answer_desc = ?", {longest});
  exam_driver exam(user);
  // The text is broken at the width of the object and must not be higher than it. The object must
  // also lie wholly inside the viewport, so that nothing has to be scrolled.
  const auto expect_readable = [&](u_dw& list, const QString& name) {
    const dw::object& item = list.describe(name);
    const QRect place = list.object_rect(1, name);
    // Where the text is broken into lines and clipped, within the object's insets.
    const QRect area = dw::text_area(item, place);
    const dw::text_block text(longest, ui::font_of(item.look.font), area.width());
    EXPECT_LE(text.height(), area.height()) << name.toStdString();
    EXPECT_TRUE(list.viewport()->rect().contains(place)) << name.toStdString();
  };
  exam.start();
  expect_readable(exam.start_page().dw_exam_question, "question_desc");
  for (const char* name : {"q1", "q2", "q3", "q4"}) expect_readable(exam.start_page().dw_exam_answers, name);
  exam.go_to(page::answer);
  expect_readable(exam.tab().tabpage_answer.dw_answer_display, "correct_answer_text");
}

TEST_P(exam_taking, a_countdown_runs_out_without_ending_the_exam_and_stops_at_grading) {
  exam_driver exam =
      start_exam({.questions = 1, .options = "timer = 'Y', timer_type = 'C', timer_value = '00:00:03'"});
  u_cb& button = exam.start_page().cb_timer;
  // A tick before the button is clicked changes nothing. Once started, the clock stops at zero
  // although more ticks follow, and the button still offers to stop it. A visit to the options
  // page sets it back to three seconds, so the next tick shows two.
  EXPECT_EQ(face_after(exam, 1), " 00:00:03");
  act::click(button);
  EXPECT_EQ(face_after(exam, 1), " 00:00:02");
  EXPECT_EQ(face_after(exam, 5), " 00:00:00");
  EXPECT_EQ(button.text(), "Stop Timer:");
  exam.go_to(page::exam_options);
  exam.go_to(page::start_exam);
  EXPECT_EQ(face_after(exam, 1), " 00:00:02");

  user.expect_message("Click 'Yes' to Review Exam", reply::no);
  exam.next();
  exam.go_to(page::start_exam);
  act::click(button);
  EXPECT_EQ(face_after(exam, 1), " 00:00:02");
  EXPECT_EQ(button.text(), "Start Timer:");
}

TEST_P(exam_taking, a_running_timer_does_not_inherit_an_earlier_countdown) {
  add_exam(db, {.name = "Countdown", .options = "timer = 'Y', timer_type = 'C', timer_value = '00:45:00'"});
  add_exam(db, {.options = "timer = 'Y'"});
  exam_driver exam(user);
  // The countdown exam is only loaded; start() then runs the other one, whose clock counts up from
  // zero. Unlike a countdown, it keeps its time over a visit to the options page: two seconds
  // become three.
  exam.load("Countdown");
  exam.start();
  act::click(exam.start_page().cb_timer);
  EXPECT_EQ(face_after(exam, 2), " 00:00:02");
  exam.go_to(page::exam_options);
  exam.go_to(page::start_exam);
  EXPECT_EQ(face_after(exam, 1), " 00:00:03");
}

TEST_P(exam_taking, review_filters_and_leads_back_to_the_question) {
  exam_driver exam = start_exam({.questions = 6});
  exam.answer("+-.+");
  act::click(exam.start_page().cbx_review);
  // The dot keeps the answer of question 4 and moves on to question 5. That one is answered but
  // not yet left, so the filter finds 1, 2 and 4 only. After the double click has led away from
  // it, the full list shows five rows.
  exam.answer(".-");
  exam.go_to(page::review);
  u_dw& panel = exam.tab().tabpage_review.dw_review_filter;
  const auto listed = [&] { return act::shown(exam.results(), "exam_question_no").join(QString()); };
  act::click(panel, 1, "showall");
  EXPECT_EQ(panel.getitem(1, "showall"), "Y");
  act::click(panel, 1, "answer");
  EXPECT_EQ(listed(), "124");
  act::click(panel, 1, "review");
  EXPECT_EQ(listed(), "4");
  EXPECT_EQ(panel.getitem(1, "showall"), "N");

  act::double_click(exam.results(), 1, "question");
  EXPECT_EQ(exam.tab().selectedtab(), page::start_exam);
  EXPECT_EQ(exam.question(), "Question 4");
  EXPECT_EQ(exam.chosen(), 4);
  exam.go_to(page::review);
  EXPECT_EQ(listed(), "4");
  act::click(panel, 1, "showall");
  EXPECT_THAT(act::shown(exam.results(), "user_answered"), ElementsAre("Yes", "Yes", "No", "Yes", "Yes"));

  // The new attempt must not inherit this filter: question 1, left without a note, is listed
  // again.
  act::click(panel, 1, "note");
  user.expect_message("discarded");
  exam.start_over();
  exam.start();
  exam.next();
  exam.go_to(page::review);
  EXPECT_EQ(listed(), "1");
}

}  // namespace
