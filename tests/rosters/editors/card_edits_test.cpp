// The card's small editors: the injury date cut to its month, "No Injury",
// and the original team's three characters.
#include "rosters/editors/card_edits.h"

#include <gtest/gtest.h>

namespace halvar::rosters::editors {
namespace {

namespace player = records::player;

TEST(CardEdits, InjuryReturn) {
  struct Case {
    int month, day, storedMonth, storedDay;
  };
  const Case cases[] = {{2, 31, 2, 29}, {4, 31, 4, 30}, {7, 31, 7, 31}, {5, 0, 0, 0}, {0, 12, 0, 0}, {2, 29, 2, 29}};
  for (const Case& c : cases) {
    records::PlayerRecord p;
    SetInjuryReturn(p, c.month, c.day);
    EXPECT_EQ(p.Get(player::InjuredUntilMonth), c.storedMonth) << c.month << "/" << c.day;
    EXPECT_EQ(p.Get(player::InjuredUntilDay), c.storedDay) << c.month << "/" << c.day;
  }
}

TEST(CardEdits, OriginalTeamAndCaption) {
  records::PlayerRecord p;
  p.Set(player::FirstName, "Ed ");
  p.Set(player::LastName, "Ruiz");
  SetOriginalTeam(p, " NY ");
  EXPECT_EQ(p.Get(player::OriginalTeam), "NY ");
  SetOriginalTeam(p, "");
  EXPECT_EQ(p.Get(player::OriginalTeam), "   ");
  EXPECT_EQ(CardEditCaption("Change Original Team", p), "Change Original Team For Ed Ruiz");
}

}  // namespace
}  // namespace halvar::rosters::editors
