/*
 * Starts the test executable a second time as another user of the program and keeps the two
 * processes in step through its input and output. The constructor hands over login, homes and
 * fatal statement in environment variables, which the disabled test reads back in the child. There
 * each pause blocks until a newline arrives, so a caller needs await_pause and go_on twice before
 * await_end.
 */
#include "other_user.h"

#include <QCoreApplication>

#include <csignal>
#include <iostream>

#include "fault_test.h"
#include "tests/support/start_program.h"

namespace {

constexpr int patience_ms = 120'000;
constexpr auto pause_line = "[ PAUSED   ]\n";
// Every suite's main() points these at a home of its own.
constexpr const char* home_variables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "ODBCINI"};

QByteArray handed_over(const char* name) { return QByteArray("EXAMORA_OTHER_") + name; }

void pause_for_the_test() {
  std::cout << pause_line << std::flush;
  std::cin.ignore();
}

// The other process's side, which only `other_user` runs.
TEST(other_process, DISABLED_takes_the_short_exam) {
  // Undoes what the child's own main() has set, so that it uses the parent's homes.
  for (const char* name : home_variables) qputenv(name, qgetenv(handed_over(name)));
  register_classes();
  scripted_user user;
  std::unique_ptr<dravo> program;
  start_program(program, user, qgetenv(handed_over("NAME")), qgetenv(handed_over("PASSWORD")));
  ASSERT_FALSE(HasFailure());
  exam_driver exam(user);
  pause_for_the_test();
  take_short_exam(exam);
  pause_for_the_test();

  // Counts down to the kill: 1 strikes at the first statement, while 0 turns negative at once and
  // never strikes.
  SQLCA->spy = [left = qgetenv(handed_over("FATAL")).toInt()](const QString&, const sql::arguments&) mutable {
    if (--left == 0) std::raise(SIGKILL);
  };
  exam.grade();
  EXPECT_EQ(exam.verdict(), "FAILED");
}

}  // namespace

other_user::other_user(const QString& name, const QString& password, int fatal_statement) {
  auto environment = QProcessEnvironment::systemEnvironment();
  for (const char* each : home_variables) environment.insert(handed_over(each), qEnvironmentVariable(each));
  environment.insert(handed_over("NAME"), name);
  environment.insert(handed_over("PASSWORD"), password);
  environment.insert(handed_over("FATAL"), QString::number(fatal_statement));
  environment.insert("TMPDIR", scratch_.path());
  process_.setProcessEnvironment(environment);
  process_.setProcessChannelMode(QProcess::MergedChannels);
  process_.start(QCoreApplication::applicationFilePath(),
                 {"--gtest_filter=other_process.*", "--gtest_also_run_disabled_tests"});
}

bool other_user::await_pause() {
  while (!report_.endsWith(pause_line)) {
    // Waiting reports only new output, so what has already arrived has to be taken first.
    if (process_.bytesAvailable() == 0 && !process_.waitForReadyRead(patience_ms)) return false;
    report_ += process_.readAll();
  }
  // Ends the report differently, or the next call would take this pause for a new one.
  report_ += '\n';
  return true;
}

void other_user::go_on() {
  process_.write("\n");
  process_.waitForBytesWritten();
}

other_user::ending other_user::await_end() {
  process_.waitForFinished(patience_ms);
  report_ += process_.readAll();
  if (process_.state() != QProcess::NotRunning) return ending::failed;
  if (process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0) return ending::graded;
  // After a death by signal, QProcess on Unix holds the signal's number here.
  return process_.exitCode() == SIGKILL ? ending::killed : ending::failed;
}
