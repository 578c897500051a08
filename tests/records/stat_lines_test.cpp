// The nested statistic lines: field offsets, whole-line operations and the figures derived from a line.
#include "records/stat_lines.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/basic.h"
#include "support/zero_line.h"

namespace halvar::records {
namespace {

namespace b = batting_line;
namespace x = batting_extras;
namespace p = pitching_line;
namespace f = fielding_line;

// A line is stored nested inside larger records, so one byte more or less here would shift
// whatever follows it there.
TEST(StatLines, LinesHaveTheirFileWidths) {
  EXPECT_EQ(BattingLine::kSize, 17u);
  EXPECT_EQ(BattingExtras::kSize, 12u);
  EXPECT_EQ(PitchingLine::kSize, 26u);
  EXPECT_EQ(FieldingLine::kSize, 10u);
}

// Each field written through a view lands, little-endian, at its stated offset.
TEST(StatLines, FieldsSitAtTheirOffsets) {
  // Two-byte values carry a different byte in each half, so a swapped order shows: 0x0201 must
  // leave 01 at offset 0 and 02 at offset 1. Several one-byte values equal their own offset, such
  // as 16 sacrifice flies at byte 16.
  BattingLine bat;
  bat.line().Set(b::AtBats, 0x0201);
  bat.line().Set(b::HomeRuns, 3);
  bat.line().Set(b::Hits, 0x0605);
  bat.line().Set(b::RunsBattedIn, 0x0C0B);
  bat.line().Set(b::SacrificeFlies, 16);
  BattingExtras ext;
  ext.line().Set(x::Games, 0x0102);
  ext.line().Set(x::GroundedIntoDoublePlays, 8);
  ext.line().Set(x::ReservedFlag, "Z");
  PitchingLine pit;
  pit.line().Set(p::Holds, 6);
  pit.line().Set(p::Wins, 18);
  pit.line().Set(p::EarnedRuns, 0x1110);
  pit.line().Set(p::BattersFaced, 0x1211);
  pit.line().Set(p::OutsPitched, 0x1413);
  pit.line().Set(p::Pickoffs, 22);
  FieldingLine fld;
  fld.line().Set(f::Putouts, 0x0201);
  fld.line().Set(f::Errors, 5);
  fld.line().Set(f::GamesStarted, 9);

  // The raw bytes are read here instead of going back through Get, since a setter and getter
  // sharing one wrong offset would agree with each other. Byte 7 of the pitching line lies between
  // Holds at 6 and Wins at 8 and must stay 0, so neither write may spill into it.
  const struct {
    const char* what;
    std::uint8_t got;
    std::uint8_t want;
  } cases[] = {
      {"batting at bats low", bat.bytes[0], 0x01},  {"batting at bats high", bat.bytes[1], 0x02},
      {"batting home runs", bat.bytes[2], 3},        {"batting hits low", bat.bytes[5], 0x05},
      {"batting hits high", bat.bytes[6], 0x06},     {"batting rbi low", bat.bytes[11], 0x0B},
      {"batting sac flies", bat.bytes[16], 16},      {"extras games low", ext.bytes[0], 0x02},
      {"extras gidp", ext.bytes[8], 8},              {"extras flag", ext.bytes[11], 'Z'},
      {"pitching holds", pit.bytes[6], 6},           {"pitching spare stays", pit.bytes[7], 0},
      {"pitching wins", pit.bytes[8], 18},           {"pitching er low", pit.bytes[10], 0x10},
      {"pitching bf low", pit.bytes[17], 0x11},      {"pitching outs low", pit.bytes[19], 0x13},
      {"pitching outs high", pit.bytes[20], 0x14},   {"pitching pickoffs", pit.bytes[22], 22},
      {"fielding putouts low", fld.bytes[1], 0x01},  {"fielding putouts high", fld.bytes[2], 0x02},
      {"fielding errors", fld.bytes[5], 5},          {"fielding games started", fld.bytes[9], 9},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(bat.line().Get(b::Hits), 0x0605);
  EXPECT_EQ(pit.Get(p::OutsPitched), 0x1413);  // the owned image reads the same descriptors
}

// The limit follows the width of the field: 255 for the one-byte Wins, 32767 for the signed
// two-byte OutsPitched. Add returns the new value, and when it throws the field keeps its old one.
TEST(StatLines, AddCountsUpAndRefusesToWrap) {
  PitchingLine pit;
  auto v = pit.line();
  v.Set(p::Wins, 254);
  EXPECT_EQ(v.Add(p::Wins, 1), 255);
  EXPECT_THROW(v.Add(p::Wins, 1), platform::OverflowError);
  EXPECT_EQ(v.Get(p::Wins), 255);  // left as it was
  v.Set(p::OutsPitched, 32766);
  v.Add(p::OutsPitched, 1);
  EXPECT_THROW(v.Add(p::OutsPitched, 1), platform::OverflowError);
  EXPECT_EQ(v.Get(p::OutsPitched), 32767);
  // The lower end is guarded by the same error: 0 losses minus 1 must not turn into 255.
  EXPECT_THROW(v.Add(p::Losses, -1), platform::OverflowError);
  EXPECT_EQ(v.Get(p::Losses), 0);
}

// Copies carry the reserved bytes; clearing the line clears them too.
TEST(StatLines, WholeLineCopyKeepsReservedBytesAndClearZeroesAll) {
  PitchingLine source;
  // Bytes 1 to 26 are all different and none is zero, so a byte that is skipped or moved by the
  // copy shows up.
  for (std::size_t i = 0; i < source.bytes.size(); ++i) source.bytes[i] = static_cast<std::uint8_t>(i + 1);
  PitchingLine target;
  target.line().CopyFrom(source);
  EXPECT_EQ(target, source);
  // The reserved text fills the last three bytes, offsets 23 to 25, which hold 24, 25 and 26, or
  // 18, 19 and 1A in hexadecimal.
  EXPECT_EQ(target.line().Get(p::ReservedText), std::string("\x18\x19\x1A"));
  EXPECT_EQ(source.line().Copy(), source);
  EXPECT_FALSE(halvar::testing::LineIsZero(target.line()));
  target.line().Clear();
  EXPECT_TRUE(halvar::testing::LineIsZero(target.line()));
  EXPECT_EQ(target, PitchingLine{});
}

// Both averages would divide by zero on an empty line. The on-base average answers 0.0, while the
// earned run average answers with no value at all, so its callers must test for one before reading
// it.
TEST(StatLines, AllZeroLinesGiveZeroFigures) {
  const BattingLine bat;
  const PitchingLine pit;
  const FieldingLine fld;
  EXPECT_EQ(TotalBases(bat), 0);
  EXPECT_EQ(PlateAppearances(bat), 0);
  EXPECT_EQ(OnBaseAverage(bat), 0.0);
  EXPECT_EQ(BlownSaves(pit), 0);
  EXPECT_FALSE(EarnedRunAverage(pit).has_value());
  EXPECT_EQ(Chances(fld), 0);
}

TEST(StatLines, DerivedFiguresFollowTheirFormulas) {
  BattingLine bat;
  auto bv = bat.line();
  bv.Set(b::AtBats, 600);
  bv.Set(b::Hits, 200);
  bv.Set(b::Doubles, 40);
  bv.Set(b::Triples, 10);
  bv.Set(b::HomeRuns, 30);
  bv.Set(b::Walks, 80);
  bv.Set(b::HitByPitch, 5);
  bv.Set(b::SacrificeHits, 3);
  bv.Set(b::SacrificeFlies, 7);
  // Hits already count each extra-base hit once, so a double adds 1 more, a triple 2 and a homer
  // 3: 200 + 40 + 2 × 10 + 3 × 30 = 350.
  EXPECT_EQ(TotalBases(bat), 200 + 40 + 20 + 90);
  EXPECT_EQ(PlateAppearances(bat), 600 + 80 + 5 + 3 + 7);
  // On base are 200 hits, 80 walks and 5 hit batters, 285 in all. The divisor is 600 + 80 + 5 + 7
  // = 692: sacrifice flies count in it, the 3 sacrifice hits do not.
  EXPECT_DOUBLE_EQ(OnBaseAverage(bat), 285.0 / 692.0);

  PitchingLine pit;
  pit.line().Set(p::SaveOpportunities, 40);
  pit.line().Set(p::Saves, 35);
  pit.line().Set(p::EarnedRuns, 60);
  pit.line().Set(p::OutsPitched, 540);
  EXPECT_EQ(BlownSaves(pit), 5);
  // Nine innings are 27 outs, so 60 earned runs in 540 outs give 60 × 27 / 540 = 3.0.
  EXPECT_DOUBLE_EQ(EarnedRunAverage(pit).value(), 3.0);

  FieldingLine fld;
  fld.line().Set(f::Putouts, 300);
  fld.line().Set(f::Assists, 400);
  fld.line().Set(f::Errors, 20);
  EXPECT_EQ(Chances(fld), 720);
}

// Sums of full fields are taken wider than the fields themselves.
TEST(StatLines, DerivedFiguresDoNotOverflowTheFieldWidths) {
  BattingLine bat;
  bat.line().Set(b::Hits, 32767);
  bat.line().Set(b::HomeRuns, 255);
  bat.line().Set(b::Triples, 255);
  bat.line().Set(b::Doubles, 255);
  // The sum is 34297, more than the 32767 a two-byte field can hold, so it would turn negative if
  // it were taken in the field's own type.
  EXPECT_EQ(TotalBases(bat), 32767 + 255 + 510 + 765);
}

// The digit after the point counts outs, not tenths: 20 outs are 6 innings and 2 outs. For -4 the
// division cuts toward zero, giving -1 and a remainder of -1, whose sign is left out of the text.
TEST(StatLines, InningsTextShowsWholeInningsAndExtraOuts) {
  const struct {
    int outs;
    const char* text;
  } cases[] = {{0, "0.0"}, {1, "0.1"}, {20, "6.2"}, {21, "7.0"}, {32767, "10922.1"}, {-4, "-1.1"}};
  for (const auto& c : cases) EXPECT_EQ(InningsText(c.outs), c.text) << c.outs;
}

}  // namespace
}  // namespace halvar::records
