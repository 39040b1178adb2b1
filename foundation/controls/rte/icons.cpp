#include "foundation/controls/rte/icons.h"

#include <QApplication>
#include <QPainter>

#include <functional>

#include "runtime/core/colors.h"
#include "runtime/ui/look.h"
#include "runtime/ui/rich_text/text_formats.h"

namespace rte {
namespace {

using rich_text::alignment;
using rich_text::tab_kind;

constexpr int grid = 16;  // every icon is drawn on a square of this side

QIcon painted(const std::function<void(QPainter&)>& paint) {
  QPixmap picture(icon_size() * qApp->devicePixelRatio());
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setWindow(0, 0, grid, grid);
  painter.setPen(QPen(ui::color_of(colors::window_text), 1.6));
  paint(painter);
  painter.end();
  return picture;
}

void paint_letter(QPainter& painter, QChar letter, const rich_text::character_style& style, int height) {
  QFont font = rich_text::format_of(style).font();
  font.setPixelSize(height - 1);
  painter.setFont(font);
  painter.drawText(QRect(0, 0, grid, height), Qt::AlignCenter, letter);
}

}  // namespace

QSize icon_size() { return QSize(grid, grid) * ui::scale(); }

QIcon letter_icon(QChar letter, const rich_text::character_style& style) {
  return painted([&](QPainter& painter) { paint_letter(painter, letter, style, grid); });
}

QIcon text_color_icon(const QColor& color) {
  return painted([&](QPainter& painter) {
    paint_letter(painter, u'A', {.bold = true}, 13);
    painter.fillRect(QRectF(1, 13, 14, 3), color);
  });
}

QIcon swatch_icon(const QColor& color) {
  return painted([&](QPainter& painter) { painter.fillRect(QRectF(1, 1, 14, 14), color); });
}

QIcon alignment_icon(alignment align) {
  return painted([&](QPainter& painter) {
    painter.setPen(QPen(painter.pen().color(), 0));
    for (int line = 0; line < 5; ++line) {
      const double gap = line % 2 == 1 && align != alignment::justified ? 6 : 0;
      const double left = align == alignment::right ? gap : align == alignment::center ? gap / 2 : 0;
      painter.drawLine(QLineF(1 + left, 2 + 3 * line, 14 + left - gap, 2 + 3 * line));
    }
  });
}

QIcon tab_icon(tab_kind kind) {
  const double x = kind == tab_kind::left ? 5 : kind == tab_kind::right ? 11 : 8;
  return painted([&](QPainter& painter) { paint_tab_stop(painter, {x, 12}, 8, kind); });
}

QIcon clear_tabs_icon() {
  return painted([](QPainter& painter) {
    paint_tab_stop(painter, {3, 13}, 8, tab_kind::left);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xc0, 0x39, 0x2b), 1.6));
    painter.drawLines(QList{QLineF(8, 2, 14, 8), QLineF(14, 2, 8, 8)});
  });
}

void paint_tab_stop(QPainter& painter, QPointF foot, double size, tab_kind kind) {
  const QPointF arm(size * 0.7, 0);
  painter.drawLine(foot, foot - QPointF(0, size));
  painter.drawLine(kind == tab_kind::left ? foot : foot - arm, kind == tab_kind::right ? foot : foot + arm);
  if (kind == tab_kind::decimal) painter.drawPoint(foot + arm - QPointF(0, size * 0.6));
}

}  // namespace rte
