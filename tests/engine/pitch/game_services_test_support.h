// A small fixture for the pitch engine's services: a fresh game, league and
// team loader on a temporary drive with a league folder, quiet dialogs and
// draws picked by value.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_services_more.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"

namespace halvar::engine::testing_services {

// The uniform that makes formulas::RandomNumber(n) give r.
inline double Draw(int r, int n) { return (r - 0.5) / n; }

class ServicesTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    std::filesystem::create_directories(drive.Drive('C') / "league");
    league::League().folders.LeagueFolder = "C:\\league\\";
  }

  std::filesystem::path LeagueFile(const std::string& name) const {
    return platform::HostPath("C:\\league\\" + name);
  }

  // Names a player of a team slot.
  static records::PlayerRecord& Name(int slot, int index, const std::string& first, const std::string& last,
                                     const std::string& shortName = {}) {
    auto& p = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(index)];
    p.Set(records::player::FirstName, first);
    p.Set(records::player::LastName, last);
    p.Set(records::player::ShortName, shortName.empty() ? last : shortName);
    return p;
  }

  static std::string Line(int i) { return TheGame().PlayLines[static_cast<std::size_t>(i)].Text; }
  static std::string Padded(const std::string& s) { return s + std::string(60 - s.size(), ' '); }

  testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

}  // namespace halvar::engine::testing_services
