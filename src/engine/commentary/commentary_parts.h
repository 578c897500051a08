// The steps the announcer's procedures call of one another.
#pragma once

#include <string>

#include "engine/commentary/commentary_common.h"

namespace halvar::engine::commentary {

// The count and delivery lines of a pitch, with the count the caller gives
// (a decided walk or strikeout is told from the count it ends).
void WriteCountLine();
void WriteDeliveryLine();
// The pitch's base speed, then its type, its speed and its type line; false
// when the fielding side has no pitcher.
void DrawPitchSpeed();
bool ChoosePitchType();

// The specialty pitch's name in capitals ("SLIDER"); "" for none.
std::string SpecialtyName(int specialty);
// Variant `variant` of the delivery phrases after the pitcher's name,
// trimmed (the delivery line makes the second "with the pitch").
std::string Phrase83(int variant);

// The series of the playoff game in progress.
struct PlayoffSeriesView {
  bool found = false;
  int winsA = 0, winsB = 0, teamA = 0, teamB = 0, round = 0, winsNeeded = 0;
};
PlayoffSeriesView PlayoffSeries();

// The welcome before the first pitch, the stretch and the player watch.
void AddPregameWelcomeCommentary();
void AddSeventhInningStretchCommentary();
void AddPregamePlayerWatch();
// The park's name as the announcer says it (the park table's own).
std::string SpokenParkName();

}  // namespace halvar::engine::commentary
