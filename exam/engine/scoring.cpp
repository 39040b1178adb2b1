/*
 * Works out the score, its text and the pass decision from plain counts.
 */
#include "exam/engine/scoring.h"

namespace exam_engine {

int score_percent(int correct, int total) {
  // Adding `total` rounds halves up: 1 of 8 gives 208 / 16 = 13.
  return total > 0 ? static_cast<int>((200LL * correct + total) / (2LL * total)) : 0;
}

QString score_text(int correct, int total) {
  if (total <= 0) return "Score: 0/0";
  return QString("Score: %1/%2 [%3%]").arg(correct).arg(total).arg(score_percent(correct, total));
}

bool passes(int correct, int total, std::optional<int> pass_mark) {
  return pass_mark && score_percent(correct, total) >= *pass_mark;
}

}  // namespace exam_engine
