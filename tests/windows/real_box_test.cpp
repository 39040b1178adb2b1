/*
 * Checks that a message box which its scripted key leaves unanswered is closed and reported as a
 * failure of the test.
 */
#include <gtest/gtest-spi.h>

#include <QApplication>
#include <QMessageBox>

#include "tests/support/scripted_user.h"

namespace {

bool a_box_is_showing() {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::ranges::any_of(windows, [](const QWidget* each) {
    // A closed box may still exist as a hidden widget, so visibility decides.
    return qobject_cast<const QMessageBox*>(each) && each->isVisible();
  });
}

// Left open, the box's own event loop would hold the test for ever.
TEST(real_box, one_that_its_key_does_not_answer_is_closed_and_fails_the_test) {
  // Passes when the block causes exactly one non-fatal failure with this text. The scripted user
  // lives inside the block, so a failure raised at its end counts too.
  EXPECT_NONFATAL_FAILURE(
      {
        scripted_user user;
        user.expect_real_message("Go on?", Qt::Key_F5);
        messagebox("Examora", "Go on?", box_icon::question, box_buttons::yes_no);
      },
      "The key did not answer the real box: Go on?");
  EXPECT_FALSE(a_box_is_showing());
}

}  // namespace
