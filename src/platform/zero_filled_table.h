// A table of plain records whose storage comes zero-filled from the system.
#pragma once

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace halvar::platform {

// A vector of records made of bytes, for the large tables of the program state:
// a vector writes zeros over every entry when it is made, which faults in every
// page of tens of megabytes at each start; here the system's zero-filled pages
// stay untouched until an entry is used. Entries past size() are kept zero, so
// growing the table again gives zero entries, as a vector's would be. T must be
// a record whose value-initialised state is all zero bytes (`records::Image`).
template <class T>
class ZeroFilledTable {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                "only plain records can live in zero-filled storage");

 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;

  ZeroFilledTable() = default;
  explicit ZeroFilledTable(std::size_t count) { resize(count); }
  ZeroFilledTable(const ZeroFilledTable& other) : ZeroFilledTable(other.size_) {
    if (size_ != 0) std::memcpy(static_cast<void*>(data_), other.data_, size_ * sizeof(T));
  }
  ZeroFilledTable(ZeroFilledTable&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)),
        size_(std::exchange(other.size_, 0)),
        capacity_(std::exchange(other.capacity_, 0)) {}
  ZeroFilledTable& operator=(ZeroFilledTable other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    return *this;
  }
  ~ZeroFilledTable() { std::free(data_); }

  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }
  T& at(std::size_t i) { return data_[Checked(i)]; }
  const T& at(std::size_t i) const { return data_[Checked(i)]; }
  T* data() { return data_; }
  const T* data() const { return data_; }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* begin() { return data_; }
  T* end() { return data_ + size_; }
  const T* begin() const { return data_; }
  const T* end() const { return data_ + size_; }

  // New entries are zero; entries cut off are zeroed, so they come back zero.
  void resize(std::size_t count) {
    if (count < size_) {
      std::memset(static_cast<void*>(data_ + count), 0, (size_ - count) * sizeof(T));
    } else if (count > capacity_) {
      Grow(count < capacity_ + capacity_ / 2 ? capacity_ + capacity_ / 2 : count);
    }
    size_ = count;
  }

 private:
  std::size_t Checked(std::size_t i) const {
    if (i >= size_) throw std::out_of_range("table entry out of range");
    return i;
  }

  void Grow(std::size_t capacity) {
    T* fresh = static_cast<T*>(std::calloc(capacity, sizeof(T)));
    if (fresh == nullptr) throw std::bad_alloc();
    if (size_ != 0) std::memcpy(static_cast<void*>(fresh), data_, size_ * sizeof(T));
    std::free(data_);
    data_ = fresh;
    capacity_ = capacity;
  }

  T* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace halvar::platform
