// The one generator of the run (a 64-bit Mersenne twister) and the draws built on it.
#include "formulas/random.h"
#include "platform/display_random.h"
#include "platform/state_reset.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace halvar::formulas {

namespace random_detail {

constinit RandomState theRandomState;

// The twister's constants (64-bit words, 312 of them, middle word 156).
constexpr int kMiddle = 156;
constexpr std::uint64_t kMatrix = 0xB5026F5AA96619E9ull;
constexpr std::uint64_t kUpperMask = 0xFFFFFFFF80000000ull;
constexpr std::uint64_t kLowerMask = 0x7FFFFFFFull;

namespace {
inline std::uint64_t TwistedWord(std::uint64_t word, std::uint64_t nextWord, std::uint64_t far) {
  const std::uint64_t joined = (word & kUpperMask) | (nextWord & kLowerMask);
  return far ^ (joined >> 1) ^ ((0 - (joined & 1)) & kMatrix);
}
}  // namespace

// Where the compiler can pick the widest vectors at run time, the refill is
// made twice and the machine's own is chosen; the arithmetic is exact integer
// and power-of-two work, so both give the same values.
// GCC only: the clang release on our machines fails on the attribute.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__has_attribute)
#if __has_attribute(target_clones)
#define HALVAR_WIDE_VECTORS __attribute__((target_clones("avx512f", "avx2", "default")))
#endif
#endif
#ifndef HALVAR_WIDE_VECTORS
#define HALVAR_WIDE_VECTORS
#endif

namespace {
// The tempering of the words into the block's draw values, shared by the
// refill and a restored stream.
[[gnu::always_inline]] inline void TurnWordsToValues(const std::uint64_t* __restrict words,
                                                     double* __restrict values) {
  for (int k = 0; k < kWords; ++k) {
    std::uint64_t z = words[k];
    z ^= (z >> 29) & 0x5555555555555555ull;
    z ^= (z << 17) & 0x71D67FFFEDA60000ull;
    z ^= (z << 37) & 0xFFF7EEE000000000ull;
    z ^= z >> 43;
    // The top 53 bits give every double of [0, 1) on the 2^-53 grid, never 1.
    // Converted as two exact halves (high 21 bits, low 32) so the loop needs
    // no scalar conversion; the sum and the scaling are exact.
    const std::uint64_t top = z >> 11;
    const double high = std::bit_cast<double>((top >> 32) | 0x4530000000000000ull) - 0x1.00000001p84;
    const double low = std::bit_cast<double>((top & 0xFFFFFFFFull) | 0x4330000000000000ull);
    values[k] = (high + low) * 0x1.0p-53;
  }
}

[[gnu::always_inline]] inline void TwistWords(std::uint64_t* __restrict words) {
  // Each half reads only words the other half has finished with or not yet
  // reached, so no iteration waits on another and the loops vectorize. The
  // word past the end repeats the first, new, word that the last one reads.
  for (int i = 0; i < kWords - kMiddle; ++i) words[i] = TwistedWord(words[i], words[i + 1], words[i + kMiddle]);
  words[kWords] = words[0];
  for (int i = kWords - kMiddle; i < kWords; ++i)
    words[i] = TwistedWord(words[i], words[i + 1], words[i - (kWords - kMiddle)]);
}

// A free function rather than the member: a function is made in two versions
// only where nothing has called it yet, and the member is called inline in the
// header.
HALVAR_WIDE_VECTORS void RefillBlock(std::uint64_t* __restrict words, double* __restrict values) {
  TwistWords(words);
  TurnWordsToValues(words, values);
}

// A block whose draws are all skipped: its values are never read.
HALVAR_WIDE_VECTORS void TwistBlock(std::uint64_t* __restrict words) { TwistWords(words); }
}  // namespace

void ValuesOfWords(const std::uint64_t* words, double* values) { TurnWordsToValues(words, values); }

// The slow path is taken while values are queued or the display draws.
int LimitOf(const RandomState& s) {
  return s.displayDepth > 0 || s.queuedNext < s.queued.size() ? 0 : kWords;
}

double SlowValue() {
  RandomState& s = theRandomState;
  // Below 1 whatever the display's generator rounds to.
  if (s.displayDepth > 0) {
    // The top 53 bits, as the game's own draws take them.
    if (s.ownSource) return static_cast<double>((*s.ownSource)() >> 11) * 0x1.0p-53;
    return std::min(platform::DisplayRandomUniform(), 0x1.fffffffffffffp-1);
  }
  if (s.queuedNext < s.queued.size()) {
    // A queued value stands in for a draw and counts as one.
    ++s.drawsBeforeBlock;
    const double u = s.queued[s.queuedNext++];
    if (s.queuedNext == s.queued.size()) {
      s.queued.clear();
      s.queuedNext = 0;
      s.limit = LimitOf(s);
    }
    return u;
  }
  RefillBlock(s.words, s.values);
  s.drawsBeforeBlock += static_cast<std::uint64_t>(s.next);
  s.next = 1;
  return s.values[0];
}

void SkipAcrossBlocks(int count) {
  RandomState& s = theRandomState;
  while (count > 0) {
    // The rest of the block at once; a queued value, the display's draw or a
    // refill one at a time.
    const int left = s.limit - s.next;
    if (count <= left) {
      s.next += count;
      return;
    }
    if (left > 0) {
      s.next += left;
      count -= left;
    }
    if (s.limit == kWords && s.next == kWords && count >= kWords) {
      // A whole block skipped: its words turn, and it stays spent.
      TwistBlock(s.words);
      s.drawsBeforeBlock += static_cast<std::uint64_t>(kWords);
      count -= kWords;
      continue;
    }
    static_cast<void>(SlowValue());
    --count;
  }
}

int WholeDrawOutsideRange(double u, int n) {
  const int whole = static_cast<int>(std::floor(u * n + 1.0));
  if (n < 0 && whole < n + 1) return n + 1;
  return whole;
}

}  // namespace random_detail

using random_detail::RandomState;
using random_detail::State;

namespace {
// A sequence started from a given seed (the fixed one before any seeding
// too), not from the clock.
bool gSeeded = true;
}  // namespace

void SeedRandom(std::uint64_t seed) {
  State().Seed(seed);
  gSeeded = true;
}

bool RandomSeeded() { return gSeeded; }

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
  gSeeded = false;
}

DisplayDraws::DisplayDraws() : outer_(State().ownSource) {
  RandomState& s = State();
  ++s.displayDepth;
  s.ownSource = nullptr;
  s.limit = 0;
}

DisplayDraws::DisplayDraws(std::uint64_t seed) : DisplayDraws() {
  own_ = std::make_unique<std::mt19937_64>(seed);
  State().ownSource = own_.get();
}

DisplayDraws::~DisplayDraws() {
  RandomState& s = State();
  if (s.displayDepth > 0) --s.displayDepth;
  s.ownSource = outer_;
  s.limit = random_detail::LimitOf(s);
}

RandomStreamPosition CurrentRandomStream() {
  const RandomState& s = State();
  RandomStreamPosition position;
  std::copy(s.words, s.words + random_detail::kWords, position.words);
  position.next = s.next;
  position.draws = RandomDrawCount();
  return position;
}

void RestoreRandomStream(const RandomStreamPosition& position) {
  RandomState& s = State();
  s.queued.clear();
  s.queuedNext = 0;
  s.limit = random_detail::LimitOf(s);
  std::copy(position.words, position.words + random_detail::kWords, s.words);
  s.words[random_detail::kWords] = s.words[0];
  // The block's values are the words' own, as the refill that made the words
  // turned them: worked out again from the words alone.
  random_detail::ValuesOfWords(s.words, s.values);
  s.next = std::clamp<std::int32_t>(position.next, 0, random_detail::kWords);
  s.drawsBeforeBlock = position.draws - static_cast<std::uint64_t>(s.next);
}

SeededRandomStretch::SeededRandomStretch(std::uint64_t seed)
    : saved_(CurrentRandomStream()), seeded_(gSeeded) {
  RandomState& s = State();
  queued_ = std::move(s.queued);
  queuedNext_ = s.queuedNext;
  s.queued.clear();
  s.queuedNext = 0;
  displayDepth_ = s.displayDepth;
  ownSource_ = s.ownSource;
  s.displayDepth = 0;
  s.ownSource = nullptr;
  SeedRandom(seed);
  s.limit = random_detail::LimitOf(s);
}

SeededRandomStretch::~SeededRandomStretch() {
  RestoreRandomStream(saved_);
  RandomState& s = State();
  s.queued = std::move(queued_);
  s.queuedNext = queuedNext_;
  s.displayDepth = displayDepth_;
  s.ownSource = ownSource_;
  s.limit = random_detail::LimitOf(s);
  gSeeded = seeded_;
}

void QueueRandomValues(std::span<const double> values) {
  for (double u : values) {
    if (!(u >= 0.0 && u < 1.0)) throw std::invalid_argument("queued random values must lie in [0, 1)");
  }
  if (values.empty()) return;
  RandomState& s = State();
  s.queued.insert(s.queued.end(), values.begin(), values.end());
  s.limit = 0;
}

void QueueRandomValues(std::initializer_list<double> values) {
  QueueRandomValues(std::span<const double>(values.begin(), values.size()));
}

void ClearQueuedRandomValues() {
  RandomState& s = State();
  s.queued.clear();
  s.queuedNext = 0;
  s.limit = random_detail::LimitOf(s);
}

std::uint64_t RandomDrawCount() { return State().drawsBeforeBlock + static_cast<std::uint64_t>(State().next); }
void ResetRandomDrawCount() { State().drawsBeforeBlock = 0 - static_cast<std::uint64_t>(State().next); }

namespace {
const platform::StateResetRegistrar kStateReset{"random source", [] { State() = RandomState{}; }};
}  // namespace

}  // namespace halvar::formulas
