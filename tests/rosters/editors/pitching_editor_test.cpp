// The pitching editor: innings as typed and shown, the split of a total
// allowed by the hand he throws with, the at-bats check, and the cells passed over.
#include "rosters/editors/pitching_editor.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "league/files/league_state.h"
#include "records/era_record.h"
#include "support/fixture_league.h"

namespace halvar::rosters::editors {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::PlayerRecord;

// Pushes pitching records through the grid and back: a record is shown, text is typed into cells
// by row and column, and the save writes the cells into the same record, which the tests then
// read. The column numbers below are shared by the tests and must match the grid's layout. Set 1
// keeps its two lines of what was allowed at 1 and 4, set 2 at 2 and 5. The estimates skip the
// grid and work on the records directly.
constexpr int kInnings = 5, kBattersFaced = 6, kAtBats = 7, kHits = 8, kDoubles = 11, kWalks = 17,
              kIntentional = 18, kSaves = 25;

// The 400 batters faced are there so that typed at bats pass the check against them. Tests that
// need a tighter limit set or type their own.
PlayerRecord Pitcher(const char* throws) {
  PlayerRecord p;
  p.Set(player::FirstName, "Al");
  p.Set(player::LastName, "Voss");
  p.Set(player::ShortName, "Voss");
  p.Set(player::Throws, throws);
  p.Pitching(1).Set(pl::BattersFaced, 400);
  return p;
}

// The grid is filled from the record first, so a cell that is not typed goes back as it was shown.
// An empty list saves an untouched grid, which still runs whatever the save does after the row.
SaveOutcome Save(PlayerRecord& p, std::initializer_list<std::pair<int, const char*>> typed, int set = 1) {
  PlayerRecord* players[] = {&p};
  const PlayerRecord* shown[] = {&p};
  EditorGrid g = ShowPitching(shown, set);
  for (const auto& [column, text] : typed) g.Type(0, column, text);
  return SavePitching(g, players, set);
}

TEST(PitchingEditor, InningsReadByTheDigitAfterThePoint) {
  struct Case {
    const char* typed;
    int outs;
    const char* shown;
  };
  // The digit after the point is added as outs, even above 2: 45.5 is 45 × 3 + 5 = 140 outs, and
  // 140 outs are shown as 46 innings and 2 outs.
  const Case cases[] = {{"45", 135, "45"}, {"45.1", 136, "45.1"}, {"45.2", 137, "45.2"},
                        {"45.5", 140, "46.2"}, {"0.2", 2, "0.2"}, {"123.2", 371, "123.2"}};
  for (const Case& c : cases) {
    PlayerRecord p = Pitcher("R");
    ASSERT_TRUE(Save(p, {{kInnings, c.typed}}).saved) << c.typed;
    EXPECT_EQ(p.Pitching(1).Get(pl::OutsPitched), c.outs) << c.typed;
    const PlayerRecord* shown[] = {&p};
    EXPECT_EQ(ShowPitching(shown, 1).Cell(0, kInnings), c.shown) << c.typed;
  }
}

TEST(PitchingEditor, TotalsAllowedSplitByTheThrowingHand) {
  struct Case {
    const char* throws;
    int left, right;
  };
  // 100 × (0.3 − 0.02) is just under 28.
  for (const Case& c : {Case{"L", 27, 73}, Case{"R", 44, 56}}) {
    PlayerRecord p = Pitcher(c.throws);
    ASSERT_TRUE(Save(p, {{kAtBats, "100"}}).saved);
    // The left line gets the share cut to a whole number, so just under 28 gives 27. The right
    // line takes the remainder, 73, which keeps the sum at the typed 100.
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats), c.left) << c.throws;
    EXPECT_EQ(p.PitchingAllowed(4).Get(bl::AtBats), c.right) << c.throws;
    EXPECT_EQ(p.RealPitchingTotals().Get(bl::AtBats), 100);
  }
}

TEST(PitchingEditor, SavesRaiseSaveOpportunitiesAndShowingWritesNothing) {
  PlayerRecord p = Pitcher("R");
  p.Pitching(1).Set(pl::SaveOpportunities, 9);
  p.RealPitchingTotals().Set(bl::IntentionalWalks, 10);  // lines hold none: repaired only by a save of the cell
  const PlayerRecord before = p;
  const PlayerRecord* shown[] = {&p};
  ShowPitching(shown, 1);
  EXPECT_EQ(p.bytes, before.bytes);
  // 12 saves are more than the 9 opportunities stored above, so the save has to lift the
  // opportunities to 12.
  ASSERT_TRUE(Save(p, {{kSaves, "12"}}).saved);
  EXPECT_EQ(p.Pitching(1).Get(pl::SaveOpportunities), 12);
  EXPECT_EQ(p.PitchingAllowed(1).Get(bl::IntentionalWalks), 0);
}

// A cell outside its column's range is passed over without a word; the
// columns bounded only above take a negative count as typed.
TEST(PitchingEditor, CellsOutsideTheirRangesArePassedOverSilently) {
  struct Case {
    int column;
    const char* typed;
    std::function<int(const PlayerRecord&)> field;
    int expected;
  };
  // Adds the lines against left and right, so an expected count does not depend on how the typed
  // total was split.
  auto allowed = [](auto f) {
    return [f](const PlayerRecord& p) { return p.PitchingAllowed(1).Get(f) + p.PitchingAllowed(4).Get(f); };
  };
  const Case cases[] = {
      {kDoubles, "300", allowed(bl::Doubles), 7},
      {kDoubles, "255", allowed(bl::Doubles), 255},
      {kWalks, "256", allowed(bl::Walks), 7},
      {kInnings, "2501", [](const PlayerRecord& p) { return p.Pitching(1).Get(pl::OutsPitched); }, 30},
      {kBattersFaced, "2001", [](const PlayerRecord& p) { return p.Pitching(1).Get(pl::BattersFaced); }, 400},
      {kHits, "-4", allowed(bl::Hits), -4},
      {kWalks, "-3", allowed(bl::Walks), -3},
  };
  for (const Case& c : cases) {
    PlayerRecord p = Pitcher("L");
    p.Pitching(1).Set(pl::OutsPitched, 30);
    p.PitchingAllowed(4).Set(bl::Doubles, 7);
    p.PitchingAllowed(4).Set(bl::Walks, 7);
    // Saves lie to the right of the tested columns, so a stored 3 proves that the save went on
    // past the refused cell.
    const SaveOutcome out = Save(p, {{c.column, c.typed}, {kSaves, "3"}});
    EXPECT_TRUE(out.saved && out.message.empty()) << c.column << " " << c.typed;
    EXPECT_EQ(c.field(p), c.expected) << c.column << " " << c.typed;
    EXPECT_EQ(p.Pitching(1).Get(pl::Saves), 3) << "the rest of the row is saved";
  }
  // The limit itself is allowed: 400 at bats against the 400 batters faced that Pitcher sets.
  PlayerRecord p = Pitcher("L");
  EXPECT_TRUE(Save(p, {{kAtBats, "400"}}).saved) << "at bats equal to batters faced";
}

// At bats above the batters faced stop the save at that cell: the rows before
// and the row's first six columns stay written, nothing after them is.
TEST(PitchingEditor, AtBatsAboveBattersFacedStopTheSaveThere) {
  PlayerRecord first = Pitcher("R"), stopped = Pitcher("L"), last = Pitcher("R");
  PlayerRecord* players[] = {&first, &stopped, &last};
  const PlayerRecord* shown[] = {&first, &stopped, &last};
  EditorGrid g = ShowPitching(shown, 1);
  g.Type(0, kSaves, "4");
  // The record holds 400 batters faced, which would let 60 at bats pass. The check fails because
  // the 50 from the column before has already been written when the at bats are compared with it.
  g.Type(1, kBattersFaced, "50");
  g.Type(1, kAtBats, "60");
  g.Type(1, kSaves, "5");
  g.Type(2, kSaves, "6");
  const SaveOutcome out = SavePitching(g, players, 1);
  EXPECT_FALSE(out.saved);
  EXPECT_TRUE(out.stopped);
  EXPECT_EQ(out.message, "Al Voss: AB may not be greater than BF!");
  EXPECT_EQ(first.Pitching(1).Get(pl::Saves), 4);
  EXPECT_EQ(stopped.Pitching(1).Get(pl::BattersFaced), 50);
  EXPECT_EQ(stopped.PitchingAllowed(1).Get(bl::AtBats) + stopped.PitchingAllowed(4).Get(bl::AtBats), 0);
  EXPECT_EQ(stopped.Pitching(1).Get(pl::Saves), 0);
  EXPECT_EQ(last.Pitching(1).Get(pl::Saves), 0);
}

// The Tools menu's estimates on the real set, as the worked figures have them.
TEST(PitchingEditor, EstimatesFromTheRealLines) {
  testing::FixtureLeague fixture;
  namespace era = records::era;
  // A reference into the shared league, so the norms set here are the ones the estimates read. The
  // record below gets the same year and league to reach this row.
  records::EraRecord& season = league::League().era.At(testing::FixtureLeague::kYear, 1);
  season.Set(era::Hits, 250.0);
  season.Set(era::Doubles, 45.0);
  for (const char* throws : {"L", "R"}) {
    PlayerRecord p = Pitcher(throws);
    p.Set(player::Year, testing::FixtureLeague::kYear);
    p.Set(player::League, 1);
    p.Pitching(1).Set(pl::BattersFaced, 100);
    // The returned line is a view on the record, so setting fields through this local changes p
    // itself.
    auto real = p.RealPitchingTotals();
    real.Set(bl::SacrificeHits, 2);
    real.Set(bl::SacrificeFlies, 3);
    real.Set(bl::HitByPitch, 1);
    real.Set(bl::Walks, 10);
    p.PitchingAllowed(1).Set(bl::Hits, 20);
    p.PitchingAllowed(4).Set(bl::Hits, 50);
    PlayerRecord* players[] = {&p};
    EstimateAtBatsAgainst(players);
    // 100 batters faced less 2 sacrifice hits, 3 sacrifice flies, 1 hit batter and 10 walks leave
    // 84. Either hand's split adds up to that.
    EXPECT_EQ(p.RealPitchingTotals().Get(bl::AtBats), 84) << throws;
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::AtBats), std::string(throws) == "L" ? 24 : 38) << throws;
    EXPECT_EQ(p.PitchingAllowed(4).Get(bl::AtBats), std::string(throws) == "L" ? 60 : 46) << throws;
    EstimateDoublesTriplesAllowed(players);
    // The season has 45 doubles in 250 hits, or 0.18 a hit: 20 hits give 3.6, rounded to 4, and 50
    // give 9, so the total is 13.
    EXPECT_EQ(p.PitchingAllowed(1).Get(bl::Doubles), 4);
    EXPECT_EQ(p.PitchingAllowed(4).Get(bl::Doubles), 9);
    EXPECT_EQ(p.RealPitchingTotals().Get(bl::Doubles), 13);
  }
  PlayerRecord p = Pitcher("R");
  p.Pitching(1).Set(pl::OutsPitched, 300);
  auto real = p.RealPitchingTotals();
  real.Set(bl::Hits, 90);
  real.Set(bl::Walks, 30);
  real.Set(bl::HitByPitch, 3);
  real.Set(bl::SacrificeHits, 5);
  real.Set(bl::SacrificeFlies, 4);
  PlayerRecord* players[] = {&p};
  EstimateBattersFaced(players);
  // The helper stored 400, so 402 can come from the estimate alone.
  EXPECT_EQ(p.Pitching(1).Get(pl::BattersFaced), 402);
}

// After the row, a line whose count is above the two lines' sum (the other
// line holds a negative count) is set to 0: runs batted in too, though no
// column shows them.
TEST(PitchingEditor, TheLinePassZeroesALineAboveTheSumOfBoth) {
  for (auto field : {bl::Hits, bl::RunsBattedIn, bl::Strikeouts}) {
    PlayerRecord p = Pitcher("R");
    p.PitchingAllowed(2).Set(field, 20);
    p.PitchingAllowed(5).Set(field, -5);
    ASSERT_TRUE(Save(p, {}, 2).saved);
    EXPECT_EQ(p.PitchingAllowed(2).Get(field), 0) << field.offset;
    EXPECT_EQ(p.PitchingAllowed(5).Get(field), -5) << field.offset;
  }
}

}  // namespace
}  // namespace halvar::rosters::editors
