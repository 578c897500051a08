// The game plan's tables and the manager file.
#include "rosters/roster_form_plan.h"

#include <algorithm>
#include <ctime>
#include <cstdio>
#include <string_view>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::rosters {

namespace player = records::player;
namespace mr = records::manager;
namespace lu = records::lineup;

namespace {

constexpr int kPlaces = league::kRosterPlaceCount;
// Highest games and starts targets the export carries; anything above is lowered to them.
constexpr int kGamesTargetCap = 120;
constexpr int kGamesStartedTargetCap = 100;
constexpr std::uint8_t kTargetsPresent = 99;
// One length serves both records of the file, the manager record and the lineup record.
constexpr int kManagerFileRecordLength = 20000;
// Letters no file name may hold on the systems the league files travel between.
constexpr std::string_view kNotInFileNames = "\\/:*?\"<>|";

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Writes one byte at the offset the grid computes for the pair. A template because each table may
// have its own grid type. Nothing here checks the range, so callers must keep `place` and `second`
// within the table.
template <class Grid>
void Put(records::ManagerRecord& m, Grid grid, int place, int second, std::uint8_t value) {
  m.bytes[grid.OffsetOf(place, second)] = value;
}

}  // namespace

// Works on the league's tables in memory and writes no file; ExportManager does that afterwards. A
// club or slot out of range returns silently with the tables as they were.
void BuildExportCoach(LoadedClub shown) {
  auto& loader = league::TeamLoader();
  const int team = shown.club, slot = shown.slot;
  if (team < 1 || team > records::team::kLeagueTeams || slot < 0 || slot >= league::kExtraSlots) return;
  records::ManagerRecord& m = league::League().teams.ManagerTable[Z(team)];
  records::LineupRecord& l = league::League().teams.LineupTable[Z(team)];
  m.Set(mr::ExportTeamNumber, static_cast<std::uint8_t>(team));
  for (int p = 1; p <= kPlaces; ++p) {
    // Not const, because the games targets further down are lowered in this loaded record itself
    // and not just in the exported copy.
    records::PlayerRecord& r = loader.GamePlayers[Z(slot)][Z(p)];
    const std::size_t i = Z(p);
    // The one setting in this loop that comes from the extra player record; the others are read
    // from `r`.
    m.Set(mr::ExportPitcherUsageCode, i, loader.GamePlayers2[Z(slot)][i].Get(records::player_extra::PullStarterOpener));
    m.Set(mr::ExportPullStarterAfterRuns, i, r.Get(player::PullStarterAfterRuns));
    m.Set(mr::ExportPullRelieverAfter, i, r.Get(player::PullRelieverAfter));
    // The pitching charts: rotation, blowout, long relief, setup and closer by side.
    const std::uint8_t depth[8] = {0,
                                   r.Get(player::RotationSlot),
                                   r.Get(player::ReliefRole, 1),
                                   r.Get(player::ReliefRole, 2),
                                   r.Get(player::SetupRole, 1),
                                   r.Get(player::SetupRole, 2),
                                   r.Get(player::CloserRole, 1),
                                   r.Get(player::CloserRole, 2)};
    // Element 0 of `depth` is only filler, so `e` serves as both array index and table column: the
    // second setup role, for example, is element 5 and goes to column 5.
    for (int e = 1; e <= 7; ++e) Put(m, mr::ExportPitchingDepth, p, e, depth[e]);
    // Position 1 is left out because the pitching codes have their own table, filled just above.
    // The two records lay these bytes out differently, so each side uses its own offset.
    for (int pos = 2; pos <= 10; ++pos)
      for (int side = 1; side <= 2; ++side)
        m.bytes[mr::ExportPositionDepth.OffsetOf(p, pos, side)] = r.bytes[player::PositionDepth.OffsetOf(pos, side)];
    for (int side = 1; side <= 2; ++side)
      Put(m, mr::ExportPinchHitDepth, p, side, r.Get(player::PinchHitChoice, Z(side)));
    // A saved lineup is split over two tables under the same pair of place and lineup, one for the
    // position and one for the batting spot. Lineup 7, for example, is the second of the five
    // against right-handed starters.
    for (int lineup = 1; lineup <= 10; ++lineup) {
      Put(m, mr::ExportSavedLineupPositions, p, lineup, r.Get(player::SavedLineupPosition, Z(lineup)));
      Put(m, mr::ExportSavedLineupSpots, p, lineup, r.Get(player::SavedLineupOrder, Z(lineup)));
    }
    // The Inactive flag is copied unchanged, so 0 in this table means the player is on the active
    // roster.
    m.Set(mr::ExportActive, i, r.Get(player::Inactive));
    // These settings are copied by raw byte offset, the last one included, and each offset is
    // translated into its column.
    for (int offset = mr::kFirstUsagePlayerOffset; offset <= mr::kLastUsagePlayerOffset; ++offset)
      Put(m, mr::ExportUsagePreferences, p, mr::UsageColumnOfPlayerOffset(offset), r.bytes[Z(offset)]);
    // These settings are read by field name and paired with their column. They are written after
    // the offset copy, so where both reach a column, the value from this list stays.
    const std::pair<int, std::uint8_t> named[] = {
        {mr::kUsagePullWhenTired, r.Get(player::PullWhenTired)},
        {mr::kUsagePullForCloser, r.Get(player::PullForCloser)},
        {mr::kUsageDontPitchInRelief, r.Get(player::DontPitchInRelief)},
        {mr::kUsageDontPitchAsStarter, r.Get(player::DontPitchAsStarter)},
        {mr::kUsageUseAsPinchRunner, r.Get(player::UseAsPinchRunner)},
        {mr::kUsageDontPullForLateInningDefence, r.Get(player::DontPullForLateInningDefence)},
        {mr::kUsagePullForPinchRunner, r.Get(player::PullForPinchRunner)},
        {mr::kUsageNeverPullForPinchRunner, r.Get(player::NeverPullForPinchRunner)},
        {mr::kUsageNeverPullForPinchHitter, r.Get(player::NeverPullForPinchHitter)},
    };
    for (const auto& [column, value] : named) Put(m, mr::ExportUsagePreferences, p, column, value);
    for (std::size_t k = 1; k <= 4; ++k)
      Put(m, mr::ExportStarterDontPitchPast, p, static_cast<int>(k), r.Get(player::StarterDontPitchPast, k));
    m.Set(mr::ExportDontPitchWhenBehind, i, r.Get(player::DontPitchWhenBehind));
    m.Set(mr::ExportDontPitchWhenLeading, i, r.Get(player::DontPitchWhenLeading));

    // From here on the values go to the club's lineup record, the second record of the file.
    l.Set(lu::ExportLimitVsLeftHitters, i, r.Get(player::LimitVsLeftHitters));
    l.Set(lu::ExportLimitVsRightHitters, i, r.Get(player::LimitVsRightHitters));
    // The player's own games targets are lowered into the file's ranges and kept so.
    if (r.Get(player::GamesTarget) > kGamesTargetCap) r.Set(player::GamesTarget, static_cast<std::uint8_t>(kGamesTargetCap));
    // Starts have the lower ceiling: a target of 110 stays 110 for games but becomes 100 for
    // starts.
    if (r.Get(player::GamesStartedTarget) > kGamesStartedTargetCap)
      r.Set(player::GamesStartedTarget, static_cast<std::uint8_t>(kGamesStartedTargetCap));
    // The lowering has to come before this cast: a number such as 300 narrowed to a byte first
    // would come out as 44.
    l.Set(lu::ExportGamesTarget, i, static_cast<std::uint8_t>(r.Get(player::GamesTarget)));
    l.Set(lu::ExportGamesStartedTarget, i, static_cast<std::uint8_t>(r.Get(player::GamesStartedTarget)));
    l.Set(lu::ExportAtBatsTarget, i, r.Get(player::AtBatsTarget));
    // Unlike the at-bats target, innings pass through a conversion into the form the table keeps.
    l.Set(lu::ExportInningsTarget, i, lu::ExportedInningsTarget(r.Get(player::InningsTarget)));
    l.Set(lu::ExportAlwaysActiveIfAvailable, i, r.Get(player::AlwaysActiveIfAvailable));
    l.Set(lu::ExportOnlyInEmergency, i, r.Get(player::OnlyInEmergency));
  }
  // Set once for the club, after all places have been copied.
  l.Set(lu::ExportTargetsMarker, kTargetsPresent);
}

// The name is the trimmed city, a blank and the date with leading zeros, so month 4 and day 7 give
// 04-07.
std::optional<std::string> ManagerFileName(int team, const CalendarDate& today) {
  if (team < 1 || team > records::team::kLeagueTeams) return std::nullopt;
  const std::string city = platform::Trim(league::League().teams.TeamTable[Z(team)].Get(records::team::City));
  // A city of blanks alone is empty after trimming and is refused here, as are the two dot names
  // that stand for folders.
  if (city.empty() || city == "." || city == ".." ||
      std::any_of(city.begin(), city.end(), [](char c) {
        // Without the cast an accented letter could be negative where char is signed, count as
        // less than 32, and get an ordinary city refused.
        return static_cast<unsigned char>(c) < 32 || kNotInFileNames.find(c) != std::string_view::npos;
      }))
    return std::nullopt;
  char date[16];
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", today.month, today.day, today.year);
  return city + " " + date + ".MAN";
}

// The name is settled first, then the tables are built, then both records are written. A failed
// write does not undo the tables or the lowered targets.
std::optional<std::string> ExportManager(LoadedClub shown, const CalendarDate& today) {
  const int team = shown.club;
  const std::optional<std::string> name = ManagerFileName(team, today);
  if (!name) {
    // A missing name can also come from a club number out of range, so the number is tested again
    // before it indexes the team table.
    const std::string city =
        team >= 1 && team <= records::team::kLeagueTeams
            ? platform::Trim(league::League().teams.TeamTable[Z(team)].Get(records::team::City))
            : "";
    platform::ShowMessage("The club's city \"" + city +
                              "\" cannot name a manager file: give the club a city without \\ / : * ? \" < > |.",
                          "Invalid Choice!");
    return std::nullopt;
  }
  // Done only after the name is accepted, so a refused city leaves the tables and the players'
  // targets untouched.
  BuildExportCoach(shown);
  const auto path = league::leaguefile::InFolder(league::League().folders.LeagueFolder, *name);
  platform::RecordFile file(path.host, kManagerFileRecordLength);
  const auto& teams = league::League().teams;
  // The checks stop at the first failure, so the second record is not tried after a failed first
  // one and a single message covers all three cases.
  if (!file.IsOpen() || !file.Write(1, teams.ManagerTable[Z(team)].span()) ||
      !file.Write(2, teams.LineupTable[Z(team)].span())) {
    platform::ShowMessage("The manager file " + path.windowsPath + " could not be written.", "Warning!");
    return std::nullopt;
  }
  // Closed before the box is shown, so the file is not held open while the user reads it.
  file.Close();
  league::League().MessageText = "The file " + *name + " has been saved in the folder:\r" +
                                 league::League().folders.LeagueFolder;
  platform::ShowMessage(league::League().MessageText, "Saved!");
  return path.windowsPath;
}

CalendarDate Today() {
  // The date on the user's own calendar: near midnight the universal one is another day.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The library counts months from 0 and years from 1900: tm_mon 3 with tm_year 100 gives month 4
  // of 2000.
  return {local.tm_mon + 1, local.tm_mday, local.tm_year + 1900};
}

}  // namespace halvar::rosters
