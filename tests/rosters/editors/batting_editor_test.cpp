// The batting editor: what a typed total does to the two stored lines, the
// shares by hand and playing time, refusals, and a save committed as one
// write of the club (cut off at any write, the files stay as they were).
#include "rosters/editors/batting_editor.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/posting_journal.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "rosters/editors/editor_save.h"
#include "rosters/transactions/club_commit.h"
#include "support/fixture_league.h"

namespace halvar::rosters::editors {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
using records::PlayerRecord;

// Column numbers of the editor's grid, where column 0 holds the player's name.
constexpr int kAtBats = 2, kHits = 3, kHomeRuns = 6, kIntentional = 10, kGames = 1;

PlayerRecord Batter(const char* bats, int realAtBats, int realGames) {
  PlayerRecord p;
  p.Set(player::FirstName, "Ed");
  p.Set(player::LastName, "Ruiz");
  p.Set(player::ShortName, "Ruiz");
  p.Set(player::Bats, bats);
  p.RealBattingTotals().Set(bl::AtBats, realAtBats);
  p.BattingExtra(1).Set(be::Games, realGames);
  p.Batting(1).Set(bl::AtBats, 100);
  p.Batting(4).Set(bl::AtBats, 200);
  return p;
}

// Types one cell in the first row and saves. The same record is both shown and written, so p holds
// the result afterwards.
SaveOutcome TypeAndSave(PlayerRecord& p, int set, int column, const std::string& text) {
  PlayerRecord* players[] = {&p};
  const PlayerRecord* shown[] = {&p};
  EditorGrid g = ShowBatting(shown, set);
  g.Type(0, column, text);
  return SaveBatting(g, players, set);
}

TEST(BattingEditor, SharesByHandAndAtBatsPerGame) {
  struct Case {
    const char* name;
    const char* bats;
    int atBats, games;
    double atBatShare, hitShare;
  };
  // The shares are the part credited against left-handers. The r in the names fits at bats over
  // games plus one: 375 / 150 is 2.5 and 500 / 151 is 3.31.
  const Case cases[] = {
      {"right-hander, 500 in 150 (r 3.31)", "R", 500, 150, 0.31, 0.323},
      {"right-hander, 375 in 149 (r 2.5)", "R", 375, 149, 0.32, 0.338},
      {"left-hander below 2 a game", "L", 100, 80, 0.22, 0.202},
      {"left-hander, regular", "L", 600, 150, 0.245, 0.232},
      {"switch hitter, any", "S", 100, 80, 0.26, 0.264},
  };
  for (const Case& c : cases) {
    const SplitShares s = BattingShares(Batter(c.bats, c.atBats, c.games));
    EXPECT_NEAR(s.atBats, c.atBatShare, 1e-12) << c.name;
    EXPECT_NEAR(s.hits, c.hitShare, 1e-12) << c.name;
  }
}

TEST(BattingEditor, TypedTotalsSplitBetweenTheTwoLines) {
  struct Case {
    const char* name;
    const char* bats;
    int realAtBats, realGames;
    int column;
    const char* typed;
    int left, right, real;  // at bats after the save
  };
  // A right-hander with 500 at bats in 150 games has a share of 0.31, so 400 typed gives 124 on
  // the left line and the remaining 276 on the right. The first case is split at the stored rate
  // of 2.5 a game, not at the rate the typed 500 would give. A typed 300 equals 100 + 200, so no
  // split is made.
  const Case cases[] = {
      {"500 at bats of a left-hander at 2.5 a game", "L", 375, 149, kAtBats, "500", 115, 385, 500},
      {"400 at bats of a right-hander", "R", 500, 150, kAtBats, "400", 124, 276, 400},
      {"a total the lines hold already keeps their split", "R", 500, 150, kAtBats, "300", 100, 200, 300},
      {"a number with letters after it", "R", 500, 150, kAtBats, "400abc", 124, 276, 400},
      {"letters only save as 0", "R", 500, 150, kAtBats, "abc", 0, 0, 0},
      {"a half rounds to even", "R", 500, 150, kAtBats, "400.5", 124, 276, 400},
  };
  for (const Case& c : cases) {
    PlayerRecord p = Batter(c.bats, c.realAtBats, c.realGames);
    ASSERT_TRUE(TypeAndSave(p, 1, c.column, c.typed).saved) << c.name;
    EXPECT_EQ(p.Batting(1).Get(bl::AtBats), c.left) << c.name;
    EXPECT_EQ(p.Batting(4).Get(bl::AtBats), c.right) << c.name;
    EXPECT_EQ(p.RealBattingTotals().Get(bl::AtBats), c.real) << c.name;
  }
}

TEST(BattingEditor, NoAtBatsAgainstLeftHandersPutsHitShareTotalsOnTheRightLine) {
  PlayerRecord p = Batter("R", 200, 150);  // the real total the lines hold: they are kept
  // The at bats are now 0 + 200, which equals the real total, so they are not split again. With no
  // at bats on the left line it can hold no hits, so all 90 go to the right one.
  p.Batting(1).Set(bl::AtBats, 0);
  ASSERT_TRUE(TypeAndSave(p, 1, kHits, "90").saved);
  EXPECT_EQ(p.Batting(4).Get(bl::AtBats), 200);
  EXPECT_EQ(p.Batting(1).Get(bl::Hits), 0);
  EXPECT_EQ(p.Batting(4).Get(bl::Hits), 90);
}

// Every cell is written, changed or not: the real totals are written again
// from the grid and a statistic whose lines miss its real total is split anew.
TEST(BattingEditor, ASaveOfUntouchedCellsSplitsTheLinesThatMissTheRealTotal) {
  PlayerRecord p = Batter("R", 300, 150);
  p.RealBattingTotals().Set(bl::Hits, 150);
  // The lines hold 10 + 20 = 30 hits against a real total of 150, so they are remade, while the at
  // bats, 100 + 200, match their 300 and stay.
  p.Batting(1).Set(bl::Hits, 10);
  p.Batting(4).Set(bl::Hits, 20);
  p.Batting(1).Set(bl::Walks, -3);  // shown empty, so written as 0
  PlayerRecord* players[] = {&p};
  const PlayerRecord* shown[] = {&p};
  const EditorGrid g = ShowBatting(shown, 1);
  ASSERT_TRUE(SaveBatting(g, players, 1).saved);
  EXPECT_EQ(p.RealBattingTotals().Get(bl::Hits), 150);
  EXPECT_EQ(p.Batting(1).Get(bl::Hits) + p.Batting(4).Get(bl::Hits), 150);
  EXPECT_EQ(p.Batting(1).Get(bl::AtBats), 100) << "the at bats the lines hold are kept";
  EXPECT_EQ(p.Batting(1).Get(bl::Walks), 0);
  EXPECT_EQ(p.Batting(4).Get(bl::Walks), 0);
}

// A value past its column is passed over without a word, its fields kept;
// the rest of the grid is saved.
TEST(BattingEditor, AValuePastItsColumnIsPassedOverAndTheRestSaved) {
  struct Case {
    int column;
    const char* typed;
    bool written;
  };
  const Case cases[] = {
      {kIntentional, "250", true}, {kIntentional, "251", false}, {kIntentional, "255", false},
      {kGames, "255", false},      {kAtBats, "1000", false},     {kAtBats, "-1", false},
  };
  for (const Case& c : cases) {
    // The first row gets a good value and the second the one under test, so a refusal in one row
    // must not stop the other from being saved.
    PlayerRecord first = Batter("L", 400, 120), second = Batter("R", 500, 150);
    const PlayerRecord secondBefore = second;
    PlayerRecord* players[] = {&first, &second};
    const PlayerRecord* shown[] = {&first, &second};
    EditorGrid g = ShowBatting(shown, 2);
    g.Type(0, kHomeRuns, "12");
    g.Type(1, c.column, c.typed);
    const SaveOutcome out = SaveBatting(g, players, 2);
    EXPECT_TRUE(out.saved) << c.typed;
    EXPECT_EQ(out.message, "");
    EXPECT_EQ(first.Batting(2).Get(bl::HomeRuns) + first.Batting(5).Get(bl::HomeRuns), 12) << c.typed;
    if (!c.written) {
      // The whole record can be compared because the second batter's replay fields are zero:
      // writing his empty cells as 0 changes no byte, and a save of set 2 leaves the real totals
      // alone.
      EXPECT_EQ(second.bytes, secondBefore.bytes) << c.typed;
    } else {
      EXPECT_EQ(second.Batting(2).Get(bl::IntentionalWalks) + second.Batting(5).Get(bl::IntentionalWalks), 250);
    }
  }
}

TEST(BattingEditor, ReplayTotalsAreWorkedWideAndClearSavesZeros) {
  PlayerRecord p = Batter("R", 500, 150);
  // 200 + 100 must be shown as 300; a sum kept in one byte would wrap to 44.
  p.Batting(2).Set(bl::HomeRuns, 200);
  p.Batting(5).Set(bl::HomeRuns, 100);
  p.BattingExtra(2).Set(be::Games, 40);
  const PlayerRecord* shown[] = {&p};
  EditorGrid g = ShowBatting(shown, 2);
  EXPECT_EQ(g.Cell(0, kHomeRuns), "300");
  EXPECT_EQ(g.Cell(0, 0), "Ruiz");
  EXPECT_EQ(g.Cell(0, kHits), "") << "a zero shows empty";
  // Columns 1 to 17 are the data columns; the name in column 0 stays. The emptied cells are then
  // saved as zeros.
  g.Clear(1, 17);
  PlayerRecord* players[] = {&p};
  ASSERT_TRUE(SaveBatting(g, players, 2).saved);
  EXPECT_EQ(p.Batting(2).Get(bl::HomeRuns), 0);
  EXPECT_EQ(p.Batting(5).Get(bl::HomeRuns), 0);
  EXPECT_EQ(p.BattingExtra(2).Get(be::Games), 0);
}

TEST(EditorGrid, EnterMovesRightAndWrapsToTheWrapColumn) {
  struct Case {
    int row, column, wrap;
    std::pair<int, int> next;
  };
  const Case cases[] = {
      {0, 3, 1, {0, 4}},    // mid-row: one right
      {0, 17, 1, {1, 1}},   // last column: the next row's first data column
      {2, 17, 1, {2, 1}},   // last row: the same row
      {1, 22, 12, {2, 12}}, // the versus editors wrap to 12
  };
  // The grid has three rows. Its width is 23 columns for the cases wrapping to 12 and 18 for the
  // others, so the last columns are 22 and 17.
  for (const Case& c : cases) EXPECT_EQ(NextCell(c.row, c.column, 3, c.wrap == 12 ? 23 : 18, c.wrap), c.next);
}

// A save of the club through the league's journal: at every write cut off,
// the player file is as before or as after, never between.
TEST(BattingEditorSave, CutOffAtAnyWriteLeavesTheFilesBeforeOrAfter) {
  // Joins the contents of six files of the league into one string, so a single comparison notices
  // a change in any of them.
  auto files = [] {
    std::string all;
    for (std::string_view word : {records::team::kFileName, player::kFileName, records::player_extra::kFileName,
                                  records::playoff_stats::kFileName, records::pitch_count::kFileName,
                                  records::manager::kFileName})
      all += testing::FixtureLeague::Contents(word) + "|";
    return all;
  };
  const std::vector<int> places = {3, 4, 5};
  auto save = [&] {
    // The editor changes the records; the club's own save commits them.
    SaveOutcome outcome;
    // The edit runs inside the commit and hands back whether it succeeded. The outcome returned by
    // save is the editor's, not the commit's, so the tests judge the commit by the files
    // themselves.
    CommitClubChange({{1, 1}}, [&] {
      const std::vector<PlayerRecord*> players = ListedPlayers(1, places);
      std::vector<const PlayerRecord*> shown(players.begin(), players.end());
      EditorGrid g = ShowBatting(shown, 2);
      g.Type(0, kHomeRuns, "17");
      g.Type(2, kGames, "33");
      outcome = SaveBatting(g, players, 2);
      return outcome.saved;
    }, "statistics edit");
    return outcome;
  };
  std::string before, after;
  {
    testing::FixtureLeague league;
    league.Write();
    league::Game().GameInProgress = false;
    ASSERT_TRUE(league.Load(1));
    before = files();
    ASSERT_TRUE(save().saved);
    after = files();
    // If the edit changed nothing, the before-or-after check in the loop below would pass without
    // proving anything.
    ASSERT_NE(before, after);
    const auto stored = testing::FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, 5);
    EXPECT_EQ(stored.BattingExtra(2).Get(be::Games), 33);
  }
  // Each round starts from a fresh league and fails the nth write. If a save took 5 writes, rounds
  // 1 to 5 would be cut off and round 6 would count 5, fewer than 6, and end the loop. The limit
  // of 200 stops a loop that does not get there, and the last check then fails.
  bool reachedTheEnd = false;
  for (std::uint64_t n = 1; !reachedTheEnd && n < 200; ++n) {
    SCOPED_TRACE("failed write " + std::to_string(n));
    testing::FixtureLeague league;
    league.Write();
    league::Game().GameInProgress = false;
    ASSERT_TRUE(league.Load(1));
    // Reset after the league is written and loaded, so that n counts the save's own writes.
    platform::ResetDiskWriteCount();
    platform::FailDiskWrite(n, true);
    save();
    // The count is read before the replay, whose own writes could otherwise be added to it. The
    // failure is then switched off and the journal closed, so that the replay can finish or drop
    // the interrupted save as a later start would.
    reachedTheEnd = platform::DiskWriteCount() < n;
    platform::FailDiskWrite(0);
    platform::CloseFileJournal();
    league::ReplayPostingJournal();
    const std::string now = files();
    EXPECT_TRUE(now == before || now == after);
  }
  EXPECT_TRUE(reachedTheEnd);
}

}  // namespace
}  // namespace halvar::rosters::editors
