// The card's smaller grids on a player built by hand: special counts,
// situations, months, single-game highs, the miscellaneous pitching counts,
// the ERA breakdown, runs saved, the fielding lines and the ratings.
#include <gtest/gtest.h>

#include <string>

#include "league/files/league_state.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "rosters/card/fielding_grids.h"
#include "rosters/card/ratings_page.h"
#include "rosters/card/split_grids.h"
#include "rosters/card/stat_pages.h"

namespace halvar::rosters::card {
namespace {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace hg = records::high_game;
namespace tm = records::team;

// Fixture for the card's grid builders. The tests fill the three records by hand, hand them over
// through the CardSource and read the text of the finished cells, so the expectations also cover
// blanks, padding and rounding. GoogleTest builds a new fixture for each test, so no figure
// carries over from one test to the next.
class CardGridsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    s.slot = 1;
    s.player = 1;
    s.team = 5;
    // The source holds pointers to the fixture's own records. A test can therefore assign a new
    // PlayerRecord to p halfway through, and the next grid reads the fresh contents without the
    // source being set up again.
    s.record = &p;
    s.extra = &x;
    s.playoff = &o;
  }
  // The team table belongs to the league state shared by the whole program, not to the fixture.
  // Without this restore the "ABC" written by the single-game highs test would still be there for
  // later tests.
  void TearDown() override { league::League().teams.TeamTable[7].Set(tm::Abbreviation, kept); }

  static std::vector<std::string> Column(const DisplayGrid& g, int c) {
    std::vector<std::string> out;
    for (int r = 0; r < g.RowCount(); ++r) out.push_back(g.Cell(r, c));
    return out;
  }
  // The default start at column 1 leaves out the row's label, since many grids keep the label on a
  // row without figures. Pass 0 to require the label to be blank too, or 2 where the second column
  // may hold text as well.
  static bool RowEmpty(const DisplayGrid& g, int r, int from = 1) {
    for (int c = from; c < g.ColumnCount(); ++c)
      if (!g.Cell(r, c).empty()) return false;
    return true;
  }

  records::PlayerRecord p;
  records::PlayerExtraRecord x;
  records::PlayoffStatsRecord o;
  CardSource s;
  // This is read while the fixture is constructed, before SetUp and the test body, so it holds the
  // abbreviation as it was before a test could change it.
  std::string kept = league::League().teams.TeamTable[7].Get(tm::Abbreviation);
};

TEST_F(CardGridsTest, SpecialCountsShowOnlyWhatIsThere) {
  DisplayGrid g = SpecialGrid(s);
  ASSERT_EQ(g.RowCount(), 11);
  EXPECT_EQ(g.Cell(0, 0), "Hit Streak");
  EXPECT_EQ(g.Cell(10, 0), "Missed Injured");
  // A count of zero shows as an empty cell here, not as "0".
  for (int r = 0; r < 11; ++r) EXPECT_EQ(g.Cell(r, 1), "") << r;

  p.BattingExtra(2).Set(bx::CurrentHitStreak, 7);
  p.BattingExtra(1).Set(bx::GrandSlams, 3);  // the real set's slams are not the page's
  x.Set(px::LeftOnBase, -4);
  x.Set(px::LongHomeRun, 452);
  x.Set(px::MissedInjured, -1);
  p.Set(pl::MvpAwards, 1);
  // The grid is built again after the records change, because the expectations are about what the
  // builder makes of the new figures.
  g = SpecialGrid(s);
  EXPECT_EQ(g.Cell(0, 1), "7");
  EXPECT_EQ(g.Cell(2, 1), "");
  EXPECT_EQ(g.Cell(3, 1), "") << "negative left on base";
  EXPECT_EQ(g.Cell(4, 1), "1");
  EXPECT_EQ(g.Cell(6, 1), "452");
  EXPECT_EQ(g.Cell(10, 1), "");
}

TEST_F(CardGridsTest, HandGridsReadEachHandsLine) {
  // Replay: never faced a left-hander; 40 at bats against right-handers.
  auto right = p.Batting(5);
  right.Set(bl::AtBats, 40);
  right.Set(bl::Hits, 12);
  right.Set(bl::Doubles, 2);
  right.Set(bl::Walks, 4);
  p.BattingExtra(2).Set(bx::StolenBases, 3);
  o.Batting(1).Set(bl::AtBats, 5);
  o.Batting(1).Set(bl::Hits, 2);
  o.Batting(2).Set(bl::AtBats, 5);
  o.Batting(2).Set(bl::Hits, 1);
  s.hideRealStats = true;
  const CardPage page = BattingPage(s);
  const DisplayGrid* lefty = page.Find("BATLR1");
  const DisplayGrid* righty = page.Find("BATLR2");
  ASSERT_TRUE(lefty && righty);
  ASSERT_EQ(lefty->ColumnCount(), 14);
  EXPECT_EQ(lefty->columns[0].title, "vs Lefty");
  EXPECT_EQ(righty->columns[0].title, "vs Righty");
  EXPECT_EQ(lefty->columns[12].title, "  OPS");
  EXPECT_EQ(lefty->columns[13].width, 650);
  EXPECT_EQ(lefty->Cell(0, 0), "Real");
  EXPECT_TRUE(RowEmpty(*lefty, 0)) << "real rows hidden";
  EXPECT_TRUE(RowEmpty(*lefty, 1)) << "no replay at bats against left-handers";
  EXPECT_EQ(righty->Cell(1, 1), "40");
  // Worked from the line above: 12 of 40 is .300, 16 on base in 44 (40 at bats and 4 walks) is
  // .364, and 14 bases with the two doubles over 40 is .350. The last two add up to .714, whose
  // cell keeps a trailing blank.
  EXPECT_EQ(righty->Cell(1, 9), ".300");
  EXPECT_EQ(righty->Cell(1, 10), ".364");
  EXPECT_EQ(righty->Cell(1, 11), ".350");
  EXPECT_EQ(righty->Cell(1, 12), ".714 ");
  EXPECT_FALSE(righty->Cell(1, 13).empty());
  // The playoff record has no extras by hand: one runs-created figure in both.
  EXPECT_EQ(lefty->Cell(2, 9), ".400");
  EXPECT_EQ(righty->Cell(2, 9), ".200");
  EXPECT_EQ(lefty->Cell(2, 13), righty->Cell(2, 13));
}

// Runs created always work from the hand lines: the real row's totals line
// sets its counts, not its RC27, and a hand's share of the steals is its at
// bats over the season's (the real season's from the totals line).
TEST_F(CardGridsTest, RunsCreatedReadTheHandLines) {
  for (std::size_t k : {1u, 4u}) {
    p.Batting(k).Set(bl::AtBats, 20);
    p.Batting(k).Set(bl::Hits, 5);
  }
  // The totals line is made to disagree with the hand lines, 100 at bats against 20 and 20, so
  // that each cell tells which of the two it was worked from.
  p.RealBattingTotals().Set(bl::AtBats, 100);
  p.RealBattingTotals().Set(bl::Hits, 40);
  p.BattingExtra(1).Set(bx::StolenBases, 10);
  p.BattingExtra(1).Set(bx::Games, 30);
  const CardPage page = BattingPage(s);
  EXPECT_EQ(page.Find("BatGrid")->Cell(0, 3), "100") << "the counts from the totals line";
  EXPECT_EQ(page.Find("BatGrid")->Cell(0, 23), "3.5 ") << "40 at bats, 10 hits, 10 steals";
  EXPECT_EQ(page.Find("BATLR1")->Cell(0, 13), "1.7 ") << "a fifth of the steals";
  // Both hands have the same 20 at bats and 5 hits, so the difference between 1.7 and 2.4 comes
  // from the steals alone. The left side gets 20/100 of the 10, which is 2, and the right side
  // gets the remaining 8 rather than a share from its own at bats.
  EXPECT_EQ(page.Find("BATLR2")->Cell(0, 13), "2.4 ") << "the other four fifths";

  struct Case {
    double rc;
    const char* cell;
  };
  // A negative figure gives a single blank, and the others end in a blank. Small figures round to
  // one decimal, so 99.96 becomes 100.0, while 123.46 and 1234.5 lose their fraction and show ".0"
  // in its place.
  for (const Case& c : {Case{-0.5, " "}, Case{0, "0.0 "}, Case{5.34, "5.3 "}, Case{12.24, "12.2 "},
                        Case{99.96, "100.0 "}, Case{123.46, "123.0 "}, Case{1234.5, "1234.0 "}}) {
    EXPECT_EQ(RunsCreatedCell(c.rc), c.cell) << c.rc;
  }
}

// The opponents' average of the main pitching grid: the real row's from its
// totals line, as its other counts; five characters, 1.000 at most.
TEST_F(CardGridsTest, ThePitchingLinesAverageAgainst) {
  struct Case {
    int handAtBats, handHits, totalAtBats, totalHits;
    const char* real;
  };
  // The hand line stays at 5 for 10 throughout, so a cell read from it would show .500. The totals
  // give 10/40 as .250 with a leading blank, 4 hits in 3 at bats held at 1.000, and no at bats as
  // .000 instead of a division by zero.
  for (const Case& c : {Case{10, 5, 40, 10, " .250"}, Case{10, 5, 3, 4, "1.000"}, Case{10, 5, 0, 0, " .000"}}) {
    p.PitchingAllowed(1).Set(bl::AtBats, c.handAtBats);
    p.PitchingAllowed(1).Set(bl::Hits, c.handHits);
    p.RealPitchingTotals().Set(bl::AtBats, c.totalAtBats);
    p.RealPitchingTotals().Set(bl::Hits, c.totalHits);
    p.Pitching(1).Set(pt::BattersFaced, 12);
    const CardPage page = PitchingPage(s);
    EXPECT_EQ(page.Find("PitchGrid")->Cell(0, 23), c.real) << c.totalAtBats;
  }
}

TEST_F(CardGridsTest, SituationsAndTheHittingStreakLine) {
  // Season: 10 AB, 3 H, 1 HR (both hands together); home 6 AB, 2 H.
  p.Batting(2).Set(bl::AtBats, 4);
  p.Batting(5).Set(bl::AtBats, 6);
  p.Batting(5).Set(bl::Hits, 3);
  p.Batting(5).Set(bl::HomeRuns, 1);
  p.BattingHome().Set(bl::AtBats, 6);
  p.BattingHome().Set(bl::Hits, 2);
  // The same lone sacrifice fly goes into a pinch line and a day line to show that the two rows
  // differ: the pinch row stays blank, while the day row appears with 0 at bats.
  p.PinchHitting().Set(bl::SacrificeFlies, 1);
  x.BattingDayNight(px::kDay).Set(bl::SacrificeFlies, 1);
  DisplayGrid g = BatMiscGrid(s);
  EXPECT_EQ(g.columns[0].title, "Replay");
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"Pinch", "Clutch", "Home", "Road", "Day", "Night"}));
  EXPECT_TRUE(RowEmpty(g, 0)) << "a pinch line of a sacrifice fly only";
  EXPECT_EQ(g.Cell(2, 1), "6");
  EXPECT_EQ(g.Cell(2, 9), ".333");
  // The road has no line of its own; it is the season less home. That leaves 10 - 6 = 4 at bats, 3
  // - 2 = 1 hit and the one home run, so slugging is 4 bases in 4 at bats, 1.000.
  EXPECT_EQ(g.Cell(3, 1), "4");
  EXPECT_EQ(g.Cell(3, 2), "1");
  EXPECT_EQ(g.Cell(3, 5), "1");
  EXPECT_EQ(g.Cell(3, 11), "1.000");
  EXPECT_EQ(g.Cell(4, 1), "0") << "a day line of a sacrifice fly only";
  EXPECT_TRUE(RowEmpty(g, 5));

  // More home runs at home than in the season: neither home nor road.
  p.BattingHome().Set(bl::HomeRuns, 2);
  g = BatMiscGrid(s);
  EXPECT_TRUE(RowEmpty(g, 2));
  EXPECT_TRUE(RowEmpty(g, 3));

  // Two walks at home and nothing else: Avg .000, Ob 1.000, Slug .000; no road.
  p = records::PlayerRecord{};
  // The season and home lines get the same two walks, so the subtraction leaves nothing for the
  // road and its row is blank. At home on-base is 2 of 2, while the averages over at bats fall
  // back to .000.
  p.Batting(5).Set(bl::Walks, 2);
  p.BattingHome().Set(bl::Walks, 2);
  g = BatMiscGrid(s);
  EXPECT_EQ(g.Cell(2, 1), "0");
  EXPECT_EQ(g.Cell(2, 9), ".000");
  EXPECT_EQ(g.Cell(2, 10), "1.000");
  EXPECT_EQ(g.Cell(2, 11), ".000");
  EXPECT_TRUE(RowEmpty(g, 3));

  // Nine and ten sit on either side of the shortest streak that gets a line; below it the text is
  // empty.
  p.BattingExtra(2).Set(bx::CurrentHitStreak, 9);
  EXPECT_EQ(HitStreakLine(s), "");
  p.BattingExtra(2).Set(bx::CurrentHitStreak, 10);
  EXPECT_EQ(HitStreakLine(s), " 10 Game Hitting Streak ");
}

// The card's home and road on-base figures count the hit batsmen above and below
// the line, unlike the stat line's home and road texts.
TEST_F(CardGridsTest, HomeAndRoadOnBaseCountHitBatsmen) {
  // The view is passed by value, yet the sets still reach the record behind it.
  auto set = [](records::BattingLineView l, int ab, int h, int bb, int hbp, int sf) {
    l.Set(bl::AtBats, ab);
    l.Set(bl::Hits, h);
    l.Set(bl::Walks, bb);
    l.Set(bl::HitByPitch, hbp);
    l.Set(bl::SacrificeFlies, sf);
  };
  set(p.Batting(2), 7, 3, 1, 1, 0);
  set(p.Batting(5), 20, 12, 3, 2, 1);
  set(p.BattingHome(), 17, 11, 3, 1, 0);
  // The road comes from subtraction: 27 - 17 = 10 at bats, 15 - 11 = 4 hits, 1 walk, 2 hit batsmen
  // and 1 sacrifice fly, so 7 of 14. Leaving the hit batsmen out would give .700 at home and .417
  // on the road, so these figures tell the two rules apart.
  const DisplayGrid g = BatMiscGrid(s);
  EXPECT_EQ(g.Cell(2, 10), ".714") << "home: 15 on base in 21";
  EXPECT_EQ(g.Cell(3, 10), ".500") << "road: 7 on base in 14";
}

TEST_F(CardGridsTest, MonthsAndScoringPosition) {
  // Months count from 1 for April, which is row 0 of the grid. At bats decide whether the row
  // shows, so two hits without them leave April blank.
  p.Set(pl::MonthHits, 1, 2);  // hits in April without at bats
  p.Set(pl::MonthAtBats, 2, 4);
  p.Set(pl::MonthHits, 2, 1);
  p.Set(pl::MonthAtBats, 3, 4);
  p.Set(pl::MonthHits, 3, 4);
  DisplayGrid g = BatMonthGrid(s);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"Apr", "May", "Jun", "Jul", "Aug", "Sep"}));
  EXPECT_TRUE(RowEmpty(g, 0));
  EXPECT_EQ(g.Cell(1, 4), ".250");
  EXPECT_EQ(g.Cell(2, 4), "1.000");

  p.Set(pl::RispAtBats, 8);
  p.Set(pl::RispHits, 2);
  p.Set(pl::Risp2OutLine, 4, 3);  // runs batted in without at bats
  g = BatRispGrid(s);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"Total", "Two Out", "Loaded"}));
  EXPECT_EQ(g.Cell(0, 4), ".250 ") << "the scoring-position average keeps a blank";
  EXPECT_TRUE(RowEmpty(g, 1));
}

TEST_F(CardGridsTest, SingleGameHighs) {
  league::League().teams.TeamTable[7].Set(tm::Abbreviation, "ABC");
  // Batting highs start at entry 1 and pitching highs at entry 20, and entry k fills row k - 1 or
  // k - 20 of its grid.
  auto entry = [&](std::size_t k, int value, int month, int day, int box) {
    auto e = x.HighGame(k);
    e.Set(hg::Value, static_cast<std::int16_t>(value));
    e.Set(hg::Month, static_cast<std::uint8_t>(month));
    e.Set(hg::Day, static_cast<std::uint8_t>(day));
    e.Set(hg::OpponentTeam, 7);
    e.Set(hg::GameNumber, static_cast<std::int16_t>(box));
  };
  // Plate appearances, entry 1, act as the gate for the batting grid. Until that entry is filled
  // the stored hits stay hidden; once it is, the same hits entry shows its 4 without being
  // touched.
  entry(3, 4, 4, 12, 31);  // hits, without a plate-appearance high
  DisplayGrid g = BatterHighGameGrid(s);
  ASSERT_EQ(g.RowCount(), 14);
  EXPECT_EQ(g.Cell(3, 0), "2B     ");
  for (int r = 0; r < 14; ++r) EXPECT_TRUE(RowEmpty(g, r)) << r;

  entry(1, 6, 4, 12, 31);
  entry(2, 5, 0, 12, 31);   // no game stored
  entry(4, 2, 13, 1, 40);   // no such month
  g = BatterHighGameGrid(s);
  EXPECT_EQ(g.Cell(0, 1), "6");
  EXPECT_EQ(g.Cell(0, 2), "  Apr 12 - ABC");
  // The box number travels in a zero-width column of the grid, so a row can be traced to its box
  // score without the number being seen.
  EXPECT_EQ(HighGameBoxNumber(g, 0), 31);
  EXPECT_EQ(g.Cell(2, 1), "4");
  EXPECT_TRUE(RowEmpty(g, 1));
  EXPECT_TRUE(RowEmpty(g, 3));
  EXPECT_EQ(g.columns[3].width, 0) << "the box number column is hidden";

  entry(20, 110, 6, 5, 12);
  entry(21, 20, 6, 5, 12);   // outs
  entry(22, 9, 6, 5, 0);     // no box
  g = PitcherHighGameGrid(s);
  EXPECT_EQ(Column(g, 0), (std::vector<std::string>{"Ct", "IP", "H", "ER", "BB", "K", "GS-H", "GS-ER", "GSc"}));
  EXPECT_EQ(g.Cell(0, 1), "110");
  // Innings are stored as outs: 20 outs are 6 innings and 2 outs, written 6.2.
  EXPECT_EQ(g.Cell(1, 1), "6.2");
  EXPECT_EQ(g.Cell(1, 2), " Jun 5 - ABC");
  EXPECT_TRUE(RowEmpty(g, 2));
}

TEST_F(CardGridsTest, MiscellaneousPitching) {
  auto line = p.Pitching(2);
  line.Set(pt::Games, 10);
  line.Set(pt::GamesStarted, 4);
  line.Set(pt::Saves, 5);
  // Five saves in three chances cannot be right, and the grid has to cope with it: the stored 3
  // and 5 are shown as they are, the percentage stops at 100.0 instead of 166.7, and the row below
  // it reads 0.
  line.Set(pt::SaveOpportunities, 3);
  x.Set(px::Pitches, 150);
  x.Set(px::Balls, 50);
  x.Set(px::InheritedRunners, 4);
  x.Set(px::InheritedRunnersScored, 1);
  // Despite the field names, the grid takes RunSupport as outs and RunSupportGames as runs: 6 runs
  // x 27 / 27 outs gives the 6.00 in row 18. Swapping the two would give 121.50.
  x.Set(px::RunSupport, 27);      // outs
  x.Set(px::RunSupportGames, 6);  // runs
  const records::PlayerRecord before = p;
  DisplayGrid g = MiscPitchGrid(s);
  ASSERT_EQ(g.RowCount(), 23);
  EXPECT_EQ(g.Cell(1, 1), "") << "no quality starts";
  EXPECT_EQ(g.Cell(2, 1), "0.0");
  EXPECT_EQ(g.Cell(3, 1), "3");
  EXPECT_EQ(g.Cell(4, 1), "5");
  EXPECT_EQ(g.Cell(5, 1), "100.0");
  EXPECT_EQ(g.Cell(6, 1), "0");
  EXPECT_EQ(g.Cell(11, 1), "25.0");
  EXPECT_EQ(g.Cell(12, 1), "") << "pitches but no outs";
  EXPECT_EQ(g.Cell(18, 1), "6.00");
  EXPECT_TRUE(p == before) << "the save chances are not repaired in the record";

  line.Set(pt::OutsPitched, 30);
  // With no chances stored, the rows for chances and saves are both blank although two saves are
  // there, while the percentage still shows 100.0.
  line.Set(pt::SaveOpportunities, 0);
  line.Set(pt::Saves, 2);
  g = MiscPitchGrid(s);
  EXPECT_EQ(g.Cell(3, 1), "");
  EXPECT_EQ(g.Cell(4, 1), "");
  EXPECT_EQ(g.Cell(5, 1), "100.0");
  EXPECT_EQ(g.Cell(6, 1), "0");
  EXPECT_EQ(g.Cell(12, 1), "150");
  // Strikes are the pitches less the balls, 100 of 150. The two 15.0 figures below agree because
  // the 150 pitches are spread over 10 games and also over 30 outs, which is 10 innings.
  EXPECT_EQ(g.Cell(13, 1), "66.7");
  EXPECT_EQ(g.Cell(14, 1), "15.0");
  EXPECT_EQ(g.Cell(15, 1), "15.0");

  // An internet game blanks rows 9 to 18, several of which had figures a moment ago with the same
  // records.
  s.internetGame = true;
  g = MiscPitchGrid(s);
  for (int r = 9; r <= 18; ++r) EXPECT_EQ(g.Cell(r, 1), "") << r;
}

TEST_F(CardGridsTest, PitchingSplitsMonthsAndEraBreakdown) {
  p.PitchingAllowed(2).Set(bl::AtBats, 20);
  p.PitchingAllowed(2).Set(bl::Hits, 5);
  p.PitchingAllowed(2).Set(bl::HomeRuns, 1);
  // These 30 at bats are in the real line, so they must not turn up in a replay row; the
  // right-hand replay row stays blank because its own line is empty.
  p.PitchingAllowed(1).Set(bl::AtBats, 30);
  x.PitchingAllowedDayNight(px::kNight).Set(bl::AtBats, 20);
  s.hideRealStats = true;
  DisplayGrid left = PitchHandGrid(s, 1), right = PitchHandGrid(s, 2);
  EXPECT_EQ(left.columns[0].title, "vs Lefty");
  // Unlike the batting grids, which keep the "Real" label when real statistics are hidden, this
  // grid clears the label as well.
  EXPECT_TRUE(RowEmpty(left, 0, 0)) << "the real row, label and all";
  EXPECT_EQ(left.Cell(1, 1), "20");
  EXPECT_EQ(left.Cell(1, 9), " .250 ");
  EXPECT_EQ(right.Cell(1, 0), "Replay");
  EXPECT_TRUE(RowEmpty(right, 1));

  p.PitchingAllowedHome().Set(bl::AtBats, 10);
  // Two home runs allowed at home against one in the season: as with the batters, home and road
  // are both blank.
  p.PitchingAllowedHome().Set(bl::HomeRuns, 2);
  DisplayGrid misc = PitchMiscGrid(s);
  EXPECT_EQ(Column(misc, 0), (std::vector<std::string>{"Home", "Road", "Day", "Night"}));
  EXPECT_TRUE(RowEmpty(misc, 0));
  EXPECT_TRUE(RowEmpty(misc, 1));
  EXPECT_EQ(misc.Cell(3, 1), "20");

  x.Set(px::PitchingByMonth(1, 1), 2);  // games without outs
  x.Set(px::PitchingByMonth(2, 1), 3);
  x.Set(px::PitchingByMonthOuts, 2, 20);
  // This field is used as the month's earned runs: 2 x 27 / 20 outs = 2.70. Month 1 has games but
  // no outs, and shows 0 innings and 0.00 instead of dividing by zero.
  x.Set(px::PitchingByMonthExtra, 2, 2);
  DisplayGrid months = PitcherMonthGrid(s);
  EXPECT_EQ(months.Cell(0, 2), "0");
  EXPECT_EQ(months.Cell(0, 6), "0.00 ");
  EXPECT_EQ(months.Cell(1, 2), "6.2");
  EXPECT_EQ(months.Cell(1, 6), "2.70 ");
  EXPECT_TRUE(RowEmpty(months, 2));

  p.Pitching(1).Set(pt::OutsPitched, 27);
  p.Pitching(1).Set(pt::EarnedRuns, 3);
  // Breakdown entry k fills row k + 1. Entry 2 is the ordinary case, 1 x 27 / 27 = 1.00, while the
  // outsized 2000 outs and 300 earned runs leave their rows blank instead of producing an odd
  // average.
  x.Set(px::BreakdownOuts, 1, 2000);
  x.Set(px::BreakdownOuts, 2, 27);
  x.Set(px::BreakdownEarnedRuns, 2, 1);
  x.Set(px::BreakdownOuts, 4, 27);
  x.Set(px::BreakdownEarnedRuns, 4, 300);
  DisplayGrid era = PitcherEraGrid(s);
  EXPECT_EQ(era.Cell(0, 1), "3.00") << "the real row shows with real statistics hidden";
  EXPECT_EQ(era.Cell(1, 1), "");
  EXPECT_EQ(era.Cell(2, 1), "") << "2000 outs";
  EXPECT_EQ(era.Cell(3, 1), "1.00");
  EXPECT_EQ(era.Cell(4, 1), "") << "no starts";
  EXPECT_EQ(era.Cell(5, 1), "") << "300 earned runs";
}

TEST_F(CardGridsTest, RunsSavedCredits) {
  struct Case {
    const char* what;
    int pos;
    FieldingCounts counts;
    double credit;
  };
  const Case cases[] = {
      {"a catcher's putouts and assists earn nothing", 2, {.putouts = 700, .assists = 50}, 0},
      {"ten runners caught", 2, {.caughtStealing = 10}, 6},
      {"an outfielder's eight assists", 8, {.assists = 8}, 4.4},
      {"a home run robbed", 7, {.homeRunsRobbed = 1}, 1},
      {"a pitcher like an infielder", 1, {.putouts = 10, .assists = 10}, 1},
      {"errors and great plays", 6, {.greatPlays = 2, .errors = 5}, -1},
  };
  // The cases pin the weights: 0.6 a runner caught, 0.55 an outfield assist, 1 a home run robbed,
  // 0.5 a great play and 0.4 off for an error. The last case is thus 1 - 2 = -1. The comparison
  // allows a tiny difference because such weights are not exact in binary.
  for (const auto& c : cases) EXPECT_NEAR(FieldingCredit(c.counts, c.pos), c.credit, 1e-9) << c.what;
  // Halves go up towards positive infinity, not away from zero as std::round takes them, so -2.5
  // becomes -2 and 2.5 becomes 3.
  EXPECT_EQ(RoundRuns(-2.5), -2);
  EXPECT_EQ(RoundRuns(2.5), 3);
  EXPECT_EQ(RoundRuns(-2.6), -3);
}

TEST_F(CardGridsTest, RunsSavedAgainstTheLeague) {
  league::PositionFieldingTotals league;
  RunsSaved rs = ComputeRunsSaved(s, league);
  EXPECT_EQ(rs.total, 0);
  EXPECT_FALSE(rs.per162Shown());

  // Shortstop: 5 great plays in 270 outs, against no league figures: his raw credit.
  p.Fielding(6, 2).Set(fl::Games, 10);
  p.Fielding(6, 2).Set(fl::GreatPlays, 5);
  x.Set(px::DefenseCounts(6, 2), 270);
  rs = ComputeRunsSaved(s, league);
  EXPECT_DOUBLE_EQ(rs.byPosition[6], 2.5);
  EXPECT_EQ(rs.total, 3);
  // The rate starts from the rounded total of 3, not from the raw 2.5, which would give 40.5. The
  // 4374 is the outs in 162 games of 27.
  EXPECT_EQ(rs.Per162(), 49);  // 3 / 270 x 4374 = 48.6

  // The league's shortstops earn 0.01 a run an out: 2.7 runs over his outs.
  league.LeaguePositionOuts[6] = 1000;
  league.LeaguePositionGreatPlays[6] = 20;
  rs = ComputeRunsSaved(s, league);
  EXPECT_NEAR(rs.byPosition[6], -0.2, 1e-9);
  EXPECT_EQ(rs.total, 0);
}

// Exact halves in ordinary figures, where doubles land a hair either side.
TEST_F(CardGridsTest, RunsSavedRoundsExactHalves) {
  // These results lie exactly on a half, where the smallest binary error changes the answer:
  // 3.4999 would show 3 instead of 4, and -2.5001 would show -3 instead of -2.
  struct Case {
    std::int64_t putouts, errors, outs, leagueGreatPlays, leagueOuts, shown;
  };
  const Case cases[] = {
      {100, 0, 300, 10, 1000, 4},   // 5 - 1.5 = 3.5
      {100, 0, 300, 50, 1000, -2},  // 5 - 7.5 = -2.5
      {40, 2, 270, 20, 1000, -1},   // 1.2 - 2.7 = -1.5
      {70, 0, 810, 0, 0, 4},        // no league figures: his 3.5 alone
  };
  for (const auto& c : cases) {
    // The player's records carry over from case to case, so every field that a case varies is
    // written again on each pass, zeros included. The league totals start anew.
    p.Fielding(6, 2).Set(fl::Games, 10);
    p.Fielding(6, 2).Set(fl::Putouts, c.putouts);
    p.Fielding(6, 2).Set(fl::Errors, c.errors);
    x.Set(px::DefenseCounts(6, 2), c.outs);
    league::PositionFieldingTotals league;
    league.LeaguePositionGreatPlays[6] = c.leagueGreatPlays;
    league.LeaguePositionOuts[6] = c.leagueOuts;
    const RunsSaved rs = ComputeRunsSaved(s, league);
    EXPECT_EQ(rs.shown[6], c.shown) << c.putouts << " putouts, " << c.errors << " errors in " << c.outs << " outs";
    EXPECT_EQ(rs.total, c.shown);
  }
}

TEST_F(CardGridsTest, FieldingLines) {
  auto first = p.Fielding(3, 2);
  first.Set(fl::Games, 5);
  first.Set(fl::Putouts, 40);
  x.Set(px::DefenseCounts(3, 2), 20);
  // A game in one of the three sets is enough to bring a position in, and it then gets three rows:
  // real, replay and playoff. Catcher, first base and center field make the nine rows, so first
  // base replay is row 4 and the center fielder's playoff line is row 8.
  p.Fielding(2, 1).Set(fl::Games, 3);
  p.Set(pl::PassedBalls, 1, 2);
  auto playoff = o.Fielding(8);
  playoff.Set(fl::Games, 2);
  playoff.Set(fl::Putouts, 9);
  playoff.Set(fl::Assists, 3);
  const DisplayGrid g = FieldingLinesGrid(s, ComputeRunsSaved(s, league::PositionFieldingTotals{}));
  ASSERT_EQ(g.RowCount(), 9);
  EXPECT_EQ(g.Cell(0, 0), "C");
  EXPECT_EQ(g.Cell(0, 12), "2") << "a catcher's passed balls";
  EXPECT_EQ(g.Cell(0, 14), ".000");
  EXPECT_EQ(g.Cell(3, 0), "1B  ");
  // Innings are rounded to whole ones here, so 20 outs show as 7, not as 6.2.
  EXPECT_EQ(g.Cell(4, 4), "7") << "20 outs";
  EXPECT_EQ(g.Cell(4, 12), "-");
  EXPECT_EQ(g.Cell(4, 13), "2");
  EXPECT_EQ(g.Cell(4, 14), "1.000");
  // Column 13 changes its meaning by row. In the replay row it holds runs saved, 40 putouts x 0.05
  // = 2; in the playoff row it is putouts and assists per game, (9 + 3) / 2 = 6.00.
  EXPECT_EQ(g.Cell(8, 13), "6.00") << "the playoff range factor";
  EXPECT_EQ(g.Cell(8, 15), " CF");
  EXPECT_TRUE(RowEmpty(g, 5, 2)) << "no playoff games at first";
}

TEST_F(CardGridsTest, StealsSpecialDefenceAndInterference) {
  p.Set(pl::PitcherStolenBases, 2, 3);
  p.Set(pl::PitcherCaughtStealing, 2, 1);
  const DisplayGrid steals = StealAgainstGrid(s);
  EXPECT_EQ(steals.Cell(0, 1), "3");
  EXPECT_EQ(steals.Cell(0, 2), "1");
  EXPECT_EQ(steals.Cell(0, 3), "75.0");
  EXPECT_TRUE(RowEmpty(steals, 1));

  DisplayGrid special = SpecialDefenseGrid(s, RunsSaved{});
  EXPECT_EQ(special.Cell(0, 1), "") << "no replay games";
  // Replay games turn a blank into a "0", so the reader can tell a player without games from one
  // with nothing to count. Row 1 waits for defensive outs instead.
  p.BattingExtra(2).Set(bx::Games, 3);
  special = SpecialDefenseGrid(s, RunsSaved{});
  EXPECT_EQ(special.Cell(0, 1), "0");
  EXPECT_EQ(special.Cell(1, 1), "") << "no defensive outs";

  EXPECT_EQ(CatcherInterferenceLine(s), "");
  p.Fielding(2, 2).Set(fl::Games, 1);
  EXPECT_EQ(CatcherInterferenceLine(s), " Catcher Interference: 0");
}

TEST_F(CardGridsTest, RatingsGrid) {
  p.Set(pl::Age, 27);
  p.Set(pl::Durability, 7);
  // These three ratings are stored around 100 and shown as the distance from it: 90 reads -10, 100
  // reads 0 and 105 reads 5.
  p.Set(pl::StealJumpRating, 90);
  p.Set(pl::BuntSacRating, 100);
  p.Set(pl::BuntHitRating, 105);
  p.Set(pl::BatterType, 104);
  p.Set(pl::BattedBallType, 2);
  p.Set(pl::StarterRating, 2);
  p.Set(pl::CloserRating, 5);
  p.Set(pl::OutfieldArm, 3);
  DisplayGrid g = FullRatingsGrid(s);
  ASSERT_EQ(g.RowCount(), 25);
  EXPECT_EQ(g.Cell(0, 1), "27");
  EXPECT_EQ(g.Cell(1, 1), "7");
  EXPECT_EQ(g.Cell(3, 1), "Fly+/Dead");
  EXPECT_EQ(g.Cell(5, 1), "-10");
  EXPECT_EQ(g.Cell(6, 1), "0");
  EXPECT_EQ(g.Cell(7, 1), "5");
  EXPECT_EQ(g.Cell(13, 1), "") << "never pitched";
  EXPECT_EQ(g.Cell(18, 1), "");
  EXPECT_EQ(g.Cell(21, 1), "3");

  // The pitching rows depend on real games pitched. The ratings for starter and closer were stored
  // from the beginning but stayed blank until this line; the outfield arm in row 21 did not need
  // it.
  p.Pitching(1).Set(pt::Games, 30);
  g = FullRatingsGrid(s);
  EXPECT_EQ(g.Cell(14, 1), "Fastball") << "a specialty of 0 reads as 100";
  EXPECT_EQ(p.Get(pl::SpecialtyPitch), 0) << "and is not stored";
  EXPECT_EQ(g.Cell(18, 1), "++");
  EXPECT_EQ(g.Cell(19, 1), "-");
  EXPECT_EQ(g.Cell(20, 1), "");

  s.hideRealStats = true;
  g = FullRatingsGrid(s);
  for (int r = 1; r < 25; ++r) EXPECT_EQ(g.Cell(r, 1), "") << r;
  // The universal durability replaces the player's own and is marked "-Rule". It shows even while
  // the real statistics are hidden, since it is not the player's figure.
  s.universalDurability = 6;
  EXPECT_EQ(FullRatingsGrid(s).Cell(1, 1), "6-Rule");

  // A league-5 player of 1940 takes his derived durability.
  s.hideRealStats = false;
  s.universalDurability = 0;
  p.Set(pl::League, 5);
  p.Set(pl::Year, 1940);
  x.Set(px::TeamGamesDurabilityMark, 199);
  x.Set(px::TeamGamesDurability, 4);
  EXPECT_EQ(FullRatingsGrid(s).Cell(1, 1), "4");
  EXPECT_EQ(p.Get(pl::Durability), 7);
  // Just the league changes here, and the stored 7 returns although the derived 4 is still in the
  // extra record. The derived value replaces the rating on the page without being written into the
  // player.
  p.Set(pl::League, 1);
  EXPECT_EQ(FullRatingsGrid(s).Cell(1, 1), "7");
}

TEST_F(CardGridsTest, BatterAndPitcherTypeTexts) {
  struct Case {
    int type, ball;
    const char* text;
  };
  // Type 100 adds no text of its own, leaving the batted-ball word alone, while other types are
  // joined to it by a slash. Both 0 and 7 read as "Spray".
  for (const Case& c : {Case{100, 0, "Spray"}, Case{100, 2, "Dead"}, Case{101, 1, "GB+/Pull"}, Case{103, 7, "Fly/Spray"}})
    EXPECT_EQ(BatterTypeText(c.type, c.ball), c.text);
  EXPECT_EQ(PitcherTypeText(100), "Standard");
  EXPECT_EQ(PitcherTypeText(101), "GB+++");
  EXPECT_EQ(PitcherTypeText(108), "Fly+++");
  EXPECT_EQ(PitcherTypeText(120), "");
}

TEST_F(CardGridsTest, ClutchEstimate) {
  // No outs: 0, raised by the closers' floors; a floor never lowers.
  struct Case {
    int saves, estimate;
  };
  for (const Case& c : {Case{0, 0}, Case{25, 5}, Case{35, 6}, Case{45, 7}}) {
    p.Pitching(1).Set(pt::Saves, static_cast<std::uint8_t>(c.saves));
    EXPECT_EQ(ClutchEstimate(p), c.estimate) << c.saves;
  }
  // A positive ERA with nothing against him: runs created 0, so 0.
  p.Pitching(1).Set(pt::Saves, 0);
  p.Pitching(1).Set(pt::OutsPitched, 27);
  p.Pitching(1).Set(pt::EarnedRuns, 3);
  EXPECT_EQ(ClutchEstimate(p), 0);
}

TEST_F(CardGridsTest, RatingsHeaderLabels) {
  struct Case {
    const char* what;
    int year, firstBase, leftField, steals, atBats;
    const char* position;
  };
  const Case cases[] = {
      {"a tie keeps the earlier position", 1927, 120, 120, 0, 400, "  First Baseman (0)  "},
      {"no fielding before 1973", 1972, 0, 0, 0, 10, "  Pinch Hitter  "},
      {"no fielding from 1973", 1973, 0, 0, 0, 10, "  Designated Hitter  "},
      {"a runner without at bats", 1980, 0, 0, 11, 0, "Pinch Runner"},
  };
  for (const auto& c : cases) {
    p = records::PlayerRecord{};
    p.Set(pl::Year, c.year);
    p.Fielding(3, 1).Set(fl::Games, static_cast<std::uint8_t>(c.firstBase));
    p.Fielding(7, 1).Set(fl::Games, static_cast<std::uint8_t>(c.leftField));
    p.BattingExtra(1).Set(bx::StolenBases, static_cast<std::uint8_t>(c.steals));
    p.RealBattingTotals().Set(bl::AtBats, static_cast<std::int16_t>(c.atBats));
    EXPECT_EQ(RatingsHeader(s).position, c.position) << c.what;
  }
  p = records::PlayerRecord{};
  p.Fielding(2, 1).Set(fl::Games, 100);
  p.Set(pl::RangeRating, 2, 6);
  EXPECT_EQ(RatingsHeader(s).position, "  Catcher (6)  ");
  // Hiding the real statistics drops the range rating from the label, but the position itself is
  // still picked from the real games.
  s.hideRealStats = true;
  EXPECT_EQ(RatingsHeader(s).position, "  Catcher  ");

  // The two bytes are feet and inches, and the value is the weight. Inches of 12 or more would
  // belong to the next foot, and 12 blanks the whole text, weight included.
  x.Set(px::RatingsEditBytes, 1, 6);
  x.Set(px::RatingsEditBytes, 2, 12);
  x.Set(px::RatingsEditValue, 195);
  EXPECT_EQ(RatingsHeader(s).heightWeight, "") << "12 inches";
  x.Set(px::RatingsEditBytes, 2, 2);
  EXPECT_EQ(RatingsHeader(s).heightWeight, "6-2   195");
  EXPECT_EQ(RatingsHeader(s).contract, "");
  p.Set(pl::ContractYear, 2012);
  EXPECT_EQ(RatingsHeader(s).contract, "Contract Year:2012");
}

}  // namespace
}  // namespace halvar::rosters::card
