// A zero-filled table that notes the lowest entry handed out for writing.
#pragma once

#include <algorithm>
#include <cstddef>
#include <limits>

#include "platform/zero_filled_table.h"

namespace halvar::platform {

// As ZeroFilledTable, and every way of reaching an entry for writing (a
// non-const index, data or begin) lowers a mark to that entry. Whoever keeps
// the table in step with a file clears the mark when it matches, and later
// need look again only at the entries from the mark on. A table made, copied
// or assigned is marked from entry 0: nothing about it is known.
template <class T>
class MarkedZeroFilledTable {
 public:
  using value_type = T;
  using size_type = std::size_t;
  using iterator = T*;
  using const_iterator = const T*;
  static constexpr std::size_t kUnwritten = std::numeric_limits<std::size_t>::max();

  MarkedZeroFilledTable() = default;
  explicit MarkedZeroFilledTable(std::size_t count) : table_(count) {}
  MarkedZeroFilledTable(const MarkedZeroFilledTable& other) : table_(other.table_) {}
  MarkedZeroFilledTable(MarkedZeroFilledTable&& other) noexcept : table_(std::move(other.table_)) {
    other.writtenFrom_ = 0;
  }
  MarkedZeroFilledTable& operator=(MarkedZeroFilledTable other) noexcept {
    table_ = std::move(other.table_);
    writtenFrom_ = 0;
    return *this;
  }

  T& operator[](std::size_t i) {
    Mark(i);
    return table_[i];
  }
  const T& operator[](std::size_t i) const { return table_[i]; }
  T& at(std::size_t i) {
    T& entry = table_.at(i);
    Mark(i);
    return entry;
  }
  const T& at(std::size_t i) const { return table_.at(i); }
  T* data() {
    Mark(0);
    return table_.data();
  }
  const T* data() const { return table_.data(); }
  std::size_t size() const { return table_.size(); }
  bool empty() const { return table_.empty(); }
  T* begin() { return data(); }
  T* end() { return data() + size(); }
  const T* begin() const { return table_.begin(); }
  const T* end() const { return table_.end(); }

  // Entries cut off come back zero, so a cut counts as a write of them.
  void resize(std::size_t count) {
    if (count < table_.size()) Mark(count);
    table_.resize(count);
  }

  // The lowest entry reached for writing since the mark was last cleared.
  std::size_t WrittenFrom() const { return writtenFrom_; }
  void ClearWriteMark() { writtenFrom_ = kUnwritten; }

 private:
  void Mark(std::size_t i) { writtenFrom_ = std::min(writtenFrom_, i); }

  ZeroFilledTable<T> table_;
  std::size_t writtenFrom_ = 0;
};

}  // namespace halvar::platform
