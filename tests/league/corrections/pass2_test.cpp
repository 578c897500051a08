// The second name-keyed correction pass: its rules over every player, its
// qualifiers and sections, and the estimated split lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/corrections/entries.h"
#include "league/corrections/corrections.h"
#include "league/corrections/correction_fixture.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "support/test_dialogs.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

// Tests that need entries write their own text under this name, and ApplyJoinedNameCorrections
// works from it on the run that follows, so the list has to be written before the pass is applied.
// The test of the program's own list also uses the name to find that file in the source data.
// Tests of the built-in rules, such as the 1973 range rule, write no list.
constexpr std::string_view kList = "BB-Joined-Name-Corrections.txt";

class CorrectionPass2Test : public testing::CorrectionTest {
 protected:
  // Fills one right-field line, position 9, in the set of real games. Fielding returns its result
  // by value, yet setting through rf changes the record behind p, which is why the tests can read
  // the same numbers back with a fresh p.Fielding(9, 1).
  static void SetRightField(records::PlayerRecord& p, int games, int putouts, int assists, int errors, int doublePlays) {
    auto rf = p.Fielding(9, 1);
    rf.Set(fl::Games, games);
    rf.Set(fl::Putouts, putouts);
    rf.Set(fl::Assists, assists);
    rf.Set(fl::Errors, errors);
    rf.Set(fl::DoublePlays, doublePlays);
  }
};

// Three conditions have to hold together: the season is 1979, there is at least one real game at
// catcher, and the passed balls equal the double plays. Zero equals zero, so 90 games with 0 and 0
// is due, while 0 games with the same zeros is not.
TEST_F(CorrectionPass2Test, OnlyThe1979CatchersWithMatchingPassedBallsGoToTheCatcherPass) {
  struct Case {
    int year, catcherGames, passedBalls, doublePlays;
    bool due;
  };
  const Case cases[] = {
      {1979, 1, 4, 4, true},
      {1979, 90, 0, 0, true},
      {1979, 90, 4, 3, false},  // passed balls differ from the double plays
      {1979, 0, 0, 0, false},   // no real games at catcher
      {1980, 90, 4, 4, false},
  };
  for (const auto& c : cases) {
    auto& p = MakePlayer("Ann", "Lee", c.year);
    p.Fielding(2, 1).Set(fl::Games, c.catcherGames);
    // The two numbers compared are stored in different places: double plays on the catcher's
    // fielding line, passed balls on the player himself.
    p.Fielding(2, 1).Set(fl::DoublePlays, c.doublePlays);
    p.Set(player::PassedBalls, 1, c.passedBalls);
    EXPECT_EQ(corrections::CatcherCorrectionsDue(p), c.due) << c.year << " " << c.catcherGames;
  }
}

// A right-field rating of 4 is reset to 0 when the line has neither games nor putouts. Either one
// is enough to keep it, and a rating of 3 stays even with an empty line, so the value 4 is part of
// the condition.
TEST_F(CorrectionPass2Test, RightFieldRangeWithoutRightFieldPlayIsCleared) {
  struct Case {
    int range, games, putouts, expected;
  };
  const Case cases[] = {
      {4, 0, 0, 0}, {0, 0, 0, 0}, {4, 0, 3, 4},  // putouts without games: kept
      {4, 2, 0, 4}, {3, 0, 0, 3},
  };
  for (const auto& c : cases) {
    auto& p = MakePlayer("Ann", "Lee", 1950);
    p.Set(player::RangeRating, 9, c.range);
    SetRightField(p, c.games, c.putouts, 0, 0, 0);
    ApplyJoinedNameCorrections(kWho);
    EXPECT_EQ(p.Get(player::RangeRating, 9), c.expected) << c.range << " " << c.games << " " << c.putouts;
  }
}

// One exact line, 56 games, 68 putouts, 6 assists, 6 errors and 3 double plays, is wiped together
// with its rating unless the player's joined name is in the keeper section. One assist more, 7
// instead of 6, is already a different line and stays.
TEST_F(CorrectionPass2Test, TheListedRightFieldLineBelongsToItsOwnPlayerOnly) {
  WriteList(kList, "[right-field-line-keeper]\n\"BOTATE\"\n");
  struct Case {
    const char* first;
    int assists;
    bool cleared;
  };
  // The three rounds differ in one thing at a time: the wiped line, the same line under the listed
  // name, and the unlisted name with one number changed.
  for (const Case c : {Case{"Ann", 6, true}, Case{"Bo", 6, false}, Case{"Ann", 7, false}}) {
    SCOPED_TRACE(std::string(c.first) + " " + std::to_string(c.assists));
    // The comparison goes through std::string because == on two const char* would compare
    // addresses, not letters.
    auto& p = MakePlayer(c.first, c.first == std::string("Bo") ? "Tate" : "Lee", 1903);
    p.Set(player::RangeRating, 9, 4);
    SetRightField(p, 56, 68, c.assists, 6, 3);
    ApplyJoinedNameCorrections(kWho);
    EXPECT_EQ(p.Get(player::RangeRating, 9), c.cleared ? 0 : 4);
    EXPECT_EQ(p.Fielding(9, 1).Get(fl::Games), c.cleared ? 0 : 56);
    EXPECT_EQ(p.Fielding(9, 1).Get(fl::DoublePlays), c.cleared ? 0 : 3);
  }
}

// Runs the pass on the program's own list instead of a made-up one, so an edit to that file that
// drops the keeper row or the written line fails here.
TEST_F(CorrectionPass2Test, TheShippedListKeepsThe1903RightFielderWhoseLineItIs) {
  halvar::testing::TestDialogs dialogs;
  // Messages raised while this binding lives go to the test object, where they can be counted. It
  // is declared after dialogs and is therefore destroyed first, so the binding does not outlive
  // the object it refers to.
  const platform::ScopedBinding<platform::Dialogs> bound(platform::DialogsBinding(), dialogs);
  const auto text =
      platform::ReadWholeFile(std::filesystem::path(HALVAR_SOURCE_DATA) / "program" / std::string(kList));
  // A failed read has to stop the test here, because the next line dereferences the result.
  ASSERT_TRUE(text);
  WriteList(kList, *text);
  SetTeam("Brooklyn", 1903);
  struct Case {
    const char* first;
    const char* last;
    int games;
    bool kept;
  };
  // His imported line is kept; an unimported one is written; anyone else's equal line is cleared.
  for (const Case c : {Case{"Judge", "McCredie", 56, true}, Case{"Judge", "McCredie", 0, true},
                       Case{"Ann", "Lee", 56, false}}) {
    SCOPED_TRACE(std::string(c.last) + " " + std::to_string(c.games));
    auto& p = MakePlayer(c.first, c.last, 1903);
    // With 0 games the line stays unset, so the 56, 68 and 3 expected below must come from the
    // pass itself. No round sets a rating either, which means the expected 4 is written by the
    // pass too.
    if (c.games > 0) SetRightField(p, 56, 68, 6, 6, 3);
    ApplyJoinedNameCorrections(kWho);
    const auto rf = p.Fielding(9, 1);
    EXPECT_EQ(p.Get(player::RangeRating, 9), c.kept ? 4 : 0);
    EXPECT_EQ(rf.Get(fl::Games), c.kept ? 56 : 0);
    EXPECT_EQ(rf.Get(fl::Putouts), c.kept ? 68 : 0);
    EXPECT_EQ(rf.Get(fl::DoublePlays), c.kept ? 3 : 0);
  }
  EXPECT_TRUE(dialogs.messages.empty());
}

// Both entries write the same rating of 4 for players without any right-field play, so only their
// place differs. Ann's is written first and then reset by the clean-up; Bo's is written after the
// clean-up and survives.
TEST_F(CorrectionPass2Test, SectionsRunAroundTheRulesInListOrder) {
  // The first items run before the right-field clean-up, the first stretch after it.
  WriteList(kList,
            "[first-items]\n\"JOINED\",\"ANNLEE\",\"TeamYear=1903\",\"RangeRating9:=4\"\n"
            "[first-stretch]\n\"JOINED\",\"BOTATE\",\"TeamYear=1903\",\"RangeRating9:=4\"\n");
  SetTeam("Boston", 1903);
  auto& ann = MakePlayer("Ann", "Lee", 1903);
  ApplyJoinedNameCorrections(kWho);
  EXPECT_EQ(ann.Get(player::RangeRating, 9), 0);
  auto& bo = MakePlayer("Bo", "Tate", 1903);
  ApplyJoinedNameCorrections(kWho);
  EXPECT_EQ(bo.Get(player::RangeRating, 9), 4);
}

// Each entry writes a different field, so one run shows which qualifiers held. TeamYear reads the
// club's season and Year the player's; City7 compares the first seven characters as stored, City
// the whole trimmed name; Corrections<>99 fails once the record carries 99.
TEST_F(CorrectionPass2Test, QualifiersReadTheClubSeasonCityAndMarker) {
  WriteList(kList,
            "[first-stretch]\n"
            "\"JOINED\",\"ANNLEE\",\"TeamYear=1950\",\"BaseRunningRating:=6\"\n"
            "\"JOINED\",\"ANNLEE\",\"City7=Chicago\",\"CatcherArm:=1\"\n"
            "\"JOINED\",\"ANNLEE\",\"City=Chicago\",\"OutfieldArm:=2\"\n"
            "\"JOINED\",\"ANNLEE\",\"Corrections<>99\",\"AvailableFromMonth:=9\"\n"
            "[second-stretch]\n"
            "\"joined\",\"AnnLee\",\"Year=1950\",\"DoublePlayPivot:=3\"\n");
  struct Case {
    const char* city;
    int teamYear, playerYear, mark;
    int running, catcherArm, outfieldArm, fromMonth, pivot;
  };
  // Second row traced: the club's 1949 fails TeamYear=1950, so running stays 0; "Chicago" as a
  // prefix sets the catcher arm to 1; the full "Chicago (N)" is not "Chicago", so the outfield arm
  // stays 0; marker 99 blocks the month; the player's own 1950 sets the pivot to 3.
  const Case cases[] = {
      {"Chicago (A)", 1950, 1949, 0, 6, 1, 0, 9, 0},  // the club's season counts, not the player's
      {"Chicago (N)", 1949, 1950, 99, 0, 1, 0, 0, 3},
      {"  Chicago", 1949, 1949, 0, 0, 0, 2, 9, 0},    // blanks before: the prefix fails, the trimmed city holds
      {"Boston", 1950, 1950, 99, 6, 0, 0, 0, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.city) + " " + std::to_string(c.teamYear));
    SetTeam(c.city, c.teamYear);
    // The blanks around the first name check that joining trims it, since both ANNLEE and AnnLee
    // still have to match.
    auto& p = MakePlayer(" Ann ", "Lee", c.playerYear);
    Extra().Set(corrections::CorrectionsApplied, c.mark);
    ApplyJoinedNameCorrections(kWho);
    EXPECT_EQ(p.Get(player::BaseRunningRating), c.running);
    EXPECT_EQ(p.Get(player::CatcherArm), c.catcherArm);
    EXPECT_EQ(p.Get(player::OutfieldArm), c.outfieldArm);
    EXPECT_EQ(p.Get(player::AvailableFromMonth), c.fromMonth);
    EXPECT_EQ(p.Get(player::DoublePlayPivot), c.pivot);
  }
  // A joined exact key matches the stored letter case only.
  SetTeam("Boston", 1950);
  // In capitals the player no longer equals AnnLee, so the pivot stays 0, but the upper-case
  // JOINED key still finds him and sets the running rating to 6.
  auto& p = MakePlayer("ANN", "LEE", 1950);
  ApplyJoinedNameCorrections(kWho);
  EXPECT_EQ(p.Get(player::DoublePlayPivot), 0);
  EXPECT_EQ(p.Get(player::BaseRunningRating), 6);
}

// The surname table fills a pitcher's range only while it is 0, and only with at least one real
// pitching game for the 1962 Cleveland club. City and surname are trimmed before comparing, and
// rows are tried from the top, so "Lee" gets 5 and his later row with 6 has no effect.
TEST_F(CorrectionPass2Test, PitchersOfThe1962ClevelandClubGetARangeBySurname) {
  WriteList(kList, "[pitcher-range-surnames]\n\"Lee\",5\n\"Tate\",2\n\"Lee\",6\n");
  struct Case {
    const char* city;
    int year;
    const char* last;
    int games, range, expected;
  };
  const Case cases[] = {
      {"Cleveland", 1962, "Lee", 30, 0, 5},   // first equal surname decides
      {" Cleveland ", 1962, " Tate", 1, 0, 2},
      {"Cleveland", 1962, "LEE", 30, 0, 0},   // letter case counts
      {"Cleveland", 1962, "Moe", 30, 0, 0},
      {"Cleveland", 1962, "Lee", 30, 3, 3},   // already rated
      {"Cleveland", 1962, "Lee", 0, 0, 0},    // no real pitching games
      {"Cleveland", 1963, "Lee", 30, 0, 0},
      {"Boston", 1962, "Lee", 30, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.city) + " " + c.last + " " + std::to_string(c.year));
    SetTeam(c.city, c.year);
    auto& p = MakePlayer("Ann", c.last, c.year);
    p.Pitching(1).Set(pl::Games, c.games);
    p.Set(player::RangeRating, 1, c.range);
    ApplyJoinedNameCorrections(kWho);
    EXPECT_EQ(p.Get(player::RangeRating, 1), c.expected);
  }
}

// Rejected rows must not stop the usable ones: a keeper row with an extra value, a range that is
// no number, a missing range and a range of 300 are skipped, and the seventh line still gives the
// pitcher his 6. The numbers in the message count the section headings as lines.
TEST_F(CorrectionPass2Test, UnusableTableRowsAreLeftOutAndNamed) {
  halvar::testing::TestDialogs dialogs;
  const platform::ScopedBinding<platform::Dialogs> bound(platform::DialogsBinding(), dialogs);
  WriteList(kList,
            "[right-field-line-keeper]\n\"ANNLEE\",4\n"
            "[pitcher-range-surnames]\n\"Lee\",x\n\"Lee\"\n\"Lee\",300\n\"Lee\",6\n");
  SetTeam("Cleveland", 1962);
  auto& p = MakePlayer("Ann", "Lee", 1962);
  p.Pitching(1).Set(pl::Games, 30);
  // This is the same line that the keeper rule wipes for 1903, here in 1962, so the wipe does not
  // depend on the season.
  SetRightField(p, 56, 68, 6, 6, 3);
  ApplyJoinedNameCorrections(kWho);
  EXPECT_EQ(p.Get(player::RangeRating, 1), 6);  // the first usable row
  EXPECT_EQ(p.Fielding(9, 1).Get(fl::Games), 0);  // a keeper row with a stray value keeps no one
  // Exactly one message has to name all the rejected rows. The assertion stops the test on any
  // other count, because the checks below index the first message.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  for (const char* line : {"line 2", "line 4", "line 5", "line 6"})
    EXPECT_NE(dialogs.messages[0].find(line), std::string::npos) << line;
  EXPECT_EQ(dialogs.messages[0].find("line 7"), std::string::npos);
}

// An unrated position gets 1 for 1 game, 2 for 2 to 5, 3 for 6 to 10, 4 for 11 to 20 and 5 from 21
// up; no games leaves it at 0. A rating of 1 is replaced only from 11 games on, so 10 games keep 1
// and 11 give 4. Ratings of 2 and 3 stay.
TEST_F(CorrectionPass2Test, The1973RangeRuleRatesPositionsByTheirGames) {
  struct Case {
    int games, range, expected;
  };
  const Case cases[] = {
      {0, 0, 0},  {1, 0, 1},  {2, 0, 2},  {5, 0, 2},  {6, 0, 3},  {10, 0, 3}, {11, 0, 4},
      {20, 0, 4}, {21, 0, 5}, {10, 1, 1}, {11, 1, 4}, {25, 1, 5}, {25, 2, 2}, {0, 3, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.games) + " games, range " + std::to_string(c.range));
    auto& p = MakePlayer("Ann", "Lee", 1973);
    for (int pos = 1; pos <= 8; ++pos) {  // right field is left to the clean-up rules
      p.Fielding(pos, 1).Set(fl::Games, c.games);
      p.Set(player::RangeRating, static_cast<std::size_t>(pos), c.range);
    }
    // Zeroed in each round so that the 10 checked below has to come from this round's run and not
    // from the one before.
    corrections::Shared().LoopIndex = 0;
    ApplyJoinedNameCorrections(kWho);
    EXPECT_EQ(p.Get(player::RangeRating, 1), c.range);  // the pitcher is not looked at
    for (int pos = 2; pos <= 8; ++pos) EXPECT_EQ(p.Get(player::RangeRating, static_cast<std::size_t>(pos)), c.expected);
    EXPECT_EQ(corrections::Shared().LoopIndex, 10);
    // Another season keeps its ratings.
    auto& q = MakePlayer("Ann", "Lee", 1974);
    q.Fielding(3, 1).Set(fl::Games, c.games);
    q.Set(player::RangeRating, 3, c.range);
    ApplyJoinedNameCorrections(kWho);
    EXPECT_EQ(q.Get(player::RangeRating, 3), c.range);
  }
}

// Two rules share the same gate, a trimmed city of exactly "New York" and a team number of at
// least 41. For 1982 the player's season moves from 1981 to 1982; for 1959 the park number becomes
// 49 on both the player and the team. Team 40, a league suffix or the season 1960 leaves
// everything alone.
TEST_F(CorrectionPass2Test, NewYorkClubRulesNeedTheExactCityAndATeamAbove40) {
  struct Case {
    const char* city;
    int team, year;
    int playerYear, park, teamPark;
  };
  const Case cases[] = {
      {"New York", 41, 1982, 1982, 7, 7},
      {" New York ", 60, 1959, 1958, 49, 49},
      {"New York", 40, 1982, 1981, 7, 7},
      {"New York (A)", 41, 1959, 1958, 7, 7},
      {"New York", 41, 1960, 1958, 7, 7},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.city) + " " + std::to_string(c.team) + " " + std::to_string(c.year));
    // The table entry is filled directly because the team number is itself under test; the same
    // number goes into the pass call below.
    auto& team = League().teams.TeamTable[static_cast<std::size_t>(c.team)];
    team.Set(records::team::City, c.city);
    team.Set(records::team::Year, c.year);
    team.Set(records::team::ParkNumber, 7);
    // Starts the player one season before the rule's, so the move to 1982 shows up as a change;
    // the 1959 rule must leave his 1958 as it is.
    auto& p = MakePlayer("Ann", "Lee", c.year == 1982 ? 1981 : 1958);
    p.Set(player::HomePark, 7);
    ApplyJoinedNameCorrections({c.team, kSlot, kPlace});
    EXPECT_EQ(p.Get(player::Year), c.playerYear);
    EXPECT_EQ(p.Get(player::HomePark), c.park);
    EXPECT_EQ(team.Get(records::team::ParkNumber), c.teamPark);
  }
}

// The share against left-handers is multiplied out and cut down to a whole number, and the rest
// goes to the right-handed line, so the two lines add up to the total. For the switch hitter, 180
// hits x 0.264 = 47.52 gives 47 and leaves 133.
TEST_F(CorrectionPass2Test, EstimatedSplitLinesFollowTheHandsAndAtBatsPerGame) {
  struct Case {
    const char* hand;  // bats and throws
    int atBats, games, hits;
    int leftAtBats, leftHits;         // against left-handed pitchers
    int allowedLeftAtBats, allowedLeftHits;  // of 1000 at-bats and 300 hits against him
  };
  // At-bats divided by games choose the band: 600 / 150 = 4.0, 400 / 120 = 3.33, 250 / 100 = 2.5
  // and 100 / 99 = 1.01. The allowed columns depend on the throwing hand alone, so they repeat
  // within each hand.
  const Case cases[] = {
      {"L", 600, 150, 180, 147, 41, 279, 76},  // 3.5 at-bats a game or more
      {"L", 400, 120, 120, 96, 27, 279, 76},   // 3.0 to 3.5: no lean
      {"L", 250, 100, 75, 57, 15, 279, 76},    // 2.0 to 3.0
      {"L", 100, 99, 30, 22, 6, 279, 76},      // below 2.0
      {"R", 600, 150, 180, 189, 59, 449, 138},
      {"R", 400, 120, 120, 124, 38, 449, 138},
      {"R", 250, 100, 75, 80, 25, 449, 138},
      {"R", 100, 99, 30, 33, 10, 449, 138},
      {"S", 600, 150, 180, 156, 47, 300, 90},  // a switch hitter: 0.26 and 0.264 whatever his at-bats
      {"S", 100, 99, 30, 26, 7, 300, 90},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.hand) + " " + std::to_string(c.atBats));
    records::PlayerRecord p{};
    p.Set(player::Bats, c.hand);
    p.Set(player::Throws, c.hand);
    p.BattingExtra(1).Set(records::batting_extras::Games, c.games);
    p.RealBattingTotals().Set(bl::AtBats, c.atBats);
    p.RealBattingTotals().Set(bl::Hits, c.hits);
    p.RealBattingTotals().Set(bl::IntentionalWalks, 9);
    p.RealPitchingTotals().Set(bl::AtBats, 1000);
    p.RealPitchingTotals().Set(bl::Hits, 300);
    // Starts at 3 so that the 1 checked after the call must have been set by the estimate.
    corrections::Shared().EditStatSet = 3;
    corrections::lists::EstimateSplitPairsFromTotals(p);
    EXPECT_EQ(corrections::Shared().EditStatSet, 1);
    EXPECT_EQ(p.Batting(1).Get(bl::AtBats), c.leftAtBats);
    EXPECT_EQ(p.Batting(4).Get(bl::AtBats), c.atBats - c.leftAtBats);
    EXPECT_EQ(p.Batting(1).Get(bl::Hits), c.leftHits);
    EXPECT_EQ(p.Batting(4).Get(bl::Hits), c.hits - c.leftHits);
    EXPECT_EQ(p.Batting(1).Get(bl::IntentionalWalks), 0);  // not split
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats), c.allowedLeftAtBats);
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Hits), c.allowedLeftHits);
    EXPECT_EQ(p.PitchingAllowed(4).Get(bl::AtBats), 1000 - c.allowedLeftAtBats);
  }
}

// Cutting down matters most with small numbers: 1 at-bat x 0.45 gives 0 to the left and the whole
// at-bat to the right. No batting games or at-bats are set here, so the estimate also has to cope
// with an at-bat rate of 0 over 0.
TEST_F(CorrectionPass2Test, EstimatedSplitsOfSmallTotals) {
  // 100 at-bats against a right-hander: 100 x 0.44999999999999996 is just below 45.
  struct Case {
    const char* throws;
    int total, left;
  };
  for (const Case c : {Case{"R", 100, 44}, Case{"L", 100, 27}, Case{"R", 0, 0}, Case{"R", 1, 0}}) {
    records::PlayerRecord p{};
    p.Set(player::Throws, c.throws);
    p.Set(player::Bats, "R");
    p.RealPitchingTotals().Set(bl::AtBats, c.total);
    p.RealPitchingTotals().Set(bl::Doubles, c.total);
    corrections::lists::EstimateSplitPairsFromTotals(p);
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats), c.left) << c.throws << c.total;
    EXPECT_EQ(p.PitchingAllowed(4).Get(bl::AtBats), c.total - c.left) << c.throws << c.total;
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Doubles) + p.PitchingAllowed(4).Get(bl::Doubles), c.total);
  }
}

// EstimateSplits stands last in its entry because it works from the totals and games that the
// assignments before it write. With 100 at-bats in 99 games, a left-handed batter gets the same 22
// and 6 as in the table test above.
TEST_F(CorrectionPass2Test, TheEstimatedSplitEntryWritesItsTotalsThenSplitsThem) {
  WriteList(kList,
            "[first-stretch]\n"
            "\"JOINED\",\"ANNLEE\",\"TeamYear=1930\",\"BattingExtra.Games:=99\",\"BattingTotals.AtBats:=100\","
            "\"BattingTotals.Hits:=30\",\"PitchingTotals.AtBats:=100\",\"EstimateSplits\"\n");
  SetTeam("Boston", 1930);
  auto& p = MakePlayer("Ann", "Lee", 1930);
  p.Set(player::Bats, "L");
  ApplyJoinedNameCorrections(kWho);
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 22);
  EXPECT_EQ(p.Batting(1).Get(bl::Hits), 6);
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats), 44);
  // This has to be a copy: p refers to the live record, which the second run writes again, and the
  // byte comparison needs the state after the first run.
  const records::PlayerRecord once = p;
  ApplyJoinedNameCorrections(kWho);
  EXPECT_EQ(p.bytes, once.bytes);  // recomputed the same on every load
}

}  // namespace
}  // namespace halvar::league
