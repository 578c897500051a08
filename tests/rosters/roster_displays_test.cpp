// The roster grid's pieces that need no club: modes, column sets, the recent
// dates, the count line, the usage panel, the status texts, the primary
// positions and the grid's own sort.
#include <gtest/gtest.h>

#include <string>

#include "records/league_rules_record.h"
#include "rosters/display_grid.h"
#include "rosters/roster_displays.h"

namespace halvar::rosters {
namespace {

namespace lr = records::league_rules;
using Date = std::pair<int, int>;
// Zero dates for the cases that look at no date title. Value initialisation makes all four pairs
// 0/0.
const std::array<Date, 4> kNoDates{};

// Captions match without regard to case or outer spaces, so " notes " finds the Notes tab. An
// unknown caption gives an empty optional rather than a default tab.
TEST(RosterModesTest, TabsByCaptionAndWhichShowTheGrid) {
  EXPECT_EQ(RosterTabOf("Pitch L/R"), kPitchLRTab);
  EXPECT_EQ(RosterTabOf(" notes "), kNotesTab);
  EXPECT_FALSE(RosterTabOf("Roster").has_value());
  // The expected set has a gap: tabs 0 to 7 and tab 12 show the grid, 8 to 11 do not, so one upper
  // bound would not do.
  for (int tab = 0; tab <= kNotesTab; ++tab) EXPECT_EQ(RosterGridShown(tab), tab < 8 || tab == 12) << tab;
}

// Titles are compared with their leading spaces, which belong to the expected text. A width of 0
// hides a column while it stays in the set, as with the salary column the status tab sorts by.
TEST(RosterColumnsTest, CountsTitlesAndWidthsOfEachMode) {
  const records::LeagueRulesRecord rules{};
  struct Case {
    int tab;
    std::size_t count;
    int col;
    const char* title;
    int width;
  } cases[] = {
      {kBattersTab, 25, 5, "  Avg", 450},  // not in the width list: keeps its first width
      {kBattersTab, 25, 11, "  Ob", 450},
      {kBattersTab, 25, 3, "", 300},
      {kPitchersTab, 21, 10, "     IP", 480},
      {kPitchersTab, 21, 4, "  ERA", 500},
      {kBatLRTab, 16, 8, "OPS/L", 630},
      {kBatLRTab, 16, 14, "RC/R", 480},
      {kPitchLRTab, 10, 9, "Slg/R", 530},
      {kBattingRealRepTab, 23, 20, "    Rp", 500},
      {kBattingRealRepTab, 23, 22, "    Rp", 500},
      {kBattingRealRepTab, 23, 6, " Rp", 330},
      {kBattingRealRepTab, 23, 2, "Real vs Replay", 1400},
      {kPitchRealRepTab, 22, 7, "    Rp", 500},
      {kPitchRealRepTab, 22, 19, "    Rp", 500},
      {kPitchRealRepTab, 22, 21, "    Rp", 500},
      {kPitchRealRepTab, 22, 9, " Rp", 330},
      {kStatusTab, 16, 14, "Hidden Salary so we sort by this one", 0},
      {kUsageTab, 18, 4, "  AB", 400},
      {kUsageTab, 18, 11, "   IP", 400},
      {kNotesTab, 5, 4, "Player Notes", 9000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("tab " + std::to_string(c.tab) + " column " + std::to_string(c.col));
    const auto cols = RosterColumns(c.tab, rules, 9000, kNoDates);
    // The count is asserted before indexing because a shorter set would make the lookups below
    // read past its end. A failed ASSERT leaves the whole test, so the later cases are then not
    // run.
    ASSERT_EQ(cols.size(), c.count);
    EXPECT_EQ(cols[static_cast<std::size_t>(c.col)].title, c.title);
    EXPECT_EQ(cols[static_cast<std::size_t>(c.col)].width, c.width);
    EXPECT_EQ(cols[0].width, 0);  // the hidden place of the row
  }
}

TEST(RosterColumnsTest, UsageUnitsFollowTheRulesAndPitcherDatesNameTheRecentDays) {
  records::LeagueRulesRecord rules{};
  // AbPa changes the at-bat title only; the innings title in column 11 must stay as it was.
  rules.Set(lr::AbPa, 1);
  const auto usage = RosterColumns(kUsageTab, rules, 9000, kNoDates);
  EXPECT_EQ(usage[4].title, "  PA");
  EXPECT_EQ(usage[11].title, "   IP");
  // Columns 17 to 20, the last four of the pitchers' 21, take the dates in the order passed,
  // newest first, as month/day without padding.
  const auto pitchers = RosterColumns(kPitchersTab, rules, 9000, {Date{4, 12}, Date{4, 11}, Date{4, 10}, Date{4, 9}});
  EXPECT_EQ(pitchers[17].title, "4/12");
  EXPECT_EQ(pitchers[20].title, "4/9");
}

// The list starts on the date itself when its game was played, otherwise on the day before. From
// 1/2 unplayed it gives 1/1, then wraps to 12/31. No year is passed in, so February has one fixed
// length. Month and day 0 count as April 1.
TEST(RecentDatesTest, FourDaysBackFromTheDisplayDate) {
  struct Case {
    const char* name;
    int month, day;
    bool played;
    std::array<Date, 4> dates;
  } cases[] = {
      {"date not chosen: April 1", 0, 0, false, {Date{3, 31}, Date{3, 30}, Date{3, 29}, Date{3, 28}}},
      {"played on the date: it comes first", 4, 1, true, {Date{4, 1}, Date{3, 31}, Date{3, 30}, Date{3, 29}}},
      {"across the year's start", 1, 2, false, {Date{1, 1}, Date{12, 31}, Date{12, 30}, Date{12, 29}}},
      {"February has 28 days", 3, 1, false, {Date{2, 28}, Date{2, 27}, Date{2, 26}, Date{2, 25}}},
      {"a 30-day month", 7, 1, false, {Date{6, 30}, Date{6, 29}, Date{6, 28}, Date{6, 27}}},
  };
  for (const Case& c : cases) EXPECT_EQ(RecentDates(c.month, c.day, c.played), c.dates) << c.name;
}

// Only the available count is held against the limit: 28 players with 25 available stay white at
// limit 25, and 26 available turn red. Limits of 101 and 0 both drop the limit from the caption.
TEST(RosterCountLineTest, CaptionAndWarningColours) {
  struct Case {
    int players, available, pitchers, limit;
    const char* caption;
    bool red;
  } cases[] = {
      {28, 25, 12, 25, " 28 players,  25 available (12 pitchers) - Limit 25 ", false},
      {28, 26, 12, 25, " 28 players,  26 available (12 pitchers) - Limit 25 ", true},
      {40, 40, 20, 101, " 40 players,  40 available (20 pitchers) ", false},  // no limit: never red
      {0, 0, 0, 0, " 0 players,  0 available (0 pitchers) ", false},
  };
  for (const Case& c : cases) {
    const CountLine line = RosterCountLine(c.players, c.available, c.pitchers, c.limit);
    EXPECT_EQ(line.caption, c.caption);
    EXPECT_EQ(line.backColor, c.red ? kRed : kWhite) << c.caption;
    EXPECT_EQ(line.foreColor, c.red ? kWhite : kBlack) << c.caption;
  }
}

// A step stands for (step + 1) * 5 percent, multiplied by the factor passed in. Step 19 is 100%,
// and 1.2 makes it 120%. The padded club name must come out trimmed.
TEST(UsagePanelTest, PenaltyStartsAndScheduleLine) {
  records::LeagueRulesRecord rules{};
  rules.Set(lr::BatPenalties, 19, 3);
  UsagePanel p = UsagePanelLines(rules, false, 1.2, 162, "Houston        ");
  EXPECT_EQ(p.batting, "Batting penalties start at 120% of total real life (AB).");
  EXPECT_EQ(p.pitching, "No pitching usage penalties.");
  EXPECT_EQ(p.schedule, "162 scheduled games for Houston.");
  // The first flag picks batting or pitching. The result is the index of the first step with a
  // penalty set, and -1 when there is none, which the panel words as "No pitching usage
  // penalties."
  EXPECT_EQ(FirstPenaltyStep(rules, true, false), 19);
  EXPECT_EQ(FirstPenaltyStep(rules, false, false), -1);

  // Playoffs with carry-over: the playoff steps count on from the regular start.
  rules.Set(lr::UsageCarryOver, 1);
  // Each half has 40 steps, so index 43 is playoff step 3. Counting on from the regular start at
  // 19 gives 19 + 1 + 3 = 23, and (23 + 1) * 5 = 120%.
  rules.Set(lr::BatPenalties, 43, 2);  // playoff half, step 3
  // A game count of 1 already reads as no scheduled games; 162 above is printed as a number.
  p = UsagePanelLines(rules, true, 1.0, 1, "Houston");
  EXPECT_EQ(p.batting, "Batting penalties start at 120% of total real life (AB).");  // step 23
  EXPECT_EQ(p.schedule, "No scheduled games for Houston.");
  rules.Set(lr::BatPenalties, 43, 0);  // no playoff step: the regular start shows
  EXPECT_EQ(UsagePanelLines(rules, true, 1.0, 2, "X").batting,
            "Batting penalties start at 100% of total real life (AB).");
  rules.Set(lr::IpBf, 1);
  // Step 0 is the lowest start, (0 + 1) * 5 = 5%. IpBf changes the unit in the text from innings
  // to BF.
  rules.Set(lr::PitchingPenalties, 0, 1);
  EXPECT_EQ(UsagePanelLines(rules, false, 1.0, 2, "X").pitching,
            "Pitching penalties start at 5% of total real life (BF).");
}

// Month doubles as a code: 1 shows nothing, while 100 and 102 give the rest texts. The question
// mark on an injury needs a display date past the stored one, so 5/20 against 5/20 has none and
// 5/21 has it. The catcher mark is appended, which is why it keeps its leading space when alone.
TEST(RosterStatusTextTest, LaterRulesWinAndTheCatcherMarkIsAdded) {
  struct Case {
    const char* name;
    StatusInput in;
    const char* text;
  } cases[] = {
      {"nothing to show", {}, ""},
      {"unavailable", {.unavailable = true}, "N/A"},
      {"inactive", {.inactive = true}, "IA"},
      {"both", {.unavailable = true, .inactive = true}, "IA N/A"},
      {"injured, date ahead", {.injuredMonth = 5, .injuredDay = 20, .displayMonth = 5, .displayDay = 20}, "Inj-5/20"},
      {"injured, date passed", {.injuredMonth = 5, .injuredDay = 20, .displayMonth = 5, .displayDay = 21}, "Inj-5/20?"},
      {"suspended", {.injuredMonth = 6, .injuredDay = 1, .suspended = true, .displayMonth = 5}, "Sus-6/1"},
      {"injury month 1 shows nothing", {.inactive = true, .injuredMonth = 1, .injuredDay = 9}, "IA"},
      {"rest due", {.injuredMonth = 100}, "Rest?"},
      {"rest overdue", {.injuredMonth = 102}, "Rest!"},
      {"rest due and catcher", {.injuredMonth = 100, .catcherNeedsRest = true}, "Rest? c!"},
      {"catcher alone", {.catcherNeedsRest = true}, " c!"},
      {"used in the game", {.gameInProgress = true, .usedInGame = true}, "Used"},
      {"in the lineup", {.gameInProgress = true, .usedInGame = true, .inLineup = true}, "Lineup"},
      {"playing hurt", {.gameInProgress = true, .inLineup = true, .playingHurt = true}, "Weak!"},
      {"game flags without a game", {.usedInGame = true, .inLineup = true}, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RosterStatusText(c.in).text, c.text) << c.name;
  // The legend flags are separate from the text, so the grid can tell which explanations to show.
  EXPECT_TRUE(RosterStatusText({.injuredMonth = 99}).restLegend);
  EXPECT_TRUE(RosterStatusText({.catcherNeedsRest = true}).catcherLegend);
}

TEST(PrimaryPositionTest, EachModeKeepsItsOwnRule) {
  // Builds the games array indexed by position number; index 0 stays unused and positions not
  // listed have no games.
  auto games = [](std::initializer_list<std::pair<int, int>> at) {
    std::array<int, 10> g{};
    for (auto [pos, n] : at) g[static_cast<std::size_t>(pos)] = n;
    return g;
  };
  // The rules differ in whether games at position 1 count and whether real pitching is looked at
  // when no fielding games are found. With 50 games pitched and 2 at second base, Batters gives 4
  // and Status gives 1. The last fallback is DH from 1973 on and PH before.
  struct Case {
    const char* name;
    PositionRule rule;
    std::array<int, 10> games;
    int year, pitched, position;
  } cases[] = {
      {"tie keeps the lower position", PositionRule::BatLR, games({{3, 40}, {7, 40}}), 1990, 0, 3},
      {"no games from 1973: DH", PositionRule::Batters, games({}), 1973, 0, 10},
      {"no games before 1973: PH", PositionRule::Batters, games({}), 1972, 0, 11},
      {"real pitching makes a pitcher", PositionRule::Batters, games({}), 1990, 30, 1},
      {"a fielding position beats the pitcher rule", PositionRule::BatLR, games({{9, 3}}), 1990, 30, 9},
      {"batters leave pitcher games out", PositionRule::Batters, games({{1, 50}, {4, 2}}), 1990, 50, 4},
      {"status counts pitcher games", PositionRule::Status, games({{1, 50}, {4, 2}}), 1990, 50, 1},
      {"status has no pitcher step", PositionRule::Status, games({}), 1990, 30, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(PrimaryPosition(c.rule, c.games, c.year, c.pitched), c.position) << c.name;
}

TEST(DisplayGridTest, SortComparesNumbersAsNumbersAndTextAsText) {
  DisplayGrid g;
  g.columns = {{"", 0}, {"x", 100}};
  // The values separate the two kinds of comparison: as text "10" would come before "9", and "
  // .250" has to be read as a number despite its space. Blanks sort below numbers, and text above
  // them.
  for (const char* v : {"10", "9", " .250", "Inj-5/20", ""}) g.AddRow()[1] = v;
  SortRows(g, 1, kSortAscending);
  std::vector<std::string> got;
  for (const auto& r : g.rows) got.push_back(r[1]);
  EXPECT_EQ(got, (std::vector<std::string>{"", " .250", "9", "10", "Inj-5/20"}));
  SortRows(g, 1, kSortDescending);
  EXPECT_EQ(g.rows[0][1], "Inj-5/20");
  EXPECT_EQ(g.rows[1][1], "10");
  // Both calls must leave the descending order in place, so the first row is still the text one
  // afterwards.
  SortRows(g, 1, kSortNone);  // order 0 leaves the rows alone
  SortRows(g, 5, kSortAscending);  // a column past the set too
  EXPECT_EQ(g.rows[0][1], "Inj-5/20");

  g.columns = {{"", 450}, {"", 0}, {"", 1700}};
  // Scaling must keep a zero width at zero, or a hidden column would come into view.
  ScaleWidths(g, 12);
  EXPECT_EQ(g.columns[0].width, 651);
  EXPECT_EQ(g.columns[1].width, 0);
}

}  // namespace
}  // namespace halvar::rosters
