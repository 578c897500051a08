// The league leaders: the one record of "BbLeaders" (10231 bytes in a
// 30000-byte record), top-ten lists by category 0 to 30 and rank 0 to 10,
// the category varying fastest in each table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"

namespace halvar::records {

namespace leaders {
inline constexpr std::string_view kFileName = "BbLeaders";
inline constexpr std::size_t kSize = 10231;
inline constexpr std::size_t kRecordLength = 30000;
inline constexpr int kCategories = 31;  // 0 to 30; 0 to 15 are kept
inline constexpr int kRanks = 11;       // 0 to 10; rank 0 holds nothing
inline constexpr int kEntries = kCategories * kRanks;
inline constexpr std::uint8_t kFormat = 22;

constexpr std::size_t Entry(int category, int rank) { return static_cast<std::size_t>(category + kCategories * rank); }

inline constexpr At<std::uint8_t> FormatMark{0};
inline constexpr TextArrayAt<25, kEntries> Names{1};   // first name, a blank, last name
inline constexpr TextArrayAt<3, kEntries> Teams{8526};  // club abbreviation
inline constexpr ArrayAt<std::int16_t, kEntries> Values{9549};

inline constexpr std::array kLayout = {
    Spec("FormatMark", FormatMark),
    Spec("Names", Names),
    Spec("Teams", Teams),
    Spec("Values", Values),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace leaders

struct LeadersRecord : Image<leaders::kSize> {
  static constexpr std::size_t kRecordLength = leaders::kRecordLength;
};

}  // namespace halvar::records
