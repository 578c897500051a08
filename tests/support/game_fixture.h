// A game ready for its first pitch: a bundled real season installed on a
// temporary drive, two of its clubs loaded into team slots 1 (visitor) and 2
// (home), the game state reset, stand-in lineups and fielders set, both sides
// computer-managed. Header-only so every layer's test program can use it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/pitch/game_state.h"
#include "engine/pitch/stand_in_lineup.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_slots.h"
#include "platform/dialogs.h"
#include "records/team_record.h"
#include "support/temp_drive.h"

namespace halvar::testing {

// Questions take their default answer and messages are kept, so nothing waits.
class QuietDialogs : public platform::Dialogs {
 public:
  void Message(std::string_view text, std::string_view) override { messages.emplace_back(text); }
  bool Ask(std::string_view, std::string_view, bool defaultAnswer) override { return defaultAnswer; }
  void SetBusy(bool) override {}
  std::vector<std::string> messages;
};

class SeasonGame {
 public:
  // `year` and `league` name a bundled season ("1927", "AL").
  SeasonGame(const std::string& year = "1927", const std::string& league = "AL") {
    platform::SetDialogs(&dialogs_);
    league::ResetLeagueState();
    league::ResetTeamLoader();
    engine::ClearGameState();
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
    installed_ = devtools::InstallSeasonCommand({"install-season", year, league}, HALVAR_SOURCE_DATA "/seasons") == 0;
    if (installed_) {
      const std::string folder = std::string("BB") + year + (league == "AL" ? "AmericanLeague" : "NationalLeague");
      league::SwitchLeague(league::SeasonsFolderPath() + folder);
    }
  }
  ~SeasonGame() { platform::SetDialogs(nullptr); }
  SeasonGame(const SeasonGame&) = delete;
  SeasonGame& operator=(const SeasonGame&) = delete;

  bool Installed() const { return installed_; }

  // Loads league team `team` into team slot `slot` (1 or 2).
  bool LoadClub(int slot, int team) {
    auto& loader = league::TeamLoader();
    loader.TeamSlot = slot;
    loader.CurrentTeamNumber = team;
    if (!league::LoadTeam()) return false;
    league::Game().SideTeamNumber[static_cast<std::size_t>(slot)] = team;
    return true;
  }

  // Both clubs loaded, the game state reset, lineups set, the home park in
  // use; true when the game can take its first pitch.
  bool Start(int visitor, int home) {
    if (!installed_ || !LoadClub(1, visitor) || !LoadClub(2, home)) return false;
    auto& game = league::Game();
    game.ParkIndex = league::League().teams.TeamTable[static_cast<std::size_t>(home)].Get(records::team::ParkNumber);
    game.GameInProgress = "N";
    engine::ResetGameState();
    if (!engine::PickStandInLineup(1) || !engine::PickStandInLineup(2)) return false;
    engine::GameState& g = engine::TheGame();
    g.ManagerKind[1] = g.ManagerKind[2] = "C";
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.Inning = 1;
    g.CurrentPitcher = g.FieldersByPosition[2][1];
    g.CurrentBatter = g.BattingOrder[1][1];
    game.GameInProgress = "Y";
    return true;
  }

  QuietDialogs& Dialogs() { return dialogs_; }

 private:
  TempDrive drive_;
  QuietDialogs dialogs_;
  bool installed_ = false;
};

}  // namespace halvar::testing
