// The season import's flow: the season list, the league folder and the league
// files it starts from, and the tool button.
#include "devtools/season_import.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "devtools/public_park_files.h"
#include "devtools/season_import_internal.h"
#include "league/files/folders.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "league/files/team_tables.h"
#include "league/files/teams.h"
#include "league/loader/team_saver.h"
#include "league/files/game_globals.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "platform/state_reset.h"

namespace halvar::devtools {

std::string ScheduleFolder = kDefaultScheduleFolder;
std::string GameLogFolder = kDefaultGameLogFolder;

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

bool LeagueUsedDesignatedHitter(int year, std::string_view leagueCode) {
  if (leagueCode == "AL") return year >= 1973;
  if (leagueCode == "NL") return year == 2020 || year >= 2022;
  return false;
}

std::string SeasonFolderName(const SeasonSpec& season) {
  return "BB" + std::to_string(season.year) + std::string(season.folderWord);
}

ClubName SplitClubName(std::string_view publicName) {
  const std::string name = platform::Trim(std::string(publicName));
  // Names that cannot keep both parts whole in 15 characters each.
  if (name == "Los Angeles Angels of Anaheim") return {"Los Angeles", "Angels"};
  // A slash in a city is read as a folder mark, so the loader would turn it into a dash.
  if (name == "Chicago/Pittsburgh (Union League)") return {"Chi-Pittsburgh", "(Union League)"};
  std::vector<std::string> words;
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t blank = name.find(' ', at);
    const std::size_t end = blank == std::string::npos ? name.size() : blank;
    if (end > at) words.push_back(name.substr(at, end - at));
    at = end + 1;
  }
  if (words.size() < 2) return {name.substr(0, 15), ""};
  // A place of two words: "New York", "Los Angeles", "San Diego", "St. Louis",
  // "Fort Wayne", "Kansas City", "Tampa Bay"; a three-word name is otherwise
  // a one-word place and a two-word nickname ("Boston Red Sox").
  static const std::array<std::string_view, 5> kFirstOfTwo = {"New", "Los", "San", "St.", "Fort"};
  static const std::array<std::string_view, 2> kSecondOfTwo = {"City", "Bay"};
  const bool twoWordPlace =
      words.size() >= 3 && (std::find(kFirstOfTwo.begin(), kFirstOfTwo.end(), words[0]) != kFirstOfTwo.end() ||
                            std::find(kSecondOfTwo.begin(), kSecondOfTwo.end(), words[1]) != kSecondOfTwo.end());
  const std::size_t placeWords = twoWordPlace ? 2 : 1;
  ClubName club;
  for (std::size_t w = 0; w < words.size(); ++w) {
    std::string& part = w < placeWords ? club.city : club.nickname;
    if (!part.empty()) part += ' ';
    part += words[w];
  }
  return club;
}

std::optional<SeasonInputs> ReadSeasonInputs(std::string* error, bool withExtras) {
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
  if (!withExtras) return in;
  auto readIfThere = [&](std::string_view file, int fields, CsvTable& into) {
    return !platform::FileExists(PublicDatabasePath(file)) || read(file, fields, into);
  };
  if (!readIfThere(kHomeGamesFile, kHomeGamesFields, in.homeGames) ||
      !readIfThere(kFieldingOfSplitFile, kFieldingFields, in.outfieldSplit) ||
      !readIfThere(kFieldingOfFile, kFieldingOfFields, in.outfieldGames) ||
      !readIfThere(kManagersFile, kManagersFields, in.managers)) {
    return std::nullopt;
  }
  return in;
}

namespace {

using namespace records;

// The club number of each of a season's teams rows: in file order, or, for a
// season with divisions, each division's clubs from its first number on, in
// file order within it; `names` gets the names of the divisions by band. A row
// of a division not known, or one of more than ten clubs, numbers the whole
// season in file order, with no division names.
std::vector<int> ClubNumbers(const CsvTable& teamsTable, const std::vector<std::int64_t>& rows,
                             std::vector<std::string>& names) {
  names.clear();
  std::vector<int> numbers(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) numbers[i] = static_cast<int>(i) + 1;
  std::array<int, kDivisions.size()> inDivision{};
  std::vector<std::size_t> division(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view code = teamsTable.Field(rows[i], teams::kDivision);
    std::size_t d = 0;
    while (d < kDivisions.size() && kDivisions[d].code != code) ++d;
    if (d == kDivisions.size() || inDivision[d] == 10) return numbers;
    division[i] = d;
    ++inDivision[d];
  }
  // The divisions in use take the bands 1, 2, 3 in the table's order.
  std::array<int, kDivisions.size()> band{}, taken{};
  for (std::size_t d = 0, next = 0; d < kDivisions.size(); ++d) band[d] = inDivision[d] ? static_cast<int>(next++) : -1;
  std::vector<int> byDivision(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    byDivision[i] = band[division[i]] * 10 + ++taken[division[i]];
  }
  names.clear();
  for (std::size_t d = 0; d < kDivisions.size(); ++d) {
    if (inDivision[d]) names.emplace_back(kDivisions[d].name);
  }
  return rows.empty() ? numbers : byDivision;
}

// Step 5: the season's teams from the teams table, in file order. Each club's
// code in the historical schedule goes into `scheduleCodes` by team number, its
// code in the database's tables into `clubCodes`; `divisionNames` gets the
// names of the divisions the clubs were numbered into, none without divisions.
int CreateTeams(const SeasonInputs& in, const SeasonSpec& season, std::vector<std::string>& scheduleCodes,
                std::vector<std::string>& clubCodes, std::vector<std::string>& divisionNames,
                std::vector<std::string>& notes) {
  auto& lg = league::League();
  namespace tc = teams;
  scheduleCodes.assign(league::kLeagueTeams + 1, std::string());
  clubCodes.assign(league::kLeagueTeams + 1, std::string());
  std::vector<std::int64_t> seasonRows;
  for (std::int64_t row = 1; row <= in.teams.RowCount(); ++row) {
    if (LeadingNumber(in.teams.Field(row, tc::kYear)) != season.year) continue;
    if (in.teams.Field(row, tc::kLeague) != season.leagueCode) continue;
    seasonRows.push_back(row);
  }
  const std::vector<int> numbers = ClubNumbers(in.teams, seasonRows, divisionNames);
  int count = 0;
  for (std::size_t i = 0; i < seasonRows.size(); ++i) {
    const std::int64_t row = seasonRows[i];
    const int number = numbers[i];
    if (number < 1 || number > league::kLeagueTeams) break;  // the table holds clubs 1 to 80 only
    ++count;
    league::Game().SideTeamNumber[1] = number;
    TeamRecord& t = lg.teams.TeamTable[static_cast<std::size_t>(number)];
    const std::string code(in.teams.Field(row, tc::kTeam));
    const std::string scheduleCode = platform::Trim(std::string(in.teams.Field(row, tc::kCodeThreeLetter)));
    scheduleCodes[static_cast<std::size_t>(number)] = scheduleCode.empty() ? code : scheduleCode;
    t.Set(team::Active, 1);
    t.Set(team::Year, season.year);
    t.Set(team::League, season.leagueNumber);
    clubCodes[static_cast<std::size_t>(number)] = code;
    const ClubName club = SplitClubName(in.teams.Field(row, tc::kName));
    t.Set(team::City, club.city);
    t.Set(team::Nickname, club.nickname);
    // The one code the club shows everywhere: the schedules' and game logs'.
    t.Set(team::Abbreviation, scheduleCodes[static_cast<std::size_t>(number)].substr(0, 3));
    t.Set(team::RealWins, static_cast<std::int16_t>(LeadingNumber(in.teams.Field(row, tc::kWins))));
    t.Set(team::RealLosses, static_cast<std::int16_t>(LeadingNumber(in.teams.Field(row, tc::kLosses))));
    std::string managerKey;
    t.Set(team::ManagerName, season_import::SeasonManagerName(in, season.year, code, &managerKey));
    const std::string homeKey = season_import::HomeParkKey(in.homeGames, season.year, code);
    const int park = season_import::FindHomePark(homeKey, std::string(in.teams.Field(row, tc::kPark)), season.year);
    t.Set(team::ParkNumber, park != 0 ? park : 1);
    // A club with no City is saved inactive, as the table save does.
    if (platform::Trim(t.Get(team::City)).empty()) {
      t.Set(team::Active, 0);
    } else if (park == 0) {
      notes.push_back(season_import::ClubFullName(t) + " (" + code + ", " + std::to_string(season.year) +
                      "): no park of the park table is its home; it plays in the neutral park.");
    }
    if (!managerKey.empty() && platform::Trim(t.Get(team::City)) != "" &&
        platform::Trim(t.Get(team::ManagerName)).empty()) {
      notes.push_back(season_import::ClubFullName(t) + " (" + code + ", " + std::to_string(season.year) +
                      "): its manager " + managerKey + " has no row in the people file; the manager's name stays blank.");
    }
  }
  return count;
}

// The tool button's teams: the season's rows of the teams table in its order,
// each club with its full name (city), team code (nickname, the key of its
// rows) and second code (abbreviation), its park the highest of the park
// table's first 700 of its park name, saved at once with no players. False, with `result.error`,
// when a club could not be saved.
bool CreateToolTeams(const SeasonInputs& in, const SeasonSpec& season, SeasonImportResult& result) {
  auto& lg = league::League();
  auto& sel = league::TeamLoader();
  namespace tc = teams;
  constexpr int kToolParks = 700;
  const auto& parks = lg.parks.ParkTable;
  int count = 0;
  for (std::int64_t row = 1; row <= in.teams.RowCount(); ++row) {
    if (LeadingNumber(in.teams.Field(row, tc::kYear)) != season.year) continue;
    if (in.teams.Field(row, tc::kLeague) != season.leagueCode) continue;
    if (count == league::kLeagueTeams) {
      result.notes.push_back(SeasonFolderName(season) +
                             ": more than 80 clubs in the teams file; the rest are left out.");
      break;
    }
    const int n = ++count;
    league::Game().SideTeamNumber[1] = n;
    TeamRecord& t = lg.teams.TeamTable[static_cast<std::size_t>(n)];
    t.Set(team::Active, 1);
    t.Set(team::Year, season.year);
    t.Set(team::ParkNumber, 1);
    t.Set(team::League, season.leagueNumber);
    // A slash in a city reads as a folder mark: the load turns it into a dash.
    std::string city = std::string(in.teams.Field(row, tc::kName)).substr(0, 15);
    std::replace(city.begin(), city.end(), '/', '-');
    std::replace(city.begin(), city.end(), '\\', '-');
    t.Set(team::City, city);
    t.Set(team::Nickname, in.teams.Field(row, tc::kTeam));
    t.Set(team::Abbreviation, std::string(in.teams.Field(row, tc::kCodeThreeLetter)).substr(0, 3));
    t.Set(team::RealWins, static_cast<std::int16_t>(LeadingNumber(in.teams.Field(row, tc::kWins))));
    t.Set(team::RealLosses, static_cast<std::int16_t>(LeadingNumber(in.teams.Field(row, tc::kLosses))));
    // A club with no park name would match every unnamed place of the table
    // and play in the last empty one: it stays in park 1.
    const std::string parkName = platform::UCase(std::string(in.teams.Field(row, tc::kPark)));
    for (int p = 1; p <= kToolParks && !platform::Trim(parkName).empty(); ++p) {
      if (platform::UCase(platform::Trim(parks[static_cast<std::size_t>(p)].Get(park::ParkName))) == parkName)
        t.Set(team::ParkNumber, static_cast<std::int16_t>(p));
    }
    // The club's time zone as the next load of the teams sets it for a new
    // club, so that load has nothing to mend and says nothing.
    auto& manager = lg.teams.ManagerTable[static_cast<std::size_t>(n)];
    if (!platform::Trim(city).empty() && manager.Get(manager::TimeZoneMarker) != 55) {
      manager.Set(manager::TimeZoneMarker, 55);
      league::GetTimeZone(n);
    }
    // The slot holds no players: the save writes the team and manager records.
    sel.LoadedTeam[1] = n;
    if (!league::SaveTeam(n, 1)) {
      result.error = "Club " + std::to_string(n) + " of " + lg.folders.LeagueFolder + " could not be saved.";
      return false;
    }
  }
  result.teams = count;
  return true;
}

}  // namespace

namespace season_import {

std::string ClubFullName(const TeamRecord& team) {
  return platform::Trim(platform::Trim(team.Get(team::City)) + " " + platform::Trim(team.Get(team::Nickname)));
}

// The club season's manager is the one of the most games; a club that shared
// its season evenly keeps the earlier one.
std::string SeasonManagerName(const SeasonInputs& in, int year, std::string_view team, std::string* key) {
  namespace mc = devtools::managers;
  std::map<std::string, std::pair<double, double>> byKey;  // games, then the lowest order in the season
  for (std::int64_t row = 1; row <= in.managers.RowCount(); ++row) {
    if (LeadingNumber(in.managers.Field(row, mc::kYear)) != year) continue;
    if (in.managers.Field(row, mc::kTeam) != team) continue;
    const std::string key = platform::Trim(std::string(in.managers.Field(row, mc::kKey)));
    const double order = LeadingNumber(in.managers.Field(row, mc::kInSeason));
    auto [it, fresh] = byKey.try_emplace(key, 0.0, order);
    it->second.first += LeadingNumber(in.managers.Field(row, mc::kGames));
    it->second.second = std::min(it->second.second, order);
  }
  std::string chosen;
  std::pair<double, double> best{-1, 0};
  for (const auto& [key, value] : byKey) {
    if (value.first > best.first || (value.first == best.first && value.second < best.second)) chosen = key, best = value;
  }
  if (key) *key = chosen;
  if (chosen.empty()) return {};
  namespace pc = devtools::people;
  for (std::int64_t row = in.people.RowCount(); row >= 1; --row) {
    if (platform::Trim(std::string(in.people.Field(row, pc::kKey))) != chosen) continue;
    return platform::Trim(platform::Trim(std::string(in.people.Field(row, pc::kFirstName))) + " " +
                          platform::Trim(std::string(in.people.Field(row, pc::kLastName))));
  }
  return {};
}

// The park key of most of a club season's home games (the first in key order
// on a tie, as the park table was built); "" when the home games list none.
std::string HomeParkKey(const CsvTable& homeGames, int year, std::string_view team) {
  std::map<std::string, double> games;
  for (std::int64_t row = 1; row <= homeGames.RowCount(); ++row) {
    if (LeadingNumber(homeGames.Field(row, home_games::kYear)) != year) continue;
    if (homeGames.Field(row, home_games::kTeam) != team) continue;
    games[platform::UCase(platform::Trim(std::string(homeGames.Field(row, home_games::kPark))))] +=
        LeadingNumber(homeGames.Field(row, home_games::kGames));
  }
  std::string best;
  double most = -1;
  for (const auto& [key, count] : games) {
    if (!key.empty() && count > most) best = key, most = count;
  }
  return best;
}

// A club season's park in the program's park table. By its home-games key
// first: a park keeps its key when it is renamed, and the teams table's name
// may not be the table's (a later name, or one shortened to fit). Among the
// parks of that key: the one of the teams table's name, else one in use that
// season, else the latest named; the years only rank, since the loader's
// repairs move some parks' years. Without a park of the key, the park of the
// name (the highest number of a name standing twice); 0 when neither is found.
int FindHomePark(const std::string& key, const std::string& teamsName, int year) {
  const auto& parks = league::League().parks.ParkTable;
  const std::string name = platform::UCase(platform::Trim(teamsName));
  const std::string wanted = platform::UCase(platform::Trim(key));
  auto named = [&](int n) { return !name.empty() && platform::UCase(platform::Trim(parks[n].Get(park::ParkName))) == name; };
  auto rank = [&](int n) {
    const int first = parks[n].Get(park::FirstYear), last = parks[n].Get(park::LastYear);
    const bool inUse = (first <= 0 || first <= year) && (last <= 0 || year <= last);
    return std::tuple(named(n), inUse, first);
  };
  int best = 0;
  for (int n = 1; n <= league::kParkCount && !wanted.empty(); ++n) {
    if (platform::UCase(platform::Trim(parks[n].Get(park::ParkCode))) != wanted) continue;
    if (best == 0 || rank(n) >= rank(best)) best = n;
  }
  if (best != 0) return best;
  for (int n = 1; n <= league::kParkCount; ++n) {
    if (named(n)) best = n;
  }
  return best;
}

}  // namespace season_import

SeasonImportResult ImportSeason(const SeasonInputs& in, const SeasonSpec& season, ImportRun run) {
  SeasonImportResult result;
  const bool tool = run == ImportRun::kToolButton;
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
  // The slots no club takes are written as the loader leaves them.
  for (int n = 1; n <= league::kLeagueTeams; ++n) lg.teams.TeamTable[static_cast<std::size_t>(n)] = league::UnusedTeamRecord(n);
  std::vector<std::string> scheduleCodes, clubCodes;
  std::vector<std::string> divisionNames;
  // A folder built before holds the manager records of its clubs then: laid
  // over the new clubs of the same numbers, they would make a rebuilt season
  // differ from a new one (another club's settings, colours taken or not).
  for (auto& m : lg.teams.ManagerTable) m = ManagerRecord{};
  for (auto& m : lg.teams.LineupTable) m = LineupRecord{};
  if (tool) {
    if (!CreateToolTeams(in, season, result)) return result;
    // The key of a club's rows is its team code, held as its nickname.
    clubCodes.assign(league::kLeagueTeams + 1, std::string());
    for (int n = 1; n <= league::kLeagueTeams; ++n) {
      const TeamRecord& club = lg.teams.TeamTable[static_cast<std::size_t>(n)];
      clubCodes[static_cast<std::size_t>(n)] = platform::Trim(club.Get(team::Nickname));
    }
    scheduleCodes = clubCodes;
  } else {
    result.teams = CreateTeams(in, season, scheduleCodes, clubCodes, divisionNames, result.notes);
  }
  result.clubCodes = clubCodes;

  if (!league::SaveLeagueTeams()) {
    result.error = "The team file of " + lg.folders.LeagueFolder + " could not be written.";
    return result;
  }
  league::LoadLeagueRules();
  lg.rules.LeagueRules.Set(league_rules::LeagueNames, 1, season.leagueName);
  if (!tool) {
    // A league alone holds clubs 1 up, which the game counts as league 1.
    lg.rules.LeagueRules.Set(league_rules::UseDH, 1,
                             static_cast<std::uint8_t>(LeagueUsedDesignatedHitter(season.year, season.leagueCode)));
    lg.rules.LeagueRules.Set(league_rules::UseDH, 2, std::uint8_t{0});
    // The season as it was played: a player who changed clubs plays for each in its days.
    lg.rules.LeagueRules.Set(league_rules::UseTransactionDates, std::uint8_t{1});
    // The divisions the clubs were numbered into get their names; the others none.
    for (std::size_t d = 1; d <= 8; ++d) {
      lg.rules.LeagueRules.Set(league_rules::DivisionNames, d, d <= divisionNames.size() ? divisionNames[d - 1] : "");
    }
  }
  if (!league::SaveLeagueRules()) {
    result.error = "The league rules of " + lg.folders.LeagueFolder + " could not be written.";
    return result;
  }
  league::LoadAddressBook();
  lg.records.AddressBook[1].Set(address_book::LeagueName, SeasonFolderName(season));
  league::SaveAddressBook();

  if (tool) {
    // The tool's run names each season it builds in the list's first place.
    lg.folders.RecentLeagues[1] = lg.folders.LeagueFolder;
  } else {
    // The league that was open moves down the list rather than out of it.
    league::PutRecentLeagueFirst(lg.folders.LeagueFolder);
  }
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
  const std::string gameLog = platform::JoinWindows(GameLogFolder, "GL" + std::to_string(season.year) + ".TXT");
  std::map<std::string, season_import::AvailabilityWindow> windows;
  if (tool) {
    // The season has no schedule yet: a club's load dates its roster by the
    // schedule in memory, which would be the season built before.
    lg.schedule.ScheduleCount = 0;
    for (auto& g : lg.schedule.ScheduleTable) g = ScheduleGameRecord{};
    // The tool's players are with their club all season.
  } else if (auto text = platform::ReadWholeFile(platform::ResolveCase(platform::HostPath(gameLog)))) {
    windows = season_import::StintWindows(in, rows, season.year, *text);
  } else {
    result.notes.push_back(SeasonFolderName(season) + ": no game log " + gameLog +
                           "; a player who changed clubs is with each of them all season.");
  }
  if (!season_import::BuildTeams(in, rows, season, clubCodes, windows, run, playerCounter, result)) return result;
  result.players = playerCounter;
  // A schedule line finds a club by its team code (the key of its rows) or its schedule code.
  std::vector<std::vector<std::string>> clubKeys(scheduleCodes.size());
  for (std::size_t n = 1; n < clubKeys.size(); ++n) clubKeys[n] = {clubCodes[n], scheduleCodes[n]};
  if (!season_import::FinishSeason(season, clubKeys, run, result)) return result;
  result.ok = true;
  return result;
}

std::string HistoricalScheduleFile(int year) {
  return platform::JoinWindows(ScheduleFolder, std::to_string(year) + "SKED.TXT");
}

bool HistoricalScheduleThere(int year) { return platform::FileExists(platform::HostPath(HistoricalScheduleFile(year))); }

namespace {

// A season built without its schedule would hold clubs with a season's games
// and no game to play, which every later load reports as a damaged schedule:
// the texts are asked for instead, before anything is written.
std::string MissingSchedules() {
  std::vector<int> years;
  for (const auto& season : kImportSeasons) {
    if (std::find(years.begin(), years.end(), season.year) == years.end() && !HistoricalScheduleThere(season.year))
      years.push_back(season.year);
  }
  if (years.empty()) return {};
  std::string files;
  for (int year : years) files += (files.empty() ? "" : ", ") + std::to_string(year) + "SKED.TXT";
  const std::string folder =
      ScheduleFolder == kDefaultScheduleFolder ? ScheduleFolder : "the --schedules folder " + ScheduleFolder;
  return "The season schedule texts are missing: " + folder + " holds no " + files +
         ". Give the folder that holds them with --schedules DIR. No season was built.";
}

}  // namespace

int ImportDorvaneToolCommand_Click(DevtoolOutput& out) {
  auto& lg = league::League();
  std::string error;
  CsvReadOptions teamsOptions;
  teamsOptions.fieldCount = kTeamsFields;
  if (!ReadPublicDatabaseTable(kTeamsFile, teamsOptions, &error)) {
    out.Message(error);
    return 1;
  }
  if (const std::string missing = MissingSchedules(); !missing.empty()) {
    out.Message(missing);
    return 1;
  }
  lg.MessageText = "Create Seasons?";
  if (!out.Ask(lg.MessageText)) return 0;
  out.SetBusy(true);
  auto inputs = ReadSeasonInputs(&error, false);
  if (!inputs) {
    out.SetBusy(false);
    out.Message(error);
    return 1;
  }
  SeasonImportResult last;
  std::string notes;
  for (const auto& season : kImportSeasons) {
    last = ImportSeason(*inputs, season, ImportRun::kToolButton);
    for (const auto& n : last.notes) notes += n + "\r\n";
    // Each season ends by putting the default pointer back, so only the first
    // one runs under the hourglass.
    out.SetBusy(false);
    if (!last.ok) {
      out.Message(last.error);
      return 1;
    }
  }
  // What was refused or left out (a club over 100 players, one past the 80th)
  // is said before the closing box, in the window too.
  if (!notes.empty()) out.Warning(notes);
  out.Message(last.leagueFolder + ":  " + std::to_string(last.players) + " Players!");
  return 0;
}

namespace {
const platform::StateResetRegistrar kStateReset{"schedule folder", [] {
  ScheduleFolder = kDefaultScheduleFolder;
  GameLogFolder = kDefaultGameLogFolder;
}};
}  // namespace

}  // namespace halvar::devtools
