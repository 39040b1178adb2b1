#pragma once

#include "exam/engine/ordering.h"
#include "exam/engine/scoring.h"
#include "foundation/datawindow/u_dw.h"

namespace exam_engine {

// The answers of the question on display, each a card that a click anywhere on it chooses.
class answer_choices : public u_dw {
 public:
  answer_choices(QWidget* parent, const box& place);

  // Shows them in the order that the seed gives. After a failure the user has been told, and the list is
  // empty, so that the question counts as unanswered.
  void of_load(int question_id, int seed);

  // `position` is 1 for A, and 0 for none.
  void of_choose(int position) { setitem(1, "display_answer_rb", position > 0 ? position : scalar()); }
  judgement of_check_answer() const;

  void of_settype(const typeface& type);

  answer_sequence ii_order_array{};

 private:
  void resizeEvent(QResizeEvent* event) override;
  void of_set_answer(int count);
  void lay_out_cards();

  int buttons_ = answer_positions;
  typeface type_;
};

}  // namespace exam_engine
