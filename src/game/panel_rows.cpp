/*
 * Builds the headers and fixed-width rows of the lineup, bench, bullpen and mound-pitcher panels,
 * and decides who may enter the bench and bullpen lists and in what order. Columns rest on two
 * helpers: RightAligned keeps the right end of a text, PaddedTo the left. A list's header and row
 * functions are pairs whose column ends must agree, so a width changed in one must change in the
 * other. No state is kept between calls.
 */
#include "game/panel_rows.h"

#include <cmath>
#include <utility>

#include "platform/basic.h"

namespace halvar::game {

std::string CountField(std::int64_t value) {
  const std::string text = (value < 0 ? "" : " ") + std::to_string(value);
  return RightAligned(text, 3);
}

std::string RightAligned(std::string_view text, std::size_t width) {
  // Putting `width` blanks in front makes the string at least that long, so the subtraction below
  // cannot wrap. Overlong text loses its left end: 1234 from CountField arrives as " 1234" and
  // leaves as "234".
  std::string padded(width, ' ');
  padded += text;
  return padded.substr(padded.size() - width);
}

std::string PaddedTo(std::string_view text, std::size_t width) {
  std::string out(text.substr(0, width));
  out.resize(width, ' ');
  return out;
}

std::string PlayoffAverageText(std::int64_t hits, std::int64_t atBats) {
  const double average = atBats > 0 ? static_cast<double>(hits) / static_cast<double>(atBats) : 0;
  const auto thousandths = static_cast<int>(platform::RoundHalfEven(average * 1000));
  // Has to precede the zero padding, where a fourth digit would make the unsigned 3 -
  // digits.size() wrap. 1 for 50 gives 20 and so " .020"; no at-bats gives " .000".
  if (thousandths >= 1000) return "1.000";
  std::string digits = std::to_string(thousandths);
  return " ." + std::string(3 - digits.size(), '0') + digits;
}

std::string LineupRowStart(int slot, char bats, bool playingHurt, std::string_view lastName,
                           std::string_view position) {
  std::string row = " " + std::to_string(slot) + " " + bats + " ";
  if (playingHurt) row += "i-";
  // The name is trimmed but not padded, so the length varies and LineupRow evens it out. With a
  // one-digit slot, a nine-letter name makes 17 characters, or 19 with the injury mark.
  row += platform::Trim(lastName.substr(0, 9));
  row += " ";
  row += PaddedTo(position.substr(0, 2), 2);
  return row;
}

std::string_view LineupColumnsCaption(int type) {
  static constexpr std::string_view kCaptions[kLineupColumnSets] = {"Real Stats", "Replay Stats", "Real Averages",
                                                                   "Real Vs Opp Pitch Side", "Game Stats"};
  return type >= 0 && type < kLineupColumnSets ? kCaptions[type] : "";
}

namespace {

constexpr const char* kCountTitles = "  AB HR RBI   Avg SB";
constexpr const char* kAverageTitles = "Avg    OB  Slug   OPS";
constexpr const char* kGameTitles = " AB  R  H RBI   Avg";
constexpr std::size_t kCityWidth = 15;
// Where the figures begin in each column set, chosen with the titles above. Headers put titles
// after 18 characters, yet average rows start at 16 because a five-character average then ends at
// 21, just where "Avg" does.
constexpr std::size_t kCountStart = 18;
constexpr std::size_t kAverageStart = 16;
constexpr std::size_t kGameStart = 17;

// On-base plus slugging: the two texts' values added, "#.000" in five.
std::string OnBasePlusSlugging(std::string_view onBase, std::string_view slugging) {
  // Adding the two texts, not raw totals, keeps the sum in step with the columns LineupRow prints
  // beside it.
  return RightAligned(platform::Format(platform::Val(onBase) + platform::Val(slugging), "#.000"), 5);
}

}  // namespace

std::string LineupHeader(std::string_view city, int type) {
  std::string header = "   " + PaddedTo(city, kCityWidth);
  switch (static_cast<LineupColumns>(type)) {
    case LineupColumns::RealStats:
    case LineupColumns::ReplayStats: return header + kCountTitles;
    case LineupColumns::RealAverages:
    case LineupColumns::RealVsOppPitchSide: return header + kAverageTitles;
    case LineupColumns::GameStats: return header + kGameTitles;
  }
  return header;
}

std::string LineupRow(std::string_view start, int type, const LineupFigures& f) {
  switch (static_cast<LineupColumns>(type)) {
    case LineupColumns::RealStats:
    case LineupColumns::ReplayStats:
      return PaddedTo(start, kCountStart) + " " + CountField(f.atBats) + CountField(f.homeRuns) + " " +
             CountField(f.runsBattedIn) + " " + f.average + CountField(f.steals);
    case LineupColumns::RealAverages:
    case LineupColumns::RealVsOppPitchSide:
      return PaddedTo(start, kAverageStart) + f.average + " " + f.onBase + " " + f.slugging + " " +
             OnBasePlusSlugging(f.onBase, f.slugging);
    case LineupColumns::GameStats:
      return PaddedTo(start, kGameStart) + " " + CountField(f.atBats) + CountField(f.runs) + CountField(f.hits) + " " +
             CountField(f.runsBattedIn) + " " + f.average;
  }
  return std::string(start);
}

std::string BenchHeader(std::string_view city) { return "   " + PaddedTo(city, kCityWidth) + "     OPS   vsL   vsR"; }

std::string PositionField(std::string_view abbreviation, int rating, bool hideReal) {
  if (abbreviation.empty()) return std::string(5, ' ');
  if (hideReal) return PaddedTo(abbreviation, 5);
  return PaddedTo(std::string(abbreviation) + "-" + std::to_string(rating), 5);
}

std::string BenchRow(std::string_view bats, std::string_view lastName, std::string_view positionField,
                     std::string_view onBase, std::string_view slugging, std::string_view averageVsLeft,
                     std::string_view averageVsRight) {
  return " " + PaddedTo(bats, 1) + " " + PaddedTo(lastName, 11) + " " + PaddedTo(positionField, 5) + " " +
         OnBasePlusSlugging(onBase, slugging) + RightAligned(averageVsLeft, 6) + RightAligned(averageVsRight, 6);
}

std::string BullpenHeader(std::string_view city, bool showEstimate) {
  return "   " + PaddedTo(city, kCityWidth) + (showEstimate ? " EPC" : "") + "  vsL  vsR   ERA";
}

std::string BullpenRow(std::string_view throws, std::string_view lastName, bool showEstimate, std::string_view estimate,
                       std::string_view opponentsVsLeft, std::string_view opponentsVsRight, double earnedRunAverage) {
  std::string row = " " + PaddedTo(throws, 1) + " " + PaddedTo(lastName, kCityWidth);
  if (showEstimate) row += RightAligned(estimate, 4);
  return row + RightAligned(opponentsVsLeft, 5) + RightAligned(opponentsVsRight, 5) +
         RightAligned(platform::Format(earnedRunAverage, "##0.00"), 6);
}

std::string PitcherRow(std::string_view lastName, int pitchesThrown, bool showEstimate, int estimatedPitchCount) {
  std::string row = " P " + platform::Trim(lastName) + "(" + std::to_string(pitchesThrown) + ")";
  // Padding also cuts: an eleven-letter name with 100 pitches makes 19 characters and loses its
  // closing parenthesis. Without the estimate the row keeps its full length.
  if (showEstimate) row = PaddedTo(row, 18) + " EPC-" + std::to_string(estimatedPitchCount);
  return row;
}

bool IsBenchCandidate(const BenchPlayer& p, int threshold, bool includePitchersAsHitters) {
  // Batting games must exceed pitching games by at least three, even when pitchers are included as
  // hitters: 30 pitched needs 33 batted.
  const bool available = !p.inLineup && p.onThisTeam && !p.currentPitcher && !p.appearedInGame && !p.outOfGame &&
                         !p.battersFacedToday && p.active && p.pitchesThrown == 0 &&
                         p.realPitchingGames + 2 < p.realBattingGames && p.gamesToday == 0;
  if (!available) return false;
  const bool hitter = p.positionGames > p.realPitchingGames || p.realPitchingGames == 0 ||
                      (includePitchersAsHitters && p.realPitchingGames > 0 && p.realBattingTotals);
  if (!hitter) return false;
  // The extra one lets a player with a run but no at-bats pass threshold 0. The strict comparison
  // lets PickWithRisingThreshold thin the list as its threshold rises.
  const int weight = p.realAtBats + (p.realRuns >= 1 ? 1 : 0);
  return weight > threshold;
}

bool IsBullpenCandidate(const BullpenPlayer& p, int threshold) {
  const int reliefGames = p.realPitchingGames - p.realGamesStarted;
  constexpr int kStarterGames = 30;  // a pitcher with this many starts is no reliever
  // Starts must stay below nine tenths of all games, rounded down: of 20 games, 17 starts pass and
  // 18 fail. A single relief game fails too, since 0.9 rounds down to 0.
  return !p.inLineup && reliefGames != 0 && p.onThisTeam && !p.currentPitcher && !p.appearedInGame &&
         !p.outOfGame && !p.battersFacedToday && p.active && p.pitchesThrown == 0 && p.realPitchingGames != 0 &&
         p.realGamesStarted < kStarterGames && reliefGames > threshold &&
         std::floor(0.9 * p.realPitchingGames) > p.realGamesStarted;
}

void SortPanelRows(std::vector<KeyedRow>& rows) {
  // Every pair is compared both ways, as the lists always have: at most ten rows.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Starting at 0, not i + 1, is what makes this comparison sort ascending. The first pass
    // brings the largest key to the front, and each later pass inserts row i among the sorted rows
    // before it: 2 1 3 becomes 3 1 2, then 1 3 2, then 1 2 3. Equal keys may change places, so
    // another sort could order them differently.
    for (std::size_t j = 0; j < rows.size(); ++j) {
      if (rows[i].key < rows[j].key) std::swap(rows[i], rows[j]);
    }
  }
}

}  // namespace halvar::game
