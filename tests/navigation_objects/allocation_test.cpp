/*
 * Drives the allocation sheet by dragging labels between its two trees and checks what is then
 * stored and shown. The left tree holds what the chosen user or group has, the right one what can
 * still be given, so a drag to the left grants and a drag to the right withdraws. Tests usually
 * put allocations in the database first and choose a name afterwards, because the choice fills the
 * trees. Expected messages are announced before the step that raises them.
 */
#include "navigation_test.h"
#include "system/navigation_objects/w_sec_object_allocation.h"

namespace {

using testing::UnorderedElementsAre;

const QString pupil = "o'neil";

class allocation_test : public navigation_test {
 protected:
  // The sheet is opened by the first choice and kept for the later ones, so a test can prepare the
  // database before the sheet exists.
  void choose(const QString& column, const QString& name) {
    if (!sheet) sheet = &open_sheet<w_sec_object_allocation>();
    act::pick(sheet->dw_args, 1, column, name);
  }
  void choose_pupil() { choose("user_name", pupil); }

  void give(const QString& label) { items::drag(sheet->tv_2, label, sheet->tv_1, items::nowhere); }
  void take(const QString& label) { items::drag(sheet->tv_1, label, sheet->tv_2, "Arts"); }
  // The asterisk marks an item in the dump; without it the comparison depends on the labels and
  // their nesting alone.
  QString left() { return items::dump(sheet->tv_1).remove(u'*'); }
  QString right() { return items::dump(sheet->tv_2).remove(u'*'); }

  w_sec_object_allocation* sheet = nullptr;
};
ON_BOTH_ENGINES(allocation_test);

TEST_P(allocation_test, the_trees_show_what_the_chosen_name_holds_and_lacks) {
  allocate("students", {"Arts", "Music", "Piano"});
  allocate(pupil, {"Arts", "Sketch", "Birds"});
  choose_pupil();
  EXPECT_EQ(left(), "Arts(Music(Piano), Sketch)") << "Birds hangs in a category that is not held";
  // Arts and Music are held, yet they appear here too, as the path to Drums, which is not.
  EXPECT_EQ(right(), "Arts(Music(Drums)), Zoo");
  EXPECT_THAT(act::shown(*sheet->dw_args.getchild("user_name"), "name"),
              UnorderedElementsAre("dravo", pupil));

  choose("group_name", "students");
  // A user and a group exclude each other: choosing one empties the other field.
  EXPECT_EQ(sheet->dw_args.getitem(1, "user_name"), scalar(""));
  EXPECT_EQ(left(), "Arts(Music(Piano))");

  choose("user_name", "dravo");
  EXPECT_EQ(sheet->dw_args.getitem(1, "group_name"), scalar(""));
  EXPECT_EQ(left(), "");
  EXPECT_EQ(right(), "Arts(Music(Drums, Piano), Sketch), Zoo");
}

TEST_P(allocation_test, a_drop_grants_the_whole_path_and_all_below_once) {
  choose_pupil();
  give("Drums");
  EXPECT_EQ(own(pupil), "Arts, Drums, Music");
  EXPECT_EQ(left(), "Arts(Music(Drums))");
  EXPECT_EQ(right(), "Arts(Music(Piano), Sketch), Zoo");

  // Arts, Music and Drums are stored already, so this drop may add just Piano and Sketch. Five
  // rows in the whole table show that nothing was stored twice.
  give("Arts");
  EXPECT_EQ(own(pupil), "Arts, Drums, Music, Piano, Sketch");
  EXPECT_EQ(db.count("security_info", "status = '1'"), 5);
}

TEST_P(allocation_test, what_a_group_holds_is_neither_granted_again_nor_withdrawn) {
  allocate("students", {"Music", "Piano"});
  choose_pupil();
  give("Arts");
  // Music and Piano reach the user through the group and get no row of their own, although both
  // lie below Arts.
  EXPECT_EQ(own(pupil), "Arts, Drums, Sketch");

  user.expect_message("You can not de-allocate a group item.");
  take("Music");
  EXPECT_EQ(own(pupil), "Arts, Drums, Sketch");

  // Only the user's own three rows go; the two of the group stay and keep Music and Piano in the
  // left tree.
  take("Arts");
  EXPECT_EQ(own(pupil), "");
  EXPECT_EQ(own("students"), "Music, Piano");
  EXPECT_EQ(left(), "Music(Piano)") << "without a top-level category, the highest that is held stands in";
}

TEST_P(allocation_test, withdrawing_leaves_the_emptied_categories) {
  allocate("students", {"Arts", "Music", "Drums"});
  choose("group_name", "students");
  take("Drums");
  EXPECT_EQ(own("students"), "Arts, Music");
  EXPECT_EQ(right(), "Arts(Music(Drums, Piano), Sketch), Zoo");
}

TEST_P(allocation_test, only_a_drag_from_the_other_tree_counts) {
  allocate(pupil, {"Arts", "Sketch"});
  choose_pupil();
  items::drag(sheet->tv_1, "Sketch", sheet->tv_1, "Arts");
  items::drag(sheet->tv_2, "Piano", sheet->tv_2, "Zoo");
  // These calls pass a control that is neither tree as the source of the drag.
  sheet->tv_1.dragdrop(&sheet->dw_args, 0);
  sheet->tv_2.dragdrop(&sheet->dw_args, 0);
  EXPECT_EQ(own(pupil), "Arts, Sketch");
}

TEST_P(allocation_test, a_failure_is_reported_and_stores_nothing) {
  allocate(pupil, {"Zoo", "Birds"});
  choose_pupil();
  // The fragments pick out statements from the first lookup to the commit, so the failure strikes
  // at a different stage in each pass.
  for (const char* step : {"WHERE description", "WHERE menu_id", "INSERT INTO", "COMMIT"}) {
    fail_once(step);
    user.expect_message("Could not allocate");
    give("Music");
    EXPECT_EQ(own(pupil), "Birds, Zoo") << step;
    EXPECT_FALSE(SQLCA->in_transaction()) << step;
  }
  for (const char* step : {"WHERE description", "count(1)", "DELETE FROM", "COMMIT"}) {
    fail_once(step);
    user.expect_message("Could not de-allocate");
    take("Zoo");
    EXPECT_EQ(own(pupil), "Birds, Zoo") << step;
    EXPECT_EQ(left(), "Zoo(Birds)") << step;
  }
}

TEST_P(allocation_test, a_broken_or_circular_chain_stores_nothing) {
  choose_pupil();
  // No object has the id 99, so the chain breaks there. Piano has the id 5 and Music as its
  // parent, so the second value closes a circle. The trees were filled before the change, which is
  // why Drums can still be dragged.
  for (const int parent_of_music : {99, 5}) {
    set_parent("Music", parent_of_music);
    user.expect_message("Could not allocate");
    give("Drums");
    EXPECT_EQ(own(pupil), "");
    set_parent("Music", 1);
    // Choosing another name and then the first one again fills the trees from the restored
    // parents.
    choose("group_name", "students");
    choose_pupil();
  }

  set_parent("Music", 5);
  allocate("students", {"Music", "Piano"});
  choose("group_name", "students");
  // With Music below Piano and Piano below Music there is no top to start from, but the tree must
  // still come to an end and show both.
  EXPECT_EQ(left(), "Piano(Music)");
  user.expect_message("Could not de-allocate");
  take("Piano");
  EXPECT_EQ(own("students"), "Music, Piano");
}

}  // namespace
