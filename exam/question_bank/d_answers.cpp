/*
 * Defines how answers are read, shown and saved in the question bank. One layout turns the answer
 * rows of a question into a single row with four texts, for display beside radio buttons, and a
 * small one shows the correct answer. The edit grid and the import list share their select list
 * and columns and save to table answer by answer_id. They differ in the rows they read and in the
 * flag that a new row starts with.
 */
#include "exam/question_bank/d_answers.h"

#include "exam/engine/answer_letters.h"
#include "exam/engine/ordering.h"

using namespace dw;

namespace {

constexpr int letters = exam_engine::answer_positions;
constexpr int line_height = 68;
constexpr int wrapped_inset = 8;  // a wrapped text starts at its top, while a single line is centred

// An answer file may repeat an order.
QString text_of_answer(int order) {
  // As a column of the outer select, this may return just one value, so the lowest id wins if an
  // order occurs twice. An order without an answer gives null, which later hides its letter. The
  // comma at the end lets the pieces be joined.
  return QString(
             "(SELECT a.answer_desc FROM answer a WHERE a.question_id = q.question_id "
             "AND a.answer_order = %1 ORDER BY a.answer_id LIMIT 1), ")
      .arg(order);
}

// Each button stands in the middle of its share of the column, level with the first line of its answer.
std::vector<object> lettered_answers() {
  // The button column is as high as all shares together, so that its buttons line up with the
  // labels and texts placed below.
  std::vector<object> objects{
      column("display_answer_rb", {40, 0, 90, letters * answer_spacing}).edited_as(radio_buttons({}))};
  for (int index = 0; index < letters; ++index) {
    // Half of the space that a line leaves free goes above it. With a spacing of 100, for example,
    // the second label would start at 100 + (100 - 68) / 2 = 116.
    const int top = index * answer_spacing + (answer_spacing - line_height) / 2;
    const QString name = QString("q%1").arg(index + 1);
    const QChar letter = exam_engine::answer_letter(index + 1);
    // The first letter is shown even for a question without answers; the others depend on their
    // text. Answers with orders 1 and 3 show the first and third letter and leave a gap between
    // them.
    objects.push_back(label(QString("(%1)").arg(letter), {140, top, 110, line_height})
                          .named(QString("t_") + letter.toLower())
                          .bold()
                          .visible_if(index == 0 ? property(true) : computed_by("not isnull(" + name + ")")));
    objects.push_back(column(name, {260, top + wrapped_inset, 0, answer_spacing - 16}).wrapped().filling());
  }
  return objects;
}

// The edit grid passes "N", so a new answer counts as not correct until it is flagged. The import
// list passes no value, so that a flag missing from the file is still blank when the rows are
// checked.
std::vector<column_spec> answer_columns(const scalar& initial_flag) {
  return {{"answer_id", number},
          {"answer_desc", text(255)},
          {"question_id", number},
          {"correct_answer", text(1), initial_flag},
          {"answer_order", number}};
}

// The order must match answer_columns, because values are assigned by position. The space at the
// end is needed by the clauses that are appended.
const QString select_answers =
    "SELECT answer_id, answer_desc, question_id, correct_answer, answer_order FROM answer ";

}  // namespace

// The select gives six values for the six columns, the last one an empty place for the user's
// choice. Of several correct answers the lowest order is taken: 2 if orders 2 and 4 are flagged,
// and null if none is. The four texts are written out here and in the columns, while the objects
// are built from letters, so a change in the number of positions has to be made in all three.
const definition d_mt_load_exam_answer{
    .select = "SELECT " + text_of_answer(1) + text_of_answer(2) + text_of_answer(3) + text_of_answer(4) +
              "(SELECT MIN(a.answer_order) FROM answer a WHERE a.question_id = q.question_id "
              "AND a.correct_answer = 'Y'), '' FROM question q WHERE q.question_id = :al_question_id",
    .arguments = {"al_question_id"},
    .columns = {{"q1", text(255)},
                {"q2", text(255)},
                {"q3", text(255)},
                {"q4", text(255)},
                {"answer", number},
                {"display_answer_rb", text()}},
    .style = presentation::form,
    .color = colors::window,
    .detail = {.height = (letters + 1) * answer_spacing, .objects = lettered_answers()},
};

// Without a query, the layout starts with one row of nulls for other code to fill. The number in
// correct_answer is a position, and the computed field shows it as a letter.
const definition d_mt_load_exam_explanation_ans{
    .columns = {{"correct_answer", number}, {"correct_answer_text", text(255)}},
    .data = {{scalar(), scalar()}},
    .style = presentation::form,
    .color = colors::window,
    .detail =
        {.height = 220,
         .objects = {label("Correct Answer(s):", {18, 24, 460, line_height}).bold(),
                     compute("c_correct_letter", exam_engine::lettered_position("correct_answer"),
                             {490, 24, 90, line_height})
                         .bold(),
                     column("correct_answer_text", {590, 24 + wrapped_inset, 0, 184}).wrapped().filling()}},
};

// Answers with the same order are sorted by id, so their sequence stays the same from one load to
// the next. The id itself is not shown, since it is generated at the save. The empty label has a
// name so that the question id can be put into it.
const definition d_mt_load_exam_answer_edit{
    .select = select_answers + "WHERE question_id = :al_question_id ORDER BY answer_order, answer_id",
    .arguments = {"al_question_id"},
    .columns = answer_columns("N"),
    .update = {"answer", {"answer_id"}},
    .header = {.height = 180,
               .color = colors::button_face,
               .objects = {label("Question Id:", {18, 16, 300, 68}).bold(),
                           label("", {330, 16, 400, 68}).named("t_question_id"),
                           heading("answer_order", "Order", {18, 104, 200, 68}),
                           heading("answer_desc", "Answer Description", {248, 104, 4300, 68}),
                           heading("correct_answer", "Correct Answer", {4600, 104, 400, 68})}},
    .detail = {.height = 96,
               .objects = {column("answer_order", {9, 8, 210, 80}).field(10),
                           column("answer_desc", {239, 8, 4320, 80}).field(20),
                           column("correct_answer", {4600, 8, 360, 80}).tab(30).edited_as(checkbox())}},
};

// Takes no argument and so reads the answers of all questions. The ids are shown here, which helps
// to find a row in the file. No column has a tab order, unlike in the edit grid: faults are to be
// corrected in the file and not in this list.
const definition d_mt_load_exam_answer_imp_exp{
    .select = select_answers + "ORDER BY question_id, answer_id",
    .columns = answer_columns({}),
    .update = {"answer", {"answer_id"}},
    .header = {.height = 180,
               .color = colors::button_face,
               .objects = {label("Import Answers", {18, 16, 800, 68}).bold(),
                           heading("answer_id", "Answer Id", {18, 104, 290, 68}),
                           heading("answer_desc", "Answer Description", {330, 104, 3500, 68}),
                           heading("question_id", "Question Id", {3860, 104, 320, 68}),
                           heading("correct_answer", "Correct Answer", {4200, 104, 400, 68}),
                           heading("answer_order", "Order", {4640, 104, 200, 68})}},
    .detail = {.height = 76,
               .objects = {column("answer_id", {18, 4, 290, 68}), column("answer_desc", {330, 4, 3500, 68}),
                           column("question_id", {3860, 4, 320, 68}),
                           column("correct_answer", {4200, 4, 360, 68}).edited_as(checkbox()),
                           column("answer_order", {4640, 4, 200, 68})}},
};
