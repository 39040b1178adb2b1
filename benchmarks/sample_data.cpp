/*
 * Makes tables in memory and carries them into the database or into a text file. The makers
 * compute each value from ids and positions, with nothing random, so equal arguments give equal
 * rows and runs can be compared. Their ids fit together: `answers`, `matrix` and `attempts` refer
 * to questions by the numbers that `questions` gives out. `replace` and `file_of` take any such
 * table, whatever its columns.
 */
#include "sample_data.h"

#include <QFile>

namespace sample {
namespace {

constexpr int answers_each = 4;
constexpr int rare_interval = 500;

const char* flag(bool on) { return on ? "Y" : "N"; }

}  // namespace

// The remainder keeps ordinary questions in categories 1 to 6, clear of the rare one: question 13
// gets 13 % 6 + 1 = 2, while question 500 gets 7.
table questions(int count) {
  table made{"question",
             {"question_id", "question_desc", "no_of_answers", "display_type", "category_id", "explanation"}};
  for (int id = 1; id <= count; ++id) {
    made.rows.push_back(
        {id, QString("Which of these measures best protects server %1 against a stolen password?").arg(id), 1,
         1, id % rare_interval == 0 ? rare_category : id % (rare_category - 1) + 1,
         QString("A second factor keeps server %1 closed to someone who knows only the password.").arg(id)});
  }
  return made;
}

// Answer ids run on across questions, so question 3 has 9 to 12. Exactly one answer of each is
// correct, and its place moves along: the second for question 1, the first for question 4.
table answers(int questions) {
  table made{"answer", {"answer_id", "answer_desc", "question_id", "correct_answer", "answer_order"}};
  for (int question = 1, id = 1; question <= questions; ++question) {
    for (int order = 1; order <= answers_each; ++order, ++id) {
      made.rows.push_back({id, QString("The measure that is known as number %1").arg(id), question,
                           flag(order == question % answers_each + 1), order});
    }
  }
  return made;
}

table matrix(int exam_id, int questions) {
  table made{"exam_question", {"exam_id", "exam_question_no", "question_id"}};
  for (int id = 1; id <= questions; ++id) made.rows.push_back({exam_id, id, id});
  return made;
}

// Attempt 1 is dated 2 January 2024, and each later one a day further on. An answer is wrong where
// id and position add up to a multiple of 3, as at position 2 of attempt 1.
table attempts(int count, int exam_id, int questions) {
  table made{"exam_result",
             {"exam_result_id", "exam_id", "exam_question_no", "user_answered", "user_correct",
              "question_review", "question_note", "user_name", "exam_date"}};
  const QDateTime first(QDate(2024, 1, 1), QTime(12, 0));
  for (int id = 1; id <= count; ++id) {
    const QString date = scalar(first.addDays(id)).to_string();
    for (int position = 1; position <= questions; ++position) {
      made.rows.push_back(
          {id, exam_id, position, "Y", flag((id + position) % 3 != 0), "N", "N", test_database::user, date});
    }
  }
  return made;
}

// Nothing is left for the next writer to tidy up.
void clear(test_database& db, const QString& table_name) {
  if (db.engine() == sql::engine::postgresql) return db.execute("TRUNCATE " + table_name);
  db.execute("DELETE FROM " + table_name);
  // The deletion itself is still in the write-ahead log. This moves it into the database file and
  // cuts the log to nothing.
  db.rows("PRAGMA wal_checkpoint(TRUNCATE)");
}

void replace(test_database& db, const table& contents) {
  clear(db, contents.name);
  sql::transaction& connection = db.connection();
  EXPECT_EQ(connection.insert_rows(contents.name, contents.columns, contents.rows), sql::ok)
      << connection.sqlerrtext.toStdString();
  connection.commit();
}

// The row count in the name keeps files of different sizes apart, as in question2000.txt. Values
// are not escaped, so they must hold no tabs or line breaks. The file is closed on return, before
// the caller can use the path.
QString file_of(const table& contents, const QString& folder) {
  QFile file(QString("%1/%2%3.txt").arg(folder, contents.name).arg(contents.rows.size()));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents.columns.join(u'\t').toUtf8() + '\n');
  for (const sql::row& row : contents.rows) {
    QStringList fields;
    for (const scalar& value : row) fields << value.to_string();
    file.write(fields.join(u'\t').toUtf8() + '\n');
  }
  return file.fileName();
}

}  // namespace sample
