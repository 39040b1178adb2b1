/*
 * Imports matrix rows from text files and exports them to a workbook. An import only fills the
 * list, where rows may even clash; the checks against each other and against the database come at
 * the save, which takes the file whole or not at all. The header line decides which columns
 * follow, and each row names its own exam. The last test runs the same steps with a large bank and
 * a time limit.
 */
#include <QElapsedTimer>

#include "matrix_test.h"
#include "tests/support/workbook_reader.h"

namespace {

using testing::ElementsAre;

// Each longer header extends the one before, as the order of the columns is fixed.
const QString three_columns = "exam_id\texam_question_no\tquestion_id";
const QString five_columns = three_columns + "\tquestion_desc\texam_question_id";
const QString seven_columns = five_columns + "\tshort_desc\tcatagory_desc";

class matrix_file_test : public matrix_test {
 protected:
  QString export_file() {
    user.expect_file_dialog(folder.filePath("matrix.xls"));
    user.expect_message("Export of Questions Matrix Completed!");
    act::menu("Export File");
    return folder.filePath("matrix.xls");
  }
};
ON_BOTH_ENGINES(matrix_file_test);

TEST_P(matrix_file_test, the_documented_example_imports) {
  user.expect_file_dialog(EXAMORA_SOURCE_DIR "/docs/examples/matrix.txt");
  act::menu("Import File");
  EXPECT_EQ(stored(1), "");
  act::menu("Save");
  EXPECT_EQ(stored(1), "21:101 22:102");
}

TEST_P(matrix_file_test, only_the_four_headers_are_accepted) {
  // Blanks around the header, quoted names and Windows line ends are accepted. Each file adds its
  // row to the list, so the same 9:4 stands there five times.
  for (const QString& header :
       QStringList{"  " + three_columns + " ", three_columns + "\tquestion_desc", five_columns, seven_columns,
                   '"' + three_columns.split(u'\t').join("\"\t\"") + '"'}) {
    import_text(header + "\r\n2\t9\t4\r\n");
  }
  // Refused are an empty fourth name, capitals, and the short description without the column that
  // has to follow it.
  for (const QString& header :
       QStringList{three_columns + "\t", three_columns.toUpper(), five_columns + "\tshort_desc"}) {
    user.expect_message("question_id\rquestion_desc (optional)\rexam_question_id (optional)\r");
    import_text(header + "\n2\t9\t4\n");
  }
  user.expect_message("Line 3");
  import_rows("2\t10\t5\n2\televen\t6\n");
  EXPECT_EQ(listed(), "9:4 9:4 9:4 9:4 9:4");
}

TEST_P(matrix_file_test, rows_go_to_the_exams_that_the_file_names) {
  choose_exam("Alpha");
  import_rows("3\t2\t2\n2\t6\t4\n");
  // The new row gets position 7, after the imported 6. Beta's imported row is saved as well but
  // does not show in the list of Alpha.
  act::menu("New");
  act::type("8");
  act::menu("Save");
  EXPECT_EQ(stored(3), "1:1 2:2");
  EXPECT_EQ(stored(2), "1:1 2:2 5:3 6:4 7:8");
  EXPECT_EQ(listed(), stored(2));
}

TEST_P(matrix_file_test, the_save_refuses_a_faulty_file_whole) {
  // The second line of each file is at fault: missing values, clashes within the file, clashes
  // with stored rows of Alpha or Beta, and last an id that Beta's row already has. A missing exam
  // is not filled in from the chosen one.
  const std::pair<QString, QString> cases[] = {
      {"\t7\t5", "Exam Id field cannot be blank when importing!"},
      {"2", "Exam Question no field cannot be blank!"},
      {"2\t7", "Question Id field cannot be blank!"},
      {"2\t6\t5", "Position 6 is used twice in exam 2 (Alpha)."},
      {"2\t7\t4", "Question 4 is used twice in exam 2 (Alpha)."},
      {"3\t1\t5", "Position 1 is used twice in exam 3 (Beta)."},
      {"3\t2\t1", "Question 1 is used twice in exam 3 (Beta)."},
      {"2\t7\t5\t\t4", "Duplicate Exam Question Id found in database."},
  };
  for (const auto& [line, message] : cases) {
    choose_exam("Alpha");
    import_text(five_columns + "\n2\t6\t4\n" + line);
    user.expect_message(message);
    act::menu("Save");
    // Four rows means that the valid first line was held back too.
    EXPECT_EQ(db.count("exam_question"), 4) << line.toStdString();
    // Clears the refused rows, or they would still be there in the next round.
    user.expect_message("Your unsaved changes will be discarded.");
    act::menu("Clear");
  }
}

TEST_P(matrix_file_test, later_ids_lie_above_those_of_the_file) {
  choose_exam("Beta");
  // The next id would be 100, but the file uses it itself, so the row without an id gets 101. An
  // id of 0 is a value like others and is kept.
  import_text(five_columns + "\n3\t2\t2\n3\t3\t3\t3\t100\n3\t4\t4\t4\t0\n");
  act::menu("Save");
  EXPECT_THAT(act::shown(assigned(), "exam_question_id"), ElementsAre("4", "101", "100", "0"));
}

TEST_P(matrix_file_test, the_export_holds_the_list_as_shown) {
  choose_exam("Beta");
  act::double_click(unassigned(), 1, "question_id");
  // The position is typed but not confirmed, yet the export has the 7. The unsaved row has no id,
  // and only it carries a category, brought along from the lower list.
  act::type_into(assigned(), 2, "exam_question_no", "7");
  EXPECT_THAT(read_workbook(export_file()),
              ElementsAre(sheet_rows{
                  {"exam_id", "exam_question_no", "question_id", "question_desc", "exam_question_id",
                   "short_desc", "catagory_desc"},
                  {3, 1, 1, 1, 4, {}, {}},
                  {3, 7, 2, 2, {}, "Scams", "Scams and Phishing"},
              }));
}

// The limit is far above what the steps take, and far below what a quadratic one would.
TEST_P(matrix_file_test, twenty_thousand_rows_take_seconds) {
  constexpr int size = 20'000;
  constexpr int limit_ms = 30'000;
  std::vector<sql::row> questions;
  QString lines;
  for (int number = 1; number <= size; ++number) {
    questions.push_back({1000 + number, QString("Generated question %1?").arg(number), 1, 1 + number % 7});
    lines += QString("1\t%1\t%2\n").arg(number).arg(1000 + number);
  }
  db.connection().insert_rows("question", {"question_id", "question_desc", "no_of_answers", "category_id"},
                              questions);
  db.connection().commit();

  const auto timed = [&](const char* step, const std::function<void()>& work) {
    QElapsedTimer clock;
    clock.start();
    work();
    RecordProperty(step, clock.elapsed());
    // A missed limit does not end the test, so the later steps are still measured.
    EXPECT_LT(clock.elapsed(), limit_ms) << step;
  };
  QString workbook;
  timed("choose_ms", [&] { choose_exam("A Quick"); });
  timed("import_ms", [&] { import_rows(lines); });
  timed("save_ms", [&] { act::menu("Save"); });
  timed("export_ms", [&] { workbook = export_file(); });
  EXPECT_EQ(db.count("exam_question", "exam_id = 1"), size);
  EXPECT_EQ(read_workbook(workbook).at(0).size(), size + 1);

  timed("change_exam_ms", [&] { choose_exam("Beta"); });
  // Row 0 stands for all rows: 20,000 new questions and 2 to 8. With question 1, which Beta had
  // before, that makes size + 8.
  unassigned().selectrow(0, true);
  timed("assign_all_ms", [&] { assigned().dragdrop(&unassigned(), {}); });
  act::menu("Save");
  EXPECT_EQ(db.count("exam_question", "exam_id = 3"), size + 8);
  timed("full_exam_ms", [&] { choose_exam("A Quick"); });
  // Exam 1 holds all generated questions, which leaves questions 1 to 8.
  EXPECT_EQ(unassigned().rowcount(), 8);
}

}  // namespace
