// A player's playoff statistics (one set): record N of "BBPLAYER-Playoff"
// (500-byte slots, the first 448 bytes written). The 448-byte image is also
// the payload of the head-to-head batter and pitcher playoff messages.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"
#include "records/stat_lines.h"

namespace halvar::records {

// Gives typed access to one player's playoff statistics, held as a flat 448-byte image. Each
// accessor passes a descriptor from playoff_stats to Line(), which turns its offset and, for
// arrays, an index into a view over this record's own bytes. Writes through a view therefore
// change the record at once, and a view must not outlive it. The single counters after the
// fielding lines have no accessor and are reached through their descriptors. The offsets are the
// stored format, so moving one misreads existing records.
struct PlayoffStatsRecord : RecordWithLines<448> {
  // Distance between slots in the file, larger than the image: 500 - 448 leaves 52 bytes per slot
  // outside it.
  static constexpr std::size_t kRecordLength = 500;

  // Element 1 against left-handed pitchers, 2 against right-handed.
  BattingLineView Batting(std::size_t k);
  ConstBattingLineView Batting(std::size_t k) const;
  BattingExtrasView BattingExtra();
  ConstBattingExtrasView BattingExtra() const;
  // Element 1 against left-handed batters, 2 against right-handed.
  BattingLineView PitchingAllowed(std::size_t k);
  ConstBattingLineView PitchingAllowed(std::size_t k) const;
  PitchingLineView Pitching();
  ConstPitchingLineView Pitching() const;
  // Position 1 P to 9 RF.
  FieldingLineView Fielding(int position);
  ConstFieldingLineView Fielding(int position) const;
};

namespace playoff_stats {

inline constexpr std::string_view kFileName = "BBPLAYER-Playoff";
inline constexpr std::size_t kRecordLength = PlayoffStatsRecord::kRecordLength;
// Indexes start at 1 to match the arrays' First; 0 or 3 makes NestedArrayAt throw
// std::out_of_range.
inline constexpr std::size_t kVsLeft = 1;
inline constexpr std::size_t kVsRight = 2;

// Element k starts at 17 * (k - 1), so Batting[2] covers bytes 17 to 33.
inline constexpr NestedArrayAt<BattingLine, 2, 1> Batting{0};
inline constexpr NestedAt<BattingExtras> BattingExtra{128};
inline constexpr NestedArrayAt<BattingLine, 2, 1> PitchingAllowed{170};
inline constexpr NestedAt<PitchingLine> Pitching{272};
// Nine 10-byte lines: position 9 starts at 298 + 8 * 10 = 378 and ends at 387.
inline constexpr NestedArrayAt<FieldingLine, 9, 1> Fielding{298};
inline constexpr At<std::int16_t> CatcherCaughtStealing{389};
inline constexpr At<std::uint8_t> CatcherStolenBases{391};
inline constexpr At<std::int16_t> PitcherCaughtStealing{392};
inline constexpr At<std::uint8_t> PitcherStolenBases{394};
inline constexpr At<std::uint8_t> PassedBalls{395};
inline constexpr ArrayAt<std::uint8_t, 3, 1> StealsByBase{396};          // second, third, home
inline constexpr ArrayAt<std::uint8_t, 3, 1> CaughtStealingByBase{399};  // the same
inline constexpr At<std::uint8_t> LeftOnBase{404};  // held at 200 before a game's runners are added
inline constexpr At<std::uint8_t> ResumeByte{405};
inline constexpr ArrayAt<std::uint8_t, 9, 1> PoorPlays{415};       // by position 1 to 9
// Two bytes each, since ten nine-inning games in the field already make 270 outs, more than a
// byte's 255.
inline constexpr ArrayAt<std::int16_t, 9, 1> DefensiveOuts{425};   // outs in the field by position 1 to 9
// The designated hitter's starts and games, with the marks of the game in hand.
inline constexpr At<std::uint8_t> DesignatedHitterStarts{444};
inline constexpr At<std::uint8_t> DesignatedHitterStartMark{445};
inline constexpr At<std::uint8_t> DesignatedHitterGames{446};
inline constexpr At<std::uint8_t> DesignatedHitterGameMark{447};

// Entries stand in offset order, each starting where the last one ends: Batting takes 0 to 33, so
// the first reserved run starts at 34. A field carved out of a reserved run needs that run
// shortened by the same width.
inline constexpr std::array kLayout = {
    Spec("Batting", Batting),
    Reserved(34, 85),  // five batting lines, carried whole
    Reserved(119, 9),
    Spec("BattingExtra", BattingExtra),
    Reserved(140, 30),
    Spec("PitchingAllowed", PitchingAllowed),
    Reserved(204, 68),  // four batting lines
    Spec("Pitching", Pitching),
    Spec("Fielding", Fielding),
    Reserved(388, 1),
    Spec("CatcherCaughtStealing", CatcherCaughtStealing),
    Spec("CatcherStolenBases", CatcherStolenBases),
    Spec("PitcherCaughtStealing", PitcherCaughtStealing),
    Spec("PitcherStolenBases", PitcherStolenBases),
    Spec("PassedBalls", PassedBalls),
    Spec("StealsByBase", StealsByBase),
    Spec("CaughtStealingByBase", CaughtStealingByBase),
    Reserved(402, 2),
    Spec("LeftOnBase", LeftOnBase),
    Spec("ResumeByte", ResumeByte),
    Reserved(406, 9),
    Spec("PoorPlays", PoorPlays),
    Reserved(424, 1),
    Spec("DefensiveOuts", DefensiveOuts),
    Reserved(443, 1),
    Spec("DesignatedHitterStarts", DesignatedHitterStarts),
    Spec("DesignatedHitterStartMark", DesignatedHitterStartMark),
    Spec("DesignatedHitterGames", DesignatedHitterGames),
    Spec("DesignatedHitterGameMark", DesignatedHitterGameMark),
};
static_assert(Contiguous(kLayout, PlayoffStatsRecord::kSize));

}  // namespace playoff_stats

// Defined after playoff_stats because the bodies need its descriptors, while that namespace needs
// the struct's constants first.
inline BattingLineView PlayoffStatsRecord::Batting(std::size_t k) { return Line(playoff_stats::Batting, k); }
inline ConstBattingLineView PlayoffStatsRecord::Batting(std::size_t k) const { return Line(playoff_stats::Batting, k); }
inline BattingExtrasView PlayoffStatsRecord::BattingExtra() { return Line(playoff_stats::BattingExtra); }
inline ConstBattingExtrasView PlayoffStatsRecord::BattingExtra() const { return Line(playoff_stats::BattingExtra); }
inline BattingLineView PlayoffStatsRecord::PitchingAllowed(std::size_t k) {
  return Line(playoff_stats::PitchingAllowed, k);
}
inline ConstBattingLineView PlayoffStatsRecord::PitchingAllowed(std::size_t k) const {
  return Line(playoff_stats::PitchingAllowed, k);
}
inline PitchingLineView PlayoffStatsRecord::Pitching() { return Line(playoff_stats::Pitching); }
inline ConstPitchingLineView PlayoffStatsRecord::Pitching() const { return Line(playoff_stats::Pitching); }
inline FieldingLineView PlayoffStatsRecord::Fielding(int position) {
  // A negative position becomes 0, which the 1-based array rejects, so -3, 0 and 10 all throw
  // std::out_of_range. The designated hitter, position 10, has no fielding line.
  return Line(playoff_stats::Fielding, static_cast<std::size_t>(position < 0 ? 0 : position));
}
inline ConstFieldingLineView PlayoffStatsRecord::Fielding(int position) const {
  return Line(playoff_stats::Fielding, static_cast<std::size_t>(position < 0 ? 0 : position));
}

}  // namespace halvar::records
