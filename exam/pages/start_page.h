#pragma once

#include "exam/pages/answer_choices.h"
#include "exam/pages/exam_clock.h"
#include "exam/pages/note_list.h"
#include "foundation/controls/standard_controls.h"
#include "foundation/controls/u_progressbar.h"
#include "foundation/services/n_cst_resize.h"
#include "runtime/ui/tab.h"

class u_tab_exam;

namespace exam_engine {

// Where the exam is taken. The current row of the question list is the question on display; only the
// program moves it.
class start_page : public ui::tabpage {
 public:
  explicit start_page(u_tab_exam& tab);

  void of_apply(const exam_options& options);
  // For a question list that has just been filled.
  void of_order_questions(int seed);
  void of_load_answers(int seed);
  void of_show_score(int correct, int total);
  void of_reset();

  u_gb gb_question;
  u_dw dw_exam_question;
  answer_choices dw_exam_answers;
  u_gb gb_control;
  u_cbx cbx_review;
  u_cb cb_back;
  u_progressbar uo_status;
  u_st st_live_score;
  u_cb cb_next;
  u_cb cb_end;
  u_cb cb_timer;
  u_st st_timer;
  exam_clock clock{cb_timer, st_timer};
  note_list dw_note{this};

  // Never shown: traces of the seeds, for tracking down an order.
  u_st st_question{this, {}, "none"};
  u_st st_order{this, {}, "none"};

 private:
  void resizeEvent(QResizeEvent* event) override;
  void dress_controls();
  void follow_size(n_cst_resize& resize);
};

}  // namespace exam_engine
