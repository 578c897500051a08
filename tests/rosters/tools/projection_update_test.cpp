// The projection update over the fixture league: refreshed, moved, added and
// dropped players, the refusals of a malformed file (no file changes), and
// the one commit (a write failed anywhere leaves the files before or after).
#include "rosters/tools/projection_update.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/teams.h"
#include "records/team_record.h"
#include "league/files/posting_journal.h"
#include "platform/file_transaction.h"
#include "formulas/random.h"
#include "platform/files.h"
#include "support/fixture_league.h"

namespace halvar::rosters::tools {
namespace {

namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;
using records::PlayerRecord;

std::string Image(const std::vector<PlayerRecord>& records) {
  std::string out;
  for (const PlayerRecord& p : records) out.append(reinterpret_cast<const char*>(p.bytes.data()), p.bytes.size());
  return out;
}

class ProjectionUpdateTest : public ::testing::Test {
 protected:
  static std::string Files() {
    std::string all;
    for (std::string_view word : {team::kFileName, player::kFileName, records::player_extra::kFileName,
                                  records::playoff_stats::kFileName, records::pitch_count::kFileName})
      all += testing::FixtureLeague::Contents(word) + "|";
    return all;
  }
  static PlayerRecord Read(int n) { return testing::FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, n); }
  static int RosterEntry(int club, int place) {
    return testing::FixtureLeague::ReadRecord<records::TeamRecord>(team::kFileName, club)
        .Get(team::RosterRecordNumbers, static_cast<std::size_t>(place));
  }

  struct League {
    League() {
      // A free agent of the league whom the file puts on club 2.
      PlayerRecord& agent = league.Player(15);
      agent = league.Player(14);
      agent.Set(player::LastName, "Gorse");
      agent.Set(player::FirstName, "Wil");
      agent.Set(player::TeamNumber, 99);
      agent.Set(player::RecordNumber, 15);
      league.Write();
      // A team file of all 80 clubs, as a league's is: the update reads it afresh.
      std::string clubs = testing::FixtureLeague::Contents(team::kFileName);
      for (int t = 1; t <= team::kLeagueTeams; ++t)
        if (t != 1 && t != 2 && t != 41)
          league::leaguefile::PutRecord(clubs, team::kRecordLength, t, league::UnusedTeamRecord(t).span());
      EXPECT_TRUE(platform::WriteFileAtomically(testing::FixtureLeague::File(team::kFileName), clubs));
      for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);
    }
    // The update file: refresh, move, a namesake two years apart, new on a club, new free agent, ignored.
    std::vector<PlayerRecord> Update() {
      PlayerRecord refresh = league.Player(1);
      refresh.BattingExtra(1).Set(records::batting_extras::Runs, 77);
      refresh.RealBattingTotals().Set(bl::AtBats, 444);
      refresh.Batting(2).Set(bl::AtBats, 99);  // a replay line the league keeps its own of
      refresh.Set(player::FirstName, "ARVEL");  // the names match in any letter case
      refresh.Set(player::Age, league.Player(1).Get(player::Age) + 1);
      PlayerRecord move = league.Player(6);
      move.Set(player::TeamNumber, 1);
      PlayerRecord older = league.Player(2);
      older.Set(player::Age, older.Get(player::Age) + 2);
      PlayerRecord fresh = league.Player(11);
      fresh.Set(player::LastName, "Zorn");
      fresh.Set(player::TeamNumber, 41);
      PlayerRecord agent = fresh;
      agent.Set(player::LastName, "Voss");
      agent.Set(player::TeamNumber, 99);
      PlayerRecord ignored = league.Player(3);
      ignored.Set(player::TeamNumber, 0);
      PlayerRecord signed_ = league.Player(15);
      signed_.Set(player::TeamNumber, 2);
      return {refresh, move, older, fresh, agent, ignored, signed_};
    }
    void WriteUpdate(const std::string& bytes) {
      EXPECT_TRUE(platform::WriteFileAtomically(testing::FixtureLeague::File("UPDATE.txt"), bytes));
    }
    testing::FixtureLeague league;
  };
};

TEST_F(ProjectionUpdateTest, RefreshesMovesAddsAndDrops) {
  League l;
  l.WriteUpdate(Image(l.Update()));
  // A club's record changed in memory only: the update reads the clubs afresh, so it reaches no file.
  auto& clubs = league::League().teams.TeamTable;
  const std::string city = clubs[2].Get(records::team::City);
  clubs[2].Set(records::team::City, "Unread");
  league::League().rules.AgentsLoaded = true;
  ASSERT_EQ(ProjectionUpdateCommand({"projection-update", "UPDATE.txt"}), 0);
  EXPECT_EQ(clubs[2].Get(records::team::City), city);
  records::TeamRecord club2;
  league::leaguefile::GetRecord(*platform::ReadWholeFile(testing::FixtureLeague::File(records::team::kFileName)),
                                records::team::kRecordLength, 2, club2.span());
  EXPECT_EQ(club2.Get(records::team::City), city);
  EXPECT_EQ(platform::ReadWholeFile(testing::FixtureLeague::File(player::kFileName))->size(), 20u * 1200u);
  const PlayerRecord refreshed = Read(1);
  EXPECT_EQ(refreshed.BattingExtra(1).Get(records::batting_extras::Runs), 77);
  EXPECT_EQ(refreshed.RealBattingTotals().Get(bl::AtBats), 444);
  EXPECT_EQ(refreshed.Batting(2).Get(bl::AtBats), l.league.Player(1).Batting(2).Get(bl::AtBats));
  EXPECT_EQ(platform::Trim(refreshed.Get(player::FirstName)), "Arvel") << "the league's names stay";
  EXPECT_EQ(Read(6).Get(player::TeamNumber), 102) << "his old record stays with club 2 as a former player";
  // The moves in league record order, then the additions in file order.
  const struct {
    int record, team, club, place;
  } placed[] = {{16, 1, 1, 6}, {17, 2, 2, 6}, {18, 1, 1, 7}, {19, 41, 41, 5}, {20, 99, 0, 0}};
  for (const auto& p : placed) {
    SCOPED_TRACE(p.record);
    EXPECT_EQ(Read(p.record).Get(player::TeamNumber), p.team);
    EXPECT_EQ(Read(p.record).Get(player::RecordNumber), p.record);
    if (p.club) {
      EXPECT_EQ(RosterEntry(p.club, p.place), p.record);
    }
  }
  EXPECT_EQ(Read(15).Get(player::TeamNumber), 0) << "the free agent now on club 2 leaves the pool";
  EXPECT_EQ(Read(3).Get(player::TeamNumber), 1) << "a record of team 0 changes nothing";
  // The league-wide table is left holding the whole player file, the draft's pool to be built again.
  const auto& rules = league::League().rules;
  EXPECT_EQ(rules.DatabasePlayerCount, 20);
  ASSERT_EQ(rules.DatabasePlayers.size(), 21u);
  EXPECT_EQ(rules.DatabasePlayers[15].Get(player::TeamNumber), 0);
  EXPECT_EQ(rules.DatabasePlayers[20].Get(player::TeamNumber), 99);
  EXPECT_FALSE(rules.AgentsLoaded);
}

TEST_F(ProjectionUpdateTest, AnEmptyFileIsAnUpdateOfNoPlayers) {
  League l;
  l.WriteUpdate("");
  const ProjectionOutcome out = UpdateProjection(testing::FixtureLeague::File("UPDATE.txt"), [] { return false; });
  EXPECT_TRUE(out.done) << out.message;
  EXPECT_EQ(out.message, "Update Complete!");
  EXPECT_EQ(out.refreshed + out.moved + out.added, 0);
}

// A record of a club the league does not play, of a number no step names, or
// without a last name is no fault of the file: each takes the steps it meets.
TEST_F(ProjectionUpdateTest, OddRecordsTakeTheStepsTheyMeet) {
  const struct {
    const char* name;
    int team;
    const char* last;
    int records, at, club, place, agentAfter;  // at: the new record the player is given, 0 none
  } cases[] = {
      {"an unused club", 45, "Gorse", 20, 17, 45, 1, 0},
      {"a number of no team", 200, "Gorse", 19, 0, 0, 0, 99},
      {"no last name", 2, "", 20, 20, 2, 6, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    League l;
    std::vector<PlayerRecord> file = l.Update();
    file.back().Set(player::TeamNumber, c.team);
    file.back().Set(player::LastName, c.last);
    l.WriteUpdate(Image(file));
    const ProjectionOutcome out = UpdateProjection(testing::FixtureLeague::File("UPDATE.txt"), [] { return false; });
    ASSERT_TRUE(out.done) << out.message;
    ASSERT_EQ(platform::ReadWholeFile(testing::FixtureLeague::File(player::kFileName))->size(),
              static_cast<std::size_t>(c.records) * 1200u);
    if (c.at) {
      EXPECT_EQ(Read(c.at).Get(player::TeamNumber), c.team);
      EXPECT_EQ(RosterEntry(c.club, c.place), c.at);
    }
    EXPECT_EQ(Read(15).Get(player::TeamNumber), c.agentAfter);
  }
}

TEST_F(ProjectionUpdateTest, AMalformedFileIsRefusedWhole) {
  struct Case {
    const char* name;
    std::function<std::string(std::vector<PlayerRecord>)> file;  // empty text: no file
    const char* says;
  };
  const Case cases[] = {
      {"missing", [](auto) { return std::string(); }, "could not be read"},
      {"cut short", [](auto r) { return Image(r).substr(0, 1000); },
       "is damaged and has been left as it is: 1000 bytes is no whole number of 1200-byte player records"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    League l;
    const std::string text = c.file(l.Update());
    if (!text.empty()) l.WriteUpdate(text);
    const std::string before = Files();
    const ProjectionOutcome out = UpdateProjection(testing::FixtureLeague::File("UPDATE.txt"), [] { return true; });
    EXPECT_FALSE(out.done);
    EXPECT_NE(out.message.find(c.says), std::string::npos) << out.message;
    EXPECT_EQ(Files(), before);
  }
}

TEST_F(ProjectionUpdateTest, CutOffAtAnyWriteLeavesTheFilesBeforeOrAfter) {
  std::string before, after;
  {
    League l;
    l.WriteUpdate(Image(l.Update()));
    before = Files();
    formulas::SeedRandom(7);
    ASSERT_EQ(ProjectionUpdateCommand({"projection-update", "UPDATE.txt", "--rebuild-charts"}), 0);
    after = Files();
  }
  bool reachedTheEnd = false;
  for (std::uint64_t n = 1; !reachedTheEnd && n < 400; ++n) {
    SCOPED_TRACE("failed write " + std::to_string(n));
    League l;
    l.WriteUpdate(Image(l.Update()));
    // The load draws on the game's chance: each run starts from the same seed.
    formulas::SeedRandom(7);
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    ProjectionUpdateCommand({"projection-update", "UPDATE.txt", "--rebuild-charts"});
    reachedTheEnd = platform::DiskWriteCount() < n;
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    league::ReplayPostingJournal();
    const std::string now = Files();
    EXPECT_TRUE(now == before || now == after);
  }
  EXPECT_TRUE(reachedTheEnd);
}

}  // namespace
}  // namespace halvar::rosters::tools
