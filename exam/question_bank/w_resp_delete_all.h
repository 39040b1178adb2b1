#pragma once

#include "exam/exchange/w_resp_delete_choice.h"

// Asks what Delete All is to delete from the question bank.
class w_resp_delete_all : public w_resp_delete_choice {
 public:
  static constexpr int all_questions = 1;  // with their answers and the whole exam matrix
  static constexpr int all_answers = 2;

  w_resp_delete_all();

  u_st st_msg1{
      this, {30, 126, 1225, 76}, "Note: Selecting questions will also select answers.", Qt::AlignHCenter};
  u_cbx cbx_question{this, {332, 244, 620, 76}, "Delete all Questions:", true};
  u_cbx cbx_answer{this, {332, 336, 620, 76}, "Delete all answers:", true};

 private:
  void cb_ok_clicked() override;
};
