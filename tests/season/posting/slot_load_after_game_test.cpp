// A club loaded again inside one transaction, from the records its first load
// kept there, comes out as a load that reads the files afresh: after the
// club's save and after an outside edit of its team record and a player.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/posted_league.h"

namespace halvar::season {
namespace {

namespace team = records::team;
namespace player = records::player;

// Everything a load puts in a slot, with the club's record.
struct SlotImage {
  std::vector<std::uint8_t> bytes;
  // Kept apart from the bytes because a string object holds a pointer, and equal names in two
  // loads could differ in their raw bytes.
  std::vector<std::string> nicknames;
  bool operator==(const SlotImage&) const = default;
};

// Copies a table's elements as they lie in memory, size of one element times their number. It
// suits tables of plain records; elements that own memory would compare by address and not by
// content.
template <class Table>
void Append(std::vector<std::uint8_t>& to, const Table& table) {
  const auto* from = reinterpret_cast<const std::uint8_t*>(std::as_const(table).data());
  to.insert(to.end(), from, from + sizeof(*table.data()) * table.size());
}

SlotImage ImageOf(int slot, int club) {
  const auto& t = league::TeamLoader();
  const auto s = static_cast<std::size_t>(slot);
  SlotImage image;
  Append(image.bytes, t.GamePlayers[s]);
  Append(image.bytes, t.GamePlayers2[s]);
  Append(image.bytes, t.GamePlayoffStats[s]);
  Append(image.bytes, t.PitchCountRecords[s]);
  // The tables are looped over in pairs because one braced list of pointers needs a single pointer
  // type.
  for (const auto* table : {&t.OutOfGame[s], &t.UnavailableToday[s]}) Append(image.bytes, *table);
  for (const auto* table : {&t.HotColdBatting[s], &t.HotColdPitching[s]}) Append(image.bytes, *table);
  const auto& record = league::League().teams.TeamTable[static_cast<std::size_t>(club)];
  // The club's record lies in the league's team table and not in the slot, but a load refreshes it
  // as well, so it belongs in the comparison.
  image.bytes.insert(image.bytes.end(), record.bytes.begin(), record.bytes.end());
  image.bytes.push_back(static_cast<std::uint8_t>(t.LoadedTeam[s]));
  image.nicknames.assign(t.PlayerNicknames[s].begin(), t.PlayerNicknames[s].end());
  return image;
}

bool Load(int slot, int club) {
  league::Game().SideTeamNumber[static_cast<std::size_t>(slot)] = club;
  return league::LoadTeam(club, slot, engine::TheGame().Today);
}

// The club's first roster place holding a player.
std::size_t FirstRosterPlace(int club) {
  const auto& record = league::League().teams.TeamTable[static_cast<std::size_t>(club)];
  // The place found serves two uses: it indexes the slot's GamePlayers, and the roster number held
  // there is the player's record number in the players file.
  for (std::size_t k = 1; k <= league::kRosterPlaceCount; ++k)
    if (record.Get(team::RosterRecordNumbers, k) > 0) return k;
  return 0;
}

class SlotLoadAfterGameTest : public testing::PostedLeagueTest {};

// Each case loads the club, changes it, loads it again in the same transaction and takes an image.
// After the commit the slot is emptied and loaded once more, and the two images must match byte
// for byte.
TEST_F(SlotLoadAfterGameTest, ALoadFromKeptRecordsGivesTheSlotOfAFreshOne) {
  constexpr int kSlot = 1;
  constexpr int kClub = kVisitor;
  struct Case {
    const char* name;
    std::function<void()> change;  // between the two loads of the transaction
    std::int16_t wins;             // the club's wins the second load must find
  };
  const auto wins = [] { return league::League().teams.TeamTable[kClub].Get(team::Wins); };
  const std::vector<Case> cases = {
      {"after the club's save",
       [&] {
         // A reference: the change is made to the club in memory, and SaveSlot has to carry it and
         // the new name to the records the second load reads.
         auto& club = league::League().teams.TeamTable[kClub];
         club.Set(team::Wins, static_cast<std::int16_t>(club.Get(team::Wins) + 3));
         league::TeamLoader().GamePlayers[kSlot][FirstRosterPlace(kClub)].Set(player::LastName, "Saved");
         ASSERT_TRUE(testing::SaveSlot(kSlot));
       },
       3},
      {"after an outside edit",
       [&] {
         // A copy, unlike the case above: the club in memory keeps its old wins, so the second
         // load can find the 5 more only in what was written to the file.
         records::TeamRecord club = league::League().teams.TeamTable[kClub];
         club.Set(team::Wins, static_cast<std::int16_t>(club.Get(team::Wins) + 5));
         platform::RecordFile teams(testing::LeagueDir() / std::string(team::kFileName), team::kRecordLength);
         ASSERT_TRUE(teams.Write(kClub, club.span()));
         const int number = club.Get(team::RosterRecordNumbers, FirstRosterPlace(kClub));
         // Also a copy, so the slot still holds the old name when the second load begins.
         records::PlayerRecord p = league::TeamLoader().GamePlayers[kSlot][FirstRosterPlace(kClub)];
         p.Set(player::LastName, "Edited");
         platform::RecordFile players(testing::LeagueDir() / std::string(player::kFileName),
                                      records::PlayerRecord::kRecordLength);
         ASSERT_TRUE(players.Write(number, p.span()));
       },
       5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayGame(11, /*postAtEnd=*/true);
    league::Game().GameInProgress = false;
    // Opened before the first load, so that the records this load reads are the ones kept for the
    // second.
    platform::BeginFileTransaction();
    ASSERT_TRUE(Load(kSlot, kClub));
    // Read after the first load and compared as a difference, because the second case starts from
    // files that already hold the first case's 3 added wins.
    const int before = wins();
    c.change();
    ASSERT_TRUE(Load(kSlot, kClub));
    EXPECT_EQ(wins(), before + c.wins);
    const SlotImage kept = ImageOf(kSlot, kClub);
    // The commit ends the transaction, so the load below has no kept records to draw on and must
    // read the changed files.
    ASSERT_EQ(platform::CommitFileTransaction(testing::LeagueDir() / std::string(league::kPostingJournalFileName))
                  .outcome,
              platform::CommitOutcome::Committed);

    // Emptied first, so that nothing left from the second load can pass for something the fresh
    // load brought in.
    league::ClearTeamSlot(kSlot);
    ASSERT_TRUE(Load(kSlot, kClub));
    EXPECT_TRUE(kept == ImageOf(kSlot, kClub));
  }
}

}  // namespace
}  // namespace halvar::season
