// The result finder's per-play reset and play set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/extra_player_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "engine/core/after_play_view.h"
#include "engine/core/running_state.h"
#include "engine/finder/ball_in_play.h"
#include "engine/finder/setup_fixture.h"
#include "engine/results/grounders/play_state.h"
#include "platform/binding.h"

namespace halvar::engine {
namespace {

using namespace halvar::engine::testing;

class FinderPlaySetUpTest : public FinderSetupFixture {};

TEST_F(FinderPlaySetUpTest, OverturnChance) {
  struct Case {
    std::vector<double> draws;
    int chance;
  } cases[] = {
      // 50 + 30 - 1, R(3) = 2, R(10) = 2
      {{0.99, 0.0, 0.5, 0.5}, 79},
      // R(3) = 1 adds 30 - 1 more, held at 99
      {{0.99, 0.0, 0.0, 0.99, 0.0, 0.5}, 99},
      // R(10) = 1: uniform over 1..99 instead
      {{0.5, 0.5, 0.5, 0.0, 0.0}, 1},
  };
  for (const Case& c : cases) {
    formulas::QueueRandomValues(c.draws);
    ResetPlayState();
    formulas::ClearQueuedRandomValues();
    EXPECT_EQ(Finder().OverturnChance, c.chance);
  }
}

// The animation and the base coach read these after a play: the next play starts without them.
TEST_F(FinderPlaySetUpTest, ResetClearsTheLastGrounderRulings) {
  GroundBallPlay& play = GrounderPlay();
  play.ThrowingError = ThrowRuling::Error;
  play.DroppedThrow = true;
  play.DoublePlayTry = true;
  play.DoublePlayChance = 23;
  play.ReceiverPosition = 4;
  play.FieldedByPosition = 6;
  play.ThirdRunnerGoes = 1;
  ResetPlayState();
  EXPECT_EQ(play.ThrowingError, ThrowRuling::Clean);
  EXPECT_FALSE(play.DroppedThrow);
  EXPECT_FALSE(play.DoublePlayTry);
  EXPECT_EQ(play.DoublePlayChance, -99);
  EXPECT_EQ(play.ReceiverPosition, 0);
  EXPECT_EQ(play.FieldedByPosition, 0);
  EXPECT_EQ(play.ThirdRunnerGoes, 0);
}

TEST_F(FinderPlaySetUpTest, ResetRotatesSavedLineupsAndCountsActiveTeams) {
  GameState& g = TheGame();
  auto& lg = league::League();
  league::Game().SideTeamNumber[1] = 3;
  league::Game().SideTeamNumber[2] = 4;
  lg.teams.ManagerTable[3].Set(records::manager::RotateNextLineup, 1);
  lg.teams.ManagerTable[4].Set(records::manager::RotateNextLineup, 4);  // above 1 means 1
  Finder().SavedLineupInUse[1] = 5;
  Finder().SavedLineupInUse[2] = 10;
  g.Inning = 2;
  ResetPlayState();
  EXPECT_EQ(lg.teams.ManagerTable[3].Get(records::manager::NextLineupVsLeft), 1);
  EXPECT_EQ(lg.teams.ManagerTable[4].Get(records::manager::NextLineupVsRight), 6);
  EXPECT_EQ(lg.teams.ManagerTable[4].Get(records::manager::RotateNextLineup), 1);

  for (int t = 1; t <= 5; ++t) lg.teams.TeamTable[static_cast<std::size_t>(t)].Set(records::team::Active, 1);
  g.Inning = 1;
  ResetPlayState();
  EXPECT_EQ(lg.teams.ActiveTeamCount, 8);
  for (int t = 6; t <= 12; ++t) lg.teams.TeamTable[static_cast<std::size_t>(t)].Set(records::team::Active, 1);
  ResetPlayState();
  EXPECT_EQ(lg.teams.ActiveTeamCount, 12);
}

TEST_F(FinderPlaySetUpTest, ResetChargesTheExtraInningRunnerAndFavoursASide) {
  GameState& g = TheGame();
  g.Inning = 10;
  ResetPlayState();
  EXPECT_EQ(Finder().UnearnedRunnerPitcher[2], 0);  // nobody on second
  g.RunnerOnBase[2] = 3;
  ResetPlayState();
  EXPECT_EQ(Finder().UnearnedRunnerPitcher[2], 1);
  EXPECT_EQ(league::TeamLoader().GamePlayers[1][3].BattingExtra(3).Get(records::batting_extras::Games), 1);

  struct Case {
    int bias;
    const char* visitor;
    const char* home;
    int favoured;
  } cases[] = {{0, "C", "H", 0}, {1, "H", "H", 2}, {2, "C", "H", 2}, {2, "H", "C", 1},
               {2, "H", "H", 0}, {2, "C", "C", 0}, {7, "C", "H", 0}};
  for (const Case& c : cases) {
    // The "Play-By-Play Bias" preference as the game preferences store it.
    league::League().setup.GameSetup.Set(records::game_setup::ResultBias, c.bias);
    g.ManagerKind[1] = league::ManagerKindOfLetter(c.visitor);
    g.ManagerKind[2] = league::ManagerKindOfLetter(c.home);
    ResetPlayState();
    EXPECT_EQ(Finder().FavouredSide, c.favoured) << c.bias << c.visitor << c.home;
    EXPECT_EQ(g.PlayByPlayBiasSide, c.favoured) << c.bias << c.visitor << c.home;
  }
  league::League().setup.GameSetup.Set(records::game_setup::ResultBias, 0);
  EXPECT_EQ(FielderNameAtPlayStart(1), "Hurler");
  EXPECT_EQ(FielderNameAtPlayStart(2), "Backstop");
  EXPECT_EQ(FielderNameAtPlayStart(3), "");  // nobody at first
}

// With reviews on, the reset keeps what an overturned call takes back, in
// every inning (the ninth too); the runners before the play are bases 1 to 4.
TEST_F(FinderPlaySetUpTest, ResetKeepsTheReplaySnapshotInEveryInning) {
  namespace px = records::player_extra;
  namespace fl = records::fielding_line;
  GameState& g = TheGame();
  league::League().rules.LeagueRules.Set(records::league_rules::AllowReplayReviews, std::uint8_t{1});
  auto& catcher = league::TeamLoader().GamePlayers2[2][2];
  catcher.Set(px::DefenseCounts(2, 2), std::int16_t{240});
  catcher.Set(px::DefenseCounts(2, 3), std::int16_t{12});
  Catcher().Fielding(2, 2).Set(fl::Putouts, std::int16_t{77});
  for (const int inning : {3, 9, 10}) {
    SCOPED_TRACE(inning);
    Finder().ReplaySnapshot = {};
    g.Inning = inning;
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.Outs = 1;
    g.Balls = 2;
    g.RunnerOnBase[4] = 7;
    ResetPlayState();
    const auto& s = Finder().ReplaySnapshot;
    EXPECT_EQ(s.Outs, 1);
    EXPECT_EQ(s.Balls, 2);
    EXPECT_EQ(s.Putouts[2][2], 77);
    EXPECT_EQ(s.DefensiveOuts[2][2], 240);
    EXPECT_EQ(s.DefensiveOuts[2][3], 12);
    EXPECT_EQ(g.RunnersBeforePlay[4], 7);
  }
}

// The names are read when told, but of the fielders the play began with: a
// change made during the play does not rename them.
TEST_F(FinderPlaySetUpTest, FielderNamesAreOfTheFieldersAsThePlayBegan) {
  GameState& g = TheGame();
  ResetPlayState();
  g.FieldersByPosition[2][1] = 2;
  g.FieldersByPosition[2][2] = 0;
  g.FieldingSide = 1;
  EXPECT_EQ(FielderNameAtPlayStart(1), "Hurler");
  EXPECT_EQ(FielderNameAtPlayStart(2), "Backstop");
  ResetPlayState();
  EXPECT_EQ(FielderNameAtPlayStart(1), "");  // the other side's places are empty
}

TEST_F(FinderPlaySetUpTest, ResetExcusesTheWarmUpAndKeepsTheStartingWeather) {
  GameState& g = TheGame();
  g.Temperature = 71;
  g.Precipitation = "Dome";
  league::League().rules.LeagueRules.Set(lr::BullpenWarmUp, 1);
  Finder().NewPitcherColdness[2] = 2;
  ResetPlayState();
  EXPECT_EQ(Finder().NewPitcherColdness[2], 2);
  g.ReliefWithoutWarmUp = true;
  ResetPlayState();
  EXPECT_EQ(Finder().NewPitcherColdness[2], 0);

  g.Temperature = 60;
  ResetPlayState();
  EXPECT_EQ(Finder().GameStartWeather.Temperature, 71);
  EXPECT_EQ(Finder().GameStartWeather.Precipitation, "Dome");
}

// A drag bunt is its own play's: a later sacrifice bunt, which never draws a
// drag, must not find the mark still set (the bunt plays read it).
TEST_F(FinderPlaySetUpTest, ResetClearsTheLastPlaysDragBunt) {
  ball_in_play::Ball().DragBunt = 1;
  TheGame().OpenPosition = 7;
  ResetPlayState();
  EXPECT_EQ(ball_in_play::Ball().DragBunt, 0);
  EXPECT_EQ(TheGame().OpenPosition, 0);
}

TEST_F(FinderPlaySetUpTest, PlaySetUpCountsInheritedRunnersOnce) {
  GameState& g = TheGame();
  g.PitchersUsedCount[2] = 2;
  g.RunnerOnBase[1] = 4;
  g.RunnerOnBase[3] = 5;
  for (int i = 0; i < 2; ++i) RunPlaySetUp();
  const auto& extra = league::TeamLoader().GamePlayers2[2][1];
  EXPECT_EQ(extra.Get(records::player_extra::InheritedRunners), 2);
  EXPECT_EQ(extra.Get(records::player_extra::InheritedRunnersGame), 2);
  EXPECT_EQ(g.BasesOccupied, "13");
  EXPECT_EQ(Finder().UnearnedRunnerPitcher[1], 1);
  EXPECT_EQ(Finder().UnearnedRunnerPitcher[3], 1);
}

// A reliever comes in after an error kept the inning going: the outs the
// error took away stay with the starter (stored once, however many plays come
// before the reliever's first pitch) and the reliever's own count starts at
// the real outs.
TEST_F(FinderPlaySetUpTest, PlaySetUpHandsTheInningsReconstructionToTheNewPitcher) {
  GameState& g = TheGame();
  constexpr int kStarter = 7;
  g.PitchersUsed[2][1] = kStarter;
  g.PitchersUsed[2][2] = 1;
  g.PitchersUsedCount[2] = 2;
  g.Outs = 1;
  g.OutsWithoutErrors = 2;
  g.RunnerOnBase[1] = 4;
  g.ReachedOnError[1] = 1;
  for (int i = 0; i < 2; ++i) RunPlaySetUp();
  EXPECT_EQ(g.ExitOuts[kStarter], 1);
  EXPECT_EQ(g.ExitOutsWithoutErrors[kStarter], 2);
  EXPECT_EQ(g.OutsWithoutErrors, 1);
  EXPECT_EQ(g.ReachedOnError[1], 0);
  EXPECT_EQ(g.RelieverFlag[2][1], 1);

  // Once he has pitched, his own reconstruction is left alone.
  g.PitchesThrown[2][1] = 3;
  g.OutsWithoutErrors = 2;
  RunPlaySetUp();
  EXPECT_EQ(g.OutsWithoutErrors, 2);
  EXPECT_EQ(g.ExitOutsWithoutErrors[kStarter], 2);
}

// The log's first entry is a note; the box-score notes of a pinch hitter and
// a pinch runner name the players they replaced, though both have left the
// game (the pitcher batted for, the runner's man taken out of the order): the
// entry codes are kept by player.
TEST_F(FinderPlaySetUpTest, PlaySetUpNotesSubstitutesForPlayersWhoHaveLeft) {
  namespace pr = records::player;
  GameState& g = TheGame();
  auto& players = league::TeamLoader().GamePlayers[1];
  players[14].Set(pr::LastName, "Paschal");
  players[21].Set(pr::ShortName, "Pennock");
  players[15].Set(pr::ShortName, "Durst");
  players[6].Set(pr::ShortName, "Meusel");
  auto& entry = g.LineupEntryByPlayer[1];
  entry[21] = 1;  // the pitcher, then the man who hit for him
  entry[14] = 2;
  entry[6] = 3;   // a runner, then the man who ran for him
  entry[15] = 4;
  g.BattingSlot[1] = 9;
  g.BattingOrder[1][9] = 14;
  g.SlotPositions[1][9] = 11;
  g.CurrentBatter = 14;
  g.BattingOrder[1][5] = 15;
  g.SlotPositions[1][5] = 12;
  g.InningOrdinal = "7th";
  g.PlayLogCount = 0;
  RunPlaySetUp();
  // The log opens with a note entry (no situation) naming the visitors.
  ASSERT_EQ(g.PlayLogCount, 1);
  EXPECT_EQ(g.PlayLog[1].Inning, kNoteEntryInning);
  EXPECT_EQ(g.PlayLog[1].Description.substr(0, 2), "1-");
  const auto& f = Finder();
  ASSERT_EQ(f.SubstitutionNoteCount[1], 2);
  EXPECT_EQ(f.SubstitutionNotes[1][1], "Paschal hit for Pennock in the 7th");
  EXPECT_EQ(f.SubstitutionNotes[1][2], "Durst ran for Meusel in the 7th");
  RunPlaySetUp();
  EXPECT_EQ(f.SubstitutionNoteCount[1], 2) << "each once";
}

// The rain delay's side keeps its mark only while the half-inning stands as
// the delay left it; that the game had a delay stays until the game's end.
TEST_F(FinderPlaySetUpTest, PlaySetUpEndsTheRainDelaysSideButNotTheDelayHappening) {
  GameState& g = TheGame();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  Finder().RainDelaySide = 2;  // the next half-inning: the delayed side is in the field
  Finder().RainDelayHappened = 1;
  RunPlaySetUp();
  EXPECT_EQ(Finder().RainDelaySide, 2) << "no pitch yet in the new half-inning";
  g.Balls = 1;
  RunPlaySetUp();
  EXPECT_EQ(Finder().RainDelaySide, 0);
  EXPECT_EQ(Finder().RainDelayHappened, 1);
}

// The starters' pitch-count cap waits for the first play after the game's
// opening pitch, and runs once.
TEST_F(FinderPlaySetUpTest, FirstPitchChecksWaitForThePlayAfterTheOpeningPitch) {
  GameState& g = TheGame();
  g.ScreenlessPlay = 1;
  g.Inning = 1;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Outs = g.Balls = g.Strikes = 0;
  g.RunsBySide[1] = g.RunsBySide[2] = 0;
  RunPlaySetUp();
  EXPECT_EQ(Finder().FirstPitchChecksDone, 0) << "the opening pitch itself";
  g.Strikes = 1;
  RunPlaySetUp();
  EXPECT_EQ(Finder().FirstPitchChecksDone, 1);
}

// The inning-start remarks count a pitcher's pitches from the first play of
// this run of the game: a resumed game takes the count afresh.
TEST_F(FinderPlaySetUpTest, TheFirstPlayOfARunKeepsTheFieldingPitchersCount) {
  GameState& g = TheGame();
  g.ScreenlessPlay = 1;
  g.FieldingSide = 2;
  g.BattingSide = 1;
  g.FieldersByPosition[2][1] = 7;
  g.PitchesThrown[2][7] = 41;
  RunPlaySetUp();
  EXPECT_EQ(PitchCountAtFirstPitch().pitches, 41);
  g.PitchesThrown[2][7] = 45;
  RunPlaySetUp();
  EXPECT_EQ(PitchCountAtFirstPitch().pitches, 41) << "taken once";
  ResetFinderGameValues();  // the reset a resume runs
  RunPlaySetUp();
  EXPECT_EQ(PitchCountAtFirstPitch().pitches, 45);
}

TEST_F(FinderPlaySetUpTest, PlaySetUpModesAndGameOver) {
  GameState& g = TheGame();
  g.ScreenlessPlay = 1;
  g.PitchByPitchMode = 1;
  g.Outs = 1;  // past the opening pitch
  Finder().RealPlayStarted = 0;
  RunPlaySetUp();
  EXPECT_EQ(g.PitchByPitchMode, 0);  // games without the screen go a plate appearance at a time
  EXPECT_TRUE(Finder().PlaySetUpGoesOn);
  EXPECT_EQ(Finder().FirstPitchChecksDone, 1);
  EXPECT_EQ(Finder().RealPlayStarted, 1);  // the pitch model's replay drift may run from now on

  g.GameOver = true;
  g.LeadingSide = 2;
  g.SavePitcher = 77;
  Finder().LocationPhrases[1] = "kept";
  RunPlaySetUp();
  EXPECT_FALSE(Finder().PlaySetUpGoesOn);
  EXPECT_EQ(g.SavePitcher, 77);
  EXPECT_EQ(Finder().LocationPhrases[1].Text(), "kept");
}

TEST_F(FinderPlaySetUpTest, PlaySetUpForgetsTheLastGroundersRunnerFromThird) {
  // A send or a hold left by an earlier play must not decide a later grounder.
  TheGame().ScreenlessPlay = 1;
  Running().RunnerSentHome = SendHome::Sent;
  Running().ThrowHome = true;
  RunPlaySetUp();
  EXPECT_EQ(Running().RunnerSentHome, SendHome::Undecided);
  EXPECT_FALSE(Running().ThrowHome);
}

TEST_F(FinderPlaySetUpTest, PlaySetUpDecidersAndDayNight) {
  GameState& g = TheGame();
  g.ManagerKind[1] = league::ManagerKind::Human;
  g.ManagerKind[2] = league::ManagerKind::Human;
  g.DayNight = league::DayNight::Night;
  // The preference "Computer Manage Strategy And Lineups - Both Offenses", as
  // the preferences window stores it.
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::ComputerManagesBothOffenses, 1);
  RunPlaySetUp();
  EXPECT_EQ(g.OffenseDecider, league::ManagerKind::Computer);
  EXPECT_EQ(g.DefenseDecider, league::ManagerKind::Human);
  EXPECT_EQ(Finder().DayNightIndex, 2);
  g.ManagerKind[2] = league::ManagerKind::Computer;
  RunPlaySetUp();
  EXPECT_EQ(g.OffenseDecider, league::ManagerKind::Human);  // a computer defence already answers the human
  g.ManagerKind[2] = league::ManagerKind::Human;
  setup.Set(records::game_setup::ComputerManagesBothOffenses, 0);
  setup.Set(records::game_setup::ComputerManagesBothDefenses, 1);
  RunPlaySetUp();
  EXPECT_EQ(g.OffenseDecider, league::ManagerKind::Human);
  EXPECT_EQ(g.DefenseDecider, league::ManagerKind::Computer);
}

TEST_F(FinderPlaySetUpTest, FirstPlateAppearanceRaisesPenaltyRows) {
  auto& rules = league::League().rules.LeagueRules;
  const int row[] = {0, 3, 2, 5, 1, 0, 0, 0, 0, 0, 0, 1};
  for (std::size_t level = 0; level < std::size(row); ++level) rules.Set(lr::BatPenalties, level, row[level]);
  TheGame().Outs = 1;  // not the first plate appearance: left alone
  RunPlaySetUp();
  EXPECT_EQ(rules.Get(lr::BatPenalties, 2), 2);
  TheGame().Outs = 0;
  RunPlaySetUp();
  const int raised[] = {0, 3, 3, 5, 5, 5, 5, 5, 5, 5, 5, 1};  // levels 1 to 10 only
  for (std::size_t level = 0; level < std::size(raised); ++level)
    EXPECT_EQ(rules.Get(lr::BatPenalties, level), raised[level]) << level;
}

}  // namespace
TEST_F(FinderPlaySetUpTest, PlaySetUpIntroducesTheBatterAndHidesThePitcherBattingLabelOnTheScreen) {
  GameState& g = TheGame();
  struct LabelView : AfterPlayView {
    void ShowPitcherBatting(bool shown) override { calls.push_back(shown); }
    std::vector<bool> calls;
  } view;
  const platform::ScopedBinding<AfterPlayView> bound{AfterPlayViewBinding(), view};
  Batter().Set(pl::FirstName, "Bob");
  g.SlotPositions[1][1] = 8;
  league::League().names.PositionFullNames[8] = "center fielder";

  g.ScreenlessPlay = 1;
  RunPlaySetUp();
  // Built in a play without the screen as well; the label is the screen's.
  EXPECT_EQ(Finder().BatterIntroText.rfind("the center fielder, Bob", 0), 0u) << Finder().BatterIntroText;
  EXPECT_NE(Finder().BatterIntroText.find("Batsman"), std::string::npos);
  EXPECT_TRUE(view.calls.empty());

  g.ScreenlessPlay = 0;
  RunPlaySetUp();
  EXPECT_EQ(view.calls, std::vector<bool>{false});
}

}  // namespace halvar::engine
