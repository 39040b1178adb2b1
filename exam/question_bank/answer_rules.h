#pragma once

#include <QHash>

#include "runtime/data/datastore.h"

// The rules for rows that have the columns of the table `answer`.

// Only a capital "Y" counts.
bool is_correct(const dw::datastore& answers, int row);

QString wrong_count_message(int no_of_answers);

// How many correct answers there are, or have to be, by question id.
using correct_counts = QHash<int, int>;

struct answer_fault {
  int row;
  QString message;
};

// The first imported row that is incomplete, names a question that `wanted` lacks, or belongs to one with
// the wrong number of correct answers. The stored answers among the rows count too, except for a question
// in `edited`, whose answers are about to be saved with that many correct. Linear in the rows.
std::optional<answer_fault> check_imported_answers(const dw::datastore& answers, const correct_counts& wanted,
                                                   const correct_counts& edited);
