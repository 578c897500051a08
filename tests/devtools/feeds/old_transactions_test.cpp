/*
 * Checks how rows of old-season transactions change a player's availability window and first
 * inactive period. The first test reads rows from text with ReadOldTransactions and applies them
 * in order to one record in memory. The second runs the whole tool on a league written to disk.
 * Its refused files come first, because they are compared with a snapshot of the league that the
 * good run at the end alters.
 */
#include "devtools/feeds/old_transactions.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;
using halvar::testing::FixtureLeague;

constexpr const char* kHeading = "Date,First,Last,From,To\r\n";

// who carries two fields, first and last name, joined by their own comma; that is how the row
// reaches the five fields the reader wants.
std::string Row(const std::string& date, const std::string& from, const std::string& to,
                const std::string& who = "Orrin,Pellow") {
  return date + "," + who + "," + from + "," + to + "\r\n";
}

int Date(const records::PlayerRecord& p, pr::Byte month, pr::Byte day) { return p.Get(month) * 100 + p.Get(day); }

TEST(OldTransactions, EachMoveOnAHarrowgatePlayer) {
  const struct {
    const char* name;
    std::vector<std::string> rows;
    // All four are month * 100 + day, with 0 for a date not set. A move takes effect on its own
    // day, so the earlier state ends the day before: released 03/01/1990 gives 228, traded in
    // 08/01 gives 801. A return with no recorded start is taken to begin on January 1 (101), and a
    // second start replaces the first.
    int from, to, start, stop;
  } cases[] = {
      {"back from the list", {Row("06/15/1990", "DL", "Harrowgate")}, 101, 1231, 101, 614},
      {"on and off the list", {Row("05/10/1990", "Harrowgate", "DL"), Row("06/02/1990", "DL", "Harrowgate")}, 101, 1231, 510, 601},
      {"twice on the list", {Row("05/10/1990", "Harrowgate", "DL"), Row("07/01/1990", "Harrowgate", "DL")}, 101, 1231, 701, 0},
      {"traded in", {Row("08/01/1990", "Pell River", "Harrowgate")}, 801, 1231, 0, 0},
      {"traded away", {Row("08/01/1990", "Harrowgate", "Pell River")}, 101, 731, 0, 0},
      {"released", {Row("03/01/1990", "Harrowgate", "NONE")}, 101, 228, 0, 0},
      {"within the club", {Row("05/01/1990", "Harrowgate", "HARROWGATE")}, 101, 1231, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = kHeading;
    for (const auto& r : c.rows) text += r;
    std::string error;
    const auto rows = ReadOldTransactions(text, "m", 1990, &error);
    ASSERT_TRUE(rows) << error;
    records::PlayerRecord p;
    // The window starts as the full year, so a case that leaves it alone reads 101 to 1231.
    p.Set(pr::AvailableFromMonth, 1);
    p.Set(pr::AvailableFromDay, 1);
    p.Set(pr::AvailableToMonth, 12);
    p.Set(pr::AvailableToDay, 31);
    // The club is passed as HARRO, and it has to match both Harrowgate and HARROWGATE in the rows.
    for (const auto& row : *rows) ApplyOldTransaction(row, "HARRO", p);
    EXPECT_EQ(Date(p, pr::AvailableFromMonth, pr::AvailableFromDay), c.from);
    EXPECT_EQ(Date(p, pr::AvailableToMonth, pr::AvailableToDay), c.to);
    EXPECT_EQ(p.Get(pr::InactiveStartMonth, 1) * 100 + p.Get(pr::InactiveStartDay, 1), c.start);
    EXPECT_EQ(p.Get(pr::InactiveStopMonth, 1) * 100 + p.Get(pr::InactiveStopDay, 1), c.stop);
  }
}

TEST(OldTransactions, TheToolRebuildsTheRostersAndRefusesABadFileWhole) {
  FixtureLeague fixture;
  test::WriteLeague(fixture);
  DevtoolSettings settings;
  test::RecordingOutput out;
  const auto run = [&](const std::string& text) {
    test::WriteAt("C:\\Halvar\\Master Transaction File TEXT", text);
    return OldSeasonTransactionsTool(settings, out);
  };
  std::string many = kHeading;
  // The loop includes its upper bound, which makes one row more than the limit: 3001 against 3000.
  for (int i = 0; i <= kMasterTransactionRows; ++i) many += Row("05/10/1990", "Harrowgate", "DL");
  const struct {
    const char* name;
    std::string text;
    const char* said;
  } bad[] = {
      {"short line", std::string(kHeading) + "05/10/1990,Orrin,Pellow,Harrowgate\r\n", "line 2: 4 fields where 5 belong"},
      {"a date not written MM/DD", std::string(kHeading) + Row("4/1/1990", "Harrowgate", "DL"), "line 2, field 1"},
      {"too many rows", many, "more than 3000 rows"},
  };
  const auto before = test::LeagueFiles();
  for (const auto& c : bad) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(run(c.text), 1);
    EXPECT_NE(out.Last().find(c.said), std::string::npos) << out.Last();
    EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  }
  // A trade to a club outside the league ends the window; a row between two
  // outside clubs and a row whose date ends in no year are passed over
  // silently: the one box is the closing one, and nothing is asked.
  ASSERT_EQ(run(std::string(kHeading) + Row("05/10/1990", "Harrowgate", "DL") + Row("06/02/1990", "DL", "Harrowgate") +
                Row("unknown", "Harrowgate", "DL") +
                Row("05/10/1989", "Harrowgate", "DL", "Pim,Dunnage") + Row("08/01/1990", "Harrowgate", "Atlantis") +
                Row("08/05/1990", "Atlantis", "Lemuria")),
            0)
      << out.Last();
  // Six rows go in. The undated one and the Atlantis to Lemuria one are not counted, which leaves
  // four, the 1989 row among them.
  EXPECT_EQ(out.Last(), "4 Transactions Completed!");
  for (const auto& m : out.messages) EXPECT_EQ(m.find("passed over"), std::string::npos) << m;
  EXPECT_TRUE(out.questions.empty());
  const auto p = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3);
  EXPECT_EQ(p.Get(pr::InactiveStartMonth, 1) * 100 + p.Get(pr::InactiveStartDay, 1), 510);
  EXPECT_EQ(p.Get(pr::InactiveStopMonth, 1) * 100 + p.Get(pr::InactiveStopDay, 1), 601);
  EXPECT_EQ(p.Get(pr::AvailableToMonth) * 100 + p.Get(pr::AvailableToDay), 731);
}

}  // namespace
}  // namespace halvar::devtools::feeds
