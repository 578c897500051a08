// The opening page's leaders page: two lists of ten leaders with fifteen
// figures each, and under each list a row of three category boxes.
#include <algorithm>

#include "league/files/teams.h"
#include "opening/snapshot_builder.h"
#include "opening/snapshot_page.h"

namespace halvar::opening {

namespace {

using namespace snapshot_detail;

// Shares are fractions of the page's width; the counts of lines are upper limits, and a list with
// fewer players simply ends sooner.
constexpr double kListTitleShare = 0.29;
constexpr double kListNameShare = 0.19, kListTeamShare = 0.07;
constexpr double kBoxGap = 2.1;       // label heights from the last label's top to the next title
constexpr int kListLines = 10;
constexpr int kBoxLines = 3;
// Taken off a box's title width after the share has been applied, in the page's own units.
constexpr int kBoxNarrower = 21;
constexpr double kListGap = 2.5;      // label heights from a list's last label to the list below it
constexpr int kPageListLines = 20, kPageBoxLines = 10, kHomeRunLines = 35;
constexpr double kPageTitleShare = 0.31;


// Headings and cells are matched by position alone, so a column added or moved here needs the same
// change in BattingCells or PitchingCells.
struct Column {
  const char* heading;
  double share;
};
constexpr Column kBattingColumns[] = {{"Avg", 0.06}, {"G", 0.06},  {"AB", 0.04},  {"R", 0.04},   {"H", 0.04},
                                      {"2B", 0.04},  {"3B", 0.04}, {"HR", 0.04},  {"RBI", 0.04}, {"BB", 0.04},
                                      {"K", 0.04},   {"SB", 0.04}, {"OB%", 0.06}, {"Slug", 0.06}, {"OPS", 0.06}};
constexpr Column kPitchingColumns[] = {{"ERA", 0.06}, {"W", 0.04},  {"L", 0.04},  {"G", 0.04},    {"GS", 0.04},
                                       {"CG", 0.04},  {"SV", 0.04}, {"IP", 0.06}, {"H", 0.04},    {"HR", 0.04},
                                       {"BB", 0.04},  {"K", 0.04},  {"WP", 0.04}, {"WHIP", 0.06}, {"Avg", 0.06}};

std::string Rate(double v, const char* mask) { return platform::Format(v, mask); }
std::string Count(long long v) { return std::to_string(v); }


// Returns fifteen texts in the order of kBattingColumns for statistic set `s`. The counts come
// from two places, the batting totals and the extra batting line.
std::vector<std::string> BattingCells(const records::PlayerRecord& r, int s) {
  const BatTotals b = Batting(r, s);
  const auto x = r.BattingExtra(s);
  // The combined figure needs an at bat as well as a plate appearance: a batter with three walks
  // and no at bats shows 0 there, though his on-base figure is worked out on its own.
  const bool both = b.ab >= 1 && b.ab + b.bb + b.hbp + b.sf >= 1;
  // Without an at bat the average is 0 instead of a division by zero; 150 hits in 500 at bats give
  // 0.300.
  return {Rate(b.ab >= 1 ? static_cast<double>(b.h) / static_cast<double>(b.ab) : 0, "#.000"),
          Count(x.Get(be::Games)), Count(b.ab), Count(x.Get(be::Runs)), Count(b.h), Count(b.d), Count(b.t),
          Count(b.hr), Count(b.rbi), Count(b.bb), Count(b.k), Count(x.Get(be::StolenBases)),
          Rate(OnBase(b), "#.000") + " ", Rate(Slugging(b), "#.000"),
          Rate(both ? OnBase(b) + Slugging(b) : 0, "#.000")};
}

// `page`: the pitching snapshot page's cells, whose counts keep the blank of
// their sign place and whose WHIP stays empty without an out.
std::vector<std::string> PitchingCells(const records::PlayerRecord& r, int s, bool page = false) {
  const auto line = r.Pitching(s);
  // What a pitcher allowed is stored apart for left and right batters, so a total is the sum of
  // both: 40 and 55 hits make 95. It is widened before adding.
  auto allowed = [&](auto f) {
    return static_cast<long long>(r.PitchingAllowedVsLeft(s).Get(f)) + r.PitchingAllowedVsRight(s).Get(f);
  };
  const auto count = [page](long long v) { return page ? Whole(v) : Count(v); };
  const int outs = line.Get(pl::OutsPitched);
  // Kept as a fraction for the rates: 200 outs are 66.67 innings, which the innings column shows
  // as 66.2.
  const double innings = outs / 3.0;
  const long long ab = allowed(bl::AtBats), h = allowed(bl::Hits), bb = allowed(bl::Walks);
  // With 60 hits and 20 walks over 200 outs this is 80 / 66.67 = 1.200. Without an out there is
  // nothing to divide by, and the page flag chooses between an empty cell and a formatted 0.
  const std::string whip =
      outs >= 1 ? Rate(static_cast<double>(bb + h) / innings, "#####.000") : page ? "" : Rate(0, "#####.000");
  // 20 earned runs over 200 outs give 20 * 9 / 66.67 = 2.70. The cap holds down the huge rates of
  // very short work, such as five runs and one out, which would be 135; no outs give 0.
  return {Rate(outs >= 1 ? std::min(line.Get(pl::EarnedRuns) * 9 / innings, kMostRate) : 0, "##0.00"),
          count(line.Get(pl::Wins)), count(line.Get(pl::Losses)), count(line.Get(pl::Games)),
          count(line.Get(pl::GamesStarted)), count(line.Get(pl::CompleteGames)), count(line.Get(pl::Saves)),
          InningsPitchedText(outs), Count(h), count(allowed(bl::HomeRuns)), Count(bb), Count(allowed(bl::Strikeouts)),
          count(line.Get(pl::WildPitches)), whip,
          Rate(ab >= 1 ? static_cast<double>(h) / static_cast<double>(ab) : 0, "#.000")};
}

// Extends the row by one cell from the last label, so the headings must be added from left to
// right with no other label in between.
void HeadedCell(Builder& b, const std::string& text, double share) {
  const PageLabel& prev = b.Last();
  PageLabel& l = b.Cell(text, prev.place.Right() - kOverlap, prev.place.top, share, LabelAlign::Right);
  l.back = kBlack;
  l.fore = kWhite;
}

// A main list: the leaders page's ten lines, or a snapshot page's twenty.
struct ListShape {
  // Callers fill these in by position, so their order matters; the defaults describe a list on the
  // leaders page.
  bool batting = true;
  int lines = kListLines;
  bool page = false;  // the batting or pitching snapshot page
};

// The pitching snapshot page gives innings a narrower column.
constexpr Column kPagePitchingColumns[] = {{"ERA", 0.06}, {"W", 0.04},  {"L", 0.04},  {"G", 0.04},    {"GS", 0.04},
                                           {"CG", 0.04},  {"SV", 0.04}, {"IP", 0.05}, {"H", 0.04},    {"HR", 0.04},
                                           {"BB", 0.04},  {"K", 0.04},  {"WP", 0.04}, {"WHIP", 0.06}, {"Avg", 0.06}};

// One list: title, fifteen headings, the qualified leaders.
void LeaderList(Builder& b, const ListShape& shape) {
  // Places the list, draws title and headings, then walks the ranking and adds one row of cells
  // per player. The callers have already made sure that the grids exist.
  const bool batting = shape.batting;
  // The three tables must keep equal lengths: arrays of different sizes would decay to pointers
  // here, and the loop over the columns would no longer compile.
  const auto& columns = batting ? kBattingColumns : shape.page ? kPagePitchingColumns : kPitchingColumns;
  b.left = kBattingLeft;
  if (batting || shape.page) {
    b.top = b.pageTop;
  } else {
    // The boxes above can end at different heights, so the list starts below the lowest label on
    // the page and not just the last one: with that top at 5000 and a height of 240, at 5000 + 2.1
    // * 240 = 5504. The list and boxes above must be drawn first.
    int lowest = 0;
    for (const PageLabel& l : b.page.labels) lowest = std::max(lowest, l.place.top);
    b.top = Round(lowest + kBoxGap * b.Last().place.height);
  }
  b.Header(batting ? "Batting Leaders" : "Pitching Leaders", Round(kListTitleShare * b.page.width - 14));
  b.BorderStart();
  for (const Column& c : columns) HeadedCell(b, std::string(c.heading) + " ", c.share);
  const int s = b.in.statisticSet;
  const auto ranked = batting ? RankBatters(b.in.grids->batters, kBatAverage) : RankPitchers(b.in.grids->pitchers, kPitEra);
  int rank = 0;
  for (const GridRow* row : ranked) {
    // Skipped players use up no rank, so the numbers shown run on without gaps, and equal figures
    // still get different ranks.
    if (!row->qualified || !b.Shown(row->player)) continue;
    ++rank;
    const int p = row->player;
    const records::PlayerRecord& r = b.in.players[At(p)];
    const std::size_t first = b.page.labels.size();
    const PageLabel& above = b.Last();
    // Shared by all the cells of the row, and worked out before the first of them becomes the last
    // label.
    const int y = above.place.top + above.place.height - kRowOverlap;
    const PageLabel& rankLabel = b.Cell(Whole(rank), b.left, y, kRankShare, LabelAlign::Right);
    const PageLabel& name = b.Cell("   " + platform::Trim(r.Get(player::FirstName)) + " " + platform::Trim(r.Get(player::LastName)),
                                   rankLabel.place.Right() - kOverlap, y, kListNameShare, LabelAlign::Left);
    b.Cell(b.TeamText(p), name.place.Right() - kOverlap, y, kListTeamShare, LabelAlign::Left);
    auto cells = batting ? BattingCells(r, s) : PitchingCells(r, s, shape.page);
    // The games cell is the second one; it is written anew here because BattingCells has no page
    // flag of its own.
    if (batting && shape.page) cells[1] = Whole(r.BattingExtra(s).Get(be::Games));
    // Each cell takes the width of the heading at the same position, which keeps the figures under
    // their headings.
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const PageLabel& prev = b.Last();
      b.Cell(cells[c] + " ", prev.place.Right() - kOverlap, y, columns[c].share, LabelAlign::Right);
    }
    for (std::size_t i = first; i < b.page.labels.size(); ++i) {
      b.page.labels[i].link = LabelLink::Player;
      b.page.labels[i].key = p;
    }
    const int club = r.Get(player::TeamNumber);
    // The list of combined labels may be shorter than the player table, so its size is tested
    // first. A player with such a label gets neither his club's colours nor the plain ones.
    const bool combined = At(p) < b.in.combinedLabels.size() && !b.in.combinedLabels[At(p)].empty();
    if (!combined) {
      const bool lit = b.in.favourite[At(club)] || (rank == 1 && b.in.highlightLeaders);
      const auto& c = b.in.clubs[At(club)];
      if (lit) b.Colour(first, Stored(c.Get(team::BackgroundColor)), Stored(c.Get(team::ForegroundColor)));
      else b.Colour(first, kWhite, kBlack);
    }
    // The first player listed gets the picture, set by his rank and name cells, the first two
    // labels of the row. The code after it then changes that newest picture.
    if (rank == 1) {
      b.LeaderPicture(p, b.page.labels[first], b.page.labels[first + 1]);
      auto& pic = b.page.pictures.back();
      // The list's kind decides the figure, not the player's at bats. The
      // leaders panel's pitcher goes by his throwing hand; the pitching
      // page's by the hand he bats with, his throwing one only past the fifth picture.
      const bool throwing = !batting && (!shape.page || b.page.pictures.size() > 5);
      const bool left = r.Get(throwing ? player::Throws : player::Bats) == "L";
      pic.silhouette = batting ? (left ? Silhouette::BatterLeft : Silhouette::BatterRight)
                               : (left ? Silhouette::PitcherLeft : Silhouette::PitcherRight);
    }
    // Tested after the row is drawn, so the limit itself is included. If nobody qualifies, the
    // title and headings stand alone.
    if (rank == shape.lines) break;
  }
  b.BorderStop();
}

// A player's figure in a box or short list: the count ranked (0 keeps him out) and its text.
std::pair<long long, std::string> BoxValue(const Builder& b, int column, bool batting, int p) {
  const records::PlayerRecord& r = b.in.players[At(p)];
  const int s = b.in.statisticSet;
  // The grid has already ranked this figure, so the count is a plain 1 that keeps each ranked
  // player in, even at 0, and the text carries the value.
  if (batting && column == kBatOps) {
    const BatTotals t = Batting(r, s);
    const bool both = t.ab >= 1 && t.ab + t.bb + t.hbp + t.sf >= 1;
    return {1, platform::Format(both ? OnBase(t) + Slugging(t) : 0, "#.000")};
  }
  long long v = 0;
  if (batting) {
    // The last branch on each side takes whatever is left, grand slams for batters and strikeouts
    // for pitchers, so a new column needs a branch of its own or it shows one of these.
    if (column == kBatHomeRuns) v = Batting(r, s).hr;
    else if (column == kBatRunsBattedIn) v = Batting(r, s).rbi;
    else if (column == kBatStolenBases) v = r.BattingExtra(s).Get(be::StolenBases);
    else v = r.BattingExtra(s).Get(be::GrandSlams);
  } else if (column == kPitWins) {
    v = r.Pitching(s).Get(pl::Wins);
  } else if (column == kPitSaves) {
    v = r.Pitching(s).Get(pl::Saves);
  } else if (column == kPitHomeRuns) {
    // The first half is widened so that the sum is made in the wider type.
    v = static_cast<long long>(r.PitchingAllowedVsLeft(s).Get(bl::HomeRuns)) + r.PitchingAllowedVsRight(s).Get(bl::HomeRuns);
  } else {
    v = static_cast<long long>(r.PitchingAllowedVsLeft(s).Get(bl::Strikeouts)) + r.PitchingAllowedVsRight(s).Get(bl::Strikeouts);
  }
  return {v, Whole(v)};
}

// A titled, framed list of players ranked by one grid column, each row's
// figure at least 1.
void PlayerList(Builder& b, const char* title, int titleWidth, int column, bool batting, int lines) {
  b.Header(title, titleWidth);
  b.BorderStart();
  // The ranking and BoxValue must be given the same column and table, since one decides the order
  // and the other the text shown.
  const auto ranked = batting ? RankBatters(b.in.grids->batters, column) : RankPitchers(b.in.grids->pitchers, column);
  int rank = 0;
  for (const GridRow* row : ranked) {
    if (!b.Shown(row->player)) continue;
    const auto [v, text] = BoxValue(b, column, batting, row->player);
    // A player without the figure is passed over and takes no rank, because the rank goes up only
    // when a row is drawn.
    if (v <= 0) continue;
    b.LeaderRow(++rank, row->player, text);
    if (rank == lines) break;
  }
  b.BorderStop();
}

// The batter and pitcher tables number their columns alike (home runs and
// strikeouts are both column 9), so a box says which table it ranks.
enum class Table { Batters, Pitchers };

// The left share doubles as a marker: exactly 0 means the first box of a row, so such a box must
// come before its neighbours.
struct Box {
  const char* title;
  int column;
  double leftShare;  // 0: the list's own left
  Table table;
};

// A row of three boxes under a list: the first `gap` label heights below the
// list's last label, the other two beside it.
void LeaderBox(Builder& b, const Box& box, int& rowTop, int lines = kBoxLines, double gap = kBoxGap) {
  // The first box works out the row's top from the last label and leaves it in `rowTop`; the other
  // two reuse it, since by then the last label belongs to a neighbouring box. With a last top of
  // 4000, a height of 200 and a gap of 2.1 the row starts at 4420.
  if (box.leftShare == 0) {
    b.left = kBattingLeft;
    b.top = Round(b.Last().place.top + gap * b.Last().place.height);
    rowTop = b.top;
  } else {
    b.left = Round(box.leftShare * b.page.width);
    b.top = rowTop;
  }
  PlayerList(b, box.title, Round(kColumnShare * b.page.width - kBoxNarrower), box.column, box.table == Table::Batters,
             lines);
}

// --- the home-run page's club and park lists ------------------------------------

constexpr double kClubNameShare = 0.15, kClubSpacerShare = 0.08, kParkNameShare = 0.24, kParkValueShare = 0.04;
// The upper counts work as filters on a club's figure, not as caps on what is shown.
constexpr int kClubLines = 10, kSlamClubLines = 5;
constexpr int kMostClubHomeRuns = 500, kMostClubSlams = 100;

void NoGamesPlayed(Builder& b) {
  // The share of 0 is a placeholder, as the width is set straight afterwards to that of a box
  // title.
  b.Cell(" No Games Played", b.left, b.Last().place.Bottom() - kRowOverlap, 0, LabelAlign::Centre).place.width =
      Round(kColumnShare * b.page.width - kBoxNarrower);
}

// Clubs (or their parks) by a count, highest first, the lower club first among
// equals; counts past `most` are never listed. A club is listed by its count
// alone, whether or not its slot is in use.
template <class Value>
void ClubList(Builder& b, const char* title, int titleWidth, int lines, long long most, bool park, Value value) {
  // `value` is called with a club number and gives the count to rank by. The caller has set left
  // and top, and on return the last label is where the next list is measured from.
  b.Header(title, titleWidth);
  b.BorderStart();
  // In this statistic set no club is ranked and `value` is not called; the border is closed before
  // the early return as it is at the normal end.
  if (b.in.statisticSet == 1) {
    NoGamesPlayed(b);
    b.BorderStop();
    return;
  }
  std::vector<std::pair<long long, int>> ranked;
  for (int t = 1; t <= team::kLeagueTeams; ++t) {
    // The park list needs no such test: HomeRunsInParks has left hidden clubs at 0, and the lower
    // limit of 1 drops them.
    if (!park && !b.ClubShown(t)) continue;
    const long long v = value(t);
    if (v >= 1 && v <= most) ranked.emplace_back(v, t);
  }
  // Compares the counts alone. Clubs were added in ascending order and the sort is stable, so
  // clubs 4 and 9 with 30 each stay in that order.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
  int rank = 0;
  for (const auto& [v, t] : ranked) {
    ++rank;
    const auto& club = b.in.clubs[At(t)];
    const std::size_t first = b.page.labels.size();
    const int y = b.Last().place.Bottom() - kRowOverlap;
    const PageLabel& r = b.Cell(Whole(rank), b.left, y, kRankShare, LabelAlign::Right);
    if (rank == 1 && !park) b.ClubPicture(t, b.page.labels[first]);
    if (park) {
      // The club leads to its park through the park number; a number outside the park table leaves
      // the name blank but keeps the row and its count.
      const int number = club.Get(team::ParkNumber);
      const std::string name = number >= 1 && At(number) < b.in.parks.size()
                                   ? platform::Trim(b.in.parks[At(number)].Get(records::park::ParkName))
                                   : std::string();
      // Park rows give the name 0.24 of the width and the spacer nothing, where club rows use 0.15
      // and 0.08.
      const PageLabel& n = b.Cell("   " + name, r.place.Right() - kOverlap, y, kParkNameShare, LabelAlign::Left);
      const PageLabel& e = b.Cell("", n.place.Right() - kOverlap, y, 0, LabelAlign::Left);
      b.Cell(Whole(v) + " ", e.place.Right() - kOverlap, y, kParkValueShare, LabelAlign::Right);
    } else {
      const PageLabel& n = b.Cell("   " + platform::FieldText(club.Get(team::City)), r.place.Right() - kOverlap, y,
                                  kClubNameShare, LabelAlign::Left);
      const PageLabel& e = b.Cell("  ", n.place.Right() - kOverlap, y, kClubSpacerShare, LabelAlign::Left);
      b.Cell(Whole(v) + " ", e.place.Right() - kOverlap, y, kValueShare, LabelAlign::Right);
      // Club rows open their club when clicked; park rows are left without a link.
      for (std::size_t i = first; i < b.page.labels.size(); ++i) {
        b.page.labels[i].link = LabelLink::Club;
        b.page.labels[i].key = t;
      }
    }
    // A park row takes the colours of the club whose park it is, by the same rule as a club row.
    if (b.in.favourite[At(t)] || (rank == 1 && b.in.highlightLeaders))
      b.Colour(first, Stored(club.Get(team::BackgroundColor)), Stored(club.Get(team::ForegroundColor)));
    else
      b.Colour(first, kWhite, kBlack);
    if (rank == lines) break;
  }
  b.BorderStop();
}

// Adds the two halves of a club's home run split, as hit or as allowed: 70 and 85 give 155.
long long ClubSplit(const records::TeamRecord& c, bool pitching, int s) {
  const auto item = At(team::kSplitHomeRuns);
  return pitching ? static_cast<long long>(c.Get(team::PitchingSplits(item, At(s), 1))) + c.Get(team::PitchingSplits(item, At(s), 2))
                  : static_cast<long long>(c.Get(team::BattingSplits(item, At(s), 1))) + c.Get(team::BattingSplits(item, At(s), 2));
}

// Home runs hit in each club's park: its batters' and its pitchers' lines at home.
std::vector<long long> HomeRunsInParks(const Builder& b) {
  // One more than the number of clubs, so that club numbers index it directly; entry 0 stays
  // unused.
  std::vector<long long> out(team::kLeagueTeams + 1, 0);
  for (std::size_t p = 1; p < b.in.players.size(); ++p) {
    const records::PlayerRecord& r = b.in.players[p];
    const int t = r.Get(player::TeamNumber);
    // The range is tested before the number is used as an index, which also leaves out players who
    // belong to none of the league's clubs.
    if (t < 1 || t > team::kLeagueTeams || !b.ClubShown(t)) continue;
    // The home batters' home runs and those their pitchers allowed at home are different ones, so
    // the sum counts each once: 2 hit and 1 allowed make 3. A player's whole home line goes to the
    // club in his record.
    out[At(t)] += static_cast<long long>(r.BattingHome().Get(bl::HomeRuns)) + r.PitchingAllowedHome().Get(bl::HomeRuns);
  }
  return out;
}

// Moves the top alone; the left edge stays as it is, so the next list lands in the same column.
void NextListBelow(Builder& b) { b.top = Round(b.Last().place.top + kListGap * b.Last().place.height); }

}  // namespace

// The digit after the point counts outs, not tenths: 200 outs give 66.2, 201 give 67 and 2 give
// 0.2. Whole innings drop the point, but no outs at all give 0.0, and so does a negative count.
std::string InningsPitchedText(int outs) {
  if (outs < 3) return "0." + std::to_string(std::max(outs, 0));
  const int whole = outs / 3, extra = outs - 3 * whole;
  return extra == 0 ? std::to_string(whole) : std::to_string(whole) + "." + std::to_string(extra);
}

// The order of drawing is part of the layout: the batting list, its boxes, then the pitching list,
// which looks for the lowest label so far, then its boxes.
SnapshotPage LeadersPage(const SnapshotInput& in, int width, int height) {
  Builder b(in, width, height);
  // Without the grids there is nothing to rank, and the page goes back without a list.
  if (in.grids == nullptr) return b.page;
  int rowTop = 0;
  LeaderList(b, {true});
  for (const Box& box : {Box{"Home Runs", kBatHomeRuns, 0, Table::Batters},
                         Box{"Runs Batted In", kBatRunsBattedIn, kPitchingLeftShare, Table::Batters},
                         Box{"OPS", kBatOps, kTeamLeftShare, Table::Batters}})
    LeaderBox(b, box, rowTop);
  LeaderList(b, {false});
  for (const Box& box : {Box{"Wins", kPitWins, 0, Table::Pitchers},
                         Box{"Saves", kPitSaves, kPitchingLeftShare, Table::Pitchers},
                         Box{"Strikeouts", kPitStrikeouts, kTeamLeftShare, Table::Pitchers}})
    LeaderBox(b, box, rowTop);
  return b.page;
}

}  // namespace halvar::opening

namespace halvar::opening {

// The same list and boxes as on the leaders page, but with twenty and ten lines, a wider gap
// between them, and stolen bases as the third box.
SnapshotPage BattingLeadersPage(const SnapshotInput& in, int width, int height) {
  Builder b(in, width, height);
  if (in.grids == nullptr) return b.page;
  int rowTop = 0;
  LeaderList(b, {true, kPageListLines, true});
  for (const Box& box : {Box{"Home Runs", kBatHomeRuns, 0, Table::Batters},
                         Box{"Runs Batted In", kBatRunsBattedIn, kPitchingLeftShare, Table::Batters},
                         Box{"Stolen Bases", kBatStolenBases, kTeamLeftShare, Table::Batters}})
    LeaderBox(b, box, rowTop, kPageBoxLines, kListGap);
  return b.page;
}

// The list starts at the page's top here, as nothing stands above it; the no-hitter line comes
// last because its place depends on where the boxes end.
SnapshotPage PitchingLeadersPage(const SnapshotInput& in, int width, int height) {
  Builder b(in, width, height);
  if (in.grids == nullptr) return b.page;
  int rowTop = 0;
  LeaderList(b, {false, kPageListLines, true});
  for (const Box& box : {Box{"Wins", kPitWins, 0, Table::Pitchers},
                         Box{"Saves", kPitSaves, kPitchingLeftShare, Table::Pitchers},
                         Box{"Strikeouts", kPitStrikeouts, kTeamLeftShare, Table::Pitchers}})
    LeaderBox(b, box, rowTop, kPageBoxLines, kListGap);
  // The season's no-hitters along the bottom; a click on them lists them all.
  b.left = kBattingLeft;
  b.top = Round(static_cast<double>(height) - kLabelHeight - 120);
  // Never over the lists' last rows: below them where the page is too short for both.
  int lowest = 0;
  // Takes the bottoms of the labels, not their tops, so the title clears the longest box: with the
  // lowest bottom at 8900 it starts no higher than 8960.
  for (const PageLabel& l : b.page.labels) lowest = std::max(lowest, l.place.Bottom());
  b.top = std::max(b.top, lowest + 60);
  b.Header("No Hitters", Round(0.11 * width));
  const PageLabel& title = b.Last();
  // Placed at the title's right edge and level with it. The link is set on this cell and not on
  // the title.
  PageLabel& line = b.Cell(" " + (in.noHitterLine.empty() ? std::string("None") : in.noHitterLine), title.place.Right(),
                           title.place.top, 0.47, LabelAlign::Left);
  line.bold = true;
  line.link = LabelLink::NoHitters;
  return b.page;
}

// Fills three columns from left to right. The left edge and the page's top are set at the start of
// each, and the lists within a column hang from one another by NextListBelow.
SnapshotPage HomeRunLeadersPage(const SnapshotInput& in, int width, int height) {
  Builder b(in, width, height);
  if (in.grids == nullptr) return b.page;
  const int s = in.statisticSet;
  const int wide = Round(kPageTitleShare * width - 14), narrow = Round(kColumnShare * width - kBoxNarrower);
  b.left = kBattingLeft;
  b.top = b.pageTop;
  PlayerList(b, "Home Run Leaders", wide, kBatHomeRuns, true, kHomeRunLines);

  b.left = Round(kPitchingLeftShare * width);
  b.top = b.pageTop;
  ClubList(b, "Home Runs - Team", wide, kClubLines, kMostClubHomeRuns, false,
           [&](int t) { return ClubSplit(in.clubs[At(t)], false, s); });
  // Added up once before the list is drawn, since finding a single park's count takes a pass over
  // all the players.
  const std::vector<long long> parks = HomeRunsInParks(b);
  NextListBelow(b);
  ClubList(b, "Home Runs Allowed - Park", wide, kClubLines, kMostClubHomeRuns, true, [&](int t) { return parks[At(t)]; });
  NextListBelow(b);
  PlayerList(b, "Grand Slams - Player", narrow, kBatGrandSlams, true, kPageBoxLines);

  b.left = Round(kTeamLeftShare * width);
  b.top = b.pageTop;
  ClubList(b, "  Home Runs Allowed - Team", wide, kClubLines, kMostClubHomeRuns, false,
           [&](int t) { return ClubSplit(in.clubs[At(t)], true, s); });
  NextListBelow(b);
  PlayerList(b, "HR's Allowed - Pitcher", narrow, kPitHomeRuns, false, kPageBoxLines);
  NextListBelow(b);
  // Grand slams have no split, so they come from the club's batting totals for the same statistic
  // set, with five lines and a lower limit on the count.
  ClubList(b, "Grand Slams - Team", wide, kSlamClubLines, kMostClubSlams, false, [&](int t) {
    return static_cast<long long>(in.clubs[At(t)].TeamBattingTotals(At(s)).Get(records::team_batting::GrandSlams));
  });
  return b.page;
}

}  // namespace halvar::opening
