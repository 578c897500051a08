// The saved lineups of a club: erasing empties every place.
#include "league/ratings/saved_lineups.h"

#include <gtest/gtest.h>

#include "league/ratings/default_manager_fixture.h"
#include "support/fixture_league.h"

namespace halvar::testing {
namespace {

namespace player = records::player;

class SavedLineups : public DefaultManagerClub {
 protected:
  void SetUp() override {
    DefaultManagerClub::SetUp();
    for (int k = 1; k <= 12; ++k) {
      Join(k);
      for (int n = 1; n <= 10; ++n) {
        P(k).Set(player::SavedLineupOrder, static_cast<std::size_t>(n), 5);
        P(k).Set(player::SavedLineupPosition, static_cast<std::size_t>(n), 5);
      }
    }
  }
  int Slot(int k, int n) { return Byte(k, player::SavedLineupOrder, n); }
  int Position(int k, int n) { return Byte(k, player::SavedLineupPosition, n); }
};

TEST_F(SavedLineups, EraseEmptiesEveryPlaceOfTheSlotItIsGiven) {
  // Another slot's lineups stay: the erase goes by its argument.
  P(1, 2).Set(player::SavedLineupOrder, 1, 5);
  league::EraseLineups(kSlot);
  for (int k = 1; k <= 100; ++k)
    for (int n = 1; n <= 10; ++n) ASSERT_EQ(Slot(k, n) + Position(k, n), 0) << k << " " << n;
  EXPECT_EQ(P(1, 2).Get(player::SavedLineupOrder, 1), 5);
}

}  // namespace
}  // namespace halvar::testing
