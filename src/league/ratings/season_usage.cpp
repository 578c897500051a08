// Season games and durability from real usage, for slot players and the league table.
#include "league/ratings/season_usage.h"

#include <algorithm>
#include <cstddef>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace extra = records::player_extra;
using records::PlayerExtraRecord;
using records::PlayerRecord;

// 2.7, the step from a 60-game season to a 162-game one: 20 games become 54.
constexpr double k2020Scale = 162.0 / 60.0;
constexpr int kDaysPerMonth = 27;  // the season runs April to September at 27 games a month

SeasonUsageState& State() {
  // Built on first use, so code that runs during static initialisation cannot reach it unbuilt.
  static SeasonUsageState state;
  return state;
}

double Bound(double v, double low, double high) { return std::min(std::max(v, low), high); }

// A season the era table lacks, or holds no games for, counts as a full season.
double GamesOrFullSeason(double games) { return games > 0 ? games : kMaxSeasonGames; }

// A factor not yet worked out (before the first news page) means no scaling.
double LengthFactor() {
  const double f = League().teams.SeasonLengthFactor;
  return f > 0 ? f : 1.0;
}

double EraGames(int year, int league) {
  // 0 stands for "no such season"; the season-games and durability formulas turn it into 162,
  // while ClubRealGames ends at 1.
  if (!IsEraSeason(year, league)) return 0;
  return League().era.At(year, league).Get(records::era::Games);
}

// The year the durability steps look up: seasons outside 1880 to 2100 count as 2020.
int DurabilityKeyYear(int year) { return year < 1880 || year > 2100 ? 2020 : year; }

SeasonGamesInput RulesInput(double eraGames, bool database) {
  const auto& rules = League().rules.LeagueRules;
  SeasonGamesInput in;
  in.eraGames = eraGames;
  in.lengthFactor = LengthFactor();
  in.useTransactionDates = rules.Get(records::league_rules::UseTransactionDates) == 1;
  in.dontUseAdditionalDates = rules.Get(records::league_rules::DontUseAdditionalTransactionDates) != 0;
  // A database player's usage games stay unbounded when transaction dates are off.
  in.boundWithoutDates = !database;
  return in;
}

// The real games of the player's club, else of his league-season, else 1.
double ClubRealGames(int teamNumber, int fallbackTeam, double eraGames) {
  // Numbers above the team table carry the kReleasedInMemory offset, which comes off before the
  // look-up. If the result still names no club, the fallback team is tried; a fallback of 0 leads
  // straight to the era games.
  int t = teamNumber > records::team::kTableTeams ? teamNumber - player::kReleasedInMemory : teamNumber;
  if (t < 1 || t >= records::team::kTableTeams) t = fallbackTeam;
  double games = 0;
  if (t >= 1 && t < records::team::kTableTeams) {
    const auto& club = League().teams.TeamTable[static_cast<std::size_t>(t)];
    games = static_cast<double>(club.Get(records::team::RealWins)) + club.Get(records::team::RealLosses);
  }
  if (games <= 0) games = eraGames;
  // The result is used as a divisor, so it never drops below 1.
  return std::max(games, 1.0);
}

// Bounds and stores the derived durability; an old league-5 player then takes
// his kept team-games value (worked out once, when `extra` is at hand).
void StoreDurability(PlayerRecord& p, PlayerExtraRecord* extraRecord, double d, double clubGames) {
  // The usage formulas may give 0 or 12; the bound turns these into 1 and 10 before the value goes
  // into its byte.
  p.Set(player::Durability, platform::ToByte(platform::RoundHalfEven(Bound(d, 1, 10))));
  if (!UsesTeamGamesDurability(p)) return;
  if (!extraRecord) {
    p.Set(player::Durability, TeamGamesDurabilityFor(p, clubGames));
    return;
  }
  // Once the mark is set, the kept value is reused even if the player's statistics or the club's
  // games change later. Working it out afresh needs the mark cleared first.
  if (extraRecord->Get(extra::TeamGamesDurabilityMark) != kTeamGamesDurabilityMark) {
    extraRecord->Set(extra::TeamGamesDurability, TeamGamesDurabilityFor(p, clubGames));
    extraRecord->Set(extra::TeamGamesDurabilityMark, kTeamGamesDurabilityMark);
  }
  p.Set(player::Durability, extraRecord->Get(extra::TeamGamesDurability));
}

bool SlotPlace(int slot, int index) { return slot >= 0 && slot < kExtraSlots && index >= 1 && index < kStatusPlaces; }

}  // namespace

SeasonUsageState& SeasonUsage() { return State(); }

void ResetSeasonUsage() { State() = SeasonUsageState{}; }

SeasonGames ComputeSeasonGames(const PlayerRecord& p, const SeasonGamesInput& in) {
  const double factor = in.lengthFactor > 0 ? in.lengthFactor : 1.0;
  // The season length before any availability window; it is also the usage answer when transaction
  // dates are off.
  const double u = platform::RoundHalfEven(GamesOrFullSeason(in.eraGames) * factor);
  double v = u;
  // Statistics of 2020 stored raw already cover the short season.
  if (!(factor == 1.0 && p.Get(player::Year) == 2020)) {
    const double fromDay = p.Get(player::AvailableFromDay);
    const int fromMonth = p.Get(player::AvailableFromMonth);
    // Takes off the games before his first day. From day 10 of month 6 in a 162-game season: 162 -
    // 10 + 1 - 54 = 99 games, as 63 had already gone by.
    if (fromMonth >= 4 && fromMonth <= 9) v = v - fromDay + 1 - kDaysPerMonth * (fromMonth - 4);
    const double toDay = p.Get(player::AvailableToDay);
    const int toMonth = p.Get(player::AvailableToMonth);
    if (toMonth == 4) v = v + toDay - kMaxSeasonGames;
    else if (toMonth >= 5 && toMonth <= 9) v = v + toDay + 1 - kDaysPerMonth * (10 - toMonth);
    if (!in.dontUseAdditionalDates) {
      for (std::size_t k = 1; k <= 5; ++k) {
        const int start = p.Get(player::InactiveStartMonth, k);
        const int stop = p.Get(player::InactiveStopMonth, k);
        // A start month of 0 is an empty entry. Day 10 of month 5 to day 5 of month 6 takes off 27
        // + 5 - 10 = 22 games.
        if (start != 0 && start < stop)
          v -= (stop - start) * kDaysPerMonth + p.Get(player::InactiveStopDay, k) - p.Get(player::InactiveStartDay, k);
      }
    }
    v = Bound(platform::RoundHalfEven(v), kMinSeasonGames, kMaxSeasonGames);
  }
  SeasonGames out;
  // Stored before v may be reset below, so the window is known even in a league that ignores
  // transaction dates.
  out.available = static_cast<std::int32_t>(v);
  if (!in.useTransactionDates) {
    v = u;
    if (!in.boundWithoutDates) {
      // With 164 era games and a factor of 1, a database player keeps 164 here, while a slot
      // player goes on to the bound and gets 162.
      out.usage = static_cast<std::int32_t>(u);
      return out;
    }
  }
  out.usage = static_cast<std::int32_t>(Bound(v, kMinSeasonGames, kMaxSeasonGames));
  return out;
}

int PrimaryPosition(const PlayerRecord& p) {
  int position = records::position::kPitcher;
  int games = p.Pitching(1).Get(pl::Games);
  // Without pitching games the count to beat is 0, so a single fielding game is enough to replace
  // the designated hitter.
  if (games == 0) position = records::position::kDesignatedHitter;
  for (int pos = records::position::kCatcher; pos <= records::position::kFielding; ++pos) {
    const int g = p.Fielding(pos, 1).Get(fl::Games);
    // Strictly more games are needed, so a tie between two fielding positions stays with the lower
    // number.
    if (g > games) {
      position = pos;
      games = g;
    }
  }
  return position;
}

double DurabilityFromUsage(const PlayerRecord& p, const DurabilityInput& in) {
  const double factor = in.lengthFactor > 0 ? in.lengthFactor : 1.0;
  const bool is2020 = p.Get(player::Year) == 2020;
  // At most one of S and R differs from 1, since the factor decides whether the 2020 counts were
  // already scaled. R stretches raw counts to a full season; S raises the batter's share limits
  // for scaled ones.
  const double S = is2020 && factor != 1.0 ? k2020Scale : 1.0;  // statistics stored scaled
  const double R = is2020 && factor == 1.0 ? k2020Scale : 1.0;  // statistics stored raw
  const double N = in.seasonGames > 0 ? in.seasonGames : kMaxSeasonGames;
  const int position = PrimaryPosition(p);
  double d = 0;

  if (position == records::position::kPitcher) {
    const double G = p.Pitching(1).Get(pl::Games);
    const double GS = p.Pitching(1).Get(pl::GamesStarted);
    const double IP = p.Pitching(1).Get(pl::OutsPitched) / 3.0;
    // One point for each 2.5 per cent of the season's games, rounded: 20 of 162 is 12.3 per cent,
    // or 4.94 points, giving 5. The steps below then raise or cap this figure, and since each
    // works on the last result, their order matters.
    d = platform::Int(G / N / 0.025 + 0.5);
    if (IP > 200 / R) d += 1;
    const double q = G / N;
    if (q > 0.37) d = std::max(d, 10.0);
    else if (q > 0.33) d = std::max(d, 9.0);
    else if (q > 0.27) d = std::max(d, 8.0);
    if (IP > 100 * R) {
      const double s = GS * R;
      if (s >= 32) d = std::max(d, 9.0);
      else if (s >= 28) d = std::max(d, 8.0);
      else if (s >= 24) d = std::max(d, 7.0);
      else if (s >= 20) d = std::max(d, 6.0);
    }
    if (q < 0.37) d = std::min(d, 9.0);
    // Few innings cap the rating after the floors above have raised it. From 45 to 75 innings the
    // cap holds only for a pitcher with few games as well, so a busy reliever escapes it.
    const double w = IP * R;
    if (w < 15) d = std::min(d, 1.0);
    else if (w < 25) d = std::min(d, 2.0);
    else if (w < 35) d = std::min(d, 3.0);
    else if (w < 45) d = std::min(d, 4.0);
    else if (w < 55) { if (G < 40 / R) d = std::min(d, 5.0); }
    else if (w < 65) { if (G < 45 / R) d = std::min(d, 6.0); }
    else if (w < 75) { if (G < 50 / R) d = std::min(d, 7.0); }
    // These floors come last so that they override the innings caps: 82 games with 40 innings are
    // first capped at 4, then raised to 10.
    const double t = G * R;
    if (t >= 80) d = std::max(d, 10.0);
    else if (t >= 60) d = std::max(d, 9.0);
    else if (t >= 50) d = std::max(d, 8.0);
    return d;
  }

  const double B = p.BattingExtra(1).Get(be::Games);
  double P = 0;
  for (std::size_t k : {std::size_t{1}, std::size_t{4}}) {
    const auto line = p.Batting(k);
    P += static_cast<double>(line.Get(bl::AtBats)) + line.Get(bl::Walks) + line.Get(bl::HitByPitch) +
         line.Get(bl::SacrificeHits) + line.Get(bl::SacrificeFlies);
  }
  // The added 1 keeps a player without games from dividing by zero.
  double f = P / (B + 1);
  // An f of 0 gives the largest weight below, 2.
  if (in.databasePlayer && p.Batting(4).Get(bl::AtBats) >= 2000) f = 0;
  // Weight per game, from 1 at four or more plate appearances a game up to 2 at very few. With 162
  // appearances in 81 of 162 games, f is 1.98, e is 1.61 and d becomes 8; a regular with the same
  // games gets 5.
  const double e = Bound((4 - f) * 0.3 + 1, 1, 2);
  // The 0.1 lifts near misses: 145 of 162 games at weight 1 is 8.95, which becomes 9 rather than
  // 8.
  d = platform::Int(e * 10 * B / N + 0.1);
  // Measured against the whole era season, not N, which may be a short availability window. A man
  // who played all 60 games of a 60-game window reaches 10 above, but his share of 162 is 0.37, so
  // he is cut to 9.
  const double r = B / GamesOrFullSeason(in.keyEraGames);
  if (r > 0.98 * S) d = 10;
  else if (r < 0.97 * S && d > 9) d = 9;

  if (position == records::position::kCatcher) {
    // A catcher gains one point, and a second when his pace is below 100 games per 162: a 5 from
    // 81 games becomes 7. The sum may pass 10, as bounding is left to StoreDurability.
    d += 1;
    if (B / N * 162 < 100) d += 1;
  }
  return d;
}

bool UsesTeamGamesDurability(const PlayerRecord& p) { return p.Get(player::League) == 5 && p.Get(player::Year) <= 1945; }

std::uint8_t TeamGamesDurabilityFor(const PlayerRecord& p, double teamGames) {
  const double T = std::max(teamGames, 1.0);
  double d = 0;
  if (PrimaryPosition(p) == records::position::kPitcher)
    d = platform::Int(p.Pitching(1).Get(pl::Games) / T * 40 + 0.5);
  else
    d = platform::Int(10 * p.BattingExtra(1).Get(be::Games) / T + 0.5);
  // Half the club's games give d = 5, and 1.5 * 6 = 9; from d = 6 the result is 10. With no games,
  // 1.5 rounds to 2, the lowest value that comes out.
  d = Bound(1.5 * (d + 1), 1, 10);
  return platform::ToByte(platform::RoundHalfEven(d));
}

void ComputeUsageSeasonGames(int slotNumber, int place) {
  TeamLoaderState& s = TeamLoader();
  if (!SlotPlace(slotNumber, place)) return;
  const auto slot = static_cast<std::size_t>(slotNumber);
  const auto index = static_cast<std::size_t>(place);
  const PlayerRecord& p = s.GamePlayers[slot][index];
  const SeasonGames games =
      ComputeSeasonGames(p, RulesInput(EraGames(p.Get(player::Year), p.Get(player::League)), false));
  DailyStatus().UsageSeasonGames[slot][index] = games.usage;
  State().AvailableSeasonGames[slot][index] = games.available;
}

void DerivePlayerDurability(int club, int slotNumber, int place) {
  TeamLoaderState& s = TeamLoader();
  if (!SlotPlace(slotNumber, place)) return;
  // Must run first: the durability reads N from the usage entry this call writes.
  ComputeUsageSeasonGames(slotNumber, place);
  const auto slot = static_cast<std::size_t>(slotNumber);
  const auto index = static_cast<std::size_t>(place);
  PlayerRecord& p = s.GamePlayers[slot][index];
  const int year = p.Get(player::Year);
  const int league = p.Get(player::League);
  DurabilityInput in;
  in.seasonGames = DailyStatus().UsageSeasonGames[slot][index];
  in.keyEraGames = EraGames(DurabilityKeyYear(year), league);
  in.lengthFactor = LengthFactor();
  const double d = DurabilityFromUsage(p, in);
  const double clubGames =
      UsesTeamGamesDurability(p) ? ClubRealGames(p.Get(player::TeamNumber), club, EraGames(year, league)) : 1;
  StoreDurability(p, &s.GamePlayers2[slot][index], d, clubGames);
}

namespace {

// The database player's season key: seasons outside 1880 to 2100 count as
// 2020, leagues outside 1 to 6 as league 1.
struct DatabaseKey {
  int year;
  int league;
};
DatabaseKey DatabaseSeasonKey(const PlayerRecord& p) {
  const int league = p.Get(player::League);
  // Both season games and durability of a database player use this repaired key, so a league of 0
  // or 7 reads the era games of league 1.
  return {DurabilityKeyYear(p.Get(player::Year)), league <= 0 || league > 6 ? 1 : league};
}

PlayerRecord* DatabasePlayer(int index) {
  auto& table = League().rules.DatabasePlayers;
  // The table may hold fewer entries than the limit, so its real size is checked too.
  if (index < 1 || index > kDatabasePlayerLimit || static_cast<std::size_t>(index) >= table.size()) return nullptr;
  return &table[static_cast<std::size_t>(index)];
}

}  // namespace

void ComputeDatabaseUsageSeasonGames(int index) {
  const PlayerRecord* p = DatabasePlayer(index);
  if (!p) return;
  const DatabaseKey key = DatabaseSeasonKey(*p);
  const SeasonGames games = ComputeSeasonGames(*p, RulesInput(EraGames(key.year, key.league), true));
  State().DatabaseUsageSeasonGames[static_cast<std::size_t>(index)] = games.usage;
}

void DeriveDatabasePlayerDurability(int index) {
  PlayerRecord* p = DatabasePlayer(index);
  if (!p) return;
  // Fills the entry read as N a few lines down, so it has to come before the durability.
  ComputeDatabaseUsageSeasonGames(index);
  const DatabaseKey key = DatabaseSeasonKey(*p);
  DurabilityInput in;
  in.seasonGames = State().DatabaseUsageSeasonGames[static_cast<std::size_t>(index)];
  in.keyEraGames = EraGames(key.year, key.league);
  in.lengthFactor = LengthFactor();
  in.databasePlayer = true;
  const double d = DurabilityFromUsage(*p, in);
  auto& extras = State().DatabasePlayers2;
  PlayerExtraRecord* extraRecord =
      static_cast<std::size_t>(index) < extras.size() ? &extras[static_cast<std::size_t>(index)] : nullptr;
  const double clubGames =
      UsesTeamGamesDurability(*p) ? ClubRealGames(p->Get(player::TeamNumber), 0, EraGames(key.year, key.league)) : 1;
  StoreDurability(*p, extraRecord, d, clubGames);
}

namespace {
const platform::StateResetRegistrar kStateReset{"season usage", &ResetSeasonUsage};
}  // namespace

}  // namespace halvar::league
