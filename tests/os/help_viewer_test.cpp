/*
 * Tests the help viewer, a window that shows the pages of a help file and is kept as a child of
 * the widget that asked for it. The fixture finds the viewer and its parts through the owner, so a
 * viewer that belongs to another widget is not found. The last test reads the pages themselves and
 * follows their references.
 */
#include "runtime/os/help_viewer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>

#include "runtime/os/private_file.h"
#include "runtime/ui/pictures.h"
#include "tests/support/printers.h"

namespace {

class help : public testing::Test {
 protected:
  QWidget* viewer() const { return owner.findChild<QWidget*>("help_viewer"); }
  QTextBrowser* page() const { return viewer()->findChild<QTextBrowser*>(); }
  // The two actions are known by their place on the toolbar: back comes first, contents second.
  QAction* back() const { return viewer()->findChild<QToolBar*>()->actions().at(0); }
  QAction* contents() const { return viewer()->findChild<QToolBar*>()->actions().at(1); }

  QWidget owner;
};

TEST_F(help, is_browsed_with_links_back_and_contents) {
  os::show_help(&owner, "examora.chm", "getting-started.htm");
  ASSERT_TRUE(viewer() && viewer()->isWindow() && viewer()->isVisible());
  EXPECT_EQ(viewer()->windowTitle(), "Help - Getting Started");
  EXPECT_FALSE(back()->isEnabled());

  contents()->trigger();
  // Two Tabs reach the second link of the contents page, and Return follows it. Back then leads to
  // the contents page, not to the topic that was opened first.
  QTest::keyClick(page(), Qt::Key_Tab);
  QTest::keyClick(page(), Qt::Key_Tab);
  QTest::keyClick(page(), Qt::Key_Return);
  EXPECT_EQ(viewer()->windowTitle(), "Help - Reports");
  back()->trigger();
  EXPECT_EQ(viewer()->windowTitle(), "Help - Examora");
}

TEST_F(help, one_viewer_follows_its_latest_owner_and_opens_again_after_a_close) {
  QWidget earlier_owner;
  os::show_help(&earlier_owner, "examora.chm", "reports.htm");
  const QPointer first = earlier_owner.findChild<QWidget*>("help_viewer");
  os::show_help(&owner, "examora.chm");
  ASSERT_EQ(viewer(), first);
  // Giving a Qt widget a new parent hides it and can turn it into a plain child, so the viewer
  // must be made a visible window again.
  EXPECT_TRUE(first->isWindow() && first->isVisible());

  first->close();
  // The closed viewer is deleted only when its posted event is delivered, so it still exists
  // during this call and must not be used again.
  os::show_help(&owner, "examora.chm");
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull());
  EXPECT_TRUE(viewer() && viewer()->isVisible());
}

TEST_F(help, reports_a_missing_topic_or_file) {
  os::show_help(&owner, "examora.chm", "absent.htm");
  EXPECT_TRUE(page()->toPlainText().contains("The help topic \"absent.htm\" could not be found."));
  os::show_help(&owner, "other.chm");
  EXPECT_TRUE(page()->toPlainText().contains("The help file \"other.chm\" could not be found."));
}

TEST_F(help, has_no_broken_link_or_picture) {
  const QDir pages(":/help/examora.chm");
  // The first group is set only for a source with the picture prefix; the second holds the target.
  // Pictures are looked up by name, and other targets must exist beside the page.
  const QRegularExpression reference(R"re((?:href="|src="(picture:)?)([^"]*)")re");
  // Without pages the loop would check nothing and the test would pass.
  ASSERT_FALSE(pages.isEmpty());
  for (const QString& name : pages.entryList({"*.htm"})) {
    const QString html = os::read_file(pages.filePath(name)).value();
    for (const auto& match : reference.globalMatch(html)) {
      const QString target = match.captured(2);
      EXPECT_TRUE(match.hasCaptured(1) ? !ui::picture(target).isNull() : pages.exists(target))
          << qPrintable(name + ": " + target);
    }
  }
}

}  // namespace
