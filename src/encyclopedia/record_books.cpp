/*
 * Builds record books and career leader lists by reading fixed-length records from byte buffers
 * and ranking them by category. A build makes one empty list per category name and takes the
 * records in file order: the search boxes decide whether a record counts, a value function turns
 * the category name into a figure, and the list keeps the figure if it ranks. Book then writes the
 * lists that hold entries into a grid. The names tie these steps together, so they must be spelled
 * alike in the category lists, the value functions and the ordering rule. The search panel is
 * written to as well, so callers can find boxes changed.
 */
#include "encyclopedia/record_books.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

#include "encyclopedia/files.h"
#include "formulas/lines.h"
#include "league/files/era.h"
#include "platform/basic.h"
#include "records/career_line_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::encyclopedia {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
namespace cl = records::career_line;

namespace {

// Positions count from 1, so index 0 is only a filler.
constexpr std::array<const char*, 10> kPositions = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
// The order is fixed by the switch in OfferFielding, which finds a list by the kind's index here.
// A kind added or moved has to change in both places.
constexpr std::array<const char*, 9> kFieldingKinds = {"Games",        "Putouts",     "Assists",    "Errors",    "Chances",
                                                       "Double Plays", "Great Plays", "Poor Plays", "Percentage"};
// A qualifying batter comes to the plate 3.1 times a game of his club's season.
constexpr double kPlateAppearancesPerGame = 3.1;
// Halves a season's minimum for home and road averages. For a player that is 2.5 * 0.5 * games, so
// a season of 162 games asks for 202.5, in effect 203 at-bats.
constexpr double kHalfSeason = 0.5;
constexpr double kHomeAtBatsPerGame = 2.5;
constexpr int kSplitMinimum = 10;  // pinch, bases-loaded at-bats; save opportunities
// A fielding percentage needs more than this share of the season's games at the position: for 162
// games that is 113.4, so 114 games qualify.
constexpr double kFieldingShare = 0.7;
// Book leaves out pitching values from this figure upward.
constexpr double kNoEntry = 99999;
// The club's home and pinch batting lines (12 Integers each, the splits' order).
constexpr std::size_t kTeamHomeBatting = 397, kTeamPinchBatting = 469;
// Places within one of the 12-number lines, added to the line's start: home hits are at 397 + 8 =
// 405 and pinch hits at 469 + 8 = 477.
constexpr std::size_t kTeamLineAtBats = 0, kTeamLineHits = 8;
// CareerLeaders holds its at-bat and innings minimums within these bounds, whether they were
// worked out from the file or typed in a box.
constexpr int kCareerMinimumAtBatsLow = 100, kCareerMinimumAtBatsHigh = 2500;
constexpr int kCareerMinimumInningsLow = 50, kCareerMinimumInningsHigh = 1000;
constexpr int kFirstEraYear = 1876;

std::string N(long long v) { return std::to_string(v); }
std::string F(double v, std::string_view mask) { return platform::Format(v, mask); }
bool Blank(std::string_view s) { return platform::Trim(s).empty(); }
double Box(std::string_view s) { return BoxValue(s); }
// A box that is not above zero sets no minimum, and any figure passes it.
bool AtLeast(double box, double stat) { return !(box > 0) || stat >= box; }

// True when the name begins with the box's text, whatever the case and outer blanks: jo finds
// Jones. A blank box accepts all names, and a box longer than the name does not match.
bool Prefix(std::string_view box, std::string_view name) {
  if (Blank(box)) return true;
  const std::string want = platform::UCase(platform::Trim(box)), have = platform::UCase(platform::Trim(name));
  return have.compare(0, want.size(), want) == 0 && have.size() >= want.size();
}
// One matching box is enough. With all four blank there is no restriction, which is why the loop
// has to remember whether it met a filled one.
bool Abbreviation(const std::array<std::string, 4>& boxes, std::string_view abbreviation) {
  bool any = false;
  for (const auto& b : boxes) {
    if (Blank(b)) continue;
    any = true;
    // The box as typed: only the blank test trims it.
    if (platform::UCase(b) == platform::UCase(platform::Trim(abbreviation))) return true;
  }
  return !any;
}
// Lets an average be typed without its point: 300 becomes .300. The new text is stored in the
// panel, so the next record reads .300, which is not above 1, and the division is not repeated.
double AverageBox(std::string& box) {
  if (Box(box) > 1) box = F(Box(box) / 1000.0, "#.000");
  return Box(box);
}
// The decimal counts outs, not tenths: 20 outs give 6.2. More outs still give a larger number, so
// the result can be ranked, but it must not be added or divided.
double Innings(long long outs) { return static_cast<double>(outs / 3) + static_cast<double>(outs % 3) / 10.0; }

// A value of a category, or none: a count, or a rate and the mask it is written with.
struct Value {
  bool has = false;
  double value = 0;
  std::string_view mask;  // empty for a count
  // Tells whether there is a figure at all, not whether it is above zero. A count of 0 passes here
  // and is dropped later by LeaderList::Offer.
  explicit operator bool() const { return has; }
};
Value Count(long long v) { return {true, static_cast<double>(v), {}}; }
Value Rate(double v, std::string_view mask) { return {true, v, mask}; }

// The slots of a book: one list per named category.
struct Lists {
  std::vector<LeaderList> batting, pitching, fielding;
  // The lists stand in the order of the category names, which is also the order in which Book
  // prints them. Fielding has its own length.
  Lists(int n, int nf) {
    for (const auto& c : BattingCategories()) batting.emplace_back(c, n);
    for (const auto& c : PitchingCategories()) pitching.emplace_back(c, n);
    for (const auto& c : FieldingCategories()) fielding.emplace_back(c, nf);
  }
};

// The value function is asked once per list for the same record. A category that does not apply to
// the record returns no value, and its list is left untouched.
void OfferAll(std::vector<LeaderList>& lists, const std::function<Value(const std::string&)>& value,
              const std::vector<std::string>& identity) {
  for (auto& list : lists)
    if (const Value v = value(list.Name())) list.Offer(v.value, v.mask, identity);
}

// The book of one group: a heading row and its entries per category that has one.
ResultGrid Book(const std::string& title, const std::vector<LeaderList>& lists, bool pitching,
                const std::function<std::string(const std::string&)>& qualifier,
                const std::function<std::vector<std::string>(const LeaderList::Entry&)>& columns, int cols) {
  ResultGrid grid;
  grid.Reset(cols);
  grid.widths.assign(static_cast<std::size_t>(cols), 1);
  // Row 0 carries the title, so the tables below it begin at row 1.
  grid.At(0, 1) = title;
  for (const auto& list : lists) {
    if (!list.HasEntries()) continue;
    // Sets a blank row between categories. Before the first one the grid holds only the title row,
    // so none is added there.
    if (grid.Rows() > 1) grid.AddRow();
    auto& head = grid.AddRow();
    head[0] = cols == 2 ? std::string(20, '-') : "------";
    // The dashes are longer than any printed column and are cut to fit by the report.
    head[1] = list.Name() + (qualifier ? qualifier(list.Name()) : "") + " " + std::string(99, '-');
    for (const auto& e : list.Entries()) {
      const double v = BoxValue(e.value);
      // A list can be partly filled. Free slots are empty text, or a placeholder in a lowest-first
      // list, so emptiness alone cannot tell them; the size test for pitching keeps out a
      // placeholder that large.
      if (e.value.empty() || !(v > 0) || (pitching && v >= kNoEntry)) continue;
      auto& row = grid.AddRow();
      const auto c = columns(e);
      // Stops at the shorter of the two, so a column function may return fewer cells than the grid
      // has.
      for (std::size_t i = 0; i < c.size() && i < row.size(); ++i) row[i] = c[i];
    }
  }
  return grid;
}

// ---- player seasons ------------------------------------------------------------

struct Batting {
  long long ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, sh = 0, sf = 0, hbp = 0, ibb = 0;
  // Hits already hold one base each: 150 hits with 30 doubles, 5 triples and 20 home runs give 150
  // + 30 + 10 + 60 = 250.
  long long Tb() const { return h + d + 2 * t + 3 * hr; }
  long long Pa() const { return ab + bb + hbp + sh + sf; }
  // The divisor leaves out sacrifice hits, which Pa counts. With 500 at-bats, 150 hits, 60 walks,
  // 5 hit by pitch and 5 sacrifice flies it is 215 / 570, or .377. No chances give no value rather
  // than a division by zero.
  std::optional<double> Obp() const {
    const long long div = ab + bb + hbp + sf;
    if (div <= 0) return std::nullopt;
    return double(h + bb + hbp) / double(div);
  }
  std::optional<double> Slg() const {
    if (ab <= 0) return std::nullopt;
    return double(Tb()) / double(ab);
  }
};
// Named initializers must follow the order in which Batting declares its fields, so reordering the
// struct means reordering this list.
Batting LineFiguresOf(const formulas::LineCounts& c) {
  return {.ab = c.AtBats, .h = c.Hits, .d = c.Doubles, .t = c.Triples, .hr = c.HomeRuns, .bb = c.Walks,
          .k = c.Strikeouts, .rbi = c.RunsBattedIn, .sh = c.SacrificeHits, .sf = c.SacrificeFlies,
          .hbp = c.HitByPitch, .ibb = c.IntentionalWalks};
}

// A season's batting lines, both hands and each, summed once for all its categories.
struct SeasonBatting {
  // Index 1 is the line against left-handers and 2 against right-handers. Index 0 stays empty so
  // that the hand number worked out from a category name can be used directly.
  Batting all, vs[3];
  explicit SeasonBatting(const records::PlayerRecord& r, int set)
      : all(LineFiguresOf(formulas::BothHandsOf(r.BattingVsLeft(set), r.BattingVsRight(set)))),
        vs{{},
           LineFiguresOf(formulas::CountsOf(r.BattingVsLeft(set))),
           LineFiguresOf(formulas::CountsOf(r.BattingVsRight(set)))} {}
};

// Gives the figure for one category name, or none when the season does not qualify. A name that no
// branch takes also ends with none, so its list stays empty and Book leaves it out. Categories
// guarded by replay have figures in that statistic set only.
Value BattingValue(std::string_view c, const records::PlayerRecord& r, const SeasonBatting& lines, int set, double games,
                   bool abBoxEmpty) {
  const Batting& all = lines.all;
  const Batting* vs = lines.vs;
  const auto x = r.BattingExtra(set);
  // In a season of 162 games this asks for 3.1 * 162 = 502.2, so 503 plate appearances qualify.
  // When the season's length is unknown and games is 0, the test passes for everyone.
  const bool regular = all.Pa() >= kPlateAppearancesPerGame * games;
  const bool replay = set == records::stat_set::kReplay;
  auto hand = [&](int h) -> const Batting* { return vs[h].ab * h > games ? &vs[h] : nullptr; };
  const int h = c.ends_with("LHP") ? 1 : c.ends_with("RHP") ? 2 : 0;
  // A typed at-bats minimum takes the place of the qualifying rule, because PlayerBattingMinimums
  // has already applied it. The other rates below keep the rule even then.
  if (c == "Average") return all.ab > 0 && (!abBoxEmpty || regular) ? Rate(double(all.h) / double(all.ab), "#.000") : Value{};
  if (c == "Doubles") return Count(all.d);
  if (c == "Triples") return Count(all.t);
  if (c == "Home Runs") return Count(all.hr);
  if (c == "Hits") return Count(all.h);
  if (c == "Total Bases") return Count(all.Tb());
  if (c == "Runs Batted In") return Count(all.rbi);
  if (c == "Runs") return Count(x.Get(bx::Runs));
  if (c == "Walks") return Count(all.bb);
  if (c == "Strikeouts") return Count(all.k);
  if (c == "Stolen Bases") return Count(x.Get(bx::StolenBases));
  if (c == "On Base%") return regular && all.Obp() ? Rate(*all.Obp(), "#.000") : Value{};
  if (c == "Slugging%") return regular && all.Slg() ? Rate(*all.Slg(), "#.000") : Value{};
  if (c == "Games") return Count(x.Get(bx::Games));
  if (c == "At Bats") return Count(all.ab);
  if (c == "Plate Appearances") return Count(all.Pa());
  if (c == "Sacrifice Hits") return Count(all.sh);
  if (c == "Sacrifice Flies") return Count(all.sf);
  if (c == "Intentional Walks") return Count(all.ibb);
  // Has to come before the plain OPS test's fallbacks only in the sense that all names ending in
  // LHP or RHP are settled here; b then points at the line for that hand.
  if (h != 0) {
    const Batting* b = hand(h);
    if (!b) return {};
    if (c.starts_with("Avg")) return b->ab > 0 ? Rate(double(b->h) / double(b->ab), "#.000") : Value{};
    if (c.starts_with("On Base")) return b->Obp() ? Rate(*b->Obp(), "#.000") : Value{};
    if (c.starts_with("Slugging")) return b->Slg() ? Rate(*b->Slg(), "#.000") : Value{};
    if (c.starts_with("OPS")) return Rate(b->Obp().value_or(0) + b->Slg().value_or(0), "###.000");
  }
  // A part without a divisor counts as 0, so the sum can be formed even when one of the two rates
  // has no value.
  if (c == "OPS") return regular ? Rate(all.Obp().value_or(0) + all.Slg().value_or(0), "###.000") : Value{};
  const double homeMinimum = kHomeAtBatsPerGame * kHalfSeason * games;
  if (c == "Home Avg" && replay) {
    const auto home = r.BattingHome();
    const long long hab = home.Get(bl::AtBats);
    return hab > 0 && hab >= homeMinimum ? Rate(double(home.Get(bl::Hits)) / double(hab), "#.000") : Value{};
  }
  if (c == "Road Avg" && replay) {
    const auto home = r.BattingHome();
    // No road line is read; it is what remains after the home line is taken away. 500 at-bats with
    // 240 at home leave 260 on the road, held to the same minimum as the home average.
    const long long rab = all.ab - home.Get(bl::AtBats);
    return rab > 0 && rab >= homeMinimum ? Rate(double(all.h - home.Get(bl::Hits)) / double(rab), "#.000") : Value{};
  }
  if (c == "Hit By Pitch") return Count(all.hbp);
  if (c == "Singles") return Count(all.h - all.d - all.t - all.hr);
  if (c == "Grounded Into DP") return Count(x.Get(bx::GroundedIntoDoublePlays));
  if (c == "Pinch Avg" && replay) {
    const auto p = r.PinchHitting();
    return p.Get(bl::AtBats) >= kSplitMinimum ? Rate(double(p.Get(bl::Hits)) / double(p.Get(bl::AtBats)), "#.000") : Value{};
  }
  if (c == "Bases Loaded Avg" && replay) {
    // Element 1 of this line is used as the at-bats and element 2 as the hits.
    const int ab = r.Get(pl::BasesLoadedLine, 1), hits = r.Get(pl::BasesLoadedLine, 2);
    return ab >= kSplitMinimum ? Rate(double(hits) / double(ab), "#.000") : Value{};
  }
  return {};
}

// `a`: the season's lines against him, both hands.
Value PitchingValue(std::string_view c, const records::PlayerRecord& r, const Batting& a, int set, double games) {
  const auto p = r.Pitching(set);
  const auto p2 = r.Pitching(records::stat_set::kReplay);
  const bool replay = set == records::stat_set::kReplay;
  const long long outs = p.Get(pt::OutsPitched);
  // He needs more innings than the season has games: for 162 games 486 outs are not enough and 487
  // are. The rate is runs per 27 outs, so 70 earned runs in 600 outs give 3.15.
  if (c == "ERA") return outs > 0 && double(outs) / 3.0 > games ? Rate(double(p.Get(pt::EarnedRuns)) * 27.0 / double(outs), "###0.00") : Value{};
  if (c == "Games") return Count(p.Get(pt::Games));
  if (c == "Innings Pitched") return Rate(Innings(outs), "##0.0");
  if (c == "Complete Games") return Count(p.Get(pt::CompleteGames));
  if (c == "Wins") return Count(p.Get(pt::Wins));
  if (c == "Losses") return Count(p.Get(pt::Losses));
  if (c == "Saves") return Count(p.Get(pt::Saves));
  if (c == "Shutouts") return Count(p.Get(pt::Shutouts));
  if (c == "Strikeouts") return Count(a.k);
  if (c == "Walks") return Count(a.bb);
  if (c == "Home Runs") return Count(a.hr);
  if (c == "Hits") return Count(a.h);
  if (c == "Doubles") return Count(a.d);
  if (c == "Triples") return Count(a.t);
  if (c == "Hit By Pitch") return Count(a.hbp);
  if (c == "Quality Starts" && replay) return Count(r.Get(pl::QualityStarts, 2));
  if (c == "Wild Pitches") return Count(p.Get(pt::WildPitches));
  if (c == "Runs") return Count(p.Get(pt::RunsAllowed));
  if (c == "Earned Runs") return Count(p.Get(pt::EarnedRuns));
  if (c == "Batters Faced") return Count(p.Get(pt::BattersFaced));
  if (c == "Balks") return Count(p.Get(pt::Balks));
  // The categories below exist for the replay set alone, so any other set stops here.
  if (!replay) return {};
  const long long sv = p2.Get(pt::Saves), svo = p2.Get(pt::SaveOpportunities);
  if (c == "Holds") return Count(p2.Get(pt::Holds));
  if (c == "Save Opp") return Count(svo);
  // A record showing more saves than opportunities gives no figure instead of a negative one.
  if (c == "Blown Saves") return svo >= sv ? Count(records::BlownSaves(p2)) : Value{};
  // The minimum of 10 opportunities also keeps the divisor above zero. The result is a percentage:
  // 30 saves in 40 chances read 75.0.
  if (c == "Save%") return svo >= kSplitMinimum ? Rate(double(sv) / double(svo) * 100.0, "##0.0") : Value{};
  return {};
}

// The fielding lists hold position by position, kind by kind: a position he
// never played offers nothing to its nine lists.
void OfferFielding(std::vector<LeaderList>& lists, const records::PlayerRecord& r, int set, double games,
                   const std::vector<std::string>& identity) {
  constexpr std::size_t kKinds = kFieldingKinds.size();
  for (int p = 1; p <= 9; ++p) {
    const auto f = r.Fielding(p, set);
    if (f.Get(fl::Games) == 0) continue;
    const long long po = f.Get(fl::Putouts), a = f.Get(fl::Assists), e = f.Get(fl::Errors);
    for (std::size_t kind = 0; kind < kKinds; ++kind) {
      // Starts without a value, so a kind that only breaks out of the switch offers nothing.
      Value v;
      switch (kind) {
        case 0: v = Count(f.Get(fl::Games)); break;
        case 1: v = Count(po); break;
        case 2: v = Count(a); break;
        case 3: v = Count(e); break;
        case 4: v = Count(po + a + e); break;
        case 5: v = Count(f.Get(fl::DoublePlays)); break;
        case 6: if (set == records::stat_set::kReplay) v = Count(f.Get(fl::GreatPlays)); break;
        case 7: break;  // the season keeps no poor plays: those lists stay empty
        default:
          // The divisor is at least 1, so games without a single chance give 0, which the list
          // then refuses.
          if (f.Get(fl::Games) > kFieldingShare * games)
            v = Rate(double(po + a) / double(std::max<long long>(1, po + a + e)), "#.000");
      }
      // Nine lists per position, in the order FieldingCategories names them: putouts at shortstop,
      // position 6 and kind 1, are list 5 * 9 + 1 = 46.
      if (v) lists[static_cast<std::size_t>(p - 1) * kKinds + kind].Offer(v.value, v.mask, identity);
    }
  }
}

// Decides whether a season takes part in any of the three books; batting and pitching minimums
// come later and act on their own book only. It can also change the panel's games box.
bool PlayerFilter(const records::PlayerRecord& r, SearchPanel& panel, int set) {
  if (Blank(r.Get(pl::LastName))) return false;
  const int team = r.Get(pl::TeamNumber);
  // Seasons under team number 0 or 99 are left out.
  if (team == 0 || team == 99) return false;
  if (!Prefix(panel.last, r.Get(pl::LastName)) || !Prefix(panel.first, r.Get(pl::FirstName))) return false;
  if (!Abbreviation(panel.abbreviations, r.Get(kSeasonTeam))) return false;
  const int year = r.Get(pl::Year);
  // Both year limits include the year typed, and either may be left blank.
  if (!Blank(panel.firstYear) && Box(panel.firstYear) > year) return false;
  if (!Blank(panel.lastYear) && Box(panel.lastYear) < year) return false;
  if (panel.position >= 1 && panel.position <= 9) {
    // With a position chosen, at least one game there is required. The box is filled in to show
    // it, and without it players who never stood at that position would pass.
    if (Box(panel.fldG) < 1) panel.fldG = "1";
    const auto f = r.Fielding(panel.position, set);
    if (f.Get(fl::Games) < Box(panel.fldG)) return false;
    // The errors box is a lower limit like the others: it keeps players with at least that many
    // errors.
    if (Box(panel.fldE) > 0 && f.Get(fl::Errors) < Box(panel.fldE)) return false;
  }
  return true;
}

bool PlayerBattingMinimums(const records::PlayerRecord& r, SearchPanel& panel, int set) {
  const Batting b = LineFiguresOf(formulas::BothHandsOf(r.BattingVsLeft(set), r.BattingVsRight(set)));
  const double avg = AverageBox(panel.avg);
  // The average is compared before rounding, so .2996 fails a box of .300 although it would be
  // printed as .300. Without at-bats there is no average, and the record fails once one is asked
  // for.
  if (avg > 0 && (b.ab < 1 || avg > double(b.h) / double(b.ab))) return false;
  const auto x = r.BattingExtra(set);
  const std::array<std::pair<double, double>, 8> tests = {{{Box(panel.hr), double(b.hr)}, {Box(panel.h), double(b.h)},
                                                           {Box(panel.d), double(b.d)}, {Box(panel.t), double(b.t)},
                                                           {Box(panel.rbi), double(b.rbi)}, {Box(panel.sb), double(x.Get(bx::StolenBases))},
                                                           {Box(panel.r), double(x.Get(bx::Runs))}, {Box(panel.ab), double(b.ab)}}};
  for (const auto& [box, stat] : tests)
    if (!AtLeast(box, stat)) return false;
  // A season without plate appearances stays out of the batting book even when all boxes are
  // blank.
  return b.Pa() != 0;
}

bool PlayerPitchingMinimums(const records::PlayerRecord& r, const SearchPanel& panel, int set) {
  const auto p = r.Pitching(set);
  // Without a game pitched he cannot enter the pitching book, and the opponents' line need not be
  // summed.
  if (p.Get(pt::Games) == 0) return false;
  const Batting a = LineFiguresOf(formulas::BothHandsOf(r.PitchingAllowedVsLeft(set), r.PitchingAllowedVsRight(set)));
  const long long outs = p.Get(pt::OutsPitched);
  // Innings are compared as true thirds here, so 20 outs count as 6.67 and not as the 6.2 that
  // Innings would write. The walks box is tested against walks allowed.
  const std::array<std::pair<double, double>, 7> tests = {{{Box(panel.win), double(p.Get(pt::Wins))}, {Box(panel.save), double(p.Get(pt::Saves))},
                                                           {Box(panel.bb), double(a.bb)}, {Box(panel.k), double(a.k)},
                                                           {Box(panel.cg), double(p.Get(pt::CompleteGames))},
                                                           {Box(panel.loss), double(p.Get(pt::Losses))}, {Box(panel.ip), double(outs) / 3.0}}};
  for (const auto& [box, stat] : tests)
    if (!AtLeast(box, stat)) return false;
  // The only upper limit among these boxes. With no outs there is nothing to divide by, so the
  // record fails as soon as an earned run average is asked for.
  if (Box(panel.era) > 0 && (outs < 1 || double(p.Get(pt::EarnedRuns)) * 9.0 / (double(outs) / 3.0) > Box(panel.era))) return false;
  return true;
}

// The most games any club of each year played, for the years before the era table.
std::map<int, int> GamesByYear(std::string_view teamBytes) {
  // Keyed by year alone, so the leagues of a year share one figure. A club's games are its wins
  // plus losses, and a new key starts at 0 before the maximum is taken.
  std::map<int, int> games;
  const std::int64_t count = RecordCount(teamBytes.size(), kTeamRecordLength);
  for (std::int64_t i = 1; i <= count; ++i) {
    const auto t = RecordAt<records::TeamRecord>(teamBytes, i);
    if (t.Get(tm::Active) != 1) continue;
    auto& g = games[t.Get(tm::Year)];
    g = std::max(g, t.Get(tm::Wins) + t.Get(tm::Losses));
  }
  return games;
}

// The era table answers first from 1876 on. If it has no positive figure, the clubs' own maximum
// for the year is used, and a year found in neither gives 0, which lowers the game-based minimums
// to nothing.
int GamesOf(int year, int league, const std::map<int, int>& byYear) {
  if (year >= kFirstEraYear) {
    if (const int g = league::EraSeasonGames(year, league); g > 0) return g;
  }
  const auto it = byYear.find(year);
  return it == byYear.end() ? 0 : it->second;
}

}  // namespace

// ---- category lists and leader lists ----------------------------------------------

const std::vector<std::string>& BattingCategories() {
  // Built on the first call and then shared, so references to it stay valid. The order is the
  // printed order. The endings LHP and RHP carry meaning, for the value functions pick the
  // pitcher's hand by them.
  static const std::vector<std::string> names = {
      "Average",         "Doubles",         "Triples",         "Home Runs",      "Hits",           "Total Bases",
      "Runs Batted In",  "Runs",            "Walks",           "Strikeouts",     "Stolen Bases",   "On Base%",
      "Slugging%",       "Games",           "At Bats",         "Plate Appearances", "Sacrifice Hits", "Sacrifice Flies",
      "Intentional Walks", "Avg vs LHP",    "Avg vs RHP",      "On Base vs LHP", "On Base vs RHP", "Slugging vs LHP",
      "Slugging vs RHP", "OPS",             "OPS vs LHP",      "OPS vs RHP",     "Home Avg",       "Road Avg",
      "Hit By Pitch",    "Singles",         "Grounded Into DP", "RISP Avg",      "Pinch Avg",      "Bases Loaded Avg"};
  return names;
}

const std::vector<std::string>& PitchingCategories() {
  // Several names also occur among the batting categories, such as Hits and Walks. Here
  // PitchingValue reads them as given up by the pitcher, so the two lists must go to their own
  // value functions.
  static const std::vector<std::string> names = {
      "ERA",          "Games",         "Innings Pitched", "Complete Games",   "Wins",          "Losses",
      "Saves",        "Shutouts",      "Strikeouts",      "Walks",            "Home Runs",     "Opponent Avg",
      "Hits",         "WHIP",          "Doubles",         "Triples",          "Hit By Pitch",  "Quality Starts",
      "Wild Pitches", "Runs",          "Earned Runs",     "Strikeouts/9 IP",  "Opponent On Base%", "Opponent Slugging%",
      "Opponent OPS", "Batters Faced", "Holds",           "Save Opp",         "Blown Saves",   "Save%",
      "GIDP Induced", "Avg vs LHB",    "Avg vs RHB",      "K/W Ratio",        "Balks"};
  return names;
}

const std::vector<std::string>& FieldingCategories() {
  // Makes 9 * 9 = 81 names such as Games-P and Putouts-SS, position by position. OfferFielding
  // works out its index from this nesting, so the two loops cannot be exchanged.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (int p = 1; p <= 9; ++p)
      for (const char* kind : kFieldingKinds) n.push_back(std::string(kind) + "-" + kPositions[static_cast<std::size_t>(p)]);
    return n;
  }();
  return names;
}

// The categories where a small figure leads. Their lists start filled with a placeholder, since an
// empty slot could not be compared as the worst value.
bool LowestFirst(std::string_view c) {
  return c == "ERA" || c == "Opponent On Base%" || c == "Opponent Slugging%" || c == "Opponent OPS";
}

// The order is looked up from name_, since the parameter has been moved from by then; this needs
// name_ to be declared before ascending_.
LeaderList::LeaderList(std::string name, int size) : name_(std::move(name)), ascending_(LowestFirst(name_)) {
  // A size of 0 becomes 1 and 50 becomes 20. The list therefore has at least one row, which front
  // and back rely on elsewhere.
  rows_.resize(static_cast<std::size_t>(std::clamp(size, 1, 20)));
  if (ascending_)
    for (auto& r : rows_) r.value = kAscendingPlaceholder;
  // The bar a new value has to reach. At 0 any positive value gets in until the list is full.
  lastValue_ = ascending_ ? BoxValue(kAscendingPlaceholder) : 0.0;
}

// Works on the written text, so ranking and ties follow the figure as printed. In a list of three
// holding 50, 45 and 40, an offer of 47 overwrites the 40, the sort gives 50, 47, 45, and the bar
// rises to 45.
void LeaderList::Offer(const std::string& valueText, const std::vector<std::string>& identity) {
  const double v = BoxValue(valueText);
  if (!(v > 0)) return;
  // Only a worse value is turned away. One equal to the bar goes on and takes the last row.
  if (ascending_ ? v > lastValue_ : v < lastValue_) return;
  auto& last = rows_.back();
  last.value = valueText;
  last.identity = identity;
  // Stable: an equal value offered later stays below the earlier ones.
  std::stable_sort(rows_.begin(), rows_.end(), [this](const Entry& a, const Entry& b) {
    // Free rows sink below filled ones, so the last row is a free one as long as any is left and
    // overwriting it loses nothing.
    if (a.value.empty() != b.value.empty()) return b.value.empty();
    const double x = BoxValue(a.value), y = BoxValue(b.value);
    return ascending_ ? x < y : x > y;
  });
  // Must follow the sort, because the last row may now hold another entry.
  lastValue_ = rows_.back().value.empty() ? 0.0 : BoxValue(rows_.back().value);
}

// A quick test on the number that spares formatting the many figures that cannot rank. It may let
// a figure through that does not rank, and the text version then makes the final decision.
void LeaderList::Offer(double value, std::string_view mask, const std::vector<std::string>& identity) {
  if (!(value > 0)) return;
  // A rate reads back rounded to its mask's last place: only a figure more
  // than one place beyond the last entry is sure to miss the list unwritten.
  double margin = 0;
  // The mask #.000 has three places after its point, so the margin is .001. Against a last entry
  // of .300, .2996 goes on and is written .300, while .298 is dropped here. A count has no mask
  // and no margin.
  if (const auto point = mask.find('.'); point != std::string_view::npos)
    margin = std::pow(10.0, -static_cast<double>(mask.size() - point - 1));
  if (ascending_ ? value > lastValue_ + margin : value < lastValue_ - margin) return;
  Offer(mask.empty() ? N(static_cast<long long>(value)) : F(value, mask), identity);
}

bool LeaderList::HasEntries() const {
  // The first row is the best one after sorting, so it alone shows whether anything was taken.
  const double v = rows_.front().value.empty() ? 0 : BoxValue(rows_.front().value);
  return v > 0 && !(ascending_ && rows_.front().value == kAscendingPlaceholder);
}

// Scans the whole team file on each call. A caller with many seasons to look up should build the
// yearly table once, as PlayerRecords does.
int SeasonGames(int year, int league, std::string_view teamBytes) { return GamesOf(year, league, GamesByYear(teamBytes)); }

// ---- the three builds ---------------------------------------------------------------

RecordBook PlayerRecords(std::string_view playerBytes, std::string_view teamBytes, SearchPanel& panel, const BookOptions& o) {
  // Any setting other than 2 is read as set 1.
  const int set = panel.statSet == 2 ? 2 : 1;
  Lists lists(o.leaders, o.fieldingLeaders);
  const auto byYear = GamesByYear(teamBytes);
  // Many players share a year and league, so the season's length is looked up once per pair and
  // kept.
  std::map<std::pair<int, int>, int> seasonGames;  // by year and league
  const bool abBoxEmpty = panel.ab.empty();
  const std::int64_t count = RecordCount(playerBytes.size(), kPlayerRecordLength);
  for (std::int64_t i = 1; i <= count; ++i) {
    const auto r = RecordAt<records::PlayerRecord>(playerBytes, i);
    // Has to come before the season lookup and the lists, so that a rejected record costs only the
    // filter.
    if (!PlayerFilter(r, panel, set)) continue;
    const std::pair<int, int> season{r.Get(pl::Year), r.Get(pl::League)};
    auto known = seasonGames.find(season);
    if (known == seasonGames.end()) known = seasonGames.emplace(season, GamesOf(season.first, season.second, byYear)).first;
    const double games = known->second;
    // Book places these three texts behind the value, which fills the grid's four columns: value,
    // name, team and year.
    const std::vector<std::string> who = {platform::Trim(r.Get(pl::FirstName)) + " " + platform::Trim(r.Get(pl::LastName)),
                                          r.Get(kSeasonTeam), N(r.Get(pl::Year))};
    // The two tests are independent: a season that fails the batting boxes can still enter the
    // pitching book. Fielding below depends on neither.
    if (PlayerBattingMinimums(r, panel, set)) {
      // Summed only after the minimums are met, then shared by all batting categories of this
      // record.
      const SeasonBatting lines(r, set);
      OfferAll(lists.batting, [&](const std::string& c) { return BattingValue(c, r, lines, set, games, abBoxEmpty); }, who);
    }
    if (PlayerPitchingMinimums(r, panel, set)) {
      const Batting against =
          LineFiguresOf(formulas::BothHandsOf(r.PitchingAllowedVsLeft(set), r.PitchingAllowedVsRight(set)));
      OfferAll(lists.pitching, [&](const std::string& c) { return PitchingValue(c, r, against, set, games); }, who);
    }
    OfferFielding(lists.fielding, r, set, games, who);
  }
  auto columns = [](const LeaderList::Entry& e) {
    std::vector<std::string> c{e.value};
    c.insert(c.end(), e.identity.begin(), e.identity.end());
    return c;
  };
  RecordBook book;
  // Batting, pitching, fielding is the order in which RecordBookReport sets the tables side by
  // side.
  book.books.push_back(Book("Player Batting", lists.batting, false, {}, columns, 4));
  book.books.push_back(Book("Player Pitching", lists.pitching, true, {}, columns, 4));
  book.books.push_back(Book("Player Fielding", lists.fielding, false, {}, columns, 4));
  return book;
}

namespace {

// One club season gathered from several parts of its record, so the filter and both value
// functions work from the same figures. opp holds what opponents did, summed over both hands.
struct TeamFigures {
  Batting all, vs[3];
  long long r = 0, sb = 0, gidp = 0, hab = 0, hh = 0, pab = 0, ph = 0;
  Batting opp;
  long long cg = 0, sv = 0, svo = 0, hld = 0, w = 0, l = 0, er = 0, ra = 0, sho = 0, wp = 0, bk = 0, bf = 0, outs = 0;
  long long games = 0;
};

TeamFigures FiguresOf(const records::TeamRecord& t) {
  // Clubs are read from the replay set whatever the panel says.
  constexpr int kSet = records::stat_set::kReplay;
  TeamFigures f;
  for (int hand = 1; hand <= 2; ++hand) {
    auto b = [&](tm::SplitItem item) { return static_cast<long long>(t.Get(tm::BattingSplits(item, kSet, hand))); };
    Batting& v = f.vs[hand];
    v.ab = b(tm::kSplitAtBats), v.h = b(tm::kSplitHits), v.d = b(tm::kSplitDoubles), v.t = b(tm::kSplitTriples);
    v.hr = b(tm::kSplitHomeRuns), v.bb = b(tm::kSplitWalks), v.k = b(tm::kSplitStrikeouts), v.rbi = b(tm::kSplitRunsBattedIn);
    v.ibb = b(tm::kSplitIntentionalWalks), v.hbp = b(tm::kSplitHitByPitch), v.sh = b(tm::kSplitSacrificeHits);
    v.sf = b(tm::kSplitSacrificeFlies);
    auto o = [&](tm::SplitItem item) { return static_cast<long long>(t.Get(tm::PitchingSplits(item, kSet, hand))); };
    // Opponents need no split, so both passes add into one line. Its at-bats are not filled, and
    // rates that divide by them cannot be taken from it.
    f.opp.k += o(tm::kSplitStrikeouts), f.opp.bb += o(tm::kSplitWalks), f.opp.hr += o(tm::kSplitHomeRuns);
    f.opp.h += o(tm::kSplitHits), f.opp.d += o(tm::kSplitDoubles), f.opp.t += o(tm::kSplitTriples);
    f.opp.hbp += o(tm::kSplitHitByPitch);
  }
  for (int hand = 1; hand <= 2; ++hand) {
    const Batting& v = f.vs[hand];
    // The club's total is the sum of the two hands, so it can only be formed after both have been
    // read.
    f.all.ab += v.ab, f.all.h += v.h, f.all.d += v.d, f.all.t += v.t, f.all.hr += v.hr, f.all.bb += v.bb, f.all.k += v.k;
    f.all.rbi += v.rbi, f.all.ibb += v.ibb, f.all.hbp += v.hbp, f.all.sh += v.sh, f.all.sf += v.sf;
  }
  // The home and pinch lines are read as 16-bit numbers at their own offsets, two from each line.
  const records::ConstView raw = t.view();
  f.hab = raw.Get(records::At<std::int16_t>{kTeamHomeBatting + kTeamLineAtBats});
  f.hh = raw.Get(records::At<std::int16_t>{kTeamHomeBatting + kTeamLineHits});
  f.pab = raw.Get(records::At<std::int16_t>{kTeamPinchBatting + kTeamLineAtBats});
  f.ph = raw.Get(records::At<std::int16_t>{kTeamPinchBatting + kTeamLineHits});
  namespace tb = records::team_batting;
  namespace tp = records::team_pitching;
  const auto x = t.TeamBattingTotals(kSet);
  f.r = x.Get(tb::Runs), f.sb = x.Get(tb::StolenBases), f.gidp = x.Get(tb::GroundedIntoDoublePlays);
  const auto p = t.TeamPitching(kSet);
  f.cg = p.Get(tp::CompleteGames), f.sv = p.Get(tp::Saves), f.svo = p.Get(tp::SaveOpportunities), f.hld = p.Get(tp::Holds);
  f.w = p.Get(tp::Wins), f.l = p.Get(tp::Losses), f.er = p.Get(tp::EarnedRuns), f.ra = p.Get(tp::RunsAllowed);
  f.sho = p.Get(tp::Shutouts), f.wp = p.Get(tp::WildPitches), f.bk = p.Get(tp::Balks), f.bf = p.Get(tp::BattersFaced);
  f.outs = p.Get(tp::OutsPitched);
  // Wins plus losses stand for the season's length in the club's qualifying tests; no era table is
  // used here.
  f.games = t.Get(tm::Wins) + t.Get(tm::Losses);
  return f;
}

// Follows BattingValue's rules, with the club's own games as the measure. Categories a club has no
// figure for give none.
Value TeamBattingValue(std::string_view c, const TeamFigures& f, bool abBoxEmpty) {
  const double g = double(f.games);
  const Batting& a = f.all;
  const bool regular = a.Pa() >= kPlateAppearancesPerGame * g;
  const int h = c.ends_with("LHP") ? 1 : c.ends_with("RHP") ? 2 : 0;
  if (c == "Average") return a.ab > 0 && (!abBoxEmpty || regular) ? Rate(double(a.h) / double(a.ab), "#.000") : Value{};
  if (c == "Doubles") return Count(a.d);
  if (c == "Triples") return Count(a.t);
  if (c == "Home Runs") return Count(a.hr);
  if (c == "Hits") return Count(a.h);
  if (c == "Total Bases") return Count(a.Tb());
  if (c == "Runs Batted In") return Count(a.rbi);
  if (c == "Runs") return Count(f.r);
  if (c == "Walks") return Count(a.bb);
  if (c == "Strikeouts") return Count(a.k);
  if (c == "Stolen Bases") return Count(f.sb);
  if (c == "On Base%") return regular && a.Obp() ? Rate(*a.Obp(), "#.000") : Value{};
  if (c == "Slugging%") return regular && a.Slg() ? Rate(*a.Slg(), "#.000") : Value{};
  if (c == "At Bats") return Count(a.ab);
  if (c == "Plate Appearances") return Count(a.Pa());
  if (c == "Sacrifice Hits") return Count(a.sh);
  if (c == "Sacrifice Flies") return Count(a.sf);
  if (c == "Intentional Walks") return Count(a.ibb);
  if (h != 0) {
    const Batting& b = f.vs[h];
    if (!(double(b.ab * h) > g)) return {};
    if (c.starts_with("Avg")) return b.ab > 0 ? Rate(double(b.h) / double(b.ab), "#.000") : Value{};
    if (c.starts_with("On Base")) return b.Obp() ? Rate(*b.Obp(), "#.000") : Value{};
    if (c.starts_with("Slugging")) return b.Slg() ? Rate(*b.Slg(), "#.000") : Value{};
    if (c.starts_with("OPS")) return Rate(b.Obp().value_or(0) + b.Slg().value_or(0), "###.000");
  }
  if (c == "OPS") return regular ? Rate(a.Obp().value_or(0) + a.Slg().value_or(0), "###.000") : Value{};
  // Half the usual rule, taken on all plate appearances and not on the home or road share: 0.5 *
  // 3.1 * 162 = 251.1, so 252 are enough.
  const bool half = a.Pa() >= kHalfSeason * kPlateAppearancesPerGame * g;
  if (c == "Home Avg") return f.hab > 0 && half ? Rate(double(f.hh) / double(f.hab), "#.000") : Value{};
  // Road figures are the club's totals less its home line, and the first test keeps the divisor
  // above zero.
  if (c == "Road Avg") return a.ab - f.hab > 0 && half ? Rate(double(a.h - f.hh) / double(a.ab - f.hab), "#.000") : Value{};
  if (c == "Hit By Pitch") return Count(a.hbp);
  if (c == "Singles") return Count(a.h - a.d - a.t - a.hr);
  if (c == "Grounded Into DP") return Count(f.gidp);
  if (c == "Pinch Avg") return f.pab >= kSplitMinimum ? Rate(double(f.ph) / double(f.pab), "#.000") : Value{};
  return {};
}

Value TeamPitchingValue(std::string_view c, const TeamFigures& f) {
  if (c == "ERA") return f.outs > 0 && double(f.outs) / 3.0 > double(f.games) ? Rate(double(f.er) * 27.0 / double(f.outs), "###0.00") : Value{};
  // Plain counts need no minimum, so a table by name replaces a chain of tests. Strikeouts, walks
  // and the hits come from the opponents' line.
  const std::map<std::string, long long> counts = {
      {"Complete Games", f.cg}, {"Wins", f.w},         {"Losses", f.l},         {"Saves", f.sv},       {"Shutouts", f.sho},
      {"Strikeouts", f.opp.k},  {"Walks", f.opp.bb},   {"Home Runs", f.opp.hr}, {"Hits", f.opp.h},     {"Doubles", f.opp.d},
      {"Triples", f.opp.t},     {"Hit By Pitch", f.opp.hbp}, {"Wild Pitches", f.wp}, {"Runs", f.ra},   {"Earned Runs", f.er},
      {"Batters Faced", f.bf},  {"Balks", f.bk},       {"Holds", f.hld},        {"Save Opp", f.svo}};
  if (const auto it = counts.find(std::string(c)); it != counts.end()) return Count(it->second);
  if (c == "Blown Saves") return f.svo >= f.sv ? Count(f.svo - f.sv) : Value{};
  if (c == "Save%") return f.svo >= kSplitMinimum ? Rate(double(f.sv) / double(f.svo) * 100.0, "##0.0") : Value{};
  return {};
}

// All boxes act together on a club: failing a pitching minimum also keeps it out of the batting
// book, unlike a player's season. Clubs are searched by city through the first-name box.
bool TeamFilter(const records::TeamRecord& t, const TeamFigures& f, SearchPanel& panel) {
  if (Blank(t.Get(tm::City)) || t.Get(tm::Year) < kFirstTeamYear || t.Get(tm::Active) == 0) return false;
  if (!Prefix(panel.first, t.Get(tm::City)) || !Abbreviation(panel.abbreviations, t.Get(tm::Abbreviation))) return false;
  const int year = t.Get(tm::Year);
  if (!Blank(panel.firstYear) && year < Box(panel.firstYear)) return false;
  if (!Blank(panel.lastYear) && year > Box(panel.lastYear)) return false;
  const double avg = AverageBox(panel.avg);
  if (avg > 0 && (f.all.ab < 1 || double(f.all.h) / double(f.all.ab) < avg)) return false;
  // Like the player's test, an upper limit that a club without outs fails once the box is filled.
  if (Box(panel.era) > 0 && (f.outs < 1 || double(f.er) * 9.0 / (double(f.outs) / 3.0) > Box(panel.era))) return false;
  const std::array<std::pair<double, double>, 15> tests = {
      {{Box(panel.hr), double(f.all.hr)}, {Box(panel.h), double(f.all.h)}, {Box(panel.d), double(f.all.d)},
       {Box(panel.t), double(f.all.t)}, {Box(panel.rbi), double(f.all.rbi)}, {Box(panel.sb), double(f.sb)},
       {Box(panel.r), double(f.r)}, {Box(panel.ab), double(f.all.ab)}, {Box(panel.win), double(f.w)},
       {Box(panel.save), double(f.sv)}, {Box(panel.bb), double(f.opp.bb)}, {Box(panel.k), double(f.opp.k)},
       {Box(panel.cg), double(f.cg)}, {Box(panel.loss), double(f.l)}, {Box(panel.ip), double(f.outs) / 3.0}}};
  for (const auto& [box, stat] : tests)
    if (!AtLeast(box, stat)) return false;
  return true;
}

}  // namespace

RecordBook TeamRecords(std::string_view teamBytes, SearchPanel& panel, const BookOptions& o) {
  // The panel is the caller's own, so this setting remains after the build.
  panel.statSet = 2;
  Lists lists(o.leaders, o.fieldingLeaders);
  const bool abBoxEmpty = panel.ab.empty();
  const std::int64_t count = RecordCount(teamBytes.size(), kTeamRecordLength);
  for (std::int64_t i = 1; i <= count; ++i) {
    const auto t = RecordAt<records::TeamRecord>(teamBytes, i);
    const TeamFigures f = FiguresOf(t);
    if (!TeamFilter(t, f, panel)) continue;
    const std::vector<std::string> who = {platform::Trim(t.Get(tm::City)), t.Get(tm::Abbreviation), N(t.Get(tm::Year))};
    // Clubs without plate appearances are still offered to the pitching lists.
    if (f.all.Pa() > 0) OfferAll(lists.batting, [&](const std::string& c) { return TeamBattingValue(c, f, abBoxEmpty); }, who);
    OfferAll(lists.pitching, [&](const std::string& c) { return TeamPitchingValue(c, f); }, who);
  }
  auto columns = [](const LeaderList::Entry& e) {
    // The abbreviation is kept in the identity but not shown. City and year become columns 1 and
    // 2, where the team report expects them, and the last column stays blank.
    return std::vector<std::string>{e.value, e.identity.empty() ? "" : e.identity[0], e.identity.size() > 2 ? e.identity[2] : "", ""};
  };
  RecordBook book;
  book.books.push_back(Book("Team Batting", lists.batting, false, {}, columns, 4));
  book.books.push_back(Book("Team Pitching", lists.pitching, true, {}, columns, 4));
  return book;
}

RecordBook CareerLeaders(std::string_view careerBytes, SearchPanel& panel, const BookOptions& o) {
  // Careers beyond the limit are ignored in both passes.
  const auto lines = std::min<std::int64_t>(RecordCount(careerBytes.size(), kCareerRecordLength), kMaxCareers);
  // A first pass finds the largest career totals before any filter is applied, so the minimums do
  // not shift with the names searched for.
  double maxAtBats = 0, maxInnings = 0;
  for (std::int64_t i = 1; i <= lines; ++i) {
    const auto c = RecordAt<records::CareerLineRecord>(careerBytes, i);
    maxAtBats = std::max(maxAtBats, double(c.Get(cl::AtBats)));
    maxInnings = std::max(maxInnings, double(c.Get(cl::OutsPitched)) / 3.0);
  }
  // A quarter of the largest total, rounded down to a multiple of 50: 6100 at-bats give 30.5, cut
  // to 30, so the minimum is 1500.
  double minAtBats = platform::Int(maxAtBats / 50 * 0.25) * 50, minInnings = platform::Int(maxInnings / 50 * 0.25) * 50;
  // A typed minimum replaces the one worked out but is still held to the bounds below: 50 at-bats
  // become 100 and 5000 become 2500. The box also filters the careers directly, with the number as
  // typed.
  if (Box(panel.ab) > 0) minAtBats = Box(panel.ab);
  if (Box(panel.ip) > 0) minInnings = Box(panel.ip);
  minAtBats = std::max<double>(kCareerMinimumAtBatsLow, std::min<double>(kCareerMinimumAtBatsHigh, minAtBats));
  minInnings = std::max<double>(kCareerMinimumInningsLow, std::min<double>(kCareerMinimumInningsHigh, minInnings));
  const bool abBoxEmpty = panel.ab.empty();
  Lists lists(o.leaders, o.fieldingLeaders);
  for (std::int64_t i = 1; i <= lines; ++i) {
    const auto c = RecordAt<records::CareerLineRecord>(careerBytes, i);
    if (Blank(c.Get(cl::LastName)) || !Prefix(panel.last, c.Get(cl::LastName)) || !Prefix(panel.first, c.Get(cl::FirstName)))
      continue;
    if (panel.position >= 1 && panel.position <= 9) {
      if (Box(panel.fldG) < 1) panel.fldG = "1";
      const auto p = static_cast<std::size_t>(panel.position);
      // Games and errors at the position are both lower limits, read at the position's own number
      // from 1 to 9.
      if (!AtLeast(Box(panel.fldG), c.Get(cl::GamesAtPosition, p)) || !AtLeast(Box(panel.fldE), c.Get(cl::ErrorsAtPosition, p)))
        continue;
    }
    // A career spans teams and years, so the name is the whole identity.
    const std::vector<std::string> who = {platform::Trim(c.Get(cl::FirstName)) + " " + platform::Trim(c.Get(cl::LastName))};
    Batting b;
    b.ab = c.Get(cl::AtBats), b.h = c.Get(cl::Hits), b.d = c.Get(cl::Doubles), b.t = c.Get(cl::Triples);
    b.hr = c.Get(cl::HomeRuns), b.bb = c.Get(cl::Walks), b.k = c.Get(cl::Strikeouts), b.rbi = c.Get(cl::RunsBattedIn);
    b.sh = c.Get(cl::SacrificeHits), b.sf = c.Get(cl::SacrificeFlies), b.hbp = c.Get(cl::HitByPitch);
    const double avg = AverageBox(panel.avg);
    // The at-bats test comes before the division. An empty average box lets the career through to
    // the remaining batting minimums.
    bool batting = !(avg > 0) || (b.ab >= 1 && double(b.h) / double(b.ab) >= avg);
    const std::array<std::pair<double, double>, 8> bt = {{{Box(panel.hr), double(b.hr)}, {Box(panel.h), double(b.h)},
                                                          {Box(panel.d), double(b.d)}, {Box(panel.t), double(b.t)},
                                                          {Box(panel.rbi), double(b.rbi)}, {Box(panel.sb), double(c.Get(cl::StolenBases))},
                                                          {Box(panel.r), double(c.Get(cl::Runs))}, {Box(panel.ab), double(b.ab)}}};
    for (const auto& [box, stat] : bt) batting = batting && AtLeast(box, stat);
    if (batting && b.Pa() > 0) {
      const bool regular = b.Pa() >= minAtBats;
      OfferAll(lists.batting, [&](const std::string& n) -> Value {
        // As in the season book, a typed at-bats box frees the average from the qualifying
        // minimum, having been applied just above.
        if (n == "Average") return b.ab > 0 && (!abBoxEmpty || regular) ? Rate(double(b.h) / double(b.ab), "#.000") : Value{};
        if (n == "On Base%") return regular && b.Obp() ? Rate(*b.Obp(), "#.000") : Value{};
        if (n == "Slugging%") return regular && b.Slg() ? Rate(*b.Slg(), "#.000") : Value{};
        if (n == "OPS") return regular ? Rate(b.Obp().value_or(0) + b.Slg().value_or(0), "###.000") : Value{};
        const std::map<std::string, long long> counts = {
            {"Doubles", b.d}, {"Triples", b.t}, {"Home Runs", b.hr}, {"Hits", b.h}, {"Total Bases", b.Tb()},
            {"Runs Batted In", b.rbi}, {"Runs", c.Get(cl::Runs)}, {"Walks", b.bb}, {"Strikeouts", b.k},
            {"Stolen Bases", c.Get(cl::StolenBases)}, {"Games", c.Get(cl::Games)}, {"At Bats", b.ab}, {"Plate Appearances", b.Pa()},
            {"Sacrifice Hits", b.sh}, {"Sacrifice Flies", b.sf}, {"Hit By Pitch", b.hbp}, {"Singles", b.h - b.d - b.t - b.hr},
            {"Grounded Into DP", c.Get(cl::GroundedIntoDoublePlays)}};
        const auto it = counts.find(n);
        // Names missing from the table, such as the splits by hand, have no career figure and
        // leave their lists empty.
        return it == counts.end() ? Value{} : Count(it->second);
      }, who);
    }
    const long long outs = c.Get(cl::OutsPitched);
    // A career without games as a pitcher stays out of the pitching lists whatever the boxes say.
    bool pitching = c.Get(cl::PitcherGames) != 0;
    const std::array<std::pair<double, double>, 7> pt = {{{Box(panel.win), double(c.Get(cl::Wins))}, {Box(panel.save), double(c.Get(cl::Saves))},
                                                          {Box(panel.bb), double(c.Get(cl::WalksAllowed))},
                                                          {Box(panel.k), double(c.Get(cl::StrikeoutsPitched))},
                                                          {Box(panel.cg), double(c.Get(cl::CompleteGames))},
                                                          {Box(panel.loss), double(c.Get(cl::Losses))}, {Box(panel.ip), double(outs) / 3.0}}};
    for (const auto& [box, stat] : pt) pitching = pitching && AtLeast(box, stat);
    if (Box(panel.era) > 0 && (outs < 1 || double(c.Get(cl::EarnedRuns)) * 9.0 / (double(outs) / 3.0) > Box(panel.era))) pitching = false;
    if (pitching) {
      OfferAll(lists.pitching, [&](const std::string& n) -> Value {
        // The minimum itself is not enough: with 750 innings asked for, 2250 outs miss and 2251
        // qualify.
        if (n == "ERA") return outs > 0 && double(outs) / 3.0 > minInnings ? Rate(double(c.Get(cl::EarnedRuns)) * 27.0 / double(outs), "###0.00") : Value{};
        if (n == "Innings Pitched") return Rate(Innings(outs), "##0.0");
        const std::map<std::string, long long> counts = {
            {"Games", c.Get(cl::PitcherGames)}, {"Complete Games", c.Get(cl::CompleteGames)}, {"Wins", c.Get(cl::Wins)},
            {"Losses", c.Get(cl::Losses)}, {"Saves", c.Get(cl::Saves)}, {"Shutouts", c.Get(cl::Shutouts)},
            {"Strikeouts", c.Get(cl::StrikeoutsPitched)}, {"Walks", c.Get(cl::WalksAllowed)}, {"Home Runs", c.Get(cl::HomeRunsAllowed)},
            {"Hits", c.Get(cl::HitsAllowed)}, {"Doubles", c.Get(cl::DoublesAllowed)}, {"Triples", c.Get(cl::TriplesAllowed)},
            {"Hit By Pitch", c.Get(cl::HitBatsmen)}, {"Runs", c.Get(cl::RunsAllowed)}, {"Earned Runs", c.Get(cl::EarnedRuns)}};
        const auto it = counts.find(n);
        return it == counts.end() ? Value{} : Count(it->second);
      }, who);
    }
  }
  // The minimums as finally used, after boxes and bounds, go into the headings. Trimming drops any
  // blank the number text starts with.
  const std::string ab = platform::Trim(platform::Str(minAtBats)), ip = platform::Trim(platform::Str(minInnings));
  auto columns = [](const LeaderList::Entry& e) { return std::vector<std::string>{e.value, e.identity.empty() ? "" : e.identity[0]}; };
  RecordBook book;
  // Book puts this note straight behind the category name, so a heading starts as Average(Min 1500
  // AB). Counting categories have no minimum and get no note.
  book.books.push_back(Book("Player Batting", lists.batting, false, [&](const std::string& n) {
    return n == "Average" || n == "On Base%" || n == "Slugging%" || n == "OPS" ? "(Min " + ab + " AB)" : std::string();
  }, columns, 2));
  // Only the earned run average depends on the innings minimum, so it alone carries the note.
  book.books.push_back(Book("Player Pitching", lists.pitching, true, [&](const std::string& n) {
    return n == "ERA" ? "(Min " + ip + " IP)" : std::string();
  }, columns, 2));
  return book;
}

}  // namespace halvar::encyclopedia
