#pragma once

#include <cstdint>

// Stored attempts are replayed from their seeds, so the draws of a seed must never change: not between
// machines and not between versions. Hence an algorithm of our own rather than one of <random>.
class random_generator {
 public:
  // The seed 0 takes one from the system.
  explicit random_generator(int seed);

  // A whole number from 1 to `bound`; 0 for a bound below 1.
  int draw(int bound);

 private:
  std::uint64_t next();

  std::uint64_t state_;
};
