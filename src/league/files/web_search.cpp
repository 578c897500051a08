/*
 * Reads the base address of the web search from the program folder's settings file and, in a
 * second function that the first does not call, turns such text into a usable address or rejects
 * it.
 */
#include "league/files/web_search.h"

#include <cctype>
#include <sstream>

#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {

namespace {

constexpr std::string_view kKey = "address=";

}  // namespace

std::string WebSearchBaseAddress() {
  const auto text = platform::ReadWholeFile(ProgramFilePath(kWebSearchFileName).host);
  if (!text) return std::string(kDefaultWebSearchAddress);
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.starts_with(kKey)) return platform::Trim(line.substr(kKey.size()));
  }
  return std::string(kDefaultWebSearchAddress);
}

std::optional<std::string> UsableWebSearchAddress(std::string_view address) {
  std::string a = platform::Trim(address);
  std::string lower = a;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::size_t host = 0;
  if (lower.starts_with("https://")) host = 8;
  else if (lower.starts_with("http://")) host = 7;
  else return std::nullopt;
  if (a.size() <= host || a[host] == '/') return std::nullopt;
  for (unsigned char c : a)
    if (c <= ' ' || c == 0x7f || c == '"' || c == '<' || c == '>' || c == '\\') return std::nullopt;
  while (a.size() > host + 1 && a.back() == '/') a.pop_back();
  return a;
}

}  // namespace halvar::league
