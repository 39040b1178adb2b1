/*
 * Shows a strip of small pictures, three rows at a time, and lets the user mark one by mouse or
 * arrow key. Pictures are numbered from 1, row by row, and 0 means that none is marked. Sizes are
 * kept in unscaled strip pixels; painting scales them up and mouse positions are scaled back down.
 * clicked is emitted for the user's choices, not for seticon or scrolltoicon.
 */
#include "system/navigation_objects/vuo_picture_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/units.h"

namespace {

constexpr int columns = 12;
constexpr int rows_in_view = 3;
constexpr int rows_per_page = 2;

// In pixels of the strip, which is shown at the program's scale.
constexpr QSize strip_size(280, 938);
constexpr QSize view_size(280, 82);
constexpr QSize cell_size(23, 26);
constexpr QRect first_frame(2, 4, 22, 21);

// Number 25 is in row 2, column 0, both counted from 0.
constexpr int row_of(int number) { return (number - 1) / columns; }
constexpr int column_of(int number) { return (number - 1) % columns; }

int step_for(int key) {
  switch (key) {
    case Qt::Key_Left: return -1;
    case Qt::Key_Right: return 1;
    case Qt::Key_Up: return -columns;
    case Qt::Key_Down: return columns;
    default: return 0;
  }
}

}  // namespace

vuo_picture_box::vuo_picture_box(QWidget* parent, int x, int y) : QAbstractScrollArea(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QScrollBar* bar = verticalScrollBar();
  // The largest value puts the last row at the bottom of the view: ten rows give 9 + 1 - 3 = 7.
  bar->setRange(0, row_of(ui::strip_icon_count) + 1 - rows_in_view);
  bar->setPageStep(rows_per_page);
  // Qt emits actionTriggered for the user's scrolling but not for setValue, so scrolling by hand
  // clears the mark while scrolltoicon and the arrow keys keep it.
  connect(bar, &QScrollBar::actionTriggered, this, [this] { seticon(0); });

  move(ui::pixels_x(x), ui::pixels_y(y));
  resize(view_size * ui::scale() + QSize(bar->sizeHint().width(), 0) + QSize(2, 2) * frameWidth());
}

// Number 0 scrolls to the top and marks nothing, since -1 / 12 is 0 in C++.
void vuo_picture_box::scrolltoicon(int number) {
  verticalScrollBar()->setValue(row_of(number));
  seticon(number);
}

void vuo_picture_box::seticon(int number) {
  ii_icon_pos = number;
  viewport()->update();
}

int vuo_picture_box::top_row() const { return verticalScrollBar()->value(); }

void vuo_picture_box::paintEvent(QPaintEvent*) {
  QPainter painter(viewport());
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(ui::scale(), ui::scale());
  // The whole strip is moved up by the rows scrolled past. The mark is drawn before the pictures,
  // so it lies behind them.
  painter.translate(0, -top_row() * cell_size.height());
  if (ii_icon_pos > 0) {
    QColor tint = palette().color(QPalette::Highlight);
    painter.setPen(tint);
    tint.setAlpha(hasFocus() ? 70 : 30);
    painter.setBrush(tint);
    painter.drawRect(first_frame.translated(column_of(ii_icon_pos) * cell_size.width(),
                                            row_of(ii_icon_pos) * cell_size.height()));
  }
  ui::paint_picture(painter, {{}, strip_size}, "icons.bmp");
}

// At scale 1 with top row 2, a click at (50, 30) is column 2, row 1 of the view, which gives (2 +
// 1) * 12 + 2 + 1 = 39. Clicking the marked picture again clears the mark.
void vuo_picture_box::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
  const QPointF in_view = event->position() / ui::scale();
  const int column = static_cast<int>(in_view.x()) / cell_size.width();
  const int row = static_cast<int>(in_view.y()) / cell_size.height();
  const int number = (top_row() + row) * columns + column + 1;
  // Twelve cells take 276 of the 280 pixels, so a click at the right edge can land in a column
  // that does not exist.
  if (column >= columns || row >= rows_in_view || number > ui::strip_icon_count) return;
  seticon(number == ii_icon_pos ? 0 : number);
  Q_EMIT clicked();
}

void vuo_picture_box::keyPressEvent(QKeyEvent* event) {
  const int step = step_for(event->key());
  if (step == 0) return QAbstractScrollArea::keyPressEvent(event);
  // With nothing marked, any arrow key starts at the first picture in view.
  const int number = ii_icon_pos > 0 ? ii_icon_pos + step : top_row() * columns + 1;
  if (number < 1 || number > ui::strip_icon_count) return;
  // Scrolls no further than needed: with top row 4 and the new mark in row 7, the top row becomes
  // 5.
  verticalScrollBar()->setValue(std::clamp(top_row(), row_of(number) - rows_in_view + 1, row_of(number)));
  seticon(number);
  Q_EMIT clicked();
}
