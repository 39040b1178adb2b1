#pragma once

#include <QIcon>

#include <functional>

namespace ui {

// Paints a whole picture into the box.
using drawing = std::function<void(QPainter&, const QRectF& box)>;

// An icon that is drawn afresh for each size in device pixels, and cached under `key`. It keeps the
// proportions of `shape`, and is pale and grey when disabled.
QIcon vector_icon(const QString& key, QSize shape, drawing draw);

// Draws the icon of `key` at `size` device pixels on a worker thread, with a `draw` that uses only objects
// of its own. The icon's first request at that size, in any mode, takes that image, waiting for it if need
// be, instead of drawing it again. Ending this waits for the worker, whether its image was taken or not.
class drawn_ahead {
 public:
  drawn_ahead(const QString& key, QSize size, drawing draw);
  ~drawn_ahead();
  drawn_ahead(const drawn_ahead&) = delete;
  drawn_ahead& operator=(const drawn_ahead&) = delete;

  bool taken() const;

 private:
  QString entry_;
};

}  // namespace ui
