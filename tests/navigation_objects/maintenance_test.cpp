/*
 * Drives the sheet that edits the navigation objects: its tree, its form, its icon picker and the
 * menu commands that open, create, save and delete. The fixture opens the sheet over the small
 * navigation of its base class, and the helpers act on the tree or on row 1 of the form. Results
 * are read in the tree, in the form and in the database, since a refused or failed step must leave
 * the stored rows alone while the form keeps its edits. Questions and messages are announced
 * before the step that raises them, in the order in which they come.
 */
#include <QScrollBar>

#include "navigation_test.h"
#include "runtime/ui/look.h"
#include "system/navigation_objects/w_sec_object_maintenance.h"
#include "tests/support/mouse.h"

namespace {

const QString save_question = "Do you wish to save changes before retrieving.";
const QString delete_question = "Are you sure you wish to delete this object.\nNOTE:";

class maintenance_test : public navigation_test {
 protected:
  void SetUp() override {
    navigation_test::SetUp();
    // A skip in the base class returns from that function only, so it has to be asked for here
    // before a sheet is opened.
    if (!IsSkipped()) sheet = &open_sheet<w_sec_object_maintenance>();
  }

  void click(const QString& label) { items::click(sheet->tv_1, label); }
  void drag(const QString& label, const QString& onto) { items::drag(sheet->tv_1, label, sheet->tv_1, onto); }
  void type(const QString& column, const QString& text) { act::type_into(sheet->dw_maint, 1, column, text); }
  void pick(const QString& column, const QString& shown) { act::pick(sheet->dw_maint, 1, column, shown); }

  // Leaves a complete but unsaved object under Music, with its icon not yet chosen.
  void start_flute() {
    click("Music");
    act::menu("New");
    pick("application", "examora");
    type("window", "w_flute");
    type("description", "Flute");
    pick("control", "Window");
  }

  void click_icon_cell(int column, int row, Qt::MouseButton button = Qt::LeftButton) {
    // A cell measures 23 by 26 before scaling, and the offsets aim near its middle: column 2 of
    // row 1 gives the point (58, 40). Rows count from the top of the visible part, not from the
    // first icon.
    mouse::click(sheet->uo_icons.viewport(), QPoint(23 * column + 12, 26 * row + 14) * ui::scale(), button);
  }

  QString tree() { return items::dump(sheet->tv_1); }
  scalar form(const QString& column) { return sheet->dw_maint.getitem(1, column); }
  scalar stored(const QString& column, const QString& label) {
    // max() makes one row of the answer even if no label matches; the value is then null. The
    // column goes into the statement as it stands, so a name such as window has to come with its
    // quotes.
    return db.value("SELECT max(" + column + ") FROM security_template WHERE description = ?", {label});
  }
  std::pair<int, int> pictures(const QString& label) {
    const auto item = sheet->tv_1.getitem(items::handle(sheet->tv_1, label)).value_or(ui::treeviewitem());
    return {item.pictureindex, item.selectedpictureindex};
  }

  w_sec_object_maintenance* sheet = nullptr;
};
ON_BOTH_ENGINES(maintenance_test);

// The engines are chosen for a whole fixture, so the tests of the picker need a class of their own
// to run on the embedded engine alone.
class picker_test : public maintenance_test {};
ON_EMBEDDED_ENGINE(picker_test);

TEST_P(maintenance_test, a_label_or_key_in_other_letter_case_is_taken) {
  start_flute();
  // The letter Ä lies outside ASCII, so a comparison that folds only A to Z would take the two
  // spellings for different labels.
  type("window", "w_äpfel");
  type("description", "Äpfel");
  act::menu("Save");
  ASSERT_EQ(stored(R"("window")", "Äpfel"), scalar("w_äpfel"));
  click("Music");
  act::menu("New");
  pick("application", "examora");
  type("window", "w_birne");
  // Only the description clashes here, as w_birne is still free. Below it is the other way round.
  type("description", "äpfel");
  pick("control", "Window");
  user.expect_message("An object already exists with that description.");
  act::menu("Save");
  type("description", "Birne");
  type("window", "W_ÄPFEL");
  user.expect_message("An object already exists with those details.");
  act::menu("Save");
  // The seven objects of the fixture and the one that was saved first.
  EXPECT_EQ(db.count("security_template"), 8);
}

TEST_P(maintenance_test, a_click_or_open_shows_an_object_and_keys_do_not) {
  EXPECT_EQ(tree(), "*Arts(Music(Drums, Piano), Sketch), Zoo");
  EXPECT_EQ(sheet->st_1.text(), "Object details for Arts");
  // Music is stored with the icon 5, but a category shows the folder pictures whatever its icon.
  // Sketch has a null icon, which becomes 0.
  EXPECT_EQ(pictures("Music"), std::pair(369, 380));
  EXPECT_EQ(pictures("Sketch"), std::pair(0, 0));

  click("Drums");
  EXPECT_EQ(form("window"), scalar("w_d'rums"));
  EXPECT_EQ(sheet->dw_maint.setcolumn("application"), failure) << "only a new object's can be changed";
  // The key moves the tree on to Piano while the form stays with Drums; Open then loads the item
  // that the tree has reached.
  act::press(Qt::Key_Down);
  EXPECT_EQ(form("description"), scalar("Drums"));
  act::menu("Open");
  EXPECT_EQ(sheet->st_1.text(), "Object details for Piano");
  EXPECT_EQ(sheet->uo_icons.icon(), 14);

  // The row disappears behind the sheet's back, so the tree still offers a label that can no
  // longer be loaded.
  db.execute("DELETE FROM security_template WHERE description = 'Sketch'");
  user.expect_message("Could not retrieve information for label Sketch.");
  click("Sketch");
  EXPECT_EQ(form("description"), scalar("Piano"));
}

TEST_P(maintenance_test, leaving_edits_offers_to_save_them) {
  click("Piano");
  type("description", "Cello");
  // A click on the object that is already shown asks nothing and keeps the edit, whereas Open on
  // the same object offers to save.
  click("Piano");
  user.expect_message(save_question, reply::yes);
  act::menu("Open");
  EXPECT_EQ(stored("menu_id", "Cello"), scalar(5));
  EXPECT_EQ(tree(), "Arts(Music(*Cello, Drums), Sketch), Zoo");

  type("description", "Harp");
  // The failed save also stops the change of object: the mark stays on Cello and the typed Harp
  // stays in the form.
  fail_once("COMMIT");
  user.expect_message(save_question, reply::yes);
  user.expect_message("could not be saved");
  click("Drums");
  EXPECT_EQ(tree(), "Arts(Music(*Cello, Drums), Sketch), Zoo");
  EXPECT_EQ(form("description"), scalar("Harp"));

  user.expect_message(save_question, reply::no);
  click("Drums");
  EXPECT_EQ(form("description"), scalar("Drums"));
  EXPECT_EQ(stored("menu_id", "Cello"), scalar(5));
}

TEST_P(maintenance_test, a_new_object_is_saved_under_its_category) {
  // Read before New is chosen, because that takes the next id from the sequence.
  const scalar next_id = db.value("SELECT key_value FROM key_sequence WHERE key_name = 'menu_id'");
  start_flute();
  // The id is taken in a transaction that must be over before the user starts to type, or the lock
  // would last as long as the editing.
  EXPECT_FALSE(SQLCA->in_transaction());
  EXPECT_EQ(pictures("(new)"), std::pair(1, 1));
  // The picker has twelve icons to a row and counts from 1, so column 2 of row 1 is 12 + 2 + 1 =
  // 15.
  click_icon_cell(2, 1);
  act::menu("Save");
  EXPECT_EQ(db.rows("SELECT menu_id, parent_id, icon FROM security_template WHERE description = 'Flute'"),
            (std::vector<sql::row>{{next_id, 3, 15}}));
  EXPECT_EQ(tree(), "Arts(Music(Drums, *Flute, Piano), Sketch), Zoo");
  EXPECT_EQ(pictures("Flute"), std::pair(15, 15));

  // The saved Flute is now the current item, and a window cannot take a new object beneath it.
  user.expect_message("Please select a category item");
  act::menu("New");
}

TEST_P(maintenance_test, an_unsaved_new_object_can_only_be_saved_or_discarded) {
  // Gives a stored object the label that an unsaved one bears, so a lookup by label alone would
  // find the wrong row instead of failing.
  db.execute("UPDATE security_template SET description = '(new)' WHERE description = 'Birds'");
  type("long_description", "All the arts");
  user.expect_message(save_question, reply::yes);
  act::menu("New");
  EXPECT_EQ(stored("long_description", "Arts"), scalar("All the arts"));

  user.expect_message("Could not retrieve selected items details for insert.");
  act::menu("New");
  user.expect_message("Could not retrieve selected items details for deletion.");
  act::menu("Delete");
  // Discarding the new object also takes its item out of the tree.
  user.expect_message(save_question, reply::no);
  click("Piano");
  EXPECT_EQ(tree(), "Arts(Music(Drums, *Piano), Sketch), Zoo");

  click("Zoo");
  // Without an id no new object is begun, and the form stays on Zoo.
  fail_once("UPDATE key_sequence");
  user.expect_message("Could not get an id");
  act::menu("New");
  EXPECT_EQ(form("description"), scalar("Zoo"));
}

TEST_P(maintenance_test, missing_values_and_duplicates_are_refused) {
  const auto refused = [&](const QString& reason) {
    user.expect_message(reason);
    act::menu("Save");
  };
  act::menu("New");
  refused("Please enter an application.");
  pick("application", "examora");
  refused("Please enter a window name.");
  EXPECT_EQ(sheet->dw_maint.getcolumnname(), "window");
  // Differs from the stored w_piano in letter case only, which sets up the clash of keys further
  // down.
  type("window", "W_PIANO");
  refused("Please enter a description.");
  type("description", "drums");
  refused("Please enter a control type.");
  pick("control", "Window");
  // Both the key and the description clash at this point; the key is reported first.
  refused("An object already exists with those details.");
  // The control type is part of the key, so another type frees the key and leaves the description
  // as the only clash.
  pick("control", "Response");
  refused("An object already exists with that description.");
  type("description", "Organ");
  act::menu("Save");
  EXPECT_EQ(db.count("security_template"), 8);

  // The same checks now meet an object that is already stored, not a new one.
  type("description", "Zoo");
  refused("An object already exists with that description.");
  pick("control", "Window");
  refused("An object already exists with those details.");
  type("description", "");
  refused("Please enter a description.");
}

TEST_P(maintenance_test, allocations_follow_a_changed_key) {
  allocate("students", {"Piano"});
  allocate("dravo", {"Piano"});
  // This row already has the key that Piano is about to get, so for dravo the change makes two
  // allocations into one.
  db.execute("INSERT INTO security_info VALUES ('dravo', 'examora', 'w_keys', 'response', '1')");
  click("Piano");
  type("window", "w_keys");
  pick("control", "Response");
  // The object and its allocations change together: if the second update fails, the first must be
  // undone as well.
  fail_once("UPDATE security_info");
  user.expect_message("could not be saved");
  act::menu("Save");
  EXPECT_EQ(db.count("security_template", "\"window\" = 'w_piano'"), 1);
  EXPECT_EQ(db.count("security_info"), 3);

  // The first pass leaves two rows of three, one for each name. The second changes letter case
  // only, so the object must not be taken for its own duplicate, and the allocations must follow
  // again.
  for (const char* window : {"w_keys", "W_KEYS"}) {
    type("window", window);
    act::menu("Save");
    EXPECT_EQ(db.rows("SELECT \"window\", control FROM security_info"),
              (std::vector<sql::row>(2, {window, "response"})));
  }
}

TEST_P(maintenance_test, a_renamed_category_goes_on_listing_its_members) {
  allocate("students", {"Arts"});
  type("description", "Crafts");
  act::menu("Save");
  // The window of a category equals its description here and is renamed with it. The allocation
  // refers to the window, so it has to follow for the group to keep the category.
  EXPECT_EQ(stored("\"window\"", "Crafts"), scalar("Crafts"));
  EXPECT_EQ(own("students"), "Crafts");

  // A window name that was typed in is kept and no longer replaced by the description.
  type("window", "u_pane");
  type("description", "Hobbies");
  act::menu("Save");
  EXPECT_EQ(stored("\"window\"", "Hobbies"), scalar("u_pane"));
}

TEST_P(maintenance_test, deleting_commits_keeps_the_allocations_and_shows_a_neighbour) {
  allocate("students", {"Drums"});
  click("Drums");
  type("description", "Bongos");
  // The pending change of the description raises no question about saving, just the one about
  // deleting.
  user.expect_message(delete_question, reply::no);
  act::menu("Delete");
  fail_once("COMMIT");
  user.expect_message(delete_question, reply::yes);
  user.expect_message("Could not delete the selected item");
  act::menu("Delete");
  EXPECT_EQ(db.count("security_template"), 7);

  // The next sibling is shown, or the parent if there is none: Drums gives way to Piano, Piano to
  // Music, Music to Sketch, Sketch to Arts and Arts to Zoo. Five of seven objects are gone then,
  // and the allocation of Drums remains.
  for (const char* shown_next : {"Piano", "Music", "Sketch", "Arts", "Zoo"}) {
    user.expect_message(delete_question, reply::yes);
    act::menu("Delete");
    EXPECT_EQ(form("description"), scalar(shown_next));
  }
  EXPECT_EQ(db.count("security_template"), 2);
  EXPECT_EQ(db.count("security_info"), 1);
}

TEST_P(maintenance_test, nothing_with_children_can_be_deleted) {
  click("Music");
  // Music is no category any more but still has items under it, so the refusal has to rest on the
  // children and not on the type.
  pick("control", "Window");
  act::menu("Save");
  user.expect_message("You can not delete a category that has items under it.");
  act::menu("Delete");

  click("Birds");
  // Only the database knows of this child. The tree sees an empty Birds and lets the question
  // come, so the deletion itself has to fail.
  set_parent("Sketch", 7);
  user.expect_message(delete_question, reply::yes);
  user.expect_message("Could not delete the selected item");
  act::menu("Delete");
  EXPECT_EQ(db.count("security_template"), 7);
}

TEST_P(maintenance_test, any_kind_of_object_moves_onto_a_category) {
  drag("Sketch", "Music");
  EXPECT_EQ(tree(), "*Arts(Music(Drums, Piano, Sketch)), Zoo");
  drag("Piano", "Arts");
  drag("Arts", "Birds");
  EXPECT_EQ(tree(), "*Zoo(Birds(Arts(Music(Drums, Sketch), Piano)))");
  EXPECT_EQ(form("description"), scalar("Zoo"));
  EXPECT_EQ(stored("parent_id", "Arts"), scalar(7));

  // By now Zoo contains Birds, Birds contains Arts and Arts contains Music, so this move would
  // close a circle.
  user.expect_message("You can not move a group item to another level under it's self.");
  drag("Zoo", "Music");
  EXPECT_EQ(stored("parent_id", "Zoo"), scalar(0));
}

TEST_P(maintenance_test, a_refused_or_failed_move_stores_nothing) {
  const QString parents = "SELECT parent_id FROM security_template ORDER BY menu_id";
  const auto before = db.rows(parents);
  user.expect_message("You can not move a group onto a non group object.");
  drag("Music", "Sketch");
  user.expect_message("You can not move a non group object on top of another.");
  drag("Sketch", "Piano");
  // A drop of an item on itself is passed over without a message.
  drag("Piano", "Piano");
  EXPECT_EQ(tree(), "Arts(Music(Drums, *Piano), Sketch), Zoo");
  sheet->tv_1.dragdrop(&sheet->dw_maint, items::handle(sheet->tv_1, "Zoo"));
  drag("Piano", items::nowhere);

  fail_once("COMMIT");
  user.expect_message("Unable to move selected objects.");
  drag("Piano", "Zoo");
  // The way up from Birds leads through Zoo. With 99 it ends at an object that does not exist;
  // with 7, the id of Birds, it runs in a circle.
  for (const int parent_of_zoo : {99, 7}) {
    set_parent("Zoo", parent_of_zoo);
    user.expect_message("Unable to move selected objects.");
    drag("Piano", "Birds");
  }
  // Undoes the test's own change, so that the comparison sees only what the moves did.
  set_parent("Zoo", 0);
  EXPECT_EQ(db.rows(parents), before);
}

TEST_P(maintenance_test, a_move_first_offers_to_save) {
  start_flute();
  // The description is taken, so the save fails and the move must not go ahead with an object that
  // is not stored.
  type("description", "Piano");
  user.expect_message(save_question, reply::yes);
  user.expect_message("already exists");
  drag("(new)", "Zoo");
  EXPECT_EQ(form("window"), scalar("w_flute"));

  type("description", "Flute");
  user.expect_message(save_question, reply::yes);
  drag("(new)", "Zoo");
  // Flute was begun under Music, with the id 3; the parent 2 shows that the move followed the
  // save.
  EXPECT_EQ(stored("parent_id", "Flute"), scalar(2));
}

TEST_P(picker_test, picks_clears_and_forgets) {
  QScrollBar& bar = *sheet->uo_icons.verticalScrollBar();
  click("Drums");
  // With twelve icons to a row, 426 lies in row 35 counted from 0, and rows 33 to 35 are in view.
  EXPECT_EQ(bar.value(), 33);
  click_icon_cell(6, 2);
  EXPECT_FALSE(sheet->pfc_updatespending()) << "the cell after the last icon";
  // This cell holds 35 * 12 + 5 + 1 = 426, the icon already chosen; a click on it clears the
  // choice.
  click_icon_cell(5, 2);
  EXPECT_EQ(form("icon"), scalar(0));
  // The right button picks as well: the first cell in view is 33 * 12 + 1 = 397.
  click_icon_cell(0, 0, Qt::RightButton);
  EXPECT_EQ(form("icon"), scalar(397));
  // One row up is twelve icons back, and the picker scrolls to bring that row into view.
  act::press(Qt::Key_Up);
  EXPECT_EQ(form("icon"), scalar(385));
  EXPECT_EQ(bar.value(), 32);

  // Scrolling with the bar drops the picker's own selection, but the icon in the form must survive
  // it.
  bar.triggerAction(QScrollBar::SliderPageStepSub);
  EXPECT_EQ(bar.value(), 30);
  EXPECT_EQ(sheet->uo_icons.icon(), 0);
  EXPECT_EQ(form("icon"), scalar(385));
}

TEST_P(picker_test, a_category_has_the_folder) {
  click("Piano");
  pick("control", "Category");
  EXPECT_EQ(sheet->uo_icons.icon(), 369);
  user.expect_message("Sorry you can not change the icon of a Group.");
  click_icon_cell(0, 0);
  EXPECT_EQ(sheet->uo_icons.icon(), 369);
  act::menu("Save");
  EXPECT_EQ(stored("icon", "Piano"), scalar(369));
  EXPECT_EQ(pictures("Piano"), std::pair(369, 380));
}

}  // namespace
