/*
 * Checks the club reports for batting, pitching and fielding, the real-versus-replay listing, the
 * sorting, and the text and CSV output built from them. Most tests fill a small club in memory,
 * turn it into a context, ask for a report grid and compare cells and footer; the sort, line and
 * export tests mostly start from grids written by hand. The set number decides which figures are
 * read: 1 for the real ones, 2 for the replay, 3 for the playoffs. Tests that touch names or rules
 * in the shared league state reset it first.
 */
#include "reports/leaders/team_reports.h"

#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"

#include <algorithm>
#include <string>
#include <vector>

namespace halvar::reports::leaders {
namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
using records::PlayerRecord;

constexpr int kReplay = 2;

// A league with one named club, number 1, and a player table that starts with a filler at record
// 0. Clubs are indexed by number. The 6 wins and 4 losses matter to the reports: they give the 10
// games seen in the footers.
struct Club {
  LeaderTable table;
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(tm::kTableTeams);
  Club() {
    // The statistic names and the built-in layouts the standard headings read, as at start-up.
    league::LoadStatCategoryNames();
    league::LoadReportCategoryNames();
    table.players.assign(1, PlayerRecord{});
    table.extras.assign(1, records::PlayerExtraRecord{});
    auto& c = clubs[1];
    c.Set(tm::City, std::string("Halvartown"));
    c.Set(tm::Wins, std::int16_t{6});
    c.Set(tm::Losses, std::int16_t{4});
  }
  // The returned reference points into the player vector, and the next Add may move that vector's
  // contents. Finish filling one player before adding another. A team code above 100 marks a
  // former player: 101 is someone who used to play for club 1.
  PlayerRecord& Add(const std::string& last, int teamCode) {
    PlayerRecord p;
    p.Set(pl::LastName, last);
    p.Set(pl::FirstName, std::string("Bo"));
    p.Set(pl::Bats, std::string("R"));
    p.Set(pl::Throws, std::string("R"));
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(teamCode));
    table.players.push_back(p);
    table.extras.emplace_back();
    // On the roster of the club he plays for or played for, at its next place.
    const int club = teamCode % 100;
    // Code 101 leaves 1 after the remainder, so a former player gets a roster place too. Code 99
    // stays 99, falls outside the range and leaves the player off every roster, which the tie test
    // below relies on.
    if (club >= 1 && club <= 80) RosterPlace(club, static_cast<int>(table.players.size()) - 1);
    return table.players.back();
  }
  // A place holding 0 counts as free, which works because record 0 is the filler and no real
  // player has that number. When no place is free the call changes nothing.
  void RosterPlace(int club, int record) {
    for (std::size_t place = 1; place <= static_cast<std::size_t>(tm::kRosterPlaces); ++place)
      if (clubs[static_cast<std::size_t>(club)].Get(tm::RosterRecordNumbers, place) == 0) {
        clubs[static_cast<std::size_t>(club)].Set(tm::RosterRecordNumbers, place, static_cast<std::int16_t>(record));
        return;
      }
  }
  // The context points at this object's table, so the Club must outlive it. Changes made to the
  // players afterwards are seen through a context taken earlier.
  BoardContext Context() const {
    BoardContext ctx;
    ctx.table = &table;
    ctx.clubs = clubs;
    ctx.set = kReplay;
    return ctx;
  }
};

// Headings are padded to their column width, hence the trim. The first match wins, so an empty
// heading finds the first spacer column. The "?" for a missing heading makes a renamed column fail
// the comparison instead of passing as a blank cell.
std::string Footer(const TeamReportGrid& g, const std::string& heading) {
  for (std::size_t c = 0; c < g.headings.size(); ++c)
    if (platform::Trim(g.headings[c]) == heading) return g.footer[c];
  return "?";
}

TEST(TeamPitchingReport, RatesCountThirdsOfInnings) {
  Club club;
  auto& p = club.Add("Arm", 1);
  p.Pitching(kReplay).Set(pt::Games, 3);
  // With 10 outs and 1 earned run the ERA is 1 * 27 / 10 = 2.70, and the 4 runners give 4 * 3 / 10
  // = 1.200.
  p.Pitching(kReplay).Set(pt::OutsPitched, 10);  // 3 1/3 innings
  p.Pitching(kReplay).Set(pt::EarnedRuns, 1);
  p.Pitching(kReplay).Set(pt::Wins, 1);
  p.PitchingAllowedVsRight(kReplay).Set(bl::Hits, 3);
  p.PitchingAllowedVsRight(kReplay).Set(bl::Walks, 1);
  auto& none = club.Add("Nought", 1);  // appeared, no out, no decision
  none.Pitching(kReplay).Set(pt::Games, 1);
  const auto g = TeamPitchingReport(club.Context(), TeamReportChoice{}, PitchingKind::Standard);
  ASSERT_EQ(g.rows.size(), 2u);
  EXPECT_EQ(Footer(g, "WHIP"), "1.200");  // 4 over 3 1/3, not over 3
  EXPECT_EQ(Footer(g, "IP"), "3.1");
  // The club's 6 wins and 4 losses, not the 3 + 1 appearances of its pitchers.
  EXPECT_EQ(Footer(g, "G"), "10");
  EXPECT_EQ(Footer(g, "ERA"), "2.70");
  // No outs and no decisions mean zero divisors. The rates must still print as zeros in their
  // usual number of decimals.
  const auto& nought = g.rows[1];
  EXPECT_EQ(nought[0], "Nought,Bo");
  EXPECT_EQ(nought[4], "0.0");
  EXPECT_EQ(nought[17], ".000");
  EXPECT_EQ(nought[19], ".000");
  EXPECT_EQ(nought[20], "0.00");
}

TEST(TeamPitchingReport, LeftRightFooterSumsTheAverages) {
  Club club;
  // The pitchers allow 1 and 2 hits in 4 at-bats each, .25 and .50. The footer adds these to .75,
  // where the average over both would be 3 / 8 = .375. No at-bats against right-handers leaves a
  // plain 0.
  for (int hits : {1, 2}) {
    auto& p = club.Add(hits == 1 ? "One" : "Two", 1);
    p.Pitching(kReplay).Set(pt::Games, 1);
    p.PitchingAllowedVsLeft(kReplay).Set(bl::AtBats, 4);
    p.PitchingAllowedVsLeft(kReplay).Set(bl::Hits, hits);
  }
  const auto g = TeamPitchingReport(club.Context(), TeamReportChoice{}, PitchingKind::LeftRight);
  EXPECT_EQ(Footer(g, "Avg/L"), ".75");
  EXPECT_EQ(Footer(g, "Avg/R"), "0");
  EXPECT_EQ(Footer(g, ""), "0") << "the spacer column";
}

TEST(TeamBattingReport, MembersMarksAndPitchers) {
  Club club;
  auto& left = club.Add("Lefty", 1);
  left.Set(pl::Bats, std::string("L"));
  left.BattingVsRight(kReplay).Set(bl::AtBats, 10);
  left.BattingVsRight(kReplay).Set(bl::Hits, 4);
  auto& former = club.Add("Gone", 101);  // played for the club earlier
  former.Set(pl::Bats, std::string("S"));
  former.BattingVsRight(kReplay).Set(bl::AtBats, 5);
  auto& pitcher = club.Add("Arm", 1);
  // The 30 real games at position 1 make him a pitcher, which keeps his replay batting out of the
  // rows unless the choice asks for it.
  pitcher.Fielding(1, 1).Set(fl::Games, 30);
  pitcher.BattingVsRight(kReplay).Set(bl::AtBats, 5);
  pitcher.BattingVsRight(kReplay).Set(bl::Hits, 1);
  club.Add("Idle", 1);  // nothing in the set: no row
  auto ctx = club.Context();
  auto g = TeamBattingReport(ctx, TeamReportChoice{}, BattingKind::Standard);
  std::vector<std::string> names;
  for (const auto& r : g.rows) names.push_back(r[0]);
  EXPECT_EQ(names, (std::vector<std::string>{"Gone,Bo#", "Lefty,Bo*"}));
  // The pitcher's batting still counts in the club's line.
  EXPECT_EQ(Footer(g, "AB"), "20");
  // Hits are 4 + 0 + 1 and at-bats 10 + 5 + 5, so the average is 5 / 20. Without the unlisted
  // pitcher it would be 4 / 15.
  EXPECT_EQ(Footer(g, "H"), "5");
  EXPECT_EQ(Footer(g, "Avg"), ".250");
  TeamReportChoice withPitchers;
  withPitchers.includePitcherBatting = true;
  EXPECT_EQ(TeamBattingReport(ctx, withPitchers, BattingKind::Standard).rows.size(), 3u);
  // A club loaded on its own for the all-clubs export holds its roster only.
  TeamReportChoice roster;
  // Gone has code 101 and replay at-bats, so this switch alone takes him out of the list.
  roster.rosterOnly = true;
  g = TeamBattingReport(ctx, roster, BattingKind::Standard);
  ASSERT_EQ(g.rows.size(), 1u);
  EXPECT_EQ(g.rows[0][0], "Lefty,Bo*");
  // The real set lists the club's own roster only.
  ctx.set = 1;
  // Each player's replay at-bats are copied into the real set, so Gone has real figures as well.
  // His absence below then comes from the membership rule and not from empty statistics.
  for (auto& p : club.table.players) {
    p.BattingVsRight(1).Set(bl::AtBats, p.BattingVsRight(kReplay).Get(bl::AtBats));
  }
  g = TeamBattingReport(ctx, TeamReportChoice{}, BattingKind::Standard);
  ASSERT_EQ(g.rows.size(), 1u);
  EXPECT_EQ(g.rows[0][0], "Lefty,Bo*");
}

TEST(TeamBattingReport, OnlyASwitchHitterIsMarkedAndInterferenceCountsInTheTotal) {
  Club club;
  auto& both = club.Add("Both", 1);  // an old record's hand code, no switch hitter
  both.Set(pl::Bats, std::string("B"));
  both.BattingVsRight(kReplay).Set(bl::AtBats, 4);
  auto& switcher = club.Add("Switch", 1);
  switcher.Set(pl::Bats, std::string("S"));
  switcher.BattingVsRight(kReplay).Set(bl::AtBats, 4);
  // One time on base by interference lifts his plate appearances from 4 to 5, and the footer reads
  // 4 + 5 = 9.
  switcher.Set(pl::ReachedOnInterference, std::uint8_t{1});
  const auto g = TeamBattingReport(club.Context(), TeamReportChoice{}, BattingKind::Standard);
  ASSERT_EQ(g.rows.size(), 2u);
  EXPECT_EQ(g.rows[0][0], "Both,Bo");
  EXPECT_EQ(g.rows[1][0], "Switch,Bo#");
  EXPECT_EQ(g.rows[1][2], "5");
  EXPECT_EQ(Footer(g, "PA"), "9") << "the footer sums the cells, interference included";
}

TEST(TeamReportLines, NamesAndColumnsKeepTheirWidths) {
  TeamReportGrid g;
  g.title = "T";
  // The padding in a heading sets its column's width in the printed line. In the lines expected
  // here the four-character heading takes five characters and the five-character one takes six.
  g.headings = {"City", "   G", "  ERA", "HIDDEN"};
  g.rows = {{"Averyverylongname,Bo", "12345", "2.50", "PLong,Key"}};
  g.footer = {"", "9", "3.00", ""};
  const auto lines = TeamReportLines(g);
  ASSERT_EQ(lines.size(), 3u) << "the heading row opens the section, with no title line";
  // The name is cut to 16 and the figures start at 18; a text keeps its last
  // characters ("HIDDEN" reads "EN"), a figure wider than its column is whole.
  EXPECT_EQ(lines[0], "City                 G   ERAEN");
  // The five digits of 12345 exactly fill the games column, so they follow the single blank after
  // the cut name.
  EXPECT_EQ(lines[1], "Averyverylongnam 12345  2.50ey");
  EXPECT_EQ(lines[2], "                     9  3.00");
  g.rows = {{"Jacobson,Baby Doll", "1", "2.50", ""}};
  EXPECT_EQ(TeamReportLines(g)[1].substr(0, 22), "Jacobson,Baby Do     1");
  g.rows = {{"Hurt,Arm", "1", "108.00", ""}, {"Hurt,Arm", "1", "1080.00", ""}};
  // This reads as 1 game and an ERA of 108.00: six characters fill the column and leave no gap.
  // One digit more no longer fits, and the next line shows it whole after a blank.
  EXPECT_EQ(TeamReportLines(g)[1], "Hurt,Arm             1108.00");
  EXPECT_EQ(TeamReportLines(g)[2], "Hurt,Arm             1 1080.00");
  // The hidden sort column keeps only its last two characters, figure or not.
  g.rows = {{"Bennett,Frank", "1", "2.50", "350000"}};
  // The ERA is 2.50; the last two zeros are what remains of 350000.
  EXPECT_EQ(TeamReportLines(g)[1], "Bennett,Frank        1  2.5000");
}

TEST(TeamReportLines, NoRowsGivesHeadingsAndFooterOnly) {
  Club club;
  const auto g = TeamPitchingReport(club.Context(), TeamReportChoice{}, PitchingKind::Standard);
  EXPECT_TRUE(g.rows.empty());
  EXPECT_EQ(Footer(g, "ERA"), "0.00");
  EXPECT_EQ(TeamReportLines(g).size(), 2u);
}

TEST(RealVersusReplay, RealLinesBesideTheReplaysAndWhoIsListed) {
  Club club;
  auto& regular = club.Add("Regular", 101);  // played for the club earlier: listed like the others
  // The name is cut to 12 characters, "B. Regularna", in the heading line checked below.
  regular.Set(pl::ShortName, std::string("B. Regularname"));
  regular.BattingVsRight(1).Set(bl::AtBats, 500);
  regular.BattingVsRight(1).Set(bl::Hits, 150);
  // The real average is the stat line's, from the real-life totals, which
  // need not match the hands' lines added.
  regular.RealBattingTotals().Set(bl::AtBats, 500);
  // The two sources differ on purpose. The real line shows 150 hits from the hand's line, but its
  // average is 160 / 500 = .320 from the totals; 150 / 500 would have given .300.
  regular.RealBattingTotals().Set(bl::Hits, 160);
  regular.BattingVsRight(kReplay).Set(bl::AtBats, 12345);  // wider than its field: the last four digits
  auto& arm = club.Add("Arm", 1);
  arm.Set(pl::ShortName, std::string("Arm"));
  arm.BattingVsLeft(1).Set(bl::AtBats, 10);
  arm.Pitching(1).Set(pt::Games, 4);
  arm.PitchingAllowedVsLeft(1).Set(bl::AtBats, 100);
  arm.PitchingAllowedVsLeft(1).Set(bl::Hits, 25);
  arm.RealPitchingTotals().Set(bl::AtBats, 100);
  arm.RealPitchingTotals().Set(bl::Hits, 30);
  arm.Pitching(1).Set(pt::OutsPitched, 80);
  arm.Pitching(1).Set(pt::EarnedRuns, 9);
  // He has replay at-bats and nothing in the real set, so he is in neither listing. The line
  // counts below would grow if he were.
  auto& onlyReplay = club.Add("Late", 1);
  onlyReplay.BattingVsLeft(kReplay).Set(bl::AtBats, 40);
  // Taken after the last Add, because the value does not follow later additions.
  club.table.fileCount = club.table.Count();
  const BoardContext ctx = club.Context();

  auto lines = RealVersusReplayLines(ctx, {1, kReplay, false}, false);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Halvartown Batting (Real vs Computer)");
  EXPECT_EQ(lines[2], "B. Regularna " + std::string(kRealVsReplayBattingHeading));
  EXPECT_EQ(lines[3], "Real         500 150   0   0   0   0    0   0   0    0  .320");
  EXPECT_EQ(lines[4].substr(0, 16), "Computer    2345");
  // Each listed player takes four lines, so the pitcher's batting raises 6 to 10.
  lines = RealVersusReplayLines(ctx, {1, kReplay, true}, false);
  EXPECT_EQ(lines.size(), 10u) << "the pitcher's batting with the box checked";

  lines = RealVersusReplayLines(ctx, {1, kReplay, false}, true);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[2], "Arm          " + std::string(kRealVsReplayPitchingHeading));
  // 80 outs are 26.2 innings and 9 * 27 / 80 rounds to 3.04. As with the batter, the hits (25)
  // come from the hand's line and the average from the totals, 30 / 100.
  EXPECT_EQ(lines[3], "Real           4   0  26.2  25   0   0   0   0   0   0   0  .300  3.04");
}

TEST(TeamReportSort, NumbersAsNumbersAndLowerIsBetterForPitchers) {
  TeamReportGrid g;
  g.headings = {"Club", "    K", "   ERA", "  Avg/R", "  Avg"};
  g.rows = {{"A", "9", "3.50", ".250", ".300"}, {"B", "12", "10.25", ".210", ".280"}, {"C", "9", "2.00", ".300", ".310"}};
  // Entries hold each row's starting number and must move with the rows. Club A starts as 1, B as
  // 2 and C as 3, which lets the loop check both after a sort.
  g.entries = {1, 2, 3};
  struct Case {
    int column;
    bool pitching;
    std::vector<int> entries;
  } cases[] = {
      {1, true, {2, 1, 3}},   // strikeouts highest first, a tie in its order
      {2, true, {3, 1, 2}},   // ERA lowest first, 10.25 after 3.50 as a number
      {3, true, {2, 1, 3}},   // an average against a pitcher lowest first
      {4, false, {3, 1, 2}},  // a batter's average highest first
      {0, true, {1, 2, 3}},   // the name column keeps the report's order
  };
  // Each case sorts a fresh copy, so the tie between A and C at 9 strikeouts is settled by the
  // starting order and not by the sort before it. As text, "9" would have come ahead of "12".
  for (const auto& c : cases) {
    TeamReportGrid sorted = g;
    SortTeamReport(sorted, c.column, c.pitching);
    EXPECT_EQ(sorted.entries, c.entries) << g.headings[static_cast<std::size_t>(c.column)];
    EXPECT_EQ(sorted.rows[0][0], std::string(1, static_cast<char>('A' + c.entries[0] - 1)));
  }
}


TEST(TeamBattingReport, RosterListsEveryMemberWithRatingsAndTheirLines) {
  league::ResetLeagueState();
  Club club;
  auto& catcher = club.Add("Catch", 1);
  catcher.Fielding(2, 1).Set(fl::Games, 50);
  catcher.Set(pl::Age, std::uint8_t{31});
  catcher.Set(pl::BaseRunningRating, std::uint8_t{7});
  // A bunt rating of 104 appears as 4 in the roster cell checked below.
  catcher.Set(pl::BuntSacRating, std::uint8_t{104});
  catcher.BattingVsRight(kReplay).Set(bl::AtBats, 10);
  catcher.BattingVsRight(kReplay).Set(bl::Hits, 3);
  auto& arm = club.Add("Arm", 1);  // a pitcher keeps his row here, with his pitching and no batting
  arm.Set(pl::Throws, std::string("L"));
  arm.Fielding(1, 1).Set(fl::Games, 30);
  arm.Pitching(kReplay).Set(pt::Games, 5);
  arm.Pitching(kReplay).Set(pt::OutsPitched, 31);
  arm.Pitching(kReplay).Set(pt::EarnedRuns, 4);
  club.Add("Idle", 1);  // nothing in the set, yet on the roster
  const auto g = TeamBattingReport(club.Context(), TeamReportChoice{}, BattingKind::Roster);
  ASSERT_EQ(g.rows.size(), 3u);
  EXPECT_EQ(g.headings.size(), 21u);
  // Looks a row up by name and gives back a copy, or an empty row when the name is absent. The
  // callers assert that it is not empty before they index into it.
  const auto row = [&g](const std::string& name) {
    for (const auto& r : g.rows)
      if (r[0] == name) return r;
    return std::vector<std::string>{};
  };
  const auto c = row("Catch,Bo");
  ASSERT_FALSE(c.empty()) << "no hand marker in the roster";
  // The second cell is the name behind a position letter, A for the catcher and J for the pitcher,
  // so sorting it as text puts the catcher first.
  EXPECT_EQ(c[1], "ACatch,Bo");
  EXPECT_EQ((std::vector<std::string>(c.begin() + 3, c.begin() + 8)), (std::vector<std::string>{"R", "R", "31", "7", "4"}));
  EXPECT_EQ(c[10], "10");
  EXPECT_EQ(c[13], ".300");
  EXPECT_EQ(c[14], "") << "no pitching cells without a game pitched";
  const auto a = row("Arm,Bo");
  ASSERT_FALSE(a.empty());
  EXPECT_EQ(a[1], "JArm,Bo");
  EXPECT_EQ(a[10], "");
  // 31 outs are 10.1 innings, and 4 * 27 / 31 gives the 3.48 checked next.
  EXPECT_EQ(a[16], "10.1");
  EXPECT_EQ(a[20], "3.48");
  // A player without fielding games at any position is shown as DH.
  EXPECT_EQ(row("Idle,Bo")[2], "DH");
  // The footer: the club's games and an average over the hands' letters, nothing else.
  EXPECT_EQ(Footer(g, "G"), "10");
  EXPECT_EQ(Footer(g, "Avg"), ".000");
  EXPECT_EQ(Footer(g, "AB"), "");
  EXPECT_FALSE(g.printFooter);
  EXPECT_EQ(TeamReportLines(g).size(), 4u) << "headings, three rows, no totals line";
}

TEST(TeamBattingReport, ValueShowsDashesForFormerPlayersAndNothingWhenHidden) {
  league::ResetLeagueState();
  // The fixed 123 frees the test from the real valuation. It shows as 1,230,000, which is 123
  // times 10,000. The named object keeps the replacement in place until the test ends.
  const platform::ScopedSeam fixedValue(report_seam::PlayerValue, [](const records::PlayerRecord&) { return 123; });
  Club club;
  club.Add("Here", 1);
  club.Add("Gone", 101);
  auto g = TeamBattingReport(club.Context(), TeamReportChoice{}, BattingKind::Value);
  ASSERT_EQ(g.rows.size(), 2u);
  EXPECT_EQ(g.rows[0][0], "Gone,Bo");
  EXPECT_EQ(g.rows[0][1], "------");
  EXPECT_EQ(g.rows[1][1], "1,230,000");
  EXPECT_EQ(g.rows[1][2], "1230000");
  // A value grid kept on its shown column sorts on the hidden plain one, and keeps that.
  StoreSortColumn(false, SortKindItem(BattingKind::Value), 1);
  // Column 1 holds text with commas or dashes, and column 2 the same value as plain digits. The
  // sort switches from 1 to 2 and stores 2, and Here moves ahead of Gone.
  SortBattingReport(g, BattingKind::Value);
  EXPECT_EQ(StoredSortColumn(false, SortKindItem(BattingKind::Value)), 2);
  EXPECT_EQ(g.rows[0][0], "Here,Bo");
  const auto csv = TeamReportExportGrid(g);
  EXPECT_EQ(csv.ColWidth[2], 0) << "the hidden column stays out of the file";
  // One heading row and two players.
  EXPECT_EQ(csv.Rows, 3) << "no totals row";
  league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, std::uint8_t{1});
  g = TeamBattingReport(club.Context(), TeamReportChoice{}, BattingKind::Value);
  EXPECT_EQ(g.rows[1][1], "");
  // The rule set above lives in the shared league state and would otherwise carry over into later
  // tests.
  league::ResetLeagueState();
}

TEST(TeamBattingReport, LeftRightTakesEachHandsLineWithRunsCreated) {
  Club club;
  auto& b = club.Add("Split", 1);
  b.BattingVsLeft(kReplay).Set(bl::AtBats, 40);
  b.BattingVsLeft(kReplay).Set(bl::Hits, 10);
  b.BattingVsRight(kReplay).Set(bl::AtBats, 60);
  b.BattingVsRight(kReplay).Set(bl::Hits, 21);
  // Of the 21 hits 3 are home runs, so total bases are 18 + 12 = 30 and slugging is 30 / 60 =
  // .500. Cells 1 to 4 belong to left-handers, 5 is the spacer and 6 to 9 belong to right-handers.
  b.BattingVsRight(kReplay).Set(bl::HomeRuns, 3);
  const auto g = TeamBattingReport(club.Context(), TeamReportChoice{}, BattingKind::LeftRight);
  ASSERT_EQ(g.rows.size(), 1u);
  ASSERT_EQ(g.headings.size(), 10u);
  EXPECT_EQ(g.rows[0][1], ".250");
  EXPECT_EQ(g.rows[0][6], ".350");
  EXPECT_EQ(g.rows[0][8], ".500");
  EXPECT_GT(platform::Val(g.rows[0][9]), platform::Val(g.rows[0][4])) << "more runs created against right-handers";
  EXPECT_EQ(TeamReportLines(g).size(), 2u) << "headings and the row, no totals line";
  // The footer keeps each column's running total whole: .500 rounds to 0 (halves to even), .350 to 0.
  EXPECT_EQ(g.footer[8], "0");
  EXPECT_EQ(g.footer[6], "0");
  EXPECT_EQ(g.footer[5], "0") << "the spacer column";
}

// The playoff records are indexed by player record number, with 0 as filler. The context still
// names the replay set while the choice names set 3, and the choice prevails: the row shows 12
// at-bats, not 400.
TEST(TeamReports, PlayoffSetReadsThePlayoffRecords) {
  Club club;
  auto& hitter = club.Add("Hitter", 101);  // an earlier player counts in the playoffs too
  hitter.BattingVsRight(kReplay).Set(bl::AtBats, 400);
  auto& arm = club.Add("Arm", 1);
  arm.Fielding(1, 1).Set(fl::Games, 30);
  club.table.fileCount = club.table.Count();
  std::vector<records::PlayoffStatsRecord> playoff(3);
  playoff[1].Batting(2).Set(bl::AtBats, 12);
  playoff[1].Batting(2).Set(bl::Hits, 6);
  playoff[2].Batting(1).Set(bl::AtBats, 3);
  playoff[2].Pitching().Set(pt::Games, 2);
  playoff[2].Pitching().Set(pt::OutsPitched, 27);
  playoff[2].Pitching().Set(pt::EarnedRuns, 3);
  playoff[2].Fielding(1).Set(fl::Games, 2);
  TeamReportChoice choice;
  choice.set = 3;
  choice.playoff = &playoff;
  auto g = TeamBattingReport(club.Context(), choice, BattingKind::Standard);
  ASSERT_EQ(g.rows.size(), 1u) << "a pitcher of the playoffs has no batting row";
  EXPECT_EQ(g.rows[0][3], "12");
  EXPECT_EQ(g.rows[0][18], ".500");
  // 12 from the hitter and 3 from the unlisted pitcher.
  EXPECT_EQ(Footer(g, "AB"), "15");
  EXPECT_EQ(Footer(g, "G"), "") << "no games total for the playoffs";
  EXPECT_EQ(TeamReportLines(g).size(), 2u) << "nor a totals line";
  g = TeamPitchingReport(club.Context(), choice, PitchingKind::Standard);
  ASSERT_EQ(g.rows.size(), 1u);
  EXPECT_EQ(g.rows[0][20], "3.00");
  g = TeamFieldingReport(club.Context(), choice);
  ASSERT_EQ(g.rows.size(), 1u);
  EXPECT_EQ(g.rows[0][0], "Arm,Bo");
  // The printed section takes the innings and poor plays of the playoff record too.
  playoff[2].Set(records::playoff_stats::DefensiveOuts, 1, std::int16_t{27});
  // The choice points at this vector, so changes made here reach the next report without setting
  // the choice again.
  playoff[2].Set(records::playoff_stats::PoorPlays, 1, std::uint8_t{2});
  const auto section = TeamFieldingSectionLines(club.Context(), choice);
  const auto armLine = std::find_if(section.begin(), section.end(), [](const std::string& l) { return l.rfind("Arm,Bo", 0) == 0; });
  // Checked before the iterator is used, since dereferencing the end would be undefined.
  ASSERT_NE(armLine, section.end());
  EXPECT_EQ(armLine->substr(21, 18), "     2     0     9") << "games, starts, innings from 27 outs";
  EXPECT_EQ(armLine->substr(75, 6), "     2") << "poor plays";
  // A club that played no playoff game gets its roster alone.
  std::array<bool, kTeamReportKinds> kinds{};
  kinds[0] = kinds[1] = true;
  std::vector<records::PlayoffRecord> brackets(2);
  choice.brackets = &brackets;
  // Each section opens on its heading row, the club's city first.
  const auto sections = [](const std::vector<std::string>& l) {
    return std::count_if(l.begin(), l.end(), [](const std::string& x) { return x.rfind("Halvartown ", 0) == 0; });
  };
  auto lines = TeamReportFileLines(club.Context(), choice, kinds);
  EXPECT_EQ(lines.front().substr(0, 19), "Halvartown       EN") << "the roster's heading row";
  EXPECT_EQ(sections(lines), 1);
  // Club 1 is the first entrant and the one win goes to its opponent. A lost game is enough to
  // count as having played, and the second section appears.
  brackets[1].Set(records::playoff::FirstEntrants, 3, std::int16_t{1});
  brackets[1].Set(records::playoff::SecondEntrantWins, 3, std::uint8_t{1});
  EXPECT_TRUE(ClubInPlayoffs(brackets, 1));
  lines = TeamReportFileLines(club.Context(), choice, kinds);
  EXPECT_EQ(sections(lines), 2);
}

TEST(TeamFieldingSection, EachPositionByFieldingPercentageWithItsOwnColumns) {
  league::ResetLeagueState();
  auto& names = league::League().names.PositionNames;
  names[2] = "C";
  names[6] = "SS";
  auto PositionName = [&names](int p) { return platform::Trim(names[static_cast<std::size_t>(p)]); };
  Club club;
  auto& sure = club.Add("Sure", 1);
  sure.Fielding(6, kReplay).Set(fl::Games, 10);
  sure.Fielding(6, kReplay).Set(fl::Putouts, 20);
  // 20 putouts and 30 assists without an error make 50 / 50 = 1.000. The other shortstop has 8
  // putouts and 2 errors, 8 / 10 = .800, and is listed below him.
  sure.Fielding(6, kReplay).Set(fl::Assists, 30);
  auto& shaky = club.Add("Averyverylonglastname", 101);  // an earlier player, two positions
  shaky.Fielding(6, kReplay).Set(fl::Games, 5);
  shaky.Fielding(6, kReplay).Set(fl::Putouts, 8);
  shaky.Fielding(6, kReplay).Set(fl::Errors, 2);
  shaky.Fielding(2, kReplay).Set(fl::Games, 3);  // games but no chances
  shaky.Set(pl::PassedBalls, 2, std::uint8_t{4});
  shaky.Set(pl::FirstName, std::string("Roberto"));
  club.table.fileCount = club.table.Count();
  const auto lines = TeamFieldingSectionLines(club.Context(), TeamReportChoice{});
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Halvartown Fielding");
  // Returns the line count when nothing matches, so the assertions on the result have to pass
  // before it is used as an index.
  auto at = [&](const std::string& start) {
    for (std::size_t i = 0; i < lines.size(); ++i)
      if (lines[i].rfind(start, 0) == 0) return i;
    return lines.size();
  };
  const std::size_t ss = at("Fielding:" + PositionName(6)), c = at("Fielding:" + PositionName(2));
  ASSERT_LT(ss, lines.size());
  ASSERT_LT(c, lines.size());
  EXPECT_EQ(lines[c].substr(21), "     G    GS   Inn    PO   AST     E    DP    TP Great  Poor    RS    PB    PCT");
  EXPECT_EQ(lines[ss + 2].substr(0, 21), "Sure,Bo              ") << "the sure hand first";
  EXPECT_EQ(lines[ss + 2].substr(lines[ss + 2].size() - 7), "  1.000");
  // The last name is cut to 15 characters and the first to 4, which with the comma makes 20.
  EXPECT_EQ(lines[ss + 3].substr(0, 21), "Averyverylongla,Robe ") << "cut to 20, the cells from column 22";
  EXPECT_EQ(lines[ss + 3].substr(lines[ss + 3].size() - 7), "   .800");
  EXPECT_EQ(lines[c + 2].substr(lines[c + 2].size() - 13), "    4    .000") << "passed balls, then no chances";
  // The real set lists the club's own players only, and its runs saved stay blank.
  TeamReportChoice real;
  real.set = 1;
  BoardContext ctx = club.Context();
  ctx.set = 1;
  club.table.players[1].Fielding(6, 1).Set(fl::Games, 10);
  club.table.players[1].Fielding(6, 1).Set(fl::Assists, 1);
  // Record 2 is the former player. He gets a real game at the same position, so the blank line
  // after Sure shows that membership left him out.
  club.table.players[2].Fielding(6, 1).Set(fl::Games, 1);
  const auto realLines = TeamFieldingSectionLines(ctx, real);
  const std::size_t rs = [&] {
    for (std::size_t i = 0; i < realLines.size(); ++i)
      if (realLines[i].rfind("Fielding:" + PositionName(6), 0) == 0) return i;
    return realLines.size();
  }();
  ASSERT_LT(rs + 3, realLines.size());
  EXPECT_EQ(realLines[rs + 2].substr(0, 7), "Sure,Bo");
  EXPECT_EQ(realLines[rs + 3], "");
  EXPECT_EQ(realLines[rs + 2].substr(81, 6), "      ") << "no runs saved for the real figures";
}

// Equal percentages keep the player file's order, the order in which the
// window loads the club (its former players too, outside the real set),
// whatever the roster's places.
TEST(TeamFieldingSection, TiesKeepThePlayerFileOrder) {
  league::ResetLeagueState();
  league::League().names.PositionNames[1] = "P";
  Club club;
  for (const char* name : {"Moore", "Thomas", "Gone", "Lundgren"}) {
    // Code 99 gives no roster place, so the places can be dealt out by hand afterwards in an order
    // that differs from the file's.
    auto& p = club.Add(name, 99);  // placed on the roster below
    p.Set(pl::TeamNumber, static_cast<std::uint8_t>(std::string(name) == "Gone" ? 101 : 1));
    p.Fielding(1, kReplay).Set(fl::Games, 20);
    p.Fielding(1, kReplay).Set(fl::Assists, 10);
  }
  // The roster reads Moore, Lundgren, Thomas, and Gone has no place. All four have 10 assists and
  // no errors, so the tie must fall back on records 1, 2, 3, 4.
  for (int record : {1, 4, 2}) club.RosterPlace(1, record);
  club.table.fileCount = club.table.Count();
  const auto lines = TeamFieldingSectionLines(club.Context(), TeamReportChoice{});
  std::vector<std::string> order;
  // The first player stands on the fifth line, and an empty line closes the position's table.
  for (std::size_t i = 4; i < lines.size() && !lines[i].empty(); ++i) order.push_back(lines[i].substr(0, lines[i].find(',')));
  EXPECT_EQ(order, (std::vector<std::string>{"Moore", "Thomas", "Gone", "Lundgren"}));
}

TEST(TeamReportExport, AllTeamsTakesOneHeadingRowAndEveryClubsRows) {
  TeamReportGrid a, b;
  a.headings = {"Alpha", "  AB", "HIDDEN"};
  a.rows = {{"One,A", "10", "x"}};
  b.headings = {"Beta", "  AB", "HIDDEN"};
  b.rows = {{"Two,B", "20", "y"}, {"Three,\"C\"", "30", "z"}};
  // The second club's heading row is dropped, so four lines remain. Names are written without
  // quoting: "One,A" fills two fields, and the quotation marks around C pass through unchanged.
  auto e = TeamReportExportGrid(std::vector<TeamReportGrid>{a, b});
  // The hidden last column leaves its separator; the name's comma gives the heading one more.
  EXPECT_EQ(GridAsCsv(e, false), "Alpha,,AB,\r\nOne,A,10,\r\nTwo,B,20,\r\nThree,\"C\",30,\r\n");
}

}  // namespace
}  // namespace halvar::reports::leaders
