#pragma once

#include <QTemporaryDir>

#include "tests/support/app_test.h"

// Two exams over questions 101 to 104, and ways to record attempts and to read what is printed.
//
//   Basics (11):   101 Networks, 102 Accounts, 103 Networks
//   Advanced (12): 103 Networks, 104 Scams
class report_test : public app_test {
 protected:
  void SetUp() override;

  // `correct` and `review` hold a flag for each position of the exam.
  void add_attempt(int id, int exam, const QString& user_name, const QString& date, const QString& correct,
                   const QString& review = {});

  // The text of each page that the command prints, with single blanks between the words.
  QStringList printed(const QString& command = "Print Immediate");
  QStringList read_pdf() const;
  // The words of the first page printed, each with the top and bottom of its line, in points.
  struct placed_word {
    QString text;
    double top;
    double bottom;
  };
  std::vector<placed_word> read_first_page_words() const;
  QString pdf_path() const { return folder.filePath("report.pdf"); }

  QTemporaryDir folder;
};

MATCHER_P(has_text, part, "has \"" + QString(part).toStdString() + '"') { return arg.contains(part); }
