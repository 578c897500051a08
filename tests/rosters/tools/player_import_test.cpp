// The player import from another league folder: the candidates' classing,
// filters and rows, and the import into a club or the free agents (the
// source only read, a pick beyond the open places refused first, one
// commit that a failed write leaves before or after).
#include "rosters/tools/player_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "platform/file_transaction.h"
#include "formulas/random.h"
#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "support/fixture_league.h"

namespace halvar::rosters::tools {
namespace {

namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;
using testing::FixtureLeague;

// Sets games by position on the first fielding line. Games pitched go to the pitching line
// instead, not to fielding at position 1, so the tests can tell the two sources apart.
PlayerRecord Fielder(std::initializer_list<std::pair<int, int>> games, int pitched = 0) {
  PlayerRecord p;
  for (auto [pos, g] : games) p.Fielding(pos, 1).Set(fl::Games, g);
  p.Pitching(1).Set(pl::Games, pitched);
  return p;
}

TEST(ImportCandidates, PrimaryPositionTiesGoLowAndNoGameIsDh) {
  // Without any game the two functions part: the classing falls back to 1, the row to 10, the
  // designated hitter.
  EXPECT_EQ(ClassingPosition(Fielder({})), 1);
  EXPECT_EQ(RowPosition(Fielder({})), 10);
  EXPECT_EQ(ClassingPosition(Fielder({{3, 20}, {7, 20}}, 5)), 3);
  // Position 6 is given first and 4 still wins, so a tie is settled by the number and not by the
  // order of entry.
  EXPECT_EQ(RowPosition(Fielder({{6, 12}, {4, 12}})), 4);
  // Nine games pitched tie with nine in center field, and the lower number 1 wins.
  EXPECT_EQ(ClassingPosition(Fielder({{8, 9}}, 9)), 1) << "pitching games count at position 1";
}

TEST(ImportCandidates, Filters) {
  ImportSource s;
  // Large enough for the club number 3 used below; as with the players, element 0 is not a real
  // entry.
  s.teams.resize(81);
  s.teams[3].Set(team::Abbreviation, "PEL");
  s.players.resize(5);
  const struct {
    int team, year;
    const char* original;
  } made[] = {{3, 1950, "HAR"}, {103, 1955, "PEL"}, {99, 1960, "OSK"}, {3, 1962, "   "}};
  // Entry i becomes record i + 1, so the lists expected below are record numbers from 1 to 4.
  for (int i = 0; i < 4; ++i) {
    s.players[static_cast<std::size_t>(i + 1)].Set(player::TeamNumber, made[i].team);
    s.players[static_cast<std::size_t>(i + 1)].Set(player::Year, made[i].year);
    s.players[static_cast<std::size_t>(i + 1)].Set(player::OriginalTeam, made[i].original);
  }
  // Record 4 gets fielding games at position 1 and none on the pitching line, which shows which of
  // the two the position filter reads.
  s.players[4].Fielding(1, 1).Set(fl::Games, 2);
  const std::vector<int> all = {1, 2, 3, 4};
  // Each default means no restriction, so a case names only the filter it is about.
  auto f = [](ImportListing listing, int club = 0, const char* abbreviation = "", const char* first = "",
              const char* last = "", int position = 0) {
    return ImportFilters{listing, club, abbreviation, first, last, position};
  };
  // Club 3 does not take in team number 103. The abbreviation is trimmed and compared without
  // case: " pel " finds records 1 and 4 through their present club and record 2 through his
  // original one. Years use the digits in front, so "1960x" is 1960, and "abc" or "0" sets no
  // limit.
  const struct {
    const char* name;
    ImportFilters f;
    std::vector<int> listed;
  } cases[] = {
      {"team 3 exactly", f(ImportListing::Teams, 3), {1, 4}},
      {"all players", f(ImportListing::AllPlayers), {1, 2, 3, 4}},
      {"free agents", f(ImportListing::FreeAgents), {3}},
      {"abbreviation: original or present club", f(ImportListing::AllPlayers, 0, " pel "), {1, 2, 4}},
      {"years inclusive", f(ImportListing::AllPlayers, 0, "", "1955", "1960x"), {2, 3}},
      {"a year box of text sets no limit", f(ImportListing::AllPlayers, 0, "", "abc", "0"), {1, 2, 3, 4}},
      {"P filters on fielding games at pitcher", f(ImportListing::AllPlayers, 0, "", "", "", 1), {4}},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterCandidates(s, all, c.f), c.listed) << c.name;
  // Filtering also writes the chosen position to the shared game state. The last case filters on
  // position 1, so that value must remain after the loop.
  EXPECT_EQ(league::Game().FieldingPosition, 1) << "the position filtered on is the one other displays show";
}

TEST(ImportCandidates, Rows) {
  // Indexed by position number, which is why a placeholder stands at 0: position 6 finds "SS" and
  // 10 finds "DH".
  const std::vector<std::string> names = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  PlayerRecord b = Fielder({{6, 100}});
  b.Set(player::LastName, "Quintrandellama");  // the whole field: the row cuts it
  b.Set(player::FirstName, "Arvel");
  b.RealBattingTotals().Set(bl::AtBats, 500);
  b.RealBattingTotals().Set(bl::Hits, 149);
  b.RealBattingTotals().Set(bl::HomeRuns, 12);
  b.RealBattingTotals().Set(bl::RunsBattedIn, 80);
  // The name takes 20 characters: 15 of the last name, the comma and blank, and just 3 of "Arvel".
  // The average is 149 / 500 = .298.
  EXPECT_EQ(BatterRow(b, names), "SS Quintrandellama, Arv 500  .298 12  80");
  PlayerRecord p;
  p.Set(player::LastName, "Moskby");
  p.Set(player::FirstName, "Tavin");
  p.Pitching(1).Set(pl::Games, 1);
  p.Pitching(1).Set(pl::OutsPitched, 1);
  p.Pitching(1).Set(pl::EarnedRuns, 4);
  // One out shows as 0.1 innings. The ERA is 4 runs * 27 / 1 out = 108.00, of which the column
  // keeps "08.00".
  EXPECT_EQ(PitcherRow(p), "P  Moskby, Tavin          1   0.1  0  0  0 08.00") << "an ERA past 99.99 keeps its last five";
}

// Sets up a league and a source folder beside it. All of this happens in the constructor and not
// in SetUp, so tests that need several leagues can build a derived object themselves and have it
// ready at once.
class PlayerImportTest : public ::testing::Test {
 public:
  PlayerImportTest() {
    // Real runs given, so the load draws no estimate of them.
    for (int n = 1; n <= FixtureLeague::kPlayerCount; ++n)
      league.Player(n).BattingExtra(1).Set(records::batting_extras::Runs, 20 + n);
    // Written after the runs are set, because the source folder below is copied from these files.
    league.Write();
    // Puts the same clubs in the table in memory, so that memory and files agree on the rosters
    // when an import starts.
    for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);
    // The source: a copy of the fixture's files in a folder of its own.
    source = FixtureLeague::File(player::kFileName).parent_path().parent_path() / "Source League";
    std::filesystem::create_directories(source);
    // Only the player and team files are copied, which is enough to read the candidates; loading a
    // whole source club needs more files, and that test copies them itself.
    for (std::string_view word : {player::kFileName, team::kFileName})
      EXPECT_TRUE(platform::WriteFileAtomically(source / std::string(word), FixtureLeague::Contents(word)));
  }
  // The bytes of both source files, compared before and after an import. A file that cannot be
  // read counts as empty, so its disappearance would show as a difference.
  std::string SourceFiles() const {
    return platform::ReadWholeFile(source / std::string(player::kFileName)).value_or("") +
           platform::ReadWholeFile(source / std::string(team::kFileName)).value_or("");
  }
  // Joins the five league files into one string, so that a single comparison covers the whole
  // import and a change in any one of them shows.
  static std::string Files() {
    std::string all;
    for (std::string_view word : {team::kFileName, player::kFileName, records::player_extra::kFileName,
                                  records::playoff_stats::kFileName, records::pitch_count::kFileName})
      all += FixtureLeague::Contents(word) + "|";
    return all;
  }
  // Reads the roster place from the team file, not from the table in memory, and so proves what
  // was stored.
  static int Entry(int club, int place) {
    return FixtureLeague::ReadRecord<records::TeamRecord>(team::kFileName, club)
        .Get(team::RosterRecordNumbers, static_cast<std::size_t>(place));
  }
  FixtureLeague league;
  std::filesystem::path source;
};

TEST_F(PlayerImportTest, IntoAClubsLowestEmptyPlacesPitcherFirst) {
  // The fixture's extra records carry figures: the new ones must not inherit any.
  const ImportSource s = ReadImportSource(source);
  ASSERT_TRUE(s.error.empty());
  const std::string before = SourceFiles();
  // Record 7 of club 2 chosen as pitcher and batter, record 1 as pitcher.
  const PlayerImportOutcome out = ImportChosenPlayers(s, {7, 1, 7}, 1);
  ASSERT_TRUE(out.done) << out.message;
  EXPECT_EQ(out.message, "3 Players Imported!");
  // The fixture has 14 players, so new records are numbered from 15, in the order of the picks 7,
  // 1, 7.
  EXPECT_EQ(out.newRecords, (std::vector<int>{15, 16, 17}));
  // Places 1 to 5 are taken, so the three copies go to 6, 7 and 8.
  EXPECT_EQ(Entry(1, 6), 15);
  EXPECT_EQ(Entry(1, 7), 16);
  // Ticked in both lists, he comes twice, as two records.
  EXPECT_EQ(Entry(1, 8), 17);
  EXPECT_EQ(FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, 17).Get(player::LastName),
            league.Player(7).Get(player::LastName));
  const auto first = FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, 15);
  // The copy must take the importing league's numbers: his source record still says club 2 and
  // record 7, and keeping those would tie him to another player's record.
  EXPECT_EQ(first.Get(player::TeamNumber), 1);
  EXPECT_EQ(first.Get(player::RecordNumber), 15);
  EXPECT_EQ(first.Get(player::LastName), league.Player(7).Get(player::LastName));
  // Equal to a newly made record in every byte, so no figure has come along from the fixture's
  // extra records.
  EXPECT_EQ(FixtureLeague::ReadRecord<records::PlayerExtraRecord>(records::player_extra::kFileName, 15).bytes,
            records::PlayerExtraRecord{}.bytes);
  EXPECT_EQ(SourceFiles(), before) << "the source is only read";
}

TEST_F(PlayerImportTest, ATrailingPartOfARecordCountsFromFourFifths) {
  const std::string whole = FixtureLeague::Contents(player::kFileName);
  // The whole records in the file; the partial one added below would have the next number.
  const int records = static_cast<int>(whole.size() / player::kRecordLength);
  PlayerRecord tail;
  tail.Set(player::LastName, "Tailend");
  tail.Set(player::FirstName, "Ona");
  tail.Set(player::TeamNumber, 99);
  tail.Set(player::Year, 1927);
  // The limit is exact to the byte: 239 trailing bytes are ignored and 240 make one more record.
  const std::pair<std::size_t, bool> cases[] = {{239, false}, {240, true}};
  for (const auto& [bytes, counted] : cases) {
    const std::string file = whole + std::string(reinterpret_cast<const char*>(tail.bytes.data()), bytes);
    // Replaces the file on each pass, so the second tail is added to the whole records and not to
    // the first tail.
    ASSERT_TRUE(platform::WriteFileAtomically(source / std::string(player::kFileName), file));
    const ImportSource s = ReadImportSource(source);
    // One element more than there are records, because element 0 is unused: with 14 whole records
    // the size is 15, or 16 when the tail counts.
    EXPECT_EQ(s.players.size(), static_cast<std::size_t>(records + (counted ? 2 : 1))) << bytes;
    // When it counts, the tail must also appear among the batters, exactly once, under the number
    // after the last whole record.
    EXPECT_EQ(std::count(s.batters.begin(), s.batters.end(), records + 1), counted ? 1 : 0) << bytes;
  }
}

// The league's own player file ending in a part record: an imported player's
// number counts it from a fifth of a record on.
TEST(PlayerImportNumbers, APartRecordOfTheLeaguesFileCountsFromAFifth) {
  // The second figure is how far the new number lies past the fixture's 14 players: 15 with up to
  // 239 extra bytes, 16 from 240 on, where the partial record uses up number 15.
  const struct {
    int extraBytes, past;
  } cases[] = {{0, 1}, {239, 1}, {240, 2}, {1199, 2}};
  // A local type makes it possible to build one new league per case inside a plain test. TestBody
  // is pure virtual in googletest's base class and needs a body before an object can be made.
  struct Run : PlayerImportTest {
    void TestBody() override {}
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extraBytes);
    Run t;
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before the import reads it. The source was copied earlier, in the constructor, and
    // keeps whole records only.
    std::ofstream(FixtureLeague::File(player::kFileName), std::ios::binary | std::ios::app)
        << std::string(static_cast<std::size_t>(c.extraBytes), '\0');
    const PlayerImportOutcome out = ImportChosenPlayers(ReadImportSource(t.source), {3}, kImportFreeAgents);
    ASSERT_TRUE(out.done) << out.message;
    EXPECT_EQ(out.newRecords, (std::vector<int>{FixtureLeague::kPlayerCount + c.past}));
  }
}

TEST_F(PlayerImportTest, IntoTheFreeAgentsChangesNoClub) {
  const std::string teams = FixtureLeague::Contents(team::kFileName);
  // The three files that accompany the player file are recorded before the import, to show that a
  // free agent gets no entry in them.
  std::string sides;
  for (std::string_view word : {records::player_extra::kFileName, records::playoff_stats::kFileName,
                                records::pitch_count::kFileName})
    sides += FixtureLeague::Contents(word) + "|";
  const PlayerImportOutcome out = ImportChosenPlayers(ReadImportSource(source), {3}, kImportFreeAgents);
  ASSERT_TRUE(out.done);
  EXPECT_EQ(out.message, "1 Player Imported!");
  // Team number 99 is the free-agent pool; the source club's number must not be carried over.
  EXPECT_EQ(FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, 15).Get(player::TeamNumber), 99);
  EXPECT_EQ(FixtureLeague::Contents(team::kFileName), teams);
  std::string sidesAfter;
  for (std::string_view word : {records::player_extra::kFileName, records::playoff_stats::kFileName,
                                records::pitch_count::kFileName})
    sidesAfter += FixtureLeague::Contents(word) + "|";
  EXPECT_EQ(sidesAfter, sides) << "the appended player record is the whole import";
}

// A source team clicked is loaded into team slot 2 from the source folder;
// the current league's folder, teams and that club number's manager and
// lineup records are its own again afterwards.
TEST_F(PlayerImportTest, ASourceTeamLoadsIntoSlotTwo) {
  const std::filesystem::path own = FixtureLeague::File(player::kFileName).parent_path();
  // A club load needs the other league files as well. Journal and lock files stay behind, as they
  // belong to the running league and not to its data. Overwriting is needed because the
  // constructor has already copied two of the files.
  for (const auto& f : std::filesystem::directory_iterator(own))
    if (f.is_regular_file() && f.path().extension() != ".jnl" && f.path().extension() != ".lock")
      std::filesystem::copy_file(f.path(), source / f.path().filename(), std::filesystem::copy_options::overwrite_existing);
  // The source's club 2 differs from the current league's in a player's name and its manager record.
  PlayerRecord renamed = league.Player(7);
  // Record 7 plays for club 2, so this name in slot 2 can only have come from the source folder.
  renamed.Set(player::LastName, "Elsewhere");
  {
    // The inner block closes the file before the club is loaded from it.
    platform::RecordFile f(source / std::string(player::kFileName), player::kRecordLength);
    ASSERT_TRUE(f.Write(7, renamed.span()));
  }
  records::ManagerRecord foreign = league::League().teams.ManagerTable[2];
  // Adding one always gives a different byte, even from 255, which becomes 0. If the source's
  // manager record stayed in memory, the comparison at the end would show it.
  foreign.bytes[10] = static_cast<std::uint8_t>(foreign.bytes[10] + 1);
  {
    platform::RecordFile f(source / std::string(records::manager::kFileName), records::manager::kRecordLength);
    ASSERT_TRUE(f.Write(records::manager::ManagerRecordNumber(2), foreign.span()));
  }
  std::string folder = league::League().folders.LeagueFolder;
  const std::string kept = folder;
  // Drops the closing separator and then swaps the last folder name, so "A\League\" becomes
  // "A\Source League". The stored folder has to end in a separator for this to work; the next
  // check confirms that the result is the source folder.
  folder.pop_back();
  folder = folder.substr(0, folder.rfind('\\') + 1) + "Source League";
  ASSERT_EQ(platform::HostPath(folder), source);
  // Copies, not references: the load passes through the shared tables, and a reference would
  // follow the change it is meant to detect.
  const records::TeamRecord team2 = league::League().teams.TeamTable[2];
  const records::ManagerRecord manager2 = league::League().teams.ManagerTable[2];
  const std::string files = Files();
  ASSERT_TRUE(LoadImportSourceTeam(folder, 2));
  // The index is the slot and the value the club; both happen to be 2 here.
  EXPECT_EQ(league::Game().SideTeamNumber[2], 2);
  // Searches all 100 places, so the test does not depend on where the load puts him.
  bool found = false;
  for (int place = 1; place <= 100; ++place)
    found = found || platform::Trim(FixtureLeague::Loaded(place, 2).Get(player::LastName)) == "Elsewhere";
  EXPECT_TRUE(found) << "slot 2 holds the source's club";
  EXPECT_EQ(league::League().folders.LeagueFolder, kept);
  EXPECT_EQ(league::League().teams.TeamTable[2].bytes, team2.bytes);
  EXPECT_EQ(league::League().teams.ManagerTable[2].bytes, manager2.bytes);
  EXPECT_EQ(Files(), files) << "the current league is only read";
}

TEST_F(PlayerImportTest, MorePicksThanEmptyPlacesAreRefusedFirst) {
  // Fills places 6 to 99 and leaves only place 100 open, one fewer than the two picks below.
  for (int p = 6; p <= 99; ++p) league.Roster(1, p, 14);
  // The constructor has already written the league, so the fuller roster must go to the file
  // again, and to the table in memory just after.
  league.Write();
  league::League().teams.TeamTable[1] = league.Team(1);
  const std::string before = Files();
  const PlayerImportOutcome out = ImportChosenPlayers(ReadImportSource(source), {1, 2}, 1);
  EXPECT_FALSE(out.done);
  EXPECT_EQ(out.message, "Harrowgate has 1 open roster place; 2 players were chosen. Nothing was imported.");
  // The check comes before any write: not even the one player who would have fitted is imported.
  EXPECT_EQ(Files(), before);
}

TEST(PlayerImportCommit, CutOffAtAnyWriteLeavesTheFilesBeforeOrAfter) {
  // A fresh league for each run, as the program finds it.
  struct Run : PlayerImportTest {
    void TestBody() override {}
  };
  std::string before, after;
  {
    // An uncut import supplies both reference states; its league ends with this block, before the
    // loop builds others.
    Run r;
    before = Run::Files();
    // The same seed goes before each import, so that any random draws repeat; otherwise a
    // completed run could differ from the reference for reasons unrelated to the cut-off.
    formulas::SeedRandom(7);
    ASSERT_TRUE(ImportChosenPlayers(ReadImportSource(r.source), {7, 1}, 1).done);
    after = Run::Files();
  }
  bool reachedTheEnd = false;
  for (std::uint64_t n = 1; !reachedTheEnd && n < 200; ++n) {
    SCOPED_TRACE("failed write " + std::to_string(n));
    Run r;
    const ImportSource s = ReadImportSource(r.source);
    formulas::SeedRandom(7);
    // Counting starts after the league is built and the source read, so that write 1 is the
    // import's first.
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    ImportChosenPlayers(s, {7, 1}, 1);
    // Fewer writes than n means the import finished undisturbed and every one of its writes has
    // had its turn. Read before the replay, which may write too.
    reachedTheEnd = platform::DiskWriteCount() < n;
    platform::FailDiskWrite(0);
    // The journal is closed and then replayed, which finishes or drops the interrupted commit
    // before the files are compared.
    platform::CloseFileJournal();
    league::ReplayPostingJournal();
    const std::string now = Run::Files();
    // All five files are judged together: a player appended without his place in the club's roster
    // matches neither state.
    EXPECT_TRUE(now == before || now == after);
  }
  EXPECT_TRUE(reachedTheEnd);
}

}  // namespace
}  // namespace halvar::rosters::tools
