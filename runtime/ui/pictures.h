#pragma once

#include <QCursor>
#include <QIcon>

#include <memory>

#include "runtime/ui/vector_icon.h"

namespace ui {

// The picture with a bare name such as "tick.bmp" or "DataPipeline!", in any letter case; null for an
// unknown name. Pictures are vectors and are painted at any size. resources/pictures/pictures.qrc lists them.
QIcon picture(const QString& name);

// Paints the picture as large as fits into `area`, centred, keeping its proportions.
void paint_picture(QPainter& painter, const QRect& area, const QString& name,
                   QIcon::Mode mode = QIcon::Normal);

// Starts drawing the picture on a worker thread as it will be painted into an area of `room` pixels on a
// device with `pixel_ratio` (see drawn_ahead), for a picture that is costly to draw and shown at once.
// Null for an unknown name.
std::unique_ptr<drawn_ahead> draw_picture_ahead(const QString& name, QSize room, double pixel_ratio);

// The mouse pointer with a name such as "hand.cur"; the arrow for an unknown name.
QCursor pointer(const QString& name);

// The numbered icons of the picture lists, from 1; null for any other number. The picture "icons.bmp"
// (1280 by 3752 units) shows them all, 12 to a row, in cells of 23 by 26 pixels at scale 1.
inline constexpr int strip_icon_count = 426;
QIcon strip_icon(int index);
QList<QIcon> strip_icons();

}  // namespace ui
