// The sacrifice bunt on which the batter is out at first while the runners
// move up: the throw to the man covering, or the first baseman's own tag.
#include "engine/phrasing/pickers.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/procedures.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kMovesToSecond = 108;

// Step 2.1: the first baseman fields the bunt down the line and tags the batter.
bool FirstBasemanTags() {
  auto& g = G();
  const int d = R(3);
  if (!(d == 1 && g.BallFielder == 3 && (g.BallLocation == 30 || g.BallLocation == 3))) return false;
  S().BunterTagged = 1;
  g.ChasingFielderName = FielderName(3);
  R(10);  // drawn with the tag line, and not used
  NewLine(g.ChasingFielderName + " will tag " + F().BatterName + " for the out");
  SetCue(13);
  P().ReceiverPosition = g.BallFielder;
  return true;
}

// Steps 3 and 4: who covers first, and the throw to him.
void ThrowToTheManCovering() {
  auto& g = G();
  auto& p = P();
  p.ReceiverPosition = 4;
  S().SecondBasemanCoversFirst = true;
  if (F().DragBunt == 1) {
    p.ReceiverPosition = 1;
    S().SecondBasemanCoversFirst = false;
    S().PitcherCoversFirst = true;
  }
  const InfieldAlign a = g.InfieldAlignment;
  if (a != InfieldAlign::In && a != InfieldAlign::Corners && g.BallFielder != 3 && g.BallLocation != 30 &&
      g.BallLocation != 3)
    S().SecondBasemanCoversFirst = false;

  NewLine(Phrase(kHeThrowsToFirst));
  const std::string receiver = FielderName(p.ReceiverPosition);
  if (S().SecondBasemanCoversFirst) SetLine(Phrase(kHeFlipsTo) + " " + receiver + " covering");
  const int f = g.BallFielder;
  if (p.ReceiverPosition != 3 && (f == 2 || f == 5 || f == 6)) SetLine(Phrase(kHeThrowsTo) + " " + receiver + " covering");
  if ((Sacrifice() || S().GreatPlayMade == 1) && p.ReceiverPosition == 1)
    SetLine(Phrase(kHeThrowsTo) + " " + F().PitcherName + " covering");
  const int r50 = R(50);
  const int r10 = R(10);
  if (r50 == 1 && RangeAt(p.ReceiverPosition) >= r10) PlayThrowToFirst();
  SetCue(101);
  SetHitSound(3);
  // He runs to the bag on the line before the throw's.
  TargetBesideBaseOn(LineNumber() - 1, p.ReceiverPosition, 1);
  PhraseOutCall();
}

// Step 8: the runners on second and first move up (third stays).
void RunnersMoveUp() {
  if (RunnerOn(2) && !RunnerOn(3)) {
    NewLine(RunnerName(2) + " " + Phrase(kMovesToThird));
    MoveUp(2);
    Mark(",23");
  }
  if (RunnerOn(1) && !RunnerOn(2)) {
    NewLine(RunnerName(1) + " " + Phrase(kMovesToSecond));
    MoveUp(1);
    Mark(",12");
  }
}

}  // namespace

void PlayBuntOut() {
  auto& g = G();
  auto& p = P();
  if (!BasesEmpty()) F().SacrificePlay = 1;
  bool tagged = false;
  if (g.Outs < 2) {
    tagged = FirstBasemanTags();
    if (!tagged) {
      NewLine(Phrase(kOnlyPlayIsFirst));
      if (BasesEmpty()) SetLine(Phrase(kHeThrowsToFirst));
      p.ThrowPhraseTold = 1;
      SetCue(101);
    }
  }
  if (!tagged) ThrowToTheManCovering();

  RecordOutAt(p.ReceiverPosition, g.BallFielder);
  F().BatterOut = true;
  CrowdAfterOut();
  g.PlayDescription = g.DescriptionBatterName + " bunted out to " + PlaceOf(g.BallFielder);
  MarkOutAtFirst(p.ReceiverPosition);
  if (g.Outs < 3) RunnersMoveUp();
  if (const int d = R(2); d == 1 && g.Outs == 3) PhraseOutCount();
  if (g.Outs == 3) F().SacrificePlay = 0;
}

}  // namespace halvar::engine::grounders
