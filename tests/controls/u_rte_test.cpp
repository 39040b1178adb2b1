#include "foundation/controls/u_rte.h"

#include <gmock/gmock.h>

#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "foundation/controls/rte/ruler.h"
#include "runtime/ui/rich_text/rtf.h"
#include "tests/support/printers.h"

namespace {

using namespace rich_text;
using testing::ElementsAre;

constexpr int inch = twips_per_inch;

class rich_text_editor : public testing::Test {
 protected:
  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));  // a ruler in inches
    editor.show();
    editor.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));
  }
  void TearDown() override { QLocale::setDefault(QLocale::system()); }

  void type(const QString& keys) { QTest::keyClicks(&text, keys); }
  void press(Qt::Key key, Qt::KeyboardModifiers held = {}) { QTest::keyClick(&text, key, held); }

  void click(const QString& name) {
    for (auto* button : editor.findChildren<QToolButton*>()) {
      if (button->text() == name) return QTest::mouseClick(button, Qt::LeftButton);
    }
    ADD_FAILURE() << "no button " << name.toStdString();
  }

  QAction* command(const QString& name) {
    for (auto* action : editor.findChildren<QAction*>()) {
      if (action->text() == name) return action;
    }
    throw std::invalid_argument(name.toStdString());
  }

  void drag(QPoint from, QPoint to) {
    QTest::mousePress(&ruler, Qt::LeftButton, {}, from);
    QTest::mouseMove(&ruler, to);
    QTest::mouseRelease(&ruler, Qt::LeftButton, {}, to);
  }
  QPoint upper(int twips) const { return {ruler.x_of(twips), 3}; }
  QPoint lower(int twips) const { return {ruler.x_of(twips), ruler.height() - 3}; }

  void empty() {
    editor.pfc_selectall();
    editor.pfc_clear();
  }
  document stored() const { return read_rtf(editor.copyrtf(false)).value(); }

  u_rte editor{nullptr,
               {0, 0, 3168, 1344},
               {.vscrollbar = true, .popmenu = true, .rulerbar = true, .tabbar = true, .toolbar = true}};
  QTextEdit& text = dynamic_cast<QTextEdit&>(*editor.focusProxy());
  rte::ruler& ruler = *editor.findChild<rte::ruler*>();
};

TEST_F(rich_text_editor, formats_from_toolbar_and_keyboard_are_stored_and_come_back) {
  click("Center");
  click("Bold");
  type("a");
  press(Qt::Key_B, Qt::ControlModifier);
  press(Qt::Key_I, Qt::ControlModifier);
  command("Navy")->trigger();
  type("b");
  press(Qt::Key_Return);
  press(Qt::Key_Return);
  click("Align Right");
  command("Automatic")->trigger();
  const auto lists = editor.findChildren<QComboBox*>();
  QTest::keyClick(lists[0], Qt::Key_End);
  const QString last_font = lists[0]->itemText(lists[0]->count() - 1);
  QTest::keyClick(lists[1], Qt::Key_Down);
  type("c");

  const document note{
      {{{"a", {.bold = true}}, {"b", {.italic = true, .color = qRgb(0, 0, 128)}}},
       {.align = alignment::center}},
      {.style = {.align = alignment::center}},
      {{{"c", {.font = last_font, .half_points = 24, .italic = true}}}, {.align = alignment::right}}};
  const QString rtf = editor.copyrtf(false);
  EXPECT_EQ(rtf, write_rtf(note));

  empty();
  editor.pastertf(rtf);
  EXPECT_EQ(editor.copyrtf(false), rtf);
  EXPECT_EQ(lists[0]->currentText(), last_font);
  press(Qt::Key_Home, Qt::ControlModifier);
  EXPECT_TRUE(command("Bold")->isChecked());
  EXPECT_TRUE(command("Center")->isChecked());
  EXPECT_FALSE(command("Align Right")->isChecked());
}

TEST_F(rich_text_editor, nothing_of_a_cleared_text_reaches_the_next) {
  EXPECT_EQ(editor.copyrtf(false), "");
  EXPECT_FALSE(editor.modified());
  click("Center");
  click("Bold");
  type("first");
  EXPECT_TRUE(editor.modified());

  empty();
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(editor.copyrtf(false), "");
  EXPECT_FALSE(command("Bold")->isChecked());
  type("second");
  EXPECT_EQ(stored(), (document{{{{"second"}}}}));

  empty();
  editor.pastertf("not <b>RTF");
  press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(text.toPlainText(), "not <b>RTF");
  EXPECT_FALSE(editor.modified());
}

TEST_F(rich_text_editor, the_ruler_sets_indents_and_tab_stops_of_the_selection) {
  type("one");
  press(Qt::Key_Return);
  type("two");
  editor.pfc_selectall();
  drag(lower(0), lower(inch));
  drag(upper(inch), upper(inch / 2));
  drag({text.viewport()->width() - 10, ruler.height() - 3}, lower(5 * inch));
  click("Right Tab");
  for (const int position : {2 * inch, 3 * inch})
    QTest::mouseClick(&ruler, Qt::LeftButton, {}, lower(position));
  click("Left Tab");
  drag(lower(3 * inch), lower(4 * inch));
  drag(lower(2 * inch), lower(2 * inch) + QPoint(0, 60));

  for (const paragraph& each : stored()) {
    EXPECT_EQ(each.style.left_indent, inch);
    EXPECT_EQ(each.style.first_line_indent, -inch / 2);
    EXPECT_GT(each.style.right_indent, inch);
    EXPECT_THAT(each.style.tabs, ElementsAre(tab_stop{4 * inch, tab_kind::right}));
  }

  press(Qt::Key_End);
  press(Qt::Key_Home);
  press(Qt::Key_Tab);
  press(Qt::Key_End);
  EXPECT_NEAR(text.cursorRect().x(), ruler.x_of(4 * inch), 2);
  click("Clear Tabs");
  EXPECT_THAT(stored()[1].style.tabs, ElementsAre());
}

TEST_F(rich_text_editor, the_clipboard_carries_formats_but_no_markup_that_cannot_be_stored) {
  type("a");
  click("Underline");
  type("bc");
  press(Qt::Key_Left, Qt::ShiftModifier);
  press(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "c");
  press(Qt::Key_Home);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_THAT(stored()[0].runs,
              ElementsAre(run{"c", {.underline = true}}, run{"a"}, run{"b", {.underline = true}}));

  empty();
  auto* web_page = new QMimeData;
  web_page->setHtml("<table><tr><td><img src=x>cell</table>");
  web_page->setText("cell");
  QApplication::clipboard()->setMimeData(web_page);
  press(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(text.toPlainText(), "cell");
}

TEST_F(rich_text_editor, the_popup_offers_editing_and_formats) {
  QContextMenuEvent right_click(QContextMenuEvent::Mouse, {5, 5}, text.mapToGlobal(QPoint(5, 5)));
  QApplication::sendEvent(text.viewport(), &right_click);
  auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  ASSERT_TRUE(popup);
  EXPECT_THAT(popup->actions().front()->text().toStdString(), testing::HasSubstr("Undo"));
  QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(command("Italic")).center());
  type("a");
  EXPECT_TRUE(stored()[0].runs[0].style.italic);
}

TEST_F(rich_text_editor, shows_a_text_whose_formats_exceed_the_window) {
  editor.pastertf(R"({\rtf1\qj\li99999\ri99999\fi-99999\fs9999\tqdec\tx99999 a b\tab c\par})");
  editor.grab();
  EXPECT_EQ(text.toPlainText(), "a b\tc");
  EXPECT_EQ(editor.findChildren<QComboBox*>()[1]->placeholderText(), "400");
}

TEST_F(rich_text_editor, a_locked_text_can_be_scrolled_and_replaced_by_the_program_but_not_edited) {
  type("typed");
  editor.setdisplayonly(true);
  text.undo();
  EXPECT_EQ(text.toPlainText(), "typed");

  const QString rtf = write_rtf(document(2000, {{{"a line of a long text"}}}));
  empty();
  editor.pastertf(rtf);
  EXPECT_EQ(text.verticalScrollBar()->value(), 0);
  press(Qt::Key_End, Qt::ControlModifier);
  EXPECT_GT(text.verticalScrollBar()->value(), 0);

  editor.pfc_selectall();
  type("x");
  for (const Qt::Key key : {Qt::Key_B, Qt::Key_X, Qt::Key_V}) press(key, Qt::ControlModifier);
  press(Qt::Key_Return);
  click("Center");
  drag(lower(0), lower(inch));
  EXPECT_TRUE(editor.copyrtf(false) == rtf);

  editor.setdisplayonly(false);
  type("x");
  EXPECT_EQ(text.toPlainText(), "x");
}

}  // namespace
