/*
 * Lists the stored attempts, one line for each, and lets the user replay, retake or delete them.
 * The query condenses the question rows of exam_result into a line with totals, and of_attempt
 * turns such a line into the ids and seeds that the tab needs for a replay. Deleting takes a line
 * off the list at first; pfc_update then removes the notes and the result rows when the sheet is
 * saved. dw_retake holds the questions of a retake and is not displayed.
 */
#include "exam/pages/history_page.h"

#include "exam/engine/question_lists.h"
#include "exam/engine/u_tab_exam.h"
#include "exam/pages/page_style.h"
#include "foundation/windows/w_master.h"
#include "runtime/ui/look.h"

namespace exam_engine {
namespace {

using namespace dw;

constexpr int instruction_color = colors::rgb(0, 0, 255);

// Columns are matched to the SELECT by position, as count(*) and sum() carry no names, so both
// lists must keep the same order. An attempt of 20 questions with 15 marked 'Y' becomes one line
// with 20, 15 and a score of 75%. Rows with any other mark, or none, count as 0. The inner join
// leaves out attempts whose exam_id is not in the exam table.
const definition d_enq_exam_history{
    .select = R"(
        SELECT r.exam_id, r.exam_result_id, r.exam_seed, r.exam_question_seed, r.user_name, r.exam_date,
               e.exam_name, count(*), sum(CASE WHEN r.user_correct = 'Y' THEN 1 ELSE 0 END)
        FROM exam_result r JOIN exam e ON e.exam_id = r.exam_id
        GROUP BY r.exam_result_id, r.exam_id, r.exam_seed, r.exam_question_seed, r.user_name, r.exam_date,
                 e.exam_name)",
    .columns = {{"exam_id", number},
                {"exam_result_id", number},
                {"exam_seed", number},
                {"exam_question_seed", number},
                {"user_name", text(16)},
                {"exam_date", datetime},
                {"exam_exam_name", text(255)},
                {"total_questions", number},
                {"total_correct", number}},
    // Without the position in the key, deleting a line deletes every row of the attempt.
    .update = {"exam_result", {"exam_id", "exam_result_id"}},
    .sort = "exam_result_id A",
    .header = {.height = list_header_height,
               .color = colors::button_face,
               .objects =
                   {
                       list_heading("user_name", "User Name", 30, 560),
                       list_heading("exam_date", "Exam Date", 610, 680),
                       list_heading("exam_exam_name", "Exam Name", 1310, 900),
                       list_heading("total_questions", "Total Questions", 2230, 500).right_aligned(),
                       list_heading("total_correct", "Total Correct", 2750, 460).right_aligned(),
                       list_heading("c_score", "Your Score", 3230, 400).right_aligned(),
                   }},
    .detail = {.height = list_row_height + 8,
               .objects =
                   {
                       list_item("user_name", 30, 560),
                       list_item("exam_date", 610, 680).formatted("dd/mm/yyyy hh:mm am/pm"),
                       list_item("exam_exam_name", 1310, 900),
                       list_item("total_questions", 2230, 500).right_aligned(),
                       list_item("total_correct", 2750, 460).right_aligned(),
                       compute("c_score", "total_correct / total_questions", {3230, 8, 400, 76})
                           .font(bold_type)
                           .right_aligned()
                           .formatted("#0%"),
                       button("cb_retake", "Retake", {3720, 6, 360, 88}).font(plain_type),
                   }},
};

}  // namespace

history_list::history_list(QWidget* parent, u_tab_exam& tab)
    : stretching_list(parent, rest_of_page(160), d_enq_exam_history, "exam_exam_name"), tab_(tab) {
  ib_mainlist = true;
  // The row manager has to be switched on first, because the next line uses inv_rowmanager.
  of_setrowmanager(true);
  inv_rowmanager->of_setdisplayitem("the selected exam");
}

// Packs a line for of_get_exam. The two seeds travel with the ids, and a missing date becomes an
// invalid QDateTime. all_correct compares the two totals: 20 of 20 is true, 19 of 20 is false.
stored_attempt history_list::of_attempt(int row) const {
  return {.exam_id = getitem(row, "exam_id").to_int(),
          .exam_result_id = getitem(row, "exam_result_id").to_int(),
          .exam_seed = getitem(row, "exam_seed").to_int(),
          .exam_question_seed = getitem(row, "exam_question_seed").to_int(),
          .exam_date = getitem(row, "exam_date").as_datetime().value_or(QDateTime()),
          .all_correct = getitem(row, "total_correct") == getitem(row, "total_questions")};
}

// Deletes the notes of each removed attempt before the base class deletes its result rows, since
// this list's own update covers exam_result alone. If a note deletion fails, the result rows are
// not touched and the save reports failure.
int history_list::pfc_update() {
  // Deleted rows are read through their raw values, which are addressed by column index and not by
  // name.
  const int id_column = column_index(dataobject(), u"exam_result_id");
  for (const auto& gone : rows().deleted()) {
    const sql::arguments id{gone->values[id_column]};
    if (SQLCA->execute("DELETE FROM exam_question_note WHERE exam_result_id = ?", id) == sql::error) {
      of_getparentwindow()->of_setdberrormsg({"Error in deleting exam."});
      return failure;
    }
  }
  return u_dw::pfc_update();
}

void history_list::doubleclicked(const hit& at) {
  // Row 0 means that the double click hit no line, for example the header.
  if (at.row > 0) tab_.of_get_exam(of_attempt(at.row));
}

// The press has made its own line current, and with that selected.
void history_list::buttonclicked(int, const QString& name) {
  if (name == "cb_retake") tab_.of_retake_exam();
}

history_page::history_page(u_tab_exam& tab)
    : tabpage(tab, "Exam History", false),
      dw_exam_history(this, tab),
      dw_retake(d_enq_exam_question_retake),
      st_history(
          this, {page_margin, 32, page_inner_width, 100},
          "(Double click on a past exam to display the details) or (click on the retake button to retake "
          "incorrectly answered questions)") {
  st_history.setFont(ui::font_of(plain_type));
  // The transparent ground lets the page show through behind the blue hint.
  ui::set_colors(&st_history, instruction_color, colors::transparent);
  tab.inv_resize.of_register(&dw_exam_history, resize_rules::scale_to_right_and_bottom);
}

}  // namespace exam_engine
