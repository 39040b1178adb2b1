/*
 * Tests the question sheet, which lists questions by criteria and prints the ticked ones, with
 * their answers and explanations, as study sheets. Open fills the list with its rows ticked;
 * preview and printing work on a second datawindow that takes the ticked rows in the order of the
 * list. The first group checks which questions the criteria find, on both engines. The second uses
 * the embedded engine only and lengthens explanations until blocks reach past the foot of a page,
 * then reads the PDF for lost, repeated or misplaced lines.
 */
#include <QPrinter>

#include <functional>
#include <set>

#include "exam/reports/w_rpt_question.h"
#include "report_test.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Not;

namespace {

class study_sheets : public report_test {
 protected:
  void SetUp() override {
    report_test::SetUp();
    add_attempt(1, 11, "dravo", "2004-03-01 09:30:00", "YNN", "YNY");
    add_attempt(2, 12, "dravo", "2004-03-02 09:30:00", "YY");
    add_attempt(3, 11, "dravo", "2004-03-03 09:30:00", "NYY");
    sheet = &open_sheet<w_rpt_question>();
  }

  QStringList retrieved() const {
    act::menu("Open");
    return act::shown(sheet->dw_report, "question_id");
  }

  // An explanation of so many numbered lines.
  void explain(int question, int lines) {
    QString text;
    for (int line = 1; line <= lines; ++line) text += QString("q%1line%2.\r\n").arg(question).arg(line);
    db.execute("UPDATE question SET explanation = ? WHERE question_id = ?", {text, question});
  }

  w_rpt_question* sheet = nullptr;
};

TEST_P(study_sheets, lists_each_answerable_question_once) {
  // Question 103 belongs to both exams but is listed once, and 104 is left out because it has no
  // answers.
  EXPECT_THAT(retrieved(), ElementsAre("101", "102", "103"));
  EXPECT_THAT(printed("Print..."),
              ElementsAre(AllOf(
                  has_text("Qust. Id Question Category / Question Description / Explanation Study Notes "
                           "101) Networks and the Web Question: Which port? Answers: a) 21 * b) 443 "
                           "Explanation: Ports & <tags> 102) Accounts"),
                  has_text("* a) SSH b) FTP c) Telnet * d) TLS Explanation: Because. "
                           "* Denotes correct multiple choice answer Page 1 of 1"))));
}

TEST_P(study_sheets, both_flags_test_the_same_result_row) {
  retrieved();
  act::click(sheet->dw_args, 1, "r_question_review");
  EXPECT_EQ(sheet->dw_report.rowcount(), 0);
  EXPECT_THAT(retrieved(), ElementsAre("101", "103"));
  act::click(sheet->dw_args, 1, "r_user_correct");
  // Marked for review and right together hold only for 101 in attempt 1. Testing the flags on
  // separate rows would also let 103 in, marked in attempt 1 and right in attempt 3.
  EXPECT_THAT(retrieved(), ElementsAre("101"));
  // Space turns the flag just clicked to wrong answers: 103 was marked and wrong in attempt 1,
  // while 101 was wrong only in attempt 3, where it was not marked.
  act::press(Qt::Key_Space);
  EXPECT_THAT(retrieved(), ElementsAre("103"));

  act::menu("Clear");
  act::pick(sheet->dw_args, 1, "ex_exam_id", "Advanced");
  EXPECT_THAT(retrieved(), ElementsAre("103"));
}

ON_BOTH_ENGINES(study_sheets);

class study_pages : public study_sheets {
 protected:
  std::set<qsizetype> print_while_growing(const std::function<QString(int)>& explanation, int from, int to,
                                          int step);
};

TEST_P(study_pages, prints_the_current_ticks_in_the_order_of_the_list) {
  u_dw& list = sheet->dw_report;
  retrieved();
  // Sorted by description the rows are 102, 103, 101. The click on row 2 then takes the tick from
  // 103, leaving 102 and 101.
  act::click(list, 0, "question_desc_t");
  act::click(list, 2, "question_desc");
  EXPECT_EQ(list.evaluate(list.dataobject().detail.color, 2), colors::rgb(192, 220, 192));
  EXPECT_FALSE(act::menu_offers("Save"));
  act::menu("Print Preview");
  EXPECT_TRUE(sheet->dw_report_print.inv_printpreview.preview.isVisible());
  EXPECT_THAT(act::shown(sheet->dw_report_print, "question_id"), ElementsAre("102", "101"));

  act::menu("Select None");
  // The copy keeps its two rows until the next print fills it again, this time with none.
  EXPECT_EQ(sheet->dw_report_print.rowcount(), 2);
  EXPECT_THAT(printed(), ElementsAre(AllOf(has_text("Page 1 of 1"), Not(has_text("Answers:")))));

  // Leaves the preview, so that Space reaches the list and ticks its current row, 103.
  act::menu("Print Preview");
  act::press(Qt::Key_Space);
  EXPECT_THAT(printed(), ElementsAre(AllOf(has_text("103)"), Not(has_text("101)")), Not(has_text("102)")))));

  act::menu("Select All");
  act::menu("Print Preview");
  EXPECT_EQ(sheet->dw_report_print.rowcount(), 3);
  act::menu("Clear");
  EXPECT_TRUE(list.isVisible());
  EXPECT_FALSE(sheet->dw_report_print.isVisible() || sheet->menuid().m_printpreview->isChecked());
  EXPECT_EQ(list.rowcount() + sheet->dw_report_print.rowcount(), 0);
}

TEST_P(study_pages, a_block_moves_to_the_next_page_and_a_taller_one_continues) {
  explain(101, 20);
  explain(102, 30);
  explain(103, 150);
  retrieved();
  const QStringList pages = printed();
  ASSERT_EQ(pages.size(), 5);
  EXPECT_THAT(pages[0], Not(has_text("102)")));
  EXPECT_THAT(pages[1], AllOf(has_text("102)"), has_text("q102line30."), Not(has_text("103)"))));
  EXPECT_THAT(pages[4], AllOf(has_text("Study Notes"), has_text("q103line150."), has_text("Page 5 of 5")));
  for (int line = 1; line <= 150; ++line)
    EXPECT_EQ(pages.join(u' ').count(QString("q103line%1.").arg(line)), 1) << line;

  u_dw& copy = sheet->dw_report_print;
  const auto gap_below_notes = [&](int row) {
    return copy.row_rect(row).bottom() - copy.object_rect(row, "st_notes").bottom();
  };
  // The tall row 3 must end as close below its notes as the shorter row 1, so its height follows
  // its text without a surplus or a shortfall.
  EXPECT_EQ(gap_below_notes(3), gap_below_notes(1));
}

TEST_P(study_pages, print_asks_which_pages_when_there_is_a_printer) {
  explain(101, 100);
  retrieved();
  dw::current_page_setup().printer = "Office";
  // Stands in for the printer dialog: the output goes to the PDF and only page 2 is asked for.
  ui::dialogs().choose_printer = [this](QPrinter& printer) {
    printer.setOutputFileName(pdf_path());
    printer.setFromTo(2, 2);
    return true;
  };
  act::menu("Print...");
  EXPECT_THAT(read_pdf(), ElementsAre(has_text("Page 2 of")));

  ui::dialogs().choose_printer = [](QPrinter&) { return false; };
  act::menu("Print...");

  user.expect_file_dialog(folder.filePath("no such folder/report.pdf"));
  user.expect_message("Unable to print question(s).");
  act::menu("Print Immediate");
}

// As the explanation grows, the end of its block passes the bottom of the page: each step is checked to
// print its last word on the last page. Gives the numbers of pages seen.
std::set<qsizetype> study_pages::print_while_growing(const std::function<QString(int)>& explanation, int from,
                                                     int to, int step) {
  std::set<qsizetype> page_counts;
  for (int count = from; count <= to; count += step) {
    const QString text = explanation(count);
    db.execute("UPDATE question SET explanation = ? WHERE question_id = 102", {text});
    retrieved();
    // Open has ticked all rows again, so this one click leaves out 103 and makes 102 the last
    // block printed.
    act::click(sheet->dw_report, 3, "selected");
    const QStringList pages = printed();
    EXPECT_THAT(pages.back(), has_text(text.simplified().section(u' ', -1))) << count;
    page_counts.insert(pages.size());
  }
  return page_counts;
}

TEST_P(study_pages, the_rest_of_a_block_taller_than_its_page_brings_its_last_line) {
  const auto lines = [](int count) {
    QString text;
    for (int line = 1; line <= count; ++line) text += QString("Übung für Zeile%1.\r\n").arg(line);
    return text;
  };
  // Both counts must turn up: had only one been seen, the range would have missed the growth onto
  // a third page that the test is about.
  EXPECT_THAT(print_while_growing(lines, 40, 60, 1), ElementsAre(2, 3));

  const auto paragraph = [](int count) {
    QStringList words;
    for (int word = 1; word <= count; ++word) words << QString("Wört%1").arg(word);
    return words.join(u' ');
  };
  EXPECT_THAT(print_while_growing(paragraph, 380, 440, 3), ElementsAre(2, 3));
}

ON_EMBEDDED_ENGINE(study_pages);

}  // namespace
