// The opening page's recent-league texts and its projection-season notice.
#include <gtest/gtest.h>

#include "opening/main_view.h"
#include "opening/opening_lists.h"
#include "opening/snapshot_page.h"
#include "records/team_record.h"

namespace halvar::opening {
namespace {

TEST(OpeningLists, ARecentLeagueKeepsItsDriveAndItsLastFolder) {
  struct Case {
    const char* folder;
    const char* shown;
  } cases[] = {
      {"C:\\vantrel-data\\baseball\\Seasons\\1987 Season\\", "C:\\...1987 Season\\"},
      {"  C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\  ", "C:\\...BB1927AmericanLeague\\"},
      {"C:\\Leagues", "C:\\...Leagues"},
      {"C:\\", "C:\\"},    // no backslash past the drive's
      {"ABCDE", "ABC"},  // none at all
  };
  for (const Case& c : cases) EXPECT_EQ(ShortRecentLeague(c.folder), c.shown) << c.folder;
}

TEST(OpeningLists, AProjectionSeasonIsNamedByItsFolder) {
  EXPECT_TRUE(ProjectionSeason("C:\\vantrel-data\\baseball\\Seasons\\2022 Projection\\"));
  EXPECT_TRUE(ProjectionSeason("C:\\vantrel-data\\baseball\\Seasons\\2022 projection"));
  EXPECT_TRUE(ProjectionSeason("C:\\x\\Projection Leagues\\2022\\"));
  EXPECT_FALSE(ProjectionSeason("C:\\vantrel-data\\baseball\\Seasons\\2022\\"));
  EXPECT_FALSE(ProjectionSeason("Projection\\"));  // 12 characters or fewer never
}

}  // namespace
}  // namespace halvar::opening

namespace halvar::opening {
namespace {

// The league chooser lists each league under its number and shows the one
// chosen by its own name.
TEST(OpeningLists, TheLeagueChooserListsNumbersAndShowsNames) {
  records::LeagueRulesRecord rules;
  rules.Set(records::league_rules::LeagueNames, 1, "American League");
  rules.Set(records::league_rules::LeagueNames, 2, "National League");
  EXPECT_EQ(OpeningLeagueChoices(rules),
            (std::vector<std::string>{"Both Leagues", "1-American League", "2-National League"}));
  EXPECT_EQ(OpeningLeagueChoiceText(rules, 0), "Both Leagues");
  EXPECT_EQ(OpeningLeagueChoiceText(rules, 1), "American League");
  EXPECT_EQ(OpeningLeagueChoiceText(rules, 2), "National League");
}

// The club chooser and the snapshot chooser order the clubs by an exchange of
// each entry with every later, lower city: two clubs of one city come out as
// the swaps leave them (club 3 before club 1 here, where a stable sort keeps
// club 1 first). The snapshot chooser shows the stored city field whole.
TEST(OpeningLists, TheClubChoosersExchangeByCity) {
  std::vector<records::TeamRecord> clubs(81);
  struct Club { int number; const char* city; const char* nickname; };
  for (const Club& c : {Club{1, "New York", "Mets"}, Club{2, "Boston", "Braves"}, Club{3, "New York", "Yankees"},
                        Club{4, "Atlanta", "Crackers"}}) {
    clubs[static_cast<std::size_t>(c.number)].Set(records::team::Active, 1);
    clubs[static_cast<std::size_t>(c.number)].Set(records::team::City, c.city);
    clubs[static_cast<std::size_t>(c.number)].Set(records::team::Nickname, c.nickname);
    clubs[static_cast<std::size_t>(c.number)].Set(records::team::Year, 1950);
  }
  std::vector<int> order;
  for (const ClubChoice& c : OpeningClubChoices(clubs)) order.push_back(c.club);
  EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
  EXPECT_EQ(OpeningClubChoices(clubs)[2].text, "1950 New York Yankees");
  std::vector<std::string> entries;
  order.clear();
  for (const SnapshotTeamEntry& e : SnapshotTeamEntries(clubs)) {
    entries.push_back(e.name);
    order.push_back(e.club);
  }
  EXPECT_EQ(order, (std::vector<int>{4, 2, 3, 1}));
  EXPECT_EQ(entries[2], "New York       ");
}

// A name given as a folder shows what follows its last backslash.
TEST(OpeningTitle, ALeagueNameAsTheTitleShowsIt) {
  struct Case {
    const char* name;
    const char* shown;
  };
  for (const Case& c : {Case{"BB1927AmericanLeague", "BB1927AmericanLeague"},
                        Case{"C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\", "BB1927AmericanLeague"},
                        Case{"  Coast League  ", "Coast League"}, Case{"Seasons\\My League", "My League"},
                        Case{"\\", ""}, Case{"X", ""}, Case{"", ""}})
    EXPECT_EQ(LeagueCaption(c.name), c.shown) << c.name;
}

}  // namespace
}  // namespace halvar::opening
