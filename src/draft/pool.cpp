/*
 * Loads the league's player file into the shared player table and works out what each free agent
 * is worth to the draft. LoadAgents runs the steps in order: it marks rostered players, reads both
 * player files, repairs each record, merges partial records in smaller leagues, writes the merged
 * ones back and then rates the free agents. The records live in the league's rules state and the
 * values in Draft(), both indexed by record number from 1. EnsureAgentsLoaded and DropAgents steer
 * reloading through the AgentsLoaded flag, and the other accessors read whatever table was loaded
 * last.
 */
#include "draft/pool.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "draft/draft_state.h"
#include "draft/player_figures.h"
#include "formulas/random.h"
#include "league/corrections/home_parks.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/team_slots.h"
#include "league/ratings/season_usage.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::draft {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace pi = records::pitching_line;
namespace tm = records::team;
namespace lf = league::leaguefile;

namespace {

constexpr int kMergeLimit = 3000;    // larger leagues skip the repairs and the merge
constexpr int kLastYear = 2050;
constexpr int kRepairedYear = 2019;
constexpr std::uint8_t kBuntMarker = 123;
constexpr int kStoredRatingBase = 100;  // the bunt ratings hold 100 + the rating
constexpr int kRatingCap = 10;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }


// Records with the same trimmed names share a key, whatever their year or club; LoadAgents groups
// possible partial records by it.
std::string Key(const records::PlayerRecord& p) {
  return platform::Trim(p.Get(pl::FirstName)) + platform::Trim(p.Get(pl::LastName));
}

// Step 3.4: the park renamed in 2017.
void MoveRenamedPark(records::PlayerRecord& p) {
  const int park = p.Get(pl::HomePark);
  const auto& parks = league::League().parks.ParkTable;
  if (park <= 0 || Z(park) >= parks.size() || p.Get(pl::Year) != 2017) return;
  if (parks[Z(park)].Get(records::park::ParkName).substr(0, 8) != "Sun Life") return;
  int found = 0;
  // The search runs on after a match, so the highest numbered matching park wins; with no match
  // the player keeps his park.
  for (int k = 1; k <= 700 && Z(k) < parks.size(); ++k)
    if (platform::Trim(parks[Z(k)].Get(records::park::ParkName)).starts_with("Marlins")) found = k;
  if (found > 0) p.Set(pl::HomePark, found);
}

// Step 3.6: a pitcher's sacrifice-bunt rating from his batting, once.
void DeriveBuntRating(records::PlayerRecord& p, std::uint8_t& marker) {
  const auto totals = p.RealBattingTotals();
  if (RealPitchingGames(p) < 1 || marker == kBuntMarker || totals.Get(bl::SacrificeHits) != 0) return;
  // Pitching starts as the best position with its own games, and a fielding position must beat it
  // outright, so a tie still counts him as a pitcher.
  int best = 1, games = RealPitchingGames(p);
  for (int q = 2; q <= 9; ++q)
    if (FieldingGames(p, q) > games) {
      games = FieldingGames(p, q);
      best = q;
    }
  if (best != 1) return;
  const int ab = totals.Get(bl::AtBats), hits = totals.Get(bl::Hits);
  // With 30 at bats, 5 walks and 7 hits, 35 chances give 4, the .233 average adds 1, and 105 is
  // stored.
  int value = ab + totals.Get(bl::Walks) >= 20 ? 4 : 3;
  if (hits >= 2 && ab > 0 && static_cast<double>(hits) / ab >= 0.2) ++value;
  p.Set(pl::BuntSacRating, kStoredRatingBase + std::min(value, 5));
  marker = kBuntMarker;
}

// Step 6: a combined record takes the ratings of his partial records.
void MergePartials(records::PlayerRecord& combined, std::vector<records::PlayerRecord*>& listed) {
  auto& c = combined;
  const records::PlayerRecord* most = listed.front();
  // Starting at -1 lets a record with no games be chosen; on a tie the earlier one in the list
  // stays.
  int mostGames = -1;
  for (const auto* e : listed) {
    const int g = RealBattingGames(*e) + RealPitchingGames(*e);
    if (g > mostGames) {
      mostGames = g;
      most = e;
    }
  }
  c.Set(pl::HomePark, most->Get(pl::HomePark));
  c.Set(pl::League, most->Get(pl::League));
  int total = 0;
  for (const auto* e : listed) total += RealBattingGames(*e);
  // With no batting games every weight below is 0, and the 1 only keeps the division defined;
  // those ratings then come out 0.
  if (total == 0) total = 1;
  for (int q = 1; q <= 9; ++q) {
    long games = 0, weighted = 0;
    for (auto* e : listed) {
      const int g = FieldingGames(*e, q);
      if (g == 0) e->Set(pl::RangeRating, Z(q), 0);
      games += g;
      weighted += static_cast<long>(e->Get(pl::RangeRating, Z(q))) * g;
    }
    // Ranges are averaged by games and rounded half up: 10 games at 7 and 10 at 8 give 7.5, stored
    // as 8. Where no partial record has games at the position, the combined record keeps its own
    // rating.
    if (games > 0)
      c.Set(pl::RangeRating, Z(q),
            std::clamp(static_cast<int>(std::floor(static_cast<double>(weighted) / games + 0.5)), 0, kRatingCap));
  }
  const records::Byte ratings[] = {pl::BaseRunningRating, pl::HitAndRunRating, pl::OutfieldArm,
                                   pl::CatcherArm,        pl::BuntSacRating,   pl::PowerVsLeft,
                                   pl::PowerVsRight,      pl::DoublePlayPivot, pl::PassedBallRate};
  for (const records::Byte field : ratings) {
    double sum = 0;
    for (const auto* e : listed) sum += static_cast<double>(e->Get(field)) * RealBattingGames(*e);
    // The bunt rating is averaged with its base still in it, so its cap is 110 instead of 10. 105
    // over 60 games and 103 over 20 average 104.5 and become 105.
    const int cap = field.offset == pl::BuntSacRating.offset ? kStoredRatingBase + kRatingCap : kRatingCap;
    c.Set(field, std::min(static_cast<int>(std::floor(sum / total + 0.5)), cap));
  }
}

// Step 9: the clutch-pitching rating from the runs his batters made against his earned runs.
int ClutchRating(const records::PlayerRecord& p, int set) {
  const auto line = p.Pitching(set);
  const int outs = line.Get(pi::OutsPitched);
  double era = outs >= 1 ? 9.0 * line.Get(pi::EarnedRuns) / (outs / 3.0) : 0;
  if (era > 0) era = std::round(era * 100) / 100;
  // Without outs or earned runs there is nothing to compare with, and the ratio below would divide
  // by zero.
  if (era == 0) return 0;
  const BothHands a = PitchingAllowedIn(p, set);
  const double pa = std::max(1, a.AtBats + a.Walks + a.HitByPitch + a.SacrificeHits + a.SacrificeFlies);
  double rc = ((a.Walks + a.HitByPitch) * 0.26 + a.TotalBases() + (a.SacrificeHits + a.SacrificeFlies) * 0.52) *
              (a.Hits + a.Walks + a.HitByPitch) / pa;
  // Puts the estimated runs on a per-game footing, 26 at bats without a hit to a game; less than
  // one game counts as one, so a short line is not blown up.
  rc /= std::max(1.0, (a.AtBats - a.Hits) / 26.0);
  rc /= 1.2;
  // Above 1, the batters he faced should have scored more than his earned run average shows, which
  // earns a higher rating.
  const double q = rc / 1.075 / era;
  if (q > 1.25) return 10;
  // The first step that q reaches decides: 1.0 passes the four steps above it, stops at 0.95 with
  // k = 4 and rates 5. From 1.2 to 1.25 it is 9, and below 0.01 it is 0.
  constexpr double kSteps[] = {1.2, 1.15, 1.1, 1.05, 0.95, 0.9, 0.85, 0.8, 0.01};
  for (int k = 0; k < 9; ++k)
    if (q >= kSteps[k]) return 9 - k;
  return 0;
}

// Step 10: what the computer general manager weighs of one free agent.
void DraftValues(int n, const records::PlayerRecord& p, int set) {
  auto& d = Draft();
  const BothHands b = RealBatting(p);
  const auto extra = p.BattingExtra(1);
  const int sb = extra.Get(records::batting_extras::StolenBases), cs = extra.Get(records::batting_extras::CaughtStealing),
            gidp = extra.Get(records::batting_extras::GroundedIntoDoublePlays);
  const double pa = std::max(1, b.AtBats + b.Walks + b.HitByPitch + b.SacrificeHits + b.SacrificeFlies);
  const double a = b.Hits + b.Walks + b.HitByPitch - cs - gidp;
  const double bases = b.TotalBases() + 0.26 * (b.Walks + b.HitByPitch) + 0.52 * (sb + b.SacrificeHits + b.SacrificeFlies);
  // Times on base, less runners lost, multiplied by weighted bases and spread over plate
  // appearances.
  double v = a * bases / pa;
  const int age = p.Get(pl::Age);
  // Age 28 is neutral at 128 / 128; at 40 the value falls to 128 / 140, about 0.91 of itself. An
  // age of 0 is left unadjusted.
  if (age > 0) v = v * 128 / (age + 100);

  int primary = MostFieldingGamesPosition(p);
  if (primary == 0) primary = 6 + formulas::RandomNumber(3);
  // More than 5 pitching games overrule the fielding position. The draw above comes first, so a
  // pitcher without fielding games uses it up too.
  if (RealPitchingGames(p) > 5) primary = 1;
  d.AgentPrimaryPosition[Z(n)] = primary;

  const int games = RealBattingGames(p);
  for (int q = 2; q <= 9; ++q) {
    double value = v;
    if (q == primary) {
      const int r = p.Get(pl::RangeRating, Z(q));
      // In each of the three formulas a range of 6 is neutral: 16 / 16, 14 / 14 and 18 / 18. They
      // differ in how far a rating moves the value: a 10 gives 1.25 here, about 1.29 at position 6
      // and 1.22 elsewhere.
      if (q == 2 || q == 4 || q == 8) value *= (r + 10) / 16.0;
      else if (q == 6) value *= (r + 8) / 14.0;
      else value *= (r + 12) / 18.0;
      // The thresholds run from high to low, so only one bonus applies; 160 games earn 1.3, not
      // all three.
      if (games > 150) value *= 1.3;
      else if (games > 130) value *= 1.2;
      else if (games > 100) value *= 1.1;
      if (q == 2) value *= 1.2;
    } else {
      // Away from his primary position he is worth 18 / 21, about 0.86 of his batting value,
      // whatever his range there. For a pitcher this covers positions 2 to 9.
      value *= (3.0 + 15.0) / 21.0;
    }
    d.AgentPositionValue[Z(n)][Z(q)] = value;
  }
  // Other players keep the starter and reliever values of 0 that LoadAgents assigned.
  if (primary != 1) return;
  const int outs = RealOuts(p);
  const double ip = outs / 3.0;
  double w = outs < 16 ? 0 : 9.0 * p.Pitching(1).Get(pi::EarnedRuns) / ip;
  if (ip > 30) {
    const BothHands allowed = PitchingAllowedIn(p, set);
    w = w - (9.0 * (allowed.Walks + allowed.Hits) / ip) / 30 + 1;
    w = w + (9.0 * allowed.Strikeouts / ip) / 10 + 1;
  }
  // This floor also keeps the division below from meeting a zero, which fewer than 16 outs would
  // bring.
  if (w < 1.01) w = 1.01;
  // 12 earned runs in 90 outs make w 3.6, and 1.8 / 3.6 * 30 innings is worth 15 before the age
  // adjustment.
  w = 1.8 / w * ip;
  if (w < 0) w = 0;
  if (age > 0) w = w * 128 / (age + 100);
  const int g = RealPitchingGames(p), gs = RealGamesStarted(p);
  // A starter needs more starts than relief games: 20 starts in 40 games still make a reliever.
  if (gs > g - gs) {
    d.AgentStarterValue[Z(n)] = w;
    d.AgentRelieverValue[Z(n)] = 0;
    return;
  }
  d.AgentStarterValue[Z(n)] = 0;
  w *= 0.8;
  // Both limits are drawn afresh for each reliever. One who passes both ends at 0.8 * 1.5 * 1.5,
  // or 1.8 times his value.
  if (p.Pitching(1).Get(pi::Saves) > 20 + formulas::RandomNumber(10)) w *= 1.5;
  if (g > 55 + formulas::RandomNumber(20)) w *= 1.5;
  d.AgentRelieverValue[Z(n)] = std::max(0.0, w);
}

// Each combined record as it stood when merged: a later merge of the same name
// zeroes ranges of its listed records in memory only, and must not reach the file.
using Merged = std::vector<std::pair<int, records::PlayerRecord>>;

bool WriteCombined(const Merged& combined) {
  if (combined.empty()) return true;
  // When the caller already has a transaction open, the writes join it and its commit or abort
  // stays with the caller; otherwise this function opens and settles its own.
  const bool joined = platform::FileTransactionOpen();
  if (!joined) platform::BeginFileTransaction();
  platform::RecordFile file(lf::InLeagueFolder(pl::kFileName).host, pl::kRecordLength);
  for (const auto& [n, record] : combined)
    if (!file.Write(n, record.span())) {
      if (!joined) platform::AbortFileTransaction();
      lf::Report("The player file " + lf::InLeagueFolder(pl::kFileName).windowsPath + " could not be written.");
      return false;
    }
  file.Close();
  if (joined) return true;
  const auto r = platform::CommitFileTransaction(league::PostingJournalPath());
  if (r.outcome == platform::CommitOutcome::NotWritten) {
    lf::Report("The player file " + lf::InLeagueFolder(pl::kFileName).windowsPath + " could not be written.");
    return false;
  }
  return true;
}

}  // namespace

bool IsDraftable(int record) {
  const auto& players = league::League().rules.DatabasePlayers;
  return record >= 1 && record <= kLastDraftableRecord && record <= league::League().rules.DatabasePlayerCount &&
         Z(record) < players.size() && players[Z(record)].Get(pl::TeamNumber) == kFreeAgent;
}

// A failed load leaves the flag false, so the next call tries again.
void EnsureAgentsLoaded() {
  if (!league::League().rules.AgentsLoaded) LoadAgents();
}

// Only the flag falls; the records stay in the table until the next load replaces them.
void DropAgents() { league::League().rules.AgentsLoaded = false; }

int PoolSize() { return league::League().rules.DatabasePlayerCount; }

// The number is not checked here, and the reference holds only until LoadAgents fills the table
// anew.
records::PlayerRecord& PoolPlayer(int record) { return league::League().rules.DatabasePlayers[static_cast<std::size_t>(record)]; }

std::string PoolShortName(int record) {
  const auto& players = league::League().rules.DatabasePlayers;
  if (record < 0 || static_cast<std::size_t>(record) >= players.size()) return "";
  return platform::RTrim(players[static_cast<std::size_t>(record)].Get(records::player::ShortName));
}

const PoolNameRepairs& ShippedPoolNameRepairs() {
  static const PoolNameRepairs rows;
  return rows;
}

void ApplyPoolNameRepairs(records::PlayerRecord& p, const PoolNameRepairs& rows, int club1Year,
                          const std::string& club1City) {
  const int year = p.Get(pl::Year);
  const std::string name = platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName));
  if (year == 2009 && p.Get(pl::TeamNumber) == kFreeAgent && club1Year == 2010 && club1City == "Arizona" &&
      std::find(rows.arizona2009FreeAgents.begin(), rows.arizona2009FreeAgents.end(), name) !=
          rows.arizona2009FreeAgents.end())
    p.Set(pl::TeamNumber, 0);
  if (year != 2016) return;
  if (!rows.firstCatcher2016.empty() && name == rows.firstCatcher2016) {
    p.Set(pl::RangeRating, 1, 0);
    if (p.Get(pl::CatcherArm) == 0) p.Set(pl::CatcherArm, 1);
  }
  if (!rows.secondCatcher2016.empty() && name == rows.secondCatcher2016) p.Set(pl::CatcherArm, 1);
}

bool LoadAgents() {
  // The hourglass from the load's start to its end, whoever asks for it.
  const platform::BusyWhile busy;
  auto& lg = league::League();
  auto& d = Draft();
  // Step 1: the records every club's roster names, active or not.
  std::vector<char> rostered(kPoolLimit + 1, 0);
  for (int t = 1; t <= tm::kLeagueTeams; ++t)
    for (int k = 1; k <= tm::kRosterPlaces; ++k) {
      const int r = lg.teams.TeamTable[Z(t)].Get(tm::RosterRecordNumbers, Z(k));
      if (r > 0 && r <= kPoolLimit) rostered[Z(r)] = 1;
    }
  // Step 2: reading.
  const auto path = lf::InLeagueFolder(pl::kFileName), path2 = lf::InLeagueFolder(records::player_extra::kFileName);
  platform::RecordFile file(path.host, pl::kRecordLength);
  platform::RecordFile file2(path2.host, records::player_extra::kRecordLength);
  if (!file.IsOpen() || !file2.IsOpen()) {
    lf::Report("The player file " + path.windowsPath + " could not be opened.");
    return false;
  }
  const auto count = static_cast<int>(pl::RecordCount(file.Length()));
  if (count > kPoolLimit) {
    lf::Report("The player file " + path.windowsPath + " holds " + std::to_string(count) +
               " players; the draft takes at most 35000.");
    return false;
  }
  auto& players = lg.rules.DatabasePlayers;
  // One entry more than the file has records, so that record n sits at index n and index 0 stays
  // blank.
  players.assign(Z(count) + 1, records::PlayerRecord{});
  // The count stays 0 until both files are read, so after a failed read IsDraftable refuses every
  // number instead of offering blank records.
  lg.rules.DatabasePlayerCount = 0;
  std::string images(Z(count) * pl::kRecordLength, '\0');
  std::string extras(Z(count) * records::player_extra::kRecordLength, '\0');
  const auto bytes = [](std::string& s) { return std::span(reinterpret_cast<std::uint8_t*>(s.data()), s.size()); };
  if ((count > 0 && !file.ReadRange(1, bytes(images))) || (count > 0 && !file2.ReadRange(1, bytes(extras)))) {
    lf::Report("The player file " + path.windowsPath + " could not be read.");
    return false;
  }
  // The player file is closed here because WriteCombined may open it again for writing.
  file.Close();
  file2.Close();
  lg.rules.DatabasePlayerCount = count;
  d.AgentSalary.assign(Z(count) + 1, 0);
  if (d.AgentPrimaryPosition.size() < Z(count) + 1) d.AgentPrimaryPosition.resize(Z(count) + 1, 0);
  d.AgentPositionValue.assign(Z(count) + 1, {});
  d.AgentStarterValue.assign(Z(count) + 1, 0);
  d.AgentRelieverValue.assign(Z(count) + 1, 0);

  // Step 3: each record in turn.
  using Copy = std::tuple<std::string, std::string, int, int, int>;
  std::map<Copy, int> seen;
  for (int n = 1; n <= count; ++n) {
    auto& p = players[Z(n)];
    std::memcpy(p.bytes.data(), images.data() + Z(n - 1) * pl::kRecordLength, pl::kRecordLength);
    const std::size_t extraAt = Z(n - 1) * records::player_extra::kRecordLength;
    std::int32_t salary = 0;
    // The salary is copied byte by byte, since its place in the text buffer need not be aligned
    // for an integer.
    std::memcpy(&salary, extras.data() + extraAt + records::player_extra::Salary.offset, sizeof salary);
    d.AgentSalary[Z(n)] = salary;
    auto marker = static_cast<std::uint8_t>(extras[extraAt + records::player_extra::BuntRatingMarker.offset]);
    p.Set(pl::RecordNumber, n);
    int team = p.Get(pl::TeamNumber);
    // A player who names a club whose roster does not name him goes back to the free agents.
    if (team >= 1 && team <= tm::kLeagueTeams && !rostered[Z(n)]) p.Set(pl::TeamNumber, kFreeAgent);
    if (p.Get(pl::HomePark) > 1000) p.Set(pl::HomePark, 1);
    if (p.Get(pl::Year) < 1876 || p.Get(pl::Year) > 2100) p.Set(pl::Year, kRepairedYear);
    MoveRenamedPark(p);
    p.Set(pl::AtBatsTarget, p.RealBattingTotals().Get(bl::AtBats));
    p.Set(pl::GamesTarget, RealPitchingGames(p));
    p.Set(pl::GamesStartedTarget, RealGamesStarted(p));
    p.Set(pl::InningsTarget, RealOuts(p) / 3);
    DeriveBuntRating(p, marker);
    const Copy copy{p.Get(pl::FirstName), p.Get(pl::LastName), p.Get(pl::Age), p.RealBattingTotals().Get(bl::AtBats),
                    RealOuts(p)};
    team = p.Get(pl::TeamNumber);
    // An inactive club's player is freed only if no earlier record matches him in names, age, at
    // bats and outs, so of several copies at most the first is freed here.
    if (team >= 1 && team <= tm::kLeagueTeams && lg.teams.TeamTable[Z(team)].Get(tm::Active) == 0 &&
        !seen.contains(copy))
      p.Set(pl::TeamNumber, kFreeAgent);
    // Each record is entered whatever its club, so a copy on an active club also keeps later ones
    // from being freed.
    seen.emplace(copy, n);
  }

  // Steps 5 and 6, for leagues of at most 3000 records.
  Merged combined;
  if (count <= kMergeLimit) {
    const auto& club1 = lg.teams.TeamTable[1];
    const std::string club1City = platform::Trim(club1.Get(tm::City));
    for (int n = 1; n <= count; ++n) {
      ApplyPoolNameRepairs(players[Z(n)], ShippedPoolNameRepairs(), club1.Get(tm::Year), club1City);
      league::corrections::CorrectHomePark2010(players[Z(n)]);
      league::DeriveDatabasePlayerDurability(n);
    }
    std::unordered_map<std::string, std::vector<int>> byName;
    // Numbers are added in rising order, so a tie inside MergePartials goes to the lowest record.
    for (int n = 1; n <= count; ++n) byName[Key(players[Z(n)])].push_back(n);
    for (int n = 1; n <= count; ++n) {
      auto& p = players[Z(n)];
      if (p.Get(pl::TeamNumber) != kFreeAgent || p.Get(pl::HomePark) > 1) continue;
      p.Set(pl::AvailableFromMonth, 1);
      p.Set(pl::AvailableFromDay, 1);
      p.Set(pl::AvailableToMonth, 12);
      p.Set(pl::AvailableToDay, 31);
      std::vector<records::PlayerRecord*> listed;
      for (int k : byName[Key(p)])
        if (k != n) listed.push_back(&players[Z(k)]);
      // Merging takes at least two other records of the same name; a player with one or none keeps
      // his ratings as they are.
      if (listed.size() < 2) continue;
      MergePartials(p, listed);
      combined.emplace_back(n, p);
    }
  }
  // Comes before the flag is set, so a failed write does not mark the pool as loaded.
  if (!WriteCombined(combined)) return false;

  // Steps 7 to 10: the values of every free agent.
  lg.rules.AgentsLoaded = true;
  // With real statistics hidden, the clutch rating and the lines allowed come from set 2; the
  // batting value uses the real lines either way.
  const int set = lg.rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1 ? 2 : 1;
  for (int n = 1; n <= count; ++n) {
    auto& p = players[Z(n)];
    if (p.Get(pl::League) < 1 || p.Get(pl::League) > 20) p.Set(pl::League, 1);
    // Records passed over here keep the zero values assigned after the read.
    if (p.Get(pl::TeamNumber) != kFreeAgent || p.Get(pl::Year) > kLastYear || !AtBatsNotNegative(p)) continue;
    p.Set(pl::ClutchPitching, ClutchRating(p, set));
    // Seeding by record number before each player keeps his draws from depending on how many the
    // earlier free agents used.
    SeedPoolStream(n);
    DraftValues(n, p, set);
  }
  return true;
}

}  // namespace halvar::draft
