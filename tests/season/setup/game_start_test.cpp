// The game start on the 1927 American League: Play! and Ok over a table of
// situations (who manages, the kind of game, the answer to the both-computer
// question, a game already under way), the park picture's fallback, and
// "Play Ball!".
#include "season/setup/game_start.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "season/setup/game_start_state.h"
#include "season/setup/park_picture.h"
#include "season/setup/pending_game.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace lr = records::league_rules;

// Every place of a slot with a player, made active: more than a roster limit,
// so a general manager's review must send some down.
int ActivateEveryone(int slot) {
  // The count returned is the baseline for a later ActiveCount of the same slot. A place counts
  // only if its record carries the side's team number, so places without one of the side's players
  // are neither changed nor counted.
  int active = 0;
  auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    auto& record = players[static_cast<std::size_t>(p)];
    if (record.Get(records::player::TeamNumber) != league::Game().SideTeamNumber[static_cast<std::size_t>(slot)]) continue;
    record.Set(records::player::Inactive, std::uint8_t{0});
    ++active;
  }
  return active;
}

// Walks the same places with the same team check as ActivateEveryone but changes nothing, so the
// two counts can be compared: a lower number here means that players were sent down in between.
int ActiveCount(int slot) {
  int active = 0;
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    const auto& record = players[static_cast<std::size_t>(p)];
    if (record.Get(records::player::TeamNumber) == league::Game().SideTeamNumber[static_cast<std::size_t>(slot)] &&
        record.Get(records::player::Inactive) == 0)
      ++active;
  }
  return active;
}

class GameStartTest : public halvar::testing::FreshStateTest {
 protected:
  halvar::testing::SeasonGame season_;
};

TEST_F(GameStartTest, PlayAndOkOverTheirSituations) {
  ASSERT_TRUE(season_.Installed());
  // The reviewed flags say whether a side's roster must have shrunk by the end of the call, and
  // asked whether the both-computer question must have come up, whatever its answer.
  struct Case {
    const char* name;
    bool pending;        // a game is set up
    const char* type;    // "L" or "E"
    const char* visitor, *home;
    bool underway;
    bool answerYes;
    GameStartOutcome outcome;
    bool asked;
    bool visitorReviewed, homeReviewed;
  };
  const Case cases[] = {
      {"Ok with no game pending only stores", false, "L", "C", "C", false, true, GameStartOutcome::PreferencesSaved, false,
       false, false},
      {"both computer in a league game, Yes", true, "L", "C", "C", false, true, GameStartOutcome::Started, true, true,
       true},
      // No comes after the era and the rosters are settled: only the game's start is refused.
      {"both computer in a league game, No", true, "L", "C", "C", false, false, GameStartOutcome::Refused, true, true,
       true},
      {"an exhibition is never asked", true, "E", "C", "C", false, false, GameStartOutcome::Started, false, true, true},
      {"a person's side keeps his roster", true, "L", "H", "C", false, false, GameStartOutcome::Started, false, false,
       true},
      {"a game under way keeps both rosters", true, "L", "C", "H", true, true, GameStartOutcome::Started, false, false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case gets a new game, since the one before may have left its game settled and its
    // rosters cut.
    ASSERT_TRUE(season_.Start(1, 2));
    auto& g = engine::TheGame();
    g.GameType = league::GameKindOfLetter(c.type);
    g.GameUnderway = c.underway;
    // Offense here and park configuration 2 below are deliberately not the values expected
    // afterwards, so the checks for Defense and 0 prove that StartGame set them.
    g.PlayCallTurn = engine::PlayCallTurn::Offense;
    league::League().parks.ParkConfiguration = 2;
    // Start leaves a game pending, so only the case without one has to clear the flag.
    if (!c.pending) league::Game().GameInProgress = false;
    const int era = league::League().rules.LeagueRules.Get(lr::GameEra);
    // Index 0 is a filler, because sides are numbered 1 (visitors) and 2 (home). All players are
    // activated before StartGame runs, which gives a review something to cut.
    const int before[3] = {0, ActivateEveryone(1), ActivateEveryone(2)};
    auto& dialogs = season_.Dialogs();
    // The recorded questions outlive a case, so they are emptied before being counted. With the
    // default answer turned off, the case's own answer is the one given.
    dialogs.questions.clear();
    dialogs.useDefault = false;
    dialogs.answer = c.answerYes;

    GameStartChoices choices;
    choices.managerKind = {league::ManagerKind::Unset, league::ManagerKindOfLetter(c.visitor), league::ManagerKindOfLetter(c.home)};
    // One above the stored era, so that the change can be seen in the rules and in the game.
    choices.gameEra = era + 1;
    EXPECT_EQ(StartGame(choices), c.outcome);

    EXPECT_EQ(dialogs.questions.size(), c.asked ? 1u : 0u);
    if (c.asked) {
      EXPECT_EQ(dialogs.questions[0], kBothComputerQuestion);
    }
    const bool refused = c.outcome == GameStartOutcome::Refused;
    // The era is stored in every case, even when no game is pending or the start is refused.
    EXPECT_EQ(league::League().rules.LeagueRules.Get(lr::GameEra), era + 1);
    // A refusal leaves the game unsettled although its era, managers and rosters have already been
    // changed.
    EXPECT_EQ(GameSetUpDone(), c.pending && !refused ? "Y" : "N");
    const bool reviewed[3] = {false, c.visitorReviewed, c.homeReviewed};
    for (int side = 1; side <= 2; ++side) {
      if (!c.pending) continue;
      if (reviewed[side]) {
        // Only a drop is checked, not a number, since how many go down depends on the roster limit
        // and on how many players the club had.
        EXPECT_LT(ActiveCount(side), before[side]) << "side " << side;
      } else {
        EXPECT_EQ(ActiveCount(side), before[side]) << "side " << side;
      }
    }
    // The managers are set before the question, with a game pending or not.
    EXPECT_EQ(g.ManagerKind[1], league::ManagerKindOfLetter(c.visitor));
    EXPECT_EQ(g.ManagerKind[2], league::ManagerKindOfLetter(c.home));
    EXPECT_EQ(g.PlayCallTurn, engine::PlayCallTurn::Defense);
    if (!c.pending) {
      EXPECT_EQ(league::League().parks.ParkConfiguration, 0);
    }
    // The chosen manager kinds and the game's own era code are checked only after a real start;
    // the rules' era above is checked in all cases.
    if (c.outcome == GameStartOutcome::Started) {
      EXPECT_EQ(GameStart().ChosenManagerKind[1], league::ManagerKindOfLetter(c.visitor));
      EXPECT_EQ(g.GameEraCode, era + 1);
    }
    // Put the era back for the next case.
    league::League().rules.LeagueRules.Set(lr::GameEra, static_cast<std::int16_t>(era));
  }
}

// The settled mark belongs to one game: it reads "Y" after StartGame and must fall back to "N" as
// soon as another game is set up, before that game's own start.
TEST_F(GameStartTest, ANewGameIsNotSettledUntilItsOwnPlay) {
  ASSERT_TRUE(season_.Start(1, 2));
  EXPECT_EQ(StartGame(GameStartChoices{}), GameStartOutcome::Started);
  EXPECT_EQ(GameSetUpDone(), "Y");
  ASSERT_TRUE(season_.Start(3, 4));
  EXPECT_EQ(GameSetUpDone(), "N");
}

TEST_F(GameStartTest, TheParkPictureFallsBackForABlankNameOrADamagedFile) {
  ASSERT_TRUE(season_.Start(1, 2));
  auto& park = league::League().parks.ParkTable[static_cast<std::size_t>(league::Game().ParkIndex)];
  const auto folder = platform::HostPath(league::League().folders.BallparksFolder);
  std::filesystem::create_directories(folder);
  // Writes a file of exactly the given number of bytes. Its content is no real image, so the cases
  // turn on the name and the size alone.
  auto write = [&](const char* name, std::size_t bytes) { std::ofstream(folder / name) << std::string(bytes, 'x'); };
  // The two sizes lie on either side of the limit: 60 bytes are accepted as a picture, 40 count as
  // damaged.
  write("Good.jpg", 60);
  write("Short.jpg", 40);
  struct Case {
    const char* stored;
    int kind;
    const char* picture;
  } const cases[] = {
      {"Good.jpg", kDayPicture, "Good.jpg"},
      {"", kNightPicture, kDefaultParkPicture},
      {"Short.jpg", kAlternatePicture, kDefaultParkPicture},
      {"Missing.jpg", kDayPicture, kDefaultParkPicture},
      {"..\\Good.jpg", kDayPicture, kDefaultParkPicture},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored);
    // The name goes into the photo slot of the kind chosen below, in park configuration 0; stored
    // under another kind, it would not be the one looked up.
    park.Set(records::park::ConfigPhotos(0, c.kind), std::string(c.stored));
    GameStartChoices choices;
    choices.parkPicture = c.kind;
    ASSERT_EQ(StartGame(choices), GameStartOutcome::Started);
    EXPECT_EQ(league::Game().ParkImageFile, c.picture);
    // The fallback replaces only the file name; the kind of picture stays the one the player
    // chose.
    EXPECT_EQ(GameStart().ParkImageKind, c.kind);
  }
}

// What the game start tells the screen and the host, in order.
struct ScreenView : GameStartView {
  // Each call adds a word to one string, so a single comparison checks which calls came, with what
  // flag and in what order. A plus or minus stands for the argument true or false.
  void StorePreferences(bool copyBothSidesChecks) override { calls += copyBothSidesChecks ? "store+ " : "store- "; }
  void HidePreferencesWindow() override { calls += "hide "; }
  void StopGameSounds() override { calls += "silence "; }
  void ShowPregameFrame(bool shown) override { calls += shown ? "frame+ " : "frame- "; }
  void ShowParkPicture(const std::string&) override { calls += "park "; }
  void EnableSpectatorPause() override { calls += "pause "; }
  bool PauseWatchedComputerGame() override {
    calls += "watch ";
    // Returning true reports the game as paused, which must then show in SpectatorPaused.
    return true;
  }
  // Not logged; a side of 0 stands for a chooser that was cancelled.
  int ChooseOpponentSide() override { return opponent; }
  void Beep() override { calls += "beep "; }
  void SendGameToClient(int side) override { calls += "send" + std::to_string(side) + " "; }
  void SendRules() override { calls += "rules "; }
  std::string calls;
  int opponent = 0;
};

TEST_F(GameStartTest, TheScreenAndTheHostAreToldInOrder) {
  ASSERT_TRUE(season_.Installed());
  namespace gs = records::game_setup;
  // The calls text is the whole expected log, so an extra call fails a case just as a missing one
  // does. The pregame frame is touched only before the first pitch: shown when a person manages,
  // hidden when both sides are the computer's. A connected host stores its preferences with the
  // flag off.
  struct Case {
    const char* name;
    const char* visitor;
    bool underway, connected;
    int opponent, speed, sound;
    GameStartOutcome outcome;
    const char* calls;
    bool paused;
  } const cases[] = {
      {"a person's game before the first pitch", "H", false, false, 0, 0, 1, GameStartOutcome::Started,
       "store+ frame+ park pause hide ", false},
      {"both computer watched at regular speed", "C", false, false, 0, 1, 1, GameStartOutcome::Started,
       "store+ frame- park pause watch hide ", true},
      {"under way with the sound turned off", "H", true, false, 0, 0, 0, GameStartOutcome::Started,
       "store+ silence park pause hide ", false},
      {"a host whose opponent chooser was cancelled", "H", false, true, 0, 0, 1, GameStartOutcome::OpponentNotChosen,
       "store- beep ", false},
      {"a host sends the game", "H", false, true, 2, 0, 1, GameStartOutcome::Started,
       "store- send2 frame+ park pause hide ", false},
      {"a host under way sends the rules again", "H", true, true, 0, 0, 1, GameStartOutcome::Started,
       "store- rules park pause hide ", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(season_.Start(1, 2));
    auto& g = engine::TheGame();
    // An exhibition never raises the both-computer question, so the case with two computer sides
    // runs straight through to the start.
    g.GameType = league::GameKind::Exhibition;
    g.GameUnderway = c.underway;
    g.InternetConnected = c.connected;
    auto& setup = league::League().setup.GameSetup;
    setup.Set(gs::ComputerGameSpeed, static_cast<std::uint8_t>(c.speed));
    setup.Set(gs::SoundEffectsOn, static_cast<std::uint8_t>(c.sound));
    setup.Set(gs::NarratorPregame, std::int16_t{0});
    ScreenView view;
    view.opponent = c.opponent;
    GameStartChoices choices;
    // The home side is the computer's throughout, so the visitors' letter alone decides whether a
    // person takes part.
    choices.managerKind = {league::ManagerKind::Unset, league::ManagerKindOfLetter(c.visitor), league::ManagerKind::Computer};
    EXPECT_EQ(StartGame(choices, view), c.outcome);
    EXPECT_EQ(view.calls, c.calls);
    EXPECT_EQ(g.SpectatorPaused, c.paused);
    // The host gets the side the opponent did not take: an opponent on side 2 leaves 3 - 2 = 1. In
    // the host case already under way the chooser would answer 0, yet the game starts, because
    // only the rules are sent.
    if (c.opponent != 0) {
      EXPECT_EQ(g.LocalSide, 3 - c.opponent);
      EXPECT_EQ(g.BattingSide, 1);
    }
  }
}

// What "Play Ball!" asks of the screen, in order.
struct RecordingView : GameStartView {
  void ShowPregameFrame(bool shown) override { calls += shown ? "frame+ " : "frame- "; }
  void PlayUmpireCall(const std::string& file, int volume) override {
    calls += "umpire ";
    umpireFile = file;
    umpireVolume = volume;
  }
  // The pause is logged instead of waited out, which keeps the test quick.
  void PauseAfterUmpireCall(std::chrono::milliseconds pause) override { calls += std::to_string(pause.count()) + "ms "; }
  // Answers true as many times as playingFor says and false from then on. With 3, the wait loop
  // goes round three times, which yields must match.
  bool UmpireCallPlaying() override { return playingFor-- > 0; }
  void YieldToEvents() override { ++yields; }
  void StopAnthem() override { calls += "anthem- "; }
  void FocusPlayCallList() override { calls += "focus "; }
  std::string calls, umpireFile;
  int umpireVolume = 0, playingFor = 0, yields = 0;
};

TEST_F(GameStartTest, PlayBallSavesPlaysTheUmpireAndWaitsNoLongerThanItsLimit) {
  ASSERT_TRUE(season_.Start(1, 2));
  auto& g = engine::TheGame();
  g.ManagerKind[1] = league::ManagerKind::Human;
  int saves = 0;
  // While this object lives, saving the game runs the counter instead. The lambda holds a
  // reference to saves, which is declared first and so outlives it.
  const platform::ScopedSeam save(game_start_seam::SaveGame, [&] { ++saves; });
  {
    RecordingView view;
    view.playingFor = 3;
    // With the anthem marked as playing, PlayBall must both tell the screen to stop it and clear
    // the mark.
    GameStart().AnthemPlaying = 1;
    PlayBall(view);
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(view.calls, "frame- umpire 1000ms anthem- focus ");
    EXPECT_EQ(view.yields, 3);
    EXPECT_EQ(GameStart().AnthemPlaying, 0);
    // The volume is held to a range, 41 to 55, and the file name to a fragment, so the test does
    // not depend on which recording or exact loudness is picked.
    EXPECT_GE(view.umpireVolume, 41);
    EXPECT_LE(view.umpireVolume, 55);
    EXPECT_NE(view.umpireFile.find("Umpire Play Ball "), std::string::npos);
  }
  {
    // A call that never ends is waited for no longer than the limit.
    RecordingView view;
    // About a billion true answers, in effect a call that never ends. With a limit of zero the
    // wait must give up before its first yield, so yields stays 0.
    view.playingFor = 1 << 30;
    PlayBall(view, std::chrono::milliseconds(0));
    EXPECT_EQ(view.yields, 0);
  }
  {
    // "Umpire Volume" at 0: no call is played.
    league::League().setup.GameSetup.Set(records::game_setup::Volume3, std::int16_t{0});
    RecordingView view;
    PlayBall(view);
    EXPECT_EQ(view.calls.find("umpire"), std::string::npos);
    EXPECT_EQ(view.calls.find("ms "), std::string::npos) << "no call, no pause";
    // Sound is turned back on, so the last block differs from the first in who manages and not in
    // a silent umpire.
    league::League().setup.GameSetup.Set(records::game_setup::Volume3, std::int16_t{1});
  }
  {
    // The computer's sides: nobody gets the focus.
    g.ManagerKind[1] = league::ManagerKind::Computer;
    RecordingView view;
    PlayBall(view);
    EXPECT_EQ(view.calls.find("focus"), std::string::npos);
  }
}

// Before its first pitch a scheduled game takes its managers from the
// schedule; once anything has happened, or for a game off the schedule, the
// managers stay as they are.
TEST_F(GameStartTest, AScheduledGameNotBegunTakesItsManagersFromTheSchedule) {
  // The test rewrites schedule entry 1 below, so the season must have at least one game.
  ASSERT_GT(league::League().schedule.ScheduleCount, 0);
  auto& entry = league::League().schedule.ScheduleTable[1];
  // The managers are set to Human before each call, so side 1 with its "C" is the one that shows
  // whether the schedule was read; side 2 is "H" either way.
  entry.Set(records::schedule_game::ManagerKinds, 1, "C");
  entry.Set(records::schedule_game::ManagerKinds, 2, "H");
  struct Case {
    const char* what;
    void (*change)(engine::GameState&, league::DailyStatusState&);
    bool taken;
  };
  // Each row after the first breaks one condition of a game not begun, and that alone must keep
  // the schedule from being used. The lambdas capture nothing, which lets them convert to the
  // plain function pointer in Case.
  const Case cases[] = {
      {"not begun", [](engine::GameState&, league::DailyStatusState&) {}, true},
      {"off the schedule", [](engine::GameState&, league::DailyStatusState& s) { s.TickerAvailable = false; }, false},
      {"one out", [](engine::GameState& g, league::DailyStatusState&) { g.Outs = 1; }, false},
      {"a runner on second", [](engine::GameState& g, league::DailyStatusState&) { g.RunnerOnBase[2] = 5; }, false},
      {"the visitors scored", [](engine::GameState& g, league::DailyStatusState&) { g.RunsByInning[1][1] = 1; }, false},
      {"the home side bats", [](engine::GameState& g, league::DailyStatusState&) { g.BattingSide = 2; }, false},
      {"the second inning", [](engine::GameState& g, league::DailyStatusState&) { g.Inning = 2; }, false},
  };
  for (const Case& c : cases) {
    auto& g = engine::TheGame();
    auto& status = league::DailyStatus();
    // The full state of a game not begun is rebuilt for every row, since the last row's out,
    // runner or run would otherwise carry over. The row's change comes after it, just before the
    // call.
    g.Inning = 1, g.Outs = 0, g.BattingSide = 1;
    g.RunnerOnBase.fill(0);
    g.RunsByInning[1].fill(0);
    status.TickerAvailable = true;
    // Points the status at the entry edited above, the one whose manager letters are to be taken.
    status.ScheduleGameIndex = 1;
    g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Human;
    c.change(g, status);
    TakeScheduledManagerKinds();
    EXPECT_EQ(g.ManagerKind[1], c.taken ? league::ManagerKind::Computer : league::ManagerKind::Human) << c.what;
    EXPECT_EQ(g.ManagerKind[2], league::ManagerKind::Human) << c.what;
  }
}

}  // namespace
}  // namespace halvar::season
