// The fielding editor: columns by position, the outfield totals (shown as
// sums, saved as thirds at every save), bounds and ratings.
#include "rosters/editors/fielding_editor.h"

#include <gtest/gtest.h>

#include <string>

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

// Saved untouched, the outfield totals still put a third of each total into
// every outfield line: 30, 40 and 20 games become 30 each.
TEST(FieldingEditor, OutfieldTotalsAreStoredAsThirdsEvenUntouched) {
  PlayerRecord p = Outfielder();
  PlayerRecord* players[] = {&p};
  const PlayerRecord* shown[] = {&p};
  const EditorGrid g = ShowFielding(shown, 2, kOutfieldTotals);
  ASSERT_TRUE(SaveFielding(g, players, 2, kOutfieldTotals).saved);
  for (int of = 7; of <= 9; ++of) EXPECT_EQ(p.Fielding(of, 2).Get(fl::Games), 30) << of;  // 90 × 0.333 = 29.97
}

// A cell outside its column's range is passed over without a word and its
// field keeps what it held; the other cells of the row are saved.
TEST(FieldingEditor, BoundsAndRatings) {
  auto value = [](const PlayerRecord& p, int pos, int column) -> int {
    switch (column) {
      case 1: return p.Fielding(pos, 2).Get(fl::Games);
      case 4: return p.Fielding(pos, 2).Get(fl::Errors);
      case 6: return p.Fielding(pos, 2).Get(fl::TriplePlays);
      case 7: return p.Get(player::RangeRating, static_cast<std::size_t>(pos));
      default: return p.Get(player::PassedBalls, 2);
    }
  };
  struct Case {
    int position, column;
    const char* typed;
    bool taken;
  };
  const Case cases[] = {{6, 1, "254", true}, {6, 1, "255", false}, {6, 4, "255", true}, {6, 4, "256", false},
                        {6, 6, "10", false}, {6, 7, "11", false},  {2, 9, "100", false}, {2, 9, "99", true},
                        {6, 1, "-1", false}};
  for (const Case& c : cases) {
    PlayerRecord p = Outfielder();
    p.Fielding(c.position, 2).Set(fl::Games, 3);
    p.Fielding(c.position, 2).Set(fl::Errors, 2);
    p.Fielding(c.position, 2).Set(fl::TriplePlays, 1);
    p.Set(player::RangeRating, static_cast<std::size_t>(c.position), 5);
    p.Set(player::PassedBalls, 2, 6);
    const int before = value(p, c.position, c.column);
    PlayerRecord* players[] = {&p};
    const PlayerRecord* shown[] = {&p};
    EditorGrid g = ShowFielding(shown, 2, c.position);
    g.Type(0, c.column, c.typed);
    g.Type(0, c.column == 2 ? 3 : 2, "17");  // putouts or assists, typed beside it
    const SaveOutcome out = SaveFielding(g, players, 2, c.position);
    const std::string what = std::to_string(c.position) + "/" + std::to_string(c.column) + " " + c.typed;
    EXPECT_TRUE(out.saved && out.message.empty()) << what;
    EXPECT_EQ(value(p, c.position, c.column), c.taken ? std::stoi(c.typed) : before) << what;
    EXPECT_EQ(p.Fielding(c.position, 2).Get(fl::Putouts), 17) << what;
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

// "Clear All Fielding Statistics" zeroes the set's counts it names, passed
// balls, and on the real set the ratings; games started are not among them.
TEST(FieldingEditor, ClearAllZeroesTheNamedCountsAndTheRealRatings) {
  for (int set : {1, 2}) {
    PlayerRecord p = Outfielder();
    p.Fielding(7, set).Set(fl::Games, 30);
    p.Fielding(7, set).Set(fl::GreatPlays, 2);
    p.Fielding(7, set).Set(fl::GamesStarted, 25);
    p.Fielding(7, 3 - set).Set(fl::Games, 9);
    p.Set(player::RangeRating, 7, 6);
    p.Set(player::OutfieldArm, 8);
    p.Set(player::PassedBalls, static_cast<std::size_t>(set), 3);
    PlayerRecord* players[] = {&p};
    ClearAllFielding(players, set);
    EXPECT_EQ(p.Fielding(7, set).Get(fl::Games), 0) << set;
    EXPECT_EQ(p.Fielding(7, set).Get(fl::GreatPlays), 0) << set;
    EXPECT_EQ(p.Fielding(7, set).Get(fl::GamesStarted), 25) << set;
    EXPECT_EQ(p.Fielding(7, 3 - set).Get(fl::Games), 9) << set;
    EXPECT_EQ(p.Get(player::PassedBalls, static_cast<std::size_t>(set)), 0) << set;
    EXPECT_EQ(p.Get(player::RangeRating, 7), set == 1 ? 0 : 6) << set;
    EXPECT_EQ(p.Get(player::OutfieldArm), set == 1 ? 0 : 8) << set;
  }
}

}  // namespace
}  // namespace halvar::rosters::editors
