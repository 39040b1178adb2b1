/*
 * Exercises a data control that can scroll, edit, preview and search by example, on both database
 * engines. In the searches a single inserted row holds the criteria, the control builds a select
 * from that row, and retrieving replaces the row with the matches. Updates go through SQLCA, while
 * db looks at the same tables from outside that transaction.
 */
#include "dravo/maintenance/vuo_datawindow.h"
#include "people_test.h"

namespace {

using namespace dw;
using testing::ElementsAre;

const definition d_people{
    .select = "SELECT name, age FROM person ORDER BY name",
    .columns = {{"name", text(40)}, {"age", number}},
    .update = {"person", {"name"}},
    .detail = {.height = 88,
               .objects = {column("name", {9, 4, 600, 80}), column("age", {620, 4, 300, 80}).field(10)}},
};

// Select expressions and columns pair up by position, eleven of each. The OR matters: a condition
// appended with AND but no parentheses would bind to age > 45 alone and let the younger people
// through.
const definition d_by_example{
    .select =
        "SELECT name, name, age, age, seen, seen, seen, name, name, age, NULL "
        "FROM person p WHERE age < 45 OR age > 45",
    .columns = {{"p_name", text(40)},
                {"high_p_name", text(40)},
                {"p_age", number},
                {"low_p_age", decimal},
                {"p_seen", datetime},
                {"low_p_seen", datetime},
                {"high_p_seen", datetime},
                {"xxx_p_name", text()},
                {"name", text()},
                {"low_age", number},
                {"p_born", date}},
    .sort = "p_name A",
    .detail = {.height = 88, .objects = {column("p_age", {9, 4, 300, 80}).field(10)}},
};

class maintenance_control_test : public people_test {
 protected:
  vuo_datawindow& place(const definition& layout) {
    auto* control = new vuo_datawindow(frame().opensheet(std::make_unique<w_sheet>("People")), layout);
    control->show();
    return *control;
  }

  using criteria = std::vector<std::pair<QString, scalar>>;

  // of_clear and a fresh row 1 keep the criteria of one search out of the next; of_build_sql must
  // run while that row is still there.
  static QStringList found(vuo_datawindow& control, const criteria& wanted) {
    control.of_clear();
    control.of_insert(0);
    for (const auto& [column, value] : wanted) control.setitem(1, column, value);
    control.of_retrieve(control.of_build_sql(1));
    return act::shown(control, "p_name");
  }
};
ON_BOTH_ENGINES(maintenance_control_test);

TEST_P(maintenance_control_test, moves_inserts_deletes_and_leaves_the_commit_to_its_caller) {
  vuo_datawindow& control = place(d_people);
  ASSERT_EQ(control.of_retrieve(""), 4);
  // The words match in any letter case. An unknown one such as up leaves the row alone, as do PREV
  // on the first row and NEXT on the last.
  const std::pair<QString, int> moves[] = {{"PREV", 1}, {"next", 2}, {"up", 2},   {"Last", 4},
                                           {"NEXT", 4}, {"PREV", 3}, {"FIRST", 1}};
  for (const auto& [word, row] : moves) {
    control.of_scroll(word);
    EXPECT_EQ(control.getrow(), row) << word.toStdString();
  }
  // The current row is 1, O'Brien with id 12, whose removal is checked after the commit.
  control.of_delete();
  EXPECT_EQ(control.of_insert(2), 2);
  act::type_into(control, 2, "age", "99");
  EXPECT_EQ(control.of_update(), success);
  EXPECT_FALSE(control.has_pending_changes());
  EXPECT_EQ(db.count("person", "age = 99"), 0);
  SQLCA->commit();
  EXPECT_EQ(db.count("person", "age = 99"), 1);
  EXPECT_EQ(db.count("person", "id = 12"), 0);

  user.expect_message("Unable to insert row.");
  EXPECT_EQ(place({}).of_insert(0), failure);
}

TEST_P(maintenance_control_test, a_click_highlights_one_row_when_asked_to) {
  vuo_datawindow& control = place(d_people);
  control.of_retrieve("");
  act::click(control, 2, "name");
  EXPECT_EQ(control.getselectedrow(), 0);
  control.ib_highlight = true;
  for (const auto& [row, highlighted] : {std::pair(1, 1), {3, 3}, {3, 0}}) {
    act::click(control, row, "name");
    EXPECT_EQ(control.getselectedrow(), highlighted);
  }
}

TEST_P(maintenance_control_test, the_preview_covers_the_rows_while_it_is_on) {
  vuo_datawindow& control = place(d_people);
  control.of_retrieve("");
  // childAt names the topmost child at the centre, which is the viewport unless the preview lies
  // over it.
  const auto shows_rows = [&] {
    settle();
    return control.childAt(control.rect().center()) == control.viewport();
  };
  EXPECT_TRUE(shows_rows());
  control.of_preview();
  EXPECT_FALSE(shows_rows());
  control.of_preview();
  EXPECT_TRUE(shows_rows());
}

TEST_P(maintenance_control_test, retrieves_by_example) {
  vuo_datawindow& control = place(d_by_example);
  // The time of day is disregarded: an exact match covers 00:00:00 to 23:59:59 on the 15th, a low
  // bound starts at its midnight, and a high bound includes its last second.
  const QDateTime mid_march({2004, 3, 15}, {10, 30});
  // The last case fills columns that add no condition, so all four people come back.
  const std::pair<criteria, QStringList> cases[] = {
      {{{"p_name", "o'brien"}}, {"O'Brien"}},
      {{{"p_name", "smith"}}, {"Smith"}},
      {{{"p_name", "zoé"}}, {"Zoé"}},
      {{{"p_name", "ZOÉ"}}, {"Zoé"}},
      {{{"high_p_name", "zoÉ"}, {"low_p_age", 45}}, {"Zoé"}},
      {{{"p_name", "smi%"}, {"p_age", 30}}, {"Smithers"}},
      {{{"high_p_name", "smith"}, {"low_p_age", 30.5}}, {"Smith"}},
      {{{"p_seen", mid_march}}, {"Smith", "Smithers"}},
      {{{"low_p_seen", mid_march}}, {"Smith", "Smithers", "Zoé"}},
      {{{"high_p_seen", mid_march}}, {"O'Brien", "Smith", "Smithers"}},
      {{{"xxx_p_name", "x"}, {"name", "x"}, {"low_age", 99}, {"p_born", mid_march}},
       {"O'Brien", "Smith", "Smithers", "Zoé"}},
  };
  for (const auto& [wanted, names] : cases) {
    EXPECT_EQ(found(control, wanted), names) << control.getsqlselect().toStdString();
  }
  for (const QString& text : hostile_texts) {
    db.execute("INSERT INTO person (name, age) VALUES (?, 1)", {text});
    EXPECT_THAT(found(control, {{"p_name", text}}), ElementsAre(text));
  }
  user.expect_message("No rows matched your specified criteria.");
  EXPECT_THAT(found(control, {{"p_name", ""}}), ElementsAre());
}

TEST_P(maintenance_control_test, a_refused_criterion_retrieves_nothing) {
  definition layout = d_by_example;
  // The select list has no age, so the condition that finds the two people aged 30 at the end
  // cannot come from it.
  layout.select = "SELECT name FROM person p";
  vuo_datawindow& control = place(layout);
  control.of_insert(0);
  EXPECT_EQ(control.of_build_sql(1), "");
  act::type_into(control, 1, "p_age", "old");
  user.expect_message("not a valid entry");
  // The refused entry leaves the criteria row in place, so it can be corrected and tried again.
  EXPECT_EQ(control.of_retrieve(control.of_build_sql(1)), failure);
  EXPECT_EQ(control.rowcount(), 1);
  act::type_into(control, 1, "p_age", "30");
  EXPECT_EQ(control.of_retrieve(control.of_build_sql(1)), 2);
}

}  // namespace
