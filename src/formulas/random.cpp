// The one generator of the run (a 64-bit Mersenne twister) and the draws built on it.
#include "formulas/random.h"
#include "platform/state_reset.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>

namespace halvar::formulas {

namespace random_detail {

constinit RandomState* theRandomState = nullptr;

RandomState& MakeRandomState() {
  static RandomState state;
  theRandomState = &state;
  return state;
}

double TakeQueuedValue(RandomState& s) {
  const double u = s.queued.front();
  s.queued.pop_front();
  return u;
}

int WholeDrawOutsideRange(double u, int n) {
  const int whole = static_cast<int>(std::floor(u * n + 1.0));
  if (n < 0 && whole < n + 1) return n + 1;
  return whole;
}

}  // namespace random_detail

using random_detail::RandomState;
using random_detail::State;
using random_detail::WholeDraw;

int RandomSpread(int /*unused*/) {
  // The roll is drawn directly, not through RandomNumber, but the same way.
  int roll = WholeDraw(RandomValue(), 100);
  if (roll <= 31) return 1;
  if (roll <= 96) return 1 + RandomNumber(5);
  return 6 + RandomNumber(4);
}

void SeedRandom(std::uint64_t seed) { State().generator.seed(seed); }

void SeedRandomFromClock() {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t whole = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&whole, &local);
  double fraction = duration<double>(now - system_clock::from_time_t(whole)).count();
  double seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
  // Microsecond resolution keeps starts a fraction of a second apart distinct.
  SeedRandom(static_cast<std::uint64_t>(std::llround(seconds * 1e6)));
}

struct HeldRandomSequence::Kept {
  RandomState state;
};

HeldRandomSequence::HeldRandomSequence() : kept_(std::make_unique<Kept>(Kept{State()})) {}
HeldRandomSequence::~HeldRandomSequence() { State() = kept_->state; }

void QueueRandomValues(std::span<const double> values) {
  for (double u : values) {
    if (!(u >= 0.0 && u < 1.0)) throw std::invalid_argument("queued random values must lie in [0, 1)");
  }
  RandomState& s = State();
  s.queued.insert(s.queued.end(), values.begin(), values.end());
}

void QueueRandomValues(std::initializer_list<double> values) {
  QueueRandomValues(std::span<const double>(values.begin(), values.size()));
}

void ClearQueuedRandomValues() { State().queued.clear(); }

std::uint64_t RandomDrawCount() { return State().draws; }
void ResetRandomDrawCount() { State().draws = 0; }

namespace {
const platform::StateResetRegistrar kStateReset{"random source", [] { State() = RandomState{}; }};
}  // namespace

}  // namespace halvar::formulas
