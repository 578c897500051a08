// The odd ground out with the bases empty.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/core/play_values.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_common.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;

constexpr int kRaceToTheBagCue = 93;
constexpr int kThrowToFirstCue = 101;
constexpr int kFielderNamedCue = 400;  // + the position of the fielder the ball reaches
constexpr int kWebGemBanner = 100;     // + the fielder's position: " WEB GEM! "
constexpr int kMostPlayDraws = 100;    // a diving play nobody can make is drawn again, this often at most

struct Play {
  std::string cell;
  std::string description;
  int assists[2] = {0, 0};
  int greatPlayAt = 0;  // the fielder credited with a great play of his own
};

void EndWithOut() {
  OutLine("out!");
}

void Cue(int line, int cue) {
  if (line != 0) SetPlayLineCue(line, cue);
}

Play OffTheFirstBaseBag() {
  auto& g = G();
  g.BallLocation = 30;
  g.BallFielder = 3;
  Line("lined down the first base line");
  Line("it hit the bag");
  Line("right to " + FielderName(3) + "!");
  const int race = Line("it's a race to the bag");
  Cue(race, kRaceToTheBagCue);
  MoveFielderTo(race, 3, 1);
  EndWithOut();
  return {"G3", g.DescriptionBatterName + " ground to first", {0, 0}, 0};
}

Play OffTheThirdBaseBag() {
  auto& g = G();
  g.BallLocation = 50;
  g.BallFielder = 5;
  MoveFielderTo(Line("lined down the third base line"), 5, 3);
  Line("it hit the bag");
  g.BallFielder = 6;
  Cue(Line("right to " + FielderName(6) + "!"), kFielderNamedCue + 6);
  const int toFirst = Line("long throw to first");
  Cue(toFirst, kThrowToFirstCue);
  MoveFielderTo(toFirst, 3, 1);
  Line("..");
  EndWithOut();
  return {"G63", g.DescriptionBatterName + " ground to short", {6, 0}, 0};
}

Play CollisionOnTheHighHopper() {
  auto& g = G();
  g.BallLocation = 1;
  g.BallFielder = 5;
  Line("high hopper towards the mound");
  Line(FielderName(5) + " cuts it off");
  Line("he collided with " + Finder().PitcherName + "!");
  Cue(Line("he throws to first"), kThrowToFirstCue);
  EndWithOut();
  g.CollisionOnPlay = true;
  return {"G53", g.DescriptionBatterName + " ground to third", {5, 0}, 0};
}

Play OffTheMound() {
  auto& g = G();
  g.BallLocation = 1;
  const int f = R(3) + 3;
  g.BallFielder = f;
  Line("lined up the middle");
  Line("off the mound!");
  Line("fielded by " + FielderName(f));
  Cue(Line("he throws to first"), kThrowToFirstCue);
  const int out = OutLine("out!");
  if (out != 0) g.LineFieldingBanner[Z(out)] = f;  // " Great Play! "
  static const char* const kWhere[] = {"", "", "", "", " ground to second", " ground to third", " ground to short"};
  return {"G" + std::to_string(f) + "3", g.DescriptionBatterName + kWhere[f], {f, 0}, f};
}

// The diving stop and the flip: `diver` dives, `pivot` takes the flip and throws.
Play DivingStop(int diver, int pivot) {
  auto& g = G();
  g.BallLocation = 64;
  g.BallFielder = diver;
  Line("hard on the ground up the middle");
  Line("diving stop by " + FielderName(diver) + "!");
  Line("he flips to " + FielderName(pivot) + "!");
  Cue(Line(FielderName(pivot) + " throws to first!"), kThrowToFirstCue);
  EndWithOut();
  Line("what a play!");
  SharedPlay().GreatPlayMade = 1;
  const std::string cell = "G" + std::to_string(diver) + std::to_string(pivot) + "3";
  return {cell, diver == 6 ? "grounded to short" : "grounded to second", {diver, pivot}, 0};
}

// The play drawn, a diving play only for a fielder who has the range for it.
int DrawPlay() {
  for (int draw = 0; draw < kMostPlayDraws; ++draw) {
    const int r = R(10);
    if (r <= 7) return r;
    const int diver = r <= 9 ? 6 : 4;
    if (RangeAt(diver) >= R(10)) return r;
  }
  return 1;
}

}  // namespace

void ResolveOddGroundOut() {
  auto& g = G();
  RecordOut({});  // the outs and the pitcher's out come first; the fielders' credits follow the play
  CountAtBat();

  const int r = DrawPlay();
  Play play;
  if (r <= 2) play = OffTheFirstBaseBag();
  else if (r <= 4) play = OffTheThirdBaseBag();
  else if (r == 5) play = CollisionOnTheHighHopper();
  else if (r <= 7) play = OffTheMound();
  else if (r <= 9) play = DivingStop(6, 4);
  else play = DivingStop(4, 6);

  for (int position : play.assists)
    if (position != 0) CreditFielding(position, FieldingStat::Assist);
  CreditFielding(3, FieldingStat::Putout);
  if (play.greatPlayAt != 0) CreditFielding(play.greatPlayAt, FieldingStat::GreatPlay);
  // The fielder the pitch engine may find hurt in the collision.
  if (r == 5) g.BallFielder = R(2) == 1 ? 5 : 1;

  WritePlateAppearanceResult(play.cell);
  g.PlayDescription = play.description;

  phrasing::AdjustCrowd();
  const auto& shared = SharedPlay();
  if (shared.GreatPlayMade == 1 || shared.PoorPlayMade == 1) {
    CreditFielding(g.BallFielder, FieldingStat::GreatPlay);
    if (g.PlayLineCount >= 1) g.LineFieldingBanner[Z(g.PlayLineCount)] = g.BallFielder + kWebGemBanner;
  }
}

}  // namespace halvar::engine
