// The fielding editor: columns by position, the outfield totals (shown as
// sums, saved as thirds only when typed), bounds and ratings.
#include "rosters/editors/fielding_editor.h"

#include <gtest/gtest.h>

namespace halvar::rosters::editors {
namespace {

namespace player = records::player;
namespace fl = records::fielding_line;
using records::PlayerRecord;

PlayerRecord Outfielder() {
  PlayerRecord p;
  p.Set(player::FirstName, "Ed");
  p.Set(player::LastName, "Ruiz");
  p.Fielding(7, 2).Set(fl::Games, 30);
  p.Fielding(8, 2).Set(fl::Games, 40);
  p.Fielding(9, 2).Set(fl::Games, 20);
  return p;
}

TEST(FieldingEditor, ColumnsByPosition) {
  const PlayerRecord p = Outfielder();
  const PlayerRecord* shown[] = {&p};
  struct Case {
    int position, columns;
    const char* last;
  };
  for (const Case& c : {Case{2, 10, "PBalls"}, Case{4, 9, "Pivot"}, Case{3, 8, "Range"}, Case{8, 9, " Arm"},
                        Case{kOutfieldTotals, 8, "Range"}}) {
    const EditorGrid g = ShowFielding(shown, 2, c.position);
    EXPECT_EQ(g.Columns(), c.columns) << c.position;
    EXPECT_EQ(g.columns.back().header, c.last) << c.position;
  }
  EXPECT_EQ(ShowFielding(shown, 2, kOutfieldTotals).Cell(0, 1), "90");
}

TEST(FieldingEditor, OutfieldThirdsOnlyWhenTyped) {
  PlayerRecord p = Outfielder();
  const PlayerRecord before = p;
  PlayerRecord* players[] = {&p};
  const PlayerRecord* shown[] = {&p};
  EditorGrid g = ShowFielding(shown, 2, kOutfieldTotals);
  ASSERT_TRUE(SaveFielding(g, players, 2, kOutfieldTotals).saved);
  EXPECT_EQ(p.bytes, before.bytes) << "untouched totals write nothing";
  g.Type(0, 1, "90");
  g.shown[0][1] = "";  // as though typed over
  ASSERT_TRUE(SaveFielding(g, players, 2, kOutfieldTotals).saved);
  for (int of = 7; of <= 9; ++of) EXPECT_EQ(p.Fielding(of, 2).Get(fl::Games), 30) << of;  // 90 × 0.333 = 29.97
}

TEST(FieldingEditor, BoundsAndRatings) {
  struct Case {
    int position, column;
    const char* typed;
    bool saved;
  };
  const Case cases[] = {{6, 1, "254", true}, {6, 1, "255", false}, {6, 4, "255", true}, {6, 4, "256", false},
                        {6, 6, "10", false}, {6, 7, "11", false},  {2, 9, "100", false}, {2, 9, "99", true},
                        {6, 1, "-1", false}};
  for (const Case& c : cases) {
    PlayerRecord p = Outfielder();
    PlayerRecord* players[] = {&p};
    const PlayerRecord* shown[] = {&p};
    EditorGrid g = ShowFielding(shown, 2, c.position);
    g.Type(0, c.column, c.typed);
    EXPECT_EQ(SaveFielding(g, players, 2, c.position).saved, c.saved) << c.position << "/" << c.column << " " << c.typed;
  }
  PlayerRecord p = Outfielder();
  PlayerRecord* players[] = {&p};
  const PlayerRecord* shown[] = {&p};
  EditorGrid g = ShowFielding(shown, 2, 2);
  g.Type(0, 1, "12.5");
  g.Type(0, 8, "7");
  g.Type(0, 9, "4");
  ASSERT_TRUE(SaveFielding(g, players, 2, 2).saved);
  EXPECT_EQ(p.Fielding(2, 2).Get(fl::Games), 12);
  EXPECT_EQ(p.Get(player::CatcherArm), 7);
  EXPECT_EQ(p.Get(player::PassedBalls, 2), 4);
}

}  // namespace
}  // namespace halvar::rosters::editors
