/*
 * Draws a progress bar with a message over it, shrinking the message's font until it fits. Colours
 * live in the widget's palette, which each change copies, alters and sets again so that the other
 * colours stay. Bold and size are kept together in type_, from which the whole font is rebuilt.
 */
#include "foundation/controls/u_progressbar.h"

#include <QStyleOptionProgressBar>
#include <QStylePainter>

#include <algorithm>

#include "runtime/core/colors.h"
#include "runtime/ui/look.h"
#include "runtime/ui/units.h"

namespace {

constexpr QColor fill_color(0x9c, 0xc8, 0xf5);  // light enough for dark text
constexpr int text_padding = 6;

}  // namespace

u_progressbar::u_progressbar(QWidget* parent, const box& place) : QProgressBar(parent) {
  ui::place(this, place);
  // A new QProgressBar has the value -1, below its range.
  setValue(minimum());
  QPalette shades = palette();
  shades.setColor(QPalette::Highlight, fill_color);
  setPalette(shades);
  of_settextcolor(colors::window_text);
}

void u_progressbar::of_setposition(int position) { setValue(std::clamp(position, minimum(), maximum())); }

void u_progressbar::of_setmessagetext(const QString& message) {
  // Kept once and not overwritten, so of_reset() can return to it; an empty first message counts
  // too.
  if (!first_message_) first_message_ = message;
  message_ = message;
  update();
}

void u_progressbar::of_reset() {
  setValue(minimum());
  if (first_message_) of_setmessagetext(*first_message_);
}

void u_progressbar::of_settextcolor(int color) {
  QPalette shades = palette();
  // The message may lie over both the filled and the empty part, which use different roles.
  for (const auto role : {QPalette::Text, QPalette::HighlightedText})
    shades.setColor(role, ui::color_of(color));
  setPalette(shades);
}

void u_progressbar::of_setfontbold(bool bold) {
  type_.bold = bold;
  setFont(ui::font_of(type_));
}

void u_progressbar::of_setfontsize(int points) {
  type_.points = points;
  setFont(ui::font_of(type_));
}

void u_progressbar::paintEvent(QPaintEvent*) {
  // A long message is set smaller rather than clipped.
  QFont fitting = font();
  // A bar 200 pixels wide leaves 194 for the message. The size drops one pixel at a time and stops
  // at 1, even if the message is still too wide.
  while (fitting.pixelSize() > 1 &&
         QFontMetrics(fitting).horizontalAdvance(message_) > width() - text_padding) {
    fitting.setPixelSize(fitting.pixelSize() - 1);
  }
  QStyleOptionProgressBar option;
  initStyleOption(&option);
  QStylePainter painter(this);
  painter.setFont(fitting);
  painter.drawControl(QStyle::CE_ProgressBar, option);
}
