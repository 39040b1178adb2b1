#pragma once

#include "exam/engine/scoring.h"
#include "foundation/controls/standard_controls.h"
#include "foundation/controls/u_tab.h"
#include "foundation/datawindow/u_dw.h"

namespace exam_engine {

// The user's answer against the correct one, above the question and its explanation.
class answer_page : public ui::tabpage {
 public:
  explicit answer_page(u_tab& tab);

  // For the current row of `questions`.
  void of_show(const dw::datastore& questions, const judgement& given);

  u_dw dw_explanation;
  u_dw dw_answer_display;
  u_st st_continue;  // says how to go on, when the page has come up by itself
};

}  // namespace exam_engine
