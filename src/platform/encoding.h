// Text in records and files is one byte a character (Windows-1252); the program
// keeps it so and converts only at the edges (terminal, windows, and the text
// files people read: reports, pages, exports, which are UTF-8).
#pragma once

#include <string>
#include <string_view>

namespace halvar::platform {

std::string Cp1252ToUtf8(std::string_view text);
// Cp1252ToUtf8(text) added to the end of `out`.
void AppendCp1252AsUtf8(std::string& out, std::string_view text);
// Characters with no Windows-1252 form become '?'.
std::string Utf8ToCp1252(std::string_view text);

// True when `text` is well-formed UTF-8 (plain ASCII is).
bool IsUtf8(std::string_view text);

// A text file the program wrote read back into its code page: the program
// writes its text files as UTF-8, but one written before it did is taken as
// the code page's bytes it holds.
std::string FileTextToCp1252(std::string_view fileText);

}  // namespace halvar::platform
