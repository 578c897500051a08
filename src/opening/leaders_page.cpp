// The opening page's leaders page: two lists of ten leaders with fifteen
// figures each, and under each list a row of three category boxes.
#include <algorithm>

#include "opening/snapshot_builder.h"
#include "opening/snapshot_page.h"

namespace halvar::opening {

namespace {

using namespace snapshot_detail;

constexpr double kListTitleShare = 0.29;
constexpr double kListNameShare = 0.19, kListTeamShare = 0.07;
constexpr double kBoxGap = 2.1;       // label heights from the last label's top to the next title
constexpr int kListLines = 10;
constexpr int kBoxLines = 3;
constexpr int kBoxNarrower = 21;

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


std::vector<std::string> BattingCells(const records::PlayerRecord& r, int s) {
  const BatTotals b = Batting(r, s);
  const auto x = r.BattingExtra(s);
  const bool both = b.ab >= 1 && b.ab + b.bb + b.hbp + b.sf >= 1;
  return {Rate(b.ab >= 1 ? static_cast<double>(b.h) / static_cast<double>(b.ab) : 0, "#.000"),
          Count(x.Get(be::Games)), Count(b.ab), Count(x.Get(be::Runs)), Count(b.h), Count(b.d), Count(b.t),
          Count(b.hr), Count(b.rbi), Count(b.bb), Count(b.k), Count(x.Get(be::StolenBases)),
          Rate(OnBase(b), "#.000") + " ", Rate(Slugging(b), "#.000"),
          Rate(both ? OnBase(b) + Slugging(b) : 0, "#.000")};
}

std::vector<std::string> PitchingCells(const records::PlayerRecord& r, int s) {
  const auto line = r.Pitching(s);
  auto allowed = [&](auto f) {
    return static_cast<long long>(r.PitchingAllowedVsLeft(s).Get(f)) + r.PitchingAllowedVsRight(s).Get(f);
  };
  const int outs = line.Get(pl::OutsPitched);
  const double innings = outs / 3.0;
  const long long ab = allowed(bl::AtBats), h = allowed(bl::Hits), bb = allowed(bl::Walks);
  return {Rate(outs >= 1 ? std::min(line.Get(pl::EarnedRuns) * 9 / innings, kMostRate) : 0, "##0.00"),
          Count(line.Get(pl::Wins)), Count(line.Get(pl::Losses)), Count(line.Get(pl::Games)),
          Count(line.Get(pl::GamesStarted)), Count(line.Get(pl::CompleteGames)), Count(line.Get(pl::Saves)),
          InningsPitchedText(outs), Count(h), Count(allowed(bl::HomeRuns)), Count(bb), Count(allowed(bl::Strikeouts)),
          Count(line.Get(pl::WildPitches)), Rate(outs >= 1 ? static_cast<double>(bb + h) / innings : 0, "#####.000"),
          Rate(ab >= 1 ? static_cast<double>(h) / static_cast<double>(ab) : 0, "#.000")};
}

void HeadedCell(Builder& b, const std::string& text, double share) {
  const PageLabel& prev = b.Last();
  PageLabel& l = b.Cell(text, prev.place.Right() - kOverlap, prev.place.top, share, LabelAlign::Right);
  l.back = kBlack;
  l.fore = kWhite;
}

// One list: title, fifteen headings, up to ten qualified leaders.
void LeaderList(Builder& b, bool batting) {
  const auto& columns = batting ? kBattingColumns : kPitchingColumns;
  b.left = kBattingLeft;
  if (batting) {
    b.top = b.pageTop;
  } else {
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
    if (!row->qualified || !b.Shown(row->player)) continue;
    ++rank;
    const int p = row->player;
    const records::PlayerRecord& r = b.in.players[At(p)];
    const std::size_t first = b.page.labels.size();
    const PageLabel& above = b.Last();
    const int y = above.place.top + above.place.height - kRowOverlap;
    const PageLabel& rankLabel = b.Cell(Whole(rank), b.left, y, kRankShare, LabelAlign::Right);
    const PageLabel& name = b.Cell("   " + platform::Trim(r.Get(player::FirstName)) + " " + platform::Trim(r.Get(player::LastName)),
                                   rankLabel.place.Right() - kOverlap, y, kListNameShare, LabelAlign::Left);
    b.Cell(b.TeamText(p), name.place.Right() - kOverlap, y, kListTeamShare, LabelAlign::Left);
    const auto cells = batting ? BattingCells(r, s) : PitchingCells(r, s);
    for (std::size_t c = 0; c < cells.size(); ++c) {
      const PageLabel& prev = b.Last();
      b.Cell(cells[c] + " ", prev.place.Right() - kOverlap, y, columns[c].share, LabelAlign::Right);
    }
    for (std::size_t i = first; i < b.page.labels.size(); ++i) {
      b.page.labels[i].link = LabelLink::Player;
      b.page.labels[i].key = p;
    }
    const int club = r.Get(player::TeamNumber);
    const bool combined = At(p) < b.in.combinedLabels.size() && !b.in.combinedLabels[At(p)].empty();
    if (!combined) {
      const bool lit = b.in.favourite[At(club)] || (rank == 1 && b.in.highlightLeaders);
      const auto& c = b.in.clubs[At(club)];
      if (lit) b.Colour(first, Stored(c.Get(team::BackgroundColor)), Stored(c.Get(team::ForegroundColor)));
      else b.Colour(first, kWhite, kBlack);
    }
    if (rank == 1) {
      b.LeaderPicture(p, b.page.labels[first], b.page.labels[first + 1]);
      auto& pic = b.page.pictures.back();
      // The list's kind decides the figure, not the player's at bats.
      const bool left = batting ? r.Get(player::Bats) == "L" : r.Get(player::Throws) == "L";
      pic.silhouette = batting ? (left ? Silhouette::BatterLeft : Silhouette::BatterRight)
                               : (left ? Silhouette::PitcherLeft : Silhouette::PitcherRight);
    }
    if (rank == kListLines) break;
  }
  b.BorderStop();
}

struct Box {
  const char* title;
  int column;
  double leftShare;  // 0: the list's own left
};

void LeaderBox(Builder& b, const Box& box, int& rowTop) {
  const int s = b.in.statisticSet;
  if (box.leftShare == 0) {
    b.left = kBattingLeft;
    b.top = Round(b.Last().place.top + kBoxGap * b.Last().place.height);
    rowTop = b.top;
  } else {
    b.left = Round(box.leftShare * b.page.width);
    b.top = rowTop;
  }
  b.Header(box.title, Round(kColumnShare * b.page.width - kBoxNarrower));
  b.BorderStart();
  const bool batting = box.column == kBatHomeRuns || box.column == kBatRunsBattedIn || box.column == kBatOps;
  const auto ranked = batting ? RankBatters(b.in.grids->batters, box.column) : RankPitchers(b.in.grids->pitchers, box.column);
  auto value = [&](int p) -> std::pair<long long, std::string> {
    const records::PlayerRecord& r = b.in.players[At(p)];
    if (box.column == kBatOps) {
      const BatTotals t = Batting(r, s);
      const bool both = t.ab >= 1 && t.ab + t.bb + t.hbp + t.sf >= 1;
      return {1, platform::Format(both ? OnBase(t) + Slugging(t) : 0, "#.000")};
    }
    long long v = 0;
    if (box.column == kBatHomeRuns) v = Batting(r, s).hr;
    else if (box.column == kBatRunsBattedIn) v = Batting(r, s).rbi;
    else if (box.column == kPitWins) v = r.Pitching(s).Get(pl::Wins);
    else if (box.column == kPitSaves) v = r.Pitching(s).Get(pl::Saves);
    else v = static_cast<long long>(r.PitchingAllowedVsLeft(s).Get(bl::Strikeouts)) + r.PitchingAllowedVsRight(s).Get(bl::Strikeouts);
    return {v, Whole(v)};
  };
  int rank = 0;
  for (const GridRow* row : ranked) {
    if (!b.Shown(row->player)) continue;
    const auto [v, text] = value(row->player);
    if (v <= 0) continue;
    b.LeaderRow(++rank, row->player, text);
    if (rank == kBoxLines) break;
  }
  b.BorderStop();
}

}  // namespace

std::string InningsPitchedText(int outs) {
  if (outs < 3) return "0." + std::to_string(std::max(outs, 0));
  const int whole = outs / 3, extra = outs - 3 * whole;
  return extra == 0 ? std::to_string(whole) : std::to_string(whole) + "." + std::to_string(extra);
}

SnapshotPage LeadersPage(const SnapshotInput& in, int width, int height) {
  Builder b(in, width, height);
  if (in.grids == nullptr) return b.page;
  int rowTop = 0;
  LeaderList(b, true);
  for (const Box& box : {Box{"Home Runs", kBatHomeRuns, 0}, Box{"Runs Batted In", kBatRunsBattedIn, kPitchingLeftShare},
                         Box{"OPS", kBatOps, kTeamLeftShare}})
    LeaderBox(b, box, rowTop);
  LeaderList(b, false);
  for (const Box& box : {Box{"Wins", kPitWins, 0}, Box{"Saves", kPitSaves, kPitchingLeftShare},
                         Box{"Strikeouts", kPitStrikeouts, kTeamLeftShare}})
    LeaderBox(b, box, rowTop);
  return b.page;
}

}  // namespace halvar::opening
