// The Live tab's pauses after a pitch: milestones, game highs, the late
// innings, the end of the game, the play's events and what cancels them.
#include <gtest/gtest.h>

#include "season/autoplay/live_pauses.h"

namespace halvar::season {
namespace {

// Feeds hand-made play facts and pause rules to the two pause decisions, without playing a game.
// LivePauseWanted weighs the facts against the rules, while LivePauseAfterPitch also takes a Next
// and a Finish request, in that order, and applies the blowout rule. Tests start from AllTeams,
// since a game whose teams are not chosen never pauses, then switch on the rules they need. Rules
// and facts are often changed in place, so later checks depend on the earlier settings.
LivePauseRules AllTeams() {
  LivePauseRules r;
  for (bool& t : r.pauseTeam) t = true;
  return r;
}

// Starts from a play in mid-inning, with one out and runners on, so checks made at the start of a
// half stay quiet until a test sets them up. Teams 3 and 4 are the indexes looked up in pauseTeam.
LivePlayFacts Play(const char* result) {
  LivePlayFacts f;
  f.result = result;
  f.teams[1] = 3;
  f.teams[2] = 4;
  f.outs = 1;
  f.basesEmpty = false;
  return f;
}

TEST(LivePauses, SeasonMilestonesOnTheTotalAfterThePlay) {
  LivePauseRules r = AllTeams();
  r.batterMilestone[2] = true;  // "30 Home Runs"
  r.batterMilestone[9] = true;  // "40 Doubles"
  r.batterMilestone[21] = true; // "20 HR + 20 SB"
  struct Case {
    const char* name;
    const char* result;
    void (*set)(LivePlayFacts&);
    bool pause;
  };
  // A milestone needs the exact total on a play of its own kind: 42 doubles are past it, and 40
  // doubles do not count on a single. For the paired milestone one total arrives at 20 while the
  // other may already be higher, as with 25 home runs.
  const Case cases[] = {
      {"30th home run", "HR", [](LivePlayFacts& f) { f.seasonHomeRuns = 30; }, true},
      {"31st home run", "HR", [](LivePlayFacts& f) { f.seasonHomeRuns = 31; }, false},
      {"30th in a playoff game", "HR", [](LivePlayFacts& f) { f.seasonHomeRuns = 30; f.playoff = true; }, false},
      {"40th double", "D", [](LivePlayFacts& f) { f.seasonDoubles = 40; }, true},
      {"42nd double", "D", [](LivePlayFacts& f) { f.seasonDoubles = 42; }, false},
      {"40 doubles on a single", "S", [](LivePlayFacts& f) { f.seasonDoubles = 40; }, false},
      {"20 home runs with 20 steals", "HR", [](LivePlayFacts& f) { f.seasonHomeRuns = 20; f.seasonSteals = 20; }, true},
      {"20 home runs with 19 steals", "HR", [](LivePlayFacts& f) { f.seasonHomeRuns = 20; f.seasonSteals = 19; }, false},
      {"20th steal with 25 home runs", "GB",
       [](LivePlayFacts& f) { f.stealRunner = 5; f.stealRunnerSeasonSteals = 20; f.stealRunnerSeasonHomeRuns = 25; }, true},
  };
  for (const Case& c : cases) {
    LivePlayFacts f = Play(c.result);
    c.set(f);
    EXPECT_EQ(LivePauseAfterPitch(f, r, false, false), c.pause) << c.name;
  }
  // Strikeout milestones need the game's strikeout setting.
  r.pitcherMilestone[0] = true;
  LivePlayFacts k = Play("K");
  k.seasonStrikeouts = 200;
  EXPECT_FALSE(LivePauseWanted(k, r));
  r.gameStrikeouts = 15;
  EXPECT_TRUE(LivePauseWanted(k, r));
  // The runs batted in that lift him past 100.
  r.batterMilestone[13] = true;
  LivePlayFacts rbi = Play("S");
  // Several runs can jump over the mark, so the total before the play counts too: 101 - 2 = 99 was
  // short of 100, while 103 - 2 = 101 had already passed it.
  rbi.seasonRunsBattedIn = 101;
  rbi.rbiThisPlay = 2;
  EXPECT_TRUE(LivePauseWanted(rbi, r));
  rbi.seasonRunsBattedIn = 103;
  EXPECT_FALSE(LivePauseWanted(rbi, r));
}

TEST(LivePauses, GameHighsNoHitterAndTheLateInnings) {
  LivePauseRules r = AllTeams();
  r.gameHomeRuns = 3;
  r.gameHits = 5;
  r.hittingStreak = 20;
  r.grandSlam = true;
  LivePlayFacts f = Play("HR");
  f.gameHomeRuns = 3;
  EXPECT_TRUE(LivePauseWanted(f, r));
  // One home run is below the game high of 3, so the pause must come from the full bases.
  f.gameHomeRuns = 1;
  f.basesBefore = "123";
  EXPECT_TRUE(LivePauseWanted(f, r)) << "grand slam";
  f = Play("S");
  f.gameHits = 1;
  f.hitStreak = 20;
  EXPECT_TRUE(LivePauseWanted(f, r)) << "the streak's game-opening hit";
  f.gameHits = 2;
  EXPECT_FALSE(LivePauseWanted(f, r));

  r.noHitterInning = 6;
  LivePlayFacts n = Play("BALL");
  n.inning = 6;
  n.outs = 0;
  n.hits[1] = 0;
  n.hits[2] = 4;
  EXPECT_TRUE(LivePauseWanted(n, r));
  n.outs = 1;
  EXPECT_FALSE(LivePauseWanted(n, r)) << "only before anything happens in the half";
  n.outs = 0;
  n.inning = 5;
  EXPECT_FALSE(LivePauseWanted(n, r));

  // New rules leave out the no-hitter and game-high settings above, so the score margin alone
  // decides.
  LivePauseRules late = AllTeams();
  late.scoreWithin[7] = 1;
  late.scoreWithin[9] = 2;
  LivePlayFacts top = Play("BALL");
  top.outs = 0;
  top.basesEmpty = true;
  top.inning = 7;
  top.runs[1] = 3;
  top.runs[2] = 4;
  EXPECT_TRUE(LivePauseWanted(top, late));
  top.runs[2] = 5;
  EXPECT_FALSE(LivePauseWanted(top, late)) << "a two-run game in the 7th";
  // The margin is still two runs, 3-5: too wide for the 7th's limit of 1, but within the 9th's
  // limit of 2.
  top.inning = 11;
  EXPECT_TRUE(LivePauseWanted(top, late)) << "the 9th's entry serves the later innings";
  top.battingSide = 2;
  EXPECT_FALSE(LivePauseWanted(top, late)) << "home halves never";
}

TEST(LivePauses, EndOfGameEventsAndWhatCancels) {
  LivePauseRules r = AllTeams();
  r.noHitter = true;
  r.shutout = true;
  r.pitcherMilestone[4] = true;  // "20 Wins"
  LivePlayFacts f = Play("FO");
  f.gameOver = true;
  f.runs[1] = 2;
  f.runs[2] = 0;
  f.hits[1] = 7;
  f.hits[2] = 3;
  f.pitchersUsed[1] = 1;
  f.pitchersUsed[2] = 3;
  EXPECT_TRUE(LivePauseWanted(f, r)) << "a complete-game shutout";
  // A second pitcher means no complete game, so the shutout no longer pauses and cannot hide the
  // result of the wins check below.
  f.pitchersUsed[1] = 2;
  EXPECT_FALSE(LivePauseWanted(f, r));
  f.winningPitcher = 9;
  // The wins are those before this game: 19 + 1 reaches the 20 of the milestone.
  f.winningPitcherWins = 19;
  EXPECT_TRUE(LivePauseWanted(f, r)) << "his 20th win";

  // A 9-4 no-hitter in a blowout: no pause, but Next survives the blowout.
  r.blowoutSkip = true;
  LivePlayFacts blowout = Play("GB");
  blowout.gameOver = true;
  blowout.runs[1] = 9;
  blowout.runs[2] = 4;
  blowout.hits[2] = 0;
  EXPECT_FALSE(LivePauseAfterPitch(blowout, r, false, false));
  EXPECT_TRUE(LivePauseAfterPitch(blowout, r, true, false));
  EXPECT_FALSE(LivePauseAfterPitch(blowout, r, true, true)) << "Finish stops every pause";

  LivePlayFacts fight = Play("BALL");
  fight.fight = true;
  EXPECT_FALSE(LivePauseWanted(fight, r));
  r.fight = true;
  EXPECT_TRUE(LivePauseWanted(fight, r));
  // Teams not chosen to pause cancel everything, a Next as well.
  r.pauseTeam[3] = r.pauseTeam[4] = false;
  EXPECT_FALSE(LivePauseAfterPitch(fight, r, true, false));
  // One chosen team of the two is enough.
  r.pauseTeam[4] = true;
  EXPECT_TRUE(LivePauseAfterPitch(fight, r, false, false));
}

}  // namespace
}  // namespace halvar::season
