#include "opening/page_layout.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/files.h"

namespace halvar::opening {
namespace {

namespace team = records::team;
namespace gsr = records::game_score;

constexpr int kWidth = 7620;
constexpr int kHeight = 8957;

// Three clubs in the first division and two in the fifth, a week played, and
// two games of the week in the grid.
struct SmallLeague {
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(81);
  std::vector<records::ScheduleGameRecord> schedule = std::vector<records::ScheduleGameRecord>(1);
  StandingsInput in;

  SmallLeague() {
    struct Club {
      int number;
      const char* city;
      const char* code;
      int wins, losses;
    };
    for (const Club& c : {Club{1, "Harrowgate", "HAR", 5, 2}, Club{2, "Pell River", "PEL", 4, 3},
                          Club{3, "Quarrenby", "QUA", 2, 5}, Club{41, "Oskana", "OSK", 3, 4},
                          Club{42, "Tarnvale", "TAR", 4, 3}}) {
      auto& r = clubs[static_cast<std::size_t>(c.number)];
      r.Set(team::Active, 1);
      r.Set(team::City, c.city);
      r.Set(team::Abbreviation, c.code);
      r.Set(team::Wins, c.wins);
      r.Set(team::Losses, c.losses);
      r.Set(team::BackgroundColor, 0x00205B);
      r.Set(team::ForegroundColor, 0xFFFFFF);
      const int d = (c.number + 9) / 10;
      in.division[static_cast<std::size_t>(c.number)] = d;
      ++in.divisionTeamCount[static_cast<std::size_t>(d)];
    }
    in.divisionNames[1] = "Coast";
    in.divisionNames[5] = "Plains";
    in.favourite[3] = true;
    in.magicChoice = 4;
    in.clubs = clubs;
    in.schedule = schedule;
  }
};

std::vector<records::GameScoreRecord> Scores() {
  std::vector<records::GameScoreRecord> scores(3);
  for (int n : {1, 2}) {
    auto& s = scores[static_cast<std::size_t>(n)];
    s.Set(gsr::VisitorTeam, n);
    s.Set(gsr::HomeTeam, 41);
    s.Set(gsr::Month, 4);
    s.Set(gsr::Day, 10 + n);
    s.Set(gsr::TeamTotals, 1, 2 + n);
    s.Set(gsr::TeamTotals, 2, 4);
    s.Set(gsr::Innings, 9);
    s.Set(gsr::BoxFileName, "BOX" + std::to_string(n));
    s.Set(gsr::Headline, "A game of the week");
  }
  return scores;
}

const std::array<std::string, 13> kMonths = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The league's panel with the recent games in its grid.
PanelLayout RecentGamesPanel(const SmallLeague& league) {
  const auto scores = Scores();
  return LayoutNewsPanel(BuildStandings(league.in), PlayedGamesGrid(GamesView::Recent, scores, league.clubs, kMonths),
                         league.clubs, kWidth, kHeight);
}

TEST(NewsPanel, MatchesItsGoldenDump) {
  SmallLeague league;
  const Standings standings = BuildStandings(league.in);
  const auto scores = Scores();
  const GamesGrid grid = PlayedGamesGrid(GamesView::Headlines, scores, league.clubs, kMonths);
  const std::string dump = DumpPanel(LayoutNewsPanel(standings, grid, league.clubs, kWidth, kHeight));
  const std::string golden = HALVAR_SOURCE_DATA "/../tests/opening/golden/small_panel.txt";
  // HALVAR_WRITE_GOLDEN=1 writes the dump afresh, to be looked at before it is committed.
  if (std::getenv("HALVAR_WRITE_GOLDEN")) std::ofstream(golden, std::ios::binary) << dump;
  const auto expected = platform::ReadWholeFile(golden);
  ASSERT_TRUE(expected.has_value()) << golden;
  EXPECT_EQ(dump, *expected);
}

TEST(NewsPanel, ClicksReachTheClubOrTheBox) {
  SmallLeague league;
  const PanelLayout layout = RecentGamesPanel(league);
  int clubRows = 0;
  for (const PageLabel& l : layout.labels) {
    if (l.link == LabelLink::Club && l.text.find("Pell River") != std::string::npos) {
      const PageLabel* hit = LabelAt(layout, l.place.left + 20, l.place.top + 100);
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->key, 2);
      ++clubRows;
    }
    if (l.link == LabelLink::Box) {
      const PageLabel* hit = LabelAt(layout, l.place.left + 20, l.place.top + 100);
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->boxName.rfind("BOX", 0), 0u);
    }
  }
  EXPECT_EQ(clubRows, 1);
  // Two divisions in use: one block a column.
  ASSERT_EQ(layout.frames.size(), 2u);
  EXPECT_EQ(layout.frames[0].left, 169);
  EXPECT_EQ(layout.frames[1].left, 3886);
  EXPECT_EQ(layout.frames[1].top, layout.frames[0].top);
  // Leaders of divisions with games get a logo slot beside the block.
  ASSERT_EQ(layout.logos.size(), 2u);
  EXPECT_EQ(layout.logos[0].club, 1);
  EXPECT_EQ(layout.logos[1].club, 42);
}

// A highlighted club's row keeps its own colours (red on navy among them);
// only text that cannot be told from its fill (navy on navy) gives way.
TEST(NewsPanel, AHighlightedRowsTextReadsOnItsFill) {
  struct Case {
    std::int32_t fore, back, shown;
  };
  for (const Case c : {Case{0x0000FF, 0x592D00, 0x0000FF}, Case{0x00FFFF, 0x592D00, 0x00FFFF},
                       Case{0xFFFFFF, 0x00205B, 0xFFFFFF}, Case{0x592D00, 0x592D00, 0xFFFFFF}}) {
    SmallLeague league;
    league.clubs[3].Set(team::ForegroundColor, c.fore);
    league.clubs[3].Set(team::BackgroundColor, c.back);
    const PanelLayout layout = RecentGamesPanel(league);
    int rowLabels = 0;
    for (const PageLabel& l : layout.labels) {
      if (l.link != LabelLink::Club || l.key != 3) continue;
      ++rowLabels;
      EXPECT_EQ(l.back, static_cast<std::uint32_t>(c.back));
      EXPECT_EQ(l.fore, static_cast<std::uint32_t>(c.shown)) << std::hex << c.fore << " on " << c.back;
    }
    EXPECT_GT(rowLabels, 0);
  }
}

TEST(NewsPanel, AGridWithoutRoomIsHidden) {
  SmallLeague league;
  const auto scores = Scores();
  const PanelLayout layout =
      LayoutNewsPanel(BuildStandings(league.in), PlayedGamesGrid(GamesView::Recent, scores, league.clubs, kMonths),
                      league.clubs, kWidth, 2200);
  EXPECT_EQ(layout.gridPlace.height, 0);
  for (const PageLabel& l : layout.labels) EXPECT_NE(l.link, LabelLink::Box);
}

// Forty games on forty days: more rows than the grid shows, so it scrolls,
// and a first row past the end is kept to the last screenful.
TEST(NewsPanel, TheGridScrollsThroughRowsBelowItsEdge) {
  SmallLeague league;
  std::vector<records::GameScoreRecord> scores(41);
  for (int n = 1; n <= 40; ++n) {
    auto& s = scores[static_cast<std::size_t>(n)];
    s.Set(gsr::VisitorTeam, 1);
    s.Set(gsr::HomeTeam, 2);
    s.Set(gsr::Month, 4 + n / 30);
    s.Set(gsr::Day, 1 + n % 30);
    s.Set(gsr::BoxFileName, "BOX" + std::to_string(n));
  }
  const GamesGrid grid = PlayedGamesGrid(GamesView::Recent, scores, league.clubs, kMonths);
  const Standings standings = BuildStandings(league.in);
  auto firstBox = [](const PanelLayout& layout) {
    for (const PageLabel& l : layout.labels)
      if (l.link == LabelLink::Box) return l.boxName;
    return std::string();
  };
  const PanelLayout top = LayoutNewsPanel(standings, grid, league.clubs, kWidth, kHeight);
  ASSERT_EQ(top.gridRows, 79);  // forty games and the dashes between their dates
  ASSERT_GT(top.gridRowsShown, 0);
  ASSERT_LT(top.gridRowsShown, top.gridRows);
  EXPECT_EQ(top.gridFirstRow, 0);
  EXPECT_EQ(firstBox(top), "BOX40");  // the newest date first

  const PanelLayout down = LayoutNewsPanel(standings, grid, league.clubs, kWidth, kHeight, 1.5, 2);
  EXPECT_EQ(down.gridFirstRow, 2);
  EXPECT_EQ(firstBox(down), "BOX39");  // two rows on: a row of dashes, then the day before
  for (const PageLabel& l : down.labels) {
    if (l.link == LabelLink::Box) {
      EXPECT_LE(l.place.Bottom(), down.gridPlace.Bottom());
    }
  }

  const PanelLayout past = LayoutNewsPanel(standings, grid, league.clubs, kWidth, kHeight, 1.5, 500);
  EXPECT_EQ(past.gridFirstRow, past.gridRows - past.gridRowsShown);
  std::string last;
  for (const PageLabel& l : past.labels)
    if (l.link == LabelLink::Box) last = l.boxName;
  EXPECT_EQ(last, "BOX1");  // the oldest game is on the last screenful
}

}  // namespace
}  // namespace halvar::opening
