/*
 * Turns the search criteria into SQL conditions and keeps the question list in step with the
 * question form. Before the list's current row changes, the bank is asked whether the question may
 * be left; afterwards the other pages follow. Saves pass both ways: the list collects the ids of
 * its changed rows before an update and hands them to the form after it, while the form puts what
 * it has saved into the list as unmodified rows.
 */
#include "exam/question_bank/enquiry_controls.h"

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/question_bank/d_questions.h"
#include "exam/question_bank/deletions.h"
#include "exam/question_bank/u_tab_load_exam.h"
#include "runtime/sql/text.h"
#include "runtime/ui/dialogs.h"

criteria_form::criteria_form(u_tab_load_exam& bank, QWidget& page, const box& place)
    : bank_control(bank, page, place, d_mt_load_exam_arg) {
  of_clear();
}

// Leaves exactly one empty row. of_restrict reads row 1, so the constructor calls this too.
void criteria_form::of_clear() {
  reset();
  insertrow();
}

// A value of 0 or less sets no condition. Question 12 and category 3 give "q.question_id = 12 and
// q.category_id = 3". Only integers reach the SQL text, as the values pass through to_int().
QString criteria_form::of_restrict(const QString& select) const {
  QStringList conditions;
  for (const char* column : {"question_id", "category_id"}) {
    const int wanted = getitem(1, column).to_int();
    if (wanted > 0) conditions << QString("q.%1 = %2").arg(column).arg(wanted);
  }
  return sql::with_condition(select, conditions.join(" and "));
}

int criteria_form::itemchanged(int, const QString&, const scalar&) {
  bank_.dw_enquiry_list.reset();
  return allow;
}

question_list::question_list(u_tab_load_exam& bank, QWidget& page, const box& place)
    : bank_control(bank, page, place, d_mt_load_exam_question_list) {
  duplicate_message_ = "Duplicate question id found in database.\r\rQuestion Id must be unique!";
  ib_mainlist = true;
  of_setupdateable(false);
  setrowfocusindicator();
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void question_list::of_allow_changes() {
  of_setupdateable(true);
  for (dw::object& item : modify().detail.objects) item.protect = false;
}

// Answers and matrix rows name a stored question by its id, and would not follow a change of it.
void question_list::protect_stored_id() {
  // The protection holds for the whole column, not for one row, so it must be set again whenever
  // another row becomes current or the current one is stored. While the list is read-only, the
  // protection from list_item stands and nothing is done.
  const bool fixed = of_stored_id().has_value();
  if (of_isupdateable() && describe("question_id").protect.fixed != fixed)
    modify("question_id").protect = fixed;
}

// An imported row may bring an id from its file. It counts only once the row is stored, or
// ue_delete would delete a stored question that happens to have the same id.
std::optional<int> question_list::of_stored_id() const {
  const dw::row* current = rows().at(getrow());
  return current && !current->is_new() ? getitemnumber(getrow(), "question_id") : std::nullopt;
}

// Values are fetched by name in the order of the list's own columns, since the form has others
// besides. As `notmodified`, the row is not inserted a second time by the next save.
void question_list::of_append_saved(const dw::datastore& form, int form_row) {
  std::vector<scalar> values;
  for (const dw::column_spec& column : dataobject().columns)
    values.push_back(form.getitem(form_row, column.name));
  scrolltorow(appendrow(std::move(values), dw::row_status::notmodified));
}

void question_list::of_update_saved(const dw::datastore& form, int form_row) {
  const int row = findvalue("question_id", form.getitem(form_row, "question_id"));
  for (const dw::column_spec& column : dataobject().columns) {
    setitem(row, column.name, form.getitem(form_row, column.name));
  }
  // Set after the values, so that the row ends as stored whatever setitem() did to its status.
  setitemstatus(row, dw::row_status::notmodified);
}

// A stored question is deleted from the database at once, without waiting for Save; if that fails,
// the row stays. An unsaved row is only dropped from the list.
int question_list::ue_delete() {
  const int row = getrow();
  if (row == 0) {
    messagebox("Delete", "Select a row for deletion.");
    return failure;
  }
  if (const auto id = of_stored_id()) {
    if (delete_question(*id) != success) return failure;
    bank_.dw_exam_question.of_forget(*id);
  }
  rowsdiscard(row, row);
  // The row that is now current may differ from the discarded one in being stored or not.
  protect_stored_id();
  if (rowcount() == 0) bank_.of_enable_question_pages(false);
  bank_.of_refresh_pages();
  return success;
}

int question_list::rowfocuschanging(int, int) { return bank_.of_may_leave_question() ? allow : refuse; }

void question_list::rowfocuschanged(int currentrow) {
  u_dw::rowfocuschanged(currentrow);
  protect_stored_id();
  bank_.of_follow_list();
}

// A save can be started from another page, so the Enquiry page is selected before the field gets
// the focus.
int question_list::pfc_validation() {
  const auto missing = first_missing({{"no_of_answers", "No Of Answers field cannot be blank!"},
                                      {"category_id", "Catergory field cannot be blank!"},
                                      {"question_desc", "Question description cannot be blank!"},
                                      {"display_type", "Display Type field cannot be blank!"}});
  if (!missing) return success;
  messagebox("Save", missing->item.message);
  bank_.selecttab(u_tab_load_exam::enquiry_page);
  of_focusitem(missing->row, missing->item.column);
  return failure;
}

// Keys come first, because a new row has no id to collect until then.
int question_list::pfc_preupdate() {
  if (gnv_app->of_generate_keys("quest_id", *this, "question_id") != success) return failure;
  saved_ids_.clear();
  for (const int row : modifiedrows()) saved_ids_.push_back(getitem(row, "question_id"));
  return success;
}

// The form has to hold what the list has stored, whatever the last search was for.
int question_list::pfc_postupdate() {
  protect_stored_id();
  bank_.dw_exam_question.of_take_saved(*this, saved_ids_);
  return success;
}
