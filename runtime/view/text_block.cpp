#include "runtime/view/text_block.h"

#include <QtMath>

namespace dw {

text_block::text_block(QString text, const QFont& font, int width, Qt::Alignment alignment) {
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

}  // namespace dw
