#pragma once

#include <QPainter>

#include "runtime/view/band_layout.h"

namespace dw {

// What the user is doing with a band. On paper, nothing.
struct band_state {
  bool enabled = true;
  bool selected = false;
  bool current = false;
  const object* focused = nullptr;
  const object* pressed = nullptr;
};

// Paints one occurrence of a band across `area`.
void paint_band(QPainter& painter, const datastore& data, const band& source, int row, const QRect& area,
                const band_state& state = {});

Qt::Alignment alignment_of(const object& item);
QRect dropdown_arrow_rect(const QRect& field);
QRect radio_button_rect(const object& item, const QRect& field, int index);

}  // namespace dw
