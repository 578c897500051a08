// A line out with runners on first and second turned into a triple play: the
// shortstop's unassisted one, or the throw to second and the relay to first.
#include <string>

#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/air_outs/air_ball_common.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/common/runners.h"

namespace halvar::engine {

using namespace air_outs;

namespace {

constexpr int kWebGem = 100;  // added to the position for the web-gem banner

void CaughtOff(int base, std::string_view how) {
  auto& g = G();
  g.PlayDescription += ", " + RunnerName(base) + std::string(how);
  StorePlayLogText();
}

void Unassisted() {
  auto& g = G();
  NoteInBatterCell("u/tp");
  ++g.TriplePlaysTurned[Z(g.FieldingSide)];
  Append("steps on 2nd");
  Append("out");
  RecordOut({.Putout = 6, .EarnedRunOut = RunnerHasResponsiblePitcher(2)});
  phrasing::AdjustCrowd();
  CaughtOff(2, " caught off 2nd");
  Append("and tags " + RunnerName(1));
  Append("Unassisted Triple Play!");
  SharedPlay().TriplePlayMade = 1;
  RecordOut({.Putout = 6, .EarnedRunOut = RunnerHasResponsiblePitcher(1)});
  phrasing::AdjustCrowd();
  CaughtOff(1, " tagged out");
  CreditFielding(6, FieldingStat::TriplePlay);
  SetBanner(Line(), g.BallFielder + kWebGem);
  CreditFielding(6, FieldingStat::GreatPlay);
}

void Assisted() {
  auto& g = G();
  const int catcher = g.BallFielder;
  SetBanner(Line(), catcher + kWebGem);
  CreditFielding(catcher, FieldingStat::GreatPlay);
  CreditFielding(catcher, FieldingStat::TriplePlay);
  ++g.TriplePlaysTurned[Z(g.FieldingSide)];
  // The shortstop covers second for the second baseman, the second baseman for everyone else.
  const int cover = catcher == 4 ? 6 : 4;
  Append("to second");
  Append("out");
  RecordOut({.Putout = cover, .Assists = {catcher}, .EarnedRunOut = RunnerHasResponsiblePitcher(2)});
  phrasing::AdjustCrowd();
  CaughtOff(2, " caught off 2nd");
  g.BallFielder = cover;
  CreditFielding(cover, FieldingStat::TriplePlay);
  NoteInBatterCell(Digit(cover));
  // The announcer follows a runner on third; the out is still made at first.
  Append(g.RunnerOnBase[3] != 0 ? "to third" : "to first");
  Append("got him!");
  Append("Triple Play!");
  SharedPlay().TriplePlayMade = 1;
  RecordOut({.Putout = 3, .Assists = {cover}, .EarnedRunOut = RunnerHasResponsiblePitcher(1)});
  NoteInBatterCell("3\\tp");
  CaughtOff(1, " caught off 1st");
  g.BallFielder = 3;
  if (catcher != 3) CreditFielding(3, FieldingStat::TriplePlay);
}

}  // namespace

void ResolveLineDriveTriplePlay() {
  auto& g = G();
  g.HighlightPlay = true;
  const int d = R(30);
  if (d == 1 && g.BallFielder == 6) Unassisted();
  else Assisted();
}

}  // namespace halvar::engine
