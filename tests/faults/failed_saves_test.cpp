// Each way of saving, with each of the statements that a clean run shows made to fail in turn.
#include <QRegularExpression>

#include "dravo/lookup/w_maint_lookupcodes.h"
#include "exam/matrix/w_maint_exam_matrix.h"
#include "exam/question_bank/w_mt_load_exam.h"
#include "fault_test.h"
#include "system/navigation_objects/w_sec_object_allocation.h"
#include "system/navigation_objects/w_sec_object_maintenance.h"
#include "system/parameters/w_mt_parameters.h"
#include "system/users/w_sec_usergroup_maint.h"
#include "tests/support/items.h"

namespace {

using page = exam_driver::page;
using testing::IsEmpty;

// One scenario for try_each_fault(). Both functions are called many times, with a new start for
// each run, so they must not rely on anything left from an earlier one. `save` may also be called
// twice in a run, the second time as a retry on the same sheet.
struct way_of_saving {
  std::function<void()> edit;  // opens the sheet, and leaves changes pending in it
  std::function<void()> save = [] { act::menu("Save"); };
  bool ends_when_stored = false;  // after which the same action would mean something else
  // Messages allowed for one failure, not counting those that a clean run shows too.
  int most_complaints = 1;
  QString dispensable;  // part of a statement whose failure the save can ignore
};

// Runs a scenario once without faults to learn its statements and its stored result, then repeats
// it with statements refused. A failed save must tell the user, leave no transaction open, store
// all or nothing, and succeed when the same action is tried again on the open sheet.
class failed_save : public fault_test {
 protected:
  // Left empty because the runs set themselves up: log_on() for the clean one, start_afresh() for
  // the faulty ones.
  void SetUp() override {}

  void try_each_fault(const way_of_saving& way) {
    const clean_run clean = run_cleanly(way);
    ASSERT_THAT(clean.statements, testing::Contains("COMMIT"));
    // Equal contents would mean that the scenario saved nothing, and the checks for a half-stored
    // save would then prove nothing.
    ASSERT_NE(clean.before, clean.after);
    for (int index = 0; index < clean.statements.size() && !HasFailure(); ++index) {
      SCOPED_TRACE(QString("statement %1: %2").arg(index + 1).arg(clean.statements[index]).toStdString());
      // The same index twice refuses that statement alone. A clean run of 5 statements gives 5
      // such tries, and on SQLite 5 more in which the rest fail too.
      try_fault(way, clean, index, index);
      // A database that stays away. What the windows make of that does not depend on the engine.
      SCOPED_TRACE("and all after it");
      if (GetParam() == sql::engine::sqlite) try_fault(way, clean, index, std::numeric_limits<int>::max());
    }
  }

  exam_driver& open_exam() {
    add_exam(db, short_exam);
    // Called anew in each run, so emplace() puts a new driver in place of the one from the run
    // before.
    return exam.emplace(user);
  }

  std::optional<exam_driver> exam;

 private:
  struct clean_run {
    QStringList statements, told, before, after;
  };

  clean_run run_cleanly(const way_of_saving& way) {
    log_on();
    way.edit();
    // Taken after the edit, so rows that the edit itself commits, such as the exam, belong to the
    // starting state and only the save makes the difference.
    clean_run run{.before = contents()};
    SQLCA->veto = [&](const QString& statement) {
      run.statements << statement.simplified();
      // Returning false lets the statement through, so this veto only records.
      return false;
    };
    run.told = told_during(way.save);
    SQLCA->veto = nullptr;
    run.after = contents();
    RecordProperty("statements", static_cast<int>(run.statements.size()));
    return run;
  }

  void try_fault(const way_of_saving& way, const clean_run& clean, int first, int last) {
    const auto complaints_in = [&](QStringList told) {
      // Messages that the clean run showed too are not about the fault.
      told.removeIf([&](const QString& text) { return clean.told.contains(text); });
      return told;
    };
    start_afresh();
    way.edit();
    int sent = 0;
    // `sent` counts from 1, while `first` and `last` count from 0. With both at 2, the third
    // statement makes `sent` 3 and is refused; for the fourth, 3 <= 2 is false and it passes.
    SQLCA->veto = [&](const QString&) { return ++sent > first && sent - 1 <= last; };
    const QStringList told = told_during(way.save);
    SQLCA->veto = nullptr;

    const QStringList complaints = complaints_in(told);
    const bool dispensable = !way.dispensable.isEmpty() && clean.statements[first].contains(way.dispensable);
    EXPECT_TRUE(!complaints.isEmpty() || dispensable) << "The user was not told";
    EXPECT_LE(complaints.size(), way.most_complaints) << complaints.join(" | ").toStdString();
    EXPECT_FALSE(SQLCA->in_transaction());

    // A refused statement need not undo the save: one sent after the COMMIT leaves everything
    // stored. Anything short of the full result must equal the state before.
    const bool stored = contents() == clean.after;
    if (!stored) {
      EXPECT_THAT(differences(clean.before), IsEmpty()) << "Half of the save was stored";
      EXPECT_TRUE(told.endsWith(complaints.value(complaints.size() - 1))) << "The last word was of success";
    }
    if (stored && way.ends_when_stored) return;
    // After a failure the sheet must still hold its changes, so that repeating the action finishes
    // the save. If the first try did store, the repeat must change nothing more.
    EXPECT_THAT(complaints_in(told_during(way.save)), IsEmpty()) << "on the retry";
    EXPECT_THAT(differences(clean.after), IsEmpty()) << "after the retry";
  }

  // Every committed row and login, as sorted lines without the time of day.
  QStringList contents() {
    // Runs take place at different moments, so stored times would make equal contents look
    // different.
    static const QRegularExpression moment(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");
    const bool embedded = GetParam() == sql::engine::sqlite;
    QStringList sources{embedded ? "(SELECT name, in_pos FROM database_logins) AS logins"
                                 : "(SELECT rolname::text FROM pg_roles) AS logins"};
    for (const sql::row& table : db.rows(
             embedded ? "SELECT name FROM sqlite_master WHERE type = 'table' AND name <> 'database_logins'"
                      : "SELECT tablename::text FROM pg_tables WHERE schemaname = current_schema")) {
      sources << table.front().to_string();
    }
    QStringList lines;
    for (const QString& source : sources) {
      for (const sql::row& row : db.rows("SELECT * FROM " + source)) {
        QString line = source;
        // The source name in front keeps equal rows of different tables apart, and NULL is written
        // out to differ from an empty string.
        for (const scalar& value : row) line += u'|' + value.as_string().value_or("NULL");
        lines << line.remove(moment);
      }
    }
    // The queries ask for no row order, and set_symmetric_difference() needs both its ranges
    // sorted.
    lines.sort();
    return lines;
  }

  // Gives the rows found on one side only, so a changed row appears as two lines, its old and its
  // new form.
  QStringList differences(const QStringList& expected) {
    QStringList lines;
    std::ranges::set_symmetric_difference(contents(), expected, std::back_inserter(lines));
    return lines;
  }
};
ON_BOTH_ENGINES(failed_save);

TEST_P(failed_save, grading) {
  try_each_fault({.edit = [&] { take_short_exam(open_exam()); },
                  .save = [&] { act::click(exam->start_page().cb_end); }});
}

TEST_P(failed_save, closing_an_attempt) {
  try_each_fault({.edit = [&] { take_short_exam(open_exam()); }, .save = [] { act::menu("Close"); }});
}

TEST_P(failed_save, deleting_from_the_history) {
  // The attempt is finished and stored within the edit, so the save under test is just the
  // deletion that Close writes.
  const auto edit = [&] {
    take_short_exam(open_exam());
    act::click(exam->start_page().cb_end);
    exam->go_to(page::history);
    act::click(exam->history(), 1, "exam_exam_name");
    act::menu("Delete");
  };
  try_each_fault({.edit = edit, .save = [] { act::menu("Close"); }});
}

TEST_P(failed_save, options) {
  try_each_fault({.edit = [&] {
    open_exam().load();
    exam->go_to(page::exam_options);
    act::click(exam->options(), 1, "random_answers");
    act::type_into(exam->options(), 1, "passing_score", "60");
  }});
}

TEST_P(failed_save, a_new_exam) {
  try_each_fault({.edit = [&] {
    open_exam();
    act::menu("New");
    act::type("Mine");
  }});
}

TEST_P(failed_save, a_question_with_its_answers) {
  try_each_fault({.edit = [&] {
    u_tab_load_exam& bank = open_sheet<w_mt_load_exam>().tab_exam;
    act::select_page(bank, u_tab_load_exam::detail_page);
    act::type_into(bank.dw_exam_question, 1, "question_desc", "Why?");
    act::select_page(bank, u_tab_load_exam::answer_page);
    act::type_into(bank.dw_answer_edit, 1, "answer_desc", "Changed");
    act::click(bank.dw_answer_edit, 4, "answer_desc");
    // Together with the changed texts, deleting answer 4 and adding a new one in its place makes a
    // single save update, delete and insert.
    act::menu("Delete");
    act::menu("New");
    act::type("4");
    act::type_into(bank.dw_answer_edit, 4, "answer_desc", "New");
  }});
}

TEST_P(failed_save, imported_questions) {
  try_each_fault({.edit = [&] {
    open_sheet<w_mt_load_exam>();
    // One line brings its id and the other leaves it empty, so both ways of numbering a question
    // are covered.
    user.expect_file_dialog(
        file_with("question_id\tquestion_desc\tno_of_answers\tdisplay_type\tcategory_id\texplanation\n"
                  "500\tOwn id\t1\t1\t1\n\tDrawn id\t1\t1\t1\n"));
    act::menu("Import File");
  }});
}

TEST_P(failed_save, imported_answers) {
  const auto edit = [&] {
    act::select_page(open_sheet<w_mt_load_exam>().tab_exam, u_tab_load_exam::answer_page);
  };
  const auto import = [&] {
    // The import may stop before it asks for the file.
    ui::dialogs().choose_file = [&](const ui::file_request&) {
      return file_with(
          "answer_id\tanswer_desc\tquestion_id\tcorrect_answer\tanswer_order\n"
          "500\tOwn id\t1\tN\t5\n\tDrawn id\t2\tN\t5\n");
    };
    act::menu("Import File");
  };
  // The import stores at once, with no Save. A second one would bring the same rows again, with id
  // 500 already taken, so there is no retry once they are stored.
  try_each_fault({.edit = edit, .save = import, .ends_when_stored = true});
}

TEST_P(failed_save, the_matrix) {
  try_each_fault({.edit = [&] {
    add_exam(db, short_exam);
    auto& sheet = open_sheet<w_maint_exam_matrix>();
    act::pick(sheet.dw_argument_dddw, 1, "exam_id", short_exam.name);
    act::click(sheet.dw_maintenance, 1, "question_desc");
    act::menu("Delete");
    act::double_click(sheet.dw_unassigned, 1, "question_id");
    act::type_into(sheet.dw_maintenance, 1, "exam_question_no", "9");
  }});
}

// The sheet names the step that failed, and then says that the whole has.
TEST_P(failed_save, users_and_groups) {
  const auto edit = [&] {
    db.execute("INSERT INTO security_users VALUES ('ann', 'Ann', 0, 0)");
    auto& sheet = open_sheet<w_sec_usergroup_maint>();
    items::click(sheet.tv_groups, items::nowhere);
    user.expect_dialog<w_pfcsecurity_edituser>([](w_pfcsecurity_edituser& dialog) {
      act::type("staff");
      act::type_into(dialog.dw_user, 1, "description", "Staff");
      act::press(Qt::Key_Return);
    });
    act::menu("Add Item");
    items::click(sheet.tv_users, "Ann");
    user.expect_dialog<w_pfcsecurity_edituser>([](w_pfcsecurity_edituser& dialog) {
      act::type_into(dialog.dw_user, 1, "description", "Anne");
      act::press(Qt::Key_Return);
    });
    act::menu("Edit Item");
    // The trees are searched by the descriptions typed above, so the drag has to follow both
    // dialogs.
    items::drag(sheet.tv_users, "Anne", sheet.tv_groups, "Staff");
  };
  try_each_fault({.edit = edit, .save = [] { act::menu("Close"); }, .most_complaints = 2});
}

TEST_P(failed_save, deleting_a_group_with_its_login) {
  const auto edit = [&] {
    db.execute("INSERT INTO security_groupings VALUES ('students', 'dravo')");
    items::click(open_sheet<w_sec_usergroup_maint>().tv_groups, "Students");
  };
  // The dialog is expected inside the action, as a retry opens it a second time.
  const auto remove = [&] {
    user.expect_dialog<w_pfcsecurity_edituser>(
        [](w_pfcsecurity_edituser& dialog) { act::click(dialog.cb_ok); });
    act::menu("Delete Item");
  };
  try_each_fault({.edit = edit, .save = remove, .ends_when_stored = true});
}

TEST_P(failed_save, a_navigation_object_with_its_allocations) {
  const auto edit = [&] {
    auto& sheet = open_sheet<w_sec_object_maintenance>();
    items::click(sheet.tv_1, "Take an Exam");
    act::type_into(sheet.dw_maint, 1, "window", "w_other");
  };
  // The table's own constraints stand behind the search for duplicates.
  try_each_fault({.edit = edit, .dispensable = "count(1) FROM security_template"});
}

// The press reads the object, and the drop is another action.
TEST_P(failed_save, moving_a_navigation_object) {
  // Captured by reference, so the save uses the sheet that the latest edit opened.
  w_sec_object_maintenance* sheet = nullptr;
  try_each_fault({.edit = [&] { sheet = &open_sheet<w_sec_object_maintenance>(); },
                  .save = [&] { items::drag(sheet->tv_1, "Take an Exam", sheet->tv_1, "Reports"); },
                  .ends_when_stored = true,
                  .most_complaints = 2});
}

class failed_allocation : public failed_save {
 protected:
  void open_for_students() {
    sheet = &open_sheet<w_sec_object_allocation>();
    choose_students();
  }

  // The sheet forgets a name whose objects it cannot read.
  void drag(u_tv& from, const QString& label, u_tv& to) {
    if (sheet->dw_args.getitem(1, "group_name").is_null()) choose_students();
    items::drag(from, label, to, "Study");
  }

  void choose_students() { act::pick(sheet->dw_args, 1, "group_name", "students"); }

  w_sec_object_allocation* sheet = nullptr;
};
// Tests of a derived fixture form a suite of their own, which has to be given its engines
// separately.
ON_BOTH_ENGINES(failed_allocation);

TEST_P(failed_allocation, granting) {
  try_each_fault({.edit = [&] { open_for_students(); },
                  .save = [&] { drag(sheet->tv_2, "Question Bank", sheet->tv_1); },
                  .ends_when_stored = true});
}

TEST_P(failed_allocation, withdrawing) {
  try_each_fault({.edit = [&] { open_for_students(); },
                  .save = [&] { drag(sheet->tv_1, "Exams", sheet->tv_2); },
                  .ends_when_stored = true});
}

TEST_P(failed_save, parameters) {
  try_each_fault({.edit = [&] {
    parameters_form& form = open_sheet<w_mt_parameters>().dw_parameter;
    act::pick(form, 1, "address", "Postal");
    act::type_into(form, 1, "postal_addr3", "The last setting");
  }});
}

TEST_P(failed_save, lookup_values) {
  try_each_fault({.edit = [&] {
    u_dw& grid = open_sheet<w_maint_lookupcodes>().dw_maintenance;
    act::click(grid, 1, "description");
    act::menu("Delete");
    // After the deletion row 1 is the former second row, so this changes a row that stays.
    act::type_into(grid, 1, "description", "Changed");
    act::menu("New");
    act::type("DELIVERY");
  }});
}

}  // namespace
