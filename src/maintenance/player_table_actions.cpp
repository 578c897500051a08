/*
 * Edits the player, team and manager files for a release or delete, and lays the player grid out
 * as fixed-width text. RemoveFoundPlayers reads the three files into strings inside the callback
 * it gives RunDestructiveTool, Removed changes the records there, and the callback writes back the
 * files whose bytes differ. The record numbers it works on are those ListedEntries takes from the
 * grid's last column. PrintLines draws the same grid, with PrintWidth giving the least width of a
 * statistic column.
 */
#include "maintenance/player_table_actions.h"

#include <algorithm>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "maintenance/season_reset.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::maintenance::player_table {

namespace {

namespace lf = league::leaguefile;
namespace pl = records::player;
namespace tm = records::team;
namespace mr = records::manager;
namespace lr = records::lineup;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Every entry of a daily-lineup grid holding roster place `place` emptied,
// with its fielding position beside it.
template <class Grid>
void ClearPlace(std::span<std::uint8_t> bytes, Grid players, Grid positions, int place) {
  // The two grids run in parallel: slot e of one belongs to slot e of the other. Empty slots hold
  // 0, so `place` must be 1 or more.
  for (std::size_t e = 0; e < Grid::kCount; ++e) {
    if (bytes[players.offset + e] != place) continue;
    bytes[players.offset + e] = 0;
    bytes[positions.offset + e] = 0;
  }
}

// How a listed entry that stands for no record of the file is named: a
// player with two clubs of one league is listed once, his two records summed.
std::string SkippedRow(int entry) {
  const auto& table = league::League().rules.DatabasePlayers;
  const auto& combined = TableExtras().CombinedPlayerTeams;
  std::string who = "player entry " + std::to_string(entry);
  if (entry > 0 && Z(entry) < table.size()) {
    const auto& p = table[Z(entry)];
    who = platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName));
  }
  if (entry > 0 && Z(entry) < combined.size() && !combined[Z(entry)].empty())
    return who + " (" + combined[Z(entry)] + "): the row sums his records of two clubs and is neither of them";
  return who + ": not in the player file";
}

// Rows that stand for no record of the file are skipped, each named in
// `skipped`; the others are acted on.
void Removed(Removal kind, std::vector<int> entries, std::string& players, std::string& teams, std::string& managers,
             std::vector<std::string>& skipped) {
  // The limit comes from the player file's size, not from the table in memory, which can list rows
  // the file has no record for.
  const std::int64_t count = pl::RecordCount(players.size());
  const std::uint8_t value = kind == Removal::Release ? kFreeAgents : 0;
  for (int entry : entries) {
    if (entry < 1 || entry > count) {
      skipped.push_back(SkippedRow(entry));
      continue;
    }
    // Only the team value changes: the rest of the record stays as the file has it.
    const std::size_t at = Z(entry - 1) * pl::kRecordLength + pl::TeamNumber.offset;
    // Read through uint8_t because char may be signed: a value of 150 would otherwise come out as
    // -106.
    const int before = static_cast<std::uint8_t>(players[at]);
    players[at] = static_cast<char>(value);
    // A released player's value (101 to 180) stands on no roster: only his record changes.
    const int club = before;
    if (club < 1 || club > tm::kLeagueTeams) continue;
    records::TeamRecord team;
    lf::GetRecord(teams, tm::kRecordLength, club, team.span());
    // Stays 0 when the club's roster does not list him; his own record is changed by then, and the
    // team and manager files are left alone.
    int place = 0;
    for (int s = 1; s <= tm::kRosterPlaces; ++s)
      if (team.Get(tm::RosterRecordNumbers, Z(s)) == entry) place = s;
    if (place == 0) continue;
    // The place is emptied and the others are not moved up, since the daily lineups name players
    // by roster place and would point at the wrong men.
    team.Set(tm::RosterRecordNumbers[Z(place)], std::int16_t{0});
    lf::PutRecord(teams, tm::kRecordLength, club, team.span());
    records::ManagerRecord manager;
    records::LineupRecord lineup;
    lf::GetRecord(managers, mr::kRecordLength, club, manager.span());
    // The manager file holds two records per club: one numbered as the club, the other at
    // LineupRecordNumber. Both go back into the string before the next entry, so two players of
    // one club add up.
    lf::GetRecord(managers, mr::kRecordLength, mr::LineupRecordNumber(club), lineup.span());
    ClearPlace(manager.span(), mr::DailyLineupPlayers, mr::DailyLineupPositions, place);
    ClearPlace(lineup.span(), lr::EarlyDailyLineupPlayers, lr::EarlyDailyLineupPositions, place);
    ClearPlace(lineup.span(), lr::LateDailyLineupPlayers, lr::LateDailyLineupPositions, place);
    lf::PutRecord(managers, mr::kRecordLength, club, manager.span());
    lf::PutRecord(managers, mr::kRecordLength, mr::LineupRecordNumber(club), lineup.span());
  }
}

}  // namespace

// Str puts a blank before a number that is not negative, so "Release" needs none of its own: 3
// gives "Release 3 players to the free agent pool?".
std::string RemovalQuestion(Removal kind, int n) {
  if (kind == Removal::Delete) return "Delete" + platform::Str(n) + " players?";
  return "Release" + platform::Str(n) + (n == 1 ? " player to the free agent pool?" : " players to the free agent pool?");
}

RemovalOutcome RemoveFoundPlayers(Removal kind, const std::vector<int>& entries, std::time_t when) {
  RemovalOutcome out;
  const std::string folder = league::League().folders.LeagueFolder;
  auto path = [&](std::string_view name) { return lf::InFolder(folder, name).host; };
  // The callback reports by its text: empty for success, otherwise the step that failed.
  const ResetOutcome done = RunDestructiveTool(kind == Removal::Release ? "release" : "delete", when, [&]() -> std::string {
    auto players = lf::ReadIfPresent(path(pl::kFileName));
    auto teams = lf::ReadIfPresent(path(tm::kFileName));
    auto managers = lf::ReadIfPresent(path(mr::kFileName));
    if (!players || !teams || !managers) return "reading the player, team and manager files";
    // Copies from before the edit, so that `write` can pass over a file whose bytes did not change
    // and count it as written.
    const std::string before[] = {*players, *teams, *managers};
    out.skipped.clear();
    Removed(kind, entries, *players, *teams, *managers, out.skipped);
    auto write = [&](std::string_view name, const std::string& was, const std::string& now) {
      return was == now || platform::WriteFileAtomically(path(name), now);
    };
    // The first failure ends the chain, so the files after it are not tried.
    if (!write(pl::kFileName, before[0], *players) || !write(tm::kFileName, before[1], *teams) ||
        !write(mr::kFileName, before[2], *managers))
      return "writing the player, team and manager files";
    return "";
  });
  out.done = done.done;
  out.message = done.message;
  out.backup = done.backup;
  // After a failure no row counts as acted on, so neither skipped names nor a count are reported.
  if (!done.done) out.skipped.clear();
  out.removed = done.done ? static_cast<int>(entries.size() - out.skipped.size()) : 0;
  return out;
}

std::vector<int> ListedEntries(const Grid& grid) {
  std::vector<int> entries;
  // Row 0 is the heading. A cell without a number reads as 0, which Removed skips as no record.
  for (int r = 1; r < grid.Rows(); ++r) entries.push_back(static_cast<int>(platform::Val(grid.Cell(r, grid.Cols() - 1))));
  return entries;
}

int PrintWidth(const std::string& heading) {
  static const std::vector<std::pair<int, std::vector<std::string>>> kWidths = {
      {15, {"TYPE", "SPECIALTY"}},
      {3, {"CG", "GS", "SV", "W", "L", "SH", "SF", "POS", "HR", "3B", "2B", "CS", ""}},
      {5, {"SB2", "SB3", "SBH", "CS2", "CS3", "CSH", "RATE", "YEAR"}},
      {6, {"SB%", "SB2%", "SB3%", "SBH%", "IP", "AVE", "AVG", "OB", "SLG", "OPS", "PCT", "SV%", "ISO", "RC27",
           "TA\"/G", "/IP", "CT", "S%"}},
      {7, {"WHIP", "ERA"}},
      {12, {"VAL(M)"}}};
  for (const auto& [width, names] : kWidths)
    if (std::find(names.begin(), names.end(), heading) != names.end()) return width;
  // Headings outside the lists get their own length and a blank, at least 4: "RBI" gives 4,
  // "PITCHES" 8.
  return std::max<int>(4, static_cast<int>(heading.size()) + 1);
}

std::vector<std::string> PrintLines(const Grid& grid, const std::string& printMax) {
  const int n = grid.Players();
  // "All" has no leading number and reads as 0, which prints every player; 50 asked of 30 prints
  // 30.
  int m = static_cast<int>(platform::Val(printMax));
  if (m > n || m == 0) m = n;
  auto pad = [](std::string s, std::size_t to) {
    if (s.size() < to) s.resize(to, ' ');
    return s;
  };
  auto heading = [&](int c) { return platform::UCase(platform::Trim(grid.Cell(0, c))); };
  // A column is at least as wide as its widest figure and a blank, so two
  // figures side by side (a real and a replay average) never run together.
  std::vector<std::size_t> widths(static_cast<std::size_t>(std::max(grid.Cols(), 0)), 0);
  // Columns 0 to 2 have fixed places below, and the last column holds the entry number, which is
  // not printed.
  for (int c = 3; c <= grid.Cols() - 2; ++c) {
    std::string h = heading(c);
    // A blank heading from column 5 on takes the width of the column to its right.
    if (h.empty() && c >= 5 && c + 1 < grid.Cols()) h = heading(c + 1);
    std::size_t width = static_cast<std::size_t>(PrintWidth(h));
    for (int r = 0; r <= m; ++r) width = std::max(width, platform::Trim(grid.Cell(r, c)).size() + 1);
    widths[static_cast<std::size_t>(c)] = width;
  }
  std::vector<std::string> lines;
  for (int r = 0; r <= m; ++r) {
    std::string line = platform::Right("   " + grid.Cell(r, 0), 3) + " ";
    // Four characters of number and blank, then at most 17 of the next cell, filled to 23; the
    // third cell, cut to 7, fills to 30.
    line = pad(line + platform::Left(grid.Cell(r, 1), 17), 23);
    line = pad(line + platform::Left(grid.Cell(r, 2), 7), 30);
    for (int c = 3; c <= grid.Cols() - 2; ++c)
      line += platform::Right(std::string(50, ' ') + platform::Trim(grid.Cell(r, c)), widths[static_cast<std::size_t>(c)]);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace halvar::maintenance::player_table
