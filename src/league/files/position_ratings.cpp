// Position range ratings and fielding values from a player's ratings, his real
// fielding lines and his season's league error level.
#include "league/files/team_slots.h"
#include "league/files/position_ratings.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <unordered_map>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/kept_check.h"
#include "records/era_record.h"
#include "records/team_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {

// The typical fielding average of each position, and the step by which a few
// games' worth of chances may lift the cap above it.
constexpr std::array<double, kPositions + 1> kBaseAverage = {0, 0.951, 0.992, 0.993, 0.984, 0.952,
                                                             0.973, 0.985, 0.989, 0.984};
constexpr std::array<double, kPositions + 1> kSmallSampleStep = {0, 0.021, 0.005, 0.005, 0.011, 0.021,
                                                                 0.015, 0.005, 0.005, 0.005};
constexpr double kLowestFieldingValue = 0.751;
constexpr int kStandInSeason = 2013;

std::int32_t Rounded(double value) { return static_cast<std::int32_t>(platform::RoundHalfEven(value)); }

// A range estimated from a neighbouring position for a position never played.
std::int32_t EstimatedRange(int p, const std::array<int, kPositions + 1>& r) {
  auto fromFirst = [](std::initializer_list<std::pair<int, double>> options) -> std::int32_t {
    for (auto [rating, factor] : options) {
      if (rating > 0) return Rounded(rating * factor);
    }
    return 0;
  };
  const bool infielder = r[4] + r[6] >= 1;
  switch (p) {
    case 3: return (r[4] >= 2 || r[6] >= 2) ? 1 : 0;
    case 4: return fromFirst({{r[6], 0.35}, {r[5], 0.25}});
    case 5: return fromFirst({{r[6], 0.3}, {r[4], 0.3}});
    case 6: return fromFirst({{r[4], 0.35}, {r[5], 0.3}});
    case 7: return r[8] > 0 || r[9] > 0 ? fromFirst({{r[8], 0.5}, {r[9], 0.5}}) : (infielder ? 1 : 0);
    case 8: return r[7] > 0 || r[9] > 0 ? fromFirst({{r[7], 0.25}, {r[9], 0.25}}) : (infielder ? 1 : 0);
    case 9: return r[8] > 0 || r[7] > 0 ? fromFirst({{r[8], 0.5}, {r[7], 0.5}}) : (infielder ? 1 : 0);
    default: return 0;
  }
}

// The best outfielder's range carried to another outfield position.
std::int32_t CarriedOutfieldRange(int p, int bestPos, int bestRange) {
  int v = bestRange;
  if (bestPos == 8 && (p == 7 || p == 9)) v -= 1;
  if (bestPos == 7 || bestPos == 9) {
    if (p == 8) v -= 4;
    if (p == 7 || p == 9) v -= 2;
  }
  return std::max(v, 1);
}

double PositionPenalty(int p, const std::array<int, kPositions + 1>& g) {
  const bool noMiddle = g[4] == 0 && g[5] == 0 && g[6] == 0;
  const bool noInfield = g[3] == 0 && noMiddle;
  double penalty = 0;
  switch (p) {
    case 2:
      if (g[2] == 0) penalty += 0.051;
      break;
    case 3:
      if (noInfield) penalty += 0.025;
      break;
    case 4:
    case 5:
    case 6:
      if (noMiddle && g[3] <= 3) penalty += 0.025;
      if (p == 5 && noMiddle) penalty += 0.015;
      if (p == 6 && g[4] == 0 && g[6] == 0) penalty += 0.025;
      if (p == 4 && g[4] == 0 && g[6] == 0) penalty += 0.015;
      break;
    case 7:
    case 8:
    case 9:
      if (g[7] == 0 && g[8] == 0 && g[9] == 0) {
        penalty += 0.025;
        if (noInfield) penalty += 0.025;
      }
      break;
    default:
      break;
  }
  return penalty;
}

// The highest value a small sample of games allows.
double Cap(int p, int games, double seasonExpectation) {
  const double step = kSmallSampleStep[p];
  if (games == 1) return seasonExpectation - 1.5 * step;
  if (games >= 2 && games <= 9) return seasonExpectation - step + (games - 2) / 8.0 * step;
  if (games >= 10 && games <= 20) return seasonExpectation + games / 30.0 * 1.5 * step;
  if (games >= 21 && games <= 30) return 0.991;
  return 1;
}

}  // namespace

PositionRatingState& PositionRatings() {
  static PositionRatingState state;
  return state;
}

void ResetPositionRatings() { PositionRatings() = PositionRatingState{}; }

double LeagueErrorsForSeason(int year) {
  if (year < records::era::kFirstYear || year > 2050) year = kStandInSeason;
  return League().era.At(year, 1).Get(records::era::Errors);
}

PositionRatingResult ComputePositionRatings(const PositionRatingInput& in, double leagueErrors,
                                            bool outfieldersOutOfPosition, int fieldingPosition) {
  const auto& r = in.range;
  const auto& g = in.games;
  PositionRatingResult out;

  // 1. The best outfield range (ties keep the lower position).
  int bestPos = 0, best = 0;
  for (int p = 7; p <= 9; ++p) {
    if (r[p] > best) {
      bestPos = p;
      best = r[p];
    }
  }
  const bool anyOutfieldRange = r[7] > 0 || r[8] > 0 || r[9] > 0;

  // Outfield totals of the real lines, for positions never played.
  int outfieldChances = 0, outfieldPlays = 0;
  for (int p = 7; p <= 9; ++p) {
    outfieldChances += in.errors[p] + in.putouts[p] + in.assists[p];
    outfieldPlays += in.putouts[p] + in.assists[p];
  }
  const double outfieldAverage = static_cast<double>(outfieldPlays) / std::max(outfieldChances, 1);

  for (int p = 1; p <= kPositions; ++p) {
    // 2. Range, estimated where he never played.
    out.range[p] = r[p];
    if (g[p] == 0) out.range[p] = EstimatedRange(p, r);
    if (r[p] == 0 && p != fieldingPosition && outfieldersOutOfPosition && p >= 7 && bestPos >= 7 && anyOutfieldRange) {
      out.range[p] = CarriedOutfieldRange(p, bestPos, r[bestPos]);
    }

    // 3. The average expected of him, lowered by his league's error level.
    double expected = kBaseAverage[p];
    if (leagueErrors >= 20) expected *= 1 - (leagueErrors - 20) * 0.001;
    const double seasonExpectation = expected;
    expected *= 0.97;
    if (g[p] == 0) expected *= 0.99;
    expected -= PositionPenalty(p, g);
    const double cap = Cap(p, g[p], seasonExpectation);

    // 4. His own average, held between the expectation and the cap.
    const int plays = in.putouts[p] + in.assists[p];
    double value = static_cast<double>(plays) / std::max(plays + in.errors[p], 5);
    if (p >= 7 && outfieldersOutOfPosition && g[p] == 0) value = outfieldAverage * (p == 8 ? 0.96 : 0.98);
    if (g[p] < 10 && value < expected) value = expected;
    if (expected * 0.9 > value && g[p] < 50) value = expected * 0.9;
    if (expected * 0.8 > value && g[p] < 150) value = expected * 0.8;
    if (value < kLowestFieldingValue) value = kLowestFieldingValue;
    if (value > cap) value = cap;
    if (value > 1) value = 1;
    out.fielding[p] = value;
  }

  // 5. An outfielder who played the outfield covers all of it from his best position.
  if (bestPos > 0 && outfieldersOutOfPosition && g[7] + g[8] + g[9] >= 1) {
    for (int p = 7; p <= 9; ++p) out.range[p] = CarriedOutfieldRange(p, bestPos, r[bestPos]);
    for (int p = 7; p <= 9; ++p) out.range[p] = std::max(out.range[p], static_cast<std::int32_t>(r[p]));
  }
  return out;
}

PositionRatingInput PositionRatingInputOf(const records::PlayerRecord& player) {
  namespace fl = records::fielding_line;
  PositionRatingInput in;
  in.year = player.Get(records::player::Year);
  for (int p = 1; p <= kPositions; ++p) {
    in.range[p] = player.Get(records::player::RangeRating, p);
    const auto line = player.Fielding(p, records::stat_set::kReal);
    in.games[p] = line.Get(fl::Games);
    in.putouts[p] = line.Get(fl::Putouts);
    in.assists[p] = line.Get(fl::Assists);
    in.errors[p] = line.Get(fl::Errors);
  }
  return in;
}

namespace {

// What a rating is worked out from: the same inputs always give the same ratings.
struct RatingKey {
  PositionRatingInput input;
  double leagueErrors = 0;
  bool outfieldersOutOfPosition = false;
  int fieldingPosition = 0;

  bool operator==(const RatingKey& o) const {
    return input.range == o.input.range && input.games == o.input.games && input.putouts == o.input.putouts &&
           input.assists == o.input.assists && input.errors == o.input.errors && input.year == o.input.year &&
           leagueErrors == o.leagueErrors && outfieldersOutOfPosition == o.outfieldersOutOfPosition &&
           fieldingPosition == o.fieldingPosition;
  }
};

struct RatingKeyHash {
  std::size_t operator()(const RatingKey& k) const {
    std::size_t h = std::hash<double>{}(k.leagueErrors);
    auto mix = [&h](int v) { h = h * 1000003u ^ static_cast<std::size_t>(static_cast<unsigned>(v)); };
    for (const auto* table : {&k.input.range, &k.input.games, &k.input.putouts, &k.input.assists, &k.input.errors})
      for (int v : *table) mix(v);
    mix(k.input.year);
    mix(k.outfieldersOutOfPosition ? 1 : 0);
    mix(k.fieldingPosition);
    return h;
  }
};

// Every game rates both clubs' players again from real lines that never change
// in a season: the ratings are kept by their inputs for the run.
using RatingMemo = std::unordered_map<RatingKey, PositionRatingResult, RatingKeyHash>;
RatingMemo& Memo() {
  static RatingMemo memo;
  return memo;
}
void ResetRatingMemo() { RatingMemo{}.swap(Memo()); }
const platform::StateResetRegistrar kMemoReset{"kept position ratings", &ResetRatingMemo};
// Enough for every player of several leagues; past it the memo starts again.
constexpr std::size_t kMemoLimit = 20000;

const PositionRatingResult& RatingsFor(const RatingKey& key) {
  RatingMemo& memo = Memo();
  if (auto found = memo.find(key); found != memo.end()) return found->second;
  if (memo.size() >= kMemoLimit) memo.clear();
  const PositionRatingResult result =
      ComputePositionRatings(key.input, key.leagueErrors, key.outfieldersOutOfPosition, key.fieldingPosition);
  return memo.emplace(key, result).first->second;
}

// A club's roster place mostly holds the same player game after game: the last
// ratings of each club's place are kept with their inputs, so the usual look is
// one comparison and the memo is asked only when the inputs differ.
// The bytes of a record the inputs are read from: the year and the stretch
// from the range ratings through the real fielding lines (a little more than
// the inputs, so equal bytes mean equal inputs). Comparing them spares reading
// the inputs field by field for a place that holds the same player as before.
namespace pl = records::player;
constexpr std::size_t kRawFrom = pl::RangeRating.offset;
// The real set's lines are the first nine, positions 1 to 9 in order.
constexpr std::size_t kRawTo = pl::Fielding.offset + kPositions * records::FieldingLine::kSize;
static_assert(kRawFrom < kRawTo && kRawTo <= records::PlayerRecord::kRecordLength);
constexpr std::size_t kYearWidth = sizeof(std::int16_t);
using RawInputs = std::array<std::uint8_t, kYearWidth + (kRawTo - kRawFrom)>;
void TakeRawInputs(const records::PlayerRecord& player, RawInputs& raw) {
  std::memcpy(raw.data(), player.bytes.data() + pl::Year.offset, kYearWidth);
  std::memcpy(raw.data() + kYearWidth, player.bytes.data() + kRawFrom, kRawTo - kRawFrom);
}
bool SameRawInputs(const records::PlayerRecord& player, const RawInputs& raw) {
  return std::memcmp(raw.data(), player.bytes.data() + pl::Year.offset, kYearWidth) == 0 &&
         std::memcmp(raw.data() + kYearWidth, player.bytes.data() + kRawFrom, kRawTo - kRawFrom) == 0;
}

struct PlaceRatings {
  bool known = false;
  RatingKey key;
  RawInputs raw{};
  PositionRatingResult result;
};
constexpr int kPlaceClubs = records::team::kLeagueTeams + 1;
constexpr int kPlaceRows = kRatingPlayers;
using PlaceTable = std::vector<PlaceRatings>;
PlaceTable& Places() {
  static PlaceTable places;
  return places;
}
void ResetPlaceRatings() { PlaceTable{}.swap(Places()); }
const platform::StateResetRegistrar kPlacesReset{"kept position ratings by club place", &ResetPlaceRatings};

// `key` comes with its input still to be read from `player`: a place whose
// kept bytes and settings match gives its ratings without the read.
const PositionRatingResult& RatingsAtPlace(int club, int place, const records::PlayerRecord& player, RatingKey& key) {
  if (club < 1 || club >= kPlaceClubs || place < 1 || place >= kPlaceRows) {
    key.input = PositionRatingInputOf(player);
    return RatingsFor(key);
  }
  PlaceTable& places = Places();
  if (places.empty()) places.resize(static_cast<std::size_t>(kPlaceClubs * kPlaceRows));
  PlaceRatings& kept = places[static_cast<std::size_t>(club * kPlaceRows + place)];
  if (kept.known && kept.key.leagueErrors == key.leagueErrors &&
      kept.key.outfieldersOutOfPosition == key.outfieldersOutOfPosition &&
      kept.key.fieldingPosition == key.fieldingPosition && SameRawInputs(player, kept.raw))
    return kept.result;
  key.input = PositionRatingInputOf(player);
  TakeRawInputs(player, kept.raw);
  if (kept.known && kept.key == key) return kept.result;
  kept.result = RatingsFor(key);
  kept.key = key;
  kept.known = true;
  return kept.result;
}

}  // namespace

namespace {

RatingKey SettingsKeyOf(const records::PlayerRecord& player) {
  RatingKey key;
  key.leagueErrors = LeagueErrorsForSeason(player.Get(records::player::Year));
  key.outfieldersOutOfPosition = League().rules.LeagueRules.Get(records::league_rules::OutfieldersOutOfPosition) == 1;
  key.fieldingPosition = Game().FieldingPosition;
  return key;
}

void CheckKeptRatings(const records::PlayerRecord& player, const PositionRatingResult& kept) {
  const PositionRatingResult fresh = FreshPositionRatings(player);
  platform::kept::Expect(platform::kept::Kept::PositionRatings,
                         fresh.range == kept.range && fresh.fielding == kept.fielding,
                         [&] { return "the ratings of " + platform::Trim(player.Text(records::player::LastName)) +
                                      " differ from his record's"; });
}

}  // namespace

PositionRatingResult FreshPositionRatings(const records::PlayerRecord& player) {
  const RatingKey key = SettingsKeyOf(player);
  return ComputePositionRatings(PositionRatingInputOf(player), key.leagueErrors, key.outfieldersOutOfPosition,
                                key.fieldingPosition);
}

void SetPlayerPositionRatings(int slot, int index) {
  if (slot < 1 || slot > 3 || index < 1 || index > 100) return;
  const records::PlayerRecord& player = TeamLoader().GamePlayers[slot][index];
  RatingKey key = SettingsKeyOf(player);
  const PositionRatingResult& result = RatingsAtPlace(player.Get(records::player::TeamNumber), index, player, key);
  if (platform::kept::Checking()) [[unlikely]]
    CheckKeptRatings(player, result);
  auto& tables = PositionRatings();
  for (int p = 1; p <= kPositions; ++p) {
    tables.PositionRangeRatings[p][slot][index] = result.range[p];
    tables.PositionFieldingValues[p][slot][index] = result.fielding[p];
  }
}

namespace {
const platform::StateResetRegistrar kStateReset{"position ratings", &ResetPositionRatings};
}  // namespace

}  // namespace halvar::league
