/*
 * Empties one exam or all of them through the Delete All dialog, and checks the database and the
 * sheet after success, failure and refusal. The dialog runs inside the menu call, so its clicks
 * are handed over beforehand as a function, and the messages are announced in the order in which
 * they appear.
 */
#include "exam/matrix/w_resp_delete_all_matrix.h"
#include "matrix_test.h"

namespace {

using dialog = w_resp_delete_all_matrix;

class delete_all_test : public matrix_test {
 protected:
  // `then` is the message that follows the confirmation, if any.
  void delete_all(u_cbx dialog::* option, const QString& then = {}) {
    user.expect_dialog<dialog>([option](dialog& open) {
      act::click(open.*option);
      act::click(open.cb_ok);
    });
    // The confirmation names the ticked option, so a mix-up of the two boxes would show here.
    user.expect_message(
        option == &dialog::cbx_all ? "delete all exams from the system?" : "delete the current exam?",
        reply::yes);
    if (!then.isEmpty()) user.expect_message(then);
    act::menu("Delete All");
  }
};
ON_BOTH_ENGINES(delete_all_test);

TEST_P(delete_all_test, one_exam_or_all_are_emptied_and_the_sheet_is_reset) {
  // The missing exam is noticed only after the question has been confirmed.
  delete_all(&dialog::cbx_current, "No exam has been selected!");
  choose_exam("Alpha");
  // Leaves an unsaved row in the list, which must vanish with the rest without a question about
  // saving.
  act::double_click(unassigned(), 1, "question_id");
  delete_all(&dialog::cbx_current);
  EXPECT_EQ(stored(2), "");
  EXPECT_EQ(stored(3), "1:1");
  EXPECT_EQ(listed() + offered(), "");
  EXPECT_EQ(sheet->dw_argument_dddw.of_getexam(), std::nullopt);

  delete_all(&dialog::cbx_all);
  EXPECT_EQ(db.count("exam_question"), 0);
  // Only the assignments go, whatever the confirmation says; the three exams themselves stay.
  EXPECT_EQ(db.count("exam"), 3);
}

TEST_P(delete_all_test, a_failure_leaves_the_rows_and_the_sheet_as_they_were) {
  choose_exam("Alpha");
  for (const char* failing : {"DELETE", "COMMIT"}) {
    fail_once(failing);
    delete_all(&dialog::cbx_current, "Error encountered when deleting current exam.");
    // The failed deletion must be rolled back, or later statements would run inside its
    // transaction. A failure at the commit comes after the rows were deleted, and they must be
    // back as well.
    EXPECT_FALSE(SQLCA->in_transaction());
    EXPECT_EQ(stored(2), "1:1 2:2 5:3");
    EXPECT_EQ(listed(), stored(2));
  }
}

TEST_P(delete_all_test, nothing_goes_without_one_confirmed_option) {
  choose_exam("Alpha");
  user.expect_message("No option has been selcted!");
  user.expect_message("Can not select box options!");
  user.expect_message("delete all exams from the system?", reply::no);
  user.expect_dialog<dialog>([](dialog& open) {
    // The first OK finds no box ticked, the second finds both. The third click on a box clears the
    // current exam again, so the last OK asks about all exams, and the answer no keeps the dialog
    // open.
    act::click(open.cb_ok);
    act::click(open.cbx_current);
    act::click(open.cbx_all);
    act::click(open.cb_ok);
    act::click(open.cbx_current);
    act::click(open.cb_ok);
    EXPECT_TRUE(open.is_open());
    open.close();
  });
  act::menu("Delete All");
  EXPECT_EQ(db.count("exam_question"), 4);
}

TEST_P(delete_all_test, tab_goes_between_the_buttons_and_space_ticks_no_box) {
  user.expect_message("No option has been selcted!");
  user.expect_dialog<dialog>([](dialog& open) {
    EXPECT_EQ(open.focusWidget(), &open.cb_ok);
    act::press(Qt::Key_Tab);
    EXPECT_EQ(open.focusWidget(), &open.cb_cancel);
    // The second Tab returns to OK. Space then presses it, which raises the announced message; on
    // Cancel it would have closed the dialog.
    act::press(Qt::Key_Tab);
    act::press(Qt::Key_Space);
    EXPECT_FALSE(open.cbx_current.isChecked() || open.cbx_all.isChecked());
    EXPECT_TRUE(open.is_open());
    open.close();
  });
  act::menu("Delete All");
}

}  // namespace
