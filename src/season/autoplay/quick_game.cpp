// The quick computer game of the autoplay.
#include "season/autoplay/quick_game.h"

#include <array>

#include "engine/manager/next_play.h"
#include "engine/pitch/game_setup.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/loader/daily_status.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/queue.h"
#include "season/posting/post_game.h"

namespace halvar::season {

namespace sg = records::schedule_game;

namespace {

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

void Say(const std::string& text) {
  league::League().MessageText = text;
  platform::ShowMessage(text, "Autoplay");
}

// The game's park: its own, or the home club's for 9999 (0 to the set-up).
int GamePark(const records::ScheduleGameRecord& game) {
  const int park = game.Get(sg::ParkNumber);
  return park == sg::kHomePark || park <= 0 ? 0 : park;
}

}  // namespace

std::uint64_t GameSeed(std::uint64_t seed, int game) {
  // splitmix64 of the two, so neighbouring games get unrelated streams.
  std::uint64_t z = seed + 0x9E3779B97F4A7C15ULL * (static_cast<std::uint64_t>(game) + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

bool BeginQuickGame(int index) {
  auto& a = Autoplay();
  if (a.AutoplayPaused) return false;
  a.NowPlayingListStarted = 0;
  a.FinishRequested = 0;

  auto& daily = league::DailyStatus();
  // The clubs' loads read the game in hand (its daily lineups) from here.
  daily.ScheduleGameIndex = index;
  const records::ScheduleGameRecord& game = ScheduledGame(index);
  const int visitor = game.Get(sg::VisitorTeam), home = game.Get(sg::HomeTeam);
  const bool instant =
      league::League().setup.GameSetup.Get(records::game_setup::ComputerGameSpeed) == kInstantSpeed;
  if (!instant) return false;  // the speed changed since the queue's choice: nothing is played

  if (a.Seeded) formulas::SeedRandom(GameSeed(a.Seed, index));
  // The clubs' loads read the game's type and whether it is the scheduled game
  // (the early-season pitch counts, a doubleheader's second game): set before
  // them, or the first game after a fresh start loads as no league game.
  league::League().teams.GameType = league::GameKind::League;
  daily.TickerAvailable = true;
  engine::GameSetUp setUp;
  setUp.visitor = visitor;
  setUp.home = home;
  setUp.park = GamePark(game);
  setUp.month = game.Get(sg::Month);
  setUp.day = game.Get(sg::Day);
  // Both sides are the computer's here: both general managers review their rosters.
  setUp.reviewVisitorRoster = setUp.reviewHomeRoster = true;
  // The set-up clears what the last game left, `GameOver` among it.
  const engine::GameSetUpResult r = engine::SetUpGame(setUp);
  if (!r.Ok()) {
    const std::string city = platform::Trim(league::League().teams.TeamTable[Index(r.team)].Get(records::team::City));
    Say("Game " + std::to_string(index) + " could not be set up: " + (city.empty() ? "a club" : city) +
        (r.fault == engine::GameSetUpFault::TooFewPlayers ? " does not have enough players." : " could not be loaded."));
    league::Game().GameInProgress = false;
    return false;
  }
  // The park's configuration of the home club's season, as before every game.
  league::SelectParkConfiguration();
  auto& g = engine::TheGame();
  g.GameType = league::GameKind::League;
  league::League().teams.GameType = league::GameKind::League;
  engine::TheGame().Today.playoff = false;
  daily.ScheduleGameIndex = index;
  daily.TickerAvailable = true;
  KeepFirstGameWeather(index);
  g.DayNight = platform::UCase(game.Get(sg::DayNight)) == "D" ? league::DayNight::Day : league::DayNight::Night;
  engine::StartGameClock();
  g.QuickPlayOn = 1;
  return true;
}

bool FinishQuickGame(int index) {
  auto& a = Autoplay();
  const records::ScheduleGameRecord& game = ScheduledGame(index);
  auto& g = engine::TheGame();
  const bool ended = g.GameOver;
  // The game reports itself over and is posted here. One over without its end
  // step (the pitch limit came first) has both clubs saved all the same.
  const bool failed = ended && !PostGame(GameInHand());
  if (!ended) {
    Say("Game " + std::to_string(index) + " did not end after " + std::to_string(a.MaxPitchesPerGame) +
        " pitches; it is left unplayed.");
    league::Game().GameInProgress = false;
    return false;
  }
  g.GameOver = false;
  engine::TheGame().Today.month = game.Get(sg::Month);
  engine::TheGame().Today.day = game.Get(sg::Day);
  AutoplayWindow().Redraw();
  if (failed) {
    Say("Game " + std::to_string(index) + " was played but a club could not be saved.");
    return false;
  }
  return true;
}

bool QuickautoLOADandPLAY(int game) {
  // Nothing but this run changes the league's files within a game: what the
  // disk says of its paths is looked at once a game.
  const platform::KeptLooks looks;
  // The hourglass from the clubs' loading to the posted game.
  platform::CurrentDialogs().SetBusy(true);
  const struct Normal {
    ~Normal() { platform::CurrentDialogs().SetBusy(false); }
  } normal;
  if (!BeginQuickGame(game)) return false;
  engine::PlayOnUntilTheChainStops(Autoplay().MaxPitchesPerGame);
  return FinishQuickGame(game);
}

}  // namespace halvar::season
