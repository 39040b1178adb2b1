#pragma once

#include <QIcon>

namespace ui {

// The picture with a bare name such as "tick.bmp" or "DataPipeline!", in any letter case; null for an
// unknown name. Pictures are vectors and are painted at any size.
QIcon picture(const QString& name);

// Paints the picture as large as fits into `area`, centred, keeping its proportions.
void paint_picture(QPainter& painter, const QRect& area, const QString& name);

}  // namespace ui
