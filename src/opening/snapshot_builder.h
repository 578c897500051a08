// The snapshot pages' shared drawing: the design's measures and the builder
// that places headers, leader rows, frames and pictures one after another.
// Internal to the opening page's snapshot and leaders pages.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/files/club_colours.h"
#include "opening/snapshot_page.h"
#include "platform/basic.h"

namespace halvar::opening::snapshot_detail {

namespace player = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace team = records::team;

// The page's design: label height, overlaps, column edges and widths as shares of the panel.
inline constexpr int kLabelHeight = 240;
inline constexpr int kOverlap = 7;
// Rows overlap downwards, so with labels 240 high a leader row starts 234 below the one before it.
inline constexpr int kRowOverlap = 6;
inline constexpr int kBattingLeft = 169;
inline constexpr double kPitchingLeftShare = 0.345;
inline constexpr double kTeamLeftShare = 0.68;
inline constexpr double kColumnShare = 0.315;
// A row's shares add up to the column's: 0.03 + 0.15 + 0.085 + 0.05 = 0.315. Widen one and another
// must shrink, or rows run past their header.
inline constexpr double kRankShare = 0.03, kNameShare = 0.15, kTeamShare = 0.085, kValueShare = 0.05;
inline constexpr double kCategoryGap = 2.34;   // header heights from the last label to the next header
inline constexpr double kTeamBlockGap = 1.95;
inline constexpr double kPageTopShare = 253.0 / 8957.0;
inline constexpr double kPictureShare = 0.0451, kPictureAspect = 1.5, kPictureInset = 0.005;
inline constexpr double kMostRate = 999;
inline constexpr int kMostBorders = 30;
inline constexpr int kMostPictures = 34;
inline constexpr int kTeamsListed = 3;
inline constexpr double kTeamPictureRows = 1.9;
inline constexpr int kTeamPictureInset = 80;
inline constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000;

inline int Round(double v) { return static_cast<int>(platform::RoundHalfEven(v)); }
inline std::size_t At(int i) { return static_cast<std::size_t>(i); }

// A whole number with the blank of its sign place.
inline std::string Whole(long long v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// Labels keep the colours as the club record stores them.
inline std::uint32_t Stored(std::int32_t colour) { return static_cast<std::uint32_t>(colour); }

// Rows are placed from the label before them, so the order of calls is the layout: a header at
// left and top, BorderStart, the rows, BorderStop, then NextHeaderPlace for the next header in the
// same column. The input is held by reference and must outlive the builder.
struct Builder {
  const SnapshotInput& in;
  SnapshotPage page;
  int left = 0, top = 0;
  int pageTop = 0;
  // An index rather than a pointer, because the label vector may move its elements as it grows; -1
  // means no border is open.
  int borderStart = -1;  // the header label the open border starts at

  Builder(const SnapshotInput& input, int width, int height) : in(input) {
    page.width = width;
    page.height = height;
    pageTop = Round(height * kPageTopShare);
  }

  // Needs at least one label. The reference can go stale at the next push into page.labels, so
  // read what is needed from it first.
  const PageLabel& Last() const { return page.labels.back(); }

  void Header(const std::string& caption, int width) {
    PageLabel h;
    h.text = caption;
    h.place = {left, top, width, kLabelHeight};
    h.back = kBlack;
    h.fore = kWhite;
    h.bold = true;
    h.align = LabelAlign::Centre;
    page.labels.push_back(h);
  }
  void CategoryHeader(const std::string& caption) { Header(caption, Round(kColumnShare * page.width - 14)); }
  // Measures from the last label's top, not its bottom: a label at 2000, 240 high, with a gap of
  // 2.34 puts the header at 2562.
  void NextHeaderPlace(double gap) {
    top = Round(Last().place.top + gap * Last().place.height);
  }
  void BorderStart() { borderStart = static_cast<int>(page.labels.size()) - 1; }
  // The frame runs from the header's top left corner to the last label's bottom right, so a
  // category without rows is framed round its header alone.
  void BorderStop() {
    if (borderStart < 0 || static_cast<int>(page.borders.size()) >= kMostBorders) return;
    const PageRect& h = page.labels[At(borderStart)].place;
    const PageRect& l = Last().place;
    page.borders.push_back({h.left, h.top, l.Right() - h.left, l.Bottom() - h.top});
    borderStart = -1;
  }

  // The returned reference is good until the next label is added: enough to work out the next
  // cell's x, not for keeping.
  PageLabel& Cell(const std::string& text, int x, int y, double share, LabelAlign align) {
    PageLabel l;
    l.text = text;
    l.place = {x, y, Round(share * page.width), kLabelHeight};
    l.align = align;
    page.labels.push_back(l);
    return page.labels.back();
  }

  std::string TeamText(int p) const {
    // Players past the end of combinedLabels count as having none. The conditional yields a copy,
    // which the reference keeps alive.
    const std::string& combined = At(p) < in.combinedLabels.size() ? in.combinedLabels[At(p)] : std::string();
    if (!combined.empty()) return combined + " ";
    const int t = in.players[At(p)].Get(player::TeamNumber);
    if (t < 1 || t > team::kLeagueTeams) return " FA ";
    return in.clubs[At(t)].Get(team::Abbreviation) + " ";
  }

  // A club's colours give way to black or white text where they cannot be read.
  void Colour(std::size_t first, std::uint32_t back, std::uint32_t fore) {
    fore = league::ReadableTextColour(fore, back);
    // Colours run from `first` to the end of the list, so this must be called before anything
    // after the row is added.
    for (std::size_t i = first; i < page.labels.size(); ++i) page.labels[i].back = back, page.labels[i].fore = fore;
  }

  // One leader row: rank, name, club and value, linked to the player.
  void LeaderRow(int rank, int p, const std::string& value) {
    const std::size_t first = page.labels.size();
    const PageLabel& above = Last();
    // Worked out before the first Cell call, which may move the labels and leave `above` dangling.
    const int y = above.place.top + above.place.height - kRowOverlap;
    const PageLabel& r = Cell(Whole(rank), left, y, kRankShare, LabelAlign::Right);
    const PageLabel& n = Cell("   " + platform::Trim(in.players[At(p)].Get(player::LastName)),
                              r.place.Right() - kOverlap, y, kNameShare, LabelAlign::Left);
    const PageLabel& t = Cell(TeamText(p), n.place.Right() - kOverlap, y, kTeamShare, LabelAlign::Left);
    Cell(value + " ", t.place.Right() - kOverlap, y, kValueShare, LabelAlign::Right);
    top = Last().place.Bottom();
    for (std::size_t i = first; i < page.labels.size(); ++i) {
      page.labels[i].link = LabelLink::Player;
      page.labels[i].key = p;
    }
    const int club = in.players[At(p)].Get(player::TeamNumber);
    const bool combined = At(p) < in.combinedLabels.size() && !in.combinedLabels[At(p)].empty();
    if (club >= 1 && club <= team::kLeagueTeams && !combined) {
      const bool lit = in.favourite[At(club)] || (in.highlightLeaders && rank == 1);
      if (lit)
        Colour(first, Stored(in.clubs[At(club)].Get(team::BackgroundColor)), Stored(in.clubs[At(club)].Get(team::ForegroundColor)));
      else
        Colour(first, kWhite, kBlack);
    }
    if (rank == 1) LeaderPicture(p, page.labels[first], page.labels[first + 1]);
  }

  void LeaderPicture(int p, const PageLabel& rank, const PageLabel& name) {
    // Entry 0 stands for no player and gets no picture; past the limit the row simply goes without
    // one.
    if (static_cast<int>(page.pictures.size()) >= kMostPictures || p < 1) return;
    const records::PlayerRecord& r = in.players[At(p)];
    LeaderPictureSlot s;
    s.player = p;
    const int w = Round(kPictureShare * page.width);
    const int h = Round(kPictureAspect * w);
    // On a page 20000 wide the picture is 902 by 1353, starts 100 left of the rank label and
    // stands on the row's bottom edge.
    s.place = {Round(rank.place.left - kPictureInset * page.width), name.place.top + kLabelHeight - h, w, h};
    s.tip = " " + platform::Trim(r.Get(player::FirstName)) + " " + platform::Trim(r.Get(player::LastName)) + " ";
    s.photoPath = LeaderPhotoPath(in.photoFolder, LeaderPhotoName(r, p, in.photoNames));
    // The path above is already fixed, so a fallback name kept here serves the next lookup for
    // this player, not this slot.
    KeepFallbackPhotoName(r, p, in.photoNames);
    const long long asBatter = static_cast<long long>(r.Batting(1).Get(bl::AtBats)) + r.Batting(4).Get(bl::AtBats);
    const long long asPitcher =
        static_cast<long long>(r.PitchingAllowed(1).Get(bl::AtBats)) + r.PitchingAllowed(4).Get(bl::AtBats);
    // Equal counts, 0 and 0 included, give a pitcher; a batter whose Bats is not "L" is drawn
    // right-handed.
    if (asBatter > asPitcher)
      s.silhouette = r.Get(player::Bats) == "L" ? Silhouette::BatterLeft : Silhouette::BatterRight;
    else
      s.silhouette = r.Get(player::Throws) == "L" ? Silhouette::PitcherLeft : Silhouette::PitcherRight;
    page.pictures.push_back(s);
  }

  // A club's picture beside its first row: standing on the rank label's top, a little left of it.
  void ClubPicture(int club, const PageLabel& rank) {
    if (static_cast<int>(page.pictures.size()) >= kMostPictures) return;
    LeaderPictureSlot s;
    s.club = club;
    const int side = Round(kTeamPictureRows * kLabelHeight);
    s.place = {rank.place.left - kTeamPictureInset, rank.place.top - side, side, side};
    page.pictures.push_back(s);
  }

  bool ClubShown(int club) const {
    const int league = club >= 1 && club <= 40 ? 1 : club >= 41 && club <= team::kLeagueTeams ? 2 : 0;
    return league != 0 && in.leagueShown[At(league)];
  }

  // Team numbers 1 to 40 are league 1 and those from 41 to kLeagueTeams league 2; a player outside
  // both ranges is left out of the rankings.
  bool Shown(int p) const {
    const int t = in.players[At(p)].Get(player::TeamNumber);
    const int league = t >= 1 && t <= 40 ? 1 : t >= 41 && t <= team::kLeagueTeams ? 2 : 0;
    return league != 0 && in.leagueShown[At(league)];
  }

  // Rows of one category, in the ranking's order, while `test` passes, up to `count`.
  template <class Test, class Value>
  void Rows(const std::vector<const GridRow*>& ranked, int count, Test test, Value value) {
    // Counts the rows drawn, not the places in the ranking, so a skipped player leaves no gap, and
    // equal figures still get successive ranks. A count of 0 would not stop the list.
    int rank = 0;
    for (const GridRow* row : ranked) {
      if (!Shown(row->player) || !test(*row)) continue;
      LeaderRow(++rank, row->player, value(row->player));
      if (rank == count) break;
    }
  }
};

// The fifth batting category of a leaders column: never one of the fixed lists.
inline int ExtraBattingCategory(const std::function<int(int)>& random) {
  // Starting at 0 forces a first draw, and a fixed category is drawn again. A `random` that kept
  // giving one of those would never leave the loop.
  int c = 0;
  while (c == 0 || c == kBatHomeRuns || c == kBatRunsBattedIn || c == kBatStolenBases) c = 6 + random(14);
  const int r = random(10);
  if (c >= kBatHitByPitch && r <= 9) c = 13 + random(3);
  return c;
}

// Columns without a case fall to the double play caption, just as BattingValueOf falls to that
// figure; a new column needs a case in both.
inline const char* BattingCaption(int column) {
  switch (column) {
    case kBatDoubles: return "Doubles";
    case kBatTriples: return "Triples";
    case kBatRuns: return "Runs";
    case kBatWalks: return "Walks";
    case kBatOnBase: return "On Base%";
    case kBatSlugging: return "Slugging%";
    case kBatOps: return "OPS";
    case kBatHitByPitch: return "Hit By Pitch";
    case kBatSacrificeHits: return "Sacrifice Hits";
    case kBatCaughtStealing: return "Caught Stealing";
    default: return "GIDP";
  }
}

struct BatTotals {
  // Batting fills these by position, so a change of order here must be made there too.
  long long ab, h, d, t, hr, bb, rbi, hbp, sh, sf, k;
};
inline BatTotals Batting(const records::PlayerRecord& r, int s) {
  auto both = [&](auto f) { return static_cast<long long>(r.BattingVsLeft(s).Get(f)) + r.BattingVsRight(s).Get(f); };
  return {both(bl::AtBats), both(bl::Hits), both(bl::Doubles), both(bl::Triples), both(bl::HomeRuns),
          both(bl::Walks), both(bl::RunsBattedIn), both(bl::HitByPitch), both(bl::SacrificeHits),
          both(bl::SacrificeFlies), both(bl::Strikeouts)};
}
inline double OnBase(const BatTotals& b) {
  // Sacrifice hits do not count. 150 hits, 60 walks and 5 hit by pitch over 500 at-bats and 5
  // sacrifice flies give 215 / 570, or .377.
  const double d = static_cast<double>(b.ab + b.bb + b.hbp + b.sf);
  return d < 1 ? 0 : static_cast<double>(b.h + b.bb + b.hbp) / d;
}
inline double Slugging(const BatTotals& b) {
  // Hits already count one base each, so a double adds 1, a triple 2 and a home run 3: with 500
  // at-bats, 150 hits, 30 doubles, 5 triples and 20 home runs, 250 / 500 = .500.
  return b.ab < 1 ? 0 : static_cast<double>(b.h + b.d + 2 * b.t + 3 * b.hr) / static_cast<double>(b.ab);
}

// A batting column's text from a line's totals and its extras.
inline std::string BattingValueOf(const BatTotals& b, records::ConstBattingExtrasView extra, int column) {
  switch (column) {
    case kBatAverage: return platform::Format(b.ab < 1 ? 0 : static_cast<double>(b.h) / static_cast<double>(b.ab), "#.000");
    case kBatDoubles: return Whole(b.d);
    case kBatTriples: return Whole(b.t);
    case kBatHomeRuns: return Whole(b.hr);
    case kBatRunsBattedIn: return Whole(b.rbi);
    case kBatRuns: return Whole(extra.Get(be::Runs));
    case kBatStolenBases: return Whole(extra.Get(be::StolenBases));
    case kBatWalks: return Whole(b.bb);
    case kBatOnBase: return platform::Format(OnBase(b), "#.000");
    case kBatSlugging: return platform::Format(Slugging(b), "#.000");
    case kBatOps: {
      // Both parts need a divisor: a batter with 3 walks and no at-bats has an on-base figure of 1
      // but an OPS of 0.
      const bool both = b.ab >= 1 && b.ab + b.bb + b.hbp + b.sf >= 1;
      return platform::Format(both ? OnBase(b) + Slugging(b) : 0, "#.000");
    }
    case kBatHitByPitch: return Whole(b.hbp);
    case kBatSacrificeHits: return Whole(b.sh);
    case kBatCaughtStealing: return Whole(extra.Get(be::CaughtStealing));
    default: return Whole(extra.Get(be::GroundedIntoDoublePlays));
  }
}

}  // namespace halvar::opening::snapshot_detail
