// The inputs of the match-up value stages, with the guards that keep an empty
// era row or an unloaded player from dividing by zero.
#include "engine/finder/values_inputs.h"

#include <string>

#include "engine/finder/setup.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"

namespace halvar::engine::values {

namespace er = records::era;

namespace {

EraNorms NormsOfRow(const records::EraRecord& row) {
  return EraNorms{row.Get(er::Hits),     row.Get(er::Doubles), row.Get(er::Triples),    row.Get(er::HomeRuns),
                  row.Get(er::Walks),    row.Get(er::Strikeouts), row.Get(er::HitByPitch)};
}

// The cross-era averages per 1000 at bats, for a table that holds no season.
EraNorms CrossEraNorms() { return EraNorms{260, 42, 7, 23, 95, 130, 0}; }

const records::PlayerRecord& PlayerAt(int slot, int player) {
  auto& players = league::TeamLoader().GamePlayers;
  if (slot < 0 || slot >= static_cast<int>(players.size())) slot = 0;
  if (player < 0 || player >= league::kPlacesPerSlot) player = 0;
  return players[static_cast<std::size_t>(slot)][static_cast<std::size_t>(player)];
}

}  // namespace

const records::PlayerRecord& Batter() { return PlayerAt(TheGame().BattingSide, TheGame().CurrentBatter); }
const records::PlayerRecord& Pitcher() { return PlayerAt(TheGame().FieldingSide, TheGame().CurrentPitcher); }
const records::PlayerRecord& SidePlayer(int side, int player) { return PlayerAt(side, player); }

EraNorms EraNormsOf(int year, int league) {
  const records::EraRecord& row = MatchupEraRow(year, league);
  return row.Get(er::Hits) > 0 ? NormsOfRow(row) : CrossEraNorms();
}

int Coldness() {
  const int side = TheGame().FieldingSide;
  return side >= 1 && side <= kSides ? Finder().NewPitcherColdness[static_cast<std::size_t>(side)] : 0;
}

int ActiveGameEra() { return Finder().ActiveGameEra; }

EraNorms BatterEra() { return EraNormsOf(Finder().BatterYear, Finder().BatterLeague); }
EraNorms PitcherEra() { return EraNormsOf(Finder().PitcherYear, Finder().PitcherLeague); }
EraNorms GameEra() { return EraNormsOf(Finder().GameEraYear, Finder().GameEraLeague); }

double PerHit(double outcome, double hits, double crossEraShare) {
  return hits > 0 ? outcome / hits : crossEraShare;
}

double HitByPitchRate(int year, const EraNorms& era) {
  if (era.HitByPitch > 0) return era.HitByPitch / 1000;
  return year >= 1980 ? 0.009 : 0.006;
}

records::ConstBattingLineView BattingVsHand(const records::PlayerRecord& p, int set, int hand) {
  return hand == 1 ? p.BattingVsLeft(set) : p.BattingVsRight(set);
}

records::ConstBattingLineView AllowedVsHand(const records::PlayerRecord& p, int set, int hand) {
  return hand == 1 ? p.PitchingAllowedVsLeft(set) : p.PitchingAllowedVsRight(set);
}

MatchupSamples Samples() {
  const FinderState& f = Finder();
  MatchupSamples s;
  s.BS = f.BatterSample < 1 ? 1 : f.BatterSample;
  s.PS = f.PitcherSample < 1 ? 1 : f.PitcherSample;
  s.PU = f.PitcherUse;
  // The era denominators are at least 1000 and the rates above 0 whatever
  // the table holds; a state never filled (a stage run on its own) gets the
  // season defaults rather than a division by zero.
  s.hb = f.BatterHbpRate > 0 ? f.BatterHbpRate : HitByPitchRate(f.BatterYear, BatterEra());
  s.hp = f.PitcherHbpRate > 0 ? f.PitcherHbpRate : HitByPitchRate(f.PitcherYear, PitcherEra());
  s.EB = f.BatterEraPlateAppearances >= 1 ? f.BatterEraPlateAppearances : BatterEra().Walks + 1000 + s.hb * 1000;
  s.EP = f.PitcherEraPlateAppearances >= 1 ? f.PitcherEraPlateAppearances : PitcherEra().Walks + 1000 + s.hp * 1000;
  return s;
}

namespace {
// True when `text` is `lead` followed by exactly `field`.
bool IsWindTowards(std::string_view text, std::string_view lead, std::string_view field) {
  return text.size() == lead.size() + field.size() && text.starts_with(lead) && text.ends_with(field);
}
}  // namespace

double WindHomeRunFactor(std::string_view direction, int speed) {
  static constexpr std::string_view kFields[] = {"LF", "LCF", "CF", "RCF", "RF"};
  for (std::string_view field : kFields) {
    if (IsWindTowards(direction, "Out to ", field)) return 1 + 0.01 * speed;
    if (IsWindTowards(direction, "In from ", field)) return 1 - 0.01 * speed;
  }
  return 1;
}

double GameWindHomeRunFactor() {
  const GameState& game = TheGame();
  return WindHomeRunFactor(game.WindDirection, game.WindSpeed);
}

}  // namespace halvar::engine::values
