// The bundled history: every league-season of the public database imported
// into scratch folders and added to one encyclopedia, packed as a zip of its
// player-season and team-season files; and its install into a free slot.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace halvar::encyclopedia {

inline constexpr const char* kHistoryName = "History";
inline constexpr int kHistoryFirstYear = 1871;
inline constexpr int kHistoryLastYear = 2024;
// The date the archive's members carry, so one database always makes the same bytes.
inline constexpr std::int64_t kHistoryArchiveDate = 1735689600;  // 2025-01-01

struct HistoryBuildResult {
  bool ok = false;
  int leagueSeasons = 0, playerSeasons = 0, teamSeasons = 0;
  std::string error;
};

// Builds the archive at `zip` from the public database in `pubdb` (host
// paths), years `from` to `to`. The seasons are imported on a scratch drive
// of their own and removed: no league is listed or made current, and the
// program folder's era table is left as it was. `progress` hears each
// league-season as it is added.
HistoryBuildResult BuildHistory(const std::filesystem::path& pubdb, const std::filesystem::path& zip, int from, int to,
                                const std::function<void(const std::string&)>& progress = {});

struct InstallResult {
  bool ok = false;
  int slot = 0;
  int careers = 0;
  std::string message;
};

// Installs the archive as encyclopedia `name` in the first free slot: its
// members are checked whole before any file is written, an encyclopedia's
// files already there are never written over, the careers are built and the
// slot becomes the current one when the current one holds no seasons.
InstallResult InstallHistory(const std::filesystem::path& zip, const std::string& name);

}  // namespace halvar::encyclopedia
