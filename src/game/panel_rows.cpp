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
  if (thousandths >= 1000) return "1.000";
  std::string digits = std::to_string(thousandths);
  return " ." + std::string(3 - digits.size(), '0') + digits;
}

std::string LineupRowStart(int slot, char bats, bool playingHurt, std::string_view lastName,
                           std::string_view position) {
  std::string row = " " + std::to_string(slot) + " " + bats + " ";
  if (playingHurt) row += "i-";
  row += platform::Trim(lastName.substr(0, 9));
  row += " ";
  row += PaddedTo(position.substr(0, 2), 2);
  return row;
}

std::string PitcherRow(std::string_view lastName, int pitchesThrown, bool showEstimate, int estimatedPitchCount) {
  std::string row = " P " + platform::Trim(lastName) + "(" + std::to_string(pitchesThrown) + ")";
  if (showEstimate) row = PaddedTo(row, 18) + " EPC-" + std::to_string(estimatedPitchCount);
  return row;
}

bool IsBenchCandidate(const BenchPlayer& p, int threshold, bool includePitchersAsHitters) {
  const bool available = !p.inLineup && p.onThisTeam && !p.currentPitcher && !p.appearedInGame && !p.outOfGame &&
                         !p.battersFacedToday && p.active && p.pitchesThrown == 0 &&
                         p.realPitchingGames + 2 < p.realBattingGames && p.gamesToday == 0;
  if (!available) return false;
  const bool hitter = p.positionGames > p.realPitchingGames || p.realPitchingGames == 0 ||
                      (includePitchersAsHitters && p.realPitchingGames > 0 && p.realBattingTotals);
  if (!hitter) return false;
  const int weight = p.realAtBats + (p.realRuns >= 1 ? 1 : 0);
  return weight > threshold;
}

bool IsBullpenCandidate(const BullpenPlayer& p, int threshold) {
  const int reliefGames = p.realPitchingGames - p.realGamesStarted;
  constexpr int kStarterGames = 30;  // a pitcher with this many starts is no reliever
  return !p.inLineup && reliefGames != 0 && p.onThisTeam && !p.currentPitcher && !p.appearedInGame &&
         !p.outOfGame && !p.battersFacedToday && p.active && p.pitchesThrown == 0 && p.realPitchingGames != 0 &&
         p.realGamesStarted < kStarterGames && reliefGames > threshold &&
         std::floor(0.9 * p.realPitchingGames) > p.realGamesStarted;
}

void SortPanelRows(std::vector<KeyedRow>& rows) {
  // Every pair is compared both ways, as the lists always have: at most ten rows.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    for (std::size_t j = 0; j < rows.size(); ++j) {
      if (rows[i].key < rows[j].key) std::swap(rows[i], rows[j]);
    }
  }
}

}  // namespace halvar::game
