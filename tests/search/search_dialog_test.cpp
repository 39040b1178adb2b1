/*
 * Runs the modal search dialog from a sheet's form, on both engines. The form's search service is
 * given the list, the criteria layout and a title; a test hands over the work to do while the
 * dialog is open and then starts the search, which returns once the dialog closes. A single chosen
 * key goes into the form, whose sheet records the retrieve event that follows. A separate test
 * covers how a condition joins a statement's WHERE clause.
 */
#include "people_test.h"
#include "runtime/sql/text.h"
#include "system/search/w_resp_search.h"
#include "system/search/w_resp_search_multi.h"
#include "tests/support/exam_driver.h"

namespace {

using namespace dw;
using testing::ElementsAre;

const definition d_person{
    .columns = {{"id", number}, {"name", text(40)}},
    .update = {"person", {"id"}},
    .style = presentation::form,
    .detail = {.height = 200,
               .objects = {column("id", {9, 4, 300, 80}), column("name", {320, 4, 800, 80}).field(10)}},
};

// With an OR and a literal 'where' in it, the clause tests both the parentheses and the skipping
// of literals when a criterion is added.
const definition d_people{
    .select = "SELECT id, name FROM person WHERE age > 0 OR name = 'where' ORDER BY name",
    .columns = {{"id", number}, {"name", text(40)}},
    .update = {"person", {"id"}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("name", "Name", {9, 8, 800, 68})}},
    .detail = {.height = 76, .objects = {column("name", {9, 4, 800, 68})}},
};

// years searches the age column through its dbname. No person has the id 1 given here, so a search
// that counted the hidden column would find nobody.
const definition d_criteria{
    .columns = {{"name", text(40)},
                {.name = "years", .type = number, .dbname = "age"},
                {"xxx_note", text(), "ignored"},
                {"id", number, 1}},
    .style = presentation::form,
    .detail = {.height = 88,
               .objects = {column("name", {9, 4, 1200, 80}).field(10),
                           column("years", {1250, 4, 300, 80}).field(20),
                           column("xxx_note", {1600, 4, 300, 80}), column("id", {}).hidden()}},
};

class w_person : public w_sheet {
  Q_OBJECT

 public:
  w_person() : w_sheet("Person") { form.of_setupdateable(false); }

  // Logs the key as the form holds it at that moment, so the log also shows that the key was set
  // before the event.
  Q_INVOKABLE void ue_retrieve() { events << "ue_retrieve " + form.getitem(1, "id").to_string(); }

  u_dw form{this, {20, 20, 2000, 200}, d_person};
  QStringList events;
};

class search_dialog_test : public people_test {
 protected:
  void SetUp() override {
    // The table must exist and the user be logged on before the sheet opens; the row inserted
    // below is where a chosen key goes.
    people_test::SetUp();
    sheet = &open_sheet<w_person>();
    sheet->form.insertrow();
    ASSERT_EQ(sheet->form.of_setsearch(true), success);
    service().of_setsearch(&d_people, &d_criteria, "People", 1, false);
  }

  n_cst_dwsrv_search& service() { return *n_cst_dwsrv_search::of_service(&sheet->form); }

  template <class Dialog = w_resp_search>
  void search(const std::function<void(search_dialog&)>& work) {
    // The expectation comes first, because ue_searchdlg blocks until the work has closed the
    // dialog. It returns 0 for a choice and a cancel alike.
    user.expect_dialog<Dialog>(work);
    EXPECT_EQ(service().ue_searchdlg(), 0);
  }

  // Types both criteria, so that leaving out years empties what an earlier search put there.
  static QStringList found(search_dialog& dialog, const QString& name, const QString& years = {}) {
    act::type_into(dialog.dw_arguments, 1, "name", name);
    act::type_into(dialog.dw_arguments, 1, "years", years);
    act::click(dialog.cb_retrieve);
    return act::shown(dialog.dw_search, "name");
  }

  w_person* sheet = nullptr;
};
ON_BOTH_ENGINES(search_dialog_test);

TEST(with_condition, joins_the_statements_own_where_clause) {
  // Parentheses appear only when an OR stands outside a literal. The condition goes before GROUP
  // BY or ORDER BY; the two blanks in the third result are the one already there and the one that
  // comes with WHERE.
  const std::pair<QString, QString> cases[] = {
      {"SELECT a FROM t", "SELECT a FROM t WHERE c"},
      {"SELECT a FROM t where b = 'x or y'", "SELECT a FROM t where b = 'x or y' AND c"},
      {"SELECT a FROM t ORDER BY a", "SELECT a FROM t  WHERE c ORDER BY a"},
      {"SELECT a FROM t WHERE a or b GROUP BY a", "SELECT a FROM t WHERE (a or b) AND c GROUP BY a"},
  };
  for (const auto& [select, expected] : cases) EXPECT_EQ(sql::with_condition(select, "c"), expected);
}

TEST_P(search_dialog_test, each_retrieve_uses_the_criteria_as_they_stand) {
  search([&](search_dialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "People:- 0 rows retrieved.");
    EXPECT_THAT(found(dialog, "o'brien"), ElementsAre("O'Brien"));
    EXPECT_THAT(found(dialog, "SMI%"), ElementsAre("Smith", "Smithers"));
    EXPECT_THAT(found(dialog, "smi%", "30"), ElementsAre("Smithers"));
    user.expect_message("not a valid entry");
    EXPECT_THAT(found(dialog, "", "old"), ElementsAre("Smithers"));
    act::click(dialog.cb_clear);
    EXPECT_EQ(dialog.windowTitle(), "People");
    EXPECT_EQ(dialog.dw_search.getsqlselect(), d_people.select);
    EXPECT_EQ(dialog.dw_search.rowcount(), 0);
    // Had the first condition stayed in the select, the second search would show one row, not
    // four.
    found(dialog, "Smith");
    found(dialog, "");
    EXPECT_EQ(dialog.windowTitle(), "People:- 4 rows retrieved.");
    act::press(Qt::Key_Escape);
    EXPECT_TRUE(dialog.is_open());
    act::click(dialog.cb_cancel);
    EXPECT_EQ(dialog.result, 0);
  });
  EXPECT_THAT(sheet->events, ElementsAre());
}

TEST_P(search_dialog_test, a_criterion_is_only_ever_searched_for) {
  for (const QString& text : hostile_texts)
    db.execute("INSERT INTO person (name, age) VALUES (?, 1)", {text});
  search([&](search_dialog& dialog) {
    for (const QString& text : hostile_texts) EXPECT_THAT(found(dialog, text), ElementsAre(text));
    act::click(dialog.cb_cancel);
  });
  // One of the searched texts asks for this table to be dropped.
  EXPECT_GT(db.count("exam"), 0);
}

// A name, and its start in other letter cases, which must find that name alone.
const std::pair<QString, QString> names_beyond_ascii[] = {
    {"Économie générale", "éCO"},
    {"Zoé", "ZOÉ"},
    {"Äpfel", "äP"},
    {"Øresund", "øRE"},
    {"Σίγμα", "σΊΓ"},
    {"Жук", "жУ"},
    {"Ｆｕｌｌ", "ｆＵ"},
    {"İstanbul tarihi", "iS"},
};

TEST_P(search_dialog_test, a_search_and_the_exam_catalogue_know_the_case_of_any_letter) {
  // Zoé is among the fixture's people and would otherwise be found twice.
  db.execute("DELETE FROM person");
  for (const auto& [name, start] : names_beyond_ascii) {
    db.execute("INSERT INTO person (id, name, age) VALUES (1, ?, 1)", {name});
    add_exam(db, {.questions = 0, .name = name});
  }
  search([&](search_dialog& dialog) {
    for (const auto& [name, start] : names_beyond_ascii) {
      EXPECT_THAT(found(dialog, start + "%"), ElementsAre(name));
    }
    act::click(dialog.cb_cancel);
  });
  exam_driver exam(user);
  for (const auto& [name, start] : names_beyond_ascii) {
    // The catalogue takes a bare start, whereas the dialog needs the percent sign.
    act::type_into(exam.tab().tabpage_enquiry.dw_arg, 1, "exam_name", start);
    act::menu("Open");
    EXPECT_THAT(act::shown(exam.tab().tabpage_enquiry.dw_enquiry_list, "exam_name"), ElementsAre(name));
  }
}

TEST_P(search_dialog_test, starts_from_the_requesters_values_and_hands_back_the_key) {
  service().of_setsearch(&d_people, &d_criteria, "People", 1, true);
  act::type_into(sheet->form, 1, "name", "smi%");
  search([](search_dialog& dialog) {
    EXPECT_EQ(dialog.windowTitle(), "People:- 2 rows retrieved.");
    // The list is Smith, Smithers. Up leaves the focus outside it; Down enters it and reaches
    // Smithers, whose id -3 counts as a choice although it is negative.
    act::press(Qt::Key_Up);
    EXPECT_FALSE(dialog.dw_search.hasFocus());
    act::press(Qt::Key_Down);
    EXPECT_TRUE(dialog.dw_search.hasFocus());
    act::press(Qt::Key_Return);
    EXPECT_EQ(dialog.result, -3);
  });
  EXPECT_THAT(sheet->events, ElementsAre("ue_retrieve -3"));
}

TEST_P(search_dialog_test, nothing_is_chosen_without_a_row_a_key_column_or_a_place_for_the_key) {
  // Without a row the form has nowhere to put the key, so even the double click at the end yields
  // 0.
  sheet->form.reset();
  search([&](search_dialog& dialog) {
    user.expect_message("Please select a row");
    act::click(dialog.cb_select);
    act::click(dialog.cb_retrieve);
    sheet->form.modify("id").look.visible = false;
    user.expect_message("PK for search datawindow not set.");
    act::click(dialog.cb_select);
    sheet->form.modify("id").look.visible = true;
    act::double_click(dialog.dw_search, 1, "name");
    EXPECT_EQ(dialog.result, 0);
  });
  EXPECT_THAT(sheet->events, ElementsAre());
}

TEST_P(search_dialog_test, several_keys_come_in_row_order_without_the_null_ones) {
  service().of_setsearch(&d_people, &d_criteria, "People", 1, true);
  EXPECT_EQ(service().of_setstyle(n_cst_dwsrv_search::multiple), success);
  EXPECT_EQ(service().of_setstyle(3), failure);
  gnv_app->of_setdebug(true);
  search<w_resp_search_multi>([&](search_dialog& dialog) {
    EXPECT_EQ(dialog.dw_search.rowcount(), 0);
    act::click(dialog.cb_retrieve);
    user.expect_message("Please select a row");
    act::click(dialog.cb_select);
    // The rows are O'Brien 12, Smith 7, Smithers -3 and Zoé without an id. Clicking 4, 3, 1 gives
    // 12,-3: row order, and no entry for the null.
    for (const int row : {4, 3, 1}) act::click(dialog.dw_search, row, "name");
    user.expect_message("Message ue_postsearchdlg was not received.");
    act::click(dialog.cb_select);
    EXPECT_EQ(dialog.result, 1);
  });
  EXPECT_EQ(service().of_getsearch().s_pk, "12,-3");
  EXPECT_EQ(sheet->form.getitem(1, "id"), scalar());
}

TEST_P(search_dialog_test, a_search_that_is_not_set_up_does_not_open) {
  EXPECT_EQ(n_cst_dwsrv_search().ue_searchdlg(), failure);
  user.expect_message("Failed to open search window.");
  w_resp_search(nullptr).open_modal();
  service().of_setsearch(&d_people, nullptr, "People", 1, true);
  user.expect_message("Failed to assign search datawindow.");
  service().ue_searchdlg();
}

}  // namespace

#include "search_dialog_test.moc"
