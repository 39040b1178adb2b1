#include "fault_test.h"

namespace {

class failed_reads : public fault_test {};
ON_EMBEDDED_ENGINE(failed_reads);

// The database goes away at each of the reads with which a sheet opens, in turn.
TEST_P(failed_reads, bring_up_one_box_however_many_fail_while_a_sheet_opens) {
  const auto sheets = db.rows(R"(SELECT "window" FROM security_template WHERE control = 'window')");
  ASSERT_FALSE(sheets.empty());
  for (const sql::row& sheet : sheets) {
    const QString name = sheet.front().to_string();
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

}  // namespace
