/*
 * Tests the outlook bar on a sheet of its own: groups appear as buttons, with the items of the
 * open group between them. The set-up fills three groups with two items each. The tests act
 * through public calls or through mouse, keyboard and menu input, and then read back what is on
 * show. Pending events are run after the set-up and after menu commands, before positions are
 * measured.
 */
#include "outlook/bar/u_outlookbar.h"
#include "runtime/ui/units.h"
#include "tests/support/app_test.h"
#include "tests/support/mouse.h"

namespace {

// Records each group change in opened instead of passing it on, so that a test can check how often
// the event came and for which group.
class watched_bar : public u_outlookbar {
 public:
  using u_outlookbar::u_outlookbar;

  void ue_groupchanged(int ai_group) override { opened << ai_group; }

  QList<int> opened;
};

class w_host : public w_sheet {
 public:
  w_host() : w_sheet("Host") {}

  watched_bar bar{this, {40, 40, 622, 1200}};
};

// Groups A, B and C, whose buttons are st_1 to st_3, with the items A1, A2, B1 and so on.
class outlookbar_test : public app_test {
 protected:
  void SetUp() override {
    app_test::SetUp();
    bar = &open_sheet<w_host>().bar;
    for (const char* group : {"A", "B", "C"}) add_group(group);
  }

  void add_group(const QString& name) {
    bar->of_insertgroup(name);
    for (const char* number : {"1", "2"})
      bar->of_insertitem({name + number, "tick.bmp", "tick.bmp", QString("of " + name + number)}, name);
    settle();
  }

  QString shown() { return act::shown(*bar, "item_name").join(u' '); }
  QString looks() { return act::shown(*bar, "show_up_picture").join(u' '); }
  bool has(int row, const QString& name) { return !bar->object_rect(row, name).isEmpty(); }
  QPoint item(int row) { return bar->object_rect(row, "item_name").center(); }

  void command(int row, const QString& name, const QString& caption) {
    act::click(*bar, row, name, Qt::RightButton);
    act::popup_menu(caption);
    frame().activateWindow();
    settle();
  }

  // Clears the field first, so that the text replaces the old name; with an empty text the field
  // stays blank. The last key decides whether the edit is kept, dropped or left open.
  void enter(const QString& text, Qt::Key last = Qt::Key_Return) {
    act::press(Qt::Key_A, Qt::ControlModifier);
    act::press(Qt::Key_Delete);
    act::type(text);
    act::press(last);
  }

  watched_bar* bar = nullptr;
};
ON_EMBEDDED_ENGINE(outlookbar_test);

TEST_P(outlookbar_test, a_group_button_opens_its_group_between_the_buttons) {
  EXPECT_EQ(shown(), "A1 A2");
  EXPECT_GT(bar->object_rect(0, "st_2").y(), item(2).y());
  // The second click, the numbers 0 and 4 outside the three groups and the unknown st_9 must
  // change nothing: opened holds only the 1 from the set-up and the 2 from the first click.
  for (int click = 0; click < 2; ++click) act::click(*bar, 0, "st_2");
  bar->of_slide(0);
  bar->of_slide(4);
  bar->of_slide("st_9");
  settle();
  EXPECT_EQ(shown(), "B1 B2");
  EXPECT_LT(bar->object_rect(0, "st_2").y(), item(1).y());
  EXPECT_EQ(bar->opened, QList({1, 2}));
  EXPECT_EQ(std::pair(bar->dataobject().header.height, bar->dataobject().footer.height), std::pair(164, 156));
}

TEST_P(outlookbar_test, removing_a_group_chooses_the_one_to_open) {
  // If the open group lies at or after the removed one, the group that takes the removed place
  // opens, or the last if there is none. Removing 1 with 3 open thus shows B, and so does removing
  // 3; with 1 open, removing 3 leaves A.
  const struct {
    int open, removed;
    const char* then_shown;
  } cases[] = {{3, 2, "C1 C2"}, {3, 1, "B1 B2"}, {3, 3, "B1 B2"}, {1, 3, "A1 A2"}};
  for (const auto& [open, removed, then_shown] : cases) {
    bar->of_slide(open);
    EXPECT_EQ(bar->of_deletegroup(removed), success);
    EXPECT_EQ(shown(), then_shown);
    EXPECT_EQ(bar->of_deletegroup(3), failure);
    while (bar->of_deletegroup(1) == success) continue;
    EXPECT_TRUE(bar->rows().all().empty() && bar->dataobject().header.objects.empty());
    for (const char* group : {"A", "B", "C"}) add_group(group);
  }
}

TEST_P(outlookbar_test, buttons_and_values_stay_with_their_owners_after_a_removal) {
  // B, C and D remain. D gets the new button st_4 and C keeps st_3, so a button's number is not
  // its group's position.
  bar->of_deletegroup(1);
  add_group("D");
  act::click(*bar, 0, "st_4");
  n_cst_outlookitem record;
  ASSERT_EQ(bar->of_getitem(2, record), success);
  EXPECT_EQ(record.ia_data, "of D2");
  EXPECT_EQ(bar->of_setitem(1, {"new", "a.bmp", "b.bmp", 7}), success);
  act::click(*bar, 0, "st_3");
  bar->of_getitem(1, record);
  EXPECT_EQ(record.ia_data, "of C1");
  bar->of_slide(3);
  bar->of_getitem(1, record);
  EXPECT_EQ(std::tuple(*record.is_item, *record.is_large_image, record.ia_data.toInt()),
            std::tuple("new", "b.bmp", 7));
  EXPECT_EQ(bar->of_getitem(3, record), failure);
  // A failed read clears the record, and the cleared record is then refused as a value.
  EXPECT_FALSE(record.is_item);
  EXPECT_EQ(bar->of_setitem(1, record), failure);
}

TEST_P(outlookbar_test, any_name_keeps_its_own_items) {
  // Quotes, a tilde or an expression in a name must not upset the selection of its items, and the
  // group a must not bring up the items of A.
  for (const QString& name :
       QStringList{"O'Brien", "a~", "x' or '1' = '1", "\"q\"", "a", QString(60, u'n')}) {
    add_group(name);
    bar->of_slide(bar->of_getgroupcount());
    EXPECT_EQ(shown(), name + "1 " + name + "2");
    EXPECT_EQ(bar->display_text(bar->dataobject().header.objects.back(), 1), name);
  }
}

TEST_P(outlookbar_test, items_come_by_record_file_name_or_picture_number) {
  EXPECT_EQ(bar->of_insertitem({""}, "A"), failure);
  EXPECT_EQ(bar->of_addsmallpicture("One.bmp"), 1);
  EXPECT_EQ(bar->of_addsmallpicture("Two.bmp"), 2);
  EXPECT_EQ(bar->of_addsmallpicture("ONE.BMP"), 1);
  // The set-up inserted six items, so this one is number 7; it goes to B and is not among those
  // shown.
  EXPECT_EQ(bar->of_insertitem("", "s.bmp", "l.bmp", "B"), 7);
  // Picture 2 is taken from the list of small pictures. None was added to the large list, so
  // number 1 there gives an empty name.
  EXPECT_EQ(bar->of_insertitem("A3", 2, 1, "A"), 8);
  EXPECT_EQ(shown(), "A1 A2 A3");
  EXPECT_EQ(bar->getitemstring(3, "small_picture_item"), "two.bmp");
  EXPECT_EQ(bar->getitemstring(3, "large_picture_item"), "");
}

TEST_P(outlookbar_test, large_icons_stay_centred_and_new_sizes_wait_for_a_change_of_view) {
  EXPECT_EQ(bar->of_seticonsize(-1, 64), failure);
  // The 0 leaves the large size at 32. Small view is already on, so asking for it does nothing and
  // the new 24 waits; after the detour through large icons the small picture has 24/32 of the
  // large one's width.
  EXPECT_EQ(bar->of_seticonsize(24, 0), success);
  EXPECT_EQ(bar->ue_seticonview(u_outlookbar::small_icon), no_action);
  command(0, "st_1", "Large Icons");
  bar->of_resize(900, 1200);
  settle();
  const QRect picture = bar->object_rect(1, "large_picture_item");
  EXPECT_NEAR(picture.center().x(), ui::pixels_x(450), 2);
  EXPECT_GT(item(1).y(), picture.bottom());
  EXPECT_FALSE(has(1, "small_picture_item"));
  command(0, "st_1", "Small Icons");
  EXPECT_NEAR(bar->object_rect(1, "small_picture_item").width(), picture.width() * 24 / 32, 1);
}

TEST_P(outlookbar_test, an_item_rises_under_the_pointer_and_sinks_while_pressed) {
  mouse::move(bar, item(2));
  EXPECT_EQ(looks(), "0 1");
  mouse::press(bar, item(2));
  EXPECT_EQ(looks(), "0 2");
  mouse::move(bar, item(1));
  // While the button is held, item 1 does not rise; the pressed item alone reacts, sinking again
  // when the pointer returns.
  EXPECT_EQ(looks(), "0 0");
  mouse::move(bar, item(2));
  EXPECT_EQ(looks(), "0 2");
  mouse::release(bar, item(2));
  EXPECT_EQ(looks(), "0 1");
  mouse::move(bar, {bar->width() + 20, item(2).y()});
  EXPECT_EQ(looks(), "0 0");
  mouse::move(bar, item(2));
  // Column 0 is level with item 1 but outside it, so neither hover nor click takes effect there
  // and row 2 stays chosen.
  const QPoint beside(0, item(1).y());
  mouse::move(bar, beside);
  mouse::click(bar, beside);
  EXPECT_EQ(looks(), "0 0");
  EXPECT_EQ(bar->getrow(), 2);
}

TEST_P(outlookbar_test, the_scroll_buttons_move_by_one_item_and_choose_none) {
  EXPECT_FALSE(has(0, "p_scrolldown") || has(1, "p_scrollup"));
  for (int each = 0; each < 10; ++each) bar->of_insertitem({"more"}, "A");
  settle();
  act::click(*bar, 0, "p_scrolldown");
  EXPECT_EQ(bar->firstrowonpage(), 2);
  act::click(*bar, 2, "p_scrollup");
  EXPECT_EQ(bar->firstrowonpage(), 1);
  for (int clicks = 0; clicks < 12 && has(0, "p_scrolldown"); ++clicks) act::click(*bar, 0, "p_scrolldown");
  EXPECT_EQ(bar->lastrowonpage(), 12);
  EXPECT_FALSE(has(0, "p_scrolldown"));
  EXPECT_EQ(bar->getrow(), 1);
}

TEST_P(outlookbar_test, a_group_is_renamed_in_place_with_its_items) {
  command(0, "st_3", "Rename Group");
  EXPECT_TRUE(QApplication::focusWidget()->geometry().contains(
      bar->mapToParent(bar->object_rect(0, "st_3").center())));
  enter("O'Neil");
  EXPECT_EQ(shown(), "A1 A2");
  act::click(*bar, 0, "st_3");
  EXPECT_EQ(shown(), "C1 C2");

  // An empty name, Escape and a click elsewhere each leave O'Neil in place; afterwards no edit is
  // open for ue_editfinish to finish.
  command(0, "st_3", "Rename Group");
  enter("");
  command(0, "st_3", "Rename Group");
  enter("escaped", Qt::Key_Escape);
  command(0, "st_3", "Rename Group");
  act::type("left");
  act::click(*bar, 2, "item_name");
  EXPECT_EQ(bar->ue_editfinish(), no_action);
  EXPECT_EQ(bar->of_getgrouptext(3), "O'Neil");
}

TEST_P(outlookbar_test, groups_are_added_and_removed_from_the_menu) {
  command(0, "st_1", "Add New Group");
  act::type("D");
  act::press(Qt::Key_Return);
  EXPECT_EQ(bar->of_getgrouptext(4), "D");
  // The question is a real box, whose event loop runs while the menu that asked for it closes.
  const auto remove = [&](const char* button, bool by_mouse, Qt::Key answer) {
    // The answer must be arranged before the menu entry is chosen, because the box then waits for
    // one.
    user.expect_real_message("Are you sure you want to remove the specified group?", answer);
    act::click(*bar, 0, button, Qt::RightButton);
    by_mouse ? act::click_popup_entry("Remove Group") : act::press(Qt::Key_E);
    frame().activateWindow();
    settle();
  };
  for (const bool by_mouse : {false, true}) remove("st_2", by_mouse, Qt::Key_N);
  EXPECT_EQ(bar->of_getgroupcount(), 4);
  remove("st_2", false, Qt::Key_Y);
  remove("st_3", true, Qt::Key_Y);
  EXPECT_EQ(bar->of_getgroupcount(), 2);
  EXPECT_EQ(bar->of_getgrouptext(2), "D");
}

TEST_P(outlookbar_test, an_item_is_opened_and_renamed_from_the_menu) {
  command(2, "item_name", "Open Folder");
  EXPECT_EQ(bar->getrow(), 2);
  command(1, "item_name", "Rename Shortcut");
  enter("first");
  command(1, "item_name", "Rename Shortcut");
  enter("");
  command(1, "item_name", "Rename Shortcut");
  enter("escaped", Qt::Key_Escape);
  EXPECT_FALSE(bar->editor());
  command(2, "item_name", "Rename Shortcut");
  // End does not close the field, so the click on the other item has to finish the edit. Here the
  // text is kept, unlike in the renaming of a group.
  enter("second", Qt::Key_End);
  act::click(*bar, 1, "item_name");
  EXPECT_EQ(shown(), "first second");
  EXPECT_FALSE(bar->editor());
}

}  // namespace
