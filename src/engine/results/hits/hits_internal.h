// The steps the hit results' files hand each other: the single's two phases,
// the double's and triple's describers beside the public ones, and the home
// run's calls and commentary.
#pragma once

#include <array>
#include <string>

namespace halvar::engine::hits {

// The batter's last name as the play description starts with it.
std::string BatterLastName();

// --- single ---
void SingleBallPhase();
void SingleRunnerPhase();
// The outfield error chance of the single (out of 10000) for the retrieving outfielder.
double SingleErrorChance();
void DescribeHighHopSingle();
void DescribeThrowBackIn();
void DescribeMissedCutOff();
void FinishSingle();
void ResolveRunnerMishap();

// --- double ---
// The batter tagged out after stumbling off second (the rare end of a double).
void DoubleStumble();
void DescribeGroundRuleBounce();
void DescribeHustleDouble();
void DescribeFanInterference();

// --- triple ---
void DescribeTripleGrounder();
// The wall text of the three parks with a wall of their own, for a double or
// triple off the wall; empty when none applies. Draws as the texts need.
std::string ParkWallText();

// --- home run ---
void CallFlyBallHomeRun();
void CallHomeTeamHomeRun();
void CallBouncedHomeRun();

// What the home run's commentary steps share for one home run.
struct HomeRunCommentary {
  int WalkOff = 0;
  int BarelyOver = 0;
  int GameHomeRuns = 0;
  int SeasonHomeRuns = 0;
  std::string CallName;
  // The runners on third, second and first as the runs began: scoring a run
  // empties his base, yet each is named after all have crossed.
  std::array<int, 4> Scorers{};
};
void AddNoHitterBrokenLine();
void RecastCallLine();
void AddGrandSlamLines();
void CheckWalkOffHomeRun(HomeRunCommentary& c);
void AddLeadoffHomeRunLine();
void AddMultiHomerLines(HomeRunCommentary& c);
void AddRunnerScoresLines(const HomeRunCommentary& c);
void AddPitchLines(const HomeRunCommentary& c);
void AddWindLine(const HomeRunCommentary& c);
void AddSeasonCountLine(HomeRunCommentary& c);
void AddVersusTeamLine(const HomeRunCommentary& c);
void AddMonthCountLine(const HomeRunCommentary& c);
void AddCycleLine(const HomeRunCommentary& c);
void AddParkSpecialLine(const HomeRunCommentary& c);
void AddDistanceLine(const HomeRunCommentary& c);
void AddScoreSituationLines();
void AddFirstPitchLine();

}  // namespace halvar::engine::hits
