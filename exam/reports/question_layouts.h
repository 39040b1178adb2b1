#pragma once

#include "runtime/data/definition.h"

// What the column `selected` holds for a question that is to be printed. Anything else is no tick.
inline const QString tick = "ü";
inline const QString is_ticked = "selected = '" + tick + "'";

// The condition that keeps the list to the questions of the result rows that pass the criteria.
QString met_in_attempts(const QString& criteria);

// The questions that have answers, and their study sheets. Rows are copied from the first to the second by
// the position of their columns.
extern const dw::definition d_rpt_question_list;
extern const dw::definition d_rpt_question_print;
