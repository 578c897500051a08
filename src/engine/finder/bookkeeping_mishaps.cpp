// Balks, passed balls and wild pitches with runners on, and the rare odd plays
// with the bases empty.
#include <cstdlib>
#include <string>

#include "engine/finder/bookkeeping.h"
#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/load_pitch_counts.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

namespace pl = records::pitching_line;

// A runner on third, past the eighth and the margin within a fresh R(3).
bool LateAndClose(const GameState& g) {
  const int margin = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  // Drawn ahead of the tests, so each call uses one random number even when third base is empty. A
  // tied game passes the margin test on any draw; a wider margin needs a high enough one.
  const int r3 = formulas::RandomNumber(3);
  return g.RunnerOnBase[3] != 0 && g.Inning > 8 && margin <= r3;
}

// Keeps the inning inside the per-inning tables; innings past the limit read the last cell.
int InningIndex(int inning) { return inning < 0 ? 0 : (inning > kMaxInnings ? kMaxInnings : inning); }

// Nothing has gone wrong yet in this inning or plate appearance.
bool CleanInning(const GameState& g, const FinderState& f) {
  const auto fielding = static_cast<std::size_t>(g.FieldingSide);
  const std::string* cell = CurrentSlotCell(g, g.BattingSide);
  // No cell for the current slot counts as an empty notation. Fewer than three characters still
  // pass the test below.
  const std::size_t notation = cell ? cell->size() : 0;
  const auto inning = static_cast<std::size_t>(InningIndex(g.Inning));
  return notation < 3 && f.PassedBallsByInning[fielding][inning] == 0 && g.ErrorsByInning[fielding][inning] == 0 &&
         g.RunnerOnBase[3] == 0 && g.Balls < 3;
}

// The mishap code, or a walk when it brings ball four.
void SetWithWalkRule(GameState& g, ResultCode code) {
  // With four balls for a walk, a mishap on a count of three balls gives 3 + 1 >= 4 and is
  // recorded as the walk.
  g.ResultCode = g.Balls + 1 >= g.BallsForWalk ? ResultCode::Walk : code;
}

// Turns the pitcher's real balks per batter faced into a chance out of 100, then steers it by his
// replay record, so that the replayed season stays near the real one.
void CheckBalk(GameState& g, const records::PlayerRecord& pitcher) {
  const auto real = pitcher.Pitching(1);
  const auto replay = pitcher.Pitching(2);
  const double realBalks = real.Get(pl::Balks);
  const double replayBalks = replay.Get(pl::Balks);
  // The added 10 avoids a division by zero and damps short records. Two balks in 710 batters give
  // 1.14; with only first base occupied the next line makes it 2.06, so a draw of at most 2 brings
  // the balk.
  double bk = realBalks / 0.35 / (real.Get(pl::BattersFaced) + 10.0) * 180 * 0.8;
  bk *= (g.RunnerOnBase[2] == 0 && g.RunnerOnBase[3] == 0) ? 1.8 : 0.5;
  const double r1 = realBalks / (real.Get(pl::OutsPitched) + 1.0);
  const double r2 = replayBalks / (replay.Get(pl::OutsPitched) + 1.0);
  // Both rates must be above zero, which also protects the division.
  if (r1 > 0 && r2 > 0) {
    const double d = r2 / r1;
    if (d >= 1 + 0.2 * formulas::RandomValue()) bk *= 0.3;
    else if (d <= 1 - 0.2 * formulas::RandomValue()) bk *= 1.7;
  }
  // This compares plain counts and comes on top of the rate correction: a pitcher ahead on both
  // keeps 0.3 * 0.2, or 6 percent, of his chance.
  if (realBalks < replayBalks) bk *= 0.2;
  if (g.Inning > 8) bk *= 0.2;
  const int r3 = formulas::RandomNumber(3);
  const int r100 = formulas::RandomNumber(100);
  // The more balks he has today, the fewer draws let another through. The code is set without the
  // walk rule, since a balk is not a pitch.
  if (pitcher.Pitching(3).Get(pl::Balks) < r3 && r100 <= bk) g.ResultCode = ResultCode::Balk;
}

// The catcher in the game is due a rest (kept by the club's pitch-count load).
bool CatcherDueRest(const GameState& g, int catcher) {
  if (catcher < 0 || catcher >= league::kStatusPlaces) return false;
  return league::PitchCountLoad().CatcherNeedsRest[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(catcher)] == 1;
}

// Builds a chance per thousand from the catcher's rating, his replay record and the situation. It
// must run before the wild pitch check, because it clears the dirt-ball mark that both may set.
void CheckPassedBall(GameState& g, FinderState& f, const records::PlayerRecord& catcher, int catcherIndex) {
  namespace pr = records::player;
  namespace fl = records::fielding_line;
  const int year = catcher.Get(pr::Year);
  const double realPassed = catcher.Get(pr::PassedBalls, 1);
  const double replayPassed = catcher.Get(pr::PassedBalls, 2);
  const double realGames = catcher.Fielding(2, 1).Get(fl::Games);
  const double replayGames = catcher.Fielding(2, 2).Get(fl::Games);

  // A higher rating means fewer passed balls: 5 starts the chance at 6, and 10 starts it at 1.
  double pb = 11 - catcher.Get(pr::PassedBallRate);
  int battingYear = 0;
  const int battingClub = league::Game().SideTeamNumber[static_cast<std::size_t>(g.BattingSide)];
  const auto& teams = league::League().teams.TeamTable;
  if (battingClub >= 0 && static_cast<std::size_t>(battingClub) < teams.size())
    battingYear = teams[static_cast<std::size_t>(battingClub)].Get(records::team::Year);
  const int r10 = formulas::RandomNumber(10);
  // The sixfold chance needs a catcher and a batting club of the same early season; a catcher of
  // 1885 facing a club of another year keeps the normal one.
  if (year < 1890 + r10 && year == battingYear) pb *= 6;
  pb *= 1.05;

  if (f.ChancesOnly != FinderCall::ChancesOnly) {
    const int r5 = formulas::RandomNumber(5);
    const int r2 = formulas::RandomNumber(2);
    const int r10b = formulas::RandomNumber(10);
    // The minimum games and the real passed ball keep the divisors below from being zero. The
    // draws let a short replay record count only some of the time.
    if (realPassed > 0 && realGames > 5 && replayGames > r5 && (r2 == 1 || replayGames > r10b + 3)) {
      const double ratio = (replayPassed / replayGames) / (realPassed / realGames);
      if (ratio >= 1.1 + 0.05 * formulas::RandomValue()) pb *= 0.2;
      else if (ratio >= 1 + 0.05 * formulas::RandomValue()) pb *= 0.5;
      else if (ratio <= 1 - 0.05 * formulas::RandomValue()) pb *= 1.5;
    }
  }
  if (LateAndClose(g)) pb *= 0.25;
  const int r50 = formulas::RandomNumber(50);
  if (pb > 50 && year > 1900 + r50) pb = 50;
  // Follows the cap, so a tired catcher may exceed it: 50 becomes (50 + 10) * 1.2 = 72.
  if (CatcherDueRest(g, catcherIndex) && league::League().rules.LeagueRules.Get(records::league_rules::CatcherFatigue) == 1)
    pb = (pb + 10) * 1.2;
  if (g.PitchByPitchMode == 1) pb *= 0.5;
  if (realGames == 0) pb += 20;
  pb *= 0.92;
  f.DirtBallMark = 0;
  if (CleanInning(g, f)) {
    f.DirtBallMark = 1;
    pb *= 1.244;
  }
  // Comes after the additions above, which would otherwise bring the chance back.
  if (g.StealOn == CallState::On) pb = 0;

  if (formulas::RandomNumber(1000) <= pb) SetWithWalkRule(g, ResultCode::PassedBall);
  const int r30 = formulas::RandomNumber(30);
  // A catcher with no real games behind the plate has this second, flat chance of one in thirty.
  // It does not depend on the figure above, so the steal has to be ruled out again.
  if (realGames == 0 && r30 == 1 && g.StealOn != CallState::On) SetWithWalkRule(g, ResultCode::PassedBall);
  // Late in a home half the scorer calls it a wild pitch.
  if (g.ResultCode == ResultCode::PassedBall && g.BattingSide == 2 && g.Inning > 8)
    SetWithWalkRule(g, ResultCode::WildPitch);
}

// Works like the passed ball check but starts from the pitcher's real wild pitches, and adds his
// tiredness and coldness.
void CheckWildPitch(GameState& g, FinderState& f, const records::PlayerRecord& pitcher, int pitcherIndex) {
  const auto real = pitcher.Pitching(1);
  const auto replay = pitcher.Pitching(2);
  const double realWild = real.Get(pl::WildPitches);
  const double realOuts = real.Get(pl::OutsPitched);
  const double replayOuts = replay.Get(pl::OutsPitched);

  double wp = realWild;
  if (f.ChancesOnly != FinderCall::ChancesOnly) {
    const int r3 = formulas::RandomNumber(3);
    const int r10 = formulas::RandomNumber(10);
    const int r100 = formulas::RandomNumber(100);
    if (realOuts > 30 && (r3 == 1 || realWild >= r10) && replayOuts > r100 + 10) {
      const double r2 = replay.Get(pl::WildPitches) / replayOuts;
      const double q = realWild / realOuts;
      if (r2 > (1 + 0.2 * formulas::RandomValue()) * q) wp *= 0.5;
      else if (r2 < (1 - 0.2 * formulas::RandomValue()) * q) wp *= 1.5;
    }
  }
  // Up to here the value is a plain count, corrected by the replay record; now it becomes a chance
  // per thousand. Ten wild pitches in 999 batters give 10 / 1000 * 1000 / 0.48, about 20.8.
  wp = wp / (real.Get(pl::BattersFaced) + 1.0) * 1000 / 0.48;
  if (g.PitchByPitchMode == 1) wp *= 1.4;
  wp *= g.RunnerOnBase[3] == 0 ? 1.02 : 0.95;
  wp *= 1.04;
  if (LateAndClose(g)) wp *= 0.25;

  const auto side = static_cast<std::size_t>(g.FieldingSide);
  const auto p = static_cast<std::size_t>(pitcherIndex);
  // Pitches thrown against the count expected of him today, plus one against a zero: 110 pitches
  // on a count of 89 give 1.22, so the chance grows by half.
  const double tiring = g.PitchesThrown[side][p] / (league::DailyStatus().GameEPC[side][p] + 1.0);
  if (tiring > 1.3) wp *= 1.8;
  else if (tiring > 1.2) wp *= 1.5;
  else if (tiring > 1.1) wp *= 1.2;
  const int thrownToday = pitcher.Pitching(3).Get(pl::WildPitches);
  if (thrownToday > 0) wp *= 0.5;
  // Adds to the halving above, so two or more today leave a quarter.
  if (thrownToday > 1) wp *= 0.5;
  if (CleanInning(g, f)) {
    f.DirtBallMark = 1;
    wp *= 1.244;
  }
  if (wp > 100) wp = 100;
  if (g.SacrificeBuntOn == CallState::On || g.StealOn == CallState::On) wp = 0;

  const int cold = f.NewPitcherColdness[side];
  const int r40 = formulas::RandomNumber(40);
  const int r20 = formulas::RandomNumber(20);
  // A cold new pitcher has a flat chance of one in 40 or one in 20, whatever the figure above.
  if (g.StealOn != CallState::On && ((cold == 1 && r40 == 1) || (cold == 2 && r20 == 1))) g.ResultCode = ResultCode::WildPitch;
  if (real.Get(pl::Games) == 0) wp += 50;
  // Cleared again because the line above may have added 50 since the first clearing.
  if (g.StealOn == CallState::On) wp = 0;
  if (formulas::RandomNumber(1000) <= wp) SetWithWalkRule(g, ResultCode::WildPitch);
  // The coldness draw sets its code directly, so the walk rule is applied to it here.
  if (g.ResultCode == ResultCode::WildPitch && g.Balls + 1 >= g.BallsForWalk) g.ResultCode = ResultCode::Walk;
}

}  // namespace

// Runs the three checks in turn for a pitch with runners on. Each writes the play's result only
// when its draw succeeds, so a later one replaces an earlier one and a pitch without a mishap
// leaves the result as it was.
void CheckPitchMishap() {
  GameState& g = TheGame();
  FinderState& f = Finder();
  if (platform::Trim(g.BasesOccupied).empty() || !bookkeeping::IsSide(g.FieldingSide) ||
      !bookkeeping::IsSide(g.BattingSide) || !bookkeeping::IsPlayer(g.CurrentPitcher))
    return;
  const auto& pitcher = bookkeeping::SidePlayer(g.FieldingSide, g.CurrentPitcher);
  const int catcherIndex = g.FieldersByPosition[static_cast<std::size_t>(g.FieldingSide)][2];
  // Read in place: the checks only read the records, and this runs on every pitch with runners on.
  const records::PlayerRecord& catcher = bookkeeping::SidePlayer(g.FieldingSide, catcherIndex);
  CheckBalk(g, pitcher);
  CheckPassedBall(g, f, catcher, catcherIndex);
  CheckWildPitch(g, f, pitcher, g.CurrentPitcher);
}

// The counterpart for empty bases. Past the guard it always sets a result, so whether an odd play
// happens at all must be settled before the call.
void PickOddPlayBasesEmpty() {
  GameState& g = TheGame();
  if (g.SacrificeBuntOn == CallState::On || !platform::Trim(g.BasesOccupied).empty()) return;
  // One draw serves all the tests: 1 and 2 give the first result, 3 to 7 the second and 8 to 10
  // the third.
  const int r = formulas::RandomNumber(10);
  if (r <= 2) g.ResultCode = ResultCode::OddEmptyExtra;
  else if (r <= 7) g.ResultCode = ResultCode::OddEmptyOut;
  else g.ResultCode = ResultCode::OddEmptyHit;
}

}  // namespace halvar::engine
