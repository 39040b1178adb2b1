#pragma once

#include "tests/support/test_database.h"

// An exam to take. Question k reads "Question k" and is explained by "Because k". Its correct answer reads
// "Right", and is stored at each order in turn; the others read "Wrong" and their order. The odd questions
// are of category 1, the even ones of category 2.
struct exam_plan {
  int questions = 10;
  int answers = 4;
  QString name = "Test Exam";
  // Assignments to columns of table `exam`, as in "random_answers = 'Y'". Without them the exam asks every
  // question in matrix order, shows the live score and the verdict, explains nothing and passes at 75%.
  QString options;
};

struct made_exam {
  int exam_id;
  int first_question_id;  // the others follow
};

// Committed, with ids from the program's counters.
made_exam add_exam(test_database& db, const exam_plan& plan);
