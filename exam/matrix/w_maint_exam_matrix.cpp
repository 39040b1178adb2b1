/*
 * Runs the sheet on which questions are assigned to an exam, imported, exported and deleted.
 * Choosing an exam first settles unsaved edits, then fills both lists for it; choosing a category
 * refills only the unassigned one. Assigning moves rows between the lists in memory, and
 * `pfc_save` later stores them. Delete All instead goes straight to the database and then clears
 * the sheet. Most paths start with `accepttext`, so that a value still being typed is either taken
 * in or stops the action.
 */
#include "exam/matrix/w_maint_exam_matrix.h"

#include <QRegularExpression>

#include "exam/exchange/exchange_files.h"
#include "exam/matrix/m_maint_exam_matrix.h"
#include "exam/matrix/w_resp_delete_all_matrix.h"
#include "foundation/application/n_tr.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/look.h"

namespace {

constexpr int design_width = 4113;
constexpr int design_height = 2272;

// The whole line must match, apart from spaces at its ends. The optional columns are nested, so
// each needs those before it: a header may stop after question_desc, but may not go from
// question_id straight to short_desc.
bool is_matrix_header(const QString& line) {
  static const QRegularExpression header(QRegularExpression::anchoredPattern(
      " *exam_id\texam_question_no\tquestion_id"
      "(\tquestion_desc(\texam_question_id(\tshort_desc\tcatagory_desc)?)?)? *"));
  return header.match(line).hasMatch();
}

const exchange::import_format matrix_file{
    .dialog_title = "Select Question File",
    .dialog_filter = "Text Files (*.txt)",
    .accepts_header = is_matrix_header,
    .expected_columns = {"exam_id", "exam_question_no", "question_id", "question_desc (optional)",
                         "exam_question_id (optional)", "short_desc (optional)", "catagory_desc (optional)"},
};

}  // namespace

w_maint_exam_matrix::w_maint_exam_matrix() : w_sheet("Exam Matrix", std::make_unique<m_maint_exam_matrix>()) {
  for (u_st* caption : {&st_1, &st_2}) ui::set_colors(caption, colors::rgb(0, 0, 255), colors::transparent);
  ui::set_colors(&st_pos, colors::window_text, colors::rgb(255, 255, 225));
  st_pos.setFrameShape(QFrame::Box);
  st_pos.setMargin(ui::scaled(2));
  // Were the label to take the mouse when it lies under the pointer, the list would get a leave
  // event and hide it again.
  st_pos.setAttribute(Qt::WA_TransparentForMouseEvents);
  st_pos.hide();
}

void w_maint_exam_matrix::open() {
  w_sheet::open();
  pfc_reset();
  inv_resize.of_setorigsize(design_width, design_height);
  inv_resize.of_register(&dw_maintenance, resize_rules::scale_to_right);
  inv_resize.of_register(&dw_unassigned, resize_rules::scale_to_right_and_bottom);
}

// Drops pending edits without asking, so a caller that must keep them has to check first. The
// selectors get their new rows after the loop, so that no reset can take them away again.
void w_maint_exam_matrix::pfc_reset() {
  for (u_dw* each : findChildren<u_dw*>()) {
    each->reset();
    each->reset_children();
  }
  st_pos.hide();
  dw_argument_dddw.pfc_addrow();
  dw_argument_assign_dddw.pfc_addrow();
  dw_argument_dddw.setFocus();
}

int w_maint_exam_matrix::pfc_save() {
  const int result = w_sheet::pfc_save();
  const int exam_id = dw_argument_dddw.of_getexam().value_or(0);
  // Rows are read back only when the save did not fail. After a negative result they stay as they
  // are, with the user's edits.
  if (result >= 0 && exam_id > 0) dw_maintenance.retrieve({exam_id});
  return result;
}

int w_maint_exam_matrix::change_exam(int exam_id) {
  // This must come before either retrieve, since those replace the rows that hold the edits.
  if (!may_leave_exam()) return refuse;
  const ui::busy_pointer busy;
  // The bank may have gained questions since the lists last read their texts.
  dw_maintenance.reset_children();
  dw_unassigned.reset_children();
  dw_maintenance.retrieve({exam_id});
  dw_unassigned.retrieve({exam_id, category_filter::all_categories});
  return allow;
}

// The value being typed is accepted first, so that the check for changes can see it. Yes counts
// only if the save succeeds, and an answer other than yes or no keeps the current exam.
bool w_maint_exam_matrix::may_leave_exam() {
  if (dw_maintenance.accepttext() != success) return false;
  if (!dw_maintenance.has_pending_changes()) return true;
  const int answer = of_askmodified();
  return answer == reply::no || (answer == reply::yes && pfc_save() >= 0);
}

void w_maint_exam_matrix::change_category(int category_id) {
  const ui::busy_pointer busy;
  dw_unassigned.retrieve({dw_argument_dddw.of_getexam(), category_id});
}

void w_maint_exam_matrix::assign_selected() {
  // Checked before the rows are taken, because `of_takeselected` removes them from their list and
  // a later refusal would leave them in neither.
  if (dw_maintenance.accepttext() != success) return;
  const ui::busy_pointer busy;
  dw_maintenance.of_assign(dw_unassigned.of_takeselected());
}

void w_maint_exam_matrix::ue_new() {
  if (dw_argument_dddw.of_getexam().value_or(-1) < 0) {
    messagebox("New", "Please select an exam to add a new question!", box_icon::exclamation);
    return;
  }
  dw_maintenance.of_addposition();
}

int w_maint_exam_matrix::of_import() {
  if (dw_maintenance.accepttext() != success) return failure;
  return exchange::import_file(dw_maintenance, matrix_file);
}

int w_maint_exam_matrix::of_export() {
  if (dw_maintenance.accepttext() != success) return failure;
  const int result = exchange::export_file(dw_maintenance, "Save Question Matrix File");
  if (result == success) messagebox("Export", "Export of Questions Matrix Completed!");
  return result;
}

void w_maint_exam_matrix::ue_deleteall() {
  w_resp_delete_all_matrix dialog;
  dialog.open_modal();
  if (dialog.result() == w_resp_delete_all_matrix::all_exams)
    return delete_rows("DELETE FROM exam_question", {}, "Error encountered when deleting all exams.");
  if (dialog.result() != w_resp_delete_all_matrix::current_exam) return;

  if (const auto exam_id = dw_argument_dddw.of_getexam()) {
    delete_rows("DELETE FROM exam_question WHERE exam_id = ?", {exam_id},
                "Error encountered when deleting current exam.");
  } else {
    messagebox("Delete All", "No exam has been selected!");
  }
}

void w_maint_exam_matrix::delete_rows(const QString& statement, const sql::arguments& values,
                                      const QString& failure_text) {
  const ui::busy_pointer busy;
  const bool deleted = SQLCA->execute(statement, values) != sql::error;
  // The sheet is cleared only when the transaction ends well, so after a failed delete the rows
  // stay on screen.
  if (SQLCA->of_endtran(deleted, {}, failure_text) == success) pfc_reset();
}
