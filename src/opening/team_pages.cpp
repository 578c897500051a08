// The club batting, pitching and fielding pages: a title row of headings, a
// ranked table of the clubs that have played, and a row of three ranked
// panels below it (on the batting and pitching pages one of two groups,
// drawn from the display's source).
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "league/files/teams.h"
#include "opening/snapshot_builder.h"
#include "opening/snapshot_page.h"

namespace halvar::opening {

namespace {

using namespace snapshot_detail;
namespace tb = records::team_batting;
namespace tp = records::team_pitching;
namespace tf = records::team_fielding;
using Club = records::TeamRecord;

constexpr double kTitleShare = 0.19, kCityShare = 0.16;
constexpr double kPanelTitleShare = 0.31, kPanelCityShare = 0.15, kPanelSpacerShare = 0.08;
// The first panel starts this many label heights below the top of the last label drawn: with a
// last row at 400 and a height of 20, at 450, which leaves one and a half heights free.
constexpr double kPanelGap = 2.5;
constexpr int kFewClubs = 25;  // fewer active clubs than this: five lines a panel, else three
constexpr int kMostTableRows = 35, kMostPitchingRows = 30;
// The counting panels read this statistic set, whatever set the table above them shows.
constexpr int kReplay = 2;

std::string Count(long long v) { return std::to_string(v); }
std::string Rate(double v, const char* mask) { return platform::Format(v, mask); }

// A split item summed over both hands: the club's batting or the batting against it.
long long Both(const Club& c, bool against, int item, int s) {
  const auto i = At(item);
  const auto set = At(s);
  return against ? static_cast<long long>(c.Get(team::PitchingSplits(i, set, 1))) + c.Get(team::PitchingSplits(i, set, 2))
                 : static_cast<long long>(c.Get(team::BattingSplits(i, set, 1))) + c.Get(team::BattingSplits(i, set, 2));
}
// Decisions stand for games played, in whichever statistic set, so a club without a win or a loss
// counts as not having played.
long long Games(const Club& c) { return static_cast<long long>(c.Get(team::Wins)) + c.Get(team::Losses); }
// A zero or negative denominator gives 0, so a club with no steal attempts or no chances prints a
// zero rate.
double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

// Hits include the extra-base hits, so slugging adds one base more for a double, two for a triple
// and three for a home run: 1000 at bats with 250 hits, 50 doubles, 5 triples and 30 home runs
// make 250 + 50 + 10 + 90 = 400 bases, or .400.
struct Line {
  long long ab, h, d, t, hr, bb, k, rbi, hbp, sf;
  double OnBase() const { return Ratio(static_cast<double>(h + bb + hbp), static_cast<double>(ab + bb + hbp + sf)); }
  double Slugging() const { return ab > 0 ? static_cast<double>(h + d + 2 * t + 3 * hr) / static_cast<double>(ab) : 0; }
  double Average() const { return ab > 0 ? static_cast<double>(h) / static_cast<double>(ab) : 0; }
};
// The braces fill Line by position, so this list must keep the order of Line's fields; a swapped
// pair would compile and print under the wrong heading.
Line LineOf(const Club& c, bool against, int s) {
  auto f = [&](int item) { return Both(c, against, item, s); };
  return {f(team::kSplitAtBats), f(team::kSplitHits),       f(team::kSplitDoubles),     f(team::kSplitTriples),
          f(team::kSplitHomeRuns), f(team::kSplitWalks),    f(team::kSplitStrikeouts), f(team::kSplitRunsBattedIn),
          f(team::kSplitHitByPitch), f(team::kSplitSacrificeFlies)};
}

using CellText = std::string (*)(const Club&, int s);
// The heading row and the club rows use the same share, which keeps the figures under their
// headings. The text function takes the set as an argument because a plain function pointer cannot
// carry captured values.
struct Column {
  const char* heading;
  double share;
  CellText text;
};

const Column kBattingColumns[] = {
    {"G", 0.04, [](const Club& c, int) { return Whole(Games(c)); }},
    {"AB", 0.05, [](const Club& c, int s) { return Whole(LineOf(c, false, s).ab); }},
    {"H", 0.05, [](const Club& c, int s) { return Whole(LineOf(c, false, s).h); }},
    {"2B", 0.04, [](const Club& c, int s) { return Whole(LineOf(c, false, s).d); }},
    {"3B", 0.04, [](const Club& c, int s) { return Whole(LineOf(c, false, s).t); }},
    {"HR", 0.04, [](const Club& c, int s) { return Whole(LineOf(c, false, s).hr); }},
    {"Runs", 0.05, [](const Club& c, int s) { return Whole(c.TeamBattingTotals(At(s)).Get(tb::Runs)); }},
    {"RBI", 0.05, [](const Club& c, int s) { return Whole(LineOf(c, false, s).rbi); }},
    {"BB", 0.04, [](const Club& c, int s) { return Whole(LineOf(c, false, s).bb); }},
    {"K", 0.05, [](const Club& c, int s) { return Whole(LineOf(c, false, s).k); }},
    {"SB", 0.04, [](const Club& c, int s) { return Whole(c.TeamBattingTotals(At(s)).Get(tb::StolenBases)); }},
    {"CS", 0.04, [](const Club& c, int s) { return Whole(c.TeamBattingTotals(At(s)).Get(tb::CaughtStealing)); }},
    {"SB%", 0.05,
     [](const Club& c, int s) {
       const double sb = c.TeamBattingTotals(At(s)).Get(tb::StolenBases), cs = c.TeamBattingTotals(At(s)).Get(tb::CaughtStealing);
       return Rate(Ratio(sb, sb + cs) * 100, "##0.0");
     }},
    {"Avg", 0.055, [](const Club& c, int s) { return Rate(LineOf(c, false, s).Average(), "#.000"); }},
    {"OB", 0.055, [](const Club& c, int s) { return Rate(LineOf(c, false, s).OnBase(), "#.000"); }},
    {"Slg%", 0.055, [](const Club& c, int s) { return Rate(LineOf(c, false, s).Slugging(), "###.000"); }},
    {"OPS", 0.055,
     [](const Club& c, int s) {
       // The sum is made from the unrounded rates, so it can differ by a thousandth from the two
       // cells beside it: .3334 and .4334 print as .333 and .433, but their sum prints as .767.
       const Line l = LineOf(c, false, s);
       return Rate(l.OnBase() + l.Slugging(), "###.000");
     }},
};

// Earned runs times nine over innings, a third of the outs: 600 runs in 4350 outs are 5400 / 1450,
// or 3.72. Without an out the divisor is 1, so 2 runs show as 18.00, and the cap holds the figure
// to 99. This makes the cell's text; the row order comes from TeamFacts.
double ClubEra(const Club& c, int s) {
  const auto p = c.TeamPitching(At(s));
  const double outs = p.Get(tp::OutsPitched);
  return std::min(p.Get(tp::EarnedRuns) * 9.0 / (outs == 0 ? 1 : outs / 3), 99.0);
}

const Column kPitchingColumns[] = {
    {"G", 0.04, [](const Club& c, int) { return Whole(Games(c)); }},
    {"CG", 0.05, [](const Club& c, int s) { return Whole(c.TeamPitching(At(s)).Get(tp::CompleteGames)); }},
    {"IP", 0.05, [](const Club& c, int s) { return Rate(c.TeamPitching(At(s)).Get(tp::OutsPitched) / 3, "###0"); }},
    {"H", 0.053, [](const Club& c, int s) { return Whole(LineOf(c, true, s).h); }},
    {"R", 0.053, [](const Club& c, int s) { return Whole(c.TeamPitching(At(s)).Get(tp::RunsAllowed)); }},
    {"ER", 0.053, [](const Club& c, int s) { return Whole(c.TeamPitching(At(s)).Get(tp::EarnedRuns)); }},
    {"HR", 0.05, [](const Club& c, int s) { return Whole(LineOf(c, true, s).hr); }},
    {"BB", 0.05, [](const Club& c, int s) { return Whole(LineOf(c, true, s).bb); }},
    {"K", 0.05, [](const Club& c, int s) { return Whole(LineOf(c, true, s).k); }},
    {"WP", 0.04, [](const Club& c, int s) { return Whole(c.TeamPitching(At(s)).Get(tp::WildPitches)); }},
    {"SH", 0.04, [](const Club& c, int s) { return Whole(Both(c, true, team::kSplitSacrificeHits, s)); }},
    {"SV", 0.04, [](const Club& c, int s) { return Whole(c.TeamPitching(At(s)).Get(tp::Saves)); }},
    {"Avg", 0.057, [](const Club& c, int s) { return Rate(LineOf(c, true, s).Average(), "#.##0"); }},
    {"OB", 0.057, [](const Club& c, int s) { return Rate(LineOf(c, true, s).OnBase(), "###.000"); }},
    {"Slg%", 0.057, [](const Club& c, int s) { return Rate(LineOf(c, true, s).Slugging(), "###.000"); }},
    {"ERA", 0.057, [](const Club& c, int s) { return Rate(ClubEra(c, s), "#0.00"); }},
};

long long Extra(const Club& c, int s, int extra) { return c.Get(team::FieldingExtras(At(s), At(extra))); }
// The poor plays are one count a club, summed from its players' extra records.
long long PoorPlays(const Club& c) {
  // The total counts when its marker reads 99; otherwise the club shows 0. It is read from one
  // fixed set, so the column does not change with the set the page shows.
  const auto real = c.TeamPitching(team::kRealSet);
  return real.Get(tp::ExtraTotalMarker) == 99 ? real.Get(tp::ExtraTotal) : 0;
}

const Column kFieldingColumns[] = {
    {"G", 0.05, [](const Club& c, int) { return Whole(Games(c)); }},
    {"PO", 0.06, [](const Club& c, int s) { return Count(c.TeamFielding(At(s)).Get(tf::Putouts)); }},
    {"AST", 0.06, [](const Club& c, int s) { return Count(c.TeamFielding(At(s)).Get(tf::Assists)); }},
    {"OfA", 0.05, [](const Club& c, int s) { return Count(Extra(c, s, team::kOutfieldAssists)); }},
    {"E", 0.05, [](const Club& c, int s) { return Count(c.TeamFielding(At(s)).Get(tf::Errors)); }},
    {"DP", 0.06, [](const Club& c, int s) { return Count(c.Get(team::DoublePlays, At(s))); }},
    {"TP", 0.05, [](const Club& c, int s) { return Count(c.Get(team::TriplePlays, At(s))); }},
    {"Great", 0.05, [](const Club& c, int s) { return Count(c.TeamFielding(At(s)).Get(tf::GreatPlays)); }},
    {"Poor", 0.07, [](const Club& c, int) { return Count(PoorPlays(c)); }},
    {"PB", 0.05, [](const Club& c, int s) { return Count(Extra(c, s, team::kPassedBalls)); }},
    {"SB", 0.05, [](const Club& c, int s) { return Count(Extra(c, s, team::kFieldingExtraB)); }},
    {"CS", 0.06, [](const Club& c, int s) { return Count(Extra(c, s, team::kFieldingExtraC)); }},
    {"SB%", 0.06,
     [](const Club& c, int s) {
       const double sb = static_cast<double>(Extra(c, s, team::kFieldingExtraB)), cs = static_cast<double>(Extra(c, s, team::kFieldingExtraC));
       return Rate(Ratio(sb, sb + cs) * 100, "##0.0");
     }},
    {"PCT", 0.07,
     [](const Club& c, int s) {
       const auto f = c.TeamFielding(At(s));
       // Errors count as chances: 4200 putouts, 1700 assists and 100 errors are 6000 chances, 5900
       // of them handled, or .983.
       const double chances = static_cast<double>(f.Get(tf::Putouts)) + f.Get(tf::Errors) + f.Get(tf::Assists);
       return Rate(Ratio(chances - f.Get(tf::Errors), chances), "#.##0");
     }},
};

// A panel: clubs counted by a whole figure within a range, or ranked by one of the tables' texts.
struct Panel {
  const char* caption;
  // Decides the panel's kind. When set, Ranked counts with it and the range applies; when null,
  // `cell` and `pattern` must both be set, since Ranked uses them without a check.
  long long (*value)(const Club&) = nullptr;  // a counting panel's figure, replay set
  // Both ends are included, and a club outside them is left out, not clamped. With a low end of 1,
  // clubs that have none drop out; with 0 they are listed.
  long long low = 1, high = 1000;
  bool fewestFirst = false;
  std::string (*text)(const Club&, long long) = nullptr;  // the figure's text; none: the count itself
  const std::string TeamFacts::*cell = nullptr;           // a ranked panel's text
  const char* pattern = nullptr;
  bool lowFirst = false;
  bool pageBottom = false;
};

struct PageShape {
  const char* title;
  std::span<const Column> columns;
  int column;  // the table's ranking
  int rows;
  // Panels reads three entries from the chosen pointer with no length to go by, so a group must
  // hold at least that many.
  const Panel* groups[2];  // three panels each; the second empty when there is no draw
};

// Draws one page into the builder. Position is handed on through the last label: a cell is placed
// from the right edge or the bottom of the one before it, so the order of the calls is the layout.
struct Page {
  Builder& b;
  const PageShape& shape;
  int s;

  // Gates both the table and the panels. Requiring one game also keeps the per-game figures clear
  // of a zero divisor.
  bool Listed(int club) const {
    const Club& c = b.in.clubs[At(club)];
    return c.Get(team::Active) == 1 && Games(c) >= 1 && b.ClubShown(club);
  }
  bool Lit(int club, int rank) const { return b.in.favourite[At(club)] || (rank == 1 && b.in.highlightLeaders); }

  void NoGames(double share, int less) {
    b.Cell(" No Games Played", b.left, b.Last().place.Bottom() - kRowOverlap, 0, LabelAlign::Centre).place.width =
        Round(share * b.page.width - less);
  }

  void Table() {
    b.left = kBattingLeft;
    b.top = b.pageTop;
    b.Header(shape.title, Round(kTitleShare * b.page.width - 14));
    b.BorderStart();
    for (const Column& c : shape.columns) {
      // Cell adds a label, so `prev` is good for working out the arguments and must not be used
      // after the call.
      const PageLabel& prev = b.Last();
      PageLabel& h = b.Cell(std::string(c.heading) + " ", prev.place.Right() - kOverlap, prev.place.top, c.share, LabelAlign::Right);
      h.back = kBlack;
      h.fore = kWhite;
    }
    // Set 1 gets no club rows: the headings and the message stay, and the open border is cancelled
    // instead of being closed by BorderStop.
    if (s == 1) {
      NoGames(kTitleShare, 0);
      b.borderStart = -1;  // the title row gets no frame
      return;
    }
    int rank = 0;
    for (const TeamFacts* f : RankTeams(b.in.teams, shape.column)) {
      // Skipping before the rank is raised keeps the numbers unbroken: if the second club of the
      // ranking is not listed, the third is shown as 2.
      if (!Listed(f->club)) continue;
      ++rank;
      const Club& club = b.in.clubs[At(f->club)];
      // Taken before the rank cell is added, so that Link and Colour reach the whole row.
      const std::size_t first = b.page.labels.size();
      const int y = b.Last().place.Bottom() - kRowOverlap;
      const PageLabel& r = b.Cell(Whole(rank), b.left, y, kRankShare, LabelAlign::Right);
      if (rank == 1) b.ClubPicture(f->club, r);
      // The table shows the city as the record holds it, padding and all.
      b.Cell("   " + club.Get(team::City), b.Last().place.Right() - kOverlap, y, kCityShare, LabelAlign::Left);
      for (const Column& c : shape.columns)
        b.Cell(c.text(club, s) + " ", b.Last().place.Right() - kOverlap, y, c.share, LabelAlign::Right);
      Link(first, f->club);
      if (Lit(f->club, rank)) b.Colour(first, Stored(club.Get(team::BackgroundColor)), Stored(club.Get(team::ForegroundColor)));
      if (rank == shape.rows) break;
    }
    b.BorderStop();
  }

  void Link(std::size_t first, int club) {
    for (std::size_t i = first; i < b.page.labels.size(); ++i) {
      b.page.labels[i].link = LabelLink::Club;
      b.page.labels[i].key = club;
    }
  }

  // The clubs of a panel in order, each with its figure's text.
  std::vector<std::pair<int, std::string>> Ranked(const Panel& p) const {
    std::vector<std::pair<int, std::string>> out;
    if (p.value != nullptr) {
      std::vector<std::pair<long long, int>> counted;
      for (int t = 1; t <= team::kLeagueTeams; ++t) {
        if (!Listed(t)) continue;
        const long long v = p.value(b.in.clubs[At(t)]);
        if (v >= p.low && v <= p.high) counted.emplace_back(v, t);
      }
      // Clubs were collected by rising number and the sort is stable, so equal counts keep the
      // lower number first, the opposite of the table's batting ranking.
      std::stable_sort(counted.begin(), counted.end(),
                       [&](const auto& x, const auto& y) { return p.fewestFirst ? x.first < y.first : x.first > y.first; });
      for (const auto& [v, t] : counted) out.emplace_back(t, p.text ? p.text(b.in.clubs[At(t)], v) : Whole(v));
      return out;
    }
    // The key is the club's display text read back as a number, so clubs that show the same figure
    // tie and go by the lower club number, even where their unrounded rates differ. Text that does
    // not start with a number reads as 0.
    std::vector<std::pair<double, const TeamFacts*>> ranked;
    for (const TeamFacts& f : b.in.teams)
      if (Listed(f.club)) ranked.emplace_back(std::atof((f.*p.cell).c_str()), &f);
    std::stable_sort(ranked.begin(), ranked.end(), [&](const auto& x, const auto& y) {
      if (x.first != y.first) return p.lowFirst ? x.first < y.first : x.first > y.first;
      return x.second->club < y.second->club;
    });
    for (const auto& [v, f] : ranked) out.emplace_back(f->club, Rate(v, p.pattern));
    return out;
  }

  void PanelBlock(const Panel& p, int slot, int& panelTop, int lines) {
    // The first slot hangs below the table's last label and stores its top in `panelTop`. The
    // other two take it from there, since by then the last label belongs to a panel whose length
    // varies. Slot 0 must therefore be drawn first.
    if (slot == 0) {
      b.left = kBattingLeft;
      b.top = Round(b.Last().place.top + kPanelGap * b.Last().place.height);
      panelTop = b.top;
    } else {
      b.left = Round((slot == 1 ? kPitchingLeftShare : kTeamLeftShare) * b.page.width);
      b.top = panelTop;
    }
    b.Header(p.caption, Round(kPanelTitleShare * b.page.width - 14));
    b.BorderStart();
    if (s == 1) {
      NoGames(kColumnShare, 21);
      b.BorderStop();
      return;
    }
    int rank = 0;
    for (const auto& [t, text] : Ranked(p)) {
      ++rank;
      const Club& club = b.in.clubs[At(t)];
      const std::size_t first = b.page.labels.size();
      const int y = b.Last().place.Bottom() - kRowOverlap;
      const PageLabel& r = b.Cell(Whole(rank), b.left, y, kRankShare, LabelAlign::Right);
      if (rank == 1) b.ClubPicture(t, r);
      b.Cell("   " + league::TrimmedClubCity(b.in.clubs, t), b.Last().place.Right() - kOverlap, y, kPanelCityShare,
             LabelAlign::Left);
      b.Cell("  ", b.Last().place.Right() - kOverlap, y, kPanelSpacerShare, LabelAlign::Left);
      b.Cell(text + " ", b.Last().place.Right() - kOverlap, y, kValueShare, LabelAlign::Right);
      Link(first, t);
      // Rows that are not lit get white and black set outright, which the table does not do.
      if (Lit(t, rank)) b.Colour(first, Stored(club.Get(team::BackgroundColor)), Stored(club.Get(team::ForegroundColor)));
      else b.Colour(first, kWhite, kBlack);
      // The page's last panels stop short of the league list under the page.
      const int listTop = b.in.leagueListTop > 0 ? b.in.leagueListTop : b.page.height;
      // Looks one row ahead: with the list at 700 and rows 20 high, a row at 660 gives 660 + 40
      // and ends the panel, because the next would run down to the list. The test follows the
      // drawing, so a first row appears however little room there is.
      if (p.pageBottom && static_cast<float>(b.Last().place.top + 2 * b.Last().place.height) >= listTop) break;
      if (rank == lines) break;
    }
    b.BorderStop();
  }

  void Panels() {
    int active = 0;
    // Active clubs count here even if they have not played, unlike in Listed: 24 of them give five
    // lines, 25 give three.
    for (int t = 1; t <= team::kLeagueTeams; ++t) active += b.in.clubs[At(t)].Get(team::Active) == 1;
    const int lines = active < kFewClubs ? 5 : 3;
    const Panel* group = shape.groups[0];
    // The draw is made only where a second group exists, so the fielding page uses up no random
    // number. Without a source the first group is shown; with one, a result other than 1 takes the
    // second.
    if (shape.groups[1] != nullptr && b.in.random && b.in.random(2) != 1) group = shape.groups[1];
    int panelTop = 0;
    for (int slot = 0; slot < 3; ++slot) PanelBlock(group[slot], slot, panelTop, lines);
  }
};

long long ReplayHomeRuns(const Club& c) { return Both(c, false, team::kSplitHomeRuns, kReplay); }
long long ReplaySteals(const Club& c) { return c.TeamBattingTotals(kReplay).Get(tb::StolenBases); }
// Runs a game in tenths, halves up.
long long RunsPerGameTenths(const Club& c) {
  const double g = static_cast<double>(Games(c));
  // 700 runs in 162 games are 4.32 a game, and 43.2 + 0.5 floors to 43. Clubs that agree in tenths
  // therefore tie, and the panel's low end of 1 leaves out a club under 0.05.
  return g < 1 ? 0 : static_cast<long long>(std::floor(c.TeamBattingTotals(kReplay).Get(tb::Runs) / g * 10 + 0.5));
}
std::string RunsPerGameText(const Club& c, long long) {
  const double g = static_cast<double>(Games(c));
  return Rate(g < 1 ? 0 : c.TeamBattingTotals(kReplay).Get(tb::Runs) / g, "#0.0");
}

// The third panel's range is in tenths, so its high end of 5000 stands for 500 runs a game.
const Panel kBattingFirst[] = {
    {"Home Runs", ReplayHomeRuns, 1, 1000},
    {"Stolen Bases", ReplaySteals, 1, 1000},
    {"Runs/Game", RunsPerGameTenths, 1, 5000, false, RunsPerGameText, nullptr, nullptr, false, true},
};
const Panel kBattingSecond[] = {
    {"On Base%", nullptr, 0, 0, false, nullptr, &TeamFacts::onBase, "#.000"},
    {"Slugging%", nullptr, 0, 0, false, nullptr, &TeamFacts::slugging, "###.000"},
    {"On Base + Slugging", nullptr, 0, 0, false, nullptr, &TeamFacts::ops, "###.000", false, true},
};

const Panel kPitchingFirst[] = {
    {"Strikeouts", [](const Club& c) { return Both(c, true, team::kSplitStrikeouts, kReplay); }, 1, 3500},
    {"Home Runs Allowed", [](const Club& c) { return Both(c, true, team::kSplitHomeRuns, kReplay); }, 0, 500, true},
    {"Base On Balls", [](const Club& c) { return Both(c, true, team::kSplitWalks, kReplay); }, 0, 2500, true, nullptr,
     nullptr, nullptr, false, true},
};
// `fewestFirst` stays false because a ranked panel does not read it; `lowFirst`, further along the
// braces, puts the smallest average or ERA on top.
const Panel kPitchingSecond[] = {
    {"Opponent Average", nullptr, 0, 0, false, nullptr, &TeamFacts::opponentAverage, "#.000", true},
    {"Starters ERA", nullptr, 0, 0, false, nullptr, &TeamFacts::starterEra, "##0.00", true},
    {"Bullpen ERA", nullptr, 0, 0, false, nullptr, &TeamFacts::bullpenEra, "##0.00", true, true},
};

const Panel kFieldingPanels[] = {
    {"Great Plays", [](const Club& c) { return static_cast<long long>(c.TeamFielding(kReplay).Get(tf::GreatPlays)); }, 1, 3500},
    {"Double Plays", [](const Club& c) { return static_cast<long long>(c.Get(team::DoublePlays, At(kReplay))); }, 0, 500},
    {"Errors", [](const Club& c) { return static_cast<long long>(c.TeamFielding(kReplay).Get(tf::Errors)); }, 0, 2000, true,
     nullptr, nullptr, nullptr, false, true},
};

SnapshotPage TeamPage(const SnapshotInput& in, int width, int height, const PageShape& shape) {
  Builder b(in, width, height);
  // Without the player grids the page goes back as the builder made it, with no table or panels.
  if (in.grids == nullptr) return b.page;
  Page page{b, shape, in.statisticSet};
  // The table must come first, since the first panel is placed from the table's last label.
  page.Table();
  page.Panels();
  return b.page;
}

}  // namespace

SnapshotPage TeamBattingPage(const SnapshotInput& in, int width, int height) {
  static const PageShape kShape{"  Team Batting", kBattingColumns, kTeamBatting, kMostTableRows, {kBattingFirst, kBattingSecond}};
  return TeamPage(in, width, height, kShape);
}

SnapshotPage TeamPitchingPage(const SnapshotInput& in, int width, int height) {
  // For this column RankTeams puts the lowest ERA first, and the table ends at 30 rows where the
  // other two pages allow 35.
  static const PageShape kShape{"   Team Pitching", kPitchingColumns, kTeamEra, kMostPitchingRows, {kPitchingFirst, kPitchingSecond}};
  return TeamPage(in, width, height, kShape);
}

SnapshotPage TeamFieldingPage(const SnapshotInput& in, int width, int height) {
  static const PageShape kShape{"   Team Fielding", kFieldingColumns, kTeamFielding, kMostTableRows, {kFieldingPanels, nullptr}};
  return TeamPage(in, width, height, kShape);
}

}  // namespace halvar::opening
