#pragma once

#include <QString>

#include <functional>

class QWidget;

// Measuring and reporting. Ratios go to the standard output and plain figures to the standard error.
namespace bench {

struct comparison {
  const char* name;
  double limit;
  int rounds = 5;
  const char* unit = "ms";
};

// One round: it prepares what it needs, and gives the figure for the part that counts.
using trial = std::function<double()>;

// Runs the two in turns, so that a change in the machine's load meets both. Prints "name ratio limit" for
// their medians, and fails the running test if the ratio is over the limit.
void compare(const comparison& row, const trial& measured, const trial& baseline);

// In milliseconds.
double time_of(const std::function<void()>& work);

// As `time_of`, up to the end of the painting that the work brings about in `widget`.
double time_until_painted(QWidget& widget, const std::function<void()>& work);

// Prints the time of a step that has no limit.
void step(const QString& name, const std::function<void()>& work);

// What the work leaves allocated, in megabytes.
double memory_kept_by(const std::function<void()>& work);

}  // namespace bench
