// One marker layout of a park picture in "ParkLayouts": the picture's file name
// and 83 bytes of marker positions, size choices and upgrade markers.
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

// 183 bytes of fields in a 1000-byte file record.
struct ParkLayoutRecord : Image<183> {
  static constexpr std::size_t kRecordLength = 1000;
};

namespace park_layout {

inline constexpr TextAt<100> Name{0};
inline constexpr ArrayAt<std::uint8_t, 83, 0> Data{100};

// Where things sit in `Data` (positions are per cent of the picture).
inline constexpr std::size_t kFielderX = 0;        // 0..8: P, C, 1B, 2B, 3B, SS, LF, CF, RF
inline constexpr std::size_t kFielderY = 9;        // 9..17
inline constexpr std::size_t kRunnerX = 18;        // 18..20: first, second, third base
inline constexpr std::size_t kRunnerY = 21;        // 21..23
inline constexpr std::size_t kBatterY = 24;        // 24, 25: left-handed box, right-handed box
inline constexpr std::size_t kBatterX = 26;        // 26, 27
inline constexpr std::size_t kFenceTopX = 28;      // 28..32: LF, LCF, CF, RCF, RF
inline constexpr std::size_t kFenceTopY = 33;      // 33..37
inline constexpr std::size_t kFenceBottomX = 38;   // 38..42
inline constexpr std::size_t kFenceBottomY = 43;   // 43..47
inline constexpr std::size_t kSwapMarker = 57;       // 99: second base and shortstop exchanged
inline constexpr std::size_t kGrandstandMarker = 58; // 99: grandstands placed
inline constexpr std::size_t kGrandstands = 59;      // 59..68: x, y pairs LF, RF, 1B, 3B, backstop
inline constexpr std::size_t kScoreboardMarker = 69; // 99: scoreboard placed
inline constexpr std::size_t kScoreboardX = 70;
inline constexpr std::size_t kScoreboardY = 71;
inline constexpr std::size_t kSizeMarker = 72;       // 77: size choices set
inline constexpr std::size_t kPlayByPlayBoxSize = 73;
inline constexpr std::size_t kFieldPhotoSize = 74;
inline constexpr std::size_t kMainPhotoSize = 75;
inline constexpr std::size_t kStatSizeMarker = 76;   // 77
inline constexpr std::size_t kStatDisplaySize = 77;
inline constexpr std::size_t kOnDeckMarker = 78;     // 211: on-deck circles placed
inline constexpr std::size_t kOnDeckX = 79;          // 79, 80: visitors, home
inline constexpr std::size_t kOnDeckY = 81;          // 81, 82

inline constexpr std::array kLayout = {Spec("Name", Name), Spec("Data", Data)};
static_assert(Contiguous(kLayout, ParkLayoutRecord::kSize));

}  // namespace park_layout
}  // namespace halvar::records
