// Loading, repairing and saving the team table, and the team statistics reset.
#include "league/files/teams.h"

#include <algorithm>
#include <optional>

#include "league/files/era.h"
#include "league/files/field_checks.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "league/files/team_tables.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "records/player_record.h"

namespace halvar::league {
namespace team = records::team;
namespace manager = records::manager;
using records::ManagerRecord;
using records::TeamRecord;

namespace {

// A colour a little past white is still read (the roster keeps such colours and
// the team load's colour pass mends them); past this one it is mended here.
constexpr std::int32_t kColourLimit = 16800000;
constexpr std::int32_t kWhite = 16777215;
constexpr int kBaseLeagues = 20;

// Blank or never written (a record past the end of the file reads as zeros).
bool IsBlankText(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

bool IsActive(const TeamRecord& r) { return r.Get(team::Active) == 1; }

void RepairTeamOnLoad(TeamRecord& r, int n) {
  if (r.Get(team::ParkNumber) < 1) r.Set(team::ParkNumber, 1);
  int league = r.Get(team::League);
  // Base leagues 1 to 20, as the team information window offers them.
  if (league == 0 || league > kBaseLeagues) r.Set(team::League, n <= 40 ? 1 : 2);
  if (IsBlankText(r.Get(team::City))) {
    r.Set(team::City, "");
    r.Set(team::Active, 0);
  }
  if (r.Get(team::Active) != 1) r.Set(team::Active, 0);
  int year = r.Get(team::Year);
  if (year < 1876 || year > 2025) r.Set(team::Year, 1999);
  if (r.Get(team::RoadBackgroundColor) > kColourLimit || r.Get(team::RoadForegroundColor) > kColourLimit) {
    r.Set(team::RoadBackgroundColor, kWhite);
    r.Set(team::RoadForegroundColor, 0);
  }
  // A home colour out of range gets readable road colours; the home colours
  // themselves are reset when the club is loaded.
  if (r.Get(team::BackgroundColor) > kColourLimit || r.Get(team::ForegroundColor) > kColourLimit) {
    r.Set(team::RoadForegroundColor, kWhite);
    r.Set(team::RoadBackgroundColor, 0);
  }
  if (platform::Trim(r.Get(team::City)) == "Los Angeles" && r.Get(team::RealWins) == 91 && r.Get(team::Year) == 1969) {
    r.Set(team::RealWins, 85);
    r.Set(team::RealLosses, 77);
  }
}

// The games of the club's real season, or 0 when the era table has no such season.
int SeasonGames(const TeamRecord& r) {
  int year = r.Get(team::Year);
  int league = r.Get(team::League);
  if (!IsEraSeason(year, league)) return 0;
  return League().era.At(year, league).Get(records::era::Games);
}

void SetSeasonFactors(TeamTableState& t) {
  double factor = t.SeasonLengthFactor;
  // The longest season of the league's clubs, in the league's stored games.
  double longest = 0;
  for (int n = 1; n <= kLeagueTeams; ++n) {
    t.TeamSeasonFactor[n] = 1;
    const TeamRecord& r = t.TeamTable[n];
    int year = r.Get(team::Year);
    int league = r.Get(team::League);
    if (!IsActive(r) || year < 1880 || year > 2099 || league < 1 || league > 20) continue;
    // The longest is kept scaled and is scaled again when compared: with a factor
    // above 1 a later, longer season need not replace it.
    const int games = SeasonGames(r);
    if (games > longest * factor) longest = games * factor;
  }
  if (longest <= 0) return;
  for (int n = 1; n <= kLeagueTeams; ++n) {
    const TeamRecord& r = t.TeamTable[n];
    if (!IsActive(r)) continue;
    int games = SeasonGames(r);
    // A season missing from the era table gives no length to compare.
    if (games <= 0) continue;
    t.TeamSeasonFactor[n] = std::clamp(longest / games / factor, 1.0, 1.5);
  }
}

void MarkTrailingStar(TeamRecord& r) {
  std::string city = platform::Trim(r.Get(team::City));
  if (!city.empty() && city.back() == '*') r.Set(team::City, city.substr(0, city.size() - 1) + "x");
}

void ReplaceSlashes(TeamRecord& r) {
  std::string city = platform::Trim(r.Get(team::City));
  std::replace(city.begin(), city.end(), '/', '-');
  std::replace(city.begin(), city.end(), '\\', '-');
  r.Set(team::City, city);
}

// Whether the league's player file holds a player of one of its clubs.
bool PlayersOfClubs(const std::string& folder) {
  namespace pl = records::player;
  std::string players;
  if (!leaguefile::ReadIfPresent(leaguefile::InFolder(folder, pl::kFileName).host, players)) return false;
  for (std::size_t at = pl::TeamNumber.offset; at < players.size(); at += pl::kRecordLength) {
    const int club = static_cast<std::uint8_t>(players[at]);
    if (club >= 1 && club <= kLeagueTeams) return true;
  }
  return false;
}

// The manager file holding what no manager or lineup is: zero bytes alone
// where the league has a club (a league made with none, for a draft, holds
// nothing else), bytes past the last club's lineups, or a name that is not text.
std::optional<std::string> ManagerFileDamage(const std::string& contents, bool clubs) {
  if (contents.empty()) return std::nullopt;
  if (fieldcheck::OnlyZeroBytes(contents)) {
    if (!clubs) return std::nullopt;
    return std::string("it holds nothing but zero bytes");
  }
  // The last record is a manager's (records 1 to 80) or a club's lineups, each
  // with its own length of data.
  const std::size_t last = (contents.size() - 1) / ManagerRecord::kRecordLength + 1;
  const std::size_t image = last <= static_cast<std::size_t>(manager::kTeams) ? ManagerRecord::kSize
                                                                               : records::LineupRecord::kSize;
  if (auto tail = fieldcheck::TrailingBytes(contents, ManagerRecord::kRecordLength, image, 0)) return tail;
  const std::string_view all(contents);
  for (int n = 1; n <= kLeagueTeams; ++n) {
    for (const auto& [record, lineups] : {std::pair{manager::ManagerRecordNumber(n), false},
                                          std::pair{manager::LineupRecordNumber(n), true}}) {
      const std::size_t start = static_cast<std::size_t>(record - 1) * ManagerRecord::kRecordLength;
      if (start >= all.size()) continue;
      const std::string_view bytes = all.substr(start, ManagerRecord::kRecordLength);
      const auto field = lineups ? fieldcheck::FirstNonTextField(records::lineup::kLayout, bytes)
                                 : fieldcheck::FirstNonTextField(manager::kLayout, bytes);
      if (field) return "record " + std::to_string(record) + "'s " + std::string(*field) + " is not text";
    }
  }
  return std::nullopt;
}

// Reads every manager record, sets each club's time zone once and clears an impossible
// third colour; the file is written only when a record changed.
void CheckManagerRecords(TeamTableState& t) {
  auto file = leaguefile::InFolder(League().folders.LeagueFolder, manager::kFileName);
  const bool existed = platform::FileExists(file.host);
  std::optional<std::string> contents;
  if (IsLeagueFolderPath(League().folders.LeagueFolder)) contents = leaguefile::ReadOrCreate(file.host);
  if (!contents) {
    leaguefile::ReportDamaged(file.windowsPath, "The manager file " + file.windowsPath +
                                                    " could not be read. It has been left as it is.");
    return;
  }
  // A cut record is past mending: the checks run in memory and nothing is written.
  auto damage = leaguefile::RecordLengthDamage(contents->size(), ManagerRecord::kRecordLength,
                                               std::min(ManagerRecord::kSize, records::LineupRecord::kSize), 0);
  bool clubs = false;
  for (int n = 1; n <= kLeagueTeams && !clubs; ++n) clubs = IsActive(t.TeamTable[n]) && !IsBlankText(t.TeamTable[n].Get(team::City));
  if (!damage) damage = ManagerFileDamage(*contents, clubs);
  if (damage) {
    leaguefile::ReportDamaged(file.windowsPath, "The manager file " + file.windowsPath + " is damaged: " + *damage +
                                                    ". It has been left as it is.");
  }
  std::string updated = *contents;
  // A club's first time zone is the load's own work on a record it finds
  // without one (a club just made has none); only a colour past the palette is damage.
  bool colourMended = false;
  for (int n = 1; n <= kLeagueTeams; ++n) {
    ManagerRecord& m = t.ManagerTable[n];
    leaguefile::GetRecord(*contents, ManagerRecord::kRecordLength, manager::ManagerRecordNumber(n), m.span());
    bool write = false;
    // A slot holding no club has no city to take a zone from: its marker waits
    // for the club a later load finds there.
    const bool club = IsActive(t.TeamTable[n]) && !IsBlankText(t.TeamTable[n].Get(team::City));
    if (club && m.Get(manager::TimeZoneMarker) != 55) {
      m.Set(manager::TimeZoneMarker, 55);
      GetTimeZone(static_cast<int>(n));
      write = true;
    }
    if (m.Get(manager::ThirdColor) > kColourLimit) {
      m.Set(manager::ThirdColor, 0);
      write = true;
      colourMended = true;
    }
    if (write) leaguefile::PutRecord(updated, ManagerRecord::kRecordLength, manager::ManagerRecordNumber(n), m.span());
  }
  if (damage) return;
  // A club's first time zone is the load's own step (a club made since the last load
  // has none yet), not a repair; an impossible third colour cleared is one. An empty
  // file is a new league's: its clubs' first zones mend nothing either.
  const bool held = existed && !contents->empty();
  leaguefile::WriteLoadedFile(file, "manager file", *contents, updated,
                              held && colourMended ? leaguefile::LoadChange::Repair : leaguefile::LoadChange::Routine,
                              leaguefile::ChangedRecords(*contents, updated, ManagerRecord::kRecordLength) +
                                  " given a time zone or a readable third colour");
}

// The team file with the table's clubs 1 to 80 laid over `base`; clubs 81 and up
// and anything else in the file stay as they are.
std::string TeamFileImage(TeamTableState& t, std::string base) {
  for (int n = 1; n <= kLeagueTeams; ++n) {
    TeamRecord& r = t.TeamTable[n];
    if (IsBlankText(r.Get(team::City))) r.Set(team::Active, 0);
    leaguefile::PutRecord(base, TeamRecord::kRecordLength, n, r.span());
  }
  return base;
}

// The file as the load leaves it where it only settles free places: a place
// with no city is not in use (the tools that free a place may leave it
// marked 99) and takes park 1 for the park 0 they give it. Neither is damage.
std::string FreePlacesSettled(const std::string& contents) {
  std::string settled = contents;
  for (int n = 1; n <= kLeagueTeams; ++n) {
    TeamRecord r;
    leaguefile::GetRecord(contents, TeamRecord::kRecordLength, n, r.span());
    if (!IsBlankText(r.Get(team::City))) continue;
    r.Set(team::City, "");
    r.Set(team::Active, 0);
    if (r.Get(team::ParkNumber) < 1) r.Set(team::ParkNumber, 1);
    leaguefile::PutRecord(settled, TeamRecord::kRecordLength, n, r.span());
  }
  return settled;
}

// A team file that could not be used: reported and left as it is, the table
// emptied (no other league's clubs stay behind), and nothing saved over it.
void TeamsNotLoaded(TeamTableState& t, const leaguefile::FilePath& file, const std::string& why) {
  t.UnreadTeamFile = file.host.string();
  for (int n = 1; n <= kLeagueTeams; ++n) t.TeamTable[n].Clear();
  t.DivisionTeamCount.fill(0);
  t.ActiveTeamCount = 0;
  t.LeagueTeamCount.fill(0);
  t.LeagueDivisionCount.fill(0);
  t.TeamSeasonFactor.fill(1.0);
  leaguefile::ReportDamaged(file.windowsPath, "The team file " + file.windowsPath + " " + why +
                                                  ". The league's teams have not been loaded and the file has been"
                                                  " left as it is.");
}

void CountTeams(TeamTableState& t) {
  t.DivisionTeamCount.fill(0);
  t.ActiveTeamCount = 0;
  t.LeagueTeamCount.fill(0);
  for (int n = 1; n <= kLeagueTeams; ++n) {
    if (!IsActive(t.TeamTable[n])) continue;
    ++t.ActiveTeamCount;
    ++t.LeagueTeamCount[n <= 40 ? 1 : 2];
    t.TeamDivision[n] = DivisionOf(n);
    ++t.DivisionTeamCount[t.TeamDivision[n]];
  }
  t.LeagueDivisionCount.fill(0);
  for (int d = 1; d <= kDivisions; ++d) {
    if (t.DivisionTeamCount[d] >= 1) ++t.LeagueDivisionCount[d <= 4 ? 1 : 2];
  }
}

}  // namespace

void RereadClubLogoName(int club) {
  if (club < 1 || club > kLeagueTeams) return;
  const auto file = leaguefile::InFolder(League().folders.LeagueFolder, team::kFileName);
  std::string contents;
  if (!leaguefile::ReadIfPresent(file.host, contents)) return;
  if (contents.size() < static_cast<std::size_t>(club) * TeamRecord::kRecordLength) return;
  TeamRecord onFile;
  leaguefile::GetRecord(contents, TeamRecord::kRecordLength, club, onFile.span());
  // Only the name is taken: the rest of the club's record in memory may hold
  // figures a game has not yet written.
  League().teams.TeamTable[static_cast<std::size_t>(club)].Set(team::LogoName, onFile.Get(team::LogoName));
}

void SettleTeamSeasonFactors() { SetSeasonFactors(League().teams); }

std::string OtherLeagueClubFilesDamage(const std::string& folder) {
  std::string windows = folder;
  if (!windows.empty() && windows.back() != '\\') windows += '\\';
  auto problem = [&](std::string_view what, std::string_view name, const std::string& why) {
    return "The " + std::string(what) + " " + windows + std::string(name) + " is damaged: " + why +
           ". It has been left as it is, and nothing was copied from it.";
  };
  auto read = [&](std::string_view name) {
    return leaguefile::ReadIfPresent(platform::ResolveCase(platform::HostPath(windows + std::string(name))));
  };
  const auto teams = read(team::kFileName);
  if (!teams) return "";
  if (auto damage = leaguefile::RecordLengthDamage(teams->size(), TeamRecord::kRecordLength, TeamRecord::kSize,
                                                   kLeagueTeams))
    return problem("team file", team::kFileName, *damage);
  static const fieldcheck::FileRule kRule{team::kLayout, TeamRecord::kRecordLength, TeamRecord::kSize,
                                          static_cast<std::size_t>(kLeagueTeams), true, false};
  if (auto damage = fieldcheck::FileDamage(kRule, *teams)) return problem("team file", team::kFileName, *damage);
  // The clubs in use there: their managers and lineups, and every player their rosters name.
  std::int64_t lastClub = 0, highest = 0;
  for (int n = 1; n <= kLeagueTeams; ++n) {
    TeamRecord r;
    leaguefile::GetRecord(*teams, TeamRecord::kRecordLength, n, r.span());
    if (!IsActive(r) || IsBlankText(r.Get(team::City))) continue;
    lastClub = n;
    for (int k = 1; k <= team::kRosterPlaces; ++k)
      highest = std::max<std::int64_t>(highest, r.Get(team::RosterRecordNumbers, static_cast<std::size_t>(k)));
  }
  if (lastClub == 0) return "";
  if (const auto managers = read(manager::kFileName)) {
    auto damage = leaguefile::RecordLengthDamage(managers->size(), ManagerRecord::kRecordLength,
                                                 std::min(ManagerRecord::kSize, records::LineupRecord::kSize),
                                                 manager::LineupRecordNumber(static_cast<int>(lastClub)));
    if (!damage) damage = ManagerFileDamage(*managers, true);
    if (damage) return problem("manager file", manager::kFileName, *damage);
  }
  struct Kind {
    std::string_view name, what;
    std::size_t recordLength, imageLength;
    bool everyPlayer;
  };
  for (const Kind& kind :
       {Kind{records::player::kFileName, "player file", records::player::kRecordLength, records::PlayerRecord::kSize, true},
        Kind{records::player_extra::kFileName, "player file", records::player_extra::kRecordLength,
             records::PlayerExtraRecord::kSize, true},
        Kind{records::playoff_stats::kFileName, "playoff statistics file", records::playoff_stats::kRecordLength,
             records::PlayoffStatsRecord::kSize, true},
        // A season reset empties the pitch counts: they reach only as far as a player has any.
        Kind{records::pitch_count::kFileName, "pitch count file", records::pitch_count::kRecordLength,
             records::PitchCountRecord::kSize, false}}) {
    const auto bytes = read(kind.name);
    if (!bytes) continue;
    if (auto damage = leaguefile::RecordLengthDamage(bytes->size(), kind.recordLength,
                                                     std::min(kind.imageLength, kind.recordLength),
                                                     kind.everyPlayer ? highest : 0))
      return problem(kind.what, kind.name, *damage + (kind.everyPlayer ? ", and the clubs' rosters name player records up to " +
                                                                             std::to_string(highest)
                                                                       : std::string()));
  }
  return "";
}

void LoadLeagueTeams() {
  LeagueState& state = League();
  TeamTableState& t = state.teams;
  if (t.GameType == league::GameKind::Exhibition && Game().GameInProgress) return;

  std::string& photos = state.folders.PlayerPhotoFolder;
  if (!photos.empty() && photos.back() != '\\') photos += '\\';
  NormalizeLeagueFolder();

  auto file = leaguefile::InFolder(state.folders.LeagueFolder, team::kFileName);
  // A missing file is a new league's; one that is there always holds all 80 clubs.
  const bool existed = platform::FileExists(file.host);
  // Made anew where the players have clubs, it would free every one of them.
  if (!existed && PlayersOfClubs(state.folders.LeagueFolder))
    return TeamsNotLoaded(t, file, "is missing, while the player file holds the league's clubs' players");
  std::optional<std::string> contents;
  if (IsLeagueFolderPath(state.folders.LeagueFolder)) contents = leaguefile::ReadOrCreate(file.host);
  if (!contents) return TeamsNotLoaded(t, file, "could not be read");
  if (existed) {
    if (auto damage = leaguefile::RecordLengthDamage(contents->size(), TeamRecord::kRecordLength, TeamRecord::kSize,
                                                     kLeagueTeams)) {
      return TeamsNotLoaded(t, file, "is damaged: " + *damage);
    }
    // Names that are not text are no clubs to mend, nor zero bytes alone
    // where the players are the league's clubs' (a league being built from
    // nothing blanks its team file first).
    static const fieldcheck::FileRule kRule{team::kLayout, TeamRecord::kRecordLength, TeamRecord::kSize,
                                            static_cast<std::size_t>(kLeagueTeams), true, false};
    if (auto damage = fieldcheck::FileDamage(kRule, *contents)) return TeamsNotLoaded(t, file, "is damaged: " + *damage);
    if (fieldcheck::OnlyZeroBytes(*contents) && PlayersOfClubs(state.folders.LeagueFolder))
      return TeamsNotLoaded(t, file, "is damaged: it holds nothing but zero bytes, while the player file holds the league's "
                                   "clubs' players");
  }
  t.UnreadTeamFile.clear();
  for (int n = 1; n <= kLeagueTeams; ++n) {
    TeamRecord& r = t.TeamTable[n];
    leaguefile::GetRecord(*contents, TeamRecord::kRecordLength, n, r.span());
    // The repaired records reach the file with the write below.
    RepairTeamOnLoad(r, n);
  }

  LoadEraTable();
  SetSeasonFactors(t);
  for (int n = 1; n <= kLeagueTeams; ++n) MarkTrailingStar(t.TeamTable[n]);
  CheckManagerRecords(t);
  for (int n = 1; n <= kLeagueTeams; ++n) t.TeamLeagueNumber[n] = n <= 40 ? 1 : 2;
  for (int n = 1; n <= kLeagueTeams; ++n) {
    if (IsActive(t.TeamTable[n])) ReplaceSlashes(t.TeamTable[n]);
  }
  const std::string repaired = TeamFileImage(t, *contents);
  const std::string settled = FreePlacesSettled(*contents);
  const bool damaged = existed && repaired != settled;
  leaguefile::WriteLoadedFile(file, "team file", *contents, repaired,
                              damaged ? leaguefile::LoadChange::Repair : leaguefile::LoadChange::Routine,
                              leaguefile::ChangedRecords(settled, repaired, TeamRecord::kRecordLength) + " mended");
  CountTeams(t);
  LoadPlayoffs();
}

records::TeamRecord UnusedTeamRecord(int n) {
  TeamRecord r;
  RepairTeamOnLoad(r, n);
  return r;
}

void FreeTeamRecord(TeamRecord& r) {
  r.Set(team::City, "");
  r.Set(team::Nickname, "");
  r.Set(team::Abbreviation, "");
  r.Set(team::ManagerName, "");
  r.Set(team::Active, 0);
}

bool SaveLeagueTeams() {
  LeagueState& state = League();
  TeamTableState& t = state.teams;
  auto file = leaguefile::InFolder(state.folders.LeagueFolder, team::kFileName);
  auto cannotWrite = [&] {
    leaguefile::Report("The team file " + file.windowsPath + " could not be written.");
    return false;
  };
  if (!IsLeagueFolderPath(state.folders.LeagueFolder)) return cannotWrite();
  // A team file left as it was found damaged is not written over; its load
  // has named it and what is wrong with it.
  if (!t.UnreadTeamFile.empty() && t.UnreadTeamFile == file.host.string()) return false;
  auto contents = leaguefile::ReadIfPresent(file.host);
  if (!contents || !platform::DirectoryExists(file.host.parent_path())) return cannotWrite();
  const std::string image = TeamFileImage(t, *contents);
  if (image == *contents && platform::FileExists(file.host)) return true;
  if (!platform::WriteFileAtomically(file.host, image)) return cannotWrite();
  return true;
}

bool LeagueLoadWritesHeld() {
  const auto& folders = League().folders;
  const std::string& teamFile = League().teams.UnreadTeamFile;
  if (!teamFile.empty() && teamFile == leaguefile::InFolder(folders.LeagueFolder, team::kFileName).host.string()) {
    return true;
  }
  const std::string& scheduleFile = League().schedule.UnreadScheduleFile;
  if (!scheduleFile.empty() && scheduleFile == leaguefile::InFolder(folders.LeagueFolder,
                                                                    League().schedule.ScheduleFileName).host.string()) {
    return true;
  }
  return LeagueRulesLeftDamaged();
}

void ZeroTeam(TeamRecord& r) {
  records::View v = r.view();
  v.Fill(team::Wins.offset, 10, 0);  // won-lost, home, streak and division fields
  records::ZeroField(v, team::WinsVsTeam);
  const int set = team::kReplaySet;
  for (int hand = 1; hand <= 2; ++hand) {
    v.Fill(team::BattingSplits.OffsetOf(1, set, hand), 24, 0);
    v.Fill(team::PitchingSplits.OffsetOf(1, set, hand), 24, 0);
  }
  // Runs, steals and the value before them; grand slams and double plays grounded into.
  records::View batting = r.TeamBattingTotals(set);
  batting.Fill(0, 8, 0);
  batting.Fill(12, 4, 0);
  r.TeamPitching(1).Set(records::team_pitching::ExtraTotal, 0);  // the replay counter kept in element 1
  records::View pitching = r.TeamPitching(set);
  pitching.Fill(0, 34, 0);
  records::ZeroField(pitching, records::team_pitching::FurtherTotals);
  r.TeamFielding(set).Fill(0, team::kTeamFieldingWidth, 0);
  for (int extra = team::kOutfieldAssists; extra <= team::kPassedBalls; ++extra) {
    r.Set(team::FieldingExtras(set, extra), 0);
  }
  r.Set(team::DoublePlays, set, 0);
  r.Set(team::TriplePlays, set, 0);
  r.Set(team::LeftOnBase, set, 0);
  records::ZeroField(v, team::LastTenResults);
}

std::string StoredClubCity(int team) {
  const auto& clubs = League().teams.TeamTable;
  if (team < 0 || static_cast<std::size_t>(team) >= clubs.size()) return "";
  return clubs[static_cast<std::size_t>(team)].Get(team::City);
}

std::string TrimmedClubCity(std::span<const records::TeamRecord> clubs, int team) {
  const int last = std::min(records::team::kLeagueTeams, static_cast<int>(clubs.size()) - 1);
  if (team < 1 || team > last) return "";
  return platform::Trim(clubs[static_cast<std::size_t>(team)].Get(team::City));
}

}  // namespace halvar::league
