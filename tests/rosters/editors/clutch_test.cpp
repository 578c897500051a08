// The suggested clutch rating: no innings, the saves floor, a pitcher whose
// opponents' lines say he allowed fewer runs than expected, and the caption.
#include "rosters/editors/clutch.h"

#include <gtest/gtest.h>

namespace halvar::rosters::editors {
namespace {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;

records::PlayerRecord Reliever(int saves, int outs, int earnedRuns) {
  records::PlayerRecord p;
  p.Pitching(1).Set(pl::Saves, saves);
  p.Pitching(1).Set(pl::OutsPitched, outs);
  p.Pitching(1).Set(pl::EarnedRuns, earnedRuns);
  for (std::size_t e : {std::size_t{1}, std::size_t{4}}) {
    p.PitchingAllowed(e).Set(bl::AtBats, 150);
    p.PitchingAllowed(e).Set(bl::Hits, 40);
    p.PitchingAllowed(e).Set(bl::Doubles, 8);
    p.PitchingAllowed(e).Set(bl::HomeRuns, 4);
    p.PitchingAllowed(e).Set(bl::Walks, 15);
  }
  return p;
}

TEST(SuggestedClutch, ByRatioAndSaves) {
  struct Case {
    const char* name;
    int saves, outs, earnedRuns;
    int suggestion;
  };
  // 240 outs are 80 innings, so 10 earned runs average 1.125 per nine and 80 average 9.00.
  const Case cases[] = {
      {"no innings: no earned run average", 0, 0, 0, 0},
      {"no innings, 45 saves", 45, 0, 0, 7},
      {"no innings, 35 saves", 35, 0, 0, 6},
      {"no innings, 25 saves", 25, 0, 0, 5},
      {"far fewer runs than his opponents' lines", 0, 240, 10, 10},
      {"far more", 0, 240, 80, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(SuggestedClutch(Reliever(c.saves, c.outs, c.earnedRuns)), c.suggestion) << c.name;
}

TEST(SuggestedClutch, Caption) {
  // The second number is added only where it differs from the first, even when it is 0.
  EXPECT_EQ(ClutchCaption(7, 7), "Clutch");
  EXPECT_EQ(ClutchCaption(5, 7), "Clutch(7)");
  EXPECT_EQ(ClutchCaption(3, 0), "Clutch(0)");
}

}  // namespace
}  // namespace halvar::rosters::editors
