/*
 * Prepares what the opening page's tables and snapshot pages are drawn from. BuildNewsTables reads
 * the player files from disk, appends the linked players' combined entries and derives the grids,
 * norms, leaders and team facts; BuildChosenPage then packs them with league state into the input
 * of the page picked. NewsPassTotals runs the same scan and grid input over a caller's table for
 * the league sums, which KeepLeagueSums stores in the league. In the player tables entry 0 is
 * unused, file records stand at their own numbers up to the file count, and combined entries
 * follow.
 */
#include "opening/news_tables.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/manager/manager_common.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"

namespace halvar::opening {

namespace {

namespace player = records::player;
namespace extra = records::player_extra;
namespace lr = records::league_rules;
namespace gs = records::game_setup;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Record n is put at index n, behind a blank entry 0. Without a player file the tables keep just
// that entry. The extras take their length from the player file, not from their own, so one index
// serves both; without an extra file they stay blank.
void ReadPlayerFiles(NewsTables& t) {
  const std::string& folder = league::League().folders.LeagueFolder;
  const auto players = league::leaguefile::InFolder(folder, player::kFileName);
  const auto extras = league::leaguefile::InFolder(folder, extra::kFileName);
  const auto playerBytes = league::leaguefile::ReadIfPresent(players.host);
  t.players.assign(1, records::PlayerRecord{});
  t.extras.assign(1, records::PlayerExtraRecord{});
  if (!playerBytes) return;
  const auto extraBytes = league::leaguefile::ReadIfPresent(extras.host);
  const auto count = static_cast<std::int64_t>(player::RecordCount(playerBytes->size()));
  t.players.resize(static_cast<std::size_t>(count) + 1);
  t.extras.resize(t.players.size());
  for (std::int64_t n = 1; n <= count; ++n) {
    league::leaguefile::GetRecord(*playerBytes, records::PlayerRecord::kRecordLength, n,
                                  t.players[static_cast<std::size_t>(n)].span());
    if (extraBytes)
      league::leaguefile::GetRecord(*extraBytes, records::PlayerExtraRecord::kRecordLength, n,
                                    t.extras[static_cast<std::size_t>(n)].span());
  }
  t.fileCount = static_cast<int>(count);
}

// The grids' view of a player table in memory (entries past `fileCount` the
// linked scan's combined ones), as the page shows the league now.
GridInput NewsGridInput(std::span<const records::PlayerRecord> players, std::span<const records::PlayerExtraRecord> extras,
                        int fileCount, const rosters::LinkedPlayers& linked, int statisticSet) {
  auto& lg = league::League();
  GridInput in;
  // The tables are passed on as spans, so they must neither grow nor go away while the result is
  // in use.
  in.players = players;
  in.extras = extras;
  in.fileCount = fileCount;
  in.combinedFlags = linked.flags;
  in.combinedLabels = linked.labels;
  in.clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  in.statisticSet = statisticSet;
  in.leagueChoice = lg.setup.GameSetup.Get(gs::LeaderLeagueChoice);
  in.seasonLengthFactor = lg.teams.SeasonLengthFactor > 0 ? lg.teams.SeasonLengthFactor : 1.0;
  in.eraSeasonGames = [](int year, int league) { return engine::tactics::EraSeasonGames(year, league); };
  return in;
}

int ShownSetOfLeague() {
  auto& lg = league::League();
  const auto clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  return ShownStatisticSet(clubs, lg.rules.LeagueRules.Get(lr::HideRealStats) == 1);
}

// The linked-player scan over a table of `fileCount` file entries: its combined
// entries appended, each with the extra record of the stint it was copied from.
rosters::LinkedPlayers ScanLinked(std::vector<records::PlayerRecord>& players, std::vector<records::PlayerExtraRecord>& extras,
                                  int fileCount) {
  // At this size or above the scan is left out: callers get an empty result and no combined
  // entries are appended.
  if (fileCount >= kLinkedScanBelow) return {};
  auto& lg = league::League();
  const auto clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  rosters::LinkedPlayers linked = rosters::ScanComboPlayers(players, clubs);
  // Each entry the scan appended to the players gets its extra record here in the same order,
  // which keeps both tables at one length. std::vector allows pushing a copy of its own element
  // even when it has to grow.
  for (int from : linked.copiedFrom) extras.push_back(extras[At(from)]);
  return linked;
}

}  // namespace

// Grows the caller's table by the combined entries for the sums, then cuts it back. What stays
// changed is the year of the records that read as missing one; their numbers and former years go
// to `missingYears` if it is given. Without an active club or a player the totals come back empty
// and the tables are left as they were.
LeagueTotals NewsPassTotals(std::vector<records::PlayerRecord>& players, std::vector<records::PlayerExtraRecord>& extras,
                            std::vector<std::pair<int, int>>* missingYears, int* combinedEntries) {
  auto& lg = league::League();
  if (combinedEntries) *combinedEntries = 0;
  bool anyClub = false;
  for (int c = 1; c <= records::team::kLeagueTeams; ++c)
    anyClub = anyClub || lg.teams.TeamTable[At(c)].Get(records::team::Active) == 1;
  if (!anyClub || players.size() < 2) return {};
  // Taken before the scan, which lengthens the table: with 1200 file records and 3 combined
  // entries the size becomes 1204, and 1204 - 1 - 1200 gives the 3 reported below.
  const int fileCount = static_cast<int>(players.size()) - 1;
  extras.resize(players.size());
  const rosters::LinkedPlayers linked = ScanLinked(players, extras, fileCount);
  if (combinedEntries) *combinedEntries = static_cast<int>(players.size()) - 1 - fileCount;
  const GridInput in = NewsGridInput(players, extras, fileCount, linked, ShownSetOfLeague());
  const LeagueTotals totals = SumLeagueTotals(in);
  // The numbers are collected first and the years set afterwards, so that each test sees the table
  // the sums were made from.
  std::vector<int> missing;
  for (int p = 1; p <= fileCount; ++p)
    if (ReadsMissingYear(in, p)) missing.push_back(p);
  for (const int p : missing) {
    auto& r = players[At(p)];
    if (missingYears) missingYears->emplace_back(p, r.Get(records::player::Year));
    r.Set(records::player::Year, static_cast<std::int16_t>(kMissingYearReadAs));
  }
  // The table is given back as it came: the combined entries were the sums' alone.
  players.resize(At(fileCount) + 1);
  extras.resize(At(fileCount) + 1);
  return totals;
}

// The norms are reset as a whole before the two leagues' figures go into slots 1 and 2, so nothing
// of an earlier pass is left over. `summed` is set even when the totals are empty.
void KeepLeagueSums(const LeagueTotals& totals) {
  auto& teams = league::League().teams;
  teams.LeagueFieldingTotals = totals.fielding;
  const LeagueNorms norms = ComputeLeagueNorms(totals);
  teams.ReplayNorms = {};
  teams.ReplayNorms.summed = true;
  for (std::size_t k = 1; k <= 2; ++k) {
    teams.ReplayNorms.average[k] = norms.battingAverage[k];
    teams.ReplayNorms.onBase[k] = norms.onBasePct[k];
    teams.ReplayNorms.slugging[k] = norms.sluggingPct[k];
    teams.ReplayNorms.earnedRunAverage[k] = norms.era[k];
  }
}

// The order matters: the scan needs the extras read, and the grids need the combined entries and
// the statistic set; norms and leaders come out of the finished grids. Without an active club
// nothing is read and `built` stays false, which BuildChosenPage passes on as a null grid pointer.
NewsTables BuildNewsTables(ClubRepairs repairs) {
  auto& lg = league::League();
  NewsTables t;
  const auto clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  for (int c = 1; c <= records::team::kLeagueTeams; ++c)
    if (clubs[At(c)].Get(records::team::Active) == 1) t.built = true;
  if (!t.built) return t;
  ReadPlayerFiles(t);
  t.linked = ScanLinked(t.players, t.extras, t.fileCount);
  t.statisticSet = ShownSetOfLeague();
  t.grids = BuildPlayerGrids(NewsGridInput(t.players, t.extras, t.fileCount, t.linked, t.statisticSet));
  t.norms = ComputeLeagueNorms(t.grids.totals);
  t.leaders = BuildLeaderLists(t.grids.batters);
  t.noHitters = BuildNoHitterTexts(t.players, t.extras, clubs, t.fileCount);
  // BuildTeamFacts works on the table it is given. With kInLeague that is the league's own, so its
  // repairs stay; otherwise a copy takes them and is dropped afterwards.
  if (repairs == ClubRepairs::kInLeague) {
    t.teams = BuildTeamFacts(lg.teams.TeamTable, t.statisticSet);
  } else {
    auto copy = lg.teams.TeamTable;
    t.teams = BuildTeamFacts(copy, t.statisticSet);
  }
  return t;
}

// A combined entry is traced to the stint it was copied from. With 1200 file records,
// `firstCombined` 1201 and `copiedFrom` {15, 340}, index 1202 is combined entry 1 and gives record
// 340. Index 0 or one past the table gives 0, as does a source outside the file records.
int PlayerRecordNumber(const NewsTables& tables, int index) {
  if (index >= 1 && index <= tables.fileCount) return index;
  const int combined = index - tables.linked.firstCombined;
  if (tables.linked.firstCombined > 0 && combined >= 0 && combined < static_cast<int>(tables.linked.copiedFrom.size()))
    if (const int from = tables.linked.copiedFrom[At(combined)]; from >= 1 && from <= tables.fileCount) return from;
  return 0;
}

std::vector<SnapshotTeamEntry> LeagueSnapshotTeamEntries() {
  const auto& clubs = league::League().teams.TeamTable;
  return SnapshotTeamEntries(std::span<const records::TeamRecord>(clubs.data(), clubs.size()));
}

// The fixed pages are tested first, so a club whose city bears a fixed page's name gives 0 here.
// Among clubs that share a city the first in the chooser's list wins.
int SnapshotEntryClub(const std::string& name) {
  for (const char* fixed : kSnapshotPages)
    if (platform::EqualsIgnoreCase(fixed, name)) return 0;
  // The chooser's entries are the stored cities; a name is looked for without its blanks.
  for (const SnapshotTeamEntry& e : LeagueSnapshotTeamEntries())
    if (platform::EqualsIgnoreCase(platform::Trim(e.name), platform::Trim(name))) return e.club;
  return 0;
}

// Tries the fixed pages before the clubs, as SnapshotEntryClub does, so both read a name alike.
// Blanks around the name are ignored for clubs only, and the entry comes back in its stored
// spelling, blanks included. An unknown name gives an empty string.
std::string SnapshotPageName(const std::string& given) {
  for (const char* name : kSnapshotPages)
    if (platform::EqualsIgnoreCase(given, name)) return name;
  for (const SnapshotTeamEntry& e : LeagueSnapshotTeamEntries())
    if (platform::EqualsIgnoreCase(platform::Trim(e.name), platform::Trim(given))) return e.name;
  return {};
}

std::string SnapshotPageList() {
  std::string list;
  for (const char* name : kSnapshotPages) list += (list.empty() ? "" : ", ") + std::string(name);
  for (const SnapshotTeamEntry& e : LeagueSnapshotTeamEntries()) list += ", " + platform::Trim(e.name);
  return list;
}

namespace {

using PageMaker = SnapshotPage (*)(const SnapshotInput&, int, int);

// The drawn pages by their chooser entries; the others show the default snapshot.
PageMaker MakerOf(const std::string& name) {
  // Pages are tied to places in kSnapshotPages, and BuildChosenPage tests places 9, 10 and 11 as
  // well: whoever reorders that list must change both. Names are compared exactly, case included,
  // so they should come from SnapshotPageName.
  static const std::pair<const char*, PageMaker> kMakers[] = {
      {kSnapshotPages[0], DefaultSnapshot},     {kSnapshotPages[1], LeadersPage},
      {kSnapshotPages[2], BattingLeadersPage},  {kSnapshotPages[3], PitchingLeadersPage},
      {kSnapshotPages[4], TeamStatisticsPage},  {kSnapshotPages[5], TeamBattingPage},
      {kSnapshotPages[6], TeamPitchingPage},    {kSnapshotPages[7], TeamFieldingPage},
      {kSnapshotPages[8], HomeRunLeadersPage},  {kSnapshotPages[9], HighPlayerPage},
      {kSnapshotPages[10], HighTeamPage},       {kSnapshotPages[11], PlayoffPage},
  };
  for (const auto& [entry, maker] : kMakers)
    if (name == entry) return maker;
  return nullptr;
}

// The playoff lines of the player table's file entries, read whole; a missing
// or short file reads as no playoff lines.
std::vector<records::PlayoffStatsRecord> ReadPlayoffStats(const NewsTables& tables) {
  std::vector<records::PlayoffStatsRecord> out(tables.players.size());
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, records::playoff_stats::kFileName);
  const auto bytes = league::leaguefile::ReadIfPresent(file.host);
  if (!bytes) return out;
  // The division leaves out an incomplete record at the end of the file.
  const auto count = static_cast<int>(bytes->size() / records::playoff_stats::kRecordLength);
  for (int n = 1; n <= std::min(count, tables.fileCount); ++n)
    league::leaguefile::GetRecord(*bytes, records::playoff_stats::kRecordLength, n, out[At(n)].span());
  return out;
}

// The managers' playoff won-lost as the manager file holds it now. Only those
// two counts: the load gives the records in memory their derived fields
// (roster dates, colours, time zones) that a whole record read again would lose.
void RereadPlayoffWonLost() {
  auto& teams = league::League().teams;
  // A load that kept its mends in memory only leaves the table as it made it.
  if (!teams.UnreadTeamFile.empty() || league::LeagueLoadWritesHeld()) return;
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, records::manager::kFileName);
  const auto bytes = league::leaguefile::ReadIfPresent(file.host);
  if (!bytes) return;
  for (int t = 1; t <= records::team::kLeagueTeams && At(t) < teams.ManagerTable.size(); ++t) {
    const auto number = records::manager::ManagerRecordNumber(t);
    // Record n ends at byte n times the record length. The loop stops at the first one the file
    // does not hold in full, and the managers from there on keep the counts they have in memory.
    if (static_cast<std::uint64_t>(number) * records::manager::kRecordLength > bytes->size()) break;
    records::ManagerRecord m;
    league::leaguefile::GetRecord(*bytes, records::manager::kRecordLength, number, m.span());
    teams.ManagerTable[At(t)].Set(records::manager::PlayoffWins, m.Get(records::manager::PlayoffWins));
    teams.ManagerTable[At(t)].Set(records::manager::PlayoffLosses, m.Get(records::manager::PlayoffLosses));
  }
}

// The playoff page reads the first hundred players again from the player file
// (those the file holds), over a copy of the page's table.
constexpr int kPlayoffRereadPlayers = 100;
// If the file is missing or cannot be opened, the plain copy is returned, so the caller gets a
// full table either way. Combined entries are not read over, as the last number read is at most
// the file count; a record that fails to read keeps the table's version.
std::vector<records::PlayerRecord> PlayersWithFirstReread(const NewsTables& tables) {
  std::vector<records::PlayerRecord> out(tables.players.begin(), tables.players.end());
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, records::player::kFileName);
  if (!platform::FileExists(file.host)) return out;
  platform::RecordFile players(file.host, records::PlayerRecord::kRecordLength);
  if (!players.IsOpen()) return out;
  const int last = std::min({kPlayoffRereadPlayers, tables.fileCount, static_cast<int>(out.size()) - 1});
  for (int n = 1; n <= last; ++n) {
    records::PlayerRecord r;
    if (players.Read(n, r.span())) out[At(n)] = r;
  }
  return out;
}

}  // namespace

bool SnapshotPageBuilt(const std::string& name) { return MakerOf(name) != nullptr || SnapshotEntryClub(name) != 0; }

namespace {

// The input refers to the tables, the league's state and locals of this function. `top` and the
// playoff data are therefore declared outside the blocks that fill them: they must last until the
// page maker has run. A club other than 0 takes its own path and returns before a maker is looked
// up.
SnapshotPage BuildChosenPage(const NewsTables& tables, const std::string& name, int club, int width, int height,
                             int leagueListTop) {
  auto& lg = league::League();
  SnapshotInput in;
  in.leagueListTop = leagueListTop;
  in.grids = tables.built ? &tables.grids : nullptr;
  in.teams = tables.teams;
  in.players = tables.players;
  in.extras = tables.extras;
  in.combinedLabels = tables.linked.labels;
  in.clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  in.statisticSet = tables.statisticSet;
  const int choice = lg.setup.GameSetup.Get(gs::LeaderLeagueChoice);
  in.leagueShown = {false, choice == 0 || choice == 1, choice == 0 || choice == 2};
  for (int t = 1; t <= records::team::kLeagueTeams; ++t)
    in.favourite[At(t)] = lg.rules.LeagueRules.Get(lr::TeamFlags, At(t)) != 0;
  in.useDH = {false, lg.rules.LeagueRules.Get(lr::UseDH, 1) == 1, lg.rules.LeagueRules.Get(lr::UseDH, 2) != 0};
  in.highlightLeaders = lg.setup.GameSetup.Get(gs::HighlightLeagueLeaders) == 1;
  if (!lg.folders.PlayerPhotoFolder.empty()) in.photoFolder = platform::HostPath(lg.folders.PlayerPhotoFolder).string();
  if (!lg.folders.TeamLogosFolder.empty()) in.logoFolder = platform::HostPath(lg.folders.TeamLogosFolder).string();
  in.photoNames = &tables.photoNames;
  in.random = [](int n) { return platform::DisplayRandomNumber(n); };
  in.parks = lg.parks.ParkTable;
  in.noHitterLine = tables.noHitters.line;
  in.monthNames = lg.names.MonthNames;
  in.positionFullNames = lg.names.PositionFullNames;
  // The window paints its page before the program has loaded a league (the
  // setup's page choice is known by then, the league folder not): with no
  // league open there are no files to read, and a load then would tell them
  // unreadable and leave the league refused once it is opened.
  const bool leagueOpen = league::IsLeagueFolderPath(league::LeagueFolderPath());
  TidiedTopPerformances top;
  if (name == kSnapshotPages[9] && leagueOpen) {
    top = TidyTopPerformances();
    // A problem is reported, but the record is still used if it was read: the one does not rule
    // out the other.
    if (!top.problem.empty()) league::leaguefile::Report(top.problem);
    if (top.read) in.top = &top.record;
  }
  if ((name == kSnapshotPages[9] || name == kSnapshotPages[10]) && leagueOpen) {
    league::LoadScores();
    // A negative count would wrap to a huge length when made unsigned below, so both ends are
    // clamped.
    const int count = std::clamp<int>(lg.schedule.ScoresCount, 0, static_cast<int>(lg.schedule.ScoresTable.size()) - 1);
    in.scores = std::span<const records::GameScoreRecord>(std::as_const(lg.schedule.ScoresTable).data(),
                                                          static_cast<std::size_t>(count) + 1);
  }
  std::vector<records::PlayoffStatsRecord> playoffStats;
  std::vector<records::PlayerRecord> playoffPlayers;
  PlayoffGrids playoff;
  if (name == kSnapshotPages[11] && tables.built) {
    playoffStats = ReadPlayoffStats(tables);
    PlayoffGridInput pin;
    pin.players = tables.players;
    pin.playoff = playoffStats;
    pin.fileCount = tables.fileCount;
    pin.clubs = in.clubs;
    pin.managers = lg.teams.ManagerTable;
    pin.statisticSet = tables.statisticSet;
    pin.leagueChoice = choice;
    pin.eraSeasonGames = [](int year, int league) { return engine::tactics::EraSeasonGames(year, league); };
    pin.reloadManagers = RereadPlayoffWonLost;
    playoff = BuildPlayoffGrids(pin);
    in.playoff = &playoff;
    in.playoffStats = playoffStats;
    // The page draws from the reread players, while the grids above were built from the table's
    // own. The reread is skipped when the batter grid has no more than one entry.
    if (playoff.batters.size() > 1) {
      playoffPlayers = PlayersWithFirstReread(tables);
      in.players = playoffPlayers;
    }
  }
  if (club != 0) {
    // The club's recent games come from the league's files as they are now.
    if (tables.built && club >= 1 && club <= records::team::kLeagueTeams) {
      league::LoadScores();
      league::LoadSchedule();
    }
    in.divisions = lg.teams.TeamDivision;
    in.ordinals = lg.names.OrdinalTexts;
    in.positionNames = lg.names.PositionNames;
    // One picture name per manager entry, in the table's order, so one number indexes both. The
    // vector lasts until FavouriteTeamPage has returned.
    std::vector<std::string> pictures(lg.teams.ManagerTable.size());
    for (std::size_t t = 0; t < pictures.size(); ++t) pictures[t] = lg.teams.ManagerTable[t].Get(records::manager::CoachPicture);
    in.managerPictures = pictures;
    // Taken after LoadSchedule, since a load may replace the storage a span points into. Entry 0
    // counts, so the span is one longer than the number of games.
    const int games = lg.schedule.GamesInTable();
    in.schedule = std::span<const records::ScheduleGameRecord>(lg.schedule.ScheduleTable.data(), static_cast<std::size_t>(std::max(games, 0)) + 1);
    in.eraSeasonGames = [](int year, int league) { return engine::tactics::EraSeasonGames(year, league); };
    in.hideRealStats = lg.rules.LeagueRules.Get(lr::HideRealStats) == 1;
    in.pictureLoads = PictureLoadTest();
    return FavouriteTeamPage(in, club, width, height);
  }
  const PageMaker maker = MakerOf(name);
  // A name without a maker shows the default snapshot.
  SnapshotPage page = (maker != nullptr ? maker : DefaultSnapshot)(in, width, height);
  // The repaired playoff won-lost stays in the manager table, as the page took it.
  for (int t : page.playoffWonLostRepaired) {
    if (At(t) >= lg.teams.ManagerTable.size()) continue;
    // Both counts are cleared in memory and no file is written here, so a later reread of the
    // managers takes them from the file as they stand there.
    auto& m = lg.teams.ManagerTable[At(t)];
    m.Set(records::manager::PlayoffWins, 0);
    m.Set(records::manager::PlayoffLosses, 0);
  }
  return page;
}

}  // namespace

SnapshotPage BuildSnapshotPage(const NewsTables& tables, const std::string& name, int width, int height,
                               int leagueListTop) {
  const int club = SnapshotEntryClub(name);
  SnapshotPage page = BuildChosenPage(tables, name, club, width, height, leagueListTop);
  // A club's page holds its logo and manager's picture, which keep their own
  // sizes: the fitting is the leader pictures'.
  if (club == 0) FitLeaderPictures(page, kStandingsRowHeight);
  return page;
}

// Goes by number, not by name, so a club whose city equals a fixed page's name, or another club's
// city, can be reached here. The picture fitting is left out, as it is for a club's page in
// BuildSnapshotPage.
SnapshotPage BuildClubSnapshotPage(const NewsTables& tables, int club, int width, int height, int leagueListTop) {
  return BuildChosenPage(tables, "", club, width, height, leagueListTop);
}

}  // namespace halvar::opening
