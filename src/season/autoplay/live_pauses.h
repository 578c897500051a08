// When a game followed on the Live tab stops after a pitch: milestones of
// batters and pitchers, big games, a no-hitter in progress, a close score at
// the start of a late inning, the end of a close or remarkable game and the
// events of a play, as the league's pause settings name them. The facts are
// read from the game after the pitch; the check changes nothing.
#pragma once

#include <string>

namespace halvar::season {

// What the check reads of the pitch just played. Season totals include the
// play; "game" totals are this game's.
struct LivePlayFacts {
  std::string result;             // "K", "HR", "D", "T", "W", "S", ...
  std::string basesBefore;        // "123" with the bases loaded
  bool playoff = false, gameOver = false;
  int inning = 1, outs = 0, battingSide = 1;
  bool basesEmpty = true;
  int runs[3] = {0, 0, 0}, hits[3] = {0, 0, 0}, pitchersUsed[3] = {0, 0, 0};
  int battingRunsThisInning = 0, fieldingErrorsThisInning = 0;
  // The batter of the pitch.
  int gameHomeRuns = 0, gameHits = 0;
  int seasonHomeRuns = 0, seasonDoubles = 0, seasonTriples = 0, seasonWalks = 0, seasonHits = 0;
  int seasonSteals = 0, seasonRunsBattedIn = 0, rbiThisPlay = 0, hitStreak = 0;
  // The pitcher of the pitch.
  int gameStrikeouts = 0, seasonStrikeouts = 0;
  // A runner who stole on the play (0 none).
  int stealRunner = 0, stealRunnerGameSteals = 0, stealRunnerSeasonSteals = 0, stealRunnerSeasonHomeRuns = 0;
  // The pitchers of record at the end (0 none), their season wins and saves before the game's credit.
  int winningPitcher = 0, winningPitcherWins = 0, savePitcher = 0, savePitcherSaves = 0;
  bool injury = false, fight = false, ejection = false, triplePlay = false;
  int teams[3] = {0, 0, 0};
};

// The league's settings, read from its rules record.
struct LivePauseRules {
  int gameHomeRuns = 0, gameHits = 0, gameSteals = 0, hittingStreak = 0, gameStrikeouts = 0;
  bool grandSlam = false, triplePlay = false, injury = false, fight = false, ejection = false;
  int noHitterInning = 0;
  int scoreWithin[10] = {};       // innings 5..9 (9 also for later innings)
  int gameOverScoreWithin = 0;
  bool noHitter = false, shutout = false, blowoutSkip = false;
  bool batterMilestone[51] = {}, pitcherMilestone[51] = {};
  bool pauseTeam[81] = {};
};
LivePauseRules LivePauseRulesOfLeague();
LivePlayFacts LivePlayFactsOfGame();

// The play's own reasons to pause (before the blowout, Next, team and Finish rules).
bool LivePauseWanted(const LivePlayFacts& f, const LivePauseRules& r);
// The whole check: `next` is a Next asked for this pitch, `finish` a Finish of this game.
bool LivePauseAfterPitch(const LivePlayFacts& f, const LivePauseRules& r, bool next, bool finish);

// The check around one pitch of the followed game: the batter's runs batted
// in are taken before the pitch, so the play's own count is known after it.
class LivePauseCheck {
 public:
  void BeforePitch();
  bool AfterPitch(bool next, bool finish);

 private:
  int side_ = 0, batter_ = 0, runsBattedIn_ = 0;
};

}  // namespace halvar::season
