// The ground-ball results: ground balls and fielded bunts, ground-ball errors,
// close plays at first, the batted ball that hits a runner, rundowns, the
// ground-ball triple play and the popped bunt that drops in; and what the
// base-running decisions and the odd plays call of them.
#pragma once

namespace halvar::engine {

// The result procedures.
void ResolveGroundBall();        // "GB", and the bunts the dispatch leaves fielded
void ResolveGroundBallError();   // "GBE", and the bunt errors
void ResolveBangBang();          // "BANG", and the bunt singles
void ResolveHitRunner();         // "HITRUNNER"
void ResolveRundown();           // "RUNDOWN-GB"
void ResolveTriplePlay();        // the dispatch's one-in-30000 grounder with runners on first and second
void ResolvePoppedBuntSingle();  // the dispatch's popped bunt that drops in

// The grounder played for the runners on base; the runner decision resumes
// a grounder that stopped for it here.
void PlayGroundBallBySituation();
// The per-cent chance that a grounder with a force on is played for two.
void ComputeDoublePlayChance();

// The throw phrases the base-running decisions and the odd plays tell with.
void PhraseThrowToFirst();
void PhraseThrowOutAtFirst();
void PhraseThrowHome();
void PhraseForceAtHome();

// The dispatch's procedures and the calls the other result subsystems make.
void RegisterGroundBallResults();
void SetGroundBallCrossCalls();

}  // namespace halvar::engine
