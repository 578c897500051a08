// The card's header lines and usage pace from their figures: the highlight
// and no-hitter texts, the money, injury and catcher lines, the pace tables
// and the web search address.
#include <gtest/gtest.h>

#include <string>

#include "records/player_record.h"
#include "rosters/card/card_header.h"

namespace halvar::rosters::card {
namespace {

// A row names just the figures its rule looks at. Designated initializers leave the rest of
// HighlightFigures at its defaults, so a row with two figures set is there to test which of them
// wins.
struct HighlightCase {
  const char* name;
  HighlightFigures figures;
  const char* text;
};

// The rows probe both sides of each cutoff as well as the order of the rules. Home runs and runs
// batted in have gaps: 39 and 49 homers show but 40 and 48 do not, and 150 runs batted in stay
// silent between 98 and 180. The batting line needs 250 at bats and an average above .390: 98 /
// 250 = .392 shows, while 117 / 300 = .390 does not. A negative decision streak is a losing one,
// printed without its sign.
TEST(CardHighlightTest, FirstRuleThatAppliesWins) {
  const HighlightCase cases[] = {
      {"streak of 9", {.hitStreak = 9}, ""},
      {"streak of 10", {.hitStreak = 10}, "10 Game Hitting Streak"},
      {"decision streak beats hitting", {.hitStreak = 15, .decisionStreak = 3}, "3 Game Winning Streak"},
      {"losing streak", {.hitStreak = 10, .decisionStreak = -4}, "4 Game Losing Streak"},
      {"39 homers", {.homeRuns = 39}, "39 Home Runs"},
      {"40 homers", {.homeRuns = 40}, ""},
      {"48 homers", {.homeRuns = 48}, ""},
      {"49 homers", {.homeRuns = 49}, "49 Home Runs"},
      {"61 homers", {.homeRuns = 61}, "61 Home Runs"},
      {"96 rbi", {.runsBattedIn = 96}, ""},
      {"98 rbi", {.runsBattedIn = 98}, "98 Rbi"},
      {"150 rbi", {.runsBattedIn = 150}, ""},
      {"180 rbi", {.runsBattedIn = 180}, "180 Rbi"},
      {"97 steals", {.steals = 97}, "97 SB"},
      {".450 in 249", {.atBats = 249, .hits = 112}, ""},
      {".392 in 250", {.atBats = 250, .hits = 98}, "Batting .392"},
      {"exactly .390", {.atBats = 300, .hits = 117}, ""},
      {"wins before strikeouts", {.wins = 19, .strikeouts = 197}, "19 Wins"},
      {"300 strikeouts", {.wins = 18, .strikeouts = 300}, ""},
      {"350 strikeouts", {.strikeouts = 350}, "350 Strikeouts"},
  };
  for (const auto& c : cases) EXPECT_EQ(HighlightText(c.figures), c.text) << c.name;
}

// Shown on the card, an old pitcher whose batters faced fall short of his
// outs has his real totals worked out again: at bats allowed from his split
// lines, batters faced from them, his walks, hit batsmen and sacrifices.
TEST(CardRepairTest, AnOldPitchersShortBattersFacedAreWorkedOutAgain) {
  namespace bl = records::batting_line;
  namespace pt = records::pitching_line;
  struct Case {
    int year, outs;
    bool recomputed;
  };
  // 1930 is the last year that is reworked. The 9-out row fails on the figures instead of the
  // year: 9 / 3 * 2.7 = 8.1, and 20 batters less 5 hits and 3 walks already pass that.
  for (const Case& c : {Case{1927, 30, true}, Case{1930, 30, true}, Case{1931, 30, false}, Case{1927, 9, false}}) {
    SCOPED_TRACE(std::to_string(c.year) + " " + std::to_string(c.outs));
    records::PlayerRecord p;
    p.Set(records::player::Year, static_cast<std::int16_t>(c.year));
    p.Set(records::player::Bats, "R");
    p.Set(records::player::Throws, "R");
    p.Pitching(1).Set(pt::OutsPitched, static_cast<std::int16_t>(c.outs));
    p.Pitching(1).Set(pt::BattersFaced, std::int16_t{20});
    // These writes have to land in p itself, because RecomputeOldPitcherTotals is handed nothing
    // else.
    auto allowed = p.RealPitchingTotals();
    allowed.Set(bl::AtBats, std::int16_t{35});
    allowed.Set(bl::Hits, std::int16_t{5});
    allowed.Set(bl::Walks, std::int16_t{3});
    // 20 - 5 - 3 + 10 = 22, short of 30 / 3 * 2.7 = 27.
    EXPECT_EQ(RecomputeOldPitcherTotals(p), c.recomputed);
    if (c.recomputed) {
      EXPECT_EQ(p.Pitching(1).Get(pt::BattersFaced),
                p.PitchingAllowed(1).Get(bl::AtBats) + p.PitchingAllowed(4).Get(bl::AtBats) + 3);
      EXPECT_EQ(p.RealPitchingTotals().Get(bl::AtBats), p.PitchingAllowed(1).Get(bl::AtBats) + p.PitchingAllowed(4).Get(bl::AtBats));
    } else {
      // When no rework is due, the record must keep the 20 it came with.
      EXPECT_EQ(p.Pitching(1).Get(pt::BattersFaced), 20);
    }
  }
}

TEST(CardHighlightTest, NoHittersAndPerfectGames) {
  struct Case {
    int noHitters, perfect;
    const char* text;
  };
  // Perfect games count among the no-hitters, so one without a no-hitter gives no text. The number
  // of perfect games is printed only when it is below the number of no-hitters: 2 and 1 give "(1
  // Perfect Game)", 2 and 2 just "(Perfect Games)".
  const Case cases[] = {
      {0, 1, ""},
      {1, 0, "1 No Hitter"},
      {1, 1, "1 No Hitter(Perfect Game)"},
      {2, 1, "2 No Hitters(1 Perfect Game)"},
      {2, 2, "2 No Hitters(Perfect Games)"},
      {3, 2, "3 No Hitters(2Perfect Games)"},  // the count runs into its word
  };
  for (const auto& c : cases) EXPECT_EQ(NoHitterText(c.noHitters, c.perfect), c.text) << c.noHitters << "/" << c.perfect;
}

TEST(CardStatusLinesTest, MoneyLine) {
  // The value is held in units of 10,000, so 150 prints as 1,500,000.
  EXPECT_EQ(MoneyLine(false, 0, 150, 0), "Value: 1,500,000");
  // Mode 0 looks at the value alone: a zero there leaves the line empty even with a salary of 5000
  // at hand.
  EXPECT_EQ(MoneyLine(false, 0, 0, 5000), "");
  // A zero salary in mode 1 still prints a line, unlike a zero value in mode 0.
  EXPECT_EQ(MoneyLine(false, 1, 0, 0), "Salary: NA");
  EXPECT_EQ(MoneyLine(false, 1, 0, 70000), "Salary: 70,000");
  // The leading flag blanks a line that the same figures fill just above.
  EXPECT_EQ(MoneyLine(true, 1, 0, 70000), "");
  // Mode 2 shows neither figure, though both are given.
  EXPECT_EQ(MoneyLine(false, 2, 150, 70000), "");
}

TEST(CardStatusLinesTest, InjuryLine) {
  struct Case {
    const char* name;
    InjuryFigures f;
    const char* text;
  };
  // Month is compared before day: until 6/1 is still ahead of 5/12 although 1 is below 12, and
  // 4/30 is past although 30 is above it. The return day itself counts as healthy. A kind left
  // unset prints no parentheses, while an empty one prints "()", so the two must stay distinct.
  // Month 99 alone is a marker; 13 and 98 go through as ordinary months.
  const Case cases[] = {
      {"back on the day", {.untilMonth = 5, .untilDay = 12, .currentMonth = 5, .currentDay = 12}, "Injury Status: Healthy"},
      {"out a day more", {.untilMonth = 5, .untilDay = 13, .currentMonth = 5, .currentDay = 12, .kind = "hamstring"},
       "Injured until 5/13(hamstring)"},
      {"a kind the table leaves unnamed", {.untilMonth = 5, .untilDay = 13, .currentMonth = 5, .currentDay = 12, .kind = ""},
       "Injured until 5/13()"},
      {"out to next month", {.untilMonth = 6, .untilDay = 1, .currentMonth = 5, .currentDay = 12}, "Injured until 6/1"},
      {"a month gone by", {.untilMonth = 4, .untilDay = 30, .currentMonth = 5, .currentDay = 12}, "Injury Status: Healthy"},
      {"suspended", {.untilMonth = 6, .untilDay = 3, .suspended = true, .currentMonth = 5, .currentDay = 12},
       "Suspended until 6/3"},
      {"12 is a month", {.untilMonth = 12, .untilDay = 1, .currentMonth = 5, .currentDay = 12}, "Injured until 12/1"},
      {"13 is an injury past December", {.untilMonth = 13, .untilDay = 1, .currentMonth = 5, .currentDay = 12},
       "Injured until 13/1"},
      {"98 is still a month", {.untilMonth = 98, .untilDay = 2, .currentMonth = 5, .currentDay = 12},
       "Injured until 98/2"},
      {"99 marks a rest day", {.untilMonth = 99, .currentMonth = 5, .currentDay = 12}, "Injury Status: Needs Rest Day"},
      {"playing hurt wins", {.untilMonth = 99, .currentMonth = 5, .currentDay = 12, .playingHurtInGame = true}, "Playing Hurt"},
  };
  for (const auto& c : cases) EXPECT_EQ(InjuryLine(c.f), c.text) << c.name;
}

TEST(CardStatusLinesTest, CatcherLimits) {
  struct Case {
    int durability, season, inRow;
    bool needsRest;
    const char* text;
  };
  // Rest is needed only once the run goes over the limit: 10 of 10 is still fine, 11 of 10 is not.
  const Case cases[] = {
      {2, 154, 3, false, "Caught 3 in a row (5 max)"},
      {7, 154, 10, false, "Caught 10 in a row (10 max)"},
      {7, 154, 11, true, "Caught 11 in a row (10 max)"},
      {100, 60, 61, true, "Caught 61 in a row (60 max)"},  // never past the season's length
  };
  for (const auto& c : cases) {
    const auto limit = CatcherWorkload(c.durability, c.season, c.inRow, true, true);
    EXPECT_EQ(limit.needsRest, c.needsRest) << c.durability << "/" << c.inRow;
    EXPECT_EQ(limit.text, c.text);
  }
  // Both calls use the 11-in-a-row figures that call for rest above, so the empty text can come
  // only from the one flag turned off.
  EXPECT_EQ(CatcherWorkload(7, 154, 11, true, false).text, "") << "the fatigue rule is off";
  EXPECT_EQ(CatcherWorkload(7, 154, 11, false, true).text, "") << "no real games caught";
}

struct PaceCase {
  const char* name;
  PaceFigures f;
  // The three texts are the value column of the batting table at rows 2, 3 and 4, in that order.
  const char* share;
  const char* onPace;
  const char* pace;
  const char* warning;
};

// The projection is replay at bats * season / played, cut to a whole number: 250 * 162 / 70 =
// 578.57 shows as 578, and against 500 real at bats that is 116%. With no games played there is
// nothing to project, so both pace cells stay empty. Zero real at bats divide as if they were 1,
// which turns 12 into 1200%. Passing the real total outranks the pace warning, and real pitching
// games silence the latter.
TEST(CardUsagePaceTest, BattingPace) {
  const PaceCase cases[] = {
      {"half way, on pace", {.realBat = 500, .replayBat = 250, .realBattingTotalsAtBats = 500, .played = 81, .season = 162},
       "50%", "500", "100%", ""},
      {"ahead of pace", {.realBat = 500, .replayBat = 250, .realBattingTotalsAtBats = 500, .played = 70, .season = 162},
       "50%", "578", "116%", "On Pace To Exceed Real Life!"},
      {"past the total", {.realBat = 500, .replayBat = 510, .realBattingTotalsAtBats = 500, .played = 150, .season = 162},
       "102%", "550", "110%", "Exceed Real Life Total!"},
      {"no real at bats", {.realBat = 0, .replayBat = 12, .played = 0, .season = 162}, "1200%", "", "", ""},
      {"a pitcher's bat", {.realBat = 500, .replayBat = 250, .realPitchingGames = 4, .realBattingTotalsAtBats = 500, .played = 70, .season = 162},
       "50%", "578", "116%", ""},
      // "###" writes nothing for a pace that rounds to 0, and a share of 0 shows no row.
      {"one at bat of many", {.realBat = 600, .replayBat = 1, .realBattingTotalsAtBats = 600, .played = 162, .season = 162},
       "", "1", "%", ""},
  };
  // Plate appearances: times reached on interference alone still fill the first row.
  EXPECT_EQ(BuildUsagePace({.abPa = 1, .replayInterference = 1, .played = 10, .season = 162}).batting.Cell(0, 1), "1");
  for (const auto& c : cases) {
    const UsagePace u = BuildUsagePace(c.f);
    EXPECT_EQ(u.batting.Cell(2, 1), c.share) << c.name;
    EXPECT_EQ(u.batting.Cell(3, 1), c.onPace) << c.name;
    EXPECT_EQ(u.batting.Cell(4, 1), c.pace) << c.name;
    EXPECT_EQ(u.battingWarning, c.warning) << c.name;
  }
}

TEST(CardUsagePaceTest, PitchingPaceAndHiddenReal) {
  PaceFigures f{.realOuts = 600, .replayOuts = 603, .played = 150, .season = 162};
  UsagePace u = BuildUsagePace(f);
  // Outs are shown as innings: 603 / 3 = 201 replayed in row 0, 600 / 3 = 200 real in row 1.
  EXPECT_EQ(u.pitching.Cell(0, 1), "201");
  EXPECT_EQ(u.pitching.Cell(1, 1), "200");
  EXPECT_EQ(u.pitchingWarning, "Exceeded Real Life Total!") << "the raw outs decide, though the share is 100";

  // A replay schedule half the real one: the real innings count double.
  f = {.realOuts = 600, .replayOuts = 300, .played = 40, .season = 81, .factor = 0.5};
  u = BuildUsagePace(f);
  EXPECT_EQ(u.pitching.Cell(2, 1), "50%") << "a quarter of the doubled innings, shown over the factor again";

  // A replay schedule of 162 against a real 154: the share is cut, then shown over the factor.
  u = BuildUsagePace({.realOuts = 600, .replayOuts = 300, .played = 81, .season = 162, .factor = 162.0 / 154});
  // The real outs become 600 / 1.0519 = 570.4, and 300 of those is 52.6%. Cut to 52 and divided by
  // the factor, that gives 49.4, hence 49% and not 50%.
  EXPECT_EQ(u.pitching.Cell(2, 1), "49%");
  EXPECT_EQ(u.pitching.Cell(3, 1), "200");
  // 300 outs in 81 of 162 games project to 600, or 200 innings. Against 190.1 adjusted real
  // innings that is 105.2%, and dividing by the factor brings the cell back to 100%. The warning
  // goes by the figure before that division.
  EXPECT_EQ(u.pitching.Cell(4, 1), "100%");
  EXPECT_EQ(u.pitchingWarning, "On Pace To Exceed Real Life!") << "pace 105.2 against the stretched real innings";

  // f still holds the half-schedule figures, since the case above was built from a temporary.
  f.hideRealStats = true;
  u = BuildUsagePace(f);
  // Hiding the real figures blanks the whole value column, the replayed innings included, while
  // the row labels stay.
  for (int row = 0; row < 5; ++row) EXPECT_EQ(u.pitching.Cell(row, 1), "") << row;
  EXPECT_EQ(u.pitching.Cell(1, 0), "Real IP");
  EXPECT_TRUE(u.pitchingWarning.empty());
}

TEST(CardWebSearchTest, TheQueryIsEncoded) {
  records::PlayerRecord p;
  p.Set(records::player::FirstName, "Babe");
  p.Set(records::player::LastName, "Ruth & Co");
  p.Set(records::player::Year, std::int16_t{1927});
  // Spaces become plus signs, and the ampersand in the name must turn into %26 or it would end the
  // q parameter early.
  EXPECT_EQ(WebSearchAddress("https://search.example", p), "https://search.example/search?q=Baseball+1927+Babe+Ruth+%26+Co");
  // Each of these characters has a meaning of its own in an address; a bare # would cut off the
  // rest as a fragment. The hex digits are upper case.
  EXPECT_EQ(UrlEncoded("a/b?c=d#e"), "a%2Fb%3Fc%3Dd%23e");
}

}  // namespace
}  // namespace halvar::rosters::card
