// The manager's in-game dialogs: each change's refusals in their order, the
// lineup it leaves, and the small choices' answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/next_play_state.h"
#include "engine/manager/substitution.h"
#include "game/dialogs/bench.h"
#include "game/dialogs/bullpen.h"
#include "game/dialogs/choices.h"
#include "game/dialogs/common.h"
#include "game/ingame_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/era.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "platform/state_reset.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::game::dialogs {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }
namespace pr = records::player;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;
records::PlayerRecord& Rec(int side, int player) { return league::TeamLoader().GamePlayers[Z(side)][Z(player)]; }

void Name(int side, int player, const std::string& first, const std::string& last) {
  auto& rec = Rec(side, player);
  rec.Set(pr::FirstName, first);
  rec.Set(pr::LastName, last);
  rec.Set(pr::ShortName, last);
  rec.Set(pr::TeamNumber, std::uint8_t(side));
  rec.Set(pr::Throws, std::string("R"));
  rec.Set(pr::Bats, std::string("R"));
}

void SetRule(records::At<std::uint8_t> field, int value) {
  league::League().rules.LeagueRules.Set(field, static_cast<std::uint8_t>(value));
}

// The home side in the field with its starter (slot 9) five batters in, the
// visitors at bat; nine starters a side in slots 1..9 at positions 2..9 and 1.
// Home relievers 20 "Wes Reliever", 21 "Al Lefty", bench 30 "Ike Bench".
void Stage() {
  platform::ResetAllState();
  auto& g = G();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Inning = 3;
  g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
  g.GameUnderway = true;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  league::Game().SideTeamNumber[1] = 1;
  league::Game().SideTeamNumber[2] = 2;
  league::League().teams.TeamTable[1].Set(records::team::City, std::string("Boston"));
  league::League().teams.TeamTable[2].Set(records::team::City, std::string("Detroit"));
  for (int side = 1; side <= 2; ++side) {
    g.BattingSlot[Z(side)] = 1;
    g.LineupSize[Z(side)] = 9;
    g.PitchersUsedCount[Z(side)] = 1;
    g.PitchersUsed[Z(side)][1] = 9;
    for (int slot = 1; slot <= 9; ++slot) {
      const int pos = slot == 9 ? 1 : slot + 1;
      g.BattingOrder[Z(side)][Z(slot)] = slot;
      g.SlotPositions[Z(side)][Z(slot)] = pos;
      g.FieldersByPosition[Z(side)][Z(pos)] = slot;
      g.LineupEntryByPlayer[Z(side)][Z(slot)] = 20 * slot + 1;
      g.SlotEntryCount[Z(side)][Z(slot)] = 1;
      Name(side, slot, "Start", "Er" + std::to_string(slot));
    }
  }
  g.CurrentPitcher = 9;
  Rec(2, 9).Pitching(3).Set(pl::BattersFaced, std::int16_t{5});
  Name(2, 9, "Otto", "Starter");
  Name(2, 20, "Wes", "Reliever");
  Name(2, 21, "Al", "Lefty");
  Rec(2, 21).Set(pr::Throws, std::string("L"));
  Name(1, 30, "Ike", "Bench");
  Name(2, 30, "Ned", "Glove");
  for (int p : {20, 21}) Rec(2, p).Pitching(1).Set(pl::Games, std::uint8_t{40});
  for (int q = 2; q <= 9; ++q) Rec(2, 30).Fielding(q, 1).Set(records::fielding_line::Games, std::uint8_t{10});
  Rec(1, 30).BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{50});
  Rec(1, 30).RealBattingTotals().Set(records::batting_line::AtBats, std::int16_t{120});
}

// Every batting slot and field position of `side` held.
void ExpectFullLineup(int side) {
  for (int k = 1; k <= 9; ++k) {
    EXPECT_GT(G().BattingOrder[Z(side)][Z(k)], 0) << k;
    EXPECT_GT(G().FieldersByPosition[Z(side)][Z(k)], 0) << k;
  }
}

class ManagerDialogsTest : public halvar::testing::FreshStateTest {
 protected:
  ManagerDialogsTest() { Stage(); }
  // Answers in order (true after they run out), notices kept.
  Person Scripted(std::vector<bool> answers, SwitchChoice slot = {9, 0, 0}) {
    answers_ = std::move(answers);
    asked_.clear();
    told_.clear();
    Person p;
    p.ask = [this](const std::string& text, const std::string&) {
      asked_.push_back(text);
      if (answers_.empty()) return true;
      const bool a = answers_.front();
      answers_.erase(answers_.begin());
      return a;
    };
    p.tell = [this](const std::string& text, const std::string&) { told_.push_back(text); };
    p.chooseSlot = [slot](int, int, int) { return slot; };
    return p;
  }
  std::vector<bool> answers_;
  std::vector<std::string> asked_, told_;
};

// What the dialogs show of the game: the bullpen's lineup list with the
// batter marked, the pitcher's name, the base coach's runner and fielder
// (ratings only where the league shows them, an arm only for a catcher or
// outfielder), and no colours for a side without a club.
TEST_F(ManagerDialogsTest, TheDialogsReadTheLineupThePitcherAndTheBaseCoachsPeople) {
  G().BattingSlot[2] = 3;
  const std::vector<std::string> rows = LineupListRows(2);
  ASSERT_EQ(rows.size(), 9u);
  EXPECT_EQ(rows[0], "  R Er1 C");
  EXPECT_EQ(rows[2], "> R Er3 2B");
  EXPECT_EQ(rows[8], "  R Starter P");
  EXPECT_TRUE(LineupListRows(0).empty());
  EXPECT_EQ(PitcherName(2), "Otto Starter");
  EXPECT_EQ(PitcherName(0), "");
  EXPECT_TRUE(ClubColours(1).has_value());
  EXPECT_FALSE(ClubColours(0).has_value());

  Rec(1, 4).Set(pr::BaseRunningRating, std::uint8_t{7});
  Rec(2, 7).Set(pr::OutfieldArm, std::uint8_t{5});
  G().BallFielder = 8;  // the home side's centre fielder, slot 7
  SetRule(lr::HideRealStats, 1);
  const CoachPeople hidden = BaseCoachPeople(4);
  EXPECT_EQ(hidden.runner, " Start Er4");
  EXPECT_EQ(hidden.arm, " Start Er7 (5) ");
  EXPECT_EQ(hidden.runnerSide, 1);
  EXPECT_EQ(hidden.fielderSide, 2);
  SetRule(lr::HideRealStats, 0);
  EXPECT_EQ(BaseCoachPeople(4).runner, " Start Er4 (7) ");
  EXPECT_EQ(BaseCoachPeople(0).runner, "");
  G().BallFielder = 4;
  EXPECT_EQ(BaseCoachPeople(4).arm, "");
  // The catcher's play names the runner without his rating; a fielder's
  // chance play names no runner.
  G().BallFielder = 2;
  EXPECT_EQ(BaseCoachPeople(4).runner, " Start Er4 ");
  for (const auto chance : {engine::ResultCode::OutfieldChance, engine::ResultCode::InfieldChance}) {
    G().InitialResultCode = chance;
    EXPECT_EQ(BaseCoachPeople(4).runner, "");
  }
}

TEST_F(ManagerDialogsTest, ThePitchingChangeRefusesInItsOrder) {
  const struct {
    const char* what;
    void (*stage)();
    const char* refusal;
  } cases[] = {
      {"the side at bat", [] { G().FieldingSide = 1, G().BattingSide = 2; }, "You may not change pitchers while at bat!"},
      {"a pitcher who faced nobody", [] { Rec(2, 9).Pitching(3).Set(pl::BattersFaced, std::int16_t{0}); },
       "Starter must face at least one batter!"},
      {"ejected, he may go", [] {
         Rec(2, 9).Pitching(3).Set(pl::BattersFaced, std::int16_t{0});
         G().ReliefWithoutWarmUp = true;
       }, ""},
      {"hurt, he may go", [] {
         Rec(2, 9).Pitching(3).Set(pl::BattersFaced, std::int16_t{0});
         Rec(2, 9).Set(pr::InjuredUntilDay, std::uint8_t{4});
       }, ""},
      {"a rain delay, he may go", [] {
         Rec(2, 9).Pitching(3).Set(pl::BattersFaced, std::int16_t{0});
         engine::SharedPlay().RainDelayOnPlay = 1;
       }, ""},
      {"minimum of 8 with an out", [] {
         SetRule(lr::MinimumBattersFaced, 8);
         G().Outs = 1;
       }, "Starter must face at least 8 batters!"},
      {"minimum, a fresh half-inning", [] { SetRule(lr::MinimumBattersFaced, 8); }, ""},
      {"minimum, the placed runner on second in the 10th", [] {
         SetRule(lr::MinimumBattersFaced, 8);
         SetRule(lr::ExtraInningsRunnerOnSecond, 1);
         G().Inning = 10;
         G().RunnerOnBase[2] = 4;
       }, ""},
      {"minimum, a runner on first in the 10th", [] {
         SetRule(lr::MinimumBattersFaced, 8);
         SetRule(lr::ExtraInningsRunnerOnSecond, 1);
         G().Inning = 10;
         G().RunnerOnBase[1] = 4;
       }, "Starter must face at least 8 batters!"},
  };
  for (const auto& c : cases) {
    Stage();
    c.stage();
    const Change change = ChangePitcher(2, 20, Scripted({}));
    EXPECT_EQ(change.refusal, c.refusal) << c.what;
    EXPECT_EQ(change.made, std::string(c.refusal).empty()) << c.what;
  }
}

// The last pitcher used being hurt marks the change an injury relief even
// when the question is answered No; made, the change clears its own side's
// recent speeds only.
TEST_F(ManagerDialogsTest, AHurtPitchersMarkStaysAndTheOtherSidesSpeedsToo) {
  Rec(2, 9).Set(pr::InjuredUntilDay, std::uint8_t{4});
  EXPECT_FALSE(ChangePitcher(2, 20, Scripted({false})).made);
  EXPECT_EQ(engine::Finder().PitcherInjuryRelief, 1);
  EXPECT_EQ(G().FieldersByPosition[2][1], 9);
  G().RecentPitchSpeeds[1] = {0, 91, 90, 92, 0, 0};
  G().RecentPitchSpeeds[2] = {0, 95, 94, 0, 0, 0};
  ASSERT_TRUE(ChangePitcher(2, 20, Scripted({})).made);
  EXPECT_EQ(G().RecentPitchSpeeds[2][1], 0);
  EXPECT_EQ(G().RecentPitchSpeeds[1][2], 90);
}

TEST_F(ManagerDialogsTest, TheWarmUpQuestionSetsTheNewPitchersColdness) {
  const struct {
    int warm;
    bool asked;
    int coldness;
  } cases[] = {{2, false, 0}, {1, true, 1}, {0, true, 2}};
  for (const auto& c : cases) {
    Stage();
    SetRule(lr::BullpenWarmUp, 1);
    G().PitcherWarmUpState[2][20] = c.warm;
    ASSERT_TRUE(ChangePitcher(2, 20, Scripted({})).made);
    EXPECT_EQ(asked_.size(), c.asked ? 2u : 1u) << c.warm;
    EXPECT_EQ(engine::Finder().NewPitcherColdness[2], c.coldness) << c.warm;
  }
  // No at the warm-up question: nothing changes.
  Stage();
  SetRule(lr::BullpenWarmUp, 1);
  EXPECT_FALSE(ChangePitcher(2, 20, Scripted({true, false})).made);
  EXPECT_EQ(G().FieldersByPosition[2][1], 9);
  EXPECT_EQ(asked_.back(), "Reliever is not warmed up. Enter him anyway?");
}

TEST_F(ManagerDialogsTest, APitchingChangeKeepsTheComputersBookkeeping) {
  const int logBefore = G().PlayLogCount;
  ASSERT_TRUE(ChangePitcher(2, 20, Scripted({})).made);
  const auto& g = G();
  EXPECT_EQ(g.FieldersByPosition[2][1], 20);
  EXPECT_EQ(g.BattingOrder[2][9], 20);
  EXPECT_EQ(g.SlotPositions[2][9], 1);
  EXPECT_NE(g.BattingOrder[2][10], 20) << "slot 10 is the pitcher's only with the designated hitter";
  EXPECT_EQ(g.PitchersUsedCount[2], 2);
  EXPECT_EQ(g.PitchersUsed[2][2], 20);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][9], 1);
  EXPECT_EQ(g.LineupEntryByPlayer[2][20], 9 * 20 + 2);
  ASSERT_EQ(g.PlayLogCount, logBefore + 1);
  EXPECT_EQ(g.PlayLog[Z(g.PlayLogCount)].Description, ">Reliever pitching");
  EXPECT_EQ(g.PlayLog[Z(g.PlayLogCount)].Inning, engine::kNoteEntryInning);
  EXPECT_EQ(g.PlayLines[Z(g.PlayLineCount)].Text.substr(0, 36), "Wes Reliever is now pitching for Det");
  EXPECT_EQ(asked_.front(), "Enter Wes Reliever to pitch?");
}

TEST_F(ManagerDialogsTest, TheDoubleSwitchLeavesItsGapForTheFielderToFill) {
  auto& g = G();
  // Slot 7 (the centre fielder's) with the old pitcher still in slot 9: the
  // new pitcher bats seventh, slot 9 and centre field stand empty...
  Change c = ChangePitcher(2, 20, Scripted({}, {7, 0, 0}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.BattingOrder[2][7], 20);
  EXPECT_EQ(g.SlotPositions[2][7], 1);
  EXPECT_EQ(g.FieldersByPosition[2][1], 20);
  EXPECT_EQ(PitcherBattingSlot(2), 7);
  EXPECT_EQ(g.BattingOrder[2][9], 0);
  EXPECT_EQ(g.FieldersByPosition[2][8], 0);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][7], 0) << "slot 7's fielder is not barred by the switch";
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][9], 1);
  // ...until the quick fielder puts a centre fielder into slot 9.
  c = ReplaceFielder(8, FielderLine{30, false, ""}, Scripted({}, {9, 0, 0}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.FieldersByPosition[2][8], 30);
  EXPECT_EQ(g.BattingOrder[2][9], 30);
  EXPECT_EQ(g.SlotPositions[2][9], 8);
  ExpectFullLineup(2);
}

TEST_F(ManagerDialogsTest, TheDoubleSwitchMovesAPinchHitterOrTakesSlotTen) {
  // A pinch hitter holds the pitcher's spot and takes left field: a double switch.
  auto& g = G();
  g.BattingOrder[2][9] = 30;
  g.SlotPositions[2][9] = 11;
  g.LineupEntryByPlayer[2][30] = 9 * 20 + 2;
  Change c = ChangePitcher(2, 20, Scripted({}, {7, 9, 8}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.BattingOrder[2][7], 20);
  EXPECT_EQ(g.SlotPositions[2][7], 1);
  EXPECT_EQ(g.BattingOrder[2][9], 30);
  EXPECT_EQ(g.SlotPositions[2][9], 8);
  EXPECT_EQ(g.FieldersByPosition[2][8], 30);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][7], 0);

  // Under the designated hitter the new pitcher takes slot 10, no box.
  Stage();
  g.SideUsesDH[2] = true;
  g.BattingOrder[2][9] = 31;
  g.SlotPositions[2][9] = 10;
  g.FieldersByPosition[2][10] = 31;
  g.BattingOrder[2][10] = 9;
  g.SlotPositions[2][10] = 1;
  c = ChangePitcher(2, 20, Scripted({}, {kNoSlotChosen, 0, 0}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.BattingOrder[2][10], 20);
  EXPECT_EQ(g.BattingOrder[2][9], 31);
}

TEST_F(ManagerDialogsTest, ADroppedDoubleSwitchRestoresTheColdness) {
  SetRule(lr::BullpenWarmUp, 1);
  engine::Finder().NewPitcherColdness[2] = 0;
  EXPECT_FALSE(ChangePitcher(2, 20, Scripted({}, {kNoSlotChosen, 0, 0})).made);
  EXPECT_EQ(engine::Finder().NewPitcherColdness[2], 0);
  EXPECT_EQ(G().PitchersUsedCount[2], 1);
}

TEST_F(ManagerDialogsTest, TheSwitchBoxOffersTheLineupChange) {
  auto& g = G();
  g.BattingOrder[2][9] = 30;
  g.SlotPositions[2][9] = 11;
  const auto buttons = SwitchButtons(2, 1, false, true);
  EXPECT_EQ(buttons[9].caption, " 9 Ned Glove PH");
  EXPECT_TRUE(buttons[9].enabled && buttons[9].bold);
  EXPECT_FALSE(buttons[7].enabled);
  EXPECT_TRUE(SwitchButtons(2, 1, true, true)[7].enabled);
  Rec(2, 30).Fielding(7, 1).Set(records::fielding_line::Games, std::uint8_t{1});
  KeepLastFieldPositions();
  const SwitchChoice choice = SwitchClick(2, 20, 1, 6, Scripted({true, true}));
  EXPECT_EQ(choice.slot, 6);
  EXPECT_EQ(choice.moveSlot, 9);
  EXPECT_EQ(choice.movePosition, 7);
  // The box itself puts him there, for the roster window's change too.
  EXPECT_EQ(g.FieldersByPosition[2][7], 30);
  EXPECT_EQ(g.SlotPositions[2][9], 7);
  EXPECT_EQ(asked_.back(), "Leave Ned Glove in the 9 spot to play LF?");
  EXPECT_EQ(SwitchClick(2, 20, 1, 7, Scripted({false})).slot, kNoSlotChosen);
}

// A pinch hitter holds the spot of the left fielder he batted for: the new
// pitcher put there leaves left field empty, and the offer reads the field
// position the spot last held.
TEST_F(ManagerDialogsTest, TheLineupChangeOfferReadsTheSpotsLastFieldPosition) {
  auto& g = G();
  KeepLastFieldPositions();
  g.BattingOrder[2][6] = 30;
  g.SlotPositions[2][6] = 11;
  g.FieldersByPosition[2][7] = 0;
  g.BattingOrder[2][9] = 31;
  g.SlotPositions[2][9] = 12;
  Name(2, 31, "Rex", "Runner");
  Rec(2, 31).Fielding(7, 1).Set(records::fielding_line::Games, std::uint8_t{3});
  const SwitchChoice choice = SwitchClick(2, 20, 1, 6, Scripted({true, true}));
  EXPECT_EQ(choice.slot, 6);
  EXPECT_EQ(choice.moveSlot, 9);
  EXPECT_EQ(choice.movePosition, 7);
  EXPECT_EQ(asked_.back(), "Leave Rex Runner in the 9 spot to play LF?");
  // Without the kept position the pinch hitter's spot offers nothing.
  InGame().LastFieldPositions = {};
  const SwitchChoice plain = SwitchClick(2, 20, 1, 6, Scripted({true, true}));
  EXPECT_EQ(plain.slot, 6);
  EXPECT_EQ(plain.moveSlot, 0);
}

TEST_F(ManagerDialogsTest, TheBullpensBatterPanelAndViewButtonTexts) {
  Rec(1, 3).Set(pr::FirstName, std::string("Jo"));
  Rec(1, 3).Set(pr::LastName, std::string("Hitter"));
  const LineupBatter b = LineupBatterPanel(1, 2);
  EXPECT_EQ(b.player, 3);
  EXPECT_EQ(b.frame, "Jo Hitter - Boston");
  EXPECT_EQ(b.cells[0][0], "Jo Hitter");
  EXPECT_EQ(b.cells[0][4], "  OPS");
  EXPECT_EQ(b.cells[1][0], "vs Lefty");
  EXPECT_EQ(b.cells[3][0], "Total");
  EXPECT_EQ(LineupBatterPanel(1, 9).player, 0) << "past the ninth spot";
  EXPECT_EQ(ViewCaption(1, 3), "View Jo Hitter");
  EXPECT_EQ(PitcherFrameCaption(), "Otto Starter (R)");
  G().CurrentBatter = 3;
  EXPECT_EQ(BatterFrameCaption(), "Jo Hitter (R)");
}

TEST_F(ManagerDialogsTest, TheChallengeWindowsLightAndButtonsByWhoDecides) {
  auto& g = G();
  auto& f = engine::Finder();
  auto& s = engine::SharedPlay();
  f.ReviewingSide = 1;
  const struct {
    const char* what;
    league::ManagerKind kind;
    int computerChallenge, crewChief, local;
    bool connected;
    bool decidesHere, cancel, acceptsItself;
    const char* heading;
  } cases[] = {
      {"a person's call", league::ManagerKind::Human, 0, 0, 0, false, true, true, false, "Boston challenge the ruling on the field?"},
      {"the crew chief for a person", league::ManagerKind::Human, 0, 1, 0, false, true, false, false, "Crew Chief Review.."},
      {"the computer's challenge", league::ManagerKind::Computer, 1, 0, 0, false, false, false, true,
       "Boston is challenging the ruling on the field."},
      {"the crew chief for the computer", league::ManagerKind::Computer, 0, 1, 0, false, false, false, true,
       "Boston is challenging the ruling on the field."},
      {"the other computer's side", league::ManagerKind::Human, 0, 0, 2, true, false, false, false,
       "Boston challenge the ruling on the field?"},
  };
  for (const auto& c : cases) {
    g.ManagerKind[1] = c.kind;
    s.ComputerChallenge = c.computerChallenge;
    s.CrewChiefReview = c.crewChief;
    g.LocalSide = c.local;
    g.InternetConnected = c.connected;
    const ChallengeControls controls = ChallengeState();
    EXPECT_EQ(controls.decidesHere, c.decidesHere) << c.what;
    EXPECT_EQ(controls.challengeEnabled, c.decidesHere) << c.what;
    EXPECT_EQ(controls.cancelEnabled, c.cancel) << c.what;
    EXPECT_EQ(controls.acceptsItself, c.acceptsItself) << c.what;
    EXPECT_EQ(ChallengeHeading(), c.heading) << c.what;
  }
}

TEST_F(ManagerDialogsTest, APinchHitterTakesTheSlotUnderTheTwoStrikeAndDesignatedHitterRules) {
  auto& g = G();
  g.PlayCallTurn = engine::PlayCallTurn::Offense;
  g.Strikes = 2;
  Change c = PinchHit(30, Scripted({}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.BattingOrder[1][1], 30);
  EXPECT_EQ(g.PinchHitTwoStrikes, 1);
  EXPECT_EQ(g.FieldersByPosition[1][2], 0);

  // The window's entry hands the defence no answer and leaves the bench list's
  // one-per-turn mark unset, even against a pitcher who has faced a batter.
  Stage();
  g.PlayCallTurn = engine::PlayCallTurn::Offense;
  const int mound = g.FieldersByPosition[2][1];
  league::TeamLoader().GamePlayers[2][Z(mound)].Pitching(3).Set(records::pitching_line::BattersFaced, std::int16_t{3});
  ASSERT_TRUE(PinchHit(30, Scripted({})).made);
  EXPECT_EQ(g.PinchHitResponse[1], 0);
  EXPECT_EQ(engine::NextPlay().PinchHitterSent, 0);
  league::TeamLoader().GamePlayers[2][Z(mound)].Pitching(3).Set(records::pitching_line::BattersFaced, std::int16_t{0});

  Stage();
  g.PlayCallTurn = engine::PlayCallTurn::Offense;
  g.SlotPositions[1][1] = 10;
  c = PinchHit(30, Scripted({}));
  EXPECT_EQ(c.refusal, "The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
  g.PitchersUsedCount[2] = 2;
  EXPECT_TRUE(PinchHit(30, Scripted({})).made);
  EXPECT_EQ(g.SlotPositions[1][1], 10);

  // In a playoff game his playoff lines count: a walk in an earlier game lets him go.
  Stage();
  g.PlayCallTurn = engine::PlayCallTurn::Offense;
  g.SlotPositions[1][1] = 10;
  g.Today.playoff = true;
  const int dh = g.BattingOrder[1][1];
  auto& playoffLine = league::TeamLoader().GamePlayoffStats[1][Z(dh)];
  playoffLine.Batting(2).Set(records::batting_line::Walks, std::int16_t{1});
  EXPECT_TRUE(PinchHit(30, Scripted({})).made);
  playoffLine = {};
  g.Today.playoff = false;
}

TEST_F(ManagerDialogsTest, APinchRunnerNeedsARunnerAndTakesHisSpotOrNone) {
  auto& g = G();
  EXPECT_EQ(PinchRun(2, 30, Scripted({})).refusal, "There is no runner on 2nd base!");
  g.RunnerOnBase[2] = 4;
  const Change c = PinchRun(2, 30, Scripted({}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.RunnerOnBase[2], 30);
  EXPECT_EQ(g.BattingOrder[1][4], 30);
  EXPECT_EQ(g.SlotPositions[1][4], 12);
  EXPECT_EQ(g.PlayLines[Z(g.PlayLineCount)].Text.substr(0, 27), "Ike Bench is the new runner");
  // The log's entry is a note: the mark stands in its inning byte.
  EXPECT_EQ(g.PlayLog[Z(g.PlayLogCount)].Inning, engine::kNoteEntryInning);
  EXPECT_EQ(platform::Trim(g.PlayLog[Z(g.PlayLogCount)].Description), ">Bench pinch runner at 2nd");

  // A runner with no batting spot (his slot taken) and none free: he is
  // replaced on the base, the batting order as it was.
  Stage();
  g.RunnerOnBase[1] = 40;
  Name(1, 40, "No", "Slot");
  const auto order = g.BattingOrder[1];
  ASSERT_TRUE(PinchRun(1, 30, Scripted({})).made);
  EXPECT_EQ(g.RunnerOnBase[1], 30);
  EXPECT_EQ(g.BattingOrder[1], order);

  // The designated hitter's runner is a pinch runner until the inning's end.
  Stage();
  g.RunnerOnBase[1] = 4;
  g.SlotPositions[1][4] = 10;
  g.FieldersByPosition[1][10] = 4;
  ASSERT_TRUE(PinchRun(1, 30, Scripted({})).made);
  EXPECT_EQ(g.SlotPositions[1][4], 12);
  EXPECT_EQ(g.FieldersByPosition[1][10], 0);

  // A runner already out of the game gives way in the first empty slot, the
  // one due up included; one still in it leaves the last empty one not due.
  for (const bool out : {true, false}) {
    Stage();
    g.RunnerOnBase[1] = 40;
    Name(1, 40, "Gone", "Runner");
    g.BattingOrder[1][2] = g.BattingOrder[1][6] = 0;
    g.BattingSlot[1] = 2;
    league::TeamLoader().OutOfGame[1][40] = out ? 1 : 0;
    ASSERT_TRUE(PinchRun(1, 30, Scripted({})).made) << out;
    EXPECT_EQ(g.BattingOrder[1][out ? 2 : 6], 30) << out;
  }

  // His game in this game is marked with or without a spot, but not on a
  // linked game's client.
  auto gamesOf = [](int p) { return league::TeamLoader().GamePlayers[1][Z(p)].BattingExtra(3).Get(records::batting_extras::Games); };
  for (const bool client : {false, true}) {
    for (const bool spot : {true, false}) {
      Stage();
      g.Today.headToHead = client;
      g.RunnerOnBase[1] = spot ? 4 : 40;
      Name(1, 40, "No", "Slot");
      ASSERT_TRUE(PinchRun(1, 30, Scripted({})).made) << client << spot;
      EXPECT_EQ(gamesOf(30), client ? 0 : 1) << client << spot;
    }
  }
  g.Today.headToHead = false;
}

TEST_F(ManagerDialogsTest, TheQuickFielderTakesTheSpotItIsGivenAndLeavesWhatItEmpties) {
  auto& g = G();
  const FielderLine bench{30, false, ""};
  // The box's choice of the shortstop's own spot: a plain change.
  Change c = ReplaceFielder(6, bench, Scripted({}, {5, 0, 0}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.FieldersByPosition[2][6], 30);
  EXPECT_EQ(g.BattingOrder[2][5], 30);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][5], 0) << "the replaced fielder is not barred by the change";
  EXPECT_EQ(g.LineupEntryByPlayer[2][30], 0) << "the step between plays enters him in the box";
  // The shortstop and the pitcher are listed, marked, where they played the
  // position in real life, as any lineup player is.
  Stage();
  for (int p : {5, 9}) Rec(2, p).Fielding(6, 1).Set(records::fielding_line::Games, std::uint8_t{3});
  int marked = 0;
  for (const auto& line : FielderLines(6, false))
    if ((line.player == 5 || line.player == 9) && line.inLineup) ++marked;
  EXPECT_EQ(marked, 2);
  // The pitcher's spot (chosen with replacements allowed anywhere): the
  // shortstop's spot is left empty, the mound vacated, and the pitcher's turn
  // moves to the nearest open spot before the next batter, wrapping to 9.
  Stage();
  c = ReplaceFielder(6, bench, Scripted({true, true}, {9, 0, 0}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.BattingOrder[2][9], 30);
  EXPECT_EQ(g.SlotPositions[2][9], 6);
  EXPECT_EQ(g.FieldersByPosition[2][6], 30);
  EXPECT_EQ(g.BattingOrder[2][5], 0);
  EXPECT_EQ(g.SlotPositions[2][5], 0);
  EXPECT_EQ(g.FieldersByPosition[2][1], 0);
  EXPECT_EQ(PitcherBattingSlot(2), 5);
  // The second baseman's spot (another defensive replacement agreed to in the
  // box) leaves the shortstop's spot and second base empty...
  Stage();
  c = ReplaceFielder(6, bench, Scripted({true, true}, {3, 0, 0}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.FieldersByPosition[2][6], 30);
  EXPECT_EQ(g.BattingOrder[2][3], 30);
  EXPECT_EQ(g.SlotPositions[2][3], 6);
  EXPECT_EQ(g.BattingOrder[2][5], 0);
  EXPECT_EQ(g.SlotPositions[2][5], 0);
  EXPECT_EQ(g.FieldersByPosition[2][4], 0);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][3], 0);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][5], 0);
  // ...which the empty spot's new second baseman fills.
  Name(2, 31, "Al", "Second");
  Rec(2, 31).Fielding(4, 1).Set(records::fielding_line::Games, std::uint8_t{10});
  c = ReplaceFielder(4, FielderLine{31, false, ""}, Scripted({true}, {5, 0, 0}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.BattingOrder[2][5], 31);
  EXPECT_EQ(g.SlotPositions[2][5], 4);
  ExpectFullLineup(2);
  // A pinch hitter still in the order takes the position in his own spot;
  // the replaced fielder's spot is left empty.
  Stage();
  g.BattingOrder[2][8] = 30;
  g.SlotPositions[2][8] = 11;
  g.FieldersByPosition[2][9] = 0;
  c = ReplaceFielder(6, FielderLine{30, true, "*"}, Scripted({}));
  ASSERT_TRUE(c.made) << c.refusal;
  EXPECT_EQ(g.BattingOrder[2][8], 30);
  EXPECT_EQ(g.SlotPositions[2][8], 6);
  EXPECT_EQ(g.FieldersByPosition[2][6], 30);
  EXPECT_EQ(g.BattingOrder[2][5], 0);
}

// A computer side changed for a human opponent: the change reaches the
// play-by-play (a blank line, then the change) before the notice is shown.
TEST_F(ManagerDialogsTest, TheQuickFielderShowsItsLineBeforeTheNoticeToAHumanOpponent) {
  auto& g = G();
  g.ManagerKind[2] = league::ManagerKind::Computer;
  Person person = Scripted({}, {5, 0, 0});
  std::vector<std::string> seen;
  person.showLines = [&] { seen.push_back(platform::Trim(g.PlayLines[Z(g.PlayLineCount)].Text)); };
  const auto tell = person.tell;
  person.tell = [&](const std::string& text, const std::string& title) {
    seen.push_back("notice: " + title);
    tell(text, title);
  };
  const int before = g.PlayLineCount;
  ASSERT_TRUE(ReplaceFielder(6, FielderLine{30, false, ""}, person).made);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_TRUE(seen[0].find(" is now playing SS for ") != std::string::npos) << seen[0];
  EXPECT_EQ(seen[1], "notice: New SS");
  EXPECT_EQ(g.PlayLineCount, before + 2);
  EXPECT_EQ(platform::Trim(g.PlayLines[Z(before + 1)].Text), "");
}

TEST_F(ManagerDialogsTest, WarmUpStepsWearTheCountFromTheNinth) {
  auto& daily = league::DailyStatus();
  const struct {
    int starts, games, needed;
  } needs[] = {{0, 40, 2}, {30, 31, 3}, {40, 40, 4}, {3, 3, 2}};
  for (const auto& n : needs) {
    Rec(2, 21).Pitching(1).Set(pl::GamesStarted, std::uint8_t(n.starts));
    Rec(2, 21).Pitching(1).Set(pl::Games, std::uint8_t(n.games));
    EXPECT_EQ(WarmUpNeeded(2, 21), n.needed) << n.starts << "/" << n.games;
  }
  const struct {
    int epc, gameAfter, permanentAfter;
  } wear[] = {{7, 0, 0}, {60, 55, 65}};
  for (const auto& w : wear) {
    G().PitcherWarmUpState[2][20] = 1;
    G().PitcherWarmUpCount[2][20] = 8;
    daily.GameEPC[2][20] = w.epc;
    daily.PermanentEPC[2][20] = w.epc + 10;
    TripWarmUpStep();
    EXPECT_EQ(G().PitcherWarmUpState[2][20], 2);
    EXPECT_EQ(daily.GameEPC[2][20], w.gameAfter) << w.epc;
    EXPECT_EQ(daily.PermanentEPC[2][20], w.permanentAfter) << w.epc;
  }
}

TEST_F(ManagerDialogsTest, WarmingIsLimitedToTwoAndAsksAStartersQuestion) {
  SetRule(lr::BullpenWarmUp, 0);
  EXPECT_EQ(WarmUpCommand(2, 20, Scripted({})).refusal, "Bullpen rule is not in use!");
  SetRule(lr::BullpenWarmUp, 1);
  Name(2, 23, "Cal", "Warmer");
  G().PitcherWarmUpState[2][22] = 2;
  G().PitcherWarmUpState[2][23] = 1;
  EXPECT_EQ(WarmUpCommand(2, 20, Scripted({})).refusal, "You may only warm-up a maximum of two pitchers!");
  EXPECT_TRUE(WarmUpCommand(2, 23, Scripted({})).made);  // sat down
  EXPECT_EQ(asked_.front(), "Sit Cal Warmer down?");
  Rec(2, 20).Pitching(1).Set(pl::GamesStarted, std::uint8_t{30});
  Rec(2, 20).Pitching(1).Set(pl::Games, std::uint8_t{31});
  EXPECT_TRUE(WarmUpCommand(2, 20, Scripted({})).made);
  EXPECT_EQ(asked_.size(), 2u);
  EXPECT_EQ(asked_[1], "Reliever is typically a starter and will require more warm-up time. Continue?");
  EXPECT_EQ(G().PitcherWarmUpState[2][20], 1);
}

TEST_F(ManagerDialogsTest, SitAllLeavesThePeerToTheOkButton) {
  G().PitcherWarmUpState[2][20] = 2;
  G().PitcherWarmUpCount[2][20] = 3;
  G().LocalSide = 2;
  const Change c = SitAll(2, Scripted({}));
  EXPECT_TRUE(c.made);
  EXPECT_FALSE(c.sendLineup);
  EXPECT_EQ(G().PitcherWarmUpCount[2][20], 0);
  EXPECT_EQ(G().PitcherWarmUpState[2][20], 0);
}

TEST_F(ManagerDialogsTest, APinchHitterInThePitchersSpotKeepsItThePitchers) {
  auto& g = G();
  engine::TakePlayerOutOfGame(2, 9);
  g.BattingOrder[2][9] = 30;
  g.SlotPositions[2][9] = 11;
  EXPECT_EQ(PitcherBattingSlot(2), 9);
  g.SideUsesDH[2] = true;
  EXPECT_EQ(PitcherBattingSlot(2), 10);
}

TEST_F(ManagerDialogsTest, TheMoundTripIsOncePerPitcherAndCountsTheLimit) {
  SetRule(lr::MoundTrips, 2);
  auto& g = G();
  g.MoundTripsLeft[2] = 1;
  EXPECT_EQ(MoundTripCaption(2), "Mound Trip (1)");
  EXPECT_TRUE(MoundTripEnabled(2));
  Trip t = MakeMoundTrip();
  ASSERT_TRUE(t.change.made);
  EXPECT_EQ(g.MoundTripsLeft[2], 0);
  EXPECT_EQ(t.report.rfind("Starter", 0), 0u);
  EXPECT_EQ(MoundTripCaption(2), "Mound Trip (0)");
  EXPECT_FALSE(MoundTripEnabled(2));
  t = MakeMoundTrip();
  EXPECT_EQ(t.change.refusal, "You may not make a trip to the mound unless you replace the pitcher!");
  SetRule(lr::MoundTrips, 0);
  EXPECT_EQ(MoundTripCaption(2), "Mound Trip");
  EXPECT_FALSE(MoundTripEnabled(1));
}

TEST_F(ManagerDialogsTest, FatigueBandsReadFromTheDisplaySource) {
  // Each case: the margin, then draws that keep the start text (2s and 5s
  // answer "no" to every variant of a band).
  const struct {
    int margin;
    const char* text;
  } cases[] = {{15, "is very tired"}, {5, "is  tired"},  {0, "may be tired"}, {-5, "is tiring"},
               {-11, "is okay"},      {-12, "is okay"},  {-20, "is okay"},    {-21, "is strong"}};
  for (const auto& c : cases) {
    platform::QueueDisplayDraws({2, 20, 3, 20, 5, 10});
    EXPECT_EQ(FatiguePhrase(c.margin, 0, 100, "looks "), c.text) << c.margin;
    platform::ClearQueuedDisplayDraws();
  }
  // The verb, no noise, then "looks " + "okay" at the second variant.
  auto& g = G();
  g.PitchesThrown[2][9] = 85;
  league::DailyStatus().GameEPC[2][9] = 100;
  platform::QueueDisplayDraws({8, 2, 2, 1, 2});
  EXPECT_EQ(FatigueReport(2), "Starter looks okay");
  platform::ClearQueuedDisplayDraws();
}

TEST_F(ManagerDialogsTest, FatigueShowsBetweenHalfInningsOrForThePersonAtBat) {
  auto& g = G();
  EXPECT_TRUE(FatigueReportShown(2));
  g.Balls = 1;
  EXPECT_FALSE(FatigueReportShown(2));
  EXPECT_TRUE(FatigueReportShown(1));
  g.ManagerKind[1] = league::ManagerKind::Computer;
  EXPECT_FALSE(FatigueReportShown(1));
}

TEST_F(ManagerDialogsTest, EpcEntriesOutsideTheRangeStoreZero) {
  const struct {
    const char* text;
    const char* refusal;
    int stored;
  } cases[] = {{"300", "", 0},
               {"-1", "", 0},
               {"120.5", "", 120},
               {"121.5", "", 122},
               {"12abc", "", 12}};
  for (const auto& c : cases) {
    league::DailyStatus().PermanentEPC[2][20] = 90;
    league::DailyStatus().GameEPC[2][20] = 90;
    league::DailyStatus().EpcEstimated[2][20] = 1;  // the club load's emergency estimate
    EXPECT_EQ(SaveEpc(2, 20, c.text), c.refusal) << c.text;
    EXPECT_EQ(league::DailyStatus().PermanentEPC[2][20], c.stored) << c.text;
    EXPECT_EQ(league::DailyStatus().GameEPC[2][20], c.stored) << c.text;
    // A count entered is no estimate: the result finder no longer tires him by it.
    EXPECT_EQ(league::DailyStatus().EpcEstimated[2][20], 0) << c.text;
  }
  EXPECT_EQ(EpcLabel(2, 20), "Estimated Pitch Count (EPC) for Wes Reliever is 12.");
}

TEST_F(ManagerDialogsTest, EveryStealRow) {
  const struct {
    const char* occupied;
    int row;
    const char* text;
    const char* bases;
    bool delayed;
  } cases[] = {
      {"12", 0, " 3rd only", "2", false},          {"12", 1, " 2nd and 3rd", "12", false},
      {"13", 0, " 2nd only", "1", false},          {"13", 1, " 2nd and Home(straight)", "13", false},
      {"13", 2, " 2nd and Home(delay)", "1", true}, {"13", 3, " Home only", "3", false},
      {"123", 0, " Home only", "3", false},        {"123", 1, " 3rd and Home", "23", false},
      {"123", 2, " 2nd, 3rd, and Home", "123", false}, {"23", 0, " Home only", "3", false},
      {"23", 1, " 3rd and Home", "23", false},
  };
  for (const auto& c : cases) {
    const auto rows = StealRows(c.occupied);
    ASSERT_LT(static_cast<std::size_t>(c.row), rows.size()) << c.occupied;
    EXPECT_EQ(rows[Z(c.row)].text, c.text);
    EXPECT_EQ(rows[Z(c.row)].bases, c.bases) << c.text;
    EXPECT_EQ(rows[Z(c.row)].delayed, c.delayed) << c.text;
  }
  EXPECT_TRUE(StealRows("1").empty());
  EXPECT_EQ(PickoffRows("13"), (std::vector<std::string>{"1st Base", "3rd Base"}));
  EXPECT_EQ(PickoffBaseOf("3rd Base"), 3);
  EXPECT_EQ(PickoffBaseOf(""), 0);
}

// The base coach's runner markers: last names, the rating first where the
// league shows chances and real ratings, second's hidden when third's longer
// name begins it, and nothing painted with the chalkboard on.
TEST_F(ManagerDialogsTest, TheBaseCoachsRunnerMarkers) {
  auto& g = G();
  auto& setup = league::League().setup.GameSetup;
  Name(1, 3, "Al", "Mortimer");
  Name(1, 4, "Bo", "Mortimerson");
  Rec(1, 3).Set(pr::BaseRunningRating, std::uint8_t{7});
  g.RunnerOnBase[1] = 2;
  g.RunnerOnBase[2] = 4;
  g.RunnerOnBase[3] = 3;
  setup.Set(records::game_setup::ShowChalkboard, std::uint8_t{0});
  CoachMarkers m = BaseCoachMarkers();
  ASSERT_TRUE(m.paint);
  EXPECT_EQ(m.text[1], "Er2");
  EXPECT_EQ(m.text[3], "Mortimer");
  EXPECT_TRUE(m.shown[1] && m.shown[3]);
  EXPECT_FALSE(m.shown[2]) << "second's marker begins with third's";
  SetRule(lr::ShowChance, 1);
  m = BaseCoachMarkers();
  EXPECT_EQ(m.text[3], "7 Mortimer");
  EXPECT_TRUE(m.shown[2]);
  SetRule(lr::HideRealStats, 1);
  EXPECT_EQ(BaseCoachMarkers().text[3], "Mortimer");
  setup.Set(records::game_setup::ShowChalkboard, std::uint8_t{1});
  EXPECT_FALSE(BaseCoachMarkers().paint);
}

TEST_F(ManagerDialogsTest, TheClockAnswersNoWhenItRunsOut) {
  SetRule(lr::Clock, 1);
  EXPECT_EQ(ClockSeconds(), 5);
  EXPECT_EQ(ClockCaption(5), ":05");
  int left = ClockSeconds();
  int ticks = 0;
  bool no = false;
  while (left > 0 && ticks < 10) {
    const ClockTick t = TickClock(left);
    left = t.left;
    no = t.answerNo;
    ++ticks;
  }
  EXPECT_EQ(ticks, 5);
  EXPECT_TRUE(no);
  EXPECT_EQ(TickClock(-1).left, -1);
  EXPECT_FALSE(TickClock(-1).answerNo);
  EXPECT_EQ(AnswerWaitSeconds(), 5);
  SetRule(lr::Clock, 0);
  EXPECT_EQ(ClockSeconds(), 0);
  EXPECT_EQ(AnswerWaitSeconds(), 60);
}

TEST_F(ManagerDialogsTest, SuspenseDotsFollowTheReversalChance) {
  for (int k = 0; k < 40; ++k) {
    const int dots = SuspenseDots(5);
    EXPECT_GE(dots, 2);
    EXPECT_LE(dots, 3);
  }
  platform::QueueDisplayDraws({2, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
  EXPECT_EQ(SuspenseDots(50), 7);
  platform::ClearQueuedDisplayDraws();
}

TEST_F(ManagerDialogsTest, TheBullpenListsRelieversAndSkipsTheUsed) {
  const auto right = BullpenRows(2, 2, false);
  ASSERT_EQ(right.size(), 1u);
  EXPECT_EQ(right[0].player, 20);
  EXPECT_EQ(right[0].cells[1], "Reliever,Wes");
  const auto left = BullpenRows(2, 1, false);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0].player, 21);
  // A pace needs a season length.
  EXPECT_EQ(left[0].cells[23], "");
  // A starter shows only with the box.
  Rec(2, 20).Pitching(1).Set(pl::GamesStarted, std::uint8_t{30});
  EXPECT_TRUE(BullpenRows(2, 2, false).empty());
  EXPECT_EQ(BullpenRows(2, 2, true).size(), 1u);
}

TEST_F(ManagerDialogsTest, BullpenCellsShowShortRestNextStartAndPace) {
  SetRule(lr::DisplayPitchCounts, 1);
  auto& daily = league::DailyStatus();
  daily.PermanentEPC[2][20] = 87;
  daily.ShortRest[2][20] = 1;
  // Wes's replay: 40 innings, his club halfway through a 162-game season of 1990.
  Rec(2, 20).Pitching(2).Set(pl::OutsPitched, std::int16_t{120});
  Rec(2, 20).Set(pr::Year, std::int16_t{1990});
  Rec(2, 20).Set(pr::League, std::int16_t{1});
  league::League().era.At(1990, 1).Set(records::era::Games, std::int16_t{162});
  league::League().teams.TeamTable[2].Set(records::team::Wins, std::int16_t{40});
  league::League().teams.TeamTable[2].Set(records::team::Losses, std::int16_t{41});
  engine::TheGame().Today.month = 6;
  engine::TheGame().Today.day = 5;
  auto& teams = league::League().teams;
  // A start before today's date does not count; the next one does.
  records::SetDailyLineupEntry(teams.ManagerTable[2], teams.LineupTable[2], 6, 4, 10, 1, {20, 1});
  records::SetDailyLineupEntry(teams.ManagerTable[2], teams.LineupTable[2], 6, 9, 10, 2, {20, 1});
  const struct {
    const char* what;
    void (*stage)();
    const char* epc;
    const char* nextStart;
    const char* pace;
  } cases[] = {
      {"as staged", [] {}, "85-s", " Jun 9", "80"},
      {"the league's own length wins", [] { league::League().rules.LeagueRules.Set(lr::SeasonGames, std::int16_t{81}); },
       "85-s", " Jun 9", "40"},
      {"no length anywhere", [] { league::League().era.At(1990, 1).Set(records::era::Games, std::int16_t{0}); },
       "85-s", " Jun 9", ""},
      {"no daily lineups", [] { SetRule(lr::UseDailyLineups, 0); }, "85-s", "", "80"},
      {"an exhibition", [] { G().GameType = league::GameKind::Exhibition; }, "85-s", "", "80"},
      {"saved by the editor", [] { SaveEpc(2, 20, "87"); }, "85", " Jun 9", "80"},
  };
  for (const auto& c : cases) {
    SetRule(lr::UseDailyLineups, 1);
    league::League().rules.LeagueRules.Set(lr::SeasonGames, std::int16_t{0});
    league::League().era.At(1990, 1).Set(records::era::Games, std::int16_t{162});
    G().GameType = league::GameKind::League;
    daily.ShortRest[2][20] = 1;
    c.stage();
    const auto rows = BullpenRows(2, 2, false);
    ASSERT_EQ(rows.size(), 1u) << c.what;
    EXPECT_EQ(rows[0].cells[0], c.epc) << c.what;
    EXPECT_EQ(rows[0].cells[20], c.nextStart) << c.what;
    EXPECT_EQ(rows[0].cells[23], c.pace) << c.what;
  }
}

}  // namespace
}  // namespace halvar::game::dialogs
