#pragma once

#include <QIcon>

#include <functional>

namespace ui {

// Paints a whole picture into the box.
using drawing = std::function<void(QPainter&, const QRectF& box)>;

// An icon that is drawn afresh for each size in device pixels, and cached under `key`. It keeps the
// proportions of `shape`, and is pale and grey when disabled.
QIcon vector_icon(const QString& key, QSize shape, drawing draw);

}  // namespace ui
