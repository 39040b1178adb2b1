#include "exam/engine/ordering.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "runtime/core/random.h"

namespace exam_engine {
namespace {

// The numbers from 1 to n that are still to be given out. A binary indexed tree, because closing the
// gaps in a plain list would make a long exam cost n squared.
class remaining_numbers {
 public:
  explicit remaining_numbers(int count) : counts_(count + 1) {
    for (int node = 1; node <= count; ++node) counts_[node] = node & -node;
  }

  // Removes the `rank`-th smallest and gives it.
  int take(int rank) {
    int below = 0;
    for (int step = static_cast<int>(std::bit_floor(counts_.size())); step > 0; step /= 2) {
      const int node = below + step;
      if (node >= std::ssize(counts_)) continue;
      if (counts_[node] < rank) {
        rank -= counts_[node];
        below = node;
      } else {
        --counts_[node];
      }
    }
    return below + 1;
  }

 private:
  std::vector<int> counts_;
};

}  // namespace

int of_generate_seed() { return random_generator(0).draw(highest_seed); }

answer_sequence of_generate_answer_seq(int seed, int question_id, const std::vector<int>& stored) {
  const auto own_seed = static_cast<int>(static_cast<unsigned>(seed) + static_cast<unsigned>(question_id));
  answer_sequence sequence;
  std::ranges::copy(drawn_order(seed == 0 ? 0 : own_seed, answer_positions), sequence.begin());
  std::ranges::stable_partition(sequence, [&](int order) { return std::ranges::count(stored, order) > 0; });
  return sequence;
}

std::vector<int> drawn_order(int seed, int count) {
  std::vector<int> places(count);
  std::iota(places.begin(), places.end(), 1);
  if (seed == 0) return places;

  random_generator generator(seed);
  remaining_numbers remaining(count);
  for (int& place : places) place = remaining.take(generator.draw(count--));
  return places;
}

}  // namespace exam_engine
