#pragma once

#include "runtime/data/definition.h"

// The search criteria, and the list of questions, whose columns are also those of the question file.
extern const dw::definition d_mt_load_exam_arg;
extern const dw::definition d_mt_load_exam_question_list;

// The question form, and the two that show its rows. A question without a category is not among these.
extern const dw::definition d_mt_load_exam_question_detail;
extern const dw::definition d_mt_load_exam_explanation;
extern const dw::definition d_mt_load_exam_preview;
