/*
 * Drags a split bar between two panes and checks that they follow it, stop at a minimum width and
 * drop out when unregistered or destroyed. The bar under test counts its moves and releases, which
 * tells a drag from a click. All positions are pixels in the window, and the panes start out
 * touching the bar.
 */
#include <gmock/gmock.h>

#include "foundation/controls/u_st_splitbar.h"
#include "runtime/ui/units.h"
#include "tests/support/mouse.h"

namespace {

class counting_bar : public u_st_splitbar {
 public:
  using u_st_splitbar::u_st_splitbar;
  void moved() override { ++moves; }
  void lbuttonup() override { ++releases; }

  int moves = 0;
  int releases = 0;
};

class split_bar : public testing::Test {
 protected:
  // The left pane ends at 300, where the bar begins, and the right one runs from 306, the bar's
  // far side, to 600.
  split_bar() {
    window.resize(700, 200);
    left.setGeometry(10, 20, 290, 100);
    bar.setGeometry(300, 0, 6, 200);
    right.setGeometry(306, 30, 294, 150);
    bar.of_register(&left, u_st_splitbar::side::left);
    bar.of_register(&right, u_st_splitbar::side::right);
    window.show();
  }

  // The bar is gripped 2 pixels from its left edge, so ending at x + 2 puts that edge at x. The
  // change in height must have no effect.
  void drag_to(int x) { mouse::drag(&bar, {2, 50}, &window, {x + 2, 80}); }

  QWidget window;
  QWidget left{&window};
  QWidget right{&window};
  // Declared after the panes, so it is destroyed before them.
  counting_bar bar{&window, {}};
};

// With the bar at 200 the left pane is 200 - 10 = 190 wide, and the right one starts at 206 and
// keeps its edge at 600, which makes 394.
TEST_F(split_bar, the_panes_meet_the_bar_and_keep_their_far_edges) {
  drag_to(200);
  EXPECT_EQ(bar.geometry(), QRect(200, 0, 6, 200));
  EXPECT_EQ(left.geometry(), QRect(10, 20, 190, 100));
  EXPECT_EQ(right.geometry(), QRect(206, 30, 394, 150));
  EXPECT_GT(bar.moves, 0);
  EXPECT_EQ(bar.releases, 1);
}

TEST_F(split_bar, no_pane_gets_narrower_than_the_minimum) {
  const int least = ui::pixels_x(u_st_splitbar::minimum_pane_width);
  drag_to(0);
  EXPECT_EQ(left.width(), least);
  drag_to(690);
  EXPECT_EQ(right.width(), least);

  // A pane already below the minimum can't give way any further, so the bar stays put and doesn't
  // jump back to widen it.
  right.resize(least / 2, right.height());
  const int stuck_at = bar.x();
  drag_to(690);
  EXPECT_EQ(bar.x(), stuck_at);
}

TEST_F(split_bar, a_click_is_a_release_without_a_move) {
  mouse::click(&bar, {2, 50});
  EXPECT_EQ(bar.moves, 0);
  EXPECT_EQ(bar.releases, 1);
}

// The bar must skip a pane that was destroyed while registered, and the left one keeps its 290
// after leaving. The right pane still follows, to 400 + 6.
TEST_F(split_bar, unregistered_and_destroyed_controls_are_left_out) {
  auto pane = std::make_unique<QWidget>(&window);
  bar.of_register(pane.get(), u_st_splitbar::side::right);
  pane.reset();
  bar.of_unregister(&left);
  drag_to(400);
  EXPECT_EQ(left.width(), 290);
  EXPECT_EQ(right.x(), 406);
}

}  // namespace
