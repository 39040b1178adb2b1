/*
 * Builds the page on which questions are answered and keeps its controls in place as the page
 * grows. The buttons for moving and grading hand their work to the tab, which in turn calls the
 * page to order the questions, load the answers and show the score. The question list must be
 * filled and ordered before answers are loaded, because of_load_answers takes the question from
 * the list's current row. The clock works on two controls of this page and can be switched until
 * the exam is graded.
 */
#include "exam/pages/start_page.h"

#include "exam/engine/question_lists.h"
#include "exam/engine/u_tab_exam.h"
#include "exam/pages/page_style.h"
#include "runtime/ui/look.h"
#include "runtime/ui/units.h"

namespace exam_engine {
namespace {

constexpr int button_top = 1612;
constexpr int button_height = 112;
// Shared by the score bar and the "Live Scoring Off" label; of_apply shows one of them and hides
// the other.
constexpr box score_place{1680, button_top, 820, button_height};
// The numbers are percentages of the growth: on a page 200 wider and 100 higher, such a control
// moves 100 to the right and 100 down, which keeps the group in the middle at the bottom.
constexpr resize_rule centered_at_bottom{.move_x = 50, .move_y = 100};

// The question takes a fifth of any further height, and the answers the rest.
constexpr resize_rule question_share{.scale_width = 100, .scale_height = 20};
// The move must equal the height share of question_share, and the two height shares must add up to
// 100. With 500 more height the question grows by 100, and the answers move down 100 and grow by
// 400.
constexpr resize_rule answers_share{.move_y = 20, .scale_width = 100, .scale_height = 80};

// From this size on, the page has room for larger type.
constexpr box roomy_page{0, 0, 6200, 2700};

}  // namespace

start_page::start_page(u_tab_exam& tab)
    : tabpage(tab, "Start Exam", false),
      gb_question(this, {page_margin, 100, page_inner_width, 440}),
      dw_exam_question(this, {page_margin + 50, 176, page_inner_width - 70, 348}, d_enq_exam_question),
      dw_exam_answers(this, {page_margin, 560, page_inner_width + 18, 990}),
      gb_control(this, rest_of_page(1552)),
      cbx_review(this, {page_margin + 40, button_top, 600, button_height}, "Mark for Review:", true),
      cb_back(this, {1220, button_top, 420, button_height}, "<  Bac&k ",
              [&tab] { tab.of_move_to_prior_row(); }),
      uo_status(this, score_place),
      st_live_score(this, score_place, " Live Scoring Off", Qt::AlignHCenter),
      cb_next(this, {2540, button_top, 420, button_height}, " &Next  >",
              [&tab] { tab.of_move_to_next_row(); }),
      cb_end(this, {3566, button_top, 540, button_height}, "&Grade Exam", [&tab] { tab.of_end_exam(); }),
      cb_timer(this, {3300, 16, 460, 96}, {},
               [this, &tab] {
                 // Once the attempt is graded, a click on the timer button does nothing.
                 if (!tab.of_getattempt().ib_exam_graded) clock.of_toggle();
               }),
      st_timer(this, {3770, 16, 376, 96}, clock_face(0), Qt::AlignRight) {
  dress_controls();
  follow_size(tab.inv_resize);
  // The score starts with a total of 0, so score_text and score_percent have to cope with an exam
  // that has no questions.
  of_show_score(0, 0);
}

void start_page::dress_controls() {
  // The mouse leaves the focus on the answers, where the arrow keys choose and Enter goes on.
  for (QWidget* button :
       std::initializer_list<QWidget*>{&cb_back, &cb_next, &cb_end, &cb_timer, &cbx_review}) {
    button->setFont(ui::font_of(button == &cbx_review ? plain_type : bold_type));
    // The controls can still be reached with the Tab key, but a click does not move the focus to
    // them.
    button->setFocusPolicy(Qt::TabFocus);
  }
  cb_next.setDefault(true);
  // The question takes no focus at all, neither by click nor by Tab; a long text can still be
  // scrolled with the bar.
  dw_exam_question.setFocusPolicy(Qt::NoFocus);
  dw_exam_question.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

  gb_question.setFont(ui::font_of(bold_type));
  st_timer.setFont(ui::font_of({.points = 12}));
  st_live_score.setFont(ui::font_of(bold_type));
  ui::set_colors(&st_live_score, hint_color, colors::transparent);
  uo_status.of_settextcolor(colors::black);
  uo_status.of_setfontbold(true);
  uo_status.of_setfontsize(bold_type.points);
  st_question.hide();
  st_order.hide();
}

// The controls are children of the page and not of the group boxes around them, so each needs a
// rule of its own. A frame and the question in it share one rule, as do the score bar and the
// label in the same place, or they would drift apart.
void start_page::follow_size(n_cst_resize& resize) {
  using namespace resize_rules;
  const std::pair<QWidget*, resize_rule> followers[] = {
      {&gb_question, question_share},    {&dw_exam_question, question_share},
      {&dw_exam_answers, answers_share}, {&gb_control, fixed_to_bottom_and_scale_to_right},
      {&cbx_review, fixed_to_bottom},    {&cb_back, centered_at_bottom},
      {&uo_status, centered_at_bottom},  {&st_live_score, centered_at_bottom},
      {&cb_next, centered_at_bottom},    {&cb_end, fixed_to_right_and_bottom},
      {&cb_timer, fixed_to_right},       {&st_timer, fixed_to_right},
  };
  for (const auto& [control, rule] : followers) resize.of_register(control, rule);
}

void start_page::resizeEvent(QResizeEvent*) {
  const box size = ui::place_of(this);
  // Both measures must reach the limit: a page of 6200 by 2600 keeps the smaller type.
  const bool roomy = size.width >= roomy_page.width && size.height >= roomy_page.height;
  const int points = reading_type.points + (roomy ? 2 : 0);
  dw_exam_answers.of_settype({.points = points});
  // The question is set one point larger than its answers, so on a roomy page it gets three points
  // more than reading_type and the answers get two.
  dw_exam_question.modify("question_desc").look.font.points = points + 1;
}

void start_page::of_apply(const exam_options& options) {
  uo_status.setVisible(options.ib_live_score);
  st_live_score.setVisible(!options.ib_live_score);
  clock.of_apply(options);
}

void start_page::of_order_questions(int seed) {
  of_generate_question_seq(dw_exam_question, seed);
  st_question.setText(QString("Q.Seed=%1").arg(seed));
}

void start_page::of_load_answers(int seed) {
  const int question_id = dw_exam_question.getitem(dw_exam_question.getrow(), "question_id").to_int();
  // Without a valid question id there is nothing to load: the answers are emptied, and the hidden
  // trace keeps its previous text.
  if (question_id <= 0) return dw_exam_answers.reset();
  dw_exam_answers.of_load(question_id, seed);
  // The order is read after of_load and unpacked into exactly four names, so a different number of
  // answer positions needs a change here and in the format below.
  const auto [first, second, third, fourth] = dw_exam_answers.ii_order_array;
  st_order.setText(
      QString::asprintf("Q=%d S=%d O=%d,%d,%d,%d", question_id, seed, first, second, third, fourth));
}

// Text and bar are set from the same pair of numbers, so they cannot disagree.
void start_page::of_show_score(int correct, int total) {
  uo_status.of_setmessagetext(score_text(correct, total));
  uo_status.of_setposition(score_percent(correct, total));
}

// Clears what belongs to one attempt. The choice between score bar and label stays as of_apply
// left it.
void start_page::of_reset() {
  uo_status.of_reset();
  clock.of_reset();
  dw_exam_question.reset();
  dw_exam_answers.reset();
  dw_note.of_reset();
  cbx_review.setChecked(false);
}

}  // namespace exam_engine
