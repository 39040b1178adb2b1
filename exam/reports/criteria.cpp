/*
 * Builds the one-row forms in which the user narrows down a report, with the drop-down lists they
 * offer. attempt_criteria gives the common layout and question_criteria extends a copy of it with
 * two flags, so a change to the first reaches both forms. report_criteria shows one of these
 * layouts and tells its owner through a callback when a criterion changes. It has no row to type
 * in until of_reset has run.
 */
#include "exam/reports/criteria.h"

#include "exam/lists/d_list_exam_name.h"

using namespace dw;

namespace {

const QString date_and_time = "dd/mm/yyyy hh:mm:ss";
// Both the starting value of the flags and the value of their third state.
const QString either = "%";

const definition d_list_transaction_users{
    .select = "SELECT name, description FROM security_users WHERE user_type = 0 AND name <> 'dev'",
    .columns = {{"name", text(16)}, {"description", text(32)}},
    .detail = {.height = 76,
               .objects = {column("name", {14, 4, 462, 68}),
                           column("description", {490, 4, 1243, 68}).filling()}},
};

// One row for each attempt. With 20 result rows, 15 of them marked 'Y', it shows 15 correct, 20
// questions and a score of 75%. The two totals have no name in the query, so the columns must keep
// the order of the select list.
const definition d_list_exam_history{
    .select =
        "SELECT r.exam_result_id, r.user_name, r.exam_date, e.exam_name, count(1), "
        "sum(CASE WHEN r.user_correct = 'Y' THEN 1 ELSE 0 END) "
        "FROM exam_result r, exam e WHERE r.exam_id = e.exam_id "
        "GROUP BY r.exam_result_id, r.user_name, r.exam_date, e.exam_name ORDER BY r.exam_result_id",
    .columns = {{"exam_result_id", number},
                {"user_name", text(16)},
                {"exam_date", datetime},
                {"exam_exam_name", text(255)},
                {"total_questions", number},
                {"total_correct", number}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects =
                   {
                       heading("user_name", "User Name", {14, 8, 420, 68}),
                       heading("exam_date", "Exam Date", {448, 8, 530, 68}),
                       heading("c_score", "Score", {980, 8, 170, 68}).right_aligned(),
                       heading("total_correct", "Correct", {1160, 8, 220, 68}).right_aligned(),
                       heading("total_questions", "Tot Q's", {1390, 8, 220, 68}).right_aligned(),
                       heading("exam_exam_name", "Exam Name", {1660, 8, 700, 68}).filling(),
                   }},
    .detail = {.height = 76,
               .objects =
                   {
                       column("user_name", {14, 4, 420, 68}),
                       column("exam_date", {448, 4, 530, 68}).formatted("dd/mm/yyyy hh:mm am/pm"),
                       compute("c_score", "total_correct / total_questions", {980, 4, 170, 68})
                           .formatted("#0%")
                           .right_aligned(),
                       column("total_correct", {1160, 4, 220, 68}).right_aligned(),
                       column("total_questions", {1390, 4, 220, 68}).right_aligned(),
                       column("exam_exam_name", {1660, 4, 700, 68}).filling(),
                   }},
};

constexpr int first_line = 20;
constexpr int second_line = 120;
constexpr int field_height = 80;

object caption(const QString& words, int x, int y, int width) {
  return label(words, {x, y, width, field_height}).right_aligned();
}

// A criterion that the user clears becomes null instead of an empty text.
object criterion(const QString& name, int tab, int x, int y, int width, edit_style style) {
  return column(name, {x, y, width, field_height}).field(tab).edited_as(std::move(style)).empty_is_null();
}

// The tab numbers leave 40 and 70 free, which question_criteria gives to its flags: the first
// follows the user at 30 and comes before the exam at 50, the second ends the form.
definition attempt_criteria() {
  return {
      .columns = {{"low_r_exam_date", datetime},
                  {"high_r_exam_date", datetime},
                  {"r_user_name", text(16)},
                  {"ex_exam_id", number},
                  {"r_exam_result_id", number}},
      .style = presentation::form,
      .detail = {.height = 220,
                 .objects =
                     {
                         caption("Exam Date:", 0, first_line, 335),
                         criterion("low_r_exam_date", 10, 357, first_line, 560, mask(date_and_time))
                             .formatted("dd/mm/yyyy"),
                         caption("To", 917, first_line, 98),
                         criterion("high_r_exam_date", 20, 1037, first_line, 560, mask(date_and_time)),
                         caption("User:", 1620, first_line, 291),
                         criterion("r_user_name", 30, 1933, first_line, 640,
                                   dropdown(d_list_transaction_users, "name", "name", 250)),
                         caption("Exam Name:", 0, second_line, 335),
                         criterion("ex_exam_id", 50, 357, second_line, 1240,
                                   dropdown(d_list_exam_name, "exam_name", "exam_id")),
                         caption("Exam Run:", 1620, second_line, 291),
                         criterion("r_exam_result_id", 60, 1933, second_line, 640,
                                   dropdown(d_list_exam_history, "exam_date", "exam_result_id", 400)),
                     }},
  };
}

definition question_criteria() {
  definition form = attempt_criteria();
  // Adds the column and its check box together, since the box finds its value by the column's
  // name. The flags stand at x 2600, right of the fields that end at 1933 + 640 = 2573.
  const auto add_flag = [&](const QString& name, int tab, int y, const QString& words) {
    form.columns.push_back({name, text(1), either});
    form.detail.objects.push_back(
        column(name, {2600, y, 800, field_height}).tab(tab).edited_as(three_state_checkbox(words, either)));
  };
  add_flag("r_question_review", 40, first_line, "Questions marked for review:");
  add_flag("r_user_correct", 70, second_line, "Answered Correctly:");
  return form;
}

}  // namespace

// Has to stay below the lists and strings above. Objects in one file are initialised from top to
// bottom, and attempt_criteria reads them as it runs here.
const definition d_rpt_exam_history_arg = attempt_criteria();
const definition d_rpt_question_arg = question_criteria();

report_criteria::report_criteria(QWidget* parent, const box& place, const definition& layout,
                                 std::function<void()> on_change)
    : u_dw(parent, place, layout), on_change_(std::move(on_change)) {
  // The row is only input for a query, so it must not count as data to be saved.
  of_setupdateable(false);
}

void report_criteria::of_reset() {
  reset();
  insertrow();
  reset_children();
  // Captions and date fields have no list, so only the drop-downs are asked for their child.
  for (const object& item : dataobject().detail.objects) {
    if (item.edit.list) getchild(item.name);
  }
}

int report_criteria::itemchanged(int, const QString&, const scalar&) {
  // Runs before the new value is allowed in, so the callback should not count on finding it in the
  // row.
  on_change_();
  return allow;
}
