// Special pitch and fastball speed of a slot player.
#include "league/loader/fastball.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "formulas/state.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/known_players.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
using records::PlayerRecord;

// The named-pitcher tables start as the program's own.
FastballState FreshState() {
  FastballState state;
  for (const auto& row : KnownSpecialPitches())
    state.SpecialPitchNames.push_back({std::string(row.key), std::string(row.pitch), row.fromYear});
  for (const auto& row : KnownHardThrowers()) state.HardThrowerSpeeds.push_back({std::string(row.key), row.speed});
  return state;
}

FastballState& State() {
  // Built on the first call, so the tables are ready for whichever caller comes first.
  static FastballState state = FreshState();
  return state;
}

// Keeps the letter case as stored. `SetSpecialPitch` compares this form directly, while
// `FastballSpeedFor` converts it to upper case first.
std::string NameKey(const PlayerRecord& p) {
  return platform::Trim(p.Get(player::LastName)) + "," + platform::Trim(p.Get(player::FirstName));
}

// How far the pitcher's rate is above his league's; a league rate of zero
// gives nothing to compare with and counts as level.
double RelativeExcess(double count, double n, double leaguePer1000) {
  if (leaguePer1000 <= 0) return 0;
  // 120 strikeouts in 600 at bats are 0.2; against a league rate of 150 per 1000 the result is
  // about 0.33, a third above the league.
  return (count / n) / (leaguePer1000 / 1000) - 1;
}

int BaseSpeed(int year) {
  if (year < 1930) return 84;
  if (year < 1950) return 85;
  if (year < 1960) return 86;
  if (year < 1970) return 87;
  if (year < 1990) return 89;
  if (year < 2000) return 90;
  return 91;
}

// Scales the league adjustment, so that a few innings move the speed only slightly from its base.
double InningsWeight(double ip) {
  if (ip <= 2) return 0.1;
  if (ip <= 5) return 0.3;
  if (ip <= 10) return 0.5;
  if (ip <= 20) return 0.7;
  if (ip <= 30) return 0.9;
  return 1;
}

int EraCap(int year) {
  if (year < 1920) return 90;
  if (year < 1930) return 91;
  if (year < 1940) return 92;
  if (year < 1950) return 93;
  if (year < 1960) return 94;
  if (year < 1970) return 95;
  return kMaxFastballSpeed;
}

}  // namespace

FastballState& Fastball() { return State(); }

void ResetFastball() { State() = FreshState(); }

int SpecialPitchCode(std::string_view name) {
  // Names must match exactly, in upper case. "SPLIT" and "SPLITTER" share one code.
  static constexpr std::array<std::pair<std::string_view, int>, 11> kCodes{{
      {"CHANGE", 101}, {"CURVE", 102}, {"KNUCKLE", 103}, {"SCREW", 104}, {"SLIDER", 105}, {"SPIT", 106},
      {"CUTTER", 107}, {"SPLIT", 108}, {"SPLITTER", 108}, {"SINKER", 109}, {"FORKBALL", 110},
  }};
  for (const auto& [pitch, code] : kCodes)
    if (pitch == name) return code;
  return kFastballCode;
}

int FastballSpeedFor(const PlayerRecord& p, const LeagueRates* rates, const std::vector<HardThrowerEntry>& hardThrowers) {
  const int year = p.Get(player::Year);
  const int league = p.Get(player::League);
  const double ip = p.Pitching(1).Get(pl::OutsPitched) / 3.0;
  const int games = p.Pitching(1).Get(pl::Games);
  // Innings per game, used below as the measure of workload. The added 1 avoids a division by zero
  // and lowers the figure a little: 60 innings in 69 games give 0.86.
  const double r = ip / (games + 1);
  const auto vsLeft = p.PitchingAllowed(1);
  const auto vsRight = p.PitchingAllowed(4);
  const double atBats = static_cast<double>(vsLeft.Get(bl::AtBats)) + vsRight.Get(bl::AtBats);

  // The steps from here on depend on their order, since each limit binds only what was worked out
  // before it.
  double s = BaseSpeed(year);
  if (rates && year >= 1876 && year <= 2100 && league >= 1 && league <= 3 && atBats > 1) {
    const double w = InningsWeight(ip);
    const double n = atBats + 1;
    const double k = static_cast<double>(vsLeft.Get(bl::Strikeouts)) + vsRight.Get(bl::Strikeouts);
    const double bb = static_cast<double>(vsLeft.Get(bl::Walks)) + vsRight.Get(bl::Walks);
    const double h = static_cast<double>(vsLeft.Get(bl::Hits)) + vsRight.Get(bl::Hits);
    // Strikeouts weigh twice as much as walks or hits. A pitcher a third above his league in
    // strikeouts, level otherwise and at full weight, gains 3.3: a base of 89 becomes 92.
    double adj = 10 * w * RelativeExcess(k, n, rates->strikeouts) + 5 * w * RelativeExcess(bb, n, rates->walks) +
                 5 * w * RelativeExcess(h, n, rates->hits);
    adj = std::clamp(adj, -10.0, 10.0);
    s = platform::RoundHalfEven(s + adj);
  }
  // Short seasons are capped, however high the rates: nobody under 10 innings goes on with more
  // than 94.
  if (ip < 10) s = std::min(s, 94.0);
  else if (ip < 20) s = std::min(s, 95.0);
  else if (ip < 30) s = std::min(s, 96.0);
  else if (ip < 40) s = std::min(s, 97.0);

  const std::string throws = p.Get(player::Throws);
  if (throws == "L") {
    if (r < 0.9) s -= 2;
    else if (r < 1.0) s -= 1;
  } else if (throws == "R") {
    if (r < 1.0) s += 2;
    else if (r < 1.1) s += 1;
  }

  // Read from the record, which is why `SetSpecialPitch` has to run first; a code left from before
  // would change the speed.
  const int pitch = p.Get(player::SpecialtyPitch);
  if (pitch >= 101) s -= 2;
  // Comes on top of the 2 already taken, so codes 101 and 103 cost 3 in all.
  if (pitch == 101 || pitch == 103) s -= 1;

  if (r < 1.0) s = std::min(s, 94.0);
  else if (r < 1.05) s = std::min(s, 95.0);
  if (r > 0.6 && s < 85) s = 85;
  // Applied before the list of hard throwers, so only a listed pitcher can end above 98.
  if (s > 98) s = 98;

  const std::string key = platform::UCase(NameKey(p));
  // A listed speed replaces everything worked out so far, but the era cap and age still apply: 100
  // in 1965 at age 34 becomes 95, then 92. With a repeated key the last entry counts.
  for (const auto& entry : hardThrowers)
    if (entry.key == key) s = entry.speed;

  s = std::min(s, static_cast<double>(EraCap(year)));

  const int age = p.Get(player::Age);
  // The deductions add up: 1 at age 30, 2 at 32, 3 at 34 and 4 from 36 on.
  for (int threshold : {30, 32, 34, 36})
    if (age >= threshold) s -= 1;
  if (age >= 40) s = std::min(s, 95.0);
  if (age >= 36) s = std::min(s, 96.0);

  s = std::clamp(s, static_cast<double>(kMinFastballSpeed), static_cast<double>(kMaxFastballSpeed));
  // Stands last so that a player without real pitching games gets the minimum even if he is
  // listed.
  if (games == 0) s = kMinFastballSpeed;
  return static_cast<int>(s);
}

void SetSpecialPitch(PlayerRecord& p) {
  FastballState& f = State();
  // Stays in force when the name is not listed or the season is before the entry's first year.
  f.PitchTypeName = "FAST";
  const std::string key = NameKey(p);
  for (const auto& entry : f.SpecialPitchNames) {
    if (entry.key != key) continue;
    if (entry.fromYear <= 0 || p.Get(player::Year) >= entry.fromYear) f.PitchTypeName = entry.pitch;
    // The first entry for a name decides, even when its year rules the pitch out; later entries
    // for him are not looked at.
    break;
  }
  p.Set(player::SpecialtyPitch, SpecialPitchCode(f.PitchTypeName));
}

void SetFastballSpeed(PlayerRecord& p) {
  const int year = p.Get(player::Year);
  const int league = p.Get(player::League);
  LeagueRates rates;
  const bool known = IsEraSeason(year, league);
  if (known) {
    const auto& row = League().era.At(year, league);
    rates.strikeouts = row.Get(records::era::Strikeouts);
    rates.walks = row.Get(records::era::Walks);
    rates.hits = row.Get(records::era::Hits);
  }
  FastballState& f = State();
  // Without an era row the null pointer skips the league comparison, and the speed starts from the
  // year's base alone.
  f.PitchSpeed = FastballSpeedFor(p, known ? &rates : nullptr, f.HardThrowerSpeeds);
  // The rating adjustment works its sample in the stat lines' shared at-bat
  // count and leaves it there, as the other formulas do.
  const double atBats =
      static_cast<double>(p.PitchingAllowed(1).Get(bl::AtBats)) + p.PitchingAllowed(4).Get(bl::AtBats);
  if (known && league >= 1 && league <= 3 && atBats > 1)
    formulas::Formulas().LineAtBats = static_cast<std::int32_t>(atBats + 1);
  p.Set(player::FastballSpeed, f.PitchSpeed);
}

namespace {
// Registers the reset under this name during static initialization.
const platform::StateResetRegistrar kStateReset{"fastball", &ResetFastball};
}  // namespace

}  // namespace halvar::league
