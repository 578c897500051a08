#include "maintenance/all_star_teams.h"

#include "maintenance/new_league_folder.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>
#include <vector>

#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/ratings/depth_charts.h"
#include "league/ratings/season_usage.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "records/schedule_game_record.h"
#include "reports/all_star_vote.h"
#include "reports/league_lists.h"

namespace halvar::maintenance {

namespace fs = std::filesystem;
namespace pl = records::player;
namespace tm = records::team;
namespace mg = records::manager;
namespace lf = league::leaguefile;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

constexpr int kFirstExtraPlace = 17;
constexpr int kAllStarMonth = 7, kAllStarDay = 12;
constexpr std::uint8_t kTimeZoneSet = 55;  // a manager record once its time zone was given
constexpr int kFirstPitcherPlace = 19;
constexpr int kNeutralPark = 1;
constexpr std::int32_t kBlue = 255 << 16, kRed = 255, kWhite = 0xFFFFFF;
constexpr std::string_view kReportFile = "QVT.txt";

std::string RTrimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

AllStarResult Refused(std::string message, std::string title = "") {
  AllStarResult r;
  r.title = title.empty() ? message : std::move(title);
  r.message = std::move(message);
  return r;
}

// A refusal once the target has its backslash: the window shows the target so.
AllStarResult RefusedAt(const std::string& target, std::string message, std::string title = "") {
  AllStarResult r = Refused(std::move(message), std::move(title));
  r.folder = target;
  return r;
}

reports::AllStarScope ScopeOf(int league) {
  reports::AllStarScope scope;
  for (int t = 1; t <= tm::kLeagueTeams; ++t) scope.teamIncluded[Z(t)] = (t <= 40) == (league == 1);
  scope.leagueIncluded[Z(league)] = true;
  return scope;
}

// Each all-star's record as the new league holds it: his own player, his
// place numbers on no chart or saved lineup of his old club, available the
// whole year, on the active roster.
void ReadyForNewClub(records::PlayerRecord& p, int record, int team) {
  p.Set(pl::RecordNumber, static_cast<std::int16_t>(record));
  p.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
  p.Set(pl::Inactive, 0);
  for (std::size_t k = 1; k <= 10; ++k) {
    p.Set(pl::SavedLineupOrder, k, 0);
    p.Set(pl::SavedLineupPosition, k, 0);
  }
  for (std::size_t k = 1; k <= 5; ++k) {
    p.Set(pl::InactiveStartMonth, k, 0);
    p.Set(pl::InactiveStartDay, k, 0);
    p.Set(pl::InactiveStopMonth, k, 0);
    p.Set(pl::InactiveStopDay, k, 0);
  }
  p.Set(pl::AvailableFromMonth, 1);
  p.Set(pl::AvailableFromDay, 1);
  p.Set(pl::AvailableToMonth, 12);
  p.Set(pl::AvailableToDay, 31);
}

records::TeamRecord AllStarClub(int league, int year) {
  records::TeamRecord club = league::UnusedTeamRecord(kAllStarTeams[league]);
  const std::string name = "All Stars " + std::to_string(league);
  club.Set(tm::Active, 1);
  club.Set(tm::City, name);
  club.Set(tm::Nickname, name);
  club.Set(tm::Abbreviation, "AS" + std::to_string(league));
  // No park of its own: the neutral park, which the team file's load makes of
  // a club without one (a 0 written here would be mended as damage at every load).
  club.Set(tm::ParkNumber, static_cast<std::int16_t>(kNeutralPark));
  club.Set(tm::League, static_cast<std::uint8_t>(league));
  club.Set(tm::Year, static_cast<std::int16_t>(year));
  const std::int32_t colour = league == 1 ? kBlue : kRed;
  club.Set(tm::ForegroundColor, colour);
  club.Set(tm::BackgroundColor, kWhite);
  club.Set(tm::RoadForegroundColor, kWhite);
  club.Set(tm::RoadBackgroundColor, colour);
  return club;
}

// The manager's settings and lineup store of the old league's club of that
// number; the first club's daily lineups, every month's, are cleared, the
// other's kept.
records::ManagerRecord AllStarManager(int team) {
  records::ManagerRecord m = league::League().teams.ManagerTable[Z(team)];
  if (team == kAllStarTeams[1]) {
    const records::View v = m.view();
    v.Fill(mg::DailyLineupPlayers.offset, mg::DailyLineupPlayers.kWidth, 0);
    v.Fill(mg::DailyLineupPositions.offset, mg::DailyLineupPositions.kWidth, 0);
  }
  if (m.Get(mg::TimeZoneMarker) != kTimeZoneSet) m.Set(mg::TimeZoneMarker, kTimeZoneSet);
  return m;
}

records::LineupRecord AllStarLineups(int team) {
  namespace lu = records::lineup;
  records::LineupRecord l = league::League().teams.LineupTable[Z(team)];
  if (team == kAllStarTeams[1]) {
    const records::View v = l.view();
    for (const auto& grid : {lu::EarlyDailyLineupPlayers, lu::EarlyDailyLineupPositions})
      v.Fill(grid.offset, grid.kWidth, 0);
    for (const auto& grid : {lu::LateDailyLineupPlayers, lu::LateDailyLineupPositions}) v.Fill(grid.offset, grid.kWidth, 0);
  }
  return l;
}

// The depth charts of an all-star club, built on team slot `slot` as a
// loaded club's are; the slot is emptied again afterwards.
void BuildCharts(int slot, int team, const records::TeamRecord& club, const records::ManagerRecord& manager,
                 std::vector<records::PlayerRecord>& roster) {
  auto& teams = league::League().teams;
  auto& loader = league::TeamLoader();
  teams.TeamTable[Z(team)] = club;
  teams.ManagerTable[Z(team)] = manager;
  league::ClearTeamSlot(slot);
  for (std::size_t p = 1; p < roster.size(); ++p) loader.GamePlayers[Z(slot)][p] = roster[p];
  league::Game().SideTeamNumber[Z(slot)] = team;
  league::BuildPositionDepthChart(team, slot);
  league::BuildPitchingDepthChart(team, slot);
  for (std::size_t p = 1; p < roster.size(); ++p) roster[p] = loader.GamePlayers[Z(slot)][p];
  league::ClearTeamSlot(slot);
  league::Game().SideTeamNumber[Z(slot)] = 0;
}

std::string Bytes(std::span<const std::uint8_t> b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

}  // namespace

AllStarRoster ChooseAllStarRoster(std::span<const records::PlayerRecord> players,
                                  std::span<const records::TeamRecord> clubs, int league) {
  AllStarRoster roster{};
  const reports::AllStarVote vote = reports::ComputeAllStarVote(players, clubs, ScopeOf(league));
  std::set<int> taken;
  auto place = [&](int at, int player) {
    if (player <= 0 || !taken.insert(player).second) return;  // no one, or already on the team
    roster[Z(at)] = player;
  };
  int at = 1;
  for (int pos = 2; pos <= 9; ++pos)
    for (int rank = 1; rank <= 2; ++rank) place(at++, vote.top[Z(pos)][Z(rank)]);
  std::array<bool, 10> used{};
  for (int extra = 0; extra < 2; ++extra) {
    int best = 0;
    long long most = 0;
    for (int pos = 2; pos <= 9; ++pos)
      if (!used[Z(pos)] && vote.VotesOf(vote.top[Z(pos)][3]) > most) most = vote.VotesOf(vote.top[Z(pos)][3]), best = pos;
    // None left with votes: the place stays empty rather than repeat the first extra.
    if (best == 0) continue;
    used[Z(best)] = true;
    place(kFirstExtraPlace + extra, vote.top[Z(best)][3]);
  }
  for (int rank = 1; rank <= 10; ++rank) place(kFirstPitcherPlace + rank - 1, vote.top[1][Z(rank)]);
  return roster;
}

std::string DefaultAllStarFolder(const std::string& leagueFolder) {
  std::string f = RTrimmed(leagueFolder);
  if (f.empty() || f.back() != '\\') f += '\\';
  return f + "All Star Teams";
}

AllStarResult CreateAllStarTeams(const std::string& typed, const OverwriteQuestion& overwrite) {
  auto& lg = league::League();
  // Each all-star club is voted from one league's clubs: a season of one league makes only one.
  for (int league = 1; league <= 2; ++league) {
    bool any = false;
    for (int t = league == 1 ? 1 : 41; t <= (league == 1 ? 40 : 80) && !any; ++t)
      any = lg.teams.TeamTable[Z(t)].Get(tm::Active) != 0;
    if (!any)
      return Refused("The all-star teams need two leagues: league " + std::to_string(league) +
                         " of this season has no clubs, so All Stars " + std::to_string(league) +
                         " would have no players. Nothing was made.",
                     "Create All-Star Teams");
  }
  std::string target = RTrimmed(typed);
  if (target.empty()) return Refused("You must enter a folder for the all-star teams!", "Missing folder");
  if (!league::IsLeagueFolderPath(target))
    return Refused("The folder " + target + " cannot hold a league: give a whole path with its drive.", "Invalid folder!");
  const fs::path named = platform::ResolveCase(platform::HostPath(target));
  std::error_code ec;
  // A file of that name, or a folder named with its backslash that holds files.
  if (fs::is_regular_file(named, ec) || (target.back() == '\\' && fs::is_directory(named, ec) && FolderHoldsFiles(named)))
    return Refused(target + " already exists!", "Folder already exists!");
  if (target.back() != '\\') target += '\\';
  if (platform::EqualsIgnoreCase(target, RTrimmed(lg.folders.LeagueFolder)))
    return RefusedAt(target, "The all-star teams cannot be written over the current league " + target + ".", "Invalid folder!");
  const fs::path folder = platform::ResolveCase(platform::HostPath(target));
  const bool exists = fs::is_directory(folder, ec);
  if (exists && FolderHoldsFiles(folder)) {
    const std::string question = "Directory already exists, overwrite?";
    if (!overwrite || !overwrite(question)) return RefusedAt(target, "");
  }

  // The current league's players and the voting of each league.
  if (!reports::LoadLeaguePlayerTable())
    return RefusedAt(target, "The all-star teams were not made: the players of " + lg.folders.LeagueFolder + " could not be read.",
                   "All-Star Teams");
  const auto& players = lg.rules.DatabasePlayers;
  const auto& extras = league::SeasonUsage().DatabasePlayers2;
  const std::span<const records::TeamRecord> clubs(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  AllStarResult out;
  out.rosters[1] = ChooseAllStarRoster(players, clubs, 1);
  out.rosters[2] = ChooseAllStarRoster(players, clubs, 2);
  // With no vote cast (no game of the season played yet) every place would be an
  // empty record: a league of two clubs without a player, which no command could use.
  for (int league = 1; league <= 2; ++league)
    if (std::all_of(out.rosters[league].begin(), out.rosters[league].end(), [](int p) { return p <= 0; }))
      return RefusedAt(target, "No player of league " + std::to_string(league) +
                         " has an all-star vote yet: the votes come from the season's games, and none has been "
                         "played. Nothing was made.",
                     "Create All-Star Teams");
  const int year = lg.teams.TeamTable[1].Get(tm::Year);

  // The new league's files, every record written afresh.
  std::string teamFile, playerFile, extraFile, playoffFile, pitchFile, managerFile;
  for (int t = 1; t <= tm::kLeagueTeams; ++t) {
    records::TeamRecord unused = league::UnusedTeamRecord(t);
    unused.Set(tm::League, static_cast<std::uint8_t>(t <= 40 ? 1 : 2));
    lf::PutRecord(teamFile, tm::kRecordLength, t, unused.span());
  }
  for (int n = 1; n <= 2 * mg::kTeams; ++n) {
    records::ManagerRecord empty;
    if (n <= mg::kTeams) empty.Set(mg::TimeZoneMarker, kTimeZoneSet);
    lf::PutRecord(managerFile, mg::kRecordLength, n, empty.span());
  }
  const auto savedTeams = lg.teams.TeamTable;
  const auto savedManagers = lg.teams.ManagerTable;
  for (int league = 1; league <= 2; ++league) {
    const int team = kAllStarTeams[league];
    records::TeamRecord club = AllStarClub(league, year);
    const records::ManagerRecord manager = AllStarManager(team);
    std::vector<records::PlayerRecord> roster(kAllStarRosterPlaces + 1);
    const int first = (league - 1) * kAllStarRosterPlaces;
    for (int p = 1; p <= kAllStarRosterPlaces; ++p) {
      const int entry = out.rosters[Z(league)][Z(p)];
      if (entry <= 0) continue;
      roster[Z(p)] = players[Z(entry)];
      ReadyForNewClub(roster[Z(p)], first + p, team);
      club.Set(tm::RosterRecordNumbers, Z(p), static_cast<std::int16_t>(first + p));
    }
    BuildCharts(league, team, club, manager, roster);
    lf::PutRecord(teamFile, tm::kRecordLength, team, club.span());
    lf::PutRecord(managerFile, mg::kRecordLength, team, manager.span());
    lf::PutRecord(managerFile, mg::kRecordLength, mg::LineupRecordNumber(team), AllStarLineups(team).span());
    for (int p = 1; p <= kAllStarRosterPlaces; ++p) {
      const int entry = out.rosters[Z(league)][Z(p)];
      const records::PlayerExtraRecord extra =
          entry > 0 && Z(entry) < extras.size() ? extras[Z(entry)] : records::PlayerExtraRecord{};
      lf::PutRecord(playerFile, pl::kRecordLength, first + p, roster[Z(p)].span());
      lf::PutRecord(extraFile, records::player_extra::kRecordLength, first + p, extra.span());
      lf::PutRecord(playoffFile, records::playoff_stats::kRecordLength, first + p, records::PlayoffStatsRecord{}.span());
      lf::PutRecord(pitchFile, records::pitch_count::kRecordLength, first + p, records::PitchCountRecord{}.span());
    }
  }
  // Whole records to the end of each file, as the loads count them.
  const auto whole = [](std::string& file, std::size_t length, int records) { file.resize(length * Z(records), '\0'); };
  whole(playerFile, pl::kRecordLength, 2 * kAllStarRosterPlaces);
  whole(extraFile, records::player_extra::kRecordLength, 2 * kAllStarRosterPlaces);
  whole(playoffFile, records::playoff_stats::kRecordLength, 2 * kAllStarRosterPlaces);
  whole(pitchFile, records::pitch_count::kRecordLength, 2 * kAllStarRosterPlaces);
  whole(managerFile, mg::kRecordLength, 2 * mg::kTeams);
  whole(teamFile, tm::kRecordLength, tm::kLeagueTeams);
  lg.teams.TeamTable = savedTeams;
  lg.teams.ManagerTable = savedManagers;
  std::string reportText;
  {
    const reports::AllStarVote vote = reports::ComputeAllStarVote(players, clubs, ScopeOf(2));
    const bool dh = lg.rules.LeagueRules.Get(records::league_rules::UseDH, 2) != 0;
    for (const std::string& line : reports::AllStarVotingLines(vote, players, clubs, lg.names.PositionFullNames,
                                                               dh ? reports::kAllStarPositions : 9))
      reportText += line + "\r\n";
  }
  // The league of one game: All Stars 1 at All Stars 2 in midsummer, and a
  // season of that one game. With the old season's length and no schedule the
  // new league reads as damaged and no game of it, scheduled or not, is played.
  records::LeagueRulesRecord rules = lg.rules.LeagueRules;
  rules.Set(records::league_rules::SeasonGames, 1);
  rules.Set(records::league_rules::ScheduleFileNameRule, std::string(league::kDefaultScheduleFileName));
  records::ScheduleGameRecord game;
  {
    namespace sg = records::schedule_game;
    game.Set(sg::VisitorTeam, static_cast<std::uint8_t>(kAllStarTeams[1]));
    game.Set(sg::HomeTeam, static_cast<std::uint8_t>(kAllStarTeams[2]));
    game.Set(sg::ManagerKinds, 1, "C");
    game.Set(sg::ManagerKinds, 2, "C");
    game.Set(sg::LeagueKind, 3);
    game.Set(sg::Month, kAllStarMonth);
    game.Set(sg::Day, kAllStarDay);
    game.Set(sg::Year, static_cast<std::int16_t>(year));
    game.Set(sg::Status, "U");
    game.Set(sg::StatusAtLoad, "U");
    game.Set(sg::DayNight, "N");
    game.Set(sg::RainShortened, "N");
    game.Set(sg::GameOfDay, 1);
    game.Set(sg::ParkNumber, sg::kHomePark);
    game.Set(sg::FormatMark, sg::kParkUpgraded);
  }
  const std::string scheduleFile(reinterpret_cast<const char*>(game.span().data()), game.span().size());
  const LeagueFolderFiles files = {
      {std::string(tm::kFileName), teamFile},
      {std::string(pl::kFileName), playerFile},
      {std::string(records::player_extra::kFileName), extraFile},
      {std::string(records::playoff_stats::kFileName), playoffFile},
      {std::string(records::pitch_count::kFileName), pitchFile},
      {std::string(mg::kFileName), managerFile},
      {league::kRulesFileName, Bytes(records::EncodeLeagueRules(rules))},
      {std::string(league::kDefaultScheduleFileName), scheduleFile},
      {std::string(kReportFile), reportText},
  };
  const FolderWrite written = WriteLeagueFolderFiles(folder, files);
  if (!written.ok)
    return RefusedAt(target, written.folderFailed ? "The folder " + target + " could not be made."
                                        : "The file " + target + written.failedFile +
                                              " could not be written; the all-star teams were not made.",
                   "All-Star Teams");
  if (!league::SwitchLeague(target))
    return RefusedAt(target, "The all-star teams were written to " + target + " but could not be opened.", "All-Star Teams");
  out.done = true;
  out.folder = lg.folders.LeagueFolder;
  out.message = out.title = "All Star teams are located in " + lg.folders.LeagueFolder + ".";
  return out;
}

}  // namespace halvar::maintenance
