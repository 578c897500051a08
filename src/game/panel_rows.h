// The text of the side panels' rows: the fixed-width fields, the lineup and
// pitcher rows, and which players the bench and bullpen lists take.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::game {

inline constexpr int kPanelListRows = 10;

// A whole number right-aligned in three characters; above 999 only the last three digits.
std::string CountField(std::int64_t value);
// The last `width` characters of blanks followed by `text`.
std::string RightAligned(std::string_view text, std::size_t width);
// `text` padded with blanks or cut to `width`.
std::string PaddedTo(std::string_view text, std::size_t width);
// A playoff batting average: "1.000", " .000" or a blank, a point and three decimals.
std::string PlayoffAverageText(std::int64_t hits, std::int64_t atBats);

// The start of a lineup row: slot, bats, an injury mark, the last name and position.
std::string LineupRowStart(int slot, char bats, bool playingHurt, std::string_view lastName,
                           std::string_view position);
// The lineup list's column sets ("Lineup Display"), as `LineupDisplayType` stores them.
enum class LineupColumns { RealStats = 0, ReplayStats = 1, RealAverages = 2, RealVsOppPitchSide = 3, GameStats = 4 };
inline constexpr int kLineupColumnSets = 5;
// The menu caption of column set 0..4.
std::string_view LineupColumnsCaption(int type);

// The lineup list's header: three blanks, the city in 15 characters and the
// column titles of `type` (none for a type outside 0..4).
std::string LineupHeader(std::string_view city, int type);

// What a lineup row's columns show of the batter.
struct LineupFigures {
  std::int64_t atBats = 0, runs = 0, hits = 0, homeRuns = 0, runsBattedIn = 0, steals = 0;
  std::string average, onBase, slugging;  // the five-character texts of the stat line
};
// The row: the start padded and cut to its column set's width, then the
// columns (types 0, 1 and 4 counts and the average; 2 and 3 the average,
// on-base, slugging and their sum). A type outside 0..4 gives the start alone.
std::string LineupRow(std::string_view start, int type, const LineupFigures& figures);

// The bench list's header and rows: hand, the first eleven characters of the
// last name, the best position's field, on-base plus slugging and the
// averages against left- and right-handed pitchers.
std::string BenchHeader(std::string_view city);
// "SS-4" (the abbreviation, "-" and the rating) in five; the abbreviation
// alone while real statistics are hidden; five blanks for no position.
std::string PositionField(std::string_view abbreviation, int rating, bool hideReal);
std::string BenchRow(std::string_view bats, std::string_view lastName, std::string_view positionField,
                     std::string_view onBase, std::string_view slugging, std::string_view averageVsLeft,
                     std::string_view averageVsRight);

// The bullpen list's header and rows: hand, the last name in 15, the
// estimated pitch count when shown, the opponents' averages by batter hand
// and the earned run average.
std::string BullpenHeader(std::string_view city, bool showEstimate);
std::string BullpenRow(std::string_view throws, std::string_view lastName, bool showEstimate, std::string_view estimate,
                       std::string_view opponentsVsLeft, std::string_view opponentsVsRight, double earnedRunAverage);

// Row 10: the pitcher on the mound with his pitches; the estimate when the league shows it.
std::string PitcherRow(std::string_view lastName, int pitchesThrown, bool showEstimate, int estimatedPitchCount);

// What the bench and the bullpen tests both read of a player.
struct PanelCandidate {
  bool inLineup = false;
  bool onThisTeam = true;
  bool currentPitcher = false;
  bool appearedInGame = false;  // a box line already
  bool outOfGame = false;
  bool battersFacedToday = false;
  bool active = true;           // on the active roster
  int pitchesThrown = 0;
  int realPitchingGames = 0;
};

struct BenchPlayer : PanelCandidate {
  int realBattingGames = 0;
  int gamesToday = 0;
  int positionGames = 0;        // real games at catcher to right field
  bool realBattingTotals = false;
  int realAtBats = 0;
  int realRuns = 0;
};

struct BullpenPlayer : PanelCandidate {
  int realGamesStarted = 0;
};

// A bench candidate above threshold `threshold` (his at-bats, one more with a run).
bool IsBenchCandidate(const BenchPlayer& p, int threshold, bool includePitchersAsHitters);
bool IsBullpenCandidate(const BullpenPlayer& p, int threshold);

// The players that fill a list: the threshold rises by `step` while more than
// ten pass it. Returns the indices into `players` that passed the last round.
template <typename Player, typename Test>
std::vector<std::size_t> PickWithRisingThreshold(const std::vector<Player>& players, int step, Test passes) {
  for (int threshold = 0;; threshold += step) {
    std::vector<std::size_t> picked;
    for (std::size_t i = 0; i < players.size(); ++i) {
      if (passes(players[i], threshold)) picked.push_back(i);
    }
    if (picked.size() <= static_cast<std::size_t>(kPanelListRows)) return picked;
  }
}

struct KeyedRow {
  std::string key;  // bats or throws, last name, first name
  std::size_t player;
};
// Ascending by key, character codes one by one, equal keys in the lists' own exchange order.
void SortPanelRows(std::vector<KeyedRow>& rows);

}  // namespace halvar::game
