// The player spreadsheet import: rows read as lines, the checks, matching and
// new players, the splits, and the command's one commit (a bad last row, or
// a write failed at any point, leaves every file as it was).
#include "rosters/tools/spreadsheet_import.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "support/fixture_league.h"

namespace halvar::rosters::tools {
namespace {

namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::PlayerRecord;

// Takes the import in three layers: ReadSheet turns text into headers and rows, ImportSheet checks
// them and changes tables in memory, and ImportPlayersCommand does both for a file and commits the
// result. Tables serves the second layer with two players of one name, and ImportCommandTest
// serves the third with league files on disk. A refusal at any layer must leave the data as it
// was, which the tests check by comparing records or whole files.
TEST(ReadSheet, RowsAreLinesAndQuotedFieldsHoldCommas) {
  Sheet s;
  std::string error;
  ASSERT_TRUE(ReadSheet("Name-First,Name-Last,Notes,\r\nJo,Abel,\"fast, left\"\r\n\r\nAl,Voss,\n", s, error)) << error;
  // The comma that ends the header line makes no fourth header, so the rows need three fields. The
  // last row's ending comma does count, as its empty third field.
  ASSERT_EQ(s.headers.size(), 3u);
  ASSERT_EQ(s.rows.size(), 2u);
  EXPECT_EQ(s.rows[0][2], "fast, left");
  EXPECT_EQ(s.rows[1][0], "Al") << "the blank line passed over";
  EXPECT_FALSE(ReadSheet("Name-First,Name-Last,Bat-AB\nJo,Abel,100\nAl,Voss\n", s, error));
  EXPECT_EQ(error, "Line 3 holds 2 fields where the header line has 3; nothing was imported.");
}

// Records 1 and 2 are alike but for the team, club 1 against free agent, so a test can tell which
// of two namesakes a row matched. Index 0 is unused in each table, and extras runs parallel to
// players.
struct Tables {
  Tables() {
    players.resize(3);
    players[1].Set(player::FirstName, "Jo");
    players[1].Set(player::LastName, "Abel");
    players[1].Set(player::TeamNumber, 1);
    players[1].Set(player::Bats, "L");
    players[1].Set(player::Throws, "L");
    players[1].Set(player::Year, 1990);
    players[2] = players[1];
    players[2].Set(player::TeamNumber, 99);
    extras.resize(3);
    clubs.resize(team::kTableTeams);
    for (int n : {1, 2}) {
      clubs[static_cast<std::size_t>(n)].Set(team::Active, 1);
      // Club 1 gets park 6 and club 2 park 7, so a new player's home park shows which club it came
      // from.
      clubs[static_cast<std::size_t>(n)].Set(team::ParkNumber, 5 + n);
    }
    clubs[1].Set(team::City, "Harrowgate");
    clubs[1].Set(team::Abbreviation, "HAR");
    clubs[2].Set(team::City, "Pell River");
    clubs[2].Set(team::Abbreviation, "PEL");
    clubs[1].Set(team::RosterRecordNumbers, 1, std::int16_t{1});
  }
  // Reads the text and imports it into set 1 unless told otherwise. The text must be readable,
  // since a ReadSheet failure fails the test here; malformed text is tested on ReadSheet itself.
  ImportResult Import(const std::string& text, int set = 1) {
    Sheet s;
    std::string error;
    EXPECT_TRUE(ReadSheet(text, s, error)) << error;
    ImportTables t{players, extras, clubs};
    ImportResult r = ImportSheet(s, set, t);
    // Players and extras are taken back after a refusal too, so a change made by a refused import
    // would show in the tests.
    players = t.players;
    extras = t.extras;
    return r;
  }
  std::vector<PlayerRecord> players;
  std::vector<records::PlayerExtraRecord> extras;
  std::vector<records::TeamRecord> clubs;
};

TEST(ImportSheet, MatchingAndNewPlayers) {
  struct Case {
    const char* name;
    const char* sheet;
    int record;  // the row's player
    int newPlayers;
  };
  // A new player gets the next free number, 3. Team and hands narrow the match: "har" picks record
  // 1 although record 2 is the later namesake, and batting R matches neither, as both bat L.
  const Case cases[] = {
      {"names alone: the last record of that name", "Name-First,Name-Last\nJo,Abel\n", 2, 0},
      {"a team: only a player of that team", "Name-First,Name-Last,Team\nJo,Abel,har\n", 1, 0},
      {"another team: a new player there", "Name-First,Name-Last,Team\nJo,Abel,Pell River\n", 3, 1},
      {"other hands: a new player", "Name-First,Name-Last,Bats\nJo,Abel,R\n", 3, 1},
      {"an unknown team counts as none", "Name-First,Name-Last,Team\nJo,Abel,Nowhere\n", 2, 0},
  };
  for (const Case& c : cases) {
    Tables t;
    const ImportResult r = t.Import(c.sheet);
    ASSERT_TRUE(r.done) << c.name << ": " << r.message;
    ASSERT_EQ(r.changedPlayers.size(), 1u) << c.name;
    EXPECT_EQ(r.changedPlayers[0], c.record) << c.name;
    EXPECT_EQ(r.newPlayers, c.newPlayers) << c.name;
  }
  Tables t;
  const ImportResult r = t.Import("Name-First,Name-Last,Team\nNed,Zorn,PEL\n");
  ASSERT_TRUE(r.done);
  EXPECT_EQ(t.players[3].Get(player::TeamNumber), 2);
  // The new player takes the park of his club, 5 + 2 = 7, and the first place on its empty roster.
  EXPECT_EQ(t.players[3].Get(player::HomePark), 7);
  EXPECT_EQ(t.clubs[2].Get(team::RosterRecordNumbers, 1), 3);
  EXPECT_EQ(r.changedTeams, std::vector<int>{2});
}

// The splits are checked with a new player, so no earlier figures can mix with the typed ones.
TEST(ImportSheet, SplitsAndInnings) {
  Tables t;
  // A new left-handed batter and pitcher of 2003 (the pitcher share's base year).
  ASSERT_TRUE(t.Import("Name-First,Name-Last,Bats,Throws,Year,Bat-AB,Bat-H,Pitch-IP\nNed,Zorn,L,L,2003,100,30,6.2\n").done);
  const PlayerRecord& p = t.players[3];
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 24);
  EXPECT_EQ(p.Batting(4).Get(bl::AtBats), 76);
  EXPECT_EQ(p.Batting(1).Get(bl::Hits), 7);
  EXPECT_EQ(p.Batting(4).Get(bl::Hits), 23);
  EXPECT_EQ(p.RealBattingTotals().Get(bl::AtBats), 100);
  // The digit after the point counts thirds of an inning: 6.2 is 6 * 3 + 2 = 20 outs.
  EXPECT_EQ(p.Pitching(1).Get(pl::OutsPitched), 20);
  // Only .1 and .2 are thirds, so the .3 of 6.3 adds nothing and 18 outs remain.
  for (auto [typed, outs] : {std::pair{"6.3", 18}, std::pair{"0.1", 1}}) {
    Tables u;
    ASSERT_TRUE(u.Import(std::string("Name-First,Name-Last,Pitch-IP\nJo,Abel,") + typed + "\n").done);
    EXPECT_EQ(u.players[2].Pitching(1).Get(pl::OutsPitched), outs) << typed;
  }
}

// A header given twice: the later column is the one stored, a blank later cell leaves the earlier.
TEST(ImportSheet, TheLaterOfTwoColumnsOfOneHeaderWins) {
  Tables t;
  const ImportResult r = t.Import("Name-First,Name-Last,Bat-G,Bat-AB,bat-ab,Weight,weight\nJo,Abel,3,10,100,180,\n");
  ASSERT_TRUE(r.done) << r.message;
  // Adding the two split lines gives back the typed total, so the test does not depend on how the
  // at-bats are shared out.
  EXPECT_EQ(t.players[2].Batting(1).Get(bl::AtBats) + t.players[2].Batting(4).Get(bl::AtBats), 100);
  EXPECT_EQ(t.extras[2].Get(records::player_extra::Weight), 180);
}

TEST(ImportSheet, HeightAndWeightAreStoredInTheExtraRecord) {
  Tables t;
  const ImportResult r = t.Import("Name-First,Name-Last,Height-Ft,Height-In,Weight\nJo,Abel,6,2,215\n");
  ASSERT_TRUE(r.done) << r.message;
  EXPECT_EQ(t.extras[2].Get(records::player_extra::HeightFeet), 6);
  EXPECT_EQ(t.extras[2].Get(records::player_extra::HeightInches), 2);
  EXPECT_EQ(t.extras[2].Get(records::player_extra::Weight), 215);
  EXPECT_EQ(r.message.find("Not stored"), std::string::npos) << r.message;
}

// The replay set's innings at a position go where that set keeps them, as outs.
TEST(ImportSheet, ReplayInningsAtAPositionAreStoredAsItsOuts) {
  Tables t;
  const ImportResult r = t.Import("Name-First,Name-Last,Field-Inn-SS\nJo,Abel,123.2\n", 2);
  ASSERT_TRUE(r.done) << r.message;
  // 123.2 innings are 123 * 3 + 2 = 371 outs, kept in the extra record rather than in the player's
  // own.
  EXPECT_EQ(t.extras[2].Get(records::player_extra::DefenseCounts(6, 2)), 371);
}

// A header in quotes is no header of the list.
TEST(ImportSheet, AQuotedHeaderIsNotRecognised) {
  Sheet s;
  std::string error;
  ASSERT_TRUE(ReadSheet("Name-First,Name-Last,\"Bat-AB\"\nJo,Abel,100\n", s, error)) << error;
  ASSERT_EQ(s.headers.size(), 3u);
  // ReadSheet takes the quotes off a field in a row but leaves them on a header, so the name no
  // longer equals Bat-AB.
  EXPECT_EQ(s.headers[2], "\"Bat-AB\"");
  Tables t;
  ImportTables tables{t.players, t.extras, t.clubs};
  const ImportResult r = ImportSheet(s, 1, tables);
  EXPECT_FALSE(r.done);
  EXPECT_TRUE(r.message.starts_with("Invalid spreadsheet column header(s): ")) << r.message;
}

TEST(ImportSheet, AHeaderLinePastAThousandFieldsIsRefused) {
  std::string headers = "Name-First,Name-Last";
  // Makes 1002 headers. Each is a known name and a repeated header is allowed, so their number
  // alone causes the refusal.
  for (int k = 0; k < 1000; ++k) headers += ",Bat-AB";
  Tables t;
  const ImportResult r = t.Import(headers + "\n");
  EXPECT_FALSE(r.done);
  EXPECT_EQ(r.message, "Error Loading Spreadsheet!");
}

// Several sheets have a good row before the bad one, so every row must pass before the first is
// stored.
TEST(ImportSheet, RefusalsChangeNothing) {
  struct Case {
    const char* sheet;
    const char* message;
  };
  const Case cases[] = {
      {"Name-First,Name-Last,Bat-XX\nJo,Abel,1\n", "Invalid spreadsheet column header(s): \r\rBat-XX"},
      {"Name-Last,Name-First\nAbel,Jo\n", "The 1st column must be NAME-FIRST"},
      {"Name-First,Name-Last\nJ,Abel\n", "Invalid name data for J Abel: Name-First-J"},
      {"Name-First,Name-Last,Bat-AB\nJo,Abel,10\nAl,Voss,1000\n", "Invalid data for Al Voss: Bat-AB-1000"},
      {"Name-First,Name-Last,Rate-Fastball\nJo,Abel,256\n", "Invalid data for Jo Abel: Rate-Fastball-256"},
      {"Name-First,Name-Last,Bat-AB,Bat-G\nJo,Abel,10,3\nTony,Nobody,abc,1\n", "Invalid data for Tony Nobody: Bat-AB-abc"},
  };
  for (const Case& c : cases) {
    Tables t;
    const auto before = t.players;
    const ImportResult r = t.Import(c.sheet);
    EXPECT_FALSE(r.done);
    EXPECT_EQ(r.message, c.message);
    // A new player added before the bad value was met would show as a longer table.
    EXPECT_EQ(t.players.size(), before.size());
    EXPECT_EQ(t.players[1].bytes, before[1].bytes);
  }
}

// The command over the fixture league: the files as before or as after.
class ImportCommandTest : public ::testing::Test {
 protected:
  // Joins the team, player and extra files whole, so a changed byte in one of them makes the text
  // differ.
  static std::string Files() {
    std::string all;
    for (std::string_view word : {team::kFileName, player::kFileName, records::player_extra::kFileName})
      all += testing::FixtureLeague::Contents(word) + "|";
    return all;
  }
  // Each League writes the same starting files, so a run can be compared with one made from
  // another League. The name before :: is looked up among namespaces and types only, so
  // league::League() still reaches the game's state although a member here is called league.
  struct League {
    League() {
      league.Write();
      // The clubs are put in the shared table as well as on disk, so the state in memory agrees
      // with the files just written.
      for (int n : {1, 2, 41}) league::League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);
      const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
      // The first row changes a player the league has and the second adds one to a club, so a good
      // import touches both the player and the team file.
      EXPECT_TRUE(platform::WriteFileAtomically(folder / "good.csv",
                                                "Name-First,Name-Last,Team,Bat-AB\nArvel,Quintrand,,120\nNed,Zorn,PEL,50\n"));
      // The last row is one field short of the header's four, so the sheet fails only after a good
      // row.
      EXPECT_TRUE(platform::WriteFileAtomically(folder / "bad.csv",
                                                "Name-First,Name-Last,Team,Bat-AB\nArvel,Quintrand,,120\nNed,Zorn,PEL\n"));
    }
    testing::FixtureLeague league;
  };
};

TEST_F(ImportCommandTest, ABadLastRowChangesNoFile) {
  League l;
  const std::string before = Files();
  EXPECT_EQ(ImportPlayersCommand({"import-players", "bad.csv"}), 1);
  EXPECT_EQ(Files(), before);
  // The good sheet runs on the same league to show that the refusal left it usable, and that Files
  // does notice an import.
  EXPECT_EQ(ImportPlayersCommand({"import-players", "good.csv"}), 0);
  EXPECT_NE(Files(), before);
}

// Every refusal names the file (and a refused value its line), on one line,
// and changes nothing; a byte-order mark before the first header is no part of it.
TEST_F(ImportCommandTest, EveryRefusalNamesTheFile) {
  // One league serves all the cases, since a refusal leaves it as it was; the files are still read
  // again before each case.
  League l;
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  const struct {
    const char* text;
    const char* said;
  } cases[] = {
      {"Name-First,Name-Last,Bat-AB\nArvel\n",
       "import-players: sheet.csv: Line 2 holds 1 fields where the header line has 3; nothing was imported.\n"},
      {"Name-Last,Name-First\nQuintrand,Arvel\n", "import-players: sheet.csv: The 1st column must be NAME-FIRST; nothing"},
      {"Name-First\nArvel\n", "import-players: sheet.csv: The 2nd column must be NAME-LAST; nothing"},
      {"", "import-players: sheet.csv is empty; nothing was imported.\n"},
      {"Foo,Name-First,Bar\nA,B,C\n",
       "import-players: sheet.csv: Invalid spreadsheet column header(s): Foo, Bar; nothing was imported\n"},
      {"Name-First,Name-Last,Bat-AB\nArvel,Quintrand,abc\n",
       "import-players: sheet.csv line 2: Invalid data for Arvel Quintrand: Bat-AB-abc; nothing"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ASSERT_TRUE(platform::WriteFileAtomically(folder / "sheet.csv", c.text));
    const std::string before = Files();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(ImportPlayersCommand({"import-players", "sheet.csv"}), 1);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    // The message from ImportSheet parts its headers with carriage returns, which the command must
    // turn into one line for the terminal.
    EXPECT_EQ(said.find('\r'), std::string::npos);
    EXPECT_EQ(Files(), before);
  }
  // A hex escape runs on through every hex digit after it. The N of Name-First ends \xBF here, but
  // a header beginning with A to F would need the literal split.
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "sheet.csv", "\xEF\xBB\xBFName-First,Name-Last,Bat-AB\nArvel,Quintrand,120\n"));
  const std::string before = Files();
  EXPECT_EQ(ImportPlayersCommand({"import-players", "sheet.csv"}), 0);
  EXPECT_NE(Files(), before);
}

TEST_F(ImportCommandTest, CutOffAtAnyWriteLeavesTheFilesBeforeOrAfter) {
  std::string before, after;
  {
    // This League ends with its block, so the runs below start from newly written files.
    League l;
    before = Files();
    ASSERT_EQ(ImportPlayersCommand({"import-players", "good.csv"}), 0);
    after = Files();
  }
  bool reachedTheEnd = false;
  // Fails write 1, then 2, and so on, until a run makes fewer writes than n and so was never
  // interrupted. The bound of 200 only keeps the loop from running for ever.
  for (std::uint64_t n = 1; !reachedTheEnd && n < 200; ++n) {
    SCOPED_TRACE("failed write " + std::to_string(n));
    League l;
    // The count starts after League has written its files, so n counts the command's writes alone.
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    ImportPlayersCommand({"import-players", "good.csv"});
    // Must be read before the replay below, whose own writes could raise the count.
    reachedTheEnd = platform::DiskWriteCount() < n;
    // Failures are turned off before the journal is replayed, so the recovery itself can write.
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    // Closing the journal and replaying it stands for the next start of the program, which
    // completes or drops the broken commit. The files are compared only after that.
    league::ReplayPostingJournal();
    const std::string now = Files();
    EXPECT_TRUE(now == before || now == after);
  }
  // Fails if the bound ended the loop, since later writes would then have gone untested.
  EXPECT_TRUE(reachedTheEnd);
}

}  // namespace
}  // namespace halvar::rosters::tools
