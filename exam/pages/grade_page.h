#pragma once

#include "foundation/controls/standard_controls.h"
#include "foundation/controls/u_tab.h"
#include "foundation/datawindow/u_dw.h"

namespace exam_engine {

// The score of a stored attempt, in all and for each category, and the verdict.
class grade_page : public ui::tabpage {
 public:
  explicit grade_page(u_tab& tab);

  // False, and no verdict, when the attempt has no stored row or cannot be read.
  bool of_show(int exam_result_id, std::optional<int> pass_mark);

  u_dw dw_grade;
  u_st st_pass_display;

 private:
  void show_verdict(const QString& text, int ink, int ground);
};

}  // namespace exam_engine
