// The batting versus editor: an entry against one hand taken from the other
// line, the refusal past the sum, and the estimate's worked example.
#include "rosters/editors/batting_versus_editor.h"

#include <gtest/gtest.h>

namespace halvar::rosters::editors {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
using records::PlayerRecord;

constexpr int kHandAtBats = 12, kHandHits = 13;

PlayerRecord Lefty() {
  PlayerRecord p;
  p.Set(player::FirstName, "Ed");
  p.Set(player::LastName, "Ruiz");
  p.Set(player::Bats, "L");
  p.RealBattingTotals().Set(bl::AtBats, 600);
  p.BattingExtra(1).Set(be::Games, 150);
  return p;
}

TEST(BattingVersusEditor, AnEntryIsTakenFromTheOtherLine) {
  PlayerRecord p = Lefty();
  p.Batting(2).Set(bl::AtBats, 100);
  p.Batting(5).Set(bl::AtBats, 300);
  PlayerRecord* players[] = {&p};
  const PlayerRecord* shown[] = {&p};
  EditorGrid g = ShowBattingVersus(shown, 2, 2);  // against right-handers
  EXPECT_EQ(g.Cell(0, 1), "400");
  EXPECT_EQ(g.Cell(0, kHandAtBats), "300");
  g.Type(0, kHandAtBats, "250");
  ASSERT_TRUE(SaveBattingVersus(g, players, 2, 2).saved);
  EXPECT_EQ(p.Batting(5).Get(bl::AtBats), 250);
  EXPECT_EQ(p.Batting(2).Get(bl::AtBats), 150);
  g = ShowBattingVersus(shown, 2, 2);
  g.Type(0, kHandHits, "1");
  const SaveOutcome out = SaveBattingVersus(g, players, 2, 2);
  EXPECT_FALSE(out.saved) << "no hits in either line";
  EXPECT_EQ(out.message, "Ed Ruiz: H 1 is outside 0 to 0; nothing was saved.");
}

TEST(BattingVersusEditor, EstimateOfTheWorkedExample) {
  PlayerRecord p = Lefty();
  const std::pair<int, int> totals[] = {{600, 147}, {180, 41}, {90, 20}, {60, 13}, {100, 24}};
  const records::LineAt<records::BattingLine, std::int16_t> fields[] = {bl::AtBats, bl::Hits, bl::RunsBattedIn,
                                                                        bl::Walks, bl::Strikeouts};
  for (std::size_t i = 0; i < 5; ++i) p.Batting(1).Set(fields[i], totals[i].first);
  p.Batting(1).Set(bl::Doubles, 35);
  p.Batting(1).Set(bl::HitByPitch, 4);
  PlayerRecord* players[] = {&p};
  EstimateBattingBreakdown(players, 1);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(p.Batting(1).Get(fields[i]), totals[i].second) << i;
    EXPECT_EQ(p.Batting(4).Get(fields[i]), totals[i].first - totals[i].second) << i;
  }
  EXPECT_EQ(p.Batting(1).Get(bl::Doubles), 8);
  EXPECT_EQ(p.Batting(1).Get(bl::HitByPitch), 0);
  EXPECT_EQ(p.Batting(4).Get(bl::HitByPitch), 4);
}

}  // namespace
}  // namespace halvar::rosters::editors
