#pragma once

#include "runtime/data/definition.h"

// Both hold one row for each question of an attempt, and show only totals. The summary is never
// retrieved: it gets a copy of the detailed report's rows.
extern const dw::definition d_rpt_exam_history;
extern const dw::definition d_rpt_exam_history_summary;
