// The roster form during a game, over a game set up by the engine's one
// set-up path: when the game screen may open it, the commands of each phase,
// the opponent's lineup, Cancel Changes and the lineup card's substitutions.
#include "game/roster_form_ingame.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/game_state.h"
#include "engine/core/step_internal.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/manager/substitution.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "rosters/lineup_peer.h"
#include "rosters/roster_form_game.h"
#include "rosters/roster_form_positions.h"
#include "rosters/roster_form_state.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

using engine::TheGame;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Both sides a person's, the game past its first batter: one out in the top of the first.
void UnderwayWithAnOut() {
  engine::GameState& g = TheGame();
  g.GameUnderway = true;
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Outs = 1;
  g.BattingSlot[1] = 2;
}

// A bench player of `side`: on the club, active, not in the game; with
// `pitcher` set, one who pitched in real life (true) or never did (false).
int BenchPlayer(int side, std::optional<bool> pitcher = std::nullopt, int other = 0) {
  const auto& g = TheGame();
  for (int p = 1; p <= 100; ++p) {
    const auto& r = league::TeamLoader().GamePlayers[Z(side)][Z(p)];
    if (r.Get(records::player::LastName)[0] == ' ' || r.Get(records::player::Inactive) == 1 || p == other) continue;
    if (pitcher && (r.Pitching(1).Get(records::pitching_line::Games) > 0) != *pitcher) continue;
    if (r.Get(records::player::TeamNumber) != league::Game().SideTeamNumber[Z(side)]) continue;
    bool inGame = false;
    for (int k = 1; k <= 10; ++k) inGame = inGame || g.BattingOrder[Z(side)][Z(k)] == p || g.FieldersByPosition[Z(side)][Z(k)] == p;
    if (!inGame && !engine::HasEnteredGame(side, p) && league::TeamLoader().OutOfGame[Z(side)][Z(p)] == 0 &&
        league::TeamLoader().UnavailableToday[Z(side)][Z(p)] == 0 && r.Get(records::player::InjuredUntilMonth) == 0)
      return p;
  }
  return 0;
}

TEST(GameRosterOpenTest, EachSituationBeepsSaysWhyOrOpens) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Installed());
  const struct {
    const char* name;
    int side;
    bool header, red;
    std::function<void(engine::GameState&)> stage;
    GameRosterVerdict verdict;
    const char* title;
  } cases[] = {
      {"before the first batter", 1, false, false, [](engine::GameState&) {}, GameRosterVerdict::Beep, ""},
      {"a red turn light", 1, false, true, [](engine::GameState& g) { g.Outs = 1; }, GameRosterVerdict::Beep, ""},
      {"after the first out", 1, false, false, [](engine::GameState& g) { g.Outs = 1; }, GameRosterVerdict::Open, ""},
      {"a runner reached", 2, false, false, [](engine::GameState& g) { g.RunnerOnBase[1] = g.BattingOrder[1][1]; },
       GameRosterVerdict::Open, ""},
      {"the header with an injured runner", 1, true, false,
       [](engine::GameState& g) {
         g.RunnerOnBase[2] = g.BattingOrder[1][1];
         league::TeamLoader().OutOfGame[1][Z(g.BattingOrder[1][1])] = 1;
       },
       GameRosterVerdict::Message, "Injured Runner!"},
      {"the menu with an injured runner", 1, false, false,
       [](engine::GameState& g) {
         g.RunnerOnBase[2] = g.BattingOrder[1][1];
         league::TeamLoader().OutOfGame[1][Z(g.BattingOrder[1][1])] = 1;
       },
       GameRosterVerdict::Open, ""},
      {"a defence without its shortstop", 1, false, false,
       [](engine::GameState& g) {
         g.Outs = 1;
         g.FieldersByPosition[2][6] = 0;
       },
       GameRosterVerdict::Message, "Missing A Shortstop!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(game.Start(1, 2));
    engine::GameState& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    c.stage(g);
    const GameRosterOpen open = RosterFromGameScreen(c.side, c.header, c.red);
    EXPECT_EQ(open.verdict, c.verdict);
    EXPECT_EQ(open.title, c.title);
  }
}

TEST(GameRosterCommandsTest, ThePhaseAndTheSideDecideWhatIsOffered) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  engine::GameState& g = TheGame();
  g.ManagerKind[1] = league::ManagerKind::Human;
  g.ManagerKind[2] = league::ManagerKind::Computer;
  g.GameUnderway = false;
  GameRosterCommands c = GameRosterCommandStates(1);
  EXPECT_TRUE(c.activeInactive) << "a person's side at the game's start";
  EXPECT_TRUE(c.rosterLimits);
  EXPECT_FALSE(c.cancelChanges);
  EXPECT_TRUE(c.viewOpponent);

  UnderwayWithAnOut();
  g.ManagerKind[2] = league::ManagerKind::Computer;
  c = GameRosterCommandStates(2);
  EXPECT_FALSE(c.activeInactive) << "after the first out";
  EXPECT_TRUE(c.pitch);
  EXPECT_FALSE(c.pinchHit);
  EXPECT_FALSE(c.cancelChanges) << "the computer's side";
  EXPECT_FALSE(c.lineupChanges) << "the computer's side is viewed, not changed";
  c = GameRosterCommandStates(1);
  EXPECT_TRUE(c.pinchHit);
  EXPECT_TRUE(c.cancelChanges);
  EXPECT_TRUE(c.lineupChanges);
  EXPECT_FALSE(c.doubleSwitch);
  g.SlotPositions[1][3] = 11;
  EXPECT_FALSE(GameRosterCommandStates(1).doubleSwitch) << "one place without a position";
  g.SlotPositions[1][5] = 12;
  EXPECT_TRUE(GameRosterCommandStates(1).doubleSwitch);
}

TEST(GameRosterEpcTest, TheEditorOpensOnlyForAHighlightedPlayerInALocalGameThatAllowsIt) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  const struct {
    const char* what;
    int player;
    int allowed;
    const char* inProgress;
    const char* internet;
    const char* text;
    const char* title;
  } cases[] = {
      {"nobody highlighted", 0, 1, "Y", "N", "You must highlight a player!", "No Player Highlighted!"},
      {"the league forbids it", 5, 0, "Y", "N", "This function is not allowed by this league!", "Warning!"},
      {"no game", 5, 1, "N", "N", "This function is only available when playing a game!", "Warning!"},
      {"an internet game", 5, 1, "Y", "Y", "This function is not available when playing an internet game!", "Warning!"},
      {"allowed", 5, 1, "Y", "N", "", ""},
  };
  for (const auto& c : cases) {
    league::League().rules.LeagueRules.Set(records::league_rules::EditEPC, static_cast<std::uint8_t>(c.allowed));
    league::Game().GameInProgress = std::string_view(c.inProgress) == "Y";
    TheGame().InternetConnected = std::string_view(c.internet) == "Y";
    const EpcEditVerdict v = EditTodaysEpcVerdict(c.player);
    EXPECT_EQ(v.text, c.text) << c.what;
    EXPECT_EQ(v.title, c.title) << c.what;
  }
}

TEST(GameRosterOpponentTest, TheOtherSideIsShownAndItsLineupListed) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  UnderwayWithAnOut();
  const std::vector<std::string> rows = OpponentLineupRows(1);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0].substr(0, 3), " 1 ");
  EXPECT_GT(rows[0].size(), 5u);
  TheGame().BattingOrder[2][4] = 0;
  EXPECT_EQ(OpponentLineupRows(1)[3], " 4 ") << "an empty slot its number alone";
  ASSERT_EQ(ViewOpponent(1), 2);
  EXPECT_NE(OpponentLineupTitle(2).find(" Lineup"), std::string::npos);
}

// The lineup card under way: a pinch hitter for the batter, a runner's
// replacement, a fielder not to be touched while at bat, a new pitcher who
// must wait until the starter faced a batter, and Cancel Changes putting
// the lineup back.
TEST(GameRosterCardTest, SubstitutionsFollowTheGamesRules) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  UnderwayWithAnOut();
  engine::GameState& g = TheGame();
  auto& form = RosterForm();
  KeepLineupForCancel(1);
  const auto orderBefore = g.BattingOrder;

  form.HighlightedPlayer = 0;
  EXPECT_EQ(EnterOnLineupCard(1, 2), CardEntry::Refused);
  EXPECT_TRUE(game.Dialogs().Mentions("You must highlight a player to enter."));

  form.HighlightedPlayer = g.BattingOrder[1][5];
  EXPECT_EQ(EnterOnLineupCard(1, 2), CardEntry::Refused);
  EXPECT_TRUE(game.Dialogs().Mentions(" is already in the lineup!"));

  const int bench = BenchPlayer(1);
  ASSERT_GT(bench, 0);
  form.HighlightedPlayer = bench;
  EXPECT_EQ(EnterOnLineupCard(1, 6), CardEntry::Refused);
  EXPECT_TRUE(game.Dialogs().Mentions("You may only replace the batter or base runners while at bat!"));

  // A league game: a bench player the roster date leaves out is not
  // available for the date; he has not played.
  const int away = BenchPlayer(1, false, bench);
  ASSERT_GT(away, 0);
  const league::GameKind kind = g.GameType;
  g.GameType = league::GameKind::League;
  league::TeamLoader().OutOfGame[1][Z(away)] = 1;
  form.HighlightedPlayer = away;
  EXPECT_EQ(EnterOnLineupCard(1, 2), CardEntry::Refused);
  const std::string awayName = platform::RTrim(league::TeamLoader().GamePlayers[1][Z(away)].Get(records::player::ShortName));
  EXPECT_TRUE(game.Dialogs().Mentions(awayName + " is not available for this date"));
  EXPECT_FALSE(game.Dialogs().Mentions(awayName + " has already played!"));
  league::TeamLoader().OutOfGame[1][Z(away)] = 0;
  g.GameType = kind;

  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  form.HighlightedPlayer = bench;
  const int logBefore = g.PlayLogCount;
  ASSERT_EQ(EnterOnLineupCard(1, 2), CardEntry::Entered);
  EXPECT_EQ(g.BattingOrder[1][2], bench);
  EXPECT_EQ(g.SlotPositions[1][2], 11);
  EXPECT_EQ(form.HighlightedPlayer, 0);
  EXPECT_EQ(g.PlayLogCount, logBefore) << "the card's pinch hitter goes into no log entry";
  // He has played now: he cannot come in again.
  const int replaced = orderBefore[1][2];
  g.LineupEntryByPlayer[1][Z(replaced)] = 41;  // the entry a game's start gives a starter
  form.HighlightedPlayer = replaced;
  EXPECT_EQ(EnterOnLineupCard(1, 3), CardEntry::Refused);
  EXPECT_TRUE(game.Dialogs().Mentions(" has already played!"));

  // The side in the field: its starter has faced nobody yet.
  KeepLineupForCancel(2);
  const int reliever = BenchPlayer(2);
  ASSERT_GT(reliever, 0);
  game.Dialogs().messages.clear();
  form.HighlightedPlayer = reliever;
  EXPECT_EQ(EnterOnLineupCard(2, 10), CardEntry::Refused);
  EXPECT_TRUE(game.Dialogs().Mentions(" Must Face At Least One Batter!"));
  // Ejected: he goes at once, whatever the league's minimum of batters.
  g.ReliefWithoutWarmUp = true;
  league::TeamLoader().OutOfGame[2][Z(g.FieldersByPosition[2][1])] = 1;
  form.HighlightedPlayer = reliever;
  ASSERT_EQ(EnterOnLineupCard(2, 10), CardEntry::Entered);
  EXPECT_EQ(g.FieldersByPosition[2][1], reliever);
  EXPECT_EQ(g.PitchersUsed[2][static_cast<std::size_t>(g.PitchersUsedCount[2])], reliever);
  // The play log's substitution entry: the inning's mark and the name before the ">".
  const auto& entry = g.PlayLog[Z(g.PlayLogCount)];
  EXPECT_EQ(entry.Inning, 199);
  EXPECT_EQ(entry.Description,
            platform::Trim(league::TeamLoader().GamePlayers[2][Z(reliever)].Get(records::player::LastName)) + "> pitching");

  // The other computer of a head-to-head game gets the lineup back.
  struct CountingPeer : LineupPeer {
    int sent = 0;
    void SendLineup() override { ++sent; }
  } peer;
  {
    const platform::ScopedBinding<LineupPeer> bound(LineupPeerBinding(), peer);
    g.LocalSide = 2;
    ASSERT_TRUE(CancelChanges(2));
    g.LocalSide = 0;
  }
  EXPECT_EQ(peer.sent, 1);
  EXPECT_NE(g.FieldersByPosition[2][1], reliever);
  EXPECT_EQ(g.BattingOrder[1][2], bench) << "the other side's change stays";
  EXPECT_FALSE(CancelChanges(1)) << "the kept copy is the other side's";
}

// The pitcher's line of the side at bat: refused while its pitcher is not on
// base; with him on first the newcomer runs for him, bats in his slot and is
// the side's next pitcher.
TEST(GameRosterCardTest, ThePitchersLineAtBatTakesARunnerForHim) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  UnderwayWithAnOut();
  engine::GameState& g = TheGame();
  auto& form = RosterForm();
  g.SideUsesDH[1] = false;
  int pitcherSlot = 0;
  for (int k = 1; k <= 9; ++k)
    if (g.SlotPositions[1][Z(k)] == 1) pitcherSlot = k;
  ASSERT_GT(pitcherSlot, 0) << "the pitcher bats";
  ASSERT_NE(pitcherSlot, g.BattingSlot[1]);
  const int pitcher = g.BattingOrder[1][Z(pitcherSlot)];
  g.BattingOrder[1][10] = pitcher;  // as the card's return to the game leaves it
  g.PitchersUsed[1][1] = pitcher;   // as the first pitch's set-up lists him
  g.PitchersUsedCount[1] = 1;
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;

  const int bench = BenchPlayer(1);
  ASSERT_GT(bench, 0);
  form.HighlightedPlayer = bench;
  EXPECT_EQ(EnterOnLineupCard(1, 10), CardEntry::Refused);
  EXPECT_TRUE(game.Dialogs().Mentions("You may only replace the batter or base runners while at bat!"));
  EXPECT_FALSE(game.Dialogs().Mentions("You may not make a change in this position!"));

  g.RunnerOnBase[1] = pitcher;
  game.Dialogs().messages.clear();
  game.Dialogs().questions.clear();
  const int usedBefore = g.PitchersUsedCount[1];
  form.HighlightedPlayer = bench;
  ASSERT_EQ(EnterOnLineupCard(1, 10), CardEntry::Entered);
  ASSERT_FALSE(game.Dialogs().questions.empty());
  EXPECT_NE(game.Dialogs().questions.front().find(" to pitch?"), std::string::npos) << game.Dialogs().questions.front();
  EXPECT_EQ(g.RunnerOnBase[1], bench);
  EXPECT_EQ(g.BattingOrder[1][Z(pitcherSlot)], bench);
  EXPECT_EQ(g.SlotPositions[1][Z(pitcherSlot)], 1);
  EXPECT_EQ(g.BattingOrder[1][10], bench);
  EXPECT_EQ(g.FieldersByPosition[1][1], bench);
  EXPECT_EQ(g.PitchersUsedCount[1], usedBefore) << "the card lists no pitcher on this path";
  engine::step_detail::ListPitcherOnMound(1);  // as the next play's set-up does
  EXPECT_EQ(g.PitchersUsedCount[1], usedBefore + 1);
  EXPECT_EQ(g.PitchersUsed[1][Z(g.PitchersUsedCount[1])], bench);
  EXPECT_EQ(g.PlayLog[Z(g.PlayLogCount)].Description,
            platform::Trim(league::TeamLoader().GamePlayers[1][Z(bench)].Get(records::player::LastName)) + "> pitching");
}

// The computer's side ignores the card unless the person makes its changes.
TEST(GameRosterCardTest, TheComputersSideIsViewedOnly) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  UnderwayWithAnOut();
  TheGame().ManagerKind[1] = league::ManagerKind::Computer;
  RosterForm().HighlightedPlayer = BenchPlayer(1);
  EXPECT_EQ(EnterOnLineupCard(1, 2), CardEntry::Ignored);
  EXPECT_TRUE(game.Dialogs().messages.empty());
}

// Before the first pitch the card sets the batting order: a starter put on
// another slot trades places with its holder, positions going with the men;
// his own slot changes nothing; a bench player takes the slot, its holder
// leaving the order and the slot's fielder leaving the field; a pitcher put
// on line 10 becomes the starter after the questions.
TEST(GameRosterCardTest, BeforePlayTheCardSetsTheStartingNine) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  auto& g = TheGame();
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  const auto order = g.BattingOrder[2], positions = g.SlotPositions[2], fielders = g.FieldersByPosition[2];
  RosterForm().HighlightedPlayer = order[3];
  EXPECT_EQ(EnterOnLineupCard(2, 3), CardEntry::Ignored) << "his own slot";
  EXPECT_EQ(g.BattingOrder[2], order);
  RosterForm().HighlightedPlayer = order[5];
  ASSERT_EQ(EnterOnLineupCard(2, 1), CardEntry::Entered);
  EXPECT_EQ(g.BattingOrder[2][1], order[5]);
  EXPECT_EQ(g.BattingOrder[2][5], order[1]);
  EXPECT_EQ(g.SlotPositions[2][1], positions[5]);
  EXPECT_EQ(g.SlotPositions[2][5], positions[1]);
  EXPECT_EQ(g.FieldersByPosition[2], fielders) << "nobody changed position";
  EXPECT_EQ(RosterForm().HighlightedPlayer, 0);
  EXPECT_TRUE(game.Dialogs().messages.empty());

  // A bench player into slot 4.
  const int bench = BenchPlayer(2);
  ASSERT_GT(bench, 0);
  const int leaving = g.BattingOrder[2][4], heldPosition = g.SlotPositions[2][4];
  RosterForm().HighlightedPlayer = bench;
  ASSERT_EQ(EnterOnLineupCard(2, 4), CardEntry::Entered);
  EXPECT_EQ(g.BattingOrder[2][4], bench);
  for (int k = 1; k <= 10; ++k) EXPECT_NE(g.BattingOrder[2][Z(k)], leaving) << "slot " << k;
  for (int pos = 1; pos <= 10; ++pos) EXPECT_NE(g.FieldersByPosition[2][Z(pos)], leaving) << "position " << pos;
  const int now = g.SlotPositions[2][4];
  if (now != 0) {
    EXPECT_EQ(g.FieldersByPosition[2][Z(now)], bench);
  }
  if (heldPosition >= 2 && heldPosition <= 9 && now != heldPosition) {
    EXPECT_EQ(g.FieldersByPosition[2][Z(heldPosition)], 0);
  }
  EXPECT_TRUE(game.Dialogs().messages.empty()) << game.Dialogs().messages.front();

  // A pitcher of the bench on line 10, the questions answered Yes.
  int pitcher = 0;
  for (int p = 1; p <= 100 && pitcher == 0; ++p) {
    const auto& r = league::TeamLoader().GamePlayers[2][Z(p)];
    bool inOrder = false;
    for (int k = 1; k <= 10; ++k) inOrder = inOrder || g.BattingOrder[2][Z(k)] == p;
    if (!inOrder && p != g.FieldersByPosition[2][1] && r.Get(records::player::TeamNumber) == league::Game().SideTeamNumber[2] &&
        r.Pitching(1).Get(records::pitching_line::GamesStarted) > 10 && r.Get(records::player::Inactive) == 0 &&
        league::TeamLoader().OutOfGame[2][Z(p)] == 0 && league::TeamLoader().UnavailableToday[2][Z(p)] == 0 &&
        r.Get(records::player::InjuredUntilMonth) == 0)
      pitcher = p;
  }
  ASSERT_GT(pitcher, 0);
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  RosterForm().HighlightedPlayer = pitcher;
  ASSERT_EQ(EnterOnLineupCard(2, 10), CardEntry::Entered);
  EXPECT_EQ(g.FieldersByPosition[2][1], pitcher);
  EXPECT_EQ(g.BattingOrder[2][10], pitcher);
}

int SlotHolding(int side, int position) {
  for (int k = 1; k <= 9; ++k)
    if (TheGame().SlotPositions[Z(side)][Z(k)] == position) return k;
  return 0;
}

bool PlayLinesHold(const std::string& text) {
  const auto& g = TheGame();
  for (int n = 1; n <= g.PlayLineCount; ++n)
    if (g.PlayLines[Z(n)].Text.find(text) != std::string::npos) return true;
  return false;
}

// The side in the field (2), its starter batting in slots 1 to 9 (no
// designated hitter), first of its pitchers used and having faced a batter
// (so he keeps his entry): the slots of its pitcher and its shortstop.
std::pair<int, int> StarterHasFacedABatter() {
  engine::GameState& g = TheGame();
  const int starter = g.FieldersByPosition[2][1];
  g.PitchersUsedCount[2] = 1;
  g.PitchersUsed[2][1] = starter;
  league::TeamLoader().GamePlayers[2][Z(starter)].Pitching(3).Set(records::pitching_line::BattersFaced, std::int16_t{1});
  return {SlotHolding(2, 1), SlotHolding(2, 6)};
}

// Under way the card leaves a fielder's slot without a position, for the
// position list to give: so too the pitcher's own batting slot, whose P on
// the list is then the pitching change. The card records no substitution's
// kind, and a runner for the designated hitter is "PR" without losing the DH.
TEST(GameRosterCardTest, UnderWayAFieldersSlotWaitsForThePositionList) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  UnderwayWithAnOut();
  engine::GameState& g = TheGame();
  auto& form = RosterForm();
  auto& kind = engine::PitchingManager().LastSubstitutionKind;
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  const auto [pitcherSlot, shortSlot] = StarterHasFacedABatter();
  ASSERT_GT(pitcherSlot, 0);
  ASSERT_GT(shortSlot, 0);
  const int fielder = BenchPlayer(2, false), reliever = BenchPlayer(2, true);
  ASSERT_GT(fielder, 0);
  ASSERT_GT(reliever, 0);
  kind = 0;
  form.HighlightedPlayer = fielder;
  ASSERT_EQ(EnterOnLineupCard(2, shortSlot), CardEntry::Entered);
  EXPECT_EQ(g.BattingOrder[2][Z(shortSlot)], fielder);
  EXPECT_EQ(g.SlotPositions[2][Z(shortSlot)], 0);
  EXPECT_EQ(g.FieldersByPosition[2][6], 0);
  EXPECT_EQ(kind, 0);
  form.SelectedLineupSlot = shortSlot;
  ASSERT_EQ(ChoosePosition(2, 6), ChangeResult::Made);
  EXPECT_EQ(g.FieldersByPosition[2][6], fielder);
  EXPECT_EQ(kind, 96);

  kind = 0;
  const std::string name = platform::RTrim(league::TeamLoader().GamePlayers[2][Z(reliever)].Get(records::player::ShortName));
  form.HighlightedPlayer = reliever;
  ASSERT_EQ(EnterOnLineupCard(2, pitcherSlot), CardEntry::Entered);
  EXPECT_EQ(game.Dialogs().questions.back(), "Enter " + name + " into the number " + std::to_string(pitcherSlot) + " spot?");
  EXPECT_EQ(g.BattingOrder[2][Z(pitcherSlot)], reliever);
  EXPECT_EQ(g.SlotPositions[2][Z(pitcherSlot)], 0);
  EXPECT_EQ(g.FieldersByPosition[2][1], 0) << "the mound waits for the position list";
  EXPECT_FALSE(PlayLinesHold(name + " is now pitching"));
  EXPECT_EQ(kind, 0);
  form.SelectedLineupSlot = pitcherSlot;
  ASSERT_EQ(ChoosePosition(2, 1), ChangeResult::Made);
  EXPECT_EQ(g.FieldersByPosition[2][1], reliever);
  ASSERT_EQ(g.PitchersUsedCount[2], 2) << "the starter's mound stood empty before the list";
  EXPECT_EQ(g.PitchersUsed[2][2], reliever);
  EXPECT_TRUE(PlayLinesHold(name + " is now pitching for "));

  // The side at bat: a runner for its designated hitter on first.
  g.UseDH = true;
  g.SideUsesDH[1] = true;
  const int dhSlot = 3, dh = g.BattingOrder[1][dhSlot];
  g.SlotPositions[1][dhSlot] = 10;
  g.FieldersByPosition[1][10] = dh;
  g.DesignatedHitterSlot[1] = dhSlot;
  g.RunnerOnBase[1] = dh;
  const int runner = BenchPlayer(1, false);
  ASSERT_GT(runner, 0);
  kind = 0;
  form.HighlightedPlayer = runner;
  ASSERT_EQ(EnterOnLineupCard(1, dhSlot), CardEntry::Entered);
  EXPECT_EQ(game.Dialogs().questions.back().substr(game.Dialogs().questions.back().size() - 17), " to run at first?");
  EXPECT_EQ(g.SlotPositions[1][dhSlot], 12);
  EXPECT_EQ(g.RunnerOnBase[1], runner);
  EXPECT_EQ(kind, 0);
  // Exit keeps the side's DH for the runner in his slot (the field's missing DH answered No).
  game.Dialogs().answer = false;
  EXPECT_EQ(ExitRoster({1, league::Game().SideTeamNumber[1]}), ExitResult::Hidden);
  EXPECT_TRUE(g.SideUsesDH[1]);
}

// The pitcher menu's double switch with the pitcher batting in the order:
// the new pitcher takes the shortstop's slot and the old pitcher's slot is
// left open, without a position, so a fielder goes in there and the
// position list sends him to short; Exit then lets the game go on. A
// reliever out of the game is not available (he has not played).
TEST(GameRosterCardTest, ADoubleSwitchLeavesTheOldPitchersSlotOpenForAFielder) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  UnderwayWithAnOut();
  engine::GameState& g = TheGame();
  auto& form = RosterForm();
  const int club = league::Game().SideTeamNumber[2];
  const auto [pitcherSlot, shortSlot] = StarterHasFacedABatter();
  ASSERT_GT(pitcherSlot, 0);
  ASSERT_GT(shortSlot, 0);
  const int reliever = BenchPlayer(2, true), fielder = BenchPlayer(2, false);
  const int away = BenchPlayer(2, true, reliever);
  ASSERT_GT(reliever, 0);
  ASSERT_GT(fielder, 0);
  ASSERT_GT(away, 0);
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  const auto shortstopSlot = [&](int, int) { return shortSlot; };

  league::TeamLoader().OutOfGame[2][Z(away)] = 1;
  form.HighlightedPlayer = away;
  EXPECT_EQ(PitchIn(2, shortstopSlot), ChangeResult::Refused);
  const std::string awayName = platform::Trim(league::TeamLoader().GamePlayers[2][Z(away)].Get(records::player::ShortName));
  EXPECT_EQ(game.Dialogs().messages.back(), awayName + " is not available!");

  form.HighlightedPlayer = reliever;
  ASSERT_EQ(PitchIn(2, shortstopSlot), ChangeResult::Made);
  EXPECT_EQ(g.BattingOrder[2][Z(shortSlot)], reliever);
  EXPECT_EQ(g.SlotPositions[2][Z(shortSlot)], 1);
  EXPECT_EQ(g.BattingOrder[2][Z(pitcherSlot)], 0);
  EXPECT_EQ(g.SlotPositions[2][Z(pitcherSlot)], 0) << "the old pitcher's slot is no pitcher's";
  EXPECT_EQ(g.FieldersByPosition[2][6], 0);

  game.Dialogs().messages.clear();
  form.HighlightedPlayer = fielder;
  ASSERT_EQ(EnterOnLineupCard(2, pitcherSlot), CardEntry::Entered);
  EXPECT_FALSE(game.Dialogs().Mentions("Must Face At Least One Batter!"));
  EXPECT_EQ(g.BattingOrder[2][Z(pitcherSlot)], fielder);
  EXPECT_EQ(ExitRoster({2, club}), ExitResult::Stayed);
  EXPECT_TRUE(game.Dialogs().Mentions("The team in the field is missing fielders!"));
  form.SelectedLineupSlot = pitcherSlot;
  ASSERT_EQ(ChoosePosition(2, 6), ChangeResult::Made);
  EXPECT_EQ(g.FieldersByPosition[2][6], fielder);
  EXPECT_EQ(ExitRoster({2, club}), ExitResult::Hidden);
}

// The pitch menu's refusals in their order: a man who has batted has played;
// a pitcher put out of a game with the designated hitter (so he never batted)
// meets the mound's own rules first and is then not available.
TEST(GameRosterCardTest, APitcherPutOutOfTheGameIsNotAvailable) {
  testing::SeasonGame game("2019", "AL");
  ASSERT_TRUE(game.Start(1, 2));
  UnderwayWithAnOut();
  engine::GameState& g = TheGame();
  ASSERT_TRUE(g.SideUsesDH[2]);
  auto& form = RosterForm();
  game.Dialogs().useDefault = false;
  game.Dialogs().answer = true;
  const auto facedOne = [](int p) {
    league::TeamLoader().GamePlayers[2][Z(p)].Pitching(3).Set(records::pitching_line::BattersFaced, std::int16_t{1});
  };
  const auto name = [](int p) { return platform::Trim(league::TeamLoader().GamePlayers[2][Z(p)].Get(records::player::ShortName)); };
  const int starter = g.FieldersByPosition[2][1], batter = g.BattingOrder[2][1];
  g.PitchersUsedCount[2] = 1;
  g.PitchersUsed[2][1] = starter;
  facedOne(starter);
  const int reliever = BenchPlayer(2, true);
  ASSERT_GT(reliever, 0);
  form.HighlightedPlayer = reliever;
  ASSERT_EQ(PitchIn(2, {}), ChangeResult::Made);
  ASSERT_EQ(league::TeamLoader().OutOfGame[2][Z(starter)], 1);
  const struct {
    const char* what;
    int player;
    std::function<void()> stage;
    std::string message;
  } cases[] = {
      {"a man in the batting order who has batted", batter, [&] { g.LineupEntryByPlayer[2][Z(batter)] = 21; },
       name(batter) + " has already played!"},
      {"the starter, his reliever yet to face a batter", starter, [] {}, name(reliever) + " must face at least one batter!"},
      {"the starter, the reliever having faced one", starter, [&] { facedOne(reliever); }, name(starter) + " is not available!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.stage();
    game.Dialogs().messages.clear();
    form.HighlightedPlayer = c.player;
    EXPECT_EQ(PitchIn(2, {}), ChangeResult::Refused);
    ASSERT_FALSE(game.Dialogs().messages.empty());
    EXPECT_EQ(game.Dialogs().messages.back(), c.message);
    EXPECT_EQ(g.FieldersByPosition[2][1], reliever);
  }
}

// OK's lineup checks during a game: each fault named, a whole lineup passes
// and takes its pitcher into line 10.
TEST(GameRosterCardTest, TheOkCommandChecksTheLineup) {
  testing::SeasonGame game;
  ASSERT_TRUE(game.Start(1, 2));
  auto& g = TheGame();
  const auto order = g.BattingOrder[2], positions = g.SlotPositions[2];
  const std::string last = platform::Trim(league::TeamLoader().GamePlayers[2][Z(order[1])].Get(records::player::LastName));
  const struct {
    const char* what;
    std::function<void()> spoil;
    std::string message;
  } cases[] = {
      {"an empty slot before play", [&] { g.BattingOrder[2][4] = 0; }, "Your lineup is not complete!"},
      {"a man in two slots", [&] { g.BattingOrder[2][6] = order[1]; }, last + " is in more than one lineup spot!"},
      {"a position twice", [&] { g.SlotPositions[2][3] = positions[2]; },
       "You have more than one " + league::League().names.PositionFullNames[Z(positions[2])] + " in the lineup!"},
  };
  for (const auto& c : cases) {
    g.BattingOrder[2] = order;
    g.SlotPositions[2] = positions;
    game.Dialogs().messages.clear();
    c.spoil();
    EXPECT_FALSE(OkLineupChecks(2)) << c.what;
    ASSERT_FALSE(game.Dialogs().messages.empty()) << c.what;
    EXPECT_EQ(game.Dialogs().messages.back(), c.message) << c.what;
  }
  g.BattingOrder[2] = order;
  g.SlotPositions[2] = positions;
  EXPECT_TRUE(OkLineupChecks(2));
  EXPECT_EQ(g.BattingOrder[2][10], g.FieldersByPosition[2][1]);
}

}  // namespace
}  // namespace halvar::rosters
