// Tests of the result codes: the one table of words and the sets tested by.
#include "engine/core/result_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

namespace halvar::engine::codes {
namespace {

using enum ResultCode;

// Walks the whole code table, so a new code is covered without an edit here. A word that is empty,
// shared by two codes or parsed as another code fails with that code or word named.
TEST(ResultCodes, EveryCodeHasOneWordThatReadsBackAsIt) {
  std::set<std::string_view> words;
  for (const ResultCode code : AllResultCodes()) {
    const std::string_view word = ResultCodeWord(code);
    EXPECT_FALSE(word.empty()) << CodeIndex(code);
    // insert().second is false when the word is already in the set. Two codes with one word would
    // otherwise go unnoticed until parsing gave back the wrong one of them.
    EXPECT_TRUE(words.insert(word).second) << word;
    EXPECT_EQ(ParseResultCode(word), code) << word;
  }
  // None counts as a value of the enum but stays out of AllResultCodes(), hence the one added. Its
  // word is the empty one, which is why the loop can demand a non-empty word of the others.
  EXPECT_EQ(AllResultCodes().size() + 1, kResultCodeCount);  // all but None
  EXPECT_EQ(ResultCodeWord(None), "");
  EXPECT_EQ(ParseResultCode(""), None);
}

// The words files, logs and the opponent carry must not change.
TEST(ResultCodes, WordsAreTheStoredOnes) {
  struct Case {
    ResultCode code;
    const char* word;
  };
  const Case cases[] = {
      {Ball, "BALL"},
      {Strikeout, "K"},
      {StrikeoutReachedSecond, "KE2"},
      {HomeRun, "HR"},
      {RundownGroundBall, "RUNDOWN-GB"},
      {OddEmptyExtra, "ODD-BASES-EMPTY-EXTRA"},
      {WackyEmptySingleOrGrounder, "WACKY-EMPTY-SORGB"},
      {GameNotStarted, "GAME-NOT-STARTED"},
      {CaughtStealing, "CS"},
      {DeepFlyOut, "FO-L+"},
      {FieldersChoice, "GB-FC"},
      {GroundBallContinue, "GB-CONTINUE"},
      {FirstAndThirdSteal, "STEAL-13"},
  };
  for (const Case& c : cases) EXPECT_EQ(ResultCodeWord(c.code), c.word);
}

TEST(ResultCodes, AWordThatIsNoCodeIsReported) {
  // Parsing is exact: case, a blank at either end and a bare prefix such as "GB-" all make a
  // different word. The answer is nullopt and not None, because None is what the empty word gives.
  for (const char* word : {"ball", "BALL ", " K", "TRIPLE", "TRIPLE-PLAY", "N", "GB-"})
    EXPECT_EQ(ParseResultCode(word), std::nullopt) << word;
}

TEST(ResultCodes, PrintsAsItsWord) {
  std::ostringstream out;
  out << GroundBallError << None;
  // Each code prints inside its own quotes and nothing separates them, so "GBE" is followed
  // directly by the empty pair of None.
  EXPECT_EQ(out.str(), "\"GBE\"\"\"");
}

TEST(ResultCodes, GroupMembership) {
  struct Case {
    ResultCode code;
    // The rows below fill these flags by position, so a group added in the middle shifts each row.
    // Groups overlap: Ball is in four of them, StolenBase in none.
    bool pitch, nonTerminal, noFlight, errorCandidate, noLogEntry, hit;
  };
  const Case cases[] = {
      {Ball, true, true, true, false, true, false},
      {Strike, true, true, true, false, true, false},
      {Foul, true, true, true, false, true, false},
      {Strikeout, false, false, true, true, false, false},
      {Walk, false, false, true, false, false, false},
      {GroundBall, false, false, false, true, false, false},
      {LineOut, false, false, false, false, false, false},
      {HomeRun, false, false, true, false, false, true},
      {Triple, false, false, true, false, false, true},
      {HitByPitch, false, false, true, false, false, false},
      {Time, false, true, true, false, true, false},
      {RainedOut, false, true, true, false, false, false},
      {FoulError, false, true, false, false, false, false},
      {PassedBall, false, true, false, false, false, false},
      {WildPitch, false, true, true, false, false, false},
      {None, false, true, false, false, false, false},
      {StolenBase, false, false, false, false, false, false},
  };
  for (const auto& c : cases) {
    // The six expectations don't name the code themselves; the trace adds it to a failure.
    SCOPED_TRACE(c.code);
    EXPECT_EQ(IsPitchCode(c.code), c.pitch);
    EXPECT_EQ(IsNonTerminalPitchCode(c.code), c.nonTerminal);
    EXPECT_EQ(GetsNoBattedBallFlight(c.code), c.noFlight);
    EXPECT_EQ(MayBecomeError(c.code), c.errorCandidate);
    EXPECT_EQ(OpensNoPlayLogEntry(c.code), c.noLogEntry);
    EXPECT_EQ(IsHitCode(c.code), c.hit);
  }
}

TEST(ResultCodes, ASetHoldsCodesPastTheFirstSixtyFour) {
  constexpr CodeSet set = {Ball, JustMoveRunners, InfieldChanceContinue};
  // Keeps the test meaningful: if the enum were reordered so that this code fell below index 64,
  // the set would no longer be tried past its first 64 codes.
  static_assert(CodeIndex(InfieldChanceContinue) >= 64);
  for (const ResultCode code : AllResultCodes())
    EXPECT_EQ(set.Contains(code), code == Ball || code == JustMoveRunners || code == InfieldChanceContinue) << code;
  // The loop can't reach None, since AllResultCodes() leaves it out.
  EXPECT_FALSE(set.Contains(None));
}

TEST(ResultCodes, ContinuationWordsAreTheirOwnGroup) {
  for (const ResultCode code : {GroundBallContinue, FlyOutContinue, SingleContinue, DoubleContinue, StretchSingle,
                                StretchDouble, StretchTriple, ContinueBallWildPitch, ContinueBallPassedBall,
                                FirstAndThirdSteal, OutfieldChanceContinue, InfieldChanceContinue})
    EXPECT_TRUE(IsContinuationCode(code)) << code;
  // These are near neighbours of continuation codes, such as Steal beside FirstAndThirdSteal, and
  // must stay outside the group.
  for (const ResultCode code : {None, BallWildPitch, OutfieldChance, Steal, DeepFlyOut})
    EXPECT_FALSE(IsContinuationCode(code)) << code;
}

}  // namespace
}  // namespace halvar::engine::codes
