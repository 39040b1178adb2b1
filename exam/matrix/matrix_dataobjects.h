#pragma once

#include "runtime/data/definition.h"

// The DataWindow objects of the exam matrix sheet.

extern const dw::definition d_emt_exam_matrix_arg;         // chooses the exam
extern const dw::definition d_emt_exam_matrix_assign_arg;  // chooses a category, or 0 for all

// The rows of one exam. Its columns, in their order, are those of the matrix file.
extern const dw::definition d_mt_exam_matrix;

// The questions of a category that an exam lacks. Rows move from here into `d_mt_exam_matrix` column by
// column, so the two must keep the same types in the same order.
extern const dw::definition d_mt_exam_matrix_unassigned;
