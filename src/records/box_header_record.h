// Record 2 of a box file: the box-score text (up to 150 lines), the notes lists,
// game notes, weather, program version and save date.
//
// Two texts of varying length, the managers' kinds, stand at 23144, each an
// Integer length and its characters; every field behind them moves by their
// length. The tail fields below carry the offsets of the usual form (one
// character each, 2 + 1 + 2 + 1 bytes, a packed record of 29962 bytes); reach
// them through `BoxHeaderRecord::Tail`, which adds the difference. The record
// keeps its whole 30000-byte slot, so the bytes behind the packed record travel
// back unchanged.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "records/box_summary_record.h"
#include "records/codec.h"
#include "records/grid.h"

namespace halvar::records {

namespace box_header {

inline constexpr std::size_t kSize = box_file::kRecordLength;
inline constexpr std::size_t kManagerKindsOffset = 23144;
inline constexpr std::size_t kUsualManagerKindsWidth = 6;  // two lengths and one character each
inline constexpr std::size_t kTailStart = kManagerKindsOffset + kUsualManagerKindsWidth;  // 23150
inline constexpr std::size_t kUsualPackedSize = 29962;
// A manager kind is one character; the writer keeps any longer text to this,
// so the packed record always fits its slot.
inline constexpr std::size_t kMaxManagerKindLength = (kSize - kUsualPackedSize) / 2 + 1;

inline constexpr std::uint8_t kSlotMarksPresent = 123;
inline constexpr std::uint8_t kRunnersPresent = 99;
inline constexpr std::uint8_t kHostPresent = 99;
inline constexpr std::uint8_t kRecapPresent = 55;
inline constexpr std::uint8_t kPickoffsPresent = 1;

using BoxPlayerBytes = GridAt<std::uint8_t, Dim{1, 25}, Dim{1, 2}>;  // (n, s)
using InningBytes = GridAt<std::uint8_t, Dim{1, 30}, Dim{1, 2}>;     // (i, s)
using PlaceBytes = GridAt<std::uint8_t, Dim{1, 100}, Dim{1, 2}>;     // (p, s)
using NoteBytes = ArrayAt<std::uint8_t, 35, 1>;

// --- the fixed head ---
inline constexpr At<std::uint8_t> BoxLineCount{0};  // at most 150
inline constexpr TextGridAt<150, Dim{1, 150}> BoxLines{1};
inline constexpr TextAt<80> InjuryNotesText{22501};
inline constexpr TextAt<80> EjectionNotesText{22581};
inline constexpr TextAt<80> ReservedNotesText{22661};  // written blank, never read
inline constexpr At<std::uint8_t> HitByPitchNoteCount{22741};  // at most 10
inline constexpr TextArrayAt<40, 10, 1> HitByPitchNoteTexts{22742};
inline constexpr At<std::int16_t> FilmEntryCount{23142};

inline constexpr std::array kHeadLayout = {
    Spec("BoxLineCount", BoxLineCount),
    Spec("BoxLines", BoxLines),
    Spec("InjuryNotesText", InjuryNotesText),
    Spec("EjectionNotesText", EjectionNotesText),
    Spec("ReservedNotesText", ReservedNotesText),
    Spec("HitByPitchNoteCount", HitByPitchNoteCount),
    Spec("HitByPitchNoteTexts", HitByPitchNoteTexts),
    Spec("FilmEntryCount", FilmEntryCount),
};
static_assert(Contiguous(kHeadLayout, kManagerKindsOffset));

// --- the tail, at its usual offsets ---
inline constexpr GridAt<std::uint8_t, Dim{1, 2}> HomeRunNoteCounts{23150};
inline constexpr TextGridAt<70, Dim{1, 2}, Dim{1, 10}> HomeRunNoteTexts{23152};  // (s, k)
inline constexpr TextAt<20> WinnerLine{24552};
inline constexpr TextAt<20> LoserLine{24572};
inline constexpr At<std::uint8_t> RunAccountingOuts{24592};
inline constexpr ArrayAt<std::uint8_t, 100, 1> PitcherRunTallyA{24593};
inline constexpr ArrayAt<std::uint8_t, 100, 1> PitcherRunTallyB{24693};
inline constexpr ArrayAt<std::uint8_t, 10, 1> RunnerAccountingFlags{24793};
inline constexpr TextAt<20> SkyConditionText{24803};
inline constexpr At<std::uint8_t> StartTemperature{24823};
inline constexpr At<std::uint8_t> StartWindSpeed{24824};
inline constexpr TextAt<20> StartSky{24825};
inline constexpr TextAt<15> StartWindDirection{24845};
inline constexpr TextAt<15> StartPrecipitation{24860};
inline constexpr At<std::uint8_t> HostMark{24875};  // 99
inline constexpr TextAt<15> GameHost{24876};
inline constexpr TextAt<40> ProgramVersion{24891};
inline constexpr TextAt<12> SaveDate{24931};
inline constexpr GridAt<std::uint8_t, Dim{1, 2}> IntentionalWalkNoteCounts{24943};
inline constexpr TextGridAt<70, Dim{1, 2}, Dim{1, 10}> IntentionalWalkNoteTexts{24945};  // (s, k)
inline constexpr BoxPlayerBytes InheritedRunners{26345};
inline constexpr BoxPlayerBytes InheritedRunnersScored{26395};
inline constexpr At<std::uint8_t> SlotMarksMark{26445};  // 123
// (k, s): the starter at position k (10 the designated hitter), by roster place.
inline constexpr GridAt<std::uint8_t, Dim{1, 10}, Dim{1, 2}> SideSlotMarkBytes{26446};
inline constexpr At<std::uint8_t> InjuryLineCount{26466};  // at most 7
inline constexpr TextArrayAt<60, 7, 1> InjuryLineTexts{26467};
inline constexpr At<std::uint8_t> RunnersMark{26887};  // 99
inline constexpr ArrayAt<std::uint8_t, 3, 1> BaseRunnerCodes{26888};
inline constexpr ArrayAt<std::uint8_t, 3, 1> ResponsiblePitchers{26891};
inline constexpr At<std::uint8_t> RecapMark{26894};  // 55: the blocks the recap reads are present
inline constexpr GridAt<std::uint8_t, Dim{1, 25}, Dim{1, 2}, Dim{1, 9}> PoorPlaysByPosition{26895};
inline constexpr BoxPlayerBytes OutsPitched{27345};
inline constexpr BoxPlayerBytes RunSupport{27395};
inline constexpr InningBytes HitsByInning{27445};
inline constexpr InningBytes BattersByInning{27505};
inline constexpr InningBytes WalksByInning{27565};
inline constexpr At<std::uint8_t> SavePitcherSaves{27625};
inline constexpr At<std::uint8_t> WinningPitcherWins{27626};
inline constexpr At<std::uint8_t> WinningPitcherLosses{27627};
inline constexpr At<std::uint8_t> LosingPitcherWins{27628};
inline constexpr At<std::uint8_t> LosingPitcherLosses{27629};
inline constexpr At<std::uint8_t> GameNoteCount{27630};
inline constexpr NoteBytes GameNoteInnings{27631};
inline constexpr NoteBytes GameNotePlayers{27666};
inline constexpr NoteBytes GameNoteSides{27701};
inline constexpr TextArrayAt<30, 35, 1> GameNoteTexts{27736};
inline constexpr NoteBytes GameNoteEffects{28786};
inline constexpr NoteBytes GameNoteVisitorScores{28821};
inline constexpr NoteBytes GameNoteHomeScores{28856};
inline constexpr ArrayAt<std::uint8_t, 10, 1> BaseNoteSides{28891};  // 0 = an empty place
inline constexpr ArrayAt<std::uint8_t, 10, 1> BaseNoteKinds{28901};  // 1 stolen base, 2 caught stealing
inline constexpr TextArrayAt<50, 10, 1> BaseNoteTexts{28911};        // "0" in empty places
inline constexpr At<std::uint8_t> PickoffsMark{29411};  // 1
inline constexpr PlaceBytes PickoffCounts{29412};
inline constexpr PlaceBytes CatcherPickoffCounts{29612};

inline constexpr std::array kTailLayout = {
    Spec("HomeRunNoteCounts", HomeRunNoteCounts),
    Spec("HomeRunNoteTexts", HomeRunNoteTexts),
    Spec("WinnerLine", WinnerLine),
    Spec("LoserLine", LoserLine),
    Spec("RunAccountingOuts", RunAccountingOuts),
    Spec("PitcherRunTallyA", PitcherRunTallyA),
    Spec("PitcherRunTallyB", PitcherRunTallyB),
    Spec("RunnerAccountingFlags", RunnerAccountingFlags),
    Spec("SkyConditionText", SkyConditionText),
    Spec("StartTemperature", StartTemperature),
    Spec("StartWindSpeed", StartWindSpeed),
    Spec("StartSky", StartSky),
    Spec("StartWindDirection", StartWindDirection),
    Spec("StartPrecipitation", StartPrecipitation),
    Spec("HostMark", HostMark),
    Spec("GameHost", GameHost),
    Spec("ProgramVersion", ProgramVersion),
    Spec("SaveDate", SaveDate),
    Spec("IntentionalWalkNoteCounts", IntentionalWalkNoteCounts),
    Spec("IntentionalWalkNoteTexts", IntentionalWalkNoteTexts),
    Spec("InheritedRunners", InheritedRunners),
    Spec("InheritedRunnersScored", InheritedRunnersScored),
    Spec("SlotMarksMark", SlotMarksMark),
    Spec("SideSlotMarkBytes", SideSlotMarkBytes),
    Spec("InjuryLineCount", InjuryLineCount),
    Spec("InjuryLineTexts", InjuryLineTexts),
    Spec("RunnersMark", RunnersMark),
    Spec("BaseRunnerCodes", BaseRunnerCodes),
    Spec("ResponsiblePitchers", ResponsiblePitchers),
    Spec("RecapMark", RecapMark),
    Spec("PoorPlaysByPosition", PoorPlaysByPosition),
    Spec("OutsPitched", OutsPitched),
    Spec("RunSupport", RunSupport),
    Spec("HitsByInning", HitsByInning),
    Spec("BattersByInning", BattersByInning),
    Spec("WalksByInning", WalksByInning),
    Spec("SavePitcherSaves", SavePitcherSaves),
    Spec("WinningPitcherWins", WinningPitcherWins),
    Spec("WinningPitcherLosses", WinningPitcherLosses),
    Spec("LosingPitcherWins", LosingPitcherWins),
    Spec("LosingPitcherLosses", LosingPitcherLosses),
    Spec("GameNoteCount", GameNoteCount),
    Spec("GameNoteInnings", GameNoteInnings),
    Spec("GameNotePlayers", GameNotePlayers),
    Spec("GameNoteSides", GameNoteSides),
    Spec("GameNoteTexts", GameNoteTexts),
    Spec("GameNoteEffects", GameNoteEffects),
    Spec("GameNoteVisitorScores", GameNoteVisitorScores),
    Spec("GameNoteHomeScores", GameNoteHomeScores),
    Spec("BaseNoteSides", BaseNoteSides),
    Spec("BaseNoteKinds", BaseNoteKinds),
    Spec("BaseNoteTexts", BaseNoteTexts),
    Spec("PickoffsMark", PickoffsMark),
    Spec("PickoffCounts", PickoffCounts),
    Spec("CatcherPickoffCounts", CatcherPickoffCounts),
    Reserved(29812, 150),
};
static_assert(ContiguousRange(kTailLayout, kTailStart, kUsualPackedSize));

}  // namespace box_header

struct BoxHeaderRecord : Image<box_header::kSize> {
  static constexpr std::size_t kRecordLength = box_file::kRecordLength;

  // The two manager kinds ("H" or "C"), visitor then home.
  std::string ManagerKind(int side) const;
  // Sets both, moving the tail by the change of their length; a text longer
  // than `kMaxManagerKindLength` is cut to it.
  void SetManagerKinds(std::string_view visitor, std::string_view home);
  // True when the two lengths are sound and the tail ends inside the slot.
  bool ManagerKindsFit() const;
  // How far the tail stands from its usual offsets.
  std::ptrdiff_t TailShift() const;
  // The packed length: 29962 with one-character manager kinds.
  std::size_t PackedSize() const { return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(box_header::kUsualPackedSize) + TailShift()); }

  // A tail field where it stands in this record.
  template <class F>
  F Tail(F field) const { return Moved(field, TailShift()); }

 private:
  std::int16_t KindLength(std::size_t at) const;
};

inline std::int16_t BoxHeaderRecord::KindLength(std::size_t at) const {
  return at + 2 <= box_header::kSize ? LoadLE<std::int16_t>(bytes.data() + at) : std::int16_t{0};
}

inline bool BoxHeaderRecord::ManagerKindsFit() const {
  const int first = KindLength(box_header::kManagerKindsOffset);
  if (first < 0 || first > static_cast<int>(box_header::kMaxManagerKindLength)) return false;
  const int second = KindLength(box_header::kManagerKindsOffset + 2 + static_cast<std::size_t>(first));
  if (second < 0 || second > static_cast<int>(box_header::kMaxManagerKindLength)) return false;
  return PackedSize() <= box_header::kSize;
}

inline std::ptrdiff_t BoxHeaderRecord::TailShift() const {
  const int first = std::max<int>(0, KindLength(box_header::kManagerKindsOffset));
  const int clampedFirst = std::min<int>(first, static_cast<int>(box_header::kMaxManagerKindLength));
  const int second = std::max<int>(
      0, KindLength(box_header::kManagerKindsOffset + 2 + static_cast<std::size_t>(clampedFirst)));
  const int clampedSecond = std::min<int>(second, static_cast<int>(box_header::kMaxManagerKindLength));
  return static_cast<std::ptrdiff_t>(4 + clampedFirst + clampedSecond) -
         static_cast<std::ptrdiff_t>(box_header::kUsualManagerKindsWidth);
}

inline std::string BoxHeaderRecord::ManagerKind(int side) const {
  std::size_t at = box_header::kManagerKindsOffset;
  int length = std::clamp<int>(KindLength(at), 0, static_cast<int>(box_header::kMaxManagerKindLength));
  if (side == 2) {
    at += 2 + static_cast<std::size_t>(length);
    length = std::clamp<int>(KindLength(at), 0, static_cast<int>(box_header::kMaxManagerKindLength));
  }
  return std::string(reinterpret_cast<const char*>(bytes.data() + at + 2), static_cast<std::size_t>(length));
}

inline void BoxHeaderRecord::SetManagerKinds(std::string_view visitor, std::string_view home) {
  visitor = visitor.substr(0, std::min(visitor.size(), box_header::kMaxManagerKindLength));
  home = home.substr(0, std::min(home.size(), box_header::kMaxManagerKindLength));
  // The tail as it stands, then written back behind the new texts.
  const std::size_t tailFrom = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(box_header::kTailStart) + TailShift());
  const std::size_t tailLength = box_header::kUsualPackedSize - box_header::kTailStart;
  std::array<std::uint8_t, box_header::kUsualPackedSize - box_header::kTailStart> tail{};
  std::memcpy(tail.data(), bytes.data() + tailFrom, std::min(tailLength, box_header::kSize - tailFrom));
  std::size_t at = box_header::kManagerKindsOffset;
  for (std::string_view text : {visitor, home}) {
    StoreLE<std::int16_t>(bytes.data() + at, static_cast<std::int16_t>(text.size()));
    std::memcpy(bytes.data() + at + 2, text.data(), text.size());
    at += 2 + text.size();
  }
  std::memcpy(bytes.data() + at, tail.data(), tailLength);
}

}  // namespace halvar::records
