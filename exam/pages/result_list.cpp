/*
 * Shows an attempt's questions with four Yes/No flags and holds the rows that a save writes to
 * table exam_result. Rows come from the query or, for a question without a stored row, from
 * of_add_unanswered, which takes the text from the ordered question list. A double click uses
 * question_order to turn a list row back into a position in the exam and hands that position to
 * the tab. At a save the list asks the tab whether a closing record is still due and lets it write
 * that record first.
 */
#include "exam/pages/result_list.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/engine/question_lists.h"
#include "exam/engine/u_tab_exam.h"
#include "exam/pages/page_style.h"

namespace exam_engine {
namespace {

using namespace dw;

// The headings stand below the line with user name and exam date, which ends at 16 + 76 = 92.
constexpr int headings_top = 100;
constexpr int flag_width = 330;

// The flag columns lie side by side: index 0 starts at 2760, just right of the question text,
// which ends at 400 + 2340 = 2740, and index 3 starts at 2760 + 3 * 330 = 3750.
constexpr int flag_x(int index) { return 2760 + index * flag_width; }

object flag_heading(const QString& name, QString text, int index) {
  return list_heading(name, std::move(text), flag_x(index), flag_width, headings_top).centered();
}

// "No" is set paler, so that the eye finds each "Yes".
object flag_item(const QString& name, int index) {
  // The column's own name goes into the expression, as in if(user_answered = 'Y', ...), so the
  // colour is worked out row by row from the flag being drawn.
  const QString ink = QString("if(%1 = 'Y', %2, %3)").arg(name).arg(colors::window_text).arg(colors::gray);
  return list_item(name, flag_x(index), flag_width)
      .edited_as({.codes = {{"Yes", "Y"}, {"No", "N"}}})
      .color(computed_by(ink))
      .centered();
}

}  // namespace

// The select list and the columns match by position, so a change to one needs the same change in
// the other and in the values of of_add_unanswered. The NULL at the end holds the place of
// question_order. That column and the question text are left out of the update, since they are not
// stored with the result.
const definition d_mt_exam_result{
    .select = QString(R"(
        SELECT r.exam_result_id, r.exam_id, r.exam_question_no, r.user_answered, r.user_correct,
               r.question_review, r.question_note, r.user_name, r.exam_date, r.user_answer_id, r.exam_seed,
               r.exam_question_seed, q.question_desc, NULL)") +
              from_attempt_questions,
    .arguments = {"al_exam_result_id"},
    .columns = {{"exam_result_id", number},
                {"exam_id", number},
                {"exam_question_no", number},
                {"user_answered", text(1)},
                {"user_correct", text(1)},
                {"question_review", text(1)},
                {"question_note", text(1)},
                {"user_name", text(16)},
                {"exam_date", datetime},
                {"user_answer_id", number},
                {"exam_seed", number},
                {"exam_question_seed", number},
                {"question", text(255)},
                {"question_order", number}},
    .update = {.table = "exam_result",
               .keys = {"exam_result_id", "exam_id", "exam_question_no"},
               .columns = {"exam_result_id", "exam_id", "exam_question_no", "user_answered", "user_correct",
                           "question_review", "question_note", "user_name", "exam_date", "user_answer_id",
                           "exam_seed", "exam_question_seed"}},
    .sort = "exam_question_no A",
    .header =
        {.height = headings_top + list_header_height,
         .color = colors::button_face,
         .objects =
             {
                 label("User Name:", {30, 16, 360, 76}).font(plain_type).color(hint_color),
                 column("user_name", {400, 16, 700, 76}).font(plain_type),
                 label("Exam Date:", {1120, 16, 350, 76}).font(plain_type).color(hint_color),
                 column("exam_date", {1480, 16, 800, 76}).font(plain_type).formatted("dd-mmm-yyyy hh:mm:ss"),
                 list_heading("exam_question_no", "Quest. No", 30, 320, headings_top),
                 list_heading("question", "Question", 400, 2340, headings_top),
                 flag_heading("user_answered", "Answered", 0),
                 flag_heading("question_review", "Review", 1),
                 flag_heading("question_note", "Note", 2),
                 flag_heading("user_correct", "Correct", 3),
             }},
    .detail = {.height = list_row_height,
               .objects = {list_item("exam_question_no", 30, 300).centered(),
                           list_item("question", 400, 2340), flag_item("user_answered", 0),
                           flag_item("question_review", 1), flag_item("question_note", 2),
                           flag_item("user_correct", 3)}},
};

result_list::result_list(QWidget* parent, const box& place, u_tab_exam& tab)
    : stretching_list(parent, place, d_mt_exam_result, "question"), tab_(tab) {}

// The list must already hold the questions before this one, without gaps, because its length gives
// the position: with four rows present, the call reads row 5 of the questions and stores 5 as
// question_order.
void result_list::of_add_unanswered(const attempt& taken, const datastore& questions) {
  const int position = rowcount() + 1;
  // The values follow the column order of the definition. The four "N" stand for answered,
  // correct, review and note, and the 0 is the answer id of a question without an answer.
  appendrow({taken.il_exam_result_id, taken.ii_exam_id, questions.getitem(position, "exam_question_no"), "N",
             "N", "N", "N", gnv_app->of_getuserid(), taken.idt_run_date, 0, taken.il_exam_seed,
             taken.il_question_seed, questions.getitem(position, "question_desc"), position});
}

// Rows count from 1, so row 0 means that no row was hit.
void result_list::doubleclicked(const hit& at) {
  if (at.row == 0) return;
  // The position has to be read before the filter goes, because dropping the filter renumbers the
  // rows. If the filter leaves questions 3 and 7, a double click on row 2 gives 7, while row 2 of
  // the full list is question 2.
  const int position = getitem(at.row, "question_order").to_int();
  setfilter({});
  // Without a filter the row number equals the position, so the list and the exam end up on the
  // same question.
  setrow(position);
  tab_.of_goto_row(position);
  tab_.selecttab(u_tab_exam::start_exam);
}

// The tab is asked even if no row has changed; otherwise a save could be passed over and
// pfc_updateprep would not get to add the closing record.
bool result_list::pfc_updatespending() const {
  return u_dw::pfc_updatespending() || tab_.of_close_record_due();
}

// Reports success whatever the tab did, so this step does not stop the save.
int result_list::pfc_updateprep() {
  tab_.of_record_at_close();
  return success;
}

}  // namespace exam_engine
