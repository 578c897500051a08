// The generic byte work of every record layout.
//
// A record is its packed file image (`Image<Size>`): fields are read and written
// in place through typed descriptors that name their byte offset, so bytes no
// field names are carried back unchanged. Every multi-byte number is
// little-endian; Integer = int16_t, Long = int32_t, Single = float,
// Double = double, Byte = uint8_t; text is fixed-width, one byte a character,
// padded with blanks.
//
// Each layout also lists its fields as a `FieldSpec` table; `Contiguous()`
// proves at compile time that the table covers the record with no gap or overlap.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace halvar::records {

static_assert(std::endian::native == std::endian::little, "record codecs assume a little-endian host");

// --- raw little-endian access -------------------------------------------------

template <class T>
inline T LoadLE(const std::uint8_t* p) {
  static_assert(std::is_trivially_copyable_v<T>);
  T v;
  std::memcpy(&v, p, sizeof(T));
  return v;
}

template <class T>
inline void StoreLE(std::uint8_t* p, T v) {
  static_assert(std::is_trivially_copyable_v<T>);
  std::memcpy(p, &v, sizeof(T));
}

// --- field descriptors --------------------------------------------------------

// One scalar at a byte offset.
template <class T>
struct At {
  std::size_t offset;
  static constexpr std::size_t kWidth = sizeof(T);
  using Value = T;
};

// `Count` scalars one after another; elements are indexed from `First`
// (so an array declared 1 To 9 is ArrayAt<T, 9, 1>).
template <class T, std::size_t Count, std::size_t First = 0>
struct ArrayAt {
  std::size_t offset;
  static constexpr std::size_t kWidth = sizeof(T) * Count;
  static constexpr std::size_t kCount = Count;
  static constexpr std::size_t kFirst = First;
  constexpr At<T> operator[](std::size_t index) const { return {offset + (index - First) * sizeof(T)}; }
};

// Fixed-width text.
template <std::size_t Len>
struct TextAt {
  std::size_t offset;
  static constexpr std::size_t kWidth = Len;
};

// `Count` fixed-width texts one after another, indexed from `First`.
template <std::size_t Len, std::size_t Count, std::size_t First = 0>
struct TextArrayAt {
  std::size_t offset;
  static constexpr std::size_t kWidth = Len * Count;
  constexpr TextAt<Len> operator[](std::size_t index) const { return {offset + (index - First) * Len}; }
};

// The record kinds by the names the layouts use: a Byte, an Integer, and
// arrays of them indexed from 1.
using Byte = At<std::uint8_t>;
using Integer = At<std::int16_t>;
template <std::size_t N>
using Bytes = ArrayAt<std::uint8_t, N, 1>;
template <std::size_t N>
using Integers = ArrayAt<std::int16_t, N, 1>;

// --- field tables -------------------------------------------------------------

enum class Kind : std::uint8_t { Byte, Integer, Long, Single, Double, Currency, Text, Nested, Reserved };

struct FieldSpec {
  std::string_view name;
  std::size_t offset;
  std::size_t width;  // total bytes
  Kind kind;
};

template <class T>
constexpr Kind KindOf() {
  if constexpr (std::is_same_v<T, std::uint8_t>) return Kind::Byte;
  else if constexpr (std::is_same_v<T, std::int16_t>) return Kind::Integer;
  else if constexpr (std::is_same_v<T, std::int32_t>) return Kind::Long;
  else if constexpr (std::is_same_v<T, float>) return Kind::Single;
  else if constexpr (std::is_same_v<T, double>) return Kind::Double;
  else if constexpr (std::is_same_v<T, std::int64_t>) return Kind::Currency;
  else return Kind::Reserved;
}

template <class T>
constexpr FieldSpec Spec(std::string_view name, At<T> f) { return {name, f.offset, sizeof(T), KindOf<T>()}; }
template <class T, std::size_t C, std::size_t F>
constexpr FieldSpec Spec(std::string_view name, ArrayAt<T, C, F> f) { return {name, f.offset, sizeof(T) * C, KindOf<T>()}; }
template <std::size_t L>
constexpr FieldSpec Spec(std::string_view name, TextAt<L> f) { return {name, f.offset, L, Kind::Text}; }
template <std::size_t L, std::size_t C, std::size_t F>
constexpr FieldSpec Spec(std::string_view name, TextArrayAt<L, C, F> f) { return {name, f.offset, L * C, Kind::Text}; }
constexpr FieldSpec Reserved(std::size_t offset, std::size_t width) { return {"reserved", offset, width, Kind::Reserved}; }
constexpr FieldSpec Nested(std::string_view name, std::size_t offset, std::size_t width) {
  return {name, offset, width, Kind::Nested};
}

// True when the table, in order, covers bytes 0 to `size` with no gap or overlap.
template <std::size_t N>
constexpr bool Contiguous(const std::array<FieldSpec, N>& table, std::size_t size) {
  std::size_t next = 0;
  for (const auto& f : table) {
    if (f.offset != next) return false;
    next += f.width;
  }
  return next == size;
}

// True when the table, in order, covers bytes `first` to `end` with no gap or
// overlap (one part of a record, such as the fields behind a variable text).
template <std::size_t N>
constexpr bool ContiguousRange(const std::array<FieldSpec, N>& table, std::size_t first, std::size_t end) {
  std::size_t next = first;
  for (const auto& f : table) {
    if (f.offset != next) return false;
    next += f.width;
  }
  return next == end;
}

// The first field whose offset breaks the sequence (for test messages); N when none.
template <std::size_t N>
constexpr std::size_t FirstGap(const std::array<FieldSpec, N>& table) {
  std::size_t next = 0;
  for (std::size_t i = 0; i < N; ++i) {
    if (table[i].offset != next) return i;
    next += table[i].width;
  }
  return N;
}

// --- views over bytes ---------------------------------------------------------

// Reads and writes fields of a record image (or of a nested part of one).
class ConstView {
 public:
  explicit ConstView(const std::uint8_t* base) : base_(base) {}

  template <class T>
  T Get(At<T> f) const { return LoadLE<T>(base_ + f.offset); }
  template <class T, std::size_t C, std::size_t F>
  T Get(ArrayAt<T, C, F> f, std::size_t index) const { return Get(f[index]); }
  template <std::size_t L>
  std::string Get(TextAt<L> f) const { return std::string(reinterpret_cast<const char*>(base_ + f.offset), L); }
  template <std::size_t L, std::size_t C, std::size_t F>
  std::string Get(TextArrayAt<L, C, F> f, std::size_t index) const { return Get(f[index]); }
  // The text as it stands in the bytes, with no string made: for a read in
  // the per-pitch path. Valid while the bytes are.
  template <std::size_t L>
  std::string_view Text(TextAt<L> f) const { return {reinterpret_cast<const char*>(base_ + f.offset), L}; }

  ConstView Sub(std::size_t offset) const { return ConstView(base_ + offset); }
  const std::uint8_t* Data() const { return base_; }

 private:
  const std::uint8_t* base_;
};

class View {
 public:
  explicit View(std::uint8_t* base) : base_(base) {}
  operator ConstView() const { return ConstView(base_); }

  template <class T>
  T Get(At<T> f) const { return LoadLE<T>(base_ + f.offset); }
  template <class T, std::size_t C, std::size_t F>
  T Get(ArrayAt<T, C, F> f, std::size_t index) const { return Get(f[index]); }
  template <std::size_t L>
  std::string Get(TextAt<L> f) const { return ConstView(base_).Get(f); }
  template <std::size_t L, std::size_t C, std::size_t F>
  std::string Get(TextArrayAt<L, C, F> f, std::size_t index) const { return Get(f[index]); }

  template <class T, class V>
  void Set(At<T> f, V value) const { StoreLE<T>(base_ + f.offset, static_cast<T>(value)); }
  template <class T, std::size_t C, std::size_t F, class V>
  void Set(ArrayAt<T, C, F> f, std::size_t index, V value) const { Set(f[index], value); }
  // Text is cut to the width or padded with blanks.
  template <std::size_t L>
  void Set(TextAt<L> f, std::string_view text) const {
    std::size_t n = std::min(L, text.size());
    // An empty view may hold no pointer at all, which memcpy must not be given.
    if (n > 0) std::memcpy(base_ + f.offset, text.data(), n);
    std::memset(base_ + f.offset + n, ' ', L - n);
  }
  template <std::size_t L, std::size_t C, std::size_t F>
  void Set(TextArrayAt<L, C, F> f, std::size_t index, std::string_view text) const { Set(f[index], text); }

  // Fills `width` bytes at `offset` with `value`.
  void Fill(std::size_t offset, std::size_t width, std::uint8_t value) const { std::memset(base_ + offset, value, width); }

  View Sub(std::size_t offset) const { return View(base_ + offset); }
  std::uint8_t* Data() const { return base_; }

 private:
  std::uint8_t* base_;
};

// A whole record image of `Size` bytes; value semantics, zero-initialised.
template <std::size_t Size>
struct Image {
  static constexpr std::size_t kSize = Size;
  std::array<std::uint8_t, Size> bytes{};

  View view() { return View(bytes.data()); }
  ConstView view() const { return ConstView(bytes.data()); }

  template <class F>
  auto Get(F f) const { return view().Get(f); }
  template <class F>
  auto Get(F f, std::size_t index) const { return view().Get(f, index); }
  template <std::size_t L>
  std::string_view Text(TextAt<L> f) const& { return view().Text(f); }
  // A view into an image about to go would outlive its bytes.
  template <std::size_t L>
  std::string_view Text(TextAt<L> f) const&& = delete;
  template <class F, class V>
  void Set(F f, const V& value) { view().Set(f, value); }
  template <class F, class V>
  void Set(F f, std::size_t index, const V& value) { view().Set(f, index, value); }

  std::span<std::uint8_t> span() { return bytes; }
  std::span<const std::uint8_t> span() const { return bytes; }
  void Clear() { bytes.fill(0); }
  bool operator==(const Image&) const = default;
};

}  // namespace halvar::records
