#pragma once

#include <QString>

#include <optional>

namespace exam_engine {

// The choice made for one question against the correct one. Both are display positions, 1 for A.
struct judgement {
  std::optional<int> il_correct_answer;  // null when no answer shown is correct
  int il_user_answer = 0;                // 0 when none is chosen
  QString is_correct_answer_text;
  QString is_user_answer_text;

  bool answered() const { return il_user_answer > 0; }
  bool correct() const { return il_correct_answer == il_user_answer; }
};

// In whole per cent, halves rounded up; 0 without questions.
int score_percent(int correct, int total);

// As in "Score: 3/4 [75%]".
QString score_text(int correct, int total);

// The score is rounded before it is compared. No score reaches a missing pass mark.
bool passes(int correct, int total, std::optional<int> pass_mark);

}  // namespace exam_engine
