// Salary, height and weight from the provider's lists.
#include "devtools/feeds/salary_import.h"

#include <cmath>
#include <vector>

#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_lines.h"
#include "devtools/feeds/feed_source.h"
#include "devtools/feeds/saved_lineup_tools.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/ratings/season_usage.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace px = records::player_extra;
namespace tr = records::team;
using platform::Trim;
using platform::UCase;

// One provider row cut down to what matching needs: names and club trimmed and in capitals, so
// that `Match` can compare them with ==, and up to two numbers.
struct ListRow {
  std::string first, last, club;
  double a = 0, b = 0;  // salary; or height and weight
};

// Fields are numbered from 1 (the last of the salary list's 35 is asked for as 35), which leaves 0
// free for `b` to mean "no second number". The salary list is read that way and its `b` stays 0.
std::vector<ListRow> Rows(const FeedRows& rows, int first, int last, int club, int a, int b) {
  std::vector<ListRow> out;
  for (std::size_t r = 0; r < rows.Count(); ++r)
    out.push_back({UCase(Trim(rows.Text(r, first))), UCase(Trim(rows.Text(r, last))), UCase(Trim(rows.Text(r, club))),
                   platform::Val(rows.Text(r, a)), b ? platform::Val(rows.Text(r, b)) : 0});
  return out;
}

// A shorter name comes back whole, so "LI" matches only a name that is itself "LI", not "LIN".
std::string Three(const std::string& s) { return s.substr(0, 3); }

// The exact pass, then the loose one for players `unset` still says are unset.
template <class Apply, class Unset>
void Match(const std::vector<ListRow>& rows, Apply apply, Unset unset) {
  auto& rules = league::League().rules;
  const auto& teams = league::League().teams.TeamTable;
  // The exact pass ignores clubs, so players who share a full name all receive the row. The scan
  // doesn't stop at a hit: with two rows of one name the later row's values stand.
  for (int n = 1; n <= rules.DatabasePlayerCount; ++n) {
    const auto& p = rules.DatabasePlayers[static_cast<std::size_t>(n)];
    const std::string last = UCase(Trim(p.Get(pr::LastName))), first = UCase(Trim(p.Get(pr::FirstName)));
    for (const auto& row : rows)
      if (row.last == last && row.first == first) apply(n, row);
  }
  for (int n = 1; n <= rules.DatabasePlayerCount; ++n) {
    // Tested once per player before the rows are scanned, so a value set by the exact pass is not
    // replaced here, while several loose matches again leave the last one standing.
    if (!unset(n)) continue;
    const auto& p = rules.DatabasePlayers[static_cast<std::size_t>(n)];
    const int team = p.Get(pr::TeamNumber);
    // The city is looked up by team number, so a player without a league club can only be matched
    // by his full name.
    if (team < 1 || team > tr::kLeagueTeams) continue;
    // All three beginnings must agree. A listed "Matt Johnson" finds the player "Matthew Johnson"
    // through "MAT" and "JOH", provided the first three letters of the row's club are also those
    // of his club's city.
    const std::string city = Three(UCase(Trim(teams[static_cast<std::size_t>(team)].Get(tr::City))));
    const std::string last = Three(UCase(Trim(p.Get(pr::LastName)))), first = Three(UCase(Trim(p.Get(pr::FirstName))));
    for (const auto& row : rows)
      if (Three(row.last) == last && Three(row.first) == first && Three(row.club) == city) apply(n, row);
  }
}

}  // namespace

// Both lists are opened and parsed before the commit starts, so a missing or refused list leaves
// the extra player file as it was. Returns 0 when the user declines or the import succeeds, 1 on a
// failure.
int SalaryHeightWeightTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  // The question comes first: No reads nothing and shows nothing more.
  if (!out.Ask("Import Salary, Height, Weight?", {})) return 0;
  // Every return from here on has to clear the busy state first, which is why each failure branch
  // below does so before its message.
  out.SetBusy(true);
  const int year = kProviderListYear;
  std::string error;
  DevtoolSettings local = settings;
  auto salaryInput = OpenToolInput(local, kProviderXmlFolder, "MLB-Salary-" + std::to_string(year) + ".csv", &error);
  if (!salaryInput) {
    out.SetBusy(false);
    out.Message(error);
    return 1;
  }
  local.from.clear();  // a URL names one file: the roster list is the folder's
  auto rosterInput = OpenToolInput(local, kProviderXmlFolder, "MLB-Rosters-" + std::to_string(year) + ".csv", &error);
  if (!rosterInput) {
    out.SetBusy(false);
    out.Message(error);
    return 1;
  }
  const auto salaries = ReadFeedRows(salaryInput->Path(), salaryInput->Name(),
                                     {kSalaryFields, 0, 0, kProviderListRows, {{35, FieldKind::Long, "salary", true}}}, &error);
  if (!salaries) {
    out.SetBusy(false);
    out.Message(error);
    return 1;
  }
  // The checked fields, 55 for height and 57 for weight, are the ones `Rows` picks out below.
  // Change the two places together, or the import would use numbers that were not checked here.
  const auto roster = ReadFeedRows(rosterInput->Path(), rosterInput->Name(),
                                   {57, kProviderRosterFields, 0, kProviderListRows,
                                    {{55, FieldKind::Byte, "height", true}, {57, FieldKind::Integer, "weight", true}}},
                                   &error);
  if (!roster) {
    out.SetBusy(false);
    out.Message(error);
    return 1;
  }
  // The roster list's first four records, as they are read.
  for (std::size_t r = 0; r < roster->Count() && r < 4; ++r) out.Message(UCase(std::string(roster->Text(r, 30))));
  // Declared outside the commit so the records outlive it and are moved into the league's memory
  // only once the commit has succeeded.
  std::vector<records::PlayerExtraRecord> extras;
  const bool ok = FeedCommit("salary, height and weight", out, {std::string(px::kFileName)}, [&](std::string* problem) {
    if (!LoadWholePlayerFile(problem)) return false;
    auto& rules = league::League().rules;
    const int n = rules.DatabasePlayerCount;
    // Record i of the extra file belongs to player i of the player file. Both count from 1, so
    // slot 0 is a blank that is never read or written.
    extras.assign(static_cast<std::size_t>(n) + 1, records::PlayerExtraRecord{});
    const auto file = league::leaguefile::InLeagueFolder(px::kFileName);
    platform::RecordFile f(file.host, records::PlayerExtraRecord::kRecordLength);
    for (int i = 1; i <= n; ++i) {
      auto& x = extras[static_cast<std::size_t>(i)];
      // The old record is read first so that its other fields survive the rewrite; only the four
      // set below change.
      if (!f.Read(i, x.span())) {
        if (problem) *problem = file.windowsPath + " could not be read at record " + std::to_string(i) + ".";
        return false;
      }
      // Zero doubles as the "not matched yet" mark that the `unset` tests look for. It also means
      // that a player found in neither list ends with zeros, not with his former values.
      x.Set(px::Salary, 0);
      x.Set(px::Weight, 0);
      x.Set(px::HeightFeet, 0);
      x.Set(px::HeightInches, 0);
    }
    Match(
        Rows(*salaries, 19, 20, 27, 35, 0),
        [&](int i, const ListRow& row) { extras[static_cast<std::size_t>(i)].Set(px::Salary, static_cast<std::int32_t>(RoundHalfEven(row.a))); },
        [&](int i) { return extras[static_cast<std::size_t>(i)].Get(px::Salary) == 0; });
    // Weight alone decides whether the loose pass runs for a player: one whose exact row gave
    // weight 0 is tried again even if his height was set.
    Match(
        Rows(*roster, 29, 30, 27, 55, 57),
        [&](int i, const ListRow& row) {
          auto& x = extras[static_cast<std::size_t>(i)];
          // Height arrives in inches: 74 gives floor(74 / 12) = 6 feet, and 74 - 72 = 2 inches.
          const int feet = static_cast<int>(std::floor(row.a / 12));
          x.Set(px::Weight, static_cast<std::int16_t>(RoundHalfEven(row.b)));
          x.Set(px::HeightFeet, feet);
          x.Set(px::HeightInches, static_cast<int>(RoundHalfEven(row.a - 12.0 * feet)));
        },
        [&](int i) { return extras[static_cast<std::size_t>(i)].Get(px::Weight) == 0; });
    // Writing waits until both lists have been applied, and covers every player, since the
    // clearing above touched them all.
    for (int i = 1; i <= n; ++i)
      if (!f.Write(i, extras[static_cast<std::size_t>(i)].span())) {
        if (problem) *problem = file.windowsPath + " could not be written at record " + std::to_string(i) + ".";
        return false;
      }
    return true;
  });
  out.SetBusy(false);
  if (!ok) return 1;
  // The extra records stay loaded beside the players, as written.
  league::SeasonUsage().DatabasePlayers2 = std::move(extras);
  // The import is already committed here, so a failure is only shown and the result stays 0.
  if (!salaryInput->Keep(&error)) out.Message(error);
  out.Message("Done!");
  return 0;
}

// The spreadsheet import window, shown modally where there is a screen.
int PlayerSpreadsheetTool(const DevtoolSettings&, DevtoolOutput& out) {
  if (out.OpenWindow(DevtoolWindow::PlayerSpreadsheet)) return 0;
  out.Message("The player spreadsheet import is a window: open it from the desktop program's tool window.");
  return 1;
}

}  // namespace halvar::devtools::feeds
