/*
 * Shows a question's answers as cards in a shuffled order and reports which one was chosen.
 * `of_load` reads the stored answer orders, turns them into a sequence, retrieves the texts in
 * that sequence and sets the number of buttons. New buttons, a new typeface and a resize all end
 * in `lay_out_cards`, which builds the whole detail band afresh. `of_check_answer` then reads the
 * choice and the correct position from row 1.
 */
#include "exam/pages/answer_choices.h"

#include <algorithm>
#include <set>

#include "exam/engine/answer_letters.h"
#include "exam/pages/page_style.h"
#include "foundation/application/failure_notice.h"
#include "foundation/application/n_tr.h"
#include "runtime/ui/units.h"

namespace exam_engine {
namespace {

using namespace dw;

constexpr int least_pitch = 244;  // room for three lines
constexpr int greatest_pitch = 440;
constexpr int card_gap = 20;
constexpr int most_buttons = 5;
constexpr int chosen_color = colors::rgb(0xd5, 0xe6, 0xfa);

// Each card is inset by half the gap. At a pitch of 244, card 2 starts at 244 + 10 = 254 and is
// 224 high, so it ends at 478, 20 above card 3 at 498.
void add_card(band& cards, int position, int pitch, const typeface& type) {
  const QString name = QString("q%1").arg(position);
  const QString letter = QString("(%1)").arg(answer_letter(position));
  // The first card stays visible even without a text; the others vanish when theirs is null.
  const property shown = position == 1 ? property(true) : computed_by("not isnull(" + name + ")");
  // The choice is stored as text, hence the quotes around the position.
  const property ground = computed_by(
      QString("if(display_answer_rb = '%1', %2, %3)").arg(position).arg(chosen_color).arg(colors::window));
  const int top = (position - 1) * pitch + card_gap / 2;
  const int height = pitch - card_gap;
  cards.objects.insert(
      cards.objects.end(),
      {label({}, {0, top, 0, height})
           .background(ground)
           .bordered(border::lowered)
           .filling()
           .visible_if(shown),
       label(letter, {160, top, 140, height}).font(type).bold().visible_if(shown),
       column(name, {310, top + 4, 0, height - 8}).font(type).wrapped_in_middle().filling()});
}

band answer_cards(int buttons, int pitch, const typeface& type) {
  // The band has room for whichever is more, the buttons or the cards, so a button beyond the last
  // card is not cut off.
  band cards{.height = std::max(buttons, answer_positions) * pitch};
  for (int position = 1; position <= answer_positions; ++position) add_card(cards, position, pitch, type);

  std::vector<code> codes;
  // The buttons carry no captions, since the cards draw the letters. Each stores its position,
  // from "1" up, and their shared height of one pitch per button keeps them level with the cards.
  for (int position = 1; position <= buttons; ++position) codes.push_back({{}, QString::number(position)});
  // In front of the cards, so that it takes every click on them.
  cards.objects.push_back(column("display_answer_rb", {50, 0, 0, buttons * pitch})
                              .tab(10)
                              .edited_as(radio_buttons(std::move(codes)))
                              .font({.points = 12})
                              .filling());
  // 0 when none of the answers shown is the correct one.
  cards.objects.push_back(compute("c_answer",
                                  "if(answer = al_order1, 1, if(answer = al_order2, 2, "
                                  "if(answer = al_order3, 3, if(answer = al_order4, 4, 0))))"));
  return cards;
}

// The four arguments are stored answer orders, in the sequence in which they are to appear. With
// 3, 1, 4, 2 and the correct answer stored as order 4, its text lands in q3 and c_answer gives 3.
// The NULL leaves a fresh row with nothing chosen. A question may stand in several exams, so LIMIT
// 1 keeps one row; one that is in no exam gives none, which `of_load` treats as a failure.
const definition d_mt_exam_answer{
    .select = R"(
        SELECT (SELECT answer_desc FROM answer WHERE question_id = m.question_id AND answer_order = :al_order1),
               (SELECT answer_desc FROM answer WHERE question_id = m.question_id AND answer_order = :al_order2),
               (SELECT answer_desc FROM answer WHERE question_id = m.question_id AND answer_order = :al_order3),
               (SELECT answer_desc FROM answer WHERE question_id = m.question_id AND answer_order = :al_order4),
               (SELECT answer_order FROM answer WHERE question_id = m.question_id AND correct_answer = 'Y'),
               NULL
        FROM exam_question m WHERE m.question_id = :al_exam_question_id LIMIT 1)",
    .arguments = {"al_exam_question_id", "al_order1", "al_order2", "al_order3", "al_order4"},
    .columns = {{"q1", text(255)},
                {"q2", text(255)},
                {"q3", text(255)},
                {"q4", text(255)},
                {"answer", number},
                {"display_answer_rb", text(1)}},
    .style = presentation::form,
    .detail = answer_cards(answer_positions, least_pitch, reading_type),
};

struct stored_answers {
  std::vector<int> orders;
  int correct_count = 0;

  // Checked here because one engine would refuse such a question and the other would pick an answer.
  bool ambiguous() const {
    // A set drops repeats: orders 1, 2, 2 shrink from three to two, which shows that order 2 is
    // used twice.
    return correct_count > 1 || std::set(orders.begin(), orders.end()).size() < orders.size();
  }
};

// Empty only when the query fails. A question without answers gives an empty list of orders
// instead.
std::optional<stored_answers> read_answers(int question_id) {
  stored_answers stored;
  const int code = SQLCA->query("SELECT answer_order, correct_answer FROM answer WHERE question_id = ?",
                                {question_id}, [&](sql::row&& found) {
                                  stored.orders.push_back(found[0].to_int());
                                  stored.correct_count += found[1] == "Y";
                                });
  return code == sql::error ? std::nullopt : std::optional(stored);
}

}  // namespace

answer_choices::answer_choices(QWidget* parent, const box& place)
    : u_dw(parent, place, d_mt_exam_answer), type_(reading_type) {
  ib_rmbmenu = false;
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void answer_choices::of_load(int question_id, int seed) {
  reset();
  const auto stored = read_answers(question_id);
  if (!stored) return post_failure_notice({}, "Error encountered in retrieving answer options.");

  ii_order_array = of_generate_answer_seq(seed, question_id, stored->orders);
  const auto [first, second, third, fourth] = ii_order_array;
  // The ambiguity test comes first, so such a question is never retrieved, and its subqueries
  // never meet two matching rows.
  if (stored->ambiguous() || retrieve({question_id, first, second, third, fourth}) <= 0) {
    post_failure_notice(program_name(), "Error in retrieving exam question answers.");
    return;
  }
  of_set_answer(static_cast<int>(stored->orders.size()));
}

// One button for each stored answer.
void answer_choices::of_set_answer(int count) {
  // Three stored answers give three buttons, but six give none.
  buttons_ = count <= most_buttons ? count : 0;
  lay_out_cards();
}

void answer_choices::of_settype(const typeface& type) {
  type_ = type;
  lay_out_cards();
}

void answer_choices::resizeEvent(QResizeEvent* event) {
  u_dw::resizeEvent(event);
  lay_out_cards();
}

void answer_choices::lay_out_cards() {
  // The height is shared out evenly and then held within limits: a share of 300 is used as it is,
  // 200 becomes 244, and 600 becomes 440. When the lower limit applies, the band can outgrow the
  // view, and the scroll bar appears.
  const int room = ui::units_y(height() - 1) / std::max(buttons_, answer_positions);
  modify().detail = answer_cards(buttons_, std::clamp(room, least_pitch, greatest_pitch), type_);
}

judgement answer_choices::of_check_answer() const {
  const auto text_at = [this](int position) {
    // Position 0 stands for no choice, and a button may exist beyond the last card; neither has a
    // text column to read, so both give an empty text.
    const bool has_text = position >= 1 && position <= answer_positions;
    return has_text ? getitem(1, QString("q%1").arg(position)).to_string() : QString();
  };
  const int correct = getitem(1, "c_answer").to_int();
  const int chosen = getitem(1, "display_answer_rb").to_int();
  return {correct > 0 ? std::optional(correct) : std::nullopt, chosen, text_at(correct), text_at(chosen)};
}

}  // namespace exam_engine
