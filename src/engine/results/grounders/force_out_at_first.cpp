// The force-play grounder thrown to first: the batter out (the runners move up
// where the base ahead is free) or safe on a throwing error.
#include "engine/phrasing/play_lines.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/play_at_first.h"
#include "engine/results/grounders/procedures.h"
#include "engine/core/running_state.h"

namespace halvar::engine::grounders {

namespace {

// Positions 2, 5 and 6, the catcher, third baseman and shortstop, get the "throws to" wording in
// place of the flip.
bool ThrowsAcross(int fielder) { return fielder == 2 || fielder == 5 || fielder == 6; }

// Needs p.ReceiverPosition to be chosen already. NewLine opens the line with the flip wording, and
// each later SetLine that applies rewrites that same line, so the last matching rule wins.
void TellReceiver() {
  auto& g = G();
  auto& p = P();
  const int f = g.BallFielder;
  switch (p.ReceiverPosition) {
    case 4: {
      S().SecondBasemanCoversFirst = true;
      const std::string name = FielderName(4);
      NewLine(Phrase(kHeFlipsTo) + " " + name + " covering");
      if (ThrowsAcross(f)) SetLine(Phrase(kHeThrowsTo) + " " + name + " covering");
      if (Sacrifice() || S().GreatPlayMade == 1) SetLine(Phrase(kHeThrowsTo) + " " + name + " covering");
      TargetBesideBase(4, 1);
      SetCue(101);
      break;
    }
    case 1: {
      S().PitcherCoversFirst = true;
      g.ChasingFielderName = FielderName(1);
      NewLine(Phrase(kHeFlipsTo) + " " + g.ChasingFielderName + " covering");
      if (ThrowsAcross(f)) SetLine(Phrase(kHeThrowsTo) + " " + g.ChasingFielderName + " covering");
      if (Sacrifice() || S().GreatPlayMade == 1) SetLine(Phrase(kHeThrowsTo) + " " + F().PitcherName + " covering");
      SetCue(101);
      TargetBesideBase(1, 1);
      break;
    }
    default:
      if (f == 3) {
        NewLine(Phrase(kTakesItHimself));
        S().UnassistedAtFirst = 1;
        SetCue(93);
        TargetBesideBase(3, 1);
      } else {
        g.ChasingFielderName = FielderName(3);
        // With fewer than two outs PlayBatterOutAtFirst has already announced the throw and set
        // ThrowPhraseTold, so only the cue and the thrower are set here.
        if (p.ThrowPhraseTold != 1) NewLine(Phrase(kHeThrowsToFirst));
        SetCue(101);
        p.ThrowerPosition = f;
      }
      break;
  }
}

// Step 7: the runners move up one base each, where the base ahead is free:
// with the batter out nobody is forced, and a runner held on third keeps second.
void RunnersMoveUp() {
  auto& g = G();
  // The runner on second goes first so that his base can be free for the man on first. With "12"
  // both move up; with "123" third is taken, second stays occupied and nobody moves.
  if (!RunnerOn(3) && g.Outs < 3 && RunnerOn(2)) {
    NewLine(RunnerName(2) + " goes to third");
    Mark(",23");
    MoveUp(2);
    // Set only once a runner has really moved; a bunt that advances nobody leaves the flag as it
    // was.
    if (Sacrifice()) F().SacrificePlay = 1;
  }
  if (g.Outs >= 3 || !RunnerOn(1) || RunnerOn(2)) return;
  NewLine(RunnerName(1) + " goes to second");
  Mark(",12");
  MoveUp(1);
  TargetRunner(LineNumber(), 1, 2);
  CueIfNone(199);
  if (Sacrifice()) F().SacrificePlay = 1;
}

}  // namespace

void PlayBatterOutAtFirst() {
  auto& g = G();
  auto& p = P();
  ChooseFirstBaseReceiver(FirstBaseRules{});
  if (g.Outs < 2) {
    if (const int d = R(3); Running().RunnerSentHome == SendHome::Held && RunnerOn(3) && d == 1)
      NewLine("looks " + RunnerName(3) + " back to third");
    NewLine(Phrase(kOnlyPlayIsFirst));
    p.ThrowPhraseTold = 1;
    SetCue(101);
  }
  TellReceiver();
  {
    // Both numbers are drawn before the outs are looked at, so the count of random draws here
    // stays the same in every situation.
    const int r50 = R(50);
    const int r10 = R(10);
    if (g.Outs < 2 && r50 == 1 && RangeAt(p.ReceiverPosition) >= r10) PlayThrowToFirst();
  }
  // An error leaves before the out is recorded, so BatterOut stays untouched and RunnersMoveUp is
  // not run; the description written earlier by the caller is replaced.
  if (p.ThrowingError == ThrowRuling::Error) {
    ChargeThrowingError();
    g.PlayDescription = GroundedDescription() + ", safe on throwing error";
    return;
  }
  PhraseOutCall();
  // The out must be recorded before RunnersMoveUp, which reads g.Outs and moves nobody once there
  // are three.
  RecordOutAt(p.ReceiverPosition, g.BallFielder);
  F().BatterOut = true;
  CrowdAfterOut();
  MarkOutAtFirst(p.ReceiverPosition);
  RunnersMoveUp();
}

}  // namespace halvar::engine::grounders
