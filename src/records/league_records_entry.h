// One record-book category of "BBRECORDS": its five best marks with holders,
// teams, opponents and dates (200 bytes in 300-byte records).
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

namespace league_records_entry {
inline constexpr std::size_t kSize = 200;
inline constexpr std::size_t kRecordLength = 300;
inline constexpr int kPlaces = 5;
inline constexpr int kCategories = 600;  // categories stored in the file
inline constexpr int kSets = 2;          // 1 season records, 2 single-game records

inline constexpr ArrayAt<std::int16_t, 5, 1> Values{0};
inline constexpr TextArrayAt<20, 5, 1> Holders{10};
inline constexpr TextArrayAt<3, 5, 1> Teams{110};
inline constexpr TextArrayAt<3, 5, 1> Opponents{125};
inline constexpr TextArrayAt<12, 5, 1> Dates{140};

// The file record of a category (from 1) and set (1 or 2).
constexpr std::int64_t RecordNumber(int category, int set) { return std::int64_t{category - 1} * kSets + set; }

inline constexpr std::array kLayout = {
    Spec("Values", Values),     Spec("Holders", Holders), Spec("Teams", Teams),
    Spec("Opponents", Opponents), Spec("Dates", Dates),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace league_records_entry

struct LeagueRecordsEntry : Image<league_records_entry::kSize> {};

}  // namespace halvar::records
