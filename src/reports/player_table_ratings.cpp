/*
 * Turns a player's real-season record into two ratings. The league loop looks up how many games
 * the player's era had, and durability weighs his games against the part of that era he was
 * available for. Clutch pitching compares an estimate of runs allowed with his ERA and then lifts
 * the result for high save totals. The loop writes both back into the player table in place, so
 * the table and the era data must be loaded first.
 */
#include "reports/player_table_ratings.h"

#include <algorithm>
#include <cmath>

#include "formulas/runs_created.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/stat_lines.h"

namespace halvar::reports {

namespace {

namespace player = records::player;
namespace pl = records::pitching_line;
constexpr int kReal = records::stat_set::kReal;

}  // namespace

double PlayerTableAvailableGames(const records::PlayerRecord& p, double eraGames) {
  double a = eraGames;
  const int fromMonth = p.Get(player::AvailableFromMonth), fromDay = p.Get(player::AvailableFromDay);
  // Games gone by before the first available day, about 27 a month. April 1 gives 1 - 1 = 0, and
  // May 1 gives 1 + 26 = 27, leaving 135 of 162.
  static constexpr int kFromOffset[] = {0, 0, 0, 0, -1, 26, 53, 80, 107, 134};  // month 4 to 9
  if (fromMonth >= 4 && fromMonth <= 9) a -= fromDay + kFromOffset[fromMonth];
  const int toMonth = p.Get(player::AvailableToMonth), toDay = p.Get(player::AvailableToDay);
  // Games still to come after the last available day: June 10 loses 107 - 10 = 97. A late
  // September day can give a negative loss, which the clamp at the end absorbs.
  static constexpr int kToFrom[] = {0, 0, 0, 0, 162, 134, 107, 80, 53, 26};
  if (toMonth >= 4 && toMonth <= 9) a -= kToFrom[toMonth] - toDay;
  for (std::size_t k = 1; k <= 5; ++k) {
    const int start = p.Get(player::InactiveStartMonth, k), stop = p.Get(player::InactiveStopMonth, k);
    // An unused slot with month 0 is skipped. May 10 to June 20 takes off 27 + 20 - 10 = 37 games.
    if (start >= 1 && start < stop)
      a -= 27 * (stop - start) + p.Get(player::InactiveStopDay, k) - p.Get(player::InactiveStartDay, k);
  }
  // The lower bound also keeps the games share in the durability rating from dividing by zero,
  // even for an era of 0 games.
  return std::clamp(a, 30.0, 162.0);
}

int PlayerTableDurability(const records::PlayerRecord& p, double eraGames) {
  const double a = PlayerTableAvailableGames(p, eraGames);
  int position = 1;
  double mainGames = p.Pitching(kReal).Get(pl::Games);
  // 10 stands for no pitching games. A fielding position must have strictly more games to take
  // over, so a tie stays with pitching or the lower position. Only the value 1 matters below; the
  // rest share one formula.
  if (mainGames == 0) position = 10;
  for (int k = 2; k <= 9; ++k) {
    const double games = p.Fielding(k, kReal).Get(records::fielding_line::Games);
    if (games > mainGames) {
      position = k;
      mainGames = games;
    }
  }
  const double battingGames = p.BattingExtra(kReal).Get(records::batting_extras::Games);
  double d = 0;
  if (position == 1) {
    const double g = p.Pitching(kReal).Get(pl::Games), ip = p.Pitching(kReal).Get(pl::OutsPitched) / 3.0, r = g / a;
    // One point for each 0.025 of the available games, rounded: 32 of 162 is 0.198, or 7.9 steps,
    // so 8.
    d = std::floor(r / 0.025 + 0.5);
    if (ip > 200) d += 1;
    if (r > 0.37) d = std::max(d, 10.0);
    else if (r > 0.33) d = std::max(d, 9.0);
    else if (r > 0.27) d = std::max(d, 8.0);
    // Starters appear in few games, so their starts set a floor instead: 28 starts give at least
    // 8.
    if (ip > 100) {
      const int gs = p.Pitching(kReal).Get(pl::GamesStarted);
      if (gs >= 32) d = std::max(d, 9.0);
      else if (gs >= 28) d = std::max(d, 8.0);
      else if (gs >= 24) d = std::max(d, 7.0);
      else if (gs >= 20) d = std::max(d, 6.0);
    }
    if (r < 0.37 && d > 9) d = 9;
    // Innings cap the rating after all the raises, so the order matters. From 45 innings up,
    // enough appearances lift the cap: 50 innings in 42 games keep their rating, in 30 games they
    // get at most 5.
    if (ip < 15) d = std::min(d, 1.0);
    else if (ip < 25) d = std::min(d, 2.0);
    else if (ip < 35) d = std::min(d, 3.0);
    else if (ip < 45) d = std::min(d, 4.0);
    else if (ip < 55) { if (g < 40) d = std::min(d, 5.0); }
    else if (ip < 65) { if (g < 45) d = std::min(d, 6.0); }
    else if (ip < 75) { if (g < 50) d = std::min(d, 7.0); }
  } else {
    const formulas::LineCounts both = formulas::BothHandsOf(p.BattingVsLeft(kReal), p.BattingVsRight(kReal));
    const double pa = both.AtBats + both.Walks + both.HitByPitch + both.SacrificeHits + both.SacrificeFlies;
    // Few plate appearances a game raise the factor towards 2, four or more leave it at 1. The
    // added 1 avoids a division by zero.
    const double f = std::clamp((4 - pa / (battingGames + 1)) * 0.3 + 1, 1.0, 2.0);
    d = std::floor(f * 10 * battingGames / (a + 0.1));
    // An era without a games count has no share of games to go by.
    if (eraGames > 0) {
      if (battingGames / eraGames > 0.98) d = 10;
      if (d > 9 && battingGames / eraGames < 0.97) d = 9;
    }
  }
  // The three steps add up, so 50 batting games give 3 points, and pitchers pass through them too
  // before the final clamp.
  if (battingGames < 100) d += 1;
  if (battingGames < 80) d += 1;
  if (battingGames < 60) d += 1;
  return static_cast<int>(std::clamp(d, 1.0, 10.0));
}

int PlayerTableClutchPitching(const records::PlayerRecord& p) {
  const double outs = p.Pitching(kReal).Get(pl::OutsPitched);
  double era = outs < 1 ? 0 : 9 * p.Pitching(kReal).Get(pl::EarnedRuns) / (outs / 3);
  // The ERA is rounded to two decimals by way of text before it is compared.
  if (era > 0) era = std::strtod(platform::Format(era, "#0.00").c_str(), nullptr);
  const double x = formulas::ClutchRunsAllowedPerGame(
      formulas::BothHandsOf(p.PitchingAllowedVsLeft(kReal), p.PitchingAllowedVsRight(kReal)));
  int c = 0;
  if (era != 0) {
    // With x at 4.30 and an ERA of 4.00 the ratio is 4.00 / 4.00 = 1, which rates 5. An ERA of 0
    // skips this and leaves 0.
    const double q = (x / 1.075) / era;
    c = q > 1.25 ? 10 : q >= 1.2 ? 9 : q >= 1.15 ? 8 : q >= 1.1 ? 7 : q >= 1.05 ? 6 : q >= 0.95 ? 5 : q >= 0.9 ? 4
        : q >= 0.85 ? 3 : q >= 0.8 ? 2 : q >= 0.01 ? 1 : 0;
  }
  c = std::clamp(c, 0, 10);
  const int saves = p.Pitching(kReal).Get(pl::Saves);
  // Saves only lift a rating: 35 saves turn a 4 into a 6 and leave an 8 alone.
  if (saves > 40) { if (c <= 6) c = 7; }
  else if (saves > 30) { if (c <= 6) c = 6; }
  else if (saves > 20) { if (c <= 6) c = 5; }
  return c;
}

void RateLeaguePlayerTable() {
  auto& lg = league::League();
  auto& players = lg.rules.DatabasePlayers;
  // Entries count from 1, and the loop stops at the stored count or the table's end, whichever
  // comes first.
  for (int n = 1; n <= lg.rules.DatabasePlayerCount && n < static_cast<int>(players.size()); ++n) {
    auto& p = players[static_cast<std::size_t>(n)];
    int year = p.Get(player::Year), leagueNumber = p.Get(player::League);
    // The year and league index the era table, so values out of range are replaced before the
    // lookup.
    if (year < 1879 || year > 2100) year = 2020;
    if (leagueNumber < 1 || leagueNumber > 5) leagueNumber = 1;
    const double eraGames = lg.era.At(year, leagueNumber).Get(records::era::Games);
    p.Set(player::Durability, static_cast<std::uint8_t>(PlayerTableDurability(p, eraGames)));
    p.Set(player::ClutchPitching, static_cast<std::uint8_t>(PlayerTableClutchPitching(p)));
  }
}

}  // namespace halvar::reports
