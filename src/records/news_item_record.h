// One news item of "BBnews", appended by game posting (71 bytes in 100-byte records).
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

namespace news_item {
inline constexpr std::size_t kSize = 71;
inline constexpr std::size_t kRecordLength = 100;
inline constexpr int kMaxItems = 10000;

inline constexpr At<std::uint8_t> Month{0};
inline constexpr At<std::uint8_t> DateByte{1};               // day of the month
inline constexpr At<std::uint8_t> TeamNumber{2};             // the club the item is about
inline constexpr At<std::int16_t> PlayerRecordNumber{3};     // "BBPLAYER" record of a player item; 0 in team items
inline constexpr TextAt<1> Kind{5};                          // "T" team item, "P" player item
inline constexpr TextAt<50> Text{6};                         // lines separated by carriage returns
inline constexpr TextAt<15> Name{56};                        // box file base name of the game

inline constexpr std::array kLayout = {
    Spec("Month", Month), Spec("DateByte", DateByte), Spec("TeamNumber", TeamNumber),
    Spec("PlayerRecordNumber", PlayerRecordNumber), Spec("Kind", Kind), Spec("Text", Text),
    Spec("Name", Name),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace news_item

struct NewsItemRecord : Image<news_item::kSize> {};

}  // namespace halvar::records
