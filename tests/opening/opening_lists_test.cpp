// The opening page's recent-league texts and its projection-season notice.
#include <gtest/gtest.h>

#include "opening/main_view.h"
#include "opening/opening_lists.h"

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
