// The historical league's seasons from a fixture of its seven files: two clubs
// in 1934, built, rated, scheduled and played a day.
#include "devtools/imports/historical_league.h"

#include <gtest/gtest.h>

#include <tuple>

#include "devtools/imports/imports_fixture.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/ratings/frame.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"

namespace halvar::devtools::imports {
namespace {

namespace pr = records::player;
namespace tm = records::team;
namespace bl = records::batting_line;
using records::PlayerRecord;

// Pads with empty fields, or cuts, to exactly `count` fields, so a test names only the leading
// columns it needs. Fields({"a", "b"}, 4) gives "a,b,,\n". Nothing is quoted, so a comma inside a
// value would shift every later column.
std::string Fields(std::vector<std::string> given, int count) {
  given.resize(static_cast<std::size_t>(count));
  std::string row;
  for (std::size_t i = 0; i < given.size(); ++i) row += (i ? "," : "") + given[i];
  return row + "\n";
}

// Holds the seven files as strings that a test may edit. SetUp writes the standard set to disk,
// and an edit reaches the import tool only after another WriteFiles().
class HistoricalLeagueTest : public test::ImportsTest {
 protected:
  void SetUp() override {
    ImportsTest::SetUp();
    dir_ = drive.Root() / "league5";
    std::filesystem::create_directories(dir_);
    // The tools read through a drive-letter path, so the temporary folder is mapped to S: and the
    // global folder name pointed there. TearDown has to put the global back, or later tests in the
    // same process would read this folder.
    platform::MapDrive("S:", dir_);
    HistoricalLeagueFolder = "S:\\";
    WriteAll();
  }
  void TearDown() override {
    ImportsTest::TearDown();
    HistoricalLeagueFolder = kDefaultHistoricalLeagueFolder;
  }
  // Opening the stream truncates the old file, so writing again replaces it. Binary mode keeps the
  // row ends as a bare "\n" on every platform.
  void Write(const char* name, const std::string& text) { std::ofstream(dir_ / name, std::ios::binary) << text; }

  // Two clubs of one league in 1934, eleven players each (two pitchers).
  void WriteAll() {
    // Each text opens with a header row of the full column count, with only its first names filled
    // in.
    teams = Fields({"yearID", "lgID"}, 53);
    // Fields 9 and 10 are the wins and losses: 30 + 20 gives CAR 50 decisions and 25 + 20 gives
    // TOL 45, well above the 7 of the row that makes no club.
    for (const auto& [code, name, wins] : {std::tuple{"CAR", "Carrow", "30"}, std::tuple{"TOL", "Tolbury", "25"}}) {
      std::vector<std::string> f(53);
      f[0] = "1934", f[1] = "NNL", f[3] = code, f[9] = wins, f[10] = "20", f[25] = name;
      teams += Fields(f, 53);
    }
    teams += Fields({"1934", "NNL", "", "SHO", "", "", "", "", "", "3", "4"}, 53);  // 7 decisions: no club
    master = Fields({"x", "playerID"}, 77);
    batting = Fields({"playerID", "yearID"}, 19);
    pitching = Fields({"playerID", "yearID"}, 29);
    fielding = Fields({"playerID", "yearID"}, 17);
    // One text for each player k. The last, "c ", is lower case with a trailing blank, to show
    // that a position is still recognised when written that way.
    const char* positions[] = {"P", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "c "};
    for (const char* code : {"CAR", "TOL"}) {
      for (int k = 0; k < 11; ++k) {
        // Ids run CAR0 to CAR10, then TOL0 to TOL10. The tests rely on this order: CARk becomes
        // player record k + 1 and TOLk record k + 12.
        const std::string id = std::string(code) + std::to_string(k);
        std::vector<std::string> m(77);
        // Only player 5 of each club has "B" in field 24. The built record shows it as "S", and
        // the switch hitter list must find just these two men.
        m[1] = id, m[14] = "First" + std::to_string(k), m[15] = std::string("Of") + code, m[24] = k == 5 ? "B" : "R",
        m[25] = "R";
        master += Fields(m, 77);
        std::vector<std::string> b(19);
        b[0] = id, b[1] = "1934", b[3] = code, b[5] = "40", b[7] = k < 2 ? "30" : "150", b[8] = k < 2 ? "5" : "45",
        b[9] = "8", b[10] = "2", b[11] = "3", b[12] = "20", b[13] = "18", b[14] = "12", b[15] = "1", b[16] = "2",
        b[17] = k == 3 ? "3" : "0";
        // Player 3, the only one with steals, gets 200 at bats, a round total against which the
        // split lines are checked later.
        if (k == 3) b[7] = "200";
        batting += Fields(b, 19);
        // Only players 0 and 1 have pitching rows. The correction test depends on this to tell
        // pitchers from the rest.
        if (k < 2) {
          std::vector<std::string> p(29);
          p[0] = id, p[1] = "1934", p[3] = code, p[5] = "8", p[6] = "6", p[7] = "1", p[8] = "20", p[9] = "15",
          p[10] = "9", p[11] = "1", p[12] = "390", p[13] = "560", p[14] = "500", p[15] = "130", p[16] = "20",
          p[17] = "5", p[18] = "8", p[19] = "60", p[20] = "50", p[21] = "45", p[22] = "70", p[23] = "4", p[25] = "3";
          pitching += Fields(p, 29);
        }
        std::vector<std::string> f(17);
        f[0] = id, f[1] = "1934", f[3] = code, f[5] = positions[k], f[6] = "35", f[9] = "60", f[10] = "40",
        f[11] = "4", f[12] = "6", f[13] = "5";
        fielding += Fields(f, 17);
      }
      // Gives player 3 a second fielding row beside his "1B" one. "PH" maps to position 0, so the
      // import has to accept the row rather than refuse it as an unknown position.
      std::vector<std::string> ph(17);
      ph[0] = std::string(code) + "3", ph[1] = "1934", ph[3] = code, ph[5] = "PH", ph[6] = "3";
      fielding += Fields(ph, 17);
    }
    fielding += Fields({"ghost", "1934", "", "CAR", "", "SS", "10"}, 17);  // no master row: skipped
    // CAR2 has a master row, so his name becomes the manager's name, "First2 OfCAR". The manager
    // given for TOL has no master row, and the import must still succeed.
    managers = Fields({"playerID", "yearID", "teamID"}, 12) + Fields({"CAR2", "1934", "CAR"}, 12) +
               Fields({"nobody", "1934", "TOL"}, 12);
    schedule.clear();
    const char* games[][2] = {{"CAR", "TOL"}, {"TOL", "CAR"}, {"CAR", "TOL"}, {"TOL", "CAR"}};
    const char* dates[] = {"5/6/1934", "5/6/1934", "5/7/1934", "10/12/1934"};
    // Games 0 and 1 share a date and differ in the game number of field 2 and in which club is at
    // home, so both must survive while the exact repeats are dropped: 8 rows give 4 games.
    for (int g = 0; g < 4; ++g) {
      const std::string row = Fields({"1934", dates[g], g == 1 ? "2" : "1", games[g][0], games[g][1]}, 16);
      schedule += row + row;  // each game twice; the second of each pair is passed over
    }
    WriteFiles();
  }
  // Rewrites all seven files from the strings, which also undoes whatever an earlier case left on
  // disk.
  void WriteFiles() {
    Write("Negro-League-Teams.csv", teams);
    Write("Negro-League-Master.csv", master);
    Write("Negro-League-Batting.csv", batting);
    Write("Negro-League-Pitching.csv", pitching);
    Write("Negro-League-Fielding.csv", fielding);
    Write("Negro-League-Managers.csv", managers);
    Write("Negro-League-Schedule.csv", schedule);
  }
  static std::filesystem::path SeasonHost(int year) { return platform::HostPath(HistoricalSeasonFolder(year)); }
  // Reads the season's player file into a vector whose element 0 is a blank placeholder, so an
  // index equals the record number. A missing file gives a vector of size 1, and a partial record
  // at the end is ignored.
  static std::vector<PlayerRecord> Players(int year) {
    const auto image = platform::ReadWholeFile(SeasonHost(year) / "BBPLAYER").value_or("");
    std::vector<PlayerRecord> players(1);
    for (std::size_t at = 0; at + pr::kRecordLength <= image.size(); at += pr::kRecordLength) {
      PlayerRecord p;
      std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(at), p.bytes.size(), p.bytes.begin());
      players.push_back(p);
    }
    return players;
  }

  std::filesystem::path dir_;

 public:
  // Public because the malformed-file test forms pointers such as &HistoricalLeagueTest::batting
  // from a derived class, which C++ does not allow for protected members named through the base.
  std::string teams, master, batting, pitching, fielding, managers, schedule;
};

// 0 marks a text that is known but is no fielding position, and -1 one that is unknown. The
// difference matters: a "PH" row is accepted, while a "DH" row stops the whole import.
TEST_F(HistoricalLeagueTest, PositionTextsGiveTheirPositions) {
  struct Case { const char* text; int position; };
  for (Case c : {Case{"CF", 8}, Case{"C", 2}, Case{"c ", 2}, Case{"P", 1}, Case{"1B", 3}, Case{"SS", 6},
                 Case{"RF", 9}, Case{"PH", 0}, Case{"PR", 0}, Case{"DH", -1}, Case{"", -1}})
    EXPECT_EQ(HistoricalPosition(c.text), c.position) << c.text;
}

TEST_F(HistoricalLeagueTest, TwoClubsAreBuiltRatedScheduledAndPlayADay) {
  // create_directories returns false when the folder already exists, so the second check keeps
  // that from counting as a failure.
  ASSERT_TRUE(std::filesystem::create_directories(platform::HostPath(league::SeasonsFolderPath())) ||
              std::filesystem::is_directory(platform::HostPath(league::SeasonsFolderPath())));
  ASSERT_EQ(HistoricalLeagueImportTool({}, out), 0) << out.Last();
  EXPECT_EQ(out.questions.front(), "Done Loading Data! Create Seasons?");
  EXPECT_EQ(out.Last(), "Finished Creating Negro League Seasons!");
  EXPECT_EQ(out.hidden, 1) << "the import window hides once the seasons are built";

  const auto players = Players(1934);
  // 2 clubs of 11 players make 22 records, plus the placeholder at index 0.
  ASSERT_EQ(players.size(), 23u);
  const PlayerRecord& stealer = players[4];  // CAR3: 3 steals in 200 at bats
  EXPECT_EQ(stealer.BattingExtra(1).Get(records::batting_extras::CaughtStealing), 2);
  EXPECT_EQ(stealer.Get(pr::TeamNumber), 1);
  EXPECT_EQ(stealer.Get(pr::League), kHistoricalLeague);
  EXPECT_EQ(players[6].Get(pr::Bats), "S");  // "B" in the master file
  EXPECT_EQ(players[1].Pitching(1).Get(records::pitching_line::OutsPitched), 390);
  EXPECT_GT(players[11].Fielding(2, 1).Get(records::fielding_line::Games), 0);  // "c " is a catcher
  // The limit of 8 is checked at all nine positions for every player, not just at those he has
  // fielding rows for.
  for (std::size_t i = 1; i < players.size(); ++i)
    for (int pos = 1; pos <= 9; ++pos) EXPECT_LE(players[i].Get(pr::RangeRating, pos), 8) << i;
  // The lines are split against left- and right-handers by the clubs' pass.
  EXPECT_GT(stealer.Batting(4).Get(bl::AtBats), 0);
  // The two shares must add up to the 200 at bats of the file, so the split neither loses nor
  // invents any.
  EXPECT_EQ(stealer.Batting(1).Get(bl::AtBats) + stealer.Batting(4).Get(bl::AtBats), 200);

  // The clubs and the schedule; the league open before stays open.
  EXPECT_NE(league::League().folders.LeagueFolder, HistoricalSeasonFolder(1934));
  // Opening the season has to come after the check above, which shows that the import itself did
  // not leave the new season open.
  ASSERT_TRUE(league::SwitchLeague(HistoricalSeasonFolder(1934)));
  const auto& t = league::League().teams.TeamTable;
  EXPECT_EQ(platform::Trim(t[1].Get(tm::Abbreviation)), "CAR");
  EXPECT_EQ(platform::Trim(t[2].Get(tm::Abbreviation)), "TOL");
  EXPECT_EQ(t[3].Get(tm::Active), 0);
  EXPECT_EQ(platform::Trim(t[1].Get(tm::ManagerName)), "First2 OfCAR");
  const auto& s = league::League().schedule;
  ASSERT_EQ(s.ScheduleCount, 4);
  EXPECT_EQ(s.ScheduleTable[1].Get(records::schedule_game::HomeTeam), 1);  // field 4 is the home club
  EXPECT_EQ(s.ScheduleTable[1].Get(records::schedule_game::VisitorTeam), 2);
  EXPECT_EQ(s.ScheduleTable[4].Get(records::schedule_game::Month), 10);
  EXPECT_EQ(s.ScheduleTable[4].Get(records::schedule_game::Day), 12);

  // A fixed seed makes the simulated day repeatable from run to run.
  season::Autoplay().Seeded = true;
  season::Autoplay().Seed = 1934;
  const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 1});
  ASSERT_FALSE(report.failed);
  EXPECT_GT(report.gamesPlayed, 0);
}

// A club of 101 players: the roster's 100 places are filled in player order
// and the last player stays on no club; the season is still built.
TEST_F(HistoricalLeagueTest, AFullRosterTakesNoFurtherPlayer) {
  // Adds 90 men (11 to 100) to CAR's 11, which makes 101, one more than the roster holds. They
  // have master and batting rows only, no fielding.
  for (int k = 11; k < 101; ++k) {
    const std::string id = "CARX" + std::to_string(k);
    std::vector<std::string> m(77);
    m[1] = id, m[14] = "Extra" + std::to_string(k), m[15] = "OfCAR", m[24] = "R", m[25] = "R";
    master += Fields(m, 77);
    batting += Fields({id, "1934", "", "CAR", "", "3", "", "5", "1"}, 19);
  }
  WriteFiles();
  std::filesystem::create_directories(platform::HostPath(league::SeasonsFolderPath()));
  ASSERT_EQ(HistoricalLeagueImportTool({}, out), 0) << out.Last();
  const auto players = Players(1934);
  // 22 standard players and 90 extra ones make 112 records, plus the placeholder. The extras start
  // at record 23, so k = 99 is record 111 and k = 100 is record 112.
  ASSERT_EQ(players.size(), 113u);
  EXPECT_EQ(players[111].Get(pr::TeamNumber), 1);  // the 100th of the club
  // Team number 99 marks the man left without a club. His record is still written.
  EXPECT_EQ(players[112].Get(pr::TeamNumber), 99);
}

// Each case spoils one file and expects three things: a result of 1, a message naming the cause,
// and no 1934 season folder. The tool therefore has to check all its input before it writes
// anything.
TEST_F(HistoricalLeagueTest, AMalformedFileOrALimitRefusesEverySeason) {
  struct Case { const char* what; std::string HistoricalLeagueTest::*file; std::string extra; const char* named; };
  std::string elevenClubs;
  // Eleven clubs are one past the limit of ten, each with 20 decisions so that they count as
  // clubs. They play in 1935, so the case also shows that a fault in one year keeps the sound 1934
  // season from being built.
  for (int i = 0; i < 11; ++i) {
    std::vector<std::string> f(53);
    f[0] = "1935", f[1] = "ANL", f[3] = "X" + std::to_string(i), f[9] = "10", f[10] = "10", f[25] = "Town";
    elevenClubs += Fields(f, 53);
  }
  // Each `extra` is appended after the valid rows, so the import meets good data first. A row of 3
  // fields where 19 are due, or of 30 where 29 are due, is refused, and so are 300 wins, since a
  // byte ends at 255.
  const Case cases[] = {
      {"short row", &HistoricalLeagueTest::batting, "CAR1,1934,x\n", "Negro-League-Batting.csv"},
      {"extra field", &HistoricalLeagueTest::pitching, Fields({"CAR1", "1934"}, 30), "Negro-League-Pitching.csv"},
      {"text in a number", &HistoricalLeagueTest::batting, Fields({"CAR1", "1934", "", "CAR", "", "many"}, 19), "many"},
      {"an unknown position in the last row", &HistoricalLeagueTest::fielding,
       Fields({"CAR1", "1934", "", "CAR", "", "DH", "3"}, 17), "Missing Position:DH"},
      {"a count past a byte", &HistoricalLeagueTest::pitching,
       Fields({"TOL5", "1934", "", "TOL", "", "300"}, 29), "300 wins"},
      {"more than ten clubs in a league", &HistoricalLeagueTest::teams, elevenClubs, "more than 10 clubs"},
  };
  const auto before = Files(platform::HostPath(league::SeasonsFolderPath()));
  for (const Case& c : cases) {
    const std::string kept = this->*c.file;
    this->*c.file += c.extra;
    WriteFiles();
    EXPECT_EQ(HistoricalLeagueImportTool({}, out), 1) << c.what;
    EXPECT_NE(out.Last().find(c.named), std::string::npos) << c.what << ": " << out.Last();
    EXPECT_FALSE(std::filesystem::exists(SeasonHost(1934))) << c.what;
    // Without this the next case would still carry the earlier fault and might be refused for the
    // wrong reason.
    this->*c.file = kept;
  }
  WriteFiles();
}

// A No to the question builds nothing and leaves the import window shown.
TEST_F(HistoricalLeagueTest, ANoBuildsNothingAndKeepsTheWindow) {
  std::filesystem::create_directories(platform::HostPath(league::SeasonsFolderPath()));
  out.answer = false;
  // Declining is not an error, so the result is 0, where refused input gives 1.
  EXPECT_EQ(HistoricalLeagueImportTool({}, out), 0);
  EXPECT_EQ(out.questions, std::vector<std::string>{"Done Loading Data! Create Seasons?"});
  EXPECT_EQ(out.hidden, 0);
  EXPECT_FALSE(std::filesystem::exists(SeasonHost(1934) / "BBPLAYER"));
}

TEST_F(HistoricalLeagueTest, EachFailedWriteLeavesNoSeasonHalfWritten) {
  const auto seasons = platform::HostPath(league::SeasonsFolderPath());
  std::filesystem::create_directories(seasons);
  ASSERT_EQ(HistoricalLeagueImportTool({}, out), 0) << out.Last();
  // The computer's saved lineups may differ from run to run; the rest is the same.
  auto files = [] {
    auto f = Files(SeasonHost(1934));
    // Files with ".20" in their name are left out, and below 20 bytes at offset 296 of each player
    // record are zeroed. Both may differ between two good runs and would make the byte comparison
    // fail by chance.
    std::erase_if(f, [](const auto& file) { return file.first.find(".20") != std::string::npos; });
    auto& players = f["BBPLAYER"];
    for (std::size_t at = 0; at + pr::kRecordLength <= players.size(); at += pr::kRecordLength)
      std::fill_n(players.begin() + static_cast<std::ptrdiff_t>(at + 296), 20, '\0');
    return f;
  };
  // The reference state for everything below. The second clean run must match it first, since
  // otherwise a difference after a failed write would prove nothing.
  const auto first = files();
  ASSERT_EQ(HistoricalLeagueImportTool({}, out), 0) << out.Last();
  EXPECT_TRUE(files() == first) << "a second run writes the same";
  // Again with every write from the n-th failing: a whole run writes the same
  // bytes again, so each file is as the first run left it whatever failed.
  for (std::uint64_t n = 1; n < 400; n += 13) {
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    // The result is not checked: it depends on whether the run got as far as write n, and only the
    // files left behind matter here.
    HistoricalLeagueImportTool({}, out);
    // Read before the replay, so that only the import's own writes are counted.
    const bool reached = platform::DiskWriteCount() >= n;
    // Writing has to work again before the journal is closed and replayed, since the replay may
    // need to write the season's files.
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    platform::ReplayFileJournal(seasons / "Seasons.jnl");
    EXPECT_TRUE(files() == first) << "changed with write " << n << " failing";
    // The run finished in fewer than n writes, so nothing failed, and a larger n would only repeat
    // a clean run.
    if (!reached) break;
  }
}

TEST_F(HistoricalLeagueTest, ThePitchingCorrectionKeepsPitchersLinesAndReleasesASecondRecord) {
  EXPECT_EQ(HistoricalPitchingCorrectionTool({}, out), 1) << "no seasons built yet";
  EXPECT_NE(out.Last().find("build the seasons first"), std::string::npos) << out.Last();
  // A second, identical batting row of one person gives the club two records of him.
  const std::string row = batting.substr(batting.find("CAR5,"));
  batting += row.substr(0, row.find('\n') + 1);
  WriteFiles();
  std::filesystem::create_directories(platform::HostPath(league::SeasonsFolderPath()));
  ASSERT_EQ(HistoricalLeagueImportTool({}, out), 0) << out.Last();
  // The lower record of the two is given games at pitcher it never pitched.
  {
    const auto file = SeasonHost(1934) / "BBPLAYER";
    auto image = platform::ReadWholeFile(file).value();
    PlayerRecord p = Players(1934)[6];
    p.Fielding(1, 1).Set(records::fielding_line::Games, 3);
    // The file has no placeholder, so record 6 starts at 5 * kRecordLength. Only that record's
    // bytes change before the whole image is written back.
    std::copy_n(p.bytes.begin(), p.bytes.size(), image.begin() + static_cast<std::ptrdiff_t>(5 * pr::kRecordLength));
    ASSERT_TRUE(platform::WriteFileAtomically(file, image));
  }
  // The correction needs the master and pitching files alone.
  for (const char* unused : {"Negro-League-Teams.csv", "Negro-League-Batting.csv", "Negro-League-Fielding.csv",
                             "Negro-League-Managers.csv", "Negro-League-Schedule.csv"})
    ASSERT_TRUE(std::filesystem::remove(dir_ / unused)) << unused;
  ASSERT_EQ(HistoricalPitchingCorrectionTool({}, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Done!");
  const auto players = Players(1934);
  // 22 players, the second record of CAR5 and the placeholder.
  ASSERT_EQ(players.size(), 24u);
  EXPECT_EQ(players[1].Pitching(1).Get(records::pitching_line::OutsPitched), 390);
  EXPECT_EQ(players[1].Get(pr::DisplayWithPitchers), 1);
  EXPECT_EQ(players[4].Get(pr::DisplayWithPitchers), 0);
  EXPECT_EQ(players[4].Pitching(1).Get(records::pitching_line::Games), 0);
  // Of the two records the one in the lower roster place is released.
  EXPECT_EQ(players[6].Get(pr::TeamNumber), 0);
  EXPECT_EQ(players[23].Get(pr::TeamNumber), 1);
  // Released or not, a record without pitching keeps no games at pitcher.
  EXPECT_EQ(players[6].Fielding(1, 1).Get(records::fielding_line::Games), 0);
}

// No season is built first: the list comes from the league's source files alone and is written to
// the program folder. The exact comparison also fixes the order, CAR's man before TOL's, and the
// "\r\n" line ends.
TEST_F(HistoricalLeagueTest, TheSwitchHitterListHasALineForEachSwitchHitter) {
  ASSERT_EQ(HistoricalSwitchHitterListTool({}, out), 0) << out.Last();
  const auto text = platform::ReadWholeFile(ProgramHost() / kSwitchHitterListFile);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, "Case XXX:OfCAR First5XXX: p(x,y).bats=S\r\nCase XXX:OfTOL First5XXX: p(x,y).bats=S\r\n");
}

}  // namespace
}  // namespace halvar::devtools::imports
