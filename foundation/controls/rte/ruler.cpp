#include "foundation/controls/rte/ruler.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

#include "foundation/controls/rte/icons.h"
#include "foundation/controls/rte/text_area.h"
#include "runtime/ui/look.h"
#include "runtime/ui/rich_text/text_formats.h"
#include "runtime/ui/units.h"

namespace rte {
namespace {

using rich_text::paragraph_style;
using rich_text::tab_stop;
using rich_text::twips_per_inch;
using rich_text::twips_per_pixel;

constexpr int ruler_height = 88;  // layout units
constexpr int band_inset = 3;     // pixels, like the next two
constexpr int marker_size = 6;
constexpr int grab_distance = 6;
constexpr int narrowest_line = twips_per_inch / 2;

// Numbered in inches or centimetres. Markers snap to the ticks.
struct graduation {
  double twips_per_tick;
  int ticks_per_unit;
};

graduation local_graduation() {
  if (QLocale().measurementSystem() == QLocale::ImperialUSSystem) return {twips_per_inch / 8.0, 8};
  return {twips_per_inch / 2.54 / 4, 4};
}

}  // namespace

ruler::ruler(QWidget* parent, text_area& text) : QWidget(parent), text_(text) {
  setFixedHeight(ui::pixels_y(ruler_height));
  setFont(ui::font_of({.points = 7}));
  setToolTip("Drag a marker to indent. Click to set a tab stop; drag it off the ruler to remove it.");
  connect(&text, &text_area::styles_changed, this, qOverload<>(&QWidget::update));
  connect(text.horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
}

int ruler::x_of(int twips) const {
  return text_.viewport()->x() - text_.horizontalScrollBar()->value() +
         qRound(text_.document()->documentMargin() + twips / twips_per_pixel);
}

int ruler::text_width() const {
  const double pixels = text_.viewport()->width() - 2 * text_.document()->documentMargin();
  return std::max(0, qRound(pixels * twips_per_pixel));
}

int ruler::position_at(int x) const {
  const double tick = local_graduation().twips_per_tick;
  return std::clamp(qRound(qRound((x - x_of(0)) * twips_per_pixel / tick) * tick), 0, text_width());
}

ruler::drag ruler::drag_from(QPoint point) const {
  const paragraph_style style = text_.current_paragraph();
  const auto near = [&](int position) { return std::abs(x_of(position) - point.x()) <= grab_distance; };
  const int first_line = style.left_indent + style.first_line_indent;
  const int right_edge = text_width() - style.right_indent;

  if (near(first_line) && point.y() < height() / 2) return {marker::first_line, first_line};
  if (near(style.left_indent)) return {marker::left_indent, style.left_indent};
  if (near(right_edge)) return {marker::right_indent, right_edge};
  for (const tab_stop& stop : style.tabs) {
    if (near(stop.position)) return {marker::tab, stop.position, stop.kind, stop.position};
  }
  return {marker::tab, position_at(point.x()), tab_kind_};
}

void ruler::apply(const drag& move, paragraph_style& style) const {
  const int room = text_width() - narrowest_line;
  const int first_line_step = std::max(0, style.first_line_indent);
  const auto at_most = [](int wanted, int limit) { return std::max(0, std::min(wanted, limit)); };
  switch (move.held) {
    case marker::first_line:
      style.first_line_indent = at_most(move.position, room - style.right_indent) - style.left_indent;
      break;
    case marker::left_indent:
      style.left_indent = at_most(move.position, room - style.right_indent - first_line_step);
      style.first_line_indent = std::max(style.first_line_indent, -style.left_indent);
      break;
    case marker::right_indent:
      style.right_indent = at_most(text_width() - move.position, room - style.left_indent - first_line_step);
      break;
    case marker::tab:
      style.tabs.removeIf([&](const tab_stop& stop) { return stop.position == move.lifted_stop; });
      if (!move.off_ruler && move.position > 0) style.set_tab({move.position, move.kind});
      break;
  }
}

void ruler::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  drag_ = drag_from(event->pos());
  update();
}

void ruler::mouseMoveEvent(QMouseEvent* event) {
  if (!drag_) return;
  drag_->position = position_at(event->pos().x());
  drag_->off_ruler = std::abs(event->pos().y() - height() / 2) > height();
  update();
}

void ruler::mouseReleaseEvent(QMouseEvent* event) {
  if (!drag_ || event->button() != Qt::LeftButton) return;
  const drag move = *drag_;
  drag_.reset();
  text_.change_paragraphs([&](paragraph_style& style) { apply(move, style); });
}

void ruler::paintEvent(QPaintEvent*) {
  paragraph_style style = text_.current_paragraph();
  if (drag_) apply(*drag_, style);

  QPainter painter(this);
  const QRect band(QPoint(x_of(0), band_inset), QPoint(x_of(text_width()), height() - 1 - band_inset));
  paint_scale(painter, band);

  painter.setRenderHint(QPainter::Antialiasing);
  const QColor ink = palette().color(isEnabled() ? QPalette::Highlight : QPalette::Mid);
  painter.setPen(QPen(ink, 2));
  for (const tab_stop& stop : std::as_const(style.tabs)) {
    paint_tab_stop(painter, QPointF(x_of(stop.position), band.bottom()), marker_size, stop.kind);
  }
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  paint_indent(painter, style.left_indent + style.first_line_indent, true);
  paint_indent(painter, style.left_indent, false);
  paint_indent(painter, text_width() - style.right_indent, false);
}

void ruler::paint_scale(QPainter& painter, const QRect& band) const {
  painter.setPen(palette().color(QPalette::Mid));
  painter.setBrush(palette().base());
  painter.drawRect(band);

  const auto [twips_per_tick, ticks_per_unit] = local_graduation();
  const int middle = band.center().y() + 1;
  for (int tick = 1; tick * twips_per_tick < text_width() - twips_per_tick; ++tick) {
    const int x = x_of(qRound(tick * twips_per_tick));
    if (tick % ticks_per_unit == 0) {
      painter.setPen(palette().color(QPalette::Text));
      painter.drawText(QRect(x, middle, 1, 1), Qt::AlignCenter | Qt::TextDontClip,
                       QString::number(tick / ticks_per_unit));
    } else {
      const int reach = 2 * tick % ticks_per_unit == 0 ? 3 : 1;
      painter.setPen(palette().color(QPalette::Dark));
      painter.drawLine(x, middle - reach, x, middle + reach);
    }
  }
}

void ruler::paint_indent(QPainter& painter, int position, bool from_top) const {
  const QPointF base(x_of(position) + 0.5, from_top ? 1 : height() - 1);
  const QPointF side(marker_size, 0);
  const QPointF rise(0, (from_top ? 1 : -1) * (marker_size + band_inset));
  painter.drawPolygon(QPolygonF({base - side, base + side, base + rise}));
}

}  // namespace rte
