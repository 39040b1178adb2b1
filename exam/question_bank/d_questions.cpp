/*
 * Describes how questions are searched, listed, edited and previewed: each definition couples
 * columns and a layout, and two of them also a select and an update. The list reads the question
 * table alone, while the form joins it to category. The form, the explanation editor and the
 * preview use one column list, so the tab can let them share the form's rows. The editor and the
 * preview have no select or update of their own and depend on that sharing.
 */
#include "exam/question_bank/d_questions.h"

#include "exam/lists/d_list_category.h"

using namespace dw;

namespace {

// These codes are stored in `display_type`. The form's dropdown shows them as words, while the
// list shows the bare number.
constexpr int radio_button = 1;
constexpr int check_box = 2;

// The order is that of the form's select, and question_form::of_take_saved builds its rows in the
// same order, so a change here has to be made in the select too. `short_desc` and `category_desc`
// come from category and are left out of the form's update.
const std::vector<column_spec> shared_columns{
    {"question_id", number},      {"question_desc", text(255)},
    {"no_of_answers", number, 1}, {"display_type", number, radio_button},
    {"short_desc", text(30)},     {"category_desc", text(255)},
    {"explanation", text(32766)}, {"category_id", number},
};

// Items start protected, until question_list::of_allow_changes lifts it. Each begins 9 units to
// the left of its heading and 20 after the item before it: `question_id` covers 9 to 309, so
// `question_desc` begins at 329. A width of 0 goes with filling().
object list_item(const QString& name, int x, int width, int tab_sequence) {
  return column(name, {x, 4, width, 72}).tab(tab_sequence).protected_if(true);
}

// Only the explanation differs between the editor and the preview, so it is passed in, and the
// detail height follows from it: 380 + 900 + 8 = 1288 for the editor, 380 + 68 + 8 = 456 for the
// preview.
definition question_with(object explanation) {
  return {
      .columns = shared_columns,
      .style = presentation::form,
      .detail = {.height = explanation.place.bottom() + 8,
                 .objects = {label("Question Id:", {18, 8, 300, 68}).bold(),
                             compute("c_category", "string(question_id) + ' - ' + category_desc",
                                     {330, 8, 0, 68})
                                 .filling(),
                             column("question_desc", {18, 100, 0, 196}).wrapped().filling(),
                             label("Explanation:", {18, 304, 400, 68}).named("st_explanation").bold(),
                             explanation}},
  };
}

}  // namespace

// There is no select, as criteria_form inserts the one row itself. The column names must be those
// of the question table, because criteria_form::of_restrict puts them into its SQL conditions.
const definition d_mt_load_exam_arg{
    .columns = {{"question_id", number}, {"category_id", number}},
    .style = presentation::form,
    .detail = {.height = 96,
               .objects = {label("Question Id:", {0, 8, 290, 80}),
                           column("question_id", {300, 8, 340, 80}).field(10),
                           label("Category:", {700, 8, 270, 80}).right_aligned(),
                           column("category_id", {990, 8, 900, 80})
                               .field(20)
                               .edited_as(dropdown(d_list_category, "short_desc", "category_id"))
                               .empty_is_null()}},
};

// A search puts its conditions in front of the one "ORDER", here and in the question form.
const definition d_mt_load_exam_question_list{
    .select =
        "SELECT q.question_id, q.question_desc, q.no_of_answers, q.display_type, q.category_id, "
        "q.explanation FROM question q WHERE 1=1 ORDER by q.question_id",
    .columns = {{"question_id", number},
                {"question_desc", text(255)},
                {"no_of_answers", number},
                {"display_type", number},
                {"category_id", number},
                {"explanation", text(32766)}},
    .update = {"question", {"question_id"}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("question_id", "Question Id", {18, 8, 290, 68}),
                           heading("question_desc", "Question Description", {338, 8, 2900, 68}),
                           heading("category_id", "Category", {3268, 8, 460, 68}),
                           heading("no_of_answers", "No of Answers / Display Type / Explanation",
                                   {3758, 8, 0, 68})
                               .filling()}},
    .detail = {.height = 80,
               .objects = {list_item("question_id", 9, 300, 10), list_item("question_desc", 329, 2910, 20),
                           list_item("category_id", 3259, 470, 30)
                               .edited_as(dropdown(d_list_category, "short_desc", "category_id", 190)),
                           list_item("no_of_answers", 3749, 340, 40),
                           list_item("display_type", 4109, 310, 50),
                           list_item("explanation", 4439, 0, 60).filling()}},
};

// The update names only columns of question, since the two descriptions belong to the joined
// category. The category dropdown uses the full list because question_form reads `short_desc` and
// `category_desc` from the dropdown's rows, both when a category is chosen and when it takes over
// saved questions.
const definition d_mt_load_exam_question_detail{
    .select =
        "SELECT q.question_id, q.question_desc, q.no_of_answers, q.display_type, c.short_desc, "
        "c.category_desc, q.explanation, q.category_id FROM question q, category c "
        "WHERE q.category_id = c.category_id ORDER by q.question_id",
    .columns = shared_columns,
    .update = {"question",
               {"question_id"},
               {"question_id", "question_desc", "no_of_answers", "display_type", "explanation",
                "category_id"}},
    .style = presentation::form,
    .detail = {.height = 400,
               .objects = {label("Question Id:", {9, 8, 290, 80}).bold(),
                           column("question_id", {310, 8, 290, 80}),
                           label("No of Answers:", {610, 8, 370, 80}).right_aligned(),
                           column("no_of_answers", {1000, 8, 160, 80}).field(10),
                           label("Display Type:", {1190, 8, 350, 80}).right_aligned(),
                           column("display_type", {1560, 8, 460, 80})
                               .field(20)
                               .edited_as(
                                   dropdown({{"Check Box", check_box}, {"Radio Button", radio_button}})),
                           label("Category:", {2050, 8, 270, 80}).right_aligned(),
                           column("category_id", {2340, 8, 860, 80})
                               .field(30)
                               .edited_as(dropdown(d_list_category_full, "short_desc", "category_id", 200)),
                           column("question_desc", {9, 120, 0, 272})
                               .field(40)
                               .edited_as(multiline())
                               .wrapped()
                               .filling()}},
};

// What is typed here goes into the form's shared row and is saved with it. The height of 900 is
// only a start: explanation_editor replaces it at each resize.
const definition d_mt_load_exam_explanation = question_with(
    column("explanation", {18, 380, 0, 900}).field(10).edited_as(multiline()).wrapped().filling());

// The field has no edit style and starts one line high, growing with its text.
const definition d_mt_load_exam_preview =
    question_with(column("explanation", {18, 380, 0, 68}).growing().filling());
