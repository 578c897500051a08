/*
 * Appends chosen entries of the loaded player table to another league's player file, as free
 * agents. ExportPlayers has the folder checked by ExportRefusal, holds that league's lock from
 * before the read until after the write, and leaves out players whose PlayerMatchKey is already in
 * the file. The new file is put together in memory and written in one go, so a failed export adds
 * none of the players.
 */
#include "maintenance/player_export.h"

#include <set>
#include <system_error>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/run_lock.h"
#include "records/stat_lines.h"

namespace halvar::maintenance {

namespace {

namespace fs = std::filesystem;
namespace pl = records::player;

// Folder comparisons here rely on this form: "C:\Games" and "C:\Games\" both end in one backslash
// and so compare equal.
std::string WithSlash(std::string s) {
  s = platform::RTrim(s);
  if (s.empty() || s.back() != '\\') s += '\\';
  return s;
}

constexpr int kFreeAgentTeam = 99;

}  // namespace

// Built from name, year, age, at bats and outs pitched, so another season of the same player gives
// another key. Team and record number are left out because the export changes both.
std::string PlayerMatchKey(const records::PlayerRecord& p) {
  return p.Get(pl::FirstName) + p.Get(pl::LastName) + platform::Str(p.Get(pl::Year)) + platform::Str(p.Get(pl::Age)) +
         platform::Str(p.RealBattingTotals().Get(records::batting_line::AtBats)) +
         platform::Str(p.Pitching(1).Get(records::pitching_line::OutsPitched));
}

std::string ExportTargetFolder(const std::string& typed) {
  const std::string t = platform::Trim(typed);
  if (t.find('\\') == std::string::npos && t.find(':') == std::string::npos)
    return WithSlash(league::SeasonsFolderPath() + t);
  // A text with a backslash or colon is taken as a path; a bare "1927" becomes that folder under
  // the seasons folder.
  return WithSlash(t);
}

std::string ExportRefusal(const std::string& folder) {
  const std::string f = WithSlash(folder);
  // An empty name typed comes out of ExportTargetFolder as the seasons folder itself and is turned
  // down here.
  if (platform::UCase(f) == platform::UCase(WithSlash(league::SeasonsFolderPath()))) return "Select a valid season folder!";
  std::error_code ec;
  if (!league::IsLeagueFolderPath(f) || !fs::is_directory(platform::HostPath(f), ec)) return "The folder " + f + " does not exist!";
  // Its players are there already: the table's combined entries of a player
  // with two clubs would come back as a third copy of him, a free agent.
  if (IsCurrentLeagueFolder(f))
    return "The folder " + f + " is the current league's own: its players are there already; choose another season's folder.";
  return "";
}

bool IsCurrentLeagueFolder(const std::string& folder) {
  return platform::UCase(WithSlash(folder)) == platform::UCase(WithSlash(league::League().folders.LeagueFolder));
}

std::string ExportQuestion(int n, const std::string& folder) {
  // Str puts a blank before a number that is not negative, so "Export" needs none after it.
  return "Export" + platform::Str(n) + (n == 1 ? " player to " : " players to ") + folder + "?";
}

ExportOutcome ExportPlayers(const std::vector<int>& entries, const std::string& typedFolder) {
  ExportOutcome out;
  const std::string folder = WithSlash(typedFolder);
  if (const std::string refusal = ExportRefusal(folder); !refusal.empty()) {
    out.message = refusal;
    return out;
  }
  const fs::path host = platform::HostPath(folder);
  // Another run writing that league is not written under.
  const bool held = platform::HoldsFolderLock(host);
  // A lock this run already holds is used as it is and not released at the end; one taken here is
  // given back on each way out that follows.
  if (!held) {
    const auto lock = platform::LockFolder(host, league::kLeagueLockFileName);
    if (lock.outcome != platform::LockOutcome::Taken) {
      out.message = "The league in " + folder + " is in use by another run; nothing was exported.";
      return out;
    }
  }
  const fs::path file = host / std::string(pl::kFileName);
  std::string bytes;
  // A league without a player file starts from no records, and the export creates the file.
  if (platform::FileExists(file)) {
    const auto read = platform::ReadWholeFile(file);
    if (!read) {
      if (!held) platform::UnlockFolder(host);
      out.message = "The player file " + folder + std::string(pl::kFileName) + " could not be read; nothing was exported.";
      return out;
    }
    bytes = *read;
  }
  // A tail of a tenth of a record or more counts as a record here, so new
  // records go after it; a shorter tail is written over.
  const std::uint64_t count = (bytes.size() + pl::kRecordLength * 9 / 10) / pl::kRecordLength;
  // Fills up a counted tail with zeros or cuts off an uncounted one, so the first new record
  // starts on a record boundary.
  bytes.resize(count * pl::kRecordLength, '\0');
  std::set<std::string> keys;
  records::PlayerRecord record;
  for (std::uint64_t n = 0; n < count; ++n) {
    std::copy_n(bytes.data() + n * pl::kRecordLength, pl::kRecordLength, reinterpret_cast<char*>(record.span().data()));
    keys.insert(PlayerMatchKey(record));
  }
  const auto& table = league::League().rules.DatabasePlayers;
  std::uint64_t next = count;
  for (int entry : entries) {
    // Entry numbers start at 1; one outside the table is passed over and counted neither as
    // written nor as matched.
    if (entry < 1 || static_cast<std::size_t>(entry) >= table.size()) continue;
    // A copy, so the player keeps his team and record number in the loaded table.
    records::PlayerRecord copy = table[static_cast<std::size_t>(entry)];
    if (keys.count(PlayerMatchKey(copy))) {
      ++out.matched;
      continue;
    }
    // The record number is the place in the file counted from 1: after 40 records the first new
    // player gets 41.
    ++next;
    copy.Set(pl::TeamNumber, static_cast<std::uint8_t>(kFreeAgentTeam));
    copy.Set(pl::RecordNumber, static_cast<std::int16_t>(next));
    bytes.append(reinterpret_cast<const char*>(copy.span().data()), pl::kRecordLength);
    ++out.written;
  }
  bool written = true;
  // When no player is new the file is left untouched, and the export still counts as done with 0
  // players.
  if (out.written > 0) written = platform::WriteFileAtomically(file, bytes);
  // Released before the result is looked at, so a failed write does not leave the league locked.
  if (!held) platform::UnlockFolder(host);
  if (!written) {
    out.written = 0;
    out.message = "The player file " + folder + std::string(pl::kFileName) + " could not be written; nothing was exported.";
    return out;
  }
  out.done = true;
  out.message = std::to_string(out.written) + (out.written == 1 ? " player" : " players") + " exported to " + folder +
                (out.matched ? "; " + std::to_string(out.matched) + " already there" : "");
  return out;
}

}  // namespace halvar::maintenance
