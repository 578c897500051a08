// The result codes a pitch or play can end in, their words, and the sets of
// them the result finder, the pitch step and the result procedures test by.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <optional>
#include <span>
#include <string_view>

namespace halvar::engine {

// Every code the game knows. Inside the engine a code is only ever this
// enumeration; its word (ResultCodeWord) is used where files, logs, messages
// and the developer's inputs need the text. Values are not stored anywhere, so
// a later code may go anywhere in the list; the words never change.
enum class ResultCode : std::uint8_t {
  None,  // the empty code: nothing decided, or nothing waits

  // --- what the result finder and the pitch step leave for the dispatch ---
  Ball,                        // "BALL"
  Strike,                      // "STRIKE"
  Foul,                        // "FOUL"
  Strikeout,                   // "K"
  StrikeoutReached,            // "KE": the third strike gets away
  StrikeoutReachedSecond,      // "KE2": and the throw to first goes astray
  Walk,                        // "W"
  IntentionalWalk,             // "IBB"
  HitByPitch,                  // "HBP"
  Single,                      // "S"
  Double,                      // "D"
  Triple,                      // "T"
  HomeRun,                     // "HR"
  GroundBall,                  // "GB"
  FlyOut,                      // "FO"
  LineOut,                     // "LO"
  PopOut,                      // "PO"
  GroundBallError,             // "GBE"
  FlyOutError,                 // "FOE"
  PopOutError,                 // "POE"
  FoulError,                   // "FOULE"
  InfieldChance,               // "IF-CHANCE"
  OutfieldChance,              // "OF-CHANCE"
  BangBang,                    // "BANG": a close play at first
  GoodBunt,                    // "GOODBUNT"
  BadBunt,                     // "BADBUNT"
  Steal,                       // "STEAL"
  Pickoff,                     // "PICKOFF"
  Pitchout,                    // "PITCHOUT"
  CatcherPickoff,              // "CATCHERPICKOFF"
  Hidden,                      // "HIDDEN"
  HiddenFailed,                // "HIDDEN-FAILED"
  CatcherDinged,               // "CATCHER-DINGED"
  HitRunner,                   // "HITRUNNER"
  RundownGroundBall,           // "RUNDOWN-GB"
  CatcherInterference,         // "CATCHERINT"
  Time,                        // "TIME"
  MiscDelay,                   // "MISCDELAY"
  RainDelay,                   // "RAINDELAY"
  RainedOut,                   // "RAINEDOUT"
  WildPitch,                   // "WP"
  PassedBall,                  // "PB"
  Balk,                        // "BK"
  BallWildPitch,               // "BALL-WP": made by the wild-pitch result
  BallPassedBall,              // "BALL-PB": made by the passed-ball result
  OddEmptyHit,                 // "ODD-BASES-EMPTY-HIT"
  OddEmptyOut,                 // "ODD-BASES-EMPTY-OUT"
  OddEmptyExtra,               // "ODD-BASES-EMPTY-EXTRA"
  WackyEmptySingleOrGrounder,  // "WACKY-EMPTY-SORGB": known to the dispatch only
  GameNotStarted,              // "GAME-NOT-STARTED"

  // --- words the result procedures leave after the dispatch ---
  StolenBase,      // "SB"
  CaughtStealing,  // "CS"
  BangBangSafe,    // "BANGS": the close play at first called safe
  LineOutError,    // "LOE"
  BuntError,       // "BUNT-ERROR"
  Safe,            // "SAFE"
  Out,             // "OUT"
  // Tested by some readers, set by no stage: kept so the tests stay as written.
  BalkSpelledOut,   // "BALK"
  JustMoveRunners,  // "JUST-MOVE-RUNNERS"

  // --- the refined codes of the batter's record by inning ---
  FieldersChoice,  // "GB-FC"
  DeepFlyOut,      // "FO-L+"

  // --- continuation words: a play that waits for a decision (ContinuationCode);
  // kept together, as IsContinuationCode takes them as one range ---
  GroundBallContinue,      // "GB-CONTINUE"
  FlyOutContinue,          // "FO-CONTINUE"
  SingleContinue,          // "S-CONTINUE"
  DoubleContinue,          // "D-CONTINUE"
  StretchSingle,           // "STRETCH-S"
  StretchDouble,           // "STRETCH-D"
  StretchTriple,           // "STRETCH-T"
  ContinueBallWildPitch,   // "CONTINUE-BALL-WP"
  ContinueBallPassedBall,  // "CONTINUE-BALL-PB"
  FirstAndThirdSteal,      // "STEAL-13"
  OutfieldChanceContinue,  // "OF-CHANCE-CONTINUE"
  InfieldChanceContinue,   // "IF-CHANCE-CONTINUE"

  // A word the developer forced that is no code of the game: it plays
  // nothing, and the play's description carries the word as typed.
  Unknown,  // "?"
};

inline constexpr std::size_t kResultCodeCount = static_cast<std::size_t>(ResultCode::Unknown) + 1;

constexpr std::size_t CodeIndex(ResultCode code) { return static_cast<std::size_t>(code); }

// The code's word, upper case as files and messages carry it ("" for None).
std::string_view ResultCodeWord(ResultCode code);
// The code of a word, compared whole and case-sensitively; nullopt for a word
// that is no code. The empty word is None.
std::optional<ResultCode> ParseResultCode(std::string_view word);
// Writes the word (test messages, logs).
std::ostream& operator<<(std::ostream& out, ResultCode code);

namespace codes {

// A fixed set of codes, tested in one step.
class CodeSet {
 public:
  constexpr CodeSet(std::initializer_list<ResultCode> list) {
    for (const ResultCode c : list) bits_[CodeIndex(c) / 64] |= std::uint64_t{1} << (CodeIndex(c) % 64);
  }
  constexpr bool Contains(ResultCode code) const {
    return (bits_[CodeIndex(code) / 64] >> (CodeIndex(code) % 64) & 1) != 0;
  }

 private:
  static_assert(kResultCodeCount <= 128, "a code set holds up to 128 codes");
  std::array<std::uint64_t, 2> bits_{};
};

// True when `code` is one of `list`: for the one-off lists a stage names.
constexpr bool IsOneOf(ResultCode code, std::initializer_list<ResultCode> list) {
  for (const ResultCode c : list)
    if (c == code) return true;
  return false;
}

// Every code but None, in the order of the enumeration.
std::span<const ResultCode> AllResultCodes();

// The pitch codes: the plate appearance goes on.
inline constexpr CodeSet kPitchCodes = {ResultCode::Ball, ResultCode::Strike, ResultCode::Foul};
constexpr bool IsPitchCode(ResultCode code) { return kPitchCodes.Contains(code); }

// Pitches and pauses that do not end a plate appearance, the empty code included.
inline constexpr CodeSet kNonTerminalPitchCodes = {
    ResultCode::Ball,          ResultCode::Strike,         ResultCode::Foul,
    ResultCode::FoulError,     ResultCode::WildPitch,      ResultCode::PassedBall,
    ResultCode::Balk,          ResultCode::Pickoff,        ResultCode::Pitchout,
    ResultCode::Time,          ResultCode::RainDelay,      ResultCode::MiscDelay,
    ResultCode::Hidden,        ResultCode::HiddenFailed,   ResultCode::CatcherPickoff,
    ResultCode::CatcherDinged, ResultCode::GameNotStarted, ResultCode::RainedOut,
    ResultCode::None};
constexpr bool IsNonTerminalPitchCode(ResultCode code) { return kNonTerminalPitchCodes.Contains(code); }

// Codes for which the batted-ball flight step is not called.
inline constexpr CodeSet kNoFlightCodes = {
    ResultCode::Ball,           ResultCode::Strike,        ResultCode::Foul,       ResultCode::InfieldChance,
    ResultCode::OutfieldChance, ResultCode::CatcherDinged, ResultCode::WildPitch,  ResultCode::Balk,
    ResultCode::Walk,           ResultCode::Strikeout,     ResultCode::HitByPitch, ResultCode::CatcherInterference,
    ResultCode::Time,           ResultCode::Pickoff,       ResultCode::Pitchout,   ResultCode::RainDelay,
    ResultCode::MiscDelay,      ResultCode::RainedOut,     ResultCode::Single,     ResultCode::Double,
    ResultCode::Triple,         ResultCode::HomeRun};
constexpr bool GetsNoBattedBallFlight(ResultCode code) { return kNoFlightCodes.Contains(code); }

// Codes the error conversion runs for.
inline constexpr CodeSet kErrorCandidateCodes = {ResultCode::Strikeout, ResultCode::PopOut, ResultCode::GroundBall,
                                                 ResultCode::FlyOut};
constexpr bool MayBecomeError(ResultCode code) { return kErrorCandidateCodes.Contains(code); }

// Codes that open no new play-log entry.
inline constexpr CodeSet kNoPlayLogEntryCodes = {ResultCode::Ball, ResultCode::Strike,  ResultCode::Foul,
                                                 ResultCode::Time, ResultCode::Pickoff, ResultCode::Pitchout};
constexpr bool OpensNoPlayLogEntry(ResultCode code) { return kNoPlayLogEntryCodes.Contains(code); }

// The hits the outcome roll gives: "S", "D", "T", "HR".
inline constexpr CodeSet kHitCodes = {ResultCode::Single, ResultCode::Double, ResultCode::Triple, ResultCode::HomeRun};
constexpr bool IsHitCode(ResultCode code) { return kHitCodes.Contains(code); }

// The continuation words, which only ContinuationCode and ActiveContinuation hold.
constexpr bool IsContinuationCode(ResultCode code) {
  return code >= ResultCode::GroundBallContinue && code <= ResultCode::InfieldChanceContinue;
}

}  // namespace codes

}  // namespace halvar::engine
