/*
 * Plays the supplied quick start exam from end to end: failed in learn mode, the missed questions
 * retaken, then passed in exam mode. One helper answers the questions and looks up each right
 * answer in the database by the question's text, so it works for shuffled questions and answers
 * too.
 */
#include "engine_test.h"

namespace {

const QString quick_start = "A Quick Start Exam";
constexpr int questions = 20;

class quick_start_exam : public engine_test {
 protected:
  // Answers every question, the first `wrong` of them wrongly, and asks for the grade.
  void work_through(exam_driver& exam, int count, int wrong, bool explained) {
    for (int position = 1; position <= count; ++position) {
      const scalar right_text = db.value(
          "SELECT answer_desc FROM answer a JOIN question q ON q.question_id = a.question_id "
          "WHERE question_desc = ? AND correct_answer = 'Y'",
          {exam.question()});
      // Positions count from 1, while indexOf counts from 0.
      const int right = static_cast<int>(exam.answers().indexOf(right_text.to_string())) + 1;
      // Any other answer is wrong: the second if the first is right, otherwise the first.
      exam.choose(position > wrong ? right : (right == 1 ? 2 : 1));
      if (position == count) user.expect_message("Click 'Yes' to Review Exam", reply::no);
      exam.next();
      const bool on_answer_page = exam.tab().selectedtab() == page::answer;
      // A wrong answer leads to the explanation in learn mode only, and the helper has to come
      // back from there.
      EXPECT_EQ(on_answer_page, explained && position <= wrong) << position;
      if (on_answer_page) exam.go_to(page::start_exam);
    }
  }
};
ON_BOTH_ENGINES(quick_start_exam);

TEST_P(quick_start_exam, is_failed_in_learn_mode_retaken_and_passed_in_exam_mode) {
  exam_driver exam(user);
  exam.start(quick_start);
  // Six wrong leave 14 of 20, 70%; five wrong leave 75%, which passes.
  work_through(exam, questions, 6, true);
  EXPECT_EQ(exam.verdict(), "FAILED");

  exam.retake(1);
  exam.go_to(page::start_exam);
  work_through(exam, 6, 0, true);

  exam.start_over();
  exam.go_to(page::exam_options);
  user.expect_message("similar to Exam conditions");
  act::click(exam.options(), 1, "cb_exam");
  exam.go_to(page::start_exam);
  EXPECT_TRUE(exam.start_page().st_live_score.isVisible() && exam.start_page().cb_timer.isVisible());
  work_through(exam, questions, 5, false);
  EXPECT_EQ(exam.verdict(), "PASS");
  EXPECT_THAT(act::shown(exam.history(), "c_score"), ElementsAre("70%", "100%", "75%"));
}

}  // namespace
