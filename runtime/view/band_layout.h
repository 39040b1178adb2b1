#pragma once

#include <QRect>

#include <span>

#include "runtime/data/datastore.h"

class QFont;

// Where everything goes, in pixels, for a given width. The same layout serves the screen and the page.
namespace dw {

struct placed_object {
  const object* item;
  QRect rect;  // from the band's top left corner
};

struct arranged_band {
  std::vector<placed_object> objects;  // the visible ones
  int height = 0;
};

arranged_band arrange(const datastore& data, const band& source, int row, int width);

// One occurrence of a band.
struct strip {
  const band* source = nullptr;
  int row = 0;
  int top = 0;
  int height = 0;

  int bottom() const { return top + height; }
};

// What lies between header and footer, top to bottom: groups, details and summary. Bands without
// height are left out.
std::vector<strip> lay_out_body(const datastore& data, int width);

// The strips that reach into the range from `top` to `bottom`.
std::span<const strip> strips_between(const std::vector<strip>& body, int top, int bottom);

// Whether a change of a value or of the width can move a strip.
bool depends_on_values(const definition& layout);

int content_width(const definition& layout);

// The part of an object's rectangle that its text stands in.
QRect text_area(const object& item, const QRect& rect);
// How far below the top of an area one line of text stands in its middle, in whole pixels, so that a text
// on one line and the first of a text broken into lines stand alike.
int line_drop(int height, const QFont& font);

}  // namespace dw
