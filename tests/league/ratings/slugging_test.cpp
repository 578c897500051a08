// Slugging texts of the league-wide player table: the five-character form,
// rounding halves upward, the hit cap written back, and the selected set.
#include "league/ratings/slugging.h"

#include <gtest/gtest.h>

#include <vector>

#include "league/ratings/frame.h"
#include "league/ratings/ratings_fixture.h"

namespace halvar::league {
namespace {

namespace bl = records::batting_line;
using records::PlayerRecord;

class SluggingTextsTest : public testing::RatingsTable {};

// One line of `bases` total bases (singles, then doubles to reach the count) in `atBats`.
void SetLine(records::BattingLineView line, int atBats, int bases) {
  line.Set(bl::AtBats, atBats);
  const int doubles = bases / 2;
  line.Set(bl::Hits, doubles + bases % 2);
  line.Set(bl::Doubles, doubles);
}

TEST_F(SluggingTextsTest, TextsOfTheAveragesAgainstEachHand) {
  struct Case {
    int bases, atBats;
    const char* text;
  };
  const std::vector<Case> cases = {
      {0, 0, " .000"},   {0, 30, " .000"},   {1, 2500, " .000"}, {48, 160, " .300"}, {1, 20, " .050"},
      {1, 200, " .005"}, {5, 16, " .313"},   {4, 4, "1.000"},    {5, 4, "1.250"},    {8, 4, "2.000"},
      {1, 3, " .333"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SetUp();
    PlayerRecord p = testing::MakePlayer();
    SetLine(p.Batting(1), c.atBats, c.bases);
    SetLine(p.Batting(4), 10, 3);
    FormatDatabaseBattingLine(Entry(Add(p)), 1);
    EXPECT_EQ(Ratings().SluggingTexts[0], c.text);
    EXPECT_EQ(Ratings().SluggingTexts[1], " .300");
  }
}

TEST_F(SluggingTextsTest, MoreThan300HitsAreCutInTheEntryItself) {
  PlayerRecord p = testing::MakePlayer();
  p.Batting(4).Set(bl::AtBats, 600);
  p.Batting(4).Set(bl::Hits, 305);
  p.Batting(1).Set(bl::AtBats, 600);
  p.Batting(1).Set(bl::Hits, 300);
  const int n = Add(p);
  FormatDatabaseBattingLine(Entry(n), 1);
  EXPECT_EQ(Entry(n).Batting(4).Get(bl::Hits), 300);
  EXPECT_EQ(Entry(n).Batting(1).Get(bl::Hits), 300);
  EXPECT_EQ(Ratings().SluggingTexts[1], " .500");
}

TEST_F(SluggingTextsTest, TheSelectedSetIsRead) {
  PlayerRecord p = testing::MakePlayer();
  SetLine(p.Batting(2), 100, 45);  // replay, against left-handers
  SetLine(p.Batting(5), 100, 55);
  SetLine(p.Batting(1), 100, 10);
  const int n = Add(p);
  FormatDatabaseBattingLine(Entry(n), 2);
  EXPECT_EQ(Ratings().SluggingTexts[0], " .450");
  EXPECT_EQ(Ratings().SluggingTexts[1], " .550");
  // A set outside 1..3 is read as the real one.
  for (const int outside : {0, 7}) {
    Ratings().SluggingTexts[0] = "kept";
    FormatDatabaseBattingLine(Entry(n), outside);
    EXPECT_EQ(Ratings().SluggingTexts[0], " .100") << outside;
  }
}

}  // namespace
}  // namespace halvar::league
