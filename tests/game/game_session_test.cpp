// The game screen's game, headless: a watched computer game leaves the box
// the headless program leaves, a person plays a game through to its end with
// a pinch hitter and a reliever, the close, the zoom and the pause options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>

#include "devtools/game_commands.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/manager/next_play_state.h"
#include "formulas/random.h"
#include "game/game_session.h"
#include "game/undo.h"
#include "support/open_positions.h"
#include "game/play_calls.h"
#include "league/files/daily_status_state.h"
#include "league/files/rules.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/playoff_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/box/box_file.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_play.h"
#include "season/playoffs/special_game.h"
#include "season/setup/game_start.h"
#include "season/setup/preferences.h"
#include "season/schedule/schedule_games.h"
#include "season/saves/resume_game.h"
#include "season/saves/saved_game.h"
#include "support/game_fixture.h"
#include "support/watched_game.h"

namespace halvar::game {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string FinishedBox() { return FileBytes(season::BoxFileHostPath({kFinishedGameBox, false})); }

// The preferences confirmed: the session's first two activations.
void Start(GameSession& session) {
  ASSERT_EQ(session.Activate(), Activation::ShowPreferences);
  ASSERT_TRUE(session.ConfirmPreferences());
  ASSERT_NE(session.Activate(), Activation::ShowPreferences);
}

struct SeasonCase {
  const char* year;
  int visitor, home;
  std::uint64_t seed;
};

class WatchedGame : public ::testing::TestWithParam<SeasonCase> {};

// A watched game is a shown game: its steps are no quick steps, the timer
// takes them one by one, and it leaves the box halvar-sim's play-game
// --watched leaves from the same seed, byte for byte.
TEST_P(WatchedGame, IsPlayedShownAndLeavesTheBoxOfTheHeadlessWatchedGame) {
  const SeasonCase c = GetParam();
  halvar::testing::SeasonGame season(c.year, "AL");
  ASSERT_TRUE(season.Installed());
  const std::string headless = halvar::testing::WatchedBoxHeadless(c.visitor, c.home, c.seed);
  ASSERT_GT(headless.size(), 1000u);

  formulas::SeedRandom(c.seed);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(c.visitor, c.home, Managed::None), "");
  session.WatchComputerGame(true);
  EXPECT_EQ(engine::TheGame().ShowComputerPlays, 1);
  Start(session);
  // A watched game begins paused and plays nothing until "Continue".
  EXPECT_TRUE(session.Paused());
  EXPECT_EQ(session.PauseCaption(), "Continue");
  EXPECT_FALSE(session.StepWatched());
  EXPECT_EQ(session.PitchesPlayed(), 0);
  session.TogglePause();
  EXPECT_EQ(session.PauseCaption(), "Pause");
  EXPECT_EQ(session.RequestClose(), CloseAnswer::Refused);
  int ticks = 0, quickSteps = 0;
  for (int pitches = 0; session.StepWatched() && ++ticks < 20000; pitches = session.PitchesPlayed())
    if (session.PitchesPlayed() > pitches && engine::TheGame().ScreenlessPlay == 1) ++quickSteps;
  ASSERT_TRUE(session.Over());
  EXPECT_EQ(quickSteps, 0);
  EXPECT_GT(session.PitchesPlayed(), 60) << "one step a pitch or plate appearance";
  EXPECT_FALSE(session.PlayByPlay().empty());
  session.FinishGame();
  EXPECT_EQ(FinishedBox(), headless);
  // The finished game leaves one box file, no empty one beside it.
  EXPECT_FALSE(std::filesystem::exists(season::LeagueFolderFile(kFinishedGameBox)));
}

INSTANTIATE_TEST_SUITE_P(Seasons, WatchedGame,
                         ::testing::Values(SeasonCase{"1927", 1, 2, 1927}, SeasonCase{"2019", 3, 4, 2019}));

// An instant game is played to its end in one activation, unseen, and leaves
// the box halvar-sim's play-game leaves from the same seed.
TEST(InstantGame, IsPlayedToItsEndInOneActivation) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ASSERT_EQ(devtools::PlayGameCommand({"play-game", "2", "5", "--seed", "5"}), 0);
  const std::string headless = FinishedBox();
  ASSERT_GT(headless.size(), 1000u);
  std::remove(season::BoxFileHostPath({kFinishedGameBox, false}).string().c_str());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  session.WatchComputerGame(false);
  EXPECT_EQ(engine::TheGame().ShowComputerPlays, 0);
  ASSERT_EQ(session.Activate(), Activation::ShowPreferences);
  ASSERT_TRUE(session.ConfirmPreferences());
  EXPECT_EQ(session.Activate(), Activation::GameOver);
  EXPECT_TRUE(session.Over());
  EXPECT_FALSE(session.FinishGame().empty());
  EXPECT_EQ(session.Activate(), Activation::Nothing);
  EXPECT_EQ(FinishedBox(), headless);
}

// Plays the person's calls (button 1, once more after a warning; the mound
// or a position his side left open, a fielder hurt, filled first) and lets the computer's
// pitches run, until the game ends; `each` sees every turn.
template <typename Each>
int PlayOut(GameSession& session, Each each) {
  int turns = 0;
  while (!session.Over() && ++turns < 4000) {
    each();
    if (session.Over()) break;
    if (session.CallAwaited()) {
      halvar::testing::FillOpenMound(session);
      halvar::testing::FillOpenPositions(session);
      const CallRefusal refused = session.CallButton(1);
      if (refused.refused && !refused.beep) {
        EXPECT_EQ(refused.text, "My Pitcher Is About To Hit!");
        EXPECT_FALSE(session.CallButton(1).refused);
      }
    } else if (!session.StepWatched()) {
      ADD_FAILURE() << "neither a call nor a step is due";
      break;
    }
  }
  return turns;
}

class PersonGame : public ::testing::TestWithParam<SeasonCase> {};

// The person manages the home club: he calls every pitch, sends a pinch
// hitter in the sixth and brings a reliever in the seventh; the game ends
// and its box is written.
TEST_P(PersonGame, IsPlayedToItsEndWithAPinchHitterAndAReliever) {
  const SeasonCase c = GetParam();
  halvar::testing::SeasonGame season(c.year, "AL");
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(c.seed);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(c.visitor, c.home, Managed::Home), "");
  Start(session);
  ASSERT_TRUE(session.CallAwaited());
  EXPECT_EQ(session.CallingSide(), 2);
  EXPECT_EQ(session.Options().buttons[0].caption.substr(0, 7), "1 Pitch");
  auto& g = engine::TheGame();
  bool pinchHit = false, relieved = false;
  PlayOut(session, [&] {
    if (!session.CallAwaited()) return;
    if (!pinchHit && g.Inning >= 6 && g.BattingSide == 2 && session.OffenceCalls()) {
      for (const PanelRow& row : session.Panel(2, PanelList::Bench)) {
        if (row.player == 0 || !session.PinchHitterAsked(2, row.player).Allowed()) continue;
        ASSERT_TRUE(session.SendPinchHitter(2, row.player));
        const int slot = g.BattingSlot[2];
        EXPECT_EQ(g.BattingOrder[2][static_cast<std::size_t>(slot)], row.player);
        pinchHit = true;
        break;
      }
    }
    // The position a pinch hitter left stands open until the person fills
    // it; one who batted for the pitcher leaves the mound to fill as well.
    if (g.FieldingSide == 2 && !session.OffenceCalls()) halvar::testing::FillOpenPositions(session);
    const bool moundOpen = g.FieldersByPosition[2][1] == 0;
    if (((!relieved && g.Inning >= 7) || moundOpen) && g.FieldingSide == 2 && !session.OffenceCalls()) {
      for (const PanelRow& row : session.Panel(2, PanelList::Bullpen)) {
        if (row.player == 0 || !session.PitchingChangeAsked(2, row.player).Allowed()) continue;
        ASSERT_TRUE(session.BringInPitcher(2, row.player, true));
        EXPECT_EQ(g.FieldersByPosition[2][1], row.player);
        relieved = true;
        break;
      }
    }
  });
  ASSERT_TRUE(session.Over());
  EXPECT_TRUE(pinchHit);
  EXPECT_TRUE(relieved);
  const std::string final = session.FinishGame();
  EXPECT_NE(final.find(std::to_string(g.RunsBySide[2])), std::string::npos);
  EXPECT_GT(FinishedBox().size(), 1000u);
  EXPECT_GE(session.Scoreboard().leftOnBase[1], 0);
}

INSTANTIATE_TEST_SUITE_P(Seasons, PersonGame,
                         ::testing::Values(SeasonCase{"1927", 1, 2, 27}, SeasonCase{"2019", 3, 4, 19}));

// The preference "No Computer Subs (Human Subs Only)", ticked in the
// preferences window the game opens with, is the game's: the computer's club,
// against the person's, brings in no reliever of its own; without it the same
// seeded games see the computer change pitchers. A game of two computers has
// nobody here to make their changes: it keeps them.
TEST(PersonGameSubstitutions, NoComputerSubsKeepsTheComputersPitchersIn) {
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  auto& setup = league::League().setup.GameSetup;
  int changedWithout = 0;
  for (const int noSubs : {0, 1}) {
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
      SCOPED_TRACE("NoComputerSubs " + std::to_string(noSubs) + ", seed " + std::to_string(seed));
      setup.Set(records::game_setup::NoComputerSubs, std::uint8_t{0});
      formulas::SeedRandom(seed);
      GameSession session;
      ASSERT_EQ(session.SetUpExhibition(1, 2, Managed::Home), "");
      ASSERT_EQ(session.Activate(), Activation::ShowPreferences);
      // The person ticks the box (or leaves it) and presses Play!.
      season::PreferenceControls controls = season::FillPreferenceControls(setup, 0);
      controls["NoComputerSubs"] = noSubs;
      season::GameStartChoices choices;
      choices.managerKind[2] = league::ManagerKind::Human;
      choices.controls = &controls;
      ASSERT_TRUE(session.ConfirmPreferences(choices));
      ASSERT_NE(session.Activate(), Activation::ShowPreferences);
      EXPECT_EQ(engine::TheGame().NoComputerSubs, noSubs);
      PlayOut(session, [] {});
      ASSERT_TRUE(session.Over());
      const int visitorsPitchers = engine::TheGame().PitchersUsedCount[1];
      session.FinishGame();
      if (noSubs == 1) EXPECT_EQ(visitorsPitchers, 1);
      else changedWithout += visitorsPitchers > 1 ? 1 : 0;
    }
  }
  EXPECT_GT(changedWithout, 0);
  // Ticked, a game of two computers still leaves their changes to them; a
  // pause hands both clubs to the person, and "Continue" hands them back.
  setup.Set(records::game_setup::NoComputerSubs, std::uint8_t{1});
  GameSession watched;
  ASSERT_EQ(watched.SetUpExhibition(1, 2, Managed::None), "");
  watched.WatchComputerGame(true);
  Start(watched);
  EXPECT_EQ(engine::TheGame().NoComputerSubs, 0);
  watched.TogglePause();  // a watched game begins paused: "Continue"
  for (int step = 0; step < 20; ++step) watched.StepWatched();
  watched.TogglePause();
  ASSERT_TRUE(watched.Paused());
  season::TakeSubstitutionPreference();  // the preferences stored while paused
  EXPECT_EQ(engine::TheGame().NoComputerSubs, 1);
  watched.TogglePause();
  EXPECT_EQ(engine::TheGame().NoComputerSubs, 0);
  setup.Set(records::game_setup::NoComputerSubs, std::uint8_t{0});
}

// A game the headless stand-in left saved part way goes on on the screen:
// resumed, the person's call is due at once and the game plays to its end.
TEST(ResumedGame, GoesOnWithThePersonsCallAndEnds) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  ASSERT_EQ(devtools::PlayGameCommand({"play-game", "2", "3", "--seed", "8", "--manage", "home", "--stop-after", "25"}), 0);
  const std::string name = engine::TheGame().SavedGameFile;
  ASSERT_FALSE(name.empty());
  ASSERT_TRUE(season::ResumeGame(name).ok);
  GameSession session;
  session.TakeResumedGame();
  // The play-by-play so far is the film's: each play's lines, then a rule.
  const auto& film = engine::TheGame();
  ASSERT_GT(film.FilmEntryCount, 0);
  const auto& lines = session.PlayByPlay();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "-----------------------"), film.FilmEntryCount);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "-----------------------");
  EXPECT_EQ(lines.front(), platform::RTrim(film.GameFilm[1].Line(1)));
  EXPECT_EQ(session.Activate(), Activation::Ready);
  EXPECT_TRUE(session.CallAwaited());
  EXPECT_EQ(session.ManagerKind(2), league::ManagerKind::Human);
  PlayOut(session, [] {});
  EXPECT_TRUE(session.Over());
  EXPECT_FALSE(session.FinishGame().empty());
}

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season.Installed());
    formulas::SeedRandom(11);
    ASSERT_EQ(session.SetUpExhibition(1, 3, Managed::Visitor), "");
    Start(session);
  }
  halvar::testing::SeasonGame season;
  GameSession session;
};

// Both sides a person's, pitch by pitch: each pitch begins with the
// defence's call, which hands over to the offence's; the offence's call
// plays the pitch and the defence calls again.
TEST(PlayCallTurns, EachPitchBeginsWithTheDefencesCall) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(11);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(1, 3, Managed::Both), "");
  Start(session);
  if (!session.PitchByPitch()) session.TogglePitchByPitch();
  const auto& g = engine::TheGame();
  for (int pitch = 0; pitch < 30 && !session.Over(); ++pitch) {
    SCOPED_TRACE("pitch " + std::to_string(pitch));
    halvar::testing::FillOpenMound(session);
    halvar::testing::FillOpenPositions(session);
    ASSERT_TRUE(session.CallAwaited());
    ASSERT_FALSE(session.OffenceCalls()) << "the defence calls first";
    EXPECT_EQ(session.CallingSide(), g.FieldingSide);
    ASSERT_FALSE(session.CallButton(1).refused);  // "1 Pitch"
    ASSERT_TRUE(session.CallAwaited());
    EXPECT_TRUE(session.OffenceCalls()) << "then the offence";
    EXPECT_EQ(session.CallingSide(), g.BattingSide);
    EXPECT_EQ(session.Options().buttons[0].call, "1 Hit");
    const int before = session.PitchesPlayed();
    CallRefusal swing = session.CallButton(1);  // "1 Hit"
    if (swing.refused && swing.text == "My Pitcher Is About To Hit!") swing = session.CallButton(1);
    ASSERT_FALSE(swing.refused) << swing.text;
    EXPECT_EQ(session.PitchesPlayed(), before + 1) << "one pitch";
  }
  // The offence's call handed to the computer ("C") is made at once: the pitch
  // comes, and the defence calls the next one.
  ASSERT_FALSE(session.Over());
  ASSERT_FALSE(session.CallButton(1).refused);
  ASSERT_TRUE(session.OffenceCalls());
  const int before = session.PitchesPlayed();
  EXPECT_TRUE(session.Key('C'));
  EXPECT_EQ(session.PitchesPlayed(), before + 1);
  EXPECT_FALSE(session.OffenceCalls());
  EXPECT_EQ(session.ManagerKind(g.BattingSide), league::ManagerKind::Human) << "for that one call";
}

// "Are you sure?" answered No keeps the game under way, so the next
// activation does not set the lineups up again; Yes ends it.
TEST_F(SessionTest, ClosingAnsweredNoKeepsTheGameUnderway) {
  ASSERT_TRUE(session.CallAwaited());
  ASSERT_FALSE(session.CallButton(1).refused);
  const auto order = engine::TheGame().BattingOrder;
  EXPECT_EQ(session.RequestClose(), CloseAnswer::Ask);
  session.AnswerClose(false);
  EXPECT_TRUE(engine::TheGame().GameUnderway);
  EXPECT_EQ(session.Activate(), Activation::Ready);
  EXPECT_EQ(engine::TheGame().BattingOrder, order);
  EXPECT_TRUE(session.CallAwaited());
  session.AnswerClose(true);
  EXPECT_TRUE(session.Quit());
  EXPECT_FALSE(league::Game().GameInProgress);
  EXPECT_EQ(session.Activate(), Activation::Hide);
}

// A second session that goes before the first leaves the first one's undo
// saves in force; the first's own end takes them away.
TEST_F(SessionTest, ASecondSessionLeavesTheFirstOnesSavesInForce) {
  ASSERT_EQ(&engine::TheGameSaver(), &UndoSaver());
  { GameSession second; }
  EXPECT_EQ(&engine::TheGameSaver(), &UndoSaver());
  session.AnswerClose(true);
  EXPECT_NE(&engine::TheGameSaver(), &UndoSaver());
}

// "Delete Last Play" puts the score, count, runners, lineups and pitch
// counts back as they stood before the pitch, and the defence calls again.
TEST_F(SessionTest, DeleteLastPlayPutsTheGameBackBeforeThePitch) {
  league::League().rules.LeagueRules.Set(records::league_rules::DeleteLastPlay, std::uint8_t{1});
  EXPECT_EQ(session.DeleteLastPlayAsked().verdict, Verdict::Message);  // no play yet
  EXPECT_FALSE(DeleteLastPlayMenuEnabled());
  const auto& g = engine::TheGame();
  const auto stand = [&] {
    return std::tuple{g.Inning, g.BattingSide, g.Outs, g.Balls, g.Strikes, g.RunsBySide, g.RunnerOnBase,
                      g.BattingOrder, g.FieldersByPosition, g.PitchesThrown};
  };
  for (int k = 0; k < 14 && !session.Over(); ++k) {
    if (session.CallAwaited()) session.CallButton(1);
    else session.StepWatched();
  }
  // A defence call with fewer than two outs: the save after a play that ends
  // the half-inning may keep no undo copy.
  while (!session.CallAwaited() || session.OffenceCalls() || g.Outs == 2) {
    if (session.CallAwaited()) session.CallButton(1);
    else ASSERT_TRUE(session.StepWatched());
  }
  const auto before = stand();
  const std::size_t lines = session.PlayByPlay().size();
  ASSERT_FALSE(session.CallButton(1).refused);
  while (!session.CallAwaited()) ASSERT_TRUE(session.StepWatched());
  ASSERT_NE(stand(), before);
  const Permission asked = session.DeleteLastPlayAsked();
  ASSERT_TRUE(asked.Allowed()) << asked.text;
  EXPECT_TRUE(DeleteLastPlayMenuEnabled());
  EXPECT_EQ(session.TakeBackLastPlay(), "");
  EXPECT_EQ(stand(), before);
  EXPECT_EQ(session.PlayByPlay().size(), lines);
  EXPECT_TRUE(session.CallAwaited());
  EXPECT_FALSE(session.OffenceCalls());
  // One level of undo: the item is off until the next play.
  EXPECT_NE(session.DeleteLastPlayAsked().verdict, Verdict::Allowed);
  EXPECT_FALSE(DeleteLastPlayMenuEnabled());
  ASSERT_FALSE(session.CallButton(1).refused);
  while (!session.CallAwaited()) ASSERT_TRUE(session.StepWatched());
  ASSERT_FALSE(session.CallButton(1).refused);
  while (!session.CallAwaited()) ASSERT_TRUE(session.StepWatched());
  EXPECT_TRUE(DeleteLastPlayMenuEnabled());
}

// At the first batter the computer's starter on short rest is put to the
// person once: No hands that side to him without its starter.
TEST_F(SessionTest, TheShortRestStarterIsQuestionedOnceAtTheFirstBatter) {
  auto& g = engine::TheGame();
  const int starter = g.FieldersByPosition[2][1];
  ASSERT_GT(starter, 0);
  league::DailyStatus().ShortRest[2][Z(starter)] = 1;
  season.Dialogs().useDefault = false;
  season.Dialogs().answer = false;
  const CallRefusal refused = session.CallButton(1);
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(refused.rosterSide, 2);
  ASSERT_FALSE(season.Dialogs().questions.empty());
  EXPECT_NE(season.Dialogs().questions.back().find(" to pitch on short rest? Click NO to change the pitcher."), std::string::npos);
  ASSERT_FALSE(season.Dialogs().irreversibleQuestions.empty()) << "asked with the stop sign";
  EXPECT_EQ(season.Dialogs().irreversibleQuestions.back(), season.Dialogs().questions.back());
  EXPECT_EQ(g.ManagerKind[2], league::ManagerKind::Human);
  EXPECT_EQ(g.FieldersByPosition[2][1], 0);
  EXPECT_EQ(g.PitchersUsedCount[2], 0);
  for (int slot = 1; slot <= 10; ++slot) EXPECT_NE(g.BattingOrder[2][Z(slot)], starter) << slot;
  const std::size_t asked = season.Dialogs().questions.size();
  EXPECT_EQ(session.ShortRestStarterChange(), 0) << "asked once a game";
  EXPECT_EQ(season.Dialogs().questions.size(), asked);
}

TEST_F(SessionTest, AStarterAllowedOnShortRestPitches) {
  auto& g = engine::TheGame();
  league::DailyStatus().ShortRest[2][Z(g.FieldersByPosition[2][1])] = 1;
  EXPECT_FALSE(session.CallButton(1).refused) << "Yes keeps him";
  EXPECT_EQ(g.ManagerKind[2], league::ManagerKind::Computer);
}

// The "No Throw" call lasts to the end of the half-inning, and the league's
// "Delete Last Play Option" governs the menu item after each play.
TEST_F(SessionTest, NoThrowEndsWithTheHalfInningAndTheRuleGovernsTheUndoItem) {
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::DeleteLastPlay, std::uint8_t{0});
  session.SetNoThrow(true);
  const int half = engine::TheGame().BattingSide;
  for (int k = 0; k < 400 && !session.Over() && engine::TheGame().BattingSide == half; ++k) {
    if (session.CallAwaited()) session.CallButton(1);
    else session.StepWatched();
  }
  EXPECT_FALSE(session.NoThrow()) << "cleared with the half-inning";
  EXPECT_FALSE(DeleteLastPlayMenuEnabled());
  rules.Set(records::league_rules::DeleteLastPlay, std::uint8_t{1});
  for (int k = 0; k < 40 && !session.Over(); ++k) {
    if (session.CallAwaited()) session.CallButton(1);
    else session.StepWatched();
    if (DeleteLastPlayMenuEnabled()) break;
  }
  EXPECT_TRUE(DeleteLastPlayMenuEnabled());
}

// Leaving a game puts the ticker back from its copy only when this game made
// the copy: one left by an earlier day would put back another day's scores.
TEST(TickerCopy, IsRestoredOnLeavingOnlyWhenThisGameMadeIt) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  // The league's rule, as its file holds it: the game reads the rules again.
  league::SetTenMinuteTicker(true);
  ASSERT_TRUE(league::SaveLeagueRules());
  const auto ticker = season::LeagueFolderFile("BBTICKER"), copy = season::LeagueFolderFile("BBTICKER2");
  const auto write = [](const std::filesystem::path& path, char fill) {
    std::ofstream(path, std::ios::binary) << std::string(1500, fill);
  };
  for (const bool madeByThisGame : {false, true}) {
    SCOPED_TRACE(madeByThisGame);
    write(ticker, 'T');
    std::filesystem::remove(copy);
    if (!madeByThisGame) write(copy, 'O');
    formulas::SeedRandom(4);
    GameSession session;
    ASSERT_EQ(session.SetUpExhibition(1, 2, Managed::Home), "");
    Start(session);
    if (madeByThisGame) write(copy, 'N');
    ASSERT_EQ(session.RequestClose(), CloseAnswer::Ask);
    session.AnswerClose(true);
    EXPECT_EQ(FileBytes(ticker), std::string(1500, madeByThisGame ? 'N' : 'T'));
  }
  league::SetTenMinuteTicker(false);
  league::SaveLeagueRules();
}

TEST_F(SessionTest, TheZoomPlaysAheadAndLeavesTheUsersSpeedAlone) {
  auto& setup = league::League().setup.GameSetup;
  const auto speed = setup.Get(records::game_setup::ComputerGameSpeed);
  ASSERT_TRUE(session.Zoom(3));
  const auto& g = engine::TheGame();
  EXPECT_GE(g.Inning, 4);
  EXPECT_EQ(g.ManagerKind[1], league::ManagerKind::Human);
  EXPECT_EQ(g.ManagerKind[2], league::ManagerKind::Computer);
  EXPECT_FALSE(g.QuickZoomTarget.has_value());
  EXPECT_EQ(setup.Get(records::game_setup::ComputerGameSpeed), speed);
  EXPECT_TRUE(session.CallAwaited() || session.StepDue());
  EXPECT_FALSE(session.Zoom(9));  // "End of Game"
  EXPECT_TRUE(session.Over());
}

// A zoom in a watched computer game of the league saves the game where it
// stopped, as it saves a person's; the game goes on watched and paused.
TEST(WatchedZoom, SavesALeagueGameWhereItStopped) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(5);
  GameSession session;
  ASSERT_EQ(session.SetUpExhibition(2, 5, Managed::None), "");
  session.WatchComputerGame(true);
  Start(session);
  engine::TheGame().GameType = league::GameKind::League;
  ASSERT_TRUE(session.Zoom(3));
  EXPECT_GE(engine::TheGame().Inning, 4);
  session.SaveWhereZoomStopped();  // after "Zoom Complete!"
  const std::string saved = engine::TheGame().SavedGameFile;
  ASSERT_FALSE(saved.empty());
  EXPECT_GT(std::filesystem::file_size(season::LeagueFolderFile(saved)), 1000u);
  EXPECT_TRUE(session.Paused());
  session.AnswerClose(true);
}

// A button makes its list item's call: the defence's "5 Pickoff" throws
// over; with two runners on, the steal and the pickoff stay offered, their
// bases asked in the screen's dialogs (a call made without them changes
// nothing, as a cancelled dialog).
TEST_F(SessionTest, TheButtonsMakeTheirListItemsCalls) {
  // From here the draws of a game in which the person's side gets two runners on.
  formulas::SeedRandom(12);
  const auto playOnUntil = [&](const std::function<bool()>& reached) {
    for (int k = 0; k < 3000 && !session.Over() && !reached(); ++k) {
      if (session.CallAwaited()) session.ComputerCall();
      else if (!session.StepWatched()) break;
    }
    return reached();
  };
  const auto runners = [] { return OccupiedBases().size(); };
  ASSERT_TRUE(playOnUntil([&] { return session.CallAwaited() && !session.OffenceCalls() && runners() >= 1; }));
  PlayOptions offered = session.Options();
  EXPECT_EQ(offered.buttons[4].caption, "5 Pickoff");
  EXPECT_EQ(offered.buttons[4].call, "5 PickOff");
  ASSERT_TRUE(offered.buttons[4].enabled);
  if (runners() == 1) {
    const std::size_t lines = session.PlayByPlay().size();
    EXPECT_FALSE(session.CallButton(5).refused);
    EXPECT_GT(session.PlayByPlay().size(), lines) << "the throw over was made";
  }
  ASSERT_TRUE(playOnUntil([&] { return session.CallAwaited() && session.OffenceCalls() && runners() >= 2; }));
  offered = session.Options();
  EXPECT_EQ(offered.buttons[4].call, "5 Steal");
  EXPECT_TRUE(offered.buttons[4].enabled) << "the steal of two runners is asked in its dialog";
  // The three-quarter screen's captions are the calls; the full screen's are short, the calls the same.
  auto& setup = league::League().setup.GameSetup;
  for (const int full : {0, 1}) {
    SCOPED_TRACE(full);
    setup.Set(records::game_setup::DiamondDisplay, static_cast<std::uint8_t>(full));
    offered = session.Options();
    EXPECT_EQ(offered.buttons[1].caption, full ? "2 Hit/Run" : "2 Hit + Run");
    EXPECT_EQ(offered.buttons[3].caption, full ? "4 Take" : "4 Take Pitch");
    EXPECT_EQ(offered.buttons[5].caption, full ? "6 Run/Hit" : "6 Run + Hit");
    EXPECT_EQ(offered.buttons[1].call, "2 Hit + Run");
    EXPECT_EQ(offered.buttons[1].toolTip, "2 Hit + Run");
  }
}

TEST_F(SessionTest, KeysCallAndTheComputerCallsOnceForThePerson) {
  ASSERT_TRUE(session.CallAwaited());
  EXPECT_EQ(session.CallingSide(), 1);
  EXPECT_FALSE(session.Key('x'));
  EXPECT_TRUE(session.Key('c'));
  // The computer called that one play; the side is the person's again.
  EXPECT_EQ(engine::TheGame().ManagerKind[1], league::ManagerKind::Human);
  int guard = 0;
  while (!session.CallAwaited() && session.StepWatched() && ++guard < 50) {
  }
  ASSERT_TRUE(session.CallAwaited());
  EXPECT_TRUE(session.Key('1'));
  EXPECT_GT(session.PitchesPlayed(), 0);
}

// The pitcher due up with the warning on is told before an open position
// of the defence: a first call warns, the next is refused for the position.
TEST_F(SessionTest, ThePitchersWarningComesBeforeTheDefencesOpenPosition) {
  ASSERT_TRUE(session.CallAwaited());
  ASSERT_TRUE(session.OffenceCalls());
  auto& g = engine::TheGame();
  league::League().setup.GameSetup.Set(records::game_setup::WarnBeforeMyPitcherBats, std::uint8_t{1});
  g.SlotPositions[1][Z(g.BattingSlot[1])] = 1;
  g.FieldersByPosition[2][6] = 0;
  const CallRefusal first = session.CallButton(1);
  EXPECT_TRUE(first.refused);
  EXPECT_EQ(first.text, "My Pitcher Is About To Hit!");
  const CallRefusal second = session.CallButton(1);
  EXPECT_TRUE(second.refused);
  EXPECT_EQ(second.text, "Missing a Shortstop!");
  EXPECT_EQ(session.PitchesPlayed(), 0);
}

// A pressed button warns of the pitcher due up before a hurt runner is
// looked at; a call through the list (a digit key) looks at the runner first.
TEST_F(SessionTest, AButtonWarnsOfThePitcherBeforeTheHurtRunner) {
  ASSERT_TRUE(session.CallAwaited());
  ASSERT_TRUE(session.OffenceCalls());
  auto& g = engine::TheGame();
  league::League().setup.GameSetup.Set(records::game_setup::WarnBeforeMyPitcherBats, std::uint8_t{1});
  const int runner = g.BattingOrder[1][2];
  g.SlotPositions[1][Z(g.BattingSlot[1])] = 1;
  g.RunnerOnBase[1] = runner;
  league::TeamLoader().OutOfGame[1][Z(runner)] = 1;
  CallRefusal listed;
  EXPECT_TRUE(session.Key('1', &listed));
  EXPECT_EQ(listed.text, "The runner on first must be replaced!");
  const CallRefusal pressed = session.CallButton(1);
  EXPECT_EQ(pressed.text, "My Pitcher Is About To Hit!");
  EXPECT_EQ(session.CallButton(1).text, "The runner on first must be replaced!");
  EXPECT_EQ(session.PitchesPlayed(), 0);
}

// The "Q" key makes its own checks whoever calls, before it looks whether
// the quick call is offered: an injured runner by that name, an open
// position; with neither, and no quick call here, nothing is played.
TEST_F(SessionTest, TheQuickKeyChecksTheRunnersAndFieldersFirst) {
  ASSERT_TRUE(session.CallAwaited());
  ASSERT_FALSE(session.QuickPitchEnabled());
  auto& g = engine::TheGame();
  const int runner = g.BattingOrder[1][2], shortstop = g.FieldersByPosition[2][6];
  struct Case {
    const char* name;
    bool hurtRunner, openShortstop;
    const char* text;
    const char* title;
  };
  for (const Case c : {Case{"hurt runner", true, false, "The Injured Runner Must Be Replaced!", "Injured Runner!"},
                       Case{"open position", false, true, "Missing a Shortstop!", "Warning!"},
                       Case{"neither", false, false, "", ""}}) {
    SCOPED_TRACE(c.name);
    g.RunnerOnBase[1] = c.hurtRunner ? runner : 0;
    league::TeamLoader().OutOfGame[1][Z(runner)] = c.hurtRunner ? 1 : 0;
    g.FieldersByPosition[2][6] = c.openShortstop ? 0 : shortstop;
    CallRefusal said;
    EXPECT_TRUE(session.Key('q', &said));
    EXPECT_EQ(said.refused, *c.text != 0);
    EXPECT_EQ(said.text, c.text);
    EXPECT_EQ(said.title, c.title);
    EXPECT_EQ(session.PitchesPlayed(), 0);
  }
}

// The quick pitch-and-swing button comes only with both sides the person's
// and the league's rules allowing it.
TEST(QuickPitchButton, FollowsTheRuleAndBothSidesManaged) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  auto& rules = league::League().rules.LeagueRules;
  for (const auto& [managed, allowed, enabled] :
       {std::tuple{Managed::Both, 1, true}, {Managed::Both, 0, false}, {Managed::Home, 1, false}}) {
    rules.Set(records::league_rules::AllowQuickPitchHit, allowed);
    formulas::SeedRandom(11);
    GameSession session;
    ASSERT_EQ(session.SetUpExhibition(1, 3, managed), "");
    Start(session);
    ASSERT_TRUE(session.CallAwaited());
    EXPECT_EQ(session.QuickPitchEnabled(), enabled) << "rule " << allowed;
    if (!enabled) {
      EXPECT_TRUE(session.QuickPitch().refused);
    }
    session.AnswerClose(true);
  }
}

// The panels: nine slots and the pitcher; a bench and a bullpen of at most
// ten who can still come in, none of them in the game.
TEST_F(SessionTest, ThePanelsListWhoCanStillComeIn) {
  const auto& g = engine::TheGame();
  for (int side = 1; side <= 2; ++side) {
    SCOPED_TRACE(side);
    const auto lineup = session.Panel(side, PanelList::Lineup);
    ASSERT_EQ(lineup.size(), 10u);
    EXPECT_EQ(lineup[9].player, g.FieldersByPosition[static_cast<std::size_t>(side)][1]);
    for (PanelList list : {PanelList::Bench, PanelList::Bullpen}) {
      const auto rows = session.Panel(side, list);
      EXPECT_FALSE(rows.empty());
      EXPECT_LE(rows.size(), 10u);
      for (const PanelRow& row : rows)
        for (int slot = 1; slot <= 10; ++slot)
          EXPECT_NE(row.player, g.BattingOrder[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)]);
    }
  }
}

// With the league's pitch counts shown, a reliever on short rest carries "-s"
// after his count, one on full rest none.
TEST_F(SessionTest, TheBullpenListMarksAShortRestPitcher) {
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::DisplayPitchCounts, std::uint8_t{1});
  const auto first = session.Panel(2, PanelList::Bullpen);
  ASSERT_GE(first.size(), 2u);
  auto& shortRest = league::DailyStatus().ShortRest[2];
  shortRest[static_cast<std::size_t>(first[0].player)] = 1;
  shortRest[static_cast<std::size_t>(first[1].player)] = 0;
  const auto rows = session.Panel(2, PanelList::Bullpen);
  for (const PanelRow& row : rows) {
    if (row.player == first[0].player) {
      EXPECT_NE(row.text.find("-s "), std::string::npos) << row.text;
    }
    if (row.player == first[1].player) {
      EXPECT_EQ(row.text.find("-s"), std::string::npos) << row.text;
    }
  }
  shortRest[static_cast<std::size_t>(first[0].player)] = 0;
  rules.Set(records::league_rules::DisplayPitchCounts, std::uint8_t{0});
}

TEST_F(SessionTest, PauseOptionsSwitchAndTellTheStepBetweenPlays) {
  EXPECT_FALSE(session.PauseOption(1));
  session.TogglePauseOption(1);
  EXPECT_TRUE(session.PauseOption(1));
  EXPECT_EQ(engine::NextPlay().PauseSettings[1], 1);
  session.TogglePauseOption(1);
  EXPECT_FALSE(session.PauseOption(1));
  session.TogglePitchByPitch();
  EXPECT_TRUE(session.PitchByPitch());
}

TEST(ZoomTargets, FollowTheMenuItems) {
  const std::pair<int, engine::ZoomTarget> cases[] = {{1, 1},     {5, 5},     {9, 9},     {10, 101},         {14, 105},
                                                      {18, 109}, {19, 201}, {27, 209}, {0, std::nullopt}, {28, std::nullopt}};
  for (const auto& [item, target] : cases) EXPECT_EQ(ZoomTargetOf(item), target) << item;
}

TEST(PauseOptions, CaptionsFollowTheirTests) {
  EXPECT_EQ(PauseOptionCaption(1), "Pause With Runners On Base");
  EXPECT_EQ(PauseOptionCaption(2), "Pause When Score Within 1");
  EXPECT_EQ(PauseOptionCaption(4), "Pause When Score Within 3");
  EXPECT_EQ(PauseOptionCaption(5), "Pause On A No-Hitter From The 9th");
}

// "Play" of a playoff series: both sides the person's on the screen, the
// result posted to the series as the playoff window's "Auto" posts it.
TEST(PlayoffScreenGame, IsPostedToItsSeries) {
  namespace po = records::playoff;
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  league::LoadPlayoffs();
  ASSERT_EQ(season::SeedPlayoffBlock(1, {1, 2}, {3}), "");
  ASSERT_EQ(season::SetPlayoffRoundLength(1, 3, 1), "");
  ASSERT_EQ(season::SetPlayoffPairings(1), "");
  formulas::SeedRandom(46);
  GameSession session;
  engine::TheGame().Today.month = engine::TheGame().Today.day = 0;
  EXPECT_EQ(session.SetUpPlayoffGame(1, 15), "Only one team is listed for this game!");
  EXPECT_FALSE(engine::TheGame().Today.playoff);
  {
    // The refusal comes after the next game's planned date is set.
    const records::PlayoffRecord& r = league::League().playoffs.PlayoffTable[1];
    ASSERT_NE(r.Get(po::ScheduledMonths(15, 1)), 0);
    EXPECT_EQ(engine::TheGame().Today.month, r.Get(po::ScheduledMonths(15, 1)));
    EXPECT_EQ(engine::TheGame().Today.day, r.Get(po::ScheduledDays(15, 1)));
  }
  ASSERT_EQ(session.SetUpPlayoffGame(1, 13), "");
  Start(session);
  EXPECT_EQ(session.ManagerKind(1), league::ManagerKind::Human);
  EXPECT_EQ(session.ManagerKind(2), league::ManagerKind::Human);
  PlayOut(session, [] {});
  ASSERT_TRUE(session.Over());
  EXPECT_FALSE(session.FinishGame().empty());
  season::EndPlayoffGameForScreen();
  EXPECT_FALSE(engine::TheGame().Today.playoff);
  const records::PlayoffRecord& r = league::League().playoffs.PlayoffTable[1];
  EXPECT_EQ(r.Get(po::FirstEntrantWins, 13) + r.Get(po::SecondEntrantWins, 13), 1);
  const int winner = season::SeriesWinner(r, 13);
  ASSERT_NE(winner, 0);
  EXPECT_EQ(r.Get(po::FirstEntrants, 15), winner) << "the winner moves on to the final";
  EXPECT_FALSE(r.Get(po::GameScoreLines, po::GameIndex(13, 1)).empty());
}

// An unscheduled league game posts its score; a league game of the same club
// on an earlier date is then refused by month and day, an exhibition not.
TEST(SpecialScreenGame, ALeagueGamePostsAndBlocksEarlierDates) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  formulas::SeedRandom(105);
  GameSession session;
  ASSERT_EQ(session.SetUpSpecialGame(3, 4, 0, 5, 10, false, true), "");
  EXPECT_EQ(engine::TheGame().DayNight, league::DayNight::Day);
  Start(session);
  PlayOut(session, [] {});
  ASSERT_TRUE(session.Over());
  EXPECT_FALSE(session.FinishGame().empty());

  using K = season::SpecialGameKind;
  struct Case {
    season::SpecialGameChoice choice;
    const char* refusal;
  } cases[] = {
      {{K::League, 4, 5, 0, 5, 10, true}, ""},  // the same day does not block
      {{K::League, 5, 4, 0, 5, 9, true}, " has already played a game past May 9!"},
      {{K::Exhibition, 4, 4, 0, 5, 9, true}, ""},
      {{K::League, 4, 4, 0, 5, 11, true}, "Visiting and Home teams must be different!"},
      {{K::League, 4, 0, 0, 5, 11, true}, "You must select two teams for a game!"},
      {{K::Exhibition, 1, 2, 0, 0, 0, true}, "You must select a month, day, and year for this game!"},
  };
  for (const Case& c : cases) {
    const std::string expected = c.refusal[0] == ' ' ? season::ClubCity(4) + c.refusal : c.refusal;
    EXPECT_EQ(season::CheckSpecialGame(c.choice).text, expected);
  }
}

}  // namespace
}  // namespace halvar::game
