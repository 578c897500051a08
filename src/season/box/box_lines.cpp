// The box lines past 25 a side, packed into the summary's spare block.
#include "season/box/box_lines.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace halvar::season {

namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;

// One field of a box line as the writer fills it: its element width, the
// range of its inner subscript (1 to 1 when it has none) and where element
// (n, side, k) lies in its record, at the header's usual offsets.
struct LineField {
  bool header;
  std::size_t width;
  int first, last;
  std::size_t (*at)(int n, int side, int k);
};

// Every byte StoreBoxPlayer writes of a line but the situational ones; a field
// the writer adds is added here too, or a 26th player loses it.
constexpr LineField kLineFields[] = {
    {false, 2, 1, 1, [](int n, int s, int) { return bs::BoxPlayerRecordNumbers.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::EjectedFlags.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::ReachedOnInterference.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::InterferenceCommitted.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::CatcherStolenBases.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::CatcherCaughtStealing.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::PassedBalls.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::PitcherStolenBases.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::PitcherCaughtStealing.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::BoxPlayerLeftOnBase.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::InjuredUntilMonths.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::InjuredUntilDays.OffsetOf(n, s); }},
    {false, records::box_batting::kSize, 1, 2, [](int n, int s, int h) { return bs::GameBatting.OffsetOf(n, s, h); }},
    {false, records::box_batting::kSize, 1, 2,
     [](int n, int s, int h) { return bs::GamePitchingAllowed.OffsetOf(n, s, h); }},
    {false, records::box_extras::kSize, 1, 1, [](int n, int s, int) { return bs::GameBattingExtras.OffsetOf(n, s); }},
    {false, 2, 1, 1, [](int n, int s, int) { return bs::BoxPlayerPitches.OffsetOf(n, s); }},
    {false, records::box_pitching::kSize, 1, 1, [](int n, int s, int) { return bs::GamePitching.OffsetOf(n, s); }},
    {false, records::box_fielding::kSize, 1, 9,
     [](int n, int s, int position) { return bs::GameFielding.OffsetOf(n, s, position); }},
    // The steals and caught stealing by base: the situations the writer keeps.
    {false, 1, 1, 6, [](int n, int s, int k) { return bs::GameSituationCounts.OffsetOf(n, s, k); }},
    {true, 1, 1, 1, [](int n, int s, int) { return bh::InheritedRunners.OffsetOf(n, s); }},
    {true, 1, 1, 1, [](int n, int s, int) { return bh::InheritedRunnersScored.OffsetOf(n, s); }},
    {true, 1, 1, 1, [](int n, int s, int) { return bh::OutsPitched.OffsetOf(n, s); }},
    {true, 1, 1, 1, [](int n, int s, int) { return bh::RunSupport.OffsetOf(n, s); }},
};

// The game's situational lines of a box line, which a spare line has no room
// for: a spare line reads them as nothing rather than as the 25th's.
constexpr LineField kUnkeptFields[] = {
    {false, records::box_batting::kSize, 1, 1, [](int n, int s, int) { return bs::TwoOutRispBatting.OffsetOf(n, s); }},
    {false, records::box_batting::kSize, 1, 1, [](int n, int s, int) { return bs::PinchHitBatting.OffsetOf(n, s); }},
    {false, records::box_batting::kSize, 1, 1,
     [](int n, int s, int) { return bs::TwoOutAllowedBatting.OffsetOf(n, s); }},
    {false, 1, 7, 18, [](int n, int s, int k) { return bs::GameSituationCounts.OffsetOf(n, s, k); }},
    // The counters of the extra record, by position and not.
    {false, 2, 1, 1, [](int n, int s, int) { return bs::ExtraGameCountsA.OffsetOf(n, s); }},
    {false, 1, 1, 1, [](int n, int s, int) { return bs::ExtraGameFlags.OffsetOf(n, s); }},
    {false, 2, 1, 1, [](int n, int s, int) { return bs::ExtraGameCountsB.OffsetOf(n, s); }},
    {false, 1, 1, 9, [](int n, int s, int k) { return bs::ExtraGameBytesByPosition.OffsetOf(n, s, k); }},
    {false, 2, 1, 9, [](int n, int s, int k) { return bs::ExtraGameCountsByPosition.OffsetOf(n, s, k); }},
    {false, 1, 7, 9, [](int n, int s, int k) { return bs::ExtraGameBytesC.OffsetOf(n, s, k); }},
    {false, 2, 7, 9, [](int n, int s, int k) { return bs::ExtraGameCountsC.OffsetOf(n, s, k); }},
    {true, 1, 1, 9, [](int n, int s, int k) { return bh::PoorPlaysByPosition.OffsetOf(n, s, k); }},
};

constexpr std::size_t LineSize() {
  std::size_t size = 0;
  for (const LineField& f : kLineFields) size += f.width * static_cast<std::size_t>(f.last - f.first + 1);
  return size;
}
static_assert(LineSize() == bs::kSpareLineSize, "a spare line holds every byte of a box line");

// Element (n, side, k) of `f` in the summary or header; null when a header's
// tail stands so far that it would leave its record.
template <class Summary, class Header>
auto* FieldBytes(Summary& summary, Header& header, const LineField& f, int n, int side, int k) {
  using Byte = std::remove_pointer_t<decltype(summary.bytes.data())>;
  if (!f.header) return static_cast<Byte*>(summary.bytes.data() + f.at(n, side, k));
  const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(f.at(n, side, k)) + header.TailShift();
  if (at < 0 || static_cast<std::size_t>(at) + f.width > records::BoxHeaderRecord::kSize) return static_cast<Byte*>(nullptr);
  return static_cast<Byte*>(header.bytes.data() + at);
}

}  // namespace

int SpareLineCount(const records::BoxSummaryRecord& summary, int side) {
  if (summary.Get(bs::SpareLinesMark) != bs::kSpareLinesPresent || side < 1 || side > 2) return 0;
  const int count = summary.Get(bs::SpareLineCounts(side));
  // A count past the block is not one the writer made.
  return count <= bs::kSpareLinesPerSide ? count : 0;
}

BoxLineAt BoxLine(const BoxState& box, int side, int n) {
  if (side < 1 || side > 2 || n < 1) return {};
  if (n <= records::box_file::kBoxPlayers) return {&box.BoxSummary, &box.BoxHeader, n};
  const int k = n - records::box_file::kBoxPlayers;
  if (k > SpareLineCount(box.BoxSummary, side)) return {};
  return {&box.SpareSummary, &box.SpareHeader, k};
}

void PackSpareLines(const records::BoxSummaryRecord& from, const records::BoxHeaderRecord& fromHeader,
                    const int (&counts)[3], records::BoxSummaryRecord& into) {
  if (counts[1] <= 0 && counts[2] <= 0) return;
  into.Set(bs::SpareLinesMark, bs::kSpareLinesPresent);
  for (int side = 1; side <= 2; ++side) {
    const int count = std::min(counts[side], bs::kSpareLinesPerSide);
    into.Set(bs::SpareLineCounts(side), static_cast<std::uint8_t>(std::max(count, 0)));
    for (int k = 1; k <= count; ++k) {
      std::uint8_t* out = into.bytes.data() + bs::SpareLines.OffsetOf(k, side);
      for (const LineField& f : kLineFields)
        for (int i = f.first; i <= f.last; ++i, out += f.width)
          if (const std::uint8_t* in = FieldBytes(from, fromHeader, f, k, side, i)) std::memcpy(out, in, f.width);
    }
  }
}

void UnpackSpareLines(BoxState& box) {
  const int counts[3] = {0, SpareLineCount(box.BoxSummary, 1), SpareLineCount(box.BoxSummary, 2)};
  if (counts[1] == 0 && counts[2] == 0) return;
  // The box's own records, so that what is not a line's reads the same in both.
  box.SpareSummary = box.BoxSummary;
  box.SpareHeader = box.BoxHeader;
  for (int side = 1; side <= 2; ++side) {
    for (int n = 1; n <= records::box_file::kBoxPlayers; ++n) {
      for (const LineField& f : kLineFields)
        for (int i = f.first; i <= f.last; ++i)
          if (std::uint8_t* at = FieldBytes(box.SpareSummary, box.SpareHeader, f, n, side, i))
            std::memset(at, 0, f.width);
      for (const LineField& f : kUnkeptFields)
        for (int i = f.first; i <= f.last; ++i)
          if (std::uint8_t* at = FieldBytes(box.SpareSummary, box.SpareHeader, f, n, side, i))
            std::memset(at, 0, f.width);
    }
    for (int k = 1; k <= counts[side]; ++k) {
      const std::uint8_t* in = box.BoxSummary.bytes.data() + bs::SpareLines.OffsetOf(k, side);
      for (const LineField& f : kLineFields)
        for (int i = f.first; i <= f.last; ++i, in += f.width)
          if (std::uint8_t* at = FieldBytes(box.SpareSummary, box.SpareHeader, f, k, side, i))
            std::memcpy(at, in, f.width);
    }
  }
}

}  // namespace halvar::season
