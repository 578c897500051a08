/*
 * Drives PutPlayerInGame and TakePlayerOutOfGame on a set-up game and then reads the shared game
 * state back, since the calls themselves return little more than success. An accepted substitution
 * has to show up consistently in several tables: batting order, slot positions, fielders, entry
 * codes, position texts, play log and the out-of-game marks. A refused one must leave the tables
 * checked here as they were. Arrays are indexed by side 1 or 2 first, then by slot, position or
 * player, with 0 meaning nobody.
 */
#include <gtest/gtest.h>

#include "engine/manager/substitution.h"
#include "support/result_fixture.h"

namespace halvar {
namespace {

using engine::EntryKind;
using engine::PlayerEntry;
using engine::PutPlayerInGame;

class SubstitutionTest : public testing::ResultTest {
 protected:
  static int Out(int side, int p) { return league::TeamLoader().OutOfGame[Z(side)][Z(p)]; }
  // The log is counted from one, so the count is also the index of the newest entry. Call this
  // only after something has been logged.
  static const engine::PlayLogEntry& LastLog() { return G().PlayLog[Z(G().PlayLogCount)]; }
};

TEST_F(SubstitutionTest, EachKindEntersWithItsCodeTextAndLogLine) {
  struct Case {
    const char* name;
    PlayerEntry entry;
    int expectedPosition;  // FieldersByPosition entry the newcomer holds, 0 none
    const char* text;
    const char* log;
  };
  const Case cases[] = {
      {"pinch hitter", {.side = 1, .player = 10, .position = 11, .slot = 4, .kind = EntryKind::PinchHitter, .replaced = 4},
       0, "PH", ">Jones pinch hitting"},
      {"pinch runner", {.side = 1, .player = 11, .position = 12, .slot = 6, .kind = EntryKind::PinchRunner, .replaced = 6, .base = 2},
       0, "PR", ">Kirk pinch runner at 2nd"},
      {"defensive sub", {.side = 2, .player = 12, .position = 8, .slot = 8, .kind = EntryKind::DefensiveSubstitute, .replaced = 8},
       8, "CF", ">Urso playing CF"},
      {"reliever", {.side = 2, .player = 13, .position = 1, .slot = 9, .kind = EntryKind::Reliever, .replaced = 1},
       1, "P", ">Vick pitching"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Player 6 stands on second because the pinch runner case replaces him there, with base 2.
    Situation({.first = 1, .second = 6});
    const PlayerEntry& e = c.entry;
    ASSERT_TRUE(PutPlayerInGame(e));
    EXPECT_EQ(G().BattingOrder[Z(e.side)][Z(e.slot)], e.player);
    EXPECT_EQ(G().SlotPositions[Z(e.side)][Z(e.slot)], e.position);
    // Codes 11 and 12 (pinch hitter and runner) are not places in the field, so those cases expect
    // 0. The other branch can index by the replaced player's number because starters 4 and 6 also
    // field positions 4 and 6.
    if (c.expectedPosition) {
      EXPECT_EQ(G().FieldersByPosition[Z(e.side)][Z(c.expectedPosition)], e.player);
    } else {
      // The replaced batter's field position is left open for the defence to fill.
      EXPECT_EQ(G().FieldersByPosition[Z(e.side)][Z(e.replaced)], 0);
    }
    // The entry code is 20 times the slot plus the entrant's number within it: the first newcomer
    // in slot 4 gets 81, in slot 9 gets 181.
    EXPECT_EQ(G().LineupEntryByPlayer[Z(e.side)][Z(e.player)], 20 * e.slot + 1);
    EXPECT_EQ(G().SlotEntryCount[Z(e.side)][Z(e.slot)], 1);
    EXPECT_EQ(G().PositionsPlayedByPlayer[Z(e.side)][Z(e.player)], c.text);
    EXPECT_EQ(LastLog().Description, c.log);
    EXPECT_EQ(LastLog().Strikes, 199);
    EXPECT_EQ(Out(e.side, e.replaced), 1);
    EXPECT_EQ(Out(e.side, e.player), 0);
    EXPECT_EQ(P(e.side, e.player).BattingExtra(3).Get(records::batting_extras::Games), 1);
    if (e.base) {
      EXPECT_EQ(G().RunnerOnBase[Z(e.base)], e.player);
    }
  }
}

TEST_F(SubstitutionTest, APlayerWhoLeftNeverReturns) {
  ASSERT_TRUE(PutPlayerInGame({.side = 1, .player = 10, .position = 11, .slot = 4, .kind = EntryKind::PinchHitter, .replaced = 4}));
  const int logs = G().PlayLogCount;
  // Player 4 went out for 10 above. The call names 5 as replaced, so a refusal that came too late
  // would show as 5 missing from his slot or marked out.
  EXPECT_FALSE(PutPlayerInGame({.side = 1, .player = 4, .position = 5, .slot = 5, .kind = EntryKind::DefensiveSubstitute, .replaced = 5}));
  EXPECT_EQ(G().BattingOrder[1][5], 5);
  EXPECT_EQ(Out(1, 5), 0);
  EXPECT_EQ(G().PlayLogCount, logs);
}

TEST_F(SubstitutionTest, BadEntriesChangeNothing) {
  // Each entry breaks one field. Position 13 and slot 11 are one past the highest values accepted
  // elsewhere in these tests, and the last entry replaces the entrant himself.
  const PlayerEntry bad[] = {
      {.side = 0, .player = 10, .position = 2, .slot = 2},
      {.side = 1, .player = 0, .position = 2, .slot = 2},
      {.side = 1, .player = 102, .position = 2, .slot = 2},
      {.side = 1, .player = 10, .position = 13, .slot = 2},
      {.side = 1, .player = 10, .position = 2, .slot = 11},
      {.side = 1, .player = 10, .position = 2, .slot = 2, .replaced = 10},
  };
  for (const PlayerEntry& e : bad) {
    EXPECT_FALSE(PutPlayerInGame(e));
    EXPECT_EQ(G().BattingOrder[1][2], 2);
    EXPECT_EQ(G().PlayLogCount, 0);
    EXPECT_EQ(Out(1, 2), 0);
  }
}

TEST_F(SubstitutionTest, SecondEntrantOfASlotCountsOnAndAMoveKeepsTheFirstCode) {
  ASSERT_TRUE(PutPlayerInGame({.side = 1, .player = 10, .position = 11, .slot = 4, .kind = EntryKind::PinchHitter, .replaced = 4}));
  // The man replaced is now 10, the pinch hitter, not the original starter.
  ASSERT_TRUE(PutPlayerInGame({.side = 1, .player = 11, .position = 12, .slot = 4, .kind = EntryKind::PinchRunner, .replaced = 10, .base = 1}));
  // Slot 4, second entrant: 20 * 4 + 2 = 82. A later move counted as a new entry would make it 83.
  EXPECT_EQ(G().LineupEntryByPlayer[1][11], 82);
  // Moving within the game keeps his entry and his first position text.
  ASSERT_TRUE(PutPlayerInGame({.side = 1, .player = 11, .position = 7, .slot = 4, .kind = EntryKind::DefensiveSubstitute,
                               .logText = "Kirk moved"}));
  EXPECT_EQ(G().LineupEntryByPlayer[1][11], 82);
  EXPECT_EQ(G().PositionsPlayedByPlayer[1][11], "PR");
  EXPECT_EQ(G().FieldersByPosition[1][7], 11);
  EXPECT_EQ(G().FieldersByPosition[1][4], 0);  // the pinch hitter's old fielder left for good
  EXPECT_EQ(LastLog().Description, ">Kirk moved");
}

TEST_F(SubstitutionTest, StarterWritesNoLogAndSlotTenHasNoEntryCode) {
  ASSERT_TRUE(PutPlayerInGame({.side = 2, .player = 12, .position = 1, .slot = 10, .kind = EntryKind::Starter}));
  EXPECT_EQ(G().PlayLogCount, 0);
  // The slot formula would give 201 here; slot 10 gets 0 instead, though the batting order still
  // records the player.
  EXPECT_EQ(G().LineupEntryByPlayer[2][12], 0);
  EXPECT_EQ(G().BattingOrder[2][10], 12);
  EXPECT_EQ(G().FieldersByPosition[2][1], 12);
}

TEST_F(SubstitutionTest, TakingOutEmptiesEverySpotButTheBase) {
  Situation({.first = 3});
  engine::TakePlayerOutOfGame(1, 3);
  EXPECT_EQ(Out(1, 3), 1);
  EXPECT_EQ(G().BattingOrder[1][3], 0);
  EXPECT_EQ(G().FieldersByPosition[1][3], 0);
  // The runner stays on first; a pinch runner's entry names the base and puts its own player
  // there.
  EXPECT_EQ(G().RunnerOnBase[1], 3);
  EXPECT_TRUE(engine::HasLeftGame(1, 3));
}

}  // namespace
}  // namespace halvar
