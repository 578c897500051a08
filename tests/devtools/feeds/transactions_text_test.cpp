/*
 * Checks how transaction rows become the dates on which a player is available or inactive. The
 * first tests call the date steps, the row reader and ApplyTransaction directly on a single
 * player. The later ones write a whole text file, run the tool and read the saved players back.
 * Dates are compared as month * 100 + day, so May 1 is 501, and an end date is the day before the
 * transaction that ends it.
 */
#include "devtools/feeds/transactions_text.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;
using halvar::testing::FixtureLeague;

// The quoted name holds a comma that must not split its field. The ninth field starts with the
// quoted code, and the comma in the note behind it makes a tenth, which the reader has to accept.
// The year in the first field is separate from the one in the date, so a row of another year needs
// both changed.
std::string Row(const std::string& date, const std::string& club, const std::string& name, const std::string& side,
                const std::string& code, int year = 1990) {
  return std::to_string(year) + "," + date + ",x," + club + ",\"" + name + "\",x,x," + side + ",\"" + code +
         "\" note, with a comma\r\n";
}

TEST(TransactionDates, StepsAndDecoding) {
  // February has 28 days here. Stepping back from January 1 gives month 0, day 30, and not
  // December 31, so the result stays below every real date of the season.
  EXPECT_EQ(DayBefore({3, 1}), (MonthDay{2, 28}));
  EXPECT_EQ(DayBefore({1, 1}), (MonthDay{0, 30}));
  EXPECT_EQ(DayAfter({2, 28}), (MonthDay{3, 1}));
  EXPECT_EQ(DayAfter({4, 30}), (MonthDay{5, 1}));
  EXPECT_EQ(DayAfter({5, 30}), (MonthDay{5, 31}));
  std::string error;
  // The first two rows write the same day with and without leading zeros. Club codes are brought
  // to one form: "sl" becomes STL and "NYA" becomes NYY.
  const auto rows = ReadTransactionRows(Row("4/7/1990", "sl", "A, B", "A", "T") + Row("04/07/1990", "NYA", "A, B", "A", "T") +
                                            Row("10/1/1990", "PEL", "A, B", "A", "T") +
                                            Row("10/1/1989", "PEL", "A, B", "A", "T", 1989),
                                        "Transactions.txt", 1990, &error);
  ASSERT_TRUE(rows) << error;
  ASSERT_EQ(rows->size(), 3u);  // the row of another year is not held
  EXPECT_EQ((*rows)[0].month * 100 + (*rows)[0].day, 407);
  EXPECT_EQ((*rows)[1].month * 100 + (*rows)[1].day, 407);
  EXPECT_EQ((*rows)[2].month * 100 + (*rows)[2].day, 1001);
  EXPECT_EQ((*rows)[0].club, "STL");
  EXPECT_EQ((*rows)[1].club, "NYY");
  EXPECT_EQ((*rows)[0].code, 'T');
}

TEST(TransactionDates, EachKindOnAPlayer) {
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> rows;  // date, side+code
    int from, to;                                            // month * 100 + day
    std::vector<std::pair<int, int>> periods;                // start, stop
  } cases[] = {
      {"release on March 1", {{"3/1/1990", "DT"}}, 101, 228, {}},
      {"release on January 1", {{"1/1/1990", "DT"}}, 101, 30, {}},
      {"optioned May 1", {{"5/1/1990", "DO"}}, 101, 1231, {{501, 1231}}},
      {"optioned February 29", {{"2/29/1990", "DO"}}, 101, 1231, {{301, 1231}}},
      {"disabled and back", {{"5/1/1990", "DD"}, {"5/11/1990", "AA"}}, 101, 1231, {{501, 510}}},
      {"called up June 15", {{"6/15/1990", "AC"}}, 101, 1231, {{101, 614}}},
      {"signed as a free agent", {{"4/20/1990", "AF"}}, 420, 1231, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text;
    // The two letters are the side and then the code: "DO" gives side D and code O.
    for (const auto& [date, kind] : c.rows) text += Row(date, "HAR", "Pellow, Orrin", kind.substr(0, 1), kind.substr(1));
    std::string error;
    const auto rows = ReadTransactionRows(text, "t", 1990, &error);
    ASSERT_TRUE(rows) << error;
    records::PlayerRecord p;
    // Starts as available all year, so a changed end comes from the rows and not from the record's
    // defaults.
    p.Set(pr::AvailableFromMonth, 1);
    p.Set(pr::AvailableFromDay, 1);
    p.Set(pr::AvailableToMonth, 12);
    p.Set(pr::AvailableToDay, 31);
    // The first pass goes through all the rows before the second begins, and each row must be
    // accepted in both.
    for (bool first : {true, false})
      for (const auto& row : *rows) ASSERT_TRUE(ApplyTransaction(row, p, first, nullptr));
    EXPECT_EQ(p.Get(pr::AvailableFromMonth) * 100 + p.Get(pr::AvailableFromDay), c.from);
    EXPECT_EQ(p.Get(pr::AvailableToMonth) * 100 + p.Get(pr::AvailableToDay), c.to);
    for (std::size_t k = 1; k <= 5; ++k) {
      const int start = p.Get(pr::InactiveStartMonth, k) * 100 + p.Get(pr::InactiveStartDay, k);
      const int stop = p.Get(pr::InactiveStopMonth, k) * 100 + p.Get(pr::InactiveStopDay, k);
      // The player has five periods counted from 1, the vector counts from 0. Places beyond the
      // expected periods must read 0, so a stray extra period fails.
      const auto want = k <= c.periods.size() ? c.periods[k - 1] : std::pair<int, int>{0, 0};
      EXPECT_EQ(start, want.first) << "period " << k;
      EXPECT_EQ(stop, want.second) << "period " << k;
    }
  }
}

class TransactionsTextTest : public ::testing::Test {
 protected:
  void SetUp() override { test::WriteLeague(fixture); }
  int Run(const std::string& text) {
    test::WriteAt("C:\\Halvar\\Transactions.txt", text);
    return TransactionsTextTool(settings, out);
  }
  FixtureLeague fixture;
  DevtoolSettings settings;
  test::RecordingOutput out;
};

TEST_F(TransactionsTextTest, TheClubsRowsBuildItsPlayersDates) {
  // The club matches in small letters and "Pellow, O" finds Orrin by his initial. The return on
  // May 11 closes the period on May 10, and Dunnage's release on August 2 makes August 1 his last
  // day.
  ASSERT_EQ(Run(Row("5/1/1990", "har", "Pellow, Orrin", "D", "D") + Row("5/11/1990", "HAR", "Pellow, O", "A", "A") +
                Row("8/2/1990", "OSK", "Dunnage, Pim", "D", "T")),
            0)
      << out.Last();
  EXPECT_EQ(out.Last(), "3 transactions Completed!");
  // A club without rows gets a message of its own, and the run still succeeds.
  EXPECT_NE(std::find(out.messages.begin(), out.messages.end(), "No Transactions for Pell River"), out.messages.end());
  const auto pellow = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3);
  EXPECT_EQ(pellow.Get(pr::InactiveStartMonth, 1) * 100 + pellow.Get(pr::InactiveStartDay, 1), 501);
  EXPECT_EQ(pellow.Get(pr::InactiveStopMonth, 1) * 100 + pellow.Get(pr::InactiveStopDay, 1), 510);
  const auto dunnage = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 11);
  EXPECT_EQ(dunnage.Get(pr::AvailableToMonth) * 100 + dunnage.Get(pr::AvailableToDay), 801);
}

// A heading line and the rows of a club the league does not hold (the other
// league of a one-league season) are passed over; the league's rows apply.
TEST_F(TransactionsTextTest, AHeadingAndAnotherLeaguesClubArePassedOver) {
  ASSERT_EQ(Run("Year,Date,Id,Club,Name,A,B,Side,Code\r\n" + Row("5/2/1990", "ZZZ", "Pellow, Orrin", "D", "T") +
                Row("8/2/1990", "OSK", "Dunnage, Pim", "D", "T")),
            0)
      << out.Last();
  // The total includes the row of the unknown club but not the heading.
  EXPECT_EQ(out.Last(), "2 transactions Completed!");
  const auto pellow = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 3);
  // The passed-over row names a player the league does hold. Had it been applied, his last day
  // would be 501 and not 1231.
  EXPECT_EQ(pellow.Get(pr::AvailableToMonth) * 100 + pellow.Get(pr::AvailableToDay), 1231);
  const auto dunnage = FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", 11);
  EXPECT_EQ(dunnage.Get(pr::AvailableToMonth) * 100 + dunnage.Get(pr::AvailableToDay), 801);
}

TEST_F(TransactionsTextTest, AMalformedFileIsRefusedWholeAndNothingChanges) {
  const std::string good = Row("5/1/1990", "HAR", "Pellow, Orrin", "D", "D");
  std::string many;
  // One row more than the limit, so 2501 where 2500 are allowed.
  for (int i = 0; i <= kTransactionRows; ++i) many += good;
  const struct {
    const char* name;
    std::string text;
    const char* said;
  } cases[] = {
      {"short line", good + "1990,5/1/1990,x,HAR\r\n", "line 2, field 4: 4 fields where at least 9 belong"},
      {"no such date", Row("13/1/1990", "HAR", "P, O", "D", "D"), "line 1, field 2"},
      {"too many rows", many, "more than 2500 rows"},
      {"an unknown side of a release", good + Row("6/1/1990", "HAR", "Pellow, Orrin", "X", "T"),
       "X is an unrecognized transaction!!!"},
      {"a side of two letters matches neither", good + Row("6/1/1990", "HAR", "Pellow, Orrin", "AX", "T"),
       "AX is an unrecognized transaction!!!"},
  };
  // Taken once, before the first case, because no case may change the files. In the last two cases
  // a valid row comes before the bad one, and its effect must not be saved either.
  const auto before = test::LeagueFiles();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Run(c.text), 1);
    EXPECT_NE(out.Last().find(c.said), std::string::npos) << out.Last();
    auto now = test::LeagueFiles();
    EXPECT_EQ(test::Differing(now, before), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace halvar::devtools::feeds
