// The two builders of a new league: the all-star teams (their rosters from
// the voting, each all-star once and with records of his own) and the model
// league (its matching by name, hands and birth year), over the bundled 1927
// American League; both leave the old folders as they were.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "maintenance/all_star_teams.h"
#include "maintenance/model_league.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "support/game_fixture.h"

namespace halvar::maintenance {
namespace {

namespace fs = std::filesystem;
namespace pl = records::player;
namespace tm = records::team;
namespace lf = league::leaguefile;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pi = records::pitching_line;
namespace fl = records::fielding_line;
using Files = std::map<std::string, std::string>;

// Only regular files directly in the folder count: an all-star folder made inside a league folder
// does not change that league's snapshot. A folder that cannot be opened gives an empty map
// instead of throwing, so two snapshots of a missing folder compare equal.
Files Snapshot(const fs::path& dir) {
  Files files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec))
    if (e.is_regular_file()) files[e.path().filename().string()] = *platform::ReadWholeFile(e.path());
  return files;
}

fs::path Host(const std::string& folder) { return platform::ResolveCase(platform::HostPath(folder)); }

// A file that is missing or cannot be read comes back as an empty string. A search for a byte that
// is not NUL finds nothing in an empty string either, so check the size as well before taking such
// a result as proof of blank records.
std::string FileOf(const std::string& folder, std::string_view name) {
  return platform::ReadWholeFile(platform::ResolveCase(Host(folder) / std::string(name))).value_or("");
}

// Copies record n, counted from 1, out of the bytes of a whole file. The result is a separate
// copy: a change to it reaches the bytes only when lf::PutRecord puts it back.
template <class Record>
Record RecordOf(const std::string& bytes, std::size_t length, int n) {
  Record r;
  lf::GetRecord(bytes, length, n, r.span());
  return r;
}

// The replay figures the voting reads, as the real season has them.
void ReplayAsReal(records::PlayerRecord& p) {
  // Index 1 holds the real season and index 2 the replay. Real games at each of the nine positions
  // are copied, so a player gets votes where he really played.
  for (int pos = 1; pos <= 9; ++pos) p.Fielding(pos, 2).Set(fl::Games, p.Fielding(pos, 1).Get(fl::Games));
  p.BattingExtra(2).Set(be::Games, p.BattingExtra(1).Get(be::Games));
  p.BattingExtra(2).Set(be::StolenBases, p.BattingExtra(1).Get(be::StolenBases));
  for (std::size_t k : {1u, 4u}) {
    auto both = [&](auto f) {
      p.Batting(k + 1).Set(f, p.Batting(k).Get(f));
      p.PitchingAllowed(k + 1).Set(f, p.PitchingAllowed(k).Get(f));
    };
    both(bl::AtBats), both(bl::Hits), both(bl::Doubles), both(bl::Triples), both(bl::HomeRuns), both(bl::Strikeouts);
  }
  auto pitching = [&](auto f) { p.Pitching(2).Set(f, p.Pitching(1).Get(f)); };
  pitching(pi::Games), pitching(pi::GamesStarted), pitching(pi::Wins), pitching(pi::Losses), pitching(pi::Shutouts);
  pitching(pi::Saves), pitching(pi::EarnedRuns), pitching(pi::OutsPitched);
}

// --- the roster from the voting, on a small table ---

struct VotingTable {
  // The table starts with one blank record, so an index is also a record number counted from 1,
  // and 0 stays free to mean an empty roster place.
  std::vector<records::PlayerRecord> players{1};
  // Slots 0 to 100, so that a club number indexes directly. The clubs stay blank in these tests.
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(101);
  // Adds a hitter with 100 replay games, all at one position, and returns his record number: the
  // first player added to a new table is number 1.
  int Hitter(int team, int pos, int hits) {
    records::PlayerRecord p;
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
    p.Fielding(pos, 2).Set(fl::Games, 100);
    p.BattingExtra(2).Set(be::Games, 100);
    p.Batting(2).Set(bl::Hits, hits);
    // At-bats are three times the hits, so every hitter bats .333 and only the hits set one above
    // another.
    p.Batting(2).Set(bl::AtBats, 3 * hits);
    players.push_back(p);
    return static_cast<int>(players.size()) - 1;
  }
  // Pitchers differ in wins alone. Each has 30 games, 600 outs (200 innings) and 60 earned runs,
  // an earned run average of 60 * 27 / 600 = 2.70.
  int Pitcher(int team, int wins) {
    records::PlayerRecord p;
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
    p.Fielding(1, 2).Set(fl::Games, 30);
    p.Pitching(2).Set(pi::Games, 30);
    p.Pitching(2).Set(pi::OutsPitched, 600);
    p.Pitching(2).Set(pi::Wins, wins);
    p.Pitching(2).Set(pi::EarnedRuns, 60);
    players.push_back(p);
    return static_cast<int>(players.size()) - 1;
  }
};

// The roster's layout is checked place by place: places 1 to 16 hold two players for each of
// positions 2 to 9, at 2 * (pos - 2) + 1 and the one after it, 17 and 18 hold the two extras, and
// 19 to 28 the ten pitchers. Position 2 thus has places 1 and 2, and position 9 has 15 and 16.
TEST(AllStarRoster, PositionsByRankTheBestThirdsAsExtrasAndNoOneTwice) {
  VotingTable t;
  std::map<int, std::vector<int>> byPosition;  // best first
  // Hits fall by 10 with each rank and rise by 1 with the position, so no two hitters tie. At
  // position 2 the three have 192, 182 and 172 hits, at position 9 they have 199, 189 and 179. The
  // three ranks play for clubs 2, 3 and 4.
  for (int pos = 2; pos <= 9; ++pos)
    for (int rank = 1; rank <= 3; ++rank) byPosition[pos].push_back(t.Hitter(1 + rank, pos, 200 - 10 * rank + pos));
  std::vector<int> pitchers;
  // Wins run from 25 down to 15. The eleventh pitcher is one more than the roster has places for,
  // so the order of the ten chosen matters.
  for (int k = 0; k < 11; ++k) pitchers.push_back(t.Pitcher(3, 25 - k));
  // With 400 hits he would lead every catcher if leagues were mixed. The club records are blank,
  // so it is his club number, 41, that puts him in league 2.
  const int otherLeague = t.Hitter(41, 2, 400);
  const AllStarRoster r = ChooseAllStarRoster(t.players, t.clubs, 1);
  for (int pos = 2; pos <= 9; ++pos) {
    EXPECT_EQ(r[static_cast<std::size_t>(2 * (pos - 2) + 1)], byPosition[pos][0]) << pos;
    EXPECT_EQ(r[static_cast<std::size_t>(2 * (pos - 2) + 2)], byPosition[pos][1]) << pos;
  }
  // The rank-3 players with the most votes: right field's, then left field's.
  EXPECT_EQ(r[17], byPosition[9][2]);
  // Among the third-ranked, position 9 has 179 hits and position 8 has 178, the two highest, so
  // they fill the extras in that order.
  EXPECT_EQ(r[18], byPosition[8][2]);
  for (int k = 0; k < 10; ++k) EXPECT_EQ(r[static_cast<std::size_t>(19 + k)], pitchers[static_cast<std::size_t>(k)]);
  for (int p : r) EXPECT_NE(p, otherLeague) << "league 2's catcher stays out of league 1";
}

// A table too small to fill the roster. Empty places must hold 0 and keep their position: the
// shortstop is still at place 9, though positions 3 to 5 have nobody.
TEST(AllStarRoster, PlacesWithoutVoteGettersStayEmptyAndTheFirstExtraIsNotRepeated) {
  VotingTable t;
  const int catcher = t.Hitter(1, 2, 100);
  const int second = t.Hitter(1, 2, 90);
  const int third = t.Hitter(1, 2, 80);  // the league's only rank-3 player
  const int shortstop = t.Hitter(2, 6, 120);
  const AllStarRoster r = ChooseAllStarRoster(t.players, t.clubs, 1);
  EXPECT_EQ(r[1], catcher);
  EXPECT_EQ(r[2], second);
  EXPECT_EQ(r[9], shortstop);
  EXPECT_EQ(r[10], 0) << "no second shortstop";
  EXPECT_EQ(r[17], third);
  EXPECT_EQ(r[18], 0) << "no other rank-3 player: the place stays empty";
  for (int k = 19; k <= 28; ++k) EXPECT_EQ(r[static_cast<std::size_t>(k)], 0);
  int seen = 0;
  // Counts the extra over the whole roster, so a second copy of him is caught in whatever place it
  // lands.
  for (int p : r) seen += p == third ? 1 : 0;
  EXPECT_EQ(seen, 1);
}

// --- the all-star league written ---

class SpecialLeagues : public ::testing::Test {
 protected:
  // The league argument picks what the fixture installs: "AL" gives the American League alone,
  // while the derived fixture passes an empty string to get both leagues of 1927.
  explicit SpecialLeagues(const char* league = "AL") : season_{"1927", league} {}
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the tests can rely on folder_ and
    // the rewritten player file.
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
    // The folder name ends in a backslash. Tests append a name to it directly, and cut the last
    // character off to get the bare spelling.
    folder_ = league::League().folders.LeagueFolder;
    // The league's replay season as its real one, so the voting has votes.
    const fs::path file = platform::ResolveCase(Host(folder_) / std::string(pl::kFileName));
    std::string bytes = *platform::ReadWholeFile(file);
    // Record n ends at n * kRecordLength, so the loop stops at the last whole record and leaves a
    // shorter tail alone.
    for (int n = 1; static_cast<std::size_t>(n) * pl::kRecordLength <= bytes.size(); ++n) {
      auto p = RecordOf<records::PlayerRecord>(bytes, pl::kRecordLength, n);
      ReplayAsReal(p);
      lf::PutRecord(bytes, pl::kRecordLength, n, p.span());
    }
    // Only the player file on disk is changed; the league in memory is not reloaded here. The
    // voting has to find the copied figures in the file.
    ASSERT_TRUE(platform::WriteFileAtomically(file, bytes));
  }
  testing::SeasonGame season_;
  std::string folder_;
};

// Both leagues of 1927: an all-star club from each.
class AllStarLeagues : public SpecialLeagues {
 protected:
  AllStarLeagues() : SpecialLeagues("") {}
};

// A season of one league: its all-star club is voted, the other league's has no one.
TEST_F(SpecialLeagues, ASeasonOfOneLeagueFillsOneAllStarClub) {
  const AllStarResult r = CreateAllStarTeams(DefaultAllStarFolder(folder_), [](const std::string&) { return true; });
  ASSERT_TRUE(r.done) << r.message;
  const auto& teams = league::League().teams.TeamTable;
  // Counts the filled places of club 1 and club 41, the all-star clubs of leagues 1 and 2. The
  // checks below ask for one full roster and one empty one without fixing which side is which.
  int filled[2] = {0, 0};
  for (int side = 0; side < 2; ++side)
    for (int place = 1; place <= kAllStarRosterPlaces; ++place)
      filled[side] += teams[static_cast<std::size_t>(side == 0 ? 1 : 41)].Get(tm::RosterRecordNumbers,
                                                                             static_cast<std::size_t>(place)) != 0;
  EXPECT_EQ(filled[0] + filled[1], kAllStarRosterPlaces);
  EXPECT_TRUE(filled[0] == 0 || filled[1] == 0);
}

// Before any game no player has a vote: a player file of empty records would not open.
TEST(AllStarVotes, ASeasonNotYetPlayedMakesNoAllStarLeague) {
  // Installs its season directly and not through the fixture, whose SetUp would copy the real
  // figures into the replay and so give the players votes.
  testing::SeasonGame season{"1927", ""};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  const std::string folder = league::League().folders.LeagueFolder;
  const AllStarResult r = CreateAllStarTeams(DefaultAllStarFolder(folder), [](const std::string&) { return true; });
  EXPECT_FALSE(r.done);
  EXPECT_NE(r.message.find("has an all-star vote yet"), std::string::npos) << r.message;
  // The refusal must come before anything is changed: the old league stays current and the target
  // folder is not there.
  EXPECT_EQ(league::League().folders.LeagueFolder, folder);
  std::error_code ec;
  EXPECT_FALSE(fs::exists(Host(DefaultAllStarFolder(folder)), ec));
}

TEST_F(AllStarLeagues, AllStarTeamsAreANewLeagueOfFreshRecordsThatBecomesCurrent) {
  // Daily lineups of the old clubs 1 and 41: the first club's go, the other's stay.
  auto& table = league::League().teams;
  namespace mg = records::manager;
  namespace lu = records::lineup;
  // Marks the first byte of three fields in the tables in memory, with a different value for each:
  // 7 for the manager record's daily lineups, 8 for the lineup record's, 'K' for the lineup names.
  // The files on disk are not touched, so finding the marks in the new league's file shows that it
  // was written from these tables.
  for (int team : {1, 41}) {
    table.ManagerTable[static_cast<std::size_t>(team)].span()[mg::DailyLineupPlayers.offset] = 7;
    table.LineupTable[static_cast<std::size_t>(team)].span()[lu::EarlyDailyLineupPlayers.offset] = 8;
    table.LineupTable[static_cast<std::size_t>(team)].span()[lu::LineupNames.offset] = 'K';
  }
  const Files before = Snapshot(Host(folder_));
  const std::string target = DefaultAllStarFolder(folder_);
  EXPECT_EQ(target, folder_ + "All Star Teams");
  int asked = 0;
  // The comma expression counts the call and then answers Yes, so a needless question shows up in
  // the count instead of stopping the build.
  const AllStarResult r = CreateAllStarTeams(target, [&](const std::string&) { return ++asked, true; });
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(asked, 0) << "a new folder is made without a question";
  EXPECT_EQ(r.folder, target + "\\");
  EXPECT_EQ(r.message, "All Star teams are located in " + target + "\\.");
  EXPECT_EQ(league::League().folders.LeagueFolder, r.folder);
  // The recent leagues count from 1, newest first: the new league moves in front and the old one
  // follows it.
  EXPECT_EQ(league::League().folders.RecentLeagues[1], r.folder);
  EXPECT_EQ(league::League().folders.RecentLeagues[2], folder_);
  // The old league's own files are as they were (the new folder sits inside it).
  EXPECT_EQ(Snapshot(Host(folder_)), before);

  const auto& teams = league::League().teams.TeamTable;
  EXPECT_EQ(platform::Trim(teams[1].Get(tm::City)), "All Stars 1");
  EXPECT_EQ(platform::Trim(teams[41].Get(tm::Abbreviation)), "AS2");
  EXPECT_EQ(teams[1].Get(tm::Year), 1927);
  EXPECT_EQ(teams[41].Get(tm::League), 2);
  EXPECT_EQ(teams[2].Get(tm::Active), 0);
  // No park of their own, written as the neutral park the load gives such a club, so the file loads clean.
  const std::string teamFile = FileOf(r.folder, tm::kFileName);
  // The park number is checked both in the file and in the loaded table, because a load that fills
  // in a missing park would hide a wrong number in the file.
  for (int club : {1, 41}) {
    EXPECT_EQ(RecordOf<records::TeamRecord>(teamFile, tm::kRecordLength, club).Get(tm::ParkNumber), 1) << club;
    EXPECT_EQ(teams[static_cast<std::size_t>(club)].Get(tm::ParkNumber), 1) << club;
  }
  const std::string players = FileOf(r.folder, pl::kFileName);
  const std::string playoffs = FileOf(r.folder, records::playoff_stats::kFileName);
  const std::string pitches = FileOf(r.folder, records::pitch_count::kFileName);
  const std::string managers = FileOf(r.folder, records::manager::kFileName);
  // Two clubs of 28 places make 56 records. This is an assertion because the loop below reads
  // records by number from these bytes.
  ASSERT_EQ(players.size(), 56 * pl::kRecordLength);
  // Fresh playoff and pitch-count records: nothing of a club loaded before.
  EXPECT_EQ(playoffs.size(), 56 * records::playoff_stats::kRecordLength);
  EXPECT_EQ(playoffs.find_first_not_of('\0'), std::string::npos);
  EXPECT_EQ(pitches.size(), 56 * records::pitch_count::kRecordLength);
  EXPECT_EQ(pitches.find_first_not_of('\0'), std::string::npos);
  int filled = 0;
  std::set<std::string> names;
  for (int place = 1; place <= kAllStarRosterPlaces; ++place) {
    // Players are numbered in roster order, club 1 first, so its place 5 holds record 5 and club
    // 41 starts at 29.
    const int number = teams[1].Get(tm::RosterRecordNumbers, static_cast<std::size_t>(place));
    if (number == 0) continue;
    ++filled;
    EXPECT_EQ(number, place) << "record numbers follow the places";
    const auto p = RecordOf<records::PlayerRecord>(players, pl::kRecordLength, number);
    EXPECT_EQ(p.Get(pl::RecordNumber), number);
    EXPECT_EQ(p.Get(pl::TeamNumber), 1);
    // The key joins both names and the age, so two namesakes of different ages would still count
    // as two players. The insertion reports false when the key is already in the set.
    EXPECT_TRUE(names.insert(p.Get(pl::FirstName) + p.Get(pl::LastName) + std::to_string(p.Get(pl::Age))).second)
        << "no player twice";
  }
  EXPECT_EQ(filled, kAllStarRosterPlaces) << "eight clubs fill every place";
  EXPECT_EQ(teams[41].Get(tm::RosterRecordNumbers, 1), kAllStarRosterPlaces + 1) << "league 2's from 29 on";
  EXPECT_EQ(teams[41].Get(tm::RosterRecordNumbers, kAllStarRosterPlaces), 2 * kAllStarRosterPlaces);
  // The first club's daily lineups are cleared in both records, the other's kept; the rest of each lineup record stays.
  const auto manager = [&](int record) { return RecordOf<records::ManagerRecord>(managers, mg::kRecordLength, record); };
  const auto first = manager(1);
  // Takes the full width of the field, not just the marked byte, so anything left over in the rest
  // of the lineups is found too.
  const std::string daily(first.span().begin() + mg::DailyLineupPlayers.offset,
                          first.span().begin() + mg::DailyLineupPlayers.offset + mg::DailyLineupPlayers.kWidth);
  EXPECT_EQ(daily.find_first_not_of('\0'), std::string::npos);
  EXPECT_EQ(manager(41).span()[mg::DailyLineupPlayers.offset], 7);
  // Lineup records share the manager file and its record length. A club's manager record has the
  // club's own number, and LineupRecordNumber gives the place of its lineup record.
  const auto lineups = [&](int team) {
    return RecordOf<records::LineupRecord>(managers, mg::kRecordLength, mg::LineupRecordNumber(team));
  };
  EXPECT_EQ(lineups(1).span()[lu::EarlyDailyLineupPlayers.offset], 0);
  // The names survive in the same record whose daily lineup was cleared, which rules out a record
  // that was blanked as a whole.
  EXPECT_EQ(lineups(1).span()[lu::LineupNames.offset], 'K');
  EXPECT_EQ(lineups(41).span()[lu::EarlyDailyLineupPlayers.offset], 8);
  EXPECT_EQ(lineups(41).span()[lu::LineupNames.offset], 'K');
  EXPECT_FALSE(FileOf(r.folder, "QVT.txt").empty()) << "the voting report";
}

TEST_F(AllStarLeagues, AllStarTargetsThatAreRefusedOrDeclinedWriteNothing) {
  const std::string target = folder_ + "Stars";
  // No question function is needed while the target folder does not exist yet.
  ASSERT_TRUE(CreateAllStarTeams(target, nullptr).done);
  // A finished build makes the new league current. The old one must be loaded again, since the
  // checks below expect folder_ to be the current league after each refusal.
  ASSERT_TRUE(league::SwitchLeague(folder_));
  const Files made = Snapshot(Host(target + "\\"));
  std::string question;
  // The lambda keeps the question's text and then answers No.
  const AllStarResult no = CreateAllStarTeams(target, [&](const std::string& q) { return question = q, false; });
  EXPECT_FALSE(no.done);
  EXPECT_EQ(question, "Directory already exists, overwrite?");
  EXPECT_EQ(no.folder, target + "\\") << "the window shows the target with its backslash";
  EXPECT_EQ(league::League().folders.LeagueFolder, folder_);
  EXPECT_EQ(Snapshot(Host(target + "\\")), made);
  struct Case {
    std::string target, message;
  };
  // Each of these is refused although the callback says Yes, so none of them can be overridden by
  // the question. The third is the current league's folder without its final backslash, which must
  // still be recognised as the same folder.
  const Case refused[] = {
      {target + "\\", target + "\\ already exists!"},  // named with its backslash, holding files
      {folder_ + "BBPLAYER", folder_ + "BBPLAYER already exists!"},
      {folder_.substr(0, folder_.size() - 1), "The all-star teams cannot be written over the current league " + folder_ + "."},
      {"", "You must enter a folder for the all-star teams!"},
  };
  for (const Case& c : refused) {
    const AllStarResult r = CreateAllStarTeams(c.target, [](const std::string&) { return true; });
    EXPECT_FALSE(r.done) << c.target;
    EXPECT_EQ(r.message, c.message);
    EXPECT_EQ(league::League().folders.LeagueFolder, folder_);
  }
  EXPECT_TRUE(CreateAllStarTeams(target, [](const std::string&) { return true; }).done) << "Yes rewrites it";
}

TEST_F(AllStarLeagues, AFailedWriteIsToldAndLeavesNoFolderAndTheLeagueCurrent) {
  const std::string target = league::SeasonsFolderPath() + "Stars1927";
  // Fails the first, second and so on up to the eighth disk write of a build. Each round must
  // leave no target folder behind, or the next one would meet an existing folder with no function
  // to ask.
  for (std::uint64_t n = 1; n <= 8; ++n) {
    platform::FailDiskWrite(n, true);
    const AllStarResult r = CreateAllStarTeams(target, nullptr);
    // Switches the failure off before the checks and the final build, which must succeed with the
    // same target.
    platform::FailDiskWrite(0);
    ASSERT_FALSE(r.done) << "write " << n;
    EXPECT_NE(r.message.find("could not be"), std::string::npos) << r.message;
    EXPECT_FALSE(fs::exists(Host(target))) << "write " << n;
    EXPECT_EQ(league::League().folders.LeagueFolder, folder_);
  }
  EXPECT_TRUE(CreateAllStarTeams(target, nullptr).done);
}

// --- the model league ---

TEST_F(SpecialLeagues, TheModelLeagueMatchesByNameHandsAndBirthYearAndOnlyReadsItsSources) {
  // The new data: three of club 1's players, one aged by four years, one by
  // five, one named twice, one on no team, and a stranger.
  const std::string oldPlayers = FileOf(folder_, pl::kFileName);
  const auto& club1 = league::League().teams.TeamTable[1];
  std::vector<records::PlayerRecord> roster;
  // Roster places can be empty, so the search runs over all 100 until five players are found whose
  // own records also name club 1.
  for (std::size_t place = 1; place <= 100 && roster.size() < 5; ++place) {
    const int number = club1.Get(tm::RosterRecordNumbers, place);
    if (number < 1) continue;
    auto p = RecordOf<records::PlayerRecord>(oldPlayers, pl::kRecordLength, number);
    if (p.Get(pl::TeamNumber) == 1) roster.push_back(p);
  }
  // The new data uses roster[0] to roster[4], so with fewer players the test must stop here.
  ASSERT_EQ(roster.size(), 5u);
  std::vector<records::PlayerRecord> data;
  // The player is passed by value, so the roster keeps the old figures. Birth year is the season
  // less the age: one year on and one year older leaves it unchanged. A man of 25 in 1927 was born
  // in 1902; with an age shift of 5 he is 30 in 1928, born in 1898, four years apart, and a shift
  // of 6 makes it five.
  auto add = [&](records::PlayerRecord p, int team, int yearShift, int ageShift) {
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
    p.Set(pl::Year, static_cast<std::int16_t>(p.Get(pl::Year) + yearShift));
    p.Set(pl::Age, static_cast<std::uint8_t>(p.Get(pl::Age) + ageShift));
    data.push_back(p);
  };
  add(roster[0], 5, 1, 1);   // 1: the same birth year, a club in the new data: available
  add(roster[1], 99, 1, 5);  // 2: four years apart: carried
  add(roster[2], 99, 1, 6);  // 3: five years apart: not
  add(roster[3], 99, 1, 1);  // 4 and 5: the same man twice: both carried
  add(roster[3], 99, 1, 1);
  add(roster[4], 0, 1, 1);   // 6: on no team at all: never matched
  // A copy of a real club 1 player under another last name. Hands and birth year still agree, so
  // only the name keeps him from being matched.
  records::PlayerRecord stranger = roster[4];
  stranger.Set(pl::LastName, "Nobody");
  add(stranger, 7, 1, 1);    // 7: stays, on no club
  const std::string source = league::SeasonsFolderPath() + "NewerData";
  // create_directories returns true only when it makes a folder, so this also checks that the data
  // folder was not there before.
  ASSERT_TRUE(fs::create_directories(platform::HostPath(source)));
  std::string bytes;
  for (std::size_t k = 0; k < data.size(); ++k) lf::PutRecord(bytes, pl::kRecordLength, static_cast<int>(k + 1), data[k].span());
  ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(source) / "BBPLAYER", bytes));
  // A club of the old league no longer in use, with its name kept.
  std::string oldClubs = FileOf(folder_, tm::kFileName);
  auto idle = RecordOf<records::TeamRecord>(oldClubs, tm::kRecordLength, 9);
  // The season has eight clubs, so record 9 should be idle. If it were in use, the check at the
  // end would not be testing a club carried over unused.
  ASSERT_NE(idle.Get(tm::Active), 1);
  idle.Set(tm::City, "Oldtown");
  lf::PutRecord(oldClubs, tm::kRecordLength, 9, idle.span());
  ASSERT_TRUE(platform::WriteFileAtomically(platform::ResolveCase(Host(folder_) / std::string(tm::kFileName)), oldClubs));
  // Both snapshots come after the test's own edits, so any later difference is the build's doing.
  const Files oldBefore = Snapshot(Host(folder_));
  const Files sourceBefore = Snapshot(platform::HostPath(source));

  ModelLeagueChoice c;
  c.oldFolder = folder_;
  c.sourceFolder = source;
  c.newFolder = league::SeasonsFolderPath() + "Model1928";
  const ModelLeagueResult r = BuildModelLeague(c, nullptr);
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(r.teams, 8);
  EXPECT_EQ(r.players, 7);
  // Records 1, 2, 4 and 5 are carried. All seven players of the data folder are kept in the new
  // file, matched or not.
  EXPECT_EQ(r.carried, 4);
  EXPECT_EQ(Snapshot(Host(folder_)), oldBefore) << "the old league is only read";
  EXPECT_EQ(Snapshot(platform::HostPath(source)), sourceBefore) << "the data folder is only read";
  EXPECT_EQ(league::League().folders.LeagueFolder, c.newFolder + "\\");
  EXPECT_EQ(league::League().folders.RecentLeagues[1], c.newFolder + "\\");

  const auto& teams = league::League().teams.TeamTable;
  EXPECT_EQ(teams[1].Get(tm::Year), 1928);
  EXPECT_EQ(teams[1].Get(tm::City), club1.Get(tm::City));
  std::vector<int> places;
  for (std::size_t p = 1; p <= 100; ++p)
    if (const int n = teams[1].Get(tm::RosterRecordNumbers, p); n != 0) places.push_back(n);
  // The carried players fill club 1's roster in record order, and no other place holds a number.
  // The man named twice takes two places.
  EXPECT_EQ(places, (std::vector<int>{1, 2, 4, 5}));
  const std::string built = FileOf(r.folder, pl::kFileName);
  // Indexed by record number, with slot 0 unused. Record 3 stays on 99 as unmatched, record 6
  // keeps its 0, and the stranger, record 7, goes from club 7 to 99.
  const int expectedTeams[] = {0, 1, 1, 99, 1, 1, 0, 99};
  for (int k = 1; k <= 7; ++k) {
    const auto p = RecordOf<records::PlayerRecord>(built, pl::kRecordLength, k);
    EXPECT_EQ(p.Get(pl::TeamNumber), expectedTeams[k]) << "record " << k;
    // Lineup and rotation places belong to the season the data came from, so they must be zero in
    // the new league.
    EXPECT_EQ(p.Get(pl::SavedLineupPosition, 1), 0);
    EXPECT_EQ(p.Get(pl::RotationSlot), 0);
  }
  // None of these clubs' players are in the new data, so the old record numbers must not remain in
  // their rosters.
  for (int t = 2; t <= 8; ++t) EXPECT_EQ(teams[static_cast<std::size_t>(t)].Get(tm::RosterRecordNumbers, 1), 0) << t;
  // A club not in use is carried as the old league holds it.
  EXPECT_EQ(RecordOf<records::TeamRecord>(FileOf(r.folder, tm::kFileName), tm::kRecordLength, 9).Get(tm::City),
            idle.Get(tm::City));
}

TEST_F(SpecialLeagues, TheModelLeagueRefusesMissingAndOverlappingFoldersAndAsksBeforeOverwriting) {
  const ModelLeagueChoice defaults = DefaultModelLeagueChoice();
  EXPECT_EQ(defaults.oldFolder, folder_);
  EXPECT_EQ(defaults.newFolder, league::SeasonsFolderPath() + "New Folder");
  struct Case {
    std::string oldFolder, source, target, message;
  };
  const std::string seasons = league::SeasonsFolderPath();
  // The second case gives a single blank as the data folder, which counts as not specified. The
  // last one names the old league's own folder as the target.
  const Case refused[] = {
      {"", seasons, seasons + "X", "You must specify an 'Original' folder for the new league file!"},
      {folder_, " ", seasons + "X", "You must specify a folder to obtain data from!"},
      {folder_, seasons, "", "You must specify a folder for the new league file!"},
      {folder_, seasons, folder_, "The new league folder " + folder_ + " must differ from the original league and the data folder."},
  };
  for (const Case& c : refused) {
    // Passing no question function shows that these refusals are reached without asking anything.
    const ModelLeagueResult r = BuildModelLeague({c.oldFolder, c.source, c.target}, nullptr);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.message, c.message);
  }
  // A folder holding files: No leaves it alone.
  const std::string target = seasons + "Held";
  ASSERT_TRUE(fs::create_directories(platform::HostPath(target)));
  ASSERT_TRUE(platform::WriteFileAtomically(platform::HostPath(target) / "notes.txt", "mine"));
  std::string question;
  // The old league also serves as the data folder here. That pairing is accepted, since the build
  // gets as far as the question about the target.
  const ModelLeagueResult no = BuildModelLeague({folder_, folder_, target}, [&](const std::string& q) {
    question = q;
    return false;
  });
  EXPECT_FALSE(no.done);
  EXPECT_EQ(question, target + "\\ already exists, overwrite?");
  // One file means that notes.txt is still alone in the folder and the declined build added
  // nothing.
  EXPECT_EQ(Snapshot(platform::HostPath(target)).size(), 1u);
  EXPECT_EQ(league::League().folders.LeagueFolder, folder_);
}

}  // namespace
}  // namespace halvar::maintenance
