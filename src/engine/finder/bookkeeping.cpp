// The pitch tally with its simulated count, the scored-runner track and the rain check.
#include <string>

#include "engine/finder/bookkeeping.h"
#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/runner_slots.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::engine {

namespace bookkeeping {

bool IsSide(int side) { return side == 1 || side == 2; }
// Player numbers start at 1 here, while SidePlayer below also accepts place 0.
bool IsPlayer(int player) { return player >= 1 && player <= kLineupPlayers; }

records::PlayerRecord& SidePlayer(int side, int player) {
  // One blank record serves all bad indexes. It is wiped on every such call, so anything written
  // to it is lost and a reference kept from an earlier bad call sees the wipe.
  static records::PlayerRecord blank;
  if (!IsSide(side) || player < 0 || player >= league::kPlacesPerSlot) {
    blank = {};
    return blank;
  }
  return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}

}  // namespace bookkeeping

// Clears what the previous game left behind. The steal mark is kept in the game state rather than
// the finder state, so it needs its own line and is easy to miss when fields are added.
void ResetBookkeepingForGame() {
  FinderState& f = Finder();
  f.RainOutFlag = 0;
  f.CountSimulated = 0;
  f.ThrowingAtBatter = 0;
  f.PitcherReturnedMark = 0;
  f.OtherSide = 0;
  f.TimeOfGameHours = 0;
  f.TimeOfGameMinutes = 0;
  f.TimeOfGameMinutesText = "00";
  f.GameSeasonYear = 0;
  f.StartingFielders = {};
  TheGame().StealOnPitch = 0;
}

namespace {

using bookkeeping::IsPlayer;
using bookkeeping::IsSide;

bool IsBallType(ResultCode code) {
  return code == ResultCode::Walk || code == ResultCode::PassedBall || code == ResultCode::WildPitch ||
         code == ResultCode::Ball || code == ResultCode::Pitchout;
}

// Bunts and plays with an error are not in this list, so SimulateCount does not lower a count of
// three balls and no strikes for them.
bool IsBallInPlay(ResultCode code) {
  return code == ResultCode::Single || code == ResultCode::Double || code == ResultCode::Triple ||
         code == ResultCode::HomeRun || code == ResultCode::GroundBall || code == ResultCode::LineOut ||
         code == ResultCode::PopOut || code == ResultCode::FlyOut;
}

// A draw from 0 up to n - 1 (n at least 1): R(n) - 1.
int DrawBelow(int n) { return formulas::RandomNumber(n < 1 ? 1 : n) - 1; }

// The count that preceded the deciding pitch of a plate appearance that was
// not played pitch by pitch.
void SimulateCount(GameState& g, FinderState& f, ResultCode code, int pitcher) {
  const int walkLess1 = g.BallsForWalk - 1;
  const int strikeoutLess1 = g.StrikesForStrikeout - 1;

  if (g.SacrificeBuntOn != CallState::On) {
    const double factor =
        league::DailyStatus().PitchesPerBatter[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(pitcher)];
    // Each trial below adds a pitch 1 time in 20, so n sets the expected length of the count. A
    // factor of 3.8 gives 2.8 times 19, or 53 trials and about 2.65 pitches; the minimum of 20
    // trials gives about one.
    int n = static_cast<int>(platform::Int((factor - 1) * 19));
    if (n < 20) n = 20;
    g.Balls = g.Strikes = 0;
    for (int k = 0; k < n; ++k) {
      if (formulas::RandomNumber(20) != 1) continue;
      if (formulas::RandomNumber(100) <= 55) ++g.Strikes;
      else ++g.Balls;
    }
    const int r4 = formulas::RandomNumber(4);
    if (g.StealOn == CallState::On && g.Outs < 2 && r4 == 1) g.Strikes = 2;
    // The deciding pitch is still to come, so neither number may already have reached its limit;
    // under four balls and three strikes the fullest count is 3 and 2.
    if (g.Balls > walkLess1) g.Balls = walkLess1;
    if (g.Strikes > strikeoutLess1) g.Strikes = strikeoutLess1;
  } else {
    // Balls stay at the 0 they had on entry, and with three strikes for a strikeout this draws 0
    // or 1.
    g.Strikes = DrawBelow(strikeoutLess1);
  }

  if (code == ResultCode::Time || code == ResultCode::Pitchout) {
    g.Balls = g.Strikes = 0;
  } else if (code == ResultCode::Foul) {
    if (g.Strikes < 1) g.Strikes = 1;
  } else if (code == ResultCode::WildPitch || code == ResultCode::PassedBall) {
    // Such a pitch counts as a ball, and with three balls it would have been ball four, so the
    // count is moved back by one.
    if (g.Balls == walkLess1) g.Balls = walkLess1 - 1;
  } else if (IsBallInPlay(code)) {
    // A full count of balls is rarely left standing on a ball in play.
    if (g.Balls == walkLess1 && g.Strikes == 0) {
      const auto& totals = bookkeeping::SidePlayer(g.BattingSide, g.CurrentBatter).RealBattingTotals();
      // The added 1 avoids a division by zero for a batter without at-bats; 30 hits in 99 at-bats
      // give .300.
      const double average = totals.Get(records::batting_line::Hits) /
                             (static_cast<double>(totals.Get(records::batting_line::AtBats)) + 1);
      const bool trailing = g.RunsBySide[static_cast<std::size_t>(g.BattingSide)] <
                            g.RunsBySide[static_cast<std::size_t>(g.FieldingSide)];
      const int r1 = formulas::RandomNumber(10);
      // The three checks set the same value, so they never lower the count twice. Each only makes
      // it less likely that three balls and no strikes survive: 1 in 10 after the first, 1 in 100
      // when the batting side also trails, before the average is considered.
      if (r1 <= 9) g.Balls = walkLess1 - 1;
      const int r2 = formulas::RandomNumber(10);
      if (trailing && r2 <= 9) g.Balls = walkLess1 - 1;
      const int r3 = formulas::RandomNumber(10);
      const double u = formulas::RandomValue();
      if (r3 <= 9 && u + 0.201 > average) g.Balls = walkLess1 - 1;
    }
  } else if (code == ResultCode::Walk) {
    g.Balls = walkLess1;
  } else if (code == ResultCode::Strikeout) {
    g.Strikes = strikeoutLess1;
  }

  if (g.StealOn == CallState::On && g.Balls == walkLess1) g.Balls = walkLess1 - 1;
  if (g.PitchingMode == PitchingMode::Pitchout) g.Balls = g.Strikes = 0;
  if (code == ResultCode::HitByPitch && f.ThrowingAtBatter == 1) g.Balls = g.Strikes = 0;
  // The strikes are drawn again below the last one, so with three strikes for a strikeout the
  // hit-and-run starts from 0 or 1.
  if ((g.RunAndHitOn == CallState::On && g.Strikes == strikeoutLess1) || g.HitAndRunOn == CallState::On) g.Strikes = DrawBelow(strikeoutLess1);
  if (f.OwnStealRisky == 1) {
    if (g.Strikes == 2) g.Strikes = 1;
    if (g.Balls == 3) g.Balls = 2;
  }

  auto& thrown = g.PitchesThrown[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(pitcher)];
  auto& balls = g.PitcherBalls[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(pitcher)];
  // Adds the whole count plus the deciding pitch. A single on 2 balls and 1 strike adds 4 pitches
  // and 2 balls; a walk on 3 and 1 adds 5 pitches and, with the line below, 4 balls.
  thrown += g.Balls + g.Strikes + 1;
  balls += g.Balls;
  // The deciding pitch itself is a ball for every ball-type code (a pitchout too).
  if (IsBallType(code)) balls += 1;

  if (g.Strikes == strikeoutLess1) {
    // Stands for fouls hit with the last strike pending, which lengthen the plate appearance
    // without moving the count. Up to 5 pitches are added, five sixths of one on average, and the
    // ball tally stays as it is.
    for (int k = 0; k < 5; ++k) {
      if (formulas::RandomNumber(6) == 1) ++thrown;
    }
  }
}

}  // namespace

void TallyPitches() {
  GameState& g = TheGame();
  FinderState& f = Finder();
  const ResultCode& code = g.ResultCode;
  const int pitcher = g.CurrentPitcher;
  // Guards the tally indexes; place 0 is allowed, and a side or pitcher outside the range skips
  // all tallying.
  const bool counted = IsSide(g.FieldingSide) && pitcher >= 0 && pitcher <= kLineupPlayers;

  // Delays and a game not yet under way throw no pitch: no count is made up for them.
  const bool pitched = code != ResultCode::Pickoff && code != ResultCode::RainDelay && code != ResultCode::RainedOut &&
                       code != ResultCode::MiscDelay && code != ResultCode::GameNotStarted && code != ResultCode::None;
  if (pitched && counted) {
    auto& thrown = g.PitchesThrown[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(pitcher)];
    auto& balls = g.PitcherBalls[static_cast<std::size_t>(g.FieldingSide)][static_cast<std::size_t>(pitcher)];
    if (g.InternetConnected && g.TakePitchOn == 1 && IsBallType(code)) balls += 1;

    if (g.PitchByPitchMode == 1) {
      // In this mode each call stands for a single pitch, so nothing is made up or added for the
      // count.
      thrown += 1;
      if (IsBallType(code)) balls += 1;
    } else {
      // A count is made up only when none is standing; one already in progress must not be
      // overwritten. The catcher plays, a called take and a run-and-hit keep 0 and 0 as a real
      // count.
      f.CountSimulated = (g.Balls + g.Strikes == 0) ? 1 : 0;
      if (code == ResultCode::CatcherPickoff || code == ResultCode::CatcherDinged || g.RunAndHitOn == CallState::On ||
          g.TakePitchOn == 1)
        f.CountSimulated = 0;
      if (f.CountSimulated == 1) {
        SimulateCount(g, f, code, pitcher);
      } else {
        int toFinish = 0;
        // Only the pitches still lacking before the deciding one are added. A walk from 1 ball
        // under a four-ball rule lacks 2, so 3 pitches and 3 balls are added; the pitches already
        // in the count are not added again here.
        if (code == ResultCode::Walk) toFinish = g.BallsForWalk - 1 - g.Balls;
        if (code == ResultCode::Strikeout) toFinish = g.StrikesForStrikeout - 1 - g.Strikes;
        if (toFinish < 0) toFinish = 0;
        thrown += toFinish + 1;
        // The pitches that finish a walk are balls as well.
        if (IsBallType(code)) balls += 1 + (code == ResultCode::Walk ? toFinish : 0);
        if (code == ResultCode::Pitchout && g.Balls == g.BallsForWalk - 1) g.Balls = g.BallsForWalk - 2;
      }
    }
  }
  // Runs for every code, even those that throw no pitch, so a finished walk is left showing the
  // count before its last ball.
  if (g.Balls == g.BallsForWalk) g.Balls = g.BallsForWalk - 1;
}

// Slots 4 to 20 of RunnerOnBase hold runners beyond third base, and the play's result moves them
// on as if they were still running. The slots for the bases themselves are only read here.
void AdvanceScoredRunners() {
  GameState& g = TheGame();
  const FinderState& f = Finder();
  const ResultCode& code = g.ResultCode;
  const std::string bases = platform::Trim(g.BasesOccupied);

  int n = 0;
  // A walk or hit batter moves the track only when first and second are both occupied, so that the
  // push reaches third base and beyond.
  if (code == ResultCode::Walk || code == ResultCode::HitByPitch) n = (bases == "123" || bases == "12") ? 1 : 0;
  else if (code == ResultCode::PassedBall || code == ResultCode::WildPitch || code == ResultCode::Balk ||
           code == ResultCode::Single || code == ResultCode::GoodBunt || code == ResultCode::GroundBall ||
           code == ResultCode::GroundBallError)
    n = 1;
  else if (code == ResultCode::PopOutError) n = bases == "123" ? 1 : 0;
  else if (code == ResultCode::Double) n = 2;
  else if (code == ResultCode::Triple) n = 3;
  else if (code == ResultCode::HomeRun) {
    // A home run would have scored everyone: no scored runner owes his run to an error.
    g.ReachedOnError.fill(0);
  } else if (code == ResultCode::FlyOut || code == ResultCode::FlyOutError)
    n = (!f.FlyDepth.empty() && f.FlyDepth[0] == 'L') ? 1 : 0;

  // With two already out, the ground ball or fly out ends the half inning and nobody moves on.
  if (g.Outs >= 2 && (code == ResultCode::GroundBall || code == ResultCode::FlyOut)) n = 0;

  const bool forcedOnly = code == ResultCode::Walk || code == ResultCode::HitByPitch ||
                          code == ResultCode::GroundBall || code == ResultCode::GroundBallError;
  const bool grounder = code == ResultCode::GroundBall || code == ResultCode::GroundBallError;
  constexpr int kTrackEnd = 20;
  for (int step = 0; step < n; ++step) {
    // Goes from the far end down, so the slot ahead is free before the next runner needs it.
    // Runners in 4 and 5 become 5 and 6 in one step; counting upward would block the first and
    // carry the second along several slots.
    for (int i = kTrackEnd - 1; i >= 4; --i) {
      const auto from = static_cast<std::size_t>(i);
      const auto to = from + 1;
      if (forcedOnly && (g.RunnerOnBase[1] == 0 || g.RunnerOnBase[2] == 0)) continue;
      // Only a runner moves; the one at the end of the track stays put.
      if (g.RunnerOnBase[from] == 0 || g.RunnerOnBase[to] != 0) continue;
      MoveRunnerSlot(g, i, i + 1);
      // Reads the mark at the new slot, so it has to follow the move. Zero means no mark and must
      // stay zero.
      if (grounder && g.ReachedOnError[to] > 0) g.ReachedOnError[to] += 1;
    }
  }
}

namespace {

// Rain-delay odds for the precipitation word: one in N, 0 for none.
int DelayOdds(const GameState& g, const std::string& precipitation) {
  if (precipitation == "HEAVY RAIN" || precipitation == "HEAVY SNOW") {
    const int r6 = formulas::RandomNumber(6);
    // Heavy weather grows more dangerous as the game goes on: the first inning always gives 1 in
    // 15, the fourth gives 1 in 5 on half the draws, and from the seventh it is always 1 in 5.
    return g.Inning >= r6 + 1 ? 5 : 15;
  }
  if (precipitation == "RAIN" || precipitation == "SNOW") return 25;
  if (precipitation == "LIGHT RAIN" || precipitation == "LIGHT SNOW") return 100;
  return 0;
}

int BattersFacedByCurrentPitcher(const GameState& g) {
  if (!IsSide(g.FieldingSide)) return 0;
  const auto side = static_cast<std::size_t>(g.FieldingSide);
  const int count = g.PitchersUsedCount[side];
  if (count < 1 || count >= static_cast<int>(g.PitchersUsed[side].size())) return 0;
  // The list is filled from index 1, so the count itself is the index of the latest pitcher. Every
  // failed check returns 0, which CheckRainDelay treats like a pitcher who has just come in, and
  // no delay follows.
  const int pitcher = g.PitchersUsed[side][static_cast<std::size_t>(count)];
  if (!IsPlayer(pitcher)) return 0;
  return bookkeeping::SidePlayer(g.FieldingSide, pitcher).Pitching(3).Get(records::pitching_line::BattersFaced);
}

}  // namespace

bool GameIsOfficial(const GameState& g) {
  const int visitors = g.RunsBySide[1];
  const int home = g.RunsBySide[2];
  const int inning = g.Inning;
  const int visitorsThisInning =
      (inning >= 0 && inning <= kMaxInnings) ? g.RunsByInning[1][static_cast<std::size_t>(inning)] : 0;
  if (inning == 5 && g.BattingSide == 2 && home > visitors) return true;
  // Covers a visitors' lead, but only before anything has happened in the top of an inning.
  // Visitors ahead 3 to 2 as the seventh starts gives true; after one out or one pitch in the
  // count it gives false.
  if (inning >= 6 && g.BattingSide == 1 && home != visitors && platform::Trim(g.BasesOccupied).empty() && g.Outs == 0 &&
      g.Balls == 0 && g.Strikes == 0 && visitorsThisInning == 0)
    return true;
  return inning >= 6 && home > visitors;
}

void CheckRainDelay() {
  GameState& g = TheGame();
  FinderState& f = Finder();
  const std::string precipitation = platform::UCase(platform::Trim(g.Precipitation));
  if (g.DoubleheaderGame == 1 || precipitation == "NONE" || precipitation == "THREATENING") return;

  int odds = DelayOdds(g, precipitation);
  if (engine::TheGame().Today.playoff) odds = 0;
  if (g.LocalSide > 0) odds = 0;
  if (BattersFacedByCurrentPitcher(g) <= 1) odds = 0;
  const int early = formulas::RandomNumber(4);
  const int earlyHalf = formulas::RandomNumber(2);
  // Rules out some early delays: the first inning is below the draw 3 times in 4 and loses its
  // odds on half of those, or 3 in 8, while the fourth inning and later are never affected.
  if (g.Inning < early && earlyHalf == 1) odds = 0;
  const int late = formulas::RandomNumber(2);
  // The seventh inning is never cut off here, the eighth is half the time, and the ninth and later
  // always are.
  if (g.Inning >= late + 7) odds = 0;

  const auto& rules = league::League().rules.LeagueRules;
  const int r75 = formulas::RandomNumber(75);
  const int r4 = formulas::RandomNumber(4);
  // The odds must be tested before they are used as the limit of the draw below. In innings 1 to 3
  // only the 1 in 75 draw opens the way, so light rain there gives at most 1 in 7500; from the
  // seventh inning the inning test always passes.
  if (rules.Get(records::league_rules::RainDelays) == 1 && odds > 0 && g.Balls == 0 && g.Strikes == 0 &&
      g.SacrificeBuntOn != CallState::On && (r75 == 1 || g.Inning >= r4 + 3)) {
    if (formulas::RandomNumber(odds) == 1) g.ResultCode = ResultCode::RainDelay;
  }

  const int r2 = formulas::RandomNumber(2);
  // A rainout is only reached through a rain delay, on half the draws and when the rules allow it.
  // If the game is not yet official the delay stands instead.
  if (g.ResultCode == ResultCode::RainDelay && rules.Get(records::league_rules::Rainouts) == 1 && r2 == 1 &&
      GameIsOfficial(g)) {
    g.ResultCode = ResultCode::RainedOut;
    f.RainOutFlag = 1;
  }
}

}  // namespace halvar::engine
