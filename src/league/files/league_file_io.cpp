// Whole-file reads, record overlays and the message of the league-file loaders.
#include "league/files/league_file_io.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league::leaguefile {
namespace fs = std::filesystem;

FilePath InFolder(std::string_view folder, std::string_view name) {
  FilePath f;
  f.windowsPath = platform::JoinWindows(folder, name);
  f.host = platform::HostPath(f.windowsPath);
  return f;
}

std::optional<std::string> ReadIfPresent(const fs::path& path) {
  // Through the file layer, so a file an open transaction has staged reads as staged.
  if (platform::FileExists(path)) return platform::ReadWholeFile(path);
  std::error_code ec;
  if (!fs::exists(path, ec)) return ec ? std::nullopt : std::optional<std::string>(std::string());
  return std::nullopt;  // there, but not a file
}

std::optional<std::string> ReadOrCreate(const fs::path& path) {
  if (platform::FileExists(path)) return platform::ReadWholeFile(path);
  std::error_code ec;
  if (!fs::exists(path, ec) && !ec) {
    // A missing folder (no league chosen) is not made here: the file cannot be opened.
    if (!fs::is_directory(path.parent_path(), ec)) return std::nullopt;
    if (!platform::TouchFile(path)) return std::nullopt;
    return std::string();
  }
  return std::nullopt;
}

std::int64_t CountHalfEven(std::uint64_t length, std::size_t recordLength) {
  std::uint64_t whole = length / recordLength;
  std::uint64_t rest = length % recordLength;
  std::uint64_t twice = rest * 2;
  if (twice > recordLength || (twice == recordLength && whole % 2 == 1)) ++whole;
  return static_cast<std::int64_t>(whole);
}

std::int64_t CountWithSlack(std::uint64_t length, std::size_t recordLength, std::size_t slack) {
  return static_cast<std::int64_t>((length + slack) / recordLength);
}

void GetRecord(const std::string& contents, std::size_t recordLength, std::int64_t number,
               std::span<std::uint8_t> image) {
  std::fill(image.begin(), image.end(), std::uint8_t{0});
  if (number < 1) return;
  std::size_t start = static_cast<std::size_t>(number - 1) * recordLength;
  if (start >= contents.size()) return;
  std::size_t n = std::min({image.size(), recordLength, contents.size() - start});
  std::memcpy(image.data(), contents.data() + start, n);
}

void PutRecord(std::string& contents, std::size_t recordLength, std::int64_t number,
               std::span<const std::uint8_t> image) {
  if (number < 1) return;
  std::size_t start = static_cast<std::size_t>(number - 1) * recordLength;
  std::size_t n = std::min(image.size(), recordLength);
  if (contents.size() < start + n) contents.resize(start + n, '\0');
  std::memcpy(contents.data() + start, image.data(), n);
}

void Report(std::string text) {
  League().MessageText = std::move(text);
  platform::ShowMessage(League().MessageText, "Warning!");
}

}  // namespace halvar::league::leaguefile
