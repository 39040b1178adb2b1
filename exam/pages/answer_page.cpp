/*
 * Shows the verdict on an answer in a panel above the question and its explanation. Neither form
 * has a query: `of_show` clears both and appends one row to each, from the judgement and from the
 * current row of the question list. Captions, letters and texts are placed by small helpers from
 * the top of their card, so that the user's answer and the correct one line up alike. Colours
 * follow the status text in the row.
 */
#include "exam/pages/answer_page.h"

#include "exam/engine/answer_letters.h"
#include "exam/engine/question_lists.h"
#include "exam/pages/page_style.h"
#include "runtime/ui/look.h"

namespace exam_engine {
namespace {

using namespace dw;

constexpr int tick_color = colors::rgb(0x1a, 0x8a, 0x3c);
constexpr int cross_color = colors::rgb(0xd0, 0x24, 0x24);
constexpr int right_ground = colors::rgb(0xe0, 0xf4, 0xe4);
constexpr int wrong_ground = colors::rgb(0xfb, 0xe4, 0xe4);
constexpr int card_height = 224;
constexpr int user_top = 160;
// The second card starts at 160 + 224 + 20 = 404, and the panel is 404 + 224 + 4 = 632 high. Both
// follow from the card height, so a change there moves everything below it.
constexpr int correct_top = user_top + card_height + 20;
constexpr int panel_height = correct_top + card_height + 4;

// Compares with the exact word that `of_show` writes. If only one of the two were changed, every
// verdict would get the colour for incorrect.
property by_verdict(int correct, int incorrect) {
  return computed_by(QString("if(status = 'CORRECT', %1, %2)").arg(correct).arg(incorrect));
}

// Only a coloured ground. It has to come before its caption, letter and text in the list of
// objects, since later ones are drawn in front.
object card(int top, property ground) {
  return label({}, {0, top, 0, card_height})
      .background(std::move(ground))
      .bordered(border::lowered)
      .filling();
}

object caption(QString name, QString text, int top) {
  return label(std::move(text), {50, top, 620, card_height}).named(std::move(name)).font(bold_type);
}

// `position` is the name of a column, not a number, so the letter is worked out from the row.
object letter(QString name, const QString& position, int top) {
  return compute(std::move(name), lettered_position(position), {680, top, 110, card_height})
      .font(reading_type)
      .bold();
}

object answer_text(const QString& name, int top) {
  return column(name, {800, top + 4, 0, card_height - 8}).font(reading_type).wrapped_in_middle().filling();
}

// `of_show` fills these columns by place and not by name, so their order must match its
// `appendrow` call: status, then number and text of the correct answer, then those of the user's.
const definition d_enq_exam_answer_status{
    .columns = {{"status", text(10)},
                {"correct_answer", number},
                {"correct_answer_text", text(255)},
                {"user_answer", number},
                {"user_answer_text", text(255)}},
    .style = presentation::form,
    .detail = {.height = panel_height,
               .objects =
                   {
                       compute("c_tick_cross", "if(correct_answer = user_answer, '✓', '✗')",
                               {10, 0, 140, 136})
                           .font({.points = 20, .bold = true})
                           .color(by_verdict(tick_color, cross_color)),
                       column("status", {160, 0, 900, 136})
                           .font({.points = 16, .bold = true})
                           .color(by_verdict(tick_color, cross_color)),
                       card(user_top, by_verdict(right_ground, wrong_ground)),
                       caption("user_answer_t", "Your Answer(s):", user_top),
                       letter("c_user_letter", "user_answer", user_top),
                       answer_text("user_answer_text", user_top),
                       card(correct_top, right_ground),
                       caption("correct_answer_t", "Correct Answer(s):", correct_top),
                       letter("c_correct_letter", "correct_answer", correct_top),
                       answer_text("correct_answer_text", correct_top),
                   }},
};

// Uses the columns of the question list, because `of_show` passes on a whole row of values from
// there. The title joins the question's number and its category.
const definition d_enq_exam_answer{
    .columns = question_columns(),
    .style = presentation::form,
    .color = colors::window,
    .detail = {.height = 500,
               .objects =
                   {
                       label("Question No:", {50, 40, 420, 64}).font(plain_type).color(hint_color).wrapped(),
                       compute("c_category", "string(exam_question_no) + ' - ' + category_desc",
                               {470, 40, 0, 64})
                           .font(bold_type)
                           .growing()
                           .filling(),
                       column("question_desc", {50, 132, 0, 76}).font(reading_type).growing().filling(),
                       line({50, 252, 0, 0}).color(rule_color).filling(),
                       label("Explanation:", {50, 288, 600, 72}).named("st_explanation").font(bold_type),
                       column("explanation", {50, 384, 0, 76}).font(reading_type).growing().filling(),
                   }},
};

}  // namespace

// The panel ends at 32 + 632 = 664, short of the 692 handed to `rest_of_page`. `st_continue` lies
// over the top right of the panel; as the last member declared it is the last sibling created,
// which keeps it in front.
answer_page::answer_page(u_tab& tab)
    : tabpage(tab, "Answer", false),
      dw_explanation(this, rest_of_page(panel_height + 60), d_enq_exam_answer),
      dw_answer_display(this, {page_margin, 32, page_inner_width + 18, panel_height},
                        d_enq_exam_answer_status),
      st_continue(this, {page_margin + page_inner_width - 2200, 32, 2200, 136},
                  "To go on, click Start Exam or press Ctrl+Tab.", Qt::AlignRight) {
  dw_explanation.setFrameShape(QFrame::StyledPanel);
  dw_explanation.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The panel is only for reading, so neither Tab nor a click gives it the focus.
  dw_answer_display.setFocusPolicy(Qt::NoFocus);
  st_continue.setFont(ui::font_of(plain_type));
  // Transparent, so that the panel shows through around the text.
  ui::set_colors(&st_continue, hint_color, colors::transparent);
  tab.inv_resize.of_register(&dw_explanation, resize_rules::scale_to_right_and_bottom);
  tab.inv_resize.of_register(&dw_answer_display, resize_rules::scale_to_right);
  tab.inv_resize.of_register(&st_continue, resize_rules::fixed_to_right);
}

// The verdict is filled in before the question is looked up. With no current row in `questions` it
// still appears, above an empty explanation.
void answer_page::of_show(const datastore& questions, const judgement& given) {
  dw_answer_display.reset();
  dw_answer_display.appendrow({given.correct() ? "CORRECT" : "INCORRECT", given.il_correct_answer,
                               given.is_correct_answer_text, given.il_user_answer,
                               given.is_user_answer_text});

  // For the third question in the list the title shows 3, whatever number the row itself carries.
  dw_explanation.reset();
  const int position = questions.getrow();
  if (position == 0) return;
  dw_explanation.appendrow(questions.rows().at(position)->values);
  dw_explanation.setitem(1, "exam_question_no", position);  // the number that the question's title shows
}

}  // namespace exam_engine
