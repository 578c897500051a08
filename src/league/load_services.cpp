// Services of other modules that the team load calls, each with the least
// behaviour the load relies on until its owner builds it in full: the default
// logo, the historic team code, the power ratings, the split estimate and the
// correction lookup.
#include <cmath>

#include "league/league_state.h"
#include "league/load_correction_data.h"
#include "league/team_load_stages.h"
#include "league/team_slots.h"
#include "league/team_tables.h"
#include "platform/basic.h"
#include "records/stat_lines.h"

namespace halvar::league {

namespace {
namespace player = records::player;
namespace team = records::team;
using records::PlayerRecord;

PlayerRecord* SlotPlayer() {
  TeamLoaderState& s = TeamLoader();
  if (s.TeamSlot < 0 || s.TeamSlot >= kPlayerSlots || s.PlayerIndex < 0 || s.PlayerIndex >= kPlacesPerSlot)
    return nullptr;
  return &s.GamePlayers[static_cast<std::size_t>(s.TeamSlot)][static_cast<std::size_t>(s.PlayerIndex)];
}

// Splits `total` into the line against left-handers (share `left`) and the rest.
template <class T>
void SplitField(records::BattingLineView vsLeft, records::BattingLineView vsRight, records::ConstBattingLineView total,
                std::size_t offset, double left) {
  const records::LineAt<records::BattingLine, T> field{offset};
  const double whole = total.Get(field);
  const double l = platform::Int(whole * left + 0.5);
  vsLeft.Set(field, static_cast<T>(l));
  vsRight.Set(field, static_cast<T>(whole - l));
}

void SplitLine(records::BattingLineView vsLeft, records::BattingLineView vsRight, records::ConstBattingLineView total,
               double left) {
  for (const auto& f : records::batting_line::kLayout) {
    if (f.kind == records::Kind::Integer) SplitField<std::int16_t>(vsLeft, vsRight, total, f.offset, left);
    else SplitField<std::uint8_t>(vsLeft, vsRight, total, f.offset, left);
  }
}

}  // namespace

// The logo table's own procedure; `GetHistoricTeamCode` stands with the tables (team_tables.cpp).
void SetDefaultTeamLogo() { SetTeamLogoName(); }

void ValidatePlayerRatings() {
  TeamLoaderState& s = TeamLoader();
  PlayerRecord* p = nullptr;
  if (s.RatingsTarget == "PLAYER") {
    p = SlotPlayer();
  } else if (s.RatingsTarget == "DATA") {
    auto& table = League().rules.DatabasePlayers;
    if (s.PlayerIndex >= 1 && s.PlayerIndex <= League().rules.DatabasePlayerCount &&
        static_cast<std::size_t>(s.PlayerIndex) < table.size())
      p = &table[static_cast<std::size_t>(s.PlayerIndex)];
  }
  if (!p) return;
  int year = p->Get(player::Year);
  int league = p->Get(player::League);
  if (year <= 0 || year > 2050 || league <= 0 || league > 2) {
    year = 2000;
    league = 1;
  }
  s.ItemIndex = 1;
  // A season the era table does not hold (before 1876) leaves the ratings alone.
  SetPowerRatings(*p, EraSlugging(year, league));
}

void EstimatePlayerSplits() {
  PlayerRecord* p = SlotPlayer();
  if (!p) return;
  // Share of the real line taken against left-handers, by the player's hand.
  const std::string bats = p->Get(player::Bats);
  const double batting = bats == "L" ? 0.24 : bats == "R" ? 0.31 : 0.29;
  const double pitching = p->Get(player::Throws) == "L" ? 0.24 : 0.31;
  SplitLine(p->Batting(1), p->Batting(4), p->RealBattingTotals(), batting);
  SplitLine(p->PitchingAllowed(1), p->PitchingAllowed(4), p->RealPitchingTotals(), pitching);
}

void LookupPlayerCorrectionValue() {
  TeamLoaderState& s = TeamLoader();
  s.CorrectionLookupResult = 0;
  for (const auto& entry : kPlayerCorrectionValues) {
    if (entry.name == s.CorrectionLookupName && entry.key == s.CorrectionLookupKey) s.CorrectionLookupResult = entry.value;
  }
}

}  // namespace halvar::league
