// One head-to-head message as it travels: a 20-character keyword field and a
// payload, always the fixed total length of its keyword, padded with blanks.
// Record payloads are packed file images in fixed-width carriers.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "netplay/catalogue.h"

namespace halvar::netplay {

// A whole message taken from the stream, keyword field included.
struct Frame {
  Keyword keyword;
  std::string bytes;
};

// The keyword, left-justified and blank-padded to 20 characters.
std::string KeywordField(Keyword keyword);

// The keyword field and `payload`, blank-padded or cut to the keyword's length.
std::string MakeFrame(Keyword keyword, std::string_view payload = {});

// A record image in a carrier of `width`: the image cut to the width, the
// rest zero bytes (a receiver never reads them).
std::string Carrier(std::string_view image, std::size_t width);

struct CarriedImage {
  std::string_view image;
  std::size_t width;
};
// A message of carriers one after another, then padded to its length.
std::string RecordFrame(Keyword keyword, std::initializer_list<CarriedImage> carriers);

// The `width` characters from 1-based `position` of a message (fewer where
// the message is short).
std::string_view FieldAt(std::string_view message, std::size_t position, std::size_t width);

// Text that came from the other computer, fit to show a person: UTF-8 from
// the wire's one-byte code page, control characters as blanks, no blanks
// around it.
std::string PeerText(std::string_view field);

}  // namespace halvar::netplay
