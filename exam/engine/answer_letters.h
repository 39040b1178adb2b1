#pragma once

#include <QString>

// How the positions of the answers, 1 to `answer_positions`, are named wherever they are shown.
namespace exam_engine {

// 'A' for position 1.
QChar answer_letter(int position);

// A DataWindow expression that gives "A)" to "D)" for the position held in `column`, and "" otherwise.
QString lettered_position(const QString& column);

}  // namespace exam_engine
