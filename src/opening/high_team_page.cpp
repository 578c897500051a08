// The single-game club highs page: from the posted scores, the most runs,
// hits, home runs and errors by one side; the same by both sides together,
// the fewest runs and hits, and the longest games. Each line opens its box.
#include <algorithm>

#include "league/files/teams.h"
#include "opening/snapshot_builder.h"
#include "opening/snapshot_page.h"
#include "records/game_score_record.h"

namespace halvar::opening {

namespace {

using namespace snapshot_detail;
namespace gsr = records::game_score;
namespace sg = records::schedule_game;

constexpr double kHighTitleShare = 0.32;
constexpr double kSecondColumnShare = 0.343, kThirdColumnShare = 0.67;
constexpr double kHighGap = 2.5;
constexpr int kMostClubNumber = 99;

// What a category ranks: one side's figure, or the game's (both sides, or its innings).
enum class Figure { Runs, Hits, HomeRuns, Errors, Innings };

// The bounds are inclusive, and a figure outside them is dropped rather than cut to the bound: 60
// runs by one side do not appear in a category that ends at 59.
struct Category {
  const char* caption;
  Figure figure;
  bool bothSides;
  int low, high;
  bool fewestFirst;
  int lines;
};

// A low bound of 1 keeps sides with nothing to show out of the lists.
constexpr Category kOneSide[] = {
    {"Runs - One Team", Figure::Runs, false, 1, 59, false, 10},
    {"Hits - One Team", Figure::Hits, false, 1, 99, false, 5},
    {"Home Runs - One Team", Figure::HomeRuns, false, 1, 29, false, 5},
    {"Errors - One Team", Figure::Errors, false, 1, 29, false, 5},
};
constexpr Category kBothSides[] = {
    {"Runs - Both Teams", Figure::Runs, true, 1, 69, false, 10},
    {"Hits - Both Teams", Figure::Hits, true, 1, 99, false, 5},
    {"Home Runs - Both Teams", Figure::HomeRuns, true, 1, 29, false, 5},
    {"Errors - Both Teams", Figure::Errors, true, 1, 29, false, 5},
};
// The fewest-runs and fewest-hits lists start at 0, since a zero total is what they look for, and
// the long games start at 10 innings, which leaves out those of nine.
constexpr Category kLows[] = {
    {"Low Runs - Both Teams", Figure::Runs, true, 0, 49, true, 10},
    {"Low Hits - Both Teams", Figure::Hits, true, 0, 49, true, 5},
    {"Long Games", Figure::Innings, true, 10, 49, false, 10},
};

// The home side's totals directly follow the visitor's, so one offset serves both; the home run
// field counts its sides from 1. Innings belong to the game and ignore the side.
int SideFigure(const records::GameScoreRecord& s, Figure f, int side) {
  const std::size_t v = side == 1 ? 0 : 1;
  switch (f) {
    case Figure::Runs: return s.Get(gsr::TeamTotals, sg::kVisitorRuns + v);
    case Figure::Hits: return s.Get(gsr::TeamTotals, sg::kVisitorHits + v);
    case Figure::HomeRuns: return s.Get(gsr::HomeRunsBySide, 1 + v);
    case Figure::Errors: return s.Get(gsr::TeamTotals, sg::kVisitorErrors + v);
    case Figure::Innings: return s.Get(gsr::Innings);
  }
  return 0;
}

// The entry is an index into the scores, from which the line's clubs, date and box are read again
// when it is drawn.
struct Candidate {
  int value;
  std::size_t entry;
  int side;  // 1 the visitor, 2 the home club; 0 the game
};

// Draws into the caller's builder through a reference, so the finished page is found there and not
// here.
struct HighsPage {
  Builder& b;

  const records::GameScoreRecord& Score(std::size_t n) const { return b.in.scores[n]; }
  int Club(std::size_t n, int side) const {
    return side == 1 ? Score(n).Get(gsr::VisitorTeam) : Score(n).Get(gsr::HomeTeam);
  }
  // Entries a page can show: a month of the year and clubs of the table.
  bool Readable(std::size_t n) const {
    // Keeps the later lookups of month names and clubs within range; Ranked drops each entry that
    // fails, so Place need not test again.
    const auto& s = Score(n);
    const int month = s.Get(gsr::Month);
    return month >= 1 && month <= 12 && s.Get(gsr::VisitorTeam) <= kMostClubNumber && s.Get(gsr::HomeTeam) <= kMostClubNumber;
  }

  // Scans all the scores anew for each category. A 7 to 3 game gives two candidates, 7 and 3, in a
  // one-side category and a single candidate of 10 in one for both sides.
  std::vector<Candidate> Ranked(const Category& c) const {
    std::vector<Candidate> out;
    for (std::size_t n = 1; n < b.in.scores.size(); ++n) {
      if (!Readable(n)) continue;
      if (c.bothSides) {
        // A whole game stays in when at least one of its clubs is shown, while a one-side figure
        // needs its own club shown, whatever the opponent.
        if (!b.ClubShown(Club(n, 1)) && !b.ClubShown(Club(n, 2))) continue;
        // Innings are taken once; adding the two sides would turn a 12-inning game into 24.
        const int v = c.figure == Figure::Innings ? SideFigure(Score(n), c.figure, 1)
                                                  : SideFigure(Score(n), c.figure, 1) + SideFigure(Score(n), c.figure, 2);
        if (v >= c.low && v <= c.high) out.push_back({v, n, 0});
      } else {
        for (int side = 1; side <= 2; ++side) {
          const int v = SideFigure(Score(n), c.figure, side);
          if (b.ClubShown(Club(n, side)) && v >= c.low && v <= c.high) out.push_back({v, n, side});
        }
      }
    }
    // Best first; then the later posting, and the visitor before the home club.
    std::stable_sort(out.begin(), out.end(), [&](const Candidate& x, const Candidate& y) {
      // Value, entry and side together leave no two candidates equal, so the order is fully
      // settled and the cut below drops the same ones on each showing.
      if (x.value != y.value) return c.fewestFirst ? x.value < y.value : x.value > y.value;
      if (x.entry != y.entry) return x.entry > y.entry;
      return x.side < y.side;
    });
    if (out.size() > static_cast<std::size_t>(c.lines)) out.resize(static_cast<std::size_t>(c.lines));
    return out;
  }

  std::string Date(const records::GameScoreRecord& s) const {
    const int month = s.Get(gsr::Month);
    return b.in.monthNames[At(month)] + " " + std::to_string(s.Get(gsr::Day));
  }

  void Place(const Category& c) {
    b.Header(c.caption, Round(kHighTitleShare * b.page.width - 14));
    b.BorderStart();
    const std::vector<Candidate> ranked = Ranked(c);
    // The loop must go by reference, since the leader is recognised by its address; a copy would
    // not match the front element.
    for (const Candidate& k : ranked) {
      const bool leader = &k == &ranked.front();
      const auto& s = Score(k.entry);
      const std::size_t first = b.page.labels.size();
      const int y = b.Last().place.Bottom() - kRowOverlap;
      // A whole-game line names both cities and takes no club's colours, because it belongs to
      // neither side.
      if (k.side == 0) {
        b.Cell(std::to_string(k.value), b.left, y, 0.025, LabelAlign::Right);
        b.Cell(" " + league::TrimmedClubCity(b.in.clubs, Club(k.entry, 1)) + "-" + league::TrimmedClubCity(b.in.clubs, Club(k.entry, 2)),
               b.Last().place.Right() - kOverlap, y, 0.225, LabelAlign::Left);
        b.Cell(" " + Date(s), b.Last().place.Right() - kOverlap, y, 0.07, LabelAlign::Left);
      } else {
        // The opposite side is 3 minus this one: 3 - 1 = 2 and 3 - 2 = 1.
        const int club = Club(k.entry, k.side), other = Club(k.entry, 3 - k.side);
        b.Cell(std::to_string(k.value), b.left, y, 0.03, LabelAlign::Right);
        b.Cell(" " + league::TrimmedClubCity(b.in.clubs, club), b.Last().place.Right() - kOverlap, y, 0.17, LabelAlign::Left);
        b.Cell(Date(s) + " (" + platform::Trim(b.in.clubs[At(other)].Get(team::Abbreviation)) + ")",
               b.Last().place.Right() - kOverlap, y, 0.12, LabelAlign::Left);
        if (club >= 1 && club <= team::kLeagueTeams) {
          const auto& rec = b.in.clubs[At(club)];
          if (b.in.favourite[At(club)] || (b.in.highlightLeaders && leader))
            b.Colour(first, Stored(rec.Get(team::BackgroundColor)), Stored(rec.Get(team::ForegroundColor)));
          else
            b.Colour(first, kWhite, kBlack);
        }
      }
      for (std::size_t i = first; i < b.page.labels.size(); ++i) {
        b.page.labels[i].link = LabelLink::Box;
        b.page.labels[i].boxName = platform::Trim(s.Get(gsr::BoxFileName));
        // Key 0 marks a whole game; otherwise the key is the club whose figure it is.
        b.page.labels[i].key = k.side == 0 ? 0 : Club(k.entry, k.side);
      }
    }
    b.BorderStop();
  }

  void Column(std::span<const Category> categories, int left) {
    b.left = left;
    b.top = b.pageTop;
    for (const Category& c : categories) {
      // The first category starts at the page's top, and each later one is measured from the last
      // label of the one before, so the order of the table is the order on the page.
      if (&c != &categories.front()) b.top = Round(b.Last().place.top + kHighGap * b.Last().place.height);
      b.left = left;
      Place(c);
    }
  }
};

}  // namespace

SnapshotPage HighTeamPage(const SnapshotInput& in, int width, int height) {
  Builder b(in, width, height);
  b.left = kBattingLeft;
  b.top = b.pageTop;
  // With entry 0 unused, a size of 1 means nothing has been posted; the title alone is then the
  // page.
  if (in.scores.size() <= 1) {
    b.Header("No Games Played", Round(kHighTitleShare * width - 14));
    return b.page;
  }
  HighsPage page{b};
  page.Column(kOneSide, kBattingLeft);
  page.Column(kBothSides, Round(kSecondColumnShare * width));
  page.Column(kLows, Round(kThirdColumnShare * width));
  return b.page;
}

}  // namespace halvar::opening
