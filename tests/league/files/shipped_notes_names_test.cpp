// The shipped notes table is UTF-8 and its reader gives the program's Windows-1252 names.
#include <gtest/gtest.h>

#include <filesystem>

#include "league/files/league_file_fixture.h"
#include "league/loader/player_notes.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {
namespace {

class ShippedNotesTest : public testing::LeagueFileTest {};

// A player record holds "Acu\xF1a" (Windows-1252); the table row must read as the same bytes.
TEST_F(ShippedNotesTest, ShippedNotesMatchANameWithAnAccentedLetter) {
  const std::filesystem::path shipped = std::filesystem::path(HALVAR_SOURCE_DATA) / "program";
  for (auto name : {kAwardNotesFileName, kAwardNotesSeasonsFileName}) {
    auto text = platform::ReadWholeFile(shipped / name);
    ASSERT_TRUE(text);
    WriteFile(ProgramFile(name), *text);
  }
  constexpr int kSlot = 2, kPlace = 5;
  auto& p = TeamLoader().GamePlayers[kSlot][kPlace];
  p.Set(records::player::FirstName, "Ronald");
  p.Set(records::player::LastName, "Acu\xF1" "a");
  p.Set(records::player::Year, 2018);
  AttachPlayerNotes(p, TeamLoader().GamePlayers2[kSlot][kPlace]);
  EXPECT_EQ(platform::RTrim(TeamLoader().GamePlayers2[kSlot][kPlace].Get(records::player_extra::Notes)), "ROY-2018");
}

}  // namespace
}  // namespace halvar::league
