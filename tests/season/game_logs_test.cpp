// A player's game logs: the games chosen from the score records and the box
// files, their order and running totals, the filters, the sort and the report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/pitch/game_setup.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/state_reset.h"
#include "records/team_record.h"
#include "season/box/box_file.h"
#include "season/box/game_logs.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace gs = records::game_score;
namespace bs = records::box_summary;
namespace bb = records::box_batting;
namespace bx = records::box_extras;
namespace bp = records::box_pitching;

constexpr int kPlayer = 3;  // of Boston (club 1), in team slot 1

struct Batting {
  int atBats = 0, runs = 0, hits = 0, rbi = 0, walks = 0, strikeouts = 0, homeRuns = 0;
};
struct Pitching {
  int outs = 0, hits = 0, runs = 0, earned = 0, walks = 0, strikeouts = 0;
};

class GameLogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
    ASSERT_TRUE(engine::LoadGameClub(1, 1));
    key_ = league::TeamLoader().GamePlayers[1][kPlayer].Get(records::player::RecordNumber);
    ASSERT_NE(key_, 0);
    scores_.resize(12);
  }

  // Game n of the scores, its box written with the player at box place
  // `place` of Boston's side (0: not in the box).
  void Game(int n, int visitor, int home, int month, int day, int ofDay, const char* kind, int place,
            Batting b = {}, Pitching p = {}, bool wonIt = false) {
    auto& r = scores_[static_cast<std::size_t>(n)];
    r.Set(gs::VisitorTeam, visitor), r.Set(gs::HomeTeam, home);
    r.Set(gs::Month, month), r.Set(gs::Day, day), r.Set(gs::GameOfDay, ofDay);
    r.Set(gs::GameKind, kind);
    r.Set(gs::ResultMark, records::schedule_game::kResultStored);
    count_ = std::max(count_, n);
    if (place < 0) return;  // a game whose box is missing
    auto box = std::make_unique<BoxState>();
    auto& s = box->BoxSummary;
    s.Set(bs::FormatMark, bs::kBlockPresent);
    s.Set(bs::VisitorTeamNumber, static_cast<std::uint8_t>(visitor));
    s.Set(bs::HomeTeamNumber, static_cast<std::uint8_t>(home));
    s.Set(bs::GameMonth, static_cast<std::uint8_t>(month)), s.Set(bs::GameDay, static_cast<std::uint8_t>(day));
    const int side = home == 1 ? 2 : 1;
    if (place > 0) {
      s.Set(bs::BoxPlayerRecordNumbers(place, side), key_);
      auto line = s.GameBatting(place, side, 2);
      line.Set(bb::AtBats, U(b.atBats)), line.Set(bb::Hits, U(b.hits)), line.Set(bb::RunsBattedIn, U(b.rbi));
      line.Set(bb::Walks, U(b.walks)), line.Set(bb::Strikeouts, U(b.strikeouts)), line.Set(bb::HomeRuns, U(b.homeRuns));
      s.GameBattingExtras(place, side).Set(bx::Runs, U(b.runs));
      if (p.outs > 0) {
        auto pitching = s.GamePitching(place, side);
        pitching.Set(bp::Games, 1), pitching.Set(bp::OutsPitched, U(p.outs));
        pitching.Set(bp::RunsAllowed, U(p.runs)), pitching.Set(bp::EarnedRuns, U(p.earned));
        auto allowed = s.GamePitchingAllowed(place, side, 1);
        allowed.Set(bb::Hits, U(p.hits)), allowed.Set(bb::Walks, U(p.walks)), allowed.Set(bb::Strikeouts, U(p.strikeouts));
      }
      if (wonIt) {
        s.Set(bs::WinningSide, U(side));
        s.Set(bs::WinningPitcher, 77);  // a roster index of another day: the record number decides
        s.Set(bs::WinnerRecordNumber, key_);
      }
    }
    ASSERT_TRUE(WriteBoxFile(LeagueGameBox(n), *box));
  }

  static std::uint8_t U(int v) { return static_cast<std::uint8_t>(v); }

  PlayerGameLogs Build(const GameLogFilter& filter = {}) {
    return BuildPlayerGameLogs(scores_, count_, 1, kPlayer, filter);
  }

  // The usual season: two April games at and against Washington, a
  // doubleheader's second game he sat out, a playoff game, other clubs' game.
  void Season() {
    Game(1, 1, 8, 4, 12, 1, "L", 2, {.atBats = 4, .runs = 1, .hits = 2, .rbi = 1, .walks = 1, .homeRuns = 1});
    Game(2, 8, 1, 4, 13, 1, "L", 5, {.atBats = 3, .strikeouts = 2},
         {.outs = 19, .hits = 5, .runs = 3, .earned = 2, .walks = 1, .strikeouts = 4}, true);
    Game(3, 8, 1, 4, 13, 2, "L", 0);
    Game(4, 1, 5, 10, 3, 1, "P", 1, {.atBats = 5, .hits = 3});
    Game(5, 2, 3, 4, 14, 1, "L", 1, {.atBats = 4, .hits = 4});
  }

  std::vector<std::string> Column(const GameLog& log, std::size_t c) {
    std::vector<std::string> cells;
    for (std::size_t r = 1; r < log.cells.size(); ++r) cells.push_back(log.cells[r][c]);
    return cells;
  }

  testing::SeasonGame season_;
  std::vector<records::GameScoreRecord> scores_;
  int count_ = 0;
  std::int16_t key_ = 0;
};

TEST_F(GameLogsTest, TheGamesHeStandsInComeInDateOrderWithRunningTotals) {
  Season();
  auto logs = Build();
  ASSERT_TRUE(logs.ok) << logs.message;
  // Newest first: the running totals of row 1 are the season's.
  EXPECT_EQ(Column(logs.batting, 0), (std::vector<std::string>{"2", "1"}));
  EXPECT_EQ(Column(logs.batting, 1), (std::vector<std::string>{"Apr 13", "Apr 12"}));
  EXPECT_EQ(Column(logs.batting, 2), (std::vector<std::string>{"WS1", "WS1"}));
  EXPECT_EQ(logs.batting.cells[1][3], "3");
  EXPECT_EQ(logs.batting.cells[1][7], "") << "no walk: the cell stays empty";
  EXPECT_EQ(logs.batting.cells[1][8], "2");
  EXPECT_EQ(logs.batting.cells[1][14], "7");
  EXPECT_EQ(logs.batting.cells[1][16], "2");
  EXPECT_EQ(logs.batting.cells[1][24], ".286");
  EXPECT_EQ(logs.batting.cells[2][24], ".500");
  EXPECT_EQ(logs.batting.cells[0][1], platform::RTrim(league::TeamLoader().GamePlayers[1][kPlayer].Get(records::player::ShortName)));

  // Oldest first, playoffs too: the playoff game is marked in the batting log only.
  GameLogFilter filter;
  filter.sortOrder = 1;
  filter.playoffs = true;
  logs = Build(filter);
  EXPECT_EQ(Column(logs.batting, 1), (std::vector<std::string>{"Apr 12", "Apr 13", "P-Oct 3"}));
  EXPECT_EQ(logs.batting.cells[3][14], "12");
  ASSERT_EQ(logs.pitching.cells.size(), 2u);
  const std::vector<std::string> pitched = {"2", "Apr 13", "WS1", " 6.1", "5", "3", "2", "1", "4", "",
                                            "6.1", "5", "3", "2", "1", "4", "2.84", "1", "0", "0"};
  EXPECT_EQ(logs.pitching.cells[1], pitched);

  // Playoffs alone.
  filter.regularSeason = false;
  EXPECT_EQ(Column(Build(filter).batting, 0), (std::vector<std::string>{"4"}));
}

TEST_F(GameLogsTest, FiltersHideGamesAndTheRunningTotalsLeaveThemOut) {
  Season();
  struct Case {
    const char* what;
    GameLogFilter filter;
    std::vector<bool> battingHidden;  // rows 1 and 2 (Apr 13, Apr 12)
    std::string seasonAtBats;         // running at-bats of row 1
  };
  GameLogFilter fromThe13th;
  fromThe13th.firstMonth = 4, fromThe13th.firstDay = 13;
  GameLogFilter fourAtBats;
  fourAtBats.atBats = "4";
  GameLogFilter halfHit;
  halfHit.hits = "0.5";
  GameLogFilter noNumber;
  noNumber.atBats = "x9";
  noNumber.hits = "-2";
  GameLogFilter backwards;
  backwards.firstMonth = 5, backwards.lastMonth = 4;
  const Case cases[] = {
      {"from Apr 13", fromThe13th, {false, false, true}, "3"},
      {"four at bats", fourAtBats, {false, true, false}, "4"},
      {"half a hit", halfHit, {false, true, false}, "4"},
      {"no number", noNumber, {false, false, false}, "7"},
      {"first date after the last", backwards, {false, true, true}, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto logs = Build(c.filter);
    ASSERT_TRUE(logs.ok);
    EXPECT_EQ(logs.batting.hidden, c.battingHidden);
    EXPECT_EQ(logs.batting.cells[1][14], c.seasonAtBats);
  }
  // The decisions count every pitching game, whatever the dates.
  const auto logs = Build(backwards);
  EXPECT_EQ(logs.pitching.hidden, (std::vector<bool>{false, true}));
  EXPECT_EQ(logs.pitching.cells[1][17], "1");
  EXPECT_EQ(logs.pitching.cells[1][16], "0.00");

  GameLogFilter innings;
  innings.innings = "6.2";
  EXPECT_EQ(Build(innings).pitching.hidden, (std::vector<bool>{false, true}));
  GameLogFilter maxHits;
  maxHits.hitsAllowed = "4";
  EXPECT_EQ(Build(maxHits).pitching.hidden, (std::vector<bool>{false, true}));
}

// The player card's page: its own titles and widths, no date range, a game
// its minimums hide still in the running totals, and the five pitching
// figures all least figures.
TEST_F(GameLogsTest, TheCardsPageCountsHiddenGamesAndTakesItsOwnTitles) {
  Season();
  auto card = [&](const GameLogFilter& f) { return BuildPlayerGameLogs(scores_, count_, 1, kPlayer, f, GameLogLayout::Card); };
  GameLogFilter fourAtBats;
  fourAtBats.atBats = "4";
  const auto logs = card(fourAtBats);
  ASSERT_TRUE(logs.ok);
  EXPECT_EQ(logs.batting.hidden, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(logs.batting.cells[1][14], "7") << "the hidden game still counts";
  struct Case {
    std::size_t column;
    const char* title;
    int width;
  };
  for (const Case& c : {Case{1, "", 1020}, Case{2, "Opp", 600}, Case{3, "Ab", 340}, Case{13, "", 600},
                        Case{18, "BB", 385}, Case{24, " Avg", 520}}) {
    if (c.column != 1) {
      EXPECT_EQ(logs.batting.cells[0][c.column], c.title) << c.column;
    }
    EXPECT_EQ(logs.batting.widths[c.column], c.width) << c.column;
  }
  for (const Case& c : {Case{5, "   R", 480}, Case{10, "    IP", 570}, Case{16, " ERA", 550}, Case{19, " Sv", 400}}) {
    EXPECT_EQ(logs.pitching.cells[0][c.column], c.title) << c.column;
    EXPECT_EQ(logs.pitching.widths[c.column], c.width) << c.column;
  }
  GameLogFilter fromThe13th;
  fromThe13th.firstMonth = 4, fromThe13th.firstDay = 13;
  EXPECT_EQ(card(fromThe13th).batting.hidden, (std::vector<bool>{false, false, false})) << "no date range";
  GameLogFilter sixHits;
  sixHits.hitsAllowed = "6";  // his one pitching game allowed 5: fewer than the least
  const auto pitching = card(sixHits);
  EXPECT_EQ(pitching.pitching.hidden, (std::vector<bool>{false, true}));
  EXPECT_EQ(pitching.pitching.cells[1][11], "5") << "counted all the same";
}

TEST_F(GameLogsTest, NoGameAMissingBoxTheSortAndTheReport) {
  Game(1, 1, 8, 4, 12, 1, "L", 0);
  Game(2, 1, 8, 4, 13, 1, "L", -1);  // its box was never written
  auto logs = Build();
  EXPECT_FALSE(logs.ok);
  EXPECT_EQ(logs.title, "No Games Played!");
  EXPECT_EQ(logs.message,
            platform::RTrim(league::TeamLoader().GamePlayers[1][kPlayer].Get(records::player::ShortName)) +
                " Has Not Played Any Games");
  EXPECT_EQ(logs.unreadBoxes, 1);
  EXPECT_FALSE(platform::FileExists(BoxFileHostPath(LeagueGameBox(2)))) << "a missing box is not made";

  // A game stored in an older box format, in a league of seasons before 2003,
  // is not read: his line there is none of the log.
  Game(1, 1, 8, 4, 12, 1, "L", 2, {.atBats = 4, .hits = 2});
  ASSERT_TRUE(Build().ok);
  scores_[1].Set(gs::ResultMark, 0);
  ASSERT_LT(league::League().teams.TeamTable[1].Get(records::team::Year), 2003);
  EXPECT_FALSE(Build().ok);

  Season();
  logs = Build();
  SortGameLog(logs.batting, 3);  // at bats, most first
  EXPECT_EQ(Column(logs.batting, 0), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(logs.batting.cells[1][14], "4") << "the running totals stay with their rows";
  SortGameLog(logs.batting, 1);  // the date does not sort
  EXPECT_EQ(Column(logs.batting, 0), (std::vector<std::string>{"1", "2"}));

  logs.batting.hidden[2] = true;
  const auto report = GameLogReport(logs.batting);
  ASSERT_EQ(report.size(), 2u) << "hidden rows are left out";
  EXPECT_EQ(report[1].substr(0, 15 + 4 + 4), std::string(9, ' ') + "Apr 12 WS1   4");
  EXPECT_EQ(report[0].size(), 15u + 4u * 22u + 6u);
  const auto pitching = GameLogReport(logs.pitching);
  ASSERT_EQ(pitching.size(), 2u);
  EXPECT_EQ(pitching[0].substr(15), " Opp    IP   H   R  ER  BB   K        IP   H   R  ER  BB   K     ERA  W  L Sv");
}

TEST_F(GameLogsTest, TheClubsPlayersStandByName) {
  const auto players = GameLogPlayers(1);
  ASSERT_GT(players.size(), 10u);
  const auto& roster = league::TeamLoader().GamePlayers[1];
  for (std::size_t i = 1; i < players.size(); ++i) {
    const auto& a = roster[static_cast<std::size_t>(players[i - 1].index)];
    const auto& b = roster[static_cast<std::size_t>(players[i].index)];
    EXPECT_LE(a.Get(records::player::LastName) + a.Get(records::player::FirstName),
              b.Get(records::player::LastName) + b.Get(records::player::FirstName));
  }
  const auto& first = roster[static_cast<std::size_t>(players[0].index)];
  EXPECT_EQ(players[0].label, platform::RTrim(first.Get(records::player::LastName)) + "," +
                                  platform::RTrim(first.Get(records::player::FirstName)));
  EXPECT_TRUE(GameLogPlayers(2).empty()) << "slot 1 holds Boston alone";
}

TEST_F(GameLogsTest, ClearingTheFilterEmptiesItsFigures) {
  GameLogFilter filter;
  filter.atBats = "3";
  filter.strikeoutsPitched = "x";
  filter.firstMonth = 5, filter.lastDay = 2;
  filter.playoffs = true;
  ClearGameLogFilter(filter, false);
  EXPECT_EQ(filter.atBats, "");
  EXPECT_EQ(filter.strikeoutsPitched, "");
  EXPECT_EQ(filter.firstMonth, 5) << "the search filter has no dates";
  ClearGameLogFilter(filter, true);
  EXPECT_EQ(filter.firstMonth, 1);
  EXPECT_EQ(filter.lastDay, 31);
  EXPECT_TRUE(filter.playoffs) << "the game kinds are not the filter's";

  // The card's filter keeps what was typed until the program starts afresh.
  GameLogSearchFilter().hits = "2";
  EXPECT_EQ(GameLogSearchFilter().hits, "2");
  platform::ResetAllState();
  EXPECT_EQ(GameLogSearchFilter().hits, "");
}

// A title's column sorts from the highest down, numbers as numbers and texts
// as texts, a cell left blank (a figure of 0 not written) below them all; the
// date and game number do not move the rows. The card's page takes the
// opponents from A to Z and the earned run average lowest first.
TEST(GameLogSortTest, EachColumnSortsInItsLayoutsDirection) {
  GameLog log;
  log.cells = {{"", "Date", "Opp", "  IP", "  ERA", "  K"},
               {"1", "Apr 12", "NYA", "9.0", "3.00", ""},
               {"2", "Apr 15", "BOS", "5.1", "7.50", "1"},
               {"3", "Apr 20", "WS1", "7.0", "1.29", "2"}};
  log.hidden = {false, false, false, false};
  const struct {
    GameLogLayout layout;
    int column;
    std::vector<std::string> games;  // the game numbers, top down
  } cases[] = {{GameLogLayout::Window, 1, {"1", "2", "3"}}, {GameLogLayout::Window, 2, {"3", "1", "2"}},
               {GameLogLayout::Window, 3, {"1", "3", "2"}}, {GameLogLayout::Window, 4, {"2", "1", "3"}},
               {GameLogLayout::Window, 5, {"3", "2", "1"}},
               {GameLogLayout::Card, 1, {"1", "2", "3"}},   {GameLogLayout::Card, 2, {"2", "1", "3"}},
               {GameLogLayout::Card, 3, {"1", "3", "2"}},   {GameLogLayout::Card, 4, {"3", "1", "2"}}};
  for (const auto& c : cases) {
    GameLog sorted = log;
    SortGameLog(sorted, c.column, c.layout);
    std::vector<std::string> games;
    for (std::size_t r = 1; r < sorted.cells.size(); ++r) games.push_back(sorted.cells[r][0]);
    EXPECT_EQ(games, c.games) << "column " << c.column << (c.layout == GameLogLayout::Card ? " on the card" : "");
  }
}

// The card counts a game of the day other than 1 or 2 as the day's first (the
// window keeps it as stored), and a player listed twice on his side shows the
// line of his last place.
TEST_F(GameLogsTest, TheCardTakesAnOddGameOfTheDayAsTheFirstAndHisLastLine) {
  Game(1, 1, 8, 4, 12, 2, "L", 2, {.atBats = 4});
  Game(2, 1, 8, 4, 12, 3, "L", 3, {.atBats = 2});
  BoxState box;
  ASSERT_EQ(ReadBoxFile(LeagueGameBox(1), box).fault, BoxFileFault::None);
  box.BoxSummary.Set(bs::BoxPlayerRecordNumbers(7, 1), key_);
  box.BoxSummary.GameBatting(7, 1, 2).Set(bb::AtBats, U(1));
  ASSERT_TRUE(WriteBoxFile(LeagueGameBox(1), box));
  const auto card = BuildPlayerGameLogs(scores_, count_, 1, kPlayer, {}, GameLogLayout::Card);
  ASSERT_TRUE(card.ok);
  EXPECT_EQ(Column(card.batting, 0), (std::vector<std::string>{"1", "2"})) << "newest first: the second game, then the first";
  EXPECT_EQ(Column(card.batting, 3), (std::vector<std::string>{"1", "2"})) << "game 1 shows his line at place 7";
  EXPECT_EQ(Column(Build().batting, 0), (std::vector<std::string>{"2", "1"})) << "the window sorts game 3 of the day last";
}

}  // namespace
}  // namespace halvar::season
