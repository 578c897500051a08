/*
 * Builds the card's smaller batting and pitching grids as text cells. Each builder lays out its
 * columns with Frame, adds a fixed number of rows, and fills a row's figures when the counts
 * behind them pass a test, so a row's index stays the same whatever the records hold. Batting
 * lines are first widened into Line, which can be added and subtracted to get season totals and
 * road figures. The player record, and for PitchHandGrid the playoff record, must be present; the
 * extra record may be null. RepairSaveOpportunities alone writes to a record, the builders just
 * read.
 */
#include "rosters/card/split_grids.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace hg = records::high_game;
namespace tm = records::team;
using records::ConstBattingLineView;
using records::stat_set::kReal;
using records::stat_set::kReplay;

namespace {

// Entry 0 is a blank so that a month number from 1 to 12 is the index. The monthly grids number
// their six months from 1 and add 3, so month 1 reads Apr and month 6 reads Sep.
constexpr const char* kMonthNames[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// One batting line's counts, wide.
struct Line {
  std::int64_t ab = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, bb = 0, k = 0, hbp = 0, sh = 0, sf = 0;

  // The braces fill the fields by position, so this list, both operators and the field declaration
  // must keep one order; two swapped entries would still compile.
  static Line Of(ConstBattingLineView l) {
    return {l.Get(bl::AtBats),      l.Get(bl::Hits),  l.Get(bl::Doubles),    l.Get(bl::Triples),
            l.Get(bl::HomeRuns),    l.Get(bl::RunsBattedIn), l.Get(bl::Walks), l.Get(bl::Strikeouts),
            l.Get(bl::HitByPitch),  l.Get(bl::SacrificeHits), l.Get(bl::SacrificeFlies)};
  }
  Line operator+(const Line& o) const {
    return {ab + o.ab, h + o.h, d + o.d, t + o.t, hr + o.hr, rbi + o.rbi, bb + o.bb, k + o.k, hbp + o.hbp, sh + o.sh, sf + o.sf};
  }
  Line operator-(const Line& o) const {
    return {ab - o.ab, h - o.h, d - o.d, t - o.t, hr - o.hr, rbi - o.rbi, bb - o.bb, k - o.k, hbp - o.hbp, sh - o.sh, sf - o.sf};
  }
  // Sacrifices are left out here but counted by AnyAppearance: a line holding one sacrifice fly
  // and nothing else fails Faced() > 0 and passes AnyAppearance.
  std::int64_t Faced() const { return ab + bb + hbp; }
  bool AnyAppearance() const { return ab != 0 || bb != 0 || hbp != 0 || sh != 0 || sf != 0; }
  // Hits already hold every double, triple and homer once, so each adds just its further bases: 10
  // hits with 2 doubles, 1 triple and 1 homer make 10 + 2 + 2 + 3 = 17.
  std::int64_t TotalBases() const { return h + d + 2 * t + 3 * hr; }
  std::int64_t OnBaseDivisor() const { return ab + bb + hbp + sf; }
  // The home line may not hold more of the five main counts than the season.
  bool Covers(const Line& part) const {
    return ab >= part.ab && h >= part.h && d >= part.d && t >= part.t && hr >= part.hr;
  }
};

// A zero divisor gives 0 instead of infinity or NaN. MiscPitchGrid leans on this, as it formats
// its percentages even for rows that stay empty.
double Ratio(std::int64_t n, std::int64_t d) { return d != 0 ? static_cast<double>(n) / static_cast<double>(d) : 0; }

DisplayGrid Frame(std::initializer_list<std::pair<const char*, int>> columns) {
  DisplayGrid g;
  for (const auto& [title, width] : columns) g.columns.push_back({title, width});
  return g;
}

std::string Abbreviation(int team) {
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || team >= static_cast<int>(table.size())) return "";
  return platform::Trim(table[static_cast<std::size_t>(team)].Get(tm::Abbreviation));
}

// The record's replay season batting: both pitcher hands together.
Line ReplayBatting(const records::PlayerRecord& p) { return Line::Of(p.Batting(2)) + Line::Of(p.Batting(5)); }
Line ReplayAgainst(const records::PlayerRecord& p) {
  return Line::Of(p.PitchingAllowed(2)) + Line::Of(p.PitchingAllowed(5));
}

void BattingCells(std::vector<std::string>& row, const Line& l) {
  const std::int64_t cells[] = {l.ab, l.h, l.d, l.t, l.hr, l.rbi, l.bb, l.k};
  for (std::size_t c = 0; c < std::size(cells); ++c) row[c + 1] = Count(cells[c]);
  row[9] = Rate3(Ratio(l.h, l.ab));
  row[10] = Rate3(Ratio(l.h + l.bb + l.hbp, l.OnBaseDivisor()));
  row[11] = Rate3(Ratio(l.TotalBases(), l.ab));
}

// Columns 9 to 11 of the pitching grids: the five-character texts and a blank.
void AgainstRates(std::vector<std::string>& row, const Line& l) {
  row[9] = AverageText5(l.h, l.ab) + " ";
  row[10] = AverageText5(l.h + l.bb + l.hbp, l.OnBaseDivisor()) + " ";
  row[11] = AverageText5(l.TotalBases(), l.ab) + " ";
}

// The month indexes kMonthNames unchecked, so callers must first rule out values outside 1 to 12.
// An opponent outside the team table leaves the text ending after the dash.
std::string HighGameDate(records::ConstHighGameView e, const char* lead) {
  const int month = e.Get(hg::Month);
  return std::string(lead) + kMonthNames[month] + " " + std::to_string(e.Get(hg::Day)) + " - " +
         Abbreviation(e.Get(hg::OpponentTeam));
}

// Outs must be above 0, which callers test first, as innings are the divisor: 10 earned runs in 90
// outs are 90 / 30 = 3.00.
std::string EraOf(std::int64_t earnedRuns, std::int64_t outs, const char* mask) {
  return platform::Format(static_cast<double>(earnedRuns) * 9 / (static_cast<double>(outs) / 3), mask);
}

}  // namespace

// nearbyint follows the current rounding mode, which by default takes halves to the even number,
// where std::round would take them away from zero. A width of 2600 at a share of 0.23 gives 598.
int ShareOf(int gridWidth, double share) { return static_cast<int>(std::nearbyint(gridWidth * share)); }

std::string AverageText5(std::int64_t numerator, std::int64_t divisor) {
  if (divisor <= 0 || numerator <= 0) return " .000";
  // Rounding to three places comes before the comparison with 1. A ratio of 2999 / 3000 is below 1
  // but rounds to 1.000, and without this step it would take the branch meant for figures below 1.
  const double rounded = std::round(static_cast<double>(numerator) / static_cast<double>(divisor) * 1000) / 1000;
  if (rounded >= 1) return "1.000";
  return " " + Rate3(rounded);
}

// --- batting ----------------------------------------------------------------

DisplayGrid SpecialGrid(const CardSource& s) {
  constexpr int kWidth = 2200;
  DisplayGrid g = Frame({{"", ShareOf(kWidth, 0.75)}, {"", ShareOf(kWidth, 0.25)}});
  const auto& p = *s.record;
  const auto x = p.BattingExtra(kReplay);
  // The row is added before the test, so the label stands with an empty cell and later rows do not
  // move up.
  auto add = [&](const char* label, std::int64_t value, bool shown) {
    auto& row = g.AddRow();
    row[0] = label;
    if (shown) row[1] = Count(value);
  };
  // The two helpers part on negative values: nonZero shows them, positive leaves the cell empty.
  auto nonZero = [&](const char* label, std::int64_t v) { add(label, v, v != 0); };
  auto positive = [&](const char* label, std::int64_t v) { add(label, v, v > 0); };
  nonZero("Hit Streak", x.Get(bx::CurrentHitStreak));
  nonZero("Long Hit Streak", x.Get(bx::LongestHitStreak));
  nonZero("Grand Slams", x.Get(bx::GrandSlams));
  positive("Left On Base", s.extra ? s.extra->Get(px::LeftOnBase) : 0);
  nonZero("MVP", p.Get(pl::MvpAwards));
  nonZero("GWRBI", p.Get(pl::GameWinningRbi));
  positive("Long Home Run", s.extra ? s.extra->Get(px::LongHomeRun) : 0);
  nonZero("Reached On Int", p.Get(pl::ReachedOnInterference));
  nonZero("Ejections", s.extra ? s.extra->Get(px::Ejections) : 0);
  nonZero("Missed Suspended", s.extra ? s.extra->Get(px::MissedSuspended) : 0);
  positive("Missed Injured", s.extra ? s.extra->Get(px::MissedInjured) : 0);
  return g;
}

DisplayGrid BatMiscGrid(const CardSource& s) {
  DisplayGrid g = Frame({{"Replay", 700}, {"  AB", 415}, {"    H", 415}, {"  2B", 415}, {"  3B", 415}, {"  HR", 415},
                         {"Rbi", 415}, {" BB", 415}, {"   K", 415}, {"    Avg", 650}, {"      Ob", 650}, {"   Slug", 650}});
  const auto& p = *s.record;
  const Line season = ReplayBatting(p);
  const Line home = Line::Of(p.BattingHome());
  // No road line is read from the record; road is the season less home, so 400 at bats with 190 at
  // home leave 210. If home is larger than the season in any count Covers compares, both rows stay
  // empty.
  const Line road = season - home;
  const bool consistent = season.Covers(home);
  auto add = [&](const char* label, const Line& l, bool shown) {
    auto& row = g.AddRow();
    row[0] = label;
    if (shown) BattingCells(row, l);
  };
  const Line pinch = Line::Of(p.PinchHitting()), clutch = Line::Of(p.ClutchBatting());
  add("Pinch", pinch, pinch.Faced() > 0);
  add("Clutch", clutch, clutch.Faced() > 0);
  add("Home", home, consistent && home.Faced() != 0);
  add("Road", road, consistent && road.Faced() != 0);
  // Day and night are read on their own and are not checked against the season. They use
  // AnyAppearance, so a lone sacrifice fills these rows but not the ones above.
  const Line day = s.extra ? Line::Of(s.extra->BattingDayNight(px::kDay)) : Line{};
  const Line night = s.extra ? Line::Of(s.extra->BattingDayNight(px::kNight)) : Line{};
  add("Day", day, day.AnyAppearance());
  add("Night", night, night.AnyAppearance());
  return g;
}

std::string HitStreakLine(const CardSource& s) {
  const int n = s.record->BattingExtra(kReplay).Get(bx::CurrentHitStreak);
  return n < 10 ? std::string() : " " + std::to_string(n) + " Game Hitting Streak ";
}

DisplayGrid BatMonthGrid(const CardSource& s) {
  constexpr int kWidth = 2400;
  DisplayGrid g = Frame({{"", ShareOf(kWidth, 0.2)},
                         {"   AB", ShareOf(kWidth, 0.2)},
                         {"   H", ShareOf(kWidth, 0.15)},
                         {" HR", ShareOf(kWidth, 0.15)},
                         {"       Avg", ShareOf(kWidth, 0.29)}});
  const auto& p = *s.record;
  for (std::size_t m = 1; m <= 6; ++m) {
    auto& row = g.AddRow();
    row[0] = kMonthNames[m + 3];
    const std::int64_t ab = p.Get(pl::MonthAtBats, m), h = p.Get(pl::MonthHits, m);
    if (ab == 0) continue;
    row[1] = Count(ab);
    row[2] = Count(h);
    row[3] = Count(p.Get(pl::MonthHomeRuns, m));
    row[4] = Rate3(Ratio(h, ab));
  }
  return g;
}

DisplayGrid BatRispGrid(const CardSource& s) {
  constexpr int kWidth = 2400;
  DisplayGrid g = Frame({{"Risp", ShareOf(kWidth, 0.28)},
                         {"    AB", ShareOf(kWidth, 0.17)},
                         {"     H", ShareOf(kWidth, 0.15)},
                         {"   HR", ShareOf(kWidth, 0.15)},
                         {"       Avg ", ShareOf(kWidth, 0.25)}});
  const auto& p = *s.record;
  auto add = [&](const char* label, std::int64_t ab, std::int64_t h, std::int64_t hr, bool shown) {
    auto& row = g.AddRow();
    row[0] = label;
    if (!shown) return;
    row[1] = Count(ab);
    row[2] = Count(h);
    row[3] = Count(hr);
    row[4] = Rate3(Ratio(h, ab)) + " ";
  };
  const std::int64_t ab = p.Get(pl::RispAtBats);
  add("Total", ab, p.Get(pl::RispHits), p.Get(pl::RispHomeRuns), ab > 0);
  // In both situation lines slot 1 holds the at bats, 2 the hits and 3 the home runs.
  const std::int64_t ab2 = p.Get(pl::Risp2OutLine, 1), abLoaded = p.Get(pl::BasesLoadedLine, 1);
  add("Two Out", ab2, p.Get(pl::Risp2OutLine, 2), p.Get(pl::Risp2OutLine, 3), ab2 != 0);
  add("Loaded", abLoaded, p.Get(pl::BasesLoadedLine, 2), p.Get(pl::BasesLoadedLine, 3), abLoaded != 0);
  return g;
}

// The grid's hidden first row (height 0) is left out; rows are the categories.
DisplayGrid BatterHighGameGrid(const CardSource& s) {
  constexpr int kWidth = 2600;
  // The labels follow the record's high-game slots: label k - 1 names slot k, 1 to 14. Adding or
  // moving one shifts what each later row reads.
  static constexpr const char* kLabels[] = {"PA", "AB", "H",  "2B     ", "3B     ", "HR", "Runs",
                                            "RBI", "BB", "K", "SB",      "TB",      "E",  "GSc"};
  DisplayGrid g = Frame({{"High", ShareOf(kWidth, 0.23)}, {"", ShareOf(kWidth, 0.18)}, {"      Game", ShareOf(kWidth, 0.59)}, {"", 0}});
  // Slot 1 speaks for the whole set: while its value is 0 no other slot is read. The null test is
  // folded in here too, so the loop may use s.extra once any is true.
  const bool any = s.extra && s.extra->HighGame(1).Get(hg::Value) > 0;
  for (std::size_t k = 1; k <= std::size(kLabels); ++k) {
    auto& row = g.AddRow();
    row[0] = kLabels[k - 1];
    if (!any) continue;
    const auto e = s.extra->HighGame(k);
    const int month = e.Get(hg::Month), value = e.Get(hg::Value);
    if (month < 1 || month > 12 || value <= 0) continue;
    row[1] = Count(value);
    row[2] = HighGameDate(e, "  ");
    // This column is 0 wide. It carries the game number for HighGameBoxNumber, which reads it back
    // from the cell.
    row[3] = Count(e.Get(hg::GameNumber));
  }
  return g;
}

int HighGameBoxNumber(const DisplayGrid& grid, int row) {
  if (row < 0 || row >= grid.RowCount() || grid.ColumnCount() < 4) return 0;
  return std::atoi(grid.Cell(row, 3).c_str());
}

// --- pitching ---------------------------------------------------------------

DisplayGrid PitchHandGrid(const CardSource& s, int hand) {
  DisplayGrid g = Frame({{hand == 1 ? "vs Lefty" : "vs Righty", 700}, {"   AB", 475}, {"    H", 415}, {"  2B", 415},
                         {"  3B", 415}, {" HR", 415}, {" HB", 365}, {"  BB", 415}, {"    K", 415}, {"  Avg", 650},
                         {"   Ob", 650}, {" Slug", 650}});
  const auto& p = *s.record;
  for (int set = 1; set <= 3; ++set) {
    // With real statistics hidden the real row is left out, label and all.
    if (set == kReal && s.hideRealStats) {
      // The blank row holds the place, so Replay stays the second row and Playoff the third.
      g.AddRow();
      continue;
    }
    auto& row = g.AddRow();
    row[0] = set == 1 ? "Real" : set == 2 ? "Replay" : "Playoff";
    // The season lines run by set and then by hand: replay against right-handers is 2 + 3 * 1 = 5.
    // The playoff record has one set, so the hand alone is its index. The hand must be 1 or 2.
    const Line l = set == 3 ? Line::Of(s.playoff->PitchingAllowed(static_cast<std::size_t>(hand)))
                            : Line::Of(p.PitchingAllowed(static_cast<std::size_t>(set + 3 * (hand - 1))));
    if (l.Faced() < 1) continue;
    // This order must match the titles: hit batters come before walks and there are no runs batted
    // in, unlike PitchMiscGrid.
    const std::int64_t cells[] = {l.ab, l.h, l.d, l.t, l.hr, l.hbp, l.bb, l.k};
    for (std::size_t c = 0; c < std::size(cells); ++c) row[c + 1] = Count(cells[c]);
    AgainstRates(row, l);
  }
  return g;
}

DisplayGrid PitchMiscGrid(const CardSource& s) {
  DisplayGrid g = Frame({{"Replay", 700}, {"   AB", 490}, {"   H", 415}, {"  2B", 415}, {"  3B", 415}, {" HR", 415},
                         {"Rbi", 415}, {" BB", 415}, {"   K", 415}, {"  Avg", 650}, {"   Ob", 650}, {" Slug", 650}});
  const auto& p = *s.record;
  const Line total = ReplayAgainst(p);
  const Line home = Line::Of(p.PitchingAllowedHome());
  const Line road = total - home;
  const bool consistent = total.Covers(home);
  auto add = [&](const char* label, const Line& l, bool shown) {
    auto& row = g.AddRow();
    row[0] = label;
    if (!shown) return;
    const std::int64_t cells[] = {l.ab, l.h, l.d, l.t, l.hr, l.rbi, l.bb, l.k};
    for (std::size_t c = 0; c < std::size(cells); ++c) row[c + 1] = Count(cells[c]);
    AgainstRates(row, l);
  };
  add("Home", home, consistent && home.Faced() != 0);
  add("Road", road, consistent && road.Faced() != 0);
  const Line day = s.extra ? Line::Of(s.extra->PitchingAllowedDayNight(px::kDay)) : Line{};
  const Line night = s.extra ? Line::Of(s.extra->PitchingAllowedDayNight(px::kNight)) : Line{};
  add("Day", day, day.AnyAppearance());
  add("Night", night, night.AnyAppearance());
  return g;
}

bool RepairSaveOpportunities(records::PlayerRecord& p) {
  // The view writes through to the record. 12 saves on 9 opportunities become 12 on 12, and a
  // second call then finds nothing to change and returns false.
  auto line = p.Pitching(kReplay);
  if (line.Get(pt::SaveOpportunities) >= line.Get(pt::Saves)) return false;
  line.Set(pt::SaveOpportunities, line.Get(pt::Saves));
  return true;
}

DisplayGrid MiscPitchGrid(const CardSource& s) {
  constexpr int kWidth = 2200;
  DisplayGrid g = Frame({{"", ShareOf(kWidth, 0.75)}, {"", ShareOf(kWidth, 0.25)}});
  const auto& p = *s.record;
  const auto line = p.Pitching(kReplay);
  auto add = [&](const char* label, bool shown, const std::string& value) {
    auto& row = g.AddRow();
    row[0] = label;
    if (shown) row[1] = value;
  };
  const std::int64_t starts = line.Get(pt::GamesStarted), quality = p.Get(pl::QualityStarts, kReplay);
  const std::int64_t saves = line.Get(pt::Saves), chances = line.Get(pt::SaveOpportunities);
  add("Starts", starts != 0, Count(starts));
  add("Quality Starts", quality != 0, Count(quality));
  add("Quality Start%", starts != 0, Fixed1(Ratio(quality, starts) * 100));
  add("Save Opps", chances != 0, Count(chances));
  add("Saves", chances != 0, Count(saves));
  // Fewer chances than saves read as one chance a save (RepairSaveOpportunities stores it so).
  const std::int64_t repaired = std::max(chances, saves);
  // 12 saves on 9 stored chances divide by 12: 100 percent and 0 blown. The stored figure would
  // give 133 percent and -3 blown.
  add("Save%", repaired != 0, Fixed1(Ratio(saves, repaired) * 100));
  add("Blown Saves", repaired != 0, Count(repaired - saves));
  add("Holds", line.Get(pt::Holds) != 0, Count(line.Get(pt::Holds)));
  add("GIDP", line.Get(pt::DoublePlaysInduced) != 0, Count(line.Get(pt::DoublePlaysInduced)));

  // In an internet game the extra record is passed over even when present. Everything taken
  // through own then reads 0 and its rows stay empty, without a null test at each one.
  const bool own = !s.internetGame && s.extra;
  const std::int64_t inherited = own ? s.extra->Get(px::InheritedRunners) : 0;
  const std::int64_t scored = own ? s.extra->Get(px::InheritedRunnersScored) : 0;
  add("Inherited Runners", inherited > 0, Count(inherited));
  // Both scored rows follow the inherited runners, so a pitcher who stranded all of them still has
  // these cells filled.
  add("Inherited Scored", inherited > 0, Count(scored));
  add("Inherited Scored%", inherited > 0, Fixed1(Ratio(scored, inherited) * 100));
  const std::int64_t pitches = own ? s.extra->Get(px::Pitches) : 0;
  const std::int64_t balls = own ? s.extra->Get(px::Balls) : 0;
  const std::int64_t games = line.Get(pt::Games), outs = line.Get(pt::OutsPitched);
  // The four pitch rows show together or not at all. Outs and games are tested with the pitches
  // because each serves as a divisor below.
  const bool counted = own && games != 0 && pitches >= 1 && outs >= 1;
  add("Pitches", counted, Count(pitches));
  add("Strike%", counted, Fixed1(Ratio(pitches - balls, pitches) * 100));
  add("Pitches/Game", counted, Fixed1(Ratio(pitches, games)));
  // Pitches per out times 3 is pitches per inning: 90 over 18 outs make 15.
  add("Pitches/IP", counted, Fixed1(Ratio(pitches, outs) * 3));
  const std::int64_t streak = own ? s.extra->Get(px::CurrentWinStreak) : 0;
  const std::int64_t longest = own ? s.extra->Get(px::LongestWinStreak) : 0;
  add("Current Win Streak", streak > 0, Count(streak));
  add("Long Win Streak", longest > 0, Count(longest));
  // Run support keeps the outs he pitched and the runs his club scored for him.
  const std::int64_t supportOuts = own ? s.extra->Get(px::RunSupport) : 0;
  // Despite its name this field is used as the runs, and the one above as the outs: 20 runs over
  // 90 outs make 180 / 30 = 6.00.
  const std::int64_t supportRuns = own ? s.extra->Get(px::RunSupportGames) : 0;
  add("Run Support", supportOuts > 0,
      platform::Format(static_cast<double>(supportRuns) * 9 / (static_cast<double>(supportOuts) / 3), "#####0.00"));
  const std::int64_t sb = p.Get(pl::PitcherStolenBases, kReplay), cs = p.Get(pl::PitcherCaughtStealing, kReplay);
  add("SB", sb != 0, Count(sb));
  add("CS", cs > 0, Count(cs));
  add("SB%", sb + cs > 0, Fixed1(Ratio(sb, sb + cs) * 100));
  add("Pickoffs", line.Get(pt::Pickoffs) != 0, Count(line.Get(pt::Pickoffs)));
  return g;
}

DisplayGrid PitcherMonthGrid(const CardSource& s) {
  constexpr int kWidth = 2600;
  DisplayGrid g = Frame({{"", ShareOf(kWidth, 0.15)},
                         {"   G", ShareOf(kWidth, 0.12)},
                         {"    IP", ShareOf(kWidth, 0.16)},
                         {"  W", ShareOf(kWidth, 0.12)},
                         {"   L", ShareOf(kWidth, 0.12)},
                         {" Sv", ShareOf(kWidth, 0.12)},
                         {"    ERA", ShareOf(kWidth, 0.21)}});
  for (std::size_t m = 1; m <= 6; ++m) {
    auto& row = g.AddRow();
    row[0] = kMonthNames[m + 3];
    if (!s.extra) continue;
    const auto& x = *s.extra;
    // Slot 1 of a month is games, 2 wins, 3 losses and 4 saves, while outs and earned runs sit in
    // two arrays of their own. With no games the row keeps just its label.
    const std::int64_t games = x.Get(px::PitchingByMonth(m, 1));
    if (games == 0) continue;
    const std::int64_t outs = x.Get(px::PitchingByMonthOuts, m), er = x.Get(px::PitchingByMonthExtra, m);
    row[1] = Count(games);
    row[3] = Count(x.Get(px::PitchingByMonth(m, 2)));
    row[4] = Count(x.Get(px::PitchingByMonth(m, 3)));
    row[5] = Count(x.Get(px::PitchingByMonth(m, 4)));
    // The odd outs become the digit after the point: 20 outs are 6 innings and 2 outs, written
    // 6.2, and 18 are a plain 6.
    const std::int64_t innings = outs / 3;
    row[2] = innings * 3 == outs ? Count(innings)
                                 : platform::Format(static_cast<double>(innings) + static_cast<double>(outs - innings * 3) * 0.1, "###0.#");
    // Earned runs without an out read 0.00, as EraOf cannot divide by no innings.
    row[6] = (outs > 0 ? EraOf(er, outs, "###0.00") : platform::Format(0, "###0.00")) + " ";
  }
  return g;
}

DisplayGrid PitcherHighGameGrid(const CardSource& s) {
  constexpr int kWidth = 2600;
  static constexpr const char* kLabels[] = {"Ct", "IP", "H", "ER", "BB", "K", "GS-H", "GS-ER", "GSc"};
  DisplayGrid g = Frame({{"High", ShareOf(kWidth, 0.28)}, {"", ShareOf(kWidth, 0.18)}, {"      Game", ShareOf(kWidth, 0.54)}, {"", 0}});
  const bool any = s.extra && s.extra->HighGame(20).Get(hg::Value) > 0;
  for (std::size_t k = 20; k <= 28; ++k) {
    auto& row = g.AddRow();
    row[0] = kLabels[k - 20];
    if (!any) continue;
    const auto e = s.extra->HighGame(k);
    const int month = e.Get(hg::Month), box = e.Get(hg::GameNumber);
    // Here a box number is required where the batters' grid asks for a value above 0, so a high of
    // 0 can show.
    if (month < 1 || month > 12 || box < 1) continue;
    const int value = e.Get(hg::Value);
    // Slot 21 is kept in outs: 23 become 7 + 2 * 0.1 = 7.2.
    row[1] = k == 21 ? platform::Trim(platform::Str(static_cast<double>(value / 3) + (value % 3) * 0.1)) : Count(value);
    row[2] = HighGameDate(e, " ");
    row[3] = Count(box);
  }
  return g;
}

DisplayGrid PitcherEraGrid(const CardSource& s) {
  constexpr int kWidth = 2600;
  DisplayGrid g = Frame({{"ERA Breakdown", ShareOf(kWidth, 0.65)}, {"", ShareOf(kWidth, 0.35)}});
  constexpr const char* kMask = "##############0.00";
  const auto& p = *s.record;
  // Real statistics hidden or not, the breakdown shows the real row.
  for (int set : {kReal, kReplay}) {
    auto& row = g.AddRow();
    row[0] = set == kReal ? "Real" : "Replay";
    const auto line = p.Pitching(set);
    if (line.Get(pt::OutsPitched) > 0) row[1] = EraOf(line.Get(pt::EarnedRuns), line.Get(pt::OutsPitched), kMask);
  }
  static constexpr const char* kSplits[] = {"Road", "Home", "Starter", "Relief"};
  for (std::size_t split = 1; split <= 4; ++split) {
    auto& row = g.AddRow();
    row[0] = kSplits[split - 1];
    if (!s.extra) continue;
    const std::int64_t outs = s.extra->Get(px::BreakdownOuts, split), er = s.extra->Get(px::BreakdownEarnedRuns, split);
    // Besides needing outs, a split must stay under 2000 outs and 300 earned runs; figures at or
    // past either limit leave the cell empty.
    if (outs > 0 && outs < 2000 && er < 300) row[1] = EraOf(er, outs, kMask);
  }
  return g;
}

}  // namespace halvar::rosters::card
