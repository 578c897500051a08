/*
 * Adds, deletes, imports and recolours whole clubs, and releases players for a new draft. Each
 * tool checks its refusals first, while nothing is backed up or changed, then hands
 * RunDestructiveTool a step that returns "" or the name of what failed. That step works in one of
 * two ways. Some tools change the league's files as bytes in ClubFiles and write them at the end;
 * others take one club after another through LoadTeam and SaveTeam in slot 1, over the shared
 * league tables. The two hold separate copies of the same records, so no tool here writes the
 * current league through both.
 */
#include "maintenance/team_tools.h"

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/kept_club_records.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/draft_log_record.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"

namespace halvar::maintenance {

namespace fs = std::filesystem;
namespace lf = league::leaguefile;
namespace tm = records::team;
namespace pl = records::player;
namespace mg = records::manager;

namespace {

// Red sits in the low byte of a colour, so 255 is pure red and 16777215 (0xFFFFFF) has all three
// bytes full.
constexpr std::int32_t kWhite = 16777215;
constexpr std::int32_t kRed = 255;
// The highest record number ImportTeams may give. It bounds the number, not the head count, so the
// records skipped for empty roster places use it up too.
constexpr int kLeaguePlayerLimit = 35000;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
fs::path LeagueHost() { return platform::ResolveCase(platform::HostPath(league::League().folders.LeagueFolder)); }

// Both conditions count: a place marked active whose city is blank is treated as free, and new or
// imported clubs may be put there. Checks that must see such a place read Active directly instead.
bool InUse(const records::TeamRecord& t) { return t.Get(tm::Active) == 1 && !platform::Trim(t.Get(tm::City)).empty(); }
// Reads the loaded league table, not the bytes of a ClubFiles, so a club just put into a ClubFiles
// is not seen here. The place is not range-checked; callers pass 1 to kLeagueTeams.
bool InUse(int place) { return InUse(league::League().teams.TeamTable[Z(place)]); }

// A folder named with its drive ("C:\...") is that folder; any other name is one of the seasons folder.
bool DrivePath(const std::string& name) { return name.size() >= 3 && name[1] == ':' && name[2] == '\\'; }
// Backslashes at the end are dropped so that both spellings of a folder give one path: "C:\Old\\"
// becomes "C:\Old". The size test stops at three characters, which keeps "C:\" whole.
std::string Folder(const std::string& name) {
  if (!DrivePath(name)) return league::SeasonsFolderPath() + name;
  std::string folder = name;
  while (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

// One league's club files as bytes: read whole, changed in memory, written
// back (inside the caller's transaction) where they changed.
struct ClubFiles {
  fs::path folder;
  struct File {
    File(std::string_view n, std::size_t l) : name(n), length(l) {}
    std::string_view name;
    std::size_t length;
    std::string before, now;
    bool present = false;
  };
  // The order here must match the enum below, whose values are used as indexes into this array.
  std::array<File, 6> files{File{tm::kFileName, tm::kRecordLength},
                            File{pl::kFileName, pl::kRecordLength},
                            File{mg::kFileName, mg::kRecordLength},
                            File{records::player_extra::kFileName, records::player_extra::kRecordLength},
                            File{records::playoff_stats::kFileName, records::playoff_stats::kRecordLength},
                            File{records::pitch_count::kFileName, records::pitch_count::kRecordLength}};
  enum { kTeams, kPlayers, kManagers, kExtra, kPlayoff, kPitchCounts };

  // A file that is not there is no failure: it keeps `present` false and empty bytes. False is
  // returned only when a file exists and could not be read, and then the later ones have not been
  // read either.
  bool Read(const fs::path& host) {
    folder = host;
    for (File& f : files) {
      const fs::path path = platform::ResolveCase(host / std::string(f.name));
      f.present = platform::FileExists(path);
      if (!f.present) continue;
      const auto bytes = lf::ReadIfPresent(path);
      if (!bytes) return false;
      f.before = f.now = *bytes;
    }
    return true;
  }
  // Only files whose bytes differ from what Read found are written, so a missing file nobody put a
  // record into stays missing. The first failure ends the loop with earlier files already written;
  // the caller must report it so that the transaction is not committed.
  bool Write() const {
    for (const File& f : files)
      if (f.now != f.before && !platform::WriteFileAtomically(platform::ResolveCase(folder / std::string(f.name)), f.now))
        return false;
    return true;
  }
  std::string& Bytes(int which) { return files[Z(which)].now; }

  // Hands out a copy taken from the bytes in memory. A change to it is lost unless PutTeam puts it
  // back, and a later Team call sees what PutTeam stored.
  records::TeamRecord Team(int place) const {
    records::TeamRecord t;
    lf::GetRecord(files[kTeams].now, tm::kRecordLength, place, t.span());
    return t;
  }
  void PutTeam(int place, const records::TeamRecord& t) { lf::PutRecord(files[kTeams].now, tm::kRecordLength, place, t.span()); }
  records::ManagerRecord Manager(int record) const {
    records::ManagerRecord m;
    lf::GetRecord(files[kManagers].now, mg::kRecordLength, record, m.span());
    return m;
  }
  // Takes plain bytes rather than a ManagerRecord because the lineup records live in the same file
  // under their own record numbers and are stored through here as well.
  void PutManager(int record, const std::span<const std::uint8_t> m) {
    lf::PutRecord(files[kManagers].now, mg::kRecordLength, record, m);
  }
  // Counted from the bytes in memory, so players added since Read are included. ImportTeams relies
  // on this to start a second club behind the first one's players.
  std::int64_t PlayerCount() const {
    return lf::CountWithSlack(files[kPlayers].now.size(), pl::kRecordLength, pl::kRecordLength / 2);
  }
};

// The daily lineups of a club's manager and lineup records emptied, the rest kept:
// months 3 to 10 in the manager record, the others in the lineup record.
void ClearDailyLineupBytes(std::span<std::uint8_t> manager, std::span<std::uint8_t> lineup) {
  // A block is months x 31 days x 10 entries x 2 bytes: 4960 bytes for eight months, 1240 for two.
  // The offsets follow on from each other (747 + 4960 = 5707; 1204 + 1240 = 2444, then 3684 and
  // 4924), so one unbroken stretch is cleared in each record.
  constexpr std::size_t kMiddle = 8 * 31 * 10 * 2, kEdge = 2 * 31 * 10 * 2;
  std::memset(manager.data() + 747, 0, kMiddle);
  std::memset(manager.data() + 5707, 0, kMiddle);
  for (std::size_t at : {1204u, 2444u, 3684u, 4924u}) std::memset(lineup.data() + at, 0, kEdge);
}

// A place's daily lineups cleared, the rest of its manager and lineup records kept.
void ClearDailyLineups(ClubFiles& files, int place) {
  records::ManagerRecord m = files.Manager(mg::ManagerRecordNumber(place));
  records::LineupRecord l;
  lf::GetRecord(files.Bytes(ClubFiles::kManagers), mg::kRecordLength, mg::LineupRecordNumber(place), l.span());
  ClearDailyLineupBytes(m.span(), l.span());
  files.PutManager(mg::ManagerRecordNumber(place), m.span());
  files.PutManager(mg::LineupRecordNumber(place), l.span());
}

// The schedule without the games that name `club`.
bool DropScheduledGames(int club) {
  // Works on the schedule file directly, since it is not one of the files ClubFiles holds. A
  // league without a schedule has nothing to drop and counts as success.
  const fs::path path = platform::HostPath(league::ScheduleFilePath());
  if (!platform::FileExists(path)) return true;
  const auto bytes = lf::ReadIfPresent(path);
  if (!bytes) return false;
  std::string kept;
  constexpr std::size_t kLength = 200;
  for (std::size_t at = 0; at < bytes->size(); at += kLength) {
    const std::string game = bytes->substr(at, kLength);
    // Bytes 0 and 1 of a game are the visitor's and the home club's places. A last piece of a
    // single byte has no home club; 0 stands in, which matches no place.
    const int visitor = static_cast<std::uint8_t>(game[0]), home = game.size() > 1 ? static_cast<std::uint8_t>(game[1]) : 0;
    if (visitor != club && home != club) kept += game;
  }
  // Games behind a dropped one move up, so their record numbers change. A schedule that never
  // names the club is not written again.
  return kept == *bytes || platform::WriteFileAtomically(path, kept);
}

// Reads the digits a text begins with: "1998 Riverton" gives 1998, "Riverton" and blank text give
// 0.
int NumericValue(const std::string& text) {
  const std::string t = platform::Trim(text);
  return t.empty() ? 0 : std::atoi(t.c_str());
}

}  // namespace

// --- blank teams ------------------------------------------------------------

std::string BlankTeamsRefusal() {
  // Looks at Active alone, so even an active place with a blank city keeps the tool from running.
  for (int t = 1; t <= tm::kLeagueTeams; ++t)
    if (league::League().teams.TeamTable[Z(t)].Get(tm::Active) == 1) return "This Tool Is Only Available For Blank Leagues.";
  return "";
}

// League 1 starts at place 1 and league 2 at 41, with ten places to a division. Two leagues of one
// division and three teams give 1, 2, 3, 41, 42, 43. Figures out of range are clamped, so 0
// divisions count as 1 and 12 teams as 10, and every place returned lies in 1 to 80.
std::vector<int> BlankTeamPlaces(const BlankTeamsLayout& layout) {
  std::vector<int> places;
  for (int l = 1; l <= std::clamp(layout.leagues, 1, 2); ++l)
    for (int d = 1; d <= std::clamp(layout.divisions, 1, 4); ++d)
      for (int t = 1; t <= std::clamp(layout.teams, 1, 10); ++t) places.push_back(40 * (l - 1) + 10 * (d - 1) + t);
  return places;
}

// Both refusals come before RunDestructiveTool, so a refused call makes no backup. The year's
// limits are themselves allowed.
ResetOutcome CreateBlankTeams(const BlankTeamsLayout& layout, std::time_t when) {
  ResetOutcome refused;
  refused.message = BlankTeamsRefusal();
  if (!refused.message.empty()) return refused;
  if (layout.year < 1880 || layout.year > 2050) {
    refused.message = "The year " + std::to_string(layout.year) + " lies outside 1880 to 2050.";
    return refused;
  }
  return RunDestructiveTool("blank-teams", when, [&]() -> std::string {
    ClubFiles files;
    if (!files.Read(LeagueHost())) return "reading the team file";
    int running = 0;
    for (int place : BlankTeamPlaces(layout)) {
      // The names count clubs, not places: with three teams in each league, the club of place 41
      // is "Team4" with the abbreviation "T4".
      ++running;
      records::TeamRecord t = files.Team(place);
      t.Set(tm::Active, 1);
      t.Set(tm::City, "Team" + std::to_string(running));
      t.Set(tm::Nickname, "Team" + std::to_string(running));
      t.Set(tm::Abbreviation, "T" + std::to_string(running));
      t.Set(tm::Year, layout.year);
      t.Set(tm::ForegroundColor, kWhite);
      std::int32_t background = 0;
      // Four draws are taken from the shared random generator for each club, in place order;
      // another number of draws would shift everything drawn afterwards. The sum serves as the
      // home background and, reversed on white, as the road lettering.
      for (int k = 0; k < 4; ++k) background += formulas::RandomNumber(32000);
      t.Set(tm::BackgroundColor, background);
      t.Set(tm::RoadForegroundColor, background);
      t.Set(tm::RoadBackgroundColor, kWhite);
      files.PutTeam(place, t);
    }
    return files.Write() ? "" : "writing the team file";
  });
}

// --- team creation ----------------------------------------------------------

DivisionRow CreateTeamsRow(int division) {
  DivisionRow row;
  const auto& rules = league::League().rules.LeagueRules;
  row.label = platform::Trim(rules.Get(records::league_rules::LeagueNames, division <= 4 ? 1 : 2)) + "-" +
              platform::Trim(rules.Get(records::league_rules::DivisionNames, Z(division)));
  int used = 0;
  // Division 3 covers places 21 to 30. Divisions 1 to 4 belong to the first league name and 5 to 8
  // to the second.
  for (int t = 10 * division - 9; t <= 10 * division; ++t) {
    if (!InUse(t)) continue;
    ++used;
    row.current += platform::Trim(league::League().teams.TeamTable[Z(t)].Get(tm::Abbreviation)) + " - ";
  }
  // The last joint loses its dash and blank, its leading blank stays.
  if (row.current.empty()) row.current = "None";
  else if (row.current.ends_with("- ")) row.current.resize(row.current.size() - 2);
  row.free = 10 - used;
  return row;
}

// `counts` is indexed by division, 1 to 8; element 0 is not read. A division that asks for more
// clubs than it has room for gets what fits, and that is not an error: the message and `created`
// tell how many were made.
ResetOutcome CreateTeams(const std::array<int, 9>& counts, std::time_t when, std::vector<int>* created) {
  std::vector<int> places;
  ResetOutcome out = RunDestructiveTool("create-teams", when, [&]() -> std::string {
    ClubFiles files;
    if (!files.Read(LeagueHost())) return "reading the club files";
    const records::TeamRecord first = files.Team(1);
    // New clubs take the season year of place 1 when a club is there and its year lies strictly
    // between 1880 and 2050; otherwise they get 2020.
    const int year = InUse(first) && first.Get(tm::Year) > 1880 && first.Get(tm::Year) < 2050 ? first.Get(tm::Year) : 2020;
    int requested = 0;
    for (int d = 1; d <= 8; ++d)
      for (int n = 0; n < counts[Z(d)]; ++n) {
        // Counted before the search for a place, so requests that find no room still use up a
        // number. If three clubs are asked of a division with one free place, the next division's
        // first club is "New Team 4".
        ++requested;
        int place = 0;
        // Runs from the top place down without stopping, so the last hit, the lowest free place,
        // is kept. It reads the bytes in memory, where a club made in the round before already
        // occupies its place.
        for (int t = 10 * d; t > 10 * d - 10; --t)
          if (!InUse(files.Team(t))) place = t;
        if (place == 0) continue;  // the division is full
        const std::string name = "New Team " + std::to_string(requested);
        records::TeamRecord t = files.Team(place);
        t.Set(tm::Active, 1);
        t.Set(tm::City, name);
        t.Set(tm::Nickname, name);
        // Numbered by place rather than by request, so two clubs made here cannot share an
        // abbreviation.
        t.Set(tm::Abbreviation, "N" + std::to_string(place));
        t.Set(tm::ManagerName, "");
        t.Set(tm::RealWins, 0);
        t.Set(tm::RealLosses, 0);
        t.Set(tm::Year, year);
        t.Set(tm::ForegroundColor, kWhite);
        t.Set(tm::RoadForegroundColor, kWhite);
        t.Set(tm::BackgroundColor, kRed);
        t.Set(tm::RoadBackgroundColor, kRed);
        // A new club has no players: a list left in the place would name other clubs' players.
        for (int r = 1; r <= tm::kRosterPlaces; ++r) t.Set(tm::RosterRecordNumbers, Z(r), 0);
        files.PutTeam(place, t);
        records::ManagerRecord m = files.Manager(mg::ManagerRecordNumber(place));
        m.Set(mg::DHRuleMarker, 99);
        m.Set(mg::TeamDHRule, 0);
        files.PutManager(mg::ManagerRecordNumber(place), m.span());
        records::LineupRecord l;
        lf::GetRecord(files.Bytes(ClubFiles::kManagers), mg::kRecordLength, mg::LineupRecordNumber(place), l.span());
        for (int k = 1; k <= records::lineup::kOpposingPitchers; ++k) {
          l.Set(records::lineup::OpposingPitchers, Z(k), 0);
          l.Set(records::lineup::LineupVsPitcher, Z(k), 0);
        }
        files.PutManager(mg::LineupRecordNumber(place), l.span());
        places.push_back(place);
      }
    return files.Write() ? "" : "writing the club files";
  });
  // Set only on success, so that after a failure the message of RunDestructiveTool stays.
  if (out.done) out.message = "Teams Created: " + std::to_string(places.size());
  // Filled after a failure too, when none of these clubs was committed; the caller must look at
  // `done` first.
  if (created) *created = places;
  return out;
}

// --- team deletion ----------------------------------------------------------

std::vector<int> DeletableTeams() {
  std::vector<int> places;
  const auto& teams = league::League().teams.TeamTable;
  for (int t = 1; t <= tm::kLeagueTeams; ++t)
    if (InUse(t) && teams[Z(t)].Get(tm::Wins) + teams[Z(t)].Get(tm::Losses) == 0) places.push_back(t);
  // Each place in turn takes any later city that sorts before it, so clubs
  // of one city may change their order.
  std::vector<std::string> cities;
  // Trimmed, so blanks around a name play no part in the order. From here on `cities` and `places`
  // must be swapped together, or a place would be listed under another club's city.
  for (int t : places) cities.push_back(platform::Trim(teams[Z(t)].Get(tm::City)));
  // With B at place 1, B at place 2 and A at place 3, A changes places with the first B and the
  // list comes out as 3, 2, 1: the two B clubs are reversed. A stable sort would give 3, 1, 2.
  for (std::size_t i = 0; i < places.size(); ++i)
    for (std::size_t j = i + 1; j < places.size(); ++j)
      if (cities[j] < cities[i]) {
        std::swap(cities[i], cities[j]);
        std::swap(places[i], places[j]);
      }
  return places;
}

// The range is tested first because the table lookup in InUse does not test it.
bool TeamPlaceInUse(int place) { return place >= 1 && place <= tm::kLeagueTeams && InUse(place); }

// Every place must be on the list of DeletableTeams, or the whole request is refused; no part of
// it is carried out. When several are wrong, the message names the last of them.
ResetOutcome DeleteTeams(const std::vector<int>& places, std::time_t when) {
  ResetOutcome refused;
  const std::vector<int> deletable = DeletableTeams();
  if (places.empty()) refused.message = "No teams selected!";
  for (int p : places)
    if (std::find(deletable.begin(), deletable.end(), p) == deletable.end())
      refused.message = "The club of place " + std::to_string(p) + " is not in use or has played games: it may not be deleted.";
  if (!refused.message.empty()) return refused;
  ResetOutcome out = RunDestructiveTool("delete-teams", when, [&]() -> std::string {
    auto& lg = league::League();
    auto& slot = league::TeamLoader();
    for (int n : places) {
      // Through the team's own load and save: every place the load brings,
      // his former players' records too, leaves the club.
      league::Game().SideTeamNumber[1] = n;
      // Brings the club and its roster into slot 1, which the next lines change and SaveTeam
      // writes back. Each club must be saved before the next load takes over the slot.
      if (!league::LoadTeam(n, 1, engine::TheGame().Today)) return "loading club " + std::to_string(n);
      for (int k = 1; k <= tm::kRosterPlaces; ++k) slot.GamePlayers[1][Z(k)].Set(pl::TeamNumber, 0);
      ClearDailyLineupBytes(lg.teams.ManagerTable[Z(n)].span(), lg.teams.LineupTable[Z(n)].span());
      if (!league::SaveTeam(n, 1)) return "saving club " + std::to_string(n);
      league::DropKeptRecordsOfClub(n);
      // The place keeps its other fields and its manager and lineup records.
      records::TeamRecord& freed = lg.teams.TeamTable[Z(n)];
      // Comes after SaveTeam and changes only the table in memory. The freed places reach the team
      // file in SaveLeagueTeams behind the loop, and the table is then read again from that file.
      league::FreeTeamRecord(freed);
      league::ZeroTeam(freed);
      if (!DropScheduledGames(n)) return "the schedule";
    }
    if (!league::SaveLeagueTeams()) return "writing the team file";
    league::LoadLeagueTeams();
    return "";
  });
  if (out.done) out.message = "Teams Deleted: " + std::to_string(places.size());
  return out;
}

// --- another league folder --------------------------------------------------

std::string ImportFolderRefusal(const std::string& name) {
  if (DrivePath(name)) {
    // The search starts behind the drive's two characters. In the other branch a colon or a
    // backslash is itself refused, since the name must stay a single folder below the seasons
    // folder.
    if (!league::IsLeagueFolderPath(name) || name.find_first_of("*?\"<>|", 2) != std::string::npos)
      return "The folder " + name + " is no folder path.";
  } else if (platform::Trim(name).empty() || name == "." || name == ".." ||
             name.find_first_of("\\/:*?\"<>|") != std::string::npos) {
    return "The folder name \"" + name + "\" must be one folder name of the seasons folder.";
  }
  const fs::path host = platform::ResolveCase(platform::HostPath(Folder(name)));
  std::error_code ec;
  // symlink_status looks at the entry itself and not at what it points to, so a link can be told
  // from a folder. A path that is not there arrives as a type other than directory and gets the
  // last message; with `ec` given, an error does not throw.
  const auto st = fs::symlink_status(host, ec);
  if (st.type() == fs::file_type::symlink) return "The folder " + name + " is a link.";
  if (st.type() != fs::file_type::directory) return "There is no league folder " + name + ".";
  return "";
}

std::string OtherLeagueRefusal(const std::string& name) {
  if (std::string why = ImportFolderRefusal(name); !why.empty()) return why;
  const fs::path host = platform::ResolveCase(platform::HostPath(Folder(name)));
  std::error_code ec;
  // Equal paths are caught by the comparison; fs::equivalent also catches one folder reached by
  // two different paths. With `ec` it answers false when it cannot look, instead of throwing.
  if (platform::ResolveCase(platform::HostPath(league::League().folders.LeagueFolder)) == host ||
      fs::equivalent(host, platform::HostPath(league::League().folders.LeagueFolder), ec))
    return "The folder " + name + " is the current league.";
  return "";
}

std::string OtherLeagueDamage(const std::string& name) { return league::OtherLeagueClubFilesDamage(Folder(name)); }

// An empty list may mean a refused folder or an unreadable team file as well as a league without
// clubs; ImportFolderRefusal tells the first case apart. The place in each entry is the one in the
// other league, as ImportTeams expects it.
std::vector<ImportableClub> ImportableTeams(const std::string& name) {
  std::vector<ImportableClub> clubs;
  if (!ImportFolderRefusal(name).empty()) return clubs;
  const auto bytes = lf::ReadIfPresent(platform::ResolveCase(platform::HostPath(Folder(name))) / std::string(tm::kFileName));
  if (!bytes) return clubs;
  for (int t = 1; t <= tm::kLeagueTeams; ++t) {
    records::TeamRecord r;
    lf::GetRecord(*bytes, tm::kRecordLength, t, r.span());
    if (!InUse(r)) continue;
    std::string text = r.Get(tm::City);
    // A city that already begins with a number is left alone. "Riverton" of 1998 is listed as
    // "1998 Riverton", while "1998 Riverton" does not become "1998 1998 Riverton".
    if (NumericValue(text) == 0) text = std::to_string(r.Get(tm::Year)) + " " + text;
    clubs.push_back({t, text, platform::Trim(r.Get(tm::Abbreviation))});
  }
  return clubs;
}

int FreeTeamPlaces() {
  int free = 0;
  for (int t = 1; t <= tm::kLeagueTeams; ++t) free += !InUse(t);
  return free;
}

// In a full league one selected club gives "You may only import 0 teams!", while an empty
// selection passes the first test and gets the second message.
std::string ImportRefusal(int selected) {
  if (selected > FreeTeamPlaces()) return "You may only import " + std::to_string(FreeTeamPlaces()) + " teams!";
  if (selected <= 0) return "No teams have been selected!";
  return "";
}

// The current league itself is accepted as the source, unlike in ImportTeamColors. That works
// because `other` and `here` are separate copies in memory: the source clubs stay as they were
// read while the copies are added.
ResetOutcome ImportTeams(const std::string& name, const std::vector<int>& places, std::time_t when,
                         std::vector<ImportedClub>* imported) {
  ResetOutcome refused;
  refused.message = ImportFolderRefusal(name);
  if (refused.message.empty()) refused.message = ImportRefusal(static_cast<int>(places.size()));
  // Records copied from a damaged file would be whole records of what is not there.
  if (refused.message.empty()) refused.message = OtherLeagueDamage(name);
  if (!refused.message.empty()) return refused;
  std::vector<ImportedClub> done;
  ResetOutcome out = RunDestructiveTool("import-teams", when, [&]() -> std::string {
    done.clear();
    ClubFiles other, here;
    if (!other.Read(platform::ResolveCase(platform::HostPath(Folder(name))))) return "reading " + name;
    if (!here.Read(LeagueHost())) return "reading the club files";
    for (int from : places) {
      const records::TeamRecord source = other.Team(from);
      // The refusals above only counted the places; whether each names a club of the other league
      // is settled here. Returning leaves before here.Write, so clubs already copied in memory
      // reach no file.
      if (from < 1 || from > tm::kLeagueTeams || !InUse(source)) return "place " + std::to_string(from) + " of " + name;
      int to = 0;
      // Ends on the lowest free place, and sees the clubs this loop has already put in. The
      // division the club had in its old league is not kept.
      for (int t = tm::kLeagueTeams; t >= 1; --t)
        if (!InUse(here.Team(t))) to = t;
      if (to == 0) return "finding a free place";
      ImportedClub club{from, to, 0, {}};
      records::TeamRecord team = source;
      const std::int64_t otherCount = other.PlayerCount();
      // Each player goes behind the league's last record at his roster place:
      // an empty place leaves its record between them unwritten (zero bytes,
      // a record of no club).
      const std::int64_t last = here.PlayerCount();
      // With 1000 players in the file, roster place 1 becomes record 1001 and place 3 becomes
      // 1003; if place 2 is empty, 1002 stays a blank record. The next club counts on from the
      // last record written.
      for (int r = 1; r <= tm::kRosterPlaces; ++r) {
        const int record = source.Get(tm::RosterRecordNumbers, Z(r));
        // Emptied before any test, so a player left behind leaves a 0 and not a record number of
        // the other league, which would name some other man here.
        team.Set(tm::RosterRecordNumbers, Z(r), 0);
        if (record <= 0) continue;
        records::PlayerRecord player;
        lf::GetRecord(other.Bytes(ClubFiles::kPlayers), pl::kRecordLength, record, player.span());
        // The player must name the club as his own. A former player, who carries the club's number
        // plus 100, fails this test too and is left behind with a note.
        if (record > otherCount || player.Get(pl::TeamNumber) != from) {
          club.notes.push_back("roster place " + std::to_string(r) + " of " + platform::Trim(source.Get(tm::City)) +
                               " names record " + std::to_string(record) + ", " +
                               (record > otherCount ? "past the player file" : "a player of another club") + "; left behind");
          continue;
        }
        const std::int64_t next = last + r;
        if (next > kLeaguePlayerLimit) return "the player file, full at " + std::to_string(kLeaguePlayerLimit) + " players";
        player.Set(pl::TeamNumber, to);
        player.Set(pl::RecordNumber, next);
        lf::PutRecord(here.Bytes(ClubFiles::kPlayers), pl::kRecordLength, next, player.span());
        // His extra and playoff records start empty, as none past a file's end
        // reads: the league's files must still reach his record, or the next
        // start-up takes them for cut ones, and a record left there from before
        // would be another man's. The pitch counts fill in as the club is saved.
        for (int f : {ClubFiles::kExtra, ClubFiles::kPlayoff}) {
          auto& mine = here.files[Z(f)];
          // A league without this file goes on without it; putting a record would create the file.
          if (!mine.present) continue;
          const std::vector<std::uint8_t> empty(mine.length, 0);
          lf::PutRecord(mine.now, mine.length, next, empty);
        }
        team.Set(tm::RosterRecordNumbers, Z(r), next);
        ++club.players;
      }
      here.PutTeam(to, team);
      here.PutManager(mg::ManagerRecordNumber(to), other.Manager(mg::ManagerRecordNumber(from)).span());
      records::LineupRecord lineup;
      lf::GetRecord(other.Bytes(ClubFiles::kManagers), mg::kRecordLength, mg::LineupRecordNumber(from), lineup.span());
      // These entries belong to the opponents of the other league, so they start empty here; the
      // rest of the lineup record is copied as it is.
      for (int k = 1; k <= records::lineup::kOpposingPitchers; ++k) {
        lineup.Set(records::lineup::OpposingPitchers, Z(k), 0);
        lineup.Set(records::lineup::LineupVsPitcher, Z(k), 0);
      }
      here.PutManager(mg::LineupRecordNumber(to), lineup.span());
      done.push_back(club);
    }
    return here.Write() ? "" : "writing the club files";
  });
  // After a failure this may list clubs that were never committed, so `done` decides whether it
  // counts.
  if (imported) *imported = done;
  return out;
}

ResetOutcome ImportTeamColors(const std::string& name, std::time_t when, std::vector<int>* matched) {
  ResetOutcome refused;
  refused.message = OtherLeagueRefusal(name);
  if (!refused.message.empty()) return refused;
  std::vector<int> took;
  ResetOutcome out = RunDestructiveTool("import-colors", when, [&]() -> std::string {
    took.clear();
    ClubFiles other;
    if (!other.Read(platform::ResolveCase(platform::HostPath(Folder(name))))) return "reading " + name;
    auto& teams = league::League().teams;
    for (int n = 1; n <= tm::kLeagueTeams; ++n) {
      // Tests Active alone, so a club with a blank city is loaded and saved as well.
      if (teams.TeamTable[Z(n)].Get(tm::Active) != 1) continue;
      // Every club in use goes through its own load and save, a match or not:
      // the load's repairs and the save's marks are kept as for any club saved.
      league::Game().SideTeamNumber[1] = n;
      if (!league::LoadTeam(n, 1, engine::TheGame().Today)) return "loading club " + std::to_string(n);
      records::TeamRecord& mine = teams.TeamTable[Z(n)];
      records::ManagerRecord& manager = teams.ManagerTable[Z(n)];
      bool any = false;
      // Does not stop at the first match: when several clubs of the other league share the city,
      // the one at the highest place gives the final values. `mine` and `manager` refer to the
      // league's own tables, so this must happen between the load and the save.
      for (int j = 1; j <= tm::kLeagueTeams; ++j) {
        const records::TeamRecord theirs = other.Team(j);
        if (theirs.Get(tm::Active) != 1 || platform::Trim(theirs.Get(tm::City)) != platform::Trim(mine.Get(tm::City))) continue;
        any = true;
        mine.Set(tm::Nickname, theirs.Get(tm::Nickname));
        mine.Set(tm::Abbreviation, theirs.Get(tm::Abbreviation));
        mine.Set(tm::RoadBackgroundColor, theirs.Get(tm::RoadBackgroundColor));
        mine.Set(tm::RoadForegroundColor, theirs.Get(tm::RoadForegroundColor));
        mine.Set(tm::BackgroundColor, theirs.Get(tm::BackgroundColor));
        mine.Set(tm::ForegroundColor, theirs.Get(tm::ForegroundColor));
        mine.Set(tm::LogoName, theirs.Get(tm::LogoName));
        manager.Set(mg::ThirdColor, other.Manager(mg::ManagerRecordNumber(j)).Get(mg::ThirdColor));
      }
      // One entry for each club of this league, however many clubs of the other league matched it.
      if (any) took.push_back(n);
      league::Game().SideTeamNumber[1] = n;
      if (!league::SaveTeam(n, 1)) return "saving club " + std::to_string(n);
      league::DropKeptRecordsOfClub(n);
    }
    return "";
  });
  if (matched) *matched = took;
  return out;
}

// --- the draft tools ------------------------------------------------------------

std::string DraftToolsRefusal(const DraftToolOptions& o) {
  return o.releaseAll || o.deleteAll ? "" : "You must select at least one option!";
}

// The two options may be combined, and then the release must run first: it finds players by clubs
// whose Active is 1 and takes abbreviations from them, and the deletion wipes both.
ResetOutcome RunDraftTools(const DraftToolOptions& o, std::time_t when, int* released) {
  ResetOutcome refused;
  refused.message = DraftToolsRefusal(o);
  if (!refused.message.empty()) return refused;
  int sent = 0;
  ResetOutcome out = RunDestructiveTool("draft-tools", when, [&]() -> std::string {
    sent = 0;
    ClubFiles files;
    if (!files.Read(LeagueHost())) return "reading the club files";
    if (o.releaseAll) {
      // The fields a player's old club gave him: depth charts, usage marks and the like.
      struct Span {
        std::size_t from, to;
      };
      constexpr Span kCleared[] = {{296, 315}, {971, 977}, {983, 1009}, {1031, 1032}, {1077, 1081}, {1163, 1165}};
      // The release rewrites records in place, so the count holds for the whole loop.
      const std::int64_t count = files.PlayerCount();
      std::string& players = files.Bytes(ClubFiles::kPlayers);
      records::PlayerRecord p;
      for (std::int64_t r = 1; r <= count; ++r) {
        lf::GetRecord(players, pl::kRecordLength, r, p.span());
        const int club = p.Get(pl::TeamNumber);
        // An active entry releases its players even with its city blank.
        if (club < 1 || club > tm::kLeagueTeams || files.Team(club).Get(tm::Active) != 1) continue;
        // A player who already has a marked original team keeps it; otherwise the club releasing
        // him is recorded. It has to be done before his team number changes, while his club is
        // still known.
        if (platform::Trim(p.Get(pl::OriginalTeam)).empty() || p.Get(pl::OriginalTeamMark) != 99) {
          p.Set(pl::OriginalTeamMark, 99);
          p.Set(pl::OriginalTeam, platform::Trim(files.Team(club).Get(tm::Abbreviation)));
        }
        p.Set(pl::TeamNumber, tm::kFreeAgentTeam);
        // Both ends of a span are included: 296 to 315 is 315 - 296 + 1 = 20 bytes, counted from 0
        // at the start of the record.
        for (const Span s : kCleared) std::memset(p.span().data() + s.from, 0, s.to - s.from + 1);
        lf::PutRecord(players, pl::kRecordLength, r, p.span());
        ++sent;
      }
      for (int t = 1; t <= tm::kLeagueTeams; ++t) {
        records::TeamRecord club = files.Team(t);
        // Goes by the city and not by Active, so a place that still has a name has its roster
        // emptied even when it is not active.
        if (platform::RTrim(club.Get(tm::City)).empty()) continue;
        for (int k = 1; k <= tm::kRosterPlaces; ++k) club.Set(tm::RosterRecordNumbers, Z(k), 0);
        files.PutTeam(t, club);
        ClearDailyLineups(files, t);
      }
      const fs::path logPath = platform::ResolveCase(LeagueHost() / std::string(records::draft_log::kFileName));
      // The draft log is not among the files of ClubFiles, so it is read and written here, in the
      // same transaction. Only the drafted players are cleared; the draft order and the rest of
      // the record stay.
      if (platform::FileExists(logPath)) {
        const auto bytes = lf::ReadIfPresent(logPath);
        if (!bytes) return "reading the draft log";
        records::DraftLogRecord log;
        lf::GetRecord(*bytes, records::draft_log::kRecordLength, 1, log.span());
        for (int round = 1; round <= records::draft_log::kRounds; ++round)
          for (int pick = 1; pick <= records::draft_log::kPicks; ++pick) log.Set(records::draft_log::DraftedPlayer(round, pick), 0);
        std::string after = *bytes;
        lf::PutRecord(after, records::draft_log::kRecordLength, 1, log.span());
        if (after != *bytes && !platform::WriteFileAtomically(logPath, after)) return "writing the draft log";
      }
    }
    if (o.deleteAll) {
      for (int t = 1; t <= tm::kLeagueTeams; ++t) {
        // The place keeps its other fields: year, league, road colours, logo, real figures.
        records::TeamRecord freed = files.Team(t);
        league::FreeTeamRecord(freed);
        // Set after FreeTeamRecord so that this value is the one that stays. Any value but 1 makes
        // the place count as free.
        freed.Set(tm::Active, 99);
        freed.Set(tm::RealWins, 0);
        freed.Set(tm::RealLosses, 0);
        freed.Set(tm::BackgroundColor, kRed);
        freed.Set(tm::ForegroundColor, kWhite);
        freed.Set(tm::ParkNumber, 0);
        league::ZeroTeam(freed);
        files.PutTeam(t, freed);
      }
      // No manager or lineup record is left; a file not there is made empty.
      files.Bytes(ClubFiles::kManagers).clear();
      // Write passes over a file whose bytes did not change, and a missing file was read as empty,
      // so clearing it changes nothing. Creating it therefore has to happen here.
      const fs::path managers = platform::ResolveCase(LeagueHost() / std::string(mg::kFileName));
      if (!platform::FileExists(managers) && !platform::WriteFileAtomically(managers, "")) return "emptying the manager file";
      // Unlike the manager file, a missing schedule is left missing.
      const fs::path schedule = platform::HostPath(league::ScheduleFilePath());
      if (platform::FileExists(schedule) && !platform::WriteFileAtomically(schedule, "")) return "emptying the schedule";
    }
    return files.Write() ? "" : "writing the club files";
  });
  // Counts the players released in memory, so it means something only when `done` is true; it is 0
  // when only the deletion was asked for.
  if (released) *released = sent;
  return out;
}

}  // namespace halvar::maintenance
