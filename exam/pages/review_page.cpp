/*
 * Narrows the result list to the questions whose flags match four three-state boxes. A change in a
 * box is posted to the page, which builds one filter expression from the box states, applies it
 * and brings the row selection up to date. The states also travel as a text of four characters,
 * which the page keeps while another page is showing and puts back on return.
 */
#include "exam/pages/review_page.h"

#include "exam/engine/u_tab_exam.h"
#include "exam/pages/page_style.h"
#include "runtime/core/events.h"

namespace exam_engine {
namespace {

using namespace dw;

// This value means that a box tests nothing; of_getexpression leaves such a box out and does not
// put the sign into the filter.
const QString either = "%";
// Holds one "%" for each entry of filter_boxes. The two must stay equally long, because
// ue_set_filter compares the whole text to decide on Show All.
const QString all_rows = "%%%%";

// A box of the panel, and the column of the result list that it tests.
constexpr std::pair<const char*, const char*> filter_boxes[] = {
    {"answer", "user_answered"},
    {"review", "question_review"},
    {"note", "question_note"},
    {"correct", "user_correct"},
};

object filter_box(const QString& name, edit_style style, int x, int width, int sequence) {
  return column(name, {x, 4, width, 92}).tab(sequence).edited_as(std::move(style)).font(plain_type);
}

// There is no query: the single row of data holds the box states, and the methods below address it
// as row 1. Its start values agree with each other, four times either and Show All on.
const definition d_enq_exam_review{
    .columns = {{"answer", text(1)},
                {"review", text(1)},
                {"note", text(1)},
                {"correct", text(1)},
                {"showall", text(1)}},
    .data = {{either, either, either, either, "Y"}},
    .style = presentation::form,
    .detail = {.height = 100,
               .objects =
                   {
                       filter_box("answer", three_state_checkbox("Answered:", either), 0, 400, 10),
                       filter_box("review", three_state_checkbox("Review:", either), 490, 340, 20),
                       filter_box("note", three_state_checkbox("Note:", either), 920, 270, 30),
                       filter_box("correct", three_state_checkbox("Correct:", either), 1280, 340, 40),
                       filter_box("showall", checkbox("Show All:", true), 1760, 380, 50),
                       label("Double click on row to display details", {2240, 4, 0, 92})
                           .font(plain_type)
                           .color(hint_color)
                           .right_aligned()
                           .filling(),
                   }},
};

}  // namespace

review_filter::review_filter(review_page& page)
    : u_dw(&page, {page_margin, 32, page_inner_width + 18, 100}, d_enq_exam_review), page_(page) {}

QString review_filter::of_getflags() const {
  QString flags;
  for (const auto& [name, tested] : filter_boxes) flags += getitem(1, name).to_string();
  return flags;
}

// Characters go to the boxes in the order of filter_boxes, so "Y%%N" sets answer to Y, review and
// note to either, and correct to N. A shorter text would leave the last boxes with an empty value,
// which is none of their three states.
void review_filter::of_setflags(const QString& flags) {
  int index = 0;
  for (const auto& [name, tested] : filter_boxes) setitem(1, name, flags.mid(index++, 1));
}

// The states "Y%%N" give user_answered = 'Y' and user_correct = 'N'. Four times either gives an
// empty text, which means no filter.
QString review_filter::of_getexpression() const {
  QStringList tests;
  for (const auto& [name, tested] : filter_boxes) {
    const QString wanted = getitem(1, name).to_string();
    if (wanted != either) tests << QString("%1 = '%2'").arg(tested, wanted);
  }
  return tests.join(" and ");
}

// Posted, since the new value is not in the row yet.
int review_filter::itemchanged(int, const QString& column, const scalar& data) {
  // Switching Show All on clears the four boxes at once. Switching it off changes no box, so the
  // posted call turns it on again as long as the boxes are all at either.
  if (column == "showall" && data == "Y") of_setflags(all_rows);
  post(this, [this] { page_.ue_set_filter(); });
  return allow;
}

review_page::review_page(u_tab_exam& tab)
    : tabpage(tab, "Review", false), dw_exam_results(this, rest_of_page(160), tab), is_filter(all_rows) {
  tab.inv_resize.of_register(&dw_review_filter, resize_rules::scale_to_right);
  tab.inv_resize.of_register(&dw_exam_results, resize_rules::scale_to_right_and_bottom);
}

// The states must be kept before the boxes are cleared, or they would be lost. Applying the
// cleared boxes then brings all rows back, so that row numbers match question positions again
// while the user is elsewhere.
void review_page::of_get_filter() {
  is_filter = dw_review_filter.of_getflags();
  dw_review_filter.of_setflags(all_rows);
  ue_set_filter();
}

void review_page::of_set_filter() {
  dw_review_filter.of_setflags(is_filter);
  ue_set_filter();
}

void review_page::ue_set_filter() {
  // Show All follows from the four boxes: setting one of them to Y or N switches it off, and
  // returning the last one to either switches it on.
  dw_review_filter.setitem(1, "showall", flag(dw_review_filter.of_getflags() == all_rows));
  dw_exam_results.setfilter(dw_review_filter.of_getexpression());
  // A new filter can put another row under the current row number, so the selection is told to
  // follow once the filter is in place.
  dw_exam_results.inv_rowselect->pfc_rowfocuschanged(dw_exam_results.getrow());
}

// The kept states are cleared before of_set_filter, which copies them into the boxes; in the other
// order the old filter would come back.
void review_page::of_reset() {
  dw_exam_results.reset();
  is_filter = all_rows;
  of_set_filter();
}

}  // namespace exam_engine
