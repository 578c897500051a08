// Usage targets at 100 and 110 per cent of the real season.
#include "league/ratings/usage_allowances.h"

#include <algorithm>
#include <cmath>

#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::league {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;

namespace {

// The nearest whole number of the product, held within 0 to `most`: a target
// beyond its field is the most the field can say, never a wrapped value.
double Near(double real, int percent, double most) {
  const double v = percent == 100 ? real : platform::RoundHalfEven(real * 1.1);
  return std::clamp(v, 0.0, most);
}

void SetTeamUsage(int slotNumber, int percent) {
  if (slotNumber < 0 || slotNumber >= kPlayerSlots) return;
  auto& slot = TeamLoader().GamePlayers[static_cast<std::size_t>(slotNumber)];
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    records::PlayerRecord& p = slot[static_cast<std::size_t>(k)];
    const UsageTargets u = UsageTargetsFor(p, percent);
    p.Set(player::AtBatsTarget, u.AtBats);
    p.Set(player::InningsTarget, u.Innings);
    p.Set(player::GamesTarget, u.Games);
    p.Set(player::GamesStartedTarget, u.GamesStarted);
  }
}

}  // namespace

UsageTargets UsageTargetsFor(const records::PlayerRecord& p, int percent) {
  const auto real = p.Pitching(records::stat_set::kReal);
  const double innings = platform::Int(real.Get(pl::OutsPitched) / 3.0);
  UsageTargets u;
  u.AtBats = static_cast<std::int16_t>(Near(p.RealBattingTotals().Get(bl::AtBats), percent, 32767));
  u.Innings = static_cast<std::int16_t>(Near(innings, percent, 32767));
  u.Games = static_cast<std::uint8_t>(Near(real.Get(pl::Games), percent, 255));
  u.GamesStarted = static_cast<std::uint8_t>(Near(real.Get(pl::GamesStarted), percent, 255));
  return u;
}

void SetPlayerUsage100(int slot) { SetTeamUsage(slot, 100); }
void SetPlayerUsage110(int slot) { SetTeamUsage(slot, 110); }

}  // namespace halvar::league
