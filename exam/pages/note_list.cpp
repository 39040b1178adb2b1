/*
 * Keeps the notes of an attempt in a hidden DataWindow so that they can be saved with the rest of
 * the sheet. Callers give a row of the result list, whose exam_question_no is looked up in rows_
 * to find the note's own row. rows_ must therefore match the rows held here, and of_replace and
 * of_reset renew both together.
 */
#include "exam/pages/note_list.h"

#include "exam/engine/question_lists.h"

namespace exam_engine {

using namespace dw;

const definition d_mt_exam_note{
    .select = R"(
        SELECT exam_result_id, exam_id, user_name, exam_date, exam_note, exam_question_no
        FROM exam_question_note WHERE exam_result_id = :al_exam_result_id)",
    .arguments = {"al_exam_result_id"},
    .columns = {{"exam_result_id", number},
                {"exam_id", number},
                {"user_name", text(16)},
                {"exam_date", datetime},
                {"exam_note", text()},
                {"exam_question_no", number}},
    .update = {"exam_question_note", {"exam_result_id", "exam_id", "exam_question_no"}},
};

note_list::note_list(QWidget* parent) : u_dw(parent, {}, d_mt_exam_note) { hide(); }

void note_list::of_set_note(const datastore& results, int row, const QString& note) {
  int& own_row = rows_[results.getitem(row, "exam_question_no").to_int()];
  // Rows count from 1, so the 0 that QHash supplies for a new key means that the question has no
  // note row yet. The first note adds one and copies its key from the result; later notes
  // overwrite the text.
  if (own_row == 0) {
    own_row = insertrow();
    for (const char* name : {"exam_result_id", "exam_id", "exam_question_no", "user_name", "exam_date"}) {
      setitem(own_row, name, results.getitem(row, name));
    }
  }
  setitem(own_row, "exam_note", note);
}

QString note_list::of_get_note(const datastore& results, int row) const {
  // value() is used because operator[] would add an entry for a question that is merely read.
  return getitem(rows_.value(results.getitem(row, "exam_question_no").to_int()), "exam_note").to_string();
}

void note_list::of_replace(const datastore& stored) {
  replace_rows(*this, stored);
  rows_.clear();
  for (int row = 1; row <= rowcount(); ++row) rows_[getitem(row, "exam_question_no").to_int()] = row;
}

void note_list::of_reset() {
  reset();
  rows_.clear();
}

}  // namespace exam_engine
