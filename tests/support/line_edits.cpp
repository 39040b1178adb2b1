/*
 * Tells whether a field has scrolled by comparing its picture with the cursor at the start and at
 * the end.
 */
#include "tests/support/line_edits.h"

#include <QImage>

namespace line_edits {

bool shows_all(QLineEdit& field) {
  field.setCursorPosition(0);
  const QImage at_start = field.grab().toImage();
  field.end(false);
  return field.grab().toImage() == at_start;
}

qsizetype fitting(const QLineEdit& field, const QString& letters) {
  QLineEdit plain(field.parentWidget());
  plain.setGeometry(field.geometry());
  plain.setFont(field.font());
  plain.setEchoMode(field.echoMode());
  // Prefixes grow by one letter: if 8 fit and the ninth scrolls, the loop stops at 8.
  qsizetype count = 0;
  for (; count < letters.size(); ++count) {
    plain.setText(letters.left(count + 1));
    if (!shows_all(plain)) break;
  }
  return count;
}

}  // namespace line_edits
