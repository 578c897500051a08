// Multi-dimensional arrays inside a record image, stored first subscript fastest.
#pragma once

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string_view>

#include "records/codec.h"

namespace halvar::records {

// One subscript range, both bounds included (an array declared 3 To 10 is {3, 10}).
struct Dim {
  int first;
  int last;
  constexpr std::size_t Count() const { return static_cast<std::size_t>(last - first + 1); }
  constexpr bool Holds(int i) const { return i >= first && i <= last; }
};

// An array of T with the subscript ranges `Dims`, the first varying fastest.
// A subscript outside its range throws: it would otherwise reach a neighbouring
// field and corrupt it silently.
template <class T, Dim... Dims>
struct GridAt {
  static_assert(sizeof...(Dims) >= 1);
  static constexpr std::size_t kRank = sizeof...(Dims);
  static constexpr std::array<Dim, kRank> kDims{Dims...};
  static constexpr std::size_t kCount = (Dims.Count() * ...);
  static constexpr std::size_t kWidth = sizeof(T) * kCount;
  using Value = T;

  std::size_t offset;

  template <class... I>
  static constexpr bool Holds(I... subscripts) {
    static_assert(sizeof...(I) == kRank, "one subscript per dimension");
    const std::array<int, kRank> ix{static_cast<int>(subscripts)...};
    for (std::size_t k = 0; k < kRank; ++k)
      if (!kDims[k].Holds(ix[k])) return false;
    return true;
  }

  // Element number (from 0) of the subscripts.
  template <class... I>
  static constexpr std::size_t Index(I... subscripts) {
    static_assert(sizeof...(I) == kRank, "one subscript per dimension");
    if (!Holds(subscripts...)) throw std::out_of_range("array subscript out of range");
    const std::array<int, kRank> ix{static_cast<int>(subscripts)...};
    std::size_t index = 0;
    std::size_t stride = 1;
    for (std::size_t k = 0; k < kRank; ++k) {
      index += static_cast<std::size_t>(ix[k] - kDims[k].first) * stride;
      stride *= kDims[k].Count();
    }
    return index;
  }

  // Byte offset, in the record, of the element.
  template <class... I>
  constexpr std::size_t OffsetOf(I... subscripts) const {
    return offset + Index(subscripts...) * sizeof(T);
  }

  // The element as a scalar field: rec.Get(grid(m, d, k, g)).
  template <class... I>
  constexpr At<T> operator()(I... subscripts) const {
    return {OffsetOf(subscripts...)};
  }
};

template <class T, Dim... Dims>
constexpr FieldSpec Spec(std::string_view name, GridAt<T, Dims...> f) {
  return {name, f.offset, GridAt<T, Dims...>::kWidth, KindOf<T>()};
}

// Sets every byte of a numeric field (scalar, array or grid) to 0.
template <class F>
inline void ZeroField(View v, F field) {
  v.Fill(field.offset, F::kWidth, 0);
}

}  // namespace halvar::records

namespace halvar::records {

// Fixed-width texts laid out like a GridAt: element (i, j, ...) is the text at
// offset + Len x (its element number).
template <std::size_t Len, Dim... Dims>
struct TextGridAt {
  using Indexer = GridAt<std::uint8_t, Dims...>;
  static constexpr std::size_t kCount = Indexer::kCount;
  static constexpr std::size_t kWidth = Len * kCount;

  std::size_t offset;

  template <class... I>
  constexpr TextAt<Len> operator()(I... subscripts) const {
    return {offset + Indexer::Index(subscripts...) * Len};
  }
};

template <std::size_t Len, Dim... Dims>
constexpr FieldSpec Spec(std::string_view name, TextGridAt<Len, Dims...> f) {
  return {name, f.offset, TextGridAt<Len, Dims...>::kWidth, Kind::Text};
}

// Blocks of `Size` bytes (small nested images with their own field tables)
// laid out like a GridAt; `OffsetOf` gives where a block starts.
template <std::size_t Size, Dim... Dims>
struct BlockGridAt {
  using Indexer = GridAt<std::uint8_t, Dims...>;
  static constexpr std::size_t kBlockSize = Size;
  static constexpr std::size_t kCount = Indexer::kCount;
  static constexpr std::size_t kWidth = Size * kCount;

  std::size_t offset;

  template <class... I>
  constexpr std::size_t OffsetOf(I... subscripts) const {
    return offset + Indexer::Index(subscripts...) * Size;
  }
};

template <std::size_t Size, Dim... Dims>
constexpr FieldSpec Spec(std::string_view name, BlockGridAt<Size, Dims...> f) {
  return Nested(name, f.offset, BlockGridAt<Size, Dims...>::kWidth);
}

// A field moved `delta` bytes along its record (fields behind a text of
// varying length); every descriptor keeps its place in `offset`.
template <class F>
constexpr F Moved(F field, std::ptrdiff_t delta) {
  field.offset = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(field.offset) + delta);
  return field;
}

}  // namespace halvar::records
