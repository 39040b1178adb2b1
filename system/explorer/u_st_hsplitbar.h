#pragma once

#include "foundation/controls/standard_controls.h"

// The explorer service's split bar. While it is dragged it alone moves, its left edge at the pointer.
class u_st_hsplitbar : public u_st {
  Q_OBJECT

 public:
  static constexpr int bar_width = 23;

  u_st_hsplitbar(QWidget* window, int x);

 Q_SIGNALS:
  // The panes are now to follow.
  void lbuttonup();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool ib_dragable = false;
};
