#include "runtime/view/paged_report.h"

#include <algorithm>

#include "runtime/ui/look.h"
#include "runtime/ui/units.h"
#include "runtime/view/band_painter.h"
#include "runtime/view/text_block.h"

namespace dw {
namespace {

constexpr QSizeF margin(30, 36);  // in points

// Unlike on the screen, an object that fills is never narrower than it was designed.
int designed_width(const definition& layout) {
  int widest = 1;
  for (const band* each : bands_of(layout)) {
    for (const object& item : each->objects) widest = std::max(widest, ui::pixels_x(item.place.right()));
  }
  return widest;
}

bool is_frame(const object& item) {
  return item.type == object::kind::line || item.type == object::kind::rectangle ||
         item.type == object::kind::groupbox;
}

// The nearest place at or above `y` that leaves the object's text whole.
int cut_above(const datastore& data, const placed_object& placed, int row, int y) {
  const auto& [item, rect] = placed;
  if (y <= rect.top() || y > rect.bottom() || item->type == object::kind::rectangle) return y;
  if (!item->look.wraps) return rect.top();
  const QRect area = text_area(*item, rect);
  const text_block text(data.display_text(*item, row), ui::font_of(item->look.font), area.width());
  return area.top() + text.line_top_at(y - area.top());
}

// Where the last of the band's objects that shows something ends: blank lines below a text show nothing.
int content_end(const datastore& data, const std::vector<placed_object>& objects, int row) {
  int end = 0;
  for (const auto& [item, rect] : objects) {
    if (is_frame(*item)) continue;
    if (!item->look.wraps) {
      end = std::max(end, rect.bottom() + 1);
      continue;
    }
    const QRect area = text_area(*item, rect);
    const text_block text(data.display_text(*item, row), ui::font_of(item->look.font), area.width());
    end = std::max(end, std::min(rect.bottom() + 1, area.top() + text.written_height()));
  }
  return end;
}

}  // namespace

double natural_points_per_pixel() { return 72.0 / 96 / ui::scale(); }

paged_report::paged_report(const datastore& data, QSizeF paper) : data_(data), paper_(paper) {
  const definition& layout = data.dataobject();
  const QSizeF room = paper - 2 * margin;
  points_per_pixel_ = std::min(natural_points_per_pixel(), room.width() / designed_width(layout));
  printable_ = (room / points_per_pixel_).toSize();
  body_area_ = QRect({}, printable_)
                   .adjusted(0, ui::pixels_y(layout.header.height), 0, -ui::pixels_y(layout.footer.height));
  body_ = lay_out_body(data, printable_.width());

  const int end = body_.empty() ? 0 : body_.back().bottom();
  const int height = std::max(1, body_area_.height());
  while (cuts_.back() + height < end) cuts_.push_back(cut_between(cuts_.back(), cuts_.back() + height));
  cuts_.push_back(end);
}

int paged_report::cut_between(int top, int limit) const {
  const definition& layout = data_.dataobject();
  const band* opens_block = layout.groups.empty() ? &layout.detail : &layout.groups.front().header;
  const auto reached = strips_between(body_, top, limit + 1);
  for (size_t index = reached.size() - 1; index > 0; --index) {
    if (reached[index].source == opens_block) return reached[index].top;
  }
  if (reached.size() > 1) {
    // Not before the frames that close the block alone: the last band with content goes along.
    const strip& before = reached[reached.size() - 2];
    if (before.top > top && !shows_something(&reached.back() - body_.data(), opens_block)) return before.top;
    return reached.back().top;
  }
  const int cut = cut_within(reached.front(), limit);
  return cut > top ? cut : limit;
}

bool paged_report::shows_something(size_t first, const band* opens_block) const {
  for (size_t index = first; index < body_.size(); ++index) {
    const strip& part = body_[index];
    if (index > first && part.source == opens_block) break;
    const auto objects = arrange(data_, *part.source, part.row, printable_.width()).objects;
    if (content_end(data_, objects, part.row) > 0) return true;
  }
  return false;
}

int paged_report::cut_within(const strip& part, int limit) const {
  const auto objects = arrange(data_, *part.source, part.row, printable_.width()).objects;
  const auto cut_at = [&](int y) {
    int cut = y;
    for (const placed_object& placed : objects) cut = std::min(cut, cut_above(data_, placed, part.row, y));
    return cut;
  };
  const int cut = cut_at(limit - part.top);
  // Below the last of its content a block holds only frames and space, which would fill a page of their
  // own: the last line goes along with them.
  if (const int end = content_end(data_, objects, part.row); end > 0 && cut >= end) {
    if (const int earlier = cut_at(end - 1); earlier > 0) return part.top + earlier;
  }
  return part.top + cut;
}

void paged_report::paint(QPainter& painter, int page) const {
  const definition& layout = data_.dataobject();
  const int top = cuts_[page - 1];
  const auto parts = strips_between(body_, top, cuts_[page]);
  const int width = printable_.width();
  data_.expressions().page = page;
  data_.expressions().page_count = page_count();

  painter.save();
  painter.translate(margin.width(), margin.height());
  painter.scale(points_per_pixel_, points_per_pixel_);
  paint_band(painter, data_, layout.header, parts.empty() ? 0 : parts.front().row,
             {0, 0, width, body_area_.top()});
  paint_band(painter, data_, layout.footer, parts.empty() ? 0 : parts.back().row,
             {0, body_area_.bottom() + 1, width, ui::pixels_y(layout.footer.height)});
  painter.translate(0, body_area_.top() - top);
  // A pixel wider, for the pen of a frame at the edge.
  painter.setClipRect(0, top, width + 1, cuts_[page] - top, Qt::IntersectClip);
  for (const strip& part : parts)
    paint_band(painter, data_, *part.source, part.row, {0, part.top, width, part.height});
  painter.restore();
}

}  // namespace dw
