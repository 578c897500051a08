// Whole-file reads and rewrites of the league's record files: a loader reads the
// file once, a saver overlays its records on what is there and replaces the file
// in one step, so a failed write never leaves half a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace halvar::league::leaguefile {

struct FilePath {
  std::string windowsPath;     // for messages
  std::filesystem::path host;  // for the file work
};

// `name` inside `folder` (a Windows-form folder, with or without its final backslash).
FilePath InFolder(std::string_view folder, std::string_view name);

// The whole file. A missing file is created empty (as a random-access open would)
// when its folder exists; nullopt when the folder is missing or the file cannot be read.
std::optional<std::string> ReadOrCreate(const std::filesystem::path& path);

// The whole file when it exists and can be read; an empty text when it is missing;
// nullopt when it cannot be read. Creates nothing.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path);

// Record counts from a file length, each with the rounding its file has always used.
std::int64_t CountHalfEven(std::uint64_t length, std::size_t recordLength);   // nearest, halves to even
std::int64_t CountWithSlack(std::uint64_t length, std::size_t recordLength, std::size_t slack);  // whole part of (length + slack) / recordLength

// Copies record `number` (from 1) of `contents` into `image`; bytes past the end read as zero.
void GetRecord(const std::string& contents, std::size_t recordLength, std::int64_t number,
               std::span<std::uint8_t> image);
// Writes `image` at record `number` of `contents`, growing it with zero bytes as a
// random-access write would; the rest of the record is left as it is.
void PutRecord(std::string& contents, std::size_t recordLength, std::int64_t number,
               std::span<const std::uint8_t> image);

// Sets the shared message text and shows it.
void Report(std::string text);

}  // namespace halvar::league::leaguefile
