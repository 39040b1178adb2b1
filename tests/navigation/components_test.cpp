/*
 * Tests small components apart from the main menu: the explorer that lays out two panes beside a
 * split bar, the button that starts the SQL trace, and text replacement. A bare host sheet carries
 * the controls; the tests drive them by direct calls or simulated mouse input and then read
 * positions or text back.
 */
#include "runtime/ui/units.h"
#include "system/explorer/n_cst_explorer.h"
#include "system/utilities/f_global_replace.h"
#include "system/utilities/u_cb_sqlspy.h"
#include "tests/support/app_test.h"
#include "tests/support/mouse.h"

namespace {

class w_explorer : public w_sheet {
 public:
  w_explorer() : w_sheet("Explorer") { inv_explorer.of_setrequestor(this); }

  u_st left{this, {0, 300, 10, 10}};
  u_st right{this, {}};
  u_st left_header{this, {0, 1, 10, 80}};
  u_st right_header{this, {0, 1, 10, 80}};
  u_cb_sqlspy cb_spy{this, 2000, 500};
  n_cst_explorer inv_explorer;
};

class components_test : public app_test {};
ON_EMBEDDED_ENGINE(components_test);

// Layout units are finer than pixels.
void expect_place(const QWidget* control, const box& place) {
  const QRect wanted = ui::pixels(place);
  // Both corners are compared, so a wrong size shows even where the position is right. The limit
  // of 2 is the horizontal and vertical difference added up.
  EXPECT_LE((control->pos() - wanted.topLeft()).manhattanLength(), 2);
  EXPECT_LE((control->geometry().bottomRight() - wanted.bottomRight()).manhattanLength(), 2);
}

TEST_P(components_test, the_explorer_puts_the_panes_under_their_headers) {
  auto& sheet = open_sheet<w_explorer>();
  const int width = sheet.workspacewidth();
  const int height = sheet.workspaceheight();
  n_cst_explorer& explorer = sheet.inv_explorer;
  explorer.of_resize();
  explorer.of_setdefaultsplitbarpos(900);
  explorer.of_setcontrols(&sheet.left, nullptr, &sheet.left_header, &sheet.right_header);
  explorer.of_resize();
  expect_place(explorer.ist_hsplit_bar, {900, 300, 23, height - 300});

  // The refused null must leave the earlier left pane in place, as the positions below still
  // expect it.
  EXPECT_EQ(explorer.of_setleftpane(nullptr), failure);
  EXPECT_EQ(explorer.of_setrightpane(&sheet.right), success);
  explorer.of_resize();
  expect_place(&sheet.left, {0, 104, 900, height});
  expect_place(&sheet.right, {924, 104, width - 923, height});
  expect_place(&sheet.right_header, {923, 1, width - 923, 80});
  expect_place(explorer.ist_hsplit_bar, {900, 104, 23, height - 104});
}

TEST_P(components_test, the_panes_follow_the_split_bar_on_release) {
  auto& sheet = open_sheet<w_explorer>();
  sheet.inv_explorer.of_setcontrols(&sheet.left, &sheet.right);
  sheet.inv_explorer.of_resize();
  QWidget* bar = sheet.inv_explorer.ist_hsplit_bar;
  const int margin = ui::pixels_x(150);
  // Each pair is where the pointer goes and where the bar must stop: 300 is taken as it is, while
  // 2 and width - 2 lie too near the edges and are held at the margin.
  for (const auto& [pointer, x] :
       {std::pair(300, 300), {2, margin}, {sheet.width() - 2, sheet.width() - margin}}) {
    const int before = sheet.left.width();
    mouse::drag_over(bar, {1, 50}, &sheet, {pointer, 50});
    EXPECT_EQ(std::pair(bar->x(), sheet.left.width()), std::pair(x, before));
    mouse::release(&sheet, {pointer, 50});
    EXPECT_EQ(sheet.left.width(), x);
  }
}

TEST_P(components_test, the_spy_button_starts_the_trace_once) {
  auto& sheet = open_sheet<w_explorer>();
  act::click(sheet.cb_spy);
  SQLCA->select_value("SELECT 4711");
  gnv_app->inv_debug->inv_sqlspy->of_opensqlspy(false);
  act::click(sheet.cb_spy);
  // Finding 4711, selected between the two clicks, shows that the second click kept the running
  // trace.
  EXPECT_TRUE(gnv_app->inv_debug->inv_sqlspy->of_isopen());
  EXPECT_TRUE(gnv_app->inv_debug->inv_sqlspy->window.toPlainText().contains("4711"));
}

TEST(global_replace, goes_from_left_to_right_and_passes_null_on) {
  // In aaa the match at 0 uses up two letters and leaves one, giving ba. Inserted text is not
  // searched again, or xax would never finish. A null argument gives null even where the empty
  // search would change nothing.
  const struct {
    std::optional<QString> text, search, replacement, result;
  } cases[] = {{"abaca", "a", "xy", "xybxycxy"},
               {"aaa", "aa", "b", "ba"},
               {"xax", "a", "aa", "xaax"},
               {"abc", "abc", "", ""},
               {"Abc", "a", "x", "Abc"},
               {"abc", "", "x", "abc"},
               {"abc", "", {}, {}},
               {"abc", {}, "x", {}},
               {{}, "a", "x", {}}};
  for (const auto& each : cases)
    EXPECT_EQ(f_global_replace(each.text, each.search, each.replacement), each.result);
}

}  // namespace
