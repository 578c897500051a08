/*
 * Checks the import of a provider's transaction file, which runs newest first and ends with a line
 * that is dropped. ReadProviderTransactions turns it into rows, oldest first, and
 * ApplyProviderTransaction takes them one at a time, changing a player's window and up to five
 * inactive periods. The first two tests work in memory, on the reading and then on the kinds of
 * move. The last runs the tool on a league on disk, with refused files before a good one.
 */
#include "devtools/feeds/provider_transactions.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;
using halvar::testing::FixtureLeague;

// Both clubs share the sixth field, divided by a semicolon; an empty to leaves only the from club.
std::string Line(const std::string& date, int kind, const std::string& from, const std::string& to,
                 const std::string& last = "Pellow", const std::string& first = "Orrin") {
  return "1," + last + "," + first + "," + date + "," + std::to_string(kind) + "," + from + ";" + to + ",extra\r\n";
}
// One name is in capitals and the other is not, since clubs are found in either case. kAz is club
// 1, the number passed with the rows below.
constexpr const char* kAz = "ARIZONA DIAMONDBACKS";
constexpr const char* kCo = "Colorado Rockies";

TEST(ProviderTransactions, TheFileTurnedAndItsRowsRead) {
  std::string error;
  const std::string text = Line("05-APR-2019", 2, kAz, kCo) + "1,\"Pellow\",Orrin,06-MAY-2019,0,Miami Marlins,\r\n" +
                           Line("07-apr-2019", 29, kAz, kCo) + Line("01-JUN-2019", 5, "TAMPA BAY RAYS", "") + "the dropped line\r\n";
  const auto rows = ReadProviderTransactions(text, "Trans_csv.txt", &error);
  ASSERT_TRUE(rows) << error;
  // Five lines give four rows, because the last line is dropped.
  ASSERT_EQ(rows->size(), 4u);
  EXPECT_EQ((*rows)[3].month * 100 + (*rows)[3].day, 405);  // the first line comes last
  EXPECT_EQ((*rows)[2].fields[1], "\"Pellow\"");  // a quote is an ordinary character
  // This is the 07-apr line. The month is recognised in capitals, so small letters give month 0
  // rather than a refusal.
  EXPECT_EQ((*rows)[1].month, 0);
  EXPECT_EQ((*rows)[0].fromTeam, 64);
  int lines = 0;
  for (char c : WorkingTransactionsText(*rows)) lines += c == '\n';
  // Four rows make 36 lines, nine for each row.
  EXPECT_EQ(lines, 36);
  // A club's former name is still found, but its abbreviation gives 0, no club.
  EXPECT_EQ(ProviderClubTeam("florida marlins"), 22);
  EXPECT_EQ(ProviderClubTeam("MIA"), 0);
  // A blank or short line is a row of empty fields, its kind 0: nothing refuses it.
  const auto blank = ReadProviderTransactions("\r\n1,Pellow,Orrin\r\n" + Line("05-APR-2019", 2, kAz, kCo), "Trans_csv.txt", &error);
  ASSERT_TRUE(blank) << error;
  ASSERT_EQ(blank->size(), 2u);
  EXPECT_EQ((*blank)[0].kind, 0);
  EXPECT_EQ((*blank)[1].kind, 0);
}

TEST(ProviderTransactions, KindsOnAPlayerOfTheFromOrToClub) {
  const struct {
    const char* name;
    std::vector<std::string> lines;  // in the order the player meets them
    int from, to;
    // Expected inactive periods, each as first and last day in month * 100 + day. A return on June
    // 1 closes the period at 531, and one left open runs to 1231. An opening while another is open
    // changes nothing: starts on April 5 and April 10 leave the single period from 405.
    std::vector<std::pair<int, int>> periods;
  } cases[] = {
      {"released May 1", {Line("01-MAY-2019", 0, kAz, kCo)}, 101, 430, {}},
      {"on and off", {Line("05-APR-2019", 2, kAz, ""), Line("01-JUN-2019", 34, kAz, "")}, 101, 1231, {{405, 531}}},
      {"two openings", {Line("05-APR-2019", 2, kAz, ""), Line("10-APR-2019", 11, kAz, "")}, 101, 1231, {{405, 1231}}},
      {"an opening after a closing",
       {Line("05-APR-2019", 2, kAz, ""), Line("01-JUN-2019", 34, kAz, ""), Line("10-JUL-2019", 2, kAz, "")},
       101, 1231, {{405, 531}, {710, 1231}}},
      {"a closing with no period starts the window", {Line("12-MAY-2019", 3, kCo, kAz)}, 512, 1231, {}},
      {"kind 2 after 40", {Line("05-APR-2019", 40, kAz, ""), Line("06-APR-2019", 2, kAz, "")}, 101, 1231, {}},
      {"October 9 is past", {Line("09-OCT-2019", 0, kAz, "")}, 101, 1231, {}},
      {"October 8 counts", {Line("08-OCT-2019", 0, kAz, "")}, 101, 1007, {}},
      {"March 1 only for kinds 29 and 33", {Line("01-MAR-2019", 2, kAz, ""), Line("01-MAR-2019", 29, kAz, "")}, 101,
       1231, {{301, 1231}}},
      {"another club's row", {Line("01-MAY-2019", 0, kCo, "")}, 101, 1231, {}},
      {"a name in capitals", {Line("01-MAY-2019", 0, kAz, "", "PELLOW", "ORRIN")}, 101, 1231, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    // The reader turns the file round, so the lines are joined backwards here to reach the player
    // in the order the case lists them.
    for (auto it = c.lines.rbegin(); it != c.lines.rend(); ++it) text += *it;  // the file runs newest first
    // Gives up a spare line to the reader; otherwise the case's earliest move would be the one
    // dropped.
    text += "last\r\n";
    std::string error;
    const auto rows = ReadProviderTransactions(text, "t", &error);
    ASSERT_TRUE(rows) << error;
    records::PlayerRecord p;
    p.Set(pr::FirstName, "Orrin");
    p.Set(pr::LastName, "Pellow");
    p.Set(pr::AvailableFromMonth, 1);
    p.Set(pr::AvailableFromDay, 1);
    p.Set(pr::AvailableToMonth, 12);
    p.Set(pr::AvailableToDay, 31);
    // One state passes through all rows of a player, because a row can depend on those before it:
    // kind 2 opens no period after a kind 40. Each case needs a fresh one.
    ProviderPlayerState state;
    for (const auto& row : *rows) ApplyProviderTransaction(row, 1, p, state);
    EXPECT_EQ(p.Get(pr::AvailableFromMonth) * 100 + p.Get(pr::AvailableFromDay), c.from);
    EXPECT_EQ(p.Get(pr::AvailableToMonth) * 100 + p.Get(pr::AvailableToDay), c.to);
    for (std::size_t k = 1; k <= 5; ++k) {
      // The places beyond the expected periods must read 0, so an extra period fails the case too.
      const auto want = k <= c.periods.size() ? c.periods[k - 1] : std::pair<int, int>{0, 0};
      EXPECT_EQ(p.Get(pr::InactiveStartMonth, k) * 100 + p.Get(pr::InactiveStartDay, k), want.first) << k;
      EXPECT_EQ(p.Get(pr::InactiveStopMonth, k) * 100 + p.Get(pr::InactiveStopDay, k), want.second) << k;
    }
  }
}

TEST(ProviderTransactions, AMalformedFileIsRefusedWholeAndNothingChanges) {
  FixtureLeague fixture;
  test::WriteLeague(fixture);
  DevtoolSettings settings;
  test::RecordingOutput out;
  std::string many;
  // Makes two lines more than the limit. The last is dropped, which leaves 10001 rows, one too
  // many.
  for (int i = 0; i <= kProviderTransactionRows + 1; ++i) many += Line("05-APR-2019", 2, kAz, kCo);
  const struct {
    const char* name;
    std::string text;
    // Quotes do not protect a comma, so the name "Pellow, Jr" becomes two fields and pushes the
    // date into field 5, where the kind belongs.
    const char* said;
  } cases[] = {
      {"a quoted comma shifts the fields", "1,\"Pellow, Jr\",Orrin,06-MAY-2019,0,,\r\nlast\r\n",
       "line 1, field 5: \"06-MAY-2019\" is not a transaction kind"},
      {"text in the kind", Line("05-APR-2019", 2, kAz, kCo) + "1,P,O,05-APR-2019,two,,\r\nlast\r\n", "line 2, field 5"},
      {"too many rows", many, "more than 10000 rows"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::WriteAt(std::string(FixtureLeague::kLeagueFolder) + "Trans_csv.txt", c.text);
    // The input lies in the league folder itself, so the snapshot is taken after it is written; an
    // earlier one would count it as a change.
    const auto withInput = test::LeagueFiles();
    EXPECT_EQ(ProviderTransactionsTool(settings, out), 1);
    EXPECT_NE(out.Last().find(c.said), std::string::npos) << out.Last();
    EXPECT_EQ(test::Differing(test::LeagueFiles(), withInput), std::vector<std::string>{});
  }
  // A good file: Pellow of club 1 released on May 1 to a club outside the
  // table (an affiliate), which is no league team and refuses nothing; the
  // working file beside.
  test::WriteAt(std::string(FixtureLeague::kLeagueFolder) + "Trans_csv.txt",
                Line("01-MAY-2019", 0, kAz, "Atlantis Bees") + "last\r\n");
  ASSERT_EQ(ProviderTransactionsTool(settings, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Done With1 Transactions!");
  const auto p = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3);
  // Released on May 1, so his last available day is April 30.
  EXPECT_EQ(p.Get(pr::AvailableToMonth) * 100 + p.Get(pr::AvailableToDay), 430);
  EXPECT_TRUE(platform::FileExists(FixtureLeague::File("WorkingTrans_csv.txt")));
}

}  // namespace
}  // namespace halvar::devtools::feeds
