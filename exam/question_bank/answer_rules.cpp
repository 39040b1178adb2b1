/*
 * Checks imported answers on plain rows and counts, with no control or query involved. One pass
 * over the whole list adds up the correct flags by question, and a second pass over the modified
 * rows stops at the first fault. The totals are complete before the first comparison, so the
 * answers of a question may be scattered through the file.
 */
#include "exam/question_bank/answer_rules.h"

namespace {

// The id is tested first, since the later lookups depend on it, and the count last, so that an
// incomplete row is reported for its own gap.
std::optional<QString> fault_of_row(const dw::datastore& answers, int row, const correct_counts& wanted,
                                    const correct_counts& flagged) {
  const auto blank = [&](const char* column) { return answers.getitem(row, column).is_null(); };
  const auto id = answers.getitemnumber(row, "question_id");
  if (!id) return "Question Id field can not be blank.";
  if (!wanted.contains(*id)) return QString("Question Id= %1 does not exists in the database.").arg(*id);
  if (blank("answer_order")) return "Order field can not be blank.";
  if (blank("answer_desc")) return "Answer description field can not be blank.";
  if (blank("correct_answer")) return "Correct Answer field can not be blank.";
  // A question without flagged rows has no entry in flagged; the lookup then yields 0.
  if (flagged[*id] == wanted[*id]) return std::nullopt;
  return QString("Question Id = %1\r\r").arg(*id) + wrong_count_message(wanted[*id]);
}

}  // namespace

bool is_correct(const dw::datastore& answers, int row) {
  return answers.getitemstring(row, "correct_answer") == "Y";
}

QString wrong_count_message(int no_of_answers) {
  return QString("Their must be %1 correct answers flagged.").arg(no_of_answers);
}

std::optional<answer_fault> check_imported_answers(const dw::datastore& answers, const correct_counts& wanted,
                                                   const correct_counts& edited) {
  correct_counts flagged = edited;
  for (int row = 1; row <= answers.rowcount(); ++row) {
    const auto id = answers.getitemnumber(row, "question_id");
    // A row without a question id cannot be counted; if it was modified, the second pass reports
    // it.
    if (!id || !is_correct(answers, row)) continue;
    // For a question in edited, only new rows add to the count it starts with: with 2 edited and
    // one more flagged row in the file the total is 3, a fault if 2 are wanted.
    if (answers.rows().at(row)->is_new() || !edited.contains(*id)) ++flagged[*id];
  }
  for (const int row : answers.modifiedrows()) {
    if (const auto message = fault_of_row(answers, row, wanted, flagged)) return answer_fault{row, *message};
  }
  return std::nullopt;
}
