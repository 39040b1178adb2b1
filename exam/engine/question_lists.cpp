/*
 * Defines the queries that fill an attempt's question list, and the helpers that order and copy
 * such lists. All three queries share one select list and one set of columns, so rows from any of
 * them can be copied into the list on display. They leave `question_order` empty until
 * `of_generate_question_seq` fills it.
 */
#include "exam/engine/question_lists.h"

#include "exam/engine/ordering.h"

namespace exam_engine {
namespace {

using namespace dw;

// The ten expressions stand in the order of `question_columns()`, so a change to one needs the
// same change in the other. The closing NULL holds the place of `question_order`.
const QString select_questions = R"(
    SELECT m.exam_question_id, m.exam_question_no, m.question_id, q.question_desc, q.no_of_answers,
           q.display_type, c.short_desc, c.category_desc, q.explanation, NULL)";

definition questions_of_attempt(const QString& condition) {
  return {.select = select_questions + from_attempt_questions + condition + " ORDER BY m.exam_question_no",
          .arguments = {"al_exam_result_id"},
          .columns = question_columns()};
}

}  // namespace

std::vector<column_spec> question_columns() {
  return {{"exam_question_id", number}, {"exam_question_no", number}, {"question_id", number},
          {"question_desc", text(255)}, {"no_of_answers", number},    {"display_type", number},
          {"short_desc", text(30)},     {"category_desc", text(255)}, {"explanation", text()},
          {"question_order", number}};
}

const definition d_enq_exam_question{
    .select = select_questions + R"(
        FROM exam_question m
        JOIN question q ON q.question_id = m.question_id
        JOIN category c ON c.category_id = q.category_id
        WHERE m.exam_id = :al_exam_id
        ORDER BY m.exam_question_no)",
    .arguments = {"al_exam_id"},
    .columns = question_columns(),
    .style = presentation::form,
    .detail = {.height = 100,
               .objects = {column("question_desc", {0, 12, 0, 80}).font({.points = 12}).growing().filling()}},
};

const definition d_enq_exam_question_history = questions_of_attempt({});
const definition d_enq_exam_question_retake = questions_of_attempt(" AND r.user_correct = 'N'");

// Places 3, 1, 2 put the second row first, the third next and the first last.
void of_generate_question_seq(datastore& rows, int seed) {
  int row = 0;
  for (const int place : drawn_order(seed, rows.rowcount())) rows.setitem(++row, "question_order", place);
  rows.setsort("question_order A");
  // Without this the numbering would count as a pending change.
  rows.resetupdate();
}

void replace_rows(datastore& target, const datastore& source) {
  target.reset();
  source.rowscopy(target);
  target.resetupdate();
}

}  // namespace exam_engine
