// The saved lineups' names and their save.
#include "rosters/transactions/lineup_names.h"

#include <cstddef>
#include <filesystem>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

namespace {

namespace lr = records::lineup;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Club(int n) { return n >= 1 && n <= records::team::kLeagueTeams; }
constexpr std::size_t kNameLength = 15;

records::LineupRecord& LineupOf(int n) { return league::League().teams.LineupTable[Z(n)]; }

// Trims before cutting, so leading blanks do not use up the 15 characters. The caller must have
// checked the team number, which indexes the table directly.
void Store(int team, const LineupNames& names) {
  for (int k = 1; k <= kLineupNames; ++k) {
    std::string name = platform::Trim(names[Z(k - 1)]);
    if (name.size() > kNameLength) name.resize(kNameLength);
    LineupOf(team).Set(lr::LineupNames, Z(k), name);
  }
}

}  // namespace

LineupNames DefaultLineupNames() {
  LineupNames names;
  // Each pass fills one name in each half: k = 2 sets index 1 to "2 vs Left" and index 6 to "2 vs
  // Right".
  for (int k = 1; k <= 5; ++k) {
    names[Z(k - 1)] = std::to_string(k) + " vs Left";
    names[Z(k + 4)] = std::to_string(k) + " vs Right";
  }
  return names;
}

LineupNames LineupNamesOf(int team) {
  LineupNames names;
  if (!Club(team)) return names;
  for (int k = 1; k <= kLineupNames; ++k) names[Z(k - 1)] = platform::Trim(LineupOf(team).Get(lr::LineupNames, Z(k)));
  return names;
}

void SetDefaultLineupNames(int team) {
  if (Club(team)) Store(team, DefaultLineupNames());
}

void DefaultBlankLineupNames(int team) {
  if (!Club(team)) return;
  const LineupNames defaults = DefaultLineupNames();
  for (int k = 1; k <= kLineupNames; ++k) {
    const std::string stored = LineupOf(team).Get(lr::LineupNames, Z(k));
    // The stored name is tested untrimmed, by its first character, so " Aces" is replaced just as
    // an empty name or one led by a zero byte is.
    if (stored.empty() || stored[0] == ' ' || stored[0] == '\0') LineupOf(team).Set(lr::LineupNames, Z(k), defaults[Z(k - 1)]);
  }
}

std::string SaveLineupNames(int team, const LineupNames& names) {
  if (!Club(team)) return "No team is chosen.";
  // The names are all checked before Store runs, so one blank name leaves the record untouched.
  for (const std::string& name : names)
    if (platform::Trim(name).empty()) return "Missing Lineup Name!";
  // A copy of the whole record, taken before Store changes it, so a failed write can be undone in
  // memory.
  const records::LineupRecord before = LineupOf(team);
  Store(team, names);
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, records::manager::kFileName).host;
  const bool saved = InOneCommit(
      [&] {
        platform::RecordFile out(file, records::ManagerRecord::kRecordLength);
        // The whole lineup record is written, so other changes held only in memory, such as
        // default names, are saved with it.
        return out.IsOpen() && out.Write(records::manager::LineupRecordNumber(team), LineupOf(team).span());
      },
      "lineup names");
  if (saved) return "";
  // Not written: the names in memory stay as stored.
  LineupOf(team) = before;
  return "The lineup names were not saved.";
}

}  // namespace halvar::rosters
