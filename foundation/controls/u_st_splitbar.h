#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

#include "runtime/core/geometry.h"

// A vertical bar that the user drags sideways to share the width between the controls on its two sides.
// Those on the left end at the bar and those on the right begin after it; their far edges stay. The bar
// stops where a control would become too narrow to use.
class u_st_splitbar : public QWidget {
  Q_OBJECT

 public:
  enum class side { left = 1, right = 2 };

  static constexpr int minimum_pane_width = 300;  // In layout units.

  u_st_splitbar(QWidget* parent, const box& place);

  // The control has the bar's parent. It is left where it is until the bar is used, and may be destroyed
  // while registered.
  void of_register(QWidget* control, side where);
  void of_unregister(const QWidget* control);

  // At each step of a drag, after the registered controls have followed.
  virtual void moved() {}
  // The button was released, with or without a drag, and the registered controls are in place.
  virtual void lbuttonup() {}

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  struct pane {
    QPointer<QWidget> control;
    side where;
  };

  int within_travel(int wanted_x) const;
  void place_panes();

  std::vector<pane> panes_;
  std::optional<int> grip_x_;  // Where on the bar the button went down.
};
