// The sizes, side-indexed arrays and small entries the game state and its
// parts are built from.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/result_codes.h"

namespace halvar::engine {

// A manager's call for the coming pitch (a steal, a bunt, a hit-and-run, a
// run-and-hit, a squeeze play, an intentional walk, a pickoff throw): off, or on.
enum class CallState : std::uint8_t { Off, On };

// How the pitcher works the coming pitch, as his manager chose it; None until
// a manager has chosen.
enum class PitchingMode : std::uint8_t { None, Normal, Aggressive, Around, Pickoff, Pitchout };

// Where a quick zoom stops: after an inning (1..9), at a batter (his side times
// 100 plus his batting slot), or nowhere. The saved image keeps it as the text
// it was once held as, the number or "N".
using ZoomTarget = std::optional<int>;

// Whose call the next play waits for: the fielding side's or the batting
// side's; None before the first call of a game is due. The saved image and the
// head-to-head play box keep it as the word "DEFENSE" or "OFFENSE".
enum class PlayCallTurn : std::uint8_t { None, Defense, Offense };

constexpr std::string_view PlayCallTurnWord(PlayCallTurn turn) {
  return turn == PlayCallTurn::Defense ? "DEFENSE" : turn == PlayCallTurn::Offense ? "OFFENSE" : "";
}
constexpr PlayCallTurn PlayCallTurnOfWord(std::string_view word) {
  return word == "DEFENSE" ? PlayCallTurn::Defense : word == "OFFENSE" ? PlayCallTurn::Offense : PlayCallTurn::None;
}

// How the first baseman plays a runner on first: holding him on, or playing
// behind him. The saved image keeps it as its letter ("H", "B").
enum class RunnerHold : std::uint8_t { Holding, Behind };

constexpr std::string_view RunnerHoldLetter(RunnerHold hold) { return hold == RunnerHold::Behind ? "B" : "H"; }
// Any letter but "B" holds the runner on.
constexpr RunnerHold RunnerHoldOfLetter(std::string_view letter) {
  return letter == "B" ? RunnerHold::Behind : RunnerHold::Holding;
}

// Whether the runner broke early on a steal: unrolled until the steal play of
// the pitch rolls it (each play clears it). The saved image keeps it as the
// letter it was once held as ("", "N", "Y").
enum class EarlyBreak : std::uint8_t { Unrolled, Stays, Breaks };

constexpr std::string_view EarlyBreakLetter(EarlyBreak early) {
  return early == EarlyBreak::Breaks ? "Y" : early == EarlyBreak::Stays ? "N" : "";
}
constexpr EarlyBreak EarlyBreakOfLetter(std::string_view letter) {
  return letter == "Y" ? EarlyBreak::Breaks : letter == "N" ? EarlyBreak::Stays : EarlyBreak::Unrolled;
}

// A closed set's stored words, its default value first: a word that names no
// value reads as the default.
template <class E, std::size_t N>
using WordTable = std::array<std::pair<E, std::string_view>, N>;

template <class E, std::size_t N>
constexpr std::string_view WordOf(const WordTable<E, N>& table, E value) {
  for (const auto& [v, word] : table)
    if (v == value) return word;
  return table[0].second;
}
template <class E, std::size_t N>
constexpr E ValueOfWord(const WordTable<E, N>& table, std::string_view word) {
  for (const auto& [v, w] : table)
    if (w == word) return v;
  return table[0].first;
}

// Where the fielding side plays its infield for the coming pitch: at double
// play depth, in at third, halfway, the corners in, all in, or guarding the
// lines. The screen, the saved image and the network keep its word ("NORMAL",
// "IN-THIRD", "HALFWAY", "CORNERS", "IN", "GUARD").
enum class InfieldAlign : std::uint8_t { Normal, InThird, Halfway, Corners, In, Guard };

inline constexpr WordTable<InfieldAlign, 6> kInfieldAlignWords{{{InfieldAlign::Normal, "NORMAL"},
                                                                {InfieldAlign::InThird, "IN-THIRD"},
                                                                {InfieldAlign::Halfway, "HALFWAY"},
                                                                {InfieldAlign::Corners, "CORNERS"},
                                                                {InfieldAlign::In, "IN"},
                                                                {InfieldAlign::Guard, "GUARD"}}};
constexpr std::string_view InfieldAlignWord(InfieldAlign align) { return WordOf(kInfieldAlignWords, align); }
// Any other word, or none, plays the infield at its normal depth.
constexpr InfieldAlign InfieldAlignOfWord(std::string_view word) { return ValueOfWord(kInfieldAlignWords, word); }

// Where the outfield plays: normal depth, drawn in, or deep to keep a hit
// from going for two. Its words are "NORMAL", "IN" and "NO-DOUBLES".
enum class OutfieldAlign : std::uint8_t { Normal, In, NoDoubles };

inline constexpr WordTable<OutfieldAlign, 3> kOutfieldAlignWords{
    {{OutfieldAlign::Normal, "NORMAL"}, {OutfieldAlign::In, "IN"}, {OutfieldAlign::NoDoubles, "NO-DOUBLES"}}};
constexpr std::string_view OutfieldAlignWord(OutfieldAlign align) { return WordOf(kOutfieldAlignWords, align); }
// Any other word, or none, is the normal depth.
constexpr OutfieldAlign OutfieldAlignOfWord(std::string_view word) { return ValueOfWord(kOutfieldAlignWords, word); }

// What the engine's own plays mark the ball with: a base hit, a ground
// ball, or the call of a close play; None until a play marks it. Its word
// ("H", "GB", "SAFE", "OUT") is what the marker builds its label from and
// what the saved image keeps.
enum class MarkerKind : std::uint8_t { None, Hit, GroundBall, Safe, Out };

inline constexpr WordTable<MarkerKind, 5> kMarkerKindWords{{{MarkerKind::None, ""},
                                                            {MarkerKind::Hit, "H"},
                                                            {MarkerKind::GroundBall, "GB"},
                                                            {MarkerKind::Safe, "SAFE"},
                                                            {MarkerKind::Out, "OUT"}}};
constexpr std::string_view MarkerKindWord(MarkerKind kind) { return WordOf(kMarkerKindWords, kind); }
// A label the marker once built in its place reads as None.
constexpr MarkerKind MarkerKindOfWord(std::string_view word) { return ValueOfWord(kMarkerKindWords, word); }

// A throw of the play: clean, or wild and ruled an error.
enum class ThrowRuling : std::uint8_t { Clean, Error };

// The call on the runner of a close play, or what took its place: no throw
// was made, the runner stayed where he was, the throw went wild. Undecided
// until the play rules.
enum class Ruling : std::uint8_t { Undecided, Out, Safe, NoThrow, StaysPut, WildThrow };

// The runner from third on a grounder: sent home, held, or not yet decided
// (nor decided by an answer that is neither).
enum class SendHome : std::uint8_t { Undecided, Sent, Held };

// How far an extra-base hit went: a deep one scores the runner from first
// more often and keeps its run earned.
enum class HitDepth : std::uint8_t { Shallow, Deep };

// A text or a table of texts back to empty, keeping the room the texts hold.
inline void ClearKeepingRoom(std::string& text) { text.clear(); }
template <class T, std::size_t N>
void ClearKeepingRoom(std::array<T, N>& values) {
  for (T& value : values) ClearKeepingRoom(value);
}

// `N` values of `T` indexed as a std::array, each a default value until first
// written: one is made on the first non-const look-up, so clearing or copying
// the whole costs what was written rather than every element. For the game's
// large tables of texts of which a game fills a small part.
template <class T, std::size_t N>
class MadeOnWrite {
 public:
  MadeOnWrite() = default;
  MadeOnWrite(const MadeOnWrite& other) { *this = other; }
  MadeOnWrite& operator=(const MadeOnWrite& other) {
    if (this == &other) return *this;
    // Past both marks neither holds an element.
    const std::size_t n = std::max(made_, other.made_);
    for (std::size_t k = 0; k < n; ++k) {
      if (!other.values_[k]) Retire(values_[k]);
      else if (values_[k]) *values_[k] = *other.values_[k];
      else values_[k] = Make(*other.values_[k]);
    }
    made_ = other.made_;
    return *this;
  }
  MadeOnWrite(MadeOnWrite&&) noexcept = default;
  MadeOnWrite& operator=(MadeOnWrite&&) noexcept = default;

  // The element to write, made default when first asked for.
  T& operator[](std::size_t k) {
    std::unique_ptr<T>& value = values_[k];
    if (!value) {
      value = MakeDefault();
      if (k >= made_) made_ = k + 1;
    }
    return *value;
  }
  // The element to read: a default one where nothing was written.
  const T& operator[](std::size_t k) const {
    static const T kDefault;  // static: zeroed, then made as a default T
    return values_[k] ? *values_[k] : kDefault;
  }
  static constexpr std::size_t size() { return N; }
  // Every element from this one on reads as a default one.
  std::size_t Made() const { return made_; }
  // The memory a write of element `k` would land in, without making it: the
  // element itself, else the spare it would be made from (null when neither).
  const T* MemoryFor(std::size_t k) const {
    if (values_[k]) return values_[k].get();
    return spare_.empty() ? nullptr : spare_.back().get();
  }
  // Every element back to its default.
  void Clear() {
    for (std::size_t k = 0; k < made_; ++k) Retire(values_[k]);
    made_ = 0;
  }
  // Equal when every element reads the same; unmade elements read as default.
  friend bool operator==(const MadeOnWrite& a, const MadeOnWrite& b) {
    const std::size_t n = std::max(a.made_, b.made_);
    for (std::size_t k = 0; k < n; ++k)
      if (!(a[k] == b[k])) return false;
    return true;
  }

 private:
  // An element unmade keeps its memory for the next one made: a game's film
  // makes hundreds of long texts, and the next game makes them again.
  void Retire(std::unique_ptr<T>& value) {
    if (value) spare_.push_back(std::move(value));
  }
  std::unique_ptr<T> Make(const T& from) {
    if (spare_.empty()) return std::make_unique<T>(from);
    std::unique_ptr<T> value = std::move(spare_.back());
    spare_.pop_back();
    *value = from;  // assigned, not rebuilt: its texts keep their room
    return value;
  }
  std::unique_ptr<T> MakeDefault() {
    if (spare_.empty()) return std::make_unique<T>();
    std::unique_ptr<T> value = std::move(spare_.back());
    spare_.pop_back();
    ClearKeepingRoom(*value);  // T's own overload: every member back to its default
    return value;
  }

  std::array<std::unique_ptr<T>, N> values_{};
  std::size_t made_ = 0;  // every element from this one on is unmade
  std::vector<std::unique_ptr<T>> spare_;  // memory only: never read as an element
};

// `N` rows of `T` indexed as a std::array that remember the highest row
// reached for writing; every row past it is a default T. Clearing or copying
// the whole costs the rows a game reached, not all of them: a game's tables by
// inning or scorecard column reach a dozen of their hundred rows.
// A value back to its default, T{}: plain data is overwritten, texts are
// emptied keeping their room (no call into the library for each one).
template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
void ResetRow(T& row) {
  if constexpr (std::is_same_v<T, std::string>) {
    row.clear();
  } else if constexpr (IsStdArray<T>::value && !std::is_trivially_copyable_v<T>) {
    for (auto& value : row) ResetRow(value);
  } else {
    row = T{};
  }
}

template <class T, std::size_t N>
class TouchedRows {
 public:
  TouchedRows() = default;
  TouchedRows(const TouchedRows& other) : reached_(other.reached_) {
    std::copy_n(other.rows_.begin(), reached_, rows_.begin());
  }
  TouchedRows& operator=(const TouchedRows& other) {
    if (this == &other) return *this;
    std::copy_n(other.rows_.begin(), other.reached_, rows_.begin());
    // Past the other's mark its rows are default: ours are made so in place,
    // without reading its (cold) rows. The clear before each game is this.
    ResetRows(other.reached_, reached_);
    reached_ = other.reached_;
    return *this;
  }
  TouchedRows(TouchedRows&& other) : TouchedRows(std::as_const(other)) {}
  TouchedRows& operator=(TouchedRows&& other) { return *this = std::as_const(other); }

  // The row to write (or read through a non-const table).
  T& operator[](std::size_t k) {
    if (k >= reached_) reached_ = k + 1;
    return rows_[k];
  }
  const T& operator[](std::size_t k) const { return rows_[k]; }
  static constexpr std::size_t size() { return N; }
  // Rows from this one on are default.
  std::size_t Reached() const { return reached_; }
  // Going through all rows for writing reaches them all.
  T* begin() {
    reached_ = N;
    return rows_.data();
  }
  T* end() { return begin() + N; }
  const T* begin() const { return rows_.data(); }
  const T* end() const { return rows_.data() + N; }
  // Every row back to its default.
  void Clear() {
    ResetRows(0, reached_);
    reached_ = 0;
  }
  friend bool operator==(const TouchedRows& a, const TouchedRows& b) {
    const std::size_t n = std::max(a.reached_, b.reached_);
    return std::equal(a.rows_.begin(), a.rows_.begin() + n, b.rows_.begin());
  }

 private:
  // Plain rows whose default is all zero bytes go in one fill: a fill or a
  // text clear a row costs more than the row itself for small rows.
  void ResetRows(std::size_t from, std::size_t to) {
    if (from >= to) return;
    if constexpr (std::is_trivially_copyable_v<T>) {
      if (DefaultIsZeroBytes()) {
        std::memset(static_cast<void*>(rows_.data() + from), 0, (to - from) * sizeof(T));
        return;
      }
    }
    for (std::size_t k = from; k < to; ++k) ResetRow(rows_[k]);
  }
  static bool DefaultIsZeroBytes() {
    // Built over zeroed bytes, so padding reads as zero and only the
    // default's own values can make it differ.
    static const bool zero = [] {
      alignas(T) unsigned char bytes[sizeof(T)];
      std::memset(bytes, 0, sizeof(T));
      const T* value = ::new (static_cast<void*>(bytes)) T{};
      const bool allZero = std::all_of(bytes, bytes + sizeof(T), [](unsigned char b) { return b == 0; });
      value->~T();
      return allZero;
    }();
    return zero;
  }

  std::array<T, N> rows_{};
  std::size_t reached_ = 0;
};

inline constexpr int kSides = 2;             // 1 visitor, 2 home
inline constexpr int kRunnerSlots = 30;      // 0 batter, 1-3 bases, 4 home, 5-30 scored track
inline constexpr int kMaxInnings = 99;       // innings kept in the line score
inline constexpr int kLineupPlayers = 101;   // player indexes 0 to 101 by side
inline constexpr int kMaxPlayLines = 100;    // play-by-play lines of one play
inline constexpr int kPlayLineWidth = 60;
inline constexpr int kMaxPlayLog = 1001;     // log entries of a game
inline constexpr int kScorecardColumns = 30; // scorecard columns by side
inline constexpr int kPenaltyLevels = 40;    // usage-penalty levels 0 to 39
inline constexpr int kMaxHomeRunNotes = 50;  // home-run notes of a side in the box score
inline constexpr int kPitchersUsedPlaces = 100;  // pitchers a side can list in a game, 1 to 100

// A value for each of a play's lines (a sound, a banner, a spot on the field).
// Emptied before every play: a play writes a few of its hundred lines, so the
// clear goes only as far as the last play reached.
using PlayLineValues = TouchedRows<std::int32_t, kMaxPlayLines + 1>;
// The runner pictures a line can move: the batter (0) and the runners who
// began the play on bases 1 to 3.
inline constexpr std::size_t kRunnerPictures = 4;

// One entry of the game's play log: the situation before the play and its
// description ("N/A" until the play's text is stored). Texts are kept unpadded;
// in a stored game the bases take 3 characters and the description 120.
// The inning of a log entry that is a note without a situation (the visiting
// club opening the log, an inning's opening line).
inline constexpr std::int32_t kNoteEntryInning = 199;
// The inning of the entry that closes a half inning.
inline constexpr std::int32_t kHalfInningEndEntry = 99;
// The characters of a description a stored log entry keeps.
inline constexpr std::size_t kLogDescriptionWidth = 120;

struct PlayLogEntry {
  std::int32_t Inning = 0;
  std::int32_t Balls = 0;
  std::int32_t Strikes = 0;
  std::int32_t Outs = 0;
  std::int32_t Batter = 0;
  std::int32_t BattingSide = 0;
  std::int32_t VisitorRuns = 0;
  std::int32_t HomeRuns = 0;
  std::string Bases;        // "BasesOccupied" of the play, "-" when empty
  std::string Description;
  bool operator==(const PlayLogEntry&) const = default;
};

// One play-by-play line with the cue that picks its animation and sound.
struct PlayLine {
  std::string Text;   // up to 60 characters
  std::int32_t Cue = 0;
  bool operator==(const PlayLine&) const = default;
};

template <typename T>
using BySide = std::array<T, kSides + 1>;  // elements 1 and 2 used
template <typename T>
using ByRunnerSlot = std::array<T, kRunnerSlots + 1>;

}  // namespace halvar::engine
