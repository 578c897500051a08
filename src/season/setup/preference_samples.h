// The samples the preferences window paints: the sample player labels, the
// photo-icon summary, the chalkboard icon, and whether a club's logo can be shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/game_setup_record.h"
#include "records/park_record.h"

namespace halvar::season {

enum class SampleShape : std::uint8_t { Rectangle, RoundedRectangle, Oval, Circle, RoundedSquare };

struct FielderLabelSample {
  std::string caption;  // " " + the chosen pieces + " "
  int pointSize = 10;
  bool bold = false;
  SampleShape border = SampleShape::Rectangle;
  bool firstBorderShown = true;  // the border style "None" hides the first sample's border
};

FielderLabelSample SampleFielderLabel(const records::GameSetupRecord& setup);
// "Batter", "Pitcher", "Fielders", "Runners" on lines of their own; "Photo Icons:" and "None" when none.
std::string PhotoIconsSummary(const records::GameSetupRecord& setup);

struct ChalkboardSample {
  std::string text;
  SampleShape shape = SampleShape::Circle;
};
ChalkboardSample SampleChalkboardIcon(const records::GameSetupRecord& setup);

// A club's logo file name (as the club record holds it) can be shown: a
// picture's ending, no folder in it, six characters or more, and a file of
// at least 50 bytes (`fileSize`, -1 when it is missing).
bool LogoUsable(std::string_view logoName, long long fileSize);

// The season whose park effects the window shows: the home club's year, or
// the fielding pitcher's real year when the club's is the one after it; 0
// when either lies outside the park tables' years shown (1880 to 2050).
int ParkEffectYear(int homeYear, int pitcherYear);

// A park's effects in a season as percentages above or below neutral, by
// batter's hand (1 left, 2 right).
struct ParkEffects {
  int infieldErrors = 0;
  int hits[3]{}, doubles[3]{}, triples[3]{}, homeRuns[3]{};
};
ParkEffects ParkEffectsIn(const records::ParkRecord& park, int year);

}  // namespace halvar::season
