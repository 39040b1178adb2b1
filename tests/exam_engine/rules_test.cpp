/*
 * Tests the rules of an exam that need neither window nor database: the drawing of questions and
 * answers from a seed, the rounding of scores and the clock. Orders are compared with a plain
 * model that removes each drawn number from a list.
 */
#include <gmock/gmock.h>

#include <numeric>
#include <set>

#include "exam/engine/ordering.h"
#include "exam/engine/scoring.h"
#include "exam/pages/exam_clock.h"
#include "runtime/core/random.h"
#include "tests/support/printers.h"

namespace {

using namespace exam_engine;
using testing::ElementsAre;

// The rule that stored attempts rely on, done the slow way.
std::vector<int> drawn_from_a_list(int seed, int count) {
  std::vector<int> remaining(count), drawn;
  std::iota(remaining.begin(), remaining.end(), 1);
  random_generator generator(seed);
  while (!remaining.empty()) {
    // A draw gives a number from 1 to the count that remains, hence the step back to a position
    // from 0.
    const auto taken = remaining.begin() + generator.draw(static_cast<int>(remaining.size())) - 1;
    drawn.push_back(*taken);
    remaining.erase(taken);
  }
  return drawn;
}

TEST(ordering, each_draw_takes_one_of_the_numbers_that_remain) {
  for (const int count : {0, 1, 2, 3, 7, 8, 9, 1000}) {
    for (const int seed : {1, 4711, -5}) EXPECT_EQ(drawn_order(seed, count), drawn_from_a_list(seed, count));
  }
  // A fixed result, since the comparison above would still hold if the generator itself changed
  // for both sides.
  EXPECT_THAT(drawn_order(0, 3), ElementsAre(1, 2, 3));
}

TEST(ordering, answers_are_drawn_from_the_seed_plus_the_question_id) {
  std::set<answer_sequence> seen;
  for (int id = 1; id <= 300; ++id) {
    const answer_sequence sequence = of_generate_answer_seq(1234, id, {1, 2, 3, 4});
    EXPECT_THAT(sequence, testing::ElementsAreArray(drawn_from_a_list(1234 + id, 4)));
    seen.insert(sequence);
  }
  // Four answers have 24 possible orders, and all must turn up.
  EXPECT_EQ(seen.size(), 24);
}

TEST(ordering, orders_without_an_answer_go_last_and_the_others_keep_their_sequence) {
  EXPECT_THAT(of_generate_answer_seq(0, 57, {1, 2, 4}), ElementsAre(1, 2, 4, 3));
  for (int id = 1; id <= 50; ++id) {
    std::vector<int> expected = drawn_from_a_list(9 + id, 4);
    // Answer 4 does not exist, so it is taken out of the drawn order and put last; the others keep
    // their sequence.
    std::erase(expected, 4);
    expected.push_back(4);
    EXPECT_THAT(of_generate_answer_seq(9, id, {1, 2, 3}), testing::ElementsAreArray(expected));
  }
}

TEST(scoring, halves_round_up_before_the_score_is_compared) {
  EXPECT_EQ(score_text(1, 8), "Score: 1/8 [13%]");
  EXPECT_EQ(score_text(1, 3), "Score: 1/3 [33%]");
  EXPECT_EQ(score_text(0, 0), "Score: 0/0");
  // 149 of 200 is 74.5, rounded to 75 before it is compared. Without a passing score even a full
  // score does not pass.
  EXPECT_TRUE(passes(149, 200, 75));
  EXPECT_FALSE(passes(74, 100, 75));
  EXPECT_TRUE(passes(0, 5, 0));
  EXPECT_FALSE(passes(5, 5, std::nullopt));
}

TEST(clock_face, shows_hours_beyond_a_day_and_nothing_below_zero) {
  EXPECT_EQ(clock_face(3599), " 00:59:59");
  // 90061 seconds are 25 hours, one minute and one second.
  EXPECT_EQ(clock_face(90061), " 25:01:01");
  EXPECT_EQ(clock_face(-3601), " 00:00:00");
}

}  // namespace
