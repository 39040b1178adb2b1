/*
 * Refuses database reads while sheets open, and checks how often the user is told and whether the
 * sheet recovers. A veto function on SQLCA sees each statement first and refuses it by returning
 * true; told_during() gathers the messages shown while an action runs. The veto must be taken off
 * again before a step that is meant to succeed.
 */
#include <QApplication>

#include "exam/question_bank/w_mt_load_exam.h"
#include "fault_test.h"

namespace {

using testing::Contains;
using testing::Not;

class failed_reads : public fault_test {};
ON_EMBEDDED_ENGINE(failed_reads);

// The database goes away at each of the reads with which a sheet opens, in turn.
TEST_P(failed_reads, bring_up_one_box_however_many_fail_while_a_sheet_opens) {
  const auto sheets = db.rows(R"(SELECT "window" FROM security_template WHERE control = 'window')");
  // With no sheets to open, the loop below would pass without testing anything.
  ASSERT_FALSE(sheets.empty());
  for (const sql::row& sheet : sheets) {
    const QString name = sheet.front().to_string();
    // `allowed` reads succeed before the rest fail. With a sheet that sends 3, the passes with 0,
    // 1 and 2 allowed each expect one message; the pass with 3 refuses nothing, expects none and
    // ends the loop, since 3 is less than the next value, 4.
    for (int allowed = 0, sent = 0; sent >= allowed; ++allowed) {
      sent = 0;
      SQLCA->veto = [&](const QString&) { return ++sent > allowed; };
      const QStringList told = told_during([&] { frame().of_open(name); });
      SQLCA->veto = nullptr;
      EXPECT_EQ(told.size(), sent > allowed ? 1 : 0)
          << name.toStdString() << " after " << allowed << " reads: " << told.join(" | ").toStdString();
      act::menu("Close");
    }
  }
}

// The category lists fail while the question bank opens, and again when first needed; then the server is
// back.
TEST_P(failed_reads, fill_a_list_that_failed_when_it_is_next_needed) {
  using tab_action = std::function<void(u_tab_load_exam&)>;
  using tab_part = std::function<const dw::datastore&(u_tab_load_exam&)>;
  const struct {
    const char* when;
    tab_action need;
    tab_part showing;
  } cases[] = {
      {"dropped down",
       [](u_tab_load_exam& tab) {
         act::pick(tab.dw_arg, 1, "category_id", "Encryption");
         // An empty list stays open, with nothing to pick.
         if (QApplication::activePopupWidget()) act::press(Qt::Key_Escape);
       },
       [](u_tab_load_exam& tab) -> const dw::datastore& { return tab.dw_arg; }},
      {"retrieved", [](u_tab_load_exam&) { act::menu("Open"); },
       [](u_tab_load_exam& tab) -> const dw::datastore& { return tab.dw_enquiry_list; }},
  };
  const auto categories_fail = [](const QString& statement) { return statement.contains("FROM category"); };
  for (const auto& [when, need, showing] : cases) {
    SQLCA->veto = categories_fail;
    EXPECT_EQ(told_during([&] { frame().of_open("w_mt_load_exam"); }).size(), 1) << when;
    u_tab_load_exam& tab = static_cast<w_mt_load_exam*>(frame().getactivesheet())->tab_exam;
    EXPECT_EQ(told_during([&] { need(tab); }).size(), 1) << when;
    // The list has failed again on this use, so the category's description cannot be shown yet.
    EXPECT_THAT(act::shown(showing(tab), "category_id"), Not(Contains("Encryption"))) << when;

    SQLCA->veto = nullptr;
    EXPECT_TRUE(told_during([&] { need(tab); }).empty()) << when;
    EXPECT_THAT(act::shown(showing(tab), "category_id"), Contains("Encryption")) << when;
    act::menu("Close");
  }
}

}  // namespace
