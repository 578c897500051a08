// How the league and all-time record books store a record's value: rates
// times 1000, earned run averages as 9999 less the average times 100 (so a
// larger stored value is always the better record), counts as they are.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace halvar::encyclopedia {

bool RateRecordCategory(int category);  // 40 to 60, 340 to 360
bool EraRecordCategory(int category);   // 100, 500

// The stored value as the editor shows it: .406, 1.88, 73.
std::string ShownRecordValue(int category, std::int16_t stored);

// The stored form of a typed value: an empty box stores 0; nullopt, with
// `refusal` set, for a value above 32000 or one whose stored form passes 16 bits
// (the stored value then stays as it was).
std::optional<std::int16_t> StoredRecordValue(int category, std::string_view typed, std::string* refusal = nullptr);

}  // namespace halvar::encyclopedia
