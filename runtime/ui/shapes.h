#pragma once

#include <QPainter>

// What windows and DataWindows both draw, so that they look alike.
namespace ui {

void paint_outline(QPainter& painter, const QRect& around, const QColor& color);

// The caption is in the painter's font and pen.
void paint_groupbox(QPainter& painter, const QRect& area, const QString& caption);

}  // namespace ui
