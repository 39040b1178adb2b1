/*
 * Converts lengths and boxes between layout units and pixels, with one factor across and another
 * down, both following `scale()`. Results are rounded, so a round trip may drift: at scale 1, 10
 * units across give 2 pixels, which read back as 9 units.
 */
#include "runtime/ui/units.h"

#include <QWidget>

#include "runtime/ui/look.h"

namespace ui {
namespace {

double pixels_per_unit_x() { return scale() * 32 / 146; }
double pixels_per_unit_y() { return scale() * 32 / 128; }

}  // namespace

int pixels_x(int units) { return qRound(units * pixels_per_unit_x()); }
int pixels_y(int units) { return qRound(units * pixels_per_unit_y()); }
int units_x(int pixels) { return qRound(pixels / pixels_per_unit_x()); }
int units_y(int pixels) { return qRound(pixels / pixels_per_unit_y()); }

QRect pixels(const box& place) {
  // The size is the difference of the rounded edges. At scale 1, a box from 10 to 21 units across
  // runs from pixel 2 to 5, although 11 units alone would round to 2 pixels.
  const QPoint corner(pixels_x(place.x), pixels_y(place.y));
  return {corner, QSize(pixels_x(place.right()) - corner.x(), pixels_y(place.bottom()) - corner.y())};
}

void place(QWidget* widget, const box& place) { widget->setGeometry(pixels(place)); }

box place_of(const QWidget* widget) {
  return {units_x(widget->x()), units_y(widget->y()), units_x(widget->width()), units_y(widget->height())};
}

}  // namespace ui
