// The one table of result codes and their words.
#include "engine/core/result_codes.h"

#include <ostream>

namespace halvar::engine {

namespace {

// Translates result codes to their words and back from a single table whose row number is the
// code's enumeration value. Going from code to word is a direct index, while going from word to
// code scans the rows. Both depend on the compile-time check of the table, so a new code needs its
// row at the same place as in the enumeration, or the build stops. The words are literals, so the
// views handed out stay valid for the whole run.
struct CodeWord {
  ResultCode code;
  std::string_view word;
};

using enum ResultCode;

// One row per code, in the order of the enumeration (checked below).
constexpr CodeWord kWords[] = {
    {None, ""},
    {Ball, "BALL"},
    {Strike, "STRIKE"},
    {Foul, "FOUL"},
    {Strikeout, "K"},
    {StrikeoutReached, "KE"},
    {StrikeoutReachedSecond, "KE2"},
    {Walk, "W"},
    {IntentionalWalk, "IBB"},
    {HitByPitch, "HBP"},
    {Single, "S"},
    {Double, "D"},
    {Triple, "T"},
    {HomeRun, "HR"},
    {GroundBall, "GB"},
    {FlyOut, "FO"},
    {LineOut, "LO"},
    {PopOut, "PO"},
    {GroundBallError, "GBE"},
    {FlyOutError, "FOE"},
    {PopOutError, "POE"},
    {FoulError, "FOULE"},
    {InfieldChance, "IF-CHANCE"},
    {OutfieldChance, "OF-CHANCE"},
    {BangBang, "BANG"},
    {GoodBunt, "GOODBUNT"},
    {BadBunt, "BADBUNT"},
    {Steal, "STEAL"},
    {Pickoff, "PICKOFF"},
    {Pitchout, "PITCHOUT"},
    {CatcherPickoff, "CATCHERPICKOFF"},
    {Hidden, "HIDDEN"},
    {HiddenFailed, "HIDDEN-FAILED"},
    {CatcherDinged, "CATCHER-DINGED"},
    {HitRunner, "HITRUNNER"},
    {RundownGroundBall, "RUNDOWN-GB"},
    {CatcherInterference, "CATCHERINT"},
    {Time, "TIME"},
    {MiscDelay, "MISCDELAY"},
    {RainDelay, "RAINDELAY"},
    {RainedOut, "RAINEDOUT"},
    {WildPitch, "WP"},
    {PassedBall, "PB"},
    {Balk, "BK"},
    {BallWildPitch, "BALL-WP"},
    {BallPassedBall, "BALL-PB"},
    {OddEmptyHit, "ODD-BASES-EMPTY-HIT"},
    {OddEmptyOut, "ODD-BASES-EMPTY-OUT"},
    {OddEmptyExtra, "ODD-BASES-EMPTY-EXTRA"},
    {WackyEmptySingleOrGrounder, "WACKY-EMPTY-SORGB"},
    {GameNotStarted, "GAME-NOT-STARTED"},
    {StolenBase, "SB"},
    {CaughtStealing, "CS"},
    {BangBangSafe, "BANGS"},
    {LineOutError, "LOE"},
    {BuntError, "BUNT-ERROR"},
    {Safe, "SAFE"},
    {Out, "OUT"},
    {BalkSpelledOut, "BALK"},
    {JustMoveRunners, "JUST-MOVE-RUNNERS"},
    {FieldersChoice, "GB-FC"},
    {DeepFlyOut, "FO-L+"},
    {GroundBallContinue, "GB-CONTINUE"},
    {FlyOutContinue, "FO-CONTINUE"},
    {SingleContinue, "S-CONTINUE"},
    {DoubleContinue, "D-CONTINUE"},
    {StretchSingle, "STRETCH-S"},
    {StretchDouble, "STRETCH-D"},
    {StretchTriple, "STRETCH-T"},
    {ContinueBallWildPitch, "CONTINUE-BALL-WP"},
    {ContinueBallPassedBall, "CONTINUE-BALL-PB"},
    {FirstAndThirdSteal, "STEAL-13"},
    {OutfieldChanceContinue, "OF-CHANCE-CONTINUE"},
    {InfieldChanceContinue, "IF-CHANCE-CONTINUE"},
    {Unknown, "?"},
};

constexpr bool RowsFollowTheEnumeration() {
  // The count comes from Unknown, which therefore has to stay the last enumerator.
  if (std::size(kWords) != kResultCodeCount) return false;
  for (std::size_t i = 0; i < std::size(kWords); ++i) {
    if (CodeIndex(kWords[i].code) != i) return false;
    // Each word is compared with the rows above it; a repeated word would make the later code
    // unreachable when parsing. Balk and BalkSpelledOut pass because "BK" and "BALK" differ.
    for (std::size_t j = 0; j < i; ++j)
      if (kWords[j].word == kWords[i].word) return false;
  }
  return true;
}
static_assert(RowsFollowTheEnumeration(), "one row per code, in order, each word once");

constexpr std::array<ResultCode, kResultCodeCount - 1> AllButNone() {
  std::array<ResultCode, kResultCodeCount - 1> all{};
  // Starts at row 1 to skip None, so every code moves down one place: Ball, row 1, lands in
  // all[0].
  for (std::size_t i = 1; i < kResultCodeCount; ++i) all[i - 1] = kWords[i].code;
  return all;
}
constexpr auto kAll = AllButNone();

}  // namespace

std::string_view ResultCodeWord(ResultCode code) {
  const std::size_t i = CodeIndex(code);
  // A value beyond the table, possible only through a cast, gives the same empty word as None.
  return i < kResultCodeCount ? kWords[i].word : std::string_view{};
}

std::optional<ResultCode> ParseResultCode(std::string_view word) {
  // Handled first because the scan below leaves None out and would return nullopt for the empty
  // word.
  if (word.empty()) return None;
  for (const ResultCode code : codes::AllResultCodes())
    if (ResultCodeWord(code) == word) return code;
  // "?" does not get here: it has a row and parses as Unknown.
  return std::nullopt;
}

// The quotes keep None visible, as "".
std::ostream& operator<<(std::ostream& out, ResultCode code) { return out << '"' << ResultCodeWord(code) << '"'; }

namespace codes {

std::span<const ResultCode> AllResultCodes() { return kAll; }

}  // namespace codes

}  // namespace halvar::engine
