/*
 * Edits the current question and its explanation, and keeps the form's rows in line with the
 * list's. A change of row makes the bank read that question's answers. After a save, a new
 * question is appended to the list and changed ones are updated there by id; of_take_saved does
 * the reverse for what the list has stored. The explanation editor works on the form's own rows
 * and adds only its sizing.
 */
#include "exam/question_bank/question_controls.h"

#include <algorithm>

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/question_bank/d_questions.h"
#include "exam/question_bank/u_tab_load_exam.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/units.h"

question_form::question_form(u_tab_load_exam& bank, QWidget& page, const box& place)
    : bank_control(bank, page, place, d_mt_load_exam_question_detail) {}

void question_form::of_forget(int question_id) {
  if (const int row = findvalue("question_id", question_id)) rowsdiscard(row, row);
}

// Copying them is much quicker than reading the whole bank again, for an import of many questions.
// As the form's join, it holds no question whose category is unknown.
void question_form::of_take_saved(const dw::datastore& list, const std::vector<scalar>& ids) {
  const dw::datastore& categories = *getchild_to_drop("category_id");
  std::vector<std::pair<int, int>> rows;  // of the list, and here or 0, looked up before any row is added
  rows.reserve(ids.size());
  for (const scalar& id : ids)
    rows.emplace_back(list.findvalue("question_id", id), findvalue("question_id", id));
  std::vector<int> unknown;  // rows here
  for (const auto& [from, row] : rows) {
    // The categories are the rows of the form's own dropdown. A result of 0 means that the
    // category is not among them, and a row already here for that question is then marked for
    // removal.
    const int category = categories.findvalue("category_id", list.getitem(from, "category_id"));
    if (category == 0) {
      if (row > 0) unknown.push_back(row);
      continue;
    }
    // The list has no column for the two descriptions, so they are taken from the category's row.
    std::vector<scalar> values;
    for (const dw::column_spec& column : dataobject().columns) {
      const bool described = column.name == "short_desc" || column.name == "category_desc";
      values.push_back(described ? categories.getitem(category, column.name)
                                 : list.getitem(from, column.name));
    }
    if (row == 0) {
      appendrow(std::move(values), dw::row_status::notmodified);
      continue;
    }
    for (std::size_t index = 0; index < values.size(); ++index)
      setitem(row, dataobject().columns[index].name, values[index]);
    setitemstatus(row, dw::row_status::notmodified);
  }
  // Discarding a row renumbers those after it, so the highest goes first: with rows 3 and 7 to
  // drop, 7 goes and 3 keeps its number.
  std::ranges::sort(unknown, std::greater());
  for (const int row : unknown) rowsdiscard(row, row);
}

void question_form::rowfocuschanged(int currentrow) {
  u_dw::rowfocuschanged(currentrow);
  bank_.of_retrieve_answers();
}

// Copies the descriptions of the chosen category into the row, as the select's join would. Without
// this the preview's heading, which is computed from `category_desc`, would go on naming the old
// category.
int question_form::itemchanged(int row, const QString& column, const scalar& data) {
  if (column != "category_id") return allow;
  const dw::datastore& categories = *getchild(column);
  const int chosen = categories.findvalue(column, data);
  for (const char* name : {"short_desc", "category_desc"})
    setitem(row, name, categories.getitem(chosen, name));
  return allow;
}

int question_form::pfc_validation() {
  const auto missing = first_missing({{"no_of_answers", "No Of Answers field must be entered."},
                                      {"category_id", "Catergory field must be entered."},
                                      {"question_desc", "Question description must be entered."}});
  if (!missing) return success;
  messagebox("Save", missing->item.message);
  // Going to another question could lose unsaved answers, so the user is asked first, but not when
  // the incomplete row is already current. Either way the save fails.
  if (missing->row == getrow() || bank_.of_may_leave_question()) {
    bank_.of_go_to_question(getitem(missing->row, "question_id"));
    bank_.selecttab(u_tab_load_exam::detail_page);
    of_focusitem(missing->row, missing->item.column);
  }
  return failure;
}

// A new question is always the only row.
int question_form::pfc_preupdate() {
  // Must be read before the keys are generated, since that fills in the id.
  ib_new_question = getitem(1, "question_id").is_null();
  if (gnv_app->of_generate_keys("quest_id", *this, "question_id") != success) return failure;
  saved_ids_.clear();
  for (const int row : modifiedrows()) saved_ids_.push_back(getitem(row, "question_id"));
  return success;
}

int question_form::pfc_postupdate() {
  if (ib_new_question) {
    bank_.dw_enquiry_list.of_append_saved(*this, 1);
  } else {
    // Rows are matched by id, because row numbers can differ: the list also holds questions
    // without a known category.
    for (const scalar& id : saved_ids_)
      bank_.dw_enquiry_list.of_update_saved(*this, findvalue("question_id", id));
  }
  return success;
}

explanation_editor::explanation_editor(QWidget& page, const box& place)
    : u_dw(&page, place, d_mt_load_exam_explanation) {}

// Fits the detail to the viewport and gives the field what is left below its top edge. With a
// viewport of 1360 units the detail becomes 1352 high and the field 1352 - 380 = 972; a very small
// page gives 0 rather than a negative height.
void explanation_editor::resizeEvent(QResizeEvent* event) {
  u_dw::resizeEvent(event);
  constexpr int margin = 8;
  const int height = ui::units_y(viewport()->height()) - margin;
  modify().detail.height = height;
  box& field = modify("explanation").place;
  field.height = std::max(0, height - field.y);
}
