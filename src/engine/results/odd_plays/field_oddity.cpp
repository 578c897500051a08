// A rare interruption told after a play: an animal, a kissing fan or a fan
// chased down on the field. Lines only.
#include <string>

#include "engine/core/step_internal.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;

// An empty string comes back when the side has no team or its number lies past the team table, so
// the lines built from it still print, just with no city in them.
std::string CityOf(int side) {
  const int team = step_detail::SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Z(team) >= table.size()) return {};
  return platform::Trim(table[Z(team)].Get(records::team::City));
}

// One draw both decides and picks: 1 to 6 index the table (3 gives "rabbit"), and 7 to 100 fall to
// the squirrel. The r - 1 relies on R counting from 1.
void AnimalOnTheField() {
  static const char* const kAnimals[] = {"big frog", "snake", "rabbit", "dog", "cat", "mouse"};
  const int r = R(100);
  Line(std::string("there's a ") + (r <= 6 ? kAnimals[r - 1] : "squirrel") + " on the field!");
  Line(FielderName(R(9)) + " has it cornered");
  Line("he'll let security take care of it from here");
}

// Draws 3 to 10 pick a fielder with R(6), so only positions 1 to 6 can be kissed and the
// outfielders are left out.
void KissingFan() {
  Line("here comes a young lady running onto the field");
  const int r = R(10);
  if (r == 1) Line("she's planting one on the 1B ump");
  else if (r == 2) Line("she's planting one on the 3B ump");
  else Line("she's planting a kiss on " + FielderName(R(6)));
  Line("..and now she's gone");
}

// Draws 8 to 10 share the default, so the run through the outfield comes three times in ten and
// the others once each.
void FanRuns() {
  const int r = R(10);
  switch (r) {
    case 1: Line("he's heading for " + FielderName(3) + " at 1st"); break;
    case 2: Line("he's heading for " + FielderName(5) + " at 3rd"); break;
    case 3: Line("he's heading for " + FielderName(7) + " in left"); break;
    case 4: Line("he's heading for " + FielderName(9) + " in right"); break;
    case 5: Line("he's heading for " + FielderName(1) + " on the mound"); break;
    case 6: Line("he's sprinting down line LF line"); break;
    case 7: Line("he's sprinting down line RF line"); break;
    default: Line("he's sprinting through the outfield"); break;
  }
}

void FanOnTheField() {
  const std::string home = CityOf(2);
  const std::string fielding = CityOf(G().FieldingSide);
  Line(R(10) == 1 ? "wait a minute" : "we'll have a slight delay here");
  // Kinds 5 to 10 all end in the last text, six draws in ten.
  const int kind = R(10);
  Line(kind == 1   ? std::string("there's a moron on the field")
       : kind == 2 ? std::string("there's an idiot on the field")
       : kind == 3 ? "there's a " + home + " fan on the field"
       : kind == 4 ? std::string("there's a fan on the field")
                   : std::string("there's a drunk on the field"));
  // The chase is told in one case of three, and has to come before the capture lines below.
  if (R(3) == 1) FanRuns();
  const int tackle = R(10);
  Line(tackle == 1   ? "the " + fielding + " players have tackled him"
       : tackle == 2 ? "the " + fielding + " team has him on the ground"
                     : std::string("they've got him"));
  Line(R(10) == 1 ? "he'll get a free stay at a " + home + " hotel" : std::string("and will take him downtown!"));
}

}  // namespace

// Draws 1 and 2 of 100 give the animal and the kissing fan; the other 98 bring the ordinary fan.
void ResolveFieldOddity() {
  const int r = R(100);
  if (r == 1) AnimalOnTheField();
  else if (r == 2) KissingFan();
  else FanOnTheField();
}

}  // namespace halvar::engine
