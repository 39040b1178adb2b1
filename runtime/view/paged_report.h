#pragma once

#include <QSizeF>

#include "runtime/view/band_layout.h"

class QPainter;

namespace dw {

// A datastore's bands cut into pages, each with the header and the footer. There is at least one page.
// It holds until the rows or the definition change.
//
// A block, which is a group of the first level or else a row, moves to the next page if it does not fit.
// One taller than a page is continued between its bands, or between two lines of text, and what it
// continues with holds at least its last band or line, never only its frames and the space below. A layout
// wider than the paper is made smaller.
class paged_report {
 public:
  // The paper is in points.
  paged_report(const datastore& data, QSizeF paper);

  QSizeF paper() const { return paper_; }
  int page_count() const { return static_cast<int>(cuts_.size()) - 1; }

  // The painter counts in points from the corner of the paper.
  void paint(QPainter& painter, int page) const;

 private:
  int cut_between(int top, int limit) const;
  int cut_within(const strip& part, int limit) const;
  // Whether the strips from `first` to the end of their block hold anything but frames and space.
  bool shows_something(size_t first, const band* opens_block) const;

  const datastore& data_;
  QSizeF paper_;
  double points_per_pixel_;
  QSize printable_;  // in pixels
  QRect body_area_;
  std::vector<strip> body_;
  std::vector<int> cuts_{0};  // where in the body each page begins, and the last one ends
};

// How large a pixel of the layout is on paper, in points, where nothing is made smaller.
double natural_points_per_pixel();

}  // namespace dw
