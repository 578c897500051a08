// Figures that follow from a single statistic line.
#include "records/stat_lines.h"

#include <cstdlib>

namespace halvar::records {

// Derives totals, rates and text from one statistic line or out count, storing nothing. Hits
// counts every kind of hit once, so a double adds only 1 more, a triple 2 and a home run 3: 4 hits
// with one double and one home run give 8 bases.
int TotalBases(ConstBattingLineView line) {
  namespace b = batting_line;
  return line.Get(b::Hits) + line.Get(b::Doubles) + 2 * line.Get(b::Triples) + 3 * line.Get(b::HomeRuns);
}

int PlateAppearances(ConstBattingLineView line) {
  namespace b = batting_line;
  return line.Get(b::AtBats) + line.Get(b::Walks) + line.Get(b::HitByPitch) + line.Get(b::SacrificeHits) +
         line.Get(b::SacrificeFlies);
}

double OnBaseAverage(ConstBattingLineView line) {
  namespace b = batting_line;
  const int onBase = line.Get(b::Hits) + line.Get(b::Walks) + line.Get(b::HitByPitch);
  const int chances = line.Get(b::AtBats) + line.Get(b::Walks) + line.Get(b::HitByPitch) + line.Get(b::SacrificeFlies);
  // Guards the empty line, where 0.0 / 0 would give NaN.
  return chances == 0 ? 0.0 : static_cast<double>(onBase) / chances;
}

int BlownSaves(ConstPitchingLineView line) {
  return line.Get(pitching_line::SaveOpportunities) - line.Get(pitching_line::Saves);
}

std::optional<double> EarnedRunAverage(ConstPitchingLineView line) {
  const int outs = line.Get(pitching_line::OutsPitched);
  // Zero outs would divide by zero; a negative count yields no value either.
  if (outs <= 0) return std::nullopt;
  return line.Get(pitching_line::EarnedRuns) * 9.0 / (outs / 3.0);
}

std::string InningsText(int outs) {
  // The sign is split off first because -2 / 3 is 0 and would lose it: -2 outs gives "-0.2".
  const int magnitude = std::abs(outs);
  std::string text = outs < 0 ? "-" : "";
  text += std::to_string(magnitude / 3);
  text += '.';
  text += static_cast<char>('0' + magnitude % 3);
  return text;
}

int Chances(ConstFieldingLineView line) {
  namespace f = fielding_line;
  return line.Get(f::Putouts) + line.Get(f::Assists) + line.Get(f::Errors);
}

}  // namespace halvar::records
