/*
 * Turns a player's record into the texts of the ratings page: the grid of ratings, the header
 * labels and a sheet of real counts beside expected ones. RepairShownRatings writes a derived
 * durability, pitcher type and specialty into the record and reports whether it changed anything.
 * The grid works out durability and type by the same rules without storing them, so it does not
 * depend on the repair having run. Names, era norms and value ratings come from the shared league
 * state, and building the header can lower a value rating there.
 */
#include "rosters/card/ratings_page.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "formulas/lines.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/loader/load_photo_repairs.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "rosters/card/split_grids.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
using records::stat_set::kReal;

namespace {

// Bytes of the extra record the loader reads as height and weight.
constexpr px::Byte HeightFeet{4510};
constexpr px::Byte HeightInches{4511};
constexpr px::Integer Weight{4512};
constexpr std::int32_t kMostValueRating = 100;
// Stops the build if the feet or weight offset used here moves away from the record's own field at
// the same place. The inches byte is not covered by the check.
static_assert(HeightFeet.offset == px::RatingsEditBytes.offset && Weight.offset == px::RatingsEditValue.offset);

// Indexed by position number. Entries 10 and 11 are not fielding positions; the header falls back
// on them for a player without fielding games.
constexpr const char* kFullPositions[] = {"",          "Pitcher",        "Catcher",        "First Baseman",
                                          "Second Baseman", "Third Baseman", "Shortstop",   "Left Fielder",
                                          "Center Fielder", "Right Fielder", "Designated Hitter", "Pinch Hitter"};
// Entry k belongs to code 100 + k, so 100 is the fastball and 110 the forkball. Used where the
// league's own name is empty.
constexpr const char* kPitchNames[] = {"fastball", "change", "curve",    "knuckle", "screw",   "slider",
                                       "spit",     "cutter", "splitter", "sinker",  "forkball"};

constexpr int kFastball = 100;  // the first specialty code

// A code below 100 counts as the fastball, and one above 110 gives a single space. 102 picks entry
// 2 and shows as "Curve" unless the league has its own name. The fallback is chosen before
// trimming, so a league name made of blanks also ends as a single space.
std::string SpecialtyText(int code) {
  code = std::max(code, kFastball);
  const std::size_t k = static_cast<std::size_t>(code - 100);
  if (k >= std::size(kPitchNames)) return " ";  // beyond the name table
  const auto& loaded = league::League().names.PitchTypeNames;
  std::string name = platform::Trim(loaded[k].empty() ? kPitchNames[k] : loaded[k]);
  if (name.empty()) return " ";
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

// The durability a league-5 player of 1945 or before takes from his extra record; 0 none.
int DerivedDurability(const records::PlayerRecord& p, const records::PlayerExtraRecord* extra) {
  // The extra value counts only under a mark of 199 and within 1 to 10. Whatever fails a test ends
  // in 0, which the callers read as keeping the record's own durability.
  if (extra && p.Get(pl::League) == 5 && p.Get(pl::Year) <= 1945 && extra->Get(px::TeamGamesDurabilityMark) == 199) {
    const int derived = extra->Get(px::TeamGamesDurability);
    if (derived >= 1 && derived <= 10) return derived;
  }
  return 0;
}

// Follows the same rule as the repair but leaves the record alone.
int ShownDurability(const CardSource& s) {
  const int derived = DerivedDurability(*s.record, s.extra);
  return derived != 0 ? derived : s.record->Get(pl::Durability);
}

}  // namespace

// Changes the record in place and returns true when at least one field was written. A null extra
// record only rules out the durability step.
bool RepairShownRatings(records::PlayerRecord& p, const records::PlayerExtraRecord* extra) {
  bool changed = false;
  if (const int derived = DerivedDurability(p, extra); derived != 0 && p.Get(pl::Durability) != derived) {
    p.Set(pl::Durability, static_cast<std::uint8_t>(derived));
    changed = true;
  }
  // A type out of range is derived again; one derived is marked so.
  const int type = p.Get(pl::PitcherType);
  // Has to come before the derivation: a mark of 99 on an out-of-range type would otherwise block
  // it. If no type can be derived, the mark stays 0 and the next call tries again.
  if ((type < 100 || type > 108) && p.Get(pl::PitcherTypeMark) != 0) {
    p.Set(pl::PitcherTypeMark, std::uint8_t{0});
    changed = true;
  }
  // An unmarked type is replaced even when it is in range. A derived 0 means there is none, and
  // then both type and mark stay.
  if (p.Get(pl::PitcherTypeMark) != 99)
    if (const int derived = league::DerivedPitcherType(p, league::kCardFirstEraYear); derived != 0) {
      p.Set(pl::PitcherTypeMark, std::uint8_t{99});
      p.Set(pl::PitcherType, static_cast<std::uint8_t>(derived));
      // Counts as a change even when the derived type equals the stored one, because the mark is
      // new.
      changed = true;
    }
  // Only codes that are too low are corrected; one above the name table stays and is shown blank.
  if (p.Get(pl::SpecialtyPitch) < kFastball) {
    p.Set(pl::SpecialtyPitch, static_cast<std::uint8_t>(kFastball));
    changed = true;
  }
  return changed;
}

// Types 101 and 1 give "GB+/Pull". A batter type outside 101 to 104 gets no prefix, and a batted
// ball type other than 1 or 2 reads as "Spray".
std::string BatterTypeText(int batterType, int battedBallType) {
  const char* prefix = batterType == 101 ? "GB+/" : batterType == 102 ? "GB/" : batterType == 103 ? "Fly/" : batterType == 104 ? "Fly+/" : "";
  const char* word = battedBallType == 1 ? "Pull" : battedBallType == 2 ? "Dead" : "Spray";
  return std::string(prefix) + word;
}

// The range test must match the length of the table: nine names for 100 to 108, so 104 is "GB" and
// 105 "Fly". Other types give an empty text.
std::string PitcherTypeText(int type) {
  static constexpr const char* kTypes[] = {"Standard", "GB+++", "GB++", "GB+", "GB", "Fly", "Fly+", "Fly++", "Fly+++"};
  return type >= 100 && type <= 108 ? kTypes[type - 100] : "";
}

// The read-only counterpart of the type step in RepairShownRatings: a marked type in range is
// taken as it is, any other is derived first.
int ShownPitcherType(const records::PlayerRecord& p) {
  const int type = p.Get(pl::PitcherType);
  const bool inRange = type >= 100 && type <= 108;
  if (inRange && p.Get(pl::PitcherTypeMark) == 99) return type;
  const int derived = league::DerivedPitcherType(p, league::kCardFirstEraYear);
  // Without an era norm the type stays as it is, or standard when out of range.
  return derived != 0 ? derived : inRange ? type : 100;
}

// Compares the earned run average a pitcher's allowed hits, walks and extra bases would predict
// with his real one; the further the real one lies below, the higher the result, from 0 to 10.
// Without outs or earned runs the comparison is skipped, and only saves can lift the estimate
// above 0.
int ClutchEstimate(const records::PlayerRecord& p) {
  const auto real = p.Pitching(kReal);
  const std::int64_t outs = real.Get(pt::OutsPitched);
  double era = outs >= 1 ? 9.0 * static_cast<double>(real.Get(pt::EarnedRuns)) / (static_cast<double>(outs) / 3) : 0;
  if (era > 0) era = platform::MaskedValue(era, 2);
  const formulas::LineCounts a = formulas::BothHandsOf(p.PitchingAllowed(1), p.PitchingAllowed(4));
  const std::int64_t ab = a.AtBats, h = a.Hits, d = a.Doubles, t = a.Triples, hr = a.HomeRuns, bb = a.Walks,
                     hbp = a.HitByPitch, sac = std::int64_t{a.SacrificeHits} + a.SacrificeFlies;
  // Each hit is already counted once in h, so a double adds one more base, a triple two and a home
  // run three. 180 hits with 30 doubles, 4 triples and 15 home runs make 180 + 30 + 8 + 45 = 263.
  const double tb = static_cast<double>(h + d + 2 * t + 3 * hr);
  const double c = std::max<double>(1, static_cast<double>(ab + bb + hbp + sac));
  // Runs created: times on base multiplied by weighted bases, divided by chances, which are at
  // least 1. With those 263 bases, 750 at bats, 60 walks, 5 hit batters and 10 sacrifices this is
  // 245 * 285.1 / 825 = 84.7.
  const double rc = static_cast<double>(h + bb + hbp) * (tb + 0.26 * static_cast<double>(bb + hbp) + 0.52 * static_cast<double>(sac)) / c;
  // 26 hitless at bats count as one game, with at least one game: (750 - 180) / 26 = 21.9. The
  // 84.7 runs then give an expected average of 84.7 / 21.9 / 1.2, about 3.22.
  const double games = std::max(1.0, static_cast<double>(ab - h) / 26);
  const double expected = rc / games / 1.2;
  int estimate = 0;
  // Keeps the division below from meeting a zero average; one that rounds to 0.00 leaves the
  // estimate at 0.
  if (std::round(era * 100) != 0) {
    // An expected 3.22 against a real 2.70 gives 3.22 / 1.075 / 2.70 = 1.11, which reaches the 1.1
    // floor and scores 7.
    const double r = (expected / 1.075) / era;
    static constexpr std::pair<double, int> kLadder[] = {{1.2, 9}, {1.15, 8}, {1.1, 7}, {1.05, 6}, {0.95, 5},
                                                         {0.9, 4}, {0.85, 3}, {0.8, 2},  {0.01, 1}};
    // The floors run from high to low and the first one reached wins, so their order matters.
    // Exactly 1.25 still scores 9, and a ratio below 0.01 leaves 0.
    if (r > 1.25) estimate = 10;
    else
      for (const auto& [floor, value] : kLadder)
        if (r >= floor) {
          estimate = value;
          break;
        }
  }
  // Saves set a floor and never lower the estimate: 35 saves lift a 3 to 6 but leave an 8 alone.
  const int saves = real.Get(pt::Saves);
  if (saves > 40) estimate = std::max(estimate, 7);
  else if (saves > 30) estimate = std::max(estimate, 6);
  else if (saves > 20) estimate = std::max(estimate, 5);
  return std::clamp(estimate, 0, 10);
}

std::string RoleText(int rating) { return rating == 0 ? "-" : rating == 1 ? "+" : rating == 2 ? "++" : ""; }

// Lays out 25 fixed rows of name and value; rows 2, 11 and 12 stay blank as gaps. The clearing
// loops further down go by row number, so moving a row means adjusting their ranges too.
DisplayGrid FullRatingsGrid(const CardSource& s) {
  DisplayGrid g;
  g.columns = {{"", ShareOf(kRatingsGridWidth, 0.55)}, {"", ShareOf(kRatingsGridWidth, 0.47), kLeftBottom}};
  g.rows.assign(25, std::vector<std::string>(2));
  const auto& p = *s.record;
  auto set = [&](std::size_t row, const char* name, const std::string& value) {
    g.rows[row][0] = name;
    g.rows[row][1] = value;
  };
  const bool hide = s.hideRealStats;
  set(0, "Age", p.Get(pl::Age) != 0 ? Count(p.Get(pl::Age)) : "");
  // A universal durability replaces the player's own and shows even when real statistics are
  // hidden: 5 reads "5-Rule".
  std::string durability;
  if (s.universalDurability != 0) durability = Count(s.universalDurability) + "-Rule";
  else if (!hide) durability = Count(ShownDurability(s));
  set(1, "Durability", durability);
  set(3, "Batter", hide ? "" : BatterTypeText(p.Get(pl::BatterType), p.Get(pl::BattedBallType)));
  // Jump and the bunt ratings are kept 100 above what they stand for.
  set(4, "Base Run", Count(p.Get(pl::BaseRunningRating)));
  set(5, "SB Jump", Count(p.Get(pl::StealJumpRating) - 100));
  set(6, "Bunt-Sac", Count(p.Get(pl::BuntSacRating) - 100));
  set(7, "Bunt-Hit", Count(p.Get(pl::BuntHitRating) - 100));
  set(8, "Hit & Run", Count(p.Get(pl::HitAndRunRating)));
  set(9, "Power vs L", Count(p.Get(pl::PowerVsLeft)));
  set(10, "Power vs R", Count(p.Get(pl::PowerVsRight)));
  set(13, "Pitcher", PitcherTypeText(ShownPitcherType(p)));
  set(14, "Specialty", SpecialtyText(p.Get(pl::SpecialtyPitch)));
  set(15, "Fastball", Count(p.Get(pl::FastballSpeed)));
  set(16, "Hold", p.Get(pl::HoldRating) != 0 ? Count(p.Get(pl::HoldRating)) : "");
  const int realGames = p.Pitching(kReal).Get(pt::Games), clutch = p.Get(pl::ClutchPitching);
  // A clutch of 0 is written out for a pitcher with real games. An edited rating carries the
  // estimate behind it, so a stored 6 with an estimate of 7 reads "6(7)".
  std::string clutchText;
  if (realGames != 0 || clutch != 0) clutchText = Count(clutch);
  if (p.Get(pl::ClutchRatingEdited) == 1) clutchText = Count(clutch) + "(" + Count(ClutchEstimate(p)) + ")";
  set(17, "Clutch", clutchText);
  set(18, "Starter", RoleText(p.Get(pl::StarterRating)));
  set(19, "Relief", RoleText(p.Get(pl::ReliefRating)));
  set(20, "Closer", RoleText(p.Get(pl::CloserRating)));
  // Must follow the set calls, as it empties the values they wrote. The names stay, so a player
  // without real pitching games sees the pitcher rows blank.
  if (realGames == 0)
    for (std::size_t r = 13; r <= 20; ++r) g.rows[r][1].clear();
  // For these ratings 0 shows as blank instead of "0".
  auto nonZero = [&](std::size_t row, const char* name, int v) { set(row, name, v != 0 ? Count(v) : ""); };
  nonZero(21, "OF Arm", p.Get(pl::OutfieldArm));
  nonZero(22, "C Arm", p.Get(pl::CatcherArm));
  nonZero(23, "PB Rate", p.Get(pl::PassedBallRate));
  nonZero(24, "DP Pivot", p.Get(pl::DoublePlayPivot));
  // Starts at row 4 because durability and batter type have already applied the switch themselves;
  // age remains visible.
  if (hide)
    for (std::size_t r = 4; r <= 24; ++r) g.rows[r][1].clear();
  return g;
}

RatingsLabels RatingsHeader(const CardSource& s) {
  const auto& p = *s.record;
  RatingsLabels l;
  l.bats = " Bats: " + p.Get(pl::Bats) + " ";
  l.throws = " Throws: " + p.Get(pl::Throws) + " ";
  if (s.extra) {
    const int feet = s.extra->Get(HeightFeet), inches = s.extra->Get(HeightInches), weight = s.extra->Get(Weight);
    // Feet 6, inches 2 and weight 190 give "6-2   190". The weight appears only behind an accepted
    // height, and an inches value of 12 or more drops both.
    if (inches < 12 && feet >= 3) {
      l.heightWeight = Count(feet) + "-" + Count(inches);
      if (weight >= 1 && weight <= 999) l.heightWeight += "   " + Count(weight);
    }
  }
  // The value rating the salary tools set beside the salary (0 to about 100):
  // one above 100 is lowered to 100 in the table, so the roster grid shows it so too.
  auto& ratings = league::League().teams.RosterValueRatings;
  // Stays 0, shown as "Rating: 0.0", when the slot or player lies outside the table. The stored
  // value is in tenths, so 87 shows as 8.7.
  std::int64_t rating = 0;
  if (s.slot >= 0 && s.slot < static_cast<int>(ratings.size()) && s.player >= 0 && s.player < 102) {
    auto& stored = ratings[static_cast<std::size_t>(s.slot)][static_cast<std::size_t>(s.player)];
    if (stored > kMostValueRating) stored = kMostValueRating;
    rating = stored;
  }
  l.rating = "Rating: " + platform::Format(static_cast<double>(rating) / 10, "#0.0");

  // The strict comparison lets the lower position number win a tie: 40 games each at 4 and 6 give
  // the second baseman. Without real fielding games the choice stays at 10.
  int best = 10, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int games = p.Fielding(pos, kReal).Get(fl::Games);
    if (games > most) {
      most = games;
      best = pos;
    }
  }
  // The designated hitter came into the major leagues in 1973, so an earlier season shows a pinch
  // hitter instead.
  if (best == 10 && p.Get(pl::Year) < 1973) best = 11;
  std::string caption = kFullPositions[best];
  // Only positions 2 to 9 carry their range rating in brackets; a pitcher's caption goes without
  // one.
  if (best >= 2 && best <= 9 && !s.hideRealStats)
    caption += " (" + Count(p.Get(pl::RangeRating, static_cast<std::size_t>(best))) + ")";
  caption = "  " + platform::Trim(caption) + "  ";
  // Recognises a runner by having no fielding games, no at bats and more than 10 real steals.
  // positionPlacedBy keeps the padded caption that is replaced.
  if (best == 10 && p.RealBattingTotals().Get(bl::AtBats) == 0 && p.BattingExtra(kReal).Get(bx::StolenBases) > 10) {
    l.positionPlacedBy = caption;
    caption = "Pinch Runner";
  }
  l.position = caption;
  if (p.Get(pl::ContractYear) > 0) l.contract = "Contract Year:" + Count(p.Get(pl::ContractYear));
  return l;
}

namespace {

// One block of the check: real counts beside the expected ones, per 1000 at bats of the norms.
using CheckLine = formulas::LineCounts;

// The rates are percentages of the era norm and are picked by index: hits, doubles, triples, home
// runs, walks, strikeouts. Callers must pass them in that order. Each line shows the real figure
// first and the expected one second.
std::string CheckBlock(const CheckLine& c, const std::array<int, 6>& rates, const records::EraRecord& era) {
  namespace er = records::era;
  // At least one at bat is assumed, so an empty line shows an average of zero instead of dividing
  // by zero.
  const double atBats = static_cast<double>(std::max<std::int64_t>(c.AtBats, 1)), k = atBats / 1000;
  auto expected = [&](int rate, records::At<double> norm) {
    // A rate of 120 on a norm of 40 per 1000, over 500 at bats, gives 120 * 0.5 / 100 * 40 = 24,
    // with halves rounded up.
    return Count(static_cast<std::int64_t>(std::floor(rate * k / 100 * era.Get(norm) + 0.5)));
  };
  std::string text = "Ave   " + platform::Format(static_cast<double>(c.Hits) / atBats, "#.000") + "   " +
                     platform::Format(rates[0] / 100.0 * era.Get(er::Hits) / 1000, "#.000") + "\n\n";
  text += "D   " + Count(c.Doubles) + " " + expected(rates[1], er::Doubles) + "\n";
  text += "T   " + Count(c.Triples) + " " + expected(rates[2], er::Triples) + "\n";
  text += "HR   " + Count(c.HomeRuns) + " " + expected(rates[3], er::HomeRuns) + "\n";
  text += "W   " + Count(c.Walks) + " " + expected(rates[4], er::Walks) + "\n";
  text += "K   " + Count(c.Strikeouts) + " " + expected(rates[5], er::Strikeouts) + "\n";
  return text;
}

}  // namespace

std::string DeveloperRatingCheck(const CardSource& s) {
  namespace ar = records::alternate_reality;
  const auto& p = *s.record;
  const records::PlayerExtraRecord none{};
  // Without an extra record the rates are read from a default-constructed one, so the sheet is
  // still built.
  const auto rates = (s.extra ? *s.extra : none).AlternateReality();
  const league::EraSeason season = league::EraSeasonOf(p.Get(pl::Year), p.Get(pl::League));
  // The norms are looked up by the season and league that EraSeasonOf returns, not by the record's
  // raw year and league.
  const records::EraRecord& era = league::League().era.At(season.Year, season.League);
  const CheckLine batting = formulas::CountsOf(p.RealBattingTotals());
  // Adds up the lines against both hands, as ClutchEstimate does, while the batting block reads
  // the real totals directly.
  const CheckLine pitching = formulas::BothHandsOf(p.PitchingAllowed(1), p.PitchingAllowed(4));
  std::string text = platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName)) + "\n\n";
  text += "---Batting---\n";
  text += CheckBlock(batting, {rates.Get(ar::BatterHits), rates.Get(ar::BatterDoubles), rates.Get(ar::BatterTriples),
                               rates.Get(ar::BatterHomeRuns), rates.Get(ar::BatterWalks), rates.Get(ar::BatterStrikeouts)},
                     era);
  text += "\n\n---Pitching---\n";
  text += CheckBlock(pitching, {rates.Get(ar::PitcherHits), rates.Get(ar::PitcherDoubles), rates.Get(ar::PitcherTriples),
                                rates.Get(ar::PitcherHomeRuns), rates.Get(ar::PitcherWalks), rates.Get(ar::PitcherStrikeouts)},
                     era);
  // Shows the durability stored in the record, not the derived one the grid may display.
  text += "\n\nDurability " + Count(p.Get(pl::Durability)) + " " + Count(rates.Get(ar::Durability));
  return text;
}

}  // namespace halvar::rosters::card
