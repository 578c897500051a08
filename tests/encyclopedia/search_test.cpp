// The searches: the filter boxes, the totals row, the row caps with their
// raised minimum, and a file that cannot be read.
#include <gtest/gtest.h>

#include "encyclopedia/careers.h"
#include "encyclopedia/search.h"
#include "encyclopedia_fixture.h"
#include "league/files/names.h"

namespace halvar::encyclopedia {
namespace {

using testing::AppendImage;
using testing::MakeSeason;
using testing::MakeTeam;
using testing::SeasonSpec;

// The statistic names and the standard report layouts, as at start-up: the
// season grids take their headers from them.
void LoadLayouts() {
  league::LoadStatCategoryNames();
  league::LoadReportCategoryNames();
}

std::string Seasons(const std::vector<SeasonSpec>& seasons) {
  std::string bytes;
  for (const auto& s : seasons) AppendImage(bytes, MakeSeason(s));
  return bytes;
}

TEST(PlayerSeasonSearch, HeadersFollowTheExpandedLayouts) {
  LoadLayouts();
  const std::string file = Seasons({{.last = "Ruth", .atBats = 540, .hits = 192, .homeRuns = 60, .games = 151}});
  SearchPanel batting;
  auto r = SeasonDisplayPlayer(file, batting);
  const std::vector<std::string> head = {"Batting", "", "", "", "    G", "   PA", "   AB", "    H", "  2B", "  3B", "  HR", "   TB",
                                         "    R", "  RBI", "   BB", "    K", "Hb", "  SH", "  SF", "  SB", "  CS", "  Avg",
                                         "  OB", "  Slg", " OPS"};
  EXPECT_EQ(r.grid.cells[0], head);
  EXPECT_EQ(r.grid.widths[4], 540);
  EXPECT_EQ(r.grid.widths[8], 470);
  EXPECT_EQ(r.grid.widths[16], 350);
  SearchPanel pitching{.report = ReportKind::Pitching};
  const std::string arms = Seasons({{.last = "Ace", .pitcherGames = 30, .outs = 300}});
  r = SeasonDisplayPlayer(arms, pitching);
  EXPECT_EQ(r.grid.At(0, 7), "      IP");
  EXPECT_EQ(r.grid.widths[7], 650);
  EXPECT_EQ(r.grid.At(0, 20), "  Pct");
  EXPECT_EQ(r.grid.widths[20], 575);
  EXPECT_EQ(r.grid.widths[5], 550);

  // An edited layout renames its column; the value under it stays.
  auto& setup = league::League().setup.GameSetup;
  const auto column = records::game_setup::ReportLayoutColumn(1, 3);
  const auto before = setup.Get(column);
  setup.Set(column, std::int16_t{15});
  league::League().names.StatNames[15] = "Avrg";
  r = SeasonDisplayPlayer(file, batting);
  EXPECT_EQ(r.grid.At(0, 6), " Avrg");
  EXPECT_EQ(r.grid.widths[6], 470);
  EXPECT_EQ(r.grid.At(1, 6), "540");
  setup.Set(column, before);
  league::LoadStatCategoryNames();
}

TEST(PlayerSeasonSearch, AnEmptyFileListsNothing) {
  SearchPanel panel;
  const auto r = SeasonDisplayPlayer("", panel);
  EXPECT_EQ(r.grid.Rows(), 1);
  EXPECT_EQ(r.label, " 0 Records Found. ");
}

TEST(PlayerSeasonSearch, AFileThatCannotBeReadSaysSoAndListsNothing) {
  SearchPanel panel;
  const auto r = SeasonDisplayPlayer(Seasons({{.last = "Ruth", .atBats = 500}}), panel, false);
  EXPECT_TRUE(r.readFailed);
  EXPECT_EQ(r.grid.Rows(), 1);
  EXPECT_TRUE(r.found.empty());
  EXPECT_NE(r.label.find("could not be read"), std::string::npos);
}

TEST(PlayerSeasonSearch, FilterBoxes) {
  const std::string file = Seasons({{.last = "Ruth", .year = 1927, .atBats = 540, .hits = 192},
                                    {.last = "Rumsey", .year = 1930, .atBats = 300, .hits = 60},
                                    {.last = "Gehrig", .year = 1927, .atBats = 584, .hits = 218},
                                    {.last = "NoBat", .year = 1927, .atBats = 0},
                                    {.last = "Gone", .team = 0, .atBats = 100},
                                    {.last = "Free", .team = 99, .atBats = 100}});
  struct Case { const char* what; SearchPanel panel; int rows; };
  const Case cases[] = {
      {"every season with an at-bat and a team", {}, 3},
      {"a last name's start, either case", {.last = "ru"}, 2},
      {"a last year that is no number drops everything", {.lastYear = "x"}, 0},
      {"a first year that is no number drops nothing", {.firstYear = "x"}, 3},
      {"years", {.firstYear = "1928"}, 1},
      {"an average of 300 is .300", {.avg = "300"}, 2},
      {"an average of 1 is 1.000", {.avg = "1"}, 0},
      {"a walks minimum counts a pitcher's walks", {.bb = "1"}, 0},
  };
  for (auto c : cases) {
    const auto r = SeasonDisplayPlayer(file, c.panel);
    EXPECT_EQ(r.grid.Rows() - 1, c.rows) << c.what;
  }
  SearchPanel avg{.avg = "300"};
  SeasonDisplayPlayer(file, avg);
  EXPECT_EQ(avg.avg, ".300");

  // A chosen position's games box becomes 1, and the average box is read as
  // thousandths, only once a season reaches those tests.
  const std::string fielders = Seasons({{.last = "Right", .atBats = 10, .hits = 5, .fieldingPosition = 9, .fieldingGames = 5}});
  SearchPanel none{.position = 8, .avg = "300"};
  EXPECT_EQ(SeasonDisplayPlayer(fielders, none).grid.Rows(), 1);
  EXPECT_EQ(none.fldG, "");
  EXPECT_EQ(none.avg, "300");
  SearchPanel right{.position = 9, .avg = "300"};
  EXPECT_EQ(SeasonDisplayPlayer(fielders, right).grid.Rows(), 2);
  EXPECT_EQ(right.fldG, "1");
  EXPECT_EQ(right.avg, ".300");
}

// The rows' averages are the stat lines' own: the real set's come from the
// player's real totals, whatever his lines by hand add up to.
TEST(PlayerSeasonSearch, RealAveragesAreThoseOfTheRealTotals) {
  LoadLayouts();
  namespace bl = records::batting_line;
  auto batter = MakeSeason({.last = "Ruth", .atBats = 500, .hits = 150});
  batter.RealBattingTotals().Set(bl::AtBats, 500);
  batter.RealBattingTotals().Set(bl::Hits, 160);
  auto pitcher = MakeSeason({.last = "Ace", .pitcherGames = 30, .outs = 300, .earnedRuns = 40});
  pitcher.PitchingAllowedVsRight(1).Set(bl::AtBats, 400);
  pitcher.PitchingAllowedVsRight(1).Set(bl::Hits, 100);
  pitcher.RealPitchingTotals().Set(bl::AtBats, 400);
  pitcher.RealPitchingTotals().Set(bl::Hits, 120);
  std::string file;
  AppendImage(file, batter);
  AppendImage(file, pitcher);
  SearchPanel batting;
  auto r = SeasonDisplayPlayer(file, batting);
  ASSERT_EQ(r.grid.Rows(), 2);
  EXPECT_EQ(r.grid.At(1, 7), "150");   // hits by hand
  EXPECT_EQ(r.grid.At(1, 21), ".320");  // 160 real hits in 500
  EXPECT_EQ(r.grid.At(1, 23), ".320");
  SearchPanel pitching{.report = ReportKind::Pitching};
  r = SeasonDisplayPlayer(file, pitching);
  ASSERT_EQ(r.grid.Rows(), 2);
  EXPECT_EQ(r.grid.At(1, 8), "100");
  EXPECT_EQ(r.grid.At(1, 23), ".300");  // 120 real hits against in 400
  EXPECT_EQ(r.grid.At(1, 7), "100.0");
  EXPECT_EQ(r.grid.At(1, 24), "3.60");
  // The replay set's averages are its lines by hand.
  SearchPanel replay{.statSet = 2};
  EXPECT_EQ(SeasonDisplayPlayer(file, replay).grid.At(1, 21), ".300");
}

// A season whose two hands add up past a field's width in a tested figure
// is dropped; so is one whose nine times earned runs pass 16 bits, once an
// ERA maximum asks for it. One where only a shown figure does is listed with
// that cell, and those of the stat line that ended on it, empty.
TEST(PlayerSeasonSearch, SeasonsWhoseSumsOverflowAreDropped) {
  namespace bl = records::batting_line;
  auto wide = MakeSeason({.last = "Wide", .atBats = 500, .hits = 150});
  wide.BattingVsLeft(1).Set(bl::Doubles, 100);
  wide.BattingVsRight(1).Set(bl::Doubles, 200);
  auto fits = MakeSeason({.last = "Fits", .atBats = 500, .hits = 150});
  fits.BattingVsLeft(1).Set(bl::Doubles, 100);
  fits.BattingVsRight(1).Set(bl::Doubles, 155);
  const auto arm = MakeSeason({.last = "Arm", .atBats = 10, .pitcherGames = 30, .outs = 3000, .earnedRuns = 4000});
  std::string file;
  for (const auto& r : {wide, fits, arm}) AppendImage(file, r);
  SearchPanel all;
  auto r = SeasonDisplayPlayer(file, all);
  ASSERT_EQ(r.grid.Rows(), 3);
  EXPECT_EQ(r.grid.At(1, 0), "Fits,");
  EXPECT_EQ(r.grid.At(1, 8), "255");
  EXPECT_EQ(r.grid.At(2, 0), "Arm,");
  // 36000 / 1000 innings would be 36.00, under the maximum, but is never reached.
  SearchPanel era{.era = "99"};
  EXPECT_EQ(SeasonDisplayPlayer(file, era).grid.Rows(), 1);

  auto walks = MakeSeason({.last = "Walks", .atBats = 500, .hits = 150});
  walks.BattingVsLeft(1).Set(bl::Walks, 20000);
  walks.BattingVsRight(1).Set(bl::Walks, 20000);
  auto hit = MakeSeason({.last = "Hit", .pitcherGames = 30, .outs = 300, .earnedRuns = 40});
  hit.PitchingAllowedVsLeft(1).Set(bl::Hits, 20000);
  hit.PitchingAllowedVsRight(1).Set(bl::Hits, 20000);
  for (const auto& rec : {walks, hit}) AppendImage(file, rec);
  auto rowOf = [](const SearchResult& found, const std::string& name) {
    for (int row = 1; row < found.grid.Rows(); ++row)
      if (found.grid.At(row, 0) == name) return row;
    return -1;
  };
  r = SeasonDisplayPlayer(file, all);
  const int w = rowOf(r, "Walks,");
  ASSERT_GT(w, 0);
  EXPECT_EQ(r.grid.At(w, 7), "150");
  for (int c : {5, 14, 21, 22, 23, 24}) EXPECT_EQ(r.grid.At(w, c), "") << c;
  SearchPanel pitching{.report = ReportKind::Pitching};
  r = SeasonDisplayPlayer(file, pitching);
  const int h = rowOf(r, "Hit,");
  ASSERT_GT(h, 0);
  EXPECT_EQ(r.grid.At(h, 10), "40");
  // The innings too: the line that ended short left the one before it.
  for (int c : {7, 8, 22, 23, 24}) EXPECT_EQ(r.grid.At(h, c), "") << c;
}

TEST(PlayerSeasonSearch, ReplaySeasonsOfOnePlayerEndInATotalsRow) {
  LoadLayouts();
  const std::string file = Seasons({{.last = "Ace", .year = 1927, .pitcherGames = 30, .outs = 100, .earnedRuns = 10},
                                    {.last = "Ace", .year = 1928, .pitcherGames = 30, .outs = 150, .earnedRuns = 20},
                                    {.last = "Ace", .year = 1929, .pitcherGames = 30, .outs = 120, .earnedRuns = 30}});
  SearchPanel panel{.report = ReportKind::Pitching, .statSet = 2};
  const auto r = SeasonDisplayPlayer(file, panel);
  ASSERT_EQ(r.grid.Rows(), 5);
  const auto& tot = r.grid.cells.back();
  EXPECT_TRUE(IsTotalsRow(tot));
  EXPECT_EQ(tot[4], "90");
  EXPECT_EQ(tot[7], "123.1");  // 370 outs
  EXPECT_EQ(tot[24], "4.38");  // 60 earned runs over 123 1/3 innings
  SearchPanel real{.report = ReportKind::Pitching, .statSet = 1};
  EXPECT_FALSE(IsTotalsRow(SeasonDisplayPlayer(file, real).grid.cells.back()));
}

TEST(PlayerSeasonSearch, TenThousandRowsRaiseTheAtBatsMinimumAndStartAgain) {
  std::vector<SeasonSpec> seasons;
  for (int i = 0; i < 12000; ++i) seasons.push_back({.last = "Many", .first = std::to_string(i), .atBats = 1 + i % 120});
  const std::string file = Seasons(seasons);
  SearchPanel panel;
  std::vector<std::string> captions;
  const auto r = [&] {
    const SearchCaptions heard([&](const std::string& c) { captions.push_back(c); });
    return SeasonDisplayPlayer(file, panel);
  }();
  EXPECT_TRUE(r.minimumRaised);
  EXPECT_EQ(panel.ab, "50");
  // Told once for each raise, while the search starts again.
  EXPECT_FALSE(captions.empty());
  for (const auto& c : captions) EXPECT_EQ(c, " Searching Encyclopedia, Adjusting Search Minimum.. ");
  EXPECT_LT(r.FoundCount(), kSeasonRowCap);
  EXPECT_TRUE(r.labelRed);
  EXPECT_EQ(r.label, " " + std::to_string(r.FoundCount()) + " Records Displayed (Max 10K). Displaying players with 50 AB. ");
  // A raise adds its step to the box's value as it stands, a fraction too.
  SearchPanel part{.ab = "10.5"};
  const auto raised = SeasonDisplayPlayer(file, part);
  EXPECT_EQ(part.ab, "60.5");
  EXPECT_EQ(raised.label, " " + std::to_string(raised.FoundCount()) + " Records Displayed (Max 10K). Displaying players with 60.5 AB. ");
  // Record numbers past 32767 are kept too.
  std::vector<SeasonSpec> more(33000, {.last = "Deep", .atBats = 0});
  more.push_back({.last = "Last", .atBats = 10});
  SearchPanel p2;
  const auto deep = SeasonDisplayPlayer(Seasons(more), p2);
  ASSERT_EQ(deep.FoundCount(), 1);
  EXPECT_EQ(deep.found[0], 33001);
}

TEST(TeamSeasonSearch, OneYearOfReplayBattingEndsInATotalsRowSortedByYear) {
  std::string teams;
  AppendImage(teams, MakeTeam("Zeta", "ZZZ", 1927, 80, 74));
  AppendImage(teams, MakeTeam("Alpha", "AAA", 1927, 74, 80));
  AppendImage(teams, MakeTeam("Empty", "EEE", 1927, 0, 0));  // no games: skipped
  SearchPanel panel{.report = ReportKind::Team, .statSet = 2};
  const auto r = SeasonDisplayTeam(teams, panel);
  ASSERT_EQ(r.grid.Rows(), 3);  // the team kind has no totals row
  EXPECT_EQ(r.grid.At(1, 2), "AAA");
  EXPECT_EQ(r.label, " 2 Records Found ");
}

// The team kinds' Batting and Pitching headers come from the expanded
// layouts as the player search's do: the defaults read as the standard
// grid, and an edited layout renames the column, its width going by the name.
TEST(TeamSeasonSearch, HeadersFollowTheExpandedLayouts) {
  LoadLayouts();
  std::string teams;
  AppendImage(teams, MakeTeam("Alpha", "AAA", 1927, 74, 80));
  SearchPanel batting{.report = ReportKind::Batting, .statSet = 2};
  auto r = SeasonDisplayTeam(teams, batting);
  const std::vector<std::string> battingHead = {
      "", "Batting", "", "", "     G", "    PA", "    AB", "     H", "    2B", "    3B", "    HR", "    TB", "     R",
      "   RBI", "    BB", "     K", " Hbp", "    SH", "    SF", "    SB", "    CS", "  Avg", "  OB", "  Slg", " OPS"};
  EXPECT_EQ(r.grid.cells[0], battingHead);
  SearchPanel pitching{.report = ReportKind::Pitching, .statSet = 2};
  r = SeasonDisplayTeam(teams, pitching);
  const std::vector<std::string> pitchingHead = {
      "", "Pitching", "", "", "    G", "   GS", "   CG", "     IP", "    H", "    R", "   ER", "   HR", "   SH",
      "   SF", "   HP", "   BB", "    K", "   IB", "    W", "    L", "  Pct", "   Sv", " WHIP", "  Avg", "  ERA"};
  EXPECT_EQ(r.grid.cells[0], pitchingHead);
  EXPECT_EQ(r.grid.widths[5], 0) << "GS hidden";
  EXPECT_EQ(r.grid.widths[7], 650);
  EXPECT_EQ(r.grid.widths[20], 575);

  auto& setup = league::League().setup.GameSetup;
  const auto battingColumn = records::game_setup::ReportLayoutColumn(1, 3);
  const auto pitchingColumn = records::game_setup::ReportLayoutColumn(3, 2);
  const auto battingBefore = setup.Get(battingColumn), pitchingBefore = setup.Get(pitchingColumn);
  const auto& names = league::League().names.StatNames;
  const auto era = static_cast<std::int16_t>(std::find(names.begin(), names.end(), "ERA") - names.begin());
  ASSERT_LT(static_cast<std::size_t>(era), names.size());
  setup.Set(battingColumn, std::int16_t{15});
  setup.Set(pitchingColumn, era);
  league::League().names.StatNames[15] = "Avrg";
  r = SeasonDisplayTeam(teams, batting);
  EXPECT_EQ(r.grid.At(0, 6), "   Avrg") << "a name past three letters after the three blanks";
  r = SeasonDisplayTeam(teams, pitching);
  EXPECT_EQ(r.grid.At(0, 5), "   ERA");
  EXPECT_EQ(r.grid.widths[5], 575) << "the hidden GS column is now ERA's";
  setup.Set(battingColumn, battingBefore);
  setup.Set(pitchingColumn, pitchingBefore);
  league::LoadStatCategoryNames();
}

// The pitching kind's GS cell (a hidden column the totals, the reports and
// the export still read) is the set's stored starts, not its decisions.
TEST(TeamSeasonSearch, PitchingStartsAreTheStoredOnes) {
  std::string teams;
  auto t = MakeTeam("Alpha", "AAA", 1927, 74, 80);
  t.TeamPitching(2).Set(records::team_pitching::GamesStarted, std::int16_t{151});
  t.TeamPitching(2).Set(records::team_pitching::Wins, std::int16_t{74});
  t.TeamPitching(2).Set(records::team_pitching::Losses, std::int16_t{80});
  AppendImage(teams, t);
  AppendImage(teams, MakeTeam("Zeta", "ZZZ", 1927, 80, 74));
  SearchPanel panel{.report = ReportKind::Pitching, .statSet = 2};
  const auto r = SeasonDisplayTeam(teams, panel);
  ASSERT_EQ(r.grid.Rows(), 4);
  EXPECT_EQ(r.grid.At(1, 5), "151");
  EXPECT_EQ(r.grid.At(2, 5), "0");
  EXPECT_EQ(r.grid.At(3, 2), "TOT");
  EXPECT_EQ(r.grid.At(3, 5), "151");
}

// An average typed in thousandths is rewritten by the first record that
// reaches its test: a search that reaches none leaves the box as typed. The
// career search rewrites a plain number only and uses the leading number of
// any other text as it stands.
TEST(AverageBox, RewrittenOnlyWhenARecordReachesIt) {
  std::string teams;
  AppendImage(teams, MakeTeam("Alpha", "AAA", 1927, 74, 80));
  SearchPanel none{.report = ReportKind::Team, .avg = "300"};
  SeasonDisplayTeam("", none);
  EXPECT_EQ(none.avg, "300");
  SearchPanel reached{.report = ReportKind::Team, .avg = "300"};
  SeasonDisplayTeam(teams, reached);
  EXPECT_EQ(reached.avg, ".300");

  std::string bytes;
  AppendImage(bytes, MakeSeason({.last = "Hitter", .atBats = 10, .hits = 4, .games = 5}));
  const std::string careers = CareerFileBytes(BuildCareers(bytes).lines);
  struct Case {
    const char* typed;
    const char* after;
    int found;
  };
  for (const Case& c : {Case{"300", ".300", 1}, Case{"300abc", "300abc", 0}, Case{"1", "1", 0}}) {
    SearchPanel panel{.avg = c.typed};
    const auto r = CareerDisplay(careers, panel);
    EXPECT_EQ(panel.avg, c.after) << c.typed;
    EXPECT_EQ(r.FoundCount(), c.found) << c.typed;
  }
  SearchPanel empty{.avg = "300"};
  CareerDisplay("", empty);
  EXPECT_EQ(empty.avg, "300");
}

TEST(CareerSearch, HeadersFollowTheLayoutsAndCatchersShowPassedBalls) {
  LoadLayouts();
  std::string bytes;
  AppendImage(bytes, MakeSeason({.last = "Cat", .atBats = 10, .games = 5, .pitcherGames = 2, .outs = 9,
                                 .fieldingPosition = 2, .fieldingGames = 5}));
  auto lines = BuildCareers(bytes).lines;
  ASSERT_EQ(lines.size(), 1u);
  lines[0].Set(records::career_line::PassedBalls, std::int16_t{7});
  const std::string careers = CareerFileBytes(lines);
  SearchPanel batting;
  auto r = CareerDisplay(careers, batting);
  EXPECT_EQ(r.grid.At(0, 2), "    G");
  EXPECT_EQ(r.grid.At(0, 11), "  RBI");
  EXPECT_EQ(r.grid.At(0, 14), "  Hbp");
  EXPECT_EQ(r.grid.At(0, 19), "   DP");
  EXPECT_EQ(r.grid.At(0, 20), " Avg");
  SearchPanel pitching{.report = ReportKind::Pitching};
  r = CareerDisplay(careers, pitching);
  EXPECT_EQ(r.grid.At(0, 5), "    IP");
  EXPECT_EQ(r.grid.widths[5], 700);
  EXPECT_EQ(r.grid.At(0, 18), " Pct");
  SearchPanel fielding{.report = ReportKind::Fielding};
  r = CareerDisplay(careers, fielding);
  ASSERT_EQ(r.grid.Rows(), 2);
  EXPECT_EQ(r.grid.At(1, 2), "  C");
  EXPECT_EQ(r.grid.At(1, 11), "7");
}

TEST(CareerSearch, ListsCareersAndStopsAtItsCap) {
  std::vector<SeasonSpec> seasons;
  for (int i = 0; i < 14100; ++i) seasons.push_back({.last = "C" + std::to_string(i), .atBats = 10, .games = 5});
  std::string bytes;
  for (const auto& s : seasons) AppendImage(bytes, MakeSeason(s));
  const std::string careers = CareerFileBytes(BuildCareers(bytes).lines);
  SearchPanel panel;
  const auto r = CareerDisplay(careers, panel);
  EXPECT_EQ(r.FoundCount(), kCareerRowCap);
  EXPECT_EQ(r.label, " Display Is Limited To 14,000 Records. Please Refine Your Search. ");
  SearchPanel one{.last = "C1409"};
  const auto few = CareerDisplay(careers, one);
  EXPECT_EQ(few.FoundCount(), 11);  // C1409 and C14090..C14099
  EXPECT_EQ(few.grid.At(1, 2), "5");
}

}  // namespace
}  // namespace halvar::encyclopedia
