// The stages of the result finder, in the files that own them. Each takes
// its inputs from the game state, the loaded teams and Finder(), and leaves
// its results there.
#pragma once

#include <string_view>

namespace halvar::engine {


// The play set-up, match-up inputs, per-play reset and match-up lines (finder_setup*.cpp).
void RunPlaySetUp();  // the set-up of a real play; ends by taking the batter and pitcher again
void SetMatchupInputs();  // hands, names, working lines, years, leagues and home parks of batter and pitcher
void ApplyPitcherRoleFactor();  // the fielding team kind and the pitcher-role factor on hits
void ResetPlayState();  // the per-play reset and before-play copies
void SetMatchupLines();  // the batter's and pitcher's working lines

// The match-up values and the first situational adjustments (finder_values*.cpp).
void ApplyWalkValues();  // walks and hit batters
void ApplyHitAndStrikeoutValues();  // hits and strikeouts
void ApplyExtraBaseValues();  // home runs with the wind, triples and doubles
void ApplyParkFactors();  // park factors
void ApplyHitAndRunAndModeFactors();  // hit-and-run, blowout, fatigue trigger, modern-era league factor, pitching mode
void ApplyDefenceAdjustments();  // defence
void ApplySituationAdjustments();  // situation, league and platoon factors (after the usage penalties)
void ApplyCapsAndClutch(int battingClub);  // caps, starter bonus and clutch pitching

// The bounds, samples, momentum, alignment, usage penalties and outcome adjustments (finder_situation*.cpp).
void ApplySplitLineBounds();  // bounds from the batter's real split line
void ApplySmallSamplesAndRunning();  // small samples, bunt ratings, base running and the club-season balancing
void ApplyMomentumAndHomeAdvantage();  // momentum in tied games and home advantage
void ApplyAlignmentAndRoute();  // alignment effects, the hold mode on singles, and the routing (sets Finder().Route)
void ApplyUsagePenalties();  // usage penalties
void BalanceMatchupValues();  // club-season match-up balancing
void ApplyLeftyPitcherBoost();  // the left-handed pitcher boost
void ApplyPitcherFatigue();  // pitcher fatigue
void ApplyHoldModeToSingles();  // the first baseman's hold mode on singles
void ApplyRetaliationPitch();  // the retaliation pitch

// The pitch model, the late adjustments and the outcome roll (finder_pitch_model*.cpp).
void SetDecidingPitchChance();  // the deciding-pitch chance
void SetCountFactorsAndStrikeChance();  // count factors and the base strike chance
bool DecidePitch();  // the pitch-by-pitch decision; true when the pitch decides the plate appearance
void ApplySharedLateAdjustments();  // the late adjustments both modes share
void ApplyRealPlayLateAdjustments();  // the late adjustments of a real play
void RollOutcome();  // the outcome roll from 1 to 1000

// The ball-in-play type, plays around the pitch, bunts, flight and errors (finder_ball_in_play*.cpp).
void SetBallInPlayType();  // the ball-in-play type
void ResolvePlaysAroundPitch();  // the plays around the pitch
void ResolveBunt();  // bunts
void ApplyWalkOffDowngrade();  // the walk-off downgrade of the tail
void CheckMiscDelay();  // the miscellaneous delay of the tail
void SetBattedBallFlight();  // the batted ball's fielder, location, force and depth
void DecideFieldingError();  // fielding errors and dropped third strikes

// The pitch tally, runner track, rain, ticker, play log, forced results, saves and game bookkeeping (finder_bookkeeping*.cpp).
void TallyPitches();  // the pitch tally and simulated count
void AdvanceScoredRunners();  // the scored-runner track
void CheckRainDelay();  // rain delays and rain-outs
void WriteTickerRecord();  // the league ticker record
void ShowTickerScore();  // the ticker score
void StartPlayLogEntry();  // the play log entry
void ApplyForcedResult();  // the developer's forced results
// Puts a forced result word, already trimmed and upper-cased, in ResultCode;
// a word that is no result code gives ResultCode::Unknown, which plays nothing.
void ForceResultWord(std::string_view word);
void UpdateSaveCandidate();  // the save situation
void ComputeTimeOfGame();  // time of game
void CapRelieverPitchCount(int slot, int player);  // the reliever pitch-count cap
void ClearStartersOutOfGame();  // starters out of the game
void CountGamesStarted();  // games started
void CheckPitchMishap();  // pitch mishaps
void PickOddPlayBasesEmpty();  // odd plays with the bases empty

}  // namespace halvar::engine
