// The box score, line score, play-by-play and scorecard of games in memory:
// a short game built by hand checked column by column, and seeded games of a
// bundled season checked against the column rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ctime>
#include <filesystem>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/wall_clock.h"
#include "records/park_record.h"
#include "records/team_record.h"
#include "season/box/box_notes.h"
#include "season/box/box_score.h"
#include "season/box/game_reports.h"
#include "season/box/report_text.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::season {
namespace {

using engine::TheGame;

class GameReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
  }

  // Boston at Chicago, 1927: nine innings, the home side ahead and not
  // needing its ninth; played on Jul 4 as an exhibition.
  void ShortGame() {
    ASSERT_TRUE(season_.Start(1, 2));
    auto& g = TheGame();
    g.Inning = 9;
    const int visitors[10] = {0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
    const int home[10] = {0, 1, 0, 0, 3, 0, 0, 0, 0, 0};
    for (int i = 1; i <= 9; ++i) {
      g.RunsByInning[1][i] = visitors[i];
      g.RunsByInning[2][i] = home[i];
    }
    g.RunsBySide = {0, 3, 4};
    g.HitsByInning[1][2] = 7;
    g.HitsByInning[2][4] = 12;
    g.ErrorsBySide = {0, 1, 0};
    g.GameOver = true;
    g.GameType = league::GameKind::Exhibition;
    engine::TheGame().Today.month = 7;
    engine::TheGame().Today.day = 4;
    Box().GameYear = 1927;
  }

  testing::SeasonGame season_;
};

// Two clubs of one city both stand under it, whatever their nicknames: the
// line score, the batting heads and the runners-left line name the city.
TEST_F(GameReportsTest, TwoClubsOfOneCityBothStandUnderTheCity) {
  ShortGame();
  auto& table = league::League().teams.TeamTable;
  const int visitor = league::Game().SideTeamNumber[1], home = league::Game().SideTeamNumber[2];
  table[static_cast<std::size_t>(home)].Set(records::team::City, "Boston");
  table[static_cast<std::size_t>(visitor)].Set(records::team::Nickname, "Red Sox");
  table[static_cast<std::size_t>(home)].Set(records::team::Nickname, "Beaneaters");
  const auto lines = LineScoreLines(23, false);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(0, 12), "1927 Boston ");
  EXPECT_EQ(lines[2].substr(0, 12), "1927 Boston ");
  BoxPreferences pref;
  const std::string header = BoxBattingHeader(pref, false);
  const auto box = BoxScoreLines(pref);
  const auto heads = std::find_if(box.begin(), box.end(), [&](const std::string& l) { return l.find(header) != std::string::npos; });
  ASSERT_NE(heads, box.end());
  EXPECT_EQ(heads->substr(0, 15), "Boston         ");
  EXPECT_EQ(heads->substr(header.size() + 18, 15), "Boston         ");
  engine::TheGame().LeftOnBase = {0, 2, 5};
  const auto notes = PitchingNotesLines(pref);
  EXPECT_NE(std::find(notes.begin(), notes.end(), "LOB-Boston 2 Boston 5 "), notes.end());
}

TEST_F(GameReportsTest, TheLineScoreOfAShortGameStandsInItsColumns) {
  ShortGame();
  const std::string innings = " 1 2 3   4 5 6   7 8 9      R  H  E";
  const std::vector<std::string> box = {
      "Jul 4, 1927" + std::string(18, ' ') + innings,
      "1927 Boston " + std::string(17, ' ') + " 0 1 0   0 0 2   0 0 0      3  7  1",
      "1927 Chicago " + std::string(16, ' ') + " 1 0 0   3 0 0   0 0 -      4 12  0",
  };
  EXPECT_EQ(LineScoreLines(30, true), box);
  const std::vector<std::string> plays = {
      "Jul 4, 1927" + std::string(11, ' ') + innings,
      "1927 Boston" + std::string(11, ' ') + " 0 1 0   0 0 2   0 0 0      3  7  1",
      "1927 Chicago" + std::string(10, ' ') + " 1 0 0   3 0 0   0 0 -      4 12  0",
  };
  EXPECT_EQ(LineScoreLines(23, false), plays);
  // Called by the rain while the home side bats, its inning is no longer left out.
  TheGame().BattingSide = 2;
  EXPECT_EQ(LineScoreLines(23, false)[2], "1927 Chicago" + std::string(10, ' ') + " 1 0 0   3 0 0   0 0 0      4 12  0");
  // A box of the game in progress while the home side, ahead, bats without a
  // run in the inning: its cell is " -" until it scores there.
  TheGame().GameOver = false;
  EXPECT_EQ(LineScoreLines(23, false)[2], "1927 Chicago" + std::string(10, ' ') + " 1 0 0   3 0 0   0 0 -      4 12  0");
  TheGame().RunsByInning[2][9] = 1;
  TheGame().RunsBySide[2] = 5;
  EXPECT_EQ(LineScoreLines(23, false)[2], "1927 Chicago" + std::string(10, ' ') + " 1 0 0   3 0 0   0 0 1      5 12  0");
  TheGame().RunsByInning[2][9] = 0;
  TheGame().RunsBySide[2] = 4;
  TheGame().GameOver = true;
  TheGame().BattingSide = 1;

  // Extra innings take three columns; a league game that is over names the records.
  auto& g = TheGame();
  g.Inning = 12;
  g.RunsByInning[2][12] = 1;
  g.GameType = league::GameKind::League;
  const auto extra = LineScoreLines(30, true);
  EXPECT_EQ(extra[0].substr(29), " 1 2 3   4 5 6   7 8 9   10 11 12      R  H  E");
  EXPECT_NE(extra[1].find("Boston 0-0"), std::string::npos) << extra[1];
  EXPECT_EQ(extra[2].substr(extra[2].size() - 21), " 0  0  1      4 12  0");
}

// An exhibition off the schedule with no year of its own is dated by the
// league's season, before its box score is written as after, and whatever
// year a box written earlier left behind.
TEST_F(GameReportsTest, TheReportsDateLineNamesTheSeasonBeforeTheBoxIsWritten) {
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .month = 4, .day = 12}).Ok());
  ASSERT_EQ(TheGame().Today.year, 0);
  struct Case {
    int leftByAnotherBox;
    int dateYear;
    const char* dateLine;
  };
  for (const Case& c : {Case{0, 0, "Apr 12, 1927"}, Case{1931, 0, "Apr 12, 1927"}, Case{0, 1926, "Apr 12, 1926"}}) {
    Box().GameYear = c.leftByAnotherBox;
    TheGame().Today.year = c.dateYear;
    for (const auto& lines : {ScorecardLines(), PlayByPlayLines()}) {
      ASSERT_FALSE(lines.empty());
      EXPECT_EQ(lines[0].substr(0, 12), c.dateLine) << c.leftByAnotherBox << " " << c.dateYear;
    }
  }
  // The box score takes the league's year as it is written.
  TheGame().Today.year = 0;
  EXPECT_EQ(BoxScoreLines(BoxPreferences{}, false, SideFiles::Skipped)[0].substr(0, 12), "Apr 12, 1927");
}

TEST_F(GameReportsTest, ABattingLineAndTheSideBySideBlock) {
  ShortGame();
  auto& g = TheGame();
  auto& batter = league::TeamLoader().GamePlayers[1][6];
  for (int p = 1; p <= 100; ++p) g.LineupEntryByPlayer[1][p] = 0;
  g.LineupEntryByPlayer[1][6] = 61;
  g.PositionsPlayedByPlayer[1][6] = "SS";
  namespace bl = records::batting_line;
  for (int set : {3, 2}) {
    batter.BattingVsLeft(set).Set(bl::AtBats, set == 3 ? 2 : 60);
    batter.BattingVsRight(set).Set(bl::AtBats, set == 3 ? 2 : 40);
    batter.BattingVsLeft(set).Set(bl::Hits, set == 3 ? 1 : 20);
    batter.BattingVsRight(set).Set(bl::Hits, set == 3 ? 1 : 10);
    batter.BattingVsRight(set).Set(bl::RunsBattedIn, 2);
    batter.BattingVsLeft(set).Set(bl::Walks, 0);
    batter.BattingVsRight(set).Set(bl::Walks, 0);
  }
  batter.BattingExtra(3).Set(records::batting_extras::Runs, 1);
  const std::string name = platform::RTrim(batter.Get(records::player::ShortName)) + " SS" + std::string(15, ' ');
  BoxPreferences pref;
  const auto lines = BoxScoreLines(pref);
  const std::string header = BoxBattingHeader(pref, false);
  const std::size_t L = header.size();
  // The heading line, then the one listed batter of the visitors.
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find(header) == std::string::npos) ++at;
  ASSERT_LT(at + 1, lines.size());
  EXPECT_EQ(lines[at].substr(0, 15), "Boston         ");
  EXPECT_EQ(lines[at].substr(15, L), header);
  EXPECT_EQ(lines[at].substr(L + 18, 14), "Chicago       ");
  EXPECT_EQ(lines[at].substr(L + 33, L), header);
  const std::string want = name.substr(0, 15) + " 4  1  2  2  0" + lines[at + 1].substr(29, 3) + "  0  0  0  .300";
  EXPECT_EQ(lines[at + 1].substr(0, want.size()), want);
  EXPECT_EQ(lines[at + 1].size() > L + 18 ? lines[at + 1][L + 17] : ' ', ' ');
}

// A batter's OPS is his slugging and on-base figures added as his line shows
// them (.333 and .333 give .666, where the exact sum would round to .667);
// each run of the box score leaves each side's lines in its own file beside the report.
TEST_F(GameReportsTest, ABattersOpsAddsHisShownFiguresAndEachSideLeavesItsFile) {
  ShortGame();
  auto& g = TheGame();
  auto& batter = league::TeamLoader().GamePlayers[1][6];
  for (int p = 1; p <= 100; ++p) g.LineupEntryByPlayer[1][p] = 0;
  g.LineupEntryByPlayer[1][6] = 21;
  g.PositionsPlayedByPlayer[1][6] = "CF";
  namespace bl = records::batting_line;
  for (auto line : {batter.BattingVsLeft(2), batter.BattingVsRight(2)}) {
    auto none = [&](auto... f) { (line.Set(f, 0), ...); };
    none(bl::AtBats, bl::Hits, bl::Doubles, bl::Triples, bl::HomeRuns, bl::Walks, bl::HitByPitch, bl::SacrificeFlies);
  }
  batter.BattingVsLeft(2).Set(bl::AtBats, 3);
  batter.BattingVsLeft(2).Set(bl::Hits, 1);
  BoxPreferences pref;
  pref.Average = false;
  pref.Ops = true;
  const auto lines = BoxScoreLines(pref);
  const std::string header = BoxBattingHeader(pref, false);
  std::size_t at = 0;
  while (at < lines.size() && lines[at].find(header) == std::string::npos) ++at;
  ASSERT_LT(at + 1, lines.size());
  // The visitors' batting line ends with the OPS column.
  const std::string visitors = platform::RTrim(lines[at + 1].substr(0, header.size() + 15));
  EXPECT_EQ(visitors.substr(visitors.size() - 5), " .666") << lines[at + 1];

  // Every run leaves the side files but one of a view redrawn at each pitch.
  const auto folder = ReportFilePath().parent_path();
  const auto sideFile = [&](int side) { return folder / ("TEAM " + std::to_string(side) + ".TXT"); };
  for (int side = 1; side <= 2; ++side) std::filesystem::remove(sideFile(side));
  BoxScoreLines(pref, false, SideFiles::Skipped);
  for (int side = 1; side <= 2; ++side) EXPECT_FALSE(std::filesystem::exists(sideFile(side)));
  BoxScoreLines(pref);
  for (int side = 1; side <= 2; ++side) {
    const auto text = platform::ReadWholeFile(sideFile(side));
    ASSERT_TRUE(text) << "side " << side;
    const std::string first = text->substr(0, text->find("\r\n"));
    EXPECT_NE(lines[at + 1].find(first.substr(0, 15)), std::string::npos) << first;
  }
}

// A side's season ERA in its pitching totals is right-aligned in seven
// columns whatever its rounding: 9.996 stands as two blanks and 10.00.
TEST_F(GameReportsTest, TheSidesEraStandsInSevenColumns) {
  ShortGame();
  const int club = league::Game().SideTeamNumber[1];
  auto totals = league::League().teams.TeamTable[static_cast<std::size_t>(club)].TeamPitching(2);
  totals.Set(records::team_pitching::EarnedRuns, 3332);
  totals.Set(records::team_pitching::OutsPitched, 9000);
  BoxPreferences pref;
  pref.Era = true;
  const auto lines = BoxScoreLines(pref);
  const auto at = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.rfind(std::string(24, ' '), 0) == 0 && l.find("10.00") != std::string::npos;
  });
  ASSERT_NE(at, lines.end());
  const std::size_t era = at->find("10.00");
  ASSERT_GE(era, 3u);
  EXPECT_EQ(at->substr(era - 3, 3).find_first_not_of(' '), 0u) << *at;
  EXPECT_EQ(at->substr(era - 2, 2), "  ") << *at;
}

TEST_F(GameReportsTest, PlayLogEntriesTakeTheirColumns) {
  ShortGame();
  auto& g = TheGame();
  g.PlayLogCount = 4;
  g.PlayLog[1] = {};
  g.PlayLog[1].Inning = 10, g.PlayLog[1].Outs = 2, g.PlayLog[1].Balls = 3, g.PlayLog[1].Strikes = 2;
  g.PlayLog[1].Bases = "13", g.PlayLog[1].VisitorRuns = 4, g.PlayLog[1].HomeRuns = 5;
  g.PlayLog[1].Description = "Ruth homered";
  g.PlayLog[2] = {};
  g.PlayLog[2].Inning = 99;
  g.PlayLog[3] = {};
  g.PlayLog[3].Inning = 199;
  g.PlayLog[3].Description = "Lazzeri in to play second";
  g.PlayLog[4] = {};
  g.PlayLog[4].Inning = 8, g.PlayLog[4].Strikes = records::box_play_log_entry::kLineupChangeStrikes;
  g.PlayLog[4].Description = ">Koenig pinch hitting";
  const auto lines = PlayByPlayLines();
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[3], "")
      << "an empty line after the line score";
  EXPECT_EQ(lines[4].substr(0, 32), "Inn Out B-S  On  BOS-CHA  Result");
  EXPECT_EQ(lines[5], "10   2  3-2  13    4-5    Ruth homered" + std::string(108, ' '));
  EXPECT_EQ(lines[6], std::string(130, '-'));
  EXPECT_EQ(lines[7].substr(0, 51), std::string(26, ' ') + "Lazzeri in to play second");
  EXPECT_EQ(lines[8].substr(0, 47), std::string(26, ' ') + ">Koenig pinch hitting") << "a lineup change has no count or score";
}

TEST_F(GameReportsTest, TheScorecardPagesFiveColumnsAndClosesThePitchers) {
  ShortGame();
  auto& g = TheGame();
  g.ScorecardColumn[1] = 7;
  for (int c = 1; c <= 7; ++c) g.PlateAppearanceTexts[1][c][g.BattingOrder[1][1]] = "K" + std::to_string(c);
  g.PitchersUsedCount[1] = 2;
  const int starter = g.FieldersByPosition[1][1];
  ASSERT_GT(starter, 0);
  g.PitchersUsed[1][1] = starter;
  g.PitchersUsed[1][2] = starter;  // he left and came back
  g.PitcherInTexts[1][starter] = "Start";
  g.PitcherOutTexts[1][starter] = "";
  const auto lines = ScorecardLines();
  std::size_t page2 = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].rfind(std::string(21, ' ') + "  Ab6", 0) == 0) page2 = i;
  ASSERT_GT(page2, 0u);
  EXPECT_EQ(lines[page2], std::string(21, ' ') + "  Ab6" + std::string(16, ' ') + "  Ab7" + std::string(16, ' '));
  std::size_t pitchers = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (lines[i].find("   IN    OUT") != std::string::npos && pitchers == 0) pitchers = i;
  ASSERT_GT(pitchers, 0u);
  EXPECT_EQ(lines[pitchers].substr(14), "   IN    OUT");
  EXPECT_EQ(lines[pitchers + 1].substr(17), "Start End");
  EXPECT_EQ(lines[pitchers + 2], "") << "the starter is written once";
  EXPECT_EQ(g.PitcherOutTexts[1][starter], "") << "the lines change nothing of the game";
  // A finished game's card shows no last column that no batter reached; only
  // the close the box runs before storing takes it and the exit from the game.
  g.GameOver = true;
  g.ScorecardColumn[1] = 8;
  const auto finished = ScorecardLines();
  EXPECT_EQ(std::count(finished.begin(), finished.end(), lines[page2]), 1);
  EXPECT_EQ(g.ScorecardColumn[1], 8);
  CloseScorecard();
  EXPECT_EQ(g.ScorecardColumn[1], 7);
  EXPECT_EQ(g.PitcherOutTexts[1][starter], "End");
}

TEST_F(GameReportsTest, BattingNotesListEachPlayerWithHisSeasonFigure) {
  ShortGame();
  auto& players = league::TeamLoader().GamePlayers;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 100; ++p) {
      auto& r = players[side][p];
      for (int set : {2, 3}) {
        for (auto f : {records::batting_line::Doubles, records::batting_line::HomeRuns, records::batting_line::SacrificeFlies}) {
          r.BattingVsLeft(set).Set(f, 0);
          r.BattingVsRight(set).Set(f, 0);
        }
        r.BattingExtra(set).Set(records::batting_extras::CaughtStealing, 0);
        r.BattingExtra(set).Set(records::batting_extras::StolenBases, 0);
        for (int position = 1; position <= 9; ++position) r.Fielding(position, set).Set(records::fielding_line::Errors, 0);
        r.PitchingAllowedVsLeft(set).Set(records::batting_line::HitByPitch, 0);
        r.PitchingAllowedVsRight(set).Set(records::batting_line::HitByPitch, 0);
      }
    }
  auto name = [&](int side, int p) { return platform::RTrim(players[side][p].Get(records::player::ShortName)); };
  players[1][2].BattingVsLeft(3).Set(records::batting_line::Doubles, 1);
  players[1][2].BattingVsLeft(2).Set(records::batting_line::Doubles, 5);
  players[2][3].BattingVsLeft(3).Set(records::batting_line::Doubles, 1);
  players[2][3].BattingVsRight(3).Set(records::batting_line::Doubles, 1);
  players[2][3].BattingVsRight(2).Set(records::batting_line::Doubles, 9);
  players[1][4].BattingVsRight(3).Set(records::batting_line::HomeRuns, 1);
  players[1][4].BattingVsRight(2).Set(records::batting_line::HomeRuns, 3);
  players[2][5].BattingExtra(3).Set(records::batting_extras::CaughtStealing, 1);
  players[2][5].BattingExtra(2).Set(records::batting_extras::CaughtStealing, 2);
  // The visitors' one error (ErrorsBySide) with no player charged gives the label alone.
  const std::vector<std::string> want = {
      "",
      "  E-",
      " 2B-" + name(1, 2) + "(5), " + name(2, 3) + " 2(9)",
      " HR- " + platform::Trim(players[1][4].Get(records::player::ShortName)) + "(3)",
      " CS-" + name(2, 5) + " (2)",
  };
  EXPECT_EQ(BattingNotesLines(BoxPreferences{}), want);
}

// Every player of both sides without a sacrifice, wild pitch, balk, passed
// ball, great or poor play, outfield assist or runner left on base.
void ClearPitchingNoteFigures() {
  auto& loader = league::TeamLoader();
  namespace bl = records::batting_line;
  namespace pl = records::pitching_line;
  namespace fl = records::fielding_line;
  for (int side = 1; side <= 2; ++side)
    for (int p = 1; p <= 100; ++p) {
      auto& r = loader.GamePlayers[side][p];
      auto& x = loader.GamePlayers2[side][p];
      for (int set : {2, 3}) {
        r.BattingVsLeft(set).Set(bl::SacrificeHits, 0);
        r.BattingVsRight(set).Set(bl::SacrificeHits, 0);
        r.Pitching(set).Set(pl::WildPitches, 0);
        r.Pitching(set).Set(pl::Balks, 0);
        r.Set(records::player::PassedBalls, static_cast<std::size_t>(set), 0);
        for (int position = 1; position <= 9; ++position) {
          r.Fielding(position, set).Set(fl::GreatPlays, 0);
          r.Fielding(position, set).Set(fl::Assists, 0);
          x.Set(records::player_extra::PoorPlays(static_cast<std::size_t>(position), static_cast<std::size_t>(set)), 0);
        }
      }
      x.Set(records::player_extra::LeftOnBaseGame, 0);
    }
  TheGame().LeftOnBase = {0, 0, 0};
}

TEST_F(GameReportsTest, PitchingAndFieldingNotesListEachPlayerWithHisSeasonFigure) {
  ShortGame();
  ClearPitchingNoteFigures();
  auto& players = league::TeamLoader().GamePlayers;
  auto& extras = league::TeamLoader().GamePlayers2;
  auto& g = TheGame();
  auto name = [&](int side, int p) { return platform::RTrim(players[side][p].Get(records::player::ShortName)); };
  namespace pl = records::pitching_line;
  // A balk by a pitcher of each side: one line, the items parted by ", ".
  players[1][1].Pitching(3).Set(pl::Balks, 1);
  players[1][1].Pitching(2).Set(pl::Balks, 1);
  players[2][1].Pitching(3).Set(pl::Balks, 3);
  players[2][1].Pitching(2).Set(pl::Balks, 3);
  // Passed balls: only players who entered the batting order count.
  for (int p = 1; p <= 100; ++p) g.LineupEntryByPlayer[2][p] = 0;
  players[2][2].Set(records::player::PassedBalls, 3, 2);
  players[2][2].Set(records::player::PassedBalls, 2, 4);
  g.LineupEntryByPlayer[2][2] = 41;
  players[2][3].Set(records::player::PassedBalls, 3, 1);  // never in the order
  // Two poor plays and none in the season read 2(2).
  extras[1][5].Set(records::player_extra::PoorPlays(5, 3), 2);
  g.LeftOnBase = {0, 5, 3};
  BoxPreferences pref;
  pref.GreatPlays = true;
  const std::vector<std::string> want = {
      " BK-" + name(1, 1) + "(1), " + name(2, 1) + " 3(3)",
      " PB-" + platform::Trim(players[2][2].Get(records::player::ShortName)) + " 2(4)",
      "Poor-" + name(1, 5) + " 2(2)",
      "LOB-Boston 5 Chicago 3 ",
  };
  EXPECT_EQ(PitchingNotesLines(pref), want);

  // Without the great-plays preference no poor plays; the batter summary
  // replaces the side totals, the most runners left first.
  pref.GreatPlays = false;
  pref.LobSummary = true;
  extras[1][3].Set(records::player_extra::LeftOnBaseGame, 3);
  extras[1][4].Set(records::player_extra::LeftOnBaseGame, 4);
  g.LeftOnBase = {0, 7, 0};
  const auto lines = PitchingNotesLines(pref);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2], "LOB-BOS(7)  - " + name(1, 4) + " 4, " + name(1, 3) + " 3");
  EXPECT_EQ(lines[3], "    CHA(0) ");

  // Nothing to note writes nothing at all.
  ClearPitchingNoteFigures();
  EXPECT_TRUE(PitchingNotesLines(pref).empty());
}

// In a playoff game the figures are the playoff lines less the game's
// snapshot: the passed balls show no season figure, and a wild-pitch snapshot
// above its total is lowered to it rather than counted below zero.
TEST_F(GameReportsTest, PlayoffNotesMeasureFromTheGamesSnapshot) {
  ShortGame();
  ClearPitchingNoteFigures();
  engine::TheGame().Today.playoff = true;
  auto& g = TheGame();
  auto& playoffs = league::TeamLoader().GamePlayoffStats;
  for (int side = 1; side <= 2; ++side)
    for (int p = 0; p <= 101; ++p) {
      playoffs[side][p] = {};
      g.GameStatLines[side][p] = {};
    }
  for (int p = 1; p <= 100; ++p) g.LineupEntryByPlayer[2][p] = 0;
  g.LineupEntryByPlayer[2][2] = 41;
  playoffs[2][2].Set(records::playoff_stats::PassedBalls, 3);
  g.GameStatLines[2][2].Set(records::playoff_stats::PassedBalls, 1);
  playoffs[1][1].Pitching().Set(records::pitching_line::WildPitches, 2);
  g.GameStatLines[1][1].Pitching().Set(records::pitching_line::WildPitches, 5);
  playoffs[1][2].Pitching().Set(records::pitching_line::Balks, 4);
  g.GameStatLines[1][2].Pitching().Set(records::pitching_line::Balks, 3);
  auto& players = league::TeamLoader().GamePlayers;
  const std::vector<std::string> want = {
      " BK-" + platform::RTrim(players[1][2].Get(records::player::ShortName)) + "(4)",
      " PB-" + platform::Trim(players[2][2].Get(records::player::ShortName)) + " 2",
  };
  EXPECT_EQ(PitchingNotesLines(BoxPreferences{}), want);
  EXPECT_EQ(g.GameStatLines[1][1].Pitching().Get(records::pitching_line::WildPitches), 5)
      << "no wild pitch to list: the note ends before its listing";

  // A wild pitch of the side: its listing lowers the snapshot.
  playoffs[1][3].Pitching().Set(records::pitching_line::WildPitches, 1);
  const std::vector<std::string> listed = {
      " WP-" + platform::RTrim(players[1][3].Get(records::player::ShortName)) + "(1)", want[0], want[1]};
  EXPECT_EQ(PitchingNotesLines(BoxPreferences{}), listed);
  EXPECT_EQ(g.GameStatLines[1][1].Pitching().Get(records::pitching_line::WildPitches), 2);

  // Poor plays and the batters' runners left on base come from the playoff
  // line too; the extra record's counts of the regular season do not count.
  ClearPitchingNoteFigures();
  playoffs[1][3].Pitching().Set(records::pitching_line::WildPitches, 0);
  playoffs[1][2].Pitching().Set(records::pitching_line::Balks, 3);
  playoffs[2][2].Set(records::playoff_stats::PassedBalls, 1);
  auto& extras = league::TeamLoader().GamePlayers2;
  extras[1][6].Set(records::player_extra::PoorPlays(4, 3), 2);
  playoffs[1][5].Set(records::playoff_stats::PoorPlays, 6, 3);
  g.GameStatLines[1][5].Set(records::playoff_stats::PoorPlays, 6, 1);
  extras[1][6].Set(records::player_extra::LeftOnBaseGame, 4);
  playoffs[1][4].Set(records::playoff_stats::LeftOnBase, 203);
  g.GameStatLines[1][4].Set(records::playoff_stats::LeftOnBase, 200);
  g.LeftOnBase = {0, 3, 0};
  BoxPreferences pref;
  pref.GreatPlays = true;
  pref.LobSummary = true;
  auto name = [&](int side, int p) { return platform::RTrim(players[side][p].Get(records::player::ShortName)); };
  const std::vector<std::string> playoffNotes = {
      "Poor-" + name(1, 5) + " 2(3)",
      "LOB-BOS(3)  - " + name(1, 4) + " 3",
      "    CHA(0) ",
  };
  EXPECT_EQ(PitchingNotesLines(pref), playoffNotes);
}

TEST_F(GameReportsTest, LongSacrificeListsBreakOnceTheirItemsPassEightyCharacters) {
  ShortGame();
  ClearPitchingNoteFigures();
  auto& players = league::TeamLoader().GamePlayers;
  for (int p = 1; p <= 9; ++p) players[1][p].BattingVsLeft(3).Set(records::batting_line::SacrificeHits, 1);
  const auto lines = PitchingNotesLines(BoxPreferences{});
  ASSERT_GE(lines.size(), 2u);
  // The items on the first line pass 80 characters only with its last one.
  std::vector<std::string> items;
  for (int p = 1; p <= 9; ++p) items.push_back(platform::RTrim(players[1][p].Get(records::player::ShortName)) + "(0)");
  std::size_t onLine = 0, k = 0;
  while (k < items.size() && onLine <= 80) onLine += items[k++].size();
  ASSERT_LT(k, items.size()) << "the fixture's names are too short to break";
  std::string first = " SH-";
  for (std::size_t i = 0; i < k; ++i) first += (i ? ", " : "") + items[i];
  EXPECT_EQ(lines[0], first);
  EXPECT_EQ(lines[1].rfind(std::string(8, ' ') + ", " + items[k], 0), 0u) << lines[1];
}

TEST_F(GameReportsTest, TheGameInformationClosesTheBoxScore) {
  ShortGame();
  auto& g = TheGame();
  auto& f = engine::Finder();
  g.DoublePlaysTurned = {0, 1, 2};
  g.TriplePlaysTurned = {0, 0, 1};
  g.GameWinningRbiBatter = {0, 0, 0};
  g.MvpName = "";
  g.InjuryNotes = "";
  g.EjectionNotes = " , ";
  g.DayNight = league::DayNight::Night;
  g.DoubleheaderGame = 0;
  g.DoubleheaderGame2 = 1;
  g.DoubleheaderFirstGameRuns = {0, 4, 4};
  league::League().rules.LeagueRules.Set(records::league_rules::BoxDateTimeStamp, 0);
  league::Game().ParkIndex = 0;
  f.TimeOfGameHours = 2;
  f.TimeOfGameMinutesText = "05";
  f.GameStartWeather.Temperature = 72;
  f.GameStartWeather.Precipitation = "Dome";
  f.GameStartWeather.SkyCondition = "Clear";
  f.GameStartWeather.WindSpeed = 0;
  const std::vector<std::string> want = {
      " DP-Boston 1 Chicago 2  TP-Chicago 1 ",
      "",
      "Game MVP:",
      "",
      "     Game 2 (Game 1 - CHA 4, BOS 4)     Time 2:05, 72\xB0, Dome  Night Game",
  };
  EXPECT_EQ(GameInformationLines(), want);
  EXPECT_EQ(g.EjectionNotes, "");

  // A game-winning RBI stands on its own line, two empty lines below it; an
  // outdoor game names the sky and the wind; neither day nor night is a playoff game.
  g.DoublePlaysTurned = {0, 0, 0};
  g.TriplePlaysTurned = {0, 0, 0};
  g.GameWinningRbiBatter = {1, 4, 0};
  g.DoubleheaderGame2 = 0;
  g.Precipitation = "Rain";
  f.GameStartWeather.Precipitation = "Rain";
  f.GameStartWeather.WindSpeed = 12;
  f.GameStartWeather.WindDirection = "Out To CF";
  g.DayNight = league::DayNight::Other;
  g.MvpName = "Babe Ruth";
  const auto lines = GameInformationLines();
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "GWRBI-" + platform::Trim(league::TeamLoader().GamePlayers[1][4].Get(records::player::ShortName)));
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "");
  EXPECT_EQ(lines[4], "Game MVP:Babe Ruth");
  EXPECT_EQ(lines[5], "");
  EXPECT_EQ(lines.back(), "     Time 2:05, 72\xB0, Clear, Rain, Wind: 12 MPH Out To CF  Playoff Game");

  // The stamp names the moment the box was written by the computer's clock,
  // whatever the game's own date and start.
  league::League().rules.LeagueRules.Set(records::league_rules::BoxDateTimeStamp, 1);
  engine::TheGame().Today.month = 6;
  engine::TheGame().Today.day = 5;
  Box().GameYear = 1927;
  g.StartClock = 1305;
  std::tm written{};
  written.tm_year = 2024 - 1900, written.tm_mon = 11, written.tm_mday = 31;
  written.tm_hour = 23, written.tm_min = 59, written.tm_sec = 8, written.tm_isdst = -1;
  const std::time_t moment = std::mktime(&written);
  const platform::ScopedSeam clock(platform::WallClock, [moment] { return moment; });
  EXPECT_EQ(GameInformationLines().back(),
            "    (12-31-2024 23:59:08)       Time 2:05, 72\xB0, Clear, Rain, Wind: 12 MPH Out To CF  Playoff Game");

  // Park 10 goes by its former name up to the home club's 1961 season.
  league::League().rules.LeagueRules.Set(records::league_rules::BoxDateTimeStamp, 0);
  auto& parks = league::League().parks.ParkTable;
  ASSERT_GT(parks.size(), 10u);
  parks[10].Set(records::park::ParkName, "Briggs/Tiger Stadium");
  league::Game().ParkIndex = 10;
  auto& home = league::League().teams.TeamTable[static_cast<std::size_t>(league::Game().SideTeamNumber[2])];
  for (const auto& [season, name] : {std::pair{1961, "Briggs Stadium"}, std::pair{1962, "Tiger Stadium"}}) {
    home.Set(records::team::Year, season);
    EXPECT_EQ(GameInformationLines().back().rfind(std::string(name) + "     Time ", 0), 0u) << season;
  }
}

// A head-to-head game: this side's winner is credited once, however often
// the box score is written.
TEST_F(GameReportsTest, WritingTheBoxScoreTwiceCreditsNothingTwice) {
  ShortGame();
  auto& g = TheGame();
  g.GameType = league::GameKind::League;
  engine::TheGame().Today.headToHead = true;
  g.LocalSide = 2;
  const int winner = g.FieldersByPosition[2][1];
  ASSERT_GT(winner, 0);
  g.WinningPitcher = winner;
  auto season = league::TeamLoader().GamePlayers[2][winner].Pitching(2);
  const int before = season.Get(records::pitching_line::Wins);
  BoxScoreLines(BoxPreferences{});
  BoxScoreLines(BoxPreferences{});
  EXPECT_EQ(league::TeamLoader().GamePlayers[2][winner].Pitching(2).Get(records::pitching_line::Wins), before + 1);
}

// Seeded games through the real step: every report keeps its column rules,
// and the same seed writes the same box score.
TEST_F(GameReportsTest, SeededGamesKeepTheColumnRules) {
  for (const std::uint64_t seed : {7u, 11u, 19u}) {
    SCOPED_TRACE(seed);
    formulas::SeedRandom(seed);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    ASSERT_GT(engine::PlayHeadlessGame(2000), 0);
    BoxPreferences pref;
    const auto lines = BoxScoreLines(pref);
    const std::size_t L = BoxBattingHeader(pref, false).size();
    std::size_t pitchingHeads = 0;
    bool inPitching = false, inBatting = false;
    for (const auto& line : lines) {
      EXPECT_LE(line.size(), 150u) << line;
      if (line.empty()) inPitching = inBatting = false;
      if (line.find(BoxPitchingHeader(pref, true)) == 27) {
        ++pitchingHeads;
        inPitching = true;
        continue;
      }
      if (line.find(BoxBattingHeader(pref, false)) == 15) {
        inBatting = true;
        continue;
      }
      if (inPitching) {
        // Innings end in column 33 on every pitcher line and on the totals line.
        ASSERT_GE(line.size(), 33u) << line;
        EXPECT_EQ(line[31], '.') << line;
      }
      if (inBatting && line.size() > L + 18 && line.find_first_not_of(' ') < 15) {
        // Each visitor's line ends before the home side's column.
        EXPECT_EQ(line[L + 17], ' ') << line;
        // The home side's column holds a player from its first letter (a
        // substitute one further in), or its totals (right-aligned figures)
        // when its list is the shorter one.
        const std::size_t home = line.find_first_not_of(' ', L + 18);
        const bool player = home == L + 18 || (home == L + 19 && std::isalpha(static_cast<unsigned char>(line[home])));
        const bool totals = home != std::string::npos && std::isdigit(static_cast<unsigned char>(line[home]));
        EXPECT_TRUE(player || totals) << line;
      }
    }
    EXPECT_EQ(pitchingHeads, 2u);
    // The box ends with the most valuable player, a blank line and the game
    // information line, two empty lines after the notes unless a double play,
    // triple play or GWRBI line stands between.
    std::size_t mvp = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind("Game MVP:", 0) == 0) mvp = i;
    ASSERT_GT(mvp, 2u);
    EXPECT_EQ(lines[mvp - 1], "");
    const std::string& above = lines[mvp - 2];
    EXPECT_TRUE(above.empty() || above.rfind(" DP-", 0) == 0 || above.rfind(" TP-", 0) == 0 ||
                above.rfind("GWRBI-", 0) == 0)
        << above;
    const std::string& info = lines.back();
    EXPECT_NE(info.find("     Time "), std::string::npos) << info;
    EXPECT_TRUE(info.ends_with("  Day Game") || info.ends_with("  Night Game") || info.ends_with("  Playoff Game")) << info;
    for (const auto& line : lines) {
      for (const char* label : {" SH-", " WP-", " BK-", " PB-", "Great-", "Poor-", "OfA-"})
        if (line.rfind(label, 0) == 0) {
          EXPECT_NE(line.find('('), std::string::npos) << line;
          EXPECT_LE(line.size(), 150u);
        }
    }
    formulas::SeedRandom(seed);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    ASSERT_GT(engine::PlayHeadlessGame(2000), 0);
    EXPECT_EQ(BoxScoreLines(pref), lines);
  }
}

}  // namespace
}  // namespace halvar::season
