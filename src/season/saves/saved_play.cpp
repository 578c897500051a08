// A game with a person's side played on with nothing shown.
#include "season/saves/saved_play.h"

#include <cstdint>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/manager/game_end_step.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/pitch/pitch_step.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "league/files/game_globals.h"
#include "season/posting/post_game.h"
#include "season/saves/saved_game.h"

namespace halvar::season {

namespace gs = records::game_setup;

PersonStandIn::PersonStandIn() : saverBound_(engine::GameSaverBinding(), SeasonSaver()) {
  auto& setup = league::League().setup.GameSetup;
  offenses_ = setup.Get(gs::ComputerManagesBothOffenses);
  defenses_ = setup.Get(gs::ComputerManagesBothDefenses);
  setup.Set(gs::ComputerManagesBothOffenses, std::uint8_t{1});
  setup.Set(gs::ComputerManagesBothDefenses, std::uint8_t{1});
}

PersonStandIn::~PersonStandIn() {
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::ComputerManagesBothOffenses, offenses_);
  setup.Set(gs::ComputerManagesBothDefenses, defenses_);
}

int PlaySaving(int stopAfter, const std::function<void()>& afterPlay, int maxPlays) {
  auto& next = engine::NextPlay();
  int plays = 0;
  // A game resumed after a pitch whose own step set up the next play goes
  // on from there, as it would have had it not stopped.
  const bool setUp = next.SetUpsBeforePitch >= 0 && next.SetUpsRun != next.SetUpsBeforePitch;
  bool due = setUp ? next.PitchDue == 1 : engine::ChainStep() == engine::NextPlayOutcome::PitchDue;
  while (due && plays < maxPlays && (stopAfter == 0 || plays < stopAfter)) {
    const int stepsBefore = next.SetUpsRun;
    next.SetUpsBeforePitch = stepsBefore;
    const std::uint64_t savesBefore = SavesMade();
    engine::PlayNextPitch();
    ++plays;
    // The pitch saves itself at its end; one that stopped short is saved here.
    if (SavesMade() == savesBefore) engine::AutoSaveGame();
    if (afterPlay) afterPlay();
    if (next.SetUpsRun != stepsBefore) due = next.PitchDue == 1;
    else due = engine::ChainStep() == engine::NextPlayOutcome::PitchDue;
  }
  return plays;
}

bool FinishGamePlayedOn() {
  auto& g = engine::TheGame();
  if (!g.GameOver) return true;
  // The step between plays ends the game once; a game stopped on its last
  // pitch has not taken it yet.
  if (league::Game().GameInProgress && !engine::FinishedGameAwaitsClose() && !g.GameDoneShown)
    engine::SetUpNextPlay();
  return !engine::FinishedGameAwaitsClose() || PostGame(GameInHand());
}

}  // namespace halvar::season
