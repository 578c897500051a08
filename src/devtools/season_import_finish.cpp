// The season import's league-wide finish: range norms, the era row, every
// player's ratings, the strikeout fill of seasons without strikeouts, and the
// schedule from the historical schedule file.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "devtools/season_import_internal.h"
#include "devtools/season_import_stats.h"
#include "league/files/schedule_dates.h"
#include "league/files/game_day.h"
#include "league/loader/team_loader.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/playoffs.h"
#include "league/ratings/frame.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/era_record.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::devtools::season_import {

namespace {

using namespace records;
namespace bl = batting_line;
namespace fl = fielding_line;

std::string PlayerFile() { return league::League().folders.LeagueFolder + std::string(player::kFileName); }

bool ReadPlayers(SeasonImportResult& result) {
  auto& rules = league::League().rules;
  const auto host = platform::HostPath(PlayerFile());
  platform::RecordFile file(host, player::kRecordLength);
  if (!file.IsOpen()) {
    result.error = "The player file " + PlayerFile() + " could not be opened.";
    return false;
  }
  rules.DatabasePlayerCount = static_cast<std::int32_t>(player::RecordCount(file.Length()));
  rules.AgentsLoaded = false;
  rules.DatabasePlayers.assign(static_cast<std::size_t>(rules.DatabasePlayerCount) + 1, PlayerRecord{});
  for (int i = 1; i <= rules.DatabasePlayerCount; ++i) {
    if (!file.Read(i, rules.DatabasePlayers[static_cast<std::size_t>(i)].bytes)) {
      result.error = "The player file " + PlayerFile() + " could not be read.";
      return false;
    }
  }
  return true;
}

bool WritePlayers(SeasonImportResult& result, bool onlyChanged, const std::vector<bool>& changed) {
  auto& rules = league::League().rules;
  platform::RecordFile file(platform::HostPath(PlayerFile()), player::kRecordLength);
  for (int i = 1; i <= rules.DatabasePlayerCount && file.IsOpen(); ++i) {
    if (onlyChanged && !changed[static_cast<std::size_t>(i)]) continue;
    if (!file.Write(i, rules.DatabasePlayers[static_cast<std::size_t>(i)].bytes)) {
      result.error = "The player file " + PlayerFile() + " could not be written.";
      return false;
    }
  }
  if (!file.IsOpen()) {
    result.error = "The player file " + PlayerFile() + " could not be opened.";
    return false;
  }
  return true;
}

// Games and putouts plus assists at each position, summed over players with
// more than 30 games there; the norms are their ratio.
struct RangeSums {
  double games[10] = {}, chances[10] = {};
  void Add(const PlayerRecord& p) {
    for (int pos = 1; pos <= 9; ++pos) {
      const auto line = p.Fielding(pos, stat_set::kReal);
      if (line.Get(fl::Games) <= 30) continue;
      games[pos] += line.Get(fl::Games);
      chances[pos] += line.Get(fl::Putouts) + line.Get(fl::Assists);
    }
  }
  void Store() const {
    auto& norms = league::Ratings().PositionRangeNorms;
    norms.fill(0);
    for (int pos = 1; pos <= 9; ++pos) {
      if (games[pos] > 0) norms[static_cast<std::size_t>(pos)] = chances[pos] / games[pos];
    }
  }
};

// The league's putouts plus assists a game at each position.
void SetRangeFactors() {
  RangeSums sums;
  const auto& rules = league::League().rules;
  for (int i = 1; i <= rules.DatabasePlayerCount; ++i) sums.Add(rules.DatabasePlayers[static_cast<std::size_t>(i)]);
  sums.Store();
}

// The same norms over the players of each active club as a load of it gives
// them (team slot 2), a player counted with the club he belongs to.
bool SetRangeFactorsOfLoadedClubs(SeasonImportResult& result) {
  auto& lg = league::League();
  auto& sel = league::TeamLoader();
  RangeSums sums;
  for (int n = 1; n <= league::kLeagueTeams; ++n) {
    if (lg.teams.TeamTable[static_cast<std::size_t>(n)].Get(team::Active) != 1) continue;
    if (!league::LoadTeam(n, 2, league::GameDay{})) {
      result.error = "Club " + std::to_string(n) + " of " + lg.folders.LeagueFolder + " could not be loaded.";
      return false;
    }
    for (int place = 1; place <= team::kRosterPlaces; ++place) {
      const PlayerRecord& p = sel.GamePlayers[2][static_cast<std::size_t>(place)];
      if (p.Get(player::TeamNumber) == n) sums.Add(p);
    }
  }
  sums.Store();
  return true;
}

struct LeagueTotals {
  double atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0;
  double batterStrikeouts = 0, pitcherStrikeouts = 0, stolenBases = 0, errors = 0;
};

LeagueTotals SumLeague() {
  LeagueTotals t;
  const auto& rules = league::League().rules;
  for (int i = 1; i <= rules.DatabasePlayerCount; ++i) {
    const PlayerRecord& p = rules.DatabasePlayers[static_cast<std::size_t>(i)];
    const auto bat = p.RealBattingTotals();
    const auto against = p.RealPitchingTotals();
    t.atBats += bat.Get(bl::AtBats);
    t.hits += bat.Get(bl::Hits);
    t.doubles += bat.Get(bl::Doubles);
    t.triples += bat.Get(bl::Triples);
    t.homeRuns += bat.Get(bl::HomeRuns);
    t.walks += against.Get(bl::Walks);
    t.batterStrikeouts += bat.Get(bl::Strikeouts);
    t.pitcherStrikeouts += against.Get(bl::Strikeouts);
    t.stolenBases += p.BattingExtra(stat_set::kReal).Get(batting_extras::StolenBases);
    for (int pos = 1; pos <= 9; ++pos) t.errors += p.Fielding(pos, stat_set::kReal).Get(fl::Errors);
  }
  return t;
}

// The public data keeps no doubles or triples allowed by pitchers. Each
// pitcher gets the league's share of his hits that were not home runs, so the
// match-up does not read him as one who never gave up an extra-base hit. Each
// hand's line takes the share of its own hits, rounded, as the loader's
// early-era estimate does: a few triples split by floor to the left-handed
// batters' line left most pitchers none there, and left-handed batters,
// read against that line, hit under half their triples in a replay.
void FillPitcherExtraBaseHits(const LeagueTotals& t) {
  const double inPlayHits = t.hits - t.homeRuns;
  if (inPlayHits <= 0) return;
  auto& rules = league::League().rules;
  const auto share = [&](double rest, double total) {
    return static_cast<std::uint8_t>(std::min(255.0, platform::RoundHalfEven(rest * total / inPlayHits)));
  };
  for (int i = 1; i <= rules.DatabasePlayerCount; ++i) {
    PlayerRecord& p = rules.DatabasePlayers[static_cast<std::size_t>(i)];
    const auto against = p.RealPitchingTotals();
    if (against.Get(bl::Doubles) != 0 || against.Get(bl::Triples) != 0) continue;
    if (against.Get(bl::Hits) - against.Get(bl::HomeRuns) <= 0) continue;
    int doubles = 0, triples = 0;
    for (int line : {1, 4}) {
      const auto allowed = p.PitchingAllowed(line);
      const double rest = std::max(0, allowed.Get(bl::Hits) - allowed.Get(bl::HomeRuns));
      allowed.Set(bl::Doubles, share(rest, t.doubles));
      allowed.Set(bl::Triples, share(rest, t.triples));
      doubles += allowed.Get(bl::Doubles);
      triples += allowed.Get(bl::Triples);
    }
    against.Set(bl::Doubles, static_cast<std::uint8_t>(std::min(255, doubles)));
    against.Set(bl::Triples, static_cast<std::uint8_t>(std::min(255, triples)));
  }
}

// The season's rates per 1000 at bats into its era row, then saved. Kept
// exact, as the era table's own import keeps them: rounded to a whole number
// (floor(rate + 0.5)) they are up to a tenth off where events are rare
// (1914's 7.2 home runs, 2001's triples), and every match-up of the season
// reads its players against this norm. Eight seeded replays of each season,
// rated and split as this import does: rounded, 1914's home runs came out
// 12.1% short and 2001's triples 32.7% short, past their tolerances of 10%
// and 25%; exact, 6.9% and 24.5%. The two floors judge the rate as rounded.
// The tool button's run keeps the rates as whole numbers (each rounded, halves
// up). `strikeouts` gets the row's strikeout rate as set here, before the
// table's own fills (a rate of an early minor league above 100 is taken from
// league 1's row there).
bool WriteEraRow(const SeasonSpec& season, const LeagueTotals& t, bool wholeRates, double& strikeouts,
                 SeasonImportResult& result) {
  auto& era = league::League().era;
  league::LoadEraTable();
  if (!league::IsEraSeason(season.year, season.leagueNumber)) {
    result.notes.push_back("No era row for " + std::to_string(season.year) + ": the era table holds 1876 to 2100.");
    return true;
  }
  if (t.atBats <= 0) {
    result.notes.push_back(SeasonFolderName(season) + " has no at bats: its era row is left as it was.");
    return true;
  }
  auto rounded = [](double r) { return std::floor(r + 0.5); };
  auto rate = [&](double total) {
    const double exact = total * 1000 / t.atBats;
    return wholeRates ? rounded(exact) : exact;
  };
  EraRecord& row = era.At(season.year, season.leagueNumber);
  row.Set(era::Hits, rate(t.hits));
  row.Set(era::Doubles, rate(t.doubles));
  row.Set(era::Triples, rate(t.triples));
  row.Set(era::HomeRuns, rate(t.homeRuns));
  row.Set(era::Walks, rate(t.walks));
  row.Set(era::Strikeouts, rate(std::max(t.batterStrikeouts, t.pitcherStrikeouts)));
  row.Set(era::StolenBases, rate(t.stolenBases));
  row.Set(era::Errors, rate(t.errors));
  if (rounded(row.Get(era::Strikeouts)) < 10) row.Set(era::Strikeouts, era.At(season.year, 1).Get(era::Strikeouts));
  if (rounded(row.Get(era::StolenBases)) < 15) row.Set(era::StolenBases, 39.0);
  strikeouts = row.Get(era::Strikeouts);
  league::CompleteEraTable();
  if (!league::SaveEraTable()) {
    result.error = "The era table could not be written.";
    return false;
  }
  return true;
}

// Seasons whose batters' strikeouts were not kept get each batter's from the
// era rate: `rate` where given, else the era row's.
bool FillStrikeouts(const SeasonSpec& season, const LeagueTotals& t, std::optional<double> rate,
                    SeasonImportResult& result) {
  if (t.batterStrikeouts >= 100) return true;
  auto& rules = league::League().rules;
  const double perThousand =
      rate ? *rate
      : league::IsEraSeason(season.year, season.leagueNumber)
          ? league::League().era.At(season.year, season.leagueNumber).Get(era::Strikeouts)
          : 0;
  std::vector<bool> changed(static_cast<std::size_t>(rules.DatabasePlayerCount) + 1, false);
  for (int i = 1; i <= rules.DatabasePlayerCount; ++i) {
    PlayerRecord& p = rules.DatabasePlayers[static_cast<std::size_t>(i)];
    const auto totals = p.RealBattingTotals();
    if (totals.Get(bl::Strikeouts) != 0) continue;
    const double total = platform::RoundHalfEven(perThousand / 1000 * totals.Get(bl::AtBats));
    const double left = platform::RoundHalfEven(perThousand / 1000 * p.Batting(1).Get(bl::AtBats));
    totals.Set(bl::Strikeouts, static_cast<std::int16_t>(total));
    p.Batting(1).Set(bl::Strikeouts, static_cast<std::int16_t>(left));
    p.Batting(4).Set(bl::Strikeouts, static_cast<std::int16_t>(total - left));
    changed[static_cast<std::size_t>(i)] = true;
  }
  return WritePlayers(result, true, changed);
}

// The tool button's schedule: every line of the season's league is an entry,
// its clubs found by their nicknames (the team codes); an entry whose club is
// not found keeps team 0 there and is left out by the save.
bool BuildToolSchedule(const SeasonSpec& season, SeasonImportResult& result) {
  auto& lg = league::League();
  auto& sched = lg.schedule;
  sched.ScheduleCount = 0;
  for (auto& g : sched.ScheduleTable) g = ScheduleGameRecord{};
  const std::string windowsPath = HistoricalScheduleFile(season.year);
  auto reader = CsvReader::Open(platform::HostPath(windowsPath));
  if (!reader) {
    result.notes.push_back(SeasonFolderName(season) + ": no schedule file " + windowsPath +
                           "; the season has no schedule.");
  }
  std::vector<std::string> f;
  while (reader && reader->Next(f)) {
    if (f.empty() || LeadingNumber(f[0]) <= 0) continue;
    f.resize(12);
    if (f[4] != season.leagueCode) continue;
    if (sched.ScheduleCount >= league::kMaxScheduleGames) {
      result.notes.push_back(SeasonFolderName(season) + ": more than 10000 scheduled games; the rest are left out.");
      break;
    }
    ++sched.ScheduleCount;
    ScheduleGameRecord& g = sched.ScheduleTable[static_cast<std::size_t>(sched.ScheduleCount)];
    g.Set(schedule_game::Status, "U");
    g.Set(schedule_game::ManagerKinds, 1, "C");
    g.Set(schedule_game::ManagerKinds, 2, "C");
    g.Set(schedule_game::GameOfDay, static_cast<std::uint8_t>(LeadingNumber(f[1]) == 2 ? 2 : 1));
    g.Set(schedule_game::Month, static_cast<std::uint8_t>(LeadingNumber(platform::Mid(f[0], 5, 2))));
    g.Set(schedule_game::Day, static_cast<std::uint8_t>(LeadingNumber(platform::Mid(f[0], 7, 2))));
    for (int n = 1; n <= league::kLeagueTeams; ++n) {
      const TeamRecord& t = lg.teams.TeamTable[static_cast<std::size_t>(n)];
      if (t.Get(team::Active) != 1) continue;
      const std::string code = platform::Trim(t.Get(team::Nickname));
      if (f[3] == code) g.Set(schedule_game::VisitorTeam, static_cast<std::uint8_t>(n));
      if (f[6] == code) g.Set(schedule_game::HomeTeam, static_cast<std::uint8_t>(n));
    }
  }
  league::ScheduleDatesChanged();
  if (!league::SaveSchedule()) {
    result.error = "The schedule of " + lg.folders.LeagueFolder + " could not be written.";
    return false;
  }
  int saved = 0;
  for (int i = 1; i <= sched.ScheduleCount; ++i) {
    const ScheduleGameRecord& g = sched.ScheduleTable[static_cast<std::size_t>(i)];
    if (g.Get(schedule_game::VisitorTeam) != 0 && g.Get(schedule_game::HomeTeam) != 0) ++saved;
  }
  result.scheduledGames = saved;
  return true;
}

}  // namespace

// Ratings first, against the era table as it stands; then the schedule; then
// the season's era row and, where strikeouts were not kept, their fill.
bool FinishSeason(const SeasonSpec& season, const std::vector<std::vector<std::string>>& clubKeys, ImportRun run,
                  SeasonImportResult& result) {
  const bool tool = run == ImportRun::kToolButton;
  if (tool && !SetRangeFactorsOfLoadedClubs(result)) return false;
  if (!ReadPlayers(result)) return false;
  if (!tool) SetRangeFactors();
  const LeagueTotals totals = SumLeague();
  if (!tool) FillPitcherExtraBaseHits(totals);
  league::GenerateAllDefaultRatings();
  if (!WritePlayers(result, false, {})) return false;
  if (tool) {
    if (!BuildToolSchedule(season, result)) return false;
  } else if (!BuildSchedule(season.year, {season.leagueCode}, SeasonFolderName(season), clubKeys, result)) {
    return false;
  }
  double strikeouts = -1;
  if (!WriteEraRow(season, totals, tool, strikeouts, result)) return false;
  // The tool's fill takes the rate its era step set.
  std::optional<double> rate;
  if (tool && strikeouts >= 0) rate = strikeouts;
  return FillStrikeouts(season, totals, rate, result);
}

// Every line of the league's season is a game: a club is found by its team
// code or, where the schedule names it otherwise ("ANA" for "LAA"), by its
// code in the schedule; a line of a club outside the season is left out, as
// the schedule's save leaves it.
bool BuildSchedule(int year, const std::vector<std::string_view>& leagueCodes, const std::string& folderName,
                   const std::vector<std::vector<std::string>>& clubKeys, SeasonImportResult& result) {
  auto& lg = league::League();
  auto& sched = lg.schedule;
  sched.ScheduleCount = 0;
  for (auto& g : sched.ScheduleTable) g = ScheduleGameRecord{};
  const std::string windowsPath = HistoricalScheduleFile(year);
  auto reader = CsvReader::Open(platform::HostPath(windowsPath));
  if (!reader) {
    result.notes.push_back(folderName + ": no schedule file " + windowsPath +
                           "; the season has no schedule.");
  }
  std::vector<std::string> f;
  while (reader && reader->Next(f)) {
    if (f.empty() || LeadingNumber(f[0]) <= 0) continue;
    f.resize(12);
    // The visiting club's league: a game between the leagues counts for both.
    if (std::find(leagueCodes.begin(), leagueCodes.end(), f[4]) == leagueCodes.end()) continue;
    int visitor = 0, home = 0;
    for (int n = 1; n <= league::kLeagueTeams && static_cast<std::size_t>(n) < clubKeys.size(); ++n) {
      const TeamRecord& t = lg.teams.TeamTable[static_cast<std::size_t>(n)];
      if (t.Get(team::Active) != 1) continue;
      for (const std::string& code : clubKeys[static_cast<std::size_t>(n)]) {
        if (code.empty()) continue;
        if (f[3] == code) visitor = n;
        if (f[6] == code) home = n;
      }
    }
    // A game against a club outside the season would be dropped by the save anyway.
    if (visitor == 0 || home == 0) continue;
    if (sched.ScheduleCount >= league::kMaxScheduleGames) {
      result.notes.push_back(folderName + ": more than 10000 scheduled games; the rest are left out.");
      break;
    }
    ++sched.ScheduleCount;
    ScheduleGameRecord& g = sched.ScheduleTable[static_cast<std::size_t>(sched.ScheduleCount)];
    g.Set(schedule_game::Status, "U");
    g.Set(schedule_game::ManagerKinds, 1, "C");
    g.Set(schedule_game::ManagerKinds, 2, "C");
    g.Set(schedule_game::GameOfDay, static_cast<std::uint8_t>(LeadingNumber(f[1]) == 2 ? 2 : 1));
    g.Set(schedule_game::Month, static_cast<std::uint8_t>(LeadingNumber(platform::Mid(f[0], 5, 2))));
    g.Set(schedule_game::Day, static_cast<std::uint8_t>(LeadingNumber(platform::Mid(f[0], 7, 2))));
    g.Set(schedule_game::VisitorTeam, static_cast<std::uint8_t>(visitor));
    g.Set(schedule_game::HomeTeam, static_cast<std::uint8_t>(home));
  }
  league::ScheduleDatesChanged();
  if (!league::SaveSchedule()) {
    result.error = "The schedule of " + lg.folders.LeagueFolder + " could not be written.";
    return false;
  }
  result.scheduledGames = sched.ScheduleCount;
  // The brackets the folder's first loads set up knew no schedule and no club
  // yet (their dates fell on 4 January, their games at night whatever the
  // season): set up afresh, as a new league's first load sets them up.
  auto& playoffs = lg.playoffs;
  for (int b = 1; b <= records::playoff::kBrackets; ++b) {
    playoffs.PlayoffTable[static_cast<std::size_t>(b)] = records::PlayoffRecord{};
    league::RepairPlayoffBracket(playoffs.PlayoffTable[static_cast<std::size_t>(b)]);
  }
  if (!league::SavePlayoffs()) {
    result.error = "The playoff file of " + lg.folders.LeagueFolder + " could not be written.";
    return false;
  }
  return true;
}



}  // namespace halvar::devtools::season_import
