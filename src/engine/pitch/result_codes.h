// The result codes a pitch or play can end in, and the lists of them the
// result finder, the pitch step and the result procedures test by name.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

namespace halvar::engine::codes {

// Codes are stored and compared as the upper-case words themselves, so saved
// games, play logs and messages to the opponent carry them unchanged.
inline constexpr std::string_view kBall = "BALL";
inline constexpr std::string_view kStrike = "STRIKE";
inline constexpr std::string_view kFoul = "FOUL";
inline constexpr std::string_view kStrikeout = "K";
inline constexpr std::string_view kStrikeoutReached = "KE";
inline constexpr std::string_view kStrikeoutReachedSecond = "KE2";
inline constexpr std::string_view kWalk = "W";
inline constexpr std::string_view kIntentionalWalk = "IBB";
inline constexpr std::string_view kHitByPitch = "HBP";
inline constexpr std::string_view kSingle = "S";
inline constexpr std::string_view kDouble = "D";
inline constexpr std::string_view kTriple = "T";
inline constexpr std::string_view kHomeRun = "HR";
inline constexpr std::string_view kGroundBall = "GB";
inline constexpr std::string_view kFlyOut = "FO";
inline constexpr std::string_view kLineOut = "LO";
inline constexpr std::string_view kPopOut = "PO";
inline constexpr std::string_view kGroundBallError = "GBE";
inline constexpr std::string_view kFlyOutError = "FOE";
inline constexpr std::string_view kPopOutError = "POE";
inline constexpr std::string_view kFoulError = "FOULE";
inline constexpr std::string_view kInfieldChance = "IF-CHANCE";
inline constexpr std::string_view kOutfieldChance = "OF-CHANCE";
inline constexpr std::string_view kBangBang = "BANG";
inline constexpr std::string_view kGoodBunt = "GOODBUNT";
inline constexpr std::string_view kBadBunt = "BADBUNT";
inline constexpr std::string_view kSteal = "STEAL";
inline constexpr std::string_view kPickoff = "PICKOFF";
inline constexpr std::string_view kPitchout = "PITCHOUT";
inline constexpr std::string_view kCatcherPickoff = "CATCHERPICKOFF";
inline constexpr std::string_view kHidden = "HIDDEN";
inline constexpr std::string_view kHiddenFailed = "HIDDEN-FAILED";
inline constexpr std::string_view kCatcherDinged = "CATCHER-DINGED";
inline constexpr std::string_view kHitRunner = "HITRUNNER";
inline constexpr std::string_view kRundownGroundBall = "RUNDOWN-GB";
inline constexpr std::string_view kCatcherInterference = "CATCHERINT";
inline constexpr std::string_view kTime = "TIME";
inline constexpr std::string_view kMiscDelay = "MISCDELAY";
inline constexpr std::string_view kRainDelay = "RAINDELAY";
inline constexpr std::string_view kRainedOut = "RAINEDOUT";
inline constexpr std::string_view kWildPitch = "WP";
inline constexpr std::string_view kPassedBall = "PB";
inline constexpr std::string_view kBalk = "BK";
inline constexpr std::string_view kBallWildPitch = "BALL-WP";
inline constexpr std::string_view kBallPassedBall = "BALL-PB";
inline constexpr std::string_view kOddEmptyHit = "ODD-BASES-EMPTY-HIT";
inline constexpr std::string_view kOddEmptyOut = "ODD-BASES-EMPTY-OUT";
inline constexpr std::string_view kOddEmptyExtra = "ODD-BASES-EMPTY-EXTRA";
inline constexpr std::string_view kWackyEmptySingleOrGrounder = "WACKY-EMPTY-SORGB";
inline constexpr std::string_view kGameNotStarted = "GAME-NOT-STARTED";
// Words the result procedures leave that the pitch step also tests.
inline constexpr std::string_view kStolenBase = "SB";
inline constexpr std::string_view kCaughtStealing = "CS";

// True when `code` is one of `list`, compared whole and case-sensitively.
bool IsOneOf(std::string_view code, std::span<const std::string_view> list);
bool IsOneOf(std::string_view code, std::initializer_list<std::string_view> list);

// Every word the result finder or the pitch step may leave in ResultCode
// (the empty code is not one of them).
std::span<const std::string_view> AllResultCodes();
bool IsKnownResultCode(std::string_view code);

// The pitch codes: the plate appearance goes on.
std::span<const std::string_view> PitchCodes();
bool IsPitchCode(std::string_view code);

// Pitches and pauses that do not end a plate appearance, the empty code
// included: the longest list the stages test by name.
std::span<const std::string_view> NonTerminalPitchCodes();
bool IsNonTerminalPitchCode(std::string_view code);

// Interruptions: no batted ball and no pitch decided.
std::span<const std::string_view> InterruptionCodes();
bool IsInterruptionCode(std::string_view code);

// Codes for which the batted-ball flight step is not called.
std::span<const std::string_view> NoFlightCodes();
bool GetsNoBattedBallFlight(std::string_view code);

// Codes the error conversion runs for.
std::span<const std::string_view> ErrorCandidateCodes();
bool MayBecomeError(std::string_view code);

// Codes that open no new play-log entry.
std::span<const std::string_view> NoPlayLogEntryCodes();
bool OpensNoPlayLogEntry(std::string_view code);

// The hits the outcome roll gives: "S", "D", "T", "HR".
bool IsHitCode(std::string_view code);

}  // namespace halvar::engine::codes
