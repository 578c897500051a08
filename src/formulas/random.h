// The program's one random source: a single seeded generator behind every
// random decision, the whole-number draw, the phrase-variant spread and the raw
// uniform value, plus a small seam that lets tests script the next draws.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <random>
#include <span>
#include <vector>

namespace halvar::formulas {

namespace random_detail {

// The 64-bit Mersenne twister, word for word the sequence of std::mt19937_64,
// kept as a block of ready draws: each refill twists the whole state and turns
// all its words into draw values at once (a loop the compiler vectorizes), so
// a draw is one load. The engine draws tens of thousands of times a game.
constexpr int kWords = 312;
constexpr std::uint64_t kSeedFactor = 6364136223846793005ull;

// The generator and its seam, one global made at compile time so a draw reads
// no pointer and tests nothing for first use: the engine draws several times
// a pitch.
struct RandomState {
  constexpr RandomState() { Seed(5489u); }
  constexpr void Seed(std::uint64_t seed) {
    words[0] = seed;
    for (int i = 1; i < kWords; ++i)
      words[i] = kSeedFactor * (words[i - 1] ^ (words[i - 1] >> 62)) + static_cast<std::uint64_t>(i);
    drawsBeforeBlock += static_cast<std::uint64_t>(next) - kWords;
    next = kWords;
  }

  alignas(64) std::uint64_t words[kWords + 1] = {};
  alignas(64) double values[kWords] = {};
  // The next value of the block. A draw takes it while next < limit; limit is
  // 0 while values are queued, so one test sends both a spent block and the
  // queue to the slow path.
  int next = kWords;
  int limit = kWords;
  // Draws taken = drawsBeforeBlock + next (unsigned: it starts below zero).
  std::uint64_t drawsBeforeBlock = 0 - static_cast<std::uint64_t>(kWords);
  std::vector<double> queued;
  std::size_t queuedNext = 0;
  // While above 0, draws come from the display's source (`DisplayDraws`),
  // or from `ownSource` when one is set; limit is 0 meanwhile, so they all
  // take the slow path.
  int displayDepth = 0;
  std::mt19937_64* ownSource = nullptr;
};
extern constinit RandomState theRandomState;
inline RandomState& State() { return theRandomState; }
// A queued value, the display's, or the first of a fresh block.
double SlowValue();
// SkipRandomValues() past the end of the block, the queue or the display's turn.
void SkipAcrossBlocks(int count);
int LimitOf(const RandomState& s);
int WholeDrawOutsideRange(double u, int n);
// The block's draw values of a refill's words.
void ValuesOfWords(const std::uint64_t* words, double* values);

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
  if (s.next < s.limit) [[likely]] return s.values[s.next++];
  return random_detail::SlowValue();
}

// Takes `count` draws whose values nobody reads: the sequence moves on as
// that many RandomValue() calls move it (queued and display draws one by one).
inline void SkipRandomValues(int count) {
  random_detail::RandomState& s = random_detail::State();
  if (count <= s.limit - s.next) [[likely]] {
    if (count > 0) s.next += count;
    return;
  }
  random_detail::SkipAcrossBlocks(count);
}

// floor(u * n) + 1 of one draw: 1 to n, each equally likely, for n >= 1.
// n = 0 gives 1 and a negative n gives n + 1 to 1, as the formula does.
inline int RandomNumber(int n) { return random_detail::WholeDraw(RandomValue(), n); }

// A skewed 1 to 10 that picks the variant of a stored phrase: 1 with 31 per
// cent, 2 to 6 with 13 each, 7 to 10 with 1 each. The argument is not used
// (callers pass 10). Takes one draw for 1, two otherwise. Inline: a play
// draws a score of phrase variants before anything else.
inline int RandomSpread(int /*unused*/ = 10) {
  random_detail::RandomState& s = random_detail::State();
  if (s.next + 1 < s.limit) [[likely]] {
    // Both values are at hand: the second is worked out whether or not it is
    // taken, so the variant costs no unpredictable branch.
    const int roll = random_detail::WholeDraw(s.values[s.next], 100);
    const bool high = roll > 96;
    const int n = high ? 4 : 5;
    const int whole = static_cast<int>(s.values[s.next + 1] * n + 1.0);
    const int second = (high ? 6 : 1) + (whole > n ? n : whole);
    const bool one = roll <= 31;
    s.next += one ? 1 : 2;
    return one ? 1 : second;
  }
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
// Whether the sequence was started from a seed the run was given (as a
// seeded run asks), not from the clock.
bool RandomSeeded();

// While one lives, every draw of these routines comes from the display's own
// source instead of the game's: what a window only shows or tells (a report's
// phrase variants, a preview, a card filled to be looked at) takes nothing of
// the game's sequence, and never the values the game draws next.
class DisplayDraws {
 public:
  DisplayDraws();
  // A source of its own started from `seed`: what is filled for a look is
  // the same at every look.
  explicit DisplayDraws(std::uint64_t seed);
  ~DisplayDraws();
  DisplayDraws(const DisplayDraws&) = delete;
  DisplayDraws& operator=(const DisplayDraws&) = delete;

 private:
  std::unique_ptr<std::mt19937_64> own_;
  std::mt19937_64* outer_ = nullptr;
};

// Where the sequence stands, as a saved game keeps it: the generator's words
// as the last refill left them, the next value's place in its block and the
// draws taken. Restoring it makes the next draws those the saved run would
// have had.
struct RandomStreamPosition {
  std::uint64_t words[random_detail::kWords] = {};
  std::int32_t next = random_detail::kWords;
  std::uint64_t draws = 0;
  bool operator==(const RandomStreamPosition&) const = default;
};
RandomStreamPosition CurrentRandomStream();
// Any queued values are dropped.
void RestoreRandomStream(const RandomStreamPosition& position);

// While one lives, the sequence runs from `seed` with nothing queued and
// nothing taken by the display; at its end the sequence, the queue, the
// display's turn and the seeded mark are put back as they stood. A step that
// must come out alike at every run (an install's first loads) draws the game's
// own numbers this way and leaves the game's sequence where it was.
class SeededRandomStretch {
 public:
  explicit SeededRandomStretch(std::uint64_t seed);
  ~SeededRandomStretch();
  SeededRandomStretch(const SeededRandomStretch&) = delete;
  SeededRandomStretch& operator=(const SeededRandomStretch&) = delete;

 private:
  RandomStreamPosition saved_;
  bool seeded_ = true;
  std::vector<double> queued_;
  std::size_t queuedNext_ = 0;
  int displayDepth_ = 0;
  std::mt19937_64* ownSource_ = nullptr;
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
