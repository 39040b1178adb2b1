#pragma once

#include <QPoint>
#include <QWidget>

// Mouse input that enters at the widget's window, as a real mouse does: it reaches whatever is on top at
// the point, and no disabled widget. The window must be shown. Posted calls have run when these return.
namespace mouse {

void press(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void move(QWidget* widget, QPoint point);
void release(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);

void click(QWidget* widget, QPoint point, Qt::MouseButton button = Qt::LeftButton);
void double_click(QWidget* widget, QPoint point);

// Presses and moves there in steps, and keeps the button down.
void drag_over(QWidget* from, QPoint from_point, QWidget* to, QPoint to_point);
void drag(QWidget* from, QPoint from_point, QWidget* to, QPoint to_point);

}  // namespace mouse
