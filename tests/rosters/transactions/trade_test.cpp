// Trades: what one leaves in the league files, its refusals, the new record
// numbers, and that a trade cut off at any write leaves the league before or
// after it, never a player on two clubs or on none.
#include "rosters/transactions/trade.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "rosters/transactions/player_moves.h"
#include "rosters/transactions/record_numbers.h"
#include "rosters/transactions/transactions_list.h"
#include "support/fixture_league.h"

namespace halvar::rosters {
namespace {

namespace player = records::player;
namespace team = records::team;
using testing::FixtureLeague;

// The team table as the league's start-up leaves it, from the fixture's clubs.
void TableOf(FixtureLeague& league) {
  // The trade tests take the clubs from this table, and only these three exist in it. That is why
  // club 7 can stand for "no club" in the refusals.
  for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);
}

// The giving and the receiving club of these trades. A former player is marked by his old club's
// number plus 100, so one of club 1's carries 101.
constexpr int kFrom = 1;
constexpr int kTo = 2;
constexpr int kPlace = 3;  // record 3, a position player with replay games

// A league prepared so that a trade has something to clean up: depth and lineup places on the
// moved player, and daily-lineup entries on both clubs. Its constructor also writes the files, so
// each new object starts from the same state.
struct TradeLeague {
  TradeLeague() {
    league.Player(kPlace).Set(player::SavedLineupOrder, 2, 4);
    league.Player(kPlace).Set(player::RotationSlot, std::uint8_t{2});
    // The receiving club's place 6 held someone once: a stale playoff record there.
    league.Playoff(6).BattingExtra().Set(records::batting_extras::Games, 3);
    records::LineupRecord early;  // months 3 to 10 live in the manager record
    // Three entries for one date in month 6: the traded player's place at the old club, the place
    // he will take at the new one, and an unrelated place 2 that has to survive the trade.
    records::SetDailyLineupEntry(league.Manager(kFrom), early, 6, 2, 1, 1, {kPlace, 7});
    records::SetDailyLineupEntry(league.Manager(kTo), early, 6, 2, 1, 1, {6, 8});
    records::SetDailyLineupEntry(league.Manager(kTo), early, 6, 2, 2, 1, {2, 3});
    league.Write();
    TableOf(league);
    league::Game().GameInProgress = false;
  }
  static records::TeamRecord StoredTeam(int n) { return FixtureLeague::ReadRecord<records::TeamRecord>(team::kFileName, n); }
  static records::PlayerRecord StoredPlayer(std::int64_t n) {
    return FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName, n);
  }
  FixtureLeague league;
};

TEST(TradeTest, TheMovedPlayerTakesANewRecordAndTheLowestEmptyPlaceAndTheOldClubKeepsHisRecord) {
  TradeLeague t;
  const auto out = TradePlayers({.fromTeam = kFrom, .places = {kPlace}, .toTeam = kTo});
  ASSERT_TRUE(out.done) << out.message;
  // Club 2 fills places 1 to 5, so 6 is the lowest empty one. It is also the place with leftovers
  // from an earlier holder, which the later checks rely on.
  ASSERT_EQ(out.newPlaces, std::vector<int>{6});
  const int n = out.newRecords.front();
  // No free number is reused in so short a file; the moved player is appended after the last
  // record.
  EXPECT_EQ(n, FixtureLeague::kPlayerCount + 1);
  EXPECT_EQ(TradeLeague::StoredTeam(kTo).Get(team::RosterRecordNumbers, 6), n);
  const auto moved = TradeLeague::StoredPlayer(n);
  EXPECT_EQ(moved.Get(player::TeamNumber), kTo);
  EXPECT_EQ(moved.Get(player::RecordNumber), n);
  EXPECT_EQ(platform::Trim(moved.Get(player::AcquiredFromTeam)), "HAR");
  EXPECT_EQ(moved.Get(player::TradedWithStatistics), 1);
  EXPECT_EQ(moved.Get(player::StatsIncludePreviousTeam), 1) << "his replay line holds his games with HAR";
  EXPECT_EQ(moved.Get(player::RotationSlot), 0) << "no depth places";
  EXPECT_EQ(moved.Get(player::SavedLineupOrder, 2), 0) << "no saved-lineup places of his old club";
  EXPECT_GT(moved.BattingExtra(2).Get(records::batting_extras::Games), 0) << "replay statistics kept";
  // His playoff record starts empty, not the stale one at the place.
  EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayoffStatsRecord>(records::playoff_stats::kFileName, n)
                .BattingExtra()
                .Get(records::batting_extras::Games),
            0);
  // The old record stays in the old place, a former player of the old club.
  EXPECT_EQ(TradeLeague::StoredPlayer(kPlace).Get(player::TeamNumber), kFrom + 100);
  // The old place still names record 3, and the same man is now named by two rosters. He counts
  // for one club only, because the old record's team number is 101.
  EXPECT_EQ(TradeLeague::StoredTeam(kFrom).Get(team::RosterRecordNumbers, kPlace), kPlace);
  // No daily lineup names the new place or the old one; others stay.
  const auto& mgr = league::League().teams.ManagerTable;
  const auto& lineups = league::League().teams.LineupTable;
  // Both entries name a place and not a person. Left alone, the old club would call on a man who
  // has gone, and the new club would use the newcomer where his predecessor was meant.
  EXPECT_EQ(records::GetDailyLineupEntry(mgr[kFrom], lineups[kFrom], 6, 2, 1, 1), records::DailyLineupEntry{});
  EXPECT_EQ(records::GetDailyLineupEntry(mgr[kTo], lineups[kTo], 6, 2, 1, 1), records::DailyLineupEntry{});
  EXPECT_EQ(records::GetDailyLineupEntry(mgr[kTo], lineups[kTo], 6, 2, 2, 1), (records::DailyLineupEntry{2, 3}));
}

TEST(TradeTest, ZeroStatisticsClearTheMovedPlayersReplayLineButNotTheOldRecord) {
  TradeLeague t;
  // Clearing statistics must not disturb the program's current date, so it is noted here and
  // compared after the trade.
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  const auto out = TradePlayers({.fromTeam = kFrom, .places = {kPlace}, .toTeam = kTo, .zeroStatistics = true});
  ASSERT_TRUE(out.done) << out.message;
  const auto moved = TradeLeague::StoredPlayer(out.newRecords.front());
  // Index 2 is the replay line, which is cleared, and index 1 the real statistics, which are kept.
  // The old club's record keeps its replay games too.
  EXPECT_EQ(moved.BattingExtra(2).Get(records::batting_extras::Games), 0);
  EXPECT_EQ(moved.Get(player::TradedWithStatistics), 0);
  // This flag follows the statistics: with the line cleared there are no games from the old club
  // left in it, although the club he came from is still recorded.
  EXPECT_EQ(moved.Get(player::StatsIncludePreviousTeam), 0) << "the card names no club his line leaves out";
  EXPECT_EQ(platform::Trim(moved.Get(player::AcquiredFromTeam)), "HAR");
  EXPECT_GT(moved.BattingExtra(1).Get(records::batting_extras::Games), 0) << "real statistics kept";
  EXPECT_GT(TradeLeague::StoredPlayer(kPlace).BattingExtra(2).Get(records::batting_extras::Games), 0);
  EXPECT_EQ(engine::TheGame().Today.month, month);
  EXPECT_EQ(engine::TheGame().Today.day, day);
}

TEST(TradeTest, RefusalsChangeNothing) {
  // Each case changes a new league through arrange before it is written, so one case's conditions
  // cannot spill into the next.
  struct Case {
    const char* name;
    std::function<void(FixtureLeague&)> arrange;
    TradeRequest request;
    std::string message;
  };
  const Case cases[] = {
      {"the same club", [](FixtureLeague&) {}, {kFrom, {kPlace}, kFrom, false}, "You must select a new team!"},
      {"no club", [](FixtureLeague&) {}, {kFrom, {kPlace}, 7, false}, "You must select a new team!"},
      {"a place of nobody of the club", [](FixtureLeague&) {}, {kFrom, {9}, kTo, false}, "You Must Select A Player!"},
      {"a playoff game",
       [](FixtureLeague& l) { l.Playoff(2).BattingExtra().Set(records::batting_extras::Games, 1); },
       {kFrom, {kPlace}, kTo, false},
       "Harrowgate has already played a playoff game!"},
      {"a full roster",
       [](FixtureLeague& l) {
         // Any record number other than 0 makes a place occupied, so naming record 10 again and
         // again is enough to fill the roster.
         for (int p = 6; p <= 100; ++p) l.Roster(kTo, p, 10);
       },
       {kFrom, {kPlace}, kTo, false},
       "Pell River roster is full!"},
      {"too little room",
       [](FixtureLeague& l) {
         // Only place 100 is left open. One player would fit, but two are asked for, and the trade
         // is refused as a whole rather than carried out in part.
         for (int p = 6; p <= 99; ++p) l.Roster(kTo, p, 10);
       },
       {kFrom, {kPlace, 4}, kTo, false},
       "Pell River has space for only 1 players!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    c.arrange(league);
    league.Write();
  TableOf(league);
    // Both files are taken complete, so a refusal that came only after a first write would be
    // noticed.
    const std::string before = FixtureLeague::Contents(player::kFileName) + FixtureLeague::Contents(team::kFileName);
    const auto out = TradePlayers(c.request);
    EXPECT_FALSE(out.done);
    EXPECT_EQ(out.message, c.message);
    EXPECT_EQ(FixtureLeague::Contents(player::kFileName) + FixtureLeague::Contents(team::kFileName), before);
  }
}

TEST(TradeTest, ExactlyAsManyEmptyPlacesAsPlayersIsEnough) {
  FixtureLeague league;
  // Leaves places 99 and 100 for two players, the edge where the room is just enough.
  for (int p = 6; p <= 98; ++p) league.Roster(kTo, p, 10);
  league.Write();
  TableOf(league);
  const auto out = TradePlayers({.fromTeam = kFrom, .places = {kPlace, 4}, .toTeam = kTo});
  ASSERT_TRUE(out.done) << out.message;
  EXPECT_EQ(out.newPlaces, (std::vector<int>{99, 100}));
  // The second number has to allow for the first: 15 is the next after the fixture's 14 records,
  // and 16 follows although both are taken within one trade.
  EXPECT_EQ(out.newRecords, (std::vector<int>{15, 16}));
}

// A player file that ends in a part record: a trade counts it from a tenth
// of a record on (the moved player takes the number after it), the other
// commands from half a record on.
TEST(TradeTest, APartRecordAtTheFilesEndCountsForATradeFromATenth) {
  const struct {
    int extraBytes;
    // With 1200-byte records the trade counts a tail from 120 bytes and the others from 600. So
    // 100 bytes count for neither, 200 for the trade alone and 700 for both.
    int forTrade, forOthers;  // past the fixture's records
  } cases[] = {{0, 1, 1}, {100, 1, 1}, {200, 2, 1}, {700, 2, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extraBytes);
    TradeLeague t;
    std::ofstream(FixtureLeague::File(player::kFileName), std::ios::binary | std::ios::app)
        << std::string(static_cast<std::size_t>(c.extraBytes), '\0');
    // Taking a number writes nothing, so the two calls and the trade after them all see the same
    // end of file and can be compared.
    EXPECT_EQ(TakeNewPlayerRecordNumber({}, PartRecord::FromTenth).number, FixtureLeague::kPlayerCount + c.forTrade);
    EXPECT_EQ(TakeNewPlayerRecordNumber().number, FixtureLeague::kPlayerCount + c.forOthers);
    const auto out = TradePlayers({.fromTeam = kFrom, .places = {kPlace}, .toTeam = kTo});
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(out.newRecords.front(), FixtureLeague::kPlayerCount + c.forTrade);
  }
}

// Each player's club by record number as the files say: the clubs whose
// rosters name him with his own club number.
std::map<std::string, int> PlayersOnClubs() {
  // Keyed by last name and not by record number, because a traded player has two records. His old
  // one fails the team-number test, so he must come out with a count of exactly 1.
  std::map<std::string, int> onClubs;
  for (int club : {kFrom, kTo}) {
    const auto t = TradeLeague::StoredTeam(club);
    for (std::size_t p = 1; p <= 100; ++p) {
      const int n = t.Get(team::RosterRecordNumbers, p);
      if (n == 0) continue;
      const auto rec = TradeLeague::StoredPlayer(n);
      if (rec.Get(player::TeamNumber) == club) ++onClubs[platform::Trim(rec.Get(player::LastName))];
    }
  }
  return onClubs;
}

TEST(TradeTest, ATradeCutOffAtAnyWriteLeavesTheLeagueBeforeOrAfter) {
  auto files = [] {
    std::string all;
    for (std::string_view word : {team::kFileName, player::kFileName, records::player_extra::kFileName,
                                  records::playoff_stats::kFileName, records::pitch_count::kFileName,
                                  records::manager::kFileName})
      all += FixtureLeague::Contents(word) + "|";
    return all;
  };
  std::string before, after;
  {
    TradeLeague t;
    // Taken once for all the runs, since each new TradeLeague writes the same files. After the
    // trade is done they become the other state that is allowed.
    before = files();
    ASSERT_TRUE(TradePlayers({.fromTeam = kFrom, .places = {kPlace}, .toTeam = kTo}).done);
    after = files();
  }
  bool reachedTheEnd = false;
  // Fails write 1, then write 2 and so on, until a trade completes before its failing write is
  // due. The limit of 400 stops a scan that never gets there, and the final check reports it.
  for (std::uint64_t n = 1; !reachedTheEnd && n < 400; ++n) {
    SCOPED_TRACE("failed write " + std::to_string(n));
    TradeLeague t;
    // Reset after the league is set up, so that only the trade's own writes are counted.
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    TradePlayers({.fromTeam = kFrom, .places = {kPlace}, .toTeam = kTo});
    reachedTheEnd = platform::DiskWriteCount() < n;
    // The order matters: writes work again first, then the journal is closed, then it is replayed.
    // Only after that are the files in the state that is judged.
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    league::ReplayPostingJournal();
    const std::string now = files();
    EXPECT_TRUE(now == before || now == after);
    for (const auto& [name, clubs] : PlayersOnClubs()) EXPECT_EQ(clubs, 1) << name;
    // Checks the two clubs' rosters as a reader would see them. A lost player lowers the size, and
    // one on both clubs shows up as a count of 2 in the loop above.
    EXPECT_EQ(PlayersOnClubs().size(), 10u) << "every player on one club";
  }
  EXPECT_TRUE(reachedTheEnd);
}

TEST(TradeTest, ImportAndDraftAreRefusedAfterAPlayoffGameOrWithNoOpenPlace) {
  FixtureLeague league;
  // A pitching line alone is enough to count as a playoff game; the refusals for trades test the
  // batting side.
  league.Playoff(11).Pitching().Set(records::pitching_line::Games, std::uint8_t{1});
  league.Write();
  TableOf(league);
  ASSERT_TRUE(LoadClubInto(41, 1));
  EXPECT_EQ(ImportDraftRefusal(41), "Oskana has already played a playoff game!");
  ASSERT_TRUE(LoadClubInto(kFrom, 1));
  // 100 places less the five in use.
  EXPECT_EQ(OpenImportPlaces(kFrom), 95);
  // Fills the open places with former players of club 1, changing only the loaded slot, so the
  // refusal has to work from what is loaded.
  for (int p = 6; p <= 100; ++p)
    league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Set(player::TeamNumber, std::uint8_t{kFrom + 100});
  EXPECT_EQ(ImportDraftRefusal(kFrom), "Harrowgate has a full roster!") << "a former player's place is not open";
}

// A place's daily-lineup entries go in every month, whichever record holds
// the month; other places' entries stay.
TEST(TradeTest, ClearingAPlacesDailyLineupsReachesEveryMonth) {
  // No files are needed here; the daily lineups are set and cleared in the program's own tables.
  testing::FreshProgramState fresh;
  auto& m = league::League().teams.ManagerTable[kFrom];
  auto& l = league::League().teams.LineupTable[kFrom];
  // Months 3 to 10 are kept in the manager record and the others in the lineup record. The list
  // takes both ends of the manager's range and the months next to them, where a wrong boundary
  // would show.
  const int months[] = {1, 2, 3, 6, 10, 11, 12};
  for (int month : months) {
    records::SetDailyLineupEntry(m, l, month, 31, 10, 2, {kPlace, 4});
    records::SetDailyLineupEntry(m, l, month, 1, 1, 1, {9, 2});
  }
  ClearDailyLineups(kFrom, kPlace);
  for (int month : months) {
    EXPECT_EQ(records::GetDailyLineupEntry(m, l, month, 31, 10, 2), records::DailyLineupEntry{}) << month;
    EXPECT_EQ(records::GetDailyLineupEntry(m, l, month, 1, 1, 1), (records::DailyLineupEntry{9, 2})) << month;
  }
  // Place 0 means all places: the entries for place 9 that survived the first call are cleared
  // now.
  ClearDailyLineups(kFrom, 0);
  for (int month : months) EXPECT_EQ(records::GetDailyLineupEntry(m, l, month, 1, 1, 1), records::DailyLineupEntry{});
}

TEST(RecordNumbersTest, PastTheReuseMarkAnUnattachedRecordOnNoRosterIsTaken) {
  FixtureLeague league;
  // Two conditions make a record free: no club number on it, and no roster naming it. Record 7
  // meets only the first, record 13 both, so only 13 may be given out again.
  league.Player(7).Set(player::TeamNumber, 0);   // unattached, but club 2 still names 7
  league.Player(13).Set(player::TeamNumber, 0);  // unattached and on no roster once club 41 drops him
  league.Roster(41, 3, 0);
  league.Write();
  TableOf(league);
  EXPECT_EQ(TakeNewPlayerRecordNumber().number, FixtureLeague::kPlayerCount + 1) << "below the mark: the end";
  // The file grows to 32001 records; the ones never written are unattached too.
  platform::RecordFile file(FixtureLeague::File(player::kFileName), player::kRecordLength);
  // Writing one record far past the end lengthens the file beyond the reuse mark. The gap reads as
  // zeros, so its records have team number 0 and count as free, yet 13 comes first as the lowest.
  ASSERT_TRUE(file.Write(kReuseFrom + 1, league.Player(1).span()));
  EXPECT_EQ(TakeNewPlayerRecordNumber().number, 13);
  // Numbers passed in are treated as already taken. With 13 barred and 14 still on a club, the
  // next free one is the first record of the gap, 15.
  EXPECT_EQ(TakeNewPlayerRecordNumber({13}).number, FixtureLeague::kPlayerCount + 1);
}

TEST(RecordNumbersTest, PastTheLastRecordNumberWithNoneFreeTheNumberIsRefused) {
  FixtureLeague league;
  league.Write();
  TableOf(league);
  // 32767 records, every one a player of club 1.
  std::string images(static_cast<std::size_t>(kLastRecordNumber) * player::kRecordLength, '\0');
  for (std::size_t n = 0; n < static_cast<std::size_t>(kLastRecordNumber); ++n)
    images[n * player::kRecordLength + player::TeamNumber.offset] = 1;
  ASSERT_TRUE(platform::WriteFileAtomically(FixtureLeague::File(player::kFileName), images));
  const auto taken = TakeNewPlayerRecordNumber();
  // The number 0 stands for failure, and the reason comes in the refusal text, which has to name
  // the limit.
  EXPECT_EQ(taken.number, 0);
  EXPECT_NE(taken.refusal.find("32767"), std::string::npos);
}

}  // namespace
}  // namespace halvar::rosters
