/*
 * Checks how sheets work together with the main menu and the frame around them. The main menu is
 * disabled while another sheet is open, and it must come back, with fresh contents, once the last
 * of them is closed. Further tests open the maintenance sheet on an empty navigation and check its
 * layout after the divider and the frame have changed.
 */
#include "navigation_test.h"
#include "runtime/ui/units.h"
#include "system/main_menu/w_dravo_main_menu.h"
#include "system/navigation_objects/w_sec_object_allocation.h"
#include "system/navigation_objects/w_sec_object_maintenance.h"
#include "tests/support/mouse.h"

namespace {

class sheets_test : public navigation_test {
 protected:
  // Relies on the main menu being the first sheet of the frame; if another type stood there, the
  // cast would throw.
  w_dravo_main_menu& main_menu() { return dynamic_cast<w_dravo_main_menu&>(*frame().of_getsheets().first()); }
};
ON_EMBEDDED_ENGINE(sheets_test);

TEST_P(sheets_test, the_main_menu_waits_and_then_shows_the_changes) {
  ASSERT_EQ(frame().of_open("w_sec_object_allocation"), success);
  settle();
  EXPECT_FALSE(main_menu().isEnabled());
  EXPECT_FALSE(act::menu_offers("Delete"));
  auto& sheet = dynamic_cast<w_sec_object_allocation&>(*frame().getactivesheet());
  act::pick(sheet.dw_args, 1, "group_name", "administrators");
  items::drag(sheet.tv_2, "Zoo", sheet.tv_1, items::nowhere);
  act::menu("Close");
  EXPECT_TRUE(main_menu().isEnabled());
  EXPECT_THAT(items::dump(main_menu().tv_1).toStdString(), testing::HasSubstr("Zoo"));
}

TEST_P(sheets_test, the_main_menu_comes_back_in_whatever_order_sheets_close) {
  for (const bool both_from_main_menu : {false, true}) {
    for (const bool first_closes_first : {false, true}) {
      // The second place stays null until the other sheet is opened below. The array holds the
      // order of closing, which the swap reverses.
      w_sheet* sheets[2] = {&open_sheet<w_sec_object_maintenance>()};
      // Makes the main menu the active sheet, so the second sheet is opened from there and not
      // from the first one.
      if (both_from_main_menu) act::menu("Main Menu");
      sheets[1] = &open_sheet<w_sec_object_allocation>();
      if (!first_closes_first) std::swap(sheets[0], sheets[1]);
      for (w_sheet* sheet : sheets) {
        frame().of_activate(sheet);
        act::menu("Close");
      }
      EXPECT_EQ(frame().of_getsheets().size(), 1);
      EXPECT_TRUE(main_menu().isEnabled());
    }
  }
}

TEST_P(sheets_test, an_empty_navigation_leaves_nothing_to_edit) {
  // The rows go after the log on but before the sheet opens, so its tree starts out empty.
  db.execute("DELETE FROM security_template");
  auto& sheet = open_sheet<w_sec_object_maintenance>();
  // The form keeps one row even with nothing to show; it is disabled so that nobody can type into
  // it.
  EXPECT_EQ(sheet.dw_maint.rowcount(), 1);
  EXPECT_FALSE(sheet.dw_maint.isEnabled());
  act::menu("Open");
  user.expect_message("Please select a category item");
  act::menu("New");
}

TEST_P(sheets_test, the_right_pane_and_the_picker_follow_the_bar_and_the_frame) {
  auto& sheet = open_sheet<w_sec_object_maintenance>();
  const int picker_x = sheet.uo_icons.x();
  const int form_height = sheet.dw_maint.height();
  const QPoint grip = sheet.st_v1.geometry().center();
  mouse::drag(&sheet, grip, &sheet, grip + QPoint(100, 0));
  frame().resize(frame().size() + QSize(200, 100));
  settle();

  // The picker moves by exactly the distance of the drag, so the growth of the frame must not
  // shift the divider as well.
  EXPECT_EQ(sheet.uo_icons.x(), picker_x + 100);
  EXPECT_EQ(sheet.tv_1.geometry().right() + 1, sheet.st_v1.x());
  // The margin is 30 units, and the tolerance of 8 leaves room for rounding between pixels and
  // units.
  EXPECT_NEAR(ui::place_of(&sheet.dw_maint).right(), sheet.workspacewidth() - 30, 8);
  EXPECT_NEAR(ui::place_of(&sheet.tv_1).bottom(), sheet.workspaceheight() - 30, 8);
  EXPECT_EQ(sheet.dw_maint.height(), form_height);
}

}  // namespace
