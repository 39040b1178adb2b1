#pragma once

#include "runtime/data/definition.h"

// A question's answers as A to D, in one row. Its column `display_answer_rb` needs `answer_spacing` for each
// of its buttons.
extern const dw::definition d_mt_load_exam_answer;
inline constexpr int answer_spacing = 217;

// The letter and the text of the correct answer, in one row that the program fills.
extern const dw::definition d_mt_load_exam_explanation_ans;

// The answers of one question; and all answers, whose columns are also those of the answer file.
extern const dw::definition d_mt_load_exam_answer_edit;
extern const dw::definition d_mt_load_exam_answer_imp_exp;
