// Byte-offset reads and additions on record images, for the posting of an
// imported game: its box blocks and targets are laid out by file offset, and
// every addition is held at its field's width so a count never wraps round.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace halvar::exchange::raw {

// An offset past the image is a fault of the layout here, never of the data.
template <class R>
void CheckAt(const R& r, std::size_t at, std::size_t width) {
  if (at + width > r.bytes.size()) throw std::out_of_range("record offset past its image");
}
template <class R>
int Byte(const R& r, std::size_t at) {
  CheckAt(r, at, 1);
  return r.bytes[at];
}
template <class R>
int Int(const R& r, std::size_t at) {
  CheckAt(r, at, 2);
  return static_cast<std::int16_t>(r.bytes[at] | (r.bytes[at + 1] << 8));
}
template <class R>
void SetByte(R& r, std::size_t at, long long v) {
  CheckAt(r, at, 1);
  r.bytes[at] = static_cast<std::uint8_t>(std::clamp<long long>(v, 0, 255));
}
template <class R>
void SetInt(R& r, std::size_t at, long long v) {
  CheckAt(r, at, 2);
  const auto held = static_cast<std::uint16_t>(static_cast<std::int16_t>(std::clamp<long long>(v, -32768, 32767)));
  r.bytes[at] = static_cast<std::uint8_t>(held & 0xff);
  r.bytes[at + 1] = static_cast<std::uint8_t>(held >> 8);
}
template <class R>
void AddByte(R& r, std::size_t at, long long v) {
  if (v != 0) SetByte(r, at, Byte(r, at) + v);
}
template <class R>
void AddInt(R& r, std::size_t at, long long v) {
  if (v != 0) SetInt(r, at, Int(r, at) + v);
}

// Box summary blocks: element of [side][line], [hand][side][line] and
// [position][side][line], line fastest; lines 1 to 25, sides 1 and 2.
inline std::size_t SideLine(int side, int line) { return static_cast<std::size_t>((side - 1) * 25 + line - 1); }
inline std::size_t HandSideLine(int hand, int side, int line) {
  return static_cast<std::size_t>((hand - 1) * 50) + SideLine(side, line);
}
inline std::size_t PositionSideLine(int position, int side, int line) {
  return static_cast<std::size_t>((position - 1) * 50) + SideLine(side, line);
}
// [side][roster place 1..100].
inline std::size_t SidePlace(int side, int place) { return static_cast<std::size_t>((side - 1) * 100 + place - 1); }

}  // namespace halvar::exchange::raw
