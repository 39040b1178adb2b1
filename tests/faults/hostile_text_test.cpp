// Text that some layer might take for syntax, or quietly change, on its way in and out.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "exam/question_bank/w_mt_load_exam.h"
#include "fault_test.h"
#include "tests/support/workbook_reader.h"

namespace {

using testing::IsEmpty;

constexpr int column_width = 255;

// The place in the list matters: text k goes into question k. The 255 emoji are 510 UTF-16 units,
// so a width counted in units rather than characters would refuse or cut them.
const QStringList hostile_texts{
    R"(O'Brien said "no"'; DROP TABLE question; --)",
    R"("Wholly ""quoted""")",
    R"(~t~r~n ~~ ~" \n \\ \' {\rtf1 }\par })",
    "\tTabs\t\tall over\t",
    "100% _ %1 %s ? :name $1 {fn now()} $$",
    "&File && R&D &amp; <b>bold</b> <img src=x> <!--",
    "=1+1",
    u"  Blanks\u00A0and\u3000wide ＬＥＴＴＥＲＳ, e\u0301 é \u202Eright to left  "_qs,
    u"👩‍👩‍👧 🇦🇺 ❤️"_qs,
    u"😀"_qs.repeated(column_width),
    u"漢"_qs.repeated(column_width),
    u"\uFEFFA byte-order mark, and \uFEFF another"_qs,
    u"\uFEFF"_qs.repeated(column_width),
    u"No characters: \uFFFE \uFFFF \uFFFD \uFDEC\uFDEF\uFEFF \uFDEF"_qs,
    u"\uFFFEThe mark in reverse"_qs,
};
const int text_count = static_cast<int>(hostile_texts.size());

// Several lines and, for the drivers, several pieces.
QString long_form(const QString& text) { return (text + u'\n').repeated(20) + text; }

// Selects everything first, so that the paste replaces what the field held.
void paste_over(const QString& text) {
  QApplication::clipboard()->setText(text);
  act::press(Qt::Key_A, Qt::ControlModifier);
  act::press(Qt::Key_V, Qt::ControlModifier);
}

// So that a failure shows what cannot be seen.
std::string spelled(const scalar& value) {
  QString text;
  // Goes by UTF-16 unit: a no-break space is spelled <00A0>, and an emoji as its two halves,
  // <D83D><DE00>.
  for (const QChar unit : value.to_string()) {
    text += unit >= u' ' && unit <= u'~' ? unit : QString::asprintf("<%04X>", unit.unicode());
  }
  return text.toStdString();
}

#define EXPECT_SAME_TEXT(actual, expected) EXPECT_EQ(spelled(actual), spelled(expected))

class hostile_text : public fault_test {
 protected:
  using page = u_tab_load_exam::page;

  // The rows below the headings.
  sheet_rows export_page(u_tab_load_exam& bank, page shown) {
    act::select_page(bank, shown);
    // The answer to the file dialog has to be ready before the menu opens it.
    user.expect_file_dialog(folder.filePath("export.xls"));
    act::menu("Export File");
    // Read at once, as the next export goes to the same path.
    sheet_rows rows = read_workbook(folder.filePath("export.xls")).at(0);
    rows.erase(rows.begin());
    return rows;
  }

  // In a sheet opened anew, question k has text k as its wording, explanation and first answer.
  void expect_texts_in_the_bank() {
    // Closing first makes the new sheet load from the database, not show what the old one still
    // held.
    act::menu("Close");
    u_tab_load_exam& bank = open_sheet<w_mt_load_exam>().tab_exam;
    const sheet_rows questions = export_page(bank, page::enquiry_page);
    const sheet_rows answers = export_page(bank, page::answer_page);
    // The loop below indexes both lists by row, so a missing row has to end the check here.
    ASSERT_EQ(std::pair(questions.size(), answers.size()), std::pair(size_t(text_count), size_t(text_count)));
    for (int row = 1; const QString& text : hostile_texts) {
      // The answers are read at row 1 for each question, so they depend on which question is
      // current. Sheet rows count from 0, hence row - 1 further down.
      bank.dw_enquiry_list.scrolltorow(row);
      EXPECT_SAME_TEXT(bank.dw_exam_question.getitem(row, "question_desc"), text);
      EXPECT_SAME_TEXT(bank.dw_exam_answers.getitem(1, "q1"), text);
      EXPECT_SAME_TEXT(questions[row - 1][1], text);
      EXPECT_SAME_TEXT(answers[row - 1][1], text);
      // A plain truth check, as printing both sides would show 21 copies of the text twice, up to
      // 10,730 units each.
      EXPECT_TRUE(questions[row - 1].back() == long_form(text)) << "The explanation of " << spelled(text);
      ++row;
    }
  }

  void empty_the_bank() {
    // Answers go first, as they refer to their question.
    for (const char* table : {"answer", "question"}) db.execute(QString("DELETE FROM ") + table);
  }
};
ON_BOTH_ENGINES(hostile_text);

TEST_P(hostile_text, comes_back_unchanged_through_the_editors_and_the_export) {
  empty_the_bank();
  add_exam(db, {.questions = text_count, .answers = 1});
  u_tab_load_exam& bank = open_sheet<w_mt_load_exam>().tab_exam;
  // Gives the editor that took the paste, so that the caller can check its kind.
  const auto enter = [&](page on, u_dw& control, const QString& column, const QString& text) {
    act::select_page(bank, on);
    act::click(control, control.getrow(), column);
    paste_over(text);
    return control.editor();
  };
  for (int row = 1; const QString& text : hostile_texts) {
    bank.dw_enquiry_list.scrolltorow(row++);
    // The wording has to be pasted into an editor of several lines and the answer into one of a
    // single line, as the two treat pasted text differently.
    EXPECT_TRUE(qobject_cast<QPlainTextEdit*>(
        enter(page::detail_page, bank.dw_exam_question, "question_desc", text)));
    enter(page::explanation_page, bank.dw_explanation_edit, "explanation", long_form(text));
    EXPECT_TRUE(qobject_cast<QLineEdit*>(enter(page::answer_page, bank.dw_answer_edit, "answer_desc", text)));
    // Saving after each text lets a failure name the one that caused it.
    EXPECT_THAT(told_during([] { act::menu("Save"); }), IsEmpty()) << spelled(text);
  }
  expect_texts_in_the_bank();
}

TEST_P(hostile_text, comes_back_unchanged_through_the_import_and_the_export) {
  // As a spreadsheet program writes a field.
  const auto field = [](QString text) {
    // Decided before the quotes are doubled, as replace changes the text itself. For example, a"b
    // is written as "a""b", while a text without quotes, tabs or newlines goes in bare.
    const bool plain = !text.contains(u'"') && !text.contains(u'\t') && !text.contains(u'\n');
    return plain ? text : QString(u'"' + text.replace(u'"', R"("")") + u'"');
  };
  // This mark belongs to the file and has to vanish, while those inside the texts have to survive.
  // The answers come without one, and in both files the heading ends in a bare newline but the
  // rows in CR LF.
  QString questions =
      u"\uFEFFquestion_id\tquestion_desc\tno_of_answers\tdisplay_type\tcategory_id\texplanation\n"_qs;
  QString answers = "answer_id\tanswer_desc\tquestion_id\tcorrect_answer\tanswer_order\n";
  for (int number = 0; const QString& text : hostile_texts) {
    const QString id = QString::number(++number);
    questions += QStringList{id, field(text), "1", "1", "1", field(long_form(text))}.join(u'\t') + "\r\n";
    answers += QStringList{id, field(text), id, "Y", "1"}.join(u'\t') + "\r\n";
  }

  empty_the_bank();
  u_tab_load_exam& bank = open_sheet<w_mt_load_exam>().tab_exam;
  user.expect_file_dialog(file_with(questions));
  act::menu("Import File");
  // The questions are saved before the answers that refer to them come in.
  ASSERT_THAT(told_during([] { act::menu("Save"); }), IsEmpty());
  act::select_page(bank, page::answer_page);
  user.expect_file_dialog(file_with(answers));
  act::menu("Import File");
  expect_texts_in_the_bank();
}

TEST_P(hostile_text, comes_back_unchanged_in_the_notes_of_a_replayed_attempt) {
  add_exam(db, {.questions = text_count});
  exam_driver exam(user);
  exam.start();
  for (const QString& text : hostile_texts) {
    // The exam opens at its first question, so only the later texts need a step forward. Comparing
    // addresses works because the loop takes references, not copies.
    if (&text != &hostile_texts.first()) exam.next();
    exam.go_to(exam_driver::page::notes);
    paste_over(text + u'\n' + text);
    exam.go_to(exam_driver::page::start_exam);
  }
  act::click(exam.start_page().cb_end);

  exam.replay(1);
  exam.go_to(exam_driver::page::start_exam);
  const auto* editor = static_cast<QTextEdit*>(exam.tab().tabpage_notes.rte_notes.focusProxy());
  for (const QString& text : hostile_texts) {
    if (&text != &hostile_texts.first()) exam.next();
    // toRawText keeps no-break spaces, which toPlainText would turn into plain blanks, but it
    // gives the break between paragraphs as U+2029, not as a newline.
    EXPECT_SAME_TEXT(editor->document()->toRawText(), QString(text + QChar::ParagraphSeparator + text));
  }
}

}  // namespace
