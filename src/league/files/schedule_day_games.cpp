// Day and night flags for schedules that have none: whole-league defaults for old
// or mixed-season leagues, else the historical day games of the day-game list.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/schedule_internal.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/schedule_convert_record.h"

namespace halvar::league::schedule_detail {
namespace sg = records::schedule_game;
namespace sc = records::schedule_convert;
using records::ScheduleConvertRecord;
using records::ScheduleGameRecord;

namespace {

// Placeholder code for inactive teams and for those the tables below give no list code.
constexpr const char* kNoCode = "-----";

ScheduleGameRecord& Game(int n) { return League().schedule.ScheduleTable[static_cast<std::size_t>(n)]; }

// The comparison is exact: a blank, a lower-case "d" or any other text counts as no flag, and one
// such game is enough for `FlagsMissing` to report the whole schedule.
bool HasValidFlag(const ScheduleGameRecord& g) {
  std::string f = g.Get(sg::DayNight);
  return f == "D" || f == "N";
}

// An all-night schedule is believed only once a game has been played. With 50 unplayed games all
// "N" this returns true; with one of them at status "P" it returns false. An empty schedule would
// also give true, which is why the caller tests the count first.
bool FlagsMissing() {
  int count = League().schedule.ScheduleCount;
  bool anyPlayed = false, anyDayGame = false;
  for (int i = 1; i <= count; ++i) {
    const ScheduleGameRecord& g = Game(i);
    if (!HasValidFlag(g)) return true;
    if (g.Get(sg::Status) == "P") anyPlayed = true;
    if (g.Get(sg::DayNight) == "D") anyDayGame = true;
  }
  // An unplayed schedule without a single day game was never given its flags.
  return !anyPlayed && !anyDayGame;
}

// Compares every active team's year with that of the highest-numbered active one. One reference
// team is enough, since two differing years cannot both equal it.
bool MixedYearLeague() {
  int last = 0;
  for (int t = 80; t >= 1; --t) {
    if (TeamActive(t)) {
      last = t;
      break;
    }
  }
  if (last == 0) return false;
  for (int t = 1; t <= 80; ++t) {
    if (TeamActive(t) && TeamYear(t) != TeamYear(last)) return true;
  }
  return false;
}

// Stored abbreviations and list codes both pass through here, so padding and letter case cannot
// spoil a comparison.
std::string Code(std::string_view text) { return platform::UCase(platform::Trim(text)); }

// The day-game list's code of a league team whose own abbreviation is not in the list.
std::string ListCodeOf(int team) {
  // Taken once, before any renaming, and tested from top to bottom: the first group that holds the
  // abbreviation decides.
  std::string abbreviation = Code(TeamAbbreviation(team));
  int year = TeamYear(team);
  auto is = [&](std::initializer_list<const char*> names) {
    for (const char* n : names) {
      if (abbreviation == n) return true;
    }
    return false;
  };
  // Unlike a plain return, this also changes the abbreviation in the team table, so the rest of
  // the program sees the new one. Nothing is written to disk here.
  auto renamed = [&](const char* code) {
    SetTeamAbbreviation(team, code);
    return std::string(code);
  };
  // One abbreviation stands for different clubs over time, so the year picks the code: 1955 gives
  // "WS1", 1970 gives "WS2".
  if (is({"WAS", "WSH"})) {
    if (year < 1962) return "WS1";
    if (year >= 1963 && year <= 1974) return "WS2";
    return kNoCode;
  }
  if (is({"CHC"})) return "CHN";
  if (is({"NYN"})) return year < 1960 ? "NY1" : kNoCode;
  if (is({"BRK"})) return "BRO";
  if (is({"NYG"})) return "NY1";
  if (is({"CWS", "CWA", "CHW", "CWX"})) return renamed("CHA");
  if (is({"NYY"})) return "NYA";
  if (is({"STB", "SLB"})) return "SLA";
  if (is({"BSB", "BON"})) return "BSN";
  if (is({"PBJ", "PHN", "PHP"})) return renamed("PHI");
  if (is({"STL", "SLC"})) return "SLN";
  if (is({"SD"})) return "SDL";
  if (is({"SF", "SFG"})) return "SFN";
  if (is({"LAA"})) return "ANA";
  if (is({"KC"})) return "KCA";
  if (is({"TB"})) return "TBA";
  if (is({"MBR"})) return "MLN";
  if (is({"BSR", "BRS", "BOA"})) return renamed("BOS");
  if (is({"FLA"})) return "FLN";
  if (is({"NYM"})) return "NYN";
  // Reached only when the stretch of the list in use has no "KCA" of its own, because
  // `ApplyDayGameList` tries the abbreviation as it stands first.
  if (is({"KCA"})) return "KC1";
  if (is({"LAD"})) return "LAN";
  if (is({"WSA"})) return "WS2";
  if (is({"SEP"})) return "SE1";
  // The abbreviation alone does not settle the club, so the team number does: team 12 becomes
  // "LAN", team 52 gets the placeholder.
  if (is({"LA"})) return team <= 40 ? "LAN" : kNoCode;
  return kNoCode;
}

// Marks the day games of the list's season; false when the list could not be read.
bool ApplyDayGameList() {
  leaguefile::FilePath file = leaguefile::InFolder(League().folders.ProgramFolder, kDayGameListFileName);
  auto contents = leaguefile::ReadIfPresent(file.host);
  if (!contents) {
    leaguefile::Report("The day-game list " + file.windowsPath +
                       " could not be read. The schedule's day and night games have been left as they are.");
    return false;
  }
  // The slack of half a record lets a last record cut short still count when at least about half
  // of it is there. Bytes past `kMaxRecords` records are ignored.
  std::int64_t count = leaguefile::CountWithSlack(contents->size(), sc::kRecordLength, sc::kRecordLength / 2);
  if (count > static_cast<std::int64_t>(sc::kMaxRecords)) count = sc::kMaxRecords;
  std::vector<ScheduleConvertRecord> list(static_cast<std::size_t>(count));
  for (std::int64_t i = 0; i < count; ++i) leaguefile::GetRecord(*contents, sc::kRecordLength, i + 1, list[i].span());

  // The season's stretch of the list; a season the list does not hold takes the
  // whole list, so a club's usual day dates still count.
  int year = TeamYear(1);
  // `first` equal to the list's size means no record of the season has been found yet. The stretch
  // is half-open and runs from the season's first record to its last: matches at indexes 100 and
  // 250 give 100 to 251. It relies on a season's records lying together, as anything between the
  // two is taken in too.
  std::size_t first = list.size(), end = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].Get(sc::Year) != year) continue;
    if (first == list.size()) first = i;
    end = i + 1;
  }
  if (first == list.size()) first = 0, end = list.size();

  std::unordered_set<std::string> listed;
  for (std::size_t i = first; i < end; ++i) {
    listed.insert(Code(list[i].Get(sc::VisitorCode)));
    listed.insert(Code(list[i].Get(sc::HomeCode)));
  }
  // Indexed by the team number stored in a game, which fits one byte, so 256 entries cover every
  // value. Number 0, those above 80 and inactive teams keep the placeholder.
  std::vector<std::string> codes(256, kNoCode);
  for (int t = 1; t <= 80; ++t) {
    if (!TeamActive(t)) continue;
    std::string code = Code(TeamAbbreviation(t));
    // A team's own abbreviation wins when the list uses it; the alias table, with its possible
    // renaming, is only the fallback.
    codes[static_cast<std::size_t>(t)] = listed.count(code) ? code : ListCodeOf(t);
  }

  // The list's games by date and game of the day.
  std::unordered_map<std::uint32_t, std::vector<std::size_t>> byDate;
  // Each part has its own byte: month 4, day 15, game 1 gives 4 x 65536 + 15 x 256 + 1 = 265985.
  // The game of the day is part of the key, so one half of a doubleheader can be a day game
  // without the other.
  auto dateKey = [](int month, int day, int gameOfDay) {
    return (static_cast<std::uint32_t>(month) << 16) | (static_cast<std::uint32_t>(day) << 8) |
           static_cast<std::uint32_t>(gameOfDay);
  };
  for (std::size_t i = first; i < end; ++i) {
    byDate[dateKey(list[i].Get(sc::Month), list[i].Get(sc::Day), list[i].Get(sc::GameOfDay))].push_back(i);
  }

  int games = League().schedule.ScheduleCount;
  for (int i = 1; i <= games; ++i) {
    ScheduleGameRecord& g = Game(i);
    // Night is the default, and the list can only turn a game to "D". A valid flag already there
    // is never changed from day to night.
    if (!HasValidFlag(g)) g.Set(sg::DayNight, "N");
    auto it = byDate.find(dateKey(g.Get(sg::Month), g.Get(sg::Day), g.Get(sg::GameOfDay)));
    if (it == byDate.end()) continue;
    const std::string& visitor = codes[g.Get(sg::VisitorTeam)];
    const std::string& home = codes[g.Get(sg::HomeTeam)];
    for (std::size_t r : it->second) {
      if (Code(list[r].Get(sc::VisitorCode)) == visitor && Code(list[r].Get(sc::HomeCode)) == home) {
        g.Set(sg::DayNight, "D");
      }
      // Chicago's old home games were all played by day.
      if (home == "CHN" && g.Get(sg::Year) <= 1987) g.Set(sg::DayNight, "D");
    }
  }
  return true;
}

}  // namespace

void SetMissingDayNightFlags() {
  if (League().schedule.ScheduleCount == 0 || !FlagsMissing()) return;
  int count = League().schedule.ScheduleCount;
  bool early = TeamYear(1) <= 1934;
  // Both whole-league defaults overwrite every flag, valid ones included. The early test decides
  // the value, so a mixed league whose team 1 is from 1930 is set to "D" throughout.
  if (early || MixedYearLeague()) {
    for (int i = 1; i <= count; ++i) Game(i).Set(sg::DayNight, early ? "D" : "N");
    return;
  }
  platform::CurrentDialogs().SetBusy(true);
  // If the list cannot be read, the flags stay as they were. An unplayed schedule in which no game
  // is turned to "D" stays all night, so `FlagsMissing` picks it out again at the next load.
  ApplyDayGameList();
  platform::CurrentDialogs().SetBusy(false);
}

}  // namespace halvar::league::schedule_detail
