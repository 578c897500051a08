// Painting never changes the game: a seeded game painted after every step,
// chances and all, or looked at in the windows that only show it, leaves the
// box of the same game never painted.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "game/game_over.h"
#include "game/game_session.h"
#include "game/ingame_reports.h"
#include "game/screen_paint_screen.h"
#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/schedule_game_record.h"
#include "season/box/box_file.h"
#include "season/saves/saved_game.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

std::string FinishedBox() {
  std::ifstream in(season::BoxFileHostPath({kFinishedGameBox, false}), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Played {
  std::string box;
  int paints = 0;
  int chanceRows = 0;
};

// `look`, when given, is called after each step of the game in play and once
// at its end (with the session over).
Played PlayWatched(std::uint64_t seed, bool paint, const std::function<void(GameSession&, int)>& look = {}) {
  Played played;
  formulas::SeedRandom(seed);
  GameSession session;
  EXPECT_EQ(session.SetUpExhibition(1, 2, Managed::None), "");
  session.WatchComputerGame(true);
  EXPECT_EQ(session.Activate(), Activation::ShowPreferences);
  EXPECT_TRUE(session.ConfirmPreferences());
  session.Activate();
  session.TogglePause();
  PaintMemory memory;
  const Rect park{3000, 0, 9000, 6750};
  int ticks = 0;
  do {
    if (paint) {
      const PaintedScreen screen = PaintGameScreen(memory, park);
      played.paints += screen.painted ? 1 : 0;
      if (!session.Over()) {
        const ChanceGridText chances = ChanceGridTexts(CurrentChances(), false, 0, 0);
        played.chanceRows += chances.ok && !chances.value[0].empty() ? 1 : 0;
      }
    }
    if (look && !session.Over()) look(session, ticks);
  } while (session.StepWatched() && ++ticks < 5000);
  EXPECT_TRUE(session.Over());
  session.FinishGame();
  played.box = FinishedBox();
  if (look) look(session, ticks);
  return played;
}

TEST(PaintedGame, LeavesTheBoxOfAGameNeverPainted) {
  for (const char* year : {"1927", "2019"}) {
    halvar::testing::SeasonGame season(year, "AL");
    ASSERT_TRUE(season.Installed()) << year;
    const Played plain = PlayWatched(77, false);
    const Played painted = PlayWatched(77, true);
    ASSERT_GT(plain.box.size(), 1000u) << year;
    EXPECT_GT(painted.paints, 30) << year;
    EXPECT_GT(painted.chanceRows, 30) << year;
    EXPECT_EQ(painted.box, plain.box) << year;
  }
}

// What only shows a game draws from the display's source: the chance grid,
// the box score so far and a save for later looked at after its plays, and
// the game-over window and its report at its end, leave the box of the same
// game never shown, and none of them takes a draw of the game's sequence or
// winds it back.
TEST(PaintedGame, AGameLookedAtTakesNothingOfItsDrawsAndLeavesItsBox) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  for (std::uint64_t seed : {7u, 31u}) {
    int looks = 0;
    // Each look leaves the game's sequence where it stood.
    const auto look = [&](auto&& show) {
      const formulas::RandomStreamPosition before = formulas::CurrentRandomStream();
      show();
      EXPECT_EQ(formulas::CurrentRandomStream(), before) << "look " << looks;
      ++looks;
    };
    const Played plain = PlayWatched(seed, false);
    const Played looked = PlayWatched(seed, false, [&](GameSession& session, int tick) {
      if (session.Over()) {
        look([] { ActivateGameOver(); });
        look([] { EXPECT_GT(BuildGameOverReport(GameOverPage::BoxScore).lines.size(), 20u); });
        look([] { EXPECT_EQ(WriteGameOverReport(GameOverPage::PlayByPlay), ""); });
        return;
      }
      look([] { CurrentChances(); });
      if (tick % 20 == 0) look([] { EXPECT_EQ(InGameBoxScore().problem, ""); });
      if (tick % 45 == 0) look([] { EXPECT_TRUE(season::SaveGame().ok); });
    });
    ASSERT_GT(plain.box.size(), 1000u) << seed;
    EXPECT_GT(looks, 60) << seed;
    EXPECT_TRUE(looked.box == plain.box) << seed;
  }
}

// The titles of a doubleheader's games name them, the second's with the first
// game's score, from the screen's first paint, before the first pitch, as after.
TEST(PaintedGame, TheGamesOfADoubleheaderAreTitledSoBeforeTheirFirstPitch) {
  namespace sg = records::schedule_game;
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  auto& schedule = league::League().schedule;
  int first = 0, second = 0;
  for (int k = 2; k <= schedule.ScheduleCount && !second; ++k) {
    const auto& game = schedule.ScheduleTable[static_cast<std::size_t>(k)];
    const auto& before = schedule.ScheduleTable[static_cast<std::size_t>(k - 1)];
    if (game.Get(sg::GameOfDay) == 2 && before.Get(sg::GameOfDay) == 1 &&
        before.Get(sg::VisitorTeam) == game.Get(sg::VisitorTeam) && before.Get(sg::HomeTeam) == game.Get(sg::HomeTeam) &&
        before.Get(sg::Month) == game.Get(sg::Month) && before.Get(sg::Day) == game.Get(sg::Day)) {
      first = k - 1;
      second = k;
    }
  }
  ASSERT_GT(second, 0) << "the 1927 schedule has doubleheaders";
  PaintMemory memory;
  const Rect park{3000, 0, 9000, 6750};
  {
    GameSession opener;
    ASSERT_EQ(opener.SetUpScheduledGame(first), "");
    const std::string title = PaintGameScreen(memory, park).title;
    EXPECT_EQ(title.rfind("Game 1    ", 0), 0u) << title;
  }
  auto& played = schedule.ScheduleTable[static_cast<std::size_t>(first)];
  played.Set(sg::ResultMark, sg::kResultStored);
  played.Set(sg::TeamTotals, sg::kVisitorRuns, 5);
  played.Set(sg::TeamTotals, sg::kHomeRuns, 3);
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpScheduledGame(second), "");
  const std::string result = "(Game 1:  " + session.TeamCity(1) + " 5, " + session.TeamCity(2) + " 3)";
  const std::string before = PaintGameScreen(memory, park).title;
  EXPECT_EQ(before.rfind("Game 2    ", 0), 0u) << before;
  EXPECT_NE(before.find(result), std::string::npos) << before;
  // The pitch engine's fixing of the game's values agrees with what the screen read.
  engine::FixGameLevelValues();
  EXPECT_EQ(engine::TheGame().DoubleheaderGame2, 1);
  const std::string after = PaintGameScreen(memory, park).title;
  EXPECT_EQ(after.rfind("Game 2    ", 0), 0u) << after;
  EXPECT_NE(after.find(result), std::string::npos) << after;
}

// The visitors batting at the top of the third, nobody out: a half-inning's
// first paint, where the fatigue phrase is drawn.
void StartTopOfTheThird(engine::GameState& g) {
  g.Inning = 3;
  g.Outs = 0;
  g.BattingSide = 1;
  g.FieldingSide = 2;
}

// A tired pitcher's phrase at the start of a half-inning goes to the person
// who fields; in a head-to-head game never to the side the other computer fields.
TEST(PaintedGame, TheFatiguePhraseIsNotShownForTheOtherComputersFieldingSide) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 2, Managed::Both), "");
  auto& g = engine::TheGame();
  StartTopOfTheThird(g);
  const int pitcher = g.FieldersByPosition[2][1];
  ASSERT_GT(pitcher, 0);
  g.PitchesThrown[2][static_cast<std::size_t>(pitcher)] = 80;
  league::DailyStatus().GameEPC[2][static_cast<std::size_t>(pitcher)] = 90;
  const Rect park{3000, 0, 9000, 6750};
  struct Case {
    int localSide;
    bool shown;
  };
  for (const Case& c : {Case{0, true}, Case{2, true}, Case{1, false}}) {
    SCOPED_TRACE(c.localSide);
    g.LocalSide = c.localSide;
    PaintMemory memory;
    const PaintedScreen screen = PaintGameScreen(memory, park);
    ASSERT_TRUE(screen.painted);
    EXPECT_EQ(screen.fatigue.visible, c.shown) << screen.fatigue.caption;
  }
  g.LocalSide = 0;
}

// The phrase's label is moved before its caption is set: a phrase drawn for a
// reliever without a pitch yet is hidden at once, yet the next phrase is
// centred by its width.
TEST(PaintedGame, AHiddenPhraseStillCentresTheNextOne) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 2, Managed::Both), "");
  auto& g = engine::TheGame();
  StartTopOfTheThird(g);
  const auto pitcher = static_cast<std::size_t>(g.FieldersByPosition[2][1]);
  ASSERT_GT(pitcher, 0u);
  league::DailyStatus().GameEPC[2][pitcher] = 20;
  g.PitchesThrown[2][pitcher] = 0;
  const Rect park{3000, 0, 9000, 6750};
  PaintMemory memory;
  const PaintedScreen hidden = PaintGameScreen(memory, park);
  ASSERT_TRUE(hidden.painted);
  EXPECT_FALSE(hidden.fatigue.visible) << "no phrase stands for a pitcher without a pitch";
  ASSERT_FALSE(memory.fatigueLastCaption.empty()) << "but its caption was set";
  const std::string drawn = memory.fatigueLastCaption;
  g.PitchesThrown[2][pitcher] = 5;
  const PaintedScreen shown = PaintGameScreen(memory, park);
  ASSERT_TRUE(shown.fatigue.visible);
  EXPECT_EQ(shown.fatigue.previousCaption, drawn);
}

// The head-to-head turn light is green only for the side that calls the next
// play while the window's play button 1 takes a call; red otherwise.
TEST(PaintedGame, TheTurnLightTurnsRedWhilePlayButtonOneIsOff) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 2, Managed::Both), "");
  auto& g = engine::TheGame();
  const int deciding = 2;  // the home side calls the coming play
  engine::NextPlay().DecidingSide = deciding;
  const Rect park{3000, 0, 9000, 6750};
  struct Case {
    int localSide;
    bool buttonOn;
    unsigned colour;
  };
  for (const Case& c : {Case{deciding, true, kGreen}, Case{deciding, false, kRed}, Case{3 - deciding, true, kRed}}) {
    SCOPED_TRACE(std::to_string(c.localSide) + (c.buttonOn ? " on" : " off"));
    g.LocalSide = c.localSide;
    PaintMemory memory;
    memory.firstPlayButtonEnabled = c.buttonOn;
    const PaintedScreen screen = PaintGameScreen(memory, park);
    ASSERT_TRUE(screen.status.controlShown);
    EXPECT_EQ(screen.status.controlColour, c.colour);
  }
  g.LocalSide = 0;
}

// The chance grid is shown once the game is under way and, before that,
// keeps whatever visibility it had; the rules that hide it hide it always.
TEST(PaintedGame, TheChanceGridKeepsItsVisibilityUntilTheGameIsUnderWay) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 2, Managed::Both), "");
  auto& g = engine::TheGame();
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::Outcome, 1);
  const Rect park{3000, 0, 9000, 6750};
  PaintMemory memory;
  g.GameUnderway = false;
  EXPECT_FALSE(PaintGameScreen(memory, park).chanceShown) << "a new screen's grid is hidden";
  g.GameUnderway = true;
  const PaintedScreen under = PaintGameScreen(memory, park);
  ASSERT_TRUE(under.chanceShown);
  g.GameUnderway = false;
  const PaintedScreen after = PaintGameScreen(memory, park);
  EXPECT_TRUE(after.chanceShown) << "no longer under way, the grid stays up";
  EXPECT_EQ(after.chances.value, under.chances.value);
  rules.Set(records::league_rules::Outcome, 0);
  EXPECT_FALSE(PaintGameScreen(memory, park).chanceShown);
  rules.Set(records::league_rules::Outcome, 1);
  EXPECT_FALSE(PaintGameScreen(memory, park).chanceShown) << "hidden by the rule, it stays hidden";
  g.GameUnderway = true;
  EXPECT_TRUE(PaintGameScreen(memory, park).chanceShown);
}

// Figures from another computer: the grid shows them, at nought before any
// came; a zero denominator keeps the last values, the grid in sight.
TEST(PaintedGame, TheChanceGridOfSentFiguresKeepsItsValuesOverAZeroDenominator) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 2, Managed::Both), "");
  auto& g = engine::TheGame();
  league::League().rules.LeagueRules.Set(records::league_rules::Outcome, 1);
  g.GameUnderway = true;
  g.PitchByPitchMode = 0;
  const Rect park{3000, 0, 9000, 6750};
  PaintMemory memory;
  SentChances sent;
  const PaintedScreen none = PaintGameScreen(memory, park, false, &sent);
  ASSERT_TRUE(none.chanceShown);
  EXPECT_EQ(none.chances.value[0], ".000 ");
  sent = {true, {}};
  sent.values.hits = 250;
  sent.values.walks = 80;
  sent.values.hitByPitch = 20;
  sent.values.homeRuns = 5;
  const PaintedScreen shown = PaintGameScreen(memory, park, false, &sent);
  EXPECT_EQ(shown.chances.value[0], ".278 ");
  EXPECT_EQ(shown.chances.value[3], ".5% ");
  sent.values.walks = 1000;
  sent.values.hitByPitch = 0;
  const PaintedScreen stopped = PaintGameScreen(memory, park, false, &sent);
  EXPECT_TRUE(stopped.chanceShown);
  EXPECT_TRUE(stopped.chances.ok);
  EXPECT_EQ(stopped.chances.value, shown.chances.value);
  EXPECT_EQ(stopped.chances.label[4], "    BB");
}

std::vector<std::string> Words(const std::string& row) {
  std::istringstream in(row);
  return {std::istream_iterator<std::string>(in), std::istream_iterator<std::string>()};
}

// In a playoff game the pitcher's and the batter's second row is his
// playoff record and the third his game: the playoff record less its copy
// from the game's start, the pitcher's decisions from his game line; their
// records are left as they were.
TEST(PaintedGame, APlayoffGamesRowsAreThePlayoffRecordAndTheGameOutOfIt) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 2, Managed::Both), "");
  auto& setup = league::League().setup.GameSetup;
  const char* columns[] = {"ERA", "W", "L", "SV", "IP", "H", "K", "AVG"};
  for (std::size_t i = 1; i <= 13; ++i)
    setup.Set(records::game_setup::PitcherStatColumns, i, i <= 8 ? std::string_view(columns[i - 1]) : std::string_view{});
  auto& g = engine::TheGame();
  g.Today.playoff = true;
  const auto fs = static_cast<std::size_t>(g.FieldingSide);
  const auto pitcher = static_cast<std::size_t>(g.FieldersByPosition[fs][1]);
  ASSERT_GT(pitcher, 0u);
  namespace pl = records::pitching_line;
  namespace bl = records::batting_line;
  const auto line = [](auto pitching, int wins, int losses, int earned, int outs) {
    pitching.Set(pl::Wins, static_cast<typename decltype(pl::Wins)::Value>(wins));
    pitching.Set(pl::Losses, static_cast<typename decltype(pl::Losses)::Value>(losses));
    pitching.Set(pl::Saves, static_cast<typename decltype(pl::Saves)::Value>(0));
    pitching.Set(pl::EarnedRuns, static_cast<typename decltype(pl::EarnedRuns)::Value>(earned));
    pitching.Set(pl::OutsPitched, static_cast<typename decltype(pl::OutsPitched)::Value>(outs));
  };
  const auto allowed = [](auto batting, int atBats, int hits, int strikeouts) {
    batting.Set(bl::AtBats, static_cast<typename decltype(bl::AtBats)::Value>(atBats));
    batting.Set(bl::Hits, static_cast<typename decltype(bl::Hits)::Value>(hits));
    batting.Set(bl::Strikeouts, static_cast<typename decltype(bl::Strikeouts)::Value>(strikeouts));
  };
  auto& po = league::TeamLoader().GamePlayoffStats[fs][pitcher];
  line(po.Pitching(), 2, 1, 5, 45);
  allowed(po.PitchingAllowed(1), 30, 8, 10);
  allowed(po.PitchingAllowed(2), 30, 7, 5);
  auto& start = g.GameStatLines[fs][pitcher];
  line(start.Pitching(), 2, 1, 4, 39);
  allowed(start.PitchingAllowed(1), 25, 7, 8);
  allowed(start.PitchingAllowed(2), 28, 6, 4);
  auto& player = league::TeamLoader().GamePlayers[fs][pitcher];
  player.Pitching(3).Set(pl::Wins, static_cast<typename decltype(pl::Wins)::Value>(1));
  const records::PlayerRecord before = player;

  const char* batterColumns[] = {"AB", "H", "HR", "AVG"};
  for (std::size_t i = 1; i <= 13; ++i)
    setup.Set(records::game_setup::BatterStatColumns, i, i <= 4 ? std::string_view(batterColumns[i - 1]) : std::string_view{});
  const auto bs = static_cast<std::size_t>(g.BattingSide);
  const auto batter = static_cast<std::size_t>(g.BattingOrder[bs][static_cast<std::size_t>(g.BattingSlot[bs])]);
  ASSERT_GT(batter, 0u);
  const auto batting = [](auto line, int atBats, int hits, int homeRuns) {
    line.Set(bl::AtBats, static_cast<typename decltype(bl::AtBats)::Value>(atBats));
    line.Set(bl::Hits, static_cast<typename decltype(bl::Hits)::Value>(hits));
    line.Set(bl::HomeRuns, static_cast<typename decltype(bl::HomeRuns)::Value>(homeRuns));
  };
  auto& hitter = league::TeamLoader().GamePlayers[bs][batter];
  // His replay line is not what a playoff game shows.
  batting(hitter.Batting(2), 400, 130, 20);
  batting(hitter.Batting(5), 100, 20, 2);
  auto& hitterPo = league::TeamLoader().GamePlayoffStats[bs][batter];
  batting(hitterPo.Batting(1), 10, 4, 1);
  batting(hitterPo.Batting(2), 10, 2, 0);
  auto& hitterStart = g.GameStatLines[bs][batter];
  batting(hitterStart.Batting(1), 8, 3, 1);
  batting(hitterStart.Batting(2), 9, 2, 0);
  const records::PlayerRecord hitterBefore = hitter;

  PaintMemory memory;
  const PaintedScreen screen = PaintGameScreen(memory, {3000, 0, 9000, 6750});
  ASSERT_TRUE(screen.painted);
  EXPECT_EQ(Words(screen.pitcher.grid[2]),
            (std::vector<std::string>{"Playoff", "3.00", "2", "1", "0", "15", "15", "15", ".250"}));
  EXPECT_EQ(Words(screen.pitcher.grid[3]),
            (std::vector<std::string>{"Game", "4.50", "1", "0", "0", "2", "2", "3", ".286"}));
  EXPECT_TRUE(player == before) << "worked on copies";
  EXPECT_EQ(Words(screen.batter.grid[2]), (std::vector<std::string>{"Playoff", "20", "6", "1", ".300"}));
  EXPECT_EQ(Words(screen.batter.grid[3]), (std::vector<std::string>{"Game", "3", "1", "0", ".333"}));
  EXPECT_TRUE(hitter == hitterBefore) << "worked on copies";
  g.Today.playoff = false;
}

}  // namespace
}  // namespace halvar::game
