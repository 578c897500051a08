// The season import's flow: the season list, the league folder and the league
// files it starts from, and the tool button.
#include "devtools/season_import.h"

#include <string>

#include "devtools/season_import_internal.h"
#include "league/files/folders.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/rules.h"
#include "league/files/setup.h"
#include "league/loader/team_slots.h"
#include "league/files/teams.h"
#include "league/files/game_globals.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "records/team_record.h"

namespace halvar::devtools {

std::string ScheduleFolder = kDefaultScheduleFolder;

const std::array<SeasonSpec, 14> kImportSeasons = {{
    {1882, "AA", "AmericanAssociation", "American Association", 3},
    {1883, "AA", "AmericanAssociation", "American Association", 3},
    {1884, "AA", "AmericanAssociation", "American Association", 3},
    {1885, "AA", "AmericanAssociation", "American Association", 3},
    {1886, "AA", "AmericanAssociation", "American Association", 3},
    {1887, "AA", "AmericanAssociation", "American Association", 3},
    {1888, "AA", "AmericanAssociation", "American Association", 3},
    {1889, "AA", "AmericanAssociation", "American Association", 3},
    {1890, "AA", "AmericanAssociation", "American Association", 3},
    {1891, "AA", "AmericanAssociation", "American Association", 3},
    {1914, "FL", "FederalLeague", "Federal League", 3},
    {1915, "FL", "FederalLeague", "Federal League", 3},
    {1884, "UA", "UnionAssociation", "Union Association", 4},
    {1890, "PL", "PlayersLeague", "Players League", 4},
}};

std::optional<SeasonSpec> SeasonFor(int year, std::string_view leagueCode) {
  if (leagueCode == "NL") return SeasonSpec{year, "NL", "NationalLeague", "National League", 1};
  if (leagueCode == "AL") return SeasonSpec{year, "AL", "AmericanLeague", "American League", 2};
  for (const auto& s : kImportSeasons) {
    if (s.leagueCode == leagueCode) {
      SeasonSpec found = s;
      found.year = year;
      return found;
    }
  }
  return std::nullopt;
}

std::string SeasonFolderName(const SeasonSpec& season) {
  return "BB" + std::to_string(season.year) + std::string(season.folderWord);
}

std::optional<SeasonInputs> ReadSeasonInputs(std::string* error) {
  SeasonInputs in;
  auto read = [&](std::string_view file, int fields, CsvTable& into) {
    CsvReadOptions options;
    options.fieldCount = fields;
    auto table = ReadPublicDatabaseTable(file, options, error);
    if (!table) return false;
    into = std::move(*table);
    return true;
  };
  if (!read(kTeamsFile, kTeamsFields, in.teams) || !read(kPeopleFile, kPeopleFields, in.people) ||
      !read(kBattingFile, kBattingFields, in.batting) || !read(kPitchingFile, kPitchingFields, in.pitching) ||
      !read(kFieldingFile, kFieldingFields, in.fielding)) {
    return std::nullopt;
  }
  return in;
}

namespace {

using namespace records;

std::string Upper(std::string s) {
  for (char& c : s) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return s;
}

// Step 5: the season's teams from the teams table, in file order.
int CreateTeams(const SeasonInputs& in, const SeasonSpec& season) {
  auto& lg = league::League();
  auto& sel = league::TeamLoader();
  namespace tc = teams;
  int count = 0;
  for (std::int64_t row = 1; row <= in.teams.RowCount(); ++row) {
    if (LeadingNumber(in.teams.Field(row, tc::kYear)) != season.year) continue;
    if (in.teams.Field(row, tc::kLeague) != season.leagueCode) continue;
    if (count == league::kLeagueTeams) break;  // the table holds clubs 1 to 80 only
    ++count;
    sel.CurrentTeamNumber = count;
    league::Game().SideTeamNumber[1] = count;
    TeamRecord& t = lg.teams.TeamTable[static_cast<std::size_t>(count)];
    t.Set(team::Active, 1);
    t.Set(team::Year, season.year);
    t.Set(team::ParkNumber, 1);
    t.Set(team::League, season.leagueNumber);
    t.Set(team::City, std::string(in.teams.Field(row, tc::kName)).substr(0, 15));
    t.Set(team::Nickname, in.teams.Field(row, tc::kTeam));
    t.Set(team::Abbreviation, std::string(in.teams.Field(row, tc::kCodeThreeLetter)).substr(0, 3));
    t.Set(team::RealWins, static_cast<std::int16_t>(LeadingNumber(in.teams.Field(row, tc::kWins))));
    t.Set(team::RealLosses, static_cast<std::int16_t>(LeadingNumber(in.teams.Field(row, tc::kLosses))));
    const std::string park = Upper(platform::Trim(std::string(in.teams.Field(row, tc::kPark))));
    for (int n = 1; n <= 700 && n <= league::kParkCount; ++n) {
      const std::string name = Upper(platform::Trim(lg.parks.ParkTable[n].Get(park::ParkName)));
      if (!park.empty() && name == park) t.Set(team::ParkNumber, n);
    }
    // A club with no City is saved inactive, as the table save does.
    if (platform::Trim(t.Get(team::City)).empty()) t.Set(team::Active, 0);
  }
  return count;
}

}  // namespace

SeasonImportResult ImportSeason(const SeasonInputs& in, const SeasonSpec& season) {
  SeasonImportResult result;
  auto& lg = league::League();
  auto& sel = league::TeamLoader();

  const std::string seasons = league::SeasonsFolderPath();
  if (!platform::DirectoryExists(platform::HostPath(seasons))) {
    result.error = "The seasons folder " + seasons + " does not exist.";
    return result;
  }
  lg.folders.LeagueFolder = seasons + SeasonFolderName(season);
  platform::MakeDirectory(platform::HostPath(lg.folders.LeagueFolder));
  if (!platform::DirectoryExists(platform::HostPath(lg.folders.LeagueFolder))) {
    result.error = "The league folder " + lg.folders.LeagueFolder + " could not be made.";
    return result;
  }
  league::LoadLeagueTeams();  // normalises the folder and loads what it holds
  result.leagueFolder = lg.folders.LeagueFolder;

  for (auto& p : sel.GamePlayers2[1]) p = PlayerExtraRecord{};
  for (auto& p : sel.GamePlayers[1]) p = PlayerRecord{};
  for (auto& t : lg.teams.TeamTable) t = TeamRecord{};
  sel.TeamSlot = 1;
  result.teams = CreateTeams(in, season);
  for (auto& m : lg.teams.ManagerTable) m = ManagerRecord{};
  for (auto& m : lg.teams.LineupTable) m = LineupRecord{};

  if (!league::SaveLeagueTeams()) {
    result.error = "The team file of " + lg.folders.LeagueFolder + " could not be written.";
    return result;
  }
  league::LoadLeagueRules();
  lg.rules.LeagueRules.Set(league_rules::LeagueNames, 1, season.leagueName);
  if (!league::SaveLeagueRules()) {
    result.error = "The league rules of " + lg.folders.LeagueFolder + " could not be written.";
    return result;
  }
  league::LoadAddressBook();
  lg.records.AddressBook[1].Set(address_book::LeagueName, SeasonFolderName(season));
  league::SaveAddressBook();

  lg.folders.RecentLeagues[1] = lg.folders.LeagueFolder;
  league::SaveGameSetup();
  league::SaveRecentLeagues();
  league::LoadLeagueTeams();

  int playerCounter = 0;
  for (const char* file : {"BBPLAYER", "BBPLAYER2"}) {
    if (!platform::WriteFileAtomically(platform::HostPath(lg.folders.LeagueFolder + file), "")) {
      result.error = "The player file " + lg.folders.LeagueFolder + file + " could not be emptied.";
      return result;
    }
  }
  const auto rows = season_import::IndexSeason(in, season.year);
  if (!season_import::BuildTeams(in, rows, season, playerCounter, result)) return result;
  result.players = playerCounter;
  if (!season_import::FinishSeason(season, result)) return result;
  result.ok = true;
  return result;
}

void ImportDorvaneToolCommand_Click() {
  auto& lg = league::League();
  std::string error;
  CsvReadOptions teamsOptions;
  teamsOptions.fieldCount = kTeamsFields;
  if (!ReadPublicDatabaseTable(kTeamsFile, teamsOptions, &error)) {
    platform::ShowMessage(error, "Warning!");
    return;
  }
  lg.MessageText = "Create Seasons?";
  if (!platform::AskYesNo(lg.MessageText, lg.MessageText, true)) return;
  platform::CurrentDialogs().SetBusy(true);
  auto inputs = ReadSeasonInputs(&error);
  if (!inputs) {
    platform::CurrentDialogs().SetBusy(false);
    platform::ShowMessage(error, "Warning!");
    return;
  }
  SeasonImportResult last;
  std::string notes;
  for (const auto& season : kImportSeasons) {
    last = ImportSeason(*inputs, season);
    for (const auto& n : last.notes) notes += n + "\r\n";
    if (!last.ok) {
      platform::CurrentDialogs().SetBusy(false);
      platform::ShowMessage(last.error, "Warning!");
      return;
    }
  }
  platform::CurrentDialogs().SetBusy(false);
  if (!notes.empty()) platform::ShowMessage(notes, "Warning!");
  platform::ShowMessage(last.leagueFolder + ":  " + std::to_string(last.players) + " Players!");
}

}  // namespace halvar::devtools
