/*
 * Edits the questions placed in an exam and guards that neither a position nor a question is used
 * twice there. Rows arrive by hand, from the unassigned list or from an import, and may lack an
 * exam until the save; exam_of supplies the chosen one meanwhile. A save first runs
 * pfc_validation, which drops blank rows, checks required fields and compares with the stored
 * table. Then pfc_preupdate writes the exam into the rows and has the missing keys generated.
 */
#include "exam/matrix/assigned_list.h"

#include <QSet>

#include <algorithm>
#include <ranges>

#include "dravo/application/dravo_n_cst_appmanager.h"
#include "exam/matrix/matrix_dataobjects.h"
#include "runtime/ui/dialogs.h"
#include "runtime/ui/pictures.h"

namespace {

const QString duplicate_title = "Duplicate";
const QString already_entered = "This value has alraedy been entered!";

}  // namespace

assigned_list::assigned_list(QWidget* parent, const box& place, const exam_selector& selector,
                             std::function<void()> dropped)
    : u_dw(parent, place, d_mt_exam_matrix), selector_(selector), dropped_(std::move(dropped)) {
  of_setrowmanager(true);
  of_setsort(true);
  inv_sort->of_setcolumnheader(true);
  setrowfocusindicator();
}

// Only the import makes rows that start out with values: the others start empty and are filled in.
bool assigned_list::is_imported(int row) const {
  const dw::row& found = *rows().at(row);
  // The original values are tested rather than the current ones, so a row typed in by hand does
  // not pass for an imported one once it is filled.
  return found.is_new() && !std::ranges::all_of(found.original(), &scalar::is_null);
}

// The row's own exam wins over the selector's; the result is empty when neither is set.
std::optional<int> assigned_list::exam_of(int row) const {
  const auto own = getitemnumber(row, "exam_id");
  return own ? own : selector_.of_getexam();
}

// Gives "12 (Name)" for a listed exam, and just "12" when the list has no name for it.
QString assigned_list::exam_name(int exam_id) const {
  const datastore* idwc_exam_id = selector_.getchild("exam_id");
  const auto name = idwc_exam_id->getitemstring(idwc_exam_id->findvalue("exam_id", exam_id), "exam_name");
  return QString::number(exam_id) + (name ? " (" + *name + ")" : QString());
}

void assigned_list::of_addposition() {
  const int row = pfc_addrow();
  if (row < 1) return;
  // The first row has no earlier position to count from and gets 1. Otherwise the highest position
  // counts, not the number of rows: after 1, 2 and 5 comes 6.
  setitem(row, "exam_question_no", row == 1 ? scalar(1) : evaluate("c_max + 1", row));
  of_focusitem(row, "question_id");
}

// Questions already in the list under the chosen exam are left out, with one message for however
// many were skipped.
void assigned_list::of_assign(std::vector<std::vector<scalar>> questions) {
  QSet<int> assigned;
  for (int row = 1; row <= rowcount(); ++row) {
    const auto question_id = getitemnumber(row, "question_id");
    // Imported rows of other exams do not count, since the same question may stand in several
    // exams.
    if (question_id && exam_of(row) == selector_.of_getexam()) assigned.insert(*question_id);
  }
  const int question_column = dw::column_index(dataobject(), u"question_id");
  const auto skipped = std::erase_if(questions, [&](const std::vector<scalar>& each) {
    return assigned.contains(each[question_column].to_int());
  });

  // Read once, before any row is added, and then counted up here: with 7 as the highest, three
  // questions get 8, 9 and 10.
  qint64 position = getitem(1, "c_max").to_int();
  for (const std::vector<scalar>& values : questions) {
    const int row = insertrow();
    // Values are matched by index, not by name, so the unassigned list must keep its columns in
    // the same order as this one. The names differ in places, such as question_no against
    // exam_question_no.
    for (size_t index = 0; index < values.size(); ++index)
      setitem(row, dataobject().columns[index].name, values[index]);
    // Replaces the null position that the unassigned row brought along.
    setitem(row, "exam_question_no", ++position);
  }
  if (!questions.empty()) scrolltorow(rowcount());
  if (skipped > 0) messagebox(duplicate_title, already_entered);
}

int assigned_list::itemchanged(int row, const QString& column, const scalar& data) {
  if (column != "question_id") return allow;
  if (of_check_duplicate(data, column)) {
    messagebox(duplicate_title, already_entered);
    return refuse;
  }
  const datastore* idwc_question_id = getchild(column);
  // A result of 0 means that the id is not in the drop-down's list, so a typed number must be an
  // existing question.
  if (idwc_question_id->findvalue("question_id", data) == 0) return refuse;
  // The hint column holds the id too and looks up the text for display, so it must follow each
  // change of question.
  setitem(row, "question_desc", data);
  return allow;
}

// A duplicate has had its own message.
int assigned_list::itemerror(int, const QString& column, const QString& text) {
  return column == "question_id" && of_check_duplicate(scalar(text).as_int(), column) ? refuse : allow;
}

int assigned_list::pfc_validation() {
  discard_blank_rows();
  // Taken after the blank rows are gone, because deletions shift the row numbers. check_duplicates
  // needs at least one row, hence the early success below when nothing is modified.
  const std::vector<int> modified = modifiedrows();
  for (const int row : modified) {
    if (check_required(row) != success) return failure;
  }
  return modified.empty() ? success : check_duplicates(modified);
}

// Among other rows, a line of a file that names only its exam is a mistake to be pointed out.
void assigned_list::discard_blank_rows() {
  const bool alone = rowcount() == 1;
  const std::vector<int> modified = modifiedrows();
  // Runs from the bottom up: deleting row 5 leaves the numbers of rows 1 to 4 valid.
  for (const int row : modified | std::views::reverse) {
    const bool blank = getitem(row, "exam_question_no").is_null() && getitem(row, "question_id").is_null();
    // A blank imported row is dropped only when it is the sole row; otherwise check_required
    // reports it.
    if (blank && (alone || !is_imported(row))) deleterow(row);
  }
}

int assigned_list::check_required(int row) {
  const auto lacks = [&](const char* column) { return getitem(row, column).is_null(); };
  // An imported row must name its own exam, whereas a row entered here may fall back on the chosen
  // one. The focus goes to the position, as the exam has no column on screen.
  if (lacks("exam_id") && is_imported(row))
    return refuse_save("Save", "Exam Id field cannot be blank when importing!", row, "exam_question_no");
  if (lacks("exam_question_no"))
    return refuse_save("Save", "Exam Question no field cannot be blank!", row, "exam_question_no");
  if (lacks("question_id"))
    return refuse_save("Save", "Question Id field cannot be blank!", row, "question_id");
  if (!exam_of(row)) return refuse_save("Save", "No exam has been selected!", row, "exam_question_no");
  return success;
}

// Against the table rather than the list: a file reaches other exams, and other users change this one.
int assigned_list::check_duplicates(const std::vector<int>& modified) {
  std::vector<placement> changed;
  changed.reserve(modified.size());
  for (const int row : modified) {
    // check_required has already made sure that each row has an exam, a position and a question.
    changed.push_back({exam_of(row).value_or(0), getitem(row, "exam_question_no").to_int(),
                       getitem(row, "question_id").to_int()});
  }
  // One query covers the whole span of exams: changes in exams 3 and 9 read 3 to 9, including
  // those between that have no changes.
  const auto [lowest, highest] = std::ranges::minmax(changed, {}, &placement::exam_id);
  const auto standing = read_standing(lowest.exam_id, highest.exam_id);
  if (!standing) {
    SQLCA->of_sqlcode_message("Save", "Error encountered when reading the exam matrix.");
    return failure;
  }
  const auto found = first_duplicate(*standing, changed);
  if (!found) return success;

  // `changed` was filled in the order of `modified`, so the same index leads back to the row to
  // focus.
  const placement& repeat = changed[found->index];
  const bool is_position = found->repeated == duplicate::kind::position;
  const QString detail = is_position ? QString("Position %1").arg(repeat.position)
                                     : QString("Question %1").arg(repeat.question_id);
  return refuse_save(
      duplicate_title,
      already_entered + "\r\r" + detail + " is used twice in exam " + exam_name(repeat.exam_id) + ".",
      modified[found->index], is_position ? "exam_question_no" : "question_id");
}

// The stored rows that the save will neither delete nor change; nothing when they cannot be read.
std::optional<std::vector<placement>> assigned_list::read_standing(int first_exam, int last_exam) const {
  const int id_column = dw::column_index(dataobject(), u"exam_question_id");
  // Leaving these ids out lets two rows swap positions, or a deleted question be entered again,
  // without a clash against values that the save will replace.
  QSet<int> replaced;
  for (const auto& each : rows().deleted()) replaced.insert(each->values[id_column].to_int());
  for (const auto& each : rows().all()) {
    if (each->status == dw::row_status::datamodified) replaced.insert(each->values[id_column].to_int());
  }

  std::vector<placement> standing;
  const int code = SQLCA->query(
      "SELECT exam_question_id, exam_id, exam_question_no, question_id FROM exam_question "
      "WHERE exam_id BETWEEN ? AND ?",
      {first_exam, last_exam}, [&](sql::row&& stored) {
        if (replaced.contains(stored[0].to_int())) return;
        standing.push_back({stored[1].to_int(), stored[2].to_int(), stored[3].to_int()});
      });
  if (code == sql::error) return std::nullopt;
  return standing;
}

// Gives `failure`, so a check can show its message, focus the field and stop the save in one
// return.
int assigned_list::refuse_save(const QString& title, const QString& text, int row, const QString& column) {
  messagebox(title, text);
  of_focusitem(row, column);
  return failure;
}

int assigned_list::pfc_preupdate() {
  // Makes the fallback exam permanent. It waits until the save, so that until then a row without
  // an exam follows the selector.
  for (const int row : modifiedrows()) setitem(row, "exam_id", exam_of(row));
  return gnv_app->of_generate_keys("matrix_id", *this, "exam_question_id");
}

void assigned_list::dberror(int sqldbcode, const QString& sqlerrtext) {
  u_dw::dberror(sqldbcode, sqlerrtext);
  // Other database errors keep the message that the base class set; only a duplicate key gets the
  // text below.
  if (sqldbcode != sql::duplicate_key) return;
  of_getparentwindow()->of_setdberrormsg(
      {"Duplicate Exam Question Id found in database.\r\rExam Question Id must be unique!\r\r"
       "Either correct the Exam Question Id field to make it unique or leave it blank for the system to "
       "generate."});
}

void assigned_list::dragwithin(QWidget*, QPoint) { setCursor(ui::pointer("DRAGCOPY.CUR")); }

void assigned_list::dragleave(QWidget*) { unsetCursor(); }

void assigned_list::dragdrop(QWidget*, QPoint) {
  unsetCursor();
  // The drop carries no rows here; the owner's callback has to fetch them.
  dropped_();
}
