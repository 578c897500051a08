/*
 * Moves the eight eligibility limits between the window's texts, a plain struct and the loaded
 * league rules, and tests players against them. The order PA, IP, age, year, minimum before
 * maximum, is shared by the texts, the box names and the rules field; changing it in one place
 * would mix up the limits. Texts are read and settled first, then stored.
 */
#include "draft/eligibility.h"

#include <cmath>

#include "draft/player_figures.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"

namespace halvar::draft {

namespace lr = records::league_rules;

namespace {

constexpr const char* kBoxNames[8] = {"Batter PA Min", "Batter PA Max", "Pitcher IP Min", "Pitcher IP Max",
                                      "Age Min",       "Age Max",       "Year Min",       "Year Max"};
constexpr int kAgeCap = 99;

// The minimum is settled before the maximum: 30 to 20 becomes 0 to 20, and 5 to -3 becomes 0 to 0.
void Settle(int& min, int& max) {
  if (min < 0 || max < min) min = 0;
  if (max < 0) max = 0;
}

}  // namespace

EligibilityRanges CurrentEligibility() {
  const auto& rules = league::League().rules.LeagueRules;
  EligibilityRanges r;
  int* fields[8] = {&r.PaMin, &r.PaMax, &r.IpMin, &r.IpMax, &r.AgeMin, &r.AgeMax, &r.YearMin, &r.YearMax};
  // The rules field counts from 1 and the pointer array from 0, hence `k - 1`.
  for (int k = 1; k <= 8; ++k) *fields[k - 1] = rules.Get(lr::DraftEligibility, static_cast<std::size_t>(k));
  return r;
}

EligibilityRanges ListEligibility() {
  auto& rules = league::League().rules.LeagueRules;
  constexpr std::size_t kAgeMax = 6;
  // Changes the loaded rules without writing the rules file.
  if (rules.Get(lr::DraftEligibility, kAgeMax) > kAgeCap) rules.Set(lr::DraftEligibility, kAgeMax, kAgeCap);
  return CurrentEligibility();
}

bool IsEligible(const records::PlayerRecord& p, const EligibilityRanges& r) {
  // Innings count for a man whose main position is pitcher; anyone else, including one with no
  // fielding games, is judged by plate appearances. Both ends of a range are allowed.
  if (MostFieldingGamesPosition(p) == 1) {
    const double ip = RealInnings(p);
    if (ip < r.IpMin || ip > r.IpMax) return false;
  } else {
    const int pa = RealPlateAppearances(p);
    if (pa < r.PaMin || pa > r.PaMax) return false;
  }
  const int age = p.Get(records::player::Age), year = p.Get(records::player::Year);
  return age >= r.AgeMin && age <= r.AgeMax && year >= r.YearMin && year <= r.YearMax;
}

EligibilityInput ReadEligibility(const std::array<std::string, 8>& texts) {
  EligibilityInput in;
  int values[8];
  for (int k = 0; k < 8; ++k) {
    const double v = std::nearbyint(platform::Val(texts[static_cast<std::size_t>(k)]));  // halves to even
    // Tested after rounding and before the cast, since casting a double that does not fit an int
    // is undefined: 32767.4 passes as 32767, while 32767.5 becomes 32768 and is refused.
    if (v < -32768 || v > 32767) {
      in.message = std::string(kBoxNames[k]) + " must lie from -32768 to 32767.";
      // The ranges still hold their defaults here, so a caller must look at the message before
      // using them.
      return in;
    }
    values[k] = static_cast<int>(v);
  }
  auto& r = in.ranges;
  r = {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
  Settle(r.YearMin, r.YearMax);
  Settle(r.AgeMin, r.AgeMax);
  Settle(r.PaMin, r.PaMax);
  Settle(r.IpMin, r.IpMax);
  return in;
}

// Stores the values as given, so they should come settled from `ReadEligibility`.
bool StoreEligibility(const EligibilityRanges& r) {
  auto& rules = league::League().rules.LeagueRules;
  const int values[8] = {r.PaMin, r.PaMax, r.IpMin, r.IpMax, r.AgeMin, r.AgeMax, r.YearMin, r.YearMax};
  for (int k = 1; k <= 8; ++k) rules.Set(lr::DraftEligibility, static_cast<std::size_t>(k), values[k - 1]);
  return league::SaveLeagueRules();
}

std::array<std::string, 8> EligibilityTexts() {
  const auto& rules = league::League().rules.LeagueRules;
  std::array<std::string, 8> t;
  for (int k = 1; k <= 8; ++k)
    t[static_cast<std::size_t>(k - 1)] = std::to_string(rules.Get(lr::DraftEligibility, static_cast<std::size_t>(k)));
  return t;
}

}  // namespace halvar::draft
