// One play of a game film: 1927 bytes at the start of a 2000-byte record of the
// game's ".flm" file; every entry carries the number of entries of the film.
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

namespace film_entry {
inline constexpr std::size_t kSize = 1927;
inline constexpr std::size_t kRecordLength = 2000;
inline constexpr int kLines = 34;
inline constexpr std::size_t kLineWidth = 55;

inline constexpr TextAt<55> Heading{0};
inline constexpr TextArrayAt<55, kLines, 1> Lines{55};
inline constexpr At<std::int16_t> EntryCount{1925};

inline constexpr std::array kLayout = {
    Spec("Heading", Heading),
    Spec("Lines", Lines),
    Spec("EntryCount", EntryCount),
};
static_assert(Contiguous(kLayout, kSize));
}  // namespace film_entry

struct FilmEntryRecord : Image<film_entry::kSize> {
  static constexpr std::size_t kRecordLength = film_entry::kRecordLength;
};

}  // namespace halvar::records
