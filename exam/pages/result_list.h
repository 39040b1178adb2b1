#pragma once

#include "exam/engine/attempt.h"
#include "exam/pages/page_controls.h"

class u_tab_exam;

namespace exam_engine {

extern const dw::definition d_mt_exam_result;

// The attempt's rows of table `exam_result`, in the order in which the questions are asked.
class result_list : public stretching_list {
 public:
  result_list(QWidget* parent, const box& place, u_tab_exam& tab);

  // Appends the row of the next position, which is that row of `questions`.
  void of_add_unanswered(const attempt& taken, const dw::datastore& questions);

  // Goes to the row's question.
  void doubleclicked(const dw::hit& at) override;

  // The save at the sheet's close first completes the attempt, even one that has no row yet.
  bool pfc_updatespending() const override;
  int pfc_updateprep() override;

 private:
  u_tab_exam& tab_;
};

}  // namespace exam_engine
