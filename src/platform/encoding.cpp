/*
 * Converts text between Windows-1252 bytes and UTF-8. Both directions share one table for bytes
 * 0x80 to 0x9F, as every other byte equals its code point. Text going out is appended run by run,
 * while text coming in is decoded one sequence at a time and looked up backwards in the table.
 * Text read from a file is first tested for UTF-8 form, which decides whether it is decoded or
 * kept as it is.
 */
#include "platform/encoding.h"

#include <cstdint>

namespace halvar::platform {

namespace {

// Code points of bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr char32_t kHigh[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Writes at most three bytes, enough for the table's values: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

void AppendCp1252AsUtf8(std::string& out, std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    // Runs of plain ASCII, nearly all of any text, go over whole.
    std::size_t plain = i;
    while (plain < text.size() && static_cast<unsigned char>(text[plain]) < 0x80) ++plain;
    out.append(text.data() + i, plain - i);
    if (plain == text.size()) return;
    const unsigned char c = static_cast<unsigned char>(text[plain]);
    char32_t cp = c;
    // A byte without a character keeps its own value as code point: 0x81 goes out as C2 81.
    if (c < 0xA0) cp = kHigh[c - 0x80] ? kHigh[c - 0x80] : c;
    AppendUtf8(out, cp);
    i = plain + 1;
  }
}

std::string Cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  AppendCp1252AsUtf8(out, text);
  return out;
}

std::string Utf8ToCp1252(std::string_view text) {
  std::string out;
  // Each step reads at least one byte and writes exactly one, so this is enough.
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    char32_t cp;
    std::size_t len;
    if (c < 0x80) {
      cp = c;
      len = 1;
    } else if ((c & 0xE0) == 0xC0 && i + 1 < text.size()) {
      cp = ((c & 0x1F) << 6) | (text[i + 1] & 0x3F);
      len = 2;
    } else if ((c & 0xF0) == 0xE0 && i + 2 < text.size()) {
      cp = ((c & 0x0F) << 12) | ((text[i + 1] & 0x3F) << 6) | (text[i + 2] & 0x3F);
      len = 3;
    } else if ((c & 0xF8) == 0xF0 && i + 3 < text.size()) {
      cp = 0x110000;  // outside the code page
      len = 4;
    } else {
      cp = 0x110000;
      // A stray or cut-off lead byte is passed over alone and gives one '?'; reading resumes at
      // the next byte.
      len = 1;
    }
    i += len;
    if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) {
      out += static_cast<char>(cp);
      continue;
    }
    char mapped = '?';
    // The table's zeros cannot match, since code points below 0x80 were written above.
    for (int k = 0; k < 32; ++k) {
      if (kHigh[k] == cp) mapped = static_cast<char>(0x80 + k);
    }
    out += mapped;
  }
  return out;
}

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Length 0 marks a byte that cannot start a sequence: a continuation byte, C0 or C1 (overlong
    // forms), or anything above F4 (past U+10FFFF).
    const std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 && c >= 0xC2 ? 2 : (c & 0xF0) == 0xE0 ? 3
                          : (c & 0xF8) == 0xF0 && c <= 0xF4 ? 4 : 0;
    if (len == 0 || i + len > text.size()) return false;
    for (std::size_t k = 1; k < len; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += len;
  }
  return true;
}

std::string FileTextToCp1252(std::string_view fileText) {
  // A lone 0xE9 before a space fails the test, so such text is kept byte for byte.
  return IsUtf8(fileText) ? Utf8ToCp1252(fileText) : std::string(fileText);
}

}  // namespace halvar::platform
