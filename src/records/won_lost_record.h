// One club's standing after a posted game: 32 bytes at the start of a 40-byte
// record of "BBWL", the visitor's record before the home club's.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"

namespace halvar::records {

namespace won_lost {
inline constexpr std::string_view kFileName = "BBWL";
inline constexpr std::size_t kSize = 32;
inline constexpr std::size_t kRecordLength = 40;

inline constexpr At<std::uint8_t> Month{0};
inline constexpr At<std::uint8_t> Day{1};
inline constexpr At<std::int16_t> TeamNumber{2};
inline constexpr At<std::int16_t> Wins{4};
inline constexpr At<std::int16_t> Losses{6};
inline constexpr At<std::int16_t> Streak{8};  // +n won in a row, -n lost in a row
inline constexpr At<std::int16_t> RunsScored{10};
inline constexpr At<std::int16_t> RunsAllowed{12};
inline constexpr At<std::int16_t> HomeWins{14};
inline constexpr At<std::int16_t> HomeLosses{16};
inline constexpr At<std::int16_t> DivisionWins{18};
inline constexpr At<std::int16_t> DivisionLosses{20};
inline constexpr ArrayAt<std::uint8_t, 10, 1> LastTenResults{22};  // element 1 the newest: 2 a win, 1 a loss

inline constexpr std::array kLayout = {
    Spec("Month", Month),
    Spec("Day", Day),
    Spec("TeamNumber", TeamNumber),
    Spec("Wins", Wins),
    Spec("Losses", Losses),
    Spec("Streak", Streak),
    Spec("RunsScored", RunsScored),
    Spec("RunsAllowed", RunsAllowed),
    Spec("HomeWins", HomeWins),
    Spec("HomeLosses", HomeLosses),
    Spec("DivisionWins", DivisionWins),
    Spec("DivisionLosses", DivisionLosses),
    Spec("LastTenResults", LastTenResults),
};
static_assert(Contiguous(kLayout, kSize));

// Records already in a file of `length` bytes, Int(length / 40 + 0.8): a last
// record written as its 32 bytes still counts.
constexpr std::int64_t RecordCount(std::uint64_t length) {
  return static_cast<std::int64_t>((length + kSize) / kRecordLength);
}
}  // namespace won_lost

struct WonLostRecord : Image<won_lost::kSize> {
  static constexpr std::size_t kRecordLength = won_lost::kRecordLength;
};

}  // namespace halvar::records
