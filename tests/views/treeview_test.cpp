/*
 * Exercises a tree view's items, handles, selection, late filling and drag and drop, through
 * direct calls and simulated input. The tree under test turns each event into a line of text with
 * the labels of the items concerned, and events() returns these lines and empties the log. Tests
 * therefore call events() once to discard the noise of their preparation and again to check the
 * result. Item contents are compared as a dump in which children stand in brackets and a star
 * marks the selected item.
 */
#include "runtime/ui/treeview.h"

#include <gmock/gmock.h>

#include <QScrollBar>
#include <QTest>

#include "tests/support/items.h"
#include "tests/support/mouse.h"
#include "tests/support/printers.h"

namespace {

using relative = ui::treeview::relative;

class logging_tree : public ui::treeview {
 public:
  using treeview::treeview;

  // The events since the last call.
  QString events() { return std::exchange(log_, {}).join("; "); }

  void selectionchanged(int oldhandle, int newhandle) override {
    log_ << "selected " + name(oldhandle) + ">" + name(newhandle);
  }
  void clicked(int handle) override { log_ << "clicked " + name(handle); }
  void rightclicked(int handle) override { log_ << "rightclicked " + name(handle); }
  // Adds its child during the event, as an application that loads on demand would. A second event
  // for the same item would show as a second "late".
  void itempopulate(int handle) override {
    log_ << "populate " + name(handle);
    insertitem(handle, {"late"});
  }
  // Cancelling from inside the event lets a test refuse the drag of one particular item.
  void begindrag(int handle) override {
    log_ << "begindrag " + name(handle);
    if (name(handle) == "fixed") ui::cancel_drag();
  }
  // The line is written before on_drop runs, because on_drop may delete the item whose label is
  // needed.
  void dragdrop(QWidget* source, int handle) override {
    log_ << (source == this ? "own drop " : "drop ") + name(handle);
    if (on_drop) on_drop();
  }

  // Empty unless a test sets it.
  std::function<void()> on_drop;

 private:
  // Handle 0 means no item. A handle whose item has been deleted gives "gone", so events about
  // removed items can still be logged.
  QString name(int handle) const {
    return handle == 0 ? "0" : getitem(handle).value_or(ui::treeviewitem{"gone"}).label;
  }

  QStringList log_;
};

class tree_view : public testing::Test {
 protected:
  // Inserted out of order on purpose: without a placing the tree sorts labels regardless of case,
  // giving A, b, C and b1, b2, b3 below b. Dragging is switched on for tree but not for other.
  tree_view() {
    const int b = tree.insertitem(0, {"b"});
    tree.insertitem(0, {"C"});
    tree.insertitem(0, {"A"});
    for (const char* label : {"b3", "b1", "b2"}) tree.insertitem(b, {label});
    other.insertitem(0, {"X"});
    tree.setdragauto(true);
    window.resize(600, 400);
    window.show();
  }

  int handle(const QString& label) const { return items::handle(tree, label); }

  QWidget window;
  logging_tree tree{&window, {0, 0, 800, 800}};
  logging_tree other{&window, {900, 0, 800, 800}};
};

// An explicit placing overrides the sorting, which is how z comes before m. The label "<b>&a" must
// stay plain text, with neither markup nor a shortcut read into it. Levels count from 1, so deep,
// below z and A, has 3. A relative that doesn't exist is 0.
TEST_F(tree_view, items_are_placed_and_found) {
  tree.insertitem(handle("A"), {"m"}, ui::treeview::placing::last);
  tree.insertitem(handle("A"), {"<b>&a", 1, 2, 42}, ui::treeview::placing::last);
  tree.insertitem(handle("A"), {"z"}, ui::treeview::placing::first);
  tree.insertitem(handle("z"), {"deep"});
  tree.expandall(tree.finditem(relative::root));
  EXPECT_EQ(items::dump(tree), "A(z(deep), m, <b>&a), b, C");

  EXPECT_EQ(tree.getitem(handle("<b>&a"))->data, scalar(42));
  EXPECT_EQ(tree.getitem(handle("deep"))->level, 3);
  EXPECT_EQ(tree.finditem(relative::child, handle("b")), handle("b1"));
  EXPECT_EQ(tree.finditem(relative::parent, handle("b1")), handle("b"));
  EXPECT_EQ(tree.finditem(relative::parent, handle("b")), 0);
  EXPECT_EQ(tree.finditem(relative::previous, handle("A")), 0);
  EXPECT_EQ(tree.finditem(relative::next, handle("b3")), 0);
}

// Becoming b4 takes b1 behind b3, and becoming d takes b behind C along with its children. The
// selection travels with the item, and as it is still the same item, no event may be raised.
TEST_F(tree_view, a_relabelled_item_moves_with_its_selection_and_children) {
  tree.selectitem(handle("b1"));
  tree.events();
  tree.setitem(handle("b1"), {"b4"});
  tree.setitem(handle("b"), {"d"});
  EXPECT_EQ(items::dump(tree), "A, C, d(b2, b3, *b4)");
  EXPECT_EQ(tree.events(), "");
}

TEST_F(tree_view, the_selected_item_shows_its_selected_picture) {
  // Equal in size, yet each pixmap has a cache key of its own, which is what tells the two
  // pictures apart.
  const QIcon closed(QPixmap(4, 4));
  const QIcon open(QPixmap(4, 4));
  tree.setitem(handle("A"), {"A", tree.addpicture(closed), tree.addpicture(open)});
  EXPECT_EQ(tree.topLevelItem(0)->icon(0).cacheKey(), closed.cacheKey());
  tree.selectitem(handle("A"));
  EXPECT_EQ(tree.topLevelItem(0)->icon(0).cacheKey(), open.cacheKey());
}

// Deleting b removes b1 too, so its handle is stale. New handles must all be greater, as a reused
// one would let an old handle reach a strange item. Inserting below a stale handle returns 0, and
// the other calls leave the ten items as they are and raise nothing.
TEST_F(tree_view, stale_handles_name_nothing) {
  const int stale = handle("b1");
  tree.deleteitem(handle("b"));
  EXPECT_FALSE(tree.getitem(stale));
  tree.deleteitems();
  for (int count = 0; count < 10; ++count) EXPECT_GT(tree.insertitem(0, {"new"}), stale);
  EXPECT_EQ(tree.insertitem(stale, {"orphan"}), 0);
  tree.setitem(stale, {"changed"});
  tree.selectitem(stale);
  tree.expandall(stale);
  tree.deleteitem(stale);
  EXPECT_EQ(tree.finditem(relative::child, stale), 0);
  EXPECT_EQ(tree.topLevelItemCount(), 10);
  EXPECT_EQ(tree.events(), "");
}

// Deleting A, which isn't selected, raises no event. Then b2 passes the selection to its next
// sibling b3, b3 has none and passes it to the previous b1, and b1, the last child, to its parent
// b. The old item reads "gone" because it no longer exists when the event comes.
TEST_F(tree_view, a_deletion_selects_next_then_previous_then_parent) {
  tree.selectitem(handle("b2"));
  tree.events();
  for (const char* label : {"A", "b2", "b3", "b1"}) tree.deleteitem(handle(label));
  EXPECT_EQ(tree.events(), "selected gone>b3; selected gone>b1; selected gone>b");
  // Here the selected item goes because its parent is deleted; the selection lands on C, the
  // parent's next sibling.
  tree.selectitem(tree.insertitem(handle("b"), {"inner"}));
  tree.deleteitem(handle("b"));
  EXPECT_EQ(items::dump(tree), "*C");
  tree.events();
  tree.deleteitems();
  EXPECT_EQ(tree.events(), "selected gone>0");
}

// A click on a new item selects first and reports the click second. Clicks on the selected item or
// on empty space and right clicks leave the selection alone.
TEST_F(tree_view, each_way_of_selecting_raises_its_own_events) {
  items::click(tree, "A");
  EXPECT_EQ(tree.events(), "selected 0>A; clicked A");
  items::click(tree, "A");
  items::click(tree, items::nowhere);
  items::right_click(tree, "C");
  items::right_click(tree, items::nowhere);
  EXPECT_EQ(tree.events(), "clicked A; clicked 0; rightclicked C; rightclicked 0");
  EXPECT_EQ(items::dump(tree), "*A, b, C");

  // Selecting the same item twice raises one event, and 0 clears the selection.
  tree.selectitem(handle("C"));
  tree.selectitem(handle("C"));
  tree.selectitem(0);
  EXPECT_EQ(tree.events(), "selected A>C; selected C>0");
  // With nothing selected the first Down reaches A and the second b. Right opens b without
  // selecting anything, so the last Down finds b1.
  for (const auto key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down})
    QTest::keyClick(&tree, key);
  EXPECT_EQ(tree.events(), "selected 0>A; selected A>b; selected b>b1");
}

// The children flag marks an item as expandable before it has any children. Each of the four items
// is opened in another way: by its branch, by a call, by double clicks and by keys.
TEST_F(tree_view, an_item_is_populated_once_however_it_is_expanded) {
  for (const char* label : {"button", "code", "double", "key"})
    other.insertitem(0, {.label = label, .children = true});
  // Half an indentation from the left lies on the branch mark, not on the label.
  mouse::click(&other, {other.indentation() / 2, items::point(other, "button").y()});
  EXPECT_EQ(other.events(), "populate button");

  other.setRootIsDecorated(false);
  other.expanditem(items::handle(other, "code"));
  // Opens, closes and opens again; the second opening must not fill the item a second time, and
  // neither must the second Right below.
  for (int count = 0; count < 3; ++count) items::double_click(other, "double");
  other.selectitem(items::handle(other, "key"));
  for (const auto key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Right}) QTest::keyClick(&other, key);
  EXPECT_EQ(items::dump(other), "button(late), code(late), double(late), *key(late), X");
}

// The tree reports a drop but leaves its items where they are, so moving them is up to the
// handler. A drop on empty space has handle 0. In the drag within one tree the press selects and
// clicks the item before the drag begins.
TEST_F(tree_view, a_drag_names_both_items_and_moves_nothing) {
  items::drag(tree, "A", other, "X");
  items::drag(tree, "A", other, items::nowhere);
  EXPECT_EQ(other.events(), "drop X; drop 0");
  tree.events();
  items::drag(tree, "C", tree, "b");
  EXPECT_EQ(tree.events(), "selected A>C; clicked C; begindrag C; own drop b");
  EXPECT_EQ(items::dump(tree), "A, b, *C");
  EXPECT_EQ(items::dump(other), "X");
}

// Nothing may arrive from an item whose drag is cancelled, from empty space, or from a tree
// without automatic dragging. The last drag, 2 pixels across and 1 down, is too short and counts
// as a click on A.
TEST_F(tree_view, nothing_is_dropped_without_a_drag) {
  tree.insertitem(0, {"fixed"});
  items::drag(tree, "fixed", other, "X");
  items::drag(tree, items::nowhere, other, "X");
  EXPECT_EQ(other.events(), "");
  tree.events();
  items::drag(other, "X", tree, "A");
  mouse::drag(&tree, items::point(tree, "A"), &tree, items::point(tree, "A") + QPoint(2, 1));
  EXPECT_EQ(tree.events(), "selected fixed>A; clicked A");
}

// The handler deletes both the dragged item and the one under the pointer, so nothing may touch
// them after it returns. The click shows that the tree still takes input.
TEST_F(tree_view, a_drop_may_rebuild_the_tree) {
  tree.on_drop = [&] {
    tree.deleteitems();
    tree.insertitem(0, {"fresh"});
  };
  items::drag(tree, "b2", tree, "C");
  items::click(tree, "fresh");
  EXPECT_EQ(items::dump(tree), "*fresh");
}

// The pointer rests 4 pixels above the lower edge, so the scrolling has to go on without further
// moves while the wait runs the event loop. The release ends the drag before the trees are
// destroyed.
TEST_F(tree_view, a_drag_held_at_the_edge_scrolls) {
  for (int count = 0; count < 50; ++count) other.insertitem(0, {"more"});
  const QPoint edge(20, other.height() - 4);
  mouse::drag_over(&tree, items::point(tree, "A"), &other, edge);
  EXPECT_TRUE(QTest::qWaitFor([&] { return other.verticalScrollBar()->value() > 1; }));
  mouse::release(&other, edge);
}

}  // namespace
