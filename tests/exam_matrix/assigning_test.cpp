/*
 * Moves questions from the lower list of unassigned ones into the list of the chosen exam, by
 * drag, double click or Return, and checks positions, selection and what is offered afterwards. An
 * assignment changes only the lists; the database follows at the save. Mouse events go to the
 * viewport of the lower list, at places computed from its rows. Tests of pointer_test run on the
 * embedded engine only, the others on both.
 */
#include <QTest>

#include "matrix_test.h"
#include "tests/support/mouse.h"

namespace {

using testing::ElementsAre;

class assigning_test : public matrix_test {
 protected:
  QPoint cell(int row, const QString& name = "question_desc") {
    return unassigned().object_rect(row, name).center();
  }

  void click_with(Qt::KeyboardModifiers keys, int row) {
    QTest::mouseClick(unassigned().viewport(), Qt::LeftButton, keys, cell(row));
  }

  // The drag must start on a selected row to take the whole selection along; the row only says
  // where the button goes down.
  void drag_up(int row) {
    mouse::drag(unassigned().viewport(), cell(row), &assigned(), assigned().rect().center());
    settle();
  }
};
ON_BOTH_ENGINES(assigning_test);

class pointer_test : public assigning_test {};
ON_EMBEDDED_ENGINE(pointer_test);

TEST_P(assigning_test, the_lists_follow_the_exam_and_the_category) {
  EXPECT_EQ(listed() + offered(), "");
  choose_exam("Alpha");
  EXPECT_EQ(listed(), "1:1 2:2 5:3");
  EXPECT_THAT(act::shown(assigned(), "question_desc"),
              ElementsAre("Question 1?", "Question 2?", "Question 3?"));
  // Questions 1 to 3 are assigned already, and question 9 is not offered because its category does
  // not exist.
  EXPECT_EQ(offered(), "4 5 6 7 8");

  choose_category("Scams");
  EXPECT_EQ(offered(), "4 6 8");
  EXPECT_EQ(sheet->dw_argument_assign_dddw.getitem(1, "description"), " Scams and Phishing");
  choose_category("[All]");
  EXPECT_EQ(offered(), "4 5 6 7 8");

  // A change of exam drops the category filter: all questions but Beta's own are offered, not just
  // the even ones.
  choose_category("Scams");
  choose_exam("Beta");
  EXPECT_EQ(offered(), "2 3 4 5 6 7 8");
}

TEST_P(assigning_test, dragged_questions_take_the_next_positions_in_the_order_shown) {
  choose_exam("Alpha");
  // The first click on the heading sorts upwards, the second downwards, so the rows read 8 7 6 5
  // 4. Rows 1, 2 and 4 are then questions 8, 7 and 5, and they take positions 6 to 8 after the
  // highest one, 5.
  for (int click = 0; click < 2; ++click) act::click(unassigned(), 0, "question_id_t");
  click_with({}, 1);
  click_with(Qt::ShiftModifier, 2);
  click_with(Qt::ControlModifier, 4);
  drag_up(2);
  EXPECT_EQ(listed(), "1:1 2:2 5:3 6:8 7:7 8:5");
  EXPECT_EQ(offered(), "6 4");
  EXPECT_EQ(assigned().getrow(), 6);
  EXPECT_EQ(unassigned().getselectedrow(), 0);
  EXPECT_EQ(stored(2), "1:1 2:2 5:3");

  act::menu("Save");
  EXPECT_EQ(stored(2), "1:1 2:2 5:3 6:8 7:7 8:5");
  EXPECT_THAT(act::shown(assigned(), "exam_question_id"), ElementsAre("1", "2", "3", "100", "101", "102"));
}

TEST_P(assigning_test, a_question_that_is_offered_again_is_not_assigned_twice) {
  choose_exam("Alpha");
  act::double_click(unassigned(), 1, "question_desc");
  // Question 4 is assigned but not saved, so reading the category again offers it once more. Of
  // the two rows dragged, 4 is refused with a message and 6 still gets the next position, 7.
  choose_category("Scams");
  click_with({}, 1);
  click_with(Qt::ShiftModifier, 2);
  user.expect_message("This value has alraedy been entered!");
  drag_up(1);
  EXPECT_EQ(listed(), "1:1 2:2 5:3 6:4 7:6");
}

TEST_P(assigning_test, rows_without_an_exam_are_not_saved) {
  choose_category("Accounts");
  EXPECT_EQ(offered(), "1 3 5 7");
  // Without an exam the list is empty, so question 3 gets position 1. The save refuses the row,
  // and the four rows of the setup remain.
  act::double_click(unassigned(), 2, "question_id");
  EXPECT_EQ(listed(), "1:3");
  user.expect_message("No exam has been selected!");
  act::menu("Save");
  EXPECT_EQ(db.count("exam_question"), 4);
}

TEST_P(pointer_test, only_a_drop_on_the_upper_list_or_a_double_click_on_a_row_assigns) {
  choose_exam("Alpha");
  mouse::drag(unassigned().viewport(), cell(1), &sheet->st_2, {5, 5});
  settle();
  // Row 0 is the heading, where a double click assigns nothing.
  act::double_click(unassigned(), 0, "question_id_t");
  EXPECT_EQ(assigned().rowcount(), 3);

  mouse::drag_over(unassigned().viewport(), cell(2), &assigned(), {50, 50});
  EXPECT_EQ(assigned().cursor().shape(), Qt::DragCopyCursor);
  mouse::release(&assigned(), {50, 50});
  settle();
  EXPECT_EQ(assigned().cursor().shape(), Qt::ArrowCursor);
  EXPECT_EQ(listed(), "1:1 2:2 5:3 6:5");

  // The drop took question 5 from row 2, so question 6 has moved up to that row, and Return
  // assigns it.
  act::press(Qt::Key_Return);
  EXPECT_EQ(listed(), "1:1 2:2 5:3 6:5 7:6");
}

TEST_P(pointer_test, a_label_describes_the_category_under_the_pointer) {
  choose_exam("Alpha");
  mouse::move(unassigned().viewport(), cell(2, "short_desc"));
  EXPECT_TRUE(sheet->st_pos.isVisible());
  EXPECT_EQ(sheet->st_pos.text(), "Accounts and Passwords");
  mouse::move(unassigned().viewport(), cell(2));
  EXPECT_FALSE(sheet->st_pos.isVisible());
  // Shows the label again first, so that the last move tests leaving the list and not just the
  // column.
  mouse::move(unassigned().viewport(), cell(2, "short_desc"));
  mouse::move(&assigned(), {50, 50});
  EXPECT_FALSE(sheet->st_pos.isVisible());
}

}  // namespace
