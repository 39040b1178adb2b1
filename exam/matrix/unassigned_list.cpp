/*
 * Lists questions that can be assigned and gives up the selected ones on request. A double click
 * selects its row and calls `assign_` at once, while a left press hides the hover label and starts
 * a drag. Moving the pointer fills and places the label, a sibling widget that the list only
 * points to. Resizing lays out the columns again.
 */
#include "exam/matrix/unassigned_list.h"

#include <QMouseEvent>

#include "exam/matrix/matrix_dataobjects.h"
#include "runtime/ui/drag.h"
#include "runtime/ui/units.h"

namespace {

constexpr int category_width = 720;
constexpr int column_gap = 20;
constexpr int label_lift = 15;
// The label goes when the pointer comes this near the sheet's right edge, on its way to the scroll bar.
constexpr int label_free_margin = 210;

}  // namespace

unassigned_list::unassigned_list(QWidget* parent, const box& place, u_st* hover_label,
                                 std::function<void()> assign)
    : u_dw(parent, place, d_mt_exam_matrix_unassigned),
      hover_label_(hover_label),
      assign_(std::move(assign)) {
  of_setsort(true);
  inv_sort->of_setcolumnheader(true);
  of_setrowselect(true);
  inv_rowselect->of_setstyle(n_cst_dwsrv_rowselection::style::extended);
  viewport()->setMouseTracking(true);
}

// Neighbours go together, since each discard runs through the whole list.
std::vector<std::vector<scalar>> unassigned_list::of_takeselected() {
  std::vector<std::vector<scalar>> taken;
  // Discarding moves later rows up, so the search resumes just before the gap. With rows 3, 4 and
  // 7 selected, 3 and 4 go together; old row 7 is then row 5, and the search from row 2 finds it.
  for (int first = getselectedrow(); first > 0; first = getselectedrow(first - 1)) {
    int next = first;
    while (isselected(next)) taken.push_back(rows().at(next++)->values);
    rowsdiscard(first, next - 1);
  }
  return taken;
}

void unassigned_list::doubleclicked(const dw::hit& at) {
  if (at.row == 0) return;
  // The callback gets no row number, so the row must be selected before the call.
  selectrow(at.row, true);
  assign_();
}

void unassigned_list::mousePressEvent(QMouseEvent* event) {
  u_dw::mousePressEvent(event);
  if (event->button() != Qt::LeftButton) return;
  hover_label_->hide();
  ui::begin_drag(viewport(), event->pos());
}

void unassigned_list::mouseMoveEvent(QMouseEvent* event) {
  const dw::hit at = hit_test(event->pos());
  const bool on_category = at.name == "short_desc" && !(event->buttons() & Qt::LeftButton) &&
                           at.position.x() < parentWidget()->width() - ui::pixels_x(label_free_margin);
  hover_label_->setText(getitem(at.row, "category_desc").to_string());
  // The size has to follow the new text before the move, which uses the width to put the label
  // left of the pointer.
  hover_label_->adjustSize();
  hover_label_->move(at.position.x() - hover_label_->width(),
                     y() + at.position.y() - ui::pixels_y(label_lift));
  hover_label_->setVisible(on_category);
}

void unassigned_list::leaveEvent(QEvent*) { hover_label_->hide(); }

// The category keeps to the right edge, so that a wider list shows more of each question.
void unassigned_list::resizeEvent(QResizeEvent* event) {
  u_dw::resizeEvent(event);
  // In a view 4000 units wide the category starts at 3280, and a question column at x = 100 gets
  // 3280 - 20 - 100 = 3160.
  const int category_x = ui::units_x(viewport()->width()) - category_width;
  for (const char* name : {"short_desc", "short_desc_t"}) modify(name).place.x = category_x;
  for (const char* name : {"question_desc", "question_desc_t"}) {
    box& place = modify(name).place;
    place.width = category_x - column_gap - place.x;
  }
}
