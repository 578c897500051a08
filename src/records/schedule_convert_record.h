// One historical day game of the day-game list "BB-Schedule-Convert" in the
// program folder (13 bytes in 20-byte records), used to set old schedules' day flags.
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

namespace schedule_convert {
inline constexpr std::size_t kSize = 13;
inline constexpr std::size_t kRecordLength = 20;
inline constexpr std::size_t kMaxRecords = 100000;

inline constexpr At<std::int16_t> Year{0};
inline constexpr At<std::uint8_t> Month{2};
inline constexpr At<std::uint8_t> Day{3};
inline constexpr At<std::uint8_t> GameOfDay{4};
inline constexpr TextAt<3> VisitorCode{5};
inline constexpr At<std::uint8_t> VisitorLeague{8};
inline constexpr TextAt<3> HomeCode{9};
inline constexpr At<std::uint8_t> HomeLeague{12};

inline constexpr std::array kLayout = {
    Spec("Year", Year),           Spec("Month", Month),     Spec("Day", Day),
    Spec("GameOfDay", GameOfDay), Spec("VisitorCode", VisitorCode), Spec("VisitorLeague", VisitorLeague),
    Spec("HomeCode", HomeCode),   Spec("HomeLeague", HomeLeague),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace schedule_convert

struct ScheduleConvertRecord : Image<schedule_convert::kSize> {};

}  // namespace halvar::records
