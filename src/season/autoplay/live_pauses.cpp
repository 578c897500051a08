// The Live tab's pauses after a pitch.
#include "season/autoplay/live_pauses.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/result_codes.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::season {

namespace lr = records::league_rules;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;

namespace {

// Decides whether a followed game stops after the pitch just played. The check object brackets the
// pitch: before it, the batter and his season runs batted in are noted; after it, the facts are
// gathered from the engine and the player records, the league's settings are read, and both go to
// the deciding functions. Those work on their arguments alone, while the gathering functions read
// shared state. Without the call before the pitch, the play's own runs batted in cannot be worked
// out.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Hit(const std::string& r) { return r == "S" || r == "D" || r == "T" || r == "HR"; }

// Whether `total` is one of `marks` whose milestone entry (from `first` on) is on.
template <std::size_t N>
bool Milestone(const bool (&on)[51], int total, const int (&marks)[N], int first) {
  // Entry first + k belongs to marks[k]: with marks 30 to 70 from entry 2, a total of 50 looks at
  // entry 4. The match is exact and would hold again on later plays with the same total, so
  // callers first test that the play was of the kind that raises it.
  for (std::size_t k = 0; k < N; ++k)
    if (total == marks[k] && on[first + static_cast<int>(k)]) return true;
  return false;
}

}  // namespace

bool LivePauseWanted(const LivePlayFacts& f, const LivePauseRules& r) {
  const std::string& res = f.result;
  // Playoff games switch off the season marks, while the single-game reasons stay in force.
  const bool season = !f.playoff;
  const int d = std::abs(f.runs[1] - f.runs[2]);
  bool pause = false;
  // Runs batted in: the play lifts his season total to or past 100 or 150.
  if (season && f.rbiThisPlay > 0) {
    // One play can bring in several runs and jump over a mark, so this tests a crossing and not
    // equality: 3 batted in for a total of 101 gives 98 before, which passes 100 without ever
    // equalling it.
    const int before = f.seasonRunsBattedIn - f.rbiThisPlay;
    if ((before < 100 && f.seasonRunsBattedIn >= 100 && r.batterMilestone[13]) ||
        (before < 150 && f.seasonRunsBattedIn >= 150 && r.batterMilestone[14]))
      pause = true;
  }
  if (res == "K" && r.gameStrikeouts != 0) {
    // At or above the setting, so with 10 set the 10th strikeout pauses and so does the 11th.
    if (f.gameStrikeouts >= r.gameStrikeouts) pause = true;
    if (season && Milestone(r.pitcherMilestone, f.seasonStrikeouts, {200, 300, 400}, 0)) pause = true;
  }
  if (res == "HR") {
    if (f.basesBefore == "123" && r.grandSlam) pause = true;
    if (r.gameHomeRuns != 0 && f.gameHomeRuns >= r.gameHomeRuns) pause = true;
    if (season && Milestone(r.batterMilestone, f.seasonHomeRuns, {30, 40, 50, 60, 70}, 2)) pause = true;
    // The homer that completes a pair of equal marks: 30 home runs with 34 steals looks at entry
    // 22. With only 28 steals nothing happens here, and the steal branch below catches the pair
    // when the steals reach 30.
    if (season && f.seasonSteals >= f.seasonHomeRuns && Milestone(r.batterMilestone, f.seasonHomeRuns, {20, 30, 40}, 21))
      pause = true;
  }
  if (res == "D" && season && Milestone(r.batterMilestone, f.seasonDoubles, {40, 50, 60, 70}, 9)) pause = true;
  if (res == "T" && season && Milestone(r.batterMilestone, f.seasonTriples, {10, 20}, 7)) pause = true;
  if (res == "W" && season && Milestone(r.batterMilestone, f.seasonWalks, {100}, 20)) pause = true;
  if (Hit(res)) {
    if (r.gameHits != 0 && f.gameHits >= r.gameHits) pause = true;
    if (season && Milestone(r.batterMilestone, f.seasonHits, {200, 250}, 0)) pause = true;
    // Only the first hit of the game extends the streak, so a second hit does not pause for it
    // again.
    if (r.hittingStreak != 0 && f.gameHits == 1 && f.hitStreak >= r.hittingStreak) pause = true;
  }
  if (f.stealRunner > 0) {
    if (r.gameSteals != 0 && f.stealRunnerGameSteals >= r.gameSteals) pause = true;
    if (season && Milestone(r.batterMilestone, f.stealRunnerSeasonSteals, {50, 60, 70, 80}, 15)) pause = true;
    // His steals just reached 20, 30 or 40 with as many home runs: step 3.4 seen from the base paths.
    if (season && f.stealRunnerSeasonHomeRuns >= f.stealRunnerSeasonSteals &&
        Milestone(r.batterMilestone, f.stealRunnerSeasonSteals, {20, 30, 40}, 21))
      pause = true;
  }
  // A value other than 2 counts as side 1, so the arrays below are not read at their unused entry
  // 0.
  const int bs = f.battingSide == 2 ? 2 : 1;
  // Hits are the batting side's for the whole game, while runs, errors and outs belong to the
  // current half inning and keep this to its early part.
  if (r.noHitterInning != 0 && f.inning >= r.noHitterInning && f.hits[bs] == 0 && f.battingRunsThisInning == 0 &&
      f.fieldingErrorsThisInning == 0 && f.outs == 0)
    pause = true;
  // Side 1 bats first, so this is the top of an inning before anything has happened in it. Inning
  // 12 uses the setting of inning 9. With a setting of 2, a score of 4 to 2 pauses and 5 to 2 does
  // not; 0 turns it off, even for a tie.
  if (bs == 1 && f.outs == 0 && f.basesEmpty && f.battingRunsThisInning == 0 && f.inning >= 5) {
    const int within = r.scoreWithin[std::min(f.inning, 9)];
    if (within > 0 && d <= within) pause = true;
  }
  if (f.gameOver) {
    if (r.gameOverScoreWithin >= 1 && d <= r.gameOverScoreWithin) pause = true;
    // A shutout counts only when one pitcher went the whole way: side 2 used a single pitcher and
    // side 1 has no runs, or the reverse.
    if (r.shutout && ((f.pitchersUsed[2] == 1 && f.runs[1] == 0) || (f.pitchersUsed[1] == 1 && f.runs[2] == 0)))
      pause = true;
    if (r.noHitter && (f.hits[1] == 0 || f.hits[2] == 0)) pause = true;
    // The stored wins do not yet include this game, hence the + 1: 19 stored wins test the mark
    // 20, which is entry 4. The saves below work the same way.
    if (season && f.winningPitcher > 0 && Milestone(r.pitcherMilestone, f.winningPitcherWins + 1, {15, 20, 25, 30}, 3))
      pause = true;
    if (season && f.savePitcher > 0 && Milestone(r.pitcherMilestone, f.savePitcherSaves + 1, {30, 40, 50}, 7)) pause = true;
  }
  if ((r.fight && f.fight) || (r.injury && f.injury) || (r.ejection && f.ejection) || (r.triplePlay && f.triplePlay))
    pause = true;
  // Comes after the reasons above, so a difference of 5 or more clears them all, a fight or a
  // finished game included.
  if (r.blowoutSkip && d >= 5) pause = false;
  return pause;
}

bool LivePauseAfterPitch(const LivePlayFacts& f, const LivePauseRules& r, bool next, bool finish) {
  // Next is added after the blowout rule and so still stops a lopsided game.
  bool pause = LivePauseWanted(f, r) || next;
  const auto selected = [&](int side) {
    const int team = f.teams[side];
    // The range test keeps the index inside the 81 flags, and a side without a valid club number
    // counts as not selected.
    return team >= 1 && team <= 80 && r.pauseTeam[team];
  };
  // One selected club is enough. With neither selected even a Next is dropped, and Finish, tested
  // last, overrides everything before it.
  if (!selected(1) && !selected(2)) pause = false;
  if (finish) pause = false;
  return pause;
}

LivePauseRules LivePauseRulesOfLeague() {
  const auto& rules = league::League().rules.LeagueRules;
  LivePauseRules r;
  r.gameHomeRuns = rules.Get(lr::PauseGameHR);
  r.gameHits = rules.Get(lr::PauseGameHit);
  r.gameSteals = rules.Get(lr::PauseGameSb);
  r.hittingStreak = rules.Get(lr::PauseHittingStreak);
  r.gameStrikeouts = rules.Get(lr::PauseGamePitcherK);
  r.grandSlam = rules.Get(lr::PauseGrandSlam) == 1;
  r.triplePlay = rules.Get(lr::PauseTriplePlay) == 1;
  r.injury = rules.Get(lr::PauseInjury) == 1;
  r.fight = rules.Get(lr::PauseFight) == 1;
  r.ejection = rules.Get(lr::PauseEjection) == 1;
  r.noHitterInning = rules.Get(lr::PauseNoHitterInning);
  // The rules window keeps the inning pauses of innings 5 to 9 in these five bytes.
  for (int inning = 5; inning <= 9; ++inning) r.scoreWithin[inning] = rules.Get(lr::PauseSettings, Z(inning - 4));
  r.gameOverScoreWithin = rules.Get(lr::GameOverScoreWithin);
  r.noHitter = rules.Get(lr::PauseNoHitter) == 1;
  r.shutout = rules.Get(lr::PauseCGShutout) == 1;
  r.blowoutSkip = rules.Get(lr::BlowoutSkipPause) == 1;
  for (int k = 0; k <= 50; ++k) {
    r.batterMilestone[k] = rules.Get(lr::PauseBattingMilestone, Z(k)) != 0;
    r.pitcherMilestone[k] = rules.Get(lr::PitcherMilestone, Z(k)) != 0;
  }
  // A club is selected only by the value 255, unlike the milestones above, where anything but 0 is
  // on.
  for (int t = 0; t <= 80; ++t) r.pauseTeam[t] = rules.Get(lr::PauseTeam, Z(t)) == 255;
  return r;
}

namespace {
// Points into the loader's own records, so nothing is copied. A side or player number out of range
// gives null, and callers then leave the facts at their zero defaults.
const records::PlayerRecord* PlayerOf(int side, int player) {
  if (side < 1 || side > 2 || player < 1 || player > engine::kLineupPlayers) return nullptr;
  return &league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}
// Batting lines are split by the pitcher's hand and a total needs both halves: 12 against
// left-handers and 21 against right-handers make 33.
int Batting(const records::PlayerRecord& p, int set, const auto& field) {
  return p.BattingVsLeft(set).Get(field) + p.BattingVsRight(set).Get(field);
}
int Allowed(const records::PlayerRecord& p, int set, const auto& field) {
  return p.PitchingAllowedVsLeft(set).Get(field) + p.PitchingAllowedVsRight(set).Get(field);
}
}  // namespace

LivePlayFacts LivePlayFactsOfGame() {
  const auto& g = engine::TheGame();
  LivePlayFacts f;
  f.result = std::string(engine::ResultCodeWord(g.ResultCode));
  f.basesBefore = g.BasesBeforePlay;
  f.playoff = engine::TheGame().Today.playoff;
  f.gameOver = g.GameOver;
  f.inning = g.Inning;
  f.outs = g.Outs;
  f.battingSide = g.BattingSide;
  f.basesEmpty = g.BasesOccupied.empty();
  // Clamped only for indexing the by-inning arrays; f.inning keeps the true number.
  const int inning = std::clamp(g.Inning, 0, engine::kMaxInnings);
  const int bs = g.BattingSide == 2 ? 2 : 1, fs = 3 - bs;
  for (int side = 1; side <= 2; ++side) {
    f.runs[side] = g.RunsBySide[Z(side)];
    for (int k = 0; k <= engine::kMaxInnings; ++k) f.hits[side] += g.HitsByInning[Z(side)][Z(k)];
    f.pitchersUsed[side] = g.PitchersUsedCount[Z(side)];
    f.teams[side] = league::Game().SideTeamNumber[Z(side)];
  }
  f.battingRunsThisInning = g.RunsByInning[Z(bs)][Z(inning)];
  f.fieldingErrorsThisInning = g.ErrorsByInning[Z(fs)][Z(inning)];
  // The play's own sides are used, not the current BattingSide, which can already have changed
  // when the play ended the half inning.
  const int batterSide = g.LastPlayBattingSide, pitcherSide = g.LastPlayFieldingSide;
  if (const records::PlayerRecord* b = PlayerOf(batterSide, g.LastPlayBatter)) {
    // Set 3 supplies this game's figures and set 2 the season's, here and for the pitcher and the
    // runner below.
    f.gameHomeRuns = Batting(*b, 3, bl::HomeRuns);
    f.gameHits = Batting(*b, 3, bl::Hits);
    f.seasonHomeRuns = Batting(*b, 2, bl::HomeRuns);
    f.seasonDoubles = Batting(*b, 2, bl::Doubles);
    f.seasonTriples = Batting(*b, 2, bl::Triples);
    f.seasonWalks = Batting(*b, 2, bl::Walks);
    f.seasonHits = Batting(*b, 2, bl::Hits);
    f.seasonRunsBattedIn = Batting(*b, 2, bl::RunsBattedIn);
    f.seasonSteals = b->BattingExtra(2).Get(bx::StolenBases);
    f.hitStreak = b->BattingExtra(2).Get(bx::CurrentHitStreak);
  }
  if (const records::PlayerRecord* p = PlayerOf(pitcherSide, g.LastPlayPitcher)) {
    f.gameStrikeouts = Allowed(*p, 3, bl::Strikeouts);
    f.seasonStrikeouts = Allowed(*p, 2, bl::Strikeouts);
  }
  const auto& play = engine::SharedPlay();
  // The runner belongs to the batting side. With no valid runner stealRunner stays 0, which skips
  // the steal rules.
  if (const records::PlayerRecord* r = PlayerOf(batterSide, play.LastStealRunner)) {
    f.stealRunner = play.LastStealRunner;
    f.stealRunnerGameSteals = play.LastStealGameCount;
    f.stealRunnerSeasonSteals = r->BattingExtra(2).Get(bx::StolenBases);
    f.stealRunnerSeasonHomeRuns = Batting(*r, 2, bl::HomeRuns);
  }
  // A level score has no winner, so both credits stay 0. The winning and the saving pitcher are
  // both looked up on the winner's side.
  if (f.gameOver && f.runs[1] != f.runs[2]) {
    const int winner = f.runs[1] > f.runs[2] ? 1 : 2;
    if (const records::PlayerRecord* w = PlayerOf(winner, g.WinningPitcher)) {
      f.winningPitcher = g.WinningPitcher;
      f.winningPitcherWins = w->Pitching(2).Get(pl::Wins);
    }
    if (const records::PlayerRecord* s = PlayerOf(winner, g.SavePitcher)) {
      f.savePitcher = g.SavePitcher;
      f.savePitcherSaves = s->Pitching(2).Get(pl::Saves);
    }
  }
  f.injury = play.InjuryPauseEvent == 1;
  f.fight = play.FightOnPlay != 0;
  f.ejection = play.EjectionOnPlay != 0;
  f.triplePlay = play.TriplePlayMade != 0;
  return f;
}

void LivePauseCheck::BeforePitch() {
  const auto& g = engine::TheGame();
  side_ = g.BattingSide;
  // The slot is clamped to 1 to 9 before it indexes the order. An unknown side gives batter 0, for
  // whom no record is found and no runs are counted afterwards.
  batter_ = side_ == 1 || side_ == 2 ? g.BattingOrder[Z(side_)][Z(std::clamp(g.BattingSlot[Z(side_)], 1, 9))] : 0;
  const records::PlayerRecord* b = PlayerOf(side_, batter_);
  runsBattedIn_ = b ? Batting(*b, 2, bl::RunsBattedIn) : 0;
}

bool LivePauseCheck::AfterPitch(bool next, bool finish) {
  LivePlayFacts f = LivePlayFactsOfGame();
  const auto& g = engine::TheGame();
  // The difference is valid only if the man noted before the pitch is the one who made the play:
  // 98 before and 101 after give 3. For a different batter, such as a pinch hitter, rbiThisPlay
  // stays 0.
  if (batter_ > 0 && g.LastPlayBatter == batter_ && g.LastPlayBattingSide == side_)
    f.rbiThisPlay = std::max(0, f.seasonRunsBattedIn - runsBattedIn_);
  return LivePauseAfterPitch(f, LivePauseRulesOfLeague(), next, finish);
}

}  // namespace halvar::season
