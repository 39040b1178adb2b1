// How the DataWindow control lays out, scrolls and paints its bands.
#include "runtime/view/control.h"

#include <QScrollBar>

#include <algorithm>

#include "runtime/core/events.h"
#include "runtime/ui/look.h"
#include "runtime/ui/pictures.h"
#include "runtime/ui/units.h"
#include "runtime/view/band_painter.h"

namespace dw {
namespace {

constexpr int gutter_units = 73;
constexpr int scroll_step_units = 76;
constexpr int current_row_tint = 28;

// The bar's value is the number of pixels hidden before the view. Content of 1000 in a view of 300
// gives a range of 0 to 700; content that fits gives 0, which also pulls the value back to 0.
void set_range(QScrollBar* bar, int content, int visible) {
  bar->setRange(0, std::max(0, content - visible));
  bar->setPageStep(visible);
  bar->setSingleStep(ui::pixels_y(scroll_step_units));
}

// On the screen a page is what the control shows at once.
int screenful_at(const QScrollBar& bar, int position) {
  // Rounds up, so a part of a screen counts as a page. With a step of 300, position 0 is page 1,
  // positions 1 to 300 are page 2, and the end at 700 is page 4. The step is held at 1 or more
  // because a view without height would divide by zero.
  const int step = std::max(1, bar.pageStep());
  return 1 + (position + step - 1) / step;
}

}  // namespace

control::control(QWidget* parent, const box& place, const definition& layout, sql::transaction* transaction)
    : QAbstractScrollArea(parent), datastore(layout, transaction), editor_(viewport(), this) {
  const bool is_list = layout.style == presentation::list;
  setFrameShape(is_list ? StyledPanel : NoFrame);
  setVerticalScrollBarPolicy(is_list ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent lays the ground itself, and it may be transparent.
  viewport()->setAutoFillBackground(false);
  ui::place(this, place);
  control::changed(change::rows);
}

// The editors go before the widget does, and must not call back into it.
control::~control() {
  // eventFilter reads editor_, so the filter has to come off here in the body, before the members
  // are destroyed.
  for (QObject* child : viewport()->children()) child->removeEventFilter(this);
}

// Only notes what is to be done, so that filling a hundred thousand rows lays them out once.
void control::changed(change what) {
  const bool is_form = dataobject().style == presentation::form;
  // The row that the pending text was typed for may be gone.
  if (what == change::rows) editor_.abandon();
  if (what == change::rows || what == change::current_row) reveal_pending_ = true;
  // New values matter only to a layout that depends on them, and a mark set earlier must survive.
  // A move to another row leaves a list's strips alone but changes what a form shows. Other
  // changes call for a new layout in any case.
  if (what == change::items) {
    layout_stale_ = layout_stale_ || depends_on_values(dataobject());
  } else if (what != change::current_row || is_form) {
    layout_stale_ = true;
  }
  // Only the first change since the last catch_up posts a call; later ones just add to the flags.
  if (std::exchange(behind_, true)) return;
  // A control that is out of sight catches up when it is shown.
  post(this, [this] {
    if (isVisible()) catch_up();
  });
}

void control::catch_up() {
  // Cleared before the work starts, so that a change noted during it posts a call of its own.
  if (!std::exchange(behind_, false)) return;
  // The order matters: revealing a row needs the new strips and scroll range, and the editor's
  // place depends on where the scrolling ended.
  lay_out();
  if (std::exchange(reveal_pending_, false)) reveal_current_row();
  place_editor();
  viewport()->update();
}

void control::lay_out() {
  if (!std::exchange(layout_stale_, false)) return;
  body_ = lay_out_body(*this, band_width());
  // The strips run from top to bottom, so the end of the last one is the height of the content.
  set_range(verticalScrollBar(), body_.empty() ? 0 : body_.back().bottom(), body_rect().height());
  const bool scrolls_across = horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
  set_range(horizontalScrollBar(), scrolls_across ? content_width(dataobject()) : 0, band_width());
}

void control::reveal_current_row() {
  QScrollBar* bar = verticalScrollBar();
  // For the first row the view goes right to the top, so that a group band above it shows too.
  if (getrow() <= 1 || dataobject().style == presentation::form) return bar->setValue(0);
  const QRect row = row_rect(getrow());
  const QRect body = body_rect();
  if (row.isEmpty()) return;
  // With a body from 20 to 319, a row from 350 to 369 scrolls down by 50, and a row that starts at
  // -30 scrolls up by 50. For a row higher than the view, the second argument of min stops the
  // scrolling once its top reaches the top of the body.
  const int below = std::max(0, row.bottom() - body.bottom());
  bar->setValue(bar->value() + std::min(below, row.top() - body.top()));
}

// What is larger than the view stays where the user has scrolled it.
void control::reveal(const QRect& area) {
  const auto scroll = [](QScrollBar* bar, int first, int last, int view_first, int view_last) {
    // Past this test the area fits, so at most one of the two corrections below differs from zero.
    if (last - first > view_last - view_first) return;
    bar->setValue(bar->value() + std::min(0, first - view_first) + std::max(0, last - view_last));
  };
  if (area.isEmpty()) return;
  const QRect view = body_rect();
  scroll(verticalScrollBar(), area.top(), area.bottom(), view.top(), view.bottom());
  scroll(horizontalScrollBar(), area.left(), area.right(), view.left(), view.right());
}

int control::scrolltorow(int row) {
  const int result = setrow(std::min(row, rowcount()));
  // Noted even if setrow left the row where it was, so that a current row scrolled out of sight
  // comes back. catch_up then runs at once, and the caller can ask for positions straight away.
  changed(change::current_row);
  catch_up();
  return result;
}

int control::firstrowonpage() {
  // Brings the strips up to date without catch_up, which could scroll and so change the answer.
  lay_out();
  const int top = verticalScrollBar()->value();
  const auto shown = strips_between(body_, top, top + body_rect().height());
  return shown.empty() ? 0 : shown.front().row;
}

// The last row that shows whole, or the first row when not even that does.
int control::lastrowonpage() {
  int last = firstrowonpage();
  const int top = verticalScrollBar()->value();
  const int bottom = top + body_rect().height();
  for (const strip& part : strips_between(body_, top, bottom)) {
    if (part.bottom() <= bottom) last = part.row;
  }
  return last;
}

void control::setrowfocusindicator(bool shown) {
  indicator_ = shown;
  // The margin takes its width from the bands, so they have to be laid out again.
  changed(change::layout);
}

int control::gutter() const { return indicator_ ? ui::pixels_x(gutter_units) : 0; }

int control::band_width() const { return viewport()->width() - gutter(); }

QRect control::body_rect() const {
  const definition& layout = dataobject();
  return viewport()->rect().adjusted(0, ui::pixels_y(layout.header.height), 0,
                                     -ui::pixels_y(layout.footer.height));
}

QRect control::rect_of(const strip& part) const {
  // Header and footer strips hold viewport coordinates, the others hold coordinates of the
  // content. With the body starting at 20 and the bar at 100, a strip at 150 appears at 70. The
  // address of the source tells the two apart.
  const bool fixed = part.source == &dataobject().header || part.source == &dataobject().footer;
  const int top = fixed ? part.top : part.top + body_rect().top() - verticalScrollBar()->value();
  // The horizontal maximum is what does not fit, so the sum spans the whole content: 300 visible
  // and a maximum of 200 make a band 500 wide.
  return {gutter() - horizontalScrollBar()->value(), top, band_width() + horizontalScrollBar()->maximum(),
          part.height};
}

// In the order of painting: header and footer cover the rows that scroll under them.
std::vector<strip> control::strips_in_view() {
  lay_out();
  const definition& layout = dataobject();
  const QRect body = body_rect();
  const int top = verticalScrollBar()->value();
  const auto shown = strips_between(body_, top, top + body.height());
  std::vector<strip> parts(shown.begin(), shown.end());
  // Expressions in the header are evaluated for the first row in view, those in the footer for the
  // last.
  if (layout.header.height > 0) parts.push_back({&layout.header, firstrowonpage(), 0, body.top()});
  if (layout.footer.height > 0) {
    parts.push_back({&layout.footer, lastrowonpage(), body.bottom() + 1, ui::pixels_y(layout.footer.height)});
  }
  return parts;
}

QRect control::row_rect(int row) {
  lay_out();
  // A binary search, which needs the strips in ascending order of row. Group bands can share a row
  // with its detail, hence the test of the source.
  for (const strip& part : std::ranges::equal_range(body_, row, {}, &strip::row)) {
    if (part.source == &dataobject().detail) return rect_of(part);
  }
  return {};
}

QRect control::object_rect(int row, const QString& name) {
  const auto within = [&](const band& source, int band_row, const QRect& area) {
    for (const auto& [item, rect] : arrange(*this, source, band_row, area.width()).objects) {
      if (item->name == name && !area.isEmpty()) return rect.translated(area.topLeft());
    }
    return QRect();
  };
  // Works for a row outside the view as well and then gives a place beyond the viewport, which
  // reveal and place_editor rely on. Row 0 searches the strips in view and takes the first match.
  if (row > 0) return within(dataobject().detail, row, row_rect(row));
  QRect found;
  for (const strip& part : strips_in_view()) {
    if (found.isEmpty()) found = within(*part.source, part.row, rect_of(part));
  }
  return found;
}

hit control::hit_test(QPoint position) {
  hit found{position};
  // Does not stop at the first match: what is painted later lies on top, so the header wins over a
  // row beneath it and a later object over an earlier one. Starting `found` afresh for each strip
  // drops a name met in a covered one.
  for (const strip& part : strips_in_view()) {
    const QRect area = rect_of(part);
    if (position.y() < area.top() || position.y() > area.bottom()) continue;
    found = {position, part.source == &dataobject().detail ? part.row : 0};
    for (const auto& [item, rect] : arrange(*this, *part.source, part.row, area.width()).objects) {
      if (!item->name.isEmpty() && rect.contains(position - area.topLeft())) found.name = item->name;
    }
  }
  return found;
}

void control::paintEvent(QPaintEvent*) {
  const definition& layout = dataobject();
  const QColor ground = ui::color_of(
      layout.color.value_or(layout.style == presentation::list ? colors::window : colors::transparent));
  QPainter painter(viewport());
  painter.fillRect(viewport()->rect(), ground);
  lay_out();
  // Set before any strip is painted, since expressions in the bands may read them, and after
  // lay_out, which sets the bar's range.
  expressions().page = screenful_at(*verticalScrollBar(), verticalScrollBar()->value());
  expressions().page_count = screenful_at(*verticalScrollBar(), verticalScrollBar()->maximum());
  for (const strip& part : strips_in_view()) {
    const bool fixed = part.source == &layout.header || part.source == &layout.footer;
    // Keeps a partly scrolled row out of the header and footer, whose own ground may be
    // transparent.
    painter.setClipRect(fixed ? viewport()->rect() : body_rect());
    paint_strip(painter, part);
  }
}

void control::paint_strip(QPainter& painter, const strip& part) {
  const QRect area = rect_of(part);
  // Takes in the margin on the left, which `area` leaves out.
  const QRect across(0, area.top(), viewport()->width(), area.height());
  const bool is_detail = part.source == &dataobject().detail;
  band_state state{.enabled = isEnabled(),
                   .selected = is_detail && isselected(part.row),
                   .current = is_detail && part.row == getrow()};
  // While a text is being edited the focus is with the editor, a child of the control.
  if (state.current && (hasFocus() || isAncestorOf(window()->focusWidget())))
    state.focused = focused_object();
  // For an object outside the detail band pressed_ holds row 0, while its strip carries a data
  // row, so rows are compared in the detail band only.
  if (!pressed_.name.isEmpty() && (!is_detail || part.row == pressed_.row)) {
    state.pressed = find_object(dataobject(), pressed_.name);
  }

  painter.fillRect(across, ui::color_of(evaluate(part.source->color, part.row)));
  if (state.current && indicator_) {
    QColor tint = palette().highlight().color();
    tint.setAlpha(current_row_tint);
    painter.fillRect(across, tint);
    // In a row that has grown beyond the designed height the arrow stays at the top.
    const int height = std::min(area.height(), ui::pixels_y(dataobject().detail.height));
    ui::paint_picture(painter,
                      QRect(area.left() - gutter(), area.top(), gutter(), height).adjusted(2, 2, -2, -2),
                      "rowarrow.bmp");
  }
  paint_band(painter, *this, *part.source, part.row, area, state);
}

void control::resizeEvent(QResizeEvent*) { changed(change::layout); }

void control::scrollContentsBy(int, int) {
  // With a stale layout the positions are out of date, and catch_up places the editor after laying
  // out.
  if (!layout_stale_ && editor_.widget()) place_editor();
  viewport()->update();
}

}  // namespace dw
