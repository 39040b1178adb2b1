/*
 * Lays out two exam history reports over the same columns: one breaks by attempt and then by
 * category, the other pools the attempts by category. Both build their figures with totals and
 * category_lines, and the expressions or group level passed in decide which rows are counted. The
 * figures stand in header bands, as there are no detail lines.
 */
#include "exam/reports/history_layouts.h"

#include "exam/reports/page_bands.h"

using namespace dw;
using report::body;

namespace {

const QString percent = "#0%";
// Summed over a range of rows this counts the correct ones, as any value but 'Y' adds 0.
const QString one_if_correct = "if(user_correct = 'Y', 1, 0)";

// Keeps the order of the select list in d_rpt_exam_history. The summary uses the same list so that
// copied rows fit it.
const std::vector<column_spec> result_columns{
    {"exam_result_id", number}, {"exam_question_id", number}, {"exam_question_no", number},
    {"question_id", number},    {"question_desc", text(255)}, {"category_desc", text(255)},
    {"user_correct", text(1)},  {"exam_date", datetime},      {"user_name", text(16)},
    {"exam_name", text(255)},
};

constexpr int line_pitch = 80;

// Placed by its right edge: 1400 gives a box from 930 to 1400, just before a value at 1424.
object caption(const QString& words, int right, int y) {
  constexpr int width = 470;
  return body(label(words, {right - width, y, width, 64})).right_aligned();
}

object column_heading(const QString& words, const box& place) {
  return label(words, place).font({.points = 10, .underline = true}).centered();
}

// The totals on two lines from `top`, and under them the headings of the category lines.
std::vector<object> totals(const QString& correct, const QString& questions, int top) {
  const int second = top + line_pitch;
  // From a top of 28 the lines fall at 108 and 216, so the headings end at 280, within the attempt
  // header's height of 296.
  const int third = second + line_pitch + 28;
  // c_score refers to the two totals by name, so a renamed total has to be changed there too.
  return {
      caption("Total Correct:", 1400, top),
      body(compute("c_total_correct", correct, {1424, top, 290, 64})).bold(),
      caption("Total Questions:", 2190, top),
      body(compute("c_total_questions", questions, {2214, top, 400, 64})).bold(),
      caption("Your Score:", 1400, second),
      body(compute("c_score", "(c_total_correct / c_total_questions)", {1424, second, 290, 64}))
          .bold()
          .formatted(percent),
      column_heading("Category Score", {270, third, 620, 64}),
      column_heading("Category Description", {1000, third, 640, 64}).named("category_category_desc_t"),
  };
}

band attempt_header() {
  constexpr int top = 28;
  constexpr int second = top + line_pitch;
  // Group 1 is the attempt, so these totals start again with each exam_result_id.
  auto objects = totals("sum(" + one_if_correct + " for group 1)", "count(exam_result_id for group 1)", top);
  objects.insert(objects.begin(),
                 {
                     body(label("Date:", {report::left, top, 170, 64})).right_aligned(),
                     body(column("exam_date", {240, top, 660, 64})).formatted("dd/mm/yyyy hh:mm"),
                     body(label("User:", {report::left, second, 170, 64})).right_aligned(),
                     body(column("user_name", {240, second, 680, 64})).growing(),
                     caption("Exam Name:", 2190, second),
                     body(column("exam_name", {2214, second, 1155, 64})).growing().filling(),
                 });
  return {.height = 296, .objects = std::move(objects)};
}

// `level` is the place of this group in its report, counted from 1. With the wrong one the counts
// would cover other rows than the category's. Three correct out of four show as 75% and ( 3 / 4 );
// the first two computed fields have no place of their own and only feed those.
group category_lines(int level) {
  // Ends with the bracket that closes the sum or count it is added to.
  const QString scope = QString(" for group %1)").arg(level);
  return {
      .by = {"category_desc"},
      .header = {.height = 76,
                 .objects =
                     {
                         compute("c_count_correct", "sum(" + one_if_correct + scope),
                         compute("c_category_count", "count(category_desc" + scope),
                         body(compute("c_percentage_category", "( c_count_correct / c_category_count )",
                                      {270, 4, 220, 64}))
                             .formatted(percent)
                             .right_aligned(),
                         body(compute(
                             "c_display_category",
                             "'( ' + string(c_count_correct) + ' / ' + string(c_category_count) + ' )'",
                             {520, 4, 500, 64})),
                         body(column("category_desc", {1040, 4, 2329, 64})).growing().filling(),
                     }},
  };
}

const band closing_rule{.height = 40, .objects = {report::rule(28)}};

}  // namespace

// A result row finds its question through the exam and the question number within it. The sort
// must follow the nesting of the groups, because a group breaks where its value changes from one
// row to the next.
const definition d_rpt_exam_history{
    .select =
        "SELECT r.exam_result_id, e.exam_question_id, e.exam_question_no, e.question_id, q.question_desc, "
        "c.category_desc, r.user_correct, r.exam_date, r.user_name, ex.exam_name "
        "FROM exam_question e, question q, category c, exam_result r, exam ex "
        "WHERE e.question_id = q.question_id AND q.category_id = c.category_id AND r.exam_id = e.exam_id "
        "AND e.exam_question_no = r.exam_question_no AND e.exam_id = ex.exam_id "
        "ORDER BY r.exam_result_id",  // rows that come attempt by attempt sort much faster
    .columns = result_columns,
    .sort = "exam_result_id A, category_desc A",
    .header = report::page_header("Exam History Detail Report", 128),
    .groups = {{.by = {"exam_result_id"}, .header = attempt_header(), .trailer = closing_rule},
               category_lines(2)},
    .footer = report::page_footer(),
};

// Sorted by category alone, so that the rows of different attempts come together: 3 of 4 in one
// attempt and 1 of 4 in another make ( 4 / 8 ), or 50%. The totals name no group and so cover the
// whole report. They start at 156, below the page title and its rule.
const definition d_rpt_exam_history_summary{
    .columns = result_columns,
    .sort = "category_desc A",
    .header = report::page_header("Exam History Summary Report", 424,
                                  totals("sum(" + one_if_correct + ")", "rowcount()", 156)),
    .groups = {category_lines(1)},
    .summary = closing_rule,
    .footer = report::page_footer(),
};
