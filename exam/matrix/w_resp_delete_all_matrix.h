#pragma once

#include "exam/exchange/w_resp_delete_choice.h"

// Asks whose matrix rows Delete All is to remove.
class w_resp_delete_all_matrix : public w_resp_delete_choice {
 public:
  static constexpr int current_exam = 1;
  static constexpr int all_exams = 2;

  w_resp_delete_all_matrix();

  u_cbx cbx_current{this, {250, 200, 680, 76}, "Delete Current Exam:", true};
  u_cbx cbx_all{this, {250, 296, 680, 76}, "Delete all exams:", true};

 private:
  void cb_ok_clicked() override;
};
