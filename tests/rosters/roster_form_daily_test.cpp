// Daily lineups over the fixture league: the card loaded from and saved to a
// date, the editor of a listed game, the starter grid, the year's clear and
// the starts reports.
#include "rosters/roster_form_daily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "platform/basic.h"
#include "league/files/team_slots.h"
#include "rosters/lineup_displays.h"
#include "rosters/roster_form_state.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

namespace pl = records::player;
namespace sg = records::schedule_game;
namespace lr = records::league_rules;
using testing::FixtureLeague;

// The club the tests load: club 1 in team slot 1.
constexpr LoadedClub kShown{1, 1};

// Every test starts from a freshly written fixture league with club 1 loaded in slot 1, daily
// lineups switched on, no game in progress and the roster date on April 6. Stored entries, the
// card, the form's choice and the schedule are shared global state, so the helpers below reset
// what they touch before filling it.
class DailyLineupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The league is written before it is loaded, because Load reads back what Write produced.
    // Everything set after it changes only the loaded copy in memory.
    league_.Write();
    ASSERT_TRUE(league_.Load(1, 1));
    // Side 1 is told it holds club 1 and both in-game flags are lowered, so a test that needs a
    // running game must raise its own flag.
    league::Game().SideTeamNumber[1] = 1;
    league::Game().GameInProgress = false;
    engine::TheGame().GameUnderway = false;
    // Entry 0 is empty so that a month number indexes its own name: MonthNames[4] is "Apr".
    league::League().names.MonthNames = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    league::League().names.PositionNames = league::BuiltInPositionNames();
    // Clubs 2 and 41 are the opponents in the schedule below, and the game lists and reports print
    // their names.
    for (int n : {2, 41}) FixtureLeague::LoadedTeam(n) = league_.Team(n);
    league::League().rules.LeagueRules.Set(lr::UseDailyLineups, 1);
    // Home games of club 1 on April 5 (a doubleheader) and 6, away on May 2.
    AddGame(2, 1, 4, 5, 1);
    // The second game of April 5 differs from the first only in its game-of-day number. This pair
    // is what makes the doubleheader cases possible.
    AddGame(2, 1, 4, 5, 2);
    AddGame(41, 1, 4, 6, 1);
    AddGame(1, 2, 5, 2, 1);
    // April 6 has a single game, so a save or load on the default date raises no doubleheader
    // question.
    Date(4, 6);
  }
  static void AddGame(int visitor, int home, int month, int day, int ofDay) {
    auto& s = league::League().schedule;
    // The count is raised first and then used as the index, so the new game lands in the row that
    // the count names and the count stays the number of the last row filled.
    auto& g = s.ScheduleTable[static_cast<std::size_t>(++s.ScheduleCount)];
    g.Set(sg::VisitorTeam, visitor);
    g.Set(sg::HomeTeam, home);
    g.Set(sg::Month, month);
    g.Set(sg::Day, day);
    g.Set(sg::GameOfDay, ofDay);
  }
  static void Date(int month, int day) {
    league::League().rules.RosterMonth = month;
    league::League().rules.RosterDay = day;
  }
  // Sets side 1's card in three arrays that must agree. {1, 3, 5} puts place 3 in batting slot 1,
  // gives slot 1 position 5, and enters place 3 as the fielder at position 5. All three are
  // emptied first, so slots not listed are 0.
  static void Card(std::initializer_list<std::array<int, 3>> slots) {  // slot, place, position
    auto& g = engine::TheGame();
    g.BattingOrder[1] = {};
    g.SlotPositions[1] = {};
    g.FieldersByPosition[1] = {};
    for (const auto& [s, p, q] : slots) {
      g.BattingOrder[1][std::size_t(s)] = p;
      g.SlotPositions[1][std::size_t(s)] = q;
      g.FieldersByPosition[1][std::size_t(q)] = p;
    }
  }
  // Replaces one game's whole stored lineup. Slots 1 to 10 are emptied before the listed ones are
  // written, so nothing from an earlier Store in the same test survives. Note that the game comes
  // before the slots here, while SetDaily takes the slot before the game.
  static void Store(int month, int day, int game, std::initializer_list<std::array<int, 3>> slots) {
    for (int s = 1; s <= 10; ++s) SetDaily(1, month, day, s, game, {});
    for (const auto& [s, p, q] : slots) SetDaily(1, month, day, s, game, {p, q});
  }
  static int Batting(int s) { return engine::TheGame().BattingOrder[1][std::size_t(s)]; }
  static int Position(int s) { return engine::TheGame().SlotPositions[1][std::size_t(s)]; }
  // Turns off the default reply, so each later question in the test gets this fixed answer until
  // Answer is called again.
  void Answer(bool yes) {
    league_.dialogs.useDefault = false;
    league_.dialogs.answer = yes;
  }
  FixtureLeague league_;
};

TEST_F(DailyLineupTest, ADoubleheaderAsksWithOppositeWordingAndOtherDatesNever) {
  // The pitcher bats ninth and slot 10 is left empty on purpose, to show that the save fills slot
  // 10 from him.
  Card({{1, 3, 5}, {2, 4, 6}, {9, 1, 1}});
  ASSERT_TRUE(RosterSaveDailyLineup(kShown));
  EXPECT_TRUE(league_.dialogs.questions.empty()) << "one game on April 6";
  EXPECT_EQ(GetDaily(1, 4, 6, 10, 1).player, 1) << "slot 10 holds the pitcher though the card left it empty";
  EXPECT_EQ(GetDaily(1, 4, 6, 10, 1).position, 1);

  Date(4, 5);
  // The same Yes is used for the save and the load. Because the two questions are worded
  // oppositely, the save goes to game 2 and the load reads game 1, which was never stored and so
  // comes back empty.
  Answer(true);
  ASSERT_TRUE(RosterSaveDailyLineup(kShown));
  EXPECT_EQ(league_.dialogs.questions.back(), "There are two games scheduled for this day. Save lineups for game 2?");
  EXPECT_EQ(GetDaily(1, 4, 5, 1, 2).player, 3) << "Yes on save is game 2";
  EXPECT_EQ(GetDaily(1, 4, 5, 1, 1).player, 0);
  Card({});
  ASSERT_TRUE(RosterLoadDailyLineup(kShown));
  EXPECT_EQ(league_.dialogs.questions.back(), "There are two games scheduled for this day. Use game 1?");
  EXPECT_EQ(Batting(1), 0) << "Yes on load is game 1";

  Date(7, 4);  // no game at all: game 1
  Card({{3, 5, 7}});
  ASSERT_TRUE(RosterSaveDailyLineup(kShown));
  EXPECT_EQ(GetDaily(1, 7, 4, 3, 1).player, 5);
  // Day 0 is no date, and both directions refuse it.
  Date(4, 0);
  EXPECT_FALSE(RosterSaveDailyLineup(kShown));
  EXPECT_FALSE(RosterLoadDailyLineup(kShown));
}

TEST_F(DailyLineupTest, ALoadSkipsWhatTheCardCannotHold) {
  // Place 4 still holds his record, but with another club's number. The load has to check the
  // club, not merely whether the place is filled.
  league::TeamLoader().GamePlayers[1][4].Set(pl::TeamNumber, 2);  // traded away
  // One lineup covers every skip: place 3 is stored in slots 3 and 7, place 4 has left the club,
  // place 1 pitches from slot 9 with slot 10 empty, and 101 lies past the last place accepted.
  Store(4, 6, 1, {{3, 3, 5}, {7, 3, 8}, {2, 4, 6}, {9, 1, 1}, {5, 101, 3}});
  ASSERT_TRUE(RosterLoadDailyLineup(kShown));
  EXPECT_EQ(Batting(3), 3);
  EXPECT_EQ(Batting(7), 0) << "a player stored twice stands in his first slot only";
  EXPECT_EQ(Batting(2), 0);
  EXPECT_EQ(GetDaily(1, 4, 6, 2, 1).position, 0) << "the traded player's entry is cleaned";
  EXPECT_EQ(GetDaily(1, 4, 6, 5, 1).position, 0) << "as is a place above 100";
  EXPECT_EQ(Batting(9), 1);
  EXPECT_EQ(Batting(10), 1) << "a pitcher batting ninth is the slot 10 pitcher too";
  EXPECT_EQ(Position(10), 1);
  EXPECT_EQ(engine::TheGame().FieldersByPosition[1][1], 1);
}

TEST_F(DailyLineupTest, ADesignatedHitterRefusesTheLoadInAGameWithoutOne) {
  // Position 10 is the designated hitter, here in slot 4 for place 5.
  Store(4, 6, 1, {{1, 3, 5}, {4, 5, 10}});
  league::Game().GameInProgress = true;
  engine::TheGame().UseDH = false;
  // The card starts with a batter in slot 1, so finding it empty after the refusal shows that the
  // load cleared it before giving up.
  Card({{1, 4, 6}});
  EXPECT_FALSE(RosterLoadDailyLineup(kShown));
  EXPECT_TRUE(league_.dialogs.Mentions("This lineup contains a DH!"));
  EXPECT_EQ(Batting(1), 0) << "the card stays cleared";
  // Only the rule changes between the two loads. The stored lineup is untouched by the refusal and
  // now goes through.
  engine::TheGame().UseDH = true;
  EXPECT_TRUE(RosterLoadDailyLineup(kShown));
  EXPECT_EQ(Batting(4), 5);
}

// The historical repairs: each kind puts its player where it says, only when
// the club, year and name match and he is not in slots 1 to 9 already.
TEST_F(DailyLineupTest, ACorrectionMakesSureItsPlayerStandsInTheLoadedLineup) {
  using Kind = DailyLineupCorrection::Kind;
  auto& club = league::League().teams.TeamTable[1];
  // City, year and last name are read from the loaded records, so the cases match whatever the
  // fixture holds. The text is trimmed to compare without padding.
  const std::string city = platform::Trim(club.Get(records::team::City));
  const int year = club.Get(records::team::Year);
  const std::string last = platform::Trim(league::TeamLoader().GamePlayers[1][6].Get(pl::LastName));
  struct Case {
    const char* what;
    std::vector<std::array<int, 3>> card;  // slot, place, position
    DailyLineupCorrection correction;
    int slot, position;  // where place 6 ends, slot 0 = nowhere
  };
  // A correction gives city, year, last name, place, position and kind, and an empty name matches
  // any player. ThirdOrShort chooses the position itself, so its cases pass 0: with position 5
  // free, place 6 gets 5, and with place 3 already there he gets 6. In the last case he already
  // bats fourth at position 2 and keeps both, although the correction says 7.
  const Case cases[] = {
      {"first empty slot", {{1, 3, 8}, {2, 4, 6}}, {city.c_str(), year, last.c_str(), 6, 7, Kind::FirstEmptySlot}, 3, 7},
      {"no name test", {{1, 3, 8}}, {city.c_str(), year, "", 6, 9, Kind::FirstEmptySlot}, 2, 9},
      {"an empty card is left alone", {}, {city.c_str(), year, "", 6, 7, Kind::FirstEmptySlot}, 0, 0},
      {"another year", {{1, 3, 8}}, {city.c_str(), year + 1, "", 6, 7, Kind::FirstEmptySlot}, 0, 0},
      {"another name", {{1, 3, 8}}, {city.c_str(), year, "Nobody", 6, 7, Kind::FirstEmptySlot}, 0, 0},
      {"third base free", {{1, 3, 8}}, {city.c_str(), year, "", 6, 0, Kind::ThirdOrShort}, 2, 5},
      {"third base taken", {{1, 3, 5}}, {city.c_str(), year, "", 6, 0, Kind::ThirdOrShort}, 2, 6},
      {"lead-off on an empty card", {}, {city.c_str(), year, "", 6, 8, Kind::LeadOffWhenEmpty}, 1, 8},
      {"lead-off taken", {{1, 3, 8}}, {city.c_str(), year, "", 6, 7, Kind::LeadOffWhenEmpty}, 0, 0},
      {"already batting", {{1, 3, 8}, {4, 6, 2}}, {city.c_str(), year, "", 6, 7, Kind::FirstEmptySlot}, 4, 2},
  };
  for (const Case& c : cases) {
    Card({});
    // Card takes a braced list, not a vector, so the case's slots are entered by hand into the
    // same three arrays after Card({}) has emptied them.
    for (const auto& [slot, place, position] : c.card) {
      engine::TheGame().BattingOrder[1][std::size_t(slot)] = place;
      engine::TheGame().SlotPositions[1][std::size_t(slot)] = position;
      engine::TheGame().FieldersByPosition[1][std::size_t(position)] = place;
    }
    // A span of one applies this correction alone, so no case can be satisfied by another's rule.
    ApplyDailyLineupCorrections(kShown, std::span(&c.correction, 1));
    int slot = 0;
    // Slot 10 is left out of the search, since it repeats the pitcher and is no batting place of
    // its own.
    for (int s = 1; s <= 9; ++s)
      if (Batting(s) == 6) slot = s;
    EXPECT_EQ(slot, c.slot) << c.what;
    if (c.slot != 0) {
      EXPECT_EQ(Position(c.slot), c.position) << c.what;
      EXPECT_EQ(engine::TheGame().FieldersByPosition[1][std::size_t(c.position)], 6) << c.what;
    }
  }
  // The starter's kind stores him as game 1's planned starter on the league's
  // date too, in the starter's slot (9 without the designated hitter), over
  // a starter stored there already.
  engine::TheGame().Today = {5, 2};
  // The expected slot is worked out from the same rule the code follows, so the test holds whether
  // or not the fixture's league uses the designated hitter.
  const int starterSlot = engine::GameUsesDesignatedHitter(1, 1) ? 10 : 9;
  Card({{1, 3, 8}});
  const DailyLineupCorrection starter{city.c_str(), year, "", 6, 1, Kind::AlsoStoredStarter};
  ApplyDailyLineupCorrections(kShown, std::span(&starter, 1));
  EXPECT_EQ(Batting(2), 6);
  EXPECT_EQ(Batting(10), 6) << "a pitcher fills slot 10 as well";
  EXPECT_EQ(GetDaily(1, 5, 2, starterSlot, 1).player, 6);
  EXPECT_EQ(GetDaily(1, 5, 2, starterSlot, 1).position, 1);
  EXPECT_EQ(GetDaily(1, 5, 2, 1, 1).player, 0) << "the lead-off entry is not written over";
  // A different starter, place 7, is stored on a fresh date beforehand, so finding place 6 there
  // afterwards can only come from an overwrite.
  SetDaily(1, 5, 3, starterSlot, 1, {7, 1});
  engine::TheGame().Today = {5, 3};
  // The card is reset because the first call left place 6 batting second, and a player already in
  // slots 1 to 9 is not placed again.
  Card({{1, 3, 8}});
  ApplyDailyLineupCorrections(kShown, std::span(&starter, 1));
  EXPECT_EQ(GetDaily(1, 5, 3, starterSlot, 1).player, 6);
}

TEST_F(DailyLineupTest, TheLoadCommandRefusesAGameUnderwayAndALeagueWithoutDailyLineups) {
  engine::TheGame().GameUnderway = true;
  EXPECT_FALSE(LoadDateCommand(kShown));
  EXPECT_TRUE(league_.dialogs.Mentions("You can't change lineups after the game has started!"));
  // The flag is lowered again so that the second refusal can come only from the league rule.
  engine::TheGame().GameUnderway = false;
  league::League().rules.LeagueRules.Set(lr::UseDailyLineups, 0);
  EXPECT_FALSE(LoadDateCommand(kShown));
  EXPECT_TRUE(league_.dialogs.Mentions("This league does not use daily lineups!"));
}

TEST_F(DailyLineupTest, TheGameListShowsEachGameAndChoosingOneSetsItsCaptions) {
  const DailyLineupGames games = BuildDailyLineupGames(1, 1);
  ASSERT_EQ(games.items.size(), 4u);
  // A row is 25 characters: nine for the date with an optional game number, as in "Apr 5 (2)", one
  // for "@" or a blank, and fifteen for the opponent. The first game of a doubleheader carries no
  // number.
  EXPECT_EQ(games.items[0], "Apr 5     Pell River     ");
  EXPECT_EQ(games.items[0].size(), 25u);
  EXPECT_EQ(games.items[1].substr(0, 9), "Apr 5 (2)");
  EXPECT_EQ(games.items[3], "May 2    @Pell River     ");
  // Rows count from 0, so 1 is the second game of April 5. The choice is kept in the shared form
  // state, where the editor's functions find the game they work on.
  const ChosenGameCaptions c = ChooseDailyGame(games, 1);
  EXPECT_EQ(c.assignLabel, "Assign Saved Lineup For Apr 5 (2)");
  EXPECT_EQ(RosterForm().SelectedGameOfDay, 2);

  // The list is rebuilt under a running game while a game is still chosen, which lets the last
  // check see the choice being dropped.
  league::Game().GameInProgress = true;
  const DailyLineupGames during = BuildDailyLineupGames(1, 1);
  EXPECT_FALSE(during.enabled);
  EXPECT_EQ(during.label, "Not Available During Game");
  EXPECT_EQ(during.items.size(), 4u) << "still filled";
  EXPECT_EQ(RosterForm().SelectedGameMonth, 0) << "a refill drops the choice";
}

TEST_F(DailyLineupTest, TheEditorMovesAPlayerAndAsksWhereTheRulesSay) {
  const DailyLineupGames games = BuildDailyLineupGames(1, 1);
  RosterForm().HighlightedPlayer = 3;
  EXPECT_FALSE(EnterPickedInDailySlot(kShown, 4)) << "no game chosen";
  EXPECT_TRUE(league_.dialogs.Mentions("You must select a game from the list below!"));
  // Row 2 is April 6, the day with one game, so the entries below are read back as game 1.
  ChooseDailyGame(games, 2);
  ASSERT_TRUE(EnterPickedInDailySlot(kShown, 4));
  // Entering the same player in a second slot moves him, because a lineup may hold a player once.
  ASSERT_TRUE(EnterPickedInDailySlot(kShown, 7));
  EXPECT_EQ(GetDaily(1, 4, 6, 4, 1).player, 0) << "he leaves slot 4";
  EXPECT_EQ(GetDaily(1, 4, 6, 7, 1).player, 3);
  EXPECT_EQ(GetDaily(1, 4, 6, 7, 1).position, 5) << "his most played position";

  // A tie goes to the lower position; no fielding games at all is position 0.
  auto& rec = league::TeamLoader().GamePlayers[1][4];
  rec.Fielding(3, 1).Set(records::fielding_line::Games, 40);
  rec.Fielding(7, 1).Set(records::fielding_line::Games, 40);
  // The other positions are set to zero so that 3 and 7, with 40 games each, are the only ones
  // tied for the most.
  for (int q : {1, 2, 4, 5, 6, 8, 9}) rec.Fielding(q, 1).Set(records::fielding_line::Games, 0);
  RosterForm().HighlightedPlayer = 4;
  ASSERT_TRUE(EnterPickedInDailySlot(kShown, 1));
  EXPECT_EQ(GetDaily(1, 4, 6, 1, 1).position, 3);
  for (int q = 1; q <= 9; ++q) rec.Fielding(q, 1).Set(records::fielding_line::Games, 0);
  // Entering him again in the slot he already holds still works out his position anew.
  ASSERT_TRUE(EnterPickedInDailySlot(kShown, 1));
  EXPECT_EQ(GetDaily(1, 4, 6, 1, 1).position, 0);

  // A non-pitcher may go into slot 10 only after a Yes, so No must make the call fail.
  Answer(false);
  EXPECT_FALSE(EnterPickedInDailySlot(kShown, 10));
  EXPECT_EQ(league_.dialogs.questions.back(), "Use Varsh as a pitcher?");
  RosterForm().HighlightedPlayer = 8;
  EXPECT_FALSE(EnterPickedInDailySlot(kShown, 2));
  EXPECT_TRUE(league_.dialogs.Mentions("You must select a player to enter!"));
}

TEST_F(DailyLineupTest, SlotPositionsFollowTheSlotRules) {
  // The chosen game and the lineup stored on the next line must be the same one, April 6 game 1,
  // or the slots would look empty to the editor.
  ChooseDailyGame(BuildDailyLineupGames(1, 1), 2);
  Store(4, 6, 1, {{1, 3, 5}, {10, 1, 1}});
  // With No as the standing answer, a position that raises a question is not stored. A stored
  // result therefore shows that nothing was asked.
  Answer(false);
  struct Case {
    int slot, position;
    bool stored;
    // A null pointer means the case has no text to check.
    const char* said;
  } cases[] = {
      {10, 2, false, "Lineup slot 10 is the pitcher slot!"},
      {2, 4, false, "Lineup slot 2 is empty!"},
      {1, 6, false, "Play Pellow out of position?"},
      {1, 10, true, nullptr},  // the DH is never asked
      {1, 5, true, nullptr},
      {0, 5, false, "Highlight a lineup slot and then a position!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot * 100 + c.position);
    // Both logs are emptied for each case, so a text left by an earlier one cannot satisfy the
    // check.
    league_.dialogs.messages.clear();
    league_.dialogs.questions.clear();
    EXPECT_EQ(SetDailySlotPosition(kShown, c.slot, c.position), c.stored);
    if (c.said) {
      EXPECT_TRUE(league_.dialogs.Mentions(c.said) || league_.dialogs.questions.back() == c.said);
    }
    if (c.stored) {
      EXPECT_EQ(GetDaily(1, 4, 6, c.slot, 1).position, c.position);
    }
  }
}

TEST_F(DailyLineupTest, ASavedLineupOverwritesAllTenSlotsWithTheClubsPlayers) {
  auto& players = league::TeamLoader().GamePlayers[1];
  // The first number is the saved lineup and the second its value: in lineup 6, place 3 bats
  // second and plays position 5. Place 4 bats third in the same lineup but no longer belongs to
  // the club, so slot 3 must come out empty.
  players[3].Set(pl::SavedLineupOrder, 6, 2);
  players[3].Set(pl::SavedLineupPosition, 6, 5);
  players[4].Set(pl::SavedLineupOrder, 6, 3);
  players[4].Set(pl::TeamNumber, 2);  // since left the club
  ChooseDailyGame(BuildDailyLineupGames(1, 1), 2);
  // Slots 8 and 10 are filled beforehand and are not used by saved lineup 6, which shows that the
  // assignment replaces the lineup instead of merging into it.
  Store(4, 6, 1, {{8, 5, 7}, {10, 1, 1}});
  ASSERT_TRUE(AssignSavedLineupToGame(kShown, 6, "Vs RHP 1"));
  EXPECT_EQ(league_.dialogs.questions.back(), "Assign Vs RHP 1 to Apr 6?");
  EXPECT_EQ(GetDaily(1, 4, 6, 2, 1).player, 3);
  EXPECT_EQ(GetDaily(1, 4, 6, 2, 1).position, 5);
  EXPECT_EQ(GetDaily(1, 4, 6, 3, 1).player, 0);
  EXPECT_EQ(GetDaily(1, 4, 6, 8, 1).player, 0) << "slots the saved lineup leaves empty are emptied";
  EXPECT_EQ(GetDaily(1, 4, 6, 10, 1).player, 0);
}

TEST_F(DailyLineupTest, TheSlotListCountsPlannedStartsAndDropsPlayersWhoLeft) {
  Store(4, 5, 1, {{1, 3, 5}, {10, 1, 1}});
  Store(4, 5, 2, {{1, 3, 6}, {9, 1, 1}});
  // Place 3 now has three starts, two at position 5 and one at 6. Place 2 sits in slot 10 with
  // position 3 stored, yet is counted at position 1.
  Store(4, 6, 1, {{1, 3, 5}, {2, 4, 6}, {10, 2, 3}});
  league::TeamLoader().GamePlayers[1][4].Set(pl::TeamNumber, 0);
  const ScheduledStartCounts c = CountScheduledStartsByPosition(1, 1);
  EXPECT_EQ(c.byPosition[3][5], 2);
  EXPECT_EQ(c.total[3], 3);
  EXPECT_EQ(c.byPosition[2][1], 1) << "slot 10 counts as pitcher whatever it stores";
  ChooseDailyGame(BuildDailyLineupGames(1, 1), 2);
  // Showing the list is not read-only: it also cleans the stored entry of a player who has left,
  // as the checks below confirm.
  const DailySlotList list = DisplayDailyStartsByPosition(kShown);
  ASSERT_EQ(list.lines.size(), 10u);
  EXPECT_EQ(list.lines[0].substr(0, 4), "1 L ");
  // The fraction is starts at this position over all his starts, here two of three.
  EXPECT_NE(list.lines[0].find("3B    2/3"), std::string::npos) << list.lines[0];
  // The players array is indexed by slot from 1, while the lines count from 0, so slot 2 is
  // players[2] but lines[1].
  EXPECT_EQ(list.players[2], 0);
  EXPECT_EQ(GetDaily(1, 4, 6, 2, 1).position, 0) << "the entry of a player who left is cleaned";
  EXPECT_EQ(list.lines[9].substr(0, 2), "P ");
  // Once the lineup card was shown its "?" names a missing position here too.
  BuildLineupCard(1, 1);
  // Slot 3 holds nobody and so has no position. The mark appears only because BuildLineupCard ran
  // just before, so the order of these two calls matters.
  EXPECT_EQ(DisplayDailyStartsByPosition(kShown).lines[2].substr(20, 2), " ?") << DisplayDailyStartsByPosition(kShown).lines[2];
}

TEST_F(DailyLineupTest, StartersGoToSlotTenWithTheDHAndNineWithout) {
  ScheduledStarters starters = BuildScheduledStarters(1, 1);
  ASSERT_EQ(starters.games.size(), 4u);
  RosterForm().HighlightedPlayer = 1;
  // Grid row 0 is the heading and column 1 the starter, so row r stands for games[r - 1]. The two
  // refusals try a wrong column and then the heading row.
  EXPECT_FALSE(AssignDailyStarter(kShown, starters, 1, 2)) << "only the Starter column";
  EXPECT_FALSE(AssignDailyStarter(kShown, starters, 0, 1));
  Store(4, 5, 2, {{9, 4, 6}});
  ASSERT_TRUE(AssignDailyStarter(kShown, starters, 2, 1));  // game 2 of April 5, no DH
  EXPECT_EQ(GetDaily(1, 4, 5, 9, 2).player, 1) << "replaces the batter in slot 9";
  EXPECT_EQ(GetDaily(1, 4, 5, 10, 2).player, 0);
  // The assignment also updates the cell in the grid it was handed, so the caller need not rebuild
  // it.
  EXPECT_EQ(starters.grid.Cell(2, 1).substr(0, 2), "R ");
  // From here the game uses the designated hitter, and the same command stores the starter in slot
  // 10 instead of 9.
  league::League().rules.LeagueRules.Set(lr::UseDH, 1, 1);
  ASSERT_TRUE(AssignDailyStarter(kShown, starters, 1, 1));
  EXPECT_EQ(GetDaily(1, 4, 5, 10, 1).player, 1);
  // The record is read from the manager file, not from memory, with the indices in the order
  // month, day, slot, game.
  const auto saved = FixtureLeague::ReadRecord<records::ManagerRecord>(records::manager::kFileName, 1);
  EXPECT_EQ(saved.Get(records::manager::DailyLineupPlayers(4, 5, 10, 1)), 1) << "saved outside a game";

  // A non-pitcher is asked about; No leaves all as it was.
  RosterForm().HighlightedPlayer = 3;
  Answer(false);
  EXPECT_FALSE(AssignDailyStarter(kShown, starters, 3, 1));
  EXPECT_EQ(league_.dialogs.questions.back(), "Enter non-pitcher Pellow to start?");
  EXPECT_EQ(GetDaily(1, 4, 6, 10, 1).player, 0);
}

TEST_F(DailyLineupTest, AStarterRowIsTheDaysSecondGameWhereItsDateRepeatsTheRowAbove) {
  ScheduledStarters starters = BuildScheduledStarters(1, 1);
  // The test rests on these two rows showing the same date, so that is checked first.
  ASSERT_EQ(starters.grid.Cell(1, 0), starters.grid.Cell(2, 0));
  // A schedule whose entries do not number the day's games: the dates decide.
  for (TeamGame& g : starters.games) g.gameOfDay = 1;
  RosterForm().HighlightedPlayer = 1;
  // With each entry numbered 1, row 2 can be known as the second game only by its date matching
  // row 1. The starter must reach game 2 and leave game 1 empty.
  ASSERT_TRUE(AssignDailyStarter(kShown, starters, 2, 1));
  EXPECT_EQ(GetDaily(1, 4, 5, 9, 2).player, 1);
  EXPECT_EQ(GetDaily(1, 4, 5, 9, 1).player, 0);
  // Removal has to find the game in the same way, or it would empty game 1 and leave the starter
  // in place.
  ASSERT_TRUE(RemoveDailyStarter(kShown, starters, 2, 1));
  EXPECT_EQ(GetDaily(1, 4, 5, 9, 2).player, 0);
}

TEST_F(DailyLineupTest, RemovingAndClearingStartersWritesTheManagerFileAtOnce) {
  ScheduledStarters starters = BuildScheduledStarters(1, 1);
  // Three entries hold position 1, in slots 3, 9 and 10, beside one batter at position 5. The
  // position decides what is removed, so the batter in slot 4 must survive.
  Store(4, 5, 2, {{3, 1, 1}, {9, 2, 1}, {10, 1, 1}, {4, 3, 5}});
  ASSERT_TRUE(RemoveDailyStarter(kShown, starters, 2, 3));  // no DH: every pitcher entry
  for (int s : {3, 9, 10}) EXPECT_EQ(GetDaily(1, 4, 5, s, 2).player, 0) << s;
  EXPECT_EQ(GetDaily(1, 4, 5, 4, 2).player, 3);
  auto stored = FixtureLeague::ReadRecord<records::ManagerRecord>(records::manager::kFileName, 1);
  EXPECT_EQ(stored.Get(records::manager::DailyLineupPlayers(4, 5, 4, 2)), 3);

  // Pitchers stand in both slot 9 and slot 10 of one game, so the clear is shown to empty both
  // whichever rule the league uses.
  Store(4, 6, 1, {{9, 1, 1}, {10, 2, 1}});
  ASSERT_TRUE(ClearStarterGrid(kShown, starters));
  stored = FixtureLeague::ReadRecord<records::ManagerRecord>(records::manager::kFileName, 1);
  EXPECT_EQ(stored.Get(records::manager::DailyLineupPlayers(4, 6, 9, 1)), 0) << "both placements";
  EXPECT_EQ(stored.Get(records::manager::DailyLineupPlayers(4, 6, 10, 1)), 0);
  EXPECT_FALSE(ClearStarterGrid(kShown, ScheduledStarters{})) << "no game: nothing written";
}

TEST_F(DailyLineupTest, TheYearsClearEmptiesOnlyWhatItNames) {
  struct Case {
    DailyClear which;
    bool pitcherKept, batterKept;
  } cases[] = {{DailyClear::All, false, false}, {DailyClear::Pitchers, false, true}, {DailyClear::PositionPlayers, true, false}};
  for (const Case& c : cases) {
    // The lineups are stored anew in each round, since the clear before emptied them. The pitcher
    // bats fourth here, so he must be known by his position and not by slot 10. January 31 and
    // October 3, in games 2 and 1, spread the entries over the year and both games.
    Store(1, 31, 2, {{4, 1, 1}, {1, 3, 5}});
    Store(10, 3, 1, {{10, 2, 1}, {2, 4, 6}});
    ASSERT_TRUE(ClearDailyLineups(kShown, c.which));
    EXPECT_EQ(GetDaily(1, 1, 31, 4, 2).player != 0, c.pitcherKept);
    EXPECT_EQ(GetDaily(1, 10, 3, 10, 1).player != 0, c.pitcherKept);
    EXPECT_EQ(GetDaily(1, 1, 31, 1, 2).player != 0, c.batterKept);
    EXPECT_EQ(GetDaily(1, 10, 3, 2, 1).player != 0, c.batterKept);
  }
  Answer(false);
  Store(5, 2, 1, {{1, 3, 5}});
  // The log still holds the questions of the rounds above, so it is emptied to make the last one
  // belong to this call.
  league_.dialogs.questions.clear();
  EXPECT_FALSE(ClearDailyLineups(kShown, DailyClear::All));
  EXPECT_EQ(league_.dialogs.questions.back(), "Clear ALL daily lineups for Harrowgate?");
  EXPECT_EQ(GetDaily(1, 5, 2, 1, 1).player, 3);
}

TEST_F(DailyLineupTest, TheReportsListEachGameAndTheStartsInDescendingOrder) {
  Store(4, 5, 1, {{1, 3, 5}, {10, 1, 1}});
  Store(4, 5, 2, {{1, 3, 5}, {2, 4, 10}});
  const auto daily = DailyLineupsReportLines(kShown);
  // One heading and four games, the doubleheader counting as two.
  ASSERT_EQ(daily.size(), 5u);
  EXPECT_EQ(daily[0], "Harrowgate Daily Lineups");
  EXPECT_EQ(daily[1].substr(0, 28), "Apr  5  PEL    3B Pellow    ");
  // Slot s starts at index 15 + 14 × (s - 1). Slot 1 is at 15, slot 2 at 29, as checked on the
  // next game, and slot 10 at 15 + 126 = 141.
  EXPECT_EQ(daily[1].substr(141), " P Quintrand ") << "slot 10 at column 142";
  EXPECT_EQ(daily[2].substr(29, 4), "DH V") << "two lines for the doubleheader";
  EXPECT_EQ(daily[3], "Apr  6  OSK ") << "a game with no lineup: date and opponent only";
  EXPECT_EQ(daily[4].substr(0, 12), "May  2 @PEL ");

  const auto starts = ScheduledStartsReportLines(kShown);
  EXPECT_EQ(starts[1], " P Quintrand 1  TOTAL: 1");
  EXPECT_EQ(starts[5], "3B Pellow 2  TOTAL: 2");
  EXPECT_EQ(starts[2], " C  TOTAL: 0");
  EXPECT_EQ(starts[11], "Scheduled Daily Starts By Player");
  // The name is padded to 18 characters before the total: 6 letters and 12 blanks here, 5 and 13
  // for the last player.
  EXPECT_EQ(starts[12], "Pellow" + std::string(12, ' ') + "2  3B-2");
  EXPECT_EQ(starts.back(), "Varsh" + std::string(13, ' ') + "1 ") << "starts as DH only: no positions";

  // SetUp does not fill the full position names, so the one searched for below is set here.
  league::League().names.PositionFullNames[5] = "Third Base";
  league::TeamLoader().GamePlayers[1][3].Fielding(5, 2).Set(records::fielding_line::GamesStarted, 12);
  league::TeamLoader().GamePlayers[1][4].Fielding(5, 2).Set(records::fielding_line::GamesStarted, 255);
  const auto replay = ReplayStartsReportLines(kShown);
  const auto at = std::find(replay.begin(), replay.end(), "    " + league::League().names.PositionFullNames[5]);
  ASSERT_NE(at, replay.end());
  // The players follow their position's heading directly, with the starts right-aligned in three
  // columns. The empty line after this one ends the group, so the player with 255 would have had
  // to appear before it.
  EXPECT_EQ(*(at + 1), " 12 Orrin Pellow");
  EXPECT_EQ(*(at + 2), "") << "255 is not listed";
}

}  // namespace
}  // namespace halvar::rosters
