// Little helpers over a record image as the head-to-head payloads pack it:
// unsigned bytes, little-endian Integers, Longs and reals, fixed-width texts.
// A reader's offsets are always inside the payload (the catalogue fixes each
// message's length before a reader sees it).
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/basic.h"

namespace halvar::netplay::image {

inline int Byte(std::string_view image, std::size_t at) { return static_cast<unsigned char>(image[at]); }
inline int Integer(std::string_view image, std::size_t at) {
  return static_cast<std::int16_t>(Byte(image, at) | (Byte(image, at + 1) << 8));
}
inline std::int32_t Long(std::string_view image, std::size_t at) {
  std::uint32_t v = 0;
  for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<std::uint32_t>(Byte(image, at + static_cast<std::size_t>(k)));
  return static_cast<std::int32_t>(v);
}
inline double Real(std::string_view image, std::size_t at) {
  double v = 0;
  std::memcpy(&v, image.data() + at, sizeof v);
  return v;
}
// The field as it stands, zero bytes and all.
inline std::string Raw(std::string_view image, std::size_t at, std::size_t width) {
  return std::string(image.substr(at, width));
}
// The field with zero bytes read as blanks, its blanks kept.
inline std::string Padded(std::string_view image, std::size_t at, std::size_t width) {
  std::string text(image.substr(at, width));
  for (char& c : text)
    if (c == '\0') c = ' ';
  return text;
}
// The field with zero bytes read as blanks and the blanks trimmed at its end.
inline std::string Text(std::string_view image, std::size_t at, std::size_t width) {
  std::string text(image.substr(at, width));
  for (char& c : text)
    if (c == '\0') c = ' ';
  return platform::RTrim(text);
}

// A text from the other computer in the records' code page: control
// characters and zero bytes as blanks, no blanks around it.
inline std::string Plain(std::string_view field) {
  std::string text(field);
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) c = ' ';
  }
  return platform::Trim(text);
}

inline void PutByte(std::string& image, std::size_t at, long value) {
  image[at] = static_cast<char>(static_cast<std::uint8_t>(value < 0 ? 0 : value > 255 ? 255 : value));
}
inline void PutInteger(std::string& image, std::size_t at, long value) {
  const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  image[at] = static_cast<char>(v & 0xff);
  image[at + 1] = static_cast<char>(v >> 8);
}
inline void PutLong(std::string& image, std::size_t at, std::int32_t value) {
  auto v = static_cast<std::uint32_t>(value);
  for (std::size_t k = 0; k < 4; ++k, v >>= 8) image[at + k] = static_cast<char>(v & 0xff);
}
inline void PutReal(std::string& image, std::size_t at, double value) { std::memcpy(image.data() + at, &value, sizeof value); }
// Blank-padded (or cut) to the width.
inline void PutText(std::string& image, std::size_t at, std::string_view text, std::size_t width) {
  image.replace(at, width, platform::FixedText(text, width));
}

// A whole record's bytes as its image, and an image taken back into a record
// (a shorter image fills the record's start, a longer one is cut).
template <class Record>
std::string_view ImageOf(const Record& record) {
  return {reinterpret_cast<const char*>(record.bytes.data()), record.bytes.size()};
}
template <class Record>
void TakeImage(Record& record, std::string_view image) {
  std::memcpy(record.bytes.data(), image.data(), std::min(image.size(), record.bytes.size()));
}

}  // namespace halvar::netplay::image
