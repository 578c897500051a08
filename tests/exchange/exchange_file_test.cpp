// The game exchange file: its game count, its name, and the export of played
// games of a bundled season in calendar order.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "exchange/exchange_file.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_summary_record.h"
#include "records/game_score_record.h"
#include "season/autoplay/autoplay_command.h"
#include "support/game_fixture.h"

namespace halvar::exchange {
namespace {

TEST(ExchangeFile, CountsItsGamesByItsLength) {
  const struct {
    std::uint64_t length;
    std::uint64_t games;
  } cases[] = {
      {0, 0},
      {17999, 0},
      {18000, 1},             // a cut first record still counts its game
      {30000, 1},             // the one-record file the game-over window sends
      {180000, 1},
      {180000 * 3 - 1398, 3}, // three games whose last play-log record is short
      {180000 * 3 + 17999, 3},
      {180000 * 3 + 18000, 4},
  };
  for (const auto& c : cases) EXPECT_EQ(ExchangeGameCount(c.length), c.games) << c.length;
}

TEST(ExchangeFile, NamesGetTheirExtensionOnce) {
  EXPECT_EQ(ExchangeFileName("games.bbx"), "games.bbx");
  EXPECT_EQ(ExchangeFileName("games  "), "games.BBX");
  EXPECT_EQ(ExchangeFileName("   "), "");
  std::tm day{};
  day.tm_year = 126;
  day.tm_mon = 3;
  day.tm_mday = 9;
  day.tm_hour = 12;
  EXPECT_EQ(DefaultExportName("A/B: League?", std::mktime(&day)), "Export ABLeague 04-09-2026");
}

TEST(ExchangeExport, WritesPlayedGamesInCalendarOrderAndNamesTheMissing) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "2"}, 7), 0);
  league::LoadScores();
  auto& lg = league::League();
  const int played = lg.schedule.ScoresCount;
  ASSERT_GT(played, 2);
  // The newest game first and one with its box name gone: the file is still in date order.
  lg.schedule.ScoresTable[2].Set(records::game_score::BoxFileName, std::string_view{});
  const ExportOutcome out = ExportGames({played, 1, 2, 1}, "Two days");
  ASSERT_TRUE(out.written) << out.message;
  EXPECT_EQ(out.missingBoxes, std::vector<int>{2});
  const auto bytes = platform::ReadWholeFile(out.path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(ExchangeGameCount(bytes->size()), 3u) << "game 1 marked twice goes in twice, as marked";
  int lastDate = 0;
  for (std::uint64_t k = 0; k < ExchangeGameCount(bytes->size()); ++k) {
    const auto* summary = reinterpret_cast<const std::uint8_t*>(bytes->data() + k * kGameLength);
    const int date = summary[records::box_summary::GameMonth.offset] * 100 + summary[records::box_summary::GameDay.offset];
    EXPECT_LE(lastDate, date) << "game " << k + 1;
    lastDate = date;
  }
  const ExportOutcome refused = ExportGames({1}, "..\\elsewhere");
  EXPECT_FALSE(refused.written);
  EXPECT_NE(refused.message.find("plain file name"), std::string::npos);
  EXPECT_FALSE(ExportGames({1}, "  ").written);
}

}  // namespace
}  // namespace halvar::exchange
