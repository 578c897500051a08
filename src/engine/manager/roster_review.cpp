// The computer general manager: the review, the call-up and the send-down.
#include "engine/manager/roster_review.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/game_state.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/manager_state.h"
#include "league/files/rules.h"
#include "records/lineup_record.h"
#include "records/team_record.h"

namespace halvar::engine {
namespace {

using namespace tactics;
namespace lr = records::league_rules;
namespace mr = records::manager;

// Ties go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int Round(double x) { return static_cast<int>(std::nearbyint(x)); }
RosterCounts& C() { return ComputerManager().roster; }
GeneralManagerState& Gm() { return ComputerManager().gm; }
int Limit() { return league::League().rules.ActiveRosterLimit; }
int Played(int slot) { return ClubGamesPlayed(SlotTeam(slot)); }
bool Active(const records::PlayerRecord& rec) { return rec.Get(pr::Inactive) == 0; }
// "P" asks for any pitcher; the role texts name relievers and starters apart.
bool RoleMatches(std::string_view text, std::string_view role) {
  return role == "P" ? text == "RP" || text == "SP" : text == role;
}
// Gives 0 without a manager record, so the chart terms, which ask for 1, stay out of the scores.
int UsagePreference(int slot) {
  const records::ManagerRecord* m = ManagerOf(SlotTeam(slot));
  return m ? m->Get(mr::PlayerUsagePreference) : 0;
}
double ChartRanks(const records::PlayerRecord& rec) {
  return 0.4 * (rec.Get(pr::CloserRole, 1) + rec.Get(pr::CloserRole, 2)) + rec.Get(pr::RotationSlot) +
         0.3 * (rec.Get(pr::SetupRole, 1) + rec.Get(pr::SetupRole, 2));
}
// The same weights as the pitching workload of the roster count. 60 outs, 20 games and 5 saves
// give 30 + 40 + 15 = 85.
int PitchLoad(const records::PlayerRecord& rec, int set) {
  return Round(OutsPitched(rec, set) / 2.0 + 2 * PitchingGames(rec, set) + 3 * Saves(rec, set));
}
// The added 1 gives a player who has not batted a load of 1 instead of 0. 100 games and 350 at
// bats give 451.
int BatLoad(const records::PlayerRecord& rec, int set) { return BattingGames(rec, set) + SplitAtBats(rec, set) + 1; }
// Scales a load by the player's season games over his available games. The 1 added to the divisor
// keeps it above zero: 81 season games and 161 available turn a load of 300 into 150.
int ToSeason(int slot, int p, int r) {
  return Round(static_cast<double>(PlayerSeasonGames(slot, p)) / (PlayerAvailableGames(slot, p) + 1) * r);
}
// Does nothing for a slot or place outside the table, so callers need no range check of their own
// for this mark.
void SetOutOfGame(int slot, int p, int v) {
  if (slot >= 0 && slot < league::kExtraSlots && IsPlace(p)) league::TeamLoader().OutOfGame[Z(slot)][Z(p)] = v;
}
// The three draws against the player's share of his real use: less than half
// to go halves the score, much to go raises it, used up quarters it.
void UseTests(double& s, int r, int p) {
  // The factors build on one another. With r = 100, p = 120 and draws of 0.4 and 0.9, the first
  // test halves (70 < 120), the second fails (45 < 120) and the last quarters, which leaves an
  // eighth.
  const double a = Rnd();
  if ((0.5 * a + 0.5) * r < p) s *= 0.5;
  const double b = Rnd();
  if (b * 0.5 * r > p) s *= 2.5;
  if (p > r) s *= 0.25;
}
// The crowded-position and short-position weights of a position's load.
void LoadWeight(double& s, int pos) {
  const RosterCounts& c = C();
  // The score stands for the player's worth in both directions: the send-down takes the lowest,
  // the call-up the highest. So a crowded position shrinks it and a short one adds to it. A load
  // of 60 against an average of 39 gives 1.5 and halves the score; a load of 30 gives 0.75 and
  // adds 100.
  const double q = c.PositionLoad[Z(pos)] / (c.AveragePositionLoad + 1.0);
  // Between 1.0 and 1.1 the score is left as it is. The function runs once for each position a
  // player has games at, so the effects of several positions pile up in position order.
  if (q > 1.5) s *= 0.3;
  else if (q > 1.3) s *= 0.5;
  else if (q > 1.1) s *= 0.7;
  else if (q <= 1.0) s += q < 0.1 ? 500 : q < 0.3 ? 400 : q < 0.5 ? 300 : q < 0.7 ? 200 : q < 0.9 ? 100 : 0;
}
// Three tests against a share of inactivations, each with its own draw.
int OverInactivated(double x) {
  // The bar rises by one with each test. With draws of 1 throughout the bars are 1, 2 and 3, so a
  // share of 2.5 counts two.
  int n = 0;
  for (int k = 0; k < 3; ++k)
    if (x >= RN(2) + k) ++n;
  return n;
}
bool InTodaysLineup(int slot, int p) { return GameInProgress() && InLineup(slot, p, 10, 9); }

}  // namespace

bool MayBeInactivated(const records::PlayerRecord& rec) {
  // An option rule of 0 means no limit. With a rule of 3, a player with 2 demotions may still go
  // down and one with 3 may not.
  const int option = RuleValue(lr::Option);
  return option == 0 || rec.Get(pr::Demotions) < option;
}

void MakeInactive(int slot, int p) {
  records::PlayerRecord& rec = PlayerAt(slot, p);
  // The record's flag and the out-of-game mark change together because the roster count calls a
  // player available only when both are clear. The call-up clears the same two.
  rec.Set(pr::Inactive, std::uint8_t{1});
  SetOutOfGame(slot, p, 1);
  // Held at 255: the byte of a league with no limit never wraps to 0.
  if (Played(slot) > 0) rec.Set(pr::Demotions, static_cast<std::uint8_t>(std::min(255, rec.Get(pr::Demotions) + 1)));
}

namespace {

// Empty when he stands in today's lineup: he is dropped only after the draws
// of his first tests, as the choice makes them for every pitcher it looks at.
std::optional<double> PitcherSendDownScore(int slot, int p, const records::PlayerRecord& rec) {
  const RosterCounts& c = C();
  const GeneralManagerState& gm = Gm();
  // The lowest score goes down, so each sum added below protects the pitcher and each factor under
  // 1 exposes him.
  int r = PitchLoad(rec, kRealSet);
  const int rp = PitchLoad(rec, kReplaySet);
  // What is left of his real load, with a fifth of that load as the floor, so heavy use cannot
  // turn the score negative. For a load of 100, 30 used leaves 70, and both 80 and 95 used leave
  // 20.
  double s = rp > Round(0.8 * r) ? 0.2 * r : r - rp;
  // The season scaling comes after the base score is taken, so it affects the use tests alone.
  r = ToSeason(slot, p, r);
  const int games = PitchingGames(rec), starts = Starts(rec);
  // Drawn ahead of the conditions, so a test that stops early cannot skip a draw and shift the
  // random sequence for those who follow.
  const int d7 = RN(7), d50 = RN(50);
  if (c.PlayerRole[Z(p)] == 1 && games < d7 + 7 && Played(slot) > d50 + 50) UseTests(s, r, rp);
  const int d5 = RN(5), d3 = RN(3);
  // Through August a young pitcher with few real games keeps a tenth of his score, which makes him
  // an early choice to go down.
  if (c.PlayerRole[Z(p)] == 1 && games < d5 + 5 && rec.Get(pr::Age) < d3 + 23 && engine::TheGame().Today.month <= 8)
    s *= 0.1;
  // Pushes pitchers outside the wanted role behind those in it, without ruling them out.
  if (!gm.SendDownRole.empty() && !RoleMatches(c.PlayerRoleText[Z(p)], gm.SendDownRole)) s += 999999;
  if (InTodaysLineup(slot, p)) return std::nullopt;
  // With starters at or below target, real starts protect him. For draws of 2 and 6, a pitcher
  // with 5 starts passes the first bar (2) but misses the second (9).
  if (c.AvailableStarterCount <= gm.StarterTarget) {
    const int a = RN(5), b = RN(10);
    if (starts >= a) s += 100000;
    if (starts >= b + 3) s += 100000;
  }
  if (UsagePreference(slot) == 1) s += 100 * ChartRanks(rec);
  const int inact = rec.Get(pr::Demotions);
  const int replayGames = PitchingGames(rec, kReplaySet);
  // His real games against his replay games, times his demotions; the 0.1 avoids a division by
  // zero. 40 real games, 20 replayed and 2 demotions give about 3.98.
  const double x = games / (replayGames + 0.1) * inact;
  const int d = RN(5);
  if (1.2 * games > replayGames && games >= d) s += 1000000.0 * OverInactivated(x);
  if (1.2 * games < replayGames && OutsPitched(rec) >= 15 && inact >= RN(3) + 2) s += 1000000;
  // Larger than the other demotion sums together, so a pitcher moved down often is among the last
  // to go again. He stays below the starting bar of the search and can still be taken when nobody
  // else is left.
  if (inact >= RN(4) + 3) s += 9999999;
  return s;
}

double FielderSendDownScore(int slot, int p, const records::PlayerRecord& rec) {
  const RosterCounts& c = C();
  const GeneralManagerState& gm = Gm();
  const int role = c.PlayerRole[Z(p)];
  const int realAb = SplitAtBats(rec, kRealSet);
  const int games = BattingGames(rec);
  int r = BattingGames(rec) + realAb + 1;
  // An at-bats target rescales his load in proportion: a target of 400 against 200 real at bats
  // doubles it. The test for at least one real at bat protects the division.
  if (realAb >= 1 && rec.Get(pr::AtBatsTarget) >= 1)
    r = Round(static_cast<double>(rec.Get(pr::AtBatsTarget)) / realAb * r);
  const int rp = BatLoad(rec, kReplaySet);
  if (role > 1) {
    const int d = RN(2);
    if (role >= 2 && Depth(rec, role, 1) + Depth(rec, role, 2) >= d + 12) r = Round(1.2 * r);
  }
  double s = rp > Round(0.8 * r) ? 0.2 * r : r - rp;
  r = ToSeason(slot, p, r);
  {
    const int d20 = RN(20);
    // Runs on the season-scaled load, while the base score above was taken from the unscaled one.
    // Players whose role is pitcher skip it.
    if (role != 1 && Played(slot) > d20 + 10) UseTests(s, r, rp);
  }
  const int target = rec.Get(pr::AtBatsTarget) >= 1 ? rec.Get(pr::AtBatsTarget) : RealAtBats(rec);
  const int d50 = RN(50), d2 = RN(2);
  if (role != 1 && target < d50 + 50 && rec.Get(pr::Age) < d2 + 23 && engine::TheGame().Today.month <= 8) s *= 0.1;
  // Protects a man used often but with few at bats a game, such as 60 in 80 games. The games test
  // must come first, as it keeps a player with no games from the division.
  if (games > RN(50) + 30 && Rnd() + 1.5 > static_cast<double>(realAb) / games) s = s * 2 + 1000;
  for (int pos = 2; pos <= 9; ++pos) {
    if (GamesAt(rec, pos) < 1) continue;
    LoadWeight(s, pos);
    // The depth counts available players, so a depth of 1 may be this player himself. A thin
    // position protects him, and a thin catching corps far more.
    const int depth = c.PositionDepth[Z(pos)];
    if (depth == 0) s += 2000;
    else if (depth == 1) s += 1000;
    if (pos == 2 && depth <= 1) {
      s += 10000;
      if (GamesAt(rec, 2) >= 10) s += 10000;
    }
  }
  // Counts the ways he can be used and multiplies the score by them: 3000 with three uses becomes
  // 9000. With none the product is 0, which wipes out the depth sums above, so the role and
  // demotion sums must come afterwards.
  int m = 0, t = 0;
  for (int pos = 2; pos <= 9; ++pos) {
    if (GamesAt(rec, pos) >= RN(3)) ++m;
    t += GamesAt(rec, pos);
  }
  // Many real at bats with few games in the field count as a use of their own: 30 games at
  // positions out of 100 played falls below the half.
  if (RealAtBats(rec) > 150 && t < 0.5 * games) ++m;
  if (games > RN(50) + 50) ++m;
  if (GamesAt(rec, 2) >= RN(5)) ++m;
  s *= m;
  if (PitchingGames(rec) > 3 && Limit() <= 25 && c.AvailablePitcherCount <= 9) s += 10000;
  const std::string_view text = c.PlayerRoleText[Z(p)];
  // Guards a role that is at or below its target: with two catchers available and a target of two,
  // both get the sum. It is about ten times the sum for a wrong role below, so a short role
  // outweighs the wanted one.
  if ((RoleMatches(text, "P") && c.AvailablePitcherCount <= gm.PitcherTarget) ||
      (text == "SP" && c.AvailableStarterCount <= gm.StarterTarget) ||
      (text == "C" && c.AvailableCatcherCount <= gm.CatcherTarget) ||
      (text == "IF" && c.AvailableInfielderCount <= gm.InfielderTarget) ||
      (text == "OF" && c.AvailableOutfielderCount <= gm.OutfielderTarget))
    s += 999999;
  if (!gm.SendDownRole.empty() && !RoleMatches(text, gm.SendDownRole)) s += 99999;
  if (UsagePreference(slot) == 1) s += 100.0 * gm.DepthChartScore[Z(p)];
  const int inact = rec.Get(pr::Demotions);
  const int replayGames = BattingGames(rec, kReplaySet);
  const double x = games / (replayGames + 0.1) * inact;
  const int d10 = RN(10);
  if (OutsPitched(rec) < 10 && games >= d10 && 1.2 * games > replayGames) s += 1000000.0 * OverInactivated(x);
  if (1.2 * games < replayGames && OutsPitched(rec) < 10 && inact >= RN(3) + 2) s += 1000000;
  if (inact >= RN(4) + 3) s += 9999999;
  // Applied last so that it shrinks the protecting sums too: even 9999999 falls to about 1000,
  // which puts an emergency player near the front of those sent down.
  if (rec.Get(pr::OnlyInEmergency) == 1) s *= 0.0001;
  return s;
}

// Whether the sent-down choice is among the pitchers.
bool SendDownAmongPitchers() { return C().AvailablePitcherCount > Gm().PitcherTarget; }

}  // namespace

void BuildCallUpCandidates(int slot) {
  GeneralManagerState& gm = Gm();
  gm.CallUpCandidates.clear();
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!OnClub(slot, p)) continue;
    const records::PlayerRecord& rec = PlayerAt(slot, p);
    // Takes those without an injury or with a rest-day value of 99 and up. A date already past is
    // not read as healed here, unlike in the roster count.
    const int until = rec.Get(pr::InjuredUntilMonth);
    if (UnavailableToday(slot, p) != 0 || Active(rec) || !(until == 0 || until >= 99)) continue;
    if (gm.MovedThisReview[Z(p)] != 0) continue;
    const int option = RuleValue(lr::Option);
    if (option > 0 && rec.Get(pr::Demotions) >= option) continue;
    gm.CallUpCandidates.push_back(p);
  }
  gm.CallUpCandidateCount = static_cast<int>(gm.CallUpCandidates.size());
}

void CallUpPlayer(int slot) {
  // Rebuilt on each call, so a player brought up by the call before is active by now and drops off
  // the list.
  BuildCallUpCandidates(slot);
  RosterCounts& c = C();
  GeneralManagerState& gm = Gm();
  // The highest score wins and must be above 0, so a score set to 0 takes a candidate out
  // altogether. On equal scores the lower place stays.
  double best = 0;
  int chosen = 0;
  const std::string& role = gm.CallUpRole;
  const int w = role == "C" || role == "IF" || role == "OF" ? 0 : 1;
  const bool asFielder = w * c.AvailablePitcherCount > gm.PitcherTarget;
  for (int p : gm.CallUpCandidates) {
    const records::PlayerRecord& rec = PlayerAt(slot, p);
    const int games = BattingGames(rec);
    const int starts = Starts(rec);
    double s = 0;
    if (asFielder) {
      const int r = ToSeason(slot, p, BatLoad(rec, kRealSet));
      const int rp = BatLoad(rec, kReplaySet);
      s = rp > Round(0.1 * r) ? 0.1 * r : r - rp;
      for (int pos = 2; pos <= 9; ++pos) {
        if (GamesAt(rec, pos) < 1) continue;
        const int depth = c.PositionDepth[Z(pos)];
        if (depth == 0) s += 10000;
        else if (depth == 1) s += 5000;
        // Weighed after the depth sum, so a crowded position shrinks that sum as well, while the
        // catcher's sum below is added unweighed.
        LoadWeight(s, pos);
        if (pos == 2 && depth <= 1) s += 100000;
      }
      if (r < RN(10)) s *= 0.1;
      int m = 0, t = 0;
      for (int pos = 2; pos <= 9; ++pos) {
        if (GamesAt(rec, pos) >= RN(3) + 1) ++m;
        t += GamesAt(rec, pos);
      }
      if (RealAtBats(rec) > 100 && t < 0.5 * games) ++m;
      if (games > RN(50) + 50) ++m;
      if (GamesAt(rec, 2) >= RN(5)) ++m;
      s *= m;
      if (UsagePreference(slot) == 1) s += 100.0 * gm.DepthChartScore[Z(p)];
      if (games > RN(50) + 30 && Rnd() + 1.5 > static_cast<double>(SplitAtBats(rec, kRealSet)) / games)
        s = s * 2 + 1000;
      if (PitchingGames(rec) <= 3 && RealAtBats(rec) >= 100)
        for (double share : {0.3, 0.5, 0.7})
          if (t < share * games) s *= 1.5;
    } else {
      const int r = ToSeason(slot, p, PitchLoad(rec, kRealSet));
      const int rp = PitchLoad(rec, kReplaySet);
      s = rp > Round(0.1 * r) ? 0.1 * r : r - rp;
      if (r < RN(5)) s *= 0.1;
      if (PitchingGames(rec) > RN(3) + 1) s += 10000;
      // Without a workhorse starter each real start weighs heavily: 10 starts add 200000.
      if (starts >= 1 && c.WorkhorseStarter != 1) s += 100000 + 10000.0 * starts;
      if (c.AvailableStarterCount < gm.StarterTarget) {
        const int a = RN(5), b = RN(10);
        if (starts >= a) s += 100000;
        if (starts >= b + 3) s += 100000;
      }
    }
    if (UsagePreference(slot) == 1) s += 100 * ChartRanks(rec);
    // A small draw that varies the choice between candidates of nearly equal score.
    s += RN(5);
    const bool always = rec.Get(pr::AlwaysActiveIfAvailable) == 1;
    if (always) s += 9999999;
    // An emergency player misses this sum unless he has caught and fewer than two catchers are
    // counted. The factor near the end still cuts his score either way.
    if (rec.Get(pr::OnlyInEmergency) != 1 || (GamesAt(rec, 2) >= 1 && c.PositionDepth[2] < 2)) s += 100000;
    if (!role.empty()) {
      // A player marked as always active gets the role sum even when his role does not match, so a
      // search by role cannot push him back.
      if (!RoleMatches(c.PlayerRoleText[Z(p)], role) && !always) s *= 0.1;
      else s += 9999999;
    }
    const int inact = rec.Get(pr::Demotions);
    if (inact >= RN(3) + 3) {
      const int outs = OutsPitched(rec);
      if (outs > 10) {
        // A pitcher already demoted several times whose replay use is well beyond his real use is
        // dropped: 100 real outs against 150 replayed gives 120 <= 150 and a score of 0.
        if (1.2 * outs <= OutsPitched(rec, kReplaySet)) s = 0;
      } else {
        const int d = RN(100);
        if (1.2 * games <= BattingGames(rec, kReplaySet) && games < d + 50) s *= 0.0001;
      }
    }
    // The small factor, unlike the 0 above, leaves him open to choice when nobody better is on the
    // list.
    if (inact >= RN(4) + 3) s *= 0.0001;
    if (rec.Get(pr::OnlyInEmergency) == 1) s *= 0.0001;
    if (s > best) {
      best = s;
      chosen = p;
    }
  }
  // With no candidate nothing changes; callers that loop over a shortfall simply end with it
  // unfilled.
  if (chosen == 0) return;
  PlayerAt(slot, chosen).Set(pr::Inactive, std::uint8_t{0});
  SetOutOfGame(slot, chosen, 0);
  gm.MovedThisReview[Z(chosen)] = 1;
  // The review's last loop calls up several players without a recount, so the starter count is
  // raised by hand here to let the next call see the new man. A recount replaces this estimate.
  if (Starts(PlayerAt(slot, chosen)) >= RN(5) + 5) ++c.AvailableStarterCount;
}

void SendDownPlayer(int slot) {
  // Must come before the role is picked: the count supplies the numbers for the ratios and also
  // clears the send-down role.
  CountRosterByRole(slot);
  const RosterCounts& c = C();
  GeneralManagerState& gm = Gm();
  // Stops before a division by zero. The catcher, infielder and outfielder targets were raised to
  // at least 1 when set, and the starter target is raised in its own row.
  if (gm.PitcherTarget == 0) return;
  const std::pair<const char*, double> ratios[] = {
      {"P", static_cast<double>(c.AvailablePitcherCount) / gm.PitcherTarget},
      {"SP", static_cast<double>(c.AvailableStarterCount) / std::max(gm.StarterTarget, 1)},
      {"C", static_cast<double>(c.AvailableCatcherCount) / gm.CatcherTarget},
      {"IF", static_cast<double>(c.AvailableInfielderCount) / gm.InfielderTarget},
      {"OF", static_cast<double>(c.AvailableOutfielderCount) / gm.OutfielderTarget},
  };
  double top = ratios[0].second;
  gm.SendDownRole = ratios[0].first;
  for (const auto& [role, ratio] : ratios)
    if (ratio > top) {
      top = ratio;
      gm.SendDownRole = role;
    }

  const bool pitchers = SendDownAmongPitchers();
  double lowest = 99999999;
  int chosen = 0;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    // A position player's bar of games pitched is drawn for every place.
    const int pitchedBar = pitchers ? 0 : RN(3);
    if (!OnClub(slot, p)) continue;
    const records::PlayerRecord& rec = PlayerAt(slot, p);
    if (!Active(rec) || OutOfGame(slot, p) != 0 || rec.Get(pr::AlwaysActiveIfAvailable) == 1) continue;
    if (gm.InDailyLineup[Z(p)] != 0 || !MayBeInactivated(rec)) continue;
    double s = 0;
    if (pitchers) {
      // A pitcher with 200 or more real at bats is kept out of the pitchers' choice, as is anyone
      // without a real pitching game.
      if (RealAtBats(rec) >= 200 || PitchingGames(rec) < 1) continue;
      const std::optional<double> score = PitcherSendDownScore(slot, p, rec);
      if (!score) continue;
      s = *score;
    } else {
      if (PitchingGames(rec) > pitchedBar + 1) continue;
      // Nobody in today's lineup goes down once the game is set: a fielder
      // sent down would stand in the order out of the game.
      if (InTodaysLineup(slot, p)) continue;
      s = FielderSendDownScore(slot, p, rec);
    }
    if (s < lowest) {
      lowest = s;
      chosen = p;
    }
  }
  // When nobody qualifies the roster stays as it was. The recount still runs, leaving fresh
  // numbers and an empty send-down role for the caller.
  if (chosen != 0) MakeInactive(slot, chosen);
  CountRosterByRole(slot);
}

namespace {

// Before the first pitch only: no pitch thrown, nobody on, no count.
bool BeforeFirstPitch() {
  // Outside a game there is no pitch to wait for, so a review is allowed.
  if (!GameInProgress()) return true;
  const GameState& g = G();
  return !g.GameUnderway && g.Inning <= 1 && g.Outs == 0 && g.BasesOccupied.empty() && g.Balls == 0 &&
         g.Strikes == 0;
}

int Preference(int slot, int k) {
  const records::ManagerRecord* m = ManagerOf(SlotTeam(slot));
  // 0 means no preference, and a club without a manager record gets the same answer.
  return m ? m->Get(mr::RosterPreferences, Z(k)) : 0;
}

void SetTargets(int slot) {
  GeneralManagerState& gm = Gm();
  const int year = ClubYear(SlotTeam(slot));
  const int limit = Limit();
  // Reads the available players of the last count, so the roster must have been counted before.
  // For 1950, a first draw of 0.5 gives a share of 0.4775 - 0.06 = 0.4175; 25 players make 10.44,
  // and a second draw of 0.7 carries that to 11.
  gm.PitcherShare = Rnd() * 0.071 + 0.442;
  if (year < 1930) gm.PitcherShare -= 0.08;
  else if (year < 1960) gm.PitcherShare -= 0.06;
  else if (year < 1980) gm.PitcherShare -= 0.04;
  int t = static_cast<int>(std::floor(C().AvailablePlayerCount * gm.PitcherShare + Rnd()));
  // The caps hold the computed number alone: a manager's own preference replaces it uncapped.
  // Limits of 28 and up have no cap.
  if (limit <= 23) {
    t = std::min(t, 10);
  } else if (limit == 24) {
    t = std::min(t, 11);
  } else if (limit == 25) {
    t = std::min(t, 12);
    if (RN(2) == 1 && t >= 11) t = 11;
  } else if (limit <= 27) {
    t = std::min(t, 12);
  }
  gm.PitcherTarget = Preference(slot, 1) != 0 ? Preference(slot, 1) : t;
  gm.StarterTarget = year <= 1900 ? 3 : year <= 1976 ? 4 : 5;
  if (Preference(slot, 2) != 0) gm.StarterTarget = Preference(slot, 2);
  gm.CatcherTarget = Preference(slot, 3) != 0 ? Preference(slot, 3) : 2;
  // Infielders get four sevenths of the places left, rounded, and outfielders the rest. A limit of
  // 25 with 11 pitchers and 2 catchers leaves 12: 7 infielders and 5 outfielders.
  gm.InfielderTarget = static_cast<int>(std::floor((limit - gm.PitcherTarget - gm.CatcherTarget) * 4 / 7.0 + 0.5));
  if (Preference(slot, 4) != 0) gm.InfielderTarget = Preference(slot, 4);
  gm.OutfielderTarget = limit - gm.PitcherTarget - gm.InfielderTarget - gm.CatcherTarget;
  if (Preference(slot, 5) != 0) gm.OutfielderTarget = Preference(slot, 5);
  // The subtraction or a preference can leave less than 1, and the send-down divides by these
  // three.
  gm.CatcherTarget = std::max(gm.CatcherTarget, 1);
  gm.InfielderTarget = std::max(gm.InfielderTarget, 1);
  gm.OutfielderTarget = std::max(gm.OutfielderTarget, 1);
}

// Inactive players named in today's daily lineup come up for it, marked so
// that none goes down before it is played. Only the inactive are looked at:
// every other mark stays as the last review left it.
void ActivateDailyLineup(int slot) {
  GeneralManagerState& gm = Gm();
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  records::ManagerRecord* m = ManagerOf(SlotTeam(slot));
  records::LineupRecord* l = LineupsOf(SlotTeam(slot));
  if (!m || !l || !GameInProgress() || RuleValue(lr::UseDailyLineups) != 1) return;
  for (int place = 1; place <= 10; ++place) {
    if (!records::IsDailyLineupEntry(month, day, place, 1)) continue;
    const int p = records::GetDailyLineupEntry(*m, *l, month, day, place, 1).player;
    if (!OnClub(slot, p) || Active(PlayerAt(slot, p))) continue;
    gm.InDailyLineup[Z(p)] = 1;
    PlayerAt(slot, p).Set(pr::Inactive, std::uint8_t{0});
  }
}

int ExtraSendDowns(int slot) {
  const RosterCounts& c = C();
  const GeneralManagerState& gm = Gm();
  const int limit = Limit();
  const int played = Played(slot);
  int n = 0;
  // Sends others down to make room for the starters still missing; the call-ups by role later in
  // the review fill the places.
  if (c.AvailableStarterCount < gm.StarterTarget) n += gm.StarterTarget - c.AvailableStarterCount;
  // These reasons apply to an exactly full roster, where nobody can come up until somebody goes
  // down.
  if (c.AvailablePlayerCount == limit) {
    if (c.WorkhorseStarter != 1 || c.ThinRotation == 1) ++n;
    if (limit >= 24) {
      if (c.AvailablePitcherCount <= 9) ++n;
      if (c.AvailablePitcherCount <= 8) ++n;
    }
    if (n == 0 && c.PositionDepth[2] < 2) n = 1;
    const int d20 = RN(20), d3 = RN(3);
    if (engine::TheGame().Today.month <= 8 && played > d20 + 5 && gm.CallUpCandidateCount >= d3 + 3 && RN(20) == 1)
      ++n;
  }
  const int d20 = RN(20), d5 = RN(5);
  // The search for overused players runs in some reviews alone, once the club has played enough
  // games.
  if (played >= d20 + 10 && d5 == 1) {
    for (int p = 1; p <= kRosterPlaces; ++p) {
      if (!OnClub(slot, p)) continue;
      const records::PlayerRecord& rec = PlayerAt(slot, p);
      if (!Active(rec)) continue;
      if (rec.Get(pr::OnlyInEmergency) == 1) ++n;
      if (rec.Get(pr::AlwaysActiveIfAvailable) == 1 || OutOfGame(slot, p) != 0 || !MayBeInactivated(rec)) continue;
      if (RealAtBats(rec) >= 200 || PitchingGames(rec) < 1 || gm.InDailyLineup[Z(p)] != 0) continue;
      const int outs = OutsPitched(rec);
      if (outs >= 10) {
        // Looks for pitchers replayed far beyond their real use. 90 real outs against 130 replayed
        // passes (117 < 130), and a draw of 0.5 then adds one, as 150 > 90, if the season is not
        // too far along.
        if (PitchingGames(rec) >= 50 || 1.3 * outs >= OutsPitched(rec, kReplaySet) || outs >= 450) continue;
        const double u = Rnd();
        const int d = RN(20);
        if (played < d + 120 && u * 100 + 100 > outs) ++n;
      } else {
        const int games = BattingGames(rec);
        if (1.3 * games >= BattingGames(rec, kReplaySet)) continue;
        const double r1 = Rnd(), r2 = Rnd();
        const int d = RN(20);
        // The second test has no bound on games played, so a man with few real games can still add
        // one late in the season.
        if ((played < d + 120 && r1 * 50 + 100 > games) || r2 * 50 + 20 > games) ++n;
      }
    }
  }
  return n;
}

}  // namespace

void ReviewComputerRoster(int slot) {
  GeneralManagerState& gm = Gm();
  if (SlotTeam(slot) == 0 || slot < 0 || slot >= league::kExtraSlots || !BeforeFirstPitch()) return;
  // Held for the whole review, so the many recounts reuse one reading of the player records. Code
  // run under it may change the active flag and the out-of-game mark, but not the club, lines or
  // injuries kept there.
  const KeptRosterFacts kept(slot);
  SetTargets(slot);
  gm.MovedThisReview.fill(0);
  // The marks are the club's own, as its last review left them.
  const int club = SlotTeam(slot);
  // A club outside the league's numbered teams has no stored marks: it starts with none, and the
  // marks made here are not written back.
  auto* own = club >= 1 && club <= records::team::kLeagueTeams ? &gm.DailyLineupMarks[Z(club)] : nullptr;
  for (int p = 0; p <= kRosterPlaces; ++p) gm.InDailyLineup[Z(p)] = own ? (*own)[Z(p)] : 0;
  ActivateDailyLineup(slot);
  if (own)
    for (int p = 0; p <= kRosterPlaces; ++p) (*own)[Z(p)] = static_cast<std::uint8_t>(gm.InDailyLineup[Z(p)] != 0);
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!OnClub(slot, p)) continue;
    records::PlayerRecord& rec = PlayerAt(slot, p);
    if (rec.Get(pr::AlwaysActiveIfAvailable) == 1) rec.Set(pr::Inactive, std::uint8_t{0});
    // Comes after the always-active mark and overrides it: a player with no real games as pitcher
    // or batter ends inactive. Setting the flag directly adds no demotion.
    if (PitchingGames(rec) == 0 && BattingGames(rec) == 0) rec.Set(pr::Inactive, std::uint8_t{1});
  }
  CountRosterByRole(slot);

  const records::ManagerRecord* m = ManagerOf(SlotTeam(slot));
  // The daily lineup, the marks and the count above are done for any club that gets this far; the
  // moves below need the computer general manager, by force or by rule and manager setting.
  if (gm.ForceComputerGM != 1 && (RuleValue(lr::ComputerGM) == 0 || !m || m->Get(mr::ComputerGM) != 1)) return;

  for (int p = 0; p <= kRosterPlaces; ++p) {
    int best = 0;
    if (OnClub(slot, p))
      for (int pos = 2; pos <= 10; ++pos)
        best = std::max(best, Depth(PlayerAt(slot, p), pos, 1) + Depth(PlayerAt(slot, p), pos, 2));
    gm.DepthChartScore[Z(p)] = best;
  }
  // Needed before the extra send-downs are worked out, since they read the number of candidates.
  BuildCallUpCandidates(slot);

  gm.CallUpRole.clear();
  gm.SendDownRole.clear();
  gm.ExtraSendDowns = ExtraSendDowns(slot);
  if (gm.ExtraSendDowns > 0) {
    for (int k = 0; k < gm.ExtraSendDowns; ++k) SendDownPlayer(slot);
    // The players just sent down must be open to call-up again in the steps below.
    gm.MovedThisReview.fill(0);
  }
  CountRosterByRole(slot);

  const RosterCounts& c = C();
  struct Row {
    const char* role;
    // References into the shared counts, so a recount renews them in place: call-ups made for the
    // pitcher row are already counted when the starter row works out its shortfall.
    const std::int32_t& have;
    const std::int32_t& want;
  };
  const Row rows[] = {
      {"P", c.AvailablePitcherCount, gm.PitcherTarget},     {"SP", c.AvailableStarterCount, gm.StarterTarget},
      {"C", c.AvailableCatcherCount, gm.CatcherTarget},     {"IF", c.AvailableInfielderCount, gm.InfielderTarget},
      {"OF", c.AvailableOutfielderCount, gm.OutfielderTarget},
  };
  for (const Row& row : rows) {
    const int shortfall = row.want - row.have;
    for (int k = 0; k < shortfall; ++k) {
      // Set anew for each call because the recount after it clears the role; set once outside the
      // loop, it would be empty from the second call on. A negative shortfall makes no calls.
      gm.CallUpRole = row.role;
      CallUpPlayer(slot);
      CountRosterByRole(slot);
    }
    gm.CallUpRole.clear();
    gm.SendDownRole.clear();
  }

  gm.MovedThisReview.fill(0);
  CountRosterByRole(slot);
  gm.CallUpRole.clear();
  gm.SendDownRole.clear();
  const int limit = Limit();
  // A copy, since each send-down recounts and changes the live number. With 27 available and a
  // limit of 25, a live bound would stop after one send-down; the copy gives two.
  const int available = c.AvailablePlayerCount;
  if (available < limit) {
    for (int k = 0; k < limit - available; ++k) CallUpPlayer(slot);
  } else if (available > limit) {
    for (int k = 0; k < available - limit; ++k) SendDownPlayer(slot);
  }
}

void ReviewRostersBeforeGame(bool visitor, bool home) {
  for (int side = 1; side <= 2; ++side) {
    if (!(side == 1 ? visitor : home)) continue;
    // Each club is held to its own day: a doubleheader of its own allows the extra player.
    league::SetRosterLimitForDate(engine::TheGame().Today, SlotTeam(side));
    const KeptRosterFacts kept(side);
    // Gives the review its number of available players: the targets are drawn from it before the
    // review makes its own first count.
    CountRosterByRole(side);
    ReviewComputerRoster(side);
  }
}

}  // namespace halvar::engine
