/*
 * Lets the user drag a bar that resizes the registered controls on either side. A press records
 * where the bar was gripped, each move limits the new position, shifts the bar and then the
 * controls, and a release ends the drag. The hooks moved() and lbuttonup() run last, when the
 * geometry is settled. Controls are held by QPointer, so destroyed ones read as null and are
 * skipped.
 */
#include "foundation/controls/u_st_splitbar.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "runtime/ui/units.h"

u_st_splitbar::u_st_splitbar(QWidget* parent, const box& place) : QWidget(parent) {
  ui::place(this, place);
  setCursor(Qt::SplitHCursor);
  // Makes Qt repaint when the pointer enters or leaves, as the hover colour needs.
  setAttribute(Qt::WA_Hover);
}

void u_st_splitbar::of_register(QWidget* control, side where) {
  // Registering a control again changes its side instead of adding a second entry.
  of_unregister(control);
  panes_.push_back({control, where});
}

void u_st_splitbar::of_unregister(const QWidget* control) {
  std::erase_if(panes_, [&](const pane& each) { return each.control == control; });
}

void u_st_splitbar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) grip_x_ = event->pos().x();
}

void u_st_splitbar::mouseMoveEvent(QMouseEvent* event) {
  if (!grip_x_ || !(event->buttons() & Qt::LeftButton)) return;
  // Measured in the parent, since the bar itself moves. With the grip at 3 and the pointer at 120,
  // the bar wants x 117.
  const int pointer_x = parentWidget()->mapFromGlobal(event->globalPosition().toPoint()).x();
  const int new_x = within_travel(pointer_x - *grip_x_);
  if (new_x == x()) return;
  move(new_x, y());
  place_panes();
  moved();
}

void u_st_splitbar::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !grip_x_) return;
  // Cleared before the repaint and the hook, so both find the bar released.
  grip_x_.reset();
  update();
  place_panes();
  lbuttonup();
}

void u_st_splitbar::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(grip_x_ || underMouse() ? QPalette::Mid : QPalette::Window));
  constexpr int dot = 2;
  // Five dots, at -8, -4, 0, 4 and 8 pixels from the middle.
  for (int step = -2; step <= 2; ++step) {
    painter.fillRect((width() - dot) / 2, height() / 2 + step * 2 * dot, dot, dot, palette().dark());
  }
}

int u_st_splitbar::within_travel(int wanted_x) const {
  int left_edge = 0;
  int right_edge = parentWidget()->width();
  for (const auto& [control, where] : panes_) {
    if (!control) continue;
    if (where == side::left) {
      left_edge = std::max(left_edge, control->x());
    } else {
      right_edge = std::min(right_edge, control->x() + control->width());
    }
  }
  // With least 60, edges 0 and 500 and a bar 6 wide, x runs from 60 to 434. Both bounds also take
  // in the present x(), so the lower cannot exceed the upper, which std::clamp requires.
  const int least = ui::pixels_x(minimum_pane_width);
  // In a window that has shrunk the bar may be past a limit already. It does not jump, but goes no further.
  return std::clamp(wanted_x, std::min(left_edge + least, x()), std::max(right_edge - least - width(), x()));
}

void u_st_splitbar::place_panes() {
  for (const auto& [control, where] : panes_) {
    if (!control) continue;
    QRect place = control->geometry();
    if (where == side::left) {
      // QRect's right edge is its last pixel: a bar at 100 lets the control end at 99.
      place.setRight(x() - 1);
    } else {
      place.setLeft(x() + width());
    }
    control->setGeometry(place);
  }
}
