/*
 * Works out where the bands of the data fall and where the objects stand within each.
 * `lay_out_body` stacks strips, each one band for one row, and `strips_between` finds those that
 * meet a vertical span. `arrange` places the objects of one band; for a band that can grow it also
 * supplies the height of the strip, so the strips hold only while the data and the width stay the
 * same.
 */
#include "runtime/view/band_layout.h"

#include <QFontMetricsF>

#include <algorithm>

#include "runtime/ui/look.h"
#include "runtime/ui/units.h"
#include "runtime/view/text_block.h"

namespace dw {
namespace {

constexpr int fill_margin_units = 18;
constexpr int text_inset = 3;

// A text broken into lines begins at the top of its area, unless the area is only one line high: then the
// line stands where a text on one line would, in line with those beside it.
int first_line_drop(const object& item, int inset) {
  // The designed height counts, not that of a grown rectangle, so the first line stays put as the
  // object grows.
  const int height = ui::pixels(item.place).height() - 2 * inset;
  const QFont font = ui::font_of(item.look.font);
  // With a font 15 pixels high, an area of 21 is under two lines and drops the line by 3; one of
  // 30 drops it by 0.
  return height < 2 * QFontMetricsF(font).height() ? std::max(0, line_drop(height, font)) : 0;
}

bool can_grow(const band& source) {
  return std::ranges::any_of(source.objects, [](const object& item) { return item.look.grows; });
}

int growth_of(const datastore& data, const placed_object& placed, int row) {
  const QRect area = text_area(*placed.item, placed.rect);
  const text_block text(data.display_text(*placed.item, row), ui::font_of(placed.item->look.font),
                        area.width());
  // Text shorter than its area counts as 0, so objects never shrink.
  return std::max(0, text.height() - area.height());
}

// Each object moves down by as much as the bottom of any that is designed above it has.
void let_objects_grow(const datastore& data, arranged_band& arranged, int row) {
  std::vector<placed_object*> from_top;
  from_top.reserve(arranged.objects.size());
  for (placed_object& placed : arranged.objects) from_top.push_back(&placed);
  // Sorting pointers leaves the order in `arranged.objects` alone, while the pushes from above are
  // known before an object needs them.
  std::ranges::stable_sort(from_top, {}, [](const placed_object* placed) { return placed->item->place.y; });

  std::vector<std::pair<int, int>> pushes;  // a designed bottom, and how far it has moved
  int furthest = 0;
  for (placed_object* placed : from_top) {
    // The largest push counts, not the sum, since each already includes the shifts above it. If
    // two neighbours above moved their bottoms by 15 and 30, this object moves by 30; one that
    // begins beside them, above their bottoms, is not moved by them.
    int shift = 0;
    for (const auto& [bottom, moved] : pushes) {
      if (bottom <= placed->item->place.y) shift = std::max(shift, moved);
    }
    const int growth = placed->item->look.grows ? growth_of(data, *placed, row) : 0;
    placed->rect.adjust(0, shift, 0, shift + growth);
    pushes.emplace_back(placed->item->place.bottom(), shift + growth);
    furthest = std::max(furthest, shift + growth);
  }
  arranged.height += furthest;
  // A rectangle's bottom follows the growth of the whole band, which is known only after the first
  // loop.
  for (auto& [item, rect] : arranged.objects) {
    if (item->type == object::kind::rectangle) rect.setBottom(ui::pixels(item->place).bottom() + furthest);
  }
}

class body_builder {
 public:
  body_builder(const datastore& data, int width) : data_(data), width_(width) {}

  // The rows from `first` to `last` are one group of the level above `level`.
  void add_rows(int level, int first, int last) {
    const auto& groups = data_.dataobject().groups;
    // Past the last group level come the rows themselves; without groups, level 1 already ends
    // here.
    if (level > std::ssize(groups)) return add(data_.dataobject().detail, first, last);
    const std::vector<int>& starts = data_.expressions().group_starts(level);
    for (auto start = std::ranges::lower_bound(starts, first); start != starts.end() && *start <= last;
         ++start) {
      // With starts 1 and 4 and 9 rows, the groups are 1 to 3 and 4 to 9. An inner level must also
      // start a group wherever an outer one does, or its groups would run across the outer end.
      const int end = std::next(start) == starts.end() ? last : *std::next(start) - 1;
      // The header is evaluated on the first row of its group, the trailer on the last.
      add(groups[level - 1].header, *start, *start);
      add_rows(level + 1, *start, end);
      add(groups[level - 1].trailer, end, end);
    }
  }

  void add(const band& source, int first, int last) {
    if (source.height <= 0) return;
    // Arranging every row is costly, so it is done only where the height can differ from the
    // designed one.
    const bool grows = can_grow(source);
    const int designed = ui::pixels_y(source.height);
    for (int row = first; row <= last; ++row) {
      const int top = strips.empty() ? 0 : strips.back().bottom();
      strips.push_back({&source, row, top, grows ? arrange(data_, source, row, width_).height : designed});
    }
  }

  std::vector<strip> strips;

 private:
  const datastore& data_;
  int width_;
};

}  // namespace

arranged_band arrange(const datastore& data, const band& source, int row, int width) {
  arranged_band arranged{.height = ui::pixels_y(source.height)};
  for (const object& item : source.objects) {
    // An object left out here neither grows nor pushes others down.
    if (item.place == box{} || !data.evaluate(item.look.visible, row)) continue;
    QRect rect = ui::pixels(item.place);
    // At scale 1 the margin is 4 pixels, so in a width of 500 an object at 100 becomes 396 wide.
    if (item.look.fills) rect.setWidth(std::max(1, width - rect.x() - ui::pixels_x(fill_margin_units)));
    arranged.objects.push_back({&item, rect});
  }
  if (can_grow(source)) let_objects_grow(data, arranged, row);
  return arranged;
}

std::vector<strip> lay_out_body(const datastore& data, int width) {
  const definition& layout = data.dataobject();
  body_builder body(data, width);
  // Without rows there is no strip at all, not even the summary, which needs a last row to be
  // evaluated on.
  if (data.rowcount() == 0) return {};
  if (layout.style == presentation::form) {
    body.add(layout.detail, data.getrow(), data.getrow());
  } else {
    if (layout.detail.height > 0) body.strips.reserve(data.rowcount() + 1);
    body.add_rows(1, 1, data.rowcount());
  }
  body.add(layout.summary, data.rowcount(), data.rowcount());
  return std::move(body.strips);
}

std::span<const strip> strips_between(const std::vector<strip>& body, int top, int bottom) {
  // Stacking keeps tops and bottoms in order, so both ends can be searched by halving. With strips
  // 20 high, the span from 30 to 60 gives those at 20 and 40; one that merely touches the span is
  // left out.
  const auto first = std::ranges::upper_bound(body, top, {}, &strip::bottom);
  return {first, std::ranges::lower_bound(first, body.end(), bottom, {}, &strip::top)};
}

bool depends_on_values(const definition& layout) { return !layout.groups.empty() || can_grow(layout.detail); }

int content_width(const definition& layout) {
  int widest = 0;
  for (const band* each : bands_of(layout)) {
    for (const object& item : each->objects) {
      // An object hidden by default still counts if an expression might show it. One that fills
      // counts by its left edge alone, since its width comes from the view.
      if (item.look.visible.fixed || !item.look.visible.expression.isEmpty()) {
        widest = std::max(widest, item.look.fills ? item.place.x : item.place.right());
      }
    }
  }
  return ui::pixels_x(widest);
}

// Negative when the font is higher than the area.
int line_drop(int height, const QFont& font) { return qRound((height - QFontMetricsF(font).height()) / 2); }

QRect text_area(const object& item, const QRect& rect) {
  const bool boxed = item.look.border.fixed != border::none;
  const int across = boxed || item.look.middle || item.tab_sequence > 0 ? text_inset : 0;
  const int down = boxed && item.look.wraps ? text_inset : 0;
  QRect area = rect.adjusted(across, down, -across, -down);
  // Only the top moves, so the drop also reduces the height against which growth is measured.
  if (item.look.wraps && !item.look.middle) area.setTop(area.top() + first_line_drop(item, down));
  return area;
}

}  // namespace dw
