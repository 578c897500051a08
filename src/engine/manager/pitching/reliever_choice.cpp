// The computer's reliever choice: the chart by score and inning, then every
// available reliever scored for the role the situation calls for.
#include <cmath>

#include "engine/manager/pitching/bullpen_situation.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/manager/pitching/reliever.h"
#include "engine/manager/roster_review.h"
#include "engine/core/game_state.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"

namespace halvar::engine {

using namespace pitching;

namespace {

// The lowest PermanentEPC for a chart choice. The scored scan has no such floor; it only marks low
// values down.
constexpr int kChartMinimumCount = 10;

// The tests run upward, so each needs just its upper bound: a lead of -3 gives 1, +2 gives 5 and
// +4 gives 6.
int ScoreSituationIndex(int lead) {
  if (lead <= -4) return 0;
  if (lead <= -2) return 1;
  if (lead == -1) return 2;
  if (lead == 0) return 3;
  if (lead == 1) return 4;
  if (lead <= 3) return 5;
  return 6;
}
// Innings 1 to 4 share group 0, the 5th to 9th are groups 1 to 5, and extra innings are group 6.
int InningGroup(int inning) { return inning <= 4 ? 0 : inning <= 9 ? inning - 4 : 6; }

// 0 stands for nobody: it fails the place check of a chart choice and never equals a scanned
// place, which starts at 1.
int ChartChoice(int team, int choice, int s, int g) {
  const records::ManagerRecord* manager = tactics::ManagerOf(team);
  if (!manager || g < 0 || g > 6) return 0;
  return manager->Get(records::manager::ReliefChoices(g, s, choice));
}

bool InBattingOrder(int side, int p) {
  for (int slot = 1; slot <= 9; ++slot)
    if (BatterInSlot(side, slot) == p) return true;
  return false;
}

// Has not pitched, batted or entered in this game and has not left it.
bool Fresh(int side, int p) {
  const auto& r = Rec(side, p);
  return OnClub(side, p) && PitchesThrown(side, p) == 0 && r.Pitching(kGameSet).Get(pl::Games) == 0 &&
         r.BattingExtra(kGameSet).Get(records::batting_extras::Games) == 0 &&
         r.Pitching(kGameSet).Get(pl::BattersFaced) == 0 && OutOfGame(side, p) == 0 && GameEntry(side, p) == 0 &&
         !InBattingOrder(side, p);
}

bool ChartChoiceUsable(int side, int p) {
  const auto& r = Rec(side, p);
  return p >= 1 && p <= kRosterPlaces && Fresh(side, p) && r.Get(pr::DontPitchInRelief) == 0 &&
         NeedsRest(side, p) == 0 && PermanentEPC(side, p) >= kChartMinimumCount;
}

// A starter listed in a daily lineup of today or the next days.
int ScheduledStarter(int side, int p) {
  // Without daily lineups nobody counts as scheduled, so the scoring treats every pitcher as free.
  if (step_detail::RuleValue(records::league_rules::UseDailyLineups) == 0) return 0;
  const int team = SideTeam(side);
  const auto& t = league::League().teams;
  if (team < 1 || Index(team) >= t.ManagerTable.size()) return 0;
  const auto& r = Rec(side, p);
  int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  // The more real starts, the shorter the look ahead: 40 starts give 2 days, 35 give 3, 30 give 4.
  // For years up to 1970 this is halved, to 1, 1 and 2.
  int ahead = RealStarts(r) > 38 ? 2 : RealStarts(r) > 33 ? 3 : 4;
  if (Year(r) <= 1970) ahead /= 2;
  for (int d = 0; d <= ahead; ++d) {
    // The day moves on only from the second round, so today is searched too. After the month's
    // last day it becomes the 1st, and December runs into January.
    if (d > 0 && ++day > tactics::DaysInMonth(month)) {
      day = 1;
      month = month >= 12 ? 1 : month + 1;
    }
    for (int game = 1; game <= 2; ++game)
      for (int slot = 1; slot <= 10; ++slot) {
        if (!records::IsDailyLineupEntry(month, day, slot, game)) continue;
        const auto e = records::GetDailyLineupEntry(t.ManagerTable[Index(team)], t.LineupTable[Index(team)], month,
                                                    day, slot, game);
        if (e.player == p && e.position == 1) return 1;
      }
  }
  return 0;
}

// Filled by position in ScoreCandidate, so the field order must match that list. The counts are
// doubles to keep their ratios from being cut to whole numbers. Fields ending in 1 and 2 for
// closer and setup marks are picked by hand, 1 left and 2 right; the record is only referenced.
struct Candidate {
  int side, p;
  const records::PlayerRecord& r;
  double G, GS, CG, SV, b, i;
  int C1, C2, S1, S2, Lr, Bl, R1, R2, R3, R4, own, otherHand, epc;
  bool rest;
};

// Adds the marks for the role the assessment asked for and scales down men better kept for another
// role. The order of additions and factors matters, because a factor shrinks only what was added
// before it.
double RolePart(const Candidate& c, double score) {
  auto& g = G();
  auto& m = M();
  const double factor = GameFactor(c.side, c.p);
  const int inning = g.Inning, toGo = m.OutsToRegulationEnd;
  auto S = [&](int hand) { return hand == 1 ? c.S1 : c.S2; };
  auto Cl = [&](int hand) { return hand == 1 ? c.C1 : c.C2; };
  switch (m.ReliefRoleNeeded) {
    case ReliefRole::Mopup:
      score += 1000.0 * c.Bl;
      if (c.C1 == 5 || c.C2 == 5) score *= 0.0001;
      if (c.S1 > 3 || c.S2 > 3) score *= 0.001;
      break;
    case ReliefRole::Long: {
      // Batters he would have to face: batters per out times the outs wanted, scaled by his form.
      // With 1.4 per out in the 2nd inning and a factor of 1 this is 16.8, so an epc of 15 cuts
      // the score to a hundredth.
      const double need = (inning <= 2 ? c.b * 12 : inning <= 4 ? c.b * 9 : c.b * toGo) * factor;
      score += 1000.0 * c.Lr;
      if (need > c.epc) score *= 0.01;
      if (c.epc < 15) score *= 0.001;
      // A long man with the top mark and 100 real games escapes these closer and setup penalties,
      // though not the milder closer factor further down.
      if (!(c.Lr == 5 && c.G >= 100)) {
        if (c.C1 > 4 || c.C2 > 4) score *= 0.001;
        if (c.C1 > 4 && c.C2 > 4) score *= 0.001;
        // Both draws are taken before the test, so its short circuit cannot change how many random
        // numbers are used. The same pattern recurs below.
        const int a = 3 + RN(2), b = 3 + RN(2);
        if (c.S1 >= a || c.S2 >= b) score *= 0.1;
      }
      if (c.Lr == 5 && c.G > 99) score *= 10;
      if (c.C1 == 5 || c.C2 == 5) score *= 0.1;
      break;
    }
    case ReliefRole::Setup: {
      double v = 0;
      if (toGo == 2 || toGo == 1) {
        int same = 0;
        for (int k = 1; k <= toGo; ++k) same += m.DueBatterHand[Index(k)] == c.own ? 1 : 0;
        // Averages the setup marks over the batters due. A left-hander with S1 = 5 and S2 = 3,
        // facing one batter of each hand with two outs to go, gets (3 + 5) / 2 = 4, worth 4000
        // points.
        v = ((toGo - same) * S(c.otherHand) + same * S(c.own)) / static_cast<double>(toGo);
      } else if (toGo >= 3) {
        v = (c.S1 + c.S2) / 2.0;
      }
      score += 1000 * v;
      if (c.p == m.SetupCandidate || c.p == m.SetupPick) score *= 100;
      // A short-stint closer with both marks above 4 is held back from setup work. Setup marks, a
      // heavy workload or a tied late game can release him, partly by chance.
      if (c.C1 > 4 && c.C2 > 4 && c.i < 1.3) {
        bool hold = true;
        const int a = RN(2), b = RN(2);
        if (c.S1 >= a || (inning >= 9 && c.S2 >= b)) hold = false;
        if (inning >= 9) {
          const int n = RN(30);
          if (c.G >= 50 + n) hold = false;
        }
        const bool tied = Runs(g.FieldingSide) == Runs(g.BattingSide);
        if (tied && inning == 9) hold = false;
        if (tied && RunnerCount() > 0 && inning == 8 && g.FieldingSide == 1) {
          const int n = RN(2);
          if (g.Outs >= n) hold = false;
        }
        if (hold) score *= 0.0001;
      }
      // Comes after the hold-back factor, so in a close 9th a closer without recent pitches gets
      // these points in full.
      if (std::abs(Runs(1) - Runs(2)) < 2 && c.R1 == 0 && c.R2 == 0 && inning == 9) score += 1000.0 * (c.C1 + c.C2);
      if (c.S1 == 5 && c.G > 99) score *= 10;
      if (c.epc <= 9) score *= 0.001;
      break;
    }
    case ReliefRole::Closer: {
      const double need = c.b * toGo * factor;
      double v = 0;
      if (toGo >= 1 && toGo <= 3) {
        int same = 0;
        for (int k = 1; k <= toGo; ++k) same += m.DueBatterHand[Index(k)] == c.own ? 1 : 0;
        v = ((toGo - same) * Cl(c.otherHand) + same * Cl(c.own)) / static_cast<double>(toGo);
      } else if (toGo >= 4) {
        v = (c.C1 + c.C2) / 2.0;
        // An average mark of 4.5 or more over a long finish counts tenfold when his epc exceeds
        // the pitch threshold.
        if (v >= 4.5 && c.epc > m.ReliefPitchThreshold) v *= 10;
      }
      // These two factors act before the marks are added, so they raise only the usage part of the
      // score. In the setup case the factor of 100 covers the marks as well.
      if (c.p == m.LateReliefCandidate) score *= 10;
      if (c.p == m.BullpenPick) score *= 5;
      score += 1000 * v;
      // Three batters of slack: 1.4 per out over 9 outs is 12.6 at a normal factor, too many for
      // an epc of 9 but not for 10.
      if (need > c.epc + 3) score *= 0.01;
      if (c.C1 == 0 && c.C2 == 0) score *= 0.001;
      break;
    }
  }
  return score;
}

// batterHand: 1 when the batter at the plate bats left, 2 otherwise.
double CommonPart(const Candidate& c, double score, int F, bool secondPass, int s, int grp, int batterHand) {
  auto& g = G();
  const auto& r = c.r;
  const int fs = g.FieldingSide, inning = g.Inning, team = SideTeam(fs);
  const int lead = Runs(fs) - Runs(Other(fs)), margin = std::abs(lead);
  // The rules below run in a fixed order of factors, additions and resets. A zero set midway is
  // not a final exclusion, since later additions still apply to it, so moving a rule changes the
  // choice.
  const bool anyRecent = c.R1 || c.R2 || c.R3 || c.R4;
  const bool closer = M().ReliefRoleNeeded == ReliefRole::Closer;
  const double relief = c.G - c.GS;
  if (lead < 0 && (c.C1 == 5 || c.C2 == 5) && (c.R1 || c.R2 || c.R3)) score *= 0.01;
  {
    const int n = RN(20);
    // Unless a closer is wanted, the chart's first choices for the 9th with a lead of one, or of
    // two or three, are saved for that moment. Men with very many real games are exempt.
    if (!closer && c.G < 90 + n) {
      if (c.p == ChartChoice(team, 1, 4, 5)) score *= 0.001;
      if (c.p == ChartChoice(team, 1, 5, 5)) score *= 0.001;
    }
  }
  // The chart's first choice for the next inning group, and below for the one after, is kept back.
  // In the 7th, group 3, this saves the men listed for the 8th and 9th; the bounds keep extra
  // innings out.
  if (grp < 5 && c.p == ChartChoice(team, 1, s, grp + 1)) score *= 0.001;
  if (grp < 4 && c.p == ChartChoice(team, 1, s, grp + 2)) score *= 0.001;
  {
    const int played = ClubGamesPlayed(team);
    // Lopsided late games go to rested relievers. The weight starts at 1 and gains 5 for each
    // longer stretch without recent pitches, so a fully rested man can get 16000 points.
    if (margin >= 3 && inning >= 8 && played > 5 && c.G > 2) {
      double w = 1;
      if (relief > RN(100)) {
        if (c.R1 == 0 && c.R2 == 0) w += 5;
        if (c.R1 == 0 && c.R2 == 0 && c.R3 == 0) w += 5;
        if (!anyRecent) w += 5;
      }
      score += 1000 * w;
    }
  }
  if ((inning <= 3 && c.epc < 25) || ((inning == 4 || inning == 5) && c.epc < 20) ||
      ((inning == 6 || inning == 7) && c.epc < 15))
    score *= 0.1;
  if (relief > 3 + RN(10)) score += 1000;
  // Hardly any pitching but over 100 real at-bats marks a hitter who pitched in an emergency.
  if (c.G <= 2 && RealAtBats(r) > 100) score *= 0.001;
  if (OverInningsTarget(fs, c.p)) score *= 0.01;
  if (lead == 0) {
    const bool strong = c.C1 > 3 && c.C2 > 3 && c.SV > 19 && c.epc > 30;
    // Both bonuses can apply: in a tied 9th a strong closer from 1983 with more than 1.3 innings
    // per game gains 40000.
    if (inning >= 8 && Year(r) < 1985 && c.i > 1.3 && strong) score += 20000;
    if (inning == 9 && strong) score += 20000;
  }
  {
    const int a = RN(5), b = RN(5);
    if (c.GS > 5 + a && r.Pitching(kReplaySet).Get(pl::GamesStarted) > b && Year(r) > 1979 && c.R1 == 0 && c.R2 == 0)
      score *= 0.1;
  }
  if (c.G < RN(5)) score *= 0.5;
  {
    const int a = RN(3);
    if (margin < 4 && c.G < 3 + a) score *= 0.01;
    const int b = RN(25);
    if (margin < 4 && RealOuts(r) <= 15 + b) score *= 0.01;
  }
  if (c.G == 1 && RealAtBats(r) > 10) {
    const bool lateRout = lead <= -10 && ((inning == 9 && g.BattingSide == 1) || (inning == 8 && g.BattingSide == 2));
    score = lateRout ? 10000 : 0;
  }
  const bool charted = c.C1 || c.C2 || c.S1 || c.S2 || c.Lr || c.Bl;
  // The test for games comes first and prevents a division by zero. A man with 33 starts in 34
  // games, about 0.97, and no relief marks counts as a pure starter.
  if (c.G > 0 && c.GS / c.G >= 0.95 && !charted) score *= 0.0001;
  const int until = r.Get(pr::DontPitchUntil), past = r.Get(pr::DontPitchPast);
  if (until != 0 && inning < until) {
    score *= 0.0001;
    if (inning != 8 && (c.C1 >= 5 || c.C2 >= 5)) score = 0;
  }
  if (past != 0 && inning > past) score *= 0.0001;
  // The leading and behind limits bind only a pitcher with recent pitches.
  if (anyRecent) {
    if (lead > 0 && r.Get(pr::DontPitchWhenLeading) != 0) score *= 0.0001;
    if (lead < 0 && r.Get(pr::DontPitchWhenBehind) != 0) score *= 0.0001;
  }
  auto blowoutRule = [&] {
    if (r.Get(pr::PitchOnlyInBlowouts) != 0) {
      if (BlowoutGame() == 1) score += 10000;
      else score = 0;
    }
    if (r.Get(pr::DontPitchInBlowouts) != 0 && BlowoutGame() == 1) score = 0;
  };
  blowoutRule();
  if (c.G <= 2 && RealOuts(r) / 3.0 <= 2 && !(margin >= 7 && inning > 8)) score = 0;
  // The second pass discards the score so far for anyone not scheduled to start and ranks by real
  // use: 50 games with 5 starts give 450 + 50 = 500.
  if (secondPass && F == 0) score = (c.G - c.GS) * 10 + c.G;
  if (!charted && c.G == 0) score = 0;
  if (F == 0 && !c.rest && c.G != 0) score += (RealAtBats(r) > 200 ? 10 : 100) + RN(3);
  if (r.Get(pr::DontPitchInRelief) != 0) score = 0;
  // A tired pitcher keeps a ten-thousandth of his score, so he stays behind rested men at this
  // point without dropping out.
  if (c.rest && score >= 1) score = score * 0.0001 + RN(3);
  // Rule 17 once more: the blowout-only flag reset uses set, not add.
  if (r.Get(pr::PitchOnlyInBlowouts) != 0 && BlowoutGame() != 1) score = 0;
  if (r.Get(pr::DontPitchInBlowouts) != 0 && BlowoutGame() == 1) score = 0;
  // Tested again because the additions since the first test may have lifted the score. With a
  // limit of 8, the 6th inning always gives zero here, the 7th only after recent work.
  if (until != 0 && inning < until) {
    if (c.R1 != 0 || c.R2 > 20) score = 0;
    if (inning < until - 1) score = 0;
  }
  // The added 0.1 keeps the division defined for a man without real games.
  if (c.GS / (c.G + 0.1) > 0.9 && r.Get(pr::RotationSlot) > 9) score = 0;
  {
    const int n = RN(20);
    if (c.GS / (c.G + 0.1) > 0.6 && c.CG > 9 && Year(r) <= 1950 + n) score *= 0.001;
  }
  // A limit against the batter's hand cuts the score to a tenth, while one against the other hand
  // triples it.
  if (batterHand == 1) {
    if (r.Get(pr::LimitVsLeftHitters)) score *= 0.1;
    if (r.Get(pr::LimitVsRightHitters)) score *= 3;
  } else {
    if (r.Get(pr::LimitVsRightHitters)) score *= 0.1;
    if (r.Get(pr::LimitVsLeftHitters)) score *= 3;
  }
  if (F == 1) score = 0;
  // Follows the reset for scheduled starters, so unscheduled men gain 10100 points and scheduled
  // ones only 100.
  if (c.G != 0) score += 100 + (F == 0 ? 10000 : 0);
  // A starter's endurance keeps him for the rotation unless the rotation is short.
  if (c.epc > 80 && Year(r) > 1949) {
    const int starters = M().StartingPitcherCount;
    // The factors stack: for a year after 1999, two starters apply all three, three starters two
    // of them, and four starters one.
    if (starters <= 2) score *= 0.001;
    if (starters <= 3 && Year(r) > 1959) score *= 0.001;
    if (starters <= 4 && Year(r) > 1999) score *= 0.001;
  }
  if (r.Get(pr::DontPitchInRelief) != 0) {
    // Replaces everything earned so far with a small draw, and the closing additions skip him too.
    score = RN(3);
  } else if (c.G != 0) {
    score += 1000 + RN(3);
    if (c.G <= 2 && RealAtBats(r) > 100) score *= 0.5;
    if (c.C1 < 5 && c.C2 < 5) score += 10;
  }
  if (r.Get(pr::DontPitchInRelief) == 0 && c.G != 0) {
    // These last points escape every factor above, so a pitcher with real games keeps a floor
    // under his score, higher when he is rested and not due to start.
    score += 1000;
    if (F != 1) score += 500;
    if (!c.rest) score += 1000;
  }
  return score;
}

double ScoreCandidate(int side, int p, bool secondPass, int s, int grp, int batterHand) {
  const auto& r = Rec(side, p);
  const int F = ScheduledStarter(side, p);
  Candidate c{side,
              p,
              r,
              static_cast<double>(RealGames(r)),
              static_cast<double>(RealStarts(r)),
              static_cast<double>(RealCompleteGames(r)),
              static_cast<double>(RealSaves(r)),
              RealFaced(r) / (RealOuts(r) + 1.0),
              InningsPerGame(r),
              Closer(r, 1), Closer(r, 2), Setup(r, 1), Setup(r, 2),
              r.Get(pr::ReliefRole, 2), r.Get(pr::ReliefRole, 1),
              r.Get(pr::RecentPitches, 1), r.Get(pr::RecentPitches, 2), r.Get(pr::RecentPitches, 3),
              r.Get(pr::RecentPitches, 4),
              ThrowsLeft(r) ? 1 : 2, ThrowsLeft(r) ? 2 : 1,
              PermanentEPC(side, p),
              NeedsRest(side, p) != 0};
  const double relief = std::max(0.0, c.G - c.GS);
  // Relief games dominate: 60 games with 10 starts give 5000 before the draw. The argument is at
  // least 1, even for a man without games.
  double score = relief * 100 + RN(static_cast<int>(c.G) + 1);
  if (c.epc <= 5) score *= 0.001;
  // Scales to a 162-game season, so a man from an 81-game season has his count doubled.
  score *= 162.0 / PlayerSeasonGames(side, p);
  score = RolePart(c, score);
  return CommonPart(c, score, F, secondPass, s, grp, batterHand);
}

// One pass for `side` (the fielding side); the choice or 0. -1 when the procedure ends.
int Pass(int side, bool secondPass) {
  auto& g = G();
  const int fs = g.FieldingSide;
  if (side > 2) return -1;
  const int mound = Fielder(fs, 1);
  if (mound != 0 && GameFaced(fs, mound) == 0) return -1;  // he faces at least one batter
  if (engine::TheGame().Today.headToHead) return -1;
  // The starters the general manager's last roster count found.
  M().StartingPitcherCount = ComputerManager().roster.AvailableStarterCount;
  // Must precede the scoring, which reads the role wanted, the outs to go and the hands of the
  // batters due from the state it fills.
  AssessBullpenSituation();
  const int batterHand =
      Rec(g.BattingSide, BatterInSlot(g.BattingSide, CurrentSlot(g.BattingSide))).Get(pr::Bats) == "L" ? 1 : 2;
  const int lead = Runs(fs) - Runs(g.BattingSide);
  const int s = ScoreSituationIndex(lead), grp = InningGroup(g.Inning);
  // The first usable chart choice ends the search, and nobody is scored.
  for (int choice = 1; choice <= 3; ++choice) {
    const int p = ChartChoice(SideTeam(fs), choice, s, grp);
    if (ChartChoiceUsable(fs, p)) return p;
  }
  // Only a score above 0 can win, and on a tie the earlier club place stays chosen.
  double best = 0;
  int chosen = 0;
  ForEachClubPlace(fs, [&](int p) {
    if (!Fresh(fs, p) || Rec(fs, p).Get(pr::Inactive) == 1) return;
    const double score = ScoreCandidate(fs, p, secondPass, s, grp, batterHand);
    if (score > best) {
      best = score;
      chosen = p;
    }
  });
  return chosen;
}

// Holds back computer substitutions when NoComputerSubs is 1 and a human is involved. An unwatched
// game or a set QuickZoomTarget lifts the block.
bool Gated(int slot) {
  auto& g = G();
  const int other = Other(slot);
  if (Quick() || g.NoComputerSubs != 1 || g.QuickZoomTarget.has_value()) return false;
  return (g.ManagerKind[Index(other)] == league::ManagerKind::Human && g.ManagerKind[Index(slot)] == league::ManagerKind::Computer) ||
         (g.ManagerKind[Index(g.FieldingSide)] == league::ManagerKind::Human && g.OffenseDecider == league::ManagerKind::Computer && slot == g.BattingSide) ||
         (g.ManagerKind[Index(g.BattingSide)] == league::ManagerKind::Human && g.DefenseDecider == league::ManagerKind::Computer && slot == g.FieldingSide);
}

}  // namespace

void ChooseComputerReliever(int side) {
  if (!IsSide(side) || Gated(side)) return;
  int choice = Pass(side, false);
  // Only 0, nobody found, earns the looser second pass; -1 means no change may be made now and
  // ends the attempt.
  if (choice == 0) choice = Pass(side, true);
  if (choice <= 0) return;
  const int fs = G().FieldingSide;
  // The choice is tested once more, since nobody already used in this game may be brought in.
  if (Fresh(fs, choice)) ConfirmComputerReliever(choice);
}

}  // namespace halvar::engine
