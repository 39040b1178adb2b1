
/*
 * Drives the exam history sheet through its menus and criteria, and compares what it retrieves and
 * prints with figures worked out from a few recorded attempts. Set-up records four attempts before
 * the sheet opens. A test then sets criteria, chooses Open to fill the detailed and the summary
 * report together, and reads row data or the text of a printed PDF. Expected dialogs and messages
 * are queued before the menu command that raises them. Tests of page breaks, sorting, preview and
 * print failures form a second group, run on the embedded engine only.
 */
#include "exam/reports/w_rpt_exam_history.h"
#include "foundation/datawindow/w_sort.h"
#include "foundation/printing/w_pagesetup.h"
#include "foundation/printing/w_zoom.h"
#include "report_test.h"

using testing::ElementsAre;

namespace {

class history : public report_test {
 protected:
  void SetUp() override {
    report_test::SetUp();
    // The criteria tests rest on these values: two names differ only in case, one holds an
    // underscore and one a quote, and attempts 2 and 3 fall exactly on date limits used later.
    add_attempt(1, 11, "jxlee", "2004-03-01 09:30:00", "YNN");
    add_attempt(2, 12, "j_lee", "2004-03-31 18:05:00", "YY");
    add_attempt(3, 11, "JXLEE", "2004-04-02 00:00:00", "YYN");
    add_attempt(4, 11, "o'neil", "2004-04-03 12:00:00", "NNN");
    sheet = &open_sheet<w_rpt_exam_history>();
  }

  void add_attempts(int first, int last) {
    for (int id = first; id <= last; ++id) add_attempt(id, 11, "dravo", "2005-01-01 10:00:00", "YYY");
  }

  // One entry for each block of the detailed report.
  std::vector<int> attempts() const {
    std::vector<int> ids;
    // Rows are category lines, several to an attempt. Reading the id at each group start gives an
    // attempt once if its rows stand together, and repeats it if a sort has torn them apart.
    for (const int row : sheet->dw_report.expressions().group_starts(1)) {
      ids.push_back(sheet->dw_report.getitem(row, "exam_result_id").to_int());
    }
    return ids;
  }

  std::vector<int> retrieved() const {
    act::menu("Open");
    EXPECT_EQ(sheet->dw_summary.rowcount(), sheet->dw_report.rowcount());
    return attempts();
  }

  w_rpt_exam_history* sheet = nullptr;
};

TEST_P(history, prints_the_totals_of_both_styles) {
  act::menu("Open");
  const QStringList detailed = printed();
  ASSERT_EQ(detailed.size(), 1);
  EXPECT_THAT(detailed[0], has_text("Exam History Detail Report"));
  EXPECT_THAT(detailed[0], has_text(QDate::currentDate().toString("dd/MM/yyyy")));
  // Attempt 1 is YNN on questions 101 to 103: 1 of 3 right is 33%. Question 102 alone is Accounts,
  // giving 0 / 1, while 101 and 103 are Networks, giving 1 / 2.
  EXPECT_THAT(detailed[0],
              has_text("Date: 01/03/2004 09:30 Total Correct: 1 Total Questions: 3 "
                       "User: jxlee Your Score: 33% Exam Name: Basics Category Score Category Description "
                       "0% ( 0 / 1 ) Accounts and Passwords 50% ( 1 / 2 ) Networks and the Web "
                       "Date: 31/03/2004 18:05 Total Correct: 2 Total Questions: 2"));

  // No second Open is needed, as the summary was filled along with the details. It adds up all
  // four attempts: 1 + 2 + 2 + 0 right of 3 + 2 + 3 + 3 asked is 5 of 11, or 45%.
  act::menu("Summary");
  EXPECT_THAT(printed("Print..."),
              ElementsAre(has_text(
                  "Total Correct: 5 Total Questions: 11 Your Score: 45% Category Score Category Description "
                  "33% ( 1 / 3 ) Accounts and Passwords 43% ( 3 / 7 ) Networks and the Web "
                  "100% ( 1 / 1 ) Scams and Phishing Page 1 of 1")));
}

TEST_P(history, values_stand_on_the_lines_of_their_labels) {
  db.execute("UPDATE exam SET exam_name = 'Grundzüge' WHERE exam_id = 11");
  act::menu("Open");
  printed();
  const auto words = read_first_page_words();
  const auto first = [&](const QString& text) {
    const auto found = std::ranges::find(words, text, &placed_word::text);
    return found == words.end() ? placed_word{} : *found;
  };
  for (const auto& [label, value] : std::vector<std::pair<QString, QString>>{
           {"Date:", "01/03/2004"}, {"User:", "jxlee"}, {"Name:", "Grundzüge"}, {"50%", "Networks"}}) {
    ASSERT_GT(first(value).bottom, 0) << value.toStdString();
    EXPECT_NEAR(first(label).top, first(value).top, 0.05) << label.toStdString();
    EXPECT_NEAR(first(label).bottom, first(value).bottom, 0.05) << label.toStdString();
  }
}

TEST_P(history, follows_the_matrix_of_today) {
  // The stored results keep all their rows; only the exam's questions change. Attempt 1 then
  // counts position 1, now Scams and right, and position 3, Networks and wrong: 1 of 2, or 50%.
  // The answer at position 2 has no question left and drops out.
  db.execute("DELETE FROM exam_question WHERE exam_question_id = 1002");
  db.execute("UPDATE exam_question SET question_id = 104 WHERE exam_question_id = 1001");
  act::menu("Open");
  EXPECT_THAT(printed()[0],
              has_text("Total Questions: 2 User: jxlee Your Score: 50% Exam Name: Basics Category Score "
                       "Category Description 0% ( 0 / 1 ) Networks and the Web 100% ( 1 / 1 ) Scams"));
}

TEST_P(history, criteria_narrow_the_report) {
  u_dw& form = sheet->dw_arg;
  EXPECT_THAT(act::shown(*form.getchild("r_user_name"), "name"),
              testing::UnorderedElementsAre("dravo", "j_lee", "jxlee", "o'neil"));
  EXPECT_THAT(act::shown(*form.getchild("r_exam_result_id"), "c_score"),
              ElementsAre("33%", "100%", "67%", "0%"));
  EXPECT_THAT(retrieved(), ElementsAre(1, 2, 3, 4));

  // An underscore is a wildcard to LIKE, so j_lee taken as a pattern would also bring jxlee's
  // attempts 1 and 3.
  act::pick(form, 1, "r_user_name", "j_");
  // A changed criterion empties both reports until the next Open, so old rows do not stand under
  // new criteria.
  EXPECT_EQ(sheet->dw_report.rowcount() + sheet->dw_summary.rowcount(), 0);
  EXPECT_THAT(retrieved(), ElementsAre(2));
  act::pick(form, 1, "r_user_name", "jx");
  EXPECT_THAT(retrieved(), ElementsAre(1, 3));
  act::pick(form, 1, "r_user_name", "o'");
  EXPECT_THAT(retrieved(), ElementsAre(4));
  act::press(Qt::Key_Delete);
  act::pick(form, 1, "ex_exam_id", "Basics");
  EXPECT_THAT(retrieved(), ElementsAre(1, 3, 4));
  act::pick(form, 1, "r_exam_result_id", "2004-04-02");
  EXPECT_THAT(retrieved(), ElementsAre(3));

  act::menu("Clear");
  EXPECT_EQ(form.of_build_sql(1), QString());
  // A date without a time means midnight: attempt 2, at 18:05 on this day, lies beyond the limit.
  act::type_into(form, 1, "high_r_exam_date", "31032004");
  EXPECT_THAT(retrieved(), ElementsAre(1));
  // Both limits are inclusive: attempt 3 is at exactly 00:00:00 on 2 April and attempt 2 at
  // exactly 18:05:00 on 31 March.
  act::type_into(form, 1, "high_r_exam_date", "02042004");
  act::type_into(form, 1, "low_r_exam_date", "31032004180500");
  EXPECT_THAT(retrieved(), ElementsAre(2, 3));
  act::type_into(form, 1, "high_r_exam_date", "");
  EXPECT_THAT(retrieved(), ElementsAre(2, 3, 4));

  act::menu("Close");
  EXPECT_EQ(frame().findChild<w_rpt_exam_history*>(), nullptr);
}

TEST_P(history, no_criterion_changes_the_statement) {
  // setitem puts in text that the list does not offer. Such values could match attempts or break
  // the statement if they were joined in as SQL, read as a pattern or taken for placeholders; as
  // plain names they match nobody.
  for (const char* name : {"x') or ('1'='1", "%", "j!_lee", "\\' or 1=1 --", ":a ?"}) {
    sheet->dw_arg.setitem(1, "r_user_name", name);
    EXPECT_THAT(retrieved(), ElementsAre()) << name;
  }
}

TEST_P(history, tells_of_a_refused_criterion_and_a_refused_query) {
  act::type_into(sheet->dw_arg, 1, "low_r_exam_date", "31022004");
  user.expect_message("not a valid entry");
  EXPECT_THAT(retrieved(), ElementsAre());

  EXPECT_THAT(retrieved(), ElementsAre(1, 2, 3, 4));
  db.execute("ALTER TABLE category RENAME TO gone");
  user.expect_message("category");
  EXPECT_THAT(retrieved(), ElementsAre());
  EXPECT_EQ(sheet->dw_summary.display_text(sheet->dw_summary.describe("c_score"), 0), "");
}

TEST_P(history, clear_reads_the_lists_again_and_keeps_the_style) {
  act::menu("Summary");
  add_attempts(5, 5);
  act::menu("Clear");
  EXPECT_EQ(sheet->dw_arg.getchild("r_exam_result_id")->rowcount(), 5);
  EXPECT_TRUE(sheet->dw_summary.isVisible() && !sheet->dw_report.isVisible());
}

ON_BOTH_ENGINES(history);

class history_pages : public history {
 protected:
  // An exam of so many questions, each of a category of its own, and attempts at the first one, the first
  // two and so on up to all of them.
  void add_long_attempts(int questions) {
    db.execute("INSERT INTO exam (exam_id, exam_name) VALUES (13, 'Lange Prüfung')");
    for (int index = 1; index <= questions; ++index) {
      db.execute("INSERT INTO category (category_id, short_desc, category_desc) VALUES (?, ?, ?)",
                 {100 + index, QString("T%1").arg(index), QString("Thema %1 für Übungen").arg(index)});
      db.execute(
          "INSERT INTO question (question_id, category_id, no_of_answers, question_desc) VALUES "
          "(?, ?, 1, 'Frage?')",
          {200 + index, 100 + index});
      db.execute(
          "INSERT INTO exam_question (exam_question_id, exam_id, exam_question_no, question_id) "
          "VALUES (?, 13, ?, ?)",
          {2000 + index, index, 200 + index});
      // The attempt has one row for each question added so far, so the n-th attempt brings n
      // category lines.
      add_attempt(100 + index, 13, "dravo", "2005-01-01 10:00:00", QString(index, u'Y'));
    }
  }

  void use_small_pages() {
    user.expect_dialog<w_pagesetup>([](w_pagesetup& dialog) {
      act::pick(dialog.dw_setup, 1, "size", "A5");
      act::click_radio(dialog.dw_setup, 1, "orientation", 2);
      act::click(dialog.cb_ok);
    });
    act::menu("Page Setup...");
  }
};

TEST_P(history_pages, the_rest_of_an_attempt_taller_than_its_page_brings_a_category_line) {
  add_long_attempts(30);
  act::menu("Open");
  use_small_pages();
  const QStringList pages = printed();
  for (int index = 0; index < pages.size(); ++index) EXPECT_THAT(pages[index], has_text("%")) << index + 1;
  // Each category line must be printed exactly once: 1 + 2 + ... + 30 is 465.
  EXPECT_EQ(pages.join(u' ').count("Übungen"), 30 * 31 / 2);
}

TEST_P(history_pages, a_sort_keeps_each_attempt_whole) {
  act::menu("Open");
  user.expect_dialog<w_sort>([](w_sort& dialog) {
    act::pick(dialog.dw_keys, 1, "name", "Category");
    act::click(dialog.dw_keys, 1, "descending");
    act::pick(dialog.dw_keys, 2, "name", "Exam Name");
    act::click(dialog.cb_ok);
  });
  act::menu("Sort...");
  // Sorted by category alone, the rows would run Scams 2, Networks 2, 1, 3, 4, Accounts 1, 3, 4,
  // and the group starts would read 2, 1, 3, 4, 1, 3, 4. Whole attempts move instead, and the
  // order applies again to the lines inside them.
  EXPECT_THAT(attempts(), ElementsAre(2, 1, 3, 4));
  EXPECT_THAT(printed()[0],
              has_text("50% ( 1 / 2 ) Networks and the Web 0% ( 0 / 1 ) Accounts and Passwords Date:"));

  user.expect_dialog<w_sort>([](w_sort& dialog) {
    act::click(dialog.dw_keys, 2, "descending");
    act::click(dialog.cb_cancel);
  });
  act::menu("Sort...");
  // The cancelled change is dropped, while the earlier sort still applies to freshly retrieved
  // rows.
  EXPECT_THAT(retrieved(), ElementsAre(2, 1, 3, 4));
  EXPECT_EQ(sheet->dw_summary.expressions().group_starts(1).size(), 3U);
}

TEST_P(history_pages, pages_are_numbered_and_split_no_attempt) {
  add_attempts(5, 30);
  act::menu("Open");
  const QStringList pages = printed();
  ASSERT_GT(pages.size(), 2);
  for (int index = 0; index < pages.size(); ++index) {
    EXPECT_THAT(pages[index], has_text(QString("Page %1 of %2").arg(index + 1).arg(pages.size())));
    EXPECT_THAT(pages[index], has_text("Exam History Detail Report"));
    // An attempt has one date and one Networks line, so a page where the counts differ would hold
    // only part of an attempt.
    EXPECT_EQ(pages[index].count("Date:"), pages[index].count("Networks and the Web"));
  }
  EXPECT_EQ(pages.join(u' ').count("Date:"), 30);

  use_small_pages();
  const QStringList small_pages = printed();
  EXPECT_GT(small_pages.size(), 2 * pages.size());
  // Of the 30 attempts only attempt 2 is of Advanced. A heading repeated on a continued page would
  // raise the count above 29.
  EXPECT_EQ(small_pages.join(u' ').count("Exam Name: Basics"), 29);
}

TEST_P(history_pages, each_style_keeps_its_own_preview) {
  add_attempts(5, 30);
  act::menu("Open");
  dw::page_preview& preview = sheet->dw_report.inv_printpreview.preview;
  const auto previewing = [&] {
    EXPECT_EQ(sheet->menuid().m_printpreview->isChecked(), act::menu_offers("Zoom..."));
    return act::menu_offers("Zoom...");
  };
  EXPECT_FALSE(previewing());
  act::menu("Print Preview");
  EXPECT_TRUE(previewing() && preview.isVisible());
  act::menu("Summary");
  EXPECT_FALSE(previewing() || sheet->dw_summary.inv_printpreview.of_getenabled());
  act::menu("Detailed");
  EXPECT_TRUE(previewing() && preview.isVisible());

  const QScrollBar& bar = *preview.verticalScrollBar();
  act::menu("Next Page");
  // Where the second page starts gives the height of a page at the first zoom, the unit for the
  // checks below. Doubling the zoom keeps the view at that page and so doubles the value.
  const int second_page = bar.value();
  EXPECT_GT(second_page, 0);
  user.expect_dialog<w_zoom>([](w_zoom&) {
    act::press(Qt::Key_A, Qt::ControlModifier);
    act::type("200");
    act::press(Qt::Key_Return);
  });
  act::menu("Zoom...");
  EXPECT_NEAR(bar.value(), 2 * second_page, 20);
  act::menu("Last Page");
  EXPECT_GT(bar.value(), 3 * second_page);
  act::menu("First Page");
  EXPECT_EQ(bar.value(), 0);

  act::menu("Clear");
  EXPECT_TRUE(previewing());
  // Once cleared, the preview has less to scroll than the height of one page at 200%, so only a
  // single page is left.
  EXPECT_LT(bar.maximum(), 2 * second_page);
}

TEST_P(history_pages, printing_never_fails_silently) {
  user.expect_message("There is nothing to print on the report.");
  act::menu("Print...");

  act::menu("Open");
  user.expect_file_dialog(folder.filePath("no such folder/report.pdf"));
  user.expect_message("Error encountered in printing the report.");
  act::menu("Print...");

  // No file name stands for a cancelled dialog, after which no message is expected.
  user.expect_file_dialog(std::nullopt);
  act::menu("Print...");

  // A printer that is not installed leads to a request for a file, just as having no printer does.
  dw::current_page_setup().printer = "One that has been removed";
  EXPECT_THAT(printed(), ElementsAre(has_text("Page 1 of 1")));
}

ON_EMBEDDED_ENGINE(history_pages);

}  // namespace
