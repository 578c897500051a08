// The opening page's playoff page: the playoff batting leaders, the playoff
// pitching leaders and the playoff club tables, three columns of lists.
#include <algorithm>
#include <array>

#include "league/files/teams.h"
#include "opening/snapshot_builder.h"
#include "opening/snapshot_page.h"

namespace halvar::opening {

namespace {

using namespace snapshot_detail;
using records::PlayoffStatsRecord;

constexpr double kListGap = 2.5;  // label heights from the last label to the next heading
constexpr int kHeadingNarrower = 21;
constexpr double kNoticeShare = 0.2;
constexpr int kNoticeAt = 169;
constexpr double kClubNameShare = 0.23;

// Lets a row's player number without a playoff entry print as an empty record instead of reading
// past the end.
const PlayoffStatsRecord& StatsOf(const SnapshotInput& in, int p) {
  static const PlayoffStatsRecord kEmpty{};
  return At(p) < in.playoffStats.size() ? in.playoffStats[At(p)] : kEmpty;
}

// The values go into BatTotals by position, and they share one type, so two swapped here would
// still compile and print under the wrong headings.
BatTotals PlayoffBatting(const PlayoffStatsRecord& r) {
  auto both = [&](auto f) { return static_cast<long long>(r.Batting(1).Get(f)) + r.Batting(2).Get(f); };
  return {both(bl::AtBats), both(bl::Hits), both(bl::Doubles), both(bl::Triples), both(bl::HomeRuns),
          both(bl::Walks), both(bl::RunsBattedIn), both(bl::HitByPitch), both(bl::SacrificeHits),
          both(bl::SacrificeFlies), both(bl::Strikeouts)};
}

// The printed figure is worked out from the record again. The grid row's value only orders and
// filters the list, so a rate left unset there does not blank the figure here.
std::string BattingValue(const PlayoffStatsRecord& r, int column) {
  return BattingValueOf(PlayoffBatting(r), r.BattingExtra(), column);
}

const char* PitchingCaption(int column) {
  switch (column) {
    case kPitOpponentAverage: return "Opponent Average";
    case kPitWhip: return "WHIP";
    case kPitLosses: return "Losses";
    case kPitWalks: return "Walks";
    case kPitCompleteGames: return "Complete Games";
    case kPitHomeRuns: return "Home Runs Allowed";
    default: return "Wild Pitches";
  }
}

// Works from the record, as BattingValue does, because the grid row holds the ERA per out and not
// per nine innings.
std::string PitchingValue(const PlayoffStatsRecord& r, int column) {
  const auto line = r.Pitching();
  auto allowed = [&](auto f) {
    return static_cast<long long>(r.PitchingAllowed(1).Get(f)) + r.PitchingAllowed(2).Get(f);
  };
  const double outs = line.Get(pl::OutsPitched);
  switch (column) {
    case kPitEra:
      // 20 outs are 6.67 innings, so 3 earned runs give 27 / 6.67 = 4.05. Without an out the
      // figure is 0, and kMostRate bounds what a few outs can produce.
      return platform::Format(outs >= 1 ? std::min(line.Get(pl::EarnedRuns) * 9.0 / (outs / 3), kMostRate) : 0, "##0.00");
    case kPitWins: return Whole(line.Get(pl::Wins));
    case kPitSaves: return Whole(line.Get(pl::Saves));
    case kPitStrikeouts: return Whole(allowed(bl::Strikeouts));
    case kPitOpponentAverage: {
      const long long ab = allowed(bl::AtBats);
      return platform::Format(ab > 0 ? static_cast<double>(allowed(bl::Hits)) / static_cast<double>(ab) : 0, "#.000");
    }
    // Walks and hits allowed per inning, with the same guard and bound as the ERA.
    case kPitWhip:
      return platform::Format(
          outs >= 1 ? std::min(static_cast<double>(allowed(bl::Walks) + allowed(bl::Hits)) / (outs / 3), kMostRate) : 0,
          "###.000");
    case kPitLosses: return Whole(line.Get(pl::Losses));
    case kPitWalks: return Whole(allowed(bl::Walks));
    case kPitCompleteGames: return Whole(line.Get(pl::CompleteGames));
    case kPitHomeRuns: return Whole(allowed(bl::HomeRuns));
    default: return Whole(line.Get(pl::WildPitches));
  }
}

// The drawn fifth pitching category: nine times in ten a counting category
// gives way to the opponent average or the WHIP.
int ExtraPitchingCategory(const std::function<int(int)>& random) {
  int c = 9 + random(7);
  const int r = random(10);
  if (c >= kPitLosses && r <= 9) c = 9 + random(2);
  return c;
}

// The first heading of a column goes back to the top of the page; a later one goes below what was
// placed last, so a list's rows must be placed before the next heading.
void Heading(Builder& b, const std::string& caption, bool first, int columnLeft) {
  b.left = columnLeft;
  if (first)
    b.top = b.pageTop;
  else
    b.NextHeaderPlace(kListGap);
  b.Header(caption, Round(kColumnShare * b.page.width - kHeadingNarrower));
}

// Reads b.in.playoff without a check; PlayoffPage has returned already when it is null.
void BattingColumn(Builder& b) {
  const auto& rows = b.in.playoff->batters;
  // Makes the printing function for one column. The column is captured by value because the
  // parameter is gone by the time the function runs.
  auto value = [&](int column) { return [&, column](int p) { return BattingValue(StatsOf(b.in, p), column); }; };
  Heading(b, "Playoff Batting Leaders", true, kBattingLeft);
  // Only qualified batters are listed under the average, so a short playoff record with a high
  // average stays out.
  b.Rows(RankBatters(rows, kBatAverage), 10, [](const GridRow& r) { return r.player >= 1 && r.qualified; },
         value(kBatAverage));
  struct Fixed { const char* caption; int column; int count; };
  // Counting lists leave out players with 0, so a list can end up shorter than its count.
  for (const Fixed f : {Fixed{"Home Runs", kBatHomeRuns, 5}, Fixed{"Runs Batted In", kBatRunsBattedIn, 3},
                        Fixed{"Stolen Bases", kBatStolenBases, 3}}) {
    Heading(b, f.caption, false, kBattingLeft);
    b.Rows(RankBatters(rows, f.column), f.count, [column = f.column](const GridRow& r) { return r.value[At(column)] > 0; },
           value(f.column));
  }
  // Drawn before the pitching category from the same source, so swapping the columns would change
  // both draws for a repeatable source.
  const int fifth = ExtraBattingCategory(b.in.random);
  Heading(b, BattingCaption(fifth), false, kBattingLeft);
  // This list takes rows whatever their value, zeros included, unlike the fixed lists above.
  b.Rows(RankBatters(rows, fifth), 3, [](const GridRow&) { return true; }, value(fifth));
}

void PitchingColumn(Builder& b) {
  const auto& rows = b.in.playoff->pitchers;
  const int left = Round(b.page.width * kPitchingLeftShare);
  auto value = [&](int column) { return [&, column](int p) { return PitchingValue(StatsOf(b.in, p), column); }; };
  struct Fixed { const char* caption; int column; int count; };
  bool first = true;
  for (const Fixed f : {Fixed{"Playoff ERA", kPitEra, 10}, Fixed{"Wins", kPitWins, 5}, Fixed{"Saves", kPitSaves, 3},
                        Fixed{"Strikeouts", kPitStrikeouts, 3}}) {
    Heading(b, f.caption, first, left);
    first = false;
    // The ERA list asks for qualified pitchers instead of a value above 0, so an ERA of 0.00 can
    // lead it.
    auto test = [column = f.column](const GridRow& r) { return column == kPitEra ? r.qualified : r.value[At(column)] > 0; };
    b.Rows(RankPitchers(rows, f.column), f.count, test, value(f.column));
  }
  const int fifth = ExtraPitchingCategory(b.in.random);
  Heading(b, PitchingCaption(fifth), false, left);
  b.Rows(RankPitchers(rows, fifth), 3, [](const GridRow&) { return true; }, value(fifth));
}

// Any column other than batting and ERA is printed as the fielding average.
std::string ClubValue(const PlayoffClubTotals& c, int column) {
  if (column == kTeamBatting)
    return platform::Format(c.atBats >= 1 ? static_cast<double>(c.hits) / static_cast<double>(c.atBats) : 0, "#.000");
  if (column == kTeamEra) {
    // No outs count as one inning, so 2 earned runs without an out print as 18.00.
    const double innings = c.outs == 0 ? 1 : static_cast<double>(c.outs) / 3;
    return platform::Format(static_cast<double>(c.earnedRuns) * 9 / innings, "##0.00");
  }
  // Chances that were not errors, over chances: 100 putouts, 40 assists and 3 errors give 140 /
  // 143 = .979.
  const long long chances = c.putouts + c.assists + c.errors;
  return platform::Format(
      chances > 0 ? static_cast<double>(chances - c.errors) / static_cast<double>(chances) : 0, "#.000");
}

void ClubColumn(Builder& b) {
  const PlayoffGrids& g = *b.in.playoff;
  const int left = Round(b.page.width * kTeamLeftShare);
  struct Table { const char* caption; int column; int count; };
  bool first = true;
  // Damaged won-lost counts become 0 and 0 for the clubs the batting table
  // reaches (the caller stores them so); the later tables read the others as
  // they are stored.
  std::array<bool, 81> repaired{};
  for (const Table k : {Table{"Playoff Team Batting", kTeamBatting, 10}, Table{"Playoff Team Pitching", kTeamEra, 10},
                        Table{"Playoff Team Fielding", kTeamFielding, 5}}) {
    Heading(b, k.caption, first, left);
    // Taken before `first` is cleared, since the row loop still has to know that this is the
    // batting table.
    const bool batting = first;
    first = false;
    int rank = 0;
    for (const TeamFacts* f : RankTeams(g.teams, k.column)) {
      const int t = f->club;
      const PlayoffClubTotals& c = g.totals[At(t)];
      // Noted before the skip below, so a damaged club is reported to the caller even when its row
      // is not shown. The flag keeps it from being reported twice.
      if (batting && c.damaged && !repaired[At(t)]) {
        repaired[At(t)] = true;
        b.page.playoffWonLostRepaired.push_back(t);
      }
      // A repaired club counts as 0 and 0 and so is missing from the later tables too. A skipped
      // club uses up no rank: the next one shown takes the number.
      if (repaired[At(t)] || c.wins + c.losses < 1 || !b.ClubShown(t)) continue;
      ++rank;
      // An index, because adding cells can move the labels in memory and leave a reference to the
      // first one dangling.
      const std::size_t firstLabel = b.page.labels.size();
      // Read before the row's cells are added, so the three of them share one top edge.
      const int y = b.Last().place.Bottom() - kRowOverlap;
      const PageLabel& r = b.Cell(Whole(rank), b.left, y, kRankShare, LabelAlign::Right);
      // Only the leader of a table gets a picture, placed by its rank cell.
      if (rank == 1) b.ClubPicture(t, b.page.labels[firstLabel]);
      // The city as the club record holds it, its padding kept.
      const PageLabel& n = b.Cell("   " + b.in.clubs[At(t)].Get(team::City), r.place.Right() - kOverlap, y, kClubNameShare,
                                  LabelAlign::Left);
      b.Cell(ClubValue(c, k.column) + " ", n.place.Right() - kOverlap, y, kValueShare, LabelAlign::Right);
      // The rank, the name and the figure carry the same link, so a click on any of them leads to
      // the club.
      for (std::size_t i = firstLabel; i < b.page.labels.size(); ++i) {
        b.page.labels[i].link = LabelLink::Club;
        b.page.labels[i].key = t;
      }
      const auto& club = b.in.clubs[At(t)];
      // A favourite club is coloured at any rank; the leader is coloured only when that choice is
      // on.
      if (b.in.favourite[At(t)] || (b.in.highlightLeaders && rank == 1))
        b.Colour(firstLabel, Stored(club.Get(team::BackgroundColor)), Stored(club.Get(team::ForegroundColor)));
      // Checked after the row is placed, so exactly k.count clubs can appear. In the batting table
      // it also ends the search for damaged counts.
      if (rank == k.count) break;
    }
  }
}

}  // namespace

// Builds either the whole page or a single notice. The notice depends on the batters alone: one
// batter still gives it, whatever pitching or club rows there are.
SnapshotPage PlayoffPage(const SnapshotInput& in, int width, int height) {
  Builder b(in, width, height);
  // Fewer than two playoff batters leave nothing to rank.
  if (in.playoff == nullptr || in.playoff->batters.size() <= 1) {
    // The reference is to the label already on the page, so the colours set through it show there.
    PageLabel& l = b.Cell("No Playoff Games", kNoticeAt, kNoticeAt, kNoticeShare, LabelAlign::Centre);
    l.back = kBlack;
    l.fore = kWhite;
    return b.page;
  }
  BattingColumn(b);
  PitchingColumn(b);
  ClubColumn(b);
  return b.page;
}

}  // namespace halvar::opening
