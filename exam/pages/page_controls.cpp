/*
 * Lets one column of a list absorb changes in the window's width. Each resize computes the
 * difference from the designed width and rebuilds the header and detail bands from the untouched
 * design.
 */
#include "exam/pages/page_controls.h"

#include <algorithm>

#include "runtime/ui/units.h"

namespace exam_engine {
namespace {

constexpr int narrowest_column = 500;

dw::band stretched(dw::band band, const box& column, int extra) {
  for (dw::object& item : band.objects) {
    if (item.place.x >= column.right()) item.place.x += extra;
    // The heading is widened along with its item because both share the column's x and width.
    if (item.place.x == column.x && item.place.width == column.width) item.place.width += extra;
  }
  return band;
}

}  // namespace

// designed_ is a reference, so the layout passed in must outlive the list.
stretching_list::stretching_list(QWidget* parent, const box& place, const dw::definition& layout,
                                 const QString& column)
    : u_dw(parent, place, layout),
      designed_(layout),
      column_(describe(column).place),
      designed_width_(place.width) {
  ib_rmbmenu = false;
  of_setrowselect(true);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void stretching_list::resizeEvent(QResizeEvent* event) {
  u_dw::resizeEvent(event);
  const int extra =
      std::max(ui::units_x(viewport()->width()) - designed_width_, narrowest_column - column_.width);
  // Starting from the design each time keeps the extra width from adding up over repeated resizes.
  modify().header = stretched(designed_.header, column_, extra);
  modify().detail = stretched(designed_.detail, column_, extra);
}

}  // namespace exam_engine
