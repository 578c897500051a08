// The league's best single-game performances: the one record of "BbTop"
// (28831 bytes in a 30000-byte record), lists by category 0 to 30 and rank 0
// to 30, the category varying fastest in each table.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "records/codec.h"

namespace halvar::records {

namespace top_performances {
inline constexpr std::string_view kFileName = "BbTop";
inline constexpr std::size_t kSize = 28831;
inline constexpr std::size_t kRecordLength = 30000;
inline constexpr int kCategories = 31;
inline constexpr int kRanks = 31;  // 1 to 30 kept; rank 0 holds nothing
inline constexpr int kEntries = kCategories * kRanks;
inline constexpr std::uint8_t kFormat = '!';

constexpr std::size_t Entry(int category, int rank) { return static_cast<std::size_t>(category + kCategories * rank); }

inline constexpr At<std::uint8_t> FormatMark{0};
inline constexpr ArrayAt<std::uint8_t, kEntries> Values{1};
inline constexpr ArrayAt<std::uint8_t, kEntries> ReservedValues{962};  // nothing writes them
inline constexpr ArrayAt<std::uint8_t, kEntries> TeamNumbers{1923};
inline constexpr ArrayAt<std::uint8_t, kEntries> OpponentNumbers{2884};
inline constexpr TextArrayAt<3, kEntries> Codes{3845};   // the club abbreviation as stored
inline constexpr ArrayAt<std::int32_t, kEntries> PlayerIndexes{6728};  // roster place 1 to 100
inline constexpr TextArrayAt<15, kEntries> Names{10572};  // short name as stored
inline constexpr ArrayAt<std::int16_t, kEntries> GameNumbers{24987};
inline constexpr ArrayAt<std::uint8_t, kEntries> Months{26909};  // 0 in an empty entry
inline constexpr ArrayAt<std::uint8_t, kEntries> Days{27870};

inline constexpr std::array kLayout = {
    Spec("FormatMark", FormatMark),
    Spec("Values", Values),
    Spec("ReservedValues", ReservedValues),
    Spec("TeamNumbers", TeamNumbers),
    Spec("OpponentNumbers", OpponentNumbers),
    Spec("Codes", Codes),
    Spec("PlayerIndexes", PlayerIndexes),
    Spec("Names", Names),
    Spec("GameNumbers", GameNumbers),
    Spec("Months", Months),
    Spec("Days", Days),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace top_performances

struct TopPerformancesRecord : Image<top_performances::kSize> {
  static constexpr std::size_t kRecordLength = top_performances::kRecordLength;
};

}  // namespace halvar::records
