// Tests of the result-code vocabulary and its lists.
#include "engine/pitch/result_codes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace halvar::engine::codes {
namespace {

// Checks the vocabulary of result-code words and the yes-or-no questions asked of it, on plain
// strings with no game state behind them. The first test holds the group lists to the vocabulary,
// the second pins the answers of six group checks for chosen words, and the third marks where the
// vocabulary ends. Adding a word to a group list means adding it to the vocabulary too, or the
// first test fails.
TEST(ResultCodes, VocabularyHasNoRepeatsAndCoversEveryList) {
  const auto all = AllResultCodes();
  std::set<std::string_view> seen(all.begin(), all.end());
  // The set drops repeats, so a word entered twice makes it smaller than the list.
  EXPECT_EQ(seen.size(), all.size());
  for (const auto list : {PitchCodes(), InterruptionCodes(), NoFlightCodes(), ErrorCandidateCodes(),
                          NoPlayLogEntryCodes()}) {
    for (const auto code : list) EXPECT_TRUE(IsKnownResultCode(code)) << code;
  }
  for (const auto code : NonTerminalPitchCodes()) {
    // The empty word stands in this list, as its row in the next test shows, and is left out of
    // the lookup.
    if (!code.empty()) {
      EXPECT_TRUE(IsKnownResultCode(code)) << code;
    }
  }
}

TEST(ResultCodes, GroupMembership) {
  struct Case {
    const char* code;
    // The groups overlap without nesting, so each flag is set on its own: TIME is an interruption
    // but not a pitch, and RAINEDOUT is an interruption that still opens a log entry, while TIME
    // opens none.
    bool pitch, nonTerminal, interruption, noFlight, errorCandidate, noLogEntry;
  };
  const Case cases[] = {
      {"BALL", true, true, false, true, false, true},
      {"STRIKE", true, true, false, true, false, true},
      {"FOUL", true, true, false, true, false, true},
      {"K", false, false, false, true, true, false},
      {"W", false, false, false, true, false, false},
      {"GB", false, false, false, false, true, false},
      {"LO", false, false, false, false, false, false},
      {"HR", false, false, false, true, false, false},
      {"TIME", false, true, true, true, false, true},
      {"RAINEDOUT", false, true, true, true, false, false},
      {"FOULE", false, true, false, false, false, false},
      {"PB", false, true, false, false, false, false},
      {"WP", false, true, false, true, false, false},
      {"", false, true, false, false, false, false},
      {"ball", false, false, false, false, false, false},  // compared case-sensitively
      {"BALL ", false, false, false, false, false, false},  // and whole
  };
  for (const auto& c : cases) {
    // The six checks below print a field name but not the word, so the trace adds it to a failure.
    SCOPED_TRACE(std::string("code '") + c.code + "'");
    EXPECT_EQ(IsPitchCode(c.code), c.pitch);
    EXPECT_EQ(IsNonTerminalPitchCode(c.code), c.nonTerminal);
    EXPECT_EQ(IsInterruptionCode(c.code), c.interruption);
    EXPECT_EQ(GetsNoBattedBallFlight(c.code), c.noFlight);
    EXPECT_EQ(MayBecomeError(c.code), c.errorCandidate);
    EXPECT_EQ(OpensNoPlayLogEntry(c.code), c.noLogEntry);
  }
}

TEST(ResultCodes, WordsOfTheResultProceduresAreNotTheFindersOwn) {
  EXPECT_FALSE(IsKnownResultCode(kStolenBase));
  EXPECT_FALSE(IsKnownResultCode(kCaughtStealing));
  // Known words are matched whole: "GB-CONTINUE" is refused although "GB" is a code, while
  // "BALL-WP" is a code of its own.
  EXPECT_FALSE(IsKnownResultCode("GB-CONTINUE"));
  EXPECT_TRUE(IsKnownResultCode("BALL-WP"));
  EXPECT_TRUE(IsOneOf("S", {kSingle, kDouble}));
  EXPECT_TRUE(IsHitCode("T"));
  // A hit batter reaches base, but not by a hit.
  EXPECT_FALSE(IsHitCode("HBP"));
}

}  // namespace
}  // namespace halvar::engine::codes
