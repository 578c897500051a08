// The lists of result codes and the tests against them.
#include "engine/pitch/result_codes.h"

#include <algorithm>
#include <array>

namespace halvar::engine::codes {
namespace {

// Sorts result codes into groups by searching small constant arrays of code words. Each named test
// passes its own array to IsOneOf, a linear search by whole word, so a word on no list answers
// false and is not an error. The arrays last for the whole run, so the spans handed out never
// dangle, and a word added to an array reaches both its span and its test.
constexpr std::array kAll = {
    kBall, kStrike, kFoul, kStrikeout, kStrikeoutReached, kStrikeoutReachedSecond,
    kWalk, kIntentionalWalk, kHitByPitch, kSingle, kDouble, kTriple, kHomeRun,
    kGroundBall, kFlyOut, kLineOut, kPopOut, kGroundBallError, kFlyOutError,
    kPopOutError, kFoulError, kInfieldChance, kOutfieldChance, kBangBang,
    kGoodBunt, kBadBunt, kSteal, kPickoff, kPitchout, kCatcherPickoff, kHidden,
    kHiddenFailed, kCatcherDinged, kHitRunner, kRundownGroundBall,
    kCatcherInterference, kTime, kMiscDelay, kRainDelay, kRainedOut, kWildPitch,
    kPassedBall, kBalk, kBallWildPitch, kBallPassedBall, kOddEmptyHit,
    kOddEmptyOut, kOddEmptyExtra, kWackyEmptySingleOrGrounder, kGameNotStarted,
};

constexpr std::array kPitch = {kBall, kStrike, kFoul};

// The element type and size are written out because the literal "" is not a string_view, so the
// array type could not be deduced from this mix. A word added here needs the 19 raised, or the
// build fails.
constexpr std::array<std::string_view, 19> kNonTerminal = {
    kBall, kStrike, kFoul, kFoulError, kWildPitch, kPassedBall, kBalk,
    kPickoff, kPitchout, kTime, kRainDelay, kMiscDelay, kHidden, kHiddenFailed,
    kCatcherPickoff, kCatcherDinged, kGameNotStarted, kRainedOut, "",
};

constexpr std::array kInterruption = {kTime, kPickoff, kPitchout, kRainDelay, kMiscDelay, kRainedOut};

// The four hits and the two chances stand here beside the pitches and pauses, so "S" gets no
// flight step while "FO" and "GB" do.
constexpr std::array kNoFlight = {
    kBall, kStrike, kFoul, kInfieldChance, kOutfieldChance, kCatcherDinged,
    kWildPitch, kBalk, kWalk, kStrikeout, kHitByPitch, kCatcherInterference,
    kTime, kPickoff, kPitchout, kRainDelay, kMiscDelay, kRainedOut,
    kSingle, kDouble, kTriple, kHomeRun,
};

// Codes that are errors already, such as "GBE", are left out, and so is "LO".
constexpr std::array kErrorCandidate = {kStrikeout, kPopOut, kGroundBall, kFlyOut};

constexpr std::array kNoPlayLog = {kBall, kStrike, kFoul, kTime, kPickoff, kPitchout};

constexpr std::array kHits = {kSingle, kDouble, kTriple, kHomeRun};

}  // namespace

bool IsOneOf(std::string_view code, std::span<const std::string_view> list) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

// Lets a caller write the words in braces at the call, which do not convert to a span. The list is
// read only during the call.
bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), code) != list.end();
}

std::span<const std::string_view> AllResultCodes() { return kAll; }
bool IsKnownResultCode(std::string_view code) { return IsOneOf(code, AllResultCodes()); }

std::span<const std::string_view> PitchCodes() { return kPitch; }
bool IsPitchCode(std::string_view code) { return IsOneOf(code, PitchCodes()); }

std::span<const std::string_view> NonTerminalPitchCodes() { return kNonTerminal; }
bool IsNonTerminalPitchCode(std::string_view code) { return IsOneOf(code, NonTerminalPitchCodes()); }

std::span<const std::string_view> InterruptionCodes() { return kInterruption; }
bool IsInterruptionCode(std::string_view code) { return IsOneOf(code, InterruptionCodes()); }

std::span<const std::string_view> NoFlightCodes() { return kNoFlight; }
bool GetsNoBattedBallFlight(std::string_view code) { return IsOneOf(code, NoFlightCodes()); }

std::span<const std::string_view> ErrorCandidateCodes() { return kErrorCandidate; }
bool MayBecomeError(std::string_view code) { return IsOneOf(code, ErrorCandidateCodes()); }

std::span<const std::string_view> NoPlayLogEntryCodes() { return kNoPlayLog; }
bool OpensNoPlayLogEntry(std::string_view code) { return IsOneOf(code, NoPlayLogEntryCodes()); }

bool IsHitCode(std::string_view code) { return IsOneOf(code, kHits); }

}  // namespace halvar::engine::codes
