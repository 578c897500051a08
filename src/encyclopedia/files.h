// An encyclopedia's three files in the data root (player seasons, team
// seasons, careers), the ten names and career marks of the setup record, the
// per-year season counts, and the one way the tools write the files: whole,
// in one file transaction, so each ends as it was or as the tool left it.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/seam.h"
#include "records/career_line_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::encyclopedia {

inline constexpr int kSlots = 10;
inline constexpr std::uint8_t kCareersCurrent = 44;
inline constexpr std::size_t kPlayerRecordLength = records::PlayerRecord::kRecordLength;
inline constexpr std::size_t kTeamRecordLength = records::team::kRecordLength;
inline constexpr std::size_t kCareerRecordLength = records::CareerLineRecord::kRecordLength;
inline constexpr int kMaxCareers = 100000;

// The years the season counts and the year boxes take; the earlier seasons
// of the history stay in its files and are searched, but not counted.
inline constexpr int kFirstYear = 1876;
inline constexpr int kLastYear = 2100;
inline constexpr int kYears = kLastYear - kFirstYear + 1;
// Team seasons before this year are neither counted nor listed.
inline constexpr int kFirstTeamYear = 1880;

// The season's team abbreviation as added, in the player record's spare text.
inline constexpr records::TextAt<3> kSeasonTeam{1121};
// The public person key of a season the history build imported, in the
// player record's spare bytes (blank in a league's own seasons), so that
// namesakes keep their careers apart.
inline constexpr records::TextAt<12> kSeasonPersonKey{records::player::Reserved316.offset};

// Records in a file of `length` bytes: a trailing part of at least half a
// record counts as one.
constexpr std::int64_t RecordCount(std::uint64_t length, std::size_t recordLength) {
  return static_cast<std::int64_t>((length + recordLength / 2) / recordLength);
}

struct Paths {
  std::filesystem::path players, teams, careers;
};

// The data root's baseball folder on the data drive (Windows form, no final backslash).
std::string DataFolder();
// Why `name` cannot name an encyclopedia's files, or empty when it can: it
// must be a plain file name, not blank, and none of its three file names may
// be another file or folder of the data root.
std::string NameProblem(std::string_view name);
// The files of the encyclopedia called `name`; nullopt with `problem` set
// when the name cannot make them.
std::optional<Paths> PathsOf(std::string_view name, std::string* problem = nullptr);

// The setup record's slots.
int CurrentEncyclopedia();  // 1 to 10
void SetCurrentEncyclopedia(int slot);
std::string SlotName(int slot);  // trimmed; empty for a free slot
void SetSlotName(int slot, std::string_view name);  // as given, cut to 15
bool CareersCurrent(int slot);
void MarkCareers(int slot, bool current);
bool SaveSetup();
std::optional<Paths> CurrentPaths(std::string* problem = nullptr);

// A whole file read through the file layer: a missing file is empty; nullopt
// when it is there but cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

// One record of a file's bytes, the last one possibly cut short (zeros then).
template <class R>
R RecordAt(std::string_view bytes, std::int64_t number) {
  R r;
  const std::size_t start = static_cast<std::size_t>(number - 1) * R::kRecordLength;
  if (start < bytes.size()) {
    const std::size_t n = std::min<std::size_t>(R::kSize, bytes.size() - start);
    std::copy_n(reinterpret_cast<const std::uint8_t*>(bytes.data()) + start, n, r.bytes.data());
  }
  return r;
}

// The per-year counts of the player and team seasons that count.
struct SeasonCounts {
  std::array<int, kYears> players{}, teams{};
  int Players(int year) const { return year < kFirstYear || year > kLastYear ? 0 : players[year - kFirstYear]; }
  int Teams(int year) const { return year < kFirstYear || year > kLastYear ? 0 : teams[year - kFirstYear]; }
};
SeasonCounts CountSeasons(std::string_view playerBytes, std::string_view teamBytes);
// The years present as the add window lists them: "1927 (Players-612, Teams-16)",
// ..., "Seasons: All N", or the one entry "None".
std::vector<std::string> SeasonsIncludedList(const SeasonCounts& counts);

// Whether a player season of club `team` is shown and counted (1 to 98; 0
// deleted, 99 no team).
bool SeasonCounted(int team);

// Replaces every file of `files` with its contents, all or none: a write that
// fails leaves every file as it was. False with `problem` naming the file.
struct WholeFile {
  std::filesystem::path path;
  std::string contents;
};
bool WriteTogether(std::vector<WholeFile>& files, std::string* problem);
// The file transaction's journal of the encyclopedia writes, in the data folder.
std::filesystem::path JournalPath();

}  // namespace halvar::encyclopedia
