// One stored play-by-play phrase: a 40-character record of the phrase file,
// record (group - 1) * 10 + variant.
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

namespace phrase_record {
inline constexpr std::size_t kSize = 40;
inline constexpr TextAt<40> Text{0};

inline constexpr std::array kLayout = {Spec("Text", Text)};
static_assert(Contiguous(kLayout, kSize));

inline constexpr int kGroups = 402;          // groups that carry meaning in the file
inline constexpr int kVariants = 10;         // variants stored per group
inline constexpr int kRecords = kGroups * kVariants;  // 4020: a complete file

// Record number of a group's variant, both from 1.
constexpr std::int64_t RecordNumber(int group, int variant) { return std::int64_t{group - 1} * kVariants + variant; }
}  // namespace phrase_record

struct PhraseRecord : Image<phrase_record::kSize> {};

}  // namespace halvar::records
