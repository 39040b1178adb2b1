#include "runtime/ui/look.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "runtime/core/colors.h"
#include "runtime/ui/style.h"

namespace ui {
namespace {

constexpr double pixels_per_point = 96.0 / 72;
constexpr double design_points = 8;
// The forms are designed for a screen of this size at scale 1, and must stay on the real one.
constexpr QSizeF design_screen(1024, 680);

double current_scale = 1;

// The size that the desktop asks for, read without loading its font, which nothing draws with.
int desktop_font_pixels() {
  const QFont font = QApplication::font();
  if (font.pixelSize() > 0) return font.pixelSize();
  return qRound(font.pointSizeF() * QApplication::primaryScreen()->logicalDotsPerInchY() / 72);
}

double desktop_scale() {
  const double wanted = desktop_font_pixels() / (design_points * pixels_per_point);
  const QSizeF screen = QApplication::primaryScreen()->size();
  const double fitting =
      std::min(screen.width() / design_screen.width(), screen.height() / design_screen.height());
  return std::max(1.0, std::min(wanted, fitting));
}

QPalette light_palette() {
  const QColor face(0xf0, 0xf1, 0xf3);
  const QColor ink(0x1c, 0x22, 0x2b);
  QPalette palette(face, face);
  for (const auto role :
       {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText}) {
    palette.setColor(role, ink);
    palette.setColor(QPalette::Disabled, role, QColor(0x98, 0x9d, 0xa5));
  }
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Disabled, QPalette::Base, face);
  palette.setColor(QPalette::Mid, QColor(0xb9, 0xbe, 0xc6));
  palette.setColor(QPalette::Dark, QColor(0x8a, 0x92, 0x9e));
  palette.setColor(QPalette::Highlight, QColor(0x2b, 0x65, 0xb0));
  palette.setColor(QPalette::Disabled, QPalette::Highlight, palette.color(QPalette::Dark));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  return palette;
}

QString family_of(const QString& face) {
  if (face.startsWith("Courier")) return "Liberation Mono";
  if (face.startsWith("Times")) return "Liberation Serif";
  return "Liberation Sans";
}

}  // namespace

void apply_look() {
  current_scale = desktop_scale();
  QApplication::setStyle(new style);
  QApplication::setPalette(light_palette());
  QApplication::setFont(font_of({}));
}

double scale() { return current_scale; }
int scaled(int pixels) { return qRound(pixels * current_scale); }

QFont font_of(const typeface& type) {
  QFont font(family_of(type.face));
  // Sized in pixels, like the geometry, so that a layout is the same on every screen and printer.
  font.setPixelSize(std::max(1, qRound(type.points * pixels_per_point * current_scale)));
  font.setBold(type.bold);
  font.setItalic(type.italic);
  font.setUnderline(type.underline);
  return font;
}

QColor color_of(int color) {
  if (color & colors::transparent) return Qt::transparent;
  if (color & colors::window) return QApplication::palette().color(QPalette::Base);
  if (color & colors::button_face) return QApplication::palette().color(QPalette::Window);
  if (color & colors::window_text) return QApplication::palette().color(QPalette::WindowText);
  return {color & 0xff, (color >> 8) & 0xff, (color >> 16) & 0xff};
}

void set_colors(QWidget* widget, int text, int background) {
  QPalette palette = widget->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, widget->foregroundRole(), color_of(text));
  }
  widget->setPalette(palette);
  set_background(widget, background);
}

void set_background(QWidget* widget, int background) {
  QPalette palette = widget->palette();
  palette.setColor(widget->backgroundRole(), color_of(background));
  widget->setPalette(palette);
  widget->setAutoFillBackground(!(background & colors::transparent));
}

QString literal_caption(QString text) { return text.replace(u'&', "&&"); }

}  // namespace ui
