// The program's one random source: a single seeded generator behind every
// random decision, the whole-number draw, the phrase-variant spread and the raw
// uniform value, plus a small seam that lets tests script the next draws.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <initializer_list>
#include <span>

namespace halvar::formulas {

namespace random_detail {

// The 64-bit Mersenne twister, word for word the sequence of std::mt19937_64,
// kept as a block of ready draws: each refill twists the whole state and turns
// all its words into draw values at once (a loop the compiler vectorizes), so
// a draw is one load. The engine draws tens of thousands of times a game.
class Twister {
 public:
  static constexpr int kWords = 312;
  explicit Twister(std::uint64_t seed) { Seed(seed); }
  void Seed(std::uint64_t seed);
  // The next value u, 0 <= u < 1: the top 53 bits of the next output word.
  double NextValue() {
    if (next_ >= kWords) [[unlikely]] Refill();
    return values_[next_++];
  }

 private:
  void Refill();
  std::uint64_t words_[kWords + 1];
  double values_[kWords];
  int next_ = kWords;
};

// The generator and its seam. Inline behind a pointer (made on first use, as
// the game state is): the engine draws several times a pitch.
struct RandomState {
  Twister generator{5489u};
  std::deque<double> queued;
  std::uint64_t draws = 0;
};
extern constinit RandomState* theRandomState;
RandomState& MakeRandomState();
inline RandomState& State() {
  if (theRandomState == nullptr) [[unlikely]] return MakeRandomState();
  return *theRandomState;
}
double TakeQueuedValue(RandomState& s);
int WholeDrawOutsideRange(double u, int n);

// floor(u * n) + 1, kept inside its range where rounding of u * n could tip it
// over. For n >= 1 the sum is at least 1, so truncation is the floor.
inline int WholeDraw(double u, int n) {
  if (n >= 1) [[likely]] {
    const int whole = static_cast<int>(u * n + 1.0);
    return whole > n ? n : whole;
  }
  return WholeDrawOutsideRange(u, n);
}

}  // namespace random_detail

// The next value u of the generator, 0 <= u < 1 (53 random bits).
inline double RandomValue() {
  random_detail::RandomState& s = random_detail::State();
  ++s.draws;
  if (!s.queued.empty()) [[unlikely]] return random_detail::TakeQueuedValue(s);
  return s.generator.NextValue();
}

// floor(u * n) + 1 of one draw: 1 to n, each equally likely, for n >= 1.
// n = 0 gives 1 and a negative n gives n + 1 to 1, as the formula does.
inline int RandomNumber(int n) { return random_detail::WholeDraw(RandomValue(), n); }

// A skewed 1 to 10 that picks the variant of a stored phrase: 1 with 31 per
// cent, 2 to 6 with 13 each, 7 to 10 with 1 each. The argument is not used
// (callers pass 10). Takes one draw for 1, two otherwise. Inline: a play
// draws a score of phrase variants before anything else.
inline int RandomSpread(int /*unused*/ = 10) {
  // The roll is drawn directly, not through RandomNumber, but the same way.
  const int roll = random_detail::WholeDraw(RandomValue(), 100);
  if (roll <= 31) return 1;
  if (roll <= 96) return 1 + RandomNumber(5);
  return 6 + RandomNumber(4);
}

// Restarts the one sequence from a seed, so a seeded run repeats exactly.
void SeedRandom(std::uint64_t seed);
// Seeds from the time of day (seconds since local midnight, with the fraction
// of the current second); the program does this once at start-up.
void SeedRandomFromClock();

// Keeps the sequence where it stands: the draws taken while it lives are
// given back when it ends, so a side task (a report of a stored game shown
// during a held game) leaves the game's draws as they would have been.
class HeldRandomSequence {
 public:
  HeldRandomSequence();
  ~HeldRandomSequence();
  HeldRandomSequence(const HeldRandomSequence&) = delete;
  HeldRandomSequence& operator=(const HeldRandomSequence&) = delete;

 private:
  struct Kept;
  std::unique_ptr<Kept> kept_;
};

// --- test seam -----------------------------------------------------------------

// The next draws return these values, in order, before the generator resumes.
// Each must lie in [0, 1); std::invalid_argument otherwise (nothing is queued).
void QueueRandomValues(std::span<const double> values);
void QueueRandomValues(std::initializer_list<double> values);
// Drops any values still queued.
void ClearQueuedRandomValues();
// Draws taken since start-up or the last reset (queued ones included).
std::uint64_t RandomDrawCount();
void ResetRandomDrawCount();

}  // namespace halvar::formulas
