// The roster form's position list, "Pinch Hit", the computer's lineups, the
// saved lineups' report, Quit Game, the notes and display choices, and the
// club a window shows outside a game: on a game the engine's one set-up path
// makes, or on the small fixture league.
#include "rosters/roster_form_positions.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "rosters/roster_form_game.h"
#include "rosters/roster_form_lineups.h"
#include "rosters/roster_form_moves.h"
#include "rosters/roster_form_state.h"
#include "support/fixture_league.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

namespace pr = records::player;
using engine::TheGame;

int SlotHolding(int side, int position) {
  for (int k = 1; k <= 9; ++k)
    if (TheGame().SlotPositions[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)] == position) return k;
  return 0;
}

// Each refusal of the position list and the change it makes, by phase.
TEST(PositionListTest, EachPhaseRefusesOrMovesAsItsRulesSay) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  struct Case {
    const char* name;
    int side;
    std::function<void(engine::GameState&)> set;
    int slot, position;
    ChangeResult result;
    const char* says;  // a message holding this, or none
  };
  const Case cases[] = {
      {"the pitcher's line of a designated-hitter lineup", 2, [](engine::GameState&) {}, 10, 3, ChangeResult::Ignored, ""},
      {"an empty slot", 2, [](engine::GameState& g) { g.BattingOrder[2][4] = 0; }, 4, 3, ChangeResult::Refused,
       "You must highlight an occupied lineup spot!"},
      {"the side at bat under way", 1, [](engine::GameState& g) { g.GameUnderway = true; }, 2, 3, ChangeResult::Refused,
       "You can't change defensive positions while at bat!"},
      {"no pitcher under way", 2,
       [](engine::GameState& g) {
         g.GameUnderway = true;
         g.FieldersByPosition[2][1] = 0;
       },
       2, 5, ChangeResult::Refused, "A new pitcher must be selected before assigning new defensive positions!"},
      {"the other computer's side", 2, [](engine::GameState& g) { g.LocalSide = 1; }, 2, 3, ChangeResult::Refused,
       "You may not change your opponents defense!"},
      {"the computer's side", 2, [](engine::GameState& g) { g.ManagerKind[2] = league::ManagerKind::Computer; }, 2, 3, ChangeResult::Beep, ""},
      {"before play a position held elsewhere moves", 2, [](engine::GameState&) {}, 0, 8, ChangeResult::Made, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(game.Start(1, 2));
    auto& g = TheGame();
    g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
    c.set(g);
    // The last case gives the left fielder's slot centre field.
    const int slot = c.slot != 0 ? c.slot : SlotHolding(2, 7);
    const int centre = SlotHolding(2, 8);
    RosterForm().SelectedLineupSlot = slot;
    game.Dialogs().messages.clear();
    EXPECT_EQ(ChoosePosition(c.side, c.position), c.result);
    if (*c.says) { EXPECT_TRUE(game.Dialogs().Mentions(c.says)); }
    if (c.result == ChangeResult::Made) {
      EXPECT_EQ(g.SlotPositions[2][static_cast<std::size_t>(slot)], 8);
      EXPECT_EQ(g.SlotPositions[2][static_cast<std::size_t>(centre)], 0) << "the slot that held CF gives it up";
      EXPECT_EQ(g.FieldersByPosition[2][8], g.BattingOrder[2][static_cast<std::size_t>(slot)]);
    }
  }
}

// "Pinch Hit" with two strikes: the strikeout of this plate appearance goes to
// the batter he replaced; with fewer strikes nothing is kept.
TEST(PinchHitTest, TwoStrikesAreMarkedAndAnEmptyPickIsRefused) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  for (int strikes : {2, 1}) {
    SCOPED_TRACE(strikes);
    ASSERT_TRUE(game.Start(1, 2));
    auto& g = TheGame();
    g.ManagerKind[1] = league::ManagerKind::Human;
    g.GameUnderway = true;
    g.Strikes = strikes;
    RosterForm().HighlightedPlayer = 0;
    EXPECT_EQ(PinchHit(1), ChangeResult::Refused);
    EXPECT_TRUE(game.Dialogs().Mentions("You must highlight a pinch hitter!"));
    int bench = 0;
    for (int p = 1; p <= 100 && bench == 0; ++p) {
      bool in = false;
      for (int k = 1; k <= 10; ++k) in = in || g.BattingOrder[1][static_cast<std::size_t>(k)] == p;
      const auto& rec = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
      if (!in && rec.Get(pr::TeamNumber) == league::Game().SideTeamNumber[1] && rec.Get(pr::RecordNumber) != 0 &&
          rec.Pitching(1).Get(records::pitching_line::Games) == 0)
        bench = p;
    }
    ASSERT_GT(bench, 0);
    RosterForm().HighlightedPlayer = bench;
    game.Dialogs().useDefault = false;
    game.Dialogs().answer = true;
    EXPECT_EQ(PinchHit(1), ChangeResult::Made);
    EXPECT_EQ(g.PinchHitTwoStrikes, strikes == 2 ? 1 : 0);
    EXPECT_EQ(game.Dialogs().questions.back().substr(0, 6), "Enter ");
    game.Dialogs().useDefault = true;
  }
}

// A player out of the game may not pinch hit: one who pitched in it has
// played; a bench player out of it (hurt, not available today) is not available.
TEST(PinchHitTest, APlayerOutOfTheGameIsRefusedByWhyHeIsOut) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  for (const bool pitched : {true, false}) {
    SCOPED_TRACE(pitched);
    ASSERT_TRUE(game.Start(1, 2));
    auto& g = TheGame();
    g.ManagerKind[1] = league::ManagerKind::Human;
    g.GameUnderway = true;
    int bench = 0;
    for (int p = 1; p <= 100 && bench == 0; ++p) {
      bool in = false;
      for (int k = 1; k <= 10; ++k) in = in || g.BattingOrder[1][static_cast<std::size_t>(k)] == p;
      const auto& rec = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
      if (!in && rec.Get(pr::TeamNumber) == league::Game().SideTeamNumber[1] && rec.Get(pr::RecordNumber) != 0 &&
          (rec.Pitching(1).Get(records::pitching_line::Games) > 0) == pitched)
        bench = p;
    }
    ASSERT_GT(bench, 0);
    auto& rec = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(bench)];
    if (pitched) rec.Pitching(3).Set(records::pitching_line::Games, std::uint8_t{1});
    league::TeamLoader().OutOfGame[1][static_cast<std::size_t>(bench)] = 1;
    RosterForm().HighlightedPlayer = bench;
    game.Dialogs().messages.clear();
    EXPECT_EQ(PinchHit(1), ChangeResult::Refused);
    EXPECT_TRUE(game.Dialogs().Mentions(pitched ? " has already played!" : " is not available!"));
    EXPECT_FALSE(game.Dialogs().Mentions(pitched ? " is not available!" : " has already played!"));
  }
}

// "Pitch" replaces a starter who has thrown pitches but faced nobody (the
// card would refuse him), and he keeps his place among the pitchers used.
TEST(PitchMenuTest, AStarterWithPitchesButNoBatterFacedIsReplacedAndKeptInTheList) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  ASSERT_TRUE(game.Start(1, 2));
  auto& g = TheGame();
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  g.GameUnderway = true;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  const int starter = g.FieldersByPosition[2][1];
  ASSERT_GT(starter, 0);
  int reliever = 0;
  for (int p = 1; p <= 100 && reliever == 0; ++p) {
    bool in = false;
    for (int k = 1; k <= 10; ++k) in = in || g.BattingOrder[2][static_cast<std::size_t>(k)] == p;
    const auto& rec = league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(p)];
    if (!in && rec.Get(pr::TeamNumber) == league::Game().SideTeamNumber[2] && rec.Get(pr::RecordNumber) != 0 &&
        rec.Get(pr::Inactive) == 0 && league::TeamLoader().OutOfGame[2][static_cast<std::size_t>(p)] == 0 &&
        rec.Pitching(1).Get(records::pitching_line::Games) > 0)
      reliever = p;
  }
  ASSERT_GT(reliever, 0);
  RosterForm().HighlightedPlayer = reliever;
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  EXPECT_EQ(PitchIn(2, nullptr), ChangeResult::Refused) << "no pitch thrown yet";
  EXPECT_TRUE(game.Dialogs().Mentions("must face at least one batter!"));
  // The starter is the first of the side's pitchers used.
  g.PitchersUsedCount[2] = 1;
  g.PitchersUsed[2][1] = starter;
  const int before = 1;
  g.PitchesThrown[2][static_cast<std::size_t>(starter)] = 3;
  RosterForm().HighlightedPlayer = reliever;
  EXPECT_EQ(PitchIn(2, nullptr), ChangeResult::Made);
  EXPECT_EQ(g.FieldersByPosition[2][1], reliever);
  EXPECT_EQ(g.PitchersUsedCount[2], before + 1);
  EXPECT_EQ(g.PitchersUsed[2][static_cast<std::size_t>(before)], starter);
  EXPECT_EQ(g.PitchersUsed[2][static_cast<std::size_t>(before + 1)], reliever);

  // On the joining computer of a head-to-head game the change is the
  // lineup's alone: the host's updates bring the pitchers' list and the lines.
  int next = 0;
  for (int p = reliever + 1; p <= 100 && next == 0; ++p) {
    bool in = false;
    for (int k = 1; k <= 10; ++k) in = in || g.BattingOrder[2][static_cast<std::size_t>(k)] == p;
    const auto& rec = league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(p)];
    if (!in && rec.Get(pr::TeamNumber) == league::Game().SideTeamNumber[2] && rec.Get(pr::RecordNumber) != 0 &&
        rec.Get(pr::Inactive) == 0 && league::TeamLoader().OutOfGame[2][static_cast<std::size_t>(p)] == 0 &&
        g.LineupEntryByPlayer[2][static_cast<std::size_t>(p)] == 0 && rec.Pitching(1).Get(records::pitching_line::Games) > 0)
      next = p;
  }
  ASSERT_GT(next, 0);
  g.PitchesThrown[2][static_cast<std::size_t>(reliever)] = 3;
  const int lines = g.PlayLineCount;
  TheGame().Today.headToHead = true;
  RosterForm().HighlightedPlayer = next;
  EXPECT_EQ(PitchIn(2, nullptr), ChangeResult::Made);
  TheGame().Today.headToHead = false;
  EXPECT_EQ(g.FieldersByPosition[2][1], next);
  EXPECT_EQ(g.PitchersUsedCount[2], before + 1);
  EXPECT_EQ(g.PlayLineCount, lines);
  game.Dialogs().useDefault = true;
}

// The computer's lineup against a hand outside a game fills the whole card.
TEST(ShownLineupTest, TheComputersLineupOutsideAGameFillsTheCard) {
  testing::SeasonGame game("2019", "AL");
  ASSERT_TRUE(game.Installed());
  ASSERT_TRUE(game.LoadClub(1, 3));
  league::Game().GameInProgress = false;
  ASSERT_TRUE(ComputerVsLineup({1, 1}, 1));
  int named = 0;
  for (int k = 1; k <= 9; ++k)
    if (TheGame().BattingOrder[1][static_cast<std::size_t>(k)] != 0) ++named;
  EXPECT_EQ(named, 9) << "against a left-hander";
  // Outside a game the command starts from empty game tables: the day's pitch
  // counts and out-of-game marks left from before do not shape the card.
  formulas::SeedRandom(78);
  ASSERT_TRUE(ComputerVsLineup({1, 1}, 1));
  const auto versusLeft = TheGame().BattingOrder[1];
  const auto positions = TheGame().SlotPositions[1];
  for (auto& side : league::DailyStatus().PermanentEPC) side.fill(60);
  for (auto& side : league::TeamLoader().OutOfGame) side.fill(1);
  formulas::SeedRandom(78);
  ASSERT_TRUE(ComputerVsLineup({1, 1}, 1));
  EXPECT_EQ(TheGame().BattingOrder[1], versusLeft);
  EXPECT_EQ(TheGame().SlotPositions[1], positions);
}

// "View/Print Pre-Set Lineups": the city's title, then each hand's five
// lineups side by side, twenty characters a lineup.
TEST(SavedLineupsReportTest, EachHandsFiveLineupsStandTwentyCharactersApart) {
  testing::FixtureLeague league;
  league.Write();
  ASSERT_TRUE(league.Load(1, 1));
  league::Game().GameInProgress = false;
  league::League().names.PositionNames = league::BuiltInPositionNames();
  auto& players = league::TeamLoader().GamePlayers[1];
  players[3].Set(pr::SavedLineupOrder, 2, std::uint8_t{1});
  players[3].Set(pr::SavedLineupPosition, 2, std::uint8_t{5});
  players[4].Set(pr::SavedLineupOrder, 6, std::uint8_t{9});
  players[4].Set(pr::SavedLineupPosition, 6, std::uint8_t{10});
  const auto lines = SavedLineupsReportLines({1, 1});
  ASSERT_EQ(lines.size(), 2u + 10u + 1u + 10u);
  EXPECT_EQ(lines[0], "Harrowgate Saved Lineups");
  // Each tab pads to its column, the fifth one's too: every line is 99 wide.
  const std::string toTheLastTab(11, ' ');
  EXPECT_EQ(lines[2], "vs Left 1          vs Left 2           vs Left 3           vs Left 4           vs Left 5" + toTheLastTab);
  EXPECT_EQ(lines[3].substr(0, 39), "1                  1 Pellow 3B         ");
  EXPECT_EQ(lines[13].substr(0, 10), "vs Right 1");
  EXPECT_EQ(lines[22].substr(0, 15), "9 Varsh DH     ");
  EXPECT_EQ(lines[11], "9                  9                   9                   9                   9" + std::string(19, ' '))
      << "a slot no lineup fills still shows its number";
}

// Quit Game in a league game puts the games marked for play back unplayed,
// in the schedule file too; No changes nothing.
TEST(QuitGameTest, TheMarkedGamesGoBackUnplayedAndTheGameEnds) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  ASSERT_TRUE(game.Start(1, 2));
  auto& g = TheGame();
  g.GameType = league::GameKind::League;
  league::DailyStatus().ScheduleGameIndex = 1;
  auto& schedule = league::League().schedule.ScheduleTable;
  for (int n : {1, 2}) schedule[static_cast<std::size_t>(n)].Set(records::schedule_game::Status, "N");
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = false;
  EXPECT_FALSE(QuitGame());
  EXPECT_TRUE(league::Game().GameInProgress);
  game.Dialogs().answer = true;
  ASSERT_TRUE(QuitGame());
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_TRUE(RosterForm().GameQuitFromRoster);
  EXPECT_TRUE(g.GameOver);
  league::LoadSchedule();
  for (int n : {1, 2}) EXPECT_EQ(league::League().schedule.ScheduleTable[static_cast<std::size_t>(n)].Get(records::schedule_game::Status), "U");
}

// The notes cleared or rebuilt after their question; No leaves them.
TEST(PlayerNotesTest, ClearingAndResettingAskFirst) {
  testing::FixtureLeague league;
  league.Write();
  ASSERT_TRUE(league.Load(1, 1));
  auto notes = [](int p) {
    return league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(p)].Get(records::player_extra::Notes);
  };
  league::TeamLoader().GamePlayers2[1][2].Set(records::player_extra::Notes, "Gold Glove");
  league.dialogs.useDefault = false;
  league.dialogs.answer = false;
  EXPECT_FALSE(ClearPlayerNotes({1, 1}));
  EXPECT_EQ(platform::Trim(notes(2)), "Gold Glove");
  league.dialogs.answer = true;
  ASSERT_TRUE(ClearPlayerNotes({1, 1}));
  EXPECT_EQ(league.dialogs.questions.back(), "Clear all player notes?");
  EXPECT_TRUE(platform::Trim(notes(2)).empty());
  ASSERT_TRUE(ResetPlayerNotes({1, 1}));
  EXPECT_EQ(league.dialogs.questions.back(), "Reset all player notes?");
}

TEST(DisplaySelectionsTest, TheListedPlayersInTheirOrderAndOneChoiceSet) {
  testing::FixtureLeague league;
  league.Write();
  ASSERT_TRUE(league.Load(1, 1));
  auto rows = DisplaySelections({1, 1}, {3, 1, 2, 99});
  ASSERT_EQ(rows.size(), 3u) << "the places given that hold the club's players, in their order";
  EXPECT_EQ(rows[0].place, 3);
  const auto& p = league::TeamLoader().GamePlayers[1][3];
  EXPECT_EQ(rows[0].name, platform::RTrim(p.Get(records::player::LastName)) + "," + platform::RTrim(p.Get(records::player::FirstName)));
  EXPECT_TRUE(DisplaySelections({1, 2}, {1, 2, 3}).empty()) << "another club's players are not in slot 1";
  EXPECT_FALSE(SetDisplaySelection({1, 2}, 3, !rows[0].batters, rows[0].pitchers)) << "nor are they changed through it";
  ASSERT_TRUE(SetDisplaySelection({1, 1}, 3, !rows[0].batters, !rows[0].pitchers));
  const auto now = DisplaySelections({1, 1}, {3});
  EXPECT_EQ(now[0].batters, !rows[0].batters);
  EXPECT_EQ(now[0].pitchers, !rows[0].pitchers);
  // One box clicked writes its own flag alone: the other keeps its stored byte.
  league::TeamLoader().GamePlayers[1][3].Set(records::player::DisplayWithPitchers, std::uint8_t{2});
  ASSERT_TRUE(SetDisplaySelection({1, 1}, 3, false, std::nullopt));
  EXPECT_EQ(p.Get(records::player::DisplayWithBatters), 0);
  EXPECT_EQ(p.Get(records::player::DisplayWithPitchers), 2);
}

// The club a window shows outside a game: committed when changed, only then;
// the close box saves a change without a question; a slot that holds another
// club has nothing of this one to keep.
TEST(ShownClubTest, LeavingCommitsOnlyAChangedClub) {
  testing::FixtureLeague league;
  league.Write();
  ASSERT_TRUE(league.Load(1, 1));
  league::Game().SideTeamNumber[1] = 1;
  league::Game().GameInProgress = false;
  KeepShownClub(1);
  EXPECT_FALSE(ShownClubChanged());
  const auto file = testing::FixtureLeague::File(pr::kFileName);
  const auto before = platform::ReadWholeFile(file);
  ASSERT_TRUE(CommitShownClub());
  EXPECT_EQ(platform::ReadWholeFile(file), before) << "an unchanged club writes nothing";
  league::TeamLoader().GamePlayers[1][2].Set(pr::RotationSlot, std::uint8_t{14});
  EXPECT_TRUE(ShownClubChanged());
  ASSERT_TRUE(CommitShownClub());
  EXPECT_FALSE(ShownClubChanged());
  EXPECT_NE(platform::ReadWholeFile(file), before);
  // A change, then the close box: saved, and nothing asked.
  league::TeamLoader().GamePlayers[1][2].Set(pr::RotationSlot, std::uint8_t{13});
  const auto committed = platform::ReadWholeFile(file);
  league.dialogs.questions.clear();
  EXPECT_TRUE(CloseBoxMayClose({1, 1}));
  EXPECT_TRUE(league.dialogs.questions.empty());
  EXPECT_NE(platform::ReadWholeFile(file), committed);
  // Another club in the slot: nothing of the kept one is changed.
  ASSERT_TRUE(league.Load(1, 1));
  KeepShownClub(1);
  ASSERT_TRUE(league.Load(1, 2));
  league::Game().SideTeamNumber[1] = 2;
  EXPECT_FALSE(ShownClubChanged());
}

}  // namespace
}  // namespace halvar::rosters
