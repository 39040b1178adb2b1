/*
 * Checks the navigation objects of a new database one by one: sheets open with menus that are
 * answered and controls that Tab reaches, and categories show either their members or a pane. The
 * database rows drive both tests, so an added object is covered without a change here. Sheets are
 * reached through the bar and the member list, and the main menu must be in front again before the
 * next one is opened.
 */
#include <ranges>

#include "runtime/core/events.h"
#include "system/main_menu/w_dravo_main_menu.h"
#include "tests/support/app_test.h"
#include "tests/support/items.h"

namespace {

// The navigation objects that a new database has, reached as the built-in user reaches them.
class shipped_objects : public app_test {
 protected:
  w_dravo_main_menu& menu() { return static_cast<w_dravo_main_menu&>(*frame().of_getsheets().first()); }

  // Label, class and category of each object below the bar's groups that meets the condition.
  std::vector<sql::row> objects(const QString& condition) {
    // The inner join drops objects without a parent row, which keeps the top-level groups out. The
    // condition is appended to the SQL as it stands and must use the aliases own and parent.
    return db.rows(R"(SELECT own.description, own."window", parent.description FROM security_template own
                      JOIN security_template parent ON parent.menu_id = own.parent_id WHERE )" +
                   condition);
  }

  // Leafs through the bar's groups for the item.
  void choose(const scalar& item) {
    u_outlookbar& bar = menu().dw_outlookbar;
    act::click(bar, 1, "item_name");
    // The item is found only while its group is open. One press fewer than there are groups, first
    // left and then right, passes all of them from any start.
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
      for (int left = bar.of_getgroupcount(); left > 1 && bar.findvalue("item_name", item) == 0; --left)
        act::press(key);
    }
    act::click(bar, bar.findvalue("item_name", item), "item_name");
  }

  // An item without a message is a cascade, or one of the editor's commands, which have Qt's standard keys.
  void expect_answered(const w_sheet& sheet) {
    const QList<QKeySequence> editor_keys{QKeySequence::Undo, QKeySequence::Cut, QKeySequence::Copy,
                                          QKeySequence::Paste, QKeySequence::SelectAll};
    for (const ui::menu_item* item : sheet.menuid().items()) {
      if (!item->isVisible()) continue;
      SCOPED_TRACE(item->text().toStdString());
      if (item->message.isEmpty()) {
        EXPECT_TRUE(item->menu() || editor_keys.contains(item->shortcut()));
      } else {
        EXPECT_TRUE(sheet.of_handles(item->message) || has_event(&frame(), item->message));
      }
      EXPECT_FALSE(item->has_button() && item->icon().isNull()) << "Its toolbar button has no picture";
    }
  }

  void expect_reached_by_tab(const w_sheet& sheet) {
    EXPECT_TRUE(sheet.isAncestorOf(frame().focusWidget())) << "The focus starts outside the sheet";
    QWidgetList unreached = sheet.findChildren<QWidget*>();
    for (int presses = 0; presses < 50; ++presses) {
      act::press(Qt::Key_Tab);
      // Takes out the focused widget together with the containers around it. A sheet whose tab
      // chain needs more than 50 presses would fail here.
      unreached.removeIf([&](const QWidget* each) { return each->isAncestorOf(frame().focusWidget()); });
    }
    for (const QWidget* each : unreached) {
      EXPECT_FALSE(each->isVisible() && each->isEnabled() && each->focusPolicy() & Qt::TabFocus &&
                   !each->focusProxy())
          << "Tab never comes to a " << each->metaObject()->className();
    }
  }

  // The frame hides the items that no one answers, which for one that a sheet's menu adds is a mistake.
  static void expect_own_items_shown(const w_sheet& sheet) {
    const m_master standard;
    // Skipping as many items as a plain m_master has is right only while sheets add theirs after
    // the standard ones.
    for (const ui::menu_item* item : sheet.menuid().items() | std::views::drop(standard.items().size()))
      EXPECT_TRUE(item->isVisible() || item->message.isEmpty()) << item->text().toStdString();
  }
};
ON_BOTH_ENGINES(shipped_objects);

TEST_P(shipped_objects, each_sheet_opens_with_a_working_menu_and_closes_unasked) {
  expect_answered(menu());
  const auto sheets = objects("own.control <> 'category'");
  ASSERT_FALSE(sheets.empty());
  for (const sql::row& object : sheets) {
    SCOPED_TRACE(object[0].to_string().toStdString());
    choose(object[2]);
    items::double_click(menu().lv_1, object[0].to_string());
    settle();
    const w_sheet& sheet = *frame().getactivesheet();
    // The type name contains the class name, so a substring is enough. The test stops if another
    // window is in front, since the checks below would run on the wrong sheet.
    ASSERT_THAT(typeid(sheet).name(), testing::HasSubstr(object[1].to_string().toStdString()));
    expect_reached_by_tab(sheet);
    expect_answered(sheet);
    expect_own_items_shown(sheet);
    act::menu("Close");
    // A sheet that asked before closing would still be in front here.
    ASSERT_EQ(frame().getactivesheet(), &menu());
  }
}

TEST_P(shipped_objects, each_category_shows_its_members_or_its_pane) {
  const auto categories = objects("own.control = 'category'");
  ASSERT_FALSE(categories.empty());
  for (const sql::row& category : categories) {
    SCOPED_TRACE(category[0].to_string().toStdString());
    choose(category[0]);
    EXPECT_EQ(menu().st_desc.text().trimmed(), category[0].to_string());
    // A category whose window column repeats its label lists its members; another value names a
    // pane, and then the list must be empty and hidden.
    const bool lists_members = category[1] == category[0];
    EXPECT_EQ(menu().lv_1.isVisible(), lists_members)
        << "The list stays in front of a pane that cannot be opened";
    EXPECT_EQ(items::labels(menu().lv_1).isEmpty(), !lists_members);
  }
}

}  // namespace
