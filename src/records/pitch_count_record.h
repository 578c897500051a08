// A pitcher's calendar of pitches thrown: record N (400 bytes) of
// "BBPitchCounts", and the one-record copy file "TempPitchCount".
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"
#include "records/grid.h"

namespace halvar::records {

struct PitchCountRecord : Image<400> {
  static constexpr std::size_t kRecordLength = 400;
};

namespace pitch_count {

inline constexpr std::string_view kFileName = "BBPitchCounts";
inline constexpr std::string_view kTempFileName = "TempPitchCount";
inline constexpr std::size_t kRecordLength = PitchCountRecord::kRecordLength;

// (month 1 to 12, day 1 to 31), month fastest: rec.Get(PitchesByDate(m, d)).
inline constexpr GridAt<std::uint8_t, Dim{1, 12}, Dim{1, 31}> PitchesByDate{0};
// The team loader tests it for 99 and sets 99 after handling the record; a
// trade and the game import set 0 so the loader handles it again.
inline constexpr At<std::uint8_t> CalendarMark{372};
inline constexpr TextAt<27> ReservedText{373};

inline constexpr std::array kLayout = {
    Spec("PitchesByDate", PitchesByDate),
    Spec("CalendarMark", CalendarMark),
    Spec("ReservedText", ReservedText),
};
static_assert(Contiguous(kLayout, PitchCountRecord::kSize));

// The team loader's name for the same byte.
inline constexpr auto ResetMarker = CalendarMark;

}  // namespace pitch_count
}  // namespace halvar::records
