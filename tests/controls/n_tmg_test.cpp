#include "foundation/services/n_tmg.h"

#include <gtest/gtest.h>

#include <QTest>

#include <functional>

namespace {

class ticking : public QObject {
  Q_OBJECT

 public:
  explicit ticking(double seconds) {
    service.of_setsingle(true);
    timer().of_register(this, "ue_timer", seconds);
  }

  Q_INVOKABLE void ue_timer() {
    ++ticks;
    if (on_tick) on_tick();
  }

  single_timer& timer() { return *service.inv_single; }

  n_tmg service;
  int ticks = 0;
  std::function<void()> on_tick;
};

TEST(timing_service, ticks_only_while_registered_and_enabled) {
  ticking clock(0.005);
  const auto stays_still = [&] {
    clock.ticks = 0;
    clock.timer().tick();
    QTest::qWait(30);
    return clock.ticks == 0;
  };
  const auto runs = [&] { return QTest::qWaitFor([&] { return clock.ticks >= 3; }); };

  EXPECT_TRUE(runs());
  clock.timer().of_setdisabled(true);
  EXPECT_TRUE(clock.timer().of_isdisabled());
  EXPECT_TRUE(stays_still());
  clock.timer().of_setdisabled(false);
  EXPECT_TRUE(runs());
  clock.timer().of_unregister();
  EXPECT_TRUE(stays_still());
}

TEST(timing_service, does_not_reenter_its_event) {
  ticking clock(0.005);
  clock.on_tick = [] { QTest::qWait(30); };
  clock.timer().tick();
  EXPECT_EQ(clock.ticks, 1);
  clock.timer().tick();
  EXPECT_EQ(clock.ticks, 2);
}

TEST(timing_service, counts_its_interval_in_seconds) {
  ticking clock(60);
  QTest::qWait(100);
  EXPECT_EQ(clock.ticks, 0);
}

}  // namespace

#include "n_tmg_test.moc"
