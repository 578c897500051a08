// The step between plays: its guards, who calls the coming play, where the
// quick zoom stops, the batter and bases carried to the next pitch, the
// batting-order repair, the turn loop's hand-over from defence to offence,
// a person's options and the end of a finished game.
#include "engine/manager/next_play.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/after_play_view.h"
#include "engine/manager/game_end_step.h"
#include "engine/running/base_coach.h"
#include "league/files/league_state.h"
#include "next_play_fixture.h"
#include "platform/binding.h"
#include "records/team_record.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
namespace gs = records::game_setup;

class NextPlayStepTest : public testing::NextPlayTest {};

TEST_F(NextPlayStepTest, TheDecidersFollowTheManagersAndTheComputerManagesPreferences) {
  struct Case {
    const char* visitor;
    const char* home;
    int bothOffenses, bothDefenses, localSide;
    const char* offense;
    const char* defense;
  };
  const Case cases[] = {
      {"C", "C", 0, 0, 0, "C", "C"},
      {"H", "C", 0, 0, 0, "H", "C"},
      {"H", "H", 1, 0, 0, "C", "H"},
      {"H", "H", 0, 1, 0, "H", "C"},
      {"H", "C", 1, 1, 0, "H", "C"},  // only while the other side is a person too
      {"H", "H", 1, 1, 1, "H", "H"},  // never head to head
  };
  for (const Case& c : cases) {
    Between({});
    G().ManagerKind[1] = league::ManagerKindOfLetter(c.visitor);
    G().ManagerKind[2] = league::ManagerKindOfLetter(c.home);
    G().LocalSide = c.localSide;
    Preference(gs::ComputerManagesBothOffenses, c.bothOffenses);
    Preference(gs::ComputerManagesBothDefenses, c.bothDefenses);
    SetDeciders();
    EXPECT_EQ(G().OffenseDecider, league::ManagerKindOfLetter(c.offense)) << c.visitor << c.home << c.bothOffenses << c.bothDefenses;
    EXPECT_EQ(G().DefenseDecider, league::ManagerKindOfLetter(c.defense)) << c.visitor << c.home << c.bothOffenses << c.bothDefenses;
  }
}

TEST_F(NextPlayStepTest, TheQuickZoomStopsAtItsTargetAndAtThePauseOptions) {
  struct Case {
    const char* name;
    std::optional<int> target;
    int inning, battingSide, slot, visitorRuns, homeRuns;
    std::array<int, 6> pauses;
    bool due;
  };
  const Case cases[] = {
      {"no zoom", std::nullopt, 9, 1, 1, 0, 0, {}, false},
      {"the end of inning 5 at the first step of the 6th", 5, 6, 1, 1, 0, 9, {}, true},
      {"still in inning 5", 5, 5, 2, 4, 0, 9, {}, false},
      {"side 2's fifth batter comes up", 205, 4, 2, 5, 0, 9, {}, true},
      {"side 2's fourth batter is not the target", 205, 4, 2, 4, 0, 9, {}, false},
      {"side 1's fifth batter is not side 2's", 205, 4, 1, 5, 0, 9, {}, false},
      {"any batter target stops in the ninth", 105, 9, 2, 2, 0, 9, {}, true},
      {"a tie with the one-run pause", 8, 3, 1, 1, 2, 2, {0, 0, 1, 0, 0, 0}, true},
      {"two runs apart with the two-run pause", 8, 3, 1, 1, 2, 4, {0, 0, 0, 1, 0, 0}, true},
      {"four runs apart with the three-run pause", 8, 3, 1, 1, 0, 4, {0, 0, 0, 0, 1, 0}, false},
      {"a runner on with the runners pause", 8, 3, 1, 1, 0, 9, {0, 1, 0, 0, 0, 0}, true},
      {"a no-hitter in the ninth", 8, 9, 2, 1, 0, 9, {0, 0, 0, 0, 0, 1}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Between({.first = std::string(c.name) == "a runner on with the runners pause" ? 7 : 0, .inning = c.inning,
             .battingSide = c.battingSide, .visitorRuns = c.visitorRuns, .homeRuns = c.homeRuns});
    G().QuickZoomTarget = c.target;
    G().BattingSlot[static_cast<std::size_t>(c.battingSide)] = c.slot;
    G().HitsByInning[1][1] = 3;  // the no-hitter is the home side's
    NextPlay().PauseSettings = c.pauses;
    EXPECT_EQ(QuickZoomStopIsDue(), c.due);
  }
}

TEST_F(NextPlayStepTest, AZoomThatIsDueEndsTheStepAtOnce) {
  G().QuickZoomTarget = 5;
  G().Inning = 6;
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::ZoomStopped);
  EXPECT_FALSE(G().QuickZoomTarget.has_value());
  EXPECT_TRUE(consulted.empty());
}

TEST_F(NextPlayStepTest, TheGuardsEndTheStepBeforeAnyoneMoves) {
  league::Game().GameInProgress = false;
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::NotInProgress);

  Between({});
  G().ShowComputerPlays = 1;
  G().SpectatorPaused = true;
  // The pause button shows, so the pause holds.
  struct PausedView : testing::RecordingNextPlayView {
    bool SpectatorPauseVisible() override { return true; }
  } paused;
  {
    const platform::ScopedBinding<NextPlayView> bound{NextPlayViewBinding(), paused};
    EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::SpectatorPaused);
  }

  Between({});
  BaseCoach().BaseCoachShowing = 1;
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::BaseCoachWaiting);
  BaseCoach().BaseCoachShowing = 0;
  EXPECT_TRUE(consulted.empty());
}

TEST_F(NextPlayStepTest, TheBatterDueAndTheBasesAreCarriedToTheNextPitch) {
  Between({.first = 7, .third = 3});
  G().BattingSlot[1] = 6;
  G().BasesOccupied = "stale";
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::PitchDue);
  EXPECT_EQ(G().CurrentBatter, 6);
  EXPECT_EQ(G().BasesOccupied, "13");
  EXPECT_EQ(G().RunnerHoldMode, engine::RunnerHold::Holding);

  Between({});
  G().RunnerHoldMode = engine::RunnerHold::Behind;
  SetUpNextPlay();
  EXPECT_EQ(G().RunnerHoldMode, engine::RunnerHold::Holding);  // bases empty: nobody to play behind
}

TEST_F(NextPlayStepTest, AComputerDefenceMovesAndHandsOverToTheComputerOffenceWhichPitches) {
  G().Inning = 6;
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::PitchDue);
  EXPECT_EQ(G().PlayCallTurn, engine::PlayCallTurn::Defense);
  EXPECT_EQ(G().PlayCall, "1 Pitch");
  EXPECT_EQ(NextPlay().PitchDue, 1);
  EXPECT_EQ(consulted, (std::vector<std::string>{"alignment", "pitching change", "pinch hitter"}));
  EXPECT_TRUE(view.offered.empty());
  // The crowd hears each pass, the defence's and the offence's, though no call is offered.
  EXPECT_EQ(view.crowdPasses, 2);
}

TEST_F(NextPlayStepTest, AGameWithoutAParkPlaysInTheHomeClubsAndTheJoiningComputerMayVisitTheMoundAgainAtBat) {
  league::Game().ParkIndex = 0;
  const int home = league::Game().SideTeamNumber[2];
  constexpr int homePark = 7;
  league::League().teams.TeamTable[static_cast<std::size_t>(home)].Set(records::team::ParkNumber, std::int16_t{homePark});
  SetUpNextPlay();
  EXPECT_EQ(league::Game().ParkIndex, homePark);

  // The joining computer's own side comes to bat: its trip of the last half-inning is behind it.
  for (const int local : {1, 2}) {
    SCOPED_TRACE(local);
    Between({});
    G().ManagerKind[1] = G().ManagerKind[2] = league::ManagerKind::Human;
    G().Today.headToHead = true;
    G().LocalSide = local;
    G().PlayCallTurn = engine::PlayCallTurn::Offense;
    G().MoundVisitMade = 1;
    SetUpNextPlay();
    EXPECT_EQ(G().MoundVisitMade, local == G().BattingSide ? 0 : 1);
  }
}

TEST_F(NextPlayStepTest, APersonsSideIsOfferedTheCallAndTheStepWaitsForIt) {
  G().ManagerKind[2] = league::ManagerKind::Human;
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::PlayCallAwaited);
  EXPECT_EQ(view.offered, std::vector<int>{2});
  EXPECT_EQ(NextPlay().DecidingSide, 2);
  EXPECT_EQ(NextPlay().PitchDue, 0);

  // The offence's turn after the defence called its play.
  Between({});
  G().ManagerKind[1] = league::ManagerKind::Human;
  view.offered.clear();
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::PlayCallAwaited);
  EXPECT_EQ(view.offered, std::vector<int>{1});
  EXPECT_EQ(G().PlayCallTurn, engine::PlayCallTurn::Offense);
  EXPECT_EQ(NextPlay().DecidingSide, 1);
}

TEST_F(NextPlayStepTest, WithNobodyToAnswerAPersonsCallGoesToTheComputerForThatPlay) {
  viewBound_.reset();
  G().ManagerKind[1] = league::ManagerKind::Human;
  G().ManagerKind[2] = league::ManagerKind::Human;
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::PitchDue);
  EXPECT_EQ(G().ComputerForOnePlay[1], 1);
  EXPECT_EQ(G().ComputerForOnePlay[2], 1);
}

// Both sides a person's with both "computer manages" preferences on (the
// headless stand-in's game): the computer's pinch hitter against a pitcher
// who has faced a batter is answered once by the defence, then pitched to.
TEST_F(NextPlayStepTest, AComputerDefenceAnswersTheComputersPinchHitterOnceAndThePitchComes) {
  G().Inning = 6;
  G().ManagerKind[1] = league::ManagerKind::Human;
  G().ManagerKind[2] = league::ManagerKind::Human;
  Preference(gs::ComputerManagesBothOffenses, 1);
  Preference(gs::ComputerManagesBothDefenses, 1);
  platform::ScopedSeam<void()> sent(engine::manager_seam::DecidePinchHitter, [this] {
    consulted.push_back("pinch hitter");
    NextPlay().PinchHitterSent = 1;
    NextPlay().PinchHitterDefenseTurn = 1;
  });
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::PitchDue);
  EXPECT_EQ(consulted, (std::vector<std::string>{"alignment", "pitching change", "pinch hitter", "alignment",
                                                 "pitching change"}));
  EXPECT_EQ(NextPlay().PitchDue, 1);
  EXPECT_TRUE(view.offered.empty());
  Preference(gs::ComputerManagesBothOffenses, 0);
  Preference(gs::ComputerManagesBothDefenses, 0);
}

TEST_F(NextPlayStepTest, AFieldingSlotWithoutAPositionGetsTheFielderMissingFromTheOrder) {
  struct Case {
    std::vector<int> missing;  // positions whose fielder is not in the batting order
    std::vector<int> emptySlots;
    std::vector<std::pair<int, int>> repaired;  // slot, position after one pass
  };
  const Case cases[] = {
      {{5}, {5}, {{5, 5}}},
      {{2, 5}, {2, 5}, {{2, 2}}},  // the catcher first; the third baseman on a later pass
  };
  for (const Case& c : cases) {
    Between({});
    auto& g = G();
    for (std::size_t k = 0; k < c.missing.size(); ++k) {
      const int position = c.missing[k];
      g.FieldersByPosition[2][static_cast<std::size_t>(position)] = 10 + static_cast<int>(k);
    }
    for (int slot : c.emptySlots) g.SlotPositions[2][static_cast<std::size_t>(slot)] = 0;
    RepairFieldingBattingOrder();
    for (const auto& [slot, position] : c.repaired) {
      EXPECT_EQ(g.SlotPositions[2][static_cast<std::size_t>(slot)], position);
      EXPECT_EQ(g.BattingOrder[2][static_cast<std::size_t>(slot)], g.FieldersByPosition[2][static_cast<std::size_t>(position)]);
    }
    if (c.missing.size() == 2) {
      EXPECT_EQ(g.SlotPositions[2][5], 0);
      RepairFieldingBattingOrder();
      EXPECT_EQ(g.SlotPositions[2][5], 5);
    }
  }
}

TEST_F(NextPlayStepTest, AFinishedGameIsClosedOnceAndNeverPitchedAgain) {
  G().GameOver = true;
  G().QuickZoomTarget = 3;
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::GameFinished);
  EXPECT_FALSE(G().QuickZoomTarget.has_value());
  // Over, and left to its driver: each step until the close says so again.
  EXPECT_TRUE(FinishedGameAwaitsClose());
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::GameFinished);
  EXPECT_EQ(NextPlay().PitchDue, 0);
  CloseFinishedGame();
  EXPECT_TRUE(G().GameDoneShown);
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::NotInProgress);

  // A game closed before but still marked in progress ends the step too.
  Between({});
  G().GameOver = true;
  G().GameDoneShown = true;
  EXPECT_EQ(SetUpNextPlay(), NextPlayOutcome::GameFinished);
  EXPECT_EQ(NextPlay().PitchDue, 0);
  EXPECT_TRUE(consulted.empty());
}


// The note that the pitcher bats: before his first pitch, at three-quarter
// view, on the computer whose side bats; a game with no screen shows none.
TEST_F(NextPlayStepTest, ThePitcherBattingNoteWantsAFreshCountTheThreeQuarterViewAndTheBattingSidesComputer) {
  struct NoteView : AfterPlayView {
    void ShowPitcherBatting(bool shown) override { note = shown; }
    std::optional<bool> note;
  };
  const struct {
    const char* what;
    int screenless, balls, view, localSide;
    std::optional<bool> note;
  } cases[] = {
      {"fresh count, three-quarter view", 0, 0, 0, 0, true},
      {"a ball thrown", 0, 1, 0, 0, false},
      {"full screen", 0, 0, 1, 0, false},
      {"the fielding side's computer", 0, 0, 0, 2, std::nullopt},
      {"the batting side's computer", 0, 0, 0, 1, true},
      {"no screen", 1, 0, 0, 0, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Between({});
    NoteView notes;
    const platform::ScopedBinding<AfterPlayView> bound{AfterPlayViewBinding(), notes};
    G().ScreenlessPlay = c.screenless;
    G().Balls = c.balls;
    G().LocalSide = c.localSide;
    Preference(gs::DiamondDisplay, c.view);
    ASSERT_EQ(G().BattingSide, 1);
    G().SlotPositions[1][static_cast<std::size_t>(G().BattingSlot[1])] = 1;
    SetUpNextPlay();
    EXPECT_EQ(notes.note, c.note);
  }
}

}  // namespace
}  // namespace halvar::engine
