/*
 * Fills two sets, keyed by exam, with the standing placements, then walks the changed ones in
 * order and stops at the first repeat. A changed row joins the sets only once it has passed, so
 * later rows are checked against it too.
 */
#include "exam/matrix/matrix_duplicates.h"

#include <QSet>

std::optional<duplicate> first_duplicate(std::span<const placement> standing,
                                         std::span<const placement> changed) {
  QSet<std::pair<int, int>> positions;
  QSet<std::pair<int, int>> questions;
  const auto take = [&](const placement& each) {
    positions.insert({each.exam_id, each.position});
    questions.insert({each.exam_id, each.question_id});
  };
  for (const placement& each : standing) take(each);
  for (size_t index = 0; index < changed.size(); ++index) {
    const placement& each = changed[index];
    // The question is looked up first, so a row that repeats both is reported as a question.
    if (questions.contains({each.exam_id, each.question_id}))
      return duplicate{index, duplicate::kind::question};
    if (positions.contains({each.exam_id, each.position})) return duplicate{index, duplicate::kind::position};
    take(each);
  }
  return std::nullopt;
}
