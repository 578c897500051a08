// Play! and Ok of the game preferences, in their steps' order, and "Play Ball!".
#include "season/setup/game_start.h"

#include <algorithm>
#include <string>

#include "engine/core/club_summary.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/manager/roster_review.h"
#include "engine/pitch/stand_in_lineup.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/display_random.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "season/setup/game_start_state.h"
#include "season/setup/park_picture.h"

namespace halvar::season {

namespace {

namespace gs = records::game_setup;
namespace lr = records::league_rules;

constexpr int kRegularSpeed = 1;  // "Regular Speed" of the computer game speed list
constexpr int kUmpireTakes = 4;   // "Umpire Play Ball 1.mp3" to "... 4.mp3"
constexpr int kUmpireBaseVolume = 40;
constexpr int kUmpireVolumeSpread = 15;

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

int SetupValue(const auto& field) { return static_cast<int>(league::League().setup.GameSetup.Get(field)); }

bool BothComputer(const engine::GameState& g) { return g.ManagerKind[1] == league::ManagerKind::Computer && g.ManagerKind[2] == league::ManagerKind::Computer; }

// The park picture for the chosen kind, in the park's configuration of the
// home club's season when a game is pending (the first otherwise), and the
// park's layout for it.
void SettleParkPicture(int kind, bool pending) {
  auto& parks = league::League().parks;
  if (pending) league::SelectParkConfiguration();
  else parks.ParkConfiguration = 0;
  auto& globals = league::Game();
  globals.ParkImageFile = GameParkPicture(globals.ParkIndex, parks.ParkConfiguration, kind);
  league::SetGameParkLayout();
}

// The rules as the file holds them take the chosen game era and are written
// back (a start with no era list, the headless one's, leaves them alone).
void SettleGameEra(int era) {
  if (era < 0) return;
  league::LoadLeagueRules();
  league::League().rules.LeagueRules.Set(lr::GameEra, static_cast<std::int16_t>(era));
  league::SaveLeagueRules();
  engine::TheGame().GameEraCode = era;
}

// The lineup of a side, kept across the roster review.
struct SideLineup {
  decltype(engine::GameState::BattingOrder)::value_type order;
  decltype(engine::GameState::SlotPositions)::value_type slots;
  decltype(engine::GameState::FieldersByPosition)::value_type fielders;
  decltype(engine::GameState::PitchersUsed)::value_type used;
  std::int32_t usedCount, size, slot;

  static SideLineup Of(const engine::GameState& g, int side) {
    const auto s = Index(side);
    return {g.BattingOrder[s], g.SlotPositions[s], g.FieldersByPosition[s], g.PitchersUsed[s],
            g.PitchersUsedCount[s], g.LineupSize[s], g.BattingSlot[s]};
  }
  void PutBack(engine::GameState& g, int side) const {
    const auto s = Index(side);
    g.BattingOrder[s] = order;
    g.SlotPositions[s] = slots;
    g.FieldersByPosition[s] = fielders;
    g.PitchersUsed[s] = used;
    g.PitchersUsedCount[s] = usedCount;
    g.LineupSize[s] = size;
    g.BattingSlot[s] = slot;
  }
  static void Clear(engine::GameState& g, int side) {
    const auto s = Index(side);
    g.BattingOrder[s] = {};
    g.SlotPositions[s] = {};
    g.FieldersByPosition[s] = {};
    g.PitchersUsed[s] = {};
    g.PitchersUsedCount[s] = 0;
  }
};

// The computer general manager's look at each computer side's roster for the
// game's date, and a lineup that meets the roster he leaves. He looks at a
// roster with no lineup picked, as the game set-up's own review does.
void ReviewComputerRosters(engine::GameState& g) {
  const bool reviewed[engine::kSides + 1] = {false, g.ManagerKind[1] == league::ManagerKind::Computer, g.ManagerKind[2] == league::ManagerKind::Computer};
  if (!reviewed[1] && !reviewed[2]) return;
  SideLineup kept[engine::kSides + 1];
  for (int side = 1; side <= engine::kSides; ++side) {
    if (!reviewed[side]) continue;
    kept[side] = SideLineup::Of(g, side);
    SideLineup::Clear(g, side);
  }
  engine::ReviewRostersBeforeGame(reviewed[1], reviewed[2]);
  for (int side = 1; side <= engine::kSides; ++side) {
    // Too few players left to pick from: the lineup stays as it was.
    if (reviewed[side] && !engine::PickStandInLineup(side)) kept[side].PutBack(g, side);
  }
  g.CurrentPitcher = g.FieldersByPosition[Index(g.FieldingSide)][1];
  g.CurrentBatter = g.BattingOrder[Index(g.BattingSide)][Index(std::max(g.BattingSlot[Index(g.BattingSide)], 1))];
}

// The host's start of a head-to-head game; false when no opponent side was chosen.
bool StartHostedGame(engine::GameState& g, GameStartView& view) {
  const int opponent = view.ChooseOpponentSide();
  if (opponent != 1 && opponent != 2) {
    view.Beep();
    return false;
  }
  g.LocalSide = 3 - opponent;
  g.GameUnderway = false;
  // A resumed game goes on with the sides its saved box holds, which the resume set.
  if (!g.PlainBoxFileName) {
    g.BattingSide = 1;
    g.FieldingSide = 2;
  }
  view.SendGameToClient(opponent);
  return true;
}

// Step 21: the pending game's screen and its start.
GameStartOutcome StartPendingGame(engine::GameState& g, GameStartView& view) {
  const bool underway = g.GameUnderway;
  const bool connected = g.InternetConnected;
  if (underway && SetupValue(gs::SoundEffectsOn) == 0) view.StopGameSounds();
  if (!underway && connected && !StartHostedGame(g, view)) return GameStartOutcome::OpponentNotChosen;
  if (underway && connected) view.SendRules();
  if (BothComputer(g)) view.ShowPregameFrame(false);
  else if (!underway && SetupValue(gs::NarratorPregame) == 0) view.ShowPregameFrame(true);
  auto& globals = league::Game();
  globals.ParkImageFile = CheckedParkPicture(globals.ParkImageFile);
  view.ShowParkPicture(globals.ParkImageFile);
  view.EnableSpectatorPause();
  if (BothComputer(g) && SetupValue(gs::ComputerGameSpeed) == kRegularSpeed && view.PauseWatchedComputerGame())
    g.SpectatorPaused = true;
  GameStart().ChosenManagerKind[1] = g.ManagerKind[1];
  GameStart().ChosenManagerKind[2] = g.ManagerKind[2];
  view.HidePreferencesWindow();
  return GameStartOutcome::Started;
}

void SaveGameAtPlayBall() {
  // No pitch has been thrown yet, so the save after a pitch is the save alone.
  engine::AutoSaveGame();
}

}  // namespace

namespace game_start_seam {
platform::Seam<void()> SaveGame{&SaveGameAtPlayBall};
}  // namespace game_start_seam

GameStartOutcome StartGame(const GameStartChoices& choices, GameStartView& view) {
  engine::GameState& g = engine::TheGame();
  const bool pending = league::Game().GameInProgress;
  const bool underway = g.GameUnderway;
  const bool headToHead = g.InternetConnected || engine::TheGame().Today.headToHead;

  g.SpectatorPaused = false;
  auto& setup = league::League().setup.GameSetup;
  if (choices.controls) CopyOkPreferences(*choices.controls, setup, OkCopy::Display, headToHead);
  GameStart().ParkImageKind = choices.parkPicture;
  SettleParkPicture(choices.parkPicture, pending);
  g.QuickZoomTarget.reset();
  SettleGameEra(choices.gameEra);
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  for (int side = 1; side <= engine::kSides; ++side)
    g.ManagerKind[Index(side)] = choices.managerKind[Index(side)] == league::ManagerKind::Computer ? league::ManagerKind::Computer : league::ManagerKind::Human;
  if (pending) {
    // Under way the general manager's review keeps the game as it stands (it
    // acts only before the first pitch): the roster limit and the count are
    // taken again, and the lineups in play stay.
    if (underway) {
      engine::ReviewRostersBeforeGame(g.ManagerKind[1] == league::ManagerKind::Computer,
                                      g.ManagerKind[2] == league::ManagerKind::Computer);
    } else {
      ReviewComputerRosters(g);
    }
  }

  // Asked once the managers, the park, the era and the rosters are settled:
  // No leaves only the rest of the preferences unstored.
  if (pending && g.GameType != league::GameKind::Exhibition && BothComputer(g)) {
    auto& message = league::League().MessageText;
    message = kBothComputerQuestion;
    if (!platform::AskYesNo(message, message, true)) return GameStartOutcome::Refused;
  }

  if (pending) {
    GameStart().settled = true;
    GameStart().settledGame = engine::GamesSetUp();
  }
  if (choices.controls) {
    CopyOkPreferences(*choices.controls, setup, OkCopy::BoxAndManagers, headToHead);
    SaveSettings(*choices.controls);
  }
  view.StorePreferences(!headToHead);
  TakeSubstitutionPreference();

  if (!pending) {
    league::SaveGameSetup();
    view.HidePreferencesWindow();
    return GameStartOutcome::PreferencesSaved;
  }
  return StartPendingGame(g, view);
}

void TakeSubstitutionPreference() {
  engine::GameState& g = engine::TheGame();
  const bool person = g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human;
  const bool linked = g.InternetConnected || g.Today.headToHead;
  g.NoComputerSubs = SetupValue(gs::NoComputerSubs) == 1 && person && !linked ? 1 : 0;
  // The engine's captions follow the screen's diamond display, taken with the other preferences.
  g.DiamondStyle = SetupValue(gs::DiamondDisplay) == 1 ? 1 : 0;
}

GameStartOutcome StartGame(const GameStartChoices& choices) {
  GameStartView headless;
  return StartGame(choices, headless);
}

void PlayBall(GameStartView& view, std::chrono::milliseconds limit) {
  engine::GameState& g = engine::TheGame();
  view.ShowPregameFrame(false);
  game_start_seam::SaveGame();
  // "Umpire Volume" at 0 leaves the call unheard.
  if (SetupValue(gs::SoundEffectsOn) == 1 && SetupValue(gs::Volume3) > 0) {
    // What is only heard draws from the display's source: the game's draws
    // stay the same with and without a screen.
    const int volume = kUmpireBaseVolume + platform::DisplayRandomNumber(kUmpireVolumeSpread);
    const std::string take = std::to_string(platform::DisplayRandomNumber(kUmpireTakes));
    view.PlayUmpireCall(platform::JoinWindows(league::League().folders.SoundsFolder, "Umpire Play Ball " + take + ".mp3"),
                        volume);
    view.PauseAfterUmpireCall(kUmpireCallPause);
  }
  view.StopAnthem();
  GameStart().AnthemPlaying = 0;
  const auto until = std::chrono::steady_clock::now() + limit;
  while (view.UmpireCallPlaying() && std::chrono::steady_clock::now() < until) view.YieldToEvents();
  const bool personManages = g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human;
  if (personManages && g.QuickPlayOn == 0) view.FocusPlayCallList();
}

}  // namespace halvar::season
