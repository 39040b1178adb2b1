#pragma once

#include <QRect>

#include "runtime/core/geometry.h"

class QWidget;

// Between layout units and pixels. At scale 1, 32 pixels are 146 units across and 128 units down.
namespace ui {

int pixels_x(int units);
int pixels_y(int units);
int units_x(int pixels);
int units_y(int pixels);

// Boxes that touch in units touch in pixels.
QRect pixels(const box& place);

void place(QWidget* widget, const box& place);
box place_of(const QWidget* widget);

}  // namespace ui
