/*
 * Answers message boxes with yes and, in the same hook, checks that no transaction is open, so a
 * test looks for held locks merely by showing a box. Boxes with only an OK button are noted, and
 * told_during gives those of one action.
 */
#include "fault_test.h"

#include <QFile>

fault_test::fault_test() {
  ui::dialogs().show_message = [this](const ui::message& shown) {
    EXPECT_FALSE(SQLCA->in_transaction()) << "A lock is held under: " << shown.text.toStdString();
    if (shown.buttons == box_buttons::ok) told_ << shown.text;
    // As under a real box, which stays long enough for the window behind it to be painted.
    settle();
    frame().repaint();
    return reply::yes;
  };
}

void fault_test::start_afresh() {
  // The program goes before the database under it, and the log-on needs the new one.
  program.reset();
  std::destroy_at(&db);
  std::construct_at(&db, GetParam());
  log_on();
}

QStringList fault_test::told_during(const std::function<void()>& action) {
  told_.clear();
  action();
  settle();
  return told_;
}

QString fault_test::file_with(const QString& text) const {
  QFile file(folder.filePath("import.txt"));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text.toUtf8());
  return file.fileName();
}

void take_short_exam(exam_driver& exam) {
  exam.start();
  exam.write_note("Mine");
  exam.go_to(exam_driver::page::start_exam);
  exam.answer("+-");
}

std::pair<int, int> stored_attempts(test_database& db) {
  return {db.count("exam_result"), db.count("exam_question_note")};
}
