#pragma once

#include "foundation/controls/u_rte.h"
#include "foundation/controls/u_tab.h"

namespace exam_engine {

// The note on the question on display. The tab shows a tick while there is one.
class notes_page : public ui::tabpage {
 public:
  explicit notes_page(u_tab& tab);

  // As RTF; empty without a note.
  QString of_note() const { return rte_notes.copyrtf(false); }
  void of_show_note(const QString& note);

  // Brings the tick up to date.
  void of_check_note();

  u_rte rte_notes;

 private:
  bool is_question_note = false;
};

}  // namespace exam_engine
