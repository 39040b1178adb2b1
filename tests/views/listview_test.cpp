/*
 * Checks how a list view splits labels into columns, lays out its four styles and reports the
 * items that are opened. Items and columns count from 1, and 0 stands for no item. The list under
 * test notes each opened index, so a test can compare mouse and keyboard in one sequence.
 */
#include "runtime/ui/listview.h"

#include <gmock/gmock.h>

#include <QHeaderView>
#include <QTest>

#include "tests/support/items.h"
#include "tests/support/mouse.h"
#include "tests/support/printers.h"

namespace {

using testing::ElementsAre;
using viewstyle = ui::listview::viewstyle;

class logging_list : public ui::listview {
 public:
  using listview::listview;
  void doubleclicked(int index) override { opened.push_back(index); }

  std::vector<int> opened;
};

class list_view : public testing::Test {
 protected:
  // The labels cover a blank after the tab, no tab at all, and one tab more than there are
  // columns.
  list_view() {
    list.addcolumn("Name", 600);
    list.addcolumn("Description", 900);
    for (const char* text : {"One\t first", "Two", "Three\tthird\tsurplus"}) list.additem(text, 0);
    window.show();
  }

  // Items count from 1, the rows of the model from 0.
  QRect place_of(int index) const { return list.visualRect(list.model()->index(index - 1, 0)); }

  QWidget window;
  logging_list list{&window, {0, 0, 2000, 1000}};
};

// The split takes away the tab alone, so the blank stays in " first". A missing column and index 0
// both read as empty, and numbering starts at 1 again once the list is emptied.
TEST_F(list_view, tabs_part_the_label_from_the_further_columns) {
  EXPECT_THAT(items::labels(list), ElementsAre("One", "Two", "Three"));
  EXPECT_EQ(list.label(1, 2), " first");
  EXPECT_EQ(list.label(2, 2), "");
  EXPECT_EQ(list.label(0), "");
  list.deleteitems();
  EXPECT_EQ(list.additem("Again\tnew", 7), 1);
  EXPECT_EQ(list.label(1, 2), "new");
}

TEST_F(list_view, every_style_lays_out_and_opens_its_items) {
  for (const auto view : {viewstyle::largeicon, viewstyle::report, viewstyle::smallicon, viewstyle::list}) {
    SCOPED_TRACE(static_cast<int>(view));
    list.setview(view);
    // Icon styles put items 1 and 2 side by side, the others one below the other. This also
    // decides which arrow key leads from one to the next.
    const bool across = view == viewstyle::largeicon || view == viewstyle::smallicon;
    EXPECT_EQ(place_of(1).top() == place_of(2).top(), across);
    EXPECT_EQ(list.findChild<QHeaderView*>()->isVisible(), view == viewstyle::report);

    list.opened.clear();
    items::double_click(list, "Two");
    QTest::keyClick(&list, across ? Qt::Key_Right : Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_Return);
    mouse::double_click(list.viewport(), list.viewport()->rect().bottomRight());
    // The double click opens 2, the arrow and Return open 3, and the empty corner reports 0.
    EXPECT_THAT(list.opened, ElementsAre(2, 3, 0));
  }
}

// The double click leaves "One" current; once it is deleted, Enter must not report its old index.
TEST_F(list_view, enter_opens_nothing_in_an_emptied_list) {
  items::double_click(list, "One");
  list.deleteitems();
  QTest::keyClick(&list, Qt::Key_Enter);
  EXPECT_THAT(list.opened, ElementsAre(1));
}

}  // namespace
