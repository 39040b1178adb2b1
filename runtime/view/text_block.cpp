/*
 * Breaks a text into lines once, in the constructor, and leaves them in the layout; drawing and
 * both measuring methods only read them back. The running height serves as the top of the next
 * line, and each line's height is rounded up, so lines start at whole pixels and never overlap.
 */
#include "runtime/view/text_block.h"

#include <QPainter>
#include <QtMath>

namespace dw {

text_block::text_block(QString text, const QFont& font, int width, Qt::Alignment alignment) {
  // The pair goes first, or "\r\n" would end up as two breaks. The layout starts a new line at
  // LineSeparator.
  text.replace("\r\n", "\n").replace(u'\r', u'\n').replace(u'\n', QChar::LineSeparator);
  QTextOption option(alignment);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout_.setText(text);
  layout_.setFont(font);
  layout_.setTextOption(option);
  layout_.beginLayout();
  for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, height_));
    height_ += qCeil(line.height());
  }
  layout_.endLayout();
}

void text_block::draw(QPainter& painter, QPoint corner) const {
  for (int index = 0; index < layout_.lineCount(); ++index) {
    const QTextLine line = layout_.lineAt(index);
    if (!is_clipped_away(painter, corner.y() + qRound(line.y()), qCeil(line.height())))
      line.draw(&painter, corner);
  }
}

int text_block::written_height() const {
  for (int index = layout_.lineCount() - 1; index >= 0; --index) {
    const QTextLine line = layout_.lineAt(index);
    if (!QStringView(layout_.text()).mid(line.textStart(), line.textLength()).trimmed().isEmpty())
      return qRound(line.y()) + qCeil(line.height());
  }
  return 0;
}

int text_block::line_top_at(int y) const {
  // Searches upwards for the last line that starts at or above `y`: with tops at 0, 15 and 30 and
  // a height of 45, 20 gives 15 and 50 gives 50. A `y` above the first line comes back unchanged.
  for (int index = layout_.lineCount() - 1; index >= 0 && y < height_; --index) {
    if (const int top = qRound(layout_.lineAt(index).y()); top <= y) return top;
  }
  return y;
}

bool is_clipped_away(const QPainter& painter, int top, int height) {
  if (!painter.hasClipping()) return false;
  const QRectF clip = painter.clipBoundingRect();
  return top >= qRound(clip.bottom()) || top + std::max(height, 1) <= qRound(clip.top());
}

}  // namespace dw
