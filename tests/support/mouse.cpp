/*
 * Sends mouse events to the native window under a widget, with the point mapped to that window,
 * and lets Qt deliver them to whatever lies there. Clicks and drags are built on one sending
 * function, which processes pending events after each action.
 */
#include "tests/support/mouse.h"

#include <gtest/gtest.h>

#include <QTest>

namespace mouse {
namespace {

void send(QTest::MouseAction action, QWidget* widget, QPoint point, Qt::MouseButton button) {
  QWidget* window = widget->window();
  ASSERT_TRUE(window->isVisible()) << "The mouse needs a window that is shown.";
  QTest::mouseEvent(action, window->windowHandle(), button, {}, widget->mapTo(window, point));
  QCoreApplication::processEvents();
}

}  // namespace

void press(QWidget* widget, QPoint point, Qt::MouseButton button) {
  send(QTest::MousePress, widget, point, button);
}

void move(QWidget* widget, QPoint point) { send(QTest::MouseMove, widget, point, Qt::NoButton); }

void release(QWidget* widget, QPoint point, Qt::MouseButton button) {
  send(QTest::MouseRelease, widget, point, button);
}

void click(QWidget* widget, QPoint point, Qt::MouseButton button) {
  send(QTest::MouseClick, widget, point, button);
}

void double_click(QWidget* widget, QPoint point) { send(QTest::MouseDClick, widget, point, Qt::LeftButton); }

// Multiplying before dividing makes the last step land exactly on the target: a way of 40 pixels
// gives 10, 20, 30 and 40.
void drag_over(QWidget* from, QPoint from_point, QWidget* to, QPoint to_point) {
  constexpr int steps = 4;
  // In the window's terms, since the source may itself move with the pointer.
  QWidget* window = from->window();
  const QPoint start = from->mapTo(window, from_point);
  const QPoint way = to->mapTo(window, to_point) - start;
  press(window, start);
  for (int step = 1; step <= steps; ++step) move(window, start + way * step / steps);
}

void drag(QWidget* from, QPoint from_point, QWidget* to, QPoint to_point) {
  QWidget* window = from->window();
  // The end is fixed in window terms before anything moves, so the release hits the same point
  // even if the drag shifts a widget.
  const QPoint end = to->mapTo(window, to_point);
  drag_over(from, from_point, window, end);
  release(window, end);
}

}  // namespace mouse
