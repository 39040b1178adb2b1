#pragma once

#include <QTemporaryDir>

#include "tests/support/exam_driver.h"

// The program before a user who agrees to everything and notes what the boxes say. Any box that comes up
// while a transaction is open fails the test.
class fault_test : public app_test {
 protected:
  fault_test();

  // The program anew, on a fresh database.
  void start_afresh();

  // The texts of the boxes, other than questions, that come up during `action`.
  QStringList told_during(const std::function<void()>& action);

  // Gives its path.
  QString file_with(const QString& text) const;

  QTemporaryDir folder;

 private:
  QStringList told_;
};

// An exam of three questions, and an attempt at it that has a note and lacks only its grading.
inline const exam_plan short_exam{.questions = 3};
void take_short_exam(exam_driver& exam);

// How many result rows and notes the database holds.
std::pair<int, int> stored_attempts(test_database& db);
inline constexpr std::pair no_attempt{0, 0};
inline constexpr std::pair one_attempt{3, 1};
