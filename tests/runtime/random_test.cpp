/*
 * Pins the sequence drawn from one seed and checks that consecutive seeds do not favour any first
 * draw.
 */
#include "runtime/core/random.h"

#include <gmock/gmock.h>

#include <array>

// Stored attempts depend on these draws. They were computed independently.
TEST(random_generator, draws_never_change) {
  random_generator generator(12345);
  std::vector<int> draws;
  for (const int bound : {4, 3, 2, 1000, 32767}) draws.push_back(generator.draw(bound));
  EXPECT_THAT(draws, testing::ElementsAre(1, 1, 2, 451, 21144));
}

TEST(random_generator, neighbouring_seeds_spread_evenly) {
  std::array<int, 4> first_draws{};
  // draw(4) gives 1 to 4, hence the minus one; at() throws on anything else.
  for (int seed = 1; seed <= 4000; ++seed) ++first_draws.at(random_generator(seed).draw(4) - 1);
  for (const int count : first_draws) EXPECT_NEAR(count, 1000, 100);
}
