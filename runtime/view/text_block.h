#pragma once

#include <QTextLayout>

namespace dw {

// A plain text broken into lines of a given width, at words where it can be and anywhere where not.
class text_block {
 public:
  text_block(QString text, const QFont& font, int width, Qt::Alignment alignment = Qt::AlignLeft);

  int height() const { return height_; }
  // Down to the end of the last line that is not blank.
  int written_height() const;
  void draw(QPainter& painter, QPoint corner) const;

  // The top of the line that lies at `y`; `y` itself below the text.
  int line_top_at(int y) const;

 private:
  QTextLayout layout_;
  int height_ = 0;
};

// Whether nothing from `top` down over `height` can show. Such text is better not drawn at all: a PDF
// would hold it unseen, and find it again in a search.
bool is_clipped_away(const QPainter& painter, int top, int height);

}  // namespace dw
