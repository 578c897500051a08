// Text in records and files is one byte a character (Windows-1252); the program
// keeps it so and converts only at the edges (terminal, windows).
#pragma once

#include <string>
#include <string_view>

namespace halvar::platform {

std::string Cp1252ToUtf8(std::string_view text);
// Characters with no Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view text);

}  // namespace halvar::platform
