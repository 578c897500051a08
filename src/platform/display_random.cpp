// The display's generator, seeded from the system and reseeded on a state reset.
#include "platform/display_random.h"

#include <algorithm>
#include <deque>
#include <random>

#include "platform/state_reset.h"

namespace halvar::platform {

namespace {

struct DisplayRandomState {
  std::mt19937_64 generator{std::random_device{}()};
  std::deque<int> queued;
};

// Built on first call, so code that runs during static initialisation in another file still finds
// a seeded generator.
DisplayRandomState& State() {
  static DisplayRandomState state;
  return state;
}

void Reset() {
  State().generator.seed(std::random_device{}());
  State().queued.clear();
}
const StateResetRegistrar kStateReset{"display random source", &Reset};

}  // namespace

int DisplayRandomNumber(int n) {
  // Returns before the queue is looked at, so a queued draw stays for the next call.
  if (n < 1) return 1;
  auto& s = State();
  if (!s.queued.empty()) {
    const int draw = s.queued.front();
    s.queued.pop_front();
    return std::clamp(draw, 1, n);
  }
  return std::uniform_int_distribution<int>(1, n)(s.generator);
}

double DisplayRandomUniform() {
  auto& s = State();
  if (!s.queued.empty()) {
    // A queued whole number n stands for n / 1000.
    const int draw = s.queued.front();
    s.queued.pop_front();
    // A queued 250 gives 0.25; 1000 or more is held to 0.999, so the result stays below 1.
    return std::clamp(draw, 0, 999) / 1000.0;
  }
  return std::uniform_real_distribution<double>(0.0, 1.0)(s.generator);
}

// Rolls 32 to 96 are 65 values shared by five results, 13 each; 97 to 100 leave one each for 7 to
// 10. Above 31 a second draw is taken, so queued 50 and 3 give 4.
int DisplayRandomSpread() {
  const int roll = DisplayRandomNumber(100);
  if (roll <= 31) return 1;
  if (roll <= 96) return 1 + DisplayRandomNumber(5);
  return 6 + DisplayRandomNumber(4);
}

void SeedDisplayRandom(std::uint64_t seed) {
  State().generator.seed(seed);
  // Draws queued before seeding are lost: seed first, then queue.
  State().queued.clear();
}

void QueueDisplayDraws(std::initializer_list<int> draws) {
  State().queued.insert(State().queued.end(), draws.begin(), draws.end());
}

void ClearQueuedDisplayDraws() { State().queued.clear(); }

}  // namespace halvar::platform
