/*
 * Lays out the opening page's default snapshot and its club rankings as labels, frames and
 * pictures, and writes a finished page out as text. Each page function makes one Builder over the
 * caller's input, runs its blocks in turn and returns the builder's page. The blocks share the
 * builder's position and label list, and many start from the last label, so the order of the calls
 * decides the layout. Photo names pass through an optional map of the caller's, where a fallback
 * can take the place of an unusable stored name. Fitting the pictures is a separate step on a
 * finished page.
 */
#include "opening/snapshot_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "league/files/teams.h"
#include "opening/snapshot_builder.h"
#include "platform/basic.h"

namespace halvar::opening {

namespace {

using namespace snapshot_detail;

std::string BattingValue(const records::PlayerRecord& r, int s, int column) {
  return BattingValueOf(Batting(r, s), r.BattingExtra(s), column);
}

// Carries on from DefaultSnapshot, which has placed the first header and opened its border; that
// is why the average list has rows and a BorderStop here but no header. The grids must be present.
void BattingBlock(Builder& b) {
  const auto& rows = b.in.grids->batters;
  const int s = b.in.statisticSet;
  // `column` is captured by value because the inner lambda is used after the call that received it
  // has ended.
  auto value = [&](int column) { return [&, column](int p) { return BattingValue(b.in.players[At(p)], s, column); }; };
  auto totals = [&](const GridRow& row) { return Batting(b.in.players[At(row.player)], s); };
  b.Rows(RankBatters(rows, kBatAverage), 10, [](const GridRow& r) { return r.qualified; }, value(kBatAverage));
  b.BorderStop();
  struct Fixed { const char* caption; int column; int count; };
  for (const Fixed f : {Fixed{"Home Runs", kBatHomeRuns, 5}, Fixed{"Runs Batted In", kBatRunsBattedIn, 3},
                        Fixed{"Stolen Bases", kBatStolenBases, 3}}) {
    b.NextHeaderPlace(kCategoryGap);
    b.CategoryHeader(f.caption);
    b.BorderStart();
    // A player with nothing in the category is passed over, so these lists may hold fewer rows
    // than their count.
    auto test = [&, column = f.column](const GridRow& r) {
      if (column == kBatHomeRuns) return totals(r).hr > 0;
      if (column == kBatRunsBattedIn) return totals(r).rbi > 0;
      return b.in.players[At(r.player)].BattingExtra(s).Get(be::StolenBases) > 0;
    };
    b.Rows(RankBatters(rows, f.column), f.count, test, value(f.column));
    b.BorderStop();
  }
  // Drawn once, so that the caption, the ranking and the figures all speak of the same column.
  const int fifth = ExtraBattingCategory(b.in.random);
  b.NextHeaderPlace(kCategoryGap);
  b.CategoryHeader(BattingCaption(fifth));
  b.BorderStart();
  b.Rows(RankBatters(rows, fifth), 3, [](const GridRow&) { return true; }, value(fifth));
  b.BorderStop();
}

// --- pitching ------------------------------------------------------------------

const char* PitchingCaption(int column) {
  switch (column) {
    case kPitOpponentAverage: return "Opponent Average";
    case kPitWhip: return "WHIP";
    case kPitLosses: return "Losses";
    case kPitWalks: return "Walks";
    case kPitCompleteGames: return "Complete Games";
    case kPitHomeRuns: return "Home Runs Allowed";
    case kPitWildPitches: return "Wild Pitches";
    default: return "Winning Streak";
  }
}

std::string PitchingValue(const SnapshotInput& in, int p, int column) {
  const records::PlayerRecord& r = in.players[At(p)];
  const int s = in.statisticSet;
  const auto line = r.Pitching(s);
  auto allowed = [&](auto f) {
    return static_cast<long long>(r.PitchingAllowedVsLeft(s).Get(f)) + r.PitchingAllowedVsRight(s).Get(f);
  };
  const double outs = line.Get(pl::OutsPitched);
  switch (column) {
    // Outs divided by 3 are innings: 60 earned runs in 540 outs give 540 / 180 = 3.00. No outs
    // gives 0. The cap matters after very short work: 40 earned runs in one out would be 1080 and
    // is cut to 999.
    case kPitEra: return platform::Format(outs > 0 ? std::min(line.Get(pl::EarnedRuns) * 9.0 / (outs / 3), kMostRate) : 0, "##0.00");
    case kPitWins: return Whole(line.Get(pl::Wins));
    case kPitSaves: return Whole(line.Get(pl::Saves));
    case kPitStrikeouts: return Whole(allowed(bl::Strikeouts));
    case kPitOpponentAverage: {
      const long long ab = allowed(bl::AtBats);
      return platform::Format(ab > 0 ? static_cast<double>(allowed(bl::Hits)) / static_cast<double>(ab) : 0, "#.000");
    }
    case kPitWhip:
      return platform::Format(
          outs > 0 ? std::min(static_cast<double>(allowed(bl::Walks) + allowed(bl::Hits)) / (outs / 3), kMostRate) : 0,
          "###.000");
    case kPitLosses: return Whole(line.Get(pl::Losses));
    case kPitWalks: return Whole(allowed(bl::Walks));
    case kPitCompleteGames: return Whole(line.Get(pl::CompleteGames));
    case kPitHomeRuns: return Whole(allowed(bl::HomeRuns));
    case kPitWildPitches: return Whole(line.Get(pl::WildPitches));
    default: {
      // The extras may be fewer than the players; a player past their end has a streak of 0.
      const int streak = At(p) < in.extras.size() ? in.extras[At(p)].Get(px::CurrentWinStreak) : 0;
      return Whole(streak);
    }
  }
}

int ExtraPitchingCategory(const std::function<int(int)>& random, int team1Year) {
  int c = 9 + random(9);
  // Games started has no case in PitchingCaption or PitchingValue. Left in, it would be ranked by
  // starts but captioned and filled in as the winning streak.
  if (c == kPitGamesStarted) c = kPitWinStreak;
  const int r = random(10);
  if (c == kPitCompleteGames && team1Year >= 2000 && r <= 9) c = 9 + random(2);
  // This last draw can override everything above it: a 1 picks the column afresh, and a further 1
  // from random(3) turns that into the winning streak.
  if (random(2) == 1) {
    c = 9 + random(2);
    if (random(3) == 1) c = kPitWinStreak;
  }
  return c;
}

void PitchingBlock(Builder& b) {
  const auto& rows = b.in.grids->pitchers;
  const int s = b.in.statisticSet;
  auto value = [&](int column) { return [&, column](int p) { return PitchingValue(b.in, p, column); }; };
  // Sets its own left and top, since the last label at this point belongs to the foot of the
  // batting column.
  b.left = Round(b.page.width * kPitchingLeftShare);
  b.top = b.pageTop;
  struct Fixed { const char* caption; int column; int count; };
  bool first = true;
  for (const Fixed f : {Fixed{"ERA", kPitEra, 10}, Fixed{"Wins", kPitWins, 5}, Fixed{"Saves", kPitSaves, 3},
                        Fixed{"Strikeouts", kPitStrikeouts, 3}}) {
    // The first header stays at the page top; measuring it from the last label would put it below
    // the batting lists.
    if (!first) b.NextHeaderPlace(kCategoryGap);
    first = false;
    b.CategoryHeader(f.caption);
    b.BorderStart();
    auto test = [&, column = f.column](const GridRow& r) {
      const records::PlayerRecord& p = b.in.players[At(r.player)];
      if (column == kPitEra) return r.qualified;
      if (column == kPitWins) return p.Pitching(s).Get(pl::Wins) > 0;
      if (column == kPitSaves) return p.Pitching(s).Get(pl::Saves) > 0;
      return r.value[kPitStrikeouts] > 0;
    };
    b.Rows(RankPitchers(rows, f.column), f.count, test, value(f.column));
    b.BorderStop();
  }
  // The year is read from club 1 whichever leagues are shown, so clubs must have an entry 1.
  const int fifth = ExtraPitchingCategory(b.in.random, b.in.clubs[1].Get(team::Year));
  b.NextHeaderPlace(kCategoryGap);
  b.CategoryHeader(PitchingCaption(fifth));
  b.BorderStart();
  b.Rows(RankPitchers(rows, fifth), 3, [](const GridRow&) { return true; }, value(fifth));
  b.BorderStop();
}

// --- the clubs ----------------------------------------------------------------

// A listed club's figure, from its record's replay totals.
std::string TeamValue(const records::TeamRecord& c, int column) {
  namespace tp = records::team_pitching;
  namespace tf = records::team_fielding;
  constexpr int kReplay = 2;
  if (column == kTeamEra) {
    const double innings = c.TeamPitching(kReplay).Get(tp::OutsPitched) / 3.0;
    // With no innings the divisor becomes 1, which avoids dividing by zero. Otherwise 640 earned
    // runs in 4320 outs, or 1440 innings, give 4.00.
    return platform::Format(c.TeamPitching(kReplay).Get(tp::EarnedRuns) * 9 / (innings == 0 ? 1 : innings), "##0.00");
  }
  if (column == kTeamBatting) {
    auto both = [&](int item) {
      return static_cast<double>(c.Get(team::BattingSplits(At(item), kReplay, 1))) +
             c.Get(team::BattingSplits(At(item), kReplay, 2));
    };
    const double ab = both(team::kSplitAtBats);
    return platform::Format(ab >= 1 ? both(team::kSplitHits) / ab : 0, "#.000");
  }
  if (column == kTeamRunsPerGame) {
    // Games are the wins and losses added up, so the figure is 0 until a club has a decision.
    const double games = static_cast<double>(c.Get(team::Wins)) + c.Get(team::Losses);
    return platform::Format(games >= 1 ? c.TeamBattingTotals(kReplay).Get(records::team_batting::Runs) / games : 0, "#0.0");
  }
  const auto f = c.TeamFielding(kReplay);
  // Fielding is what remains for a column not tested above. 4300 putouts, 1600 assists and 100
  // errors give 5900 / 6000, or .983.
  const double made = static_cast<double>(f.Get(tf::Putouts)) + f.Get(tf::Assists);
  const double chances = made + f.Get(tf::Errors);
  return platform::Format(chances > 0 ? made / chances : 0, "#.000");
}

// One club ranking: where it stands, how wide, how many clubs.
struct TeamBlockShape {
  int left = 0, top = 0;
  int titleWidth = 0;
  // Club rows have no separate team cell, so the name takes both shares and the row is as wide as
  // a leader row, but for one overlap.
  double nameShare = kNameShare + kTeamShare;
  int lines = kTeamsListed;
};

// Works for both pages: the shape says where the block stands and how long it is. It sets the
// builder's left and top itself, and leaves its last row as the label the next block can be
// measured from.
void TeamBlock(Builder& b, const char* caption, int column, const TeamBlockShape& shape) {
  b.left = shape.left;
  b.top = shape.top;
  b.Header(caption, shape.titleWidth);
  b.BorderStart();
  if (b.in.statisticSet == 1) {
    // The share of 0 is a placeholder; the width is set at once through the returned reference to
    // match the title.
    b.Cell(" No Games Played", b.left, b.Last().place.Bottom() - kRowOverlap, 0, LabelAlign::Centre).place.width =
        shape.titleWidth;
    b.borderStart = -1;  // its frame stays hidden
    return;
  }
  int rank = 0;
  for (const TeamFacts* f : RankTeams(b.in.teams, column)) {
    const auto& club = b.in.clubs[At(f->club)];
    // Clubs without a decision and clubs of a hidden league are skipped before the rank goes up,
    // so the ranks shown run on from 1.
    if (club.Get(team::Wins) + club.Get(team::Losses) < 1 || !b.ClubShown(f->club)) continue;
    ++rank;
    const std::size_t firstLabel = b.page.labels.size();
    const int y = b.Last().place.Bottom() - kRowOverlap;
    const PageLabel& r = b.Cell(Whole(rank), b.left, y, kRankShare, LabelAlign::Right);
    // The city as stored, trailing blanks and all.
    const PageLabel& n = b.Cell("   " + club.Get(team::City), r.place.Right() - kOverlap, y, shape.nameShare,
                                LabelAlign::Left);
    const std::string value = TeamValue(club, column);
    b.Cell(value + " ", n.place.Right() - kOverlap, y, kValueShare, LabelAlign::Right);
    for (std::size_t i = firstLabel; i < b.page.labels.size(); ++i) {
      b.page.labels[i].link = LabelLink::Club;
      b.page.labels[i].key = f->club;
    }
    if (b.in.favourite[At(f->club)] || (rank == 1 && b.in.highlightLeaders))
      b.Colour(firstLabel, Stored(club.Get(team::BackgroundColor)), Stored(club.Get(team::ForegroundColor)));
    // Adding a picture does not touch the label list, so the reference to the rank label stays
    // good during the call.
    if (rank == 1) b.ClubPicture(f->club, b.page.labels[firstLabel]);
    if (rank == shape.lines) break;
  }
  b.BorderStop();
}

// The default snapshot's third column: a block at the top or `gap` label heights below the last.
void SnapshotTeamBlock(Builder& b, const char* caption, int column, double gap) {
  TeamBlockShape shape;
  shape.left = Round(b.page.width * kTeamLeftShare);
  // A gap of 0 is the sign for the top of the page, not a distance. Other gaps need the last label
  // to be in this same column, as the block is measured from it.
  if (gap == 0) {
    shape.top = b.pageTop;
  } else {
    b.NextHeaderPlace(gap);
    shape.top = b.top;
  }
  shape.titleWidth = Round(kColumnShare * b.page.width - 14);
  TeamBlock(b, caption, column, shape);
}

// --- the awards ----------------------------------------------------------------

constexpr const char* kPositionNames[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
constexpr double kAllStarsGap = 1.25, kMvpGap = 1.15, kLaterAwardGap = 1.2;
constexpr int kAllStarRowOverlap = 6, kAwardRowOverlap = 7;
// Both kinds of award row fill the column's share: 0.04 + 0.195 + 0.08 = 0.315 here, and 0.2 +
// 0.115 = 0.315 below.
constexpr double kPositionShare = 0.04, kAllStarNameShare = 0.195, kAllStarTeamShare = 0.08;
constexpr double kAwardNameShare = 0.2, kAwardTeamShare = 0.115;
constexpr double kWinningShare = 0.5;

void AwardTitle(Builder& b, const char* caption, double gap, int narrower) {
  b.left = Round(b.page.width * kTeamLeftShare);
  b.NextHeaderPlace(gap);
  b.Header(caption, Round(kColumnShare * b.page.width - narrower));
}

std::string AwardName(const records::PlayerRecord& r) {
  return "  " + platform::Trim(r.Get(player::FirstName)) + " " + platform::Trim(r.Get(player::LastName));
}

// An award row: its labels linked to the player (and `alsoTitle`, the label
// before them), white, or in the club's colours for a favourite club.
void AwardRow(Builder& b, int p, const std::vector<std::pair<std::string, double>>& cells, int overlap, bool alsoTitle,
              bool firstRight) {
  const std::size_t first = b.page.labels.size();
  int x = b.left;
  const int y = b.Last().place.Bottom() - overlap;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const PageLabel& l = b.Cell(cells[i].first, x, y, cells[i].second,
                                i == 0 && firstRight ? LabelAlign::Right : LabelAlign::Left);
    x = l.place.Right() - kOverlap;
  }
  // With `alsoTitle` the link also covers the label just before the row, so the award's title
  // leads to the winner. The colouring below starts at `first`, and the title keeps its own
  // colours.
  for (std::size_t i = alsoTitle ? first - 1 : first; i < b.page.labels.size(); ++i) {
    b.page.labels[i].link = LabelLink::Player;
    b.page.labels[i].key = p;
  }
  b.Colour(first, kWhite, kBlack);
  const int club = b.in.players[At(p)].Get(player::TeamNumber);
  if (club >= 1 && club <= team::kLeagueTeams && b.in.favourite[At(club)])
    b.Colour(first, Stored(b.in.clubs[At(club)].Get(team::BackgroundColor)),
             Stored(b.in.clubs[At(club)].Get(team::ForegroundColor)));
}

std::string AwardTeam(const Builder& b, int p, bool freeAgentMark) {
  const std::string& combined = At(p) < b.in.combinedLabels.size() ? b.in.combinedLabels[At(p)] : std::string();
  if (!combined.empty()) return combined + " ";
  const int t = b.in.players[At(p)].Get(player::TeamNumber);
  // The all-star rows pass false and leave the cell empty for a player without a club; the single
  // awards pass true and show the mark.
  if (t < 1 || t > team::kLeagueTeams) return freeAgentMark ? " FA " : "";
  return b.in.clubs[At(t)].Get(team::Abbreviation) + " ";
}

// Returns the active club with the highest key, the lower number on a tie, or 0 when none is
// active. The caller must still test actualOut: a club without games or outside the included
// leagues can come back, with a share of 0.
int ManagerOfTheYear(const Builder& b, const std::array<bool, 3>& leagueIncluded, double& actualOut) {
  int best = 0;
  double bestKey = 0, bestActual = 0;
  for (int t = 1; t <= team::kLeagueTeams; ++t) {
    const auto& c = b.in.clubs[At(t)];
    if (c.Get(team::Active) != 1) continue;
    const double w = c.Get(team::Wins), l = c.Get(team::Losses);
    double actual = 0, expected = 0;
    if (w + l >= 1 && leagueIncluded[At(t <= 40 ? 1 : 2)]) {
      actual = w / (w + l);
      const double rs = c.TeamBattingTotals(2).Get(records::team_batting::Runs);
      const double ra = c.TeamPitching(2).Get(records::team_pitching::RunsAllowed);
      // The order of the tests matters: no runs scored gives 0 even when none were allowed either,
      // so 0 / 0 is not reached.
      expected = rs == 0 ? 0 : ra == 0 ? 1 : rs * rs / (rs * rs + ra * ra);
    }
    // Rewards winning and doing better than the runs suggest. At 90-72 with equal runs, actual is
    // .556 and expected .500, so the key is (.028 + .556) * 1000 + 90, about 673.
    const double key = ((actual - expected) * 0.5 + actual) * 1000 + w;
    if (best == 0 || key > bestKey) best = t, bestKey = key, bestActual = actual;
  }
  actualOut = bestActual;
  return best;
}

// Must run after the club blocks, because its first title is placed below the last label. One
// border opens at the All-Stars title and closes after the manager's row, framing the four awards
// together.
void AwardsBlock(Builder& b) {
  const double width = b.page.width;
  AwardTitle(b, "All-Stars", kAllStarsGap, 21);
  b.BorderStart();
  if (b.in.statisticSet == 1) {
    PageLabel& l = b.Cell(" No Games Played", b.left, b.Last().place.Bottom() - kAllStarRowOverlap, kColumnShare,
                          LabelAlign::Centre);
    l.place.width = Round(kColumnShare * width - 21);
    b.borderStart = -1;
    return;
  }
  // 0 takes both leagues, 1 the first alone and 2 the second; the scope, the designated hitter
  // test and the manager's award below all follow this choice.
  const int choice = b.in.leagueShown[1] && b.in.leagueShown[2] ? 0 : b.in.leagueShown[1] ? 1 : 2;
  reports::AllStarScope scope;
  for (int t = 1; t <= team::kLeagueTeams; ++t)
    scope.teamIncluded[At(t)] = choice == 0 || (choice == 1 && t <= 40) || (choice == 2 && t > 40);
  scope.leagueIncluded = {false, choice != 2, choice != 1};
  // One included league with the designated hitter is enough for the tenth row; otherwise the rows
  // and the voting report stop at the ninth position.
  const bool dh = (choice != 2 && b.in.useDH[1]) || (choice != 1 && b.in.useDH[2]);
  const int positions = dh ? reports::kAllStarPositions : 9;
  const reports::AllStarVote vote = reports::ComputeAllStarVote(b.in.players, b.in.clubs, scope);
  b.page.allStarVotingReport =
      reports::AllStarVotingLines(vote, b.in.players, b.in.clubs, b.in.positionFullNames, positions);
  for (int pos = 1; pos <= positions; ++pos) {
    // No candidate: the row still stands, for entry 0 (no player, an empty name).
    const int p = std::max(vote.Leader(pos), 0);
    // Entry 0 must exist for the empty rows, so with no players at all the rows are left out.
    if (b.in.players.empty()) continue;
    AwardRow(b, p,
             {{std::string(" ") + kPositionNames[pos], kPositionShare},
              {AwardName(b.in.players[At(p)]), kAllStarNameShare},
              {AwardTeam(b, p, false), kAllStarTeamShare}},
             kAllStarRowOverlap, false, true);
  }
  AwardTitle(b, "MVP", kMvpGap, 14);
  // Without a winner the title stands alone, and the next title is measured from it instead of
  // from a row.
  if (const int mvp = vote.MostValuable(); mvp > 0)
    AwardRow(b, mvp, {{AwardName(b.in.players[At(mvp)]), kAwardNameShare}, {AwardTeam(b, mvp, true), kAwardTeamShare}},
             kAwardRowOverlap, true, false);
  AwardTitle(b, "Tarvish", kLaterAwardGap, 14);
  const int ace = vote.Leader(1);
  if (vote.VotesOf(ace) > 0) {
    AwardRow(b, ace, {{AwardName(b.in.players[At(ace)]), kAwardNameShare}, {AwardTeam(b, ace, true), kAwardTeamShare}},
             kAwardRowOverlap, true, false);
  }
  AwardTitle(b, "Manager Of The Year", kLaterAwardGap, 14);
  double actual = 0;
  const int club = ManagerOfTheYear(b, scope.leagueIncluded, actual);
  // The share must be above one half: a best club at 81-81 has exactly .5 and leaves the title
  // without a row.
  if (club > 0 && actual > kWinningShare) {
    const auto& c = b.in.clubs[At(club)];
    const int y = b.Last().place.Bottom() - kAwardRowOverlap;
    const std::string name = platform::Trim(c.Get(team::ManagerName));
    const PageLabel& m = b.Cell(" " + name, b.left, y, kAwardNameShare, LabelAlign::Left);
    b.Cell(platform::Trim(c.Get(team::Abbreviation)), m.place.Right() - kOverlap, y, kAwardTeamShare, LabelAlign::Left);
    // The two cells just added are the last two labels, hence size() - 2 for the colouring; they
    // carry no link.
    if (b.in.favourite[At(club)])
      b.Colour(b.page.labels.size() - 2, Stored(c.Get(team::BackgroundColor)), Stored(c.Get(team::ForegroundColor)));
  }
  b.BorderStop();
}

}  // namespace

// Both limits are judged by the first picture alone, and its factor is applied to every picture on
// the page, so their sizes keep their proportions to one another.
void FitLeaderPictures(SnapshotPage& page, int rowHeight) {
  constexpr int kTopMargin = 50;
  constexpr double kMostRows = 2.9;
  auto scaleAll = [&](double f) {
    for (LeaderPictureSlot& s : page.pictures) {
      // The bottom is read before the height changes, so a shrunken picture still stands on its
      // row. The left edge does not move.
      const int bottom = s.place.Bottom();
      s.place.height = static_cast<int>(platform::RoundHalfEven(s.place.height * f));
      s.place.width = static_cast<int>(platform::RoundHalfEven(s.place.width * f));
      s.place.top = bottom - s.place.height;
    }
  };
  if (page.pictures.empty()) return;
  const PageRect& first = page.pictures.front().place;
  // The first picture's bottom stays where it is and its top comes to the margin.
  if (first.height > 0 && first.top < kTopMargin)
    scaleAll(static_cast<double>(first.height + first.top - kTopMargin) / first.height);
  // `first` refers to the picture itself, so this sees the height after the margin step. With rows
  // of 240 the limit is 696, and a first picture 900 high scales the page by 696 / 900.
  const double most = kMostRows * rowHeight;
  if (first.height > 0 && first.height > most) scaleAll(most / first.height);
}

bool UsablePhotoName(const std::string& stored) {
  const std::string n = platform::Trim(stored);
  // Six characters are the least that pass, such as a two-letter name with ".jpg". A forward slash
  // is refused, but a backslash passes and is turned round in LeaderPhotoPath.
  if (stored.empty() || stored[0] == ' ' || n.size() < 6 || n.find('/') != std::string::npos) return false;
  const std::string upper = platform::UCase(n);
  // A ".WMF" name is usable: where its picture cannot be drawn the silhouette is.
  const bool image = upper.ends_with(".JPG") || upper.ends_with(".BMP") || upper.ends_with(".GIF") ||
                     upper.ends_with(".WMF") || upper.ends_with(".JPEG");
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // accented letters can have.
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(stored[0])));
  return image && ((c >= 'A' && c <= 'Z') || (c >= '1' && c <= '9'));
}

std::string FallbackPhotoName(const std::string& lastName, const std::string& firstName) {
  constexpr std::size_t kKept = 26;
  const std::string joined = platform::Trim(lastName) + "_" + platform::Trim(firstName);
  // The cut comes before the extension, so ".jpg" survives: a last name of 17 letters and the
  // underscore leave 8 letters of the first name. The second trim drops a blank the cut may leave
  // at the end.
  return platform::Trim(joined.substr(0, std::min(joined.size(), kKept))) + ".jpg";
}

std::string LeaderPhotoPath(const std::string& photoFolder, const std::string& storedName) {
  // An empty path means there is no photo to look for. The test also makes the call to back()
  // below valid.
  if (photoFolder.empty() || !UsablePhotoName(storedName)) return {};
  std::string name = platform::Trim(storedName);
  std::replace(name.begin(), name.end(), '\\', '/');
  const bool ends = photoFolder.back() == '/' || photoFolder.back() == '\\';
  return photoFolder + (ends ? "" : "/") + name;
}

// A name in the map wins over the record's own; with no map, or no entry in it, the record's name
// is returned as stored, usable or not.
std::string LeaderPhotoName(const records::PlayerRecord& player, int entry, std::map<int, std::string>* kept) {
  if (kept) {
    if (const auto it = kept->find(entry); it != kept->end()) return it->second;
  }
  return player.Get(records::player::PhotoFile);
}

// The record is const, so the replacement goes into the map, where LeaderPhotoName finds it next
// time. A usable name is left alone, and without a map nothing happens.
void KeepFallbackPhotoName(const records::PlayerRecord& player, int entry, std::map<int, std::string>* kept) {
  if (kept && !UsablePhotoName(LeaderPhotoName(player, entry, kept)))
    (*kept)[entry] = FallbackPhotoName(player.Get(records::player::LastName), player.Get(records::player::FirstName));
}

SnapshotPage DefaultSnapshot(const SnapshotInput& in, int width, int height) {
  Builder b(in, width, height);
  b.left = kBattingLeft;
  b.top = b.pageTop;
  b.CategoryHeader("Batting Leaders");
  b.BorderStart();
  // Without grids the page holds the first header alone, and no frame, since the border is opened
  // but not closed.
  if (in.grids == nullptr) return b.page;
  BattingBlock(b);
  PitchingBlock(b);
  // This block starts the third column at the top; the next two and the awards hang below one
  // another, so their order here is their order on the page.
  SnapshotTeamBlock(b, "Team Batting", kTeamBatting, 0);
  SnapshotTeamBlock(b, "Team Pitching", kTeamEra, kTeamBlockGap);
  SnapshotTeamBlock(b, "Team Fielding", kTeamFielding, kTeamBlockGap);
  AwardsBlock(b);
  return b.page;
}

SnapshotPage TeamStatisticsPage(const SnapshotInput& in, int width, int height) {
  Builder b(in, width, height);
  if (in.grids == nullptr) return b.page;
  struct Block { const char* caption; int column; double leftShare; };
  for (const Block k : {Block{"Team Batting", kTeamBatting, 0}, Block{"Runs/Game", kTeamRunsPerGame, 0.255},
                        Block{"Team Pitching", kTeamEra, 0.505}, Block{"Team Fielding", kTeamFielding, 0.755}}) {
    TeamBlockShape shape;
    shape.left = k.leftShare == 0 ? 119 : Round(k.leftShare * width);
    shape.top = b.pageTop;
    shape.titleWidth = Round(0.24 * width - 21);
    // With the rank and value cells this makes 0.03 + 0.16 + 0.05 = 0.24, the share the title
    // takes.
    shape.nameShare = 0.16;
    shape.lines = 35;
    TeamBlock(b, k.caption, k.column, shape);
  }
  return b.page;
}

namespace {

// Named by a switch, so a kind added to an enum is a warning here rather than
// a read past a table's end.
const char* FigureWord(Silhouette s) {
  switch (s) {
    case Silhouette::None: return "";
    case Silhouette::BatterLeft: return " batter L";
    case Silhouette::BatterRight: return " batter R";
    case Silhouette::PitcherLeft: return " pitcher L";
    case Silhouette::PitcherRight: return " pitcher R";
  }
  return "";
}

const char* AlignWord(LabelAlign align) {
  switch (align) {
    case LabelAlign::Left: return "";
    case LabelAlign::Right: return " right";
    case LabelAlign::Centre: return " centre";
  }
  return "";
}

}  // namespace

std::string DumpSnapshot(const SnapshotPage& page) {
  std::string out;
  // Just the measures, colours and fixed words go through this buffer. Label texts are appended to
  // the string directly, so a long one is not cut.
  char line[200];
  std::snprintf(line, sizeof line, "snapshot %d x %d\n", page.width, page.height);
  out += line;
  for (const PageRect& f : page.borders) {
    std::snprintf(line, sizeof line, "frame %d,%d %dx%d\n", f.left, f.top, f.width, f.height);
    out += line;
  }
  for (const LeaderPictureSlot& s : page.pictures) {
    std::snprintf(line, sizeof line, "picture %d,%d %dx%d %s %d%s\n", s.place.left, s.place.top, s.place.width,
                  s.place.height, s.club ? "club" : "player", s.club ? s.club : s.player, FigureWord(s.silhouette));
    out += line;
  }
  for (const PageLabel& l : page.labels) {
    std::snprintf(line, sizeof line, "%d,%d %dx%d %06X/%06X%s%s%s", l.place.left, l.place.top, l.place.width,
                  l.place.height, l.back, l.fore, l.bold ? " bold" : "", AlignWord(l.align), LabelLinkWord(l.link));
    out += line;
    if (l.link != LabelLink::None) out += " " + std::to_string(l.key);
    // The bars make leading and trailing blanks visible, which the labels use as padding.
    out += " |" + l.text + "|\n";
  }
  return out;
}

}  // namespace halvar::opening
