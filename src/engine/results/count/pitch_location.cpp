// The pitch-location phrases: each location picker keeps its plain word one
// time in four, takes the league's stored phrase one time in four and one of
// its own variants one time in two.
#include "engine/results/count/pitch_location.h"

#include <array>
#include <span>

#include "engine/phrasing/pickers.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_state.h"

namespace halvar::engine::count {

namespace {

// Stored phrase groups of the pickers.
enum Group : int {
  // The enum is unscoped so that a name passes as the plain int Pick and StoredPhrase are given.
  // Every value is written out because the numbers have gaps, as from 75 to 78, and an implied
  // value would select another group's phrases.
  kHighGroup = 72,
  kLowGroup = 73,
  kInsideGroup = 74,
  kOutsideGroup = 75,
  kLowOutsideGroup = 78,
  kHighOutsideGroup = 79,
  kLowInsideGroup = 80,
  kHighInsideGroup = 81,
  kInTheDirtGroup = 116,
  kWayInsideGroup = 117,
  kWayOutsideGroup = 118,
  kVeryHighGroup = 383,
};

// The second coin overrules the first, which is what makes the shares uneven: a variant wins half
// the time, and the other half is split between the stored phrase and the plain word. Swapping the
// two steps would favour the stored phrase instead.
std::string Pick(const char* plain, int group, std::span<const char* const> variants) {
  std::string phrase = plain;
  if (R(2) == 1) phrase = StoredPhrase(group);
  // R counts from 1, so a list of 15 gives 1 to 15 and the index runs from 0 to 14. The list must
  // not be empty.
  if (R(2) == 1) phrase = variants[Z(R(static_cast<int>(variants.size())) - 1)];
  return phrase;
}

// The size must match the number of phrases: a size too large leaves null pointers at the end,
// which Pick would turn into a string, while one too small does not compile. As "inside" is also a
// variant, the plain word comes up slightly more than one time in four.
constexpr std::array<const char*, 15> kInside = {
    "inside",          "in tight",          "just inside",  "missed inside",   "a bit inside",
    "just a bit inside", "in too close",    "way inside",   "in off the plate", "almost hit him",
    "too far inside",  "off the plate inside", "missed in", "missed in tight", "that's inside"};

// "too far outside" stands here twice and so is drawn twice as often as its neighbours: two in 15
// of the variant draws, or one in 15 of all calls.
constexpr std::array<const char*, 15> kOutside = {
    "outside",          "too far outside",       "just outside",      "out away",      "out wide",
    "wide of the plate", "way outside",          "way off the plate", "a bit outside", "just a bit outside",
    "too far outside",  "off the plate outside", "missed outside",    "missed away",   "that's outside"};

constexpr std::array<const char*, 12> kHigh = {
    "up high",         "up around the shoulders", "just high",        "missed high",
    "up at eye level", "above the zone",          "just a bit high",  "too high",
    "a bit too high",  "at the shoulders",        "around the letters", "just above the letters"};

// Some of these speak of the dirt, so a low pitch can be told that way without
// PhrasePitchInTheDirt being called.
constexpr std::array<const char*, 13> kLow = {
    "down low",        "just low",      "below the knees",          "just below the knees",
    "almost in the dirt", "in the dirt", "bounces one to the plate", "missed low",
    "just misses low", "low, barely",   "below the zone",           "just a bit low",
    "just off the ground"};

constexpr std::array<const char*, 11> kHighInside = {
    "high and tight",        "up and in",           "high and in",       "up and tight",
    "high and just inside",  "at the shoulders and inside", "chin music", "missed high and inside",
    "missed high and tight", "missed up and in",    "up at eye level and inside"};

// With ten entries each variant comes up one time in 20 overall; adding a phrase makes all the
// others rarer.
constexpr std::array<const char*, 10> kLowInside = {
    "missed low and inside",      "down and in",         "low and in",
    "down and tight",             "low and just inside", "below the knees and inside",
    "missed down and in",         "in the dirt and inside", "just off the ground and inside",
    "low and inside, barely"};

constexpr std::array<const char*, 11> kHighOutside = {
    "high and outside",          "high and away",          "up and outside",        "up and away",
    "at the shoulders and wide", "missed high and outside", "just high and outside", "outside and high",
    "way outside and high",      "high and outside, barely", "missed up and away"};

// Two variants read "inside" in the low-outside list; they say "outside" here.
constexpr std::array<const char*, 12> kLowOutside = {
    "low and outside",       "low and away",          "down and away",               "missed low and outside",
    "down and outside",      "outside and low",       "outside and below the knees", "in the dirt and outside",
    "way outside and low",   "just low and outside",  "wide of the plate and low",   "low and outside the zone"};

}  // namespace

// In each of these calls the plain word, the group and the list must name the same location. The
// compiler can't catch a mix-up, since all the groups and lists have interchangeable types.
std::string PhrasePitchInside() { return Pick("inside", kInsideGroup, kInside); }
std::string PhrasePitchOutside() { return Pick("outside", kOutsideGroup, kOutside); }
std::string PhrasePitchHigh() { return Pick("high", kHighGroup, kHigh); }
std::string PhrasePitchLow() { return Pick("low", kLowGroup, kLow); }
std::string PhrasePitchHighInside() { return Pick("high and inside", kHighInsideGroup, kHighInside); }
std::string PhrasePitchLowInside() { return Pick("low and inside", kLowInsideGroup, kLowInside); }
std::string PhrasePitchHighOutside() { return Pick("high and outside", kHighOutsideGroup, kHighOutside); }
std::string PhrasePitchLowOutside() { return Pick("low and outside", kLowOutsideGroup, kLowOutside); }

std::string PickStoredPitchPhraseA() {
  // The mark is a side effect that PhrasePitchHigh does not have, so the two can't be exchanged
  // freely. Nothing in this picker lowers it again.
  CountPlay().PitchVeryHigh = 1;
  return StoredPhrase(kVeryHighGroup);
}
std::string PickStoredPitchPhraseB() { return StoredPhrase(kWayOutsideGroup); }
std::string PickStoredPitchPhraseC() { return StoredPhrase(kWayInsideGroup); }

std::string PhrasePitchInTheDirt() {
  // One draw settles it, unlike in Pick: 1 to 3 take the stored phrase, 4 and 5 the full sentence,
  // and 6 to 10 the short form, half of all calls.
  const int r = R(10);
  if (r <= 3) return StoredPhrase(kInTheDirtGroup);
  return r <= 5 ? "it's in the dirt" : "in the dirt";
}

}  // namespace halvar::engine::count
