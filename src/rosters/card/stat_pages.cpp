/*
 * Assembles the card's pages from one CardSource. Each page function pushes named grids, some
 * built here and some by the neighbouring grid modules, and the batting, pitching and fielding
 * pages add a text line when there is one; CardPage::Find later gets a grid back by its name. In
 * the batting and pitching grids a set number from 1 to 3 picks both the row and its source: real
 * and replay lines come from the player record, the playoff line from a record of its own. Those
 * two records must be present, while the extra record may be null.
 */
#include "rosters/card/stat_pages.h"

#include "rosters/card/card_header.h"
#include "rosters/card/plus_ratings.h"
#include "rosters/card/fielding_grids.h"
#include "rosters/card/league_sums.h"
#include "rosters/card/ratings_page.h"
#include "rosters/card/split_grids.h"

#include <algorithm>
#include <cmath>

#include "formulas/lines.h"
#include "formulas/lines.h"
#include "formulas/runs_created.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
using records::ConstBattingExtrasView;
using records::ConstBattingLineView;
using records::stat_set::kGame;
using records::stat_set::kReal;
using records::stat_set::kReplay;

namespace {

constexpr const char* kSetNames[] = {"", "Real", "Replay", "Playoff"};
constexpr const char* kPositionNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
constexpr const char* kPositionFullNames[] = {"",           "Pitcher",       "Catcher",        "First Baseman",
                                              "Second Baseman", "Third Baseman", "Shortstop",   "Left Fielder",
                                              "Center Fielder", "Right Fielder"};

// A batting line's counts, added over lines, with the figures the card shows.
struct Wide : formulas::LineCounts {
  // Counts are added to what is already there, so a total must start from a fresh Wide.
  Wide& operator+=(ConstBattingLineView l) {
    formulas::AddCounts(*this, l);
    return *this;
  }
  // Intentional walks are not added because Walks already holds them. Times reached on
  // interference are no part of the line either; BatGrid adds those itself.
  std::int64_t PlateAppearances() const { return AtBats + Walks + HitByPitch + SacrificeHits + SacrificeFlies; }
  // At bats below 1 count as 1, as the stat line does.
  double Average() const { return static_cast<double>(Hits) / static_cast<double>(std::max(AtBats, 1)); }
  double Slugging() const { return static_cast<double>(TotalBases()) / static_cast<double>(std::max(AtBats, 1)); }
  double OnBase() const {
    // Sacrifice flies are in this divisor and sacrifice hits are not, so a player whose one plate
    // appearance was a sacrifice hit has a divisor of 0 and gets 0.
    const std::int64_t d2 = AtBats + Walks + HitByPitch + SacrificeFlies;
    return d2 > 0 ? static_cast<double>(Hits + Walks + HitByPitch) / static_cast<double>(d2) : 0;
  }
};

Wide Sum(ConstBattingLineView a, ConstBattingLineView b) {
  Wide w;
  w += a;
  w += b;
  return w;
}

// `share` of the steals, caught stealing and double plays: a hand's line gets
// its part by at bats, as the stat line shares them out.
double RunsCreated27(const Wide& w, ConstBattingExtrasView x, double share = 1.0) {
  formulas::RunsCreatedLine l;
  l.AtBats = static_cast<double>(w.AtBats);
  l.Hits = static_cast<double>(w.Hits);
  l.Doubles = static_cast<double>(w.Doubles);
  l.Triples = static_cast<double>(w.Triples);
  l.HomeRuns = static_cast<double>(w.HomeRuns);
  // Walks include the intentional ones, which the formula's field leaves out: 60 walks with 8
  // intentional pass 52.
  l.UnintentionalWalks = static_cast<double>(w.Walks - w.IntentionalWalks);
  l.HitByPitch = static_cast<double>(w.HitByPitch);
  l.SacrificeHits = static_cast<double>(w.SacrificeHits);
  l.SacrificeFlies = static_cast<double>(w.SacrificeFlies);
  l.Strikeouts = static_cast<double>(w.Strikeouts);
  // These three are not kept by hand, so they are scaled: with a share of 0.3, 20 steals count as
  // 6. The batting counts above belong to the line itself and are taken whole.
  l.StolenBases = share * x.Get(bx::StolenBases);
  l.CaughtStealing = share * x.Get(bx::CaughtStealing);
  l.GroundedIntoDoublePlays = share * x.Get(bx::GroundedIntoDoublePlays);
  return formulas::RunsCreatedPer26Outs(l);
}

}  // namespace

// The RC27 cell: a figure under 100 to one decimal, from 100 on its whole part
// (the text keeps four characters), a negative figure a lone blank.
std::string RunsCreatedCell(double rc) {
  // NaN and infinity end here too, so the floor and the cast below get a finite number.
  if (rc < 0 || !std::isfinite(rc)) return " ";
  if (rc < 100) return Fixed1(rc) + " ";
  // The cap keeps the cast within long long. 123.7 becomes 123 and then 123.0; 12345.6 is cut to
  // its first four digits and reads 1234.0.
  std::string whole = std::to_string(static_cast<long long>(std::min(std::floor(rc), 1e15)));
  if (whole.size() > 4) whole.resize(4);
  return Fixed1(std::stod(whole)) + " ";
}

namespace {

DisplayGrid Frame(std::initializer_list<std::pair<const char*, int>> columns) {
  DisplayGrid g;
  for (const auto& [title, width] : columns) g.columns.push_back({title, width});
  return g;
}

// The pointer leads into the live table and is null for a number outside it. The grid builders use
// the result unchecked, but only for teams ListedOpponent has passed.
const records::TeamRecord* Club(int team) {
  const auto& table = league::League().teams.TeamTable;
  return team >= 0 && team < static_cast<int>(table.size()) ? &table[static_cast<std::size_t>(team)] : nullptr;
}

// --- batting ----------------------------------------------------------------

DisplayGrid BatGrid(const CardSource& s) {
  const auto& p = *s.record;
  DisplayGrid g = Frame({{"", 700},      {"   G", 415},   {"  PA", 415},  {"  AB", 415},     {"    H", 415},
                         {"2B", 375},    {"3B", 375},     {" HR", 375},   {"    R", 415},    {" Rbi", 415},
                         {"  BB", 415},  {"IBB", 375},    {"    K", 415}, {"Hb", 335},       {" SH", 375},
                         {"   SF", 415}, {"  SB", 415},   {"  CS", 415},  {"GIDP", 515},     {"    Avg", 620},
                         {"     Ob", 620}, {"   Slug", 620}, {"   OPS", 620}, {"RC27", 550}});
  for (int set = 1; set <= 3; ++set) {
    auto& row = g.AddRow();
    row[0] = kSetNames[set];
    // The row stays in place with its label and no figures, so replay and playoff keep their row
    // numbers.
    if (set == kReal && s.hideRealStats) continue;
    // A set's line against left-handers is at the set number and the one against right-handers 3
    // further on, 2 and 5 for the replay. The playoff lines are read at 1 and 2.
    const Wide hands = set == 3 ? Sum(s.playoff->Batting(1), s.playoff->Batting(2))
                                : Sum(p.Batting(static_cast<std::size_t>(set)), p.Batting(static_cast<std::size_t>(set + 3)));
    const ConstBattingExtrasView x = set == 3 ? s.playoff->BattingExtra() : p.BattingExtra(set);
    // Games, steals and runs are counted in so that a player who appeared without batting, say as
    // a pinch runner, still gets his season row. The playoff row needs a plate appearance.
    const std::int64_t extras = set == 3 ? 0 : std::int64_t{x.Get(bx::Games)} + x.Get(bx::StolenBases) + x.Get(bx::CaughtStealing) + x.Get(bx::Runs);
    if (extras + hands.PlateAppearances() == 0) continue;
    Wide shown = hands;
    std::int64_t pa = hands.PlateAppearances();
    if (set == kReal) {
      // The real row's counts come from the totals line, its Hb, SH and SF from the hands.
      Wide totals;
      totals += p.RealBattingTotals();
      // Plate appearances are taken while totals is still as read; the hit by pitch and sacrifices
      // put in below change their own cells and not this figure.
      pa = totals.PlateAppearances();
      shown = totals;
      shown.HitByPitch = hands.HitByPitch;
      shown.SacrificeHits = hands.SacrificeHits;
      shown.SacrificeFlies = hands.SacrificeFlies;
    }
    // Reaching on interference is in none of the batting counts, so the replay row adds it here:
    // 600 from the lines and 2 of these show 602.
    if (set == kReplay) pa += p.Get(pl::ReachedOnInterference);
    const std::int64_t cells[] = {x.Get(bx::Games), pa,        shown.AtBats,  shown.Hits,   shown.Doubles,   shown.Triples,
                                  shown.HomeRuns,         x.Get(bx::Runs), shown.RunsBattedIn, shown.Walks, shown.IntentionalWalks, shown.Strikeouts,
                                  shown.HitByPitch,        shown.SacrificeHits,  shown.SacrificeFlies,  x.Get(bx::StolenBases), x.Get(bx::CaughtStealing),
                                  x.Get(bx::GroundedIntoDoublePlays)};
    for (std::size_t c = 0; c < std::size(cells); ++c) row[c + 1] = Count(cells[c]);
    // OPS adds the two figures as shown, not the exact ones: .3334 and .4444 read .333 and .444
    // and give .777, where the exact sum would round to .778. The 0 in front gives stod a digit
    // before the point.
    const double ob = std::stod("0" + Rate3(shown.OnBase())), slug = std::stod("0" + Rate3(shown.Slugging()));
    row[19] = Rate3(shown.Average());
    row[20] = Rate3(shown.OnBase());
    row[21] = Rate3(shown.Slugging());
    row[22] = Rate3(ob + slug) + " ";
    // Runs created work from the two hand lines, the real row's too.
    row[23] = RunsCreatedCell(RunsCreated27(hands, x));
  }
  return g;
}

DisplayGrid HandsGrid(const CardSource& s, bool vsLeft) {
  const auto& p = *s.record;
  DisplayGrid g = Frame({{vsLeft ? "vs Lefty" : "vs Righty", 700}, {"  AB", 415}, {"    H", 415}, {"  2B", 415},
                         {"  3B", 415}, {"  HR", 415}, {" Rbi", 415}, {"  BB", 415}, {"    K", 415},
                         {"     Avg", 650}, {"      Ob", 650}, {"    Slug", 650}, {"  OPS", 650}, {" RC27", 650}});
  for (int set = 1; set <= 3; ++set) {
    auto& row = g.AddRow();
    row[0] = kSetNames[set];
    if (set == kReal && s.hideRealStats) continue;
    // The lambda takes the hand as an argument because a row needs both lines: its own for the
    // counts and both of them for runs created.
    const auto line = [&](bool left) {
      return set == 3 ? s.playoff->Batting(left ? 1 : 2) : p.Batting(static_cast<std::size_t>(left ? set : set + 3));
    };
    Wide w;
    w += line(vsLeft);
    if (w.PlateAppearances() == 0) continue;
    const std::int64_t cells[] = {w.AtBats, w.Hits, w.Doubles, w.Triples, w.HomeRuns, w.RunsBattedIn, w.Walks, w.Strikeouts};
    for (std::size_t c = 0; c < std::size(cells); ++c) row[c + 1] = Count(cells[c]);
    row[9] = Rate3(w.Average());
    row[10] = Rate3(w.OnBase());
    row[11] = Rate3(w.Slugging());
    const double ob = std::stod("0" + row[10]), slug = std::stod("0" + row[11]);
    row[12] = Rate3(ob + slug) + " ";
    // The playoff record keeps no hand split of its extras: both grids show
    // the playoff line's figure worked out from the two hands together.
    const Wide both = Sum(line(true), line(false));
    double rc;
    if (set == 3) {
      rc = RunsCreated27(both, s.playoff->BattingExtra());
    } else {
      // The left line's share of the season's at bats (the real season's from
      // its totals line); the right line has the rest.
      const std::int64_t seasonAtBats = set == kReal ? std::int64_t{p.RealBattingTotals().Get(bl::AtBats)} : both.AtBats;
      // The left line is read in both grids, since the right share is 1 less the left one. With
      // 150 of 500 at bats against left-handers, 20 steals split into 6 and 14, and the two grids
      // together use each steal once.
      Wide left;
      left += line(true);
      // Without any at bats the divisor is 1, the left share is 0 and the right line takes
      // everything.
      const double leftShare = static_cast<double>(left.AtBats) / static_cast<double>(std::max<std::int64_t>(seasonAtBats, 1));
      rc = RunsCreated27(w, p.BattingExtra(set), vsLeft ? leftShare : 1.0 - leftShare);
    }
    row[13] = RunsCreatedCell(rc);
  }
  return g;
}

// --- pitching ---------------------------------------------------------------

DisplayGrid PitchGrid(const CardSource& s) {
  const auto& p = *s.record;
  DisplayGrid g = Frame({{"", 700},     {"  G", 405},  {"GS", 345},  {" CG", 375}, {"       IP", 575}, {"      BF", 575},
                         {"    H", 425}, {"    R", 425}, {"  ER", 425}, {" 2B", 375}, {" 3B", 375},       {" HR", 375},
                         {" HB", 375},  {" BB", 400},  {"IBB", 400}, {"   K", 400}, {"Wp", 375},        {"Bk", 325},
                         {" W", 315},   {"  L", 300},  {"Sv", 320},  {"Sh", 320},  {" WHIP", 600},     {"  Avg", 550},
                         {"  ERA", 575}});
  for (int set = 1; set <= 3; ++set) {
    auto& row = g.AddRow();
    row[0] = kSetNames[set];
    if (set == kReal && s.hideRealStats) continue;
    const records::ConstPitchingLineView line = set == 3 ? s.playoff->Pitching() : p.Pitching(set);
    if (line.Get(pt::BattersFaced) == 0) continue;
    const ConstBattingLineView left = set == 3 ? s.playoff->PitchingAllowed(1) : p.PitchingAllowed(static_cast<std::size_t>(set));
    const ConstBattingLineView right = set == 3 ? s.playoff->PitchingAllowed(2) : p.PitchingAllowed(static_cast<std::size_t>(set + 3));
    const Wide hands = Sum(left, right);
    Wide shown = hands;
    if (set == kReal) {
      // Emptied first because += adds: the hand lines would otherwise be counted on top of the
      // totals.
      shown = Wide{};
      shown += p.RealPitchingTotals();
    }
    const std::int64_t outs = line.Get(pt::OutsPitched);
    const std::int64_t er = line.Get(pt::EarnedRuns);
    row[1] = Count(line.Get(pt::Games));
    row[2] = Count(line.Get(pt::GamesStarted));
    row[3] = Count(line.Get(pt::CompleteGames));
    row[4] = OutsAsInnings(outs);
    row[5] = Count(line.Get(pt::BattersFaced));
    row[6] = Count(shown.Hits);
    row[7] = Count(line.Get(pt::RunsAllowed));
    row[8] = Count(er);
    row[9] = Count(shown.Doubles);
    row[10] = Count(shown.Triples);
    row[11] = Count(shown.HomeRuns);
    row[12] = Count(shown.HitByPitch);
    row[13] = Count(shown.Walks);
    row[14] = Count(shown.IntentionalWalks);
    row[15] = Count(shown.Strikeouts);
    row[16] = Count(line.Get(pt::WildPitches));
    row[17] = Count(line.Get(pt::Balks));
    row[18] = Count(line.Get(pt::Wins));
    row[19] = Count(line.Get(pt::Losses));
    row[20] = Count(line.Get(pt::Saves));
    row[21] = Count(line.Get(pt::Shutouts));
    // WHIP from the hand lines, also for the real row.
    const double innings = static_cast<double>(outs) / 3;
    // No outs give 0 in place of a division by zero innings. 200 hits and walks over 540 outs, 180
    // innings, make 1.111.
    row[22] = platform::Format(outs >= 1 ? static_cast<double>(hands.Walks + hands.Hits) / innings : 0, "#####.000");
    // The opponents' average: the real season's from its totals line.
    row[23] = AverageText5(shown.Hits, shown.AtBats);
    row[24] = Fixed2(outs > 0 ? static_cast<double>(er) * 9 / innings : 0);
  }
  return g;
}

// --- fielding ---------------------------------------------------------------

DisplayGrid RangeGrid(const CardSource& s) {
  const auto& p = *s.record;
  DisplayGrid g = Frame({{"Range Rating", 1700}, {"", 300}});
  g.columns[1].alignment = kLeftTop;
  std::int64_t outfieldGames = 0;
  // Real games at the three outfield positions decide together: with the outfield rule on, one
  // game at any of them opens it for all three.
  for (int pos = 7; pos <= 9; ++pos) outfieldGames += p.Fielding(pos, kReal).Get(fl::Games);
  for (int pos = 1; pos <= 9; ++pos) {
    auto& row = g.AddRow();
    row[0] = kPositionFullNames[pos];
    const int rating = p.Get(pl::RangeRating, static_cast<std::size_t>(pos));
    std::string value;
    if (pos <= 6) {
      // At infield and battery positions a rating of 0 is shown if he has real games there, and
      // left empty if he has not. An outfield 0 outside the outfield rule is always left empty.
      if (rating != 0 || p.Fielding(pos, kReal).Get(fl::Games) != 0) value = Count(rating);
    } else if (s.outfieldersOutOfPosition && outfieldGames > 0) {
      // Under the outfield rule his best outfield position sets the others.
      value = Count(league::FreshPositionRatings(p).range[static_cast<std::size_t>(pos)]);
    } else if (rating != 0) {
      value = Count(rating);
    }
    // With real statistics hidden a star tells that there is a rating without giving it. The test
    // on value comes first, so a position without one shows no star.
    if (!value.empty()) row[1] = s.hideRealStats ? "*" : value;
  }
  return g;
}

// The range and fielding values the game uses at every position, worked out
// from his record as the game's ratings step does, so the page needs no game's
// tables filled and changes none.
DisplayGrid HiddenRangeGrid(const CardSource& s) {
  constexpr int kWidth = 2300;
  DisplayGrid g = Frame({{"", ShareOf(kWidth, 0.17)}, {"Range", ShareOf(kWidth, 0.35)}, {"     Fielding", ShareOf(kWidth, 0.48)}});
  // Worked out once for all nine positions. Every row is filled, whether he played there or not,
  // and the setting that hides real statistics is not asked.
  const league::PositionRatingResult rated = league::FreshPositionRatings(*s.record);
  for (int pos = 1; pos <= 9; ++pos) {
    auto& row = g.AddRow();
    row[0] = kPositionNames[pos];
    row[1] = Count(rated.range[static_cast<std::size_t>(pos)]);
    row[2] = Rate3(rated.fielding[static_cast<std::size_t>(pos)]);
  }
  return g;
}

// --- ratings ----------------------------------------------------------------

// --- versus teams -----------------------------------------------------------

bool ListedOpponent(const CardSource& s, int t, std::int64_t atBats) {
  // The null test must come before the Active read. At bats above 0 also serve the callers, which
  // divide by them without a test of their own.
  const records::TeamRecord* club = Club(t);
  return t != s.team && club && club->Get(tm::Active) == 1 && atBats > 0;
}

// A game in progress counts once, in its opponent's row only.
int GameInProgressFor(const CardSource& s, int t, int currentGames) {
  // The result is added to a stored count: 5 games against the present opponent read 6 while he is
  // in the game. Playoff games add nothing.
  return s.gameInProgress && !s.playoffGame && currentGames != 0 && t == s.opponentTeam ? 1 : 0;
}

DisplayGrid VsTeamBatGrid(const CardSource& s) {
  const auto& p = *s.record;
  // Column 0 is 0 wide and holds the team number. Clubs are skipped and rows are sorted, so a
  // row's position does not tell the team and this cell does.
  DisplayGrid g = Frame({{"", 0},        {"Opponent", 1600}, {"   G", 450},  {"  Ab", 450},     {"   H", 450},     {"  2B", 450},
                         {"  3B", 450},  {" HR", 450},        {"   R", 450},  {" Rbi", 450},     {" BB", 450},      {"   K", 450},
                         {" SB", 450},   {"     Ave", 750},   {"      Ob", 750}, {"    Slug", 750}});
  if (!s.extra) return g;
  const auto& x = *s.extra;
  for (int t = 1; t <= px::kOpponents; ++t) {
    const std::int64_t ab = x.Get(px::VsTeamAtBats(t));
    if (!ListedOpponent(s, t, ab)) continue;
    const std::int64_t h = x.Get(px::VsTeamHits(t)), d = x.Get(px::VsTeamDoubles(t)), tr = x.Get(px::VsTeamTriples(t)),
                       hr = x.Get(px::VsTeamHomeRuns(t)), bb = x.Get(px::VsTeamWalks(t)), hbp = x.Get(px::VsTeamHitByPitch(t)),
                       sf = x.Get(px::VsTeamSacrificeFlies(t));
    auto& row = g.AddRow();
    row[0] = Count(t);
    row[1] = Club(t)->Get(tm::City);
    row[2] = Count(x.Get(px::VsTeamGames(t)) + GameInProgressFor(s, t, p.BattingExtra(kGame).Get(bx::Games)));
    const std::int64_t cells[] = {ab, h, d, tr, hr, x.Get(px::VsTeamRuns(t)), x.Get(px::VsTeamRunsBattedIn(t)), bb,
                                  x.Get(px::VsTeamStrikeouts(t)), x.Get(px::VsTeamStolenBases(t))};
    for (std::size_t c = 0; c < std::size(cells); ++c) row[c + 3] = Count(cells[c]);
    const double abd = static_cast<double>(ab);
    row[13] = Rate3(static_cast<double>(h) / abd);
    const std::int64_t obDivisor = ab + bb + hbp + sf;
    row[14] = Rate3(obDivisor > 0 ? static_cast<double>(h + bb + hbp) / static_cast<double>(obDivisor) : 0);
    row[15] = platform::Format(static_cast<double>(h + d + 2 * tr + 3 * hr) / abd, "#####.000");
  }
  // The loop leaves the rows in team number order; the page opens sorted by city, as
  // SortVersusTeam does for column 1.
  SortRows(g, 1, kSortAscending);
  return g;
}

DisplayGrid VsTeamPitchGrid(const CardSource& s) {
  const auto& p = *s.record;
  DisplayGrid g = Frame({{"", 0},       {"Opponent", 1600}, {"   G", 450}, {" GS", 450}, {"    IP", 550}, {"   H", 450},
                         {"   R", 450}, {" ER", 450},        {" BB", 450}, {"   K", 450}, {"  W", 450},    {"   L", 450},
                         {"  Sv", 450}, {"  Ave", 550},      {" ERA", 550}});
  if (!s.extra) return g;
  const auto& x = *s.extra;
  const auto current = p.Pitching(kGame);
  for (int t = 1; t <= px::kOpponents; ++t) {
    // At bats against him open the row, so a club he faced without an official at bat is not
    // listed.
    const std::int64_t ab = x.Get(px::VsTeamAtBatsAgainst(t));
    if (!ListedOpponent(s, t, ab)) continue;
    const std::int64_t outs = x.Get(px::VsTeamOutsPitched(t)), h = x.Get(px::VsTeamHitsAllowed(t)),
                       er = x.Get(px::VsTeamEarnedRuns(t));
    auto& row = g.AddRow();
    row[0] = Count(t);
    row[1] = Club(t)->Get(tm::City);
    row[2] = Count(x.Get(px::VsTeamPitchingGames(t)) + GameInProgressFor(s, t, current.Get(pt::Games)));
    // The current game's starts are passed here, so a relief appearance in progress adds to the
    // games and not to the starts.
    row[3] = Count(x.Get(px::VsTeamGamesStarted(t)) + GameInProgressFor(s, t, current.Get(pt::GamesStarted)));
    row[4] = OutsAsInnings(outs);
    const std::int64_t cells[] = {h, x.Get(px::VsTeamRunsAllowed(t)), er, x.Get(px::VsTeamWalksAllowed(t)),
                                  x.Get(px::VsTeamStrikeoutsPitched(t)), x.Get(px::VsTeamWins(t)), x.Get(px::VsTeamLosses(t)),
                                  x.Get(px::VsTeamSaves(t))};
    for (std::size_t c = 0; c < std::size(cells); ++c) row[c + 5] = Count(cells[c]);
    row[13] = Rate3(static_cast<double>(h) / static_cast<double>(ab));
    // Runs times 27 over outs equals runs times 9 over innings: 4 earned runs in 36 outs are 108 /
    // 36 = 3.00.
    row[14] = platform::Format(outs > 0 ? static_cast<double>(er) * 27 / static_cast<double>(outs) : 0, "#0.00");
  }
  SortRows(g, 1, kSortAscending);
  return g;
}

}  // namespace

// Names must match exactly, case included. The result points into this page's own list, so it
// lasts while the page does and its grids are not added to; an unknown name gives null.
const DisplayGrid* CardPage::Find(const std::string& name) const {
  for (const auto& g : grids)
    if (g.name == name) return &g.grid;
  return nullptr;
}

std::string OutsAsInnings(std::int64_t outs) {
  // A count below 0 would put a minus sign after the point, as in 0.-2, so it reads 0.0. 20 outs
  // read 6.2.
  if (outs < 0) outs = 0;
  return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

CardPage BattingPage(const CardSource& s) {
  CardPage page;
  // These names are the keys Find looks for, so their mixed spelling has to stay.
  page.grids.push_back({"BatGrid", BatGrid(s)});
  page.grids.push_back({"SpecialGrid", SpecialGrid(s)});
  page.grids.push_back({"BATLR1", HandsGrid(s, true)});
  page.grids.push_back({"BATLR2", HandsGrid(s, false)});
  page.grids.push_back({"BATMISCgrid", BatMiscGrid(s)});
  page.grids.push_back({"BattingPlusGrid", BattingPlusGrid(s)});
  page.grids.push_back({"MonthGrid", BatMonthGrid(s)});
  page.grids.push_back({"RispGrid", BatRispGrid(s)});
  page.grids.push_back({"BatterHighGameGrid", BatterHighGameGrid(s)});
  const std::string streak = HitStreakLine(s);
  if (!streak.empty()) page.lines.push_back(streak);
  return page;
}

CardPage PitchingPage(const CardSource& s) {
  CardPage page;
  page.grids.push_back({"PitcherMonthGrid", PitcherMonthGrid(s)});
  page.grids.push_back({"PitchGrid", PitchGrid(s)});
  page.grids.push_back({"pitchLR1", PitchHandGrid(s, 1)});
  page.grids.push_back({"pitchLR2", PitchHandGrid(s, 2)});
  page.grids.push_back({"PitchMiscGrid", PitchMiscGrid(s)});
  page.grids.push_back({"MiscPitchGrid", MiscPitchGrid(s)});
  page.grids.push_back({"PitcherHighGameGrid", PitcherHighGameGrid(s)});
  page.grids.push_back({"PitcherERAGrid", PitcherEraGrid(s)});
  page.grids.push_back({"PitchingPlusGrid", PitchingPlusGrid(s)});
  if (s.extra) {
    const std::string no = NoHitterText(s.extra->Get(px::NoHitters), s.extra->Get(px::PerfectGames));
    if (!no.empty()) page.lines.push_back(no);
  }
  return page;
}

CardPage FieldingPage(const CardSource& s) {
  CardPage page;
  // Worked out once and handed to both grids that take it, so FieldingGrid and SpecialDefenseGrid
  // work from the same figures.
  const RunsSaved rs = ComputeRunsSaved(s, LeagueFieldingTotalsForCard());
  page.grids.push_back({"RangeGrid", RangeGrid(s)});
  page.grids.push_back({"HiddenRangeGrid", HiddenRangeGrid(s)});
  page.grids.push_back({"FieldingGrid", FieldingLinesGrid(s, rs)});
  page.grids.push_back({"StealGrid", StealAgainstGrid(s)});
  page.grids.push_back({"SpecialDefenseGrid", SpecialDefenseGrid(s, rs)});
  const std::string interference = CatcherInterferenceLine(s);
  if (!interference.empty()) page.lines.push_back(interference);
  return page;
}

CardPage RatingsPage(const CardSource& s) {
  CardPage page;
  page.grids.push_back({"RatingsGrid", FullRatingsGrid(s)});
  return page;
}

CardPage VersusTeamPage(const CardSource& s) {
  CardPage page;
  page.grids.push_back({"vsTeamBatGrid", VsTeamBatGrid(s)});
  page.grids.push_back({"vsTeamPitchGrid", VsTeamPitchGrid(s)});
  return page;
}

void SortVersusTeam(DisplayGrid& grid, bool pitching, int column) {
  // Column 0, the hidden team number, is refused, as is any column past the last.
  if (column <= 0 || column >= grid.ColumnCount()) return;
  // Cities go from A up, as do the average against a pitcher and his ERA, where low is good. In
  // the batting grid 13 and 14 are batting average and on base, so they start from the highest
  // like the counts.
  const bool ascending = column == 1 || (pitching && (column == 13 || column == 14));
  SortRows(grid, column, ascending ? kSortAscending : kSortDescending);
}

}  // namespace halvar::rosters::card
