/*
 * Drags with a simulated mouse between two pads in one window and checks which callbacks arrive,
 * in which order. A pad writes what it receives to a log, and events() hands that log out and
 * empties it, so a test compares what happened since its last look. After each test the fixture
 * checks that neither a drag nor an override cursor is left over.
 */
#include "runtime/ui/drag.h"

#include <gmock/gmock.h>

#include <QApplication>
#include <QTest>

#include "tests/support/mouse.h"
#include "tests/support/printers.h"

namespace {

// Asks for a drag as eagerly as it can: on every press and every move.
class pad : public QWidget, public ui::drop_target {
 public:
  pad(QWidget* parent, int x) : QWidget(parent) { setGeometry(x, 0, 100, 100); }

  QString events() { return std::exchange(log_, {}).join("; "); }

  // A run of moves over the pad counts as one "within", so the log doesn't depend on how many
  // moves arrive. After a "leave" a new one is written.
  void dragwithin(QWidget* /*source*/, QPoint /*position*/) override {
    if (!log_.endsWith("within")) log_ << "within";
  }
  void dragleave(QWidget* /*source*/) override { log_ << "leave"; }
  // By the time of the drop the drag must be over and the pointer restored. The source is named by
  // its x, which is 0 or 200 in the fixture.
  void dragdrop(QWidget* source, QPoint position) override {
    EXPECT_FALSE(ui::dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    log_ << QString("drop from %1 at %2,%3").arg(source->x()).arg(position.x()).arg(position.y());
  }

 protected:
  void mousePressEvent(QMouseEvent* event) override { ui::begin_drag(this, origin_ = event->pos()); }
  // Passes the place of the press again, not the present position.
  void mouseMoveEvent(QMouseEvent* /*event*/) override { ui::begin_drag(this, origin_); }
  // The source hears of the release while the drag is still on, hence "let go"; without a drag the
  // same event is a "click".
  void mouseReleaseEvent(QMouseEvent* /*event*/) override { log_ << (ui::dragging() ? "let go" : "click"); }

 private:
  QStringList log_;
  QPoint origin_;
};

class drag_and_drop : public testing::Test {
 protected:
  drag_and_drop() {
    window.resize(400, 200);
    window.show();
  }
  // The body runs before the members are destroyed, so the window and its pads still exist during
  // these checks.
  ~drag_and_drop() override {
    EXPECT_FALSE(ui::dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  }

  // Relative to a pad, whereas outside is relative to the window: x 350 is past the target's right
  // edge at 300, and y 150 is below both pads.
  static constexpr QPoint middle{50, 50};
  static constexpr QPoint outside{350, 150};
  QWidget window;
  // The window owns the pads as their parent. A test may still delete one early, since a destroyed
  // child takes itself off its parent's list.
  pad* source = new pad(&window, 0);
  pad* target = new pad(&window, 200);
};

TEST_F(drag_and_drop, the_drop_follows_the_end_of_the_drag) {
  mouse::drag(source, middle, target, {30, 40});
  EXPECT_EQ(source->events(), "within; leave; let go");
  EXPECT_EQ(target->events(), "within; drop from 0 at 30,40");
}

// The four releases are one from the click, two from the double click and one from the last drag,
// whose 2 pixels each way are too short to start anything.
TEST_F(drag_and_drop, clicks_are_no_drags) {
  mouse::click(source, middle);
  mouse::double_click(source, middle);
  mouse::drag(source, middle, source, middle + QPoint(2, 2));
  EXPECT_EQ(source->events(), "click; click; click; click");
}

// Over a pad without a cursor of its own the move shape shows, over the target its own cursor
// does, and over the bare window, which takes no drops, the forbidden one.
TEST_F(drag_and_drop, the_pointer_tells_where_a_drop_is_possible) {
  target->setCursor(Qt::DragCopyCursor);
  mouse::drag_over(source, middle, source, {90, 90});
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor);
  mouse::move(target, middle);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragCopyCursor);
  mouse::move(&window, outside);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
  mouse::release(&window, outside);
  EXPECT_EQ(target->events(), "within; leave");
}

// The pads ask for a drag again at every move, so the moves after Escape show that a cancelled
// drag can't restart while the button is still down. The second drag begins with a new press and
// works.
TEST_F(drag_and_drop, escape_cancels_until_the_next_press) {
  mouse::drag_over(source, middle, target, middle);
  QTest::keyClick(&window, Qt::Key_Escape);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  mouse::move(target, {10, 10});
  mouse::move(target, middle);
  mouse::release(target, middle);
  EXPECT_EQ(target->events(), "within; leave");
  mouse::drag(source, middle, target, middle);
  EXPECT_EQ(target->events(), "within; drop from 0 at 50,50");
}

// The empty log rules out a "within" as well as a drop.
TEST_F(drag_and_drop, a_disabled_control_takes_no_drop) {
  target->setEnabled(false);
  mouse::drag(source, middle, target, middle);
  EXPECT_EQ(target->events(), "");
}

// Leaves open whether the target hears a "leave"; what counts is that no drop arrives from a
// source that is gone.
TEST_F(drag_and_drop, a_drag_ends_with_its_source) {
  mouse::drag_over(source, middle, target, middle);
  delete source;
  mouse::release(target, middle);
  EXPECT_FALSE(target->events().contains("drop"));
}

// Calling begin_drag without a press imitates a button that came up unnoticed. The bare "click"
// shows that the target saw no "within" and that no drag was on when its own release came.
TEST_F(drag_and_drop, a_drag_whose_release_was_lost_drops_nothing) {
  ui::begin_drag(source, middle);
  mouse::move(target, middle);
  mouse::click(target, middle);
  EXPECT_EQ(target->events(), "click");
}

}  // namespace
