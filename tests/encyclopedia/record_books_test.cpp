// The leader lists and the three record books built over them.
#include <gtest/gtest.h>

#include "encyclopedia/careers.h"
#include "encyclopedia/record_books.h"
#include "encyclopedia_fixture.h"

namespace halvar::encyclopedia {
namespace {

using testing::AppendImage;
using testing::MakeSeason;
using testing::MakeTeam;

TEST(LeaderListOffers, KeepsTheBestAndTheLaterOfEqualValues) {
  // The second argument is the number of places. Entries() has that size even before the first
  // offer, as the read of index 2 on the untouched ERA list shows, so HasEntries() is what tells
  // an empty list.
  LeaderList homeRuns("Home Runs", 2);
  homeRuns.Offer("54", {"Ruth"});
  homeRuns.Offer("0", {"Nobody"});  // never taken
  homeRuns.Offer("47", {"Gehrig"});
  homeRuns.Offer("47", {"Foxx"});  // equal to the last: the later one stays
  homeRuns.Offer("12", {"Short"});
  ASSERT_EQ(homeRuns.Entries().size(), 2u);
  EXPECT_EQ(homeRuns.Entries()[0].identity[0], "Ruth");
  EXPECT_EQ(homeRuns.Entries()[1].identity[0], "Foxx");

  // No direction is passed to the constructor: the title makes this list rank the lowest value
  // first. Places not yet taken hold the ascending placeholder, so two accepted offers out of
  // three leave it at index 2.
  LeaderList era("ERA", 3);
  EXPECT_FALSE(era.HasEntries());
  EXPECT_EQ(era.Entries()[2].value, kAscendingPlaceholder);
  era.Offer("2.10", {"A"});
  era.Offer("0.00", {"Zero"});  // an ERA of 0.00 never enters
  era.Offer("1.95", {"B"});
  EXPECT_EQ(era.Entries()[0].identity[0], "B");
  EXPECT_EQ(era.Entries()[2].value, kAscendingPlaceholder);
}

TEST(PlayerRecordBook, ListsEachCategoryWithItsBestSeasons) {
  std::string players;
  AppendImage(players, MakeSeason({.last = "Ruth", .first = "Babe", .year = 1927, .atBats = 540, .hits = 192, .homeRuns = 60, .games = 151}));
  AppendImage(players, MakeSeason({.last = "Gehrig", .first = "Lou", .year = 1927, .atBats = 584, .hits = 218, .homeRuns = 47, .games = 155}));
  // Team 0 keeps this season out of the book. Its 70 home runs and 300 hits would otherwise head
  // both lists checked below.
  AppendImage(players, MakeSeason({.last = "Gone", .team = 0, .atBats = 600, .hits = 300, .homeRuns = 70, .games = 150}));
  std::string teams;
  // The club's 110 + 44 = 154 games set the minimum for the rate lists: 3.1 x 154 = 477.4, which
  // 540 and 584 at-bats both pass. Averages are then 192 / 540 = .356 and 218 / 584 = .373.
  AppendImage(teams, MakeTeam("New York", "NYA", 1927, 110, 44));
  SearchPanel panel;
  const RecordBook book = PlayerRecords(players, teams, panel, {.leaders = 1, .fieldingLeaders = 1});
  ASSERT_EQ(book.books.size(), 3u);
  const ResultGrid& batting = book.books[0];
  EXPECT_EQ(batting.At(0, 1), "Player Batting");
  // Returns the row under a category's heading, which with one leader is its only entry. The " -"
  // ends the name, so a longer category that starts with the same word does not match. A category
  // that is not listed gives an empty row.
  auto entryAfter = [&](const std::string& category) -> std::vector<std::string> {
    // Stops one row short of the end, because the row after the heading is the one returned.
    for (int r = 1; r + 1 < batting.Rows(); ++r)
      if (batting.At(r, 1).starts_with(category + " -")) return batting.cells[static_cast<std::size_t>(r + 1)];
    return {};
  };
  EXPECT_EQ(entryAfter("Home Runs"), (std::vector<std::string>{"60", "Babe Ruth", "NYA", "1927"}));
  EXPECT_EQ(entryAfter("Hits"), (std::vector<std::string>{"218", "Lou Gehrig", "NYA", "1927"}));
  EXPECT_EQ(entryAfter("Average")[0], ".373");  // both qualify: 3.1 a game of 154
  // With one leader a category takes three rows: heading, entry and blank. The first heading is
  // therefore row 1 and the first blank row 3.
  EXPECT_EQ(batting.At(1, 0), "------");
  EXPECT_EQ(batting.At(3, 0), "");  // a blank row between categories
  EXPECT_EQ(book.books[1].Rows(), 1);  // no pitching: the title alone
}

// The fielding book lists a position's nine categories together, pitchers
// first; the pitcher's 30 games are too few for his percentage (0.7 x 154).
TEST(PlayerRecordBook, ListsTheFieldingCategoriesPositionByPosition) {
  namespace fl = records::fielding_line;
  auto fielder = [](const char* last, int position, int games, int putouts) {
    records::PlayerRecord r = MakeSeason({.last = last, .first = "A", .fieldingPosition = position, .fieldingGames = games});
    // Both stat sets get the putouts, so the result does not hang on which of them the book reads.
    for (int set = 1; set <= 2; ++set) r.Fielding(position, set).Set(fl::Putouts, putouts);
    return r;
  };
  std::string players;
  AppendImage(players, fielder("Pitcher", 1, 30, 10));
  AppendImage(players, fielder("Catcher", 2, 120, 500));
  std::string teams;
  AppendImage(teams, MakeTeam("New York", "NYA", 1927, 110, 44));
  SearchPanel panel;
  // The grid is held by value: the RecordBook is a temporary, and a reference into its books would
  // dangle after this statement.
  const ResultGrid fielding = PlayerRecords(players, teams, panel, {.leaders = 1, .fieldingLeaders = 1}).books[2];
  std::vector<std::string> headings;
  // Dashes in the first cell mark a heading row. The text up to its first blank is the category
  // with its position, such as "Putouts-C".
  for (int r = 1; r < fielding.Rows(); ++r)
    if (fielding.At(r, 0) == "------") headings.push_back(fielding.At(r, 1).substr(0, fielding.At(r, 1).find(' ')));
  // Categories without an entry get no heading, so of the nine only games, putouts and the chances
  // that follow from them appear. The catcher's 120 games pass 0.7 x 154 = 107.8, which adds his
  // percentage.
  EXPECT_EQ(headings, (std::vector<std::string>{"Games-P", "Putouts-P", "Chances-P", "Games-C", "Putouts-C", "Chances-C",
                                                "Percentage-C"}));
}

TEST(CareerLeaderBook, QualifiesRatesOnAQuarterOfTheLongestCareer) {
  std::string players;
  AppendImage(players, MakeSeason({.last = "Long", .atBats = 700, .hits = 200, .games = 150}));
  // One at-bat under the minimum of 3 x 50 = 150. Brief's 100 / 149 = .671 would lead the list if
  // he qualified, so finding Long's 200 / 700 = .286 in the first entry row proves he was left
  // out.
  AppendImage(players, MakeSeason({.last = "Brief", .atBats = 149, .hits = 100, .games = 40}));
  const std::string careers = CareerFileBytes(BuildCareers(players).lines);
  SearchPanel panel;
  const RecordBook book = CareerLeaders(careers, panel, {.leaders = 2, .fieldingLeaders = 2});
  const ResultGrid& batting = book.books[0];
  EXPECT_EQ(batting.At(1, 1).substr(0, 20), "Average(Min 150 AB) ");  // 700 / 50 x 0.25 = 3.5, cut to 3
  EXPECT_EQ(batting.At(2, 0), ".286");
  EXPECT_EQ(batting.At(2, 1), " Long");
}

TEST(TeamRecordBook, SkipsSeasonsBeforeTheDataAndDeletedOnes) {
  std::string teams;
  auto good = MakeTeam("Chicago", "CHN", 1906, 116, 36);
  good.TeamPitching(2).Set(records::team_pitching::Wins, 116);
  AppendImage(teams, good);
  AppendImage(teams, MakeTeam("Deleted", "DEL", 0, 120, 30));
  AppendImage(teams, MakeTeam("", "BLK", 1906, 120, 30));
  // Hartford has a city, an abbreviation and 120 wins on its pitching line, more than Chicago's
  // 116, so its year alone keeps it from heading the list.
  auto early = MakeTeam("Hartford", "HAR", 1879, 120, 30);
  early.TeamPitching(2).Set(records::team_pitching::Wins, 120);
  AppendImage(teams, early);
  SearchPanel panel;
  // Three places for one valid season: a season let in by mistake would find room and show as an
  // extra row.
  const RecordBook book = TeamRecords(teams, panel, {.leaders = 3, .fieldingLeaders = 3});
  ASSERT_EQ(book.books.size(), 2u);
  EXPECT_EQ(book.books[1].At(0, 1), "Team Pitching");
  // An ASSERT, since the checks below read rows 1 and 2.
  ASSERT_GE(book.books[1].Rows(), 3);
  EXPECT_TRUE(book.books[1].At(1, 1).starts_with("Wins -"));
  EXPECT_EQ(book.books[1].At(2, 0), "116");
  EXPECT_EQ(book.books[1].At(2, 1), "Chicago");
  EXPECT_EQ(book.books[1].At(2, 2), "1906");
  EXPECT_EQ(book.books[1].Rows(), 3);  // the deleted, the blank and the 1879 season are in no list
}

TEST(TeamRecordBook, AnAbbreviationBoxIsComparedAsTyped) {
  std::string teams;
  auto chicago = MakeTeam("Chicago", "CHN", 1906, 116, 36);
  chicago.TeamPitching(2).Set(records::team_pitching::Wins, 116);
  AppendImage(teams, chicago);
  struct Case {
    const char* box;
    // Case is ignored but blanks are not trimmed: "chn" finds CHN, while a blank on either side of
    // it finds nothing.
    bool listed;
  } cases[] = {{"chn", true}, {"CHN", true}, {"CHN ", false}, {" CHN", false}, {"NYA", false}};
  for (const Case& c : cases) {
    SearchPanel panel;
    // The boxes left empty neither match a team nor bar one: "CHN" here still lists Chicago and
    // "NYA" lists nobody.
    panel.abbreviations[1] = c.box;  // the second box alone
    const RecordBook book = TeamRecords(teams, panel, {.leaders = 3, .fieldingLeaders = 3});
    // The row count is tested first because a book without entries is its title row alone and has
    // no row 2 to read.
    const bool listed = book.books[1].Rows() > 1 && book.books[1].At(2, 1) == "Chicago";
    EXPECT_EQ(listed, c.listed) << "box '" << c.box << "'";
  }
}

}  // namespace
}  // namespace halvar::encyclopedia
