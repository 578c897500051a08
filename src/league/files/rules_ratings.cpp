// The rules load's check of the league's player file for ratings in the old
// coding, and their regeneration into the coding of 100 to 110.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "league/files/era.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/rules_internal.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"

namespace halvar::league {

namespace pl = records::player;
using records::PlayerRecord;

namespace {

constexpr std::size_t kLength = PlayerRecord::kRecordLength;

std::string PlayerFilePath() { return platform::JoinWindows(League().folders.LeagueFolder, pl::kFileName); }

// The record count the check has always used: the nearest whole number of records.
std::int32_t CountPlayers(std::uint64_t length) { return static_cast<std::int32_t>(pl::RecordCount(length)); }

void CopyRecord(const std::string& contents, std::int32_t number, PlayerRecord& out) {
  out.Clear();
  std::size_t start = static_cast<std::size_t>(number - 1) * kLength;
  if (start >= contents.size()) return;
  std::size_t n = std::min(kLength, contents.size() - start);
  std::memcpy(out.bytes.data(), contents.data() + start, n);
}

bool InOldCoding(const PlayerRecord& p) {
  int team = p.Get(pl::TeamNumber);
  if (team < 1 || team > 80) return false;
  bool played = p.Pitching(1).Get(records::pitching_line::Games) >= 1 ||
                p.RealBattingTotals().Get(records::batting_line::AtBats) >= 1;
  if (!played) return false;
  for (auto rating : {pl::StealJumpRating, pl::PitcherType, pl::BatterType, pl::BuntHitRating, pl::BuntSacRating}) {
    int v = p.Get(rating);
    if (v < 100 || v > 110) return true;
  }
  return false;
}

// Step one: reads every third player (1, 4, 7, ...) into the table; small files
// always need the generators, files past 3000 players are never checked.
bool NeedsRegeneration(RulesState& s, const std::string& contents) {
  std::int32_t n = CountPlayers(contents.size());
  s.DatabasePlayerCount = n;
  if (n <= 3 || n > 3000) return false;
  if (n <= 9) return true;
  if (s.DatabasePlayers.size() < static_cast<std::size_t>(n) + 1) s.DatabasePlayers.resize(static_cast<std::size_t>(n) + 1);
  bool need = false;
  for (std::int32_t i = 1; i <= n; i += 3) {
    CopyRecord(contents, i, s.DatabasePlayers[static_cast<std::size_t>(i)]);
    if (InOldCoding(s.DatabasePlayers[static_cast<std::size_t>(i)])) need = true;
  }
  return need;
}

void Regenerate(RulesState& s, const std::string& windowsPath, const std::string& contents) {
  platform::CurrentDialogs().SetBusy(true);
  std::int32_t n = CountPlayers(contents.size());
  s.DatabasePlayerCount = n;
  s.AgentsLoaded = false;
  s.DatabasePlayers.assign(static_cast<std::size_t>(n) + 1, PlayerRecord{});
  for (std::int32_t i = 1; i <= n; ++i) CopyRecord(contents, i, s.DatabasePlayers[static_cast<std::size_t>(i)]);
  if (n > 0) {
    LoadEraTable();
    RunRatingRegeneration();
    std::string updated = contents;
    if (updated.size() < static_cast<std::size_t>(n) * kLength) updated.resize(static_cast<std::size_t>(n) * kLength, '\0');
    for (std::int32_t i = 1; i <= n; ++i) {
      const auto& rec = s.DatabasePlayers[static_cast<std::size_t>(i)];
      updated.replace(static_cast<std::size_t>(i - 1) * kLength, kLength,
                      reinterpret_cast<const char*>(rec.bytes.data()), kLength);
    }
    // Only a changed file is rewritten, in one step, and the ratings it held are kept beside it.
    leaguefile::WriteLoadedFile({windowsPath, platform::HostPath(windowsPath)}, "player file", contents, updated,
                                leaguefile::LoadChange::Repair,
                                "player ratings in the old coding were worked out again");
  }
  platform::CurrentDialogs().SetBusy(false);
}

}  // namespace

void CheckPlayerRatings() {
  RulesState& s = League().rules;
  const std::string path = PlayerFilePath();
  auto host = platform::HostPath(path);
  // A player file this user may not read is named as a damaged one is: no
  // club of the league could be loaded from it, so nothing is played or written.
  bool unreadable = false;
  for (const std::string_view name : {records::player::kFileName, records::player_extra::kFileName,
                                      records::playoff_stats::kFileName, records::pitch_count::kFileName}) {
    const leaguefile::FilePath file = leaguefile::InFolder(League().folders.LeagueFolder, name);
    const std::string why = platform::FileReadProblem(file.host);
    if (why.empty()) continue;
    unreadable = unreadable || name == records::player::kFileName;
    leaguefile::ReportDamaged(file.windowsPath, "The player file " + file.windowsPath + " cannot be read (" + why +
                                                    "): this user needs the right to read it. It has been left as it is.");
  }
  if (unreadable) return;
  // A missing player file is created empty, as the league's other files are.
  if (!platform::FileExists(host) && (leaguefile::InSeasonsFolder(host) || !platform::TouchFile(host))) return;
  // Files too small or too large for the check are measured, not read.
  std::int32_t n = CountPlayers(platform::FileLength(host));
  if (n <= 3 || n > 3000) {
    s.DatabasePlayerCount = n;
    return;
  }
  std::optional<std::string> contents = platform::ReadWholeFile(host);
  if (!contents) {
    League().MessageText = "The player file " + path + " could not be read, so its ratings were not checked.";
    platform::ShowMessage(League().MessageText, "Warning!");
    return;
  }
  if (!NeedsRegeneration(s, *contents)) return;
  Regenerate(s, path, *contents);
}

}  // namespace halvar::league
