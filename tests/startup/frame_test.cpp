/*
 * Works the main frame and two of its dialogs by mouse, keyboard and menu, and checks what the
 * user would then see. What is to happen in a modal dialog is registered with user.expect_dialog
 * before the step that opens it, because that step returns only once the dialog has closed.
 * Assertions inside such a function therefore run in the middle of the opening call, and those
 * after it see the result.
 */
#include "dravo/about/w_about.h"
#include "dravo/logon/w_change_password.h"
#include "tests/support/app_test.h"
#include "tests/support/line_edits.h"
#include "tests/support/mouse.h"

namespace {

class frame_test : public app_test {
 protected:
  void click_debug_item(Qt::MouseButton button) {
    QWidget* item = frame().inv_statusbar.item("debugsrv");
    mouse::click(item, item->rect().center(), button);
  }

  // The item shows a picture, so its value is the name of the picture file and tells which state
  // is displayed.
  QString debug_picture() { return frame().inv_statusbar.of_getvalue("debugsrv"); }
};
ON_EMBEDDED_ENGINE(frame_test);

TEST_P(frame_test, the_status_bar_switches_the_debug_services) {
  click_debug_item(Qt::RightButton);
  act::popup_menu("Open SQLSpy Window");
  EXPECT_EQ(debug_picture(), "dbsvc.bmp");
  // Drawing a key runs SQL, which gives the spy window something to show; the bracketed part is
  // the statement's argument list.
  gnv_app->of_generate_key("exam_id");
  EXPECT_TRUE(gnv_app->inv_debug->inv_sqlspy->window.toPlainText().contains("['exam_id']"));

  click_debug_item(Qt::RightButton);
  act::popup_menu("Close SQLSpy Window");
  EXPECT_FALSE(gnv_app->inv_debug->inv_sqlspy->of_isopen());
  click_debug_item(Qt::LeftButton);
  EXPECT_EQ(debug_picture(), "dbsvcoff.bmp");
  // Switching the services off must also take the callback out of the transaction, not just change
  // the picture.
  EXPECT_FALSE(SQLCA->spy);
}

TEST_P(frame_test, the_toolbar_comes_and_goes_below_tabs_that_stay_in_place) {
  const auto* tabs = frame().findChild<QTabBar*>({}, Qt::FindDirectChildrenOnly);
  const QRect place = tabs->geometry();
  EXPECT_FALSE(frame().tool_bar.isVisible() || act::menu_offers("Toolbar"));
  frame().of_open("w_maint_lookupcodes");
  settle();
  EXPECT_TRUE(frame().tool_bar.isVisible());
  // The toolbar appears below the tabs, so showing it must not move them.
  EXPECT_EQ(tabs->geometry(), place);

  // The choice has to survive a change of sheet: the toolbar is hidden, the first Ctrl+Tab leads
  // to the main menu and the second back, where it must still be hidden though the menu offers it
  // again.
  act::menu("Toolbar");
  act::press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_EQ(frame().getactivesheet()->windowTitle(), "Main Menu");
  act::press(Qt::Key_Tab, Qt::ControlModifier);
  EXPECT_TRUE(act::menu_offers("Toolbar"));
  EXPECT_FALSE(frame().tool_bar.isVisible());

  for (w_sheet* sheet : frame().of_getsheets()) sheet->close();
  EXPECT_FALSE(act::menu_offers("Close"));
  act::menu("Main Menu");
  EXPECT_TRUE(frame().getactivesheet());
}

TEST_P(frame_test, about_slides_its_texts_in_and_drops_them_before_it_closes) {
  user.expect_dialog<w_about>([](w_about& about) {
    // The timer is advanced by hand, which keeps the animation independent of real time. A hundred
    // ticks bring the texts to rest.
    for (int tick = 0; tick < 100; ++tick) about.timer();
    const auto x = [&](const char* name) { return about.dw_about.describe(name).place.x; };
    EXPECT_EQ(std::tuple(x("application"), x("version"), x("copyright")), std::tuple(490, 480, 1040));
    about.cb_ok.click();
    // The first request to close is turned down, since the texts have to drop out of the window
    // first. Later ticks finish that and close it; the limit of 200 only ends the loop should it
    // never close.
    EXPECT_FALSE(about.close());
    int steps = 0;
    for (; about.is_open() && steps < 200; ++steps) about.timer();
    EXPECT_EQ(steps, 93);
  });
  act::menu("About...");
}

TEST_P(frame_test, change_password_checks_in_order) {
  gnv_app->is_z_report_password = "boss";
  // Each entry gets past the checks before its own, so the messages also fix their order. With
  // forgotten set, the old password is compared with the administrator's "boss", otherwise with
  // the user's "now": "now" fails in the second entry and "boss" in the third.
  const struct {
    const char *old_password, *new_password, *confirmation;
    bool forgotten;
    const char* message;
  } refused[] = {
      {"", "", "", false, "The current password must be entered."},
      {"now", "", "", true, "Invalid administrator password."},
      {"boss", "", "", false, "Invalid current password."},
      {"now", "", "", false, "Must enter the new password."},
      {"boss", "boss", "", true, "The new password is the same as the old password."},
      {"now", "next", "", false, "Must confirm the new password."},
      {"now", "next", "other", false, "The new password is not the same as the confirm password."},
  };
  user.expect_dialog<w_change_password>([&](w_change_password& dialog) {
    for (const auto& each : refused) {
      dialog.sle_old_password.setText(each.old_password);
      dialog.sle_new_password.setText(each.new_password);
      dialog.sle_confirm.setText(each.confirmation);
      dialog.cbx_forgot.setChecked(each.forgotten);
      user.expect_message(each.message);
      act::click(dialog.cb_ok);
    }
    EXPECT_EQ(dialog.result(), "-1");
    // After the real message box has closed, the focus must be back in the confirmation without a
    // click, or the letters typed next would go astray. The field turns "NEXT" into small letters,
    // so it matches the new password "next".
    dialog.sle_confirm.clear();
    dialog.sle_confirm.setFocus();
    user.expect_real_message("Must confirm the new password.", Qt::Key_Return);
    act::press(Qt::Key_Return);
    act::type("NEXT");
    act::press(Qt::Key_Return);
  });
  w_change_password dialog("now");
  dialog.open_modal();
  EXPECT_EQ(dialog.result(), "next");
}

// Each field fills its width, or takes its most characters, and OK checks what the fields show.
TEST_P(frame_test, change_password_fields_take_as_much_as_they_show) {
  const QString typed = "ŽÄÖÉÇÅßŁØÑĚŠŽÄÖÉÇÅßŁ";
  const QString letters = typed.toLower();
  QStringList shown;
  user.expect_dialog<w_change_password>([&](w_change_password& dialog) {
    // Listed in tab order, because the loop reaches them with the Tab key and then types blindly
    // into whatever has the focus.
    const std::pair<u_sle*, qsizetype> fields[] = {
        {&dialog.sle_old_password, 20}, {&dialog.sle_new_password, 10}, {&dialog.sle_confirm, 10}};
    for (std::size_t field = 0; field < std::size(fields); ++field) {
      act::press(Qt::Key_Tab);
      act::type(typed);
      // Once full, a field takes a letter again for one taken away.
      act::press(Qt::Key_Backspace);
      act::type("Q");
    }
    dialog.cb_cancel.setFocus();
    for (const auto& [field, most] : fields) {
      // The limit is the smaller of the character count and what fits the width. Where ten letters
      // fit a field of ten, it ends up with the first nine and the q that replaced the tenth.
      const qsizetype taken = std::min(most, line_edits::fitting(*field, letters));
      shown << letters.left(taken - 1) + u'q';
      EXPECT_EQ(field->text(), shown.back());
      EXPECT_TRUE(line_edits::shows_all(*field));
    }
    // The old password typed here is not "now", so OK accepts it only as the administrator's,
    // through the box for a forgotten password.
    gnv_app->is_z_report_password = shown.front();
    act::click(dialog.cbx_forgot);
    act::click(dialog.cb_ok);
  });
  w_change_password dialog("now");
  dialog.open_modal();
  EXPECT_EQ(dialog.result(), shown.back());
  EXPECT_GT(shown.front().size(), 10);
}

}  // namespace
