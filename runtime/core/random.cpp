#include "runtime/core/random.h"

#include <QRandomGenerator>

random_generator::random_generator(int seed)
    : state_(seed == 0 ? QRandomGenerator::system()->generate64() : static_cast<std::uint32_t>(seed)) {}

// A counter passed through an avalanche mix, so that neighbouring seeds give unrelated draws.
std::uint64_t random_generator::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return mixed ^ (mixed >> 31);
}

int random_generator::draw(int bound) {
  if (bound < 1) return 0;
  // With 64 bits against at most 31, the remainder's bias cannot be observed.
  return static_cast<int>(next() % static_cast<std::uint64_t>(bound)) + 1;
}
