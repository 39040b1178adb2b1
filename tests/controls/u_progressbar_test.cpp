#include "foundation/controls/u_progressbar.h"

#include <gtest/gtest.h>

#include "tests/support/printers.h"

namespace {

TEST(progress_bar, keeps_to_its_range_and_resets_to_its_first_message) {
  u_progressbar bar(nullptr, {0, 0, 654, 108});
  bar.setMaximum(50);
  bar.of_setmessagetext("Not started");
  bar.of_setmessagetext("All done [100%v]");
  bar.of_setposition(70);
  EXPECT_EQ(bar.value(), 50);
  EXPECT_EQ(bar.text(), "All done [100%v]");

  bar.of_reset();
  EXPECT_EQ(bar.value(), 0);
  EXPECT_EQ(bar.text(), "Not started");
}

}  // namespace
