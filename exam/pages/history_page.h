#pragma once

#include "exam/pages/page_controls.h"
#include "foundation/controls/standard_controls.h"
#include "foundation/datawindow/n_ds.h"
#include "runtime/ui/tab.h"

class u_tab_exam;

namespace exam_engine {

// A line of the history.
struct stored_attempt {
  int exam_id = 0;
  int exam_result_id = 0;
  int exam_seed = 0;
  int exam_question_seed = 0;
  QDateTime exam_date;
  bool all_correct = false;
};

// The stored attempts of all users. A double click replays one, and its button retakes it.
class history_list : public stretching_list {
  Q_OBJECT

 public:
  history_list(QWidget* parent, u_tab_exam& tab);

  stored_attempt of_attempt(int row) const;

  // The attempt's results and notes go together, at the sheet's next save.
  Q_INVOKABLE void ue_delete() { pfc_deleterow(); }
  int pfc_update() override;

  void doubleclicked(const dw::hit& at) override;
  void buttonclicked(int row, const QString& name) override;

 private:
  u_tab_exam& tab_;
};

class history_page : public ui::tabpage {
 public:
  explicit history_page(u_tab_exam& tab);

  history_list dw_exam_history;
  n_ds dw_retake;  // the questions of the retake under way, in matrix order
  u_st st_history;
};

}  // namespace exam_engine
