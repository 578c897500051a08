// The host's taking of the client's changes during a game: each kind the
// client's windows make is made on the host's game as its own windows make
// it, and a change the game does not allow leaves the host's game as it was.
// The client's change is made as its windows make it on a copy of the game
// (here, the game itself, put back after its lineup is taken), so the host
// sees exactly what the client would send.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/manager/pitching/pitching_state.h"
#include "formulas/random.h"
#include "game/dialogs/bench.h"
#include "game/dialogs/bullpen.h"
#include "game/game_session.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "netplay/game_lineups.h"
#include "netplay/planned_changes.h"
#include "records/league_rules_record.h"
#include "rosters/roster_form_positions.h"
#include "rosters/roster_form_state.h"
#include "game/roster_form_ingame.h"
#include "support/game_fixture.h"

namespace halvar::netplay {
namespace {

namespace gd = game::dialogs;

std::size_t Z(int k) { return static_cast<std::size_t>(k); }

constexpr int kClientSide = 2;  // the home club's manager is the client

gd::Person Yes() {
  gd::Person person;
  person.ask = [](const std::string&, const std::string&) { return true; };
  return person;
}

// What the client's change would send: made on the game as the client's
// windows make it on his copy, its lineup taken, the game put back.
struct ClientChange {
  bool made = false;
  LineupPayload lineup;
};
ClientChange AsTheClientMakesIt(const std::function<bool()>& make, bool moundTrip = false) {
  const auto game = std::make_unique<engine::GameState>(engine::TheGame());
  const auto finder = std::make_unique<engine::FinderState>(engine::Finder());
  const auto pitching = engine::PitchingManager();
  const auto players = std::make_unique<league::SlotTable<records::PlayerRecord>>(league::TeamLoader().GamePlayers[kClientSide]);
  const auto out = league::TeamLoader().OutOfGame[kClientSide];
  ClientChange change;
  change.made = make();
  change.lineup = LineupNow(kClientSide, engine::PitchingManager().LastSubstitutionKind, moundTrip, false);
  engine::TheGame() = *game;
  engine::Finder() = *finder;
  engine::PitchingManager() = pitching;
  league::TeamLoader().GamePlayers[kClientSide] = *players;
  league::TeamLoader().OutOfGame[kClientSide] = out;
  return change;
}

// The client's side in the field, or at bat with its call up, from the second inning on.
bool Fielding() { return engine::TheGame().FieldingSide == kClientSide && engine::TheGame().Inning >= 2; }
bool Batting() {
  const auto& g = engine::TheGame();
  return g.BattingSide == kClientSide && g.Inning >= 2 && g.PlayCallTurn == engine::PlayCallTurn::Offense;
}

class ClientChangesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    formulas::SeedRandom(1927);
    ASSERT_EQ(game_.SetUpExhibition(1, 2, game::Managed::Both), "");
    ASSERT_EQ(game_.Activate(), game::Activation::ShowPreferences);
    ASSERT_TRUE(game_.ConfirmPreferences());
    game_.Activate();
  }
  // The computer's calls for both sides until `ready` holds at a call awaited.
  bool PlayUntil(const std::function<bool()>& ready) {
    for (int k = 0; k < 5000 && !game_.Over(); ++k) {
      if (game_.CallAwaited() && ready()) return true;
      if (game_.StepDue()) game_.StepWatched();
      else if (game_.CallAwaited()) game_.ComputerCall();
      else return false;
    }
    return false;
  }
  // The host's lineup of the client's side as LINEUP would carry it.
  static LineupPayload HostsLineup() { return LineupNow(kClientSide, 0, false, false); }
  static bool SameLineup(const LineupPayload& a, const LineupPayload& b) {
    return a.battingOrder == b.battingOrder && a.slotPositions == b.slotPositions && a.fieldersByPosition == b.fieldersByPosition;
  }

  testing::SeasonGame season_;
  game::GameSession game_;
};

// Each kind the client's windows make is made on the host's game: the host's
// lineup of the side is then the client's, and its book has the entry.
TEST_F(ClientChangesTest, EachKindIsMadeAsTheClientsWindowsMadeIt) {
  const auto firstReliever = [] {
    for (int group = 1; group <= 2; ++group)
      for (const auto& row : gd::BullpenRows(kClientSide, group, false)) return row.player;
    return 0;
  };
  const struct {
    const char* what;
    std::function<bool()> when;
    std::function<bool()> make;
  } cases[] = {
      {"a pitching change", Fielding,
       [&] { return gd::ChangePitcher(kClientSide, firstReliever(), Yes()).made; }},
      {"a defensive change", Fielding,
       [] {
         for (const auto& line : gd::FielderLines(9, false))
           if (!line.inLineup) return gd::ReplaceFielder(9, line, Yes()).made;
         return false;
       }},
      {"a pinch hitter", [] { return Batting() && engine::TheGame().BattingSlot[kClientSide] != 1; },
       [] {
         for (const auto& row : gd::PinchHitterRows(kClientSide, 2, false)) return gd::PinchHit(row.player, Yes()).made;
         return false;
       }},
      {"a pinch runner", [] { return Batting() && engine::TheGame().RunnerOnBase[1] > 0; },
       [] {
         for (const auto& row : gd::PinchRunnerRows(false)) return gd::PinchRun(1, row.player, Yes()).made;
         return false;
       }},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(PlayUntil(c.when)) << c.what;
    const ClientChange change = AsTheClientMakesIt(c.make);
    ASSERT_TRUE(change.made) << c.what;
    ASSERT_FALSE(SameLineup(change.lineup, HostsLineup())) << c.what << ": the change changes the lineup";
    const int logBefore = engine::TheGame().PlayLogCount;
    EXPECT_EQ(ApplyClientChange(game_, kClientSide, change.lineup), "") << c.what;
    EXPECT_TRUE(SameLineup(change.lineup, HostsLineup())) << c.what << ": the host's lineup is the client's";
    // A pinch hitter's entry and a new fielder log no line: the first pitch
    // after them registers them.
    if (std::string_view(c.what) != "a pinch hitter" && std::string_view(c.what) != "a defensive change") {
      EXPECT_GT(engine::TheGame().PlayLogCount, logBefore) << c.what << ": the change is in the game's log";
    }
    EXPECT_EQ(engine::PitchingManager().LastSubstitutionKind, 0) << c.what << ": the change is not the host's own to announce";
  }
}

// A double switch: the new pitcher bats where a fielder did, and the pinch
// hitter who batted for the pitcher stays in to take that fielder's place.
TEST_F(ClientChangesTest, ADoubleSwitchKeepsThePinchHitterInTheFielderPlace) {
  int pitcherSlot = 0;
  ASSERT_TRUE(PlayUntil([&] {
    const auto& g = engine::TheGame();
    if (!Batting()) return false;
    pitcherSlot = g.BattingSlot[kClientSide];
    return g.SlotPositions[kClientSide][Z(pitcherSlot)] == 1;
  }));
  // The pinch hitter for the pitcher, taken as any change of the client's.
  const ClientChange hitter = AsTheClientMakesIt([] {
    for (const auto& row : gd::PinchHitterRows(kClientSide, 2, false)) return gd::PinchHit(row.player, Yes()).made;
    return false;
  });
  ASSERT_TRUE(hitter.made);
  ASSERT_EQ(ApplyClientChange(game_, kClientSide, hitter.lineup), "");
  const int pinchHitter = engine::TheGame().BattingOrder[kClientSide][Z(pitcherSlot)];
  ASSERT_TRUE(PlayUntil([&] { return Fielding(); }));
  // The right fielder's slot for the new pitcher; the pinch hitter to right field.
  int rightFieldSlot = 0;
  for (int k = 1; k <= 9; ++k)
    if (engine::TheGame().SlotPositions[kClientSide][Z(k)] == 9) rightFieldSlot = k;
  ASSERT_NE(rightFieldSlot, 0);
  int reliever = 0;
  for (const auto& row : gd::BullpenRows(kClientSide, 2, false)) {
    reliever = row.player;
    break;
  }
  gd::Person person = Yes();
  person.chooseSlot = [&](int, int, int) { return gd::SwitchChoice{rightFieldSlot, pitcherSlot, 9}; };
  const ClientChange change = AsTheClientMakesIt([&] { return gd::ChangePitcher(kClientSide, reliever, person).made; });
  ASSERT_TRUE(change.made);
  EXPECT_EQ(ApplyClientChange(game_, kClientSide, change.lineup), "");
  const auto& g = engine::TheGame();
  EXPECT_EQ(g.BattingOrder[kClientSide][Z(rightFieldSlot)], reliever);
  EXPECT_EQ(g.FieldersByPosition[kClientSide][1], reliever);
  EXPECT_EQ(g.FieldersByPosition[kClientSide][9], pinchHitter);
  EXPECT_EQ(g.SlotPositions[kClientSide][Z(pitcherSlot)], 9);
}

// The bullpen: a reliever set warming goes to the host with the mound trip,
// which the host counts and steps the bullpen for; being warmed up is the
// host's own to say.
TEST_F(ClientChangesTest, AMoundTripAndAWarmUpAreTheHostsToStep) {
  ASSERT_TRUE(PlayUntil([&] { return Fielding(); }));
  auto& g = engine::TheGame();
  int reliever = 0;
  for (const auto& row : gd::BullpenRows(kClientSide, 2, false)) {
    reliever = row.player;
    break;
  }
  ASSERT_NE(reliever, 0);
  LineupPayload lineup = HostsLineup();
  lineup.warmUpState[kClientSide][Z(reliever)] = 1;
  lineup.moundTrip = true;
  const int stepsBefore = g.PitcherWarmUpCount[kClientSide][Z(reliever)];
  EXPECT_EQ(ApplyClientChange(game_, kClientSide, lineup), "");
  EXPECT_EQ(g.MoundVisitMade, 1);
  EXPECT_GE(g.PitcherWarmUpState[kClientSide][Z(reliever)], 1);
  EXPECT_EQ(g.PitcherWarmUpCount[kClientSide][Z(reliever)], stepsBefore + 1) << "the trip's warm-up step";
  // A second trip before the pitcher is changed is refused, and "warmed up" is never taken.
  lineup.warmUpState[kClientSide][Z(reliever)] = 2;
  g.PitcherWarmUpState[kClientSide][Z(reliever)] = 1;
  EXPECT_NE(ApplyClientChange(game_, kClientSide, lineup), "");
  EXPECT_EQ(g.MoundVisitMade, 1);
  lineup.moundTrip = false;
  EXPECT_EQ(ApplyClientChange(game_, kClientSide, lineup), "");
  EXPECT_EQ(g.PitcherWarmUpState[kClientSide][Z(reliever)], 1);
}

// The client's trip wears a warming reliever's estimates its own way: five
// off both at the ninth step, the day's estimate cleared once it is 4 or
// less, and at the fortieth; the game's estimate is never cleared.
TEST_F(ClientChangesTest, TheClientsTripWearsTheWarmingPitchersEstimates) {
  ASSERT_TRUE(PlayUntil([&] { return Fielding(); }));
  auto& g = engine::TheGame();
  auto& daily = league::DailyStatus();
  int reliever = 0;
  for (const auto& row : gd::BullpenRows(kClientSide, 2, false)) {
    reliever = row.player;
    break;
  }
  ASSERT_NE(reliever, 0);
  const struct {
    int countBefore, game, permanent;
    int gameAfter, permanentAfter;
  } cases[] = {
      {8, 20, 30, 15, 25},  // the ninth step
      {8, 4, 6, 4, 6},      // a game estimate below 5 is left alone
      {8, 7, 8, 2, 0},      // a day's estimate down to 3 is cleared
      {12, 20, 30, 20, 30}, // the thirteenth step wears nothing
      {39, 30, 50, 30, 0},  // the fortieth
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("count " + std::to_string(c.countBefore) + ", estimates " + std::to_string(c.game) + "/" +
                 std::to_string(c.permanent));
    g.MoundVisitMade = 0;
    g.PitcherWarmUpState[kClientSide][Z(reliever)] = 1;
    g.PitcherWarmUpCount[kClientSide][Z(reliever)] = c.countBefore;
    daily.GameEPC[kClientSide][Z(reliever)] = c.game;
    daily.PermanentEPC[kClientSide][Z(reliever)] = c.permanent;
    LineupPayload lineup = HostsLineup();
    lineup.warmUpState[kClientSide][Z(reliever)] = 1;
    lineup.moundTrip = true;
    ASSERT_EQ(ApplyClientChange(game_, kClientSide, lineup), "");
    EXPECT_EQ(g.PitcherWarmUpCount[kClientSide][Z(reliever)], c.countBefore + 1);
    EXPECT_EQ(daily.GameEPC[kClientSide][Z(reliever)], c.gameAfter);
    EXPECT_EQ(daily.PermanentEPC[kClientSide][Z(reliever)], c.permanentAfter);
  }
}

// What the game does not allow is refused with why, and the host's game is
// left as it was: its lineup, its log and who is out of the game.
TEST_F(ClientChangesTest, AChangeTheGameDoesNotAllowLeavesItAsItWas) {
  ASSERT_TRUE(PlayUntil([&] { return Fielding(); }));
  // A player who left the game, back in right field.
  const ClientChange first = AsTheClientMakesIt([] {
    for (const auto& line : gd::FielderLines(9, false))
      if (!line.inLineup) return gd::ReplaceFielder(9, line, Yes()).made;
    return false;
  });
  const int rightFielder = engine::TheGame().FieldersByPosition[kClientSide][9];
  ASSERT_TRUE(first.made);
  ASSERT_EQ(ApplyClientChange(game_, kClientSide, first.lineup), "");
  const struct {
    const char* what;
    std::function<void(LineupPayload&)> change;
  } cases[] = {
      {"a player who left the game", [&](LineupPayload& l) {
         for (int k = 1; k <= 9; ++k)
           if (l.slotPositions[Z(k)] == 9) l.battingOrder[Z(k)] = rightFielder;
         l.fieldersByPosition[9] = rightFielder;
       }},
      {"a player of no club", [](LineupPayload& l) {
         for (int k = 1; k <= 9; ++k)
           if (l.slotPositions[Z(k)] == 8) l.battingOrder[Z(k)] = 100;
         l.fieldersByPosition[8] = 100;
       }},
      {"one man at two positions", [](LineupPayload& l) { l.fieldersByPosition[7] = l.fieldersByPosition[8]; }},
  };
  for (const auto& c : cases) {
    LineupPayload lineup = HostsLineup();
    c.change(lineup);
    const LineupPayload before = HostsLineup();
    const auto out = league::TeamLoader().OutOfGame[kClientSide];
    const int log = engine::TheGame().PlayLogCount;
    EXPECT_NE(ApplyClientChange(game_, kClientSide, lineup), "") << c.what;
    EXPECT_TRUE(SameLineup(before, HostsLineup())) << c.what;
    EXPECT_EQ(league::TeamLoader().OutOfGame[kClientSide], out) << c.what;
    EXPECT_EQ(engine::TheGame().PlayLogCount, log) << c.what;
  }
  // A new pitcher, and another after him before he has faced anybody: the
  // second is the windows' own refusal.
  std::vector<int> relievers;
  for (int group = 1; group <= 2; ++group)
    for (const auto& row : gd::BullpenRows(kClientSide, group, false)) relievers.push_back(row.player);
  ASSERT_GE(relievers.size(), 2u);
  const ClientChange one = AsTheClientMakesIt([&] { return gd::ChangePitcher(kClientSide, relievers[0], Yes()).made; });
  ASSERT_TRUE(one.made);
  ASSERT_EQ(ApplyClientChange(game_, kClientSide, one.lineup), "");
  LineupPayload again = HostsLineup();
  for (int k = 1; k <= 10; ++k)
    if (again.battingOrder[Z(k)] == relievers[0]) again.battingOrder[Z(k)] = relievers[1];
  again.fieldersByPosition[1] = relievers[1];
  const LineupPayload before = HostsLineup();
  EXPECT_NE(ApplyClientChange(game_, kClientSide, again).find("must face"), std::string::npos);
  EXPECT_TRUE(SameLineup(before, HostsLineup()));
}

// The roster window's "Pitch" on the client: the client's own copy keeps no
// pitchers' list or play lines of the change (the host's updates bring them),
// and its Cancel Changes gives back the lineup it had; the host takes the
// change with its book entry.
TEST_F(ClientChangesTest, TheRostersPitchMenuAndCancelChangesOnTheClientReachTheHost) {
  ASSERT_TRUE(PlayUntil([&] { return Fielding() && engine::TheGame().FieldersByPosition[kClientSide][1] > 0; }));
  int reliever = 0;
  for (int group = 1; group <= 2 && reliever == 0; ++group)
    for (const auto& row : gd::BullpenRows(kClientSide, group, false))
      if (reliever == 0) reliever = row.player;
  ASSERT_GT(reliever, 0);
  const LineupPayload was = HostsLineup();
  const auto host = std::make_unique<engine::GameState>(engine::TheGame());
  const auto finder = std::make_unique<engine::FinderState>(engine::Finder());
  const auto pitching = engine::PitchingManager();
  const auto players = std::make_unique<league::SlotTable<records::PlayerRecord>>(league::TeamLoader().GamePlayers[kClientSide]);
  const auto out = league::TeamLoader().OutOfGame[kClientSide];
  // The client's copy: its own side, the host's mark of a joining computer.
  auto& g = engine::TheGame();
  g.Today.headToHead = true;
  g.LocalSide = kClientSide;
  g.InternetConnected = false;
  season_.Dialogs().useDefault = false;
  season_.Dialogs().answer = true;
  rosters::OpenSideRoster(kClientSide);
  const int used = g.PitchersUsedCount[kClientSide], lines = g.PlayLineCount;
  rosters::RosterForm().HighlightedPlayer = reliever;
  ASSERT_EQ(rosters::PitchIn(kClientSide, nullptr), rosters::ChangeResult::Made);
  EXPECT_EQ(g.FieldersByPosition[kClientSide][1], reliever);
  EXPECT_EQ(g.PitchersUsedCount[kClientSide], used) << "the host's update brings the list";
  EXPECT_EQ(g.PlayLineCount, lines) << "the host's update brings the lines";
  const LineupPayload change = LineupNow(kClientSide, engine::PitchingManager().LastSubstitutionKind, false, false);
  EXPECT_EQ(change.substitutionKind, 91);
  ASSERT_TRUE(rosters::CancelChanges(kClientSide));
  const LineupPayload cancelled = LineupNow(kClientSide, 0, false, false);
  EXPECT_TRUE(SameLineup(cancelled, was));
  season_.Dialogs().useDefault = true;
  // The host, as it was before either message.
  engine::TheGame() = *host;
  engine::Finder() = *finder;
  engine::PitchingManager() = pitching;
  league::TeamLoader().GamePlayers[kClientSide] = *players;
  league::TeamLoader().OutOfGame[kClientSide] = out;
  const int log = engine::TheGame().PlayLogCount;
  ASSERT_EQ(ApplyClientChange(game_, kClientSide, change), "");
  EXPECT_EQ(engine::TheGame().FieldersByPosition[kClientSide][1], reliever);
  EXPECT_EQ(engine::TheGame().PitchersUsed[kClientSide][Z(engine::TheGame().PitchersUsedCount[kClientSide])], reliever);
  EXPECT_GT(engine::TheGame().PlayLogCount, log);
}

TEST(PlannedChanges, ReadTheUnattendedManagersList) {
  const struct {
    const char* text;
    bool ok;
    std::size_t count;
  } cases[] = {
      {"", true, 0},
      {"pitcher@5", true, 1},
      {"pitcher@5,pinch-hitter@6,fielder@7", true, 3},
      {"pitcher", false, 0},
      {"pitcher@0", false, 0},
      {"pitcher@100", false, 0},
      {"pitcher@5x", false, 0},
      {"closer@5", false, 0},
  };
  for (const auto& c : cases) {
    std::vector<PlannedChange> changes;
    std::string error;
    EXPECT_EQ(ParsePlannedChanges(c.text, changes, error), c.ok) << c.text;
    if (c.ok) EXPECT_EQ(changes.size(), c.count) << c.text;
    else EXPECT_NE(error, "") << c.text;
  }
}

}  // namespace
}  // namespace halvar::netplay
