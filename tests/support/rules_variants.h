// Variants of the rules record as a file would store them, for fixtures: the
// program only reads them back from a stored record.
#pragma once

#include <cstdint>
#include <string_view>

#include "records/league_rules_record.h"

namespace halvar::testing {

template <class T>
records::Variant FixedVariant(records::VariantType type, T value) {
  records::Variant v;
  v.type = type;
  records::StoreLE<T>(v.raw.data(), value);
  return v;
}

inline records::Variant IntegerVariant(std::int16_t v) { return FixedVariant(records::VariantType::Integer, v); }
inline records::Variant LongVariant(std::int32_t v) { return FixedVariant(records::VariantType::Long, v); }
inline records::Variant SingleVariant(float v) { return FixedVariant(records::VariantType::Single, v); }
inline records::Variant DoubleVariant(double v) { return FixedVariant(records::VariantType::Double, v); }
inline records::Variant ByteVariant(std::uint8_t v) { return FixedVariant(records::VariantType::Byte, v); }
inline records::Variant BooleanVariant(bool v) {
  return FixedVariant(records::VariantType::Boolean, static_cast<std::int16_t>(v ? -1 : 0));
}
inline records::Variant StringVariant(std::string_view v) {
  records::Variant out;
  out.type = records::VariantType::String;
  out.text = std::string(v);
  return out;
}

}  // namespace halvar::testing
