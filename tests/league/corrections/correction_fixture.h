// A loaded club for the correction-chain tests: team 5 in slot 1, players built
// with our own codecs, correction lists written into the program folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "league/corrections/list_files.h"
#include "league/corrections/corrections.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_fixture.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"

namespace halvar::testing {

class CorrectionTest : public LeagueFileTest {
 protected:
  static constexpr int kTeam = 5;
  static constexpr int kSlot = 1;
  static constexpr int kPlace = 3;
  // The player the passes are run on: kPlace of kSlot, of club kTeam.
  static constexpr league::corrections::Target kWho{kTeam, kSlot, kPlace};

  void SetUp() override {
    LeagueFileTest::SetUp();
    SetTeam("Cleveland", 1975);
  }

  static records::PlayerRecord& Player(int place = kPlace) { return league::TeamLoader().GamePlayers[kSlot][place]; }
  static records::PlayerExtraRecord& Extra(int place = kPlace) {
    return league::TeamLoader().GamePlayers2[kSlot][place];
  }
  static records::TeamRecord& Team() { return league::League().teams.TeamTable[kTeam]; }
  static records::ManagerRecord& Manager() { return league::League().teams.ManagerTable[kTeam]; }

  static void SetTeam(std::string_view city, int year) {
    Team().Set(records::team::City, city);
    Team().Set(records::team::Year, year);
  }
  // A club player at `place`.
  static records::PlayerRecord& MakePlayer(std::string_view first, std::string_view last, int year,
                                           int place = kPlace) {
    auto& p = Player(place);
    p = records::PlayerRecord{};
    p.Set(records::player::FirstName, first);
    p.Set(records::player::LastName, last);
    p.Set(records::player::ShortName, last);
    p.Set(records::player::Year, year);
    p.Set(records::player::TeamNumber, kTeam);
    p.Set(records::player::Bats, "R");
    p.Set(records::player::Throws, "R");
    return p;
  }
  void WriteList(std::string_view name, std::string_view text) {
    WriteFile(ProgramFile(name), text);
    league::corrections::lists::ResetCorrectionLists();
  }
};

}  // namespace halvar::testing
