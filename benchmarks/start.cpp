/*
 * Compares the time from launch to first paint of the Examora program with that of an empty Qt
 * window. The preloaded library prints the class of the painted window, and this first output
 * stops the clock. The class is checked afterwards, so a wrong window fails the test.
 */
#include <QProcess>

#include "measure.h"
#include "tests/support/test_database.h"

namespace {

double until_first_paint(const QString& program, const QString& window_class) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LD_PRELOAD", FIRST_PAINT_LIBRARY);
  process.setProcessEnvironment(environment);
  const double time = bench::time_of([&] {
    process.start(program, QStringList());
    process.waitForReadyRead();
  });
  EXPECT_EQ(QString(process.readAllStandardOutput().trimmed()), window_class);
  process.waitForFinished();
  return time;
}

TEST(program, start) {
  const test_database db(sql::engine::sqlite);
  bench::compare(
      {.name = "start", .limit = 2, .rounds = 21},
      [] { return until_first_paint(EXAMORA_PROGRAM, "w_response"); },
      [] { return until_first_paint(EMPTY_WINDOW_PROGRAM, "QWidget"); });
}

}  // namespace
