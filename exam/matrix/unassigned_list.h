#pragma once

#include <functional>

#include "foundation/controls/standard_controls.h"
#include "foundation/datawindow/u_dw.h"

// The questions that the exam lacks, from which the user drags or double-clicks those to assign.
class unassigned_list : public u_dw {
 public:
  // `hover_label` is a sibling, and names the category under the pointer. `assign` answers a double click.
  unassigned_list(QWidget* parent, const box& place, u_st* hover_label, std::function<void()> assign);

  // Takes the selected rows out of the list, and gives their values from the top down.
  std::vector<std::vector<scalar>> of_takeselected();

  void doubleclicked(const dw::hit& at) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  u_st* hover_label_;
  std::function<void()> assign_;
};
