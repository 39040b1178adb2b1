/*
 * Defines the list in which the user ticks questions, the study sheets printed from it, and a
 * condition that narrows the list's query. answer_lines folds the answer rows of a question into
 * four text columns, and question_columns declares the matching columns for both layouts. The
 * names differ, q1 in one and answer_q1 in the other, but the order is the same, which is what
 * copying by position needs.
 */
#include "exam/reports/question_layouts.h"

#include "exam/reports/page_bands.h"

using namespace dw;
using report::body;

namespace {

// Sets the number of answers in the query and in the columns. The study sheet and its height are
// written out for four, so a higher number needs more blocks there.
constexpr int answer_count = 4;
constexpr int unticked_color = colors::rgb(192, 220, 192);

std::vector<column_spec> question_columns(const QString& answer_prefix) {
  std::vector<column_spec> columns{{"question_id", number},
                                   {"question_desc", text(255)},
                                   {"category_desc", text(255)},
                                   {"question_explanation", text(32766)},
                                   {"selected", text(1)}};
  // The prefix "q" gives q1 to q4. The answers come last, as they do in the select list.
  for (int order = 1; order <= answer_count; ++order)
    columns.push_back({answer_prefix + QString::number(order), text(260)});
  return columns;
}

// Each answer with its letter, and a star before a correct one; empty where the question has none.
QString answer_lines() {
  QStringList lines;
  for (int order = 1; order <= answer_count; ++order) {
    // A question's group has one row for each answer. The CASE gives the text on the row with the
    // wanted order and an empty string on the others, and max picks the text because it sorts
    // after an empty string. A correct second answer "Paris" comes out as "* b) Paris", a wrong
    // one as "b) Paris".
    lines << QString(
                 "max(CASE WHEN a1.answer_order = %1 THEN "
                 "CASE WHEN a1.correct_answer = 'Y' THEN '* %2) ' ELSE '%2) ' END || a1.answer_desc ELSE '' "
                 "END)")
                 .arg(order)
                 .arg(QChar(u'a' + order - 1));
  }
  return lines.join(", ");
}

edit_style tick_box() {
  edit_style style = checkbox();
  // Ticking stores the value that is_ticked tests for, and unticking stores an empty string.
  style.codes = {{{}, tick}, {{}, ""}};
  return style;
}

object list_heading(const QString& name, const QString& words, const box& place) {
  return body(heading(name, words, place)).centered();
}

object block_label(const QString& words, int y) {
  return label(words, {report::left, y, 400, 64}).font({.points = 10, .underline = true});
}

object block_text(const QString& name, int y, int height = 64) {
  return body(column(name, {report::left, y, 2112, height})).growing();
}

}  // namespace

// As a join it would repeat each question, with all its texts, for every attempt before grouping them.
QString met_in_attempts(const QString& criteria) {
  // Starts with AND, so it has to follow a WHERE condition. `criteria` goes inside the subquery
  // and must be empty or start with its own AND; it can use the aliases e, r and ex. When empty,
  // it keeps each question that came up in some attempt.
  return " AND q.question_id IN (SELECT e.question_id FROM exam_question e, exam_result r, exam ex "
         "WHERE r.exam_id = e.exam_id AND r.exam_question_no = e.exam_question_no AND ex.exam_id = "
         "e.exam_id" +
         criteria + ") ";
}

// The query returns the tick as a constant, so each question arrives ticked; a row that loses it
// changes to unticked_color. The select list has to follow question_columns: id, description,
// category, explanation, tick, then the answers.
const definition d_rpt_question_list{
    .select = "SELECT q.question_id, q.question_desc, c.category_desc, q.explanation, '" + tick +
              "' AS selected, " + answer_lines() +
              " FROM question q, category c, answer a1 "
              "WHERE q.category_id = c.category_id AND a1.question_id = q.question_id "
              "GROUP BY q.question_id, q.question_desc, c.category_desc, q.explanation",
    .columns = question_columns("q"),
    .sort = "question_id A",
    .header =
        report::page_header("Exam Questions Listing", 232,
                            {list_heading("question_id", "Quest Id", {170, 140, 300, 64}),
                             list_heading("question_desc", "Question Description", {500, 140, 2816, 64})}),
    .detail = {.height = 200,
               .color = computed_by(
                   QString("if(%1, %2, %3)").arg(is_ticked).arg(colors::window).arg(unticked_color)),
               .objects =
                   {
                       column("selected", {report::left, 20, 100, 76}).edited_as(tick_box()).centered(),
                       body(column("question_id", {170, 24, 300, 68})).centered(),
                       body(column("category_desc", {500, 24, 2816, 68})).color(colors::navy).filling(),
                       body(column("question_desc", {500, 104, 2816, 68})).growing().filling(),
                   }},
    .footer = report::page_footer(),
};

// Has no query, as its rows are copied in. The answer blocks stand 96 apart, and the notes box
// runs from 40 to 1058, which leaves 26 free before the next question.
const definition d_rpt_question_print{
    .columns = question_columns("answer_q"),
    .header = report::page_header(
        "Exam Questions Study Sheets", 232,
        {
            body(label("Qust. Id", {report::left, 140, 229, 64})).centered(),
            body(label("Question Category / Question Description / Explanation", {306, 140, 1861, 64}))
                .named("category_category_desc_t")
                .centered(),
            body(label("Study Notes", {2203, 140, 1166, 64})).named("notes_t").centered().filling(),
        }),
    .detail = {.height = 1084,
               .objects =
                   {
                       body(compute("c_hearder", "string(question_id) + ')   ' + category_desc",
                                    {report::left, 40, 2112, 76}))
                           .bold()
                           .growing(),
                       block_label("Question:", 160),
                       block_text("question_desc", 244, 76),
                       block_label("Answers:", 368),
                       block_text("answer_q1", 452),
                       block_text("answer_q2", 548),
                       block_text("answer_q3", 644),
                       block_text("answer_q4", 740),
                       block_label("Explanation:", 848),
                       block_text("question_explanation", 932),
                       rectangle({2203, 40, 1166, 1084 - 66}).named("st_notes").filling(),
                   }},
    .footer = report::page_footer("* Denotes correct multiple choice answer"),
};
