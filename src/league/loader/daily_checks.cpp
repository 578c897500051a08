// The day's form, game pitch count and speed of a club's pitchers, and the
// emergency counts of those who must rest.
#include "league/loader/daily_checks.h"

#include <algorithm>

#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/loader/pitch_count_figures.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::league {
namespace {

using formulas::RandomNumber;
using formulas::RandomValue;
namespace pl = records::pitching_line;
namespace pr = records::player;

// Form of the day: -2 1.6 %, -1 6.4 %, 0 76 %, 1 12.8 %, 2 3.2 %.
int DrawForm() {
  const int r = formulas::RandomNumber(100);
  if (r >= 1 && r <= 8) return formulas::RandomNumber(5) == 1 ? -2 : -1;
  if (r >= 9 && r <= 24) return formulas::RandomNumber(5) == 1 ? 2 : 1;
  return 0;
}

// How the form of the day moves the game count, in the order of its draws.
int FormSwing(int form) {
  int change = 0;
  switch (form) {
    case -2:
      change -= formulas::RandomNumber(20);
      if (formulas::RandomNumber(3) == 1) change -= formulas::RandomNumber(7);
      if (formulas::RandomNumber(4) == 1) change -= formulas::RandomNumber(7);
      if (formulas::RandomNumber(5) == 1) change -= formulas::RandomNumber(7);
      if (formulas::RandomNumber(50) == 1) change -= formulas::RandomNumber(20);
      break;
    case -1:
      change -= formulas::RandomNumber(10);
      if (formulas::RandomNumber(3) == 1) change -= formulas::RandomNumber(10);
      if (formulas::RandomNumber(4) == 1) change -= formulas::RandomNumber(10);
      if (formulas::RandomNumber(50) == 1) change -= formulas::RandomNumber(10);
      break;
    case 1:
      change += formulas::RandomNumber(10);
      if (formulas::RandomNumber(3) == 1) change += formulas::RandomNumber(7);
      if (formulas::RandomNumber(4) == 1) change += formulas::RandomNumber(7);
      break;
    case 2:
      change += formulas::RandomNumber(20);
      if (formulas::RandomNumber(3) == 1) change += formulas::RandomNumber(7);
      if (formulas::RandomNumber(4) == 1) change += formulas::RandomNumber(7);
      if (formulas::RandomNumber(10) == 1) change += formulas::RandomNumber(7);
      break;
    default:
      break;
  }
  return change;
}

// The game count of a pitcher, drawn around his day's count `pe`.
double DrawGameCount(const records::PlayerRecord& rec, double pe, int form) {
  // Each draw is taken in a statement of its own: the order of two calls in
  // one expression is the compiler's to choose, and a seeded day must repeat
  // whatever compiler built the program.
  double ge = pe;
  const int up = formulas::RandomNumber(8);
  ge += up - formulas::RandomNumber(8);
  if (pe > 14) {
    const int more = formulas::RandomNumber(10);
    ge += more - formulas::RandomNumber(5);
  }

  // Both draws of the joined test are taken, whatever the first gives.
  const int threshold = formulas::RandomNumber(20);
  const int chance = formulas::RandomNumber(3);
  if (pe >= 35 + threshold && chance == 1) {
    if (formulas::RandomNumber(3) == 1) {
      const int swing = formulas::RandomNumber(10);
      ge += swing - formulas::RandomNumber(10);
    }

    // A starter used more often per game than in real life tires sooner, and the reverse.
    const double G = rec.Pitching(1).Get(pl::Games), GS = rec.Pitching(1).Get(pl::GamesStarted);
    const double CG = rec.Pitching(1).Get(pl::CompleteGames);
    const double rG = rec.Pitching(2).Get(pl::Games), rGS = rec.Pitching(2).Get(pl::GamesStarted);
    if (formulas::RandomNumber(3) == 1 && form >= -1 && rGS > 0 && CG > 0 && GS > 0 && rG > 0.1 * G / (GS + 1)) {
      const double h = (rG / rGS) / (G / GS);
      if (h < 1 - 0.2 * formulas::RandomValue()) ge += formulas::RandomNumber(7);
      else if (h > 1 + 0.2 * formulas::RandomValue()) ge -= formulas::RandomNumber(7);
    }
    ge += FormSwing(form);
  }

  ge = std::clamp(ge, pe - 25, pe + 25);
  if (pe * 0.66 > ge) ge = platform::RoundHalfEven(pe * 0.65);
  if (ge > pe * 1.35) ge = platform::RoundHalfEven(pe * 1.35);
  return ge;
}

int DrawSpeedAdjustment(int form) {
  int speed = 0;
  if (formulas::RandomNumber(15) == 1) ++speed;
  if (formulas::RandomNumber(15) == 1) --speed;
  const int lively = formulas::RandomNumber(10);
  if (lively == 1 && form > 0) ++speed;
  const int flat = formulas::RandomNumber(5);
  if (flat == 1 && form < 0) --speed;
  return std::clamp(speed, -2, 1);
}

}  // namespace

void ApplyDailyPlayerChecks(int slot) {
  if (slot < 0 || slot >= kExtraSlots) return;
  const std::size_t s = static_cast<std::size_t>(slot);
  DailyStatusState& d = DailyStatus();
  const auto& players = TeamLoader().GamePlayers[s];

  for (int p = 1; p <= kRosterPlaceCount; ++p) {
    const std::size_t i = static_cast<std::size_t>(p);
    d.DailyForm[s][i] = 0;
    d.GameEPC[s][i] = d.PermanentEPC[s][i];
    if (!IsDailyPitcher(slot, p)) continue;

    const records::PlayerRecord& rec = players[i];
    const int form = DrawForm();
    d.DailyForm[s][i] = form;
    d.GameEPC[s][i] = static_cast<std::int32_t>(DrawGameCount(rec, d.PermanentEPC[s][i], form));

    // A count the manager typed in stands, whatever the day brings.
    if (const int manual = rec.Get(pr::PermanentPitchCount); manual != 0) {
      d.GameEPC[s][i] = manual;
      d.PermanentEPC[s][i] = manual;
    }
    d.DailySpeedAdjustment[s][i] = DrawSpeedAdjustment(form);
  }
}

void SetEmergencyPitchCounts(int slot) {
  if (League().teams.GameType == league::GameKind::Exhibition && Game().GameInProgress) return;
  if (slot < 0 || slot >= kExtraSlots) return;
  const std::size_t s = static_cast<std::size_t>(slot);
  DailyStatusState& d = DailyStatus();
  const auto& players = TeamLoader().GamePlayers[s];

  for (int p = 1; p <= kRosterPlaceCount; ++p) {
    const std::size_t i = static_cast<std::size_t>(p);
    d.EmergencyOnly[s][i] = 0;
    d.EpcEstimated[s][i] = 0;
    if (!IsDailyPitcher(slot, p) || d.PermanentEPC[s][i] != 0) continue;

    const records::PlayerRecord& rec = players[i];
    const int r = formulas::RandomNumber(10);
    d.DailyForm[s][i] = r == 1 ? 0 : r <= 3 ? -2 : -1;
    d.EmergencyOnly[s][i] = 1;
    d.EpcEstimated[s][i] = 1;
    if (d.UsageSeasonGames[s][i] < 30) d.UsageSeasonGames[s][i] = 30;
    d.PitchesPerBatter[s][i] = PitchCountFigure(p, slot, 3);

    // Batters per outing; a starter's counts 7 batters for each relief game.
    const double G = rec.Pitching(1).Get(pl::Games), GS = rec.Pitching(1).Get(pl::GamesStarted);
    const double BF = rec.Pitching(1).Get(pl::BattersFaced);
    double batters = BF / G;
    if (GS > 0) {
      const double perStart = (BF - 7 * (G - GS)) / GS;
      if (perStart >= 1) batters = perStart;
    }
    double ge = RoundUpToFive(batters * d.PitchesPerBatter[s][i] * 1.15 * 0.75);

    const double pace = rec.Pitching(2).Get(pl::Games) / static_cast<double>(d.UsageSeasonGames[s][i]) * 162;
    const double P1 = rec.Get(pr::RecentPitches, 1), P2 = rec.Get(pr::RecentPitches, 2);
    const double P3 = rec.Get(pr::RecentPitches, 3);
    if (P1 > 0 && pace < 35) ge = platform::RoundHalfEven(ge * 0.5);
    if (P2 > 0 && pace < 35) ge = platform::RoundHalfEven(ge * 0.5);
    if (P1 > 0) ge = std::min(ge, 15.0);
    if (P1 > 0 || P2 > 0 || P3 > 0) ge = std::min(ge, 60.0);
    ge = std::clamp(ge, 20.0, 90.0);

    d.GameEPC[s][i] = RoundUpToFive(ge);
    d.PermanentEPC[s][i] = d.GameEPC[s][i];
  }
}

}  // namespace halvar::league
