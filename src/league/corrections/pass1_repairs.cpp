// The first correction pass's repairs that no name keys: they mend whole groups
// of players whose source data lack a figure (intentional walks before 1955,
// the 1949 pitchers' splits) or disagree with themselves (split lines that do
// not add up to the totals).
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "league/corrections/rules.h"
#include "league/corrections/corrections.h"
#include "formulas/state.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/ratings/pitching.h"
#include "league/ratings/season_usage.h"
#include "platform/basic.h"

namespace halvar::league::corrections {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pos = records::position;

namespace {

constexpr int kReal = records::stat_set::kReal;
constexpr std::size_t kVsLeft = 1;
constexpr std::size_t kVsRight = 4;

long long Nearest(double v) {
  if (!std::isfinite(v) || std::fabs(v) > 1e15) throw platform::OverflowError("corrected count out of range");
  return static_cast<long long>(platform::RoundHalfEven(v));
}

template <class L, class T>
void Put(records::LineView<L> line, records::LineAt<L, T> f, long long v) {
  line.Set(f, Fit<T>(v));
}

// Two counts added in the width of their field.
template <class L, class T, class View>
long long SumInWidth(records::LineAt<L, T> f, const View& a, const View& b) {
  return Fit<T>(static_cast<long long>(a.Get(f)) + b.Get(f));
}

constexpr std::array<std::string_view, 11> kCommonSurnames = {"Smith",    "Johnson", "Robinson", "Cooper",
                                                              "Robertson", "Adams",  "Anderson", "Jones",
                                                              "Williams", "Miller",  "Wilson"};

// 1. A common surname as short name takes the first initial: "Smith,J".
void ExtendCommonShortName(records::PlayerRecord& p) {
  const std::string shortName = platform::Trim(p.Get(player::ShortName));
  if (shortName != platform::Trim(p.Get(player::LastName))) return;
  bool common = false;
  for (std::string_view s : kCommonSurnames) common = common || s == shortName;
  if (!common) return;
  p.Set(player::ShortName, shortName + "," + p.Get(player::FirstName).substr(0, 1));
}

// 2. Batters before 1955 have no intentional walks in the source data; the
// better the hitter, the larger the share of his walks taken as intentional.
void EstimateBatterIntentionalWalks(records::PlayerRecord& p) {
  auto totals = p.RealBattingTotals();
  if (totals.Get(bl::IntentionalWalks) != 0 || p.Get(player::Year) >= 1955) return;
  const double ab = totals.Get(bl::AtBats), h = totals.Get(bl::Hits), doubles = totals.Get(bl::Doubles),
               hr = totals.Get(bl::HomeRuns), bb = totals.Get(bl::Walks);
  double f = 0;
  const double average = h / (ab + 1);
  if (average > 0.301) f = average / 7;
  const double onBase = (bb + h) / (ab + bb + 1);
  if (onBase > 0.401) f = f + onBase / 15;
  const double homeRunRate = hr / (ab + 1);
  if (homeRunRate > 0.033) f = f + homeRunRate / 2;
  if (homeRunRate > 0.053) f = f + homeRunRate;
  const double doubleRate = doubles / (ab + 1);
  if (doubleRate > 0.033) f = f + doubleRate / 2;
  if (f > 0.33) f = 0.33;
  const long long total = WholePart(bb * f);
  Put(totals, bl::IntentionalWalks, total);
  const long long vsLeft = WholePart(static_cast<double>(Fit<std::uint8_t>(total)) * 0.3);
  Put(p.Batting(kVsLeft), bl::IntentionalWalks, vsLeft);
  Put(p.Batting(kVsRight), bl::IntentionalWalks, total - vsLeft);
}

// 3. The same for pitchers: a tenth of the walks allowed.
void EstimatePitcherIntentionalWalks(records::PlayerRecord& p) {
  auto totals = p.RealPitchingTotals();
  if (totals.Get(bl::IntentionalWalks) != 0 || p.Get(player::Year) >= 1955) return;
  const long long total = WholePart(static_cast<double>(totals.Get(bl::Walks)) * 0.1);
  Put(totals, bl::IntentionalWalks, total);
  const long long vsLeft = WholePart(static_cast<double>(total) * 0.3);
  Put(p.PitchingAllowed(kVsLeft), bl::IntentionalWalks, vsLeft);
  Put(p.PitchingAllowed(kVsRight), bl::IntentionalWalks, total - vsLeft);
}

// 4. A pitcher without a durability rating gets one from his statistics.
void RatePitcherDurability(const Target& who, const records::PlayerRecord& p) {
  if (p.Pitching(kReal).Get(pl::Games) > 0 && p.Get(player::Durability) == 0)
    DerivePlayerDurability(who.club, who.slot, who.place);
}

// 5. Chances at pitcher with no games there: the games are his games pitched.
void FillGamesAtPitcher(records::PlayerRecord& p) {
  auto line = p.Fielding(pos::kPitcher, kReal);
  const long long chances = Fit<std::int16_t>(Fit<std::int16_t>(static_cast<long long>(line.Get(fl::Putouts)) +
                                                                line.Get(fl::Assists)) +
                                              static_cast<long long>(line.Get(fl::Errors)));
  if (chances > 10 && line.Get(fl::Games) == 0) line.Set(fl::Games, p.Pitching(kReal).Get(pl::Games));
}

// 6. Intentional walks of the split lines that miss the total: 70 per cent
// against right-handers, no more than his walks there.
void FitIntentionalWalkSplit(records::PlayerRecord& p) {
  auto vsLeft = p.Batting(kVsLeft);
  auto vsRight = p.Batting(kVsRight);
  const long long total = p.RealBattingTotals().Get(bl::IntentionalWalks);
  if (SumInWidth(bl::IntentionalWalks, vsLeft, vsRight) == total) return;
  long long v = WholePart(static_cast<double>(total) * 0.7);
  if (v > vsRight.Get(bl::Walks)) v = vsRight.Get(bl::Walks);
  Put(vsRight, bl::IntentionalWalks, v);
  Put(vsLeft, bl::IntentionalWalks, total - v);
}

// 7. An outfielder without an arm rating gets one from his assists.
void RateOutfieldArm(records::PlayerRecord& p) {
  long long games = 0, assists = 0;
  for (int k = pos::kLeftField; k <= pos::kRightField; ++k) {
    games = Fit<std::uint8_t>(games + p.Fielding(k, kReal).Get(fl::Games));
    assists = Fit<std::int16_t>(assists + p.Fielding(k, kReal).Get(fl::Assists));
  }
  if (games <= 0 || p.Get(player::OutfieldArm) != 0) return;
  // Ten assists counts with six to nine.
  const int arm = assists > 10 ? 6 : assists >= 6 ? 4 : assists >= 1 ? 3 : 1;
  p.Set(player::OutfieldArm, static_cast<std::uint8_t>(arm));
}

// 8. Park 156 of the 2003 players is park 143.
void RepairHomePark2003(records::PlayerRecord& p) {
  if (p.Get(player::Year) == 2003 && p.Get(player::HomePark) == 156) p.Set(player::HomePark, std::int16_t{143});
}

// --- the 1949 pitchers -------------------------------------------------------------

struct Shares {
  double a = 0;  // at bats, strikeouts, sacrifices, hit by pitch
  double b = 0;  // hits, extra-base hits, runs batted in, walks
};

Shares SharesFor(const std::string& throws) {
  if (throws == "L") return {0.2, 0.188};
  if (throws == "R") return {0.5, 0.515};
  return {};
}

// Splits one count of the allowed totals: the share against left-handed
// batters, the rest against right-handed.
template <class T>
void SplitAllowedCount(records::PlayerRecord& p, records::LineAt<records::BattingLine, T> f, double share) {
  const long long total = p.RealPitchingTotals().Get(f);
  const long long vsLeft = WholePart(static_cast<double>(total) * share);
  Put(p.PitchingAllowed(kVsLeft), f, vsLeft);
  Put(p.PitchingAllowed(kVsRight), f, total - vsLeft);
}

}  // namespace

void ApplyGeneralRepairs(const Target& who) {
  records::PlayerRecord& p = PlayerOf(who);
  ExtendCommonShortName(p);
  EstimateBatterIntentionalWalks(p);
  EstimatePitcherIntentionalWalks(p);
  RatePitcherDurability(who, p);
  FillGamesAtPitcher(p);
  FitIntentionalWalkSplit(p);
  RateOutfieldArm(p);
  RepairHomePark2003(p);
}

void FillPlaceholderShortName(const Target& who) {
  records::PlayerRecord& p = PlayerOf(who);
  if (platform::Trim(p.Get(player::ShortName)) == "Noname") p.Set(player::ShortName, p.Get(player::LastName));
}

void Apply1949PitcherRule(const Target& who) {
  records::PlayerRecord& p = PlayerOf(who);
  if (!(p.Pitching(kReal).Get(pl::Games) > 0 && p.Get(player::Year) == 1949)) return;
  formulas::FormulaState& g = formulas::Formulas();
  // The hand loop's index is left on the line against left-handed batters.
  g.SideIndex = 1;

  const std::string throws = p.Get(player::Throws);
  const Shares share = SharesFor(throws);
  SplitAllowedCount(p, bl::AtBats, share.a);
  SplitAllowedCount(p, bl::Hits, share.b);
  SplitAllowedCount(p, bl::Doubles, share.b);
  SplitAllowedCount(p, bl::Triples, share.b);
  SplitAllowedCount(p, bl::HomeRuns, share.b);
  SplitAllowedCount(p, bl::RunsBattedIn, share.b);
  SplitAllowedCount(p, bl::Walks, share.b);
  SplitAllowedCount(p, bl::Strikeouts, share.a);
  SplitAllowedCount(p, bl::SacrificeHits, share.a);
  SplitAllowedCount(p, bl::SacrificeFlies, share.a);
  SplitAllowedCount(p, bl::HitByPitch, share.a);

  // The two lines just written, added up, as the stat-line totals.
  const auto vsLeft = p.PitchingAllowed(kVsLeft);
  const auto vsRight = p.PitchingAllowed(kVsRight);
  auto sum = [&](auto f) { return static_cast<std::int32_t>(vsLeft.Get(f)) + vsRight.Get(f); };
  const std::int32_t ab = sum(bl::AtBats), h = sum(bl::Hits), d = sum(bl::Doubles), t = sum(bl::Triples),
                     hr = sum(bl::HomeRuns), bb = sum(bl::Walks), k = sum(bl::Strikeouts), sh = sum(bl::SacrificeHits),
                     sf = sum(bl::SacrificeFlies), hbp = sum(bl::HitByPitch);
  g.LineAtBats = ab;
  g.LineHits = h;
  g.LineDoubles = d;
  g.LineTriples = t;
  g.LineHomeRuns = hr;
  g.LineWalks = bb;
  g.LineStrikeouts = k;
  g.LineRunsBattedIn = sum(bl::RunsBattedIn);
  g.LineSacrificeHits = sh;
  g.LineSacrificeFlies = sf;
  g.LineHitByPitch = hbp;
  g.LinePlateAppearances = ab + bb + hbp + sh + sf;
  g.LineTotalBases = h + d + 2 * t + 3 * hr;

  bool clutchRated = false;
  int clutch = 0;
  if (p.Get(player::ClutchPitching) == 0) {
    const auto pitching = p.Pitching(kReal);
    const int outs = pitching.Get(pl::OutsPitched);
    double era = 0;
    if (outs > 0) {
      const long long earnedTimesNine = Fit<std::int16_t>(static_cast<long long>(pitching.Get(pl::EarnedRuns)) * 9);
      era = static_cast<double>(earnedTimesNine) / (static_cast<double>(outs) / 3);
      if (era > 0) era = platform::Val(platform::Format(era, "#0.00"));
    }
    g.NumberText2 = platform::Str(era);

    const double pa = g.LinePlateAppearances < 1 ? 1.0 : g.LinePlateAppearances;
    double runs = ((bb + hbp) * 0.26 + g.LineTotalBases + (sh + sf) * 0.52) * (h + bb + hbp) / pa;
    double outsDivisor = static_cast<double>(ab - h) / 26;
    if (outsDivisor < 1) outsDivisor = 1;
    runs = runs / outsDivisor;
    runs = runs / 1.2;
    g.WorkDouble = runs;

    const double e = platform::Val(g.NumberText2);
    clutch = e == 0 ? 0 : ratings::ClutchFromRatio((runs / 1.075) / e);
    if (clutch < 0) clutch = 0;
    if (clutch > 10) clutch = 10;
    p.Set(player::ClutchPitching, static_cast<std::uint8_t>(clutch));
    clutchRated = true;
  }

  if (p.Get(player::HoldRating) == 0) {
    double base = throws == "L" ? 7 : throws == "R" ? 4 : (clutchRated ? clutch : 0);
    const long long kw = static_cast<long long>(k) + bb;
    const long long o = static_cast<long long>(ab) - h;
    // The league's walks and strikeouts per out. A league the era table does
    // not hold, or a season with no outs in it, adds nothing.
    const int year = p.Get(player::Year), league = p.Get(player::League);
    double leagueRate = 0;
    if (IsEraSeason(year, league)) {
      const records::EraRecord& norms = League().era.At(year, league);
      const double leagueOuts = 1000 - norms.Get(records::era::Hits);
      if (leagueOuts != 0)
        leagueRate = norms.Get(records::era::Walks) / leagueOuts + norms.Get(records::era::Strikeouts) / leagueOuts;
    }
    if (o > 0 && kw > 0) base = base - (20.0 * static_cast<double>(kw) / static_cast<double>(o) - 20 * leagueRate);
    if (base < 1) base = 1;
    if (base > 10) base = 10;
    p.Set(player::HoldRating, static_cast<std::uint8_t>(platform::RoundHalfEven(base)));
  }
}

void FitRealBattingSplits(const Target& who) {
  records::PlayerRecord& p = PlayerOf(who);
  auto vsLeft = p.Batting(kVsLeft);
  auto vsRight = p.Batting(kVsRight);
  const auto totals = p.RealBattingTotals();
  auto fit = [&](auto f) {
    const long long s = SumInWidth(f, vsLeft, vsRight);
    const long long t = totals.Get(f);
    if (s == t || s <= 0) return;
    const double scale = static_cast<double>(t);
    Put(vsLeft, f, Nearest(static_cast<double>(vsLeft.Get(f)) * scale / static_cast<double>(s)));
    Put(vsRight, f, Nearest(static_cast<double>(vsRight.Get(f)) * scale / static_cast<double>(s)));
  };
  fit(bl::AtBats);
  fit(bl::Hits);
  fit(bl::Doubles);
  fit(bl::Triples);
  fit(bl::HomeRuns);
  fit(bl::RunsBattedIn);
  fit(bl::Walks);
  fit(bl::Strikeouts);
  fit(bl::HitByPitch);
  fit(bl::SacrificeHits);
  fit(bl::SacrificeFlies);
}

}  // namespace halvar::league::corrections
