// Franchise duplicate removal on the 1927 season with one player put on two
// clubs: he stays on one, his other place is emptied, and No changes nothing.
#include "devtools/franchise_duplicates.h"

#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace tr = records::team;

// Stands in for the user: it gives one fixed answer to whatever the tool asks and keeps the
// questions and messages, so that the same run can be tried with No and then with Yes.
struct Answers : DevtoolOutput {
  bool Ask(std::string_view q) override {
    questions.emplace_back(q);
    return answer;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> questions, messages;
  bool answer = true;
};

// A failed assertion leaves this function but not the test that called it; the failure is still
// recorded.
void Load(int slot, int team) {
  league::Game().SideTeamNumber[static_cast<std::size_t>(slot)] = team;
  ASSERT_TRUE(league::LoadTeam(team, slot, engine::TheGame().Today));
}

// Gives the lowest place from 1 to 100 whose player carries the club's number, or 0 when there is
// none. An emptied place is passed over, so the answer changes once the tool has taken the player
// off.
int FirstPlace(int slot, int team) {
  for (int p = 1; p <= 100; ++p)
    if (league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(p)].Get(
            pr::TeamNumber) == team)
      return p;
  return 0;
}

TEST(FranchiseDuplicates, APlayerOnTwoClubsStaysOnOne) {
  testing::SeasonGame season("1927", "AL");
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  // Held by reference, so the roster check at the end reads the table as it stands after the tool
  // has run.
  const auto& teams = league::League().teams.TeamTable;
  std::vector<int> active;
  for (int t = 1; t <= 80; ++t)
    if (teams[static_cast<std::size_t>(t)].Get(tr::Active) == 1) active.push_back(t);
  ASSERT_GE(active.size(), 2u);
  const int a = active[0], b = active[1];
  Load(1, a);
  const int p = FirstPlace(1, a);
  // Taken by value, so the original stays at hand whatever is loaded afterwards.
  const auto original = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)];
  Load(2, b);
  const int q = FirstPlace(2, b);
  // The twin gets the original's names, batting side and throwing hand. His other fields stay his
  // own, so these four are what make him a duplicate.
  auto& twin = league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(q)];
  for (const auto& f : {pr::FirstName, pr::LastName}) twin.Set(f, original.Get(f));
  twin.Set(pr::Bats, original.Get(pr::Bats));
  twin.Set(pr::Throws, original.Get(pr::Throws));
  // The change so far is in the loaded slot. It has to reach the player file before the bytes are
  // read for comparison and the tool is run.
  ASSERT_TRUE(league::SaveTeam(b, 2));
  const auto file = platform::HostPath(league::League().folders.LeagueFolder + "BBPLAYER");
  const auto before = platform::ReadWholeFile(file);

  Answers out;
  // Declining is not an error: the status is 0 and the file is the same byte for byte.
  out.answer = false;
  EXPECT_EQ(DeleteDuplicateFranchisePlayersTool({}, out), 0);
  EXPECT_EQ(out.questions, std::vector<std::string>{"ARE YOU SURE?!?!?"});
  EXPECT_EQ(platform::ReadWholeFile(file), before);

  out.answer = true;
  EXPECT_EQ(DeleteDuplicateFranchisePlayersTool({}, out), 0);
  EXPECT_EQ(out.messages.back(), "DONE!");
  // Both clubs are loaded again because the slots still hold what was read before the run.
  Load(1, a);
  Load(2, b);
  // The test does not fix which club keeps him. He is still on a club if his old place is the
  // first one found there, and exactly one of the two may be true.
  const bool onA = FirstPlace(1, a) == p, onB = FirstPlace(2, b) == q;
  EXPECT_NE(onA, onB) << "on exactly one of the two clubs";
  const int emptied = onA ? teams[static_cast<std::size_t>(b)].Get(tr::RosterRecordNumbers, static_cast<std::size_t>(q))
                          : teams[static_cast<std::size_t>(a)].Get(tr::RosterRecordNumbers, static_cast<std::size_t>(p));
  EXPECT_EQ(emptied, 0) << "the place taken off is empty in the roster list";
}

}  // namespace
}  // namespace halvar::devtools
