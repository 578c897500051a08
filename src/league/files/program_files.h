// Paths of the program-wide tables in the program folder, and the one check
// every loader makes before it opens a file it may later write back.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace halvar::league {

// The windows' background picture in the program folder (none ships with the program).
inline constexpr std::string_view kTextureFile = "BaseballTexture.jpg";

struct ProgramFile {
  std::string windowsPath;      // for messages
  std::filesystem::path host;   // for the file work
};

// The file `name` in `ProgramFolder`.
ProgramFile ProgramFilePath(std::string_view name);
// The windows' background picture, `kTextureFile` in `ProgramFolder`.
std::filesystem::path TexturePicture();

// True when the file is there but cannot be read (no permission, a folder of that
// name): such a file must not be opened for writing, since the open could lose it.
bool ExistsButUnreadable(const std::filesystem::path& path);

// The whole file, for a loader that reads every record of it. A missing file is
// created empty, as opening it for records would; nullopt when it cannot be read.
std::optional<std::string> ReadTableFile(const std::filesystem::path& path);

// Builds the text in the shared message string and shows it.
void ReportFileProblem(std::string text);

}  // namespace halvar::league
