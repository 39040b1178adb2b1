/*
 * Defines the two criteria forms and the two lists with which questions are assigned to exams. The
 * forms supply the arguments: the exam id goes to both lists, the category id to the unassigned
 * one. Rows pass from the unassigned list to the assigned one by column order, so the two sets of
 * columns must be changed together. Only the assigned list has a table to update.
 */
#include "exam/matrix/matrix_dataobjects.h"

#include "exam/lists/d_list_exam_name.h"

using namespace dw;

namespace {

// Serves two purposes: as the drop-down for choosing a question by id, and as the lookup that
// turns an id into its text.
const definition d_list_exam_question_full{
    .select = "SELECT question_id, question_desc FROM question ORDER BY question_id",
    .columns = {{"question_id", number}, {"question_desc", text(255)}},
    .detail = {.height = 76,
               .objects = {column("question_id", {9, 4, 260, 68}),
                           column("question_desc", {290, 4, 0, 68}).filling()}},
};

// Puts an [All] entry with id 0 in front of the real categories, provided their ids are above 0.
// The 0 matches category_filter::all_categories and the test in the unassigned list's query.
const definition d_list_category_full2{
    .select =
        "SELECT 0 AS category_id, '[All]' AS short_desc, '[All]' AS category_desc "
        "UNION ALL SELECT category_id, short_desc, category_desc FROM category ORDER BY category_id",
    .columns = {{"category_id", number}, {"short_desc", text(30)}, {"category_desc", text(255)}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("short_desc", "Short Desc", {9, 8, 700, 68}),
                           heading("category_desc", "Category Description", {730, 8, 0, 68}).filling()}},
    .detail = {.height = 76,
               .objects = {column("short_desc", {9, 4, 700, 68}),
                           column("category_desc", {730, 4, 0, 68}).filling()}},
};

// The column holds the question's id, and shows its text.
object question_hint(box place) {
  // Stored value and shown text come from different columns of the list: question 15 is kept as 15
  // and appears as its question_desc. This is why question_desc is a number in both matrix lists.
  return column("question_desc", place)
      .edited_as(dropdown(d_list_exam_question_full, "question_desc", "question_id"));
}

}  // namespace

// Has no SELECT, as its single field is filled by the user. The drop-down shows exam_name but
// stores exam_id, which exam_selector reads from row 1.
const definition d_emt_exam_matrix_arg{
    .columns = {{"exam_id", number}},
    .style = presentation::form,
    .detail = {.height = 96,
               .objects = {label("Exam:", {14, 8, 240, 80}),
                           column("exam_id", {270, 8, 1700, 80})
                               .field(10)
                               .edited_as(dropdown(d_list_exam_name, "exam_name", "exam_id"))}},
};

// The description is not part of the choice: category_filter::itemchanged writes it after each
// change. The form spells its column catagory_id, while the drop-down's list has category_id, so
// each name must be used on its own side.
const definition d_emt_exam_matrix_assign_arg{
    .columns = {{"catagory_id", number}, {"description", text(255)}},
    .style = presentation::form,
    .detail = {.height = 96,
               .objects = {label("Category:", {14, 8, 240, 80}),
                           column("catagory_id", {270, 8, 850, 80})
                               .field(10)
                               .edited_as(dropdown(d_list_category_full2, "short_desc", "category_id", 250)),
                           column("description", {1140, 8, 0, 80}).filling()}},
};

// question_id is selected twice, so that one column can be edited and the other can show the text.
// The two NULL columns have no source in exam_question; they keep the places of the category
// columns that assigned rows bring along. The update columns leave out these and the hint, so only
// the four real fields are saved. The hidden c_max takes the highest position over all rows, and
// new positions are counted from it.
const definition d_mt_exam_matrix{
    .select =
        "SELECT exam_id, exam_question_no, question_id, question_id AS question_desc, exam_question_id, "
        "NULL AS short_desc, NULL AS catagory_desc "
        "FROM exam_question WHERE exam_id = :al_exam_id ORDER BY exam_question_no",
    .arguments = {"al_exam_id"},
    .columns = {{"exam_id", number},
                {"exam_question_no", number},
                {.name = "question_id",
                 .type = number,
                 .validationmsg = "Please enter or select a question from the list."},
                {"question_desc", number},
                {"exam_question_id", number},
                {"short_desc", text(30)},
                {"catagory_desc", text(255)}},
    .update = {.table = "exam_question",
               .keys = {"exam_question_id"},
               .columns = {"exam_id", "exam_question_no", "question_id", "exam_question_id"}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("exam_question_no", "Exam Question No", {9, 8, 480, 68}),
                           heading("question_id", "Question Id", {510, 8, 380, 68}),
                           heading("question_desc", "Question Description Hint", {920, 8, 0, 68}).filling()}},
    .detail = {.height = 84,
               .objects = {column("exam_question_no", {9, 4, 480, 76}).field(10),
                           column("question_id", {510, 4, 380, 76})
                               .field(20)
                               .edited_as(dropdown(d_list_exam_question_full, "question_id", "question_id",
                                                   800, true)),
                           question_hint({920, 4, 0, 76}).filling(),
                           compute("c_max", "max(exam_question_no for all)").hidden()}},
};

// Lists the questions that the exam does not have in the database yet; unsaved assignments are
// unknown to it, which is why assigned_list::of_assign checks again. Category 0 makes the IN test
// true for every category, while 7 passes only questions of category 7. Each row carries the
// exam's id, and NULL for the position and the key, which are set on assignment and at the save.
// The columns stand in the order of d_mt_exam_matrix, because of_assign copies them by index.
const definition d_mt_exam_matrix_unassigned{
    .select =
        "SELECT CAST(:al_exam_id AS INT) AS exam_id, NULL AS question_no, q.question_id, "
        "q.question_id AS question_desc, NULL AS exam_question_id, c.short_desc, c.category_desc "
        "FROM question q JOIN category c ON c.category_id = q.category_id "
        "WHERE :al_category_id IN (0, q.category_id) AND NOT EXISTS "
        "(SELECT 1 FROM exam_question e WHERE e.question_id = q.question_id AND e.exam_id = :al_exam_id) "
        "ORDER BY q.question_id",
    .arguments = {"al_exam_id", "al_category_id"},
    .columns = {{"exam_id", number},
                {"question_no", number},
                {"question_id", number},
                {"question_desc", number},
                {"exam_question_id", number},
                {"short_desc", text(30)},
                {"category_desc", text(255)}},
    .header = {.height = 84,
               .color = colors::button_face,
               .objects = {heading("question_id", "Question Id", {18, 8, 340, 68}),
                           heading("question_desc", "Question Description Hint", {380, 8, 2850, 68}),
                           heading("short_desc", " Category", {3250, 8, 0, 68}).filling()}},
    .detail = {.height = 76,
               .objects = {column("question_id", {18, 4, 340, 68}), question_hint({380, 4, 2850, 68}),
                           column("short_desc", {3250, 4, 0, 68}).filling()}},
};
