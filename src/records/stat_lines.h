// The counted statistic lines nested in the player, extra and playoff records.
//
// Each line type is a small packed image with its own field namespace
// (`batting_line`, `batting_extras`, `pitching_line`, `fielding_line`); its
// descriptors are typed by the line, so a pitching field cannot be read from a
// batting line by mistake. Records hand out views of their nested lines:
//   player.Batting(4).Get(batting_line::Hits)
//   player.Pitching(2).Add(pitching_line::Wins, 1)
// A view is a pointer into the owning record: reads and writes go straight to
// the record's bytes, with no copy.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/basic.h"
#include "records/codec.h"

namespace halvar::records {

// --- line fields, views and nested descriptors ---------------------------------

// A field of line type `Line`, at its offset from the line start. It is also an
// `At<T>`, so the owned line images and `Spec` take it as they are.
template <class Line, class T>
struct LineAt : At<T> {
  constexpr explicit LineAt(std::size_t offset) : At<T>{offset} {}
};

// Text inside a line (the reserved characters).
template <class Line, std::size_t Len>
struct LineTextAt : TextAt<Len> {
  constexpr explicit LineTextAt(std::size_t offset) : TextAt<Len>{offset} {}
};

template <class Line>
class ConstLineView {
 public:
  explicit ConstLineView(const std::uint8_t* base) : base_(base) {}

  template <class T>
  T Get(LineAt<Line, T> f) const { return LoadLE<T>(base_ + f.offset); }
  template <std::size_t L>
  std::string Get(LineTextAt<Line, L> f) const { return ConstView(base_).Get(TextAt<L>{f.offset}); }

  // An owned copy of the whole line, reserved bytes included.
  Line Copy() const {
    Line line;
    std::memcpy(line.bytes.data(), base_, Line::kSize);
    return line;
  }
  std::span<const std::uint8_t, Line::kSize> Bytes() const { return std::span<const std::uint8_t, Line::kSize>(base_, Line::kSize); }
  const std::uint8_t* Data() const { return base_; }

 private:
  const std::uint8_t* base_;
};

template <class Line>
class LineView {
 public:
  explicit LineView(std::uint8_t* base) : base_(base) {}
  operator ConstLineView<Line>() const { return ConstLineView<Line>(base_); }

  template <class T>
  T Get(LineAt<Line, T> f) const { return LoadLE<T>(base_ + f.offset); }
  template <std::size_t L>
  std::string Get(LineTextAt<Line, L> f) const { return ConstView(base_).Get(TextAt<L>{f.offset}); }

  template <class T, class V>
  void Set(LineAt<Line, T> f, V value) const { StoreLE<T>(base_ + f.offset, static_cast<T>(value)); }
  template <std::size_t L>
  void Set(LineTextAt<Line, L> f, std::string_view text) const { View(base_).Set(TextAt<L>{f.offset}, text); }

  // Adds to a count. A sum beyond the field's width throws
  // platform::OverflowError and leaves the field as it was: a count never
  // wraps round to a small number.
  template <class T>
  T Add(LineAt<Line, T> f, long long delta) const {
    const long long sum = static_cast<long long>(Get(f)) + delta;
    if (sum < static_cast<long long>(std::numeric_limits<T>::min()) ||
        sum > static_cast<long long>(std::numeric_limits<T>::max()))
      throw platform::OverflowError("statistic count out of range");
    Set(f, static_cast<T>(sum));
    return static_cast<T>(sum);
  }

  // Sets every byte of the line, reserved ones too, to 0 (the statistics reset).
  void Clear() const { std::memset(base_, 0, Line::kSize); }
  // Copies a whole line, reserved bytes included.
  void CopyFrom(ConstLineView<Line> from) const { std::memmove(base_, from.Data(), Line::kSize); }

  Line Copy() const { return ConstLineView<Line>(base_).Copy(); }
  std::span<std::uint8_t, Line::kSize> Bytes() const { return std::span<std::uint8_t, Line::kSize>(base_, Line::kSize); }
  std::uint8_t* Data() const { return base_; }

 private:
  std::uint8_t* base_;
};

// An owned line image (a sum, a copy, a test fixture).
template <class Line, std::size_t Size>
struct LineImage : Image<Size> {
  LineView<Line> line() { return LineView<Line>(this->bytes.data()); }
  ConstLineView<Line> line() const { return ConstLineView<Line>(this->bytes.data()); }
  operator ConstLineView<Line>() const { return line(); }
};

// One nested line at a byte offset of its record.
template <class Line>
struct NestedAt {
  std::size_t offset;
  static constexpr std::size_t kWidth = Line::kSize;
};

// `Count` nested lines one after another, indexed from `First`. An index
// outside the range throws: it would otherwise reach a neighbouring field.
template <class Line, std::size_t Count, std::size_t First = 1>
struct NestedArrayAt {
  std::size_t offset;
  static constexpr std::size_t kWidth = Line::kSize * Count;
  static constexpr std::size_t kCount = Count;
  static constexpr std::size_t kFirst = First;

  static constexpr bool Holds(std::size_t index) { return index >= First && index < First + Count; }
  constexpr NestedAt<Line> operator[](std::size_t index) const {
    if (!Holds(index)) throw std::out_of_range("statistic line index out of range");
    return {offset + (index - First) * Line::kSize};
  }
};

template <class Line>
constexpr FieldSpec Spec(std::string_view name, NestedAt<Line> f) { return Nested(name, f.offset, Line::kSize); }
template <class Line, std::size_t C, std::size_t F>
constexpr FieldSpec Spec(std::string_view name, NestedArrayAt<Line, C, F> f) {
  return Nested(name, f.offset, Line::kSize * C);
}

// A record image that holds nested lines.
template <std::size_t Size>
struct RecordWithLines : Image<Size> {
  template <class L>
  LineView<L> Line(NestedAt<L> f) { return LineView<L>(this->bytes.data() + f.offset); }
  template <class L>
  ConstLineView<L> Line(NestedAt<L> f) const { return ConstLineView<L>(this->bytes.data() + f.offset); }
  template <class L, std::size_t C, std::size_t F>
  LineView<L> Line(NestedArrayAt<L, C, F> f, std::size_t index) { return Line(f[index]); }
  template <class L, std::size_t C, std::size_t F>
  ConstLineView<L> Line(NestedArrayAt<L, C, F> f, std::size_t index) const { return Line(f[index]); }
};

// --- the four line types -------------------------------------------------------

// Position numbers: of the fielding lines, the ratings and the depth charts.
namespace position {
enum : int { kPitcher = 1, kCatcher, kFirstBase, kSecondBase, kThirdBase, kShortstop,
             kLeftField, kCenterField, kRightField, kDesignatedHitter };
inline constexpr int kFielding = 9;  // positions 1 to 9 have fielding lines
}  // namespace position

// Statistic sets: the real-life line, the replay line of the league's games,
// and the line of the game being played (posted into the replay line after it).
namespace stat_set {
inline constexpr int kReal = 1;
inline constexpr int kReplay = 2;
inline constexpr int kGame = 3;
inline constexpr int kCount = 3;
}  // namespace stat_set

// One batting line; the same layout holds what all batters did against a pitcher.
struct BattingLine : LineImage<BattingLine, 17> {};
// The batting figures of a set that are not split by pitcher hand.
struct BattingExtras : LineImage<BattingExtras, 12> {};
// One pitching line.
struct PitchingLine : LineImage<PitchingLine, 26> {};
// One position's fielding line.
struct FieldingLine : LineImage<FieldingLine, 10> {};

using BattingLineView = LineView<BattingLine>;
using ConstBattingLineView = ConstLineView<BattingLine>;
using BattingExtrasView = LineView<BattingExtras>;
using ConstBattingExtrasView = ConstLineView<BattingExtras>;
using PitchingLineView = LineView<PitchingLine>;
using ConstPitchingLineView = ConstLineView<PitchingLine>;
using FieldingLineView = LineView<FieldingLine>;
using ConstFieldingLineView = ConstLineView<FieldingLine>;

namespace batting_line {

using Byte = LineAt<BattingLine, std::uint8_t>;
using Integer = LineAt<BattingLine, std::int16_t>;

inline constexpr Integer AtBats{0};
inline constexpr Byte HomeRuns{2};
inline constexpr Byte Triples{3};
inline constexpr Byte Doubles{4};
inline constexpr Integer Hits{5};  // all kinds
inline constexpr Integer Walks{7};
inline constexpr Integer Strikeouts{9};
inline constexpr Integer RunsBattedIn{11};
inline constexpr Byte IntentionalWalks{13};
inline constexpr Byte HitByPitch{14};
inline constexpr Byte SacrificeHits{15};
inline constexpr Byte SacrificeFlies{16};

inline constexpr std::array kLayout = {
    Spec("AtBats", AtBats),
    Spec("HomeRuns", HomeRuns),
    Spec("Triples", Triples),
    Spec("Doubles", Doubles),
    Spec("Hits", Hits),
    Spec("Walks", Walks),
    Spec("Strikeouts", Strikeouts),
    Spec("RunsBattedIn", RunsBattedIn),
    Spec("IntentionalWalks", IntentionalWalks),
    Spec("HitByPitch", HitByPitch),
    Spec("SacrificeHits", SacrificeHits),
    Spec("SacrificeFlies", SacrificeFlies),
};
static_assert(Contiguous(kLayout, BattingLine::kSize));

}  // namespace batting_line

namespace batting_extras {

using Byte = LineAt<BattingExtras, std::uint8_t>;
using Integer = LineAt<BattingExtras, std::int16_t>;

inline constexpr Integer Games{0};
inline constexpr Byte Runs{2};
inline constexpr Byte StolenBases{3};
inline constexpr Byte CaughtStealing{4};
inline constexpr Byte CurrentHitStreak{5};  // kept for the replay set
inline constexpr Byte LongestHitStreak{6};  // replay set
inline constexpr Byte GrandSlams{7};
inline constexpr Byte GroundedIntoDoublePlays{8};
inline constexpr Byte Reserved1{9};  // not used; copied with the line
inline constexpr Byte Reserved2{10};
inline constexpr LineTextAt<BattingExtras, 1> ReservedFlag{11};

inline constexpr std::array kLayout = {
    Spec("Games", Games),
    Spec("Runs", Runs),
    Spec("StolenBases", StolenBases),
    Spec("CaughtStealing", CaughtStealing),
    Spec("CurrentHitStreak", CurrentHitStreak),
    Spec("LongestHitStreak", LongestHitStreak),
    Spec("GrandSlams", GrandSlams),
    Spec("GroundedIntoDoublePlays", GroundedIntoDoublePlays),
    Spec("Reserved1", Reserved1),
    Spec("Reserved2", Reserved2),
    Spec("ReservedFlag", ReservedFlag),
};
static_assert(Contiguous(kLayout, BattingExtras::kSize));

}  // namespace batting_extras

namespace pitching_line {

using Byte = LineAt<PitchingLine, std::uint8_t>;
using Integer = LineAt<PitchingLine, std::int16_t>;

inline constexpr Byte Games{0};
inline constexpr Byte GamesStarted{1};
inline constexpr Byte GamesFinished{2};
inline constexpr Byte CompleteGames{3};
inline constexpr Byte Saves{4};
inline constexpr Byte SaveOpportunities{5};
inline constexpr Byte Holds{6};
inline constexpr Byte Reserved{7};  // not used; cleared with the line
inline constexpr Byte Wins{8};
inline constexpr Byte Losses{9};
inline constexpr Integer EarnedRuns{10};
inline constexpr Integer RunsAllowed{12};
inline constexpr Byte Shutouts{14};
inline constexpr Byte WildPitches{15};
inline constexpr Byte Balks{16};
inline constexpr Integer BattersFaced{17};
inline constexpr Integer OutsPitched{19};  // innings pitched counted in outs
inline constexpr Byte DoublePlaysInduced{21};
// Runners picked off. (The team loader's own notes call this byte a spare.)
inline constexpr Byte Pickoffs{22};
inline constexpr LineTextAt<PitchingLine, 3> ReservedText{23};

inline constexpr std::array kLayout = {
    Spec("Games", Games),
    Spec("GamesStarted", GamesStarted),
    Spec("GamesFinished", GamesFinished),
    Spec("CompleteGames", CompleteGames),
    Spec("Saves", Saves),
    Spec("SaveOpportunities", SaveOpportunities),
    Spec("Holds", Holds),
    Spec("Reserved", Reserved),
    Spec("Wins", Wins),
    Spec("Losses", Losses),
    Spec("EarnedRuns", EarnedRuns),
    Spec("RunsAllowed", RunsAllowed),
    Spec("Shutouts", Shutouts),
    Spec("WildPitches", WildPitches),
    Spec("Balks", Balks),
    Spec("BattersFaced", BattersFaced),
    Spec("OutsPitched", OutsPitched),
    Spec("DoublePlaysInduced", DoublePlaysInduced),
    Spec("Pickoffs", Pickoffs),
    Spec("ReservedText", ReservedText),
};
static_assert(Contiguous(kLayout, PitchingLine::kSize));

}  // namespace pitching_line

namespace fielding_line {

using Byte = LineAt<FieldingLine, std::uint8_t>;
using Integer = LineAt<FieldingLine, std::int16_t>;

inline constexpr Byte Games{0};
inline constexpr Integer Putouts{1};
inline constexpr Integer Assists{3};
inline constexpr Byte Errors{5};
inline constexpr Byte DoublePlays{6};
inline constexpr Byte TriplePlays{7};
inline constexpr Byte GreatPlays{8};
inline constexpr Byte GamesStarted{9};  // never above the line's games

inline constexpr std::array kLayout = {
    Spec("Games", Games),
    Spec("Putouts", Putouts),
    Spec("Assists", Assists),
    Spec("Errors", Errors),
    Spec("DoublePlays", DoublePlays),
    Spec("TriplePlays", TriplePlays),
    Spec("GreatPlays", GreatPlays),
    Spec("GamesStarted", GamesStarted),
};
static_assert(Contiguous(kLayout, FieldingLine::kSize));

}  // namespace fielding_line

// --- figures derived from one line ---------------------------------------------
// Sums are taken in int, so they never overflow the fields' own widths.

// Hits + doubles + 2 x triples + 3 x home runs.
int TotalBases(ConstBattingLineView line);
// At bats + walks + hit by pitch + sacrifice hits + sacrifice flies.
int PlateAppearances(ConstBattingLineView line);
// (Hits + walks + hit by pitch) / (at bats + walks + hit by pitch + sacrifice
// flies); 0 for a line with none of those.
double OnBaseAverage(ConstBattingLineView line);

// Save opportunities less saves.
int BlownSaves(ConstPitchingLineView line);
// Earned runs x 9 / (outs / 3); none while no out has been pitched.
std::optional<double> EarnedRunAverage(ConstPitchingLineView line);
// Outs as innings: whole innings, a point and the extra outs (20 outs "6.2").
std::string InningsText(int outs);

// Putouts + assists + errors.
int Chances(ConstFieldingLineView line);

}  // namespace halvar::records
