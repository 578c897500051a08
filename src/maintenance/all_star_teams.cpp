/*
 * Turns each league's all-star votes into a 28-place roster and builds from the two a complete
 * league folder, which it then makes the current league. CreateAllStarTeams settles the target
 * folder first, composes each file as a string in memory, and writes to disk only when the whole
 * set is ready. The depth chart builders work on the live team and manager tables and a team slot,
 * so both tables are copied beforehand and put back before the report and the writing. Roster
 * entries point into the old league's player table; the new record numbers follow from league and
 * roster place.
 */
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

// Two places for each of the positions 2 to 9 fill 1 to 16, so the two extras start at 17 and the
// ten pitchers at 19, ending at 28, the last place.
constexpr int kFirstExtraPlace = 17;
constexpr int kFirstPitcherPlace = 19;
constexpr int kNeutralPark = 1;
// Red sits in the lowest byte and blue in the third, so kBlue is 16711680.
constexpr std::int32_t kBlue = 255 << 16, kRed = 255, kWhite = 0xFFFFFF;
constexpr std::string_view kReportFile = "QVT.txt";

// Takes off trailing blanks only; leading ones stay.
std::string RTrimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

AllStarResult Refused(std::string message, std::string title = "") {
  AllStarResult r;
  // The title is settled before the message is moved away, since an empty title takes the
  // message's text.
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

// Marks the clubs whose side of the 40/41 border matches the league. For league 2, club 41 gives
// false == false and is in, while club 40 gives true == false and is out.
reports::AllStarScope ScopeOf(int league) {
  reports::AllStarScope scope;
  for (int t = 1; t <= tm::kLeagueTeams; ++t) scope.teamIncluded[Z(t)] = (t <= 40) == (league == 1);
  scope.leagueIncluded[Z(league)] = true;
  return scope;
}

// Each all-star's record as the new league holds it: a copy of his own with
// his new record and club numbers, available the whole year (the window the
// pitching chart's build leaves, given to every all-star).
void ReadyForNewClub(records::PlayerRecord& p, int record, int team) {
  p.Set(pl::RecordNumber, static_cast<std::int16_t>(record));
  p.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
  // Clears the five inactive spans copied from the old league, so none of them keeps him out in
  // the new one.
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
  // Fields not set below keep the values of an unused club, so nothing of the old league's club
  // with this number comes along.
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
  // Blue for league 1, red for league 2: the colour on white at home and white on the colour on
  // the road.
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
  return m;
}

// Follows the same rule as AllStarManager: club 1's copy loses its daily lineups, here held in an
// early and a late pair of grids, and club 41's is returned as stored.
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
  // The chart builders are given only a team and a slot number, so club and manager must stand in
  // the live tables first. The caller puts the old tables back.
  teams.TeamTable[Z(team)] = club;
  teams.ManagerTable[Z(team)] = manager;
  // Empties the slot before filling it, so no player of an earlier club is counted in the charts.
  league::ClearTeamSlot(slot);
  for (std::size_t p = 1; p < roster.size(); ++p) loader.GamePlayers[Z(slot)][p] = roster[p];
  league::Game().SideTeamNumber[Z(slot)] = team;
  league::BuildPositionDepthChart(team, slot);
  league::BuildPitchingDepthChart(team, slot);
  // Only the players are copied back. The caller writes them to the player file afterwards, with
  // whatever the builders set in them.
  for (std::size_t p = 1; p < roster.size(); ++p) roster[p] = loader.GamePlayers[Z(slot)][p];
  league::ClearTeamSlot(slot);
  league::Game().SideTeamNumber[Z(slot)] = 0;
}

// The length is passed along, so zero bytes inside a record do not cut the string short.
std::string Bytes(std::span<const std::uint8_t> b) { return std::string(reinterpret_cast<const char*>(b.data()), b.size()); }

}  // namespace

// Fills the roster in order of claim: ranked fielders, then extras, then pitchers. A player listed
// twice keeps his first place, and the later one stays 0 instead of passing to the next in rank.
AllStarRoster ChooseAllStarRoster(std::span<const records::PlayerRecord> players,
                                  std::span<const records::TeamRecord> clubs, int league) {
  AllStarRoster roster{};
  const reports::AllStarVote vote = reports::ComputeAllStarVote(players, clubs, ScopeOf(league));
  std::set<int> taken;
  auto place = [&](int at, int player) {
    if (player <= 0 || !taken.insert(player).second) return;  // no one, or already on the team
    roster[Z(at)] = player;
  };
  // `at` moves on even when place() turns a player down, so a place always means the same position
  // and rank: 2 * (pos - 2) + rank. Position 2 has places 1 and 2, position 9 has 15 and 16.
  int at = 1;
  for (int pos = 2; pos <= 9; ++pos)
    for (int rank = 1; rank <= 2; ++rank) place(at++, vote.top[Z(pos)][Z(rank)]);
  std::array<bool, 10> used{};
  // Each round takes the rank-3 player with the most votes among positions not yet used. The
  // comparison is strict, so a tie goes to the lower position: with 40 votes at positions 4 and 6
  // and 25 at 8, position 4 fills place 17 and position 6 place 18.
  for (int extra = 0; extra < 2; ++extra) {
    int best = 0;
    long long most = 0;
    for (int pos = 2; pos <= 9; ++pos)
      if (!used[Z(pos)] && vote.VotesOf(vote.top[Z(pos)][3]) > most) most = vote.VotesOf(vote.top[Z(pos)][3]), best = pos;
    // None left with votes: the place stays empty rather than repeat the first extra.
    if (best == 0) continue;
    // Marked before the player is placed, so a position is spent even when its player already has
    // a place; that extra place then stays empty.
    used[Z(best)] = true;
    place(kFirstExtraPlace + extra, vote.top[Z(best)][3]);
  }
  for (int rank = 1; rank <= 10; ++rank) place(kFirstPitcherPlace + rank - 1, vote.top[1][Z(rank)]);
  return roster;
}

std::string DefaultAllStarFolder(const std::string& leagueFolder) {
  std::string f = RTrimmed(leagueFolder);
  // The test for an empty string keeps back() from being called on one. "C:\League" and
  // "C:\League\" both lead to "C:\League\All Star Teams".
  if (f.empty() || f.back() != '\\') f += '\\';
  return f + "All Star Teams";
}

// Refusals, the overwrite question and the loading of players come before any table is borrowed,
// so an early return there has nothing to undo.
AllStarResult CreateAllStarTeams(const std::string& typed, const OverwriteQuestion& overwrite) {
  auto& lg = league::League();
  std::string target = RTrimmed(typed);
  if (target.empty()) return Refused("You must enter a folder for the all-star teams!", "Missing folder");
  if (!league::IsLeagueFolderPath(target))
    return Refused("The folder " + target + " cannot hold a league: give a whole path with its drive.", "Invalid folder!");
  const fs::path named = platform::ResolveCase(platform::HostPath(target));
  // With an error code the file system tests answer false for a missing path instead of throwing.
  std::error_code ec;
  // A file of that name, or a folder named with its backslash that holds files.
  if (fs::is_regular_file(named, ec) || (target.back() == '\\' && fs::is_directory(named, ec) && FolderHoldsFiles(named)))
    return Refused(target + " already exists!", "Folder already exists!");
  // From here on the target ends in a backslash, which the comparison with the current league and
  // the file name in the write error rely on.
  if (target.back() != '\\') target += '\\';
  if (platform::EqualsIgnoreCase(target, RTrimmed(lg.folders.LeagueFolder)))
    return RefusedAt(target, "The all-star teams cannot be written over the current league " + target + ".", "Invalid folder!");
  const fs::path folder = platform::ResolveCase(platform::HostPath(target));
  const bool exists = fs::is_directory(folder, ec);
  if (exists && FolderHoldsFiles(folder)) {
    const std::string question = "Directory already exists, overwrite?";
    // A missing callback counts as No. The empty message marks a refusal the person chose himself.
    if (!overwrite || !overwrite(question)) return RefusedAt(target, "");
  }

  // The current league's players and the voting of each league.
  if (!reports::LoadLeaguePlayerTable())
    return RefusedAt(target, "The all-star teams were not made: the players of " + lg.folders.LeagueFolder + " could not be read.",
                   "All-Star Teams");
  const auto& players = lg.rules.DatabasePlayers;
  const auto& extras = league::SeasonUsage().DatabasePlayers2;
  // This span looks at the live team table and is no copy: while the all-star clubs stand in it, a
  // vote count through `clubs` would see them.
  const std::span<const records::TeamRecord> clubs(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  AllStarResult out;
  out.rosters[1] = ChooseAllStarRoster(players, clubs, 1);
  out.rosters[2] = ChooseAllStarRoster(players, clubs, 2);
  // With no vote cast in either league every record of the player file would be
  // empty: the load calls such a file damaged and the program will not open the
  // league it has just made current.
  const auto none = [](const AllStarRoster& r) { return std::all_of(r.begin(), r.end(), [](int p) { return p <= 0; }); };
  if (none(out.rosters[1]) && none(out.rosters[2]))
    return RefusedAt(target, "No player of either league has an all-star vote yet: the votes come from the season's games, "
                             "and none has been played. Nothing was made.",
                     "Create All-Star Teams");
  // Read from club 1 before BuildCharts puts an all-star club in that place; both new clubs take
  // this year.
  const int year = lg.teams.TeamTable[1].Get(tm::Year);

  // The new league's files, every record written afresh.
  std::string teamFile, playerFile, extraFile, playoffFile, pitchFile, managerFile;
  // Gives each club number an unused record, clubs 1 to 40 in league 1 and the rest in league 2;
  // the two all-star clubs replace theirs below.
  for (int t = 1; t <= tm::kLeagueTeams; ++t) {
    records::TeamRecord unused = league::UnusedTeamRecord(t);
    unused.Set(tm::League, static_cast<std::uint8_t>(t <= 40 ? 1 : 2));
    lf::PutRecord(teamFile, tm::kRecordLength, t, unused.span());
  }
  // The manager file holds two records a club, one of settings and one of lineups, hence twice the
  // number of teams.
  for (int n = 1; n <= 2 * mg::kTeams; ++n) {
    lf::PutRecord(managerFile, mg::kRecordLength, n, records::ManagerRecord{}.span());
  }
  const auto savedTeams = lg.teams.TeamTable;
  const auto savedManagers = lg.teams.ManagerTable;
  for (int league = 1; league <= 2; ++league) {
    const int team = kAllStarTeams[league];
    records::TeamRecord club = AllStarClub(league, year);
    const records::ManagerRecord manager = AllStarManager(team);
    std::vector<records::PlayerRecord> roster(kAllStarRosterPlaces + 1);
    // League 1 takes records 1 to 28 and league 2 records 29 to 56: place 3 of league 2 is 28 + 3
    // = 31.
    const int first = (league - 1) * kAllStarRosterPlaces;
    for (int p = 1; p <= kAllStarRosterPlaces; ++p) {
      const int entry = out.rosters[Z(league)][Z(p)];
      // An empty place keeps a blank player record, and the club's roster gets no number for it.
      if (entry <= 0) continue;
      roster[Z(p)] = players[Z(entry)];
      ReadyForNewClub(roster[Z(p)], first + p, team);
      club.Set(tm::RosterRecordNumbers, Z(p), static_cast<std::int16_t>(first + p));
    }
    // Has to run before the player records are written below, because it changes the players in
    // `roster`.
    BuildCharts(league, team, club, manager, roster);
    lf::PutRecord(teamFile, tm::kRecordLength, team, club.span());
    lf::PutRecord(managerFile, mg::kRecordLength, team, manager.span());
    lf::PutRecord(managerFile, mg::kRecordLength, mg::LineupRecordNumber(team), AllStarLineups(team).span());
    for (int p = 1; p <= kAllStarRosterPlaces; ++p) {
      const int entry = out.rosters[Z(league)][Z(p)];
      // The second player table may be shorter than the first; an entry past its end gets a blank
      // record.
      const records::PlayerExtraRecord extra =
          entry > 0 && Z(entry) < extras.size() ? extras[Z(entry)] : records::PlayerExtraRecord{};
      // Empty places are written too, so a record number means the same roster place in the four
      // player files. Playoff statistics and pitch counts start blank.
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
  // Must come before the vote below, which reads the clubs through the span on this table;
  // otherwise clubs 1 and 41 would be the all-star clubs.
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
  // The rules are those of the league that is still current, so the new league plays by the same
  // ones.
  const LeagueFolderFiles files = {
      {std::string(tm::kFileName), teamFile},
      {std::string(pl::kFileName), playerFile},
      {std::string(records::player_extra::kFileName), extraFile},
      {std::string(records::playoff_stats::kFileName), playoffFile},
      {std::string(records::pitch_count::kFileName), pitchFile},
      {std::string(mg::kFileName), managerFile},
      {league::kRulesFileName, Bytes(records::EncodeLeagueRules(lg.rules.LeagueRules))},
      {std::string(kReportFile), reportText},
  };
  // The league switch comes after this, so a failed write leaves the current league in place.
  const FolderWrite written = WriteLeagueFolderFiles(folder, files);
  if (!written.ok)
    return RefusedAt(target, written.folderFailed ? "The folder " + target + " could not be made."
                                        : "The file " + target + written.failedFile +
                                              " could not be written; the all-star teams were not made.",
                   "All-Star Teams");
  if (!league::SwitchLeague(target))
    return RefusedAt(target, "The all-star teams were written to " + target + " but could not be opened.", "All-Star Teams");
  out.done = true;
  // Read after the switch, so the window shows the folder as the program now holds it.
  out.folder = lg.folders.LeagueFolder;
  out.message = out.title = "All Star teams are located in " + lg.folders.LeagueFolder + ".";
  return out;
}

}  // namespace halvar::maintenance
