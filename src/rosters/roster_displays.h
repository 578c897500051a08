// The roster grid of the team roster window as a grid model: the display
// modes of the upper tabs, their column sets, the rows of a loaded club with
// their status texts and cells, the count line under the grid and the usage
// panel. Reads the team slots and the league tables; what a pass writes back
// is said with `BuildRosterGrid`.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "rosters/display_grid.h"
#include "rosters/roster_form_moves.h"

namespace halvar::rosters {

// --- modes -------------------------------------------------------------------

// The upper tabs in order; the index is the tab number.
inline constexpr std::array<std::string_view, 13> kRosterTabs = {
    "Batters",       "Pitchers", "Bat L/R", "Pitch L/R", " Batting Real/Rep", "Pitch Real/Rep", "Status",
    "Usage",         "Box",      "Manager", "Team",      "History",          "Notes"};
// kBattersTab and kPitchersTab are the roster form's (roster_form_moves.h).
inline constexpr int kBatLRTab = 2;
inline constexpr int kPitchLRTab = 3;
inline constexpr int kBattingRealRepTab = 4;
inline constexpr int kPitchRealRepTab = 5;
inline constexpr int kStatusTab = 6;
inline constexpr int kUsageTab = 7;
inline constexpr int kBoxTab = 8;
inline constexpr int kManagerTab = 9;
inline constexpr int kTeamTab = 10;
inline constexpr int kHistoryTab = 11;
inline constexpr int kNotesTab = 12;

// The lower tabs in order.
inline constexpr std::array<std::string_view, 8> kLowerTabs = {
    "Lineup", "Depth", "Bullpen", "Pinch Hitters", "Rotation", "Daily Starters", "Daily Lineups", "Saved Lineups"};

// The tab of a caption (compared without case), nothing for an unknown one.
std::optional<int> RosterTabOf(std::string_view caption);
// Tabs 8 to 11 show other panels: the roster grid is hidden there.
bool RosterGridShown(int tab);

// The column set of a tab (titles, widths at 8.3 points, alignments);
// `gridWidth` is the grid's width, which the "Notes" note column takes.
// `recentDates` give the titles of the "Pitchers" date columns.
std::vector<GridColumn> RosterColumns(int tab, const records::LeagueRulesRecord& rules, int gridWidth,
                                      const std::array<std::pair<int, int>, 4>& recentDates);

// --- values of a pass -----------------------------------------------------------

// The four dates before the display date, most recent first; the display date
// itself comes first when the club played on it. A date of 0/0 is April 1.
std::array<std::pair<int, int>, 4> RecentDates(int month, int day, bool playedOnDate);

// The count line under the grid and its colours.
struct CountLine {
  std::string caption;
  std::uint32_t foreColor = kBlack;
  std::uint32_t backColor = kWhite;
};
// `limit` 1 to 100 is the active-roster limit, `pitcherLimit` 1 to 100 the
// pitcher limit ("( 11)" after the roster limit, the team tab's line alone);
// anything else means none.
CountLine RosterCountLine(int players, int available, int pitchers, int limit, int pitcherLimit = 0);

// The lowest step (0..39) of a penalty table's half that holds a penalty; -1 when none.
int FirstPenaltyStep(const records::LeagueRulesRecord& rules, bool batting, bool playoffHalf);

// The three lines of the usage panel.
struct UsagePanel {
  std::string batting;
  std::string pitching;
  std::string schedule;
};
UsagePanel UsagePanelLines(const records::LeagueRulesRecord& rules, bool playoffMode, double usageScale,
                           int seasonGameCount, std::string_view city);

// --- rows ------------------------------------------------------------------------

// What a row's status text is made from.
struct StatusInput {
  bool unavailable = false;  // outside his availability window or inactive on the date
  bool inactive = false;     // off the active roster
  int injuredMonth = 0;      // 1..12 a date; 99 and up a rest code
  int injuredDay = 0;
  bool suspended = false;
  int displayMonth = 0, displayDay = 0;
  bool gameInProgress = false;
  bool usedInGame = false;
  bool inLineup = false;
  bool playingHurt = false;
  bool catcherNeedsRest = false;
};
struct StatusText {
  std::string text;
  bool restLegend = false;
  bool catcherLegend = false;
};
StatusText RosterStatusText(const StatusInput& in);

// The primary position rules (1 P .. 9 RF, 10 DH, 11 PH) from real games by
// position 1..9 (element 0 unused).
enum class PositionRule { Batters, BatLR, Status };
int PrimaryPosition(PositionRule rule, const std::array<int, 10>& games, int year, int realGamesPitched);

// The positions a batter can play with his range there, best first
// ("C-7  1B-5  LF-5  "); names only when real figures are hidden.
std::string PositionsText(const records::PlayerRecord& player, bool hideReal);

// What a roster display is asked to show: the window's choices.
struct RosterView {
  int slot = 1;  // team slot 1 or 2
  int team = 0;  // league club shown
  int tab = kBattersTab;
  int statSet = 1;  // 1 "Real Stats", 2 "Replay Stats"
  bool displayAll = false;
  int positionFilter = 0;  // 0 all, 1..9 a position
  std::string lowerTab = "Lineup";
  int depthPosition = 0;  // index of the depth position list, 0 catcher .. 7 right field
  bool onlyPosition = false;
  bool onlyStartersRotation = false;
  bool onlyStartersDaily = false;
  bool onlyRelievers = false;
  int displayMonth = 0, displayDay = 0;  // 0/0: not chosen
  int sortColumn = 0;
  int sortOrder = kSortNone;
  int gridWidth = 12000;
  double fontPoints = 8.3;
};

// One pass over the club: the grid in the tab's mode, and the figures the
// window shows around it.
struct RosterGridResult {
  bool shown = false;  // false on the tabs that hide the grid
  DisplayGrid grid;
  std::vector<int> order;  // the listed players in the order they were appended
  int statSet = 1;         // real figures hidden: the replay set
  int sortColumn = 0;      // a saved column beyond the set becomes 0
  int displayMonth = 0, displayDay = 0;  // the display date as the pass took it: outside a game 0/0 is April 1
  std::array<std::pair<int, int>, 4> recentDates{};
  std::array<std::array<int, 5>, 101> recentPitches{};  // [place][date 1..4], as the records hold them after the pass
  bool shortRestLegend = false, restLegend = false, catcherLegend = false;
  bool usagePanelShown = false;
  UsagePanel usage;
  int gamesPlayed = 0, seasonGames = 1;
  int playoffGamesPossible = 0, playoffGamesPlayed = 0;
};
// Outside a game it copies the recent dates' pitches into the club's player
// records and works out the day's status (with the display's draws); a club
// in a playoff series raises the league's playoff mark; a "Status" row lowers
// a salary past 999,999,999 in the loaded record.
RosterGridResult BuildRosterGrid(const RosterView& view);

// The count line of the club of `view` on the league date.
CountLine RosterCountOf(const RosterView& view);
// The count line of the manager and team tabs: the limits as they stand (not
// worked out for the date again); the team tab's names the pitcher limit too.
CountLine CountLineAsLimitsStand(const RosterView& view, bool pitcherLimit);

}  // namespace halvar::rosters
