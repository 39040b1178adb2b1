/*
 * Imports and exports questions and answers as files, checking the grids, the database and the
 * workbooks written. The fixture writes each import file to a temporary folder, queues the file
 * dialog and the messages, and then gives the menu command, since the answers to dialogs must be
 * in place before the command runs. Imported questions wait in the list until Save, whereas
 * imported answers are stored by the import itself. Refused files, id counters, failed
 * transactions and the cost of large imports are covered as well.
 */
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "bank_test.h"
#include "tests/support/workbook_reader.h"

namespace {

using testing::ElementsAre;

// The first line of a question file must match this exactly: upper case or an extra column is
// refused.
const QString question_header =
    "question_id\tquestion_desc\tno_of_answers\tdisplay_type\tcategory_id\texplanation\n";
// Unlike the question header, this one is accepted in upper case too.
const QString answer_header = "answer_id\tanswer_desc\tquestion_id\tcorrect_answer\tanswer_order\n";
const QString examples = EXAMORA_SOURCE_DIR "/docs/examples/";

class bank_files : public bank_test {
 protected:
  QString file_with(const QString& text) const { return file_of(text.toUtf8()); }

  QString file_of(const QByteArray& bytes) const {
    // The name is the same each time, so a new file replaces the one before. It is closed when the
    // function returns, which puts its contents on disk before the import reads them.
    QFile file(folder.filePath("import.txt"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
  }

  // As spreadsheet programs save "Unicode text", every field in quotes.
  QString unicode_text_file(const QStringList& lines) const {
    QString text;
    for (const QString& line : lines) text += '"' + line.split(u'\t').join("\"\t\"") + "\"\r\n";
    // The mark for little-endian UTF-16, followed by the low byte of each unit and then the high
    // one: "A" becomes 41 00. A character outside the basic plane, such as an emoji, is two units
    // and needs no special care.
    QByteArray bytes("\xFF\xFE");
    for (const QChar unit : text)
      bytes.append(static_cast<char>(unit.cell())).append(static_cast<char>(unit.row()));
    return file_of(bytes);
  }

  void import(const QString& path) {
    user.expect_file_dialog(path);
    act::menu("Import File");
  }

  // The message about finishing comes first even when the file is then refused, so the outcome is
  // a second message. The caller passes the expected text for a refusal.
  void import_answers(const QString& path, const QString& outcome = "Answers have been saved successfully.") {
    turn_to(page::answer_page);
    user.expect_message("Finished importing answers.");
    user.expect_message(outcome);
    import(path);
    // The grid used for importing must be hidden again, whether the file was accepted or not.
    EXPECT_TRUE(answers().isVisible() && !tab().dw_answer_imp_exp.isVisible());
  }

  QString export_page() {
    // The page number in the name keeps an export of questions from being overwritten by one of
    // answers.
    const QString path = folder.filePath(QString("page%1.xls").arg(tab().selectedtab()));
    user.expect_file_dialog(path);
    if (tab().selectedtab() == page::answer_page) user.expect_message("Export of Answers Completed!");
    act::menu("Export File");
    return path;
  }

  // The stored value is the next id to give out: 21 while questions 1 to 20 exist.
  scalar counter(const char* name) {
    return db.value("SELECT key_value FROM key_sequence WHERE key_name = ?", {name});
  }

  QTemporaryDir folder;
};
ON_BOTH_ENGINES(bank_files);

class file_faults : public bank_files {};
ON_EMBEDDED_ENGINE(file_faults);

TEST_P(bank_files, the_examples_go_in_and_come_out) {
  import(examples + "questions.txt");
  // Until they are saved, imported questions open no other page and are not in the database.
  EXPECT_EQ(open_pages(), "1");
  EXPECT_EQ(db.count("question"), shipped_questions);
  act::menu("Save");
  EXPECT_EQ(std::tuple(open_pages(), form().of_question_id()), std::tuple("12345", 101));
  // The file holds just the category id, so the description has to be looked up for the form.
  EXPECT_EQ(form().getitem(form().getrow(), "category_desc"),
            db.value("SELECT category_desc FROM category JOIN question USING (category_id) "
                     "WHERE question_id = 101"));
  const sheet_rows questions = read_workbook(export_page()).at(0);
  ASSERT_EQ(questions.size(), 3);
  EXPECT_EQ(questions[0].front(), "question_id");
  EXPECT_EQ(questions[2], db.rows("SELECT * FROM question WHERE question_id = 102").at(0));
  // Line breaks and quotation marks inside a field must survive both the import and the export.
  EXPECT_TRUE(questions[2].back().to_string().contains(
      "code.\nHang up, and call back on a number that you \"know\""));

  import_answers(examples + "answers.txt");
  // The grid shows the three answers of the current question, while the export below holds the
  // whole table.
  EXPECT_EQ(answers().rowcount(), 3);
  sheet_rows expected = db.rows("SELECT * FROM answer ORDER BY question_id, answer_id");
  EXPECT_EQ(expected.size(), shipped_answers + 7);
  expected.insert(expected.begin(),
                  {"answer_id", "answer_desc", "question_id", "correct_answer", "answer_order"});
  EXPECT_EQ(read_workbook(export_page()).at(0), expected);
  EXPECT_EQ(previewed_answer(), "B)Using a different password for every account");
}

TEST_P(bank_files, files_that_spreadsheet_programs_save_are_read) {
  import(unicode_text_file({question_header.trimmed(), "30\tGrüße, Ærøskøbing 😀?\t1\t1\t2\t«Ça va»"}));
  act::menu("Save");
  EXPECT_EQ(db.value("SELECT question_desc || explanation FROM question WHERE question_id = 30"),
            "Grüße, Ærøskøbing 😀?«Ça va»");
  import_answers(unicode_text_file({answer_header.trimmed().toUpper(), "\tJa, natürlich\t30\tY\t1"}));
  EXPECT_EQ(db.value("SELECT answer_desc FROM answer WHERE question_id = 30"), "Ja, natürlich");

  QByteArray without_mark;
  // The same kind of text without its mark: the header is plain ASCII, so each high byte is zero.
  // It is refused, and the list is left empty.
  for (const QChar unit : question_header) without_mark.append(static_cast<char>(unit.cell())).append('\0');
  turn_to(page::enquiry_page);
  user.expect_message("The selected file is not text in an encoding that can be read.");
  import(file_of(without_mark));
  EXPECT_EQ(list().rowcount(), 0);
}

TEST_P(bank_files, ids_from_a_file_raise_the_counters_and_never_lower_them) {
  import(file_with(question_header +
                   "\tFirst\t1\t1\t1\n21\tOwn\t1\t1\t1\n500\tHigh\t1\t1\t1\n\tLast\t1\t1\t1\n"));
  // The failed commit must also take back the raised counter, which is why it still reads 21.
  fail_once("COMMIT");
  user.expect_message("could not be saved");
  act::menu("Save");
  EXPECT_EQ(counter("quest_id"), 21);
  act::menu("Save");
  // Blank ids are numbered after the highest id in the file, in file order: 500 is given, so they
  // become 501 and 502. The next free id is then 503, and the 0 imported below does not lower it.
  EXPECT_THAT(act::shown(list(), "question_id"), ElementsAre("501", "21", "500", "502"));
  import(file_with(question_header + "0\tZero\t1\t1\t1\n"));
  act::menu("Save");
  EXPECT_EQ(counter("quest_id"), 503);

  // An answer typed on the page is saved with those of the file, and must not take one of their ids.
  turn_to(page::answer_page);
  act::menu("New");
  act::type("1");
  act::type_into(answers(), 1, "answer_desc", "Typed");
  act::click(answers(), 1, "correct_answer");
  // The typed answer counts along with those of the file. Both are flagged for question 0, which
  // asks for one, so the import is refused.
  import_answers(file_with(answer_header + "\tCorrect as well\t0\tY\t2\n"), "Their must be 1 correct");
  // The id 81 in the file is also the next one the counter would give. It has to be reserved
  // first, which moves the typed answer to 82 and the blank one to 83.
  import_answers(file_with(answer_header.toUpper() + "81\tOwn\t21\tY\t1\n\tDrawn\t21\tN\t2\n"));
  EXPECT_THAT(db.rows("SELECT answer_id, answer_desc FROM answer WHERE answer_id > 80 ORDER BY answer_id"),
              ElementsAre(sql::row{81, "Own"}, sql::row{82, "Typed"}, sql::row{83, "Drawn"}));
}

TEST_P(file_faults, a_saved_question_of_an_unknown_category_keeps_its_pages_closed) {
  import(file_with(question_header + "30\tKnown\t1\t1\t2\n31\tUnknown\t1\t1\t99\n"));
  act::menu("Save");
  EXPECT_EQ(db.count("question", "question_id IN (30, 31)"), 2);
  // Category 99 does not exist, so question 31 is stored but missing from the form, and its other
  // pages stay closed. Question 30, of a known category, opens them again.
  act::click(list(), 2, "question_desc");
  EXPECT_EQ(std::tuple(open_pages(), form().findvalue("question_id", 31)), std::tuple("1", 0));
  act::click(list(), 1, "question_desc");
  EXPECT_EQ(std::tuple(open_pages(), form().of_question_id()), std::tuple("12345", 30));
}

TEST_P(bank_files, the_highest_id_can_be_imported_and_then_none_is_left) {
  import(file_with(question_header + "2147483647\tLast\t1\t1\t1\n"));
  act::menu("Save");
  import(file_with(question_header + "\tOne more\t1\t1\t1\n"));
  user.expect_message("There are no ids left");
  act::menu("Save");
  EXPECT_EQ(db.count("question"), shipped_questions + 1);
}

TEST_P(bank_files, imported_questions_are_corrected_in_the_list_and_never_touch_stored_ones) {
  import(file_with(question_header + "1\tTaken id\t1\t1\t1\n30\tNo type\t1\t\t1\n"));
  user.expect_message("Display Type field cannot be blank!");
  act::menu("Save");
  // The refused save has moved to the blank field, so this fills in the display type of question
  // 30. The next save gets as far as the id that is taken.
  act::type("2");
  user.expect_message("Duplicate question id found in database.");
  act::menu("Save");

  act::click(list(), 1, "question_desc");
  // This removes the imported row from the list, not the stored question 1, which keeps its
  // answers and its place in the exam.
  act::menu("Delete");
  act::menu("Save");
  EXPECT_EQ(db.count("question", "question_id = 1 OR (question_id = 30 AND display_type = 2)"), 2);
  EXPECT_EQ(db.count("answer") + db.count("exam_question"), shipped_answers + shipped_questions);

  act::type_into(list(), 1, "question_desc", "Reworded");
  act::menu("Save");
  EXPECT_EQ(form().getitem(form().getrow(), "question_desc"), "Reworded");
  EXPECT_EQ(list().setcolumn("question_id"), failure);
}

TEST_P(file_faults, a_file_that_cannot_be_used_adds_nothing) {
  const QString header_message =
      "format.\r\rquestion_id\rquestion_desc\rno_of_answers\rdisplay_type\rcategory_id\r"
      "explanation\r\rCheck file format and try again!";
  const std::pair<QString, QString> cases[] = {
      {"", "The selected file is empty."},
      {"\n" + question_header, "Empty row encountered."},
      {question_header, "Empty row encountered."},
      {question_header.toUpper(), header_message},
      {question_header.chopped(1) + "\t\n", header_message},
      {question_header + "30\tGood\t1\t1\t1\n\n31\tBad\tone\n",
       "Error in reading the selected file.\r\rLine 4: no_of_answers is not a whole number"},
  };
  for (const auto& [text, message] : cases) {
    user.expect_message(message);
    import(file_with(text));
    EXPECT_EQ(list().rowcount(), 0);
  }
  user.expect_message("Error in opening the file.");
  import(folder.filePath("missing.txt"));
  // The folder does not exist, so the export cannot create its file.
  user.expect_file_dialog(folder.filePath("missing/export.xls"));
  user.expect_message("Error in saving the file.");
  act::menu("Export File");
}

TEST_P(bank_files, the_first_bad_answer_stops_the_whole_file) {
  const std::pair<QString, QString> cases[] = {
      {"\tText\t\tN\t5", "Question Id field can not be blank.\rCorrect file and try again!"},
      {"\t\t99\t\t", "Question Id= 99 does not exists in the database.\rCorrect file"},
      {"\t\t2\t\t", "Order field can not be blank."},
      {"\t\t2\t\t5", "Answer description field can not be blank."},
      {"\tText\t2\t\t5", "Correct Answer field can not be blank."},
      {"\tText\t2\tN\t5\n\t\t99\n\tA second right one\t2\tY\t6",
       "Question Id = 2\r\rTheir must be 1 correct answers flagged.\rCorrect file"},
      {"7\tText\t2\tN\t5", "Duplicate answer id found in database."},
  };
  // A lower-case flag does not count as correct. Otherwise question 1 would have two right answers
  // and each import here would fail.
  const QString good = answer_header + "\tNot correct, in lower case\t1\ty\t1\n";
  for (const auto& [lines, message] : cases) {
    import_answers(file_with(good + lines), message);
    // A refused file must leave nothing behind for a later save.
    EXPECT_EQ(sheet->pfc_save(), no_action);
  }
  fail_once("no_of_answers FROM question");
  import_answers(file_with(good), "Error in retrieving questions.");
  fail_once("FROM answer");
  user.expect_message("");
  // No file dialog is queued this time, as the failing read stops the command before it asks for a
  // file.
  act::menu("Import File");
  EXPECT_EQ(db.count("answer"), shipped_answers);

  import_answers(file_with(good));
  EXPECT_EQ(answers().rowcount(), 5);
}

TEST_P(file_faults, an_answer_export_without_answers_asks_for_no_file) {
  db.execute("DELETE FROM answer");
  turn_to(page::answer_page);
  // The lack of answers must be noticed before a file is asked for, so no dialog is queued.
  user.expect_message("No rows retrieved to export.");
  act::menu("Export File");
  EXPECT_TRUE(answers().isVisible());
}

// Anything quadratic would take minutes here. The times are recorded, not judged.
TEST_P(bank_files, a_large_bank_goes_in_and_out_without_a_statement_for_each_row) {
  constexpr int size = 20'000;
  QString questions = question_header;
  QString answer_lines = answer_header;
  for (int id = 1001; id < 1001 + size; ++id) {
    // Categories run from 1 to 7: question 1001 gets 1001 % 7 + 1 = 1.
    questions +=
        QString("%1\tWhat is question %1 about?\t1\t1\t%2\tBecause of %1.\n").arg(id).arg(id % 7 + 1);
    for (int order = 1; order <= 4; ++order) {
      // One answer in four is correct, at id % 4 + 1: the second for 1001, the first for 21000.
      answer_lines +=
          QString("\tAnswer %2 to %1\t%1\t%3\t%2\n").arg(id).arg(order).arg(order == id % 4 + 1 ? "Y" : "N");
    }
  }
  int reads = 0;
  // Counts the SELECT statements of the four steps below, which handle 20,000 questions and 80,000
  // answers. A read for each row would go far beyond the limit of 50.
  SQLCA->spy = [&](const QString& statement, const sql::arguments&) {
    reads += statement.startsWith("SELECT");
  };
  QElapsedTimer clock;
  clock.start();
  import(file_with(questions));
  act::menu("Save");
  RecordProperty("questions_in_ms", clock.restart());
  const QString question_book = export_page();
  RecordProperty("questions_out_ms", clock.restart());
  import_answers(file_with(answer_lines));
  RecordProperty("answers_in_ms", clock.restart());
  const QString answer_book = export_page();
  RecordProperty("answers_out_ms", clock.restart());
  // The spy refers to a local variable, so it must be gone before the test returns.
  SQLCA->spy = nullptr;

  EXPECT_LT(reads, 50);
  EXPECT_EQ(read_workbook(question_book).at(0).size(), size + 1);
  const auto sheets = read_workbook(answer_book);
  // An .xls sheet holds 65,536 rows, so the 80,080 answers need two. Each sheet repeats the
  // header, hence the 2 taken off below.
  ASSERT_EQ(sheets.size(), 2);
  EXPECT_EQ(sheets[0].size() + sheets[1].size() - 2, 4 * size + shipped_answers);
  EXPECT_EQ(sheets[1].back(), (sheet_row{4 * size + shipped_answers, "Answer 4 to 21000", 21'000, "N", 4}));
}

TEST_P(file_faults, a_half_typed_criterion_does_not_cost_the_import) {
  import(examples + "questions.txt");
  // The criterion is still being typed when Save is given. The save must store the two imported
  // questions all the same.
  act::type_into(tab().dw_arg, 1, "question_id", "7");
  act::menu("Save");
  EXPECT_EQ(db.count("question"), shipped_questions + 2);
}

}  // namespace
