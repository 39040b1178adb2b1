#pragma once

#include "runtime/data/datastore.h"

namespace exam_engine {

inline const char* flag(bool on) { return on ? "Y" : "N"; }

// The options of an exam, as an attempt works with them.
struct exam_options {
  bool ib_live_score = false;
  bool ib_timer = false;
  QString is_timer_type;
  int il_countdown_start = 0;  // in seconds
  bool is_show_pass_flag = false;
  std::optional<int> ii_pass_mark;
  std::optional<int> ii_questions_wanted;  // null for all
  bool is_show_total_answers = false;
  bool is_show_category = true;
  bool is_show_answers_correct = false;
  bool is_show_answers_incorrect = false;
  bool is_disable_answers_tab = false;
  bool is_random_answers = false;
  bool is_random_questions = false;
};

// From row 1 of a list with the columns of table `exam`.
exam_options read_options(const dw::datastore& exam);

enum class preset { learn_mode, exam_mode };

// Overwrites the options in row 1. The name and the countdown's start time stay.
void write_preset(dw::datastore& exam, preset mode, int questions_available);

}  // namespace exam_engine
