// The quick bullpen: the pitcher's fatigue report, the mound trip, the
// bullpen grids, the warm-ups and the pitching change, for the side whose
// bullpen is open. Reports and remarks draw from the display's source; the
// changes go through the engine's one way into and out of a game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/dialogs/common.h"

namespace halvar::game::dialogs {

// --- the window's head ---
// "appears ", "seems " or "looks ", drawn from the display source.
std::string FatigueVerb();
// How tired `margin` (pitches less the day's estimate, after the noise)
// sounds; draws from the display source. -12 and -11 read as "okay".
std::string FatiguePhrase(int margin, int pitches, int estimate, const std::string& verb);
// "<last name> <phrase>", "No Pitcher" without one; the noise drawn too.
std::string FatigueReport(int side);
// The report shows between half-innings for the fielding side, and always
// for a person's side at bat.
bool FatigueReportShown(int side);
std::string MoundTripCaption(int side);
bool MoundTripEnabled(int side);
std::string GameDateText();

// --- the mound trip ---
// One warm-up step of both bullpens, as the time of a trip gives it.
void TripWarmUpStep();
// The words of a trip to `pitcher` of `side`; draws from the display source.
std::string MoundTripReport(int side, int pitcher);
struct Trip {
  Change change;
  std::string report;  // made: the report, shown with itself as the title
};
// The trip of the fielding side's manager; `turnLightRed` in a head-to-head
// game while the opponent has the turn.
Trip MakeMoundTrip(bool turnLightRed = false);

// --- the bullpen grids ---
struct BullpenRow {
  int player = 0;
  double key = 0;  // the earned run average shown
  std::array<std::string, 24> cells{};
};
// The grids' headings (grid 1 left-handed, 2 right-handed).
std::array<std::string, 24> BullpenHeadings(int grid);
// The grids' column widths in twips: EPC 460, the name 1850, the counts 350,
// the rates 550 to 600, "  Warm" 900, the dates 520, "Next Start" 1500.
std::array<int, 24> BullpenColumnTwips();
// Hand group 1 (left) or 2 (right) of `side`, lowest earned run average
// first; rows grow with the roster.
std::vector<BullpenRow> BullpenRows(int side, int group, bool starters);
// The pitcher a bullpen grid may list (the selection's tests in their order).
bool BullpenCandidate(int side, int player, bool starters);

// --- warm-ups ---
// Steps a pitcher needs: 2, 3 for a pitcher who mostly starts, 4 for one who
// nearly always does.
int WarmUpNeeded(int side, int player);
// A double-click in the warm column: start him warming or sit him down.
Change WarmUpCommand(int side, int player, const Person& person);
// "Sit All" after its question: the side's bullpen stops throwing.
Change SitAll(int side, const Person& person);

// --- the pitching change ---
// A double-click on a name: the checks in their order, the questions, the
// new pitcher's batting spot (the double-switch box through `person`), the
// entry, and its notice. The engine's entry writes the box order and the log.
Change ChangePitcher(int side, int player, const Person& person);

}  // namespace halvar::game::dialogs
