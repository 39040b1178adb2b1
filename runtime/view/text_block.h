#pragma once

#include <QTextLayout>

namespace dw {

// A plain text broken into lines of a given width, at words where it can be and anywhere where not.
class text_block {
 public:
  text_block(QString text, const QFont& font, int width, Qt::Alignment alignment = Qt::AlignLeft);

  int height() const { return height_; }
  void draw(QPainter& painter, QPoint corner) const { layout_.draw(&painter, corner); }

 private:
  QTextLayout layout_;
  int height_ = 0;
};

}  // namespace dw
