/*
 * Draws the rounded outline and the captioned group frame, the second by way of the first, and
 * leaves the painter's state as it was.
 */
#include "runtime/ui/shapes.h"

namespace ui {

void paint_outline(QPainter& painter, const QRect& around, const QColor& color) {
  constexpr double radius = 2;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(color);
  painter.setBrush(Qt::NoBrush);
  // The half pixel puts the one-pixel pen on pixel centres, which keeps straight edges sharp and
  // inside the rectangle.
  painter.drawRoundedRect(QRectF(around).adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
  painter.restore();
}

void paint_groupbox(QPainter& painter, const QRect& area, const QString& caption) {
  constexpr int indent = 8;
  constexpr int gap = 2;
  const QColor shade(20, 35, 60, 64);  // translucent, to show on any background
  const QFontMetrics metrics = painter.fontMetrics();
  // Indent and gap are kept free on both sides: an area 200 wide leaves 180 for the caption.
  const QString shown = metrics.elidedText(caption, Qt::ElideRight, area.width() - 2 * (indent + gap));
  const int width = shown.isEmpty() ? 0 : metrics.horizontalAdvance(shown) + 2 * gap;
  const QRect text(area.left() + indent, area.top(), width, metrics.height());
  painter.drawText(text, Qt::AlignCenter, shown);
  painter.save();
  // Cuts the caption's rectangle out of the frame, so that the line does not run through the text.
  // Intersecting respects a clip the caller has set.
  painter.setClipRegion(QRegion(area) - text, Qt::IntersectClip);
  // The top edge runs through the middle of the caption's height.
  paint_outline(painter, area.adjusted(0, metrics.height() / 2, 0, 0), shade);
  painter.restore();
}

}  // namespace ui
