#pragma once

#include "foundation/datawindow/u_dw.h"

namespace exam_engine {

extern const dw::definition d_mt_exam_note;

// The notes of the attempt, as RTF. It is never shown, but takes part in the sheet's save.
// A note is addressed by its question's row in the result list.
class note_list : public u_dw {
 public:
  explicit note_list(QWidget* parent);

  void of_set_note(const dw::datastore& results, int row, const QString& note);
  QString of_get_note(const dw::datastore& results, int row) const;

  void of_replace(const dw::datastore& stored);
  void of_reset();

 private:
  QHash<int, int> rows_;  // by `exam_question_no`
};

}  // namespace exam_engine
