#pragma once

#include <array>
#include <vector>

// The orders in which an attempt shows its questions and answers. Only the seeds are stored, so what a
// seed gives must never change. The seed 0 stands for the stored order.
namespace exam_engine {

inline constexpr int answer_positions = 4;
inline constexpr int highest_seed = 31767;

// The `answer_order` of the answer that stands at A, B, C and D.
using answer_sequence = std::array<int, answer_positions>;

// From 1 to `highest_seed`.
int of_generate_seed();

// The orders that are not among `stored` come last, so that no answer stands below the last button.
answer_sequence of_generate_answer_seq(int seed, int question_id, const std::vector<int>& stored);

// The numbers from 1 to `count`, each drawn from those that remain.
std::vector<int> drawn_order(int seed, int count);

}  // namespace exam_engine
