/*
 * Reaches sheets through the main menu window: bring it to the front, slide to a group, click an
 * item, then double-click a member. Each stage settles before the next looks at the screen.
 */
#include "tests/support/navigation.h"

#include <gtest/gtest.h>

#include "tests/support/act.h"
#include "tests/support/items.h"
#include "tests/support/scripted_user.h"

namespace navigation {

w_dravo_main_menu& shown(w_frame& frame) {
  act::menu("Main Menu");
  settle();
  return dynamic_cast<w_dravo_main_menu&>(*frame.getactivesheet());
}

void choose(w_frame& frame, const QString& group, const QString& item) {
  u_outlookbar& bar = shown(frame).dw_outlookbar;
  // Groups count from 1, so a number one past the count means that no caption matched.
  int number = 1;
  while (number <= bar.of_getgroupcount() && bar.of_getgrouptext(number) != group) ++number;
  ASSERT_LE(number, bar.of_getgroupcount()) << "No group " << group.toStdString();
  bar.of_slide(number);
  settle();
  const int row = bar.findvalue("item_name", item);
  ASSERT_GT(row, 0) << "No item " << item.toStdString() << " in " << group.toStdString();
  act::click(bar, row, "item_name");
}

w_sheet* open(w_frame& frame, const QString& group, const QString& item, const QString& member) {
  choose(frame, group, item);
  // The menu window is fetched afresh, since the click may have changed what is active.
  items::double_click(shown(frame).lv_1, member);
  settle();
  return frame.getactivesheet();
}

}  // namespace navigation
