// The batting versus editor: an entry against one hand taken from the other
// line, an entry past the sum passed over, and the estimate's worked example.
#include "rosters/editors/batting_versus_editor.h"

#include <gtest/gtest.h>

#include <string>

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
  // Past the two lines' sum (no hits in either) the cell is passed over without a word.
  g = ShowBattingVersus(shown, 2, 2);
  g.Type(0, kHandHits, "1");
  const SaveOutcome out = SaveBattingVersus(g, players, 2, 2);
  EXPECT_TRUE(out.saved && out.message.empty());
  EXPECT_EQ(p.Batting(5).Get(bl::Hits) + p.Batting(2).Get(bl::Hits), 0);
  EXPECT_EQ(p.Batting(5).Get(bl::AtBats), 250) << "the untouched cell writes back what it showed";
}

TEST(BattingVersusEditor, ARealEntrySplitsTheTwoLinesAndTheTotalsFollowThem) {
  // The real totals line says 506 while the two lines add up to 516: the
  // entry is bounded by 516, and the totals become the lines' sum.
  for (int hand : {1, 2}) {
    SCOPED_TRACE(hand);
    PlayerRecord p = Lefty();
    p.RealBattingTotals().Set(bl::AtBats, 506);
    p.Batting(1).Set(bl::AtBats, 250);
    p.Batting(4).Set(bl::AtBats, 266);
    PlayerRecord* players[] = {&p};
    const PlayerRecord* shown[] = {&p};
    EditorGrid g = ShowBattingVersus(shown, 1, hand);
    EXPECT_EQ(g.Cell(0, 1), "506");
    g.Type(0, kHandAtBats, "510");
    ASSERT_TRUE(SaveBattingVersus(g, players, 1, hand).saved) << "past the shown total, within the lines' sum";
    EXPECT_EQ(p.Batting(hand == 1 ? 1 : 4).Get(bl::AtBats), 510);
    EXPECT_EQ(p.Batting(hand == 1 ? 4 : 1).Get(bl::AtBats), 6);
    EXPECT_EQ(p.RealBattingTotals().Get(bl::AtBats), 516);
    EXPECT_EQ(ShowBattingVersus(shown, 1, hand).Cell(0, 1), "516");
    g = ShowBattingVersus(shown, 1, hand);
    g.Type(0, kHandAtBats, "517");
    EXPECT_TRUE(SaveBattingVersus(g, players, 1, hand).saved);
    EXPECT_EQ(p.Batting(hand == 1 ? 1 : 4).Get(bl::AtBats), 510) << "past the lines' sum: passed over";
  }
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

TEST(PitchingVersusEditor, EstimateOfTheWorkedExampleByThrowingHand) {
  // Totals, then the left-handed batters' part for "L" and for "R".
  struct Row {
    records::batting_line::Integer wide;
    records::batting_line::Byte narrow;
    bool isWide;
    int total, left, right;
  };
  const Row rows[] = {
      {bl::AtBats, bl::Doubles, true, 600, 167, 270},  {bl::Hits, bl::Doubles, true, 150, 38, 69},
      {bl::AtBats, bl::Doubles, false, 30, 7, 13},     {bl::AtBats, bl::Triples, false, 3, 0, 1},
      {bl::AtBats, bl::HomeRuns, false, 15, 3, 6},     {bl::RunsBattedIn, bl::Doubles, true, 60, 15, 27},
      {bl::Walks, bl::Doubles, true, 50, 12, 23},      {bl::Strikeouts, bl::Doubles, true, 120, 33, 53},
      {bl::AtBats, bl::SacrificeHits, false, 5, 1, 2}, {bl::AtBats, bl::SacrificeFlies, false, 4, 1, 1},
      {bl::AtBats, bl::HitByPitch, false, 6, 1, 2},
  };
  for (const char* throws : {"L", "R"}) {
    PlayerRecord p;
    p.Set(player::Throws, throws);
    for (const Row& r : rows) {
      if (r.isWide) p.PitchingAllowed(2).Set(r.wide, r.total);
      else p.PitchingAllowed(2).Set(r.narrow, r.total);
    }
    PlayerRecord* players[] = {&p};
    EstimatePitchingBreakdown(players, 2);
    for (const Row& r : rows) {
      const int left = r.isWide ? p.PitchingAllowed(2).Get(r.wide) : p.PitchingAllowed(2).Get(r.narrow);
      const int right = r.isWide ? p.PitchingAllowed(5).Get(r.wide) : p.PitchingAllowed(5).Get(r.narrow);
      EXPECT_EQ(left, std::string(throws) == "L" ? r.left : r.right) << throws << " total " << r.total;
      EXPECT_EQ(left + right, r.total) << throws;
    }
  }
}

TEST(PitchingVersusEditor, AnEntryIsTakenFromTheOtherHandAndTheRealTotalsFollow) {
  PlayerRecord p;
  p.Set(player::FirstName, "Ed");
  p.Set(player::LastName, "Ruiz");
  p.PitchingAllowed(1).Set(bl::AtBats, 60);
  p.PitchingAllowed(4).Set(bl::AtBats, 40);
  p.RealPitchingTotals().Set(bl::AtBats, 999);
  PlayerRecord* players[] = {&p};
  const PlayerRecord* shown[] = {&p};
  EditorGrid g = ShowPitchingVersus(shown, 1, 2);  // right-handed batters
  EXPECT_EQ(g.Cell(0, 1), "100") << "the total is the two lines'";
  // Walks and strikeouts head both halves of the pitching grid alike; the batting grid's totals drop the blank.
  EXPECT_EQ(g.columns[7].header, " W");
  EXPECT_EQ(g.columns[8].header, " K");
  EXPECT_EQ(ShowBattingVersus(shown, 1, 2).columns[7].header, "W");
  g.Type(0, kHandAtBats, "30");
  ASSERT_TRUE(SavePitchingVersus(g, players, 1, 2).saved);
  EXPECT_EQ(p.PitchingAllowed(4).Get(bl::AtBats), 30);
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats), 70);
  EXPECT_EQ(p.RealPitchingTotals().Get(bl::AtBats), 100);
  // Past the total: passed over without a word. Below 0 there is no bound,
  // where the field can hold it: -2 hits leave 2 to the other hand, while a
  // byte count cannot go below 0 and keeps its value.
  p.PitchingAllowed(1).Set(bl::Doubles, 3);
  g = ShowPitchingVersus(shown, 1, 2);
  g.Type(0, kHandAtBats, "120");
  g.Type(0, kHandHits, "-2");
  g.Type(0, kHandHits + 1, "-1");
  const SaveOutcome out = SavePitchingVersus(g, players, 1, 2);
  EXPECT_TRUE(out.saved && out.message.empty());
  EXPECT_EQ(p.PitchingAllowed(4).Get(bl::AtBats), 30);
  EXPECT_EQ(p.PitchingAllowed(4).Get(bl::Hits), -2);
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Hits), 2);
  EXPECT_EQ(p.RealPitchingTotals().Get(bl::Hits), 0);
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Doubles), 3);
  EXPECT_EQ(p.PitchingAllowed(4).Get(bl::Doubles), 0);
}

}  // namespace
}  // namespace halvar::rosters::editors
