/*
 * Converts record values between their 16-bit stored form and the text of an edit box. The two
 * conversions share the category tests and scales, so a value shown and typed back unchanged gives
 * the number it came from.
 */
#include "encyclopedia/record_values.h"

#include <cmath>
#include <limits>

#include "platform/basic.h"

namespace halvar::encyclopedia {

namespace {
constexpr double kRateScale = 1000;
constexpr double kEraBase = 9999, kEraScale = 100;
constexpr double kTypedLimit = 32000;
}  // namespace

bool RateRecordCategory(int c) { return (c >= 40 && c <= 60) || (c >= 340 && c <= 360); }
bool EraRecordCategory(int c) { return c == 100 || c == 500; }

std::string ShownRecordValue(int category, std::int16_t stored) {
  if (RateRecordCategory(category)) return platform::Format(stored / kRateScale, "#.000");
  if (EraRecordCategory(category)) return platform::Trim(platform::Str((kEraBase - stored) / kEraScale));
  return std::to_string(stored);
}

std::optional<std::int16_t> StoredRecordValue(int category, std::string_view typed, std::string* refusal) {
  // Only a box with no text at all stores 0; blanks read as the number 0.
  if (typed.empty()) return std::int16_t{0};
  const double x = platform::Val(typed);
  // Tested on the number as typed, before scaling: a rate of 33 passes here, becomes 33000 and is
  // refused by the 16-bit test below.
  if (x > kTypedLimit) {
    if (refusal) *refusal = "A value above 32000 is not taken.";
    return std::nullopt;
  }
  double stored = x;
  if (RateRecordCategory(category)) stored = x * kRateScale;
  else if (EraRecordCategory(category)) stored = kEraBase - x * kEraScale;
  // Scaled decimals are rarely exact in binary, so rounding must come before the cast, which would
  // cut 9810.99 to 9810.
  stored = platform::RoundHalfEven(stored);
  if (stored > std::numeric_limits<std::int16_t>::max() || stored < std::numeric_limits<std::int16_t>::min()) {
    if (refusal) *refusal = "The value " + std::string(platform::Trim(typed)) + " cannot be stored in this category.";
    return std::nullopt;
  }
  return static_cast<std::int16_t>(stored);
}

}  // namespace halvar::encyclopedia
