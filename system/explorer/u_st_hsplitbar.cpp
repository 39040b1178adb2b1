/*
 * A press of the left button arms the bar, moves then shift it sideways within its parent, and the
 * release disarms it and emits `lbuttonup`.
 */
#include "system/explorer/u_st_hsplitbar.h"

#include <QMouseEvent>

#include "runtime/core/colors.h"
#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/units.h"

namespace {

constexpr int first_height = 957;
constexpr int edge_distance = 150;

}  // namespace

u_st_hsplitbar::u_st_hsplitbar(QWidget* window, int x) : u_st(window, {x, 1, bar_width, first_height}) {
  ui::set_background(this, colors::button_face);
  setCursor(ui::pointer("Split.cur"));
}

void u_st_hsplitbar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  ib_dragable = true;
  raise();
}

void u_st_hsplitbar::mouseMoveEvent(QMouseEvent* event) {
  if (!ib_dragable) return;
  // Taken in the parent's coordinates, which `move` expects; the bar's own shift with it during
  // the drag.
  const int pointer = parentWidget()->mapFromGlobal(event->globalPosition().toPoint()).x();
  const int least = ui::pixels_x(edge_distance);
  // In a parent 800 pixels wide with `least` at 40, a pointer at 790 puts the bar at 760.
  move(pointer < least ? least : std::min(pointer, parentWidget()->width() - least), y());
}

void u_st_hsplitbar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  ib_dragable = false;
  Q_EMIT lbuttonup();
}
