#pragma once

#include <QProcess>
#include <QTemporaryDir>

// Another process of the program, on the test's database, in which a user takes the short exam through
// the real sheet. The user pauses before starting the exam and again before grading it.
class other_user {
 public:
  // With `fatal_statement`, the process is killed just before that statement of the grading, from 1.
  other_user(const QString& name, const QString& password, int fatal_statement = 0);

  [[nodiscard]] bool await_pause();
  void go_on();

  enum class ending { graded, killed, failed };
  ending await_end();

  // What the process has printed, its failed expectations included.
  std::string report() const { return report_.toStdString(); }

 private:
  QTemporaryDir scratch_;  // which a killed process could not clear away itself
  QProcess process_;
  QByteArray report_;
};
