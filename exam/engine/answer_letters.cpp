/*
 * Turns answer positions into letters, directly for C++ code and as nested if() calls for a
 * DataWindow.
 */
#include "exam/engine/answer_letters.h"

#include "exam/engine/ordering.h"

namespace exam_engine {

QChar answer_letter(int position) { return QChar(u'A' + position - 1); }

QString lettered_position(const QString& column) {
  QString expression = "''";
  // Built from the inside out: the last position wraps the empty text, and position 1 ends up
  // outermost, as in if(c = 1, 'A)', if(c = 2, 'B)', ...)).
  for (int position = answer_positions; position >= 1; --position) {
    expression = QString("if(%1 = %2, '%3)', %4)")
                     .arg(column)
                     .arg(position)
                     .arg(answer_letter(position))
                     .arg(expression);
  }
  return expression;
}

}  // namespace exam_engine
