// Taking a long exam, and reporting on many attempts.
#include "benchmark.h"
#include "exam/reports/w_rpt_exam_history.h"
#include "exam/reports/w_rpt_question.h"
#include "tests/support/exam_driver.h"

namespace {

// The history report shows a row for each question of each attempt, so 1,000 attempts make 100,000
// rows.
constexpr int questions_of_attempt = 100;

class exams : public benchmark {
 protected:
  // Starts a new exam and answers all but its last questions, without waiting for the screen.
  exam_driver near_the_end(int questions, int left) {
    // The name carries the number of questions, so that two exams in one test can be told apart
    // when one is started.
    const exam_plan plan{.questions = questions, .name = QString("Exam of %1").arg(questions)};
    add_exam(db, plan);
    exam_driver exam(user);
    exam.start(plan.name);
    // With 100 questions and 51 left, the loop answers 48 and stops on question 49. That leaves
    // room for 51 moves, the last of them onto question 100.
    for (int position = 1; position < questions - left; ++position) {
      exam.start_page().dw_exam_answers.of_choose(1);
      exam.tab().of_move_to_next_row();
    }
    return exam;
  }

  // Two exams are open at once, so the one to be timed is brought to the front to be painted. The
  // answer is chosen before the clock starts; the time runs from `next` until the question is
  // painted.
  double time_next(exam_driver& exam) {
    bring_to_front(exam.tab());
    exam.choose(1);
    const QString before = exam.question();
    const double time =
        bench::time_until_painted(*exam.start_page().dw_exam_question.viewport(), [&] { exam.next(); });
    // Without a new question the paint would have timed something other than a move.
    EXPECT_NE(exam.question(), before);
    return time;
  }

  // Replaces the attempts on each call, so calls with different numbers can follow each other in
  // any order. Only the retrieval is timed, neither filling the table nor opening the sheet.
  double time_history_report(int exam_id, int attempts) {
    sample::replace(db, sample::attempts(attempts, exam_id, questions_of_attempt));
    u_dw& report = open_sheet<w_rpt_exam_history>().dw_report;
    const double time = bench::time_until_painted(*report.viewport(), [] { act::menu("Open"); });
    EXPECT_EQ(report.rowcount(), attempts * questions_of_attempt);
    close_sheet();
    return time;
  }
};
ON_EMBEDDED_ENGINE(exams);

// A fixture of its own because the engines are chosen for a whole fixture: the comparisons run on
// the embedded one alone, the plain times on both.
class many_attempts : public benchmark {};
ON_BOTH_ENGINES(many_attempts);

// Both exams stand equally far from their end, so what differs is their size and the number of
// answers already given: 9,948 against 48.
TEST_P(exams, next_question) {
  constexpr int rounds = 51;
  exam_driver long_exam = near_the_end(10'000, rounds);
  exam_driver short_exam = near_the_end(100, rounds);
  bench::compare(
      {.name = "next_question", .limit = 1.5, .rounds = rounds}, [&] { return time_next(long_exam); },
      [&] { return time_next(short_exam); });
}

TEST_P(exams, history_report) {
  const int exam_id = add_exam(db, {.questions = questions_of_attempt}).exam_id;
  // Ten times the rows, 100,000 against 10,000.
  bench::compare(
      {.name = "history_report", .limit = 12, .rounds = 7},
      [&] { return time_history_report(exam_id, 1'000); }, [&] { return time_history_report(exam_id, 100); });
}

TEST_P(many_attempts, plain_times) {
  const int exam_id = add_exam(db, {.questions = questions_of_attempt}).exam_id;
  sample::replace(db, sample::attempts(1'000, exam_id, questions_of_attempt));
  std::cerr << "  1,000 attempts of 100 questions, on " << testing::PrintToString(db.engine()) << '\n';

  bench::step("history report, opening the sheet", [&] { open_sheet<w_rpt_exam_history>(); });
  // The menu acts on the sheet opened by the step before, so the order of these steps matters.
  bench::step("history report, retrieving", [] { act::menu("Open"); });
  bench::step("history report, summary", [] { act::menu("Summary"); });
  const u_dw& study_list = open_sheet<w_rpt_question>().dw_report;
  bench::step("study list, retrieving", [] { act::menu("Open"); });
  // The study list has a row for each question, however many attempts there are.
  EXPECT_EQ(study_list.rowcount(), questions_of_attempt);
  bench::step("exam sheet, opening", [&] { open_sheet<w_dravo_standard_exam>(); });
}

}  // namespace
