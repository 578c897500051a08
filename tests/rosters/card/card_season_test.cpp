// The card after a seeded stretch of the 1927 season: the game logs and the
// versus-team page of a regular, a box view from his log that puts the slot
// and the date back, and a lone league player's card that leaves no trace.
#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "engine/pitch/game_setup.h"
#include "platform/basic.h"
#include "records/game_score_record.h"
#include "records/player_record.h"
#include "rosters/card/card_pages.h"
#include "rosters/card/card_slot.h"
#include "rosters/card/split_grids.h"
#include "support/seeded_season_run.h"

namespace halvar::rosters::card {
namespace {

namespace pl = records::player;

// A seeded run plays twelve days of the season, then the tests load one club into slot 1, find a
// regular by surname and check his card against what the run left in the records, the scores table
// and the box files. The logs, the versus-team page and the header are compared with each other,
// since all three should tell of the same games. Opening a box or a lone player's card works
// through the shared loader slots and the engine's date, so those tests copy the state first and
// compare it afterwards.
constexpr int kDays = 12;
constexpr int kYankees = 5;

class CardSeasonTest : public testing::SeededSeasonRun<kDays> {
 protected:
  // The base has to play the days before a club is loaded. A skip or failure in there returns only
  // from the base's own SetUp, so it is asked for here; otherwise the loads below would run on a
  // season that was not played. The scores table is loaded last, because the box tests read its
  // entries.
  void SetUp() override {
    SeededSeasonRun::SetUp();
    if (IsSkipped() || HasFailure()) return;
    ASSERT_TRUE(engine::LoadGameClub(1, kYankees));
    league::LoadScores();
    for (int p = 1; p <= 100; ++p)
      if (platform::Trim(league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Get(pl::LastName)) == "Gehrig") gehrig = p;
    ASSERT_NE(gehrig, 0);
  }
  int gehrig = 0;
};

TEST_F(CardSeasonTest, TheLogsAndTheVersusPageOfARegular) {
  const CardSource s = SourceOf(1, gehrig, kYankees);
  const auto logs = CardGameLogs(s, season::GameLogFilter{});
  ASSERT_TRUE(logs.ok) << logs.message;
  // The first row of cells is the heading, so the number of games is one less than the rows.
  const int games = static_cast<int>(logs.batting.cells.size()) - 1;
  EXPECT_GT(games, 5);
  EXPECT_EQ(games, s.record->BattingExtra(2).Get(records::batting_extras::Games));
  const CardPage vs = VersusTeamPage(s);
  const DisplayGrid* bat = vs.Find("vsTeamBatGrid");
  ASSERT_NE(bat, nullptr);
  ASSERT_GT(bat->RowCount(), 0);
  int gamesAgainst = 0;
  for (const auto& row : bat->rows) gamesAgainst += std::stoi(row[2]);
  // Three sources have to agree: the rows of the log, the games in his replay record and the sum
  // of games over all opponents. A game counted twice or put under no club breaks the equality.
  EXPECT_EQ(gamesAgainst, games);
  for (std::size_t r = 1; r < bat->rows.size(); ++r)
    EXPECT_LE(platform::Trim(bat->rows[r - 1][1]), platform::Trim(bat->rows[r][1])) << "opponents A to Z";
  const CardHeader header = BuildHeader(s);
  EXPECT_FALSE(header.pace.batting.Cell(0, 1).empty()) << "replay at bats";
  EXPECT_FALSE(header.pace.batting.Cell(3, 1).empty()) << "on pace for";
}

TEST_F(CardSeasonTest, ABoxFromTheLogPutsTheSlotAndTheDateBack) {
  const CardSource s = SourceOf(1, gehrig, kYankees);
  const auto logs = CardGameLogs(s, season::GameLogFilter{});
  ASSERT_TRUE(logs.ok);
  ASSERT_GT(logs.batting.cells.size(), 1u);
  // Row 0 is the heading, so row 1 is his first game, and its first cell holds the number that
  // opens the box.
  const int game = std::stoi(logs.batting.cells[1][0]);
  auto& loader = league::TeamLoader();
  // Copies of both sides' slots, taken before the box is shown, so the comparison below is with
  // the old contents and not with the table itself.
  const auto slot1 = loader.GamePlayers[1];
  const auto slot2 = loader.GamePlayers[2];
  const int month = engine::TheGame().Today.month, day = engine::TheGame().Today.day;
  const auto report = ShowCardBox(game);
  EXPECT_TRUE(report.ok) << report.message;
  EXPECT_FALSE(report.lines.empty());
  EXPECT_TRUE(loader.GamePlayers[1] == slot1);
  EXPECT_TRUE(loader.GamePlayers[2] == slot2);
  EXPECT_EQ(engine::TheGame().Today.month, month);
  EXPECT_EQ(engine::TheGame().Today.day, day);
}

// A log row opens the box its scores entry names, in that entry's layout; a
// single-game high opens "BOX<n>" of the current layout whatever the entry says.
TEST_F(CardSeasonTest, ALogRowOpensTheBoxItsEntryNamesAndAHighGameItsNumber) {
  auto& scores = league::League().schedule.ScoresTable;
  ASSERT_GE(league::League().schedule.ScoresCount, 2);
  const auto first = ShowCardBox(1), second = ShowCardBox(2);
  ASSERT_TRUE(first.ok && second.ok) << first.message << second.message;
  // If the two boxes were alike, the checks below could not tell which of them had been opened.
  ASSERT_NE(first.lines, second.lines);
  const auto kept = scores[1];
  // Entry 1 now names the second game's box. The log has to follow that name, while the high-game
  // call still opens box 1 by its number.
  scores[1].Set(records::game_score::BoxFileName, scores[2].Get(records::game_score::BoxFileName));
  const auto named = ShowCardLogBox(1);
  EXPECT_TRUE(named.ok) << named.message;
  EXPECT_EQ(named.lines, second.lines) << "the entry's own box name";
  EXPECT_EQ(ShowCardHighGameBox(1).lines, first.lines) << "a high game's box is BOX and its number";
  // The name is put back before the mark is changed, so that each half of the test has one cause.
  // An entry marked 0 is no error for the log: it reports success with no lines.
  scores[1] = kept;
  scores[1].Set(records::game_score::ResultMark, std::int16_t{0});
  const auto older = ShowCardLogBox(1);
  EXPECT_TRUE(older.ok && older.lines.empty()) << "an entry of an older layout: nothing is read";
  EXPECT_EQ(ShowCardHighGameBox(1).lines, first.lines) << "a high game is always of the current layout";
  scores[1] = kept;
}

TEST_F(CardSeasonTest, ALonePlayersCardLeavesNoTrace) {
  auto& loader = league::TeamLoader();
  const int record = loader.GamePlayers[1][static_cast<std::size_t>(gehrig)].Get(pl::RecordNumber);
  const auto slot3 = loader.GamePlayers[kLonePlayerSlot];
  const auto extra3 = loader.GamePlayers2[kLonePlayerSlot];
  {
    // The player occupies the slot for as long as this object lives. The inner block ends its life
    // before the comparisons below, which check that the slot and its extra records were given
    // back.
    const LonePlayer lone(record);
    ASSERT_TRUE(lone.Loaded()) << lone.Message();
    EXPECT_EQ(lone.Team(), kYankees);
    const CardSource s = SourceOf(kLonePlayerSlot, kLonePlayerIndex, lone.Team());
    EXPECT_EQ(platform::Trim(s.record->Get(pl::LastName)), "Gehrig");
    // A card opened off the roster (the leader boards, the database) reads the logs of his club too.
    const auto logs = CardGameLogs(s, season::GameLogFilter{});
    EXPECT_TRUE(logs.ok) << logs.message;
    EXPECT_GT(logs.batting.cells.size(), 1u);
    const auto box = ShowCardBox(1);
    EXPECT_TRUE(box.ok) << box.message;
  }
  EXPECT_TRUE(loader.GamePlayers[kLonePlayerSlot] == slot3);
  EXPECT_TRUE(loader.GamePlayers2[kLonePlayerSlot] == extra3);
  // A record number that does not exist gives an object that reports itself as not loaded.
  EXPECT_FALSE(LonePlayer(999999).Loaded());
}

TEST_F(CardSeasonTest, TheReplayGridsOfARegularAndAStarter) {
  const CardSource s = SourceOf(1, gehrig, kYankees);
  // The replay row rates him against the norms the opening page's sums keep: none before they run.
  EXPECT_TRUE(BattingPage(s).Find("BattingPlusGrid")->Cell(1, 1).empty()) << "no norms summed yet";
  auto& norms = league::League().teams.ReplayNorms;
  // The norms are filled by hand in place of the opening page's sums. Until the flag is set the
  // replay row stays blank, as the check above shows; both entries, 1 and 2, get the same league
  // averages.
  norms.summed = true;
  for (std::size_t k = 1; k <= 2; ++k) norms.average[k] = .285, norms.onBase[k] = .345, norms.slugging[k] = .400;
  const CardPage batting = BattingPage(s);
  EXPECT_FALSE(batting.Find("BattingPlusGrid")->Cell(1, 1).empty()) << "replay Avg+ against the replay league";
  // The first row of the month grid is April, the month the played days fall in.
  EXPECT_FALSE(batting.Find("MonthGrid")->Cell(0, 1).empty()) << "April";
  EXPECT_FALSE(batting.Find("BATMISCgrid")->Cell(2, 1).empty() && batting.Find("BATMISCgrid")->Cell(3, 1).empty())
      << "home or road";
  const DisplayGrid* highs = batting.Find("BatterHighGameGrid");
  ASSERT_NE(highs, nullptr);
  // The box number is taken from the first high-game row and then opened, so it has to name a box
  // that the run really wrote.
  const int box = HighGameBoxNumber(*highs, 0);
  EXPECT_GT(box, 0);
  EXPECT_NE(highs->Cell(0, 2).find("Apr"), std::string::npos);
  const auto report = ShowCardBox(box);
  EXPECT_TRUE(report.ok) << report.message;

  const CardPage fielding = FieldingPage(s);
  EXPECT_FALSE(fielding.Find("SpecialDefenseGrid")->Cell(0, 1).empty());
  EXPECT_FALSE(fielding.Find("SpecialDefenseGrid")->Cell(1, 1).empty()) << "per 162 games";
  EXPECT_GT(league::League().teams.LeagueFieldingTotals.LeaguePositionOuts[3], 0) << "the league's first basemen";

  int starter = 0;
  // Stops at the first player with a replay start. Who starts depends on the run, so no name is
  // fixed here.
  for (int p = 1; p <= 100 && starter == 0; ++p)
    if (league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Pitching(2).Get(records::pitching_line::GamesStarted) > 0)
      starter = p;
  ASSERT_NE(starter, 0);
  const CardPage pitching = PitchingPage(SourceOf(1, starter, kYankees));
  EXPECT_FALSE(pitching.Find("PitchingPlusGrid")->Cell(1, 1).empty()) << "replay ERA+";
  EXPECT_FALSE(pitching.Find("MiscPitchGrid")->Cell(0, 1).empty()) << "starts";
  EXPECT_FALSE(pitching.Find("PitcherERAGrid")->Cell(1, 1).empty()) << "replay ERA";
  EXPECT_FALSE(pitching.Find("PitcherMonthGrid")->Cell(0, 1).empty()) << "April";
  EXPECT_GT(HighGameBoxNumber(*pitching.Find("PitcherHighGameGrid"), 0), 0);
}

}  // namespace
}  // namespace halvar::rosters::card
