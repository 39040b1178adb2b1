#pragma once

#include <QColor>
#include <QFont>

#include "runtime/core/typeface.h"

namespace ui {

// Sets the style, the palette and the font, and fixes the scale. Called once, before any window opens.
void apply_look();

// The desktop's font size over 8 points. It scales geometry and fonts together.
double scale();
int scaled(int pixels);

QFont font_of(const typeface& type);
QColor color_of(int color);

// Either colour may be a palette role or transparent.
void set_colors(QWidget* widget, int text, int background);
void set_background(QWidget* widget, int background);

// The text for a caption that Qt would otherwise take an "&" out of.
QString literal_caption(QString text);

}  // namespace ui
