/*
 * Drives the main menu as a user does and checks that its group bar, tree, member list,
 * description and drop-down agree with the navigation rows in the database. The fixture writes
 * objects to security_template and their holders to security_info, then repopulates the menu and
 * lets pending events run before a test reads the labels. Expected messages and dialogs are
 * announced before the action that raises them. The tests of the second suite run on the embedded
 * engine alone, the others on both.
 */
#include "dravo/about/w_about.h"
#include "outlook/contact/u_pane_contact.h"
#include "runtime/core/class_registry.h"
#include "runtime/os/profile.h"
#include "system/main_menu/d_menu.h"
#include "system/main_menu/w_dravo_main_menu.h"
#include "tests/support/app_test.h"
#include "tests/support/items.h"
#include "tests/support/mouse.h"
#include "tests/support/navigation.h"
#include "tests/support/opened_links.h"

namespace {

using viewstyle = ui::listview::viewstyle;

// Categories that come with the database.
constexpr int study = 1;
constexpr int administration = 2;
constexpr int exams = 3;

const QString no_window = "Could not retrieve window name from database.";

class w_blank : public w_sheet {
 public:
  w_blank() : w_sheet("Blank") {}
};

class main_menu_test : public app_test {
 protected:
  main_menu_test() { registry::add<w_blank>("w_blank"); }

  // The cast is unchecked and rests on the main menu being the frame's first sheet. Calling this
  // afresh, instead of keeping the reference, finds the new menu after another logon.
  w_dravo_main_menu& menu() { return static_cast<w_dravo_main_menu&>(*frame().of_getsheets().first()); }
  u_outlookbar& bar() { return menu().dw_outlookbar; }
  QStringList bar_items() { return act::shown(bar(), "item_name"); }
  QStringList contents() { return items::labels(menu().lv_1); }

  QStringList groups() {
    QStringList names;
    for (int group = 1; group <= bar().of_getgroupcount(); ++group) names << *bar().of_getgrouptext(group);
    return names;
  }

  void choose(const QString& label) { act::click(bar(), bar().findvalue("item_name", label), "item_name"); }

  // Copies the template row to the holder, so an id that is not in security_template allocates
  // nothing and raises no error.
  void allocate(int menu_id, const QString& holder) {
    db.execute(R"(INSERT INTO security_info SELECT ?, application, "window", control, '1'
                  FROM security_template WHERE menu_id = ?)",
               {holder, menu_id});
  }

  // Adds a navigation object after those of its category, and gives it to the built-in user.
  int add(const QString& kind, const QString& label, int parent, const QString& window = {}) {
    // A category added without a window carries its own label in the window column. That marks it
    // as one that lists its members, and lets a test delete its allocation by label.
    db.execute(R"(INSERT INTO security_template (application, "window", control, description, menu_id,
                                                 parent_id, sort_order) VALUES ('examora', ?, ?, ?, ?, ?, 9))",
               {window.isEmpty() ? label : window, kind, label, ++last_id, parent});
    allocate(last_id, "dravo");
    return last_id;
  }

  void repopulate() {
    EXPECT_EQ(menu().of_populate_menu(), 0);
    settle();
  }

  // Hidden panes are found as well, so the count tells whether a category made its pane more than
  // once.
  QList<u_pane_contact*> panes() {
    QList<u_pane_contact*> found;
    for (QObject* child : menu().children()) {
      if (auto* pane = dynamic_cast<u_pane_contact*>(child)) found << pane;
    }
    return found;
  }

  int last_id = 100;
};
ON_BOTH_ENGINES(main_menu_test);

// Adds nothing to its base; a suite of its own lets these tests run on one engine alone.
class main_menu_window : public main_menu_test {};
ON_EMBEDDED_ENGINE(main_menu_window);

TEST_P(main_menu_test, the_exams_entry_is_on_show_after_logon_and_after_each_population) {
  const int windows = db.value("SELECT count(*) FROM security_template WHERE control = 'window'").to_int();
  // The first pass checks the state after logon, the second the state that repopulate() left,
  // which must be the same.
  for (int population = 0; population < 2; ++population) {
    EXPECT_EQ(groups(), QStringList({"Study", "Administration"}));
    EXPECT_EQ(bar_items(), QStringList({"Exams", "Reports", "My Account", "Contact Us"}));
    EXPECT_EQ(contents(), QStringList{"Take an Exam"});
    EXPECT_TRUE(menu().lv_1.label(1, 2).startsWith(" Practise in learn mode"));
    EXPECT_EQ(menu().st_desc.text(), " Exams");
    EXPECT_EQ(menu().ddplb_functions.count(), windows);
    EXPECT_EQ(items::dump(menu().tv_1), "Administration, Study");
    repopulate();
  }
}

TEST_P(main_menu_test, a_population_keeps_the_chosen_group_and_item_while_they_are_there) {
  const int rooms = add("category", "Übungsräume", 0);
  add("category", "Prüfungen", rooms);
  add("category", "Länder", rooms);
  repopulate();
  // The cases build on one another, as a withdrawn allocation stays withdrawn. Losing Länder falls
  // back to Prüfungen in the same group; losing Übungsräume itself falls back to the first item of
  // the first group.
  const struct {
    const char* group;
    const char* item;
    const char* withdrawn;  // before the population
    const char* then_group;
    const char* then_item;
  } cases[] = {{"Administration", "Security", "", "Administration", "Security"},
               {"Übungsräume", "Länder", "", "Übungsräume", "Länder"},
               {"Übungsräume", "Länder", "Länder", "Übungsräume", "Prüfungen"},
               {"Übungsräume", "Prüfungen", "Übungsräume", "Study", "Exams"}};
  for (const auto& [group, item, withdrawn, then_group, then_item] : cases) {
    navigation::choose(frame(), group, item);
    db.execute(R"(DELETE FROM security_info WHERE "window" = ?)", {QString(withdrawn)});
    repopulate();
    const QString chosen = bar().getitemstring(bar().getrow(), "item_name").value_or("");
    // Groups count from 1 and the list from 0. For a group out of range value() yields an empty
    // text, so the comparison fails instead of crashing.
    EXPECT_EQ(groups().value(bar().of_getcurrentgroup() - 1) + " > " + chosen,
              QString(then_group) + " > " + then_item)
        << item;
    EXPECT_TRUE(bar().isselected(bar().getrow()));
    EXPECT_EQ(menu().st_desc.text(), QString(" ") + then_item);
  }
  EXPECT_EQ(contents(), QStringList{"Take an Exam"});
}

TEST_P(main_menu_test, a_user_sees_what_is_allocated_once_in_any_letter_case) {
  // The name is ann in the login, Ann in the allocations and ANN at logon, and all of them must
  // mean the same user. What is allocated to her directly must not appear a second time beside
  // what her grouping brings.
  db.add_login("ann", "secret");
  db.execute("INSERT INTO security_groupings VALUES ('students', 'Ann'), ('administrators', 'students')");
  allocate(exams, "Ann");
  allocate(10, "Ann");
  log_on("ANN", "secret");
  EXPECT_EQ(groups(), QStringList{"Study"});
  EXPECT_EQ(bar_items(), QStringList({"Exams", "Reports", "My Account", "Contact Us"}));
  EXPECT_EQ(contents(), QStringList{"Take an Exam"});

  // add() gives the window to dravo, not to her, and the entry is put into the list by hand.
  // Opening it must still be refused, so the check cannot rest on what the list shows.
  add("window", "Not hers", exams, "w_blank");
  menu().lv_1.additem("Not hers", 1);
  user.expect_message(no_window);
  items::double_click(menu().lv_1, "Not hers");
  EXPECT_EQ(frame().of_getsheets().size(), 1);

  db.execute("DELETE FROM security_info");
  repopulate();
  EXPECT_EQ(groups() + bar_items() + contents(), QStringList());
}

TEST_P(main_menu_test, allocations_are_written_through_the_navigation_rows) {
  // One row goes and one comes, so the second retrieval must return the same count, this time with
  // the name in lower case. The update is rolled back at the end.
  n_ds rows(d_menu);
  const int held = rows.retrieve({"Students"});
  rows.deleterow(rows.findvalue("description", "Study Sheets"));
  rows.appendrow({"Students", "examora", "Security", "category", "1", "Security"});
  ASSERT_EQ(rows.updatedata(), success);
  ASSERT_EQ(rows.retrieve({"students"}), held);
  EXPECT_THAT(act::shown(rows, "description"), testing::Contains("Security"));
  EXPECT_THAT(act::shown(rows, "description"), testing::Not(testing::Contains("Study Sheets")));
  SQLCA->rollback();
}

TEST_P(main_menu_test, members_open_as_sheets_or_dialogs) {
  add("window", "Blank", exams, "w_blank");
  add("response", "About", exams, "w_about");
  add("window", "Unknown", exams, "w_unknown");
  repopulate();
  items::double_click(menu().lv_1, "Blank");
  act::menu("Main Menu");
  menu().lv_1.setFocus();
  act::press(Qt::Key_Return);
  // The menu itself and two copies of Blank, one opened by double click and one by Return.
  EXPECT_EQ(frame().of_getsheets().size(), 3);

  act::menu("Main Menu");
  // A response object opens as a dialog, which the callback has to close, and it adds no sheet to
  // the count below.
  user.expect_dialog<w_about>([](w_about& about) { about.close(); });
  items::double_click(menu().lv_1, "About");
  user.expect_real_message(no_window, Qt::Key_Return);
  items::double_click(menu().lv_1, "Unknown");
  mouse::double_click(&menu().lv_1, menu().lv_1.rect().bottomRight() - QPoint(30, 30));
  EXPECT_EQ(frame().of_getsheets().size(), 3);
}

TEST_P(main_menu_window, opening_a_group_chooses_its_first_item_and_no_other) {
  const int lone = add("category", "Lone", add("category", "Extras", 0));
  add("window", "Blank", lone, "w_blank");
  repopulate();
  choose("Contact Us");
  int lookups = 0;
  // The counter is already 1 at the first comparison, so the veto never refuses a statement; it
  // only counts them.
  SQLCA->veto = [&](const QString&) { return ++lookups == 0; };
  act::press(Qt::Key_Right);
  EXPECT_EQ(menu().st_desc.text(), " Questions");
  act::press(Qt::Key_Right);
  EXPECT_EQ(contents(), QStringList{"Blank"});
  EXPECT_TRUE(menu().lv_1.isVisible());
  // Two groups were opened at a cost of two statements; choosing further items on the way would
  // have cost more.
  EXPECT_EQ(lookups, 2);
  repopulate();
  EXPECT_EQ(lookups, 4);
  // The veto refers to a local counter and must be gone before the test returns.
  SQLCA->veto = nullptr;

  bar().of_slide(1);
  settle();
  act::click(bar(), 2, "item_name", Qt::RightButton);
  EXPECT_FALSE(QApplication::activePopupWidget());
  EXPECT_EQ(bar().getrow(), 1);
}

TEST_P(main_menu_window, each_category_keeps_its_own_pane) {
  registry::add("u_pane_note", [] { return std::make_unique<QLabel>("note"); });
  add("category", "Note", administration, "u_pane_note");
  // Neither an unregistered class nor a sheet can serve as a pane; for these two categories the
  // list must stay in front.
  add("category", "Broken", administration, "u_pane_unknown");
  add("category", "Sheet", administration, "w_blank");
  repopulate();
  // Choosing Contact Us again must show the pane made the first time, not a second one.
  for (const char* label : {"Contact Us", "Reports", "Contact Us"}) choose(label);
  ASSERT_EQ(panes().size(), 1);
  EXPECT_TRUE(panes().first()->isVisible());
  EXPECT_EQ(contents(), QStringList());

  bar().of_slide(2);
  settle();
  // childAt returns the topmost visible widget at the point; for the list that is its viewport,
  // which covers the centre.
  const auto in_front = [&] { return menu().childAt(menu().lv_1.geometry().center()); };
  choose("Note");
  EXPECT_EQ(in_front()->property("text"), "note");
  for (const char* label : {"Broken", "Sheet"}) {
    bar().scrolltorow(bar().findvalue("item_name", label));
    EXPECT_EQ(menu().st_desc.text(), QString(" ") + label);
    EXPECT_EQ(in_front(), menu().lv_1.viewport());
  }
}

TEST_P(main_menu_window, the_tree_goes_by_label_and_the_bar_by_order_without_a_limit) {
  for (int each = 0; each < 12; ++each) add("category", QString("More %1").arg(each), study);
  add("window", "Deep window", add("category", "Deep", exams), "w_blank");
  add("category", "Orphan", 999);
  repopulate();
  EXPECT_EQ(bar_items().mid(3, 2), QStringList({"Contact Us", "More 0"}));
  // Four items were there and twelve were added; Deep, which lies below Exams, is not among them.
  EXPECT_EQ(bar_items().size(), 16);
  menu().tv_1.expandall(items::handle(menu().tv_1, "Study"));
  // Sorting by text puts More 10 straight after More 1. Orphan, whose parent 999 does not exist,
  // would stand between Administration and Study if it were shown.
  EXPECT_THAT(items::dump(menu().tv_1).toStdString(),
              testing::StartsWith("Administration, Study(Contact Us, Exams(Deep), More 0, More 1, More 10"));

  menu().tv_1.clicked(items::handle(menu().tv_1, "Deep"));
  EXPECT_EQ(contents(), QStringList{"Deep window"});
  EXPECT_EQ(menu().st_1.text(), "Contents of Deep");
}

TEST_P(main_menu_window, a_cycle_of_parents_ends) {
  // Study, until now at the top, becomes a child of its own child Exams. The tree must still end:
  // Study appears under Exams with nothing below it.
  db.execute("UPDATE security_template SET parent_id = ? WHERE parent_id = 0", {exams});
  repopulate();
  menu().tv_1.expandall(items::handle(menu().tv_1, "Exams"));
  EXPECT_EQ(items::dump(menu().tv_1),
            "Contact Us, Exams(Administration(Questions, Security, Settings), Study), My Account, Reports");
}

TEST_P(main_menu_window, the_view_style_survives_a_restart) {
  EXPECT_EQ(menu().lv_1.view(), viewstyle::list);
  const std::pair<const char*, viewstyle> styles[] = {{"Large Icons", viewstyle::largeicon},
                                                      {"Small Icons", viewstyle::smallicon},
                                                      {"Details", viewstyle::report},
                                                      {"List", viewstyle::list}};
  for (const auto& [caption, view] : styles) {
    act::menu(caption);
    ASSERT_TRUE(frame().close());
    log_on();
    EXPECT_EQ(menu().lv_1.view(), view) << caption;
  }
}

TEST_P(main_menu_window, it_offers_no_close_and_comes_back_if_closed_all_the_same) {
  EXPECT_FALSE(act::menu_offers("Close"));
  EXPECT_TRUE(act::menu_offers("Getting Started Tutorial"));
  open_sheet<w_blank>();
  EXPECT_TRUE(frame().menuid().m_close->isEnabled());
  act::menu("Close");
  EXPECT_FALSE(frame().menuid().m_close->isEnabled());

  // close() goes past the disabled menu item; the Main Menu command must then bring up a filled
  // menu again.
  menu().close();
  settle();
  act::menu("Main Menu");
  EXPECT_EQ(contents(), QStringList{"Take an Exam"});
}

// The colours painted into a part of a widget.
QSet<QRgb> colors_in(QWidget& widget, const QRect& area) {
  const QImage image = widget.grab(area).toImage().convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> found;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) found << image.pixel(x, y);
  }
  return found;
}

bool any_vivid(const QSet<QRgb>& colors) {
  return std::ranges::any_of(colors, [](QRgb rgb) {
    const QColor color(rgb);
    // Both limits lie at about half of the range to 255: greys fail on saturation and dark colours
    // on value.
    return color.hsvSaturation() > 128 && color.value() > 128;
  });
}

TEST_P(main_menu_window, while_a_sheet_holds_it_disabled_the_bar_and_the_list_look_it) {
  choose("Reports");
  const auto painted = [&] {
    QWidget& list = *menu().lv_1.viewport();
    const QRect chosen_member = menu().lv_1.visualRect(menu().lv_1.model()->index(0, 0));
    // The rectangles of the small and the large picture are united, so that the check holds in
    // either icon view.
    return std::tuple(colors_in(*bar().viewport(), bar().object_rect(1, "item_name")),
                      colors_in(*bar().viewport(), bar().object_rect(1, "small_picture_item") |
                                                       bar().object_rect(1, "large_picture_item")),
                      colors_in(list, {0, chosen_member.top(), list.width(), chosen_member.height()}));
  };
  const QRgb white = qRgb(255, 255, 255);
  const QRgb ink = menu().lv_1.palette().color(QPalette::Active, QPalette::Text).rgb();
  const auto [caption, picture, member] = painted();
  // Checked first while the menu is enabled; without this the negative checks below would also
  // pass on a wrongly placed rectangle.
  ASSERT_TRUE(caption.contains(white) && any_vivid(picture) && member.contains(ink));

  ASSERT_EQ(frame().of_open("w_sec_object_maintenance"), success);
  act::menu("Main Menu");
  ASSERT_FALSE(menu().isEnabled());
  const auto [disabled_caption, disabled_picture, disabled_member] = painted();
  EXPECT_FALSE(disabled_caption.contains(white));
  EXPECT_FALSE(any_vivid(disabled_picture));
  EXPECT_FALSE(disabled_member.contains(ink));
}

TEST_P(main_menu_window, the_controls_fill_the_sheet_after_a_drag_and_a_resize) {
  choose("Contact Us");
  u_st_splitbar& splitter = menu().st_splitter;
  const int before = splitter.x();
  // Gripped 1 pixel inside its left edge and released at before + 81, the splitter moves by
  // exactly 80.
  mouse::drag(&splitter, {1, 50}, &menu(), {before + 81, 50});
  frame().resize(frame().size() + QSize(200, 100));
  settle();
  EXPECT_EQ(bar().geometry(), QRect(0, 0, before + 80, menu().height()));
  EXPECT_EQ(splitter.height(), menu().height());
  // right() is the last column inside the splitter, hence the + 1. The list and the pane share
  // this whole area below the description.
  const QRect rest(QPoint(splitter.geometry().right() + 1, menu().st_desc.height()),
                   menu().rect().bottomRight());
  EXPECT_EQ(menu().lv_1.geometry(), rest);
  EXPECT_EQ(panes().first()->geometry(), rest);
}

TEST_P(main_menu_window, the_contact_links_open_the_addresses_of_the_profile) {
  const QString path = os::config_folder() + "/user.ini";
  QFile profile(path);
  ASSERT_TRUE(profile.open(QFile::ReadWrite));
  // The text is read in full before the file is cut to nothing, and the file is closed before the
  // pane is chosen, so the pane finds the complete changed profile.
  const QByteArray changed = profile.readAll().replace("sales@example.com", "shop@korvane.test");
  profile.resize(0);
  profile.write(changed);
  profile.close();

  choose("Contact Us");
  u_pane_contact& pane = *panes().first();
  opened_links opened;
  for (QWidget* link : {&pane.st_sales, &pane.st_support, &pane.st_website}) mouse::click(link, {5, 5});
  pane.st_general.setFocus();
  act::press(Qt::Key_Return);
  EXPECT_THAT(opened.addresses, testing::ElementsAre("mailto:shop@korvane.test", "mailto:support@example.com",
                                                     testing::Truly([](const QString& url) {
                                                       return url.endsWith("//www.example.com");
                                                     }),
                                                     "mailto:info@example.com"));

  mouse::move(&pane.st_feedback, {5, 5});
  EXPECT_TRUE(pane.st_feedback.font().underline());
  mouse::move(&pane.st_feedback, {5, pane.st_feedback.height() + 5});
  EXPECT_FALSE(pane.st_feedback.font().underline());
}

}  // namespace
