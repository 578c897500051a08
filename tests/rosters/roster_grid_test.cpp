// The roster grid over a real club: the 2019 Houston club of the bundled
// American League loaded into team slot 1.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
#include "records/playoff_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "rosters/roster_displays.h"
#include "rosters/roster_view.h"
#include "support/game_fixture.h"

namespace halvar::rosters {
namespace {

namespace pl = records::player;
constexpr int kHouston = 21;

class RosterGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season.Installed());
    ASSERT_TRUE(season.LoadClub(1, kHouston));
    view.slot = 1;
    view.team = kHouston;
    view.displayMonth = 4;
    view.displayDay = 12;
  }
  records::PlayerRecord& Player(int place) { return league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(place)]; }
  // The first roster place whose player passes `test`.
  template <class Test>
  int FirstPlace(Test test) {
    for (int place = 1; place <= 100; ++place)
      if (Player(place).Get(pl::TeamNumber) == kHouston && Player(place).Get(pl::RecordNumber) != 0 && test(Player(place)))
        return place;
    return 0;
  }
  static const std::vector<std::string>* RowOf(const RosterGridResult& r, int place) {
    for (const auto& row : r.grid.rows)
      if (row[0] == std::to_string(place)) return &row;
    return nullptr;
  }

  testing::SeasonGame season{"2019", "AL"};
  RosterView view;
};

// Once the grid has set the day's recent pitches, another look at any tab
// changes no record.
TEST_F(RosterGridTest, EveryTabFillsRowsOfItsColumnSetAndWritesNothing) {
  view.tab = kPitchersTab;
  BuildRosterGrid(view);
  std::vector<unsigned char> before(sizeof(records::PlayerRecord) * 101);
  std::memcpy(before.data(), &Player(0), before.size());
  const auto extraBefore = league::TeamLoader().GamePlayers2[1];
  for (int tab = 0; tab < static_cast<int>(kRosterTabs.size()); ++tab) {
    SCOPED_TRACE(std::string(kRosterTabs[static_cast<std::size_t>(tab)]));
    view.tab = tab;
    const RosterGridResult r = BuildRosterGrid(view);
    EXPECT_EQ(r.shown, RosterGridShown(tab));
    if (!r.shown) {
      EXPECT_EQ(r.grid.RowCount(), 0);
      continue;
    }
    EXPECT_GT(r.grid.RowCount(), 10);
    EXPECT_EQ(r.order.size(), static_cast<std::size_t>(r.grid.RowCount()));
    for (const auto& row : r.grid.rows) {
      ASSERT_EQ(row.size(), r.grid.columns.size());
      const int place = std::stoi(row[0]);
      EXPECT_EQ(row[2], platform::Trim(Player(place).Get(pl::LastName)) + ", " +
                            platform::Trim(Player(place).Get(pl::FirstName)));
    }
  }
  EXPECT_EQ(std::memcmp(before.data(), &Player(0), before.size()), 0) << "a display changed a player record";
  EXPECT_TRUE(league::TeamLoader().GamePlayers2[1] == extraBefore) << "a display changed an extra record";
}

TEST_F(RosterGridTest, BattersShowTheirLinesAndSortByTheSavedColumn) {
  view.tab = kBattersTab;
  view.sortColumn = 8;  // home runs
  view.sortOrder = kSortDescending;
  const RosterGridResult r = BuildRosterGrid(view);
  ASSERT_GT(r.grid.RowCount(), 1);
  for (int i = 1; i < r.grid.RowCount(); ++i)
    EXPECT_GE(std::stoi(r.grid.Cell(i - 1, 8)), std::stoi(r.grid.Cell(i, 8)));
  // The leader's cells: an average like ".296", a position, a hand.
  EXPECT_EQ(r.grid.Cell(0, 5).size(), 4u);
  EXPECT_EQ(r.grid.Cell(0, 5)[0], '.');
  EXPECT_FALSE(r.grid.Cell(0, 3).empty());
  // The bound places keep the walk's order; the rows do not.
  EXPECT_TRUE(std::is_sorted(r.order.begin(), r.order.end()));

  // A saved column past the set falls back to the hidden place column.
  view.tab = kPitchLRTab;
  view.sortColumn = 20;
  view.sortOrder = kSortAscending;
  const RosterGridResult lr = BuildRosterGrid(view);
  EXPECT_EQ(lr.sortColumn, 0);
  for (int i = 1; i < lr.grid.RowCount(); ++i) EXPECT_LT(std::stoi(lr.grid.Cell(i - 1, 0)), std::stoi(lr.grid.Cell(i, 0)));
}

// Outside a game the grid's date gives the four recent dates: their pitches
// go into the records, and the day's status worked out on them gives each
// pitcher his count for the day (a pitcher with no replay game at least 20),
// not the 0 of a load outside a game.
TEST_F(RosterGridTest, PitchersShowRecentPitchCountsAndTheDaysCount) {
  const int pitcher = FirstPlace([](const records::PlayerRecord& p) { return p.Get(pl::DisplayWithPitchers) != 0; });
  ASSERT_GT(pitcher, 0);
  auto& counts = league::TeamLoader().PitchCountRecords[1][static_cast<std::size_t>(pitcher)];
  counts.Set(records::pitch_count::PitchesByDate(4, 10), 97);
  view.tab = kPitchersTab;
  const RosterGridResult r = BuildRosterGrid(view);
  EXPECT_EQ(r.grid.columns[16].title, "EPC");
  EXPECT_EQ(r.grid.columns[18].title, "4/10");
  const auto* row = RowOf(r, pitcher);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ((*row)[18], "97");
  EXPECT_EQ(Player(pitcher).Get(pl::RecentPitches, 2), 97);
  EXPECT_EQ(league::DailyStatus().RecentPitchMonth[2], 4);
  EXPECT_EQ(league::DailyStatus().RecentPitchDay[2], 10);
  int counted = 0;
  for (const auto& cells : r.grid.rows) {
    const int place = std::stoi(cells[0]);
    if (Player(place).Pitching(1).Get(records::pitching_line::Games) == 0) continue;
    ++counted;
    EXPECT_GE(std::atoi(cells[16].c_str()), 20) << cells[2];
  }
  EXPECT_GT(counted, 5);
}

// A display date not chosen is April 1 outside a game, which also dates an
// injury's return; during a game the date columns and their counts are those
// the game's load left, not worked out again.
TEST_F(RosterGridTest, TheRecentDatesOfADateNotChosenAndOfAGame) {
  const int pitcher = FirstPlace([](const records::PlayerRecord& p) { return p.Get(pl::DisplayWithPitchers) != 0; });
  ASSERT_GT(pitcher, 0);
  Player(pitcher).Set(pl::InjuredUntilMonth, 3);
  Player(pitcher).Set(pl::InjuredUntilDay, 20);
  view.tab = kPitchersTab;
  view.displayAll = true;
  view.displayMonth = view.displayDay = 0;
  const RosterGridResult unset = BuildRosterGrid(view);
  EXPECT_EQ(unset.displayMonth, 4);
  EXPECT_EQ(unset.displayDay, 1);
  EXPECT_EQ(unset.grid.columns[17].title, "3/31");
  EXPECT_EQ(unset.grid.columns[20].title, "3/28");
  ASSERT_NE(RowOf(unset, pitcher), nullptr);
  EXPECT_EQ((*RowOf(unset, pitcher))[1], "Inj-3/20?");

  auto& daily = league::DailyStatus();
  const auto months = daily.RecentPitchMonth, days = daily.RecentPitchDay;
  for (std::size_t k = 1; k <= 4; ++k) {
    daily.RecentPitchMonth[k] = 6;
    daily.RecentPitchDay[k] = static_cast<int>(20 - k);
    Player(pitcher).Set(pl::RecentPitches, k, static_cast<std::uint8_t>(10 * k));
  }
  league::Game().GameInProgress = true;
  view.displayMonth = 4;
  view.displayDay = 12;
  const RosterGridResult playing = BuildRosterGrid(view);
  league::Game().GameInProgress = false;
  daily.RecentPitchMonth = months;
  daily.RecentPitchDay = days;
  EXPECT_EQ(playing.displayMonth, 4);
  EXPECT_EQ(playing.grid.columns[17].title, "6/19");
  EXPECT_EQ(playing.grid.columns[20].title, "6/16");
  const auto* row = RowOf(playing, pitcher);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ((*row)[17], "10");
  EXPECT_EQ((*row)[20], "40");
  EXPECT_EQ(Player(pitcher).Get(pl::RecentPitches, 4), 40);
}

// The batters' mark chooses the rows of the tabs whose caption names them as
// it stands; " Batting Real/Rep" (with its leading blank) lists pitchers too.
TEST_F(RosterGridTest, TheBattersMarkChoosesTheRowsOfTheBatterTabsButRealVersusReplay) {
  const int pitcher = FirstPlace([](const records::PlayerRecord& p) {
    return p.Get(pl::DisplayWithBatters) == 0 && p.Pitching(1).Get(records::pitching_line::BattersFaced) > 0;
  });
  ASSERT_GT(pitcher, 0);
  view.displayAll = true;
  const struct {
    int tab;
    bool listed;
  } cases[] = {{kBattersTab, false}, {kBatLRTab, false}, {kBattingRealRepTab, true}};
  for (const auto& c : cases) {
    view.tab = c.tab;
    EXPECT_EQ(RowOf(BuildRosterGrid(view), pitcher) != nullptr, c.listed) << c.tab;
  }
}

// The batter modes list only players marked for them: a position player who
// faced a few batters, with his mark cleared, is left out there.
TEST_F(RosterGridTest, BatterModesFollowTheBattersMarkAlone) {
  namespace bl = records::batting_line;
  namespace pt = records::pitching_line;
  const int place = FirstPlace([](const records::PlayerRecord& p) {
    return p.Get(pl::DisplayWithBatters) != 0 && p.BattingBothHands(1, bl::AtBats) >= 100;
  });
  ASSERT_GT(place, 0);
  Player(place).Pitching(1).Set(pt::BattersFaced, std::int16_t{5});
  view.displayAll = true;
  for (int tab : {kBattersTab, kBatLRTab}) {
    view.tab = tab;
    EXPECT_NE(RowOf(BuildRosterGrid(view), place), nullptr) << tab;
    Player(place).Set(pl::DisplayWithBatters, std::uint8_t{0});
    EXPECT_EQ(RowOf(BuildRosterGrid(view), place), nullptr) << tab;
    Player(place).Set(pl::DisplayWithBatters, std::uint8_t{1});
  }
}

TEST_F(RosterGridTest, InactivePlayersNeedDisplayAllAndShowIA) {
  const int place = FirstPlace([](const records::PlayerRecord& p) { return p.Get(pl::DisplayWithBatters) != 0; });
  ASSERT_GT(place, 0);
  Player(place).Set(pl::Inactive, 1);
  view.tab = kStatusTab;
  EXPECT_EQ(RowOf(BuildRosterGrid(view), place), nullptr);
  view.displayAll = true;
  const RosterGridResult r = BuildRosterGrid(view);
  const auto* row = RowOf(r, place);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ((*row)[1], "IA");
}

TEST_F(RosterGridTest, StatusCellsNameTheRestDayAndTheInjury) {
  const int place = FirstPlace([](const records::PlayerRecord& p) { return p.Get(pl::DisplayWithBatters) != 0; });
  ASSERT_GT(place, 0);
  view.tab = kStatusTab;
  struct Case {
    int month, day;
    const char* status;
    const char* injury;
  } cases[] = {{0, 0, "", "No"}, {100, 0, "Rest?", "Rest?"}, {102, 0, "Rest!", "Rest?"},
                 {103, 0, "Rest!", "Rest!"}, {6, 12, "Inj-6/12", "Jun 12"}};
  for (const Case& c : cases) {
    Player(place).Set(pl::InjuredUntilMonth, c.month);
    Player(place).Set(pl::InjuredUntilDay, c.day);
    const RosterGridResult r = BuildRosterGrid(view);
    const auto* row = RowOf(r, place);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)[1], c.status) << c.month;
    EXPECT_EQ((*row)[9], c.injury) << c.month;
  }
  // A named injury follows its date, with no blank before the bracket.
  auto& names = league::League().names.InjuryNames;
  const std::string kept = names[7];
  names[7] = "hamstring";
  league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(place)].Set(records::player_extra::InjuryStatus, 7);
  const RosterGridResult named = BuildRosterGrid(view);
  ASSERT_NE(RowOf(named, place), nullptr);
  EXPECT_EQ((*RowOf(named, place))[9], "Jun 12(hamstring)");
  names[7] = kept;
}

TEST_F(RosterGridTest, AStatusRowLowersASalaryPastTheCapInTheLoadedRecord) {
  const int place = FirstPlace([](const records::PlayerRecord& p) { return p.Get(pl::DisplayWithBatters) != 0; });
  ASSERT_GT(place, 0);
  auto& extra = league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(place)];
  league::League().rules.LeagueRules.Set(records::league_rules::SalaryValue, 1);
  view.tab = kStatusTab;
  for (int hide : {1, 0}) {
    league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, hide);
    extra.Set(records::player_extra::Salary, std::int32_t{1'500'000'000});
    const RosterGridResult r = BuildRosterGrid(view);
    ASSERT_NE(RowOf(r, place), nullptr);
    EXPECT_EQ(extra.Get(records::player_extra::Salary), 999'999'999) << hide;
    EXPECT_EQ((*RowOf(r, place))[13], hide ? "" : "999,999,999");
  }
}

TEST_F(RosterGridTest, HiddenRealFiguresListNobodyInTheSideBySideModes) {
  league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, 1);
  view.statSet = 1;
  for (int tab : {kBattingRealRepTab, kPitchRealRepTab, kUsageTab}) {
    view.tab = tab;
    EXPECT_EQ(BuildRosterGrid(view).grid.RowCount(), 0) << tab;
  }
  view.tab = kBattersTab;
  const RosterGridResult r = BuildRosterGrid(view);
  EXPECT_EQ(r.statSet, 2);
  ASSERT_GT(r.grid.RowCount(), 0);
  EXPECT_TRUE(r.grid.Cell(0, 15).empty());  // the base-running rating is a real-life figure
}

TEST_F(RosterGridTest, CountLineOfTheClub) {
  const CountLine line = RosterCountOf(view);
  EXPECT_NE(line.caption.find(" players,  "), std::string::npos) << line.caption;
  EXPECT_NE(line.caption.find(" pitchers)"), std::string::npos) << line.caption;
}

TEST_F(RosterGridTest, PitchCountCellMarksShortRest) {
  const int pitcher = FirstPlace([](const records::PlayerRecord& p) { return p.Get(pl::DisplayWithPitchers) != 0; });
  ASSERT_GT(pitcher, 0);
  namespace lr = records::league_rules;
  struct Case {
    int shown, epc, shortRest;
    const char* cell;
    bool legend;
  } cases[] = {{0, 85, 1, "", false}, {0, 0, 0, "0", false}, {1, 85, 0, "85", false}, {1, 85, 1, "85-s", true}};
  view.tab = kPitchersTab;
  // In a game the grid shows the counts the game set.
  league::Game().GameInProgress = true;
  for (const Case& c : cases) {
    league::League().rules.LeagueRules.Set(lr::DisplayPitchCounts, static_cast<std::uint8_t>(c.shown));
    league::DailyStatus().PermanentEPC[1][static_cast<std::size_t>(pitcher)] = c.epc;
    league::DailyStatus().ShortRest[1][static_cast<std::size_t>(pitcher)] = c.shortRest;
    const RosterGridResult r = BuildRosterGrid(view);
    const auto* row = RowOf(r, pitcher);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)[16], c.cell) << c.shown << " " << c.epc << " " << c.shortRest;
    EXPECT_EQ(r.shortRestLegend, c.legend) << c.cell;
  }
}

TEST_F(RosterGridTest, StatusRateIsTheValueRatingOnATenPointScale) {
  const int place = FirstPlace([](const records::PlayerRecord& p) { return p.Get(pl::DisplayWithBatters) != 0; });
  ASSERT_GT(place, 0);
  view.tab = kStatusTab;
  auto& ratings = league::League().teams.RosterValueRatings[1];
  for (const auto& [rating, text] : {std::pair{73, "7.3"}, std::pair{0, "0.0"}, std::pair{100, "10.0"}}) {
    ratings[static_cast<std::size_t>(place)] = rating;
    const RosterGridResult r = BuildRosterGrid(view);
    const auto* row = RowOf(r, place);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)[15], text);
  }
  league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, 1);
  const RosterGridResult hidden = BuildRosterGrid(view);
  const auto* row = RowOf(hidden, place);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE((*row)[15].empty());
}

TEST_F(RosterGridTest, UsagePanelScalesThePenaltyStartByTheClubsSeason) {
  namespace lr = records::league_rules;
  auto& rules = league::League().rules.LeagueRules;
  for (std::size_t i = 0; i < 40; ++i) rules.Set(lr::BatPenalties, i, std::uint8_t{0});
  rules.Set(lr::BatPenalties, 19, std::uint8_t{3});
  rules.Set(lr::AbPa, std::uint8_t{0});
  view.tab = kUsageTab;
  for (const auto& [scale, percent] : {std::pair{1.0, "100"}, std::pair{1.2, "120"}}) {
    league::League().teams.TeamSeasonFactor[kHouston] = scale;
    const RosterGridResult r = BuildRosterGrid(view);
    ASSERT_TRUE(r.usagePanelShown);
    EXPECT_EQ(r.usage.batting, std::string("Batting penalties start at ") + percent + "% of total real life (AB).");
  }
}

// Once the league's playoffs are under way (the scores' load marks it) the
// usage lines read the playoff half of the penalty tables, for a club in no
// series too; a club in a series of the first four brackets marks it itself.
TEST_F(RosterGridTest, TheUsagePanelReadsThePlayoffHalfOnceThePlayoffsAreUnderWay) {
  namespace lr = records::league_rules;
  namespace po = records::playoff;
  auto& rules = league::League().rules.LeagueRules;
  for (std::size_t i = 0; i < 80; ++i) rules.Set(lr::BatPenalties, i, std::uint8_t{0});
  rules.Set(lr::BatPenalties, 19, std::uint8_t{3});
  rules.Set(lr::BatPenalties, 40 + 9, std::uint8_t{3});
  rules.Set(lr::UsageCarryOver, std::uint8_t{0});
  rules.Set(lr::AbPa, std::uint8_t{0});
  league::League().teams.TeamSeasonFactor[kHouston] = 1.0;
  view.tab = kUsageTab;
  auto& mode = league::League().schedule.PlayoffMode;
  mode = false;
  EXPECT_EQ(BuildRosterGrid(view).usage.batting, "Batting penalties start at 100% of total real life (AB).");
  mode = true;
  EXPECT_EQ(BuildRosterGrid(view).usage.batting, "Batting penalties start at 50% of total real life (AB).");
  mode = false;
  auto& bracket = league::League().playoffs.PlayoffTable[2];
  bracket.Set(po::FirstEntrants, 1, std::int16_t{kHouston});
  EXPECT_EQ(BuildRosterGrid(view).usage.batting, "Batting penalties start at 50% of total real life (AB).");
  bracket.Set(po::FirstEntrants, 1, std::int16_t{0});
  EXPECT_TRUE(mode) << "kept once raised";
  EXPECT_EQ(BuildRosterGrid(view).usage.batting, "Batting penalties start at 50% of total real life (AB).");
  mode = false;
}

// "Usage!" marks a batter past the penalty limit, unless his real-life use
// is above the league's exemption.
TEST_F(RosterGridTest, UsageWarningHoldsBelowTheExemptionOnly) {
  namespace lr = records::league_rules;
  namespace bl = records::batting_line;
  auto& rules = league::League().rules.LeagueRules;
  for (std::size_t i = 0; i < 40; ++i) rules.Set(lr::BatPenalties, i, std::uint8_t{0});
  rules.Set(lr::BatPenalties, 0, std::uint8_t{3});  // a penalty from 5 per cent of real-life use
  rules.Set(lr::AbPa, std::uint8_t{0});
  league::League().teams.TeamSeasonFactor[kHouston] = 1.0;
  const int place = FirstPlace([](const records::PlayerRecord& p) {
    return p.Get(pl::DisplayWithBatters) != 0 && p.BattingBothHands(1, bl::AtBats) >= 100;
  });
  ASSERT_GT(place, 0);
  Player(place).Set(pl::InjuredUntilMonth, std::uint8_t{0});
  Player(place).Set(pl::Inactive, std::uint8_t{0});
  league::TeamLoader().UnavailableToday[1][static_cast<std::size_t>(place)] = 0;
  Player(place).Batting(2).Set(bl::AtBats, std::int16_t{400});
  Player(place).Batting(5).Set(bl::AtBats, std::int16_t{400});
  view.tab = kBattersTab;
  const int realUse = Player(place).BattingBothHands(1, bl::AtBats);
  for (const auto& [exemption, warned] : {std::pair{0, true}, std::pair{realUse + 1, true}, std::pair{realUse - 1, false}}) {
    SCOPED_TRACE(exemption);
    rules.Set(lr::UsageExceptionAb, static_cast<std::int16_t>(exemption));
    const RosterGridResult r = BuildRosterGrid(view);
    const auto* row = RowOf(r, place);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ((*row)[1] == "Usage!", warned) << (*row)[1];
    // The usage tab counts him past the start, or exempt; its status warning
    // comes from the count alone, so the exempt batter carries it there too.
    view.tab = kUsageTab;
    const RosterGridResult usage = BuildRosterGrid(view);
    const auto* line = RowOf(usage, place);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ((*line)[9], warned ? "   Pen!" : "    N/A");
    EXPECT_EQ((*line)[1], "Usage!");
    view.tab = kBattersTab;
  }
  rules.Set(lr::UsageExceptionAb, std::int16_t{0});
}

}  // namespace
}  // namespace halvar::rosters

namespace halvar::rosters {
namespace {

// A linked game before its first pitch keeps the card shut once the side's nine slots are placed.
TEST(RosterCardHold, OnlyALinkedGameWaitingWithNinePlacedSlots) {
  auto& game = engine::TheGame();
  const auto saved = game;
  const bool savedInProgress = league::Game().GameInProgress;
  struct Case {
    int localSide;
    bool inProgress, underway, holeInSlot4, held;
  };
  for (const Case c : {Case{1, true, false, false, true}, Case{1, true, false, true, false},
                       Case{1, true, true, false, false}, Case{0, true, false, false, false},
                       Case{1, false, false, false, false}}) {
    game.LocalSide = c.localSide;
    game.GameUnderway = c.underway;
    league::Game().GameInProgress = c.inProgress;
    for (int k = 1; k <= 9; ++k) game.SlotPositions[1][static_cast<std::size_t>(k)] = k;
    if (c.holeInSlot4) game.SlotPositions[1][4] = 0;
    EXPECT_EQ(CardHeldBeforeLinkedPlay(1), c.held) << c.localSide << c.inProgress << c.underway << c.holeInSlot4;
  }
  game = saved;
  league::Game().GameInProgress = savedInProgress;
}

}  // namespace
}  // namespace halvar::rosters
