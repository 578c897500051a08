// The ballpark information window's texts: the park of the game as the park
// table describes it, and its statistical impact in a chosen season.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace halvar::season {

inline constexpr std::array<const char*, 5> kFoulTerritoryItems = {"Very Small", "Small", "Average", "Large",
                                                                   "Very Large"};
inline constexpr std::array<const char*, 6> kClimateItems = {"None", "Very Dry", "Dry", "Average", "Wet", "Very Wet"};
inline constexpr std::array<const char*, 6> kWindClimateItems = {"None", "Very Windy", "Windy", "Average", "Calm",
                                                                 "Very Calm"};
inline constexpr std::array<const char*, 2> kSurfaceItems = {"Grass", "Turf"};
inline constexpr std::array<const char*, 3> kRoofItems = {"Open", "Dome", "Retract"};
inline constexpr std::array<const char*, 5> kFencePointNames = {"LF", "LCF", "CF", "RCF", "RF"};
inline constexpr int kFirstListedSeason = 1876;
inline constexpr int kLastListedSeason = 2050;

// A park's effect in one season, each factor as its byte less 100 ("0" neutral,
// "-8" lowers the outcome by 8 per cent). Hands: 0 left-handed, 1 right-handed batters.
struct ParkFactorTexts {
  std::string infieldErrors;
  std::array<std::string, 2> hits, doubles, triples, homeRuns;
};

struct BallparkInfo {
  std::string name, city, capacity, firstYear, lastYear;
  std::array<std::string, 5> fenceDistance, fenceHeight;  // LF, LCF, CF, RCF, RF
  std::array<std::string, 8> averageTemperature;          // March to October
  // The index of each list's shown item.
  int foulTerritory = 2, surface = 0, precipitation = 3, wind = 3, roof = 0;
  std::string statisticsCaption;  // "<name> Statistical Impact"
  int season = kFirstListedSeason;  // the season list's choice: the home club's, or 1876 outside the list
  ParkFactorTexts factors;
};

// The window's activation for park `ParkIndex` of the game: park 1 is made
// neutral for the home season and a roof type past the list is made "Open",
// in the park table in memory only.
BallparkInfo MakeBallparkInfo();

// The season list's choice: the factors of `season` for park `park`; none for
// a park or season outside the table.
std::optional<ParkFactorTexts> ParkFactorsIn(int park, int season);

// The game screen's "Park Layout" command, before the park layout editor
// opens on the game's park picture. Refused (a beep) while the preferences
// show the alternate picture, while the screen stays busy (a head-to-head
// game keeps it so) or when the game has no park picture. The current play's
// lines are emptied unless the alternate picture refused it.
struct ParkLayoutEdit {
  bool open = false;
  int layoutIndex = 0;  // the picture's park layout entry, the last of its name; 0 when none
};
ParkLayoutEdit StartParkLayoutEdit(bool screenStaysBusy);

// Once the editor has closed: the game's park layout set again, and the park
// picture the game shows checked ("Camden.JPG" for a missing or near-empty one).
void FinishParkLayoutEdit();

}  // namespace halvar::season
