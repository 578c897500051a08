/*
 * Packs chosen files of the current league's folder into one zip in that same folder.
 * ZipMemberNames turns the choices into an ordered list of names, taking the box and film names of
 * marked games from ZipGames, and ZipLeague reads those files into memory, writes them to a
 * ".part" file and renames it. The folder, clubs, schedule and scores come from the shared state
 * behind league::League(), so the league must be loaded first. ZipLeague uses its file name as
 * given: a typed name goes through ZipNameRefusal and then ZipFileName before it.
 */
#include "maintenance/league_zip.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/game_score_record.h"
#include "records/team_record.h"

namespace halvar::maintenance {

namespace {

namespace fs = std::filesystem;
namespace gsr = records::game_score;
namespace sg = records::schedule_game;
namespace tm = records::team;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// A team number outside the table gives "", so a film name can still be formed for such a game.
std::string City(int team) {
  if (team < 0 || team >= tm::kTableTeams) return "";
  return platform::Trim(league::League().teams.TeamTable[Z(team)].Get(tm::City));
}

std::string Two(int n) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", n);
  return text;
}

fs::path LeagueHost() { return platform::HostPath(league::League().folders.LeagueFolder); }

// The league's own month name wins when it is filled in, else the English short form is used. The
// range is tested before the index, so month 0 or 13 gives "" without touching either table.
std::string MonthName(int month) {
  static const char* kMonths[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const auto& names = league::League().names.MonthNames;
  if (month >= 1 && month <= 12 && !names[Z(month)].empty()) return names[Z(month)];
  return month >= 1 && month <= 12 ? kMonths[month] : "";
}

// The active clubs' logo files, 1 to 80 in order; a name with nothing before
// its extension is no logo.
std::vector<std::string> LogoNames() {
  std::vector<std::string> names;
  for (int t = 1; t <= tm::kLeagueTeams; ++t) {
    const auto& team = league::League().teams.TeamTable[Z(t)];
    if (team.Get(tm::Active) != 1) continue;
    const std::string logo = platform::RTrim(platform::FieldText(team.Get(tm::LogoName)));
    if (!logo.empty() && logo.front() != '.') names.push_back(logo);
  }
  return names;
}

}  // namespace

// The date stands twice, padded and then plain: month 7, day 4 gives "0704 Jul 4". A league with
// its own month names gets those in the file name too. Any game of the day above 1 gets the same
// "-2".
std::string FilmFileName(int month, int day, const std::string& visitorCity, const std::string& homeCity, int gameOfDay) {
  return Two(month) + Two(day) + " " + MonthName(month) + " " + std::to_string(day) + " " + platform::Trim(visitorCity) +
         " at " + platform::Trim(homeCity) + (gameOfDay > 1 ? "-2" : "") + ".flm";
}

std::vector<ZipGame> ZipGames() {
  const auto& s = league::League().schedule;
  // Entry 0 of the table is not a game, so a table of 101 entries holds at most 100. A larger
  // stored count is cut to that, which keeps the loop inside the table.
  const int count = std::min<int>(s.ScoresCount, static_cast<int>(s.ScoresTable.size()) - 1);
  std::vector<ZipGame> games;
  for (int n = count; n >= 1; --n) {
    const auto& g = s.ScoresTable[Z(n)];
    const int v = g.Get(gsr::VisitorTeam), h = g.Get(gsr::HomeTeam);
    ZipGame z;
    // The entry number, not the grid row, identifies a game: with 50 games the first row carries
    // number 50. ZipChoices::markedGames holds these numbers.
    z.number = n;
    z.scoreLine = platform::RTrim(league::League().teams.TeamTable[Z(v)].Get(tm::City)) + " " +
                  std::to_string(g.Get(gsr::TeamTotals, sg::kVisitorRuns)) + "  " +
                  platform::RTrim(league::League().teams.TeamTable[Z(h)].Get(tm::City)) + " " +
                  std::to_string(g.Get(gsr::TeamTotals, sg::kHomeRuns)) + " ";
    z.date = std::to_string(g.Get(gsr::Month)) + "/" + std::to_string(g.Get(gsr::Day)) + "/" +
             std::to_string(g.Get(gsr::Year));
    z.played = platform::RTrim(g.Get(gsr::PostedDate));
    std::string box = platform::FieldText(g.Get(gsr::BoxFileName));
    // The extension is added only when it is lacking in any letter case: "BOX123" becomes
    // "BOX123.BOX", and "box123.box" stays as it is.
    if (platform::UCase(platform::Right(box, 4)) != ".BOX") box += ".BOX";
    z.boxFile = box;
    z.filmFile = FilmFileName(g.Get(gsr::Month), g.Get(gsr::Day), City(v), City(h), g.Get(gsr::GameOfDay));
    games.push_back(std::move(z));
  }
  return games;
}

std::string ProposedZipName(const std::string& leagueName, std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char date[40];
  // tm_mon counts from 0 and tm_year from 1900, so July 4, 2021 arrives as 6, 4 and 121 and is
  // written "07-04-2021".
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  // "BB" marks a league package for the season installation's list.
  return "BB" + platform::Trim(leagueName) + "-LeagueFile-" + date + ".zip";
}

// Only full steps of 25 are offered: 60 games give 25 and 50, and fewer than 25 give an empty
// list.
std::vector<int> MostRecentCounts(int games) {
  std::vector<int> counts;
  for (int n = 25; n <= games && n <= 100000; n += 25) counts.push_back(n);
  return counts;
}

// The list is only what should be packed. It may repeat a name or hold one the folder lacks;
// ZipLeague sorts out both.
std::vector<std::string> ZipMemberNames(const ZipChoices& c) {
  std::vector<std::string> names;
  if (c.players)
    for (const char* n : {"BBPLAYER", "BBPLAYER2", "BBPLAYER-Playoff", "Teamdata", "BBSCORES", "BBWL", "BBnews",
                          "BBPitchCounts", "BBInjuryHistory.txt", "BbTop", "BbLeaders"})
      names.push_back(n);
  if (c.schedule) names.push_back(league::League().schedule.ScheduleFileName);
  if (c.managers) {
    names.push_back("BBManager");
    std::vector<std::string> managerFiles;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(LeagueHost(), ec)) {
      if (!e.is_regular_file(ec)) continue;
      const std::string ext = platform::UCase(e.path().extension().string());
      // Testing only the start of the extension takes ".man" as well as longer forms such as
      // ".MAN2".
      if (ext.starts_with(".MAN")) managerFiles.push_back(e.path().filename().string());
    }
    // A directory is walked in no set order, so sorting is what gives the zip a steady member
    // order.
    std::sort(managerFiles.begin(), managerFiles.end(),
              [](const std::string& a, const std::string& b) { return platform::UCase(a) < platform::UCase(b); });
    names.insert(names.end(), managerFiles.begin(), managerFiles.end());
  }
  names.push_back("BBPLAYOFFS");
  names.push_back("DRAFTLOG");
  if (c.rules) names.push_back("BBRULES");
  if (c.records) names.push_back("BBRECORDS");
  if (c.addressBook) names.push_back("BBADDRESSBOOK");
  if (c.boxScores) {
    const auto games = ZipGames();
    for (int number : c.markedGames) {
      // Marked games are found by entry number, and their files follow the order of the marks. A
      // number that matches no current game is passed over.
      const auto it = std::find_if(games.begin(), games.end(), [&](const ZipGame& g) { return g.number == number; });
      if (it == games.end()) continue;
      names.push_back(it->boxFile);
      names.push_back(it->filmFile);
    }
  }
  if (c.logos)
    for (const std::string& logo : LogoNames()) names.push_back(logo);
  return names;
}

// The name is later joined to the league folder, so anything that could lead out of it is refused.
// The ".." test looks anywhere in the name, so "a..b" is refused as well.
std::string ZipNameRefusal(const std::string& typed) {
  const std::string name = platform::Trim(typed);
  if (name.empty()) return "You must specify a zip file!";
  if (name.find_first_of("\\/:") != std::string::npos || name.find("..") != std::string::npos || name == ".")
    return "The zip file name '" + name + "' must be one file name in the league folder (no folder, no \"..\")!";
  return "";
}

// "Spring" becomes "Spring.zip", while "Spring.ZIP" is kept. An empty name would become ".zip",
// which is why ZipNameRefusal has to come first.
std::string ZipFileName(const std::string& typed) {
  std::string name = platform::Trim(typed);
  if (platform::UCase(platform::Right(name, 4)) != ".ZIP") name += ".zip";
  return name;
}

// Pass the name as ZipFileName returns it, since no extension is added here.
bool ZipExists(const std::string& fileName) { return platform::FileExists(LeagueHost() / fileName); }

ZipOutcome ZipLeague(const ZipChoices& choices, const std::string& fileName, bool replace, std::time_t now) {
  ZipOutcome out;
  const std::string folder = league::League().folders.LeagueFolder;
  out.path = folder + fileName;
  const fs::path target = LeagueHost() / fileName;
  // Tested before any file is read, so declining to replace costs nothing and leaves the old zip
  // untouched.
  if (!replace && platform::FileExists(target)) {
    out.message = "The file '" + fileName + "' is already in the folder " + folder + "; it was left as it was.";
    return out;
  }
  std::vector<platform::ZipMember> members;
  std::vector<std::string> seen;
  for (const std::string& name : ZipMemberNames(choices)) {
    // Two clubs may share one logo file. The first mention keeps its place and later ones are
    // dropped, so the zip does not hold the same member twice.
    if (std::find(seen.begin(), seen.end(), name) != seen.end()) continue;
    seen.push_back(name);
    // Every name is the league folder's: a logo kept only elsewhere is not packed.
    const fs::path file = LeagueHost() / name;
    // A file that is there but cannot be read ends up in the missing list just like an absent one,
    // and the packing goes on.
    const auto bytes = platform::FileExists(file) ? platform::ReadWholeFile(file) : std::nullopt;
    if (!bytes) {
      out.missing.push_back(name);
      continue;
    }
    members.push_back({name, *bytes});
  }
  // Written whole beside, then put in place: a failed run leaves any earlier zip as it was.
  const fs::path part = LeagueHost() / (fileName + ".part");
  std::string error;
  if (!platform::ZipMembers(part, members, static_cast<std::int64_t>(now), &error)) {
    std::error_code ec;
    fs::remove(part, ec);
    out.message = "The file '" + fileName + "' could not be written in the folder " + folder +
                  (error.empty() ? "" : ": " + error) + ".";
    return out;
  }
  std::error_code ec;
  // Both names lie in the same folder, so this is a plain rename, and it takes the place of an
  // earlier zip allowed by `replace`.
  fs::rename(part, target, ec);
  if (ec) {
    // The error code is reused here, which loses nothing, as the message does not quote it.
    fs::remove(part, ec);
    out.message = "The file '" + fileName + "' could not be put in place in the folder " + folder + ".";
    return out;
  }
  out.written = true;
  // A file the folder lacks (a film never recorded, a logo) is left out without a word.
  out.message = "The file '" + fileName + "' has been saved in the folder " + folder;
  return out;
}

}  // namespace halvar::maintenance
