/*
 * Shows the result of one stored attempt as overall figures, a score for each category and a
 * verdict. One query returns a row for each question, and the layout computes the totals and
 * category scores from those rows, so no score is stored here. of_show retrieves the rows, reads
 * the computed total of correct answers back from the layout and lets passes() choose the verdict.
 * The verdict is a separate label placed over the report, so its position has to follow the tile
 * geometry below.
 */
#include "exam/pages/grade_page.h"

#include "exam/engine/question_lists.h"
#include "exam/engine/scoring.h"
#include "exam/pages/page_style.h"
#include "runtime/ui/look.h"

namespace exam_engine {
namespace {

using namespace dw;

constexpr int report_top = 32;
constexpr int tile_top = 170;
constexpr int tile_width = 820;
constexpr int tile_height = 300;
constexpr int headings_top = tile_top + tile_height + 60;
constexpr int category_width = 2560;
const typeface figure_type{.points = 24, .bold = true};

// Tiles repeat every 870 units, which puts indexes 0 to 3 at 60, 930, 1800 and 2670. The totals
// use 0 to 2, and index 3 is the place of the verdict and of the category score column.
constexpr int tile_x(int index) { return 60 + index * (tile_width + 50); }

object tile(int index) {
  return label({}, {tile_x(index), tile_top, tile_width, tile_height}).background(colors::button_face);
}

object tile_caption(QString text, int index) {
  return label(std::move(text), {tile_x(index), tile_top + 24, tile_width, 76})
      .font(plain_type)
      .color(hint_color)
      .centered();
}

object tile_figure(QString name, QString expression, int index) {
  return compute(std::move(name), std::move(expression), {tile_x(index), tile_top + 110, tile_width, 160})
      .font(figure_type)
      .centered();
}

// The figures cover all retrieved rows, one for each question. With 24 rows, 18 of them marked
// 'Y', the tiles show 24, 18 and 75%. c_score refers to the other two computes by name, and
// of_show reads c_total_correct, so renaming one means changing its users too.
const band totals{
    .height = headings_top + list_header_height,
    .objects =
        {
            label("Date:", {60, 50, 180, 76}).font(plain_type).color(hint_color),
            column("exam_date", {250, 50, 620, 76}).font(plain_type).formatted("dd/mm/yyyy hh:mm"),
            label("User:", {tile_x(1), 50, 180, 76}).font(plain_type).color(hint_color),
            column("user_name", {tile_x(1) + 190, 50, 1000, 76}).font(plain_type),
            tile(0),
            tile_caption("Total Questions", 0),
            tile_figure("c_total_questions", "rowcount()", 0),
            tile(1),
            tile_caption("Total Correct:", 1),
            tile_figure("c_total_correct", "sum(if(user_correct = 'Y', 1, 0))", 1),
            tile(2),
            tile_caption("Your Score:", 2),
            tile_figure("c_score", "c_total_correct / c_total_questions", 2).formatted("#0%"),
            list_heading("category_desc", "Category Description", 60, category_width, headings_top),
            list_heading("c_percentage_category", "Category Score", tile_x(3), tile_width, headings_top),
            line({60, headings_top + list_header_height - 4, 0, 0}).filling(),
        },
};

// This band is the header of a category group, and there is no detail band, so single questions
// are not listed. "for group 1" limits the sums to the category: 3 correct out of 4 gives 75% and
// "( 3 / 4 )". The two counts have no place of their own and serve the other computes.
const band category_score{
    .height = 112,
    .objects =
        {
            column("category_desc", {60, 16, category_width, 76}).font(reading_type).growing(),
            compute("c_count_correct", "sum(if(user_correct = 'Y', 1, 0) for group 1)"),
            compute("c_category_count", "count(category_desc for group 1)"),
            compute("c_percentage_category", "c_count_correct / c_category_count", {tile_x(3), 16, 220, 76})
                .font(reading_type)
                .bold()
                .right_aligned()
                .formatted("#0%"),
            compute("c_display_category",
                    "'( ' + string(c_count_correct) + ' / ' + string(c_category_count) + ' )'",
                    {tile_x(3) + 280, 16, 800, 76})
                .font(reading_type)
                .color(hint_color),
            line({60, 108, 0, 0}).color(rule_color).filling(),
        },
};

// The sort on category_desc must stay in step with the grouping. A group ends where the value
// changes, so unsorted rows would split a category into several partial scores.
const definition d_enq_grade{
    .select =
        QString("SELECT c.category_desc, r.user_correct, r.exam_date, r.user_name") + from_attempt_questions,
    .arguments = {"al_exam_result_id"},
    .columns = {{"category_desc", text(255)},
                {"user_correct", text(1)},
                {"exam_date", datetime},
                {"user_name", text(16)}},
    .sort = "category_desc A",
    .header = totals,
    .groups = {{.by = {"category_desc"}, .header = category_score}},
};

}  // namespace

grade_page::grade_page(u_tab& tab)
    : tabpage(tab, "Grade", false),
      dw_grade(this, rest_of_page(report_top), d_enq_grade),
      st_pass_display(this, {page_margin + tile_x(3) + 4, report_top + tile_top + 4, tile_width, tile_height},
                      {}, Qt::AlignHCenter) {
  st_pass_display.setFont(ui::font_of(figure_type));
  tab.inv_resize.of_register(&dw_grade, resize_rules::scale_to_right_and_bottom);
}

bool grade_page::of_show(int exam_result_id, std::optional<int> pass_mark) {
  const int total = dw_grade.retrieve({exam_result_id});
  // Zero rows and a failed retrieval both end here. The check must come before getitem, which
  // needs a row 1 to read the total from.
  if (total <= 0) {
    show_verdict({}, colors::black, colors::transparent);
  } else if (passes(dw_grade.getitem(1, "c_total_correct").to_int(), total, pass_mark)) {
    show_verdict("PASS", colors::black, colors::yellow);
  } else {
    show_verdict("FAILED", colors::white, colors::red);
  }
  return total > 0;
}

void grade_page::show_verdict(const QString& text, int ink, int ground) {
  st_pass_display.setText(text);
  // Without text the frame goes too, and of_show passes a transparent ground, so no empty box is
  // left over the report.
  st_pass_display.setFrameShape(text.isEmpty() ? QFrame::NoFrame : QFrame::StyledPanel);
  ui::set_colors(&st_pass_display, ink, ground);
}

}  // namespace exam_engine
