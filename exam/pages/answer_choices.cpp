#include "exam/pages/answer_choices.h"

#include <set>

#include "exam/pages/page_style.h"
#include "foundation/application/n_tr.h"

namespace exam_engine {
namespace {

using namespace dw;

constexpr int card_pitch = 244;  // room for three lines
constexpr int card_gap = 20;
constexpr int most_buttons = 5;
constexpr int chosen_color = colors::rgb(0xd5, 0xe6, 0xfa);

std::vector<object> answer_objects() {
  std::vector<object> objects;
  for (int position = 1; position <= answer_positions; ++position) {
    const QString name = QString("q%1").arg(position);
    const property shown = position == 1 ? property(true) : computed_by("not isnull(" + name + ")");
    const property ground = computed_by(
        QString("if(display_answer_rb = '%1', %2, %3)").arg(position).arg(chosen_color).arg(colors::window));
    const int top = (position - 1) * card_pitch + card_gap / 2;
    const int height = card_pitch - card_gap;
    const QString letter = QString("(%1)").arg(QChar('A' + position - 1));
    objects.push_back(label({}, {0, top, 0, height})
                          .background(ground)
                          .bordered(border::lowered)
                          .filling()
                          .visible_if(shown));
    objects.push_back(label(letter, {160, top, 130, height}).font(reading_type).bold().visible_if(shown));
    objects.push_back(
        column(name, {300, top + 4, 0, height - 8}).font(reading_type).wrapped_in_middle().filling());
  }
  // In front of the cards, so that it takes every click on them.
  objects.push_back(column("display_answer_rb", {50, 0, 0, answer_positions * card_pitch})
                        .tab(10)
                        .edited_as(radio_buttons({}))
                        .font({.points = 12})
                        .filling());
  // 0 when none of the answers shown is the correct one.
  objects.push_back(compute("c_answer",
                            "if(answer = al_order1, 1, if(answer = al_order2, 2, "
                            "if(answer = al_order3, 3, if(answer = al_order4, 4, 0))))"));
  return objects;
}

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
    .detail = {.height = answer_positions * card_pitch, .objects = answer_objects()},
};

struct stored_answers {
  std::vector<int> orders;
  int correct_count = 0;

  // Checked here because one engine would refuse such a question and the other would pick an answer.
  bool ambiguous() const {
    return correct_count > 1 || std::set(orders.begin(), orders.end()).size() < orders.size();
  }
};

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
    : quiet_list(parent, place, d_mt_exam_answer) {
  ib_rmbmenu = false;
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void answer_choices::of_load(int question_id, int seed) {
  reset();
  const auto stored = read_answers(question_id);
  if (!stored) return SQLCA->of_sqlcode_message({}, "Error encountered in retrieving answer options.");

  ii_order_array = of_generate_answer_seq(seed, question_id, stored->orders);
  const auto [first, second, third, fourth] = ii_order_array;
  if (stored->ambiguous() || retrieve({question_id, first, second, third, fourth}) <= 0) {
    messagebox(program_name(), "Error in retrieving exam question answers.");
    return;
  }
  of_set_answer(static_cast<int>(stored->orders.size()));
}

// One button for each stored answer.
void answer_choices::of_set_answer(int count) {
  object& buttons = modify("display_answer_rb");
  buttons.edit.codes.clear();
  if (count == 0 || count > most_buttons) return;
  for (int position = 1; position <= count; ++position) {
    buttons.edit.codes.push_back({{}, QString::number(position)});
  }
  buttons.place.height = count * card_pitch;
  modify().detail.height = std::max(count, answer_positions) * card_pitch;
}

judgement answer_choices::of_check_answer() const {
  const auto text_at = [this](int position) {
    const bool has_text = position >= 1 && position <= answer_positions;
    return has_text ? getitem(1, QString("q%1").arg(position)).to_string() : QString();
  };
  const int correct = getitem(1, "c_answer").to_int();
  const int chosen = getitem(1, "display_answer_rb").to_int();
  return {correct > 0 ? std::optional(correct) : std::nullopt, chosen, text_at(correct), text_at(chosen)};
}

}  // namespace exam_engine
