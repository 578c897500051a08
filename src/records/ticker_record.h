// One score snapshot of a game for the league ticker: record N of "BBTICKER"
// (1395 bytes in 1500-byte records; "BBTICKER2" keeps the previous day's).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"

namespace halvar::records {

namespace ticker {
inline constexpr std::size_t kSize = 1395;
inline constexpr std::size_t kRecordLength = 1500;
inline constexpr int kMaxEntries = 4000;
inline constexpr std::string_view kFileName = "BBTICKER";
inline constexpr std::string_view kPreviousDayFileName = "BBTICKER2";

inline constexpr At<std::int16_t> GameNumber{0};   // the scores count + 1 when written
inline constexpr At<std::uint8_t> GameMonth{2};
inline constexpr At<std::uint8_t> GameDay{3};
inline constexpr At<std::int16_t> ClockTime{4};    // HHMM
inline constexpr At<std::uint8_t> Inning{6};
inline constexpr At<std::uint8_t> HalfInning{7};   // 1 top, 2 bottom
inline constexpr At<std::uint8_t> Final{8};        // 1 once the game is over
inline constexpr ArrayAt<std::uint8_t, 2, 1> TeamNumbers{9};  // side 1, side 2
inline constexpr ArrayAt<std::uint8_t, 2, 1> Runs{11};
inline constexpr TextArrayAt<40, 2, 1> PitcherTexts{13};      // "Smith(10-5)", "W:Jones(3-1)"
inline constexpr TextAt<50> Text1{93};             // the extra-base hit note
inline constexpr TextAt<50> Text2{143};            // the strikeout note
inline constexpr ArrayAt<std::uint8_t, 2, 1> Reserved{193};   // never filled
inline constexpr TextArrayAt<40, 30, 1> Lines{195};           // never filled

inline constexpr std::array kLayout = {
    Spec("GameNumber", GameNumber), Spec("GameMonth", GameMonth),   Spec("GameDay", GameDay),
    Spec("ClockTime", ClockTime),   Spec("Inning", Inning),         Spec("HalfInning", HalfInning),
    Spec("Final", Final),           Spec("TeamNumbers", TeamNumbers), Spec("Runs", Runs),
    Spec("PitcherTexts", PitcherTexts), Spec("Text1", Text1),       Spec("Text2", Text2),
    Spec("Reserved", Reserved),     Spec("Lines", Lines),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace ticker

struct TickerRecord : Image<ticker::kSize> {
  static constexpr std::size_t kRecordLength = ticker::kRecordLength;
};

}  // namespace halvar::records
