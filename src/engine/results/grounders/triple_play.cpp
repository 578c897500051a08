// The two ground-ball triple plays: the grounder down the third-base line the
// dispatch picks, and the hot smash to third the entry marks. Both end the
// half-inning with three outs and move nobody.
#include "engine/phrasing/openings.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/procedures.h"

namespace halvar::engine::grounders {

namespace {

constexpr int kTriplePlay = 273;
constexpr int kFiresToSecond = 275;
constexpr int kStepsOnThird = 278;

// 5 to the pivot at second to first: three outs, each with its putout and assists.
void CreditTriplePlay(int pivot) {
  auto& g = G();
  RecordOut({.Putout = 5});
  RecordOut({.Putout = pivot, .Assists = {5, 0, 0}});
  RecordOut({.Putout = 3, .Assists = {pivot, 0, 0}});
  for (const int position : {5, pivot, 3}) CreditFielding(position, FieldingStat::TriplePlay);
  ++g.TriplePlaysTurned[Z(g.FieldingSide)];
  S().TriplePlayMade = 1;
}

}  // namespace

void ResolveGrounderTriplePlay() {
  auto& g = G();
  g.HighlightPlay = true;
  NewLine("steps on 3rd");
  // Each baseman heads for his bag a line ahead of the throw he takes.
  TargetBesideBase(4, 2);
  NewLine("to second");
  SetCue(102);
  TargetBesideBase(3, 1);
  NewLine("to first");
  SetCue(101);
  NewLine("triple play!");
  g.PlayDescription = g.DescriptionBatterName + " ground into a triple play";
  Mark("43/tp");
  CreditTriplePlay(4);
}

}  // namespace halvar::engine::grounders

namespace halvar::engine {

using namespace grounders;

void ResolveTriplePlay() {
  auto& g = G();
  BeginGroundBallPlay();
  g.DescriptionBatterName = F().BatterName;
  g.BallLocation = 50;
  g.BallFielder = 5;
  const int pivot = g.BatterHand == 1 ? 6 : 4;
  CreditTriplePlay(pivot);
  CountAtBat();
  g.PlayDescription = g.DescriptionBatterName + " grounded down the 3rd base line, triple play";
  DescribeGrounderStart();
  NewLine(Phrase(kStepsOnThird));
  NewLine(Phrase(kFiresToSecond));
  NewLine("out");
  CrowdAfterOut();
  NewLine(Phrase(kOverToFirst));
  NewLine(Phrase(kTriplePlay));
  CrowdAfterOut();
}

}  // namespace halvar::engine
