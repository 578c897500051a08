// The correction chain's entry, the list engine it reads, the 2012 city pass
// and the team load's calls around the chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "league/corrections/entries.h"
#include "league/corrections/entry_terms.h"
#include "league/corrections/list_files.h"
#include "league/corrections/corrections.h"
#include "league/corrections/correction_fixture.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace extra = records::player_extra;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using namespace corrections::lists;

// The tests write lists under these names into the program folder, and
// ShippedListsReadWithoutProblems opens the same names under the shipped data folder, so renaming
// a list file touches both uses.
constexpr std::string_view kEntryList = "BB-Player-Corrections.txt";
constexpr std::string_view kShutoutList = "BB-Shutouts-1979.txt";
constexpr std::string_view kCityList = "BB-City-Corrections-2012.txt";

// Gives the chain tests their own suite name over the shared fixture, which sets up club 5 as
// Cleveland 1975 and points kWho at place 3 of slot 1. Here testing resolves outwards from
// halvar::league to halvar::testing. A header that declares halvar::league::testing would be found
// first and change what this base means.
class CorrectionChainTest : public testing::CorrectionTest {};

// --- field names of the lists --------------------------------------------------

TEST_F(CorrectionChainTest, ListFieldNamesReachTheirRecordFields) {
  using P = records::PlayerRecord;
  // Pairs the text name a list row uses with a typed read of the same field, so a name wired to
  // the wrong offset shows up as a read other than 7.
  struct Case {
    const char* name;
    std::function<int(const P&)> read;
  };
  // A number in the name is an index: Batting4 is Batting(4) and Fielding9 is Fielding(9, 1). A
  // name without one, such as Pitching, BattingExtra or PassedBalls, stands for index 1 where the
  // field has an index. PositionDepthRank2.2 carries two indexes.
  const Case cases[] = {
      {"Batting1.Hits", [](const P& p) { return p.Batting(1).Get(bl::Hits); }},
      {"Batting4.SacrificeFlies", [](const P& p) { return p.Batting(4).Get(bl::SacrificeFlies); }},
      {"PitchingAllowed4.AtBats", [](const P& p) { return p.PitchingAllowed(4).Get(bl::AtBats); }},
      {"BattingTotals.Doubles", [](const P& p) { return p.RealBattingTotals().Get(bl::Doubles); }},
      {"PitchingTotals.Walks", [](const P& p) { return p.RealPitchingTotals().Get(bl::Walks); }},
      {"BattingExtra.StolenBases",
       [](const P& p) { return p.BattingExtra(1).Get(records::batting_extras::StolenBases); }},
      {"Pitching.OutsPitched", [](const P& p) { return p.Pitching(1).Get(pl::OutsPitched); }},
      {"Fielding9.DoublePlays", [](const P& p) { return p.Fielding(9, 1).Get(fl::DoublePlays); }},
      {"Fielding1.Putouts", [](const P& p) { return p.Fielding(1, 1).Get(fl::Putouts); }},
      {"RangeRating6", [](const P& p) { return p.Get(player::RangeRating, 6); }},
      {"InactiveStopDay5", [](const P& p) { return p.Get(player::InactiveStopDay, 5); }},
      {"PositionDepthRank2.2", [](const P& p) { return p.Get(player::PositionDepth(2, 2)); }},
      {"PassedBalls", [](const P& p) { return p.Get(player::PassedBalls, 1); }},
      {"AvailableToDay", [](const P& p) { return p.Get(player::AvailableToDay); }},
      {"Year", [](const P& p) { return p.Get(player::Year); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Value-initialised for each name, because the byte count below works only if the record
    // starts as all zeros.
    records::PlayerRecord p{};
    std::string error;
    // The strings are the fields of one list row: the key form, the key and then a single action.
    // The form "none" goes with an empty key, and ":=" assigns the value after it.
    auto e = ParseEntry({"none", "", std::string(c.name) + ":=7"}, error);
    ASSERT_TRUE(e) << error;
    Subject s{p, Team()};
    // Runs the actions directly, without the lookup by section and key that
    // ApplyPlayerDataCorrections goes through.
    ApplyActions(*e, s);
    EXPECT_EQ(c.read(p), 7);
    // Nothing else of the record moved.
    int nonzero = 0;
    // The value 7 sets one byte of an integer field, whether the field is one or two bytes wide. A
    // second nonzero byte would therefore mean that the action also wrote outside its field.
    for (auto b : p.bytes) nonzero += b != 0;
    EXPECT_EQ(nonzero, 1);
  }
}

// A refused row is dropped alone: the rows around it stay usable, and the user is told which lines
// were left out.
TEST_F(CorrectionChainTest, RowsThatCannotBeUsedAreReportedByFileAndLine) {
  WriteList(kEntryList,
            "# comment\n[after-shutouts]\n"
            "\"JOINED\",\"ANNLEE\",\"Year=1976\",\"Throws:=L\"\n"
            "\"JOINED\",\"ANNLEE\",\"Nickname:=Ace\"\n"     // no such field
            "\"JOINED\",\"ANNLEE\",\"Age:=300\"\n"          // does not fit a Byte
            "\"sideways\",\"ANNLEE\",\"Age:=30\"\n"         // no such key form
            "\"JOINED\",\"ANNLEE\",\"FirstName:=Bartholomew-Jones\"\n");  // longer than 15
  // The shape names the sections that may hold entries, and its last member is empty because this
  // file has no tables. The first use of the list reads the file and raises the report.
  const auto& list = ProgramCorrectionList({kEntryList, {"before-shutouts", "after-shutouts"}, {}});
  EXPECT_EQ(list.Entries("after-shutouts").size(), 1u);
  // All four refused rows share one dialog. The check is an ASSERT because the next statement
  // takes element 0.
  ASSERT_EQ(dialogs.messages.size(), 1u);
  const std::string& m = dialogs.messages[0];
  EXPECT_NE(m.find("C:\\Halvar\\BB-Player-Corrections.txt"), std::string::npos) << m;
  for (const char* line : {"line 4", "line 5", "line 6", "line 7"}) EXPECT_NE(m.find(line), std::string::npos) << m;
  EXPECT_EQ(m.find("line 3"), std::string::npos) << m;
  // Read once: a second use neither reads nor reports again.
  ProgramCorrectionList({kEntryList, {"before-shutouts", "after-shutouts"}, {}});
  EXPECT_EQ(dialogs.messages.size(), 1u);
}

// A list edited in the same program folder is read again at its next use:
// the edit keeps the file's length, and a list added where none was counts too.
TEST_F(CorrectionChainTest, AListEditedInTheSameFolderIsReadAgain) {
  // MakePlayer returns a reference to the record in the game slot, so p shows what each later pass
  // writes without being fetched again.
  auto& p = MakePlayer("Ann", "Lee", 1979);
  ApplyPlayerDataCorrections(kWho);
  EXPECT_EQ(p.Get(player::Age), 0);
  // Uses WriteFile rather than WriteList on purpose. WriteList also calls ResetCorrectionLists,
  // which would force a new read and hide whether the change is noticed without help.
  WriteFile(ProgramFile(kEntryList), "[after-shutouts]\n\"JOINED\",\"ANNLEE\",\"Age:=30\"\n");
  ApplyPlayerDataCorrections(kWho);
  EXPECT_EQ(p.Get(player::Age), 30);
  // From "Age:=30" to "Age:=31" only one character differs, so a comparison of file sizes alone
  // would miss the edit.
  WriteFile(ProgramFile(kEntryList), "[after-shutouts]\n\"JOINED\",\"ANNLEE\",\"Age:=31\"\n");
  ApplyPlayerDataCorrections(kWho);
  EXPECT_EQ(p.Get(player::Age), 31);
}

TEST_F(CorrectionChainTest, MissingListsCorrectNothingAndSayNothing) {
  auto& p = MakePlayer("Ann", "Lee", 1979);
  // A 1979 player with 30 games pitched is one the shutout list decides. If the list were present
  // without his name, his 4 shutouts would become 0, as ShutoutsOf1979PitchersComeFromTheList
  // shows. The nonzero game count also keeps his outs from being cleared.
  p.Pitching(1).Set(pl::Games, 30);
  p.Pitching(1).Set(pl::Shutouts, 4);
  p.Pitching(1).Set(pl::OutsPitched, 600);
  ApplyPlayerDataCorrections(kWho);
  EXPECT_EQ(p.Pitching(1).Get(pl::Shutouts), 4);  // a missing shutout list does not wipe the season's shutouts
  EXPECT_EQ(p.Pitching(1).Get(pl::OutsPitched), 600);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(CorrectionChainTest, ShippedListsReadWithoutProblems) {
  // HALVAR_SOURCE_DATA comes from the build and points at the data in the source tree, so this
  // test reads the real lists and not the temporary program folder.
  const auto shipped = std::filesystem::path(HALVAR_SOURCE_DATA) / "program";
  struct Case {
    ListShape shape;
    std::size_t rows;  // entries, or table rows
  };
  // After the file name come the entry sections and then the table sections, with "" for rows that
  // stand under no heading. The row counts are exact, so adding or removing a row in a shipped
  // list means changing its number here.
  const Case cases[] = {
      {{kEntryList, {"before-shutouts", "after-shutouts"}, {}}, 0},
      {{kShutoutList, {}, {""}}, 91},
      {{"BB-Joined-Name-Corrections.txt",
        {"first-items", "first-stretch", "second-stretch", "after-1973-rule"},
        {"right-field-line-keeper", "pitcher-range-surnames"}},
       2},
      {{kCityList, {""}, {}, true, KeyForm::None}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.shape.fileName));
    const auto text = platform::ReadWholeFile(shipped / std::string(c.shape.fileName));
    ASSERT_TRUE(text);
    std::vector<ListProblem> problems;
    // Parses the text directly instead of going through ProgramCorrectionList, so problems come
    // back in the vector and no dialog is involved.
    const CorrectionList list = ParseCorrectionList(*text, c.shape, problems);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front().why;
    std::size_t rows = 0;
    // Entries and table rows are added into one count, since a list may hold both kinds, as the
    // joined-name list's shape allows.
    for (const auto& [name, entries] : list.entries) rows += entries.size();
    for (const auto& [name, table] : list.tables) rows += table.size();
    EXPECT_EQ(rows, c.rows);
  }
  // Shutout rows: a name and a count of 1 or more, each name once.
  const auto text = platform::ReadWholeFile(shipped / std::string(kShutoutList));
  ASSERT_TRUE(text);
  std::set<std::string> names;
  std::vector<ListProblem> problems;
  const CorrectionList shutouts = ParseCorrectionList(*text, {kShutoutList, {}, {""}}, problems);
  for (const auto& row : shutouts.Table("")) {
    // Stops before values[1] is read if a row is short, and prints the row's line in the file.
    ASSERT_EQ(row.values.size(), 2u) << row.line;
    // insert reports false for a name already seen. The lookup takes the first equal name, so a
    // second row for the same pitcher would have no effect.
    EXPECT_TRUE(names.insert(row.values[0]).second) << row.values[0];
    const int value = std::stoi(row.values[1]);
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 10);
  }
}

// --- the entry's group repairs ---------------------------------------------------

TEST_F(CorrectionChainTest, OutsPitchedWithoutAGamePitchedAreCleared) {
  // Outs are cleared only when the game count is 0: with 0 games 27 outs become 0, and with 1 game
  // they stay 27. The team loop tests below use this repair as their sign that the chain reached a
  // player.
  struct Case {
    int games, outs, expected;
  };
  for (const Case c : {Case{0, 27, 0}, Case{1, 27, 27}, Case{0, 0, 0}}) {
    auto& p = MakePlayer("Bo", "Tate", 1990);
    p.Pitching(1).Set(pl::Games, c.games);
    p.Pitching(1).Set(pl::OutsPitched, c.outs);
    ApplyPlayerDataCorrections(kWho);
    EXPECT_EQ(p.Pitching(1).Get(pl::OutsPitched), c.expected) << c.games << " games";
  }
}

TEST_F(CorrectionChainTest, ShutoutsOf1979PitchersComeFromTheList) {
  // Ann Lee is listed twice with different counts, 3 and then 1, so the result tells which row was
  // taken.
  WriteList(kShutoutList, "# header\n\"Ann Lee\",3\n\"Bo Tate\",5\n\"Ann Lee\",1\n");
  struct Case {
    const char* first;
    const char* last;
    int year, games, shutouts, expected;
  };
  const Case cases[] = {
      {"Ann", "Lee", 1979, 30, 0, 3},      // listed: first match wins
      {"  Ann ", " Lee  ", 1979, 30, 0, 3},  // blanks round the names do not count
      {"Bo", "Tate", 1979, 2, 1, 5},
      {"ANN", "LEE", 1979, 30, 2, 0},      // other letter case: not listed
      {"Ann", "Lee Jr", 1979, 30, 2, 0},   // not listed: 0
      {"Cy", "Moe", 1979, 30, 4, 0},
      {"Cy", "Moe", 1979, 0, 4, 4},        // no real pitching games: kept
      {"Ann", "Lee", 1980, 30, 2, 2},      // another season: kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + "|" + c.last + "|" + std::to_string(c.year));
    // Only the player's season changes from case to case. The club's year stays at the fixture's
    // 1975, which shows that the 1979 rule goes by the year in the player record.
    auto& p = MakePlayer(c.first, c.last, c.year);
    p.Pitching(1).Set(pl::Games, c.games);
    p.Pitching(1).Set(pl::Shutouts, c.shutouts);
    ApplyPlayerDataCorrections(kWho);
    EXPECT_EQ(p.Pitching(1).Get(pl::Shutouts), c.expected);
  }
}

TEST_F(CorrectionChainTest, RangeFloorsRaiseEachPositionByItself) {
  // The form "joined" compares the names run together with their letter case kept, while "JOINED"
  // in other tests compares them in capitals. Age<=34 holds for the whole row. The part before "?"
  // guards only its own action, and ":>=5" raises a lower value to 5 without lowering a higher
  // one.
  WriteList(kEntryList,
            "[before-shutouts]\n"
            "\"joined\",\"AnnLee\",\"Age<=34\",\"Fielding6.Games>5?RangeRating6:>=5\","
            "\"Fielding5.Games>5?RangeRating5:>=5\"\n");
  struct Case {
    int age, ssGames, ssRange, thirdGames, thirdRange, ssExpected, thirdExpected;
  };
  // In the third case 6 games at short pass the >5 guard and 3 becomes 5, while 5 games at third
  // do not, so 2 stays. The two guards are judged separately within one matching row.
  const Case cases[] = {
      {30, 20, 3, 20, 2, 5, 5},
      {35, 20, 3, 20, 2, 3, 2},  // too old
      {34, 6, 3, 5, 2, 5, 2},    // exactly 5 games at third: not enough
      {30, 20, 7, 20, 4, 7, 5},  // a range at or above the floor stays
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.age * 1000 + c.thirdGames);
    auto& p = MakePlayer("Ann", "Lee", 1977);
    p.Set(player::Age, c.age);
    p.Fielding(6, 1).Set(fl::Games, c.ssGames);
    p.Set(player::RangeRating, 6, c.ssRange);
    p.Fielding(5, 1).Set(fl::Games, c.thirdGames);
    p.Set(player::RangeRating, 5, c.thirdRange);
    ApplyPlayerDataCorrections(kWho);
    EXPECT_EQ(p.Get(player::RangeRating, 6), c.ssExpected);
    EXPECT_EQ(p.Get(player::RangeRating, 5), c.thirdExpected);
  }
  // A key in other letter case is another player.
  auto& p = MakePlayer("ANN", "LEE", 1977);
  // The range starts at 0 and the 20 games would pass the guard, so a match would raise it to 5.
  // Staying at 0 shows that the key did not match.
  p.Fielding(6, 1).Set(fl::Games, 20);
  ApplyPlayerDataCorrections(kWho);
  EXPECT_EQ(p.Get(player::RangeRating, 6), 0);
}

TEST_F(CorrectionChainTest, BattingCleanUpKeepsThePitcherAndTheRunsBattedIn) {
  // The last three fields are named actions without a value. They run in row order, and the totals
  // must come after the splits are cleared.
  WriteList(kEntryList,
            "[before-shutouts]\n"
            "\"JOINED\",\"ANNLEE\",\"Year=1974\",\"Pitching.Games=40\",\"ClearPositions\",\"ClearBattingSplits\","
            "\"BattingTotals\"\n");
  auto& p = MakePlayer("Ann", "Lee", 1974);
  // The row asks for exactly 40 games pitched along with the 1974 season. Any other count would
  // leave the whole row unapplied.
  p.Pitching(1).Set(pl::Games, 40);
  // Each position gets its own game count, 11 to 19, so a value kept or cleared at the wrong
  // position is visible.
  for (int pos = 1; pos <= 9; ++pos) {
    p.Fielding(pos, 1).Set(fl::Games, 10 + pos);
    p.Fielding(pos, 1).Set(fl::Putouts, 20);
    p.Set(player::RangeRating, static_cast<std::size_t>(pos), 3);
  }
  for (int k : {1, 4}) {
    p.Batting(k).Set(bl::AtBats, 50);
    p.Batting(k).Set(bl::Hits, 10);
    p.Batting(k).Set(bl::SacrificeFlies, 2);
    p.Batting(k).Set(bl::RunsBattedIn, 6);
    p.Batting(k).Set(bl::IntentionalWalks, 1);
  }
  // The totals start as the sum of the two lines: 50 + 50 at-bats, 6 + 6 runs batted in and 1 + 1
  // intentional walks.
  p.RealBattingTotals().Set(bl::AtBats, 100);
  p.RealBattingTotals().Set(bl::RunsBattedIn, 12);
  p.RealBattingTotals().Set(bl::IntentionalWalks, 2);
  ApplyPlayerDataCorrections(kWho);
  EXPECT_EQ(p.Fielding(1, 1).Get(fl::Games), 11);
  EXPECT_EQ(p.Get(player::RangeRating, 1), 3);
  // ClearPositions empties the games and the range rating of positions 2 to 9 but leaves their
  // other fielding counts, so the 20 putouts remain.
  for (int pos = 2; pos <= 9; ++pos) {
    EXPECT_EQ(p.Fielding(pos, 1).Get(fl::Games), 0) << pos;
    EXPECT_EQ(p.Fielding(pos, 1).Get(fl::Putouts), 20) << pos;
    EXPECT_EQ(p.Get(player::RangeRating, static_cast<std::size_t>(pos)), 0) << pos;
  }
  for (int k : {1, 4}) {
    EXPECT_EQ(p.Batting(k).Get(bl::AtBats), 0);
    EXPECT_EQ(p.Batting(k).Get(bl::SacrificeFlies), 0);
    EXPECT_EQ(p.Batting(k).Get(bl::RunsBattedIn), 6);
    EXPECT_EQ(p.Batting(k).Get(bl::IntentionalWalks), 1);
  }
  // The totals are summed from the lines already cleared, 0 + 0. Had the sum come first, the 100
  // at-bats would still stand.
  EXPECT_EQ(p.RealBattingTotals().Get(bl::AtBats), 0);
  EXPECT_EQ(p.RealBattingTotals().Get(bl::RunsBattedIn), 12);
  EXPECT_EQ(p.RealBattingTotals().Get(bl::IntentionalWalks), 2);
}

TEST_F(CorrectionChainTest, PitcherLinesByCitySumTotalsAndBattersFaced) {
  // Two rows share player and season and differ only in the club's city. The Boston row has no
  // BattersFaced action, so that field must stay 0 there.
  WriteList(kEntryList,
            "[after-shutouts]\n"
            "\"JOINED\",\"ANNLEE\",\"Year=1979\",\"City=Cleveland\",\"PitchingAllowed1.AtBats:=100\","
            "\"PitchingAllowed4.AtBats:=200\",\"PitchingAllowed1.Walks:=10\",\"PitchingAllowed4.Walks:=20\","
            "\"PitchingAllowed1.HitByPitch:=2\",\"PitchingAllowed4.SacrificeHits:=3\",\"PitchingAllowed4.SacrificeFlies:=4\","
            "\"PitchingTotals\",\"BattersFaced\"\n"
            "\"JOINED\",\"ANNLEE\",\"Year=1979\",\"City=Boston\",\"PitchingAllowed1.AtBats:=1\",\"PitchingTotals\"\n");
  struct Case {
    const char* city;
    int totalAtBats, battersFaced;
  };
  // For Cleveland the totals are 100 + 200 = 300 at-bats, and batters faced are 300 + 30 walks + 2
  // hit by pitch + 3 sacrifice hits + 4 sacrifice flies = 339. Boston sums 1 + 0 = 1. Detroit
  // matches no row and keeps 77. The blanks round Cleveland do not count.
  for (const Case c : {Case{" Cleveland ", 300, 339}, Case{"Boston", 1, 0}, Case{"Detroit", 77, 0}}) {
    SCOPED_TRACE(c.city);
    SetTeam(c.city, 1979);
    auto& p = MakePlayer("Ann", "Lee", 1979);
    p.RealPitchingTotals().Set(bl::AtBats, 77);
    p.RealPitchingTotals().Set(bl::RunsBattedIn, 9);
    ApplyPlayerDataCorrections(kWho);
    EXPECT_EQ(p.RealPitchingTotals().Get(bl::AtBats), c.totalAtBats);
    // Neither split line holds any runs batted in, so summing that column would have given 0. The
    // total keeps its 9 because PitchingTotals leaves that field out.
    EXPECT_EQ(p.RealPitchingTotals().Get(bl::RunsBattedIn), 9);
    EXPECT_EQ(p.Pitching(1).Get(pl::BattersFaced), c.battersFaced);
  }
}

TEST_F(CorrectionChainTest, ANewSpellingCountsForLaterEntriesAndTheNextLoad) {
  // Rows are tried from top to bottom, each against the name as it stands by then. The first turns
  // John into Jon, the second then matches JONLEE, and the third looks for JOHNLEE too late.
  WriteList(kEntryList,
            "[after-shutouts]\n"
            "\"JOINED\",\"JOHNLEE\",\"Year=1978\",\"FirstName:=Jon\"\n"
            "\"JOINED\",\"JONLEE\",\"Bats:=S\"\n"
            "\"JOINED\",\"JOHNLEE\",\"Throws:=L\"\n");
  auto& p = MakePlayer("John", "Lee", 1978);
  ApplyPlayerDataCorrections(kWho);
  EXPECT_EQ(platform::Trim(p.Get(player::FirstName)), "Jon");
  EXPECT_EQ(p.Get(player::Bats), "S");
  EXPECT_EQ(p.Get(player::Throws), "R");  // the old key no longer matches
  // A copy and not a reference, since the second run writes into p. On that run only the JONLEE
  // row matches, and it sets the S that is already there.
  const records::PlayerRecord once = p;
  ApplyPlayerDataCorrections(kWho);
  EXPECT_EQ(p.bytes, once.bytes);
}

TEST_F(CorrectionChainTest, AvailabilityEntriesApplyUntilTheMarkIsStored) {
  // The condition Corrections<>99 reads the mark in the player's extra record. Mark 0 lets the row
  // set 1 and 1 over the stored 6 and 15, and mark 99 leaves them.
  WriteList(kEntryList,
            "[after-shutouts]\n"
            "\"JOINED\",\"ANNLEE\",\"Year=1948\",\"Corrections<>99\",\"AvailableFromMonth:=1\",\"AvailableFromDay:=1\"\n");
  for (int mark : {0, 99}) {
    auto& p = MakePlayer("Ann", "Lee", 1948);
    p.Set(player::AvailableFromMonth, 6);
    p.Set(player::AvailableFromDay, 15);
    Extra().Set(corrections::CorrectionsApplied, mark);
    ApplyPlayerDataCorrections(kWho);
    EXPECT_EQ(p.Get(player::AvailableFromMonth), mark == 99 ? 6 : 1);
    EXPECT_EQ(p.Get(player::AvailableFromDay), mark == 99 ? 15 : 1);
  }
}

// --- the 2012 team-city pass -------------------------------------------------------

class CityPassTest : public CorrectionChainTest {
 protected:
  // The base SetUp must run first, because it names the club Cleveland 1975 and would overwrite
  // the city and season set here. The wins and losses are both nonzero because the chain skips
  // this pass for a club without them.
  void SetUp() override {
    CorrectionChainTest::SetUp();
    SetTeam("Chicago (A)", 2012);
    Team().Set(records::team::RealWins, 85);
    Team().Set(records::team::RealLosses, 77);
    // The last row repeats the first key with month 9, so a lookup that went on past the first
    // match would show 9 instead of 6.
    WriteList(kCityList,
              "# header\n"
              "\"CHICAGO (A) ANN LEE\",\"AvailableFromMonth:=6\",\"AvailableFromDay:=2\"\n"
              "\"TORONTO ANN LEE\",\"AvailableToMonth:=7\",\"AvailableToDay:=31\"\n"
              "\"CHICAGO (A) BO TATE\",\"InactiveStopMonth2:=8\",\"InactiveStopDay2:=9\","
              "\"InactiveStartMonth3:=0\",\"InactiveStartDay3:=0\"\n"
              "\"CHICAGO (A) ANN LEE\",\"AvailableFromMonth:=9\"\n");
  }
  // Period k runs from 5/k to 6/(10 + k), for example 5/3 to 6/13. The days differ between
  // periods, so a write to the wrong period cannot go unseen.
  static void SetPeriods(records::PlayerRecord& p) {
    for (std::size_t k = 1; k <= 5; ++k) {
      p.Set(player::InactiveStartMonth, k, 5);
      p.Set(player::InactiveStartDay, k, k);
      p.Set(player::InactiveStopMonth, k, 6);
      p.Set(player::InactiveStopDay, k, 10 + k);
    }
  }
};

TEST_F(CityPassTest, KeysJoinTheClubCityAndTheNames) {
  struct Case {
    const char* city;
    const char* first;
    const char* last;
    int fromMonth, toMonth;
  };
  const Case cases[] = {
      {"Chicago (A)", "Ann", "Lee", 6, 0},     // the first equal key decides
      {" chicago (a) ", " ann", "LEE ", 6, 0},  // case and outer blanks do not count
      {"Toronto", "Ann", "Lee", 0, 7},          // the same player under his other club
      {"Boston", "Ann", "Lee", 0, 0},           // listed, but not with this club
      {"Chicago (A)", "Ann", "Le e", 0, 0},     // a blank inside a name does
      {"Chicago (A)", "Cy", "Moe", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.city) + "|" + c.first + "|" + c.last);
    // The key is made from the club record's city, so the same Ann Lee takes the Chicago row under
    // one club and the Toronto row under another.
    SetTeam(c.city, 2012);
    auto& p = MakePlayer(c.first, c.last, 2012);
    ApplyCityNameCorrections(kWho);
    EXPECT_EQ(p.Get(player::AvailableFromMonth), c.fromMonth);
    // The first Chicago row writes month and day together, so the day is 2 exactly where a month
    // was set.
    EXPECT_EQ(p.Get(player::AvailableFromDay), c.fromMonth ? 2 : 0);
    EXPECT_EQ(p.Get(player::AvailableToMonth), c.toMonth);
  }
}

TEST_F(CityPassTest, AnEntryWritesOnlyTheDatesItNames) {
  auto& p = MakePlayer("Bo", "Tate", 2012);
  SetPeriods(p);
  ApplyCityNameCorrections(kWho);
  // Only the stop of period 2 moves, from 6/12 to 8/9. In period 3 the start is cleared by an
  // explicit 0 while its stop day stays 13, so 0 is written like any other value.
  EXPECT_EQ(p.Get(player::InactiveStartMonth, 2), 5);
  EXPECT_EQ(p.Get(player::InactiveStartDay, 2), 2);
  EXPECT_EQ(p.Get(player::InactiveStopMonth, 2), 8);
  EXPECT_EQ(p.Get(player::InactiveStopDay, 2), 9);
  EXPECT_EQ(p.Get(player::InactiveStartMonth, 3), 0);  // cleared
  EXPECT_EQ(p.Get(player::InactiveStartDay, 3), 0);
  EXPECT_EQ(p.Get(player::InactiveStopDay, 3), 13);
  for (std::size_t k : {1u, 4u, 5u}) {
    EXPECT_EQ(p.Get(player::InactiveStartDay, k), k);
    EXPECT_EQ(p.Get(player::InactiveStopDay, k), 10 + k);
  }
}

TEST_F(CityPassTest, AStoredMarkKeepsTheUsersDates) {
  auto& p = MakePlayer("Ann", "Lee", 2012);
  // Called directly, without the chain around it, the pass still respects the mark in the extra
  // record. Without the mark the month would become 6.
  Extra().Set(corrections::CorrectionsApplied, 99);
  ApplyCityNameCorrections(kWho);
  EXPECT_EQ(p.Get(player::AvailableFromMonth), 0);
}

TEST_F(CityPassTest, RowsWritingOtherFieldsAreRefused) {
  // The city list accepts only date fields. The first row names a valid player field, Bats, and is
  // refused when the list is read, but the second row still applies.
  WriteList(kCityList, "\"CHICAGO (A) ANN LEE\",\"Bats:=S\"\n\"CHICAGO (A) BO TATE\",\"AvailableToDay:=3\"\n");
  auto& p = MakePlayer("Ann", "Lee", 2012);
  ApplyCityNameCorrections(kWho);
  EXPECT_EQ(p.Get(player::Bats), "R");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("line 1"), std::string::npos);
  // Goes to the next place in the slot so that the first player's record stays as it is. kWho
  // names only kPlace, so the target is spelled out for this call.
  auto& q = MakePlayer("Bo", "Tate", 2012, kPlace + 1);
  ApplyCityNameCorrections({kTeam, kSlot, kPlace + 1});
  EXPECT_EQ(q.Get(player::AvailableToDay), 3);
}

TEST_F(CityPassTest, TheChainRunsItOnlyForAnUnsavedClubWithARecord) {
  struct Case {
    const char* what;
    int saved, playerYear, teamYear, wins, losses;
    bool applies;
  };
  // Each case after the first differs from the "due" case in one value, so a failure names the
  // condition that is not kept.
  const Case cases[] = {
      {"due", 0, 2012, 2012, 85, 77, true},
      {"saved once", 33, 2012, 2012, 85, 77, false},
      {"player of another season", 0, 2011, 2012, 85, 77, false},
      {"club of another season", 0, 2012, 2011, 85, 77, false},
      {"no real wins", 0, 2012, 2012, 0, 77, false},
      {"no real losses", 0, 2012, 2012, 85, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Manager().Set(records::manager::SavedMarker, c.saved);
    SetTeam("Chicago (A)", c.teamYear);
    Team().Set(records::team::RealWins, c.wins);
    Team().Set(records::team::RealLosses, c.losses);
    // A new record each time brings the month back to 0, so the 6 from the "due" case cannot carry
    // over.
    auto& p = MakePlayer("Ann", "Lee", c.playerYear);
    ApplyPlayerDataCorrections(kWho);
    EXPECT_EQ(p.Get(player::AvailableFromMonth), c.applies ? 6 : 0);
  }
}

// --- the team load's calls around the chain ------------------------------------------

TEST_F(CorrectionChainTest, TheTeamLoopMarksEachClubPlayerAndSkipsTheSidesOfAGame) {
  struct Case {
    const char* inProgress;
    bool prepared, runs;
  };
  // The loop is skipped only when a game is in progress and the sides are already prepared. Either
  // condition alone still runs it.
  for (const Case c : {Case{"", false, true}, Case{"", true, true}, Case{"Y", false, true}, Case{"Y", true, false}}) {
    SCOPED_TRACE(std::string(c.inProgress) + (c.prepared ? " prepared" : ""));
    Game().GameInProgress = std::string_view(c.inProgress) == "Y";
    // 30 outs with no game pitched is the fault the chain repairs, so 0 afterwards means the chain
    // reached this player and 30 means it did not.
    MakePlayer("Ann", "Lee", 1990, 1).Pitching(1).Set(pl::OutsPitched, 30);
    MakePlayer("Bo", "Tate", 1990, 100).Pitching(1).Set(pl::OutsPitched, 30);
    MakePlayer("Cy", "Moe", 1990, 50).Set(player::TeamNumber, kTeam + 1);  // another club's
    Player(50).Pitching(1).Set(pl::OutsPitched, 30);
    MakePlayer("Di", "Orr", 1990, 101).Pitching(1).Set(pl::OutsPitched, 30);  // past the roster
    // MakePlayer rebuilds only the player record. Without this reset a 99 stored by an earlier
    // case would still stand in the extra records.
    for (int k : {1, 50, 100, 101}) Extra(k).Set(corrections::CorrectionsApplied, 0);
    // A skipped loop also returns true. Only a fault in the chain returns false, as the next test
    // shows.
    EXPECT_TRUE(ApplyCorrectionChainToTeam(kTeam, kSlot, c.prepared));
    for (int k : {1, 100}) {
      EXPECT_EQ(Player(k).Pitching(1).Get(pl::OutsPitched), c.runs ? 0 : 30) << k;
      EXPECT_EQ(Extra(k).Get(corrections::CorrectionsApplied), c.runs ? 99 : 0) << k;
    }
    for (int k : {50, 101}) {
      EXPECT_EQ(Player(k).Pitching(1).Get(pl::OutsPitched), 30) << k;
      EXPECT_EQ(Extra(k).Get(corrections::CorrectionsApplied), 0) << k;
    }
  }
}

TEST_F(CorrectionChainTest, AValueThatDoesNotFitStopsTheLoopWithAMessage) {
  // 200 and 100 each fit their own field, but their sum of 300 does not fit the totals, so the
  // fault arises in the middle of the row, after two patches are stored.
  WriteList(kEntryList,
            "[after-shutouts]\n"
            "\"JOINED\",\"BOTATE\",\"Batting1.Doubles:=200\",\"Batting4.Doubles:=100\",\"BattingTotals\"\n");
  MakePlayer("Ann", "Lee", 1990, 1).Pitching(1).Set(pl::OutsPitched, 30);
  MakePlayer("Bo", "Tate", 1990, 2).Pitching(1).Set(pl::OutsPitched, 30);
  MakePlayer("Cy", "Moe", 1990, 3).Pitching(1).Set(pl::OutsPitched, 30);
  EXPECT_FALSE(ApplyCorrectionChainToTeam(kTeam, kSlot, false));
  EXPECT_EQ(Extra(1).Get(corrections::CorrectionsApplied), 99);
  EXPECT_EQ(Player(2).Batting(1).Get(bl::Doubles), 200);  // patches made before the fault stay
  // The outs repair comes before the after-shutouts entries, so it is done by the time the entry
  // fails.
  EXPECT_EQ(Player(2).Pitching(1).Get(pl::OutsPitched), 0);
  // The mark is stored only once a player's whole chain has succeeded. Player 1 has it, and player
  // 2 does not.
  EXPECT_EQ(Extra(2).Get(corrections::CorrectionsApplied), 0);
  EXPECT_EQ(Player(3).Pitching(1).Get(pl::OutsPitched), 30);  // the chain stopped there
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("Bo Tate"), std::string::npos) << dialogs.messages[0];
}

TEST_F(CorrectionChainTest, EarlySeasonSplitsRunOncePerClub) {
  // Builds one player the estimate applies to and two it must pass over: place 2 is of 1921, and
  // place 3 belongs to another club.
  auto setUp = [&] {
    for (int k : {1, 2, 3}) {
      auto& p = MakePlayer("Ann", "Lee", k == 2 ? 1921 : 1920, k);
      // Every at-bat stands against right-handers: any estimate moves some to the other line.
      p.RealBattingTotals().Set(bl::AtBats, 400);
      p.RealBattingTotals().Set(bl::Hits, 120);
      p.Batting(4).Set(bl::AtBats, 400);
      p.Batting(4).Set(bl::Hits, 120);
    }
    // Must follow MakePlayer, which writes kTeam into each record it builds.
    Player(3).Set(player::TeamNumber, kTeam + 1);
  };
  setUp();
  EstimateEarlySeasonSplits(kTeam, kSlot);
  // The marker sits in the club's manager record and not in the player records, so one value
  // covers the whole roster.
  EXPECT_EQ(Manager().Get(records::manager::EarlySplitsMarker), 22);
  const auto& early = Player(1);
  EXPECT_EQ(early.Batting(1).Get(bl::AtBats) + early.Batting(4).Get(bl::AtBats), 400);
  EXPECT_GT(early.Batting(1).Get(bl::AtBats), 0);
  for (int k : {2, 3}) {
    EXPECT_EQ(Player(k).Batting(1).Get(bl::AtBats), 0) << k;
    EXPECT_EQ(Player(k).Batting(4).Get(bl::AtBats), 400) << k;
  }
  // Marked: the next load leaves the lines as they stand.
  setUp();
  EstimateEarlySeasonSplits(kTeam, kSlot);
  EXPECT_EQ(Player(1).Batting(1).Get(bl::AtBats), 0);
}

}  // namespace
}  // namespace halvar::league
