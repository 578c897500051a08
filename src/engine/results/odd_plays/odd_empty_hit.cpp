// The odd infield hit with the bases empty.
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/core/game_services.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/crowd.h"
#include "engine/results/common/runners.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_common.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;

// How the play closes: with a safe call at first, with a collision, or with the base-hit phrase
// alone, which all three share.
enum class Ending { Safe, Collision, Plain };

void End(Ending ending) {
  auto& g = G();
  if (ending == Ending::Safe) SafeLine();
  if (ending == Ending::Collision) g.CollisionOnPlay = true;
  // The fielder is chosen after this call, from the two men of the collision: 5, who cut the ball
  // off, or 1, the pitcher.
  PhraseBaseHit();
  // The fielder the pitch engine may find hurt in the collision.
  if (ending == Ending::Collision) g.BallFielder = R(2) == 1 ? 5 : 1;
}

}  // namespace

// Draws 6 to 10 share the last story, so the diving stop up the middle is told half the time and
// the others once in ten each.
void DescribeOddInfieldSingle() {
  auto& g = G();
  const std::string& pitcher = Finder().PitcherName;
  const int r = R(10);
  std::string description = " singled on the infield";
  if (r == 1) {
    Line("lined down the first base line");
    Line("it hit the bag");
    Line("right to " + FielderName(3) + "!");
    Line("it's a race to the bag");
    End(Ending::Safe);
  } else if (r == 2) {
    Line("lined down the third base line");
    Line("it hit the bag");
    // R(2) + 4 gives position 5 or 6, the men near the third base bag.
    Line("right to " + FielderName(R(2) + 4) + "!");
    Line("long throw to first");
    Line("..");
    End(Ending::Safe);
  } else if (r == 3) {
    Line("high hopper towards the mound");
    Line(FielderName(5) + " cuts it off");
    Line("he collided with " + pitcher + "!");
    End(Ending::Collision);
    // Only the collision changes the text that goes into PlayDescription.
    description = " singled on an infield collision";
  } else if (r == 4) {
    Line("grounded between 1st and 2nd");
    Line("fielded by " + FielderName(3));
    Line(pitcher + " forgot to cover the bag!");
    End(Ending::Plain);
  } else if (r == 5) {
    Line("lined up the middle");
    Line("off the mound!");
    // Position 4, 5 or 6, since the ball came off the mound.
    Line("fielded by " + FielderName(R(3) + 3));
    Line("he throws to first");
    End(Ending::Safe);
  } else {
    Line("hard on the ground up the middle");
    Line("diving stop by " + FielderName(4) + "!");
    Line("he flips to " + FielderName(6) + "!");
    Line(FielderName(6) + " throws to first!");
    End(Ending::Safe);
  }
  g.PlayDescription = g.DescriptionBatterName + description;
}

// The hit, the at-bat and the "S" are booked before the play splits, so both branches share them
// and neither may count them again.
void ResolveOddInfieldHit() {
  auto& g = G();
  // Cleared so that no fielder of an earlier play is left; in the stories above only the collision
  // sets one.
  g.BallFielder = 0;
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  CountAtBat();
  WritePlateAppearanceResult("S");
  // Four times in ten the other routine takes over, and the return keeps the batter from being
  // placed on first here as well.
  if (R(10) <= 4) {
    ResolveOddSingleOffFirst();  // counts the out itself when he is put out
    return;
  }
  DescribeOddInfieldSingle();
  PlaceBatterOnBase(1);
}

}  // namespace halvar::engine
