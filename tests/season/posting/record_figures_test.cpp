// The record book's figures of a slot: which categories are looked at, where
// a line's walk starts, the season averages and ERA against their
// qualifying marks, and the club's streaks and ERA.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/playoffs.h"
#include "records/league_rules_record.h"
#include "records/playoff_record.h"
#include "records/stat_lines.h"
#include "season/posting/posting_internal.h"
#include "season/posting/record_figures.h"
#include "support/fresh_state.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
constexpr int kReplay = records::stat_set::kReplay;
// The numbers index both the category name table and the figures; kUnread gets a name like the
// others but lies outside the ranges the walk covers, so it must not turn up among the player
// categories.
constexpr int kAverage = 1, kHomeRuns = 2, kUnread = 60, kEra = 100, kWildPitches = 128;

// Every test starts from a regular-season game with club 3 in slot 1, club 4 in slot 2, and club 3
// having played all 100 games of a 100-game season; a test that needs other marks calls Games
// again.
class RecordFiguresTest : public halvar::testing::FreshStateTest {
 protected:
  RecordFiguresTest() {
    auto& names = league::League().names.RecordCategoryNames;
    names[kAverage] = "Batting Average";
    names[kHomeRuns] = "HOME RUNS";
    names[kUnread] = "HITS";
    names[kEra] = "ERA";
    names[kWildPitches] = "WILD PITCHES";
    names[301] = "WINNING STREAK";
    names[302] = "LOSING STREAK";
    names[303] = "ERA";
    engine::TheGame().Today.playoff = false;
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 4;
    Games(100, 100);
  }

  // Games played are stored only as wins plus losses, so the losses take the odd game: 99 gives 49
  // and 50.
  static void Games(int played, int season) {
    league::League().rules.LeagueRules.Set(records::league_rules::SeasonGames, season);
    Club(3).Set(records::team::Wins, played / 2);
    Club(3).Set(records::team::Losses, played - played / 2);
  }
  // The record is the slot's own and is cleared on each call, so a loop can reuse one place
  // without figures left from the case before. The single game marks him as having appeared even
  // with no at-bats.
  static records::PlayerRecord& Man(int place) {
    auto& p = Player(1, place);
    p.Clear();
    p.Set(records::player::TeamNumber, 3);
    p.BattingExtra(kReplay).Set(be::Games, 1);
    return p;
  }
  // The position among the walked categories, or -1 when the category is not walked.
  static int Index(const RecordFigures& f, int category) {
    const auto& c = f.playerCategories;
    const auto it = std::find(c.begin(), c.end(), category);
    return it == c.end() ? -1 : static_cast<int>(it - c.begin());
  }
  // The first season line's value in a category.
  static int SeasonValue(const RecordFigures& f, int category) {
    // The values run category by category with one entry per season line, so a category's first
    // line sits at its position times the line count. With one line, an absent category becomes a
    // huge index and at() throws instead of reading a wrong value.
    const int k = Index(f, category);
    return f.season.values.at(static_cast<std::size_t>(k) * f.season.lines.size());
  }
  static int TeamSeason(const RecordFigures& f, int category) {
    for (const TeamFigure& t : f.team)
      if (t.category == category) return t.season;
    // Tells a missing figure apart from a real 0, which the winning streak below expects.
    return -1;
  }
};

TEST_F(RecordFiguresTest, OnlyTheNamedCategoriesOfTheCheckedRangesAreWalked) {
  Man(1);
  const RecordFigures f = SlotRecordFigures(1);
  EXPECT_EQ(f.playerCategories, (std::vector<std::int16_t>{kAverage, kHomeRuns, kEra, kWildPitches}));
}

TEST_F(RecordFiguresTest, ALineWalksFromTheBattingCategoriesOnlyWhenHeBattedOrStole) {
  struct Case {
    const char* what;
    int atBats, steals;
    std::size_t first;
  };
  // The third man starts at 2 because average and home runs hold positions 0 and 1 of the walked
  // categories; his walk begins at ERA.
  const Case cases[] = {
      {"batted", 3, 0, 0},
      {"a pinch runner who stole", 0, 1, 0},
      {"a pinch runner who did not", 0, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& p = Man(1);
    p.BattingVsLeft(kReplay).Set(bl::AtBats, c.atBats);
    p.BattingExtra(kReplay).Set(be::StolenBases, c.steals);
    const RecordFigures f = SlotRecordFigures(1);
    ASSERT_EQ(f.players.size(), 1u);
    EXPECT_EQ(f.players[0].first, c.first);
  }
}

TEST_F(RecordFiguresTest, SeasonAveragesAndEraQualifyByTheClubsGames) {
  struct Case {
    const char* what;
    int games, season, atBats, hits, walks, outs, earned;
    int average, era;
  };
  // Plate appearances here are at-bats plus walks, and must exceed 3.1 a game: 300 + 10 misses at
  // 100 games, 300 + 11 gives 90 / 300 = 300. An ERA is kept as 9999 less its hundredths, so a
  // lower ERA scores higher: 47 x 9 / 180 innings = 2.35, 9999 - 235 = 9764. A figure that does
  // not qualify is 0, as is an ERA of 100.8 (112 x 9 / 10).
  const Case cases[] = {
      {"310 plate appearances in 100 games are not over 3.1", 100, 100, 300, 90, 10, 540, 47, 0, 9764},
      {"311 are", 100, 100, 300, 90, 11, 540, 47, 300, 9764},
      {"an ERA of 100 or more", 10, 10, 40, 10, 0, 30, 112, 250, 0},
      {"an ERA of 3.125 is written 3.13", 100, 100, 300, 90, 11, 4320, 500, 300, 9686},
      {"fewer innings than games", 100, 100, 300, 90, 11, 297, 10, 300, 0},
      {"before the season's games are reached", 99, 100, 300, 90, 11, 540, 47, 0, 0},
      {"a season of no set length never qualifies", 100, 0, 300, 90, 11, 540, 47, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Games(c.games, c.season);
    auto& p = Man(1);
    auto line = p.BattingVsRight(kReplay);
    line.Set(bl::AtBats, c.atBats);
    line.Set(bl::Hits, c.hits);
    line.Set(bl::Walks, c.walks);
    p.Pitching(kReplay).Set(pl::OutsPitched, c.outs);
    p.Pitching(kReplay).Set(pl::EarnedRuns, c.earned);
    p.Pitching(kReplay).Set(pl::Games, 1);
    const RecordFigures f = SlotRecordFigures(1);
    EXPECT_EQ(SeasonValue(f, kAverage), c.average);
    EXPECT_EQ(SeasonValue(f, kEra), c.era);
  }
}

TEST_F(RecordFiguresTest, TheClubsStreaksAndEra) {
  struct Case {
    const char* what;
    int earned, outs, code;
  };
  // In the first case 2423 hundredths leave 9999 - 2423 = 7576; uncapped, 3600 runs would give
  // 24.92 and 7507.
  const Case cases[] = {
      // The earned runs are read as at most 3500: 3500 x 9 / 1300 = 24.23.
      {"earned runs over the cap", 3600, 3900, 7576},
      // 9999 - 312.5 = 9686.5: the difference goes to the even neighbour.
      {"an ERA of 3.125", 500, 4320, 9686},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Games(1, 0);  // a season of no set length: one game qualifies the club
    auto& club = Club(3);
    // A negative streak counts losses: it fills category 302 with 4 and leaves 301 at 0.
    club.Set(records::team::Streak, -4);
    auto pitching = club.TeamPitching(records::team::kReplaySet);
    pitching.Set(records::team_pitching::EarnedRuns, c.earned);
    pitching.Set(records::team_pitching::OutsPitched, c.outs);
    const RecordFigures f = SlotRecordFigures(1);
    EXPECT_EQ(TeamSeason(f, 301), 0);
    EXPECT_EQ(TeamSeason(f, 302), 4);
    EXPECT_EQ(TeamSeason(f, 303), c.code);
    EXPECT_EQ(pitching.Get(records::team_pitching::EarnedRuns), c.earned) << "the club's figure is left";
  }
}

// The same man is in the slot for both halves, so the empty list in the first comes from the
// bracket's setting and not from a lack of lines.
TEST_F(RecordFiguresTest, APlayoffGameTakesTheBookOnlyWhenItsPlayoffSaysSo) {
  engine::TheGame().Today.playoff = true;
  Man(1);
  auto& playoffs = league::League().playoffs;
  playoffs.CurrentBracket = 0;
  playoffs.PlayoffTable[0].Set(records::playoff::UpdateRecords, 0);
  EXPECT_FALSE(SlotRecordFigures(1).takesGame);
  EXPECT_TRUE(SlotRecordFigures(1).players.empty());
  playoffs.PlayoffTable[0].Set(records::playoff::UpdateRecords, 1);
  EXPECT_TRUE(SlotRecordFigures(1).takesGame);
  EXPECT_EQ(SlotRecordFigures(1).players.size(), 1u);
}

}  // namespace
}  // namespace halvar::season
