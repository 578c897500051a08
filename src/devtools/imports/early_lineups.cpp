/*
 * Puts a season's batting orders from a lineup file into the clubs' daily lineups and writes the
 * as-played schedule that goes with them. The rows are read and checked before the commit starts.
 * Inside it, player names and club abbreviations are repaired first, because players and clubs are
 * then matched by text. Each club is loaded, filled and saved in turn through side 1 of the shared
 * league state, and the schedule and the rules that point to it come last.
 */
#include "devtools/imports/early_lineups.h"

#include <cctype>
#include <cmath>
#include <set>

#include "devtools/csv_reader.h"
#include "devtools/devtool_tools.h"
#include "devtools/imports/club_codes.h"
#include "devtools/imports/import_input.h"
#include "devtools/imports/season_schedules.h"
#include "engine/core/game_state.h"
#include "league/corrections/corrections.h"
#include "league/corrections/list_files.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::devtools::imports {

namespace pr = records::player;
namespace tm = records::team;

std::string LineupsFolder = kDefaultLineupsFolder;

namespace {

// A state reset returns the folder to its default, so a folder set earlier does not carry over.
const platform::StateResetRegistrar kStateReset{"lineups folder", [] { LineupsFolder = kDefaultLineupsFolder; }};

// Tried for a code no club carries itself.
const CodeTable kFallback = {{"NYA", "NYY"}, {"WS1", "WAS"}, {"CHA", "CHW"}, {"CHN", "CHC"},
                             {"SLA", "SLB"}, {"NY1", "NYG"}, {"CHW", "CWS"}, {"SLN", "STL"}};

// Empty text does not count as digits. The cast is needed because isdigit is undefined for a
// negative char.
bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The common form for comparing codes: trimmed and in upper case, so " nya" and "NYA" are equal.
std::string Key(std::string_view text) { return platform::UCase(platform::Trim(text)); }

records::TeamRecord& Club(int n) { return league::League().teams.TeamTable[static_cast<std::size_t>(n)]; }

// The abbreviation repairs every club of the season takes.
void RepairAbbreviation(int t) {
  const std::string a = Key(Club(t).Get(tm::Abbreviation));
  std::string to = a == "STB" ? "SLB" : a == "PHP" ? "PHI" : a == "BSB" ? "BSN" : a == "SLN" ? "STL" : a;
  // The city overrules the abbreviation: a Chicago club numbered 41 or higher becomes CHA and a
  // lower one CHN, whatever code it had.
  if (platform::Trim(Club(t).Get(tm::City)).starts_with("Chicago")) to = t >= 41 ? "CHA" : "CHN";
  // The comparison is with the trimmed, upper-case form, so an abbreviation that differs only in
  // case or blanks is not rewritten.
  if (to != a) Club(t).Set(tm::Abbreviation, to);
}

// Zeroes the whole grids of players and positions, which are spread over the manager and the
// lineup record. Without this, dates the lineup file does not mention would keep their earlier
// lineups.
void ClearDaily(int t) {
  // Works on the raw bytes from the grid's offset over its full width, so every date, slot and
  // game is cleared without going through them one by one.
  auto zero = [](auto& record, const auto& grid) {
    std::fill_n(record.bytes.begin() + static_cast<std::ptrdiff_t>(grid.offset), grid.kWidth, std::uint8_t{0});
  };
  auto& teams = league::League().teams;
  zero(teams.ManagerTable[static_cast<std::size_t>(t)], records::manager::DailyLineupPlayers);
  zero(teams.ManagerTable[static_cast<std::size_t>(t)], records::manager::DailyLineupPositions);
  auto& lineup = teams.LineupTable[static_cast<std::size_t>(t)];
  zero(lineup, records::lineup::EarlyDailyLineupPlayers);
  zero(lineup, records::lineup::EarlyDailyLineupPositions);
  zero(lineup, records::lineup::LateDailyLineupPlayers);
  zero(lineup, records::lineup::LateDailyLineupPositions);
}

// Loads the club on side 1, the side whose players the tool searches and SaveClub saves. Only one
// club can be worked on at a time: it must be saved before the next is loaded.
bool LoadClub(int t, std::string* problem) {
  league::Game().SideTeamNumber[1] = t;
  if (league::LoadTeam(t, 1, engine::TheGame().Today)) return true;
  *problem = "The club " + std::to_string(t) + " could not be loaded. " + league::League().MessageText;
  return false;
}

bool SaveClub(int t, std::string* problem) {
  if (league::SaveTeam(t, 1)) return true;
  *problem = "The club " + std::to_string(t) + " could not be saved. " + league::League().MessageText;
  return false;
}

// The built-in name corrections over every record of the player file.
bool CorrectPlayerNames(std::string* problem) {
  const auto file = league::leaguefile::InLeagueFolder(pr::kFileName);
  auto image = platform::ReadWholeFile(file.host);
  if (!image) {
    *problem = "The player file " + file.windowsPath + " could not be read.";
    return false;
  }
  const auto count = static_cast<std::size_t>(pr::RecordCount(image->size()));
  // One element more than there are records, so that index n is record n; element 0 stays blank.
  std::vector<records::PlayerRecord> players(count + 1);
  for (std::size_t n = 1; n <= count; ++n) {
    records::PlayerRecord& at = players[n];
    const std::size_t from = (n - 1) * pr::kRecordLength;
    // Capped at what is left of the image, and the same length is copied back below, so a short
    // last record is not read past its end and the file keeps its size.
    const std::size_t length = std::min(at.bytes.size(), image->size() - from);
    std::copy_n(image->begin() + static_cast<std::ptrdiff_t>(from), length, at.bytes.begin());
    league::ApplyNicknameCorrections(at);
    std::copy_n(at.bytes.begin(), length, image->begin() + static_cast<std::ptrdiff_t>(from));
  }
  if (!platform::WriteFileAtomically(file.host, *image)) {
    *problem = "The player file " + file.windowsPath + " could not be written.";
    return false;
  }
  // The league-wide table holds the corrected records, as the file does.
  auto& rules = league::League().rules;
  // Replaced only after the write has succeeded, so a failed write leaves the table in memory as
  // it was.
  rules.DatabasePlayers = std::move(players);
  rules.DatabasePlayerCount = static_cast<std::int32_t>(count);
  rules.AgentsLoaded = false;
  return true;
}

namespace lists = league::corrections::lists;

// A row of the list is exactly two names, the one found in the lineup file and the one to use for
// it, and neither may fail the key check.
bool CheckLineupName(const std::vector<std::string>& v, std::string& why) {
  return lists::HasCount(v, 2, why) && lists::IsKey(v, 0, why) && lists::IsKey(v, 1, why);
}

const lists::ListShape& LineupNameShape() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const lists::ListShape shape{
      .fileName = kLineupNamesFile, .tableSections = {""}, .check = &CheckLineupName, .form = lists::ListForm::Rows};
  return shape;
}

}  // namespace

// Names are compared exactly, case and inner blanks included. The first matching row wins and the
// search ends there, so with rows A to B and B to C, a name A becomes B and not C.
void CorrectLineupNames(std::vector<LineupGame>& games) {
  const auto& names = lists::ProgramCorrectionList(LineupNameShape()).Table("");
  if (names.empty()) return;
  for (LineupGame& g : games)
    for (auto& side : g.names)
      for (std::string& name : side)
        for (const auto& n : names)
          if (n.values[0] == name) {
            name = n.values[1];
            break;
          }
}

std::string SeasonFolderOfYear(int year) { return league::SeasonsFolderPath() + "BB" + std::to_string(year) + "\\"; }

// Does nothing when the season's folder is already the open league, whatever the case of its
// letters. A missing folder is reported here; a switch that fails returns false without a message
// from this function.
bool OpenSeasonFolderOfYear(int year, DevtoolOutput& out) {
  const std::string folder = SeasonFolderOfYear(year);
  if (platform::EqualsIgnoreCase(league::League().folders.LeagueFolder, folder)) return true;
  if (!platform::DirectoryExists(platform::HostPath(folder))) {
    out.Message("There is no season folder " + folder + ". Nothing was written.");
    return false;
  }
  return league::SwitchLeague(folder);
}

// Returns either every game of the year or nothing. The field count is tested on each row, the
// heading included, so a misshapen row of another year refuses the file too; dates, codes and
// positions are tested only for the year asked for.
std::optional<std::vector<LineupGame>> ReadLineupGames(const std::string& contents, const std::string& shownName,
                                                       int year, std::string* error) {
  std::vector<LineupGame> games;
  CsvReader reader(contents);
  std::vector<std::string> f;
  bool header = true;
  auto fail = [&](const std::string& why) -> std::optional<std::vector<LineupGame>> {
    if (error) *error = "Line " + std::to_string(reader.LineNumber()) + " of " + shownName + " " + why;
    return std::nullopt;
  };
  while (reader.Next(f)) {
    if (static_cast<int>(f.size()) != kLineupFields)
      return fail("has " + std::to_string(f.size()) + " fields where a game has 62.");
    if (header) {
      header = false;
      continue;
    }
    for (auto& field : f) field = platform::Trim(field);
    // Skipped before the limit below is tested, so games of other seasons do not count toward it.
    if (static_cast<int>(LeadingNumber(f[0])) != year) continue;
    // Tested before the row is added, so a season of exactly the limit passes.
    if (games.size() >= kMaxLineupGames) {
      if (error) *error = shownName + " holds more than 2500 games of the season; nothing of it was used.";
      return std::nullopt;
    }
    LineupGame g;
    g.line = reader.LineNumber();
    const std::string& date = f[1];
    // Characters 5 and 6 are the month and 7 and 8 the day: 19110412 gives 4 and 12. A date of
    // another shape gives 0, which the range test below refuses.
    g.month = date.size() == 8 && AllDigits(date) ? std::stoi(date.substr(4, 2)) : 0;
    g.day = date.size() == 8 && AllDigits(date) ? std::stoi(date.substr(6, 2)) : 0;
    if (g.month < 1 || g.month > 12 || g.day < 1 || g.day > 31)
      return fail("has the date \"" + date + "\" where an eight-digit date (yyyymmdd) belongs.");
    g.codes = {f[2], f[3]};
    if (g.codes[0].empty() || g.codes[1].empty()) return fail("names no visiting or no home club.");
    for (int side = 0; side < 2; ++side) {
      for (int slot = 0; slot < 9; ++slot) {
        // The players start at index 8, with 27 fields a side and 3 a slot. The home side's ninth
        // slot is 8 + 27 + 24 = 59, so its name is at index 60 and its position at 61, the last of
        // the 62 fields.
        const std::size_t at = static_cast<std::size_t>(8 + side * 27 + slot * 3);
        g.names[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = f[at + 1];
        const auto position = DirectNumber(f[at + 2]);
        // The comparison with the floor refuses a fraction such as 2.5, which the cast below would
        // otherwise turn into 2. The field number in the message counts from 1, hence at + 3 for
        // index at + 2.
        if (!position || *position < 1 || *position > 10 || *position != std::floor(*position))
          return fail("has the position \"" + f[at + 2] + "\" in field " + std::to_string(at + 3) +
                      ", where a position from 1 to 10 belongs.");
        g.positions[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = static_cast<int>(*position);
      }
    }
    games.push_back(std::move(g));
  }
  return games;
}

// Returns 0 when the lineups are in place or the question is declined, and 1 for every failure.
// All reading and checking of the lineup file is done before the commit, which then makes the
// changes that belong together.
int SeamheadsDailysTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  // Taken from the league open at the start; the question, the season folder and the rows picked
  // from the file all follow from it.
  const int year = LeagueYear();
  if (year < kFirstLineupYear) {
    out.Message("The lineup file holds the seasons from 1901; the league's season is " + std::to_string(year) +
                ". Nothing was written.");
    return 1;
  }
  const std::string question = "Update DAILYS For " + std::to_string(year) + "?";
  if (!out.AskWithStop(question, question)) return 0;
  // The tool works in the season's own folder, BB<year>. The rules held in
  // memory are written into it only when it is the league open: those of
  // another league would overwrite its own, so it is opened with them.
  if (!OpenSeasonFolderOfYear(year, out)) return 1;
  const std::string shown = platform::JoinWindows(LineupsFolder, kEarlyLineupsFile);
  std::string error;
  auto input = ImportInput::Open(platform::HostPath(shown), shown, settings.from, &error);
  if (!input) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  const auto contents = platform::ReadWholeFile(input->Path());
  if (!contents) {
    out.Message("The lineup file " + input->Name() + " could not be read. Nothing was written.");
    return 1;
  }
  auto games = ReadLineupGames(*contents, input->Name(), year, &error);
  if (!games) {
    out.Message(error + " Nothing was written.");
    return 1;
  }
  // Must come before the clubs are gone through, since a lineup name has to equal a player's first
  // and last name exactly.
  CorrectLineupNames(*games);
  out.SetBusy(true);
  const std::string scheduleName = AsPlayedScheduleFileName(year);
  std::vector<records::ScheduleGameRecord> schedule;
  auto& lg = league::League();
  bool stopMessage = false;  // the two stops of the tool's own say no more than their message
  const bool ok = tools::InLeagueCommit("daily lineups", out, [&](std::string* problem) {
    if (!CorrectPlayerNames(problem)) return false;
    // Loaded before the repairs, which change the table in memory and would be lost if it were
    // read again after them. The repairs in turn must precede the first code lookup.
    league::LoadLeagueTeams();
    for (int t = 1; t <= 80; ++t)
      if (Club(t).Get(tm::Active) == 1) RepairAbbreviation(t);
    // Every game's clubs, after the repairs; a code the fallback finds is used
    // from then on. A game of two clubs the league lacks both is the other
    // league's (a one-league season's file holds both): it is left out.
    std::vector<LineupGame> ours;
    for (LineupGame& g : *games) {
      std::string tried[2];
      // Both codes are looked up before either result is judged, because a game is left out only
      // when both clubs are unknown; one unknown club stops the import.
      const bool found[2] = {ClubWithCodeOrFallback(g.codes[0], kFallback, &tried[0]) != 0,
                             ClubWithCodeOrFallback(g.codes[1], kFallback, &tried[1]) != 0};
      if (!found[0] && !found[1]) continue;
      for (int side = 0; side < 2; ++side) {
        if (!found[side]) {
          *problem = "Invalid Team Import: " + Spaced(year) + " " + tried[side];
          stopMessage = true;
          return false;
        }
        // Keeps the code that matched: where the file has NYA and the club is NYY, the game
        // carries NYY from here on. The loop over the clubs compares codes directly and would miss
        // the game otherwise.
        g.codes[static_cast<std::size_t>(side)] = tried[side];
      }
      ours.push_back(std::move(g));
    }
    *games = std::move(ours);
    // Entry i belongs to game i, with the visitor first and the home club second. Each club fills
    // in its own side during its pass, so a pair is complete only after both clubs have had
    // theirs.
    std::vector<std::array<int, 2>> clubs(games->size(), {0, 0});
    std::vector<int> gameOfDay(games->size(), 1);
    for (int t = 1; t <= 80; ++t) {
      if (Club(t).Get(tm::Active) != 1) continue;
      if (!LoadClub(t, problem)) return false;
      // After the load and before the first entry is set, so the old lineups go and no new one is
      // wiped.
      ClearDaily(t);
      const std::string code = Key(Club(t).Get(tm::Abbreviation));
      // The dates this club has played so far, as month * 100 + day (July 4 is 704). It starts
      // empty for each club, since two clubs may play on the same date without a doubleheader.
      std::set<int> seen;
      auto& manager = lg.teams.ManagerTable[static_cast<std::size_t>(t)];
      auto& lineups = lg.teams.LineupTable[static_cast<std::size_t>(t)];
      const auto& players = league::TeamLoader().GamePlayers[1];
      for (std::size_t i = 0; i < games->size(); ++i) {
        const LineupGame& g = (*games)[i];
        // 0 when the club is the visitor, 1 when it is at home, and -1 for a game of two other
        // clubs, which is passed over.
        const int side = Key(g.codes[0]) == code ? 0 : Key(g.codes[1]) == code ? 1 : -1;
        if (side < 0) continue;
        clubs[i][static_cast<std::size_t>(side)] = t;
        const int date = g.month * 100 + g.day;
        // A date the club has already played makes this its second game of the day, so the
        // numbering rests on the order of the rows in the file.
        const int number = seen.count(date) ? 2 : 1;
        seen.insert(date);
        gameOfDay[i] = number;
        for (int slot = 1; slot <= 9; ++slot) {
          const std::string& name = g.names[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot - 1)];
          int place = 0;
          // Stops at the first match, so of two players of the club with the same name the one in
          // the lower place is taken. Places count from 1, which leaves 0 free to mean not found.
          for (int k = 1; k <= 100 && place == 0; ++k) {
            const auto& p = players[static_cast<std::size_t>(k)];
            // A place counts only when its player belongs to this club, so a player of the same
            // name with another club number is not taken.
            if (p.Get(pr::TeamNumber) == t &&
                platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName)) == name)
              place = k;
          }
          // One unmatched name stops the whole import; the message gives the date, the club, the
          // slot and the name as it stood after the corrections.
          if (place == 0) {
            *problem = lg.names.MonthNames[static_cast<std::size_t>(g.month)] + Spaced(g.day) + " " +
                       platform::Trim(Club(t).Get(tm::Abbreviation)) + " PPP:" + Spaced(slot) + ": " + name;
            stopMessage = true;
            return false;
          }
          // An entry is the player's place on the club and his position, one byte each; both fit,
          // as places end at 100 and positions at 10. `number` keeps the two lineups of a
          // doubleheader apart.
          records::SetDailyLineupEntry(manager, lineups, g.month, g.day, slot, number,
                                       {static_cast<std::uint8_t>(place),
                                        static_cast<std::uint8_t>(g.positions[static_cast<std::size_t>(side)]
                                                                             [static_cast<std::size_t>(slot - 1)])});
        }
      }
      // Saved before the next pass, which loads another club onto the same side.
      if (!SaveClub(t, problem)) return false;
    }
    // Built only after the loop over the clubs, when both club numbers and the game of the day are
    // known for every game. It keeps the order of the lineup file.
    for (std::size_t i = 0; i < games->size(); ++i) {
      schedule.push_back(
          NewScheduleGame(clubs[i][0], clubs[i][1], (*games)[i].month, (*games)[i].day, 0, gameOfDay[i]));
    }
    // The as-played schedule is written over: the tool emptied it first, so
    // it keeps no copy of what it held.
    const auto scheduleFile = league::leaguefile::InLeagueFolder(scheduleName);
    if (!platform::WriteFileAtomically(scheduleFile.host, ScheduleImage(schedule))) {
      *problem = "The file " + scheduleFile.windowsPath + " could not be written.";
      return false;
    }
    // Set once the schedule is written, so the rules do not name a file that failed. The second
    // rule turns on the use of the lineups just stored.
    lg.rules.LeagueRules.Set(records::league_rules::ScheduleFileNameRule, scheduleName);
    lg.rules.LeagueRules.Set(records::league_rules::UseDailyLineups, 1);
    if (!league::SaveLeagueRules()) {
      *problem = "The rules file " + league::LeagueRulesFilePath() + " could not be written.";
      return false;
    }
    // The rules come first because they name the schedule file.
    league::LoadLeagueRules();
    league::LoadSchedule();
    return true;
  }, &stopMessage);
  out.SetBusy(false);
  if (!ok) {
    // The tables in memory may already hold repaired abbreviations, cleared lineups or new rules
    // when the commit fails, so they are read again from the files.
    league::LoadLeagueRules();
    league::LoadLeagueTeams();
    league::LoadSchedule();
    return 1;
  }
  // Reached only after the commit has succeeded, so a failed import does not get here.
  KeepFetched(*input, out);
  out.Message("DONE!");
  return 0;
}

}  // namespace halvar::devtools::imports
