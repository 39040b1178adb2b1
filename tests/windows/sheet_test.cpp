/*
 * Runs a sheet with an editable list of pets against a real table, from typing and menu commands
 * to what is stored. The fixture creates the table, logs on and opens the sheet, and tests then
 * compare the events that the list has noted, the rows on the screen and the rows in the database.
 * Tests of saving and closing run on both engines, those of input handling on the embedded one.
 * Messages are announced to user before the step that raises them.
 */
#include <QMenu>
#include <QScrollBar>

#include "tests/support/app_test.h"
#include "tests/support/mouse.h"
#include "w_pets.h"

namespace {

using testing::ElementsAre;

class sheet_test : public app_test {
 protected:
  // The table and its rows come first, so that they exist when the sheet opens. Row 1 is Rex and
  // row 2 is Tom.
  void SetUp() override {
    db.execute(
        "CREATE TABLE pet (id INT NOT NULL PRIMARY KEY, name varchar(5), age INT, tame varchar(1), topic "
        "INT, fed time)");
    // In PostgreSQL a new table belongs to the role that created it, and other roles need a grant.
    if (GetParam() == sql::engine::postgresql) db.execute("GRANT ALL ON pet TO PUBLIC");
    db.execute("INSERT INTO pet VALUES (101, 'Rex', 3, 'N', NULL, NULL), (102, 'Tom', 5, 'Y', 1, NULL)");
    log_on();
    sheet = &open_sheet<w_pets>();
  }

  pet_list& list() { return sheet->tab.list; }

  // Becomes null when the sheet is destroyed, which is how a test sees that it has closed.
  QPointer<w_pets> sheet;
};
ON_BOTH_ENGINES(sheet_test);

// A class of its own, because the engines are chosen per fixture.
class input_test : public sheet_test {};
ON_EMBEDDED_ENGINE(input_test);

// "Maximilian" is cut to the five characters that the column holds, and "0730" is read as
// 07:30:00. The topic is picked by its description but stored as its number, 3. A second save
// finds nothing left to do.
TEST_P(sheet_test, every_kind_of_editor_reaches_the_database) {
  act::type_into(list(), 1, "name", "Maximilian");
  act::click(list(), 1, "tame");
  act::pick(list(), 1, "topic",
            db.value("SELECT short_desc FROM category WHERE category_id = 3").to_string());
  act::type_into(list(), 1, "fed", "0730");
  act::menu("Save");
  EXPECT_THAT(list().events, ElementsAre("name Rex>Maxim", "tame N>Y", "topic >3", "fed >07:30:00"));
  EXPECT_EQ(db.count("pet", "name = 'Maxim' AND tame = 'Y' AND topic = 3 AND fed = '07:30:00'"), 1);
  EXPECT_EQ(sheet->pfc_save(), no_action);
}

// The three steps fail ever later: while a key is reserved, at the insert and at the commit. After
// each failure the id must be null again and the transaction closed. The final id of 1 shows that
// the failed attempts used up no number.
TEST_P(sheet_test, a_failed_save_keeps_the_edits_and_gives_back_its_ids) {
  act::menu("New");
  act::type_into(list(), 3, "name", "Ada");
  for (const char* step : {"UPDATE key_sequence", "INSERT INTO", "COMMIT"}) {
    fail_once(step);
    user.expect_message("could not be saved");
    EXPECT_EQ(sheet->pfc_save(), failure) << step;
    EXPECT_EQ(list().getitem(3, "id"), scalar()) << step;
    EXPECT_FALSE(SQLCA->in_transaction()) << step;
  }
  act::menu("Save");
  EXPECT_EQ(db.rows("SELECT id FROM pet WHERE name = 'Ada'"), std::vector<sql::row>{{1}});
}

// Cancel keeps the application open, and so does yes when the empty name can't be saved. Once the
// name is valid, the same answer saves and closes.
TEST_P(sheet_test, closing_asks_and_a_refused_save_keeps_it_open) {
  act::type_into(list(), 1, "name", "");
  user.expect_message("save changes", reply::cancel);
  act::menu("Exit");
  user.expect_message("save changes", reply::yes);
  user.expect_message("Please enter a value for Name.");
  act::menu("Close");
  // Fatal if it fails, because the rest of the test dereferences the sheet.
  ASSERT_TRUE(sheet && frame().is_open());

  act::type_into(list(), 1, "name", "Bo");
  user.expect_message("save changes", reply::yes);
  act::menu("Close");
  EXPECT_FALSE(sheet);
  EXPECT_EQ(db.count("pet", "name = 'Bo'"), 1);
}

// "-1" is a number and gets as far as the change event, while "old" is refused before it, so one
// event is logged for two messages. The refused entry also holds the focus in its cell, where Down
// would otherwise lead to row 2.
TEST_P(input_test, a_refused_entry_shows_its_message_and_the_old_value) {
  for (const char* entry : {"-1", "old"}) {
    act::type_into(list(), 1, "age", entry);
    user.expect_message("No such age.");
    act::press(Qt::Key_Down);
    EXPECT_EQ(list().getrow(), 1);
    EXPECT_EQ(list().getcolumnname(), "age");
  }
  EXPECT_THAT(list().events, ElementsAre("age 3>-1"));
  EXPECT_FALSE(sheet->pfc_updatespending());
}

// Two Tabs from row 1 end on tame in row 2: the logged Y>N starts from Tom's value, as Rex has N.
// Alt+D then presses the button of that current row, whereas the mouse presses the one in row 1. A
// Tab from the last item of the last row leaves the list.
TEST_P(input_test, tab_walks_the_items_and_skips_protected_ones) {
  act::click(list(), 1, "fed");
  act::press(Qt::Key_Tab);
  act::press(Qt::Key_Tab);
  act::press(Qt::Key_Space);
  act::press(Qt::Key_D, Qt::AltModifier);
  act::click(list(), 1, "b_feed");
  EXPECT_THAT(list().events, ElementsAre("tame Y>N", "b_feed 2", "b_feed 1"));
  act::click(list(), 2, "fed");
  act::press(Qt::Key_Tab);
  EXPECT_FALSE(list().hasFocus() || list().isAncestorOf(QApplication::focusWidget()));
}

// With page 2 showing, Delete must leave both rows of the hidden list alone. Back on page 1 the
// menu and the popup remove one row each.
TEST_P(input_test, messages_go_to_the_list_that_is_showing) {
  EXPECT_FALSE(act::menu_offers("Open"));
  act::select_page(sheet->tab, 2);
  act::menu("Delete");
  EXPECT_EQ(list().rowcount(), 2);
  act::select_page(sheet->tab, 1);
  act::menu("Delete");
  act::click(list(), 1, "tame", Qt::RightButton);
  act::popup_menu("Delete");
  EXPECT_EQ(list().rowcount(), 0);

  // Refusing leaves the list empty; agreeing to the same question brings both rows back.
  user.expect_message("discarded", reply::cancel_of_two);
  act::menu("Clear");
  EXPECT_EQ(list().rowcount(), 0);
  user.expect_message("discarded");
  act::menu("Clear");
  // Row 0 addresses the heading. The first click sorts by age upwards and the second downwards, so
  // Tom with 5 comes before Rex with 3.
  act::click(list(), 0, "age_t");
  act::click(list(), 0, "age_t");
  EXPECT_THAT(act::shown(list(), "name"), ElementsAre("Tom", "Rex"));
}

// The box is real, with an event loop of its own. The popup is deleted once it has hidden, which lands in
// that loop; were Delete run inside the menu's own key or mouse handler, that handler would go on in a
// deleted menu and corrupt the heap.
TEST_P(input_test, the_popup_deletes_a_row_once_a_real_box_agrees) {
  list().inv_rowmanager->of_setdisplayitem("the pet");
  // Takes the same way through the popup by key and by mouse. Refusing twice leaves both rows, and
  // agreeing twice removes row 1 each time until none is left.
  const auto delete_first = [&](bool by_mouse, Qt::Key answer) {
    user.expect_real_message("Are you sure you want to delete the pet?", answer);
    act::click(list(), 1, "tame", Qt::RightButton);
    by_mouse ? act::click_popup_entry("Delete") : act::press(Qt::Key_D);
  };
  for (const bool by_mouse : {false, true}) delete_first(by_mouse, Qt::Key_N);
  EXPECT_THAT(act::shown(list(), "name"), ElementsAre("Rex", "Tom"));
  for (const bool by_mouse : {false, true}) delete_first(by_mouse, Qt::Key_Y);
  EXPECT_EQ(list().rowcount(), 0);
  // No popup may stay behind as a child of the list.
  EXPECT_TRUE(list().findChildren<QMenu*>().isEmpty());
}

// The lock refuses the change of page, and disabling a page must not make the bar move on by
// itself. selectedtab counts from 1 and currentIndex from 0, so 1 and 0 are the same page.
TEST_P(input_test, a_tab_stays_on_its_page_when_refused_or_disabled) {
  sheet->tab.locked = true;
  act::select_page(sheet->tab, 2);
  sheet->tab.list_page.setEnabled(false);
  EXPECT_EQ(sheet->tab.selectedtab(), 1);
  EXPECT_EQ(sheet->tab.bar().currentIndex(), 0);
  EXPECT_TRUE(list().isVisible());
}

// The size is set after registering, and the window's growth is added to that: 300 + 50 and 200 +
// 30. A size remembered from the registration would give another result.
TEST_P(input_test, controls_follow_the_window_from_where_they_were_put) {
  sheet->inv_resize.of_register(&sheet->tab, resize_rules::scale_to_right_and_bottom);
  sheet->tab.resize(300, 200);
  frame().resize(frame().size() + QSize(50, 30));
  settle();
  EXPECT_EQ(sheet->tab.size(), QSize(350, 230));
}

// The form is taller than its window, and scrolled to the end it shows D at the bottom. A click
// that ignored the scrolling would hit a higher button. Going back to the remark, the earlier stop
// at the top, must scroll it into view again.
TEST_P(input_test, a_click_in_a_scrolled_form_hits_what_is_under_the_pointer) {
  const dw::definition d_tall{
      .columns = {{"choice", dw::number}, {"remark", dw::text()}},
      .data = {{}},
      .style = dw::presentation::form,
      .detail = {.height = 900,
                 .objects = {dw::column("remark", {0, 0, 400, 80}).field(10),
                             dw::column("choice", {0, 100, 400, 800})
                                 .tab(20)
                                 .edited_as(dw::radio_buttons({{"A", 1}, {"B", 2}, {"C", 3}, {"D", 4}}))}},
  };
  dw::control form(sheet, {3450, 0, 500, 500}, d_tall);
  form.show();
  settle();
  form.verticalScrollBar()->triggerAction(QScrollBar::SliderToMaximum);
  mouse::click(form.viewport(), form.viewport()->rect().bottomLeft() + QPoint(5, -5));
  EXPECT_EQ(form.getitem(1, "choice"), 4);
  EXPECT_GT(form.verticalScrollBar()->value(), 0);
  act::press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.verticalScrollBar()->value(), 0);
}

}  // namespace
