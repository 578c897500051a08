// The game exchange file: its game count, its name, and the export of played
// games of a bundled season in calendar order.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "exchange/exchange_check.h"
#include "exchange/exchange_file.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/setup.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_summary_record.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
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
  EXPECT_EQ(ExchangeGameCount(bytes->size()), 2u) << "game 1 marked twice goes in once";
  int lastDate = 0;
  for (std::uint64_t k = 0; k < ExchangeGameCount(bytes->size()); ++k) {
    const auto* summary = reinterpret_cast<const std::uint8_t*>(bytes->data() + k * kGameLength);
    const int date = summary[records::box_summary::GameMonth.offset] * 100 + summary[records::box_summary::GameDay.offset];
    EXPECT_LE(lastDate, date) << "game " << k + 1;
    lastDate = date;
  }
  // Games of one date go out by game number, whatever order they were marked in.
  ASSERT_GE(played, 4);
  const ExportOutcome down = ExportGames({4, 3, 1}, "Down");
  const ExportOutcome up = ExportGames({1, 3, 4}, "Up");
  ASSERT_TRUE(down.written && up.written);
  const auto downBytes = platform::ReadWholeFile(down.path);
  const auto upBytes = platform::ReadWholeFile(up.path);
  ASSERT_TRUE(downBytes && upBytes);
  EXPECT_EQ(*downBytes, *upBytes);
  const std::string firstBox = platform::RTrim(lg.schedule.ScoresTable[1].Get(records::game_score::BoxFileName));
  const auto box1 = platform::ReadWholeFile(platform::HostPath(lg.folders.LeagueFolder + firstBox + ".BOX"));
  ASSERT_TRUE(box1);
  EXPECT_EQ(downBytes->substr(0, 30000), box1->substr(0, 30000)) << "game 1 comes first";
  // A marked game whose box is dated outside the calendar is left out, and not counted as written.
  const auto thirdBox =
      platform::HostPath(lg.folders.LeagueFolder + platform::RTrim(lg.schedule.ScoresTable[3].Get(records::game_score::BoxFileName)) + ".BOX");
  auto box3 = platform::ReadWholeFile(thirdBox);
  ASSERT_TRUE(box3);
  (*box3)[records::box_summary::GameMonth.offset] = 13;
  ASSERT_TRUE(platform::WriteFileAtomically(thirdBox, *box3));
  const ExportOutcome undated = ExportGames({3, 1}, "Undated");
  EXPECT_EQ(undated.games, 1);
  EXPECT_EQ(undated.writtenGames, std::vector<int>{1});
  // Nothing marked: the old file of that name is deleted, none is written, the name is kept.
  ASSERT_TRUE(platform::FileExists(up.path));
  const ExportOutcome none = ExportGames({}, "Up");
  EXPECT_TRUE(none.written) << none.message;
  EXPECT_EQ(none.games, 0);
  EXPECT_FALSE(platform::FileExists(up.path));
  EXPECT_EQ(platform::RTrim(lg.setup.GameSetup.Get(records::game_setup::GameExportFileName)), "Up");
  const ExportOutcome refused = ExportGames({1}, "..\\elsewhere");
  EXPECT_FALSE(refused.written);
  EXPECT_NE(refused.message.find("plain file name"), std::string::npos);
  EXPECT_FALSE(ExportGames({1}, "  ").written);
}

// One complete game that passes the check: clubs 3 at 7 on 5/12/1927, schedule game 4.
std::string GoodGame() {
  std::string game(kGameLength, '\0');
  game[0] = 3;
  game[1] = 7;
  game[110] = 1;
  game[112] = 2;
  game[115] = 12;
  game[116] = 5;
  game[117] = static_cast<char>(1927 & 0xff);
  game[118] = static_cast<char>(1927 >> 8);
  game[156] = 4;
  game[29873] = 'N';
  return game;
}

std::string With(std::string bytes, std::size_t at, std::string_view value) {
  bytes.replace(at, value.size(), value);
  return bytes;
}

TEST(ExchangeCheck, RefusesTheWholeFileForOneBadGame) {
  const LeagueFacts facts{[](int team) { return team >= 1 && team <= 8; }, 100};
  const std::string good = GoodGame();
  ASSERT_TRUE(CheckExchangeFile(good + good, facts).problems.empty());
  // A short last game whose summary record is whole goes in with the records it holds: one cut to its
  // count's rounding, one cut inside its play log, the one-record file the game-over window sends.
  EXPECT_TRUE(CheckExchangeFile((good + good).substr(0, 2 * kGameLength - 1398), facts).problems.empty());
  EXPECT_TRUE(CheckExchangeFile((good + good).substr(0, 2 * kGameLength - 1399), facts).problems.empty());
  EXPECT_TRUE(CheckExchangeFile(good.substr(0, 30000), facts).problems.empty());
  const struct {
    const char* name;
    std::string file;
    const char* problem;
  } cases[] = {
      {"an empty file", "", "no game"},
      {"a last game cut inside its summary", (good + good).substr(0, kGameLength + 29999),
       "Game 2: it is cut short (29999 of the 30000 bytes of its summary record)."},
      // Too few bytes past the last game for the count to take another: never dropped unsaid.
      {"a game cut 1000 bytes in", good + good + good.substr(0, 1000),
       "The file ends 1000 bytes past its 2 whole games (a game is 180000 bytes): a game cut short, or bytes added after the last."},
      {"one byte past a game", good + good.substr(0, 1), "The file ends 1 byte past its 1 whole game"},
      {"100 bytes appended", good + good + std::string(100, '\0'), "ends 100 bytes past its 2 whole games"},
      {"a team outside the league", good + With(good, 1, "\x51"), "Game 2: team number 81"},
      {"a team with no club", With(good, 0, "\x09"), "no club"},
      {"one club on both sides", With(good, 1, "\x03"), "same club"},
      {"February 30", With(With(good, 116, "\x02"), 115, "\x1e"), "no day of the year"},
      {"month 13", With(good, 116, "\x0d"), "no day of the year"},
      {"a schedule index past the schedule", With(good, 156, std::string_view("\x65\x00", 2)), "not in the schedule"},
      {"a negative schedule index", With(good, 156, "\xff\xff"), "not in the schedule"},
      {"both sides won", With(good, 112, "\x01"), "winning and losing"},
      {"a negative player record", With(good, 8159 + 10, "\xff\xff"), "player record -1"},
      {"a pitcher past the roster", With(good, 16540, "\xff"), "pitcher used"},
      {"a playoff mark of X", With(good, 29873, "X"), "playoff mark"},
  };
  for (const auto& c : cases) {
    const ExchangeCheck check = CheckExchangeFile(c.file, facts);
    ASSERT_FALSE(check.problems.empty()) << c.name;
    EXPECT_NE(check.problems.front().find(c.problem), std::string::npos) << c.name << ": " << check.problems.front();
  }
}

}  // namespace
}  // namespace halvar::exchange
