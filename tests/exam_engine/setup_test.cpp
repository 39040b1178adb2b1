/*
 * Checks the steps before an exam begins: finding, creating and deleting exams, setting their
 * options and loading the questions. The tests move between the pages of one sheet and read which
 * pages and menu commands are open, since these show what the sheet currently holds. Options take
 * effect on the sheet at once but reach the database only by a save. Messages are announced
 * beforehand, in the order in which the next steps raise them.
 */
#include "engine_test.h"

namespace {

class exam_setup : public engine_test {
 protected:
  static u_dw& catalogue(const exam_driver& exam) { return exam.tab().tabpage_enquiry.dw_enquiry_list; }

  // The number to be asked followed by the number available, as in "20 from 20".
  static QString questions_line(const exam_driver& exam) {
    return exam.options().getitem(1, "total_questions").to_string() +
           exam.options().describe("t_available_questions").content;
  }

  static QStringList question_order(const exam_driver& exam) {
    return act::shown(exam.start_page().dw_exam_question, "exam_question_no");
  }

  static QString offered_commands() {
    QStringList offered;
    // The result lists the commands in this order, whatever their order in the menu.
    for (const char* caption : {"New", "Open", "Save", "Delete"}) {
      if (act::menu_offers(caption)) offered << caption;
    }
    return offered.join(' ');
  }
};
ON_BOTH_ENGINES(exam_setup);

TEST_P(exam_setup, the_catalogue_finds_by_the_start_of_the_name_and_deletes_only_on_screen) {
  add_exam(db, {.questions = 3, .name = "Networks B"});
  add_exam(db, {.questions = 2, .name = "networks A", .options = "total_questions = 1000"});
  add_exam(db, {.questions = 0, .name = "On Networks"});
  exam_driver exam(user);
  EXPECT_EQ(questions_line(exam), "20 from 20");
  exam.load("On Networks");
  // An exam without questions can be opened for its options, but page 3, the start, stays closed.
  EXPECT_EQ(exam.enabled_pages(), "12");

  // Matches "networks A" and "Networks B" whatever their case, but not "On Networks", where the
  // letters are not at the start.
  act::type_into(exam.tab().tabpage_enquiry.dw_arg, 1, "exam_name", "net");
  act::menu("Open");
  EXPECT_THAT(act::shown(catalogue(exam), "exam_name"), ElementsAre("networks A", "Networks B"));
  // The exam asks for 1000 questions but has two, and the smaller number is shown.
  EXPECT_EQ(questions_line(exam), "2 from 2");
  act::menu("Delete");
  // After "networks A" is gone the next line is current and its exam is loaded.
  EXPECT_EQ(questions_line(exam), "3 from 3");
  act::menu("Delete");
  user.expect_message("Select a row for deletion.");
  act::menu("Delete");
  act::menu("Close");
  // All four exams are still stored: deleting from the list and closing the sheet do not touch the
  // table.
  EXPECT_EQ(db.count("exam"), 4);
}

TEST_P(exam_setup, menu_and_pages_follow_the_attempt) {
  exam_driver exam = load_exam({.questions = 2});
  EXPECT_EQ(offered_commands(), "New Open Delete");
  EXPECT_EQ(exam.enabled_pages(), "123");
  exam.go_to(page::exam_options);
  EXPECT_EQ(offered_commands(), "Save");
  exam.go_to(page::start_exam);
  EXPECT_EQ(offered_commands(), "");
  // The pages are listed by number. With the start the catalogue closes and the pages of the
  // attempt open.
  EXPECT_EQ(exam.enabled_pages(), "23456");
  EXPECT_TRUE(act::menu_offers("Getting Started Tutorial"));
  exam.grade();
  exam.go_to(page::history);
  EXPECT_EQ(offered_commands(), "Delete");
  act::menu("Clear");
  EXPECT_EQ(exam.enabled_pages(), "1");
  EXPECT_EQ(catalogue(exam).rowcount(), 0);
}

TEST_P(exam_setup, a_new_exam_needs_a_name_and_is_listed_once_it_is_saved) {
  exam_driver exam(user);
  act::menu("New");
  // Three ways to fail to leave the new exam: cancelling, saving without a name and a failing
  // commit. Each must keep it on the options page with what was typed.
  user.expect_message("save changes", reply::cancel);
  exam.go_to(page::enquiry);
  user.expect_message("save changes", reply::yes);
  user.expect_message("The exam name is mandatory.");
  exam.go_to(page::enquiry);
  act::type("Mine");
  fail_once("COMMIT");
  user.expect_message("save changes", reply::yes);
  user.expect_message("could not be saved");
  exam.go_to(page::enquiry);
  EXPECT_EQ(exam.tab().selectedtab(), page::exam_options);

  user.expect_message("save changes", reply::yes);
  exam.go_to(page::enquiry);
  // The list has to show the new exam without being asked for again.
  EXPECT_THAT(act::shown(catalogue(exam), "exam_name"), ElementsAre("A Quick Start Exam", "Mine"));
  EXPECT_EQ(db.count("exam", "exam_id = 2 AND passing_score = 75 AND total_questions = 1000"), 1);
  exam.load("A Quick Start Exam");
  EXPECT_EQ(exam.enabled_pages(), "123");
}

TEST_P(exam_setup, a_dropped_new_exam_is_forgotten) {
  exam_driver exam = load_exam({});
  act::menu("New");
  user.expect_message("save changes", reply::no);
  exam.go_to(page::enquiry);

  exam.go_to(page::exam_options);
  // The dropped exam must no longer be the target: this click and the later save belong to the
  // exam loaded before it.
  act::click(exam.options(), 1, "show_category");
  exam.go_to(page::start_exam);
  EXPECT_EQ(exam.title(), " Question No: 1 of 10: [Accounts and Passwords]");
  exam.go_to(page::exam_options);
  act::menu("Save");
  EXPECT_EQ(catalogue(exam).rowcount(), 2);
  EXPECT_EQ(db.count("exam", "exam_name = 'Test Exam' AND show_category = 'Y'"), 1);
}

TEST_P(exam_setup, presets_reorder_the_questions_and_are_stored_only_on_request) {
  // More than the 400 questions that the exam preset asks for, so that the limit shows.
  exam_driver exam = load_exam({.questions = 450});
  const QStringList matrix_order = question_order(exam);
  exam.go_to(page::exam_options);
  user.expect_message("similar to Exam conditions");
  act::click(exam.options(), 1, "cb_exam");
  const QStringList shuffled = question_order(exam);
  EXPECT_NE(shuffled, matrix_order);
  EXPECT_EQ(questions_line(exam), "400 from 450");
  act::click(exam.options(), 1, "random_questions");
  EXPECT_EQ(question_order(exam), matrix_order);
  // The shuffled order comes back exactly, so switching the option off and on draws no new one.
  act::click(exam.options(), 1, "random_questions");
  EXPECT_EQ(question_order(exam), shuffled);

  // The preset has changed the sheet only; the table follows when the settings are saved by their
  // button.
  EXPECT_EQ(db.count("exam", "random_answers = 'Y'"), 0);
  user.expect_message("Save the current settings");
  act::click(exam.options(), 1, "cb_save");
  EXPECT_EQ(
      db.count("exam",
               "random_answers = 'Y' AND timer = 'Y' AND live_score = 'N' AND disable_answers_tab = 'Y' "
               "AND total_questions = 400"),
      1);

  user.expect_message("mode for studying");
  act::click(exam.options(), 1, "cb_learn");
  // The other preset undoes the shuffling of both questions and answers.
  EXPECT_EQ(question_order(exam), matrix_order);
  EXPECT_THAT(exam.answers(), ElementsAre("Right", "Wrong 2", "Wrong 3", "Wrong 4"));
}

TEST_P(exam_setup, tab_passes_the_mode_buttons_by_and_their_access_keys_press_them) {
  exam_driver exam = load_exam({});
  exam.go_to(page::exam_options);
  // Key presses go to the widget with the focus, so the form must have it before the keys mean
  // anything.
  ASSERT_TRUE(exam.options().isAncestorOf(frame().focusWidget()));
  EXPECT_EQ(exam.options().getcolumnname(), "exam_name");
  act::press(Qt::Key_Tab);
  // The mode buttons are left out on the way forward, and going back must skip them too.
  EXPECT_EQ(exam.options().getcolumnname(), "live_score");
  act::press(Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(exam.options().getcolumnname(), "exam_name");
  user.expect_message("mode for studying", reply::cancel);
  act::press(Qt::Key_L, Qt::AltModifier);
}

TEST_P(exam_setup, options_are_bounded_and_fixed_by_the_start) {
  exam_driver exam = load_exam({.questions = 5});
  const auto ask = [&](const QString& number) {
    act::type_into(exam.options(), 1, "total_questions", number);
    act::press(Qt::Key_Tab);
  };
  exam.go_to(page::exam_options);
  user.expect_message("Value can not exceed total questions available.");
  ask("6");
  user.expect_message("not a valid entry");
  ask("many");
  // Zero is accepted and means all the questions, as the title with its 5 shows.
  ask("0");
  exam.go_to(page::start_exam);
  EXPECT_EQ(exam.title(), " Question No: 1 of 5:");

  exam.go_to(page::exam_options);
  // One refusal for each of the three changes that follow. The preset button has a message of its
  // own.
  for (int refusal = 0; refusal < 3; ++refusal)
    user.expect_message("can not be changed after exam has started.");
  ask("3");
  act::click(exam.options(), 1, "random_questions");
  act::click(exam.options(), 1, "random_answers");
  user.expect_message("can not be set once an exam has been started!");
  act::click(exam.options(), 1, "cb_exam");
  // The refused clicks must also leave the value as it was.
  EXPECT_EQ(exam.options().getitem(1, "random_answers"), "N");
}

TEST_P(exam_setup, clock_fields_open_only_when_they_count) {
  exam_driver exam = load_exam({});
  u_dw& form = exam.options();
  // Moving to a column succeeds only if it can be edited, so this both asks and goes there.
  const auto editable = [&](const QString& column) { return form.setcolumn(column) == success; };
  exam.go_to(page::exam_options);
  EXPECT_FALSE(editable("timer_type") || editable("timer_value"));
  act::click(form, 1, "timer");
  EXPECT_TRUE(editable("timer_type") && !editable("timer_value"));
  // The value counts only for a countdown, so the field opens with this choice. The clock shows
  // the empty value at once.
  act::pick(form, 1, "timer_type", "Countdown");
  EXPECT_EQ(exam.start_page().st_timer.text(), " 00:00:00");
  // Digits alone fill the time mask: 01, 30 and 15.
  act::type_into(form, 1, "timer_value", "013015");
  exam.go_to(page::start_exam);
  EXPECT_EQ(exam.start_page().st_timer.text(), " 01:30:15");
}

TEST_P(exam_setup, a_failed_load_leaves_nothing_to_start) {
  add_exam(db, {});
  exam_driver exam(user);
  fail_once("FROM exam_question m");
  user.expect_message("Error in retrieving exam question.");
  exam.load();
  // The exam was found but its questions were not, so the start page must stay closed.
  EXPECT_EQ(exam.enabled_pages(), "12");

  exam.load("A Quick Start Exam");
  // Removed behind the sheet's back while another exam is loaded. The failed load must not leave
  // that other exam ready to start.
  db.execute("DELETE FROM exam WHERE exam_name = 'Test Exam'");
  exam.load();
  EXPECT_EQ(exam.enabled_pages(), "1");
}

}  // namespace
