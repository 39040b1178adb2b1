/*
 * Moves and stretches registered controls by a share of the change in their owner's size. An event
 * filter on the owner runs follow for each of them at every resize. The result is worked out from
 * the designed rectangle and its reference size, not from the last position, so rounding does not
 * build up.
 */
#include "foundation/services/n_cst_resize.h"

#include <QEvent>

#include "runtime/ui/units.h"

n_cst_resize::n_cst_resize(QWidget* owner) : owner_(owner) { owner->installEventFilter(this); }

void n_cst_resize::of_setorigsize(int width, int height) {
  original_size_ = QSize(ui::pixels_x(width), ui::pixels_y(height));
}

void n_cst_resize::of_register(QWidget* control, resize_rule rule) {
  const QSize size = original_size_.value_or(owner_->size());
  follow(
      followers_.emplace_back(follower{control, rule, control->geometry(), size, size, control->geometry()}));
}

bool n_cst_resize::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::Resize) {
    for (follower& each : followers_) follow(each);
  }
  return false;
}

void n_cst_resize::follow(follower& each) const {
  if (!each.control) return;
  // Something else has set this geometry, so it becomes the new design, for the owner's size at
  // the last pass.
  if (each.control->geometry() != each.last_applied) {
    each.designed = each.control->geometry();
    each.reference = each.last_owner_size;
  }
  const QSize change = owner_->size() - each.reference;
  const auto share = [&](int across, int down) {
    // If the owner is 50 pixels wider than the reference, a share of 30 gives 15.
    return QSize(change.width() * across / 100, change.height() * down / 100);
  };
  const QSize moved = share(each.rule.move_x, each.rule.move_y);
  const QSize size = each.designed.size() + share(each.rule.scale_width, each.rule.scale_height);
  each.control->setGeometry(
      {each.designed.topLeft() + QPoint(moved.width(), moved.height()), size.expandedTo({0, 0})});
  each.last_owner_size = owner_->size();
  each.last_applied = each.control->geometry();
}
