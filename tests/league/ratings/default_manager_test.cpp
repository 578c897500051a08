// Default strategy settings and the era code of a club's manager.
#include "league/ratings/default_manager.h"

#include <gtest/gtest.h>

#include "league/ratings/default_manager_fixture.h"

namespace halvar::testing {
namespace {

namespace mgr = records::manager;

// Setting reads straight from club 1's manager record, so a test sees exactly what the call under
// test stored there.
class DefaultManagerPreferences : public DefaultManagerClub {
 protected:
  int Setting(int k) { return Manager().Get(mgr::OffenseSettings, static_cast<std::size_t>(k)); }
};

TEST_F(DefaultManagerPreferences, SeasonsBefore1930GetTheirOwnBenchSettings) {
  struct Case {
    int year, phPitchers, phBatters, pinchRun, lateDefence;
  };
  // 1929 and 1930 sit on either side of the change, 1876 and 2024 far from it. The manager record
  // is not reset between cases, so each call must overwrite the last one's values: 1930 has to
  // turn 3, 2, 1, 1 into 4, 4, 2, 2.
  for (const Case& c : {Case{1929, 3, 2, 1, 1}, Case{1930, 4, 4, 2, 2}, Case{1876, 3, 2, 1, 1}, Case{2024, 4, 4, 2, 2}}) {
    SCOPED_TRACE(c.year);
    SetYear(c.year);
    league::SetDefaultManagerPreferences(kTeam);
    EXPECT_EQ(Setting(7), c.phPitchers);
    EXPECT_EQ(Setting(8), c.phBatters);
    EXPECT_EQ(Setting(9), c.pinchRun);
    EXPECT_EQ(Setting(17), c.lateDefence);
    EXPECT_EQ(Setting(13), 2);  // guard lines in either era
  }
}

TEST_F(DefaultManagerPreferences, EveryOtherSettingIsAverageAndElementZeroIsKept) {
  // No default is 9, so a setting the call skips still reads 9 and fails the check for 3.
  for (int k = 0; k <= 100; ++k) Manager().Set(mgr::OffenseSettings, static_cast<std::size_t>(k), 9);
  league::SetDefaultManagerPreferences(kTeam);
  EXPECT_EQ(Setting(0), 9);
  for (int k = 1; k <= 100; ++k) {
    if (k == 7 || k == 8 || k == 9 || k == 13 || k == 17) continue;
    EXPECT_EQ(Setting(k), 3) << k;  // 21 to 100 too, though no window shows them
  }
  // The neighbours of the settings stay as they were.
  EXPECT_EQ(Manager().Get(mgr::StrategyEra), 0);
}

TEST_F(DefaultManagerPreferences, EraCodeFollowsTheSeasonIntoBothBytes) {
  struct Case {
    int year, code;
  };
  // The years pair up around each boundary: 1919 gives 0 and 1920 gives 1, and likewise at 1960
  // and 1980.
  for (const Case& c : {Case{1919, 0}, Case{1920, 1}, Case{1959, 1}, Case{1960, 2}, Case{1979, 2}, Case{1980, 3}}) {
    SCOPED_TRACE(c.year);
    SetYear(c.year);
    league::SetEraStrategyDefaults(kTeam);
    EXPECT_EQ(Manager().Get(mgr::StrategyEra), c.code);
    EXPECT_EQ(Manager().Get(mgr::SecondStrategyEra), c.code);
  }
}

TEST_F(DefaultManagerPreferences, AClubOutsideTheManagerTableIsLeftAlone) {
  for (int team : {0, 81}) {
    league::SetDefaultManagerPreferences(team);
    league::SetEraStrategyDefaults(team);
  }
  // Defaults would have put 3 here, so 0 shows that neither number fell back to club 1.
  EXPECT_EQ(Setting(1), 0);
}

}  // namespace
}  // namespace halvar::testing
