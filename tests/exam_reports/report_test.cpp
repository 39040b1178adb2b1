/*
 * Fills the database with two small exams and their users, records attempts on demand, and prints
 * reports to a PDF whose text can be compared. printed() queues the answer to the file dialog,
 * runs the menu command and reads the file back with the external program pdftotext, which must be
 * on the path. read_first_page_words() prints nothing itself and reads the file left by the last
 * print, so a print must come first.
 */
#include "report_test.h"

#include <QProcess>
#include <QRegularExpression>

#include "runtime/view/printing.h"

void report_test::SetUp() {
  dw::current_page_setup() = {};  // never the printer of whoever runs the tests
  db.execute("INSERT INTO exam (exam_id, exam_name) VALUES (11, 'Basics'), (12, 'Advanced')");
  db.execute(
      "INSERT INTO question (question_id, category_id, no_of_answers, question_desc, explanation) VALUES "
      "(101, 4, 1, 'Which port?', 'Ports & <tags>'), (102, 1, 1, 'Any password?', NULL), "
      "(103, 4, 2, 'Some protocol?', 'Because.'), (104, 2, 1, 'Has no answers?', NULL)");
  db.execute(
      "INSERT INTO answer (answer_id, question_id, answer_order, correct_answer, answer_desc) VALUES "
      "(1001, 101, 1, 'N', '21'), (1002, 101, 2, 'Y', '443'), (1003, 102, 1, 'Y', 'Long'), "
      "(1004, 103, 1, 'Y', 'SSH'), (1005, 103, 2, 'N', 'FTP'), (1006, 103, 3, 'N', 'Telnet'), "
      "(1007, 103, 4, 'Y', 'TLS')");
  db.execute(
      "INSERT INTO exam_question (exam_question_id, exam_id, exam_question_no, question_id) VALUES "
      "(1001, 11, 1, 101), (1002, 11, 2, 102), (1003, 11, 3, 103), (1004, 12, 1, 103), (1005, 12, 2, 104)");
  db.execute(
      "INSERT INTO security_users (name, description, priority, user_type) VALUES "
      "('j_lee', '', 0, 0), ('jxlee', '', 0, 0), ('o''neil', '', 0, 0), ('dev', '', 0, 0)");
  // The base set-up comes last, so the exams and users are already stored when it runs.
  app_test::SetUp();
}

// Makes one result row for each character of `correct`: "YNN" gives questions 1 to 3 the flags Y,
// N and N. A given `review` must be as long, as a missing position would store an empty flag.
void report_test::add_attempt(int id, int exam, const QString& user_name, const QString& date,
                              const QString& correct, const QString& review) {
  std::vector<sql::row> rows;
  for (int index = 0; index < correct.size(); ++index) {
    rows.push_back({id, exam, index + 1, "Y", correct.mid(index, 1),
                    review.isEmpty() ? "N" : review.mid(index, 1), "N", user_name,
                    scalar(date).as_datetime()});
  }
  ASSERT_EQ(db.connection().insert_rows(
                "exam_result",
                {"exam_result_id", "exam_id", "exam_question_no", "user_answered", "user_correct",
                 "question_review", "question_note", "user_name", "exam_date"},
                rows),
            sql::ok);
  db.connection().commit();
}

QStringList report_test::printed(const QString& command) {
  // Without this, a print that wrote nothing would be judged by the file of the one before.
  QFile::remove(pdf_path());
  user.expect_file_dialog(pdf_path());
  act::menu(command);
  return read_pdf();
}

QStringList report_test::read_pdf() const {
  QProcess reader;
  reader.start("pdftotext", {"-layout", pdf_path(), "-"});
  EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "The PDF could not be read";
  // pdftotext ends a page with a form feed, so the split leaves an empty last part, which is
  // skipped.
  QStringList pages = QString::fromUtf8(reader.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
  for (QString& page : pages) page = page.simplified();
  return pages;
}

std::vector<report_test::placed_word> report_test::read_first_page_words() const {
  QProcess reader;
  reader.start("pdftotext", {"-bbox", "-l", "1", pdf_path(), "-"});
  EXPECT_TRUE(reader.waitForFinished() && reader.exitCode() == 0) << "The PDF could not be read";
  static const QRegularExpression word(
      R"re(<word [^>]*yMin="([\d.]+)" [^>]*yMax="([\d.]+)">([^<]*)</word>)re");
  std::vector<placed_word> words;
  for (const auto& found : word.globalMatch(QString::fromUtf8(reader.readAllStandardOutput()))) {
    words.push_back({found.captured(3), found.captured(1).toDouble(), found.captured(2).toDouble()});
  }
  return words;
}
