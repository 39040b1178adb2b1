// The feedback of a drag over the tree: outlining where it would land, and scrolling at the edges.
#include <QApplication>
#include <QPainter>
#include <QScrollBar>

#include <utility>

#include "runtime/ui/look.h"
#include "runtime/ui/treeview.h"

namespace ui {

void treeview::setdrophighlight(int handle) {
  if (std::exchange(drop_highlight_, handle) != handle) viewport()->update();
}

void treeview::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                       const QModelIndex& index) const {
  QTreeWidget::drawRow(painter, option, index);
  if (handle_of(itemFromIndex(index)) != drop_highlight_) return;
  QColor tint = QApplication::palette().color(QPalette::Highlight);
  painter->save();
  painter->setPen(tint);
  tint.setAlpha(40);
  painter->setBrush(tint);
  painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  painter->restore();
}

void treeview::dragwithin(QWidget* /*source*/, int handle) { setdrophighlight(handle); }

void treeview::dragleave(QWidget* /*source*/) { end_drag_feedback(); }

void treeview::dragwithin(QWidget* source, QPoint position) {
  const QPoint inside = viewport()->mapFromParent(position);
  drag_y_ = inside.y();
  if (!drag_scroll_.isActive()) drag_scroll_.start();
  dragwithin(source, handle_at(inside));
}

void treeview::dragdrop(QWidget* source, QPoint position) {
  end_drag_feedback();
  dragdrop(source, handle_at(viewport()->mapFromParent(position)));
}

void treeview::end_drag_feedback() {
  drag_scroll_.stop();
  setdrophighlight(0);
}

// Holding a drag at the top or bottom edge reaches the items that are out of view.
void treeview::scroll_under_drag() {
  if (!dragging()) return end_drag_feedback();
  const int edge = scaled(row_pixels) / 2;
  const int before = verticalScrollBar()->value();
  if (drag_y_ < edge) verticalScrollBar()->setValue(before - 1);
  if (drag_y_ >= viewport()->height() - edge) verticalScrollBar()->setValue(before + 1);
  if (verticalScrollBar()->value() != before && drop_highlight_ != 0)
    setdrophighlight(handle_at({0, drag_y_}));
}

}  // namespace ui
