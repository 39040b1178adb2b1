#pragma once

// Each is one transaction, and gives `success`, or `failure` once it has rolled back and told the user.
// A question goes together with its answers and its rows in the exam matrix. Past attempts stay.
int delete_question(int question_id);
int delete_all_questions();
int delete_all_answers();
