/*
 * Checks and numbers answers before they are saved, in one grid for the current question and in
 * another for the rows of a file. Validation looks for gaps first and then compares the number of
 * answers flagged correct with the number the question asks for; a failure stops the save and
 * points to the place. Ids are drawn in pfc_preupdate. Both grids can be part of one save, so the
 * file grid takes unsaved edits of the other into account.
 */
#include "exam/question_bank/answer_controls.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/question_bank/answer_rules.h"
#include "exam/question_bank/d_answers.h"
#include "exam/question_bank/u_tab_load_exam.h"
#include "runtime/ui/dialogs.h"

answer_grid::answer_grid(u_tab_load_exam& bank, QWidget& page, const box& place)
    : bank_control(bank, page, place, d_mt_load_exam_answer_edit) {
  ib_mainlist = true;
  of_setrowmanager(true);
  setrowfocusindicator();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

int answer_grid::itemchanged(int, const QString& column, const scalar& data) {
  // Only the order has to be unique within the question; other columns are accepted as typed.
  if (column != "answer_order" || !of_check_duplicate(data, column)) return allow;
  messagebox("Duplicate", "This value has alraedy been entered!\rOrder must be unique.");
  return refuse;
}

int answer_grid::itemerror(int, const QString& column, const QString&) {
  return column == "answer_order" ? refuse : allow;
}

// Counts the flagged rows except the one left out; the default of 0 leaves out none, since rows
// start at 1. If two correct answers are wanted and rows 1 and 3 are flagged, deleting row 3 would
// leave one and is refused, while deleting row 2 is allowed.
int answer_grid::check_flags(const QString& title, int row_left_out) {
  int flagged = 0;
  for (int row = 1; row <= rowcount(); ++row) flagged += row != row_left_out && is_correct(*this, row);
  const auto wanted = bank_.dw_exam_question.of_no_of_answers();
  // A question that does not state a number yet sets no limit.
  if (!wanted || flagged == *wanted) return success;
  bank_.selecttab(u_tab_load_exam::answer_page);
  messagebox(title, wrong_count_message(*wanted));
  return failure;
}

// The row is still in the grid at this point, so the count has to leave it out to see the state
// after the deletion.
int answer_grid::pfc_predeleterow() { return check_flags("Delete", getrow()); }

// Gaps are looked for in the modified rows, but the flags are counted over the whole grid, since
// one changed flag affects the total.
int answer_grid::pfc_validation() {
  const auto missing = first_missing({{"answer_order", "Order field must be entered."},
                                      {"answer_desc", "Answer description must be entered."}});
  if (!missing) return check_flags("Save");
  messagebox("Save", missing->item.message);
  bank_.selecttab(u_tab_load_exam::answer_page);
  of_focusitem(missing->row, missing->item.column);
  return failure;
}

int answer_grid::pfc_preupdate() {
  for (const int row : modifiedrows()) {
    // A null id marks a row that has not been stored. The test must come before the keys are
    // generated, because afterwards new rows look like old ones and would stay without their
    // question.
    if (getitem(row, "answer_id").is_null())
      setitem(row, "question_id", bank_.dw_exam_question.of_question_id());
  }
  return gnv_app->of_generate_keys("answer_id", *this, "answer_id");
}

answer_file_grid::answer_file_grid(u_tab_load_exam& bank, QWidget& page, const box& place)
    : bank_control(bank, page, place, d_mt_load_exam_answer_imp_exp) {
  // Rows of a file can bring their own ids, so a save can meet an id that is already taken;
  // dberror then reports this text.
  duplicate_message_ = "Duplicate answer id found in database.\r\rAnswer Id must be unique!";
  setrowfocusindicator();
  hide();
}

// The row is shown before the message, since the import drops the rows right after it.
int answer_file_grid::pfc_validation() {
  const ui::busy_pointer busy;
  // The wanted numbers are read once for all questions, so the check does not need a query for
  // each answer.
  correct_counts wanted;
  const int read =
      SQLCA->query("SELECT question_id, no_of_answers FROM question", {},
                   [&](sql::row&& question) { wanted[question[0].to_int()] = question[1].to_int(); });
  // With the numbers incomplete, valid rows could be reported as faulty, so the save stops here.
  if (read == sql::error) {
    SQLCA->of_sqlcode_message("Save", "Error in retrieving questions.");
    return failure;
  }
  // The answer grid has passed its own check by now, and so has exactly as many flags as the form asks for.
  correct_counts edited;
  if (bank_.dw_answer_edit.has_pending_changes()) {
    const int id = bank_.dw_exam_question.of_question_id().value_or(0);
    // The number in the form replaces the stored one, which may be out of date. The entry in
    // edited also tells the check to pass over the stored answers of this question, because the
    // other grid is about to change them.
    wanted[id] = edited[id] = bank_.dw_exam_question.of_no_of_answers().value_or(0);
  }
  const auto fault = check_imported_answers(*this, wanted, edited);
  if (!fault) return success;
  scrolltorow(fault->row);
  messagebox("Save", fault->message + "\rCorrect file and try again!");
  return failure;
}

// The answer grid draws its ids before this one does, and must not draw one that the file brings.
int answer_file_grid::pfc_updateprep() { return gnv_app->of_raise_key("answer_id", *this, "answer_id"); }

// Keys are drawn here and not in pfc_updateprep, which only raises the counter that they come
// from.
int answer_file_grid::pfc_preupdate() { return gnv_app->of_generate_keys("answer_id", *this, "answer_id"); }
