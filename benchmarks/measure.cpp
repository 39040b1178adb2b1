/*
 * Times work, measures the memory it keeps, and judges one trial against another by the ratio of
 * their medians. `time_until_painted` and `step` are built on `time_of` and settle inside the
 * timed part, so that work which is put off still counts. `compare` takes the figures that the
 * trials return, which leaves their preparation out. Loading this code also swaps GoogleTest's
 * printer for one that writes to the standard error, so the standard output is left to the ratio
 * lines.
 */
#include "measure.h"

#include <malloc.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>

#include "tests/support/scripted_user.h"

namespace bench {
namespace {

constexpr int paint_patience_ms = 5000;

// Sorts its own copy. Of 5 figures it gives the one at index 2, and of an even number the upper of
// the middle two. There must be at least one.
double median(std::vector<double> figures) {
  std::ranges::sort(figures);
  return figures[figures.size() / 2];
}

double megabytes_allocated() {
  const auto heap = mallinfo2();
  // The allocator maps large blocks separately and counts them in `hblkhd` alone, so without it a
  // big vector would seem to cost nothing.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1e6;
}

class paint_watcher : public QObject {
 public:
  bool eventFilter(QObject*, QEvent* event) override {
    // Once set, it stays set, whatever events follow. Returning false lets the widget handle the
    // event as usual.
    painted = painted || event->type() == QEvent::Paint;
    return false;
  }

  bool painted = false;
};

// Of GoogleTest's own output only the failures are wanted.
class failure_printer : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (!result.passed()) std::cerr << result << '\n';
  }
};

// Runs before `main`, for its effect alone. `Release` hands the default printer over, so it is
// deleted here, while the appended one belongs to the listeners.
[[maybe_unused]] const bool quiet = [] {
  testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
  delete listeners.Release(listeners.default_result_printer());
  listeners.Append(new failure_printer);
  return true;
}();

}  // namespace

void compare(const comparison& row, const trial& measured, const trial& baseline) {
  std::vector<double> ours, theirs;
  for (int round = 0; round < row.rounds; ++round) {
    ours.push_back(measured());
    theirs.push_back(baseline());
  }
  const double ratio = median(ours) / median(theirs);
  std::printf("%s %.2f %g\n", row.name, ratio, row.limit);
  std::fflush(stdout);
  std::fprintf(stderr, "    %.2f %s against %.2f %s\n", median(ours), row.unit, median(theirs), row.unit);
  EXPECT_LE(ratio, row.limit) << row.name << " is over its limit";
}

double time_of(const std::function<void()>& work) {
  QElapsedTimer clock;
  clock.start();
  work();
  return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

double time_until_painted(QWidget& widget, const std::function<void()>& work) {
  // Paints that are still due from earlier must be over before the watcher looks, or they would
  // end the wait too soon.
  settle();
  paint_watcher watcher;
  widget.installEventFilter(&watcher);
  const double time = time_of([&] {
    work();
    // The patience starts after the work, so slow work does not use it up. At least one `settle`
    // follows in any case.
    const QDeadlineTimer patience(paint_patience_ms);
    do settle();
    while (!watcher.painted && !patience.hasExpired());
  });
  EXPECT_TRUE(watcher.painted) << "Nothing was painted";
  return time;
}

void step(const QString& name, const std::function<void()>& work) {
  const double time = time_of([&] {
    work();
    settle();
  });
  std::fprintf(stderr, "    %s: %.0f ms\n", qPrintable(name), time);
}

double memory_kept_by(const std::function<void()>& work) {
  const double before = megabytes_allocated();
  work();
  return megabytes_allocated() - before;
}

}  // namespace bench
