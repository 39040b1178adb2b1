#pragma once

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

// What share, in per cent, of a change of the owner's size a control moves and grows by.
struct resize_rule {
  int move_x = 0;
  int move_y = 0;
  int scale_width = 0;
  int scale_height = 0;
};

namespace resize_rules {
inline constexpr resize_rule scale_to_right{0, 0, 100, 0};
inline constexpr resize_rule scale_to_bottom{0, 0, 0, 100};
inline constexpr resize_rule scale_to_right_and_bottom{0, 0, 100, 100};
inline constexpr resize_rule fixed_to_right{100, 0, 0, 0};
inline constexpr resize_rule fixed_to_bottom{0, 100, 0, 0};
inline constexpr resize_rule fixed_to_right_and_bottom{100, 100, 0, 0};
inline constexpr resize_rule fixed_to_bottom_and_scale_to_right{0, 100, 100, 0};
}  // namespace resize_rules

// Keeps controls in step with the size of their window or tab control. A control that something else
// has moved, such as a split bar, goes on from where it was put.
class n_cst_resize : public QObject {
 public:
  explicit n_cst_resize(QWidget* owner);

  // The size, in layout units, that the controls registered from now on were laid out for. They catch
  // up at once. Without it, they are taken to fit the owner as it is.
  void of_setorigsize(int width, int height);
  void of_register(QWidget* control, resize_rule rule);

 private:
  struct follower {
    QPointer<QWidget> control;
    resize_rule rule;
    QRect designed;  // for an owner of size `reference`
    QSize reference;
    QSize last_owner_size;
    QRect last_applied;
  };

  bool eventFilter(QObject* watched, QEvent* event) override;
  void follow(follower& each) const;

  QWidget* owner_;
  std::optional<QSize> original_size_;
  std::vector<follower> followers_;
};
