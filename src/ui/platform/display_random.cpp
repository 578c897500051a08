/*
 * Draws from one shared generator, seeded from the random device at first use and again by Reseed.
 */
#include "ui/platform/display_random.h"

#include <random>

#include "platform/state_reset.h"

namespace halvar::ui {

namespace {
std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
void Reseed() { Generator().seed(std::random_device{}()); }
const platform::StateResetRegistrar kStateReset{"display random source", &Reseed};
}  // namespace

int DisplayRandomNumber(int n) {
  // uniform_int_distribution needs its upper bound no lower than 1.
  if (n < 1) return 1;
  return std::uniform_int_distribution<int>(1, n)(Generator());
}

}  // namespace halvar::ui
