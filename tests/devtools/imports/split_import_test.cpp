// The left/right split import: pairing rows with players, writing the
// lines, folding the players off the league's clubs, and the tool's files.
#include "devtools/imports/split_import.h"

#include <gtest/gtest.h>

#include "devtools/imports/club_codes.h"
#include "devtools/imports/early_lineups.h"
#include "devtools/imports/import_input.h"
#include "devtools/imports/imports_fixture.h"
#include "league/corrections/list_files.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::devtools::imports {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
using records::PlayerRecord;

// Pairs, writes and folds players held in memory, with no player file behind them. The tests fill
// `players` through Batter and the rows through Row, then call the import's functions directly.
// Two active clubs in the shared league table give the team numbers 1 and 2 their codes. A pairing
// result is indexed like `players` and holds a row number counted from 1, with 0 for a player left
// without a row.
class SplitPairingTest : public test::DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    Club(1, "NYA");
    Club(2, "BOS");
    // Slot 0 is a placeholder, so the first player a test adds has index 1, the same as a record
    // number.
    players.resize(1);
  }
  // Writes into the league-wide table, so the club must be set before a pairing looks up its code.
  // Abbreviation and city get the same text.
  static void Club(int n, const char* code) {
    auto& t = league::League().teams.TeamTable[static_cast<std::size_t>(n)];
    t.Set(records::team::Active, 1);
    t.Set(records::team::Abbreviation, code);
    t.Set(records::team::City, code);
  }
  // A batter of club `team` with `pa` plate appearances (at bats only).
  PlayerRecord& Batter(const char* first, const char* last, int team, int pa) {
    PlayerRecord p;
    p.Set(pr::FirstName, first);
    p.Set(pr::LastName, last);
    p.Set(pr::TeamNumber, team);
    p.Batting(1).Set(bl::AtBats, pa / 2);
    p.Batting(4).Set(bl::AtBats, pa - pa / 2);
    p.RealBattingTotals().Set(bl::AtBats, pa);
    players.push_back(p);
    // The reference points into the vector, so a later Batter call may move the record and leave
    // it dangling. Finish with one player before adding the next, or keep his index.
    return players.back();
  }
  // Entry 0 of `left` and `right` holds the at bats. Dividing them as Batter does makes a row and
  // a player of equal `pa` agree on each side as well as in total.
  static SplitRow Row(const char* first, const char* last, const char* team, int pa) {
    SplitRow r;
    r.first = first;
    r.last = last;
    r.team = team;
    r.left[0] = pa / 2;
    r.right[0] = pa - pa / 2;
    return r;
  }
  std::vector<PlayerRecord> players;
};

// Both bounds are exclusive. Against 100 at bats, 80 is just four fifths and fails although it is
// only 20 away, while 81 passes. At the upper end 129 is 29 away and passes, and 130 is 30 away
// and fails.
TEST_F(SplitPairingTest, ABatterPairsWithinThirtyAndAboveFourFifthsOfHisPlayingTime) {
  struct Case { int rowPa; bool pairs; };
  for (Case c : {Case{80, false}, Case{81, true}, Case{129, true}, Case{130, false}}) {
    // Back to the placeholder alone, so that the batter of this case is again player 1. The rows
    // are built afresh too, because pairing marks a row as taken.
    players.resize(1);
    Batter("Amos", "Tarrow", 1, 100);
    std::vector<SplitRow> rows{Row("Amos", "Tarrow", "NYA", c.rowPa)};
    EXPECT_EQ(PairBatters(players, rows)[1] != 0, c.pairs) << c.rowPa;
  }
}

// Covers who gets a row when several could. Names compare without regard to case or trailing
// blanks, and club codes by their first letter. A full first name is tried before an initial, and
// a row serves one player.
TEST_F(SplitPairingTest, TheEarlierRowWinsAndFirstNamesPairByInitialOnlyInTheSecondPass) {
  Batter("Amos", "Tarrow", 1, 100);
  Batter("Rob", "Quell", 1, 100);   // pairs with "Robert" by initial
  Batter("Bob", "Quell", 1, 100);   // never with "Robert"
  Batter("Amos", "Tarrow", 2, 100);  // a Boston club: an "N" row is not his
  // The first two rows both suit player 1, the first by "NY1" and the second by his exact code.
  // The third is for the two Quells, and the last has a code starting with B for the Boston
  // player.
  std::vector<SplitRow> rows{Row("amos ", "TARROW", "NY1", 100), Row("Amos", "Tarrow", "NYA", 100),
                             Row("Robert", "Quell", "NYA", 100), Row("Amos", "Tarrow", "BRO", 100)};
  const auto match = PairBatters(players, rows);
  EXPECT_EQ(match[1], 1);  // the earlier row, by a code of the same initial
  EXPECT_EQ(match[2], 3);
  EXPECT_EQ(match[3], 0);
  EXPECT_EQ(match[4], 4);  // "BRO" and "BOS" share their initial
  // Row 2 stays free: player 1 already has row 1, and the other Amos Tarrow plays for a club whose
  // code starts with B, not N.
  EXPECT_FALSE(rows[1].taken);
}

// The pitcher allowed 200 at bats and 60 hits over his two lines. The row's 150 is 50 away from
// 200 and also below four fifths of it, 160, so playing time cannot pair them. Its hits, 28 + 28 =
// 56, are close enough to 60 to do so.
TEST_F(SplitPairingTest, APitcherPairsByHitsWhenHisBattersFacedAreFarOff) {
  // No batting at all, so what pairs him has to come from his pitching lines.
  PlayerRecord& p = Batter("Cole", "Varn", 1, 0);
  p.PitchingAllowed(1).Set(bl::AtBats, 100);
  p.PitchingAllowed(4).Set(bl::AtBats, 100);
  p.PitchingAllowed(1).Set(bl::Hits, 30);
  p.PitchingAllowed(4).Set(bl::Hits, 30);
  SplitRow r = Row("Cole", "Varn", "NYA", 150);
  r.left[1] = 28;
  r.right[1] = 28;
  std::vector<SplitRow> rows{r};
  EXPECT_EQ(PairPitchers(players, rows)[1], 1);
  rows[0].left[1] = 20;  // hits 40: neither test holds
  EXPECT_EQ(PairPitchers(players, rows)[1], 0);
}

// A shared statistic keeps the player's real total: the left line takes the file's left count, at
// most the total, and the right line takes what remains. A copied one takes both of the file's
// counts, and the total becomes their sum.
TEST_F(SplitPairingTest, SharedStatisticsDivideTheRealTotalAndCopiedOnesTakeTheFile) {
  PlayerRecord& p = Batter("Amos", "Tarrow", 1, 548);
  // `totals` is a view into the player's own record, so the checks after the write read the new
  // values through it. Like `p`, it must not be used once another player has been added.
  auto totals = p.RealBattingTotals();
  totals.Set(bl::Hits, 30);
  totals.Set(bl::Doubles, 30);
  totals.Set(bl::IntentionalWalks, 7);
  p.Batting(1).Set(bl::Strikeouts, 4);  // a total of 0: the lines stay
  SplitRow r = Row("Amos", "Tarrow", "NYA", 0);
  r.left[0] = 200, r.right[0] = 350;  // at bats, copied
  // The real total is 30, so the left line gets 12 and the right one 30 - 12 = 18. The file's own
  // 25 would make 37 and is not used.
  r.left[1] = 12, r.right[1] = 25;    // hits, shared
  r.left[2] = 35, r.right[2] = 1;     // doubles, shared: capped at the total
  r.left[7] = 3, r.right[7] = 3;      // intentional walks: never written
  r.left[8] = 9, r.right[8] = 9;      // strikeouts
  std::vector<SplitRow> rows{r};
  std::string error;
  // The list gives each player's row: index 0 is the placeholder and player 1 takes row 1. The
  // flag is false for batting and true for pitching.
  ASSERT_TRUE(WriteSplits(players, rows, {0, 1}, false, &error)) << error;
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 200);
  EXPECT_EQ(p.Batting(4).Get(bl::AtBats), 350);
  // 200 + 350 = 550 replaces the earlier 548, since copied at bats carry their total with them.
  EXPECT_EQ(totals.Get(bl::AtBats), 550);
  EXPECT_EQ(p.Batting(1).Get(bl::Hits), 12);
  EXPECT_EQ(p.Batting(4).Get(bl::Hits), 18);
  EXPECT_EQ(p.Batting(1).Get(bl::Doubles), 30);
  // The left side's 35 was cut to the total of 30, which leaves 30 - 30 = 0 here.
  EXPECT_EQ(p.Batting(4).Get(bl::Doubles), 0);
  EXPECT_EQ(totals.Get(bl::IntentionalWalks), 7);
  EXPECT_EQ(p.Batting(1).Get(bl::IntentionalWalks), 0);
  EXPECT_EQ(p.Batting(1).Get(bl::Strikeouts), 4);
  EXPECT_EQ(totals.Get(bl::Strikeouts), 4);  // rebuilt as the lines' sum

  // A copied count past a byte: refused with the player named.
  PlayerRecord& q = Batter("Cole", "Varn", 1, 0);
  // On the pitching side doubles are copied, so the total of 10 does not cap them as it does for a
  // batter. The 300 therefore reaches a field that holds at most 255.
  q.RealPitchingTotals().Set(bl::AtBats, 100);
  q.RealPitchingTotals().Set(bl::Doubles, 10);
  SplitRow big = Row("Cole", "Varn", "NYA", 0);
  big.left[2] = 300;
  rows = {big};
  // `rows` now holds just this row, so the list gives player 1 no row and player 2 row 1.
  EXPECT_FALSE(WriteSplits(players, rows, {0, 0, 1}, true, &error));
  EXPECT_NE(error.find("Cole Varn"), std::string::npos) << error;
}

// Three records agree in name, hands and age and differ in club: 99 is not one of the two active
// clubs, 1 and 2 are. The record on 99 loses its own figures and takes the sum of the other two.
TEST_F(SplitPairingTest, APlayerOffTheClubsEndsAsTheSumOfHisClubRecords) {
  auto twin = [&](int team, int hits) {
    PlayerRecord& p = Batter("Amos", "Tarrow", team, 100);
    p.Set(pr::Bats, "L");
    p.Set(pr::Throws, "R");
    p.Set(pr::Age, 27);
    p.Batting(1).Set(bl::Hits, hits);
    // Returns an index, not a reference, because the next twin's push_back may move the records.
    return players.size() - 1;
  };
  const std::size_t whole = twin(99, 200), first = twin(1, 10), second = twin(2, 20);
  Batter("Lone", "Player", 0, 50);
  std::string error;
  ASSERT_TRUE(FoldOffLeaguePlayers(players, &error)) << error;
  // 10 + 20 from the two clubs. The 200 he started with is replaced, not added to.
  EXPECT_EQ(players[whole].Batting(1).Get(bl::Hits), 30);
  EXPECT_EQ(players[whole].RealBattingTotals().Get(bl::AtBats), 200);
  // The club records are sources of the sum and must come through unchanged.
  EXPECT_EQ(players[first].Batting(1).Get(bl::Hits), 10);
  // With no club record to add up, the sum is empty and his 50 at bats become 0.
  EXPECT_EQ(players.back().RealBattingTotals().Get(bl::AtBats), 0);
  EXPECT_EQ(players.back().Batting(4).Get(bl::AtBats), 0);
  (void)second;
}

// The tool on the installed 1927 American League.
// Answers No to the report of the unpaired row "Nobody Known", Yes to the rest.
struct NoToNobody : test::KeptImportOutput {
  bool Ask(std::string_view q) override {
    // The question is kept before it is answered, so a test can count the reports afterwards.
    questions.emplace_back(q);
    return q.find("Nobody Known") == std::string_view::npos;
  }
};

// Runs the whole tool on a real league's files. SetUp installs the league, opens a copy of it as
// the season folder, maps a drive for the split files and picks one batter. A test then writes
// both split files, runs the tool and reads that batter back with Stored.
class SplitToolTest : public test::ImportsTest {
 protected:
  void SetUp() override {
    ImportsTest::SetUp();
    ASSERT_TRUE(Install("1927", "AL"));
    // The tool works in the season's own folder, BB1927: the installed league copied there.
    installed_ = league::League().folders.LeagueFolder;
    std::filesystem::copy(platform::HostPath(installed_), platform::HostPath(SeasonFolderOfYear(1927)),
                          std::filesystem::copy_options::recursive);
    // The league was open when its folder was copied, so the lock file came along. It is removed
    // before the copy is opened as a league of its own.
    std::filesystem::remove(platform::HostPath(SeasonFolderOfYear(1927)) / "League.lock");
    ASSERT_TRUE(league::SwitchLeague(SeasonFolderOfYear(1927)));
    const auto dir = drive.Root() / "splits";
    std::filesystem::create_directories(dir);
    platform::MapDrive("S:", dir);
    // A global setting, which TearDown puts back so that later tests do not look on this drive.
    SplitsFolder = "S:\\";
    dir_ = dir;
    // The first club player with a real batting line.
    const auto image = platform::ReadWholeFile(LeagueHost() / "BBPLAYER").value();
    // Record n starts at (n - 1) * kRecordLength, and the bound admits whole records only.
    for (std::size_t n = 1; n * pr::kRecordLength <= image.size(); ++n) {
      PlayerRecord p;
      std::copy_n(image.begin() + static_cast<std::ptrdiff_t>((n - 1) * pr::kRecordLength), p.bytes.size(), p.bytes.begin());
      const int t = p.Get(pr::TeamNumber);
      // At least 300 real at bats are needed, so that the tests' 100 or 123 against left-handers
      // leave a positive number for the other side.
      if (t < 1 || t > 80 || p.RealBattingTotals().Get(bl::AtBats) < 300) continue;
      batter_ = p;
      number_ = n;
      break;
    }
    // Without such a batter `number_` stays 0, and Stored would compute an offset before the start
    // of the file.
    ASSERT_GT(number_, 0u);
  }
  void TearDown() override {
    ImportsTest::TearDown();
    SplitsFolder = kDefaultSplitsFolder;
  }
  // Builds a row that is sure to agree with the batter's playing time: whatever goes to the left
  // side is taken from the right, so the sum stays his real total. With 500 at bats, 123 leaves
  // 377. Five leading fields and 13 counts a side make 31 fields.
  std::string BatterRow(int leftAtBats) const {
    const auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(batter_.Get(pr::TeamNumber))];
    const auto l = batter_.Batting(1), r = batter_.Batting(4);
    std::string row = "1927," + platform::Trim(club.Get(records::team::Abbreviation)) + ",x," +
                      platform::Trim(batter_.Get(pr::FirstName)) + "," + platform::Trim(batter_.Get(pr::LastName));
    const int total = batter_.RealBattingTotals().Get(bl::AtBats);
    for (int k = 0; k < 2; ++k) {
      const auto side = k == 0 ? l : r;
      const int atBats = k == 0 ? leftAtBats : total - leftAtBats;
      row += "," + std::to_string(atBats) + "," + std::to_string(side.Get(bl::Hits)) + ",0,0,0,0," +
             std::to_string(side.Get(bl::Walks)) + ",0,0," + std::to_string(side.Get(bl::HitByPitch)) + "," +
             std::to_string(side.Get(bl::SacrificeHits)) + "," + std::to_string(side.Get(bl::SacrificeFlies)) + ",0";
    }
    return row + "\n";
  }
  static std::string Header() {
    std::string h = "Year";
    for (int i = 2; i <= kSplitFields; ++i) h += ",c" + std::to_string(i);
    return h + "\n";
  }
  // Binary mode keeps the line ends as given, and the temporary stream closes at the end of the
  // statement, so the tool finds the file complete.
  void Write(const char* name, const std::string& text) { std::ofstream(dir_ / name, std::ios::binary) << text; }
  // Reads the record from disk, not from the league's table in memory, so it shows what the tool
  // has really stored.
  PlayerRecord Stored() const {
    const auto image = platform::ReadWholeFile(LeagueHost() / "BBPLAYER").value();
    PlayerRecord p;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>((number_ - 1) * pr::kRecordLength), p.bytes.size(), p.bytes.begin());
    return p;
  }

  std::filesystem::path dir_;
  std::string installed_;
  PlayerRecord batter_;
  std::size_t number_ = 0;
};

TEST_F(SplitToolTest, TheSplitsOfAPairedBatterReachThePlayerFile) {
  // A row of another season comes first, so the tool has to get past it to reach the batter's own.
  Write(kBattingSplitsFile, Header() + "1926,NYA,x,Old,Row,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n" +
                                BatterRow(123));
  // A header with no rows is valid input, and the tool still needs the file.
  Write(kPitchingSplitsFile, Header());
  out.answer = true;
  ASSERT_EQ(SeamheadsSplitsTool({}, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Splits Complete!");
  EXPECT_EQ(out.questions.front(), "Update SPLITS For 1927?");
  const PlayerRecord p = Stored();
  for (const auto& q : out.questions)  // no report names him
    EXPECT_EQ(q.find(platform::Trim(batter_.Get(pr::LastName))), std::string::npos) << q;
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 123);
  // The left side got 123 and the right side the rest, so the copied at bats add up to the old
  // total.
  EXPECT_EQ(p.RealBattingTotals().Get(bl::AtBats), batter_.RealBattingTotals().Get(bl::AtBats));
  EXPECT_EQ(league::League().rules.DatabasePlayerCount, static_cast<int>(pr::RecordCount(platform::ReadWholeFile(LeagueHost() / "BBPLAYER")->size())));
  // After each box about a player left without a row the pointer is the normal one.
  int afterPlayerBox = 0;
  // Starts at 1 because each step looks back at the question before it.
  for (std::size_t i = 1; i < out.questions.size(); ++i) {
    if (out.questions[i - 1].find("No IMPORT data for X:") == std::string::npos) continue;
    ++afterPlayerBox;
    EXPECT_FALSE(out.busyAtQuestion[i]) << out.questions[i];
  }
  // Keeps the loop from passing emptily: at least one such box must have been followed by another
  // question.
  EXPECT_GT(afterPlayerBox, 0);
}

TEST_F(SplitToolTest, AMalformedFileOrANoToAReportOnACorrectLeagueWritesNothing) {
  struct Case { const char* what; std::string batting; const char* named; };
  const std::string good = Header() + BatterRow(123);
  std::string tooMany = Header();
  // Counts from 0 through 2000, which makes 2001 rows, one more than the tool accepts.
  for (int i = 0; i <= 2000; ++i) tooMany += "1927,NYA,x,A,B,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n";
  const Case cases[] = {
      {"short row", good + "1927,NYA,x,A,B,1,2\n", "Line 3"},
      {"extra field", good + "1927,NYA,x,A,B,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n", "Line 3"},
      {"text in a number", good + "1927,NYA,x,A,B,1,many,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n", "Line 3"},
      {"more than 2000 rows", tooMany, "2000"},
  };
  Write(kPitchingSplitsFile, Header());
  // Compared again after each refusal. Any change in the folder would show, not just one in the
  // player file.
  const auto before = Files(LeagueHost());
  for (const Case& c : cases) {
    Write(kBattingSplitsFile, c.batting);
    EXPECT_EQ(SeamheadsSplitsTool({}, out), 1) << c.what;
    EXPECT_NE(out.Last().find(c.named), std::string::npos) << c.what << ": " << out.Last();
    EXPECT_EQ(Files(LeagueHost()), before) << c.what;
  }
  // A name in the last row that no player has: its report answered No.
  Write(kBattingSplitsFile, good + "1927,NYA,x,Nobody,Known,100,30,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n");
  out.answer = true;
  int asked = 0;
  NoToNobody no;
  // A No is the user's choice and not an error, so the result is 0.
  EXPECT_EQ(SeamheadsSplitsTool({}, no), 0);
  for (const auto& q : no.questions) asked += q.find("Nobody Known") != std::string::npos;
  EXPECT_EQ(asked, 1);
  // The whole folder is unchanged because this league gives the name pass nothing to correct. The
  // next test has a league where it does.
  EXPECT_EQ(Files(LeagueHost()), before);
}

// A No to a report ends the run, yet the name pass already done stays: a
// player of a club the league does not hold is off the league's clubs, and no
// split is written.
TEST_F(SplitToolTest, ANoToAReportKeepsTheNamePass) {
  auto image = platform::ReadWholeFile(LeagueHost() / "BBPLAYER").value();
  PlayerRecord moved = batter_;
  // Searches down from 80, so the number stays within the range of club numbers but belongs to no
  // active club.
  int idle = 80;  // a club the league does not hold
  while (idle > 1 && league::League().teams.TeamTable[static_cast<std::size_t>(idle)].Get(records::team::Active) == 1) --idle;
  moved.Set(pr::TeamNumber, idle);
  // Replaces just this player's bytes in the image, so the other records keep their places and
  // contents.
  std::copy_n(moved.bytes.begin(), moved.bytes.size(),
              image.begin() + static_cast<std::ptrdiff_t>((number_ - 1) * pr::kRecordLength));
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "BBPLAYER", image));
  Write(kBattingSplitsFile, Header() + "1927,NYA,x,Nobody,Known,100,30,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1\n");
  Write(kPitchingSplitsFile, Header());
  out.answer = true;
  NoToNobody no;
  EXPECT_EQ(SeamheadsSplitsTool({}, no), 0);
  EXPECT_EQ(no.messages, std::vector<std::string>{}) << "no \"Splits Complete!\" after a No";
  const PlayerRecord p = Stored();
  // Team 0 comes from the name pass, which was stored before the question was asked.
  EXPECT_EQ(p.Get(pr::TeamNumber), 0);
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), batter_.Batting(1).Get(bl::AtBats)) << "no split written";
}

// A row the split file writes with a nickname for the given name pairs under
// the names the program's row-name list gives it.
TEST_F(SplitToolTest, ARowNamedOtherwiseTakesTheListsNames) {
  const std::string first = platform::Trim(batter_.Get(pr::FirstName)), last = platform::Trim(batter_.Get(pr::LastName));
  std::string row = BatterRow(123);
  const std::string named = "," + first + "," + last + ",";
  // The replace below relies on this, since an unfound position would make it throw.
  ASSERT_NE(row.find(named), std::string::npos);
  row.replace(row.find(named), named.size(), ",Sparky,Two " + last + ",");
  Write(kBattingSplitsFile, Header() + row);
  Write(kPitchingSplitsFile, Header());
  // The list lies in the program folder, outside the season's own, so the test removes it at the
  // end.
  const auto list = platform::HostPath(platform::JoinWindows(league::League().folders.ProgramFolder, kSplitRowNamesFile));
  // The key is the row's first and last name joined by a blank, followed by the two names to use
  // instead. A line starting with # is a comment.
  std::ofstream(list, std::ios::binary) << "# one\n\"Sparky Two " + last + "\",\"" + first + "\",\"" + last + "\"\n";
  // Drops lists read earlier, so the new file is seen. The same call at the end makes later tests
  // forget it.
  league::corrections::lists::ResetCorrectionLists();
  out.answer = true;
  ASSERT_EQ(SeamheadsSplitsTool({}, out), 0) << out.Last();
  for (const auto& q : out.questions) EXPECT_EQ(q.find("Sparky"), std::string::npos) << q;
  EXPECT_EQ(Stored().Batting(1).Get(bl::AtBats), 123);
  std::filesystem::remove(list);
  league::corrections::lists::ResetCorrectionLists();
}

// Opened from the installed league's own folder, the tool writes the season's
// folder BB1927 and leaves it open; without that folder it writes nothing.
TEST_F(SplitToolTest, TheSplitsGoIntoTheSeasonsOwnFolder) {
  Write(kBattingSplitsFile, Header() + BatterRow(123));
  Write(kPitchingSplitsFile, Header());
  ASSERT_TRUE(league::SwitchLeague(installed_));
  // Taken before the run, to show that the folder the tool was started from is left alone.
  const auto elsewhere = platform::ReadWholeFile(platform::HostPath(installed_) / "BBPLAYER");
  out.answer = true;
  ASSERT_EQ(SeamheadsSplitsTool({}, out), 0) << out.Last();
  EXPECT_TRUE(platform::EqualsIgnoreCase(league::League().folders.LeagueFolder, SeasonFolderOfYear(1927)));
  EXPECT_EQ(Stored().Batting(1).Get(bl::AtBats), 123);
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(installed_) / "BBPLAYER"), elsewhere);
  // The tool left the season folder open, so the league is switched away before that folder is
  // deleted.
  ASSERT_TRUE(league::SwitchLeague(installed_));
  std::filesystem::remove_all(platform::HostPath(SeasonFolderOfYear(1927)));
  EXPECT_EQ(SeamheadsSplitsTool({}, out), 1);
  EXPECT_EQ(out.Last(), "There is no season folder " + SeasonFolderOfYear(1927) + ". Nothing was written.");
}

TEST_F(SplitToolTest, EachFailedWriteLeavesThePlayerFileAsItWas) {
  Write(kBattingSplitsFile, Header() + BatterRow(100));
  Write(kPitchingSplitsFile, Header());
  FailEachWrite(LeagueHost(), [&] { return SeamheadsSplitsTool({}, out); });
  // The 100 shows that a run did go through once the failures were over.
  EXPECT_EQ(Stored().Batting(1).Get(bl::AtBats), 100);
}

TEST_F(SplitToolTest, BothSplitFilesComeWholeFromTheirUrlsOrNothingChanges) {
  using halvar::testing::LoopbackServer;
  const std::string batting = Header() + BatterRow(123), pitching = Header();
  // The local files hold no rows, so a split can reach the player file only from a fetched one.
  Write(kBattingSplitsFile, Header());
  Write(kPitchingSplitsFile, Header());
  LoopbackServer battingServer(LoopbackServer::Ok(batting));
  // The batting body arrives whole, the pitching one does not: neither is used.
  FailedFetchesChangeNothing(pitching, {LeagueHost(), dir_}, "/pitching.csv", [&](const std::string& url) {
    // Two URLs in one text, parted by a blank: the first is for batting, the second for pitching.
    return SeamheadsSplitsTool(From(battingServer.Url("/batting.csv") + " " + url), out);
  });
  // One URL for two files is refused before anything is fetched.
  EXPECT_EQ(SeamheadsSplitsTool(From(battingServer.Url("/batting.csv")), out), 1);
  EXPECT_NE(out.Last().find("give one URL for each"), std::string::npos) << out.Last();

  LoopbackServer pitchingServer(LoopbackServer::Ok(pitching));
  ASSERT_EQ(SeamheadsSplitsTool(From(battingServer.Url("/b.csv") + " " + pitchingServer.Url("/p.csv")), out), 0)
      << out.Last();
  EXPECT_EQ(Stored().Batting(1).Get(bl::AtBats), 123);
  // The fetched text also replaces the local file, byte for byte.
  EXPECT_EQ(platform::ReadWholeFile(dir_ / kBattingSplitsFile).value_or(""), batting);
}

// The text is split at blanks, and extra ones are ignored. Nothing given yields an empty URL for
// each file. A single URL ending in a slash is a folder: each name is added to it, with its blank
// written as %20.
TEST(SplitInputUrls, EachFileTakesItsUrlOrItsNameUnderAFolderUrl) {
  const std::vector<std::string> names = {"Batting LH.csv", "Pitching LH.csv"};
  struct Case { const char* from; std::vector<std::string> urls; };
  const Case cases[] = {
      {"", {"", ""}},
      {" http://h/a.csv  http://h/b.csv ", {"http://h/a.csv", "http://h/b.csv"}},
      {"http://h/files/", {"http://h/files/Batting%20LH.csv", "http://h/files/Pitching%20LH.csv"}},
  };
  for (const Case& c : cases) {
    const auto urls = InputUrls(c.from, names, nullptr);
    ASSERT_TRUE(urls) << c.from;
    EXPECT_EQ(*urls, c.urls) << c.from;
  }
  // One plain URL is too few for two files and three are too many. The error lists the file names
  // in the order their URLs are expected.
  for (const char* wrong : {"http://h/a.csv", "http://h/a http://h/b http://h/c"}) {
    std::string error;
    EXPECT_FALSE(InputUrls(wrong, names, &error)) << wrong;
    EXPECT_NE(error.find("Batting LH.csv, Pitching LH.csv"), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace halvar::devtools::imports
