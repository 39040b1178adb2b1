/*
 * Edits the rows of an exam by hand and checks what is refused at entry, what only at the save,
 * and what reaches the database. Blank fields and shared positions are found at the save, which
 * also compares with the rows stored by then. Deletions wait for the save too, and a change of
 * exam asks about them first.
 */
#include "matrix_test.h"

namespace {

const QString modified_question = "You have made changes do you wish to save?";

class editing_test : public matrix_test {
 protected:
  void enter(int row, const QString& column, const QString& text) {
    act::type_into(assigned(), row, column, text);
    act::press(Qt::Key_Return);
  }

  void delete_row(int row) {
    act::click(assigned(), row, "question_desc");
    act::menu("Delete");
  }
};
ON_BOTH_ENGINES(editing_test);

TEST_P(editing_test, new_rows_are_numbered_checked_and_saved_under_the_exam) {
  user.expect_message("Please select an exam to add a new question!");
  act::menu("New");
  choose_exam("Alpha");
  act::menu("New");
  act::menu("New");
  // The highest position is 5, so the new rows get 6 and 7 and have no question yet.
  EXPECT_EQ(listed(), "1:1 2:2 5:3 6: 7:");

  user.expect_message("This value has alraedy been entered!");
  // Question 2 is in the list already and 77 does not exist; 8 is accepted and brings its
  // description along.
  enter(4, "question_id", "2");
  user.expect_message("Please enter or select a question from the list.");
  enter(4, "question_id", "77");
  enter(4, "question_id", "8");
  EXPECT_EQ(act::shown(assigned(), "question_desc")[3], "Question 8?");

  user.expect_message("Question Id field cannot be blank!");
  act::menu("Save");
  // A refused save puts the cursor on the faulty field. The second refusal relies on that: the 9
  // is typed without a click and lands in the empty position.
  EXPECT_EQ(assigned().getrow(), 5);
  EXPECT_EQ(assigned().getcolumnname(), "question_id");
  act::pick(assigned(), 5, "question_id", "4");
  enter(5, "exam_question_no", "");
  user.expect_message("Exam Question no field cannot be blank!");
  act::menu("Save");
  act::type("9");
  act::menu("Save");
  EXPECT_EQ(stored(2), "1:1 2:2 5:3 6:8 9:4");
}

TEST_P(editing_test, a_row_of_nothing_but_nulls_is_discarded) {
  choose_exam("A Quick");
  act::menu("New");
  EXPECT_EQ(listed(), "1:");
  // The suggested position was the last value in the row. Once it is gone, the save drops the row
  // instead of complaining about blank fields.
  enter(1, "exam_question_no", "");
  EXPECT_GE(sheet->pfc_save(), 0);
  EXPECT_EQ(listed() + stored(1), "");
}

TEST_P(editing_test, a_position_cannot_be_shared_but_two_can_be_swapped) {
  choose_exam("Alpha");
  // A swap passes through a state with position 2 in two rows, so the entry must be let through
  // and only the save may refuse it.
  enter(1, "exam_question_no", "2");
  user.expect_message("Position 2 is used twice in exam 2 (Alpha).");
  act::menu("Save");
  EXPECT_EQ(user.messages.back().title, "Duplicate");
  EXPECT_EQ(stored(2), "1:1 2:2 5:3");

  enter(2, "exam_question_no", "1");
  act::menu("Save");
  EXPECT_EQ(stored(2), "1:2 2:1 5:3");
  // The save also sorts the list again; in the old row order it would read 2:1 1:2.
  EXPECT_EQ(listed(), stored(2));
}

TEST_P(editing_test, what_another_user_saved_meanwhile_counts_as_a_duplicate) {
  choose_exam("Alpha");
  act::double_click(unassigned(), 1, "question_id");
  // The list does not know this row, so the clash on question 4 shows that the save reads the
  // database again. If that reading fails, nothing is saved either.
  db.execute("INSERT INTO exam_question VALUES (50, 2, 9, 4)");
  user.expect_message("Question 4 is used twice in exam 2 (Alpha).");
  act::menu("Save");

  fail_once("BETWEEN");
  user.expect_message("Error encountered when reading the exam matrix.");
  act::menu("Save");
  EXPECT_EQ(stored(2), "1:1 2:2 5:3 9:4");
}

TEST_P(editing_test, a_deletion_takes_one_row_at_the_save_and_frees_its_place) {
  // Gives Alpha a second row with question 3. Deleting row 4 must spare the one at position 5, so
  // the question alone cannot decide which row goes.
  db.execute("INSERT INTO exam_question VALUES (50, 2, 7, 3)");
  choose_exam("Alpha");
  act::click(assigned(), 4, "question_desc", Qt::RightButton);
  act::popup_menu("Delete");
  delete_row(1);
  EXPECT_EQ(stored(2), "1:1 2:2 5:3 7:3");
  // The row 2:2 becomes 1:1, exactly what the deleted row held. This can be saved because pending
  // deletions no longer count, and Beta's equal 1:1 stays untouched.
  enter(1, "exam_question_no", "1");
  enter(1, "question_id", "1");
  act::menu("Save");
  EXPECT_EQ(stored(2), "1:1 5:3");
  EXPECT_EQ(stored(3), "1:1");
}

TEST_P(editing_test, changing_the_exam_asks_about_pending_deletions) {
  choose_exam("Alpha");
  delete_row(1);
  user.expect_message(modified_question, reply::cancel);
  choose_exam("Beta");

  fail_once("COMMIT");
  user.expect_message(modified_question, reply::yes);
  user.expect_message("could not be saved");
  choose_exam("Beta");
  EXPECT_EQ(sheet->dw_argument_dddw.of_getexam(), 2);
  EXPECT_EQ(listed(), "2:2 5:3");

  act::menu("New");
  // The 8 is not confirmed with Return; the save before the change of exam must take it in all the
  // same.
  act::type("8");
  user.expect_message(modified_question, reply::yes);
  choose_exam("Beta");
  EXPECT_EQ(stored(2), "2:2 5:3 6:8");
  EXPECT_EQ(listed(), "1:1");

  delete_row(1);
  user.expect_message(modified_question, reply::no);
  choose_exam("Alpha");
  EXPECT_EQ(stored(3), "1:1");
  // Answering no has discarded the deletion, so nothing is left to save.
  EXPECT_EQ(sheet->pfc_save(), no_action);
}

TEST_P(editing_test, ids_of_a_failed_save_are_drawn_again) {
  choose_exam("Beta");
  act::double_click(unassigned(), 1, "question_id");
  fail_once("INSERT");
  user.expect_message("could not be saved");
  act::menu("Save");
  // The next number now differs from the one drawn for the failed save. A row that had kept its
  // first id would not be found under 200.
  db.execute("UPDATE key_sequence SET key_value = 200 WHERE key_name = 'matrix_id'");
  act::menu("Save");
  EXPECT_EQ(db.count("exam_question", "exam_question_id = 200 AND exam_id = 3 AND question_id = 2"), 1);
}

}  // namespace
