// The plain times of a large bank's way from its files through an exam and out again.
#include "benchmark.h"
#include "exam/matrix/w_maint_exam_matrix.h"
#include "tests/support/exam_driver.h"
#include "tests/support/workbook_reader.h"

namespace {

// The number of questions. With four answers to each, the bank has 80,000 answers.
constexpr int size = 20'000;

class large_bank : public benchmark {
 protected:
  // Exports the page shown.
  void time_export(const QString& name, int rows, const QString& message = {}) {
    const QString path = folder.filePath("export.xls");
    user.expect_file_dialog(path);
    if (!message.isEmpty()) user.expect_message(message);
    bench::step(name, [] { act::menu("Export File"); });
    int written = 0;
    // A sheet in the .xls format holds at most 65,536 rows, too few for 80,000 answers, so the
    // rows are added up over the sheets. Each sheet's heading row is taken off.
    for (const sheet_rows& sheet : read_workbook(path)) written += static_cast<int>(sheet.size()) - 1;
    EXPECT_EQ(written, rows);
  }

  void time_import(const QString& name, const sample::table& contents) {
    // The capture makes the file before the step begins, so the time covers importing and saving
    // but not writing the sample.
    bench::step(name, [this, path = file_of(contents)] {
      import(path);
      act::menu("Save");
    });
    EXPECT_EQ(db.count(contents.name), std::ssize(contents.rows));
  }
};
ON_BOTH_ENGINES(large_bank);

TEST_P(large_bank, plain_times) {
  // The exam starts without questions of its own; they come with the matrix that is imported
  // below.
  const exam_plan plan{.questions = 0, .options = "total_questions = NULL, random_questions = 'Y'"};
  const int exam_id = add_exam(db, plan).exam_id;
  u_tab_load_exam& bank = open_bank();
  // Emptied so that the counts checked after each import are those of the imported rows alone.
  for (const char* table : {"question", "answer", "exam_question"}) sample::clear(db, table);
  std::cerr << "  20,000 questions and 80,000 answers, on " << testing::PrintToString(db.engine()) << '\n';

  // The steps build on each other: the matrix refers to the questions, and the exam is taken from
  // the matrix. None can be moved ahead or timed alone.
  time_import("questions in", sample::questions(size));
  bench::step("answers in", [&, path = file_of(sample::answers(size))] { import_answers(bank, path); });
  auto& matrix = open_sheet<w_maint_exam_matrix>();
  bench::step("matrix, choosing the exam",
              [&] { act::pick(matrix.dw_argument_dddw, 1, "exam_id", plan.name); });
  time_import("matrix in", sample::matrix(exam_id, size));

  exam_driver exam(user);
  bench::step("starting the exam", [&] { exam.start(); });
  bench::step("answering 50 questions", [&] { exam.answer(QString(50, u'-')); });
  bench::step("grading", [&] { exam.grade(); });
  // Grading leaves a result for each of the 20,000 questions, although only 50 were gone through,
  // and so few cannot pass the exam.
  EXPECT_EQ(std::pair(db.count("exam_result"), exam.verdict()), std::pair(size, QString("FAILED")));
  bench::step("review page", [&] { exam.go_to(exam_driver::page::review); });
  bench::step("replaying", [&] { exam.replay(1); });

  // An export takes the page in front, and by now that is the exam's.
  bring_to_front(matrix.dw_maintenance);
  time_export("matrix out", size, "Export of Questions Matrix Completed!");
  bench::step("opening the bank", [&] { open_bank(); });
  time_export("questions out", size);
  // `bank` is the sheet from the start, still on the answer page that `import_answers` selected,
  // while the one opened last shows the questions.
  bring_to_front(bank);
  time_export("answers out", 4 * size, "Export of Answers Completed!");
}

}  // namespace
