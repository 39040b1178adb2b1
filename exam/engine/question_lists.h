#pragma once

#include "runtime/data/datastore.h"

// Where an attempt's questions come from. The three lists have the same columns and arrive in matrix order.
namespace exam_engine {

extern const dw::definition d_enq_exam_question;          // of an exam; shows the current question
extern const dw::definition d_enq_exam_question_history;  // of a stored attempt
extern const dw::definition d_enq_exam_question_retake;   // those that a stored attempt did not get right

// The FROM and WHERE of a query over the result rows `r` of the attempt `:al_exam_result_id`, each with
// its matrix row `m`, question `q` and category `c`. A row that has lost one of these drops out.
inline constexpr char from_attempt_questions[] = R"(
    FROM exam_result r
    JOIN exam_question m ON m.exam_id = r.exam_id AND m.exam_question_no = r.exam_question_no
    JOIN question q ON q.question_id = m.question_id
    JOIN category c ON c.category_id = q.category_id
    WHERE r.exam_result_id = :al_exam_result_id)";

std::vector<dw::column_spec> question_columns();

// Numbers rows that stand in matrix order in their column `question_order`, and sorts them by it.
void of_generate_question_seq(dw::datastore& rows, int seed);

// The copies count as stored.
void replace_rows(dw::datastore& target, const dw::datastore& source);

}  // namespace exam_engine
