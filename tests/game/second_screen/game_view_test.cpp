// The second screen's game view and report tabs on a game of the bundled
// 1927 American League: the cell texts, the count limits applied to the copy
// only, the line score's inning blocks; and a seeded game refreshed on every
// tab after every pitch ends exactly as the same seed without it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "formulas/state.h"
#include "game/second_screen/game_snapshot.h"
#include "game/second_screen/game_view.h"
#include "game/second_screen/report_tabs.h"
#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/current_stat_lines.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "reports/leaders/league_reports.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "season/box/report_text.h"
#include "support/game_fixture.h"
#include "support/state_diff.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::game::second_screen {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }
records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }
void SetDisplayType(int type) {
  league::League().setup.GameSetup.Set(records::game_setup::LineupDisplayType, static_cast<std::uint8_t>(type));
}

class GameViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    formulas::SeedRandom(3);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    for (int k = 0; k < 30 && !G().GameOver; ++k) engine::PlayNextPitch();
    ASSERT_FALSE(G().GameOver);
  }
  testing::SeasonGame season_;
};

TEST_F(GameViewTest, TitlesLineupsAndPitchCounts) {
  SetDisplayType(0);
  const int fs = G().FieldingSide;
  const int pitcher = G().FieldersByPosition[Z(fs)][1];
  league::DailyStatus().PermanentEPC[Z(fs)][Z(pitcher)] = 95;
  league::DailyStatus().ShortRest[Z(fs)][Z(pitcher)] = 1;
  const GameView view = BuildGameView(TakeGameSnapshot());
  ASSERT_TRUE(view.painted);
  for (int side = 1; side <= 2; ++side) {
    const auto& team = league::League().teams.TeamTable[Z(league::Game().SideTeamNumber[Z(side)])];
    EXPECT_EQ(view.side[Z(side)].title, "1927 " + platform::RTrim(team.Get(records::team::City)));
    EXPECT_EQ(view.side[Z(side)].lineup.cells.size(), 11u);
  }
  const auto& lineup = view.side[Z(fs)].lineup;
  EXPECT_EQ(lineup.cells[10][7], "95-s");
  EXPECT_EQ(lineup.cells[10][6], "  EPC");
  const std::string shortName = platform::Trim(Player(fs, pitcher).Get(records::player::ShortName));
  EXPECT_EQ(lineup.cells[10][2], shortName + "-" + std::to_string(G().PitchesThrown[Z(fs)][Z(pitcher)]));
  // The pitcher's batting slot: 'Name P-87'.
  for (int slot = 1; slot <= 9; ++slot)
    if (G().SlotPositions[Z(fs)][Z(slot)] == 1) {
      EXPECT_EQ(lineup.cells[Z(slot)][2], platform::Left(shortName, 12) + " P-" +
                                              std::to_string(G().PitchesThrown[Z(fs)][Z(pitcher)]));
    }
  EXPECT_EQ(lineup.cells[Z(G().BattingSlot[Z(fs)])][0], ">");
  EXPECT_EQ(lineup.cells[0][3], " Ab");
  // The batter's panel on the side at bat, the pitcher's on the other.
  EXPECT_TRUE(view.side[Z(G().BattingSide)].batterPanel);
  EXPECT_FALSE(view.side[Z(fs)].batterPanel);
  EXPECT_EQ(view.side[Z(fs)].nameLine.substr(0, 6), "(" + Player(fs, pitcher).Get(records::player::Throws) + ")   ");
  EXPECT_EQ(view.side[Z(fs)].summary.substr(0, 8), "Pitches:");
  EXPECT_EQ(view.side[Z(G().BattingSide)].summary.substr(0, 4), "L/R ");
  for (const auto& side : {view.side[1], view.side[2]}) EXPECT_EQ(side.panel.cells.size(), 4u);
}

TEST_F(GameViewTest, AveragesAgainstTheOpposingPitchersHand) {
  SetDisplayType(3);
  const int bs = G().BattingSide, fs = G().FieldingSide;
  auto& pitcher = Player(fs, G().FieldersByPosition[Z(fs)][1]);
  const std::string throws = pitcher.Get(records::player::Throws);
  pitcher.Set(records::player::Throws, std::string("L"));
  const auto& team = league::League().teams.TeamTable[Z(league::Game().SideTeamNumber[Z(bs)])];
  const GameView view = BuildGameView(TakeGameSnapshot());
  EXPECT_EQ(view.side[Z(bs)].lineup.cells[0][2], platform::Trim(team.Get(records::team::Abbreviation)) + " vs L");
  EXPECT_EQ(view.side[Z(bs)].lineup.cells[1].size(), 7u);
  pitcher.Set(records::player::Throws, throws);
}

// The bench lists hitters who may still come in, switch hitters first, then
// left and right, best average first; the bullpen left-handers then
// right-handers by earned run average; each row keeps its player.
TEST_F(GameViewTest, BenchAndBullpenListWhoMayComeInInTheirOrder) {
  const GameView view = BuildGameView(TakeGameSnapshot());
  for (int side = 1; side <= 2; ++side) {
    const SideView& v = view.side[Z(side)];
    ASSERT_FALSE(v.bench.cells.empty());
    EXPECT_EQ(v.bench.cells[0][2], "   Bench");
    EXPECT_EQ(v.bullpen.cells[0][2], "   Bullpen");
    EXPECT_GT(v.bench.cells.size(), 1u) << side;
    EXPECT_GT(v.bullpen.cells.size(), 1u) << side;
    for (const auto* grid : {&v.bench, &v.bullpen}) {
      const std::size_t key = grid == &v.bench ? 9 : 8;
      for (std::size_t r = 1; r < grid->cells.size(); ++r) {
        const int p = grid->players[r];
        EXPECT_EQ(grid->cells[r][1], std::to_string(p));
        for (int slot = 1; slot <= 9; ++slot) EXPECT_NE(G().BattingOrder[Z(side)][Z(slot)], p);
        if (r > 1) {
          EXPECT_LE(platform::Val(grid->cells[r - 1][key]), platform::Val(grid->cells[r][key]));
        }
      }
    }
    EXPECT_NE(v.bullpen.players.back(), G().FieldersByPosition[Z(side)][1]);
  }
}

TEST_F(GameViewTest, TheBatterGridsLastColumnsFollowTheSetting) {
  const struct {
    int setting;
    std::vector<std::string> headers;
    bool runsShown;
  } cases[] = {
      {0, {" SB", "  OB%", " Slug"}, true},
      {1, {" BB", "  K", "  OPS"}, true},
      {2, {"  OB%", " Slug", "  OPS"}, false},
      {7, {" SB", "  OB%", " Slug"}, true},  // beyond the settings: as the first
  };
  for (const auto& c : cases) {
    GameSnapshot s = TakeGameSnapshot();
    s.dualBatterColumns = c.setting;
    const GameView view = BuildGameView(s);
    const GridView& grid = view.side[Z(s.battingSide)].panel;
    EXPECT_EQ((std::vector<std::string>{grid.cells[0][9], grid.cells[0][10], grid.cells[0][11]}), c.headers) << c.setting;
    EXPECT_EQ(grid.widths[8] > 0, c.runsShown) << c.setting;
    EXPECT_EQ(grid.cells[1][0], "R");
    EXPECT_EQ(grid.cells[2][0], "C");
    EXPECT_EQ(grid.cells[3][0], "G");
  }
  // A stored value beyond the settings is put back to the first in memory.
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::SecondScreenSetting, std::uint8_t{7});
  BuildGameView(TakeGameSnapshot());
  EXPECT_EQ(setup.Get(records::game_setup::SecondScreenSetting), 0);
}

// In a playoff game the batter's rows 2 and 3 average his playoff line and
// this game's part of it; the formatter's playoff flag is down afterwards.
TEST_F(GameViewTest, APlayoffGamesBatterRowsAverageThePlayoffLines) {
  namespace ps = records::playoff_stats;
  namespace bl = records::batting_line;
  const int bs = G().BattingSide, batter = G().CurrentBatter;
  ASSERT_GE(batter, 1);
  auto& playoff = league::TeamLoader().GamePlayoffStats[Z(bs)][Z(batter)];
  auto& atStart = G().GameStatLines[Z(bs)][Z(batter)];
  const auto keptPlayoff = playoff;
  const auto keptStart = atStart;
  playoff = records::PlayoffStatsRecord{};
  atStart = records::PlayoffStatsRecord{};
  playoff.Batting(ps::kVsLeft).Set(bl::AtBats, std::int16_t{10});
  playoff.Batting(ps::kVsLeft).Set(bl::Hits, std::int16_t{4});
  playoff.Batting(ps::kVsRight).Set(bl::AtBats, std::int16_t{10});
  playoff.Batting(ps::kVsRight).Set(bl::Hits, std::int16_t{6});
  // Before the game he had the 10 at bats against left-handers.
  atStart.Batting(ps::kVsLeft).Set(bl::AtBats, std::int16_t{10});
  atStart.Batting(ps::kVsLeft).Set(bl::Hits, std::int16_t{4});
  G().Today.playoff = true;
  const GameView view = BuildGameView(TakeGameSnapshot());
  G().Today.playoff = false;
  playoff = keptPlayoff;
  atStart = keptStart;
  const GridView& grid = view.side[Z(bs)].panel;
  EXPECT_EQ(grid.cells[2][0], "P");
  EXPECT_EQ(grid.cells[2][1], " .500");  // 10 for 20
  EXPECT_EQ(grid.cells[2][2], " 20");
  EXPECT_EQ(grid.cells[3][1], " .600");  // 6 for 10 in this game
  EXPECT_EQ(grid.cells[3][2], " 10");
  EXPECT_FALSE(league::CallerFlags().ShowPlayoffLines);
}

// The pitcher's summary: pitches, the estimate by fives when the rule shows
// it, the game's innings and non-zero counts, and the real-life splits. A
// playoff game writes no game line while it is played, so there the figures
// are the playoff line less its copy from the game's start.
TEST_F(GameViewTest, ThePitchersSummaryReadsThisGamesFigures) {
  namespace ps = records::playoff_stats;
  namespace bl = records::batting_line;
  namespace pl = records::pitching_line;
  const int fs = G().FieldingSide;
  const int pitcher = G().FieldersByPosition[Z(fs)][1];
  ASSERT_GE(pitcher, 1);
  auto& r = Player(fs, pitcher);
  auto& playoff = league::TeamLoader().GamePlayoffStats[Z(fs)][Z(pitcher)];
  auto& atStart = G().GameStatLines[Z(fs)][Z(pitcher)];
  const auto keptPlayer = r;
  const auto keptPlayoff = playoff;
  const auto keptStart = atStart;
  G().PitchesThrown[Z(fs)][Z(pitcher)] = 85;
  league::DailyStatus().PermanentEPC[Z(fs)][Z(pitcher)] = 92;
  const auto i16 = [](int n) { return static_cast<std::int16_t>(n); };
  // Real-life splits of 15 for 60 and 14 for 60.
  r.PitchingAllowed(1).Set(bl::AtBats, i16(60));
  r.PitchingAllowed(1).Set(bl::Hits, i16(15));
  r.PitchingAllowed(4).Set(bl::AtBats, i16(60));
  r.PitchingAllowed(4).Set(bl::Hits, i16(14));
  // 6.2 innings, 3 hits, 2 earned runs, a walk and 4 strikeouts.
  const auto game = [&](auto pitching, auto left, auto right, int times) {
    pitching.Set(pl::OutsPitched, i16(20 * times));
    pitching.Set(pl::EarnedRuns, i16(2 * times));
    left.Set(bl::Hits, i16(2 * times));
    right.Set(bl::Hits, i16(1 * times));
    left.Set(bl::Walks, i16(1 * times));
    right.Set(bl::Walks, i16(0));
    left.Set(bl::Strikeouts, i16(1 * times));
    right.Set(bl::Strikeouts, i16(3 * times));
  };
  const auto summary = [&](bool rule, bool playoffGame) {
    league::League().rules.LeagueRules.Set(records::league_rules::DisplayPitchCounts, static_cast<std::uint8_t>(rule ? 1 : 0));
    G().Today.playoff = playoffGame;
    const GameView view = BuildGameView(TakeGameSnapshot());
    G().Today.playoff = false;
    EXPECT_EQ(view.side[Z(fs)].panel.rowShare, 0.96 / 4);
    return view.side[Z(fs)].summary;
  };
  const std::string line = "Pitches: 85 (90) 6.2 IP   3 H  2 ER  1 BB  4 K   L/R .250/ .233";
  game(r.Pitching(3), r.PitchingAllowed(3), r.PitchingAllowed(6), 1);
  EXPECT_EQ(summary(true, false), line);
  EXPECT_EQ(summary(false, false), "Pitches: 85  6.2 IP   3 H  2 ER  1 BB  4 K   L/R .250/ .233");
  // In the playoff game the record's game line holds nothing of this game;
  // the playoff line holds twice the figures, its copy at the start once.
  game(r.Pitching(3), r.PitchingAllowed(3), r.PitchingAllowed(6), 0);
  game(playoff.Pitching(), playoff.PitchingAllowed(ps::kVsLeft), playoff.PitchingAllowed(ps::kVsRight), 2);
  game(atStart.Pitching(), atStart.PitchingAllowed(ps::kVsLeft), atStart.PitchingAllowed(ps::kVsRight), 1);
  EXPECT_EQ(summary(true, true), line);
  EXPECT_EQ(summary(true, false), "Pitches: 85 (90) 0.0 IP     L/R .250/ .233");
  r = keptPlayer;
  playoff = keptPlayoff;
  atStart = keptStart;
}

// The count is limited on the copy; the game keeps its own, and the shared
// formula texts are as they were.
TEST_F(GameViewTest, PaintingChangesNothingTheGameReads) {
  G().Balls = 4;
  G().Strikes = 3;
  const std::string average = formulas::Formulas().AverageTexts[2];
  const GameView view = BuildGameView(TakeGameSnapshot());
  EXPECT_EQ(view.countLine.substr(view.countLine.size() - 5), "3-2  ");
  EXPECT_EQ(view.countLine.substr(0, 7), "Inning:");
  EXPECT_EQ(G().Balls, 4);
  EXPECT_EQ(G().Strikes, 3);
  EXPECT_EQ(formulas::Formulas().AverageTexts[2], average);
  G().Balls = G().Strikes = 0;
}

// The photos: the pitcher's and the batting slot's player's, when the file
// is longer than 10 bytes.
TEST_F(GameViewTest, ThePhotosOfThePitcherAndTheBatterInTheSlot) {
  GameSnapshot s = TakeGameSnapshot();
  const int bs = s.battingSide, fs = s.fieldingSide;
  const SideSnapshot& batting = s.side[Z(bs)];
  const int inSlot = batting.order[Z(batting.slot)], pitcher = s.side[Z(fs)].fielders[1];
  ASSERT_GE(inSlot, 1);
  ASSERT_GE(pitcher, 1);
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("halvar-second-screen-photos-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto write = [&](const char* name, std::size_t bytes) {
    std::FILE* f = std::fopen((folder / name).string().c_str(), "wb");
    ASSERT_NE(f, nullptr);
    for (std::size_t i = 0; i < bytes; ++i) std::fputc('x', f);
    std::fclose(f);
  };
  write("batter.jpg", 11);
  write("pitcher.jpg", 10);
  s.photoFolder = folder.string() + "/";
  Player(bs, inSlot).Set(records::player::PhotoFile, std::string(" batter.jpg"));
  Player(fs, pitcher).Set(records::player::PhotoFile, std::string("pitcher.jpg"));
  // Another batter named as current (as a pinch-hit decision leaves it) is not the one shown.
  s.currentBatter = 0;
  GameView view = BuildGameView(s);
  EXPECT_EQ(view.side[Z(bs)].photo, s.photoFolder + "batter.jpg");
  EXPECT_EQ(view.side[Z(fs)].photo, "");  // 10 bytes: no photo
  write("pitcher.jpg", 11);
  view = BuildGameView(s);
  EXPECT_EQ(view.side[Z(fs)].photo, s.photoFolder + "pitcher.jpg");
  std::filesystem::remove_all(folder);
}

TEST_F(GameViewTest, TheLineScoresInningBlocks) {
  GameSnapshot s = TakeGameSnapshot();
  s.side[1].runsByInning[2] = 11;
  s.inning = 12;
  s.battingSide = 1;
  GameView view = BuildGameView(s);
  const auto& cells = view.lineScore.cells;
  const std::vector<std::string> headers{cells[0][1], cells[0][2], cells[0][3], cells[0][5], cells[0][6],
                                         cells[0][7], cells[0][9], cells[0][10], cells[0][11]};
  EXPECT_EQ(headers, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8"}));
  EXPECT_EQ(cells[1][3], "");  // innings after the 12th show nothing
  s.inning = 2;
  view = BuildGameView(s);
  EXPECT_EQ(view.lineScore.cells[1][2], "*");
  EXPECT_EQ(view.lineScore.cells[2][2], "");  // the home half not yet batted
  // Past 45 innings the last block is shown, not one column for inning 0.
  s.inning = 50;
  view = BuildGameView(s);
  EXPECT_EQ(view.lineScore.cells[0][1], "16");
  EXPECT_EQ(view.lineScore.cells[0][11], "24");
  // A quick zoom repaints nothing.
  s.zooming = true;
  EXPECT_FALSE(BuildGameView(s).painted);
}

// Every report tab has its report written to the report file and lists the
// file's lines after its lead-in (two blanks for the standings).
TEST_F(GameViewTest, TheReportTabsListTheirLines) {
  struct Case {
    Tab tab;
    const char* lead;
  };
  for (const Case c : {Case{Tab::Box, " "}, Case{Tab::Scoresheet, " "}, Case{Tab::Standings, "  "},
                       Case{Tab::BattingLeaders, " "}, Case{Tab::PitchingLeaders, " "}}) {
    SCOPED_TRACE(static_cast<int>(c.tab));
    // A stale report first: the tab writes its own over it.
    ASSERT_TRUE(season::WriteReportFile({"an older report"}));
    const auto rows = ReportTabRows(c.tab);
    ASSERT_FALSE(rows.empty());
    const auto written = season::ReadReportFile();
    ASSERT_EQ(written.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], c.lead + written[i]);
    if (c.tab == Tab::BattingLeaders || c.tab == Tab::PitchingLeaders) {
      EXPECT_EQ(rows.size(), 45u);
    }
    // The standings are the league reports' standings report.
    if (c.tab == Tab::Standings) {
      EXPECT_EQ(written, reports::leaders::LoadedStandingsReportLines());
    }
  }
}

// --- a seeded game with and without the second screen ---

struct GameEnd {
  std::vector<std::string> box;
  std::vector<std::uint8_t> players;
  std::map<std::string, std::uintmax_t> files;
};

std::map<std::string, std::uintmax_t> LeagueFiles() {
  std::map<std::string, std::uintmax_t> files;
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    // The report file is the leader tabs' own scratch, not a league file.
    if (entry.is_regular_file() && entry.path() != season::ReportFilePath())
      files[entry.path().filename().string()] = entry.file_size();
  return files;
}

GameEnd PlaySeeded(bool refreshed, engine::GameState& finalState) {
  testing::SeasonGame season;
  EXPECT_TRUE(season.Installed());
  formulas::SeedRandom(11);
  EXPECT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
  const auto filesBefore = LeagueFiles();
  for (int guard = 0; guard < 1200 && !G().GameOver; ++guard) {
    engine::PlayNextPitch();
    if (!refreshed) continue;
    for (int type = 0; type <= 4; ++type) {
      GameSnapshot s = TakeGameSnapshot();
      s.lineupDisplayType = type;
      s.dualBatterColumns = type % 3;
      BuildGameView(s);
    }
    for (Tab tab : {Tab::Box, Tab::Scoresheet, Tab::Standings, Tab::BattingLeaders, Tab::PitchingLeaders})
      ReportTabRows(tab);
  }
  GameEnd end;
  EXPECT_TRUE(G().GameOver);
  end.box = season::BoxScoreLines(season::BoxPreferencesOf(league::League().setup.GameSetup));
  for (int side = 1; side <= 2; ++side)
    for (const auto& p : league::TeamLoader().GamePlayers[Z(side)]) {
      const auto bytes = p.span();
      end.players.insert(end.players.end(), bytes.begin(), bytes.end());
    }
  finalState = G();
  // The game may write its own (a highlight); the second screen adds nothing.
  end.files = LeagueFiles();
  return end;
}

TEST(SecondScreenSeededGame, RefreshedEveryPitchItPlaysAsWithoutIt) {
  // Game states are large: kept on the heap.
  const auto plain = std::make_unique<engine::GameState>(), refreshed = std::make_unique<engine::GameState>();
  const GameEnd without = PlaySeeded(false, *plain);
  const GameEnd with = PlaySeeded(true, *refreshed);
  EXPECT_EQ(testing::Differing(*plain, *refreshed), std::vector<std::string>{});
  EXPECT_EQ(with.files, without.files) << "the second screen wrote a league file";
  EXPECT_EQ(with.box, without.box);
  EXPECT_TRUE(with.players == without.players);
}

}  // namespace
}  // namespace halvar::game::second_screen
