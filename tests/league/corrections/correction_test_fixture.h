// A fresh league state with one current roster player and a program folder on
// a temporary drive, for the correction pass tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/corrections/lists.h"
#include "league/corrections/corrections.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"

namespace halvar::league::testing {

namespace player = records::player;
namespace team = records::team;

class CorrectionTest : public halvar::testing::FreshStateTest {
 protected:
  static constexpr int kTeam = 7;

  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    League().folders.ProgramFolder = "C:\\Halvar";
    std::filesystem::create_directories(drive_.Drive('C') / "Halvar");
    who_ = {kTeam, 1, 1};
    T().Set(team::City, "Springfield");
    T().Set(team::Year, 1990);
    P().Set(player::TeamNumber, kTeam);
  }

  static records::PlayerRecord& P() { return corrections::PlayerOf(who_); }
  static records::PlayerExtraRecord& X() { return corrections::ExtraOf(who_); }
  static records::TeamRecord& T() { return League().teams.TeamTable[kTeam]; }

  // The current player: names as stored (blanks kept), season and throwing hand.
  static records::PlayerRecord& Named(std::string_view first, std::string_view last, int year = 1990) {
    P().Set(player::FirstName, first);
    P().Set(player::LastName, last);
    P().Set(player::ShortName, last);
    P().Set(player::Year, static_cast<std::int16_t>(year));
    return P();
  }
  static std::string Text(std::string s) { return platform::Trim(s); }

  // Writes a list file into the program folder and forgets the lists read before.
  void WriteList(std::string_view fileName, const std::string& entries) {
    std::ofstream out(drive_.Drive('C') / "Halvar" / std::string(fileName), std::ios::binary);
    out << "# place,key form,key,qualifiers,patch\r\n" << entries;
    out.close();
    corrections::lists::ResetCorrectionLists();
  }

  // The player the passes are run on: place 1 of slot 1, of club kTeam.
  static inline corrections::Target who_;

  halvar::testing::TempDrive drive_;
  halvar::testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

}  // namespace halvar::league::testing
