// The fields of the league's and the program's files weighed against what
// their record layouts allow: a text field holds text, a file the program
// writes is never nothing but zero bytes, and no bytes follow a file's last
// record. Damage that leaves every field in range cannot be seen, and is not
// looked for; what these find is named, and the file left as it is.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "records/codec.h"

namespace halvar::league::fieldcheck {

// Whether `c` may stand in a text field: a letter or sign of the code page, a
// blank, a tab or line end, or the zero byte of a field never written.
constexpr bool TextByte(unsigned char c) {
  return c == 0 || c == '\t' || c == '\r' || c == '\n' || (c >= 0x20 && c != 0x7F);
}

// The first text field of `layout` in `record` (as much of it as is there)
// that holds a byte that is not text; nullopt when every one is text.
std::optional<std::string_view> FirstNonTextField(std::span<const records::FieldSpec> layout,
                                                  std::string_view record);

template <std::size_t N>
std::optional<std::string_view> FirstNonTextField(const std::array<records::FieldSpec, N>& layout,
                                                  std::string_view record) {
  return FirstNonTextField(std::span<const records::FieldSpec>(layout), record);
}

// Whether every byte of a file that holds some is zero.
bool OnlyZeroBytes(std::string_view contents);

// For a file of `recordLength`-byte records whose last one ends at its
// `imageLength` bytes of data: the damage of bytes past the end of a whole
// record's data that are not zero, or nullopt. `wholeRecords` is the most the
// file may hold (0: any number).
std::optional<std::string> TrailingBytes(std::string_view contents, std::size_t recordLength,
                                         std::size_t imageLength, std::size_t wholeRecords);

// What a file of one record layout may hold: the rule its loader weighs it by.
struct FileRule {
  std::span<const records::FieldSpec> layout;
  std::size_t recordLength = 0;
  std::size_t imageLength = 0;   // the data at the start of each record
  std::size_t wholeRecords = 0;  // the most records it holds; 0 for any number
  bool lastEndsAtImage = true;   // its last record is written as its data alone
  bool zeroIsDamage = true;      // the program never writes it as zero bytes alone
};

// What is wrong with `contents` by `rule`, completing "... is damaged: ", or
// nullopt when nothing can be seen: nothing but zero bytes, bytes past its
// last record's data, or a text field that is not text.
std::optional<std::string> FileDamage(const FileRule& rule, std::string_view contents);

}  // namespace halvar::league::fieldcheck

namespace halvar::league {

// The start-up's look at the open league's files that their loaders take as
// they stand (the news, the highlights, the record book, the leaders and the
// top performances, the standings, the players' files, the pitch counts and
// the address book), and the all-time record book of a league whose rules keep
// one: each one holding what the program never writes is named and left as it is. The files the loaders mend are weighed by them.
void CheckLeagueFileFields();

}  // namespace halvar::league
