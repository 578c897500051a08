// A bundled real season installed on a temporary drive from a fresh program
// state, and a game of two of its clubs set up through the game set-up: team
// slots 1 (visitor) and 2 (home), stand-in lineups, both sides
// computer-managed. Header-only so every layer's test program can use it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "devtools/season_import_commands.h"
#include "engine/pitch/game_setup.h"
#include "engine/core/game_state.h"
#include "league/files/folders.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"

namespace halvar::testing {

class SeasonGame : private FreshProgramState {
 public:
  // `year` and `league` name a bundled season ("1927", "AL"); no league, both.
  SeasonGame(const std::string& year = "1927", const std::string& league = "AL") {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
    std::vector<std::string> install = {"install-season", year};
    if (!league.empty()) install.push_back(league);
    installed_ = devtools::InstallSeasonCommand(install, HALVAR_SOURCE_DATA "/seasons") == 0;
    if (installed_) {
      const std::string folder = std::string("BB") + year +
                                 (league == "AL"   ? "AmericanLeague"
                                  : league == "NL" ? "NationalLeague"
                                                   : "MajorLeagues");
      league::SwitchLeague(league::SeasonsFolderPath() + folder);
    }
  }
  SeasonGame(const SeasonGame&) = delete;
  SeasonGame& operator=(const SeasonGame&) = delete;

  bool Installed() const { return installed_; }

  // Loads league team `team` into team slot `slot` (1 or 2) as the game
  // set-up does, with nothing else of a game set up.
  bool LoadClub(int slot, int team) { return engine::LoadGameClub(slot, team); }

  // The game set-up of `visitor` at `home` in the home park, with the screen
  // and the pitch-by-pitch mode left off (tests set what they need); true when
  // the game can take its first pitch.
  bool Start(int visitor, int home, int month = 0, int day = 0) {
    if (!installed_) return false;
    engine::GameSetUp setUp;
    setUp.visitor = visitor;
    setUp.home = home;
    setUp.month = month;
    setUp.day = day;
    setUp.screenlessPlay = 0;
    return engine::SetUpGame(setUp).Ok();
  }

  TestDialogs& Dialogs() { return dialogs_; }

 private:
  TempDrive drive_;
  TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  bool installed_ = false;
};

}  // namespace halvar::testing
