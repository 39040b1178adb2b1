/*
 * Translates between row 1 of an exam's datastore and the plain options that an attempt works
 * with. Reading turns flag columns into booleans and gives missing or zero values a meaning. A
 * preset goes the other way and writes from a fixed table, so the row must be read again before
 * the attempt sees the change.
 */
#include "exam/engine/exam_options.h"

#include <algorithm>

namespace exam_engine {
namespace {

constexpr int preset_pass_mark = 75;
constexpr int preset_questions = 400;

struct preset_flag {
  const char* column;
  bool in_learn_mode;
  bool in_exam_mode;
};

constexpr preset_flag preset_flags[] = {
    {"live_score", true, false},        {"timer", false, true},
    {"show_pass_flag", true, true},     {"total_answers", false, false},
    {"show_category", true, false},     {"answers_correct", false, false},
    {"answers_incorrect", true, false}, {"disable_answers_tab", false, true},
    {"random_answers", false, true},    {"random_questions", false, true},
};

}  // namespace

exam_options read_options(const dw::datastore& exam) {
  const auto on = [&](const char* column) { return exam.getitem(1, column) == "Y"; };
  // A total of zero or less counts as unset, which leaves the attempt with all questions.
  const int total_questions = exam.getitem(1, "total_questions").to_int();
  // Counting from midnight turns a time of day into a duration: 01:30:00 gives 5400, and a missing
  // value gives 0.
  const QTime midnight(0, 0);
  return {
      .ib_live_score = on("live_score"),
      .ib_timer = on("timer"),
      .is_timer_type = exam.getitem(1, "timer_type").to_string(),
      .il_countdown_start = midnight.secsTo(exam.getitem(1, "timer_value").as_time().value_or(midnight)),
      .is_show_pass_flag = on("show_pass_flag"),
      .ii_pass_mark = exam.getitemnumber(1, "passing_score"),
      .ii_questions_wanted = total_questions > 0 ? std::optional(total_questions) : std::nullopt,
      .is_show_total_answers = on("total_answers"),
      .is_show_category = on("show_category"),
      .is_show_answers_correct = on("answers_correct"),
      .is_show_answers_incorrect = on("answers_incorrect"),
      // The answers are given away only where the exam says so.
      .is_disable_answers_tab = exam.getitem(1, "disable_answers_tab") != "N",
      .is_random_answers = on("random_answers"),
      .is_random_questions = on("random_questions"),
  };
}

void write_preset(dw::datastore& exam, preset mode, int questions_available) {
  for (const auto& [column, in_learn_mode, in_exam_mode] : preset_flags) {
    exam.setitem(1, column, flag(mode == preset::learn_mode ? in_learn_mode : in_exam_mode));
  }
  exam.setitem(1, "passing_score", preset_pass_mark);
  exam.setitem(1, "timer_type", "T");
  // With 60 questions loaded this stores 60, with 500 it stores 400. With none it stores 0, which
  // `read_options` takes as no limit.
  exam.setitem(1, "total_questions", std::min(preset_questions, questions_available));
}

}  // namespace exam_engine
