/*
 * Edits the answers of a question through the grid and menu, then checks the database, the answer
 * display and the preview against each other. The tests cover what a save refuses, what happens to
 * unsaved answers when the user moves to another question, and stored data that breaks the rules.
 * Database failures are injected with fail_once just before the step that should meet them.
 */
#include "bank_test.h"

namespace {

using testing::ElementsAre;

// On the Answer page of question 1, whose third answer is the correct one.
class answer_page : public bank_test {
 protected:
  void SetUp() override {
    bank_test::SetUp();
    // A skipped base set-up may have left no sheet open, and turning a page goes through it.
    if (!IsSkipped()) turn_to(page::answer_page);
  }

  u_dw& display() const { return tab().dw_exam_answers; }
};
ON_BOTH_ENGINES(answer_page);

class answer_entry : public answer_page {};
ON_EMBEDDED_ENGINE(answer_entry);

TEST_P(answer_page, saved_answers_show_on_every_page) {
  act::click(answers(), 4, "answer_desc");
  act::menu("Delete");
  // This takes the flag off the third answer, so that the new fourth one can be the only correct
  // answer.
  act::click(answers(), 3, "correct_answer");
  act::menu("New");
  act::type("4");
  act::type_into(answers(), 4, "answer_desc", "A new one");
  act::click(answers(), 4, "correct_answer");
  // The second new row stays empty, and the saved rows below show that it is left out.
  act::menu("New");
  // The first save fails and the second must do the whole work again. The new answer gets 81, the
  // id after the 80 shipped ones.
  fail_once("INSERT INTO");
  user.expect_message("could not be saved");
  act::menu("Save");
  act::menu("Save");

  EXPECT_THAT(
      db.rows("SELECT answer_id, correct_answer FROM answer WHERE question_id = 1 ORDER BY answer_order"),
      ElementsAre(sql::row{1, "N"}, sql::row{2, "N"}, sql::row{3, "N"}, sql::row{81, "Y"}));
  EXPECT_EQ(db.count("question"), shipped_questions);
  EXPECT_EQ(display().getitem(1, "display_answer_rb"), "4");
  EXPECT_EQ(previewed_answer(), "D)A new one");
}

TEST_P(answer_entry, answers_need_an_order_of_their_own_a_text_and_the_right_flags) {
  act::type_into(answers(), 1, "answer_order", "2");
  user.expect_message("This value has alraedy been entered!");
  act::press(Qt::Key_Tab);
  act::type_into(answers(), 1, "answer_order", "first");
  act::press(Qt::Key_Tab);
  EXPECT_THAT(act::shown(answers(), "answer_order"), ElementsAre("1", "2", "3", "4"));

  act::click(answers(), 3, "answer_desc");
  // The third answer is the only correct one, so deleting it is refused and the count stays at 4.
  user.expect_message("Their must be 1 correct answers flagged.");
  act::menu("Delete");
  EXPECT_EQ(answers().rowcount(), 4);

  act::menu("New");
  act::click(answers(), 5, "correct_answer");
  // The save is given from another page. The text typed afterwards lands in the missing field
  // because the refused save has moved there: first the order, then the description.
  turn_to(page::detail_page);
  user.expect_message("Order field must be entered.");
  act::menu("Save");
  act::type("5");
  user.expect_message("Answer description must be entered.");
  act::menu("Save");
  act::type("Also right");
  user.expect_message("Their must be 1 correct answers flagged.");
  act::menu("Save");
  EXPECT_EQ(db.count("answer"), shipped_answers);

  turn_to(page::detail_page);
  // Two flagged answers are refused while the question asks for one. Raising the number to 2 lets
  // the same answers through.
  act::type_into(form(), 1, "no_of_answers", "2");
  act::menu("Save");
  EXPECT_EQ(db.count("answer", "question_id = 1 AND correct_answer = 'Y'"), 2);
  EXPECT_EQ(display().describe("display_answer_rb").edit.codes.size(), 5);
}

TEST_P(answer_entry, leaving_a_question_asks_about_its_unsaved_answers) {
  // Tries to go to the next question with the given reply, and returns the rows of list and form,
  // which must agree. A set veto means that a save will fail, so its message is expected too.
  const auto leave = [&](int answer) {
    user.expect_message("You have made changes do you wish to save?", answer);
    if (answer == reply::yes && SQLCA->veto) user.expect_message("could not be saved");
    turn_to(page::detail_page);
    act::click(tab().cb_next);
    return std::tuple(list().getrow(), form().getrow());
  };
  act::type_into(answers(), 1, "answer_desc", "Kept");
  EXPECT_EQ(leave(reply::cancel), std::tuple(1, 1));
  fail_once("COMMIT");
  EXPECT_EQ(leave(reply::yes), std::tuple(1, 1));
  // Cleared here because the lambda would otherwise expect another failure message.
  SQLCA->veto = nullptr;
  EXPECT_EQ(leave(reply::yes), std::tuple(2, 2));
  EXPECT_EQ(db.count("answer", "answer_desc = 'Kept' AND question_id = 1"), 1);

  turn_to(page::answer_page);
  act::type_into(answers(), 1, "answer_desc", "Dropped");
  turn_to(page::enquiry_page);
  // Cancelling the search keeps the unsaved answer, so leaving the question asks about it once
  // more.
  user.expect_message("do you wish to save?", reply::cancel);
  act::menu("Open");
  EXPECT_EQ(leave(reply::no), std::tuple(3, 3));
  EXPECT_EQ(sheet->pfc_save(), no_action);
}

TEST_P(answer_page, odd_answers_still_show_and_a_failed_read_shows_none) {
  // The third value is the question: number 4 now has six answers, two of them of order 2 and
  // three flagged. The preview still gives its own answer.
  db.execute("INSERT INTO answer VALUES (200, 'Same order', 4, 'Y', 2), (201, 'Also flagged', 4, 'Y', 3)");
  // A lower-case flag does not count as correct, so the preview of question 2 is empty.
  db.execute("UPDATE answer SET correct_answer = 'y' WHERE question_id = 2");
  list().scrolltorow(4);
  EXPECT_EQ(previewed_answer(), "B)Her public key");
  EXPECT_EQ(answers().rowcount(), 6);
  list().scrolltorow(2);
  turn_to(page::detail_page);
  EXPECT_EQ(previewed_answer(), "");

  fail_once("MIN(");
  user.expect_message("Error in retrieving question answers.");
  act::click(tab().cb_next_preview);
  // Neither grid may go on showing the answers of the previous question.
  EXPECT_EQ(display().rowcount() + answers().rowcount(), 0);
}

}  // namespace
