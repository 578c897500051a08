// Right-handed real lines as the real totals less the left-handed lines, field by field.
#include "formulas/splits.h"

#include <limits>

#include "formulas/state.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::formulas {

namespace {

using records::BattingLine;
using records::BattingLineView;
using records::ConstBattingLineView;
namespace bl = records::batting_line;

template <class T>
bool Fits(long value) {
  return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max();
}

// right (f) = total (f) - left (f). A difference the field cannot hold is
// refused, and so is a negative count in a 16-bit field: a left-handed line
// above the real total is bad data, and a negative count would poison every
// chance computed from the line.
template <class T>
void Remainder(BattingLineView right, ConstBattingLineView total, ConstBattingLineView left,
               records::LineAt<BattingLine, T> field) {
  long difference = long{total.Get(field)} - long{left.Get(field)};
  if (difference >= 0 && Fits<T>(difference)) right.Set(field, static_cast<T>(difference));
}

// The sacrifice counts: a total below left + right is raised to that sum
// first, so an existing right-handed count survives.
void SacrificeRemainder(BattingLineView right, BattingLineView total, ConstBattingLineView left,
                        records::LineAt<BattingLine, std::uint8_t> field) {
  long both = long{left.Get(field)} + long{right.Get(field)};
  if (long{total.Get(field)} < both && Fits<std::uint8_t>(both)) total.Set(field, static_cast<std::uint8_t>(both));
  Remainder(right, total, left, field);
}

}  // namespace

void DeriveRealRightHandedLines(records::PlayerRecord* player) {
  FormulaState& f = Formulas();
  f.SideIndex = 2;
  if (!player) return;
  const std::size_t source = static_cast<std::size_t>(records::stat_set::kReal);
  const std::size_t target = source + 3 * static_cast<std::size_t>(f.SideIndex - 1);

  BattingLineView right = player->Batting(target);
  ConstBattingLineView left = player->Batting(source);
  BattingLineView total = player->RealBattingTotals();
  Remainder(right, total, left, bl::AtBats);
  Remainder(right, total, left, bl::Hits);
  Remainder(right, total, left, bl::Doubles);
  Remainder(right, total, left, bl::Triples);
  Remainder(right, total, left, bl::HomeRuns);
  SacrificeRemainder(right, total, left, bl::SacrificeHits);
  SacrificeRemainder(right, total, left, bl::SacrificeFlies);
  Remainder(right, total, left, bl::Strikeouts);
  Remainder(right, total, left, bl::Walks);
  Remainder(right, total, left, bl::RunsBattedIn);
  Remainder(right, total, left, bl::HitByPitch);
  Remainder(right, total, left, bl::IntentionalWalks);

  BattingLineView rightAgainst = player->PitchingAllowed(target);
  ConstBattingLineView leftAgainst = player->PitchingAllowed(source);
  ConstBattingLineView totalAgainst = player->RealPitchingTotals();
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::AtBats);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::Hits);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::Doubles);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::Triples);
  // With no real home runs allowed the right-handed count is left alone.
  if (totalAgainst.Get(bl::HomeRuns) > 0) Remainder(rightAgainst, totalAgainst, leftAgainst, bl::HomeRuns);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::SacrificeHits);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::SacrificeFlies);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::Strikeouts);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::Walks);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::RunsBattedIn);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::HitByPitch);
  Remainder(rightAgainst, totalAgainst, leftAgainst, bl::IntentionalWalks);
}

}  // namespace halvar::formulas
