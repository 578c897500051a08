// The first name-keyed correction pass: its list entries read from the program
// folder, and the repairs no name keys (common short names, estimated
// intentional walks, games at pitcher, outfield arms, "Noname", the 1949
// pitchers and the fitting of the batting split lines).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formulas/state.h"
#include "league/corrections/correction_test_fixture.h"
#include "league/corrections/rules.h"
#include "league/files/era.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league::testing {
namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pos = records::position;
using corrections::lists::kFirstPassListFileName;

// Line index passed to Pitching() and Fielding() for the real season. The batting and allowed
// lines are reached through RealBattingTotals() and RealPitchingTotals() instead, with index 1 for
// the line against left-handers and 4 for the one against right-handers.
constexpr int kReal = 1;

// Tests follow one pattern: name the record, set the fields a repair reads, call Run() and read
// the same record back. Cases in a loop share the fixture, so fields that an earlier case may have
// filled are set again or cleared first.
class FirstPassTest : public CorrectionTest {
 protected:
  // The pass gets who_ at the time of the call, so a test that changes who_.slot first has the
  // pass work on that slot.
  void Run() { ApplyJoinedNameCorrectionsFirst(who_); }
  // Must come before the Run() that is to use the entries.
  void List(const std::string& entries) { WriteList(kFirstPassListFileName, entries); }
};

// --- general repairs --------------------------------------------------------------

TEST_F(FirstPassTest, CommonSurnameAsShortNameTakesTheFirstInitial) {
  struct Case {
    const char* first;
    const char* last;
    const char* shortName;
    const char* expected;
  };
  // The trimmed short name must equal the last name exactly, and that name must be one of the
  // common ones. Then a comma and the first stored character of the first name are added, without
  // trimming: " Bo" adds a blank, of which the trimmed text shows just "Jones,".
  const Case cases[] = {
      {"John", "Smith", "Smith", "Smith,J"},
      {"Ann", "Williams", "  Williams ", "Williams,A"},  // trimmed for the test
      {" Bo", "Jones", "Jones", "Jones,"},               // the stored first character, a blank
      {"John", "SMITH", "SMITH", "SMITH"},               // letter case counts
      {"John", "Smithers", "Smith", "Smith"},            // short name differs from the last name
      {"John", "Baker", "Baker", "Baker"},               // not a common surname
  };
  for (const Case& c : cases) {
    Named(c.first, c.last);
    P().Set(player::ShortName, c.shortName);
    Run();
    EXPECT_EQ(Text(P().Get(player::ShortName)), c.expected) << c.last;
  }
}

TEST_F(FirstPassTest, IntentionalWalksOfEarlyBattersAreEstimated) {
  struct Case {
    int year, atBats, hits, doubles, homeRuns, walks;
    int total, vsLeft, vsRight;
  };
  // The split fits 30 per cent against left-handers with the fraction dropped, and the rest
  // against right-handers: 15 gives 4 and 11, 16 gives 4 and 12, 1 gives 0 and 1. In the second
  // case 50 walks times 0.33 is 16.5, stored as 16.
  const Case cases[] = {
      {1950, 500, 160, 20, 30, 82, 15, 4, 11},  // every ratio above its threshold
      {1950, 100, 50, 20, 20, 50, 16, 4, 12},   // the factor held to 0.33
      {1930, 400, 100, 10, 5, 30, 0, 0, 0},     // no ratio above its threshold
      {1954, 500, 150, 17, 16, 60, 1, 0, 1},    // only the doubles
      {1955, 500, 160, 20, 30, 80, 0, 0, 0},    // not estimated; the split still fits the 0 total
  };
  for (const Case& c : cases) {
    Named("Ed", "Early", c.year);
    auto totals = P().RealBattingTotals();
    // The loop writes to one record, and a total left by the case before would no longer need an
    // estimate.
    totals.Clear();
    totals.Set(bl::AtBats, c.atBats);
    totals.Set(bl::Hits, c.hits);
    totals.Set(bl::Doubles, c.doubles);
    totals.Set(bl::HomeRuns, c.homeRuns);
    totals.Set(bl::Walks, c.walks);
    P().Batting(1).Clear();
    P().Batting(4).Clear();
    // Old split values of 2 and 3 add up to 5, which matches none of the expected totals, so every
    // case must split anew. In 1955 the total stays 0 and both sides are brought down to 0.
    P().Batting(1).Set(bl::IntentionalWalks, 2);
    P().Batting(4).Set(bl::IntentionalWalks, 3);
    // The share against right-handers is limited by his walks against them. Giving that side all
    // the walks keeps the limit out of these cases.
    P().Batting(4).Set(bl::Walks, c.walks);
    Run();
    EXPECT_EQ(totals.Get(bl::IntentionalWalks), c.total) << c.year << " " << c.atBats;
    EXPECT_EQ(P().Batting(1).Get(bl::IntentionalWalks), c.vsLeft) << c.year << " " << c.atBats;
    EXPECT_EQ(P().Batting(4).Get(bl::IntentionalWalks), c.vsRight) << c.year << " " << c.atBats;
  }
}

TEST_F(FirstPassTest, IntentionalWalksAllowedBefore1955AreATenthOfTheWalks) {
  const int walks[] = {55, 0};
  // Total, against left-handers, against right-handers. A tenth of 55 is 5.5, kept as 5; 30 per
  // cent of that is 1.5, kept as 1, and the other 4 go to right-handers.
  const int expected[][3] = {{5, 1, 4}, {0, 0, 0}};
  for (int k = 0; k < 2; ++k) {
    Named("Pat", "Early", 1950);
    P().RealPitchingTotals().Clear();
    P().RealPitchingTotals().Set(bl::Walks, walks[k]);
    Run();
    EXPECT_EQ(P().RealPitchingTotals().Get(bl::IntentionalWalks), expected[k][0]);
    EXPECT_EQ(P().PitchingAllowed(1).Get(bl::IntentionalWalks), expected[k][1]);
    EXPECT_EQ(P().PitchingAllowed(4).Get(bl::IntentionalWalks), expected[k][2]);
  }
  // A total already there is kept.
  Named("Pat", "Early", 1950);
  // An estimate from the 55 walks would give 5, so a 9 after the run shows that the total was not
  // computed again.
  P().RealPitchingTotals().Set(bl::IntentionalWalks, 9);
  P().RealPitchingTotals().Set(bl::Walks, 55);
  Run();
  EXPECT_EQ(P().RealPitchingTotals().Get(bl::IntentionalWalks), 9);
}

// The durability repair rates the corrected pitcher, not another of the slot.
TEST_F(FirstPassTest, APitcherWithoutDurabilityIsRatedNotAnotherPlayer) {
  // A second slot in the same first index of GamePlayers. Both records get identical figures, so
  // they can differ after the run only through which of them the repair addressed.
  constexpr int kOther = 7;
  records::PlayerRecord& other = TeamLoader().GamePlayers[1][kOther];
  for (records::PlayerRecord* p : {&P(), &other}) {
    p->Set(player::Year, 1927);
    p->Set(player::TeamNumber, kTeam);
    p->Pitching(kReal).Set(pl::Games, 40);
    p->Pitching(kReal).Set(pl::GamesStarted, 30);
    p->Pitching(kReal).Set(pl::OutsPitched, 700);
    p->Set(player::Durability, 0);
  }
  Run();
  // Only a rating other than 0 is asked for, as the test is about whose record is written and not
  // about the value.
  EXPECT_NE(P().Get(player::Durability), 0);
  EXPECT_EQ(other.Get(player::Durability), 0);
}

TEST_F(FirstPassTest, ChancesAtPitcherWithoutGamesThereTakeHisGamesPitched) {
  struct Case {
    int putouts, assists, errors, games, expected;
  };
  // The second case shows that putouts and assists without an error do not bring in the games
  // pitched. The third shows that games already recorded at pitcher are kept, even though he
  // pitched in 30.
  const Case cases[] = {{5, 5, 1, 0, 30}, {5, 5, 0, 0, 0}, {5, 5, 1, 3, 3}};
  for (const Case& c : cases) {
    Named("Hal", "Hurler");
    P().Pitching(kReal).Set(pl::Games, 30);
    auto line = P().Fielding(pos::kPitcher, kReal);
    line.Set(fl::Putouts, c.putouts);
    line.Set(fl::Assists, c.assists);
    line.Set(fl::Errors, c.errors);
    line.Set(fl::Games, c.games);
    Run();
    EXPECT_EQ(line.Get(fl::Games), c.expected) << c.errors << " " << c.games;
  }
}

TEST_F(FirstPassTest, IntentionalWalkSplitIsFittedToTheTotal) {
  struct Case {
    int total, left, right, walksVsRight, expectedLeft, expectedRight;
  };
  // In the second case 70 per cent of 10 would be 7, but he has 5 walks against right-handers, so
  // that side stops at 5 and the other takes the remaining 5. With a total of 0 both sides are
  // cleared, whatever they held.
  const Case cases[] = {
      {10, 0, 0, 20, 3, 7},  // 70 per cent against right-handers
      {10, 0, 0, 5, 5, 5},   // no more than his walks against them
      {10, 4, 6, 20, 4, 6},  // already adds up
      {0, 2, 3, 20, 0, 0},
  };
  for (const Case& c : cases) {
    // A season from 1955 on keeps the estimate for early batters out, so the total stays as set
    // and only the split is tested.
    Named("Ike", "Walker", 1960);
    P().RealBattingTotals().Set(bl::IntentionalWalks, c.total);
    P().Batting(1).Set(bl::IntentionalWalks, c.left);
    P().Batting(4).Set(bl::IntentionalWalks, c.right);
    P().Batting(4).Set(bl::Walks, c.walksVsRight);
    P().RealBattingTotals().Set(bl::Walks, c.walksVsRight);
    Run();
    EXPECT_EQ(P().Batting(1).Get(bl::IntentionalWalks), c.expectedLeft) << c.total << " " << c.walksVsRight;
    EXPECT_EQ(P().Batting(4).Get(bl::IntentionalWalks), c.expectedRight) << c.total << " " << c.walksVsRight;
  }
}

TEST_F(FirstPassTest, OutfieldArmFromAssists) {
  struct Case {
    int games, assists, arm, expected;
  };
  // The cases sit on both sides of each step for 50 games: 11 assists give 6, 10 and 6 give 4, 5
  // and 1 give 3, none gives 1. A rating of 0 counts as not set and is the only one filled in.
  const Case cases[] = {
      {50, 11, 0, 6}, {50, 10, 0, 4}, {50, 6, 0, 4}, {50, 5, 0, 3},
      {50, 1, 0, 3},  {50, 0, 0, 1},  {50, 20, 2, 2},  // a rating already set stays
      {0, 20, 0, 0},                                  // no outfield games
  };
  for (const Case& c : cases) {
    Named("Otto", "Fielder");
    P().Set(player::OutfieldArm, c.arm);
    P().Fielding(pos::kLeftField, kReal).Set(fl::Games, c.games);
    // The assists are shared between two fields so that the repair has to add them up. Of 11, left
    // field gets 6 and right field 5; left field alone would rate 4 instead of 6.
    P().Fielding(pos::kLeftField, kReal).Set(fl::Assists, c.assists - c.assists / 2);
    P().Fielding(pos::kRightField, kReal).Set(fl::Assists, c.assists / 2);
    Run();
    EXPECT_EQ(P().Get(player::OutfieldArm), c.expected) << c.games << " " << c.assists;
  }
}

TEST_F(FirstPassTest, HomePark156Of2003BecomesPark143) {
  // The year after is the counter-case: the same park number must survive when the season is not
  // 2003.
  const int years[] = {2003, 2004};
  const int expected[] = {143, 156};
  for (int k = 0; k < 2; ++k) {
    Named("Hank", "Home", years[k]);
    P().Set(player::HomePark, 156);
    Run();
    EXPECT_EQ(P().Get(player::HomePark), expected[k]);
  }
}

TEST_F(FirstPassTest, NonameShortNameBecomesTheStoredLastName) {
  // Blanks around the placeholder are ignored, but its letter case counts, so "NONAME" and
  // "noname" stay as they are.
  const char* shortNames[] = {"  Noname ", "NONAME", "noname"};
  const char* expected[] = {"Smith", "NONAME", "noname"};
  for (int k = 0; k < 3; ++k) {
    Named("John", "Smith");
    P().Set(player::ShortName, shortNames[k]);
    Run();
    // The placeholder comes after the common-surname repair, so "Smith" stays as it is.
    EXPECT_EQ(Text(P().Get(player::ShortName)), expected[k]);
  }
  // The stored field keeps its fixed width of 15 even for the six letters of "noname", which is
  // why the comparisons above go through Text().
  EXPECT_EQ(P().Get(player::ShortName).size(), 15u);
}

// --- the 1949 pitchers ----------------------------------------------------------------

class Pitchers1949Test : public FirstPassTest {
 protected:
  // Adds norms for 1949 in league 1, the same year and league that Pitcher() gives the record. The
  // base SetUp() runs first because the norms are written into the league it prepares.
  void SetUp() override {
    FirstPassTest::SetUp();
    records::EraRecord& norms = League().era.At(1949, 1);
    norms.Set(records::era::Hits, 260.0);
    norms.Set(records::era::Walks, 90.0);
    norms.Set(records::era::Strikeouts, 70.0);
  }
  // A full pitching season with round figures: 600 outs are 200 innings, so 70 earned runs make an
  // average of 9 * 70 / 200 = 3.15. The 6 intentional walks are set so that the estimate of a
  // tenth of the walks does not step in.
  void Pitcher(const char* throws) {
    Named("Lefty", "Nineteen", 1949);
    P().Set(player::League, 1);
    P().Set(player::Throws, throws);
    P().Pitching(kReal).Set(pl::Games, 30);
    P().Pitching(kReal).Set(pl::OutsPitched, 600);
    P().Pitching(kReal).Set(pl::EarnedRuns, 70);
    auto t = P().RealPitchingTotals();
    t.Set(bl::AtBats, 800);
    t.Set(bl::Hits, 200);
    t.Set(bl::Doubles, 30);
    t.Set(bl::Triples, 8);
    t.Set(bl::HomeRuns, 15);
    t.Set(bl::RunsBattedIn, 80);
    t.Set(bl::Walks, 70);
    t.Set(bl::Strikeouts, 100);
    t.Set(bl::SacrificeHits, 10);
    t.Set(bl::SacrificeFlies, 5);
    t.Set(bl::HitByPitch, 4);
    t.Set(bl::IntentionalWalks, 6);
    P().PitchingAllowed(1).Set(bl::IntentionalWalks, 2);
  }
  // At bats, hits, doubles, triples, home runs, runs batted in, walks,
  // strikeouts, sacrifice hits, sacrifice flies, hit by pitch.
  static std::vector<int> Counts(records::ConstBattingLineView l) {
    // The order has to match the vectors in the cases below, since whole vectors are compared.
    return {l.Get(bl::AtBats),     l.Get(bl::Hits),          l.Get(bl::Doubles),        l.Get(bl::Triples),
            l.Get(bl::HomeRuns),   l.Get(bl::RunsBattedIn),  l.Get(bl::Walks),          l.Get(bl::Strikeouts),
            l.Get(bl::SacrificeHits), l.Get(bl::SacrificeFlies), l.Get(bl::HitByPitch)};
  }
};

// Against left-handers a right-hander gets half of the at bats and a left-hander a fifth. The line
// against right-handers is the total less the other, so no count is lost: 200 hits become 103 and
// 97, or 37 and 163. An odd count shows it too, with 15 home runs as 7 and 8.
TEST_F(Pitchers1949Test, SplitLinesAndRatingsByThrowingHand) {
  struct Case {
    const char* throws;
    std::vector<int> vsLeft, vsRight;
    int clutch, hold;
  };
  const Case cases[] = {
      {"R", {400, 103, 15, 4, 7, 41, 36, 50, 5, 2, 2}, {400, 97, 15, 4, 8, 39, 34, 50, 5, 3, 2}, 5, 3},
      {"L", {160, 37, 5, 1, 2, 15, 13, 20, 2, 1, 0}, {640, 163, 25, 7, 13, 65, 57, 80, 8, 4, 4}, 5, 6},
      // Neither hand: nothing against left-handers, the hold rating starts from the clutch rating.
      {"X", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {800, 200, 30, 8, 15, 80, 70, 100, 10, 5, 4}, 5, 4},
  };
  for (const Case& c : cases) {
    Pitcher(c.throws);
    // A rating is computed only while it is 0, so both are set back; otherwise the values from the
    // case before would stay and hide the result.
    P().Set(player::ClutchPitching, 0);
    P().Set(player::HoldRating, 0);
    Run();
    EXPECT_EQ(Counts(P().PitchingAllowed(1)), c.vsLeft) << c.throws;
    EXPECT_EQ(Counts(P().PitchingAllowed(4)), c.vsRight) << c.throws;
    EXPECT_EQ(P().Get(player::ClutchPitching), c.clutch) << c.throws;
    EXPECT_EQ(P().Get(player::HoldRating), c.hold) << c.throws;
    EXPECT_EQ(P().PitchingAllowed(1).Get(bl::IntentionalWalks), 2) << "intentional walks are not split here";
  }
  // These are shared working values of the formulas, read as the last case left them. The text has
  // a leading blank before the earned run average of 3.15.
  EXPECT_EQ(formulas::Formulas().NumberText2, " 3.15");
  EXPECT_EQ(formulas::Formulas().LineAtBats, 800);
  EXPECT_EQ(formulas::Formulas().SideIndex, 1);
}

TEST_F(Pitchers1949Test, RatingsAlreadySetStayAndTheOtherIsStillRated) {
  Pitcher("R");
  P().Set(player::ClutchPitching, 8);
  Run();
  // Each rating is tested for 0 by itself: the clutch rating of 8 stays while the hold rating is
  // still computed.
  EXPECT_EQ(P().Get(player::ClutchPitching), 8);
  EXPECT_EQ(P().Get(player::HoldRating), 3);

  // With neither hand the hold rating starts from the clutch rating computed in this run, not from
  // the stored 8. As none is computed, the start is 0 and the lower limit of 1 decides.
  Pitcher("X");
  P().Set(player::ClutchPitching, 8);
  P().Set(player::HoldRating, 0);
  Run();
  EXPECT_EQ(P().Get(player::HoldRating), 1) << "no clutch rating computed: the base is 0, held to 1";

  Pitcher("R");
  P().Set(player::ClutchPitching, 0);
  P().Set(player::HoldRating, 9);
  Run();
  EXPECT_EQ(P().Get(player::HoldRating), 9);
  EXPECT_EQ(P().Get(player::ClutchPitching), 5);
}

TEST_F(Pitchers1949Test, NoEarnedRunAverageGivesNoClutchRating) {
  Pitcher("R");
  // Without outs there is no average to divide out. The working text then reads " 0" and the
  // clutch rating stays at 0 instead of getting a value.
  P().Pitching(kReal).Set(pl::OutsPitched, 0);
  P().Set(player::ClutchPitching, 0);
  Run();
  EXPECT_EQ(P().Get(player::ClutchPitching), 0);
  EXPECT_EQ(formulas::Formulas().NumberText2, " 0");

  // No outs beyond hits and no strikeouts or walks: the hold rating is the hand's base.
  Pitcher("L");
  // Without these two counts nothing moves the rating off its start of 7 for a left-hander. With
  // them the same pitcher comes out at 6 in the split test above.
  P().RealPitchingTotals().Set(bl::Strikeouts, 0);
  P().RealPitchingTotals().Set(bl::Walks, 0);
  P().Set(player::HoldRating, 0);
  Run();
  EXPECT_EQ(P().Get(player::HoldRating), 7);
}

// The repair needs both the season 1949 and games pitched; each turn of the loop takes away one of
// the two.
TEST_F(Pitchers1949Test, OtherSeasonsAndNonPitchersAreLeftAlone) {
  for (int k = 0; k < 2; ++k) {
    Pitcher("R");
    if (k == 0) P().Set(player::Year, 1950);
    else P().Pitching(kReal).Set(pl::Games, 0);
    // A marker value: the split for a right-hander would replace 11 with 400, half of his 800 at
    // bats.
    P().PitchingAllowed(1).Set(bl::AtBats, 11);
    P().Set(player::ClutchPitching, 0);
    Run();
    EXPECT_EQ(P().PitchingAllowed(1).Get(bl::AtBats), 11);
    EXPECT_EQ(P().Get(player::ClutchPitching), 0);
  }
}

// --- fitting the batting split lines ------------------------------------------------------

TEST_F(FirstPassTest, BattingSplitsAreScaledToTheRealTotals) {
  struct Case {
    int left, right, total, expectedLeft, expectedRight;
  };
  // Each side is multiplied by the total over the sum of both sides: 500 / 400 = 1.25 turns 100
  // and 300 into 125 and 375. For 1, 1 and 3 both sides become 1.5 and round to 2, which adds up
  // to 4. A sum of 0 must not be divided by, so those sides stay at 0.
  const Case cases[] = {
      {100, 300, 500, 125, 375},
      {1, 1, 3, 2, 2},        // each rounded by itself, halves to even: the sum misses by one
      {3, 2, 7, 4, 3},        // 4.2 and 2.8
      {0, 0, 40, 0, 0},       // nothing to scale
      {120, 380, 500, 120, 380},
  };
  for (const Case& c : cases) {
    Named("Sam", "Split", 1990);
    P().Batting(1).Set(bl::AtBats, c.left);
    P().Batting(4).Set(bl::AtBats, c.right);
    P().RealBattingTotals().Set(bl::AtBats, c.total);
    Run();
    EXPECT_EQ(P().Batting(1).Get(bl::AtBats), c.expectedLeft) << c.left << "/" << c.right;
    EXPECT_EQ(P().Batting(4).Get(bl::AtBats), c.expectedRight) << c.left << "/" << c.right;
  }
  // The replay lines are not touched.
  EXPECT_EQ(P().Batting(2).Get(bl::AtBats), 0);
}

// Each side fits a byte and so does the total of 60, but the sum of 300 is above 255. The error
// comes from adding the sides, before the scaling could bring them down.
TEST_F(FirstPassTest, SplitSumBeyondItsByteFieldIsAnError) {
  Named("Sam", "Split", 1990);
  P().Batting(1).Set(bl::Doubles, 200);
  P().Batting(4).Set(bl::Doubles, 100);
  P().RealBattingTotals().Set(bl::Doubles, 60);
  EXPECT_THROW(Run(), platform::OverflowError);
}

// --- list entries ---------------------------------------------------------------------------

TEST_F(FirstPassTest, KeyFormsCompareWholeTrimmedNames) {
  // A list line holds the place in the pass, the key form, the key, the qualifiers and the patch,
  // separated by commas. An empty fourth part means no qualifier.
  struct Case {
    const char* line;
    const char* first;
    const char* last;
    bool matches;
  };
  // First and last name are trimmed at their ends before they are joined, but blanks inside stay:
  // "Billy Joe" and "Doe" give "BILLY JOEDOE". The capitals forms raise the player's name and not
  // the key. The city key is compared in full with the fixture's team, so "Springfield (N)" fails.
  const Case cases[] = {
      {"first,joined-capitals,JOHNDOE,,Age=40", "John", "Doe", true},
      {"first,joined-capitals,JOHNDOE,,Age=40", "  JOHN ", " DOE  ", true},
      {"first,joined-exact,JohnDoe,,Age=40", "JOHN", "DOE", false},
      {"first,joined-exact,JohnDoe,,Age=40", " John", "Doe ", true},
      {"first,joined-exact,JOHNDOE,,Age=40", "JOHN", "DOE", true},
      {"first,spaced-capitals,JOHN DOE,,Age=40", "john", "doe", true},
      {"first,spaced-exact,John Doe,,Age=40", "John ", " Doe", true},
      {"first,spaced-exact,John Doe,,Age=40", "John", "Does", false},
      {"first,joined-capitals,BILLY JOEDOE,,Age=40", "Billy Joe", "Doe", true},
      {"first,joined-capitals,BILLYJOEDOE,,Age=40", "Billy Joe", "Doe", false},
      {"first,first,Jhon,,Age=40", "Jhon", "Anyone", true},
      {"first,last,Doe,,Age=40", "Anyone", "Doe", true},
      {"first,first-last,John|Doe,,Age=40", "John", "Doe", true},
      {"first,first-last,John|Doe,,Age=40", "John", "Roe", false},
      {"first,short-or-last,Doe,,Age=40", "John", "Doe", true},
      {"first,team-city,Springfield,,Age=40", "John", "Doe", true},
      {"first,team-city,Springfield (N),,Age=40", "John", "Doe", false},
  };
  for (const Case& c : cases) {
    List(std::string(c.line) + "\r\n");
    Named(c.first, c.last);
    // Starts from an age that no entry sets, so a list left over from the case before would show.
    // The capitals key of case two would also match the "JOHN DOE" of case three, which must stay
    // at 25.
    P().Set(player::Age, 25);
    Run();
    EXPECT_EQ(P().Get(player::Age), c.matches ? 40 : 25) << c.line << " / " << c.first << "|" << c.last;
  }
}

TEST_F(FirstPassTest, EntriesAddUpAndLaterEntriesSeeTheNewName) {
  // The first entry renames the player, and only then does the key JOHNDOE fit him. The entry of
  // the third place sees the new name as well. Quotes around the last patch keep the comma in
  // "Doe,J" from ending the field.
  List("first,first,Jhon,,FirstName=John\n"
       "first,joined-capitals,JOHNDOE,Year=1975,Bats=L\n"
       "first,joined-capitals,JOHNDOE,Year=1976,Bats=S\n"  // another season
       "third,spaced-exact,John Doe,,\"ShortName=Doe,J\"\n");
  Named("Jhon", "Doe", 1975);
  P().Set(player::Bats, "R");
  Run();
  EXPECT_EQ(Text(P().Get(player::FirstName)), "John");
  EXPECT_EQ(P().Get(player::Bats), "L");
  EXPECT_EQ(Text(P().Get(player::ShortName)), "Doe,J");
}

TEST_F(FirstPassTest, QualifiersAndRatingLimits) {
  // In a patch, >= raises a lower value to the limit and <= brings a higher one down; values
  // already within the limit stay. The range of years includes both ends, so 1964 and 1971 are
  // covered while 1963 and its arm of 0 are not.
  List("first,joined-exact,CalCatcher,Year=1964..1971,CatcherArm>=7\n"
       "first,joined-exact,CalCatcher,Year>1971,CatcherArm<=6\n");
  struct Case {
    int year, arm, expected;
  };
  const Case cases[] = {{1964, 0, 7}, {1971, 7, 7}, {1968, 9, 9}, {1963, 0, 0},
                        {1980, 9, 6}, {1980, 6, 6}, {1980, 2, 2}};
  for (const Case& c : cases) {
    Named("Cal", "Catcher", c.year);
    P().Set(player::CatcherArm, c.arm);
    Run();
    EXPECT_EQ(P().Get(player::CatcherArm), c.expected) << c.year << " " << c.arm;
  }
}

TEST_F(FirstPassTest, WindowEntriesApplyOnlyUntilTheCorrectedRecordIsSaved) {
  // Qualifiers are separated by semicolons and must all hold. The marker 99 in the extra record
  // shuts out all three entries, so a window is not laid over a record that has already been
  // corrected and saved.
  List("first,joined-exact,WinWindow,Year=1950;CorrectionsApplied<>99,AvailableFromMonth=6;AvailableFromDay=15\n"
       "second,joined-exact,WinWindow,Year=1950;Team.City=Brooklyn;CorrectionsApplied<>99,AvailableToMonth=7\n"
       "second,joined-exact,WinWindow,Year=1950;Team.City=Chicago(N);CorrectionsApplied<>99,AvailableFromMonth=8\n");
  for (int marker : {0, 99}) {
    Named("Win", "Window", 1950);
    // Blanks around the stored city do not count, so this still equals the "Brooklyn" of the
    // second entry.
    T().Set(team::City, "  Brooklyn ");
    P().Set(player::AvailableFromMonth, 1);
    P().Set(player::AvailableFromDay, 1);
    P().Set(player::AvailableToMonth, 12);
    X().Set(corrections::CorrectionsApplied, marker);
    Run();
    EXPECT_EQ(P().Get(player::AvailableFromMonth), marker == 99 ? 1 : 6);
    EXPECT_EQ(P().Get(player::AvailableFromDay), marker == 99 ? 1 : 15);
    EXPECT_EQ(P().Get(player::AvailableToMonth), marker == 99 ? 12 : 7);
  }
  // A city that differs in any character gets neither window.
  Named("Win", "Window", 1950);
  // The entry says "Chicago(N)" without a blank, so it does not fit and the end month stays 12.
  // The start month is 6 from the first entry, which asks for no city, and not the 8 of the
  // Chicago entry.
  T().Set(team::City, "Chicago (N)");
  P().Set(player::AvailableToMonth, 12);
  X().Set(corrections::CorrectionsApplied, 0);
  Run();
  EXPECT_EQ(P().Get(player::AvailableToMonth), 12);
  EXPECT_EQ(P().Get(player::AvailableFromMonth), 6);
}

TEST_F(FirstPassTest, ComputedTotalsAndTheManagerName) {
  // "sum" adds the left and right lines, 30 + 70 = 100, and "diff" takes the left line from the
  // total, 150 - 40 = 110. The sum relies on the two values set before it in the same entry.
  List("first,joined-capitals,SAMSUM,Year=1980,Batting.L.Hits=30;Batting.R.Hits=70;BattingTotals.Hits=sum;"
       "Allowed.L.AtBats=40;Allowed.R.AtBats=diff\n"
       "first,team-city,Springfield,Team.Year=1975,Team.ManagerName=Max Manager\n");
  Named("Sam", "Sum", 1980);
  // The old total must be replaced before the split lines are fitted. With 90 still there, the 30
  // hits against left-handers would be scaled to 27.
  P().RealBattingTotals().Set(bl::Hits, 90);
  // At bats of 100 and 300 already add up to the total of 400, so the fitting leaves them alone.
  P().Batting(1).Set(bl::AtBats, 100);
  P().Batting(4).Set(bl::AtBats, 300);
  P().RealBattingTotals().Set(bl::AtBats, 400);
  P().RealPitchingTotals().Set(bl::AtBats, 150);
  T().Set(team::Year, 1975);
  Run();
  EXPECT_EQ(P().RealBattingTotals().Get(bl::Hits), 100);
  EXPECT_EQ(P().Batting(1).Get(bl::Hits), 30);
  EXPECT_EQ(P().PitchingAllowed(4).Get(bl::AtBats), 110);
  EXPECT_EQ(T().Get(team::ManagerName), platform::FixedText("Max Manager", 20));
}

TEST_F(FirstPassTest, PlacesRunAroundTheRepairs) {
  // A short name set before the general repairs is extended by them; one set after is not.
  List("first,last,Smith,Year=1990,ShortName=Smith\n"
       "second,last,Smith,Year=1991,ShortName=Smith\n");
  const int years[] = {1990, 1991};
  const char* expected[] = {"Smith,J", "Smith"};
  for (int k = 0; k < 2; ++k) {
    Named("John", "Smith", years[k]);
    // This differs from the last name, so the surname repair has nothing to extend until a list
    // entry changes it to "Smith". In 1990 that happens before the repair, which adds ",J"; in
    // 1991 it happens after it.
    P().Set(player::ShortName, "J. Smith");
    Run();
    EXPECT_EQ(Text(P().Get(player::ShortName)), expected[k]);
  }
}

TEST_F(FirstPassTest, UnreadableLinesAreReportedAndLeftOut) {
  List("first,joined-capitals,JOHNDOE,,Age=40\n"
       "fourth,joined-capitals,JOHNDOE,,Age=41\n"          // no such place
       "first,joined-capitals,JohnDoe,,Age=42\n"           // small letters never match
       "first,joined-capitals,JOHNDOE,,Age=300\n"          // beyond a Byte
       "first,joined-capitals,JOHNDOE,,Year=1999\n"        // tested only
       "first,joined-capitals,JOHNDOE,Colour=3,Age=43\n"   // no such field
       "first,joined-capitals,JOHNDOE,,FirstName=Bartholomew-James\n"  // longer than the field
       "first,joined-capitals,JOHNDOE,,\n");               // no patch
  Named("John", "Doe");
  Run();
  // The valid entry still applies, and neither 41 nor 43 from the rejected ones gets through: a
  // bad line is dropped by itself, not together with the list.
  EXPECT_EQ(P().Get(player::Age), 40);
  ASSERT_EQ(dialogs_.messages.size(), 1u);
  EXPECT_NE(dialogs_.messages[0].find("C:\\Halvar\\BB-Corrections-First-Pass.txt"), std::string::npos);
  EXPECT_NE(dialogs_.messages[0].find("line 3, 4, 5, 6, 7, 8, 9"), std::string::npos) << dialogs_.messages[0];
  Run();
  EXPECT_EQ(dialogs_.messages.size(), 1u) << "reported once";
}

TEST_F(FirstPassTest, AQualifierOnAnExtraRecordTheSlotLacksDoesNotHold) {
  // Without an extra record there is no marker to read, and the qualifier counts as false even
  // though it asks for a difference. The second entry has no qualifier and proves that the key
  // itself matched.
  List("first,joined-capitals,JOHNDOE,CorrectionsApplied<>99,Age=40\n"
       "first,joined-capitals,JOHNDOE,,Durability=7\n");
  // Chosen before the player is named, so that the name and the run concern the same slot.
  who_.slot = 4;  // the slots with extra records are 0 to 3
  Named("John", "Doe");
  EXPECT_NO_THROW(Run());
  EXPECT_EQ(P().Get(player::Age), 0);
  EXPECT_EQ(P().Get(player::Durability), 7);
}

TEST_F(FirstPassTest, ListIsReadForEachProgramFolder) {
  Named("John", "Doe");
  Run();
  EXPECT_TRUE(dialogs_.messages.empty()) << "a missing list is an empty list";
  List("first,joined-capitals,JOHNDOE,,Age=40\n");
  // Another folder has no list, so the age stays 0 although the entry already exists in the first
  // one. After the return the entry must be found: the empty result of the first run may not be
  // kept for that folder.
  League().folders.ProgramFolder = "C:\\Other";
  Run();
  EXPECT_EQ(P().Get(player::Age), 0);
  League().folders.ProgramFolder = "C:\\Halvar";
  Run();
  EXPECT_EQ(P().Get(player::Age), 40);
}

TEST_F(FirstPassTest, ShippedListsReadWithoutComplaint) {
  const auto shipped = std::filesystem::path(HALVAR_SOURCE_DATA) / "program";
  // Runs the parser directly on the lists in the source tree, without a player record. Each list
  // is read with its own shape, which also gives the file name.
  for (const auto* shape : {&corrections::lists::FirstPassListShape(), &corrections::lists::SpacedNameListShape()}) {
    const auto name = shape->fileName;
    const auto text = platform::ReadWholeFile(shipped / std::string(name));
    ASSERT_TRUE(text) << name;
    // Empty again for each list, so a complaint is reported under the name of the list it belongs
    // to.
    std::vector<corrections::lists::ListProblem> problems;
    corrections::lists::ParseCorrectionList(*text, *shape, problems);
    EXPECT_TRUE(problems.empty()) << name;
  }
}

}  // namespace
}  // namespace halvar::league::testing
