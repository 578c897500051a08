// The news of a game: a side's feats against their marks, a player's big
// game, streak and milestones by his era, pitching lines, and where the
// items go in the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/news_item_record.h"
#include "records/stat_lines.h"
#include "season/posting/game_news.h"
#include "season/posting/posting_internal.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace ni = records::news_item;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
constexpr int kGame = records::stat_set::kGame;
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kSide = 1, kClub = 3;

class GameNewsTest : public halvar::testing::FreshStateTest {
 protected:
  GameNewsTest() {
    std::filesystem::create_directories(Folder());
    league::League().folders.LeagueFolder = "C:\\League\\";
    league::Game().SideTeamNumber[1] = kClub;
    league::Game().SideTeamNumber[2] = 4;
    engine::TheGame().Today.playoff = false;
    engine::TheGame().Today.month = 7;
    G().GameDayOfMonth = 4;
    G().BoxFileName = "BOX12";
    auto& club = Club(kClub);
    club.Set(records::team::City, "New York");
    club.Set(records::team::Abbreviation, "NYA");
    club.Set(records::team::Year, 1927);
    Era(260);
  }

  std::filesystem::path Folder() const { return drive_.Drive('C') / "League"; }
  static void Era(double hitsPerThousand) {
    league::League().era.At(1927, 1).Set(records::era::Hits, hitsPerThousand);
  }
  static records::PlayerRecord& Man(int place, const char* first, const char* last) {
    auto& p = Player(kSide, place);
    p.Set(records::player::TeamNumber, kClub);
    p.Set(records::player::FirstName, first);
    p.Set(records::player::LastName, last);
    p.Set(records::player::Year, 1927);
    p.Set(records::player::RecordNumber, 100 + place);
    return p;
  }
  static records::PlayerRecord& Batter(int place, int hits, int homeRuns, int rbi) {
    auto& p = Man(place, "Babe", "Ruth");
    auto line = p.BattingVsRight(kGame);
    line.Set(bl::AtBats, 5);
    line.Set(bl::Hits, hits);
    line.Set(bl::HomeRuns, homeRuns);
    line.Set(bl::RunsBattedIn, rbi);
    return p;
  }
  static records::PlayerRecord& Pitcher(int place, int outs, int hits, int earned, int strikeouts, int walks) {
    auto& p = Man(place, "Waite", "Hoyt");
    p.Pitching(kGame).Set(pl::OutsPitched, outs);
    p.Pitching(kGame).Set(pl::EarnedRuns, earned);
    auto allowed = p.PitchingAllowedVsRight(kGame);
    allowed.Set(bl::Hits, hits);
    allowed.Set(bl::Strikeouts, strikeouts);
    allowed.Set(bl::Walks, walks);
    return p;
  }

  // Each item written: "kind team number text", the text with "|" for its line breaks, trailing blanks cut.
  static std::vector<std::string> Items() {
    std::vector<std::string> out;
    const auto& table = league::League().records.NewsTable;
    for (int n = 1; n <= league::League().records.NewsCount; ++n) {
      const auto& item = table[At(n)];
      std::string text = platform::RTrim(item.Get(ni::Text));
      for (char& c : text)
        if (c == '\r') c = '|';
      out.push_back(item.Get(ni::Kind) + " " + std::to_string(item.Get(ni::TeamNumber)) + " " +
                    std::to_string(item.Get(ni::PlayerRecordNumber)) + " " + text);
    }
    return out;
  }
  static std::vector<std::string> ItemsOf(int from) {
    auto all = Items();
    return {all.begin() + std::min<std::ptrdiff_t>(from - 1, static_cast<std::ptrdiff_t>(all.size())), all.end()};
  }

  halvar::testing::TempDrive drive_;
};

TEST_F(GameNewsTest, ASidesFeatsMeetTheirMarks) {
  struct Case {
    const char* what;
    int strikeouts, errors, year, streak;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"fifteen strikeouts", 15, 0, 1927, 0, {"T 3 0 New York |Whiffed 15 Times"}},
      {"fourteen are no news", 14, 0, 1927, 0, {}},
      {"four errors after 1945", 0, 4, 1946, 0, {"T 3 0 New York|4 Errors"}},
      {"four errors in 1945 are not enough", 0, 4, 1945, 0, {}},
      {"six errors by 1925", 0, 6, 1925, 0, {"T 3 0 New York|6 Errors"}},
      {"a ten-game streak", 0, 0, 1927, 10, {"T 3 0 New York|10 Game Winning Streak"}},
      {"a losing run is never news", 0, 0, 1927, -12, {}},
  };
  int game = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    G().BoxFileName = "BOX" + std::to_string(game++);
    const int from = league::League().records.NewsCount + 1;
    Man(1, "Mark", "Koenig").BattingVsLeft(kGame).Set(bl::Strikeouts, c.strikeouts);
    G().ErrorsBySide[kSide] = c.errors;
    Club(kClub).Set(records::team::Year, c.year);
    Club(kClub).Set(records::team::Streak, c.streak);
    WriteGameNews(kSide);
    EXPECT_EQ(ItemsOf(from), c.items);
  }
}

TEST_F(GameNewsTest, ABattersGameStreakAndMilestones) {
  struct Case {
    const char* what;
    double era;
    int hits, homeRuns, rbi, hitStreak, seasonHomeRuns;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"three hits, a home run, two RBI: no feat", 260, 3, 1, 2, 0, 0, {}},
      {"four hits and two RBI are one", 260, 4, 1, 2, 0, 0, {"P 3 101 Babe Ruth - NYA|4 hits HR"}},
      {"in a hitters' era four hits are not enough", 280, 4, 1, 2, 0, 0, {}},
      {"two hits both home runs", 260, 2, 2, 5, 0, 0, {"P 3 101 Babe Ruth - NYA|2 HR's 5 RBI"}},
      {"a feat and a streak in one item of three lines", 260, 4, 1, 2, 25, 0,
       {"P 3 101 Babe Ruth - NYA|4 hits HR|25 game hitting streak"}},
      // A fourth line passes the fifty characters and is cut.
      {"a feat, a streak and a milestone", 260, 4, 1, 2, 25, 60,
       {"P 3 101 Babe Ruth - NYA|4 hits HR|25 game hitting streak|6"}},
      {"two parts without a feat are two items", 260, 1, 1, 1, 25, 60,
       {"P 3 101 Babe Ruth - NYA|25 game hitting streak", "P 3 101 Babe Ruth - NYA|60 HR's for season"}},
  };
  int game = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    G().BoxFileName = "BOX" + std::to_string(game++);
    Era(c.era);
    const int from = league::League().records.NewsCount + 1;
    auto& p = Batter(1, c.hits, c.homeRuns, c.rbi);
    p.BattingExtra(kReplay).Set(be::CurrentHitStreak, c.hitStreak);
    p.BattingVsLeft(kReplay).Set(bl::HomeRuns, c.seasonHomeRuns);
    WriteGameNews(kSide);
    EXPECT_EQ(ItemsOf(from), c.items);
  }
}

TEST_F(GameNewsTest, APitchersLineByHisEra) {
  struct Case {
    const char* what;
    double era;
    int outs, hits, earned, strikeouts, walks, pitchersUsed;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"nine shutout innings", 230, 27, 3, 0, 7, 1, 2,
       {"P 3 101 Waite Hoyt - NYA| 9.0 IP | 3 H  0 ER  7 K's  1 BB"}},
      {"ten strikeouts in relief", 230, 15, 6, 3, 10, 4, 2, {"P 3 101 Waite Hoyt - NYA| 10 K's"}},
      {"seven innings, two runs: enough in a hitters' era", 260, 21, 3, 2, 2, 3, 2,
       {"P 3 101 Waite Hoyt - NYA| 7.0 IP | 3 H  2 ER"}},
      {"the same seven innings in a pitchers' era", 230, 21, 3, 2, 2, 3, 2, {}},
      {"a whole game without a hit", 230, 27, 0, 0, 4, 3, 1, {"P 3 101 Waite Hoyt - NYA|No Hitter!"}},
  };
  int game = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    G().BoxFileName = "BOX" + std::to_string(game++);
    Era(c.era);
    const int from = league::League().records.NewsCount + 1;
    Pitcher(1, c.outs, c.hits, c.earned, c.strikeouts, c.walks);
    G().PitchersUsedCount[kSide] = c.pitchersUsed;
    WriteGameNews(kSide);
    EXPECT_EQ(ItemsOf(from), c.items);
  }
}

TEST_F(GameNewsTest, TwentyWinsExtendTheLineAndALongTextIsCut) {
  Era(230);
  G().WinningPitcher = 1;
  G().RunsBySide[kSide] = 3;
  struct Case {
    const char* what;
    int outs, hits, strikeouts, wins, runs;
    std::string item;
  };
  const Case cases[] = {
      {"twenty wins extend the line", 15, 6, 10, 20, 3, "P 3 101 Waite Hoyt - NYA| 10 K's|20 wins"},
      {"a win that is no mark", 15, 6, 10, 19, 3, "P 3 101 Waite Hoyt - NYA| 10 K's"},
      {"twenty wins in a loss are not news", 15, 6, 10, 20, 0, "P 3 101 Waite Hoyt - NYA| 10 K's"},
      // The line fills the fifty characters: the extension is cut away but its break.
      {"cut at fifty", 27, 3, 7, 30, 3, "P 3 101 Waite Hoyt - NYA| 9.0 IP | 3 H  0 ER  7 K's  1 BB|"},
  };
  int game = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    G().BoxFileName = "BOX" + std::to_string(game++);
    G().RunsBySide[kSide] = c.runs;
    const int from = league::League().records.NewsCount + 1;
    Pitcher(1, c.outs, c.hits, 0, c.strikeouts, 1).Pitching(kReplay).Set(pl::Wins, c.wins);
    WriteGameNews(kSide);
    EXPECT_EQ(ItemsOf(from), std::vector<std::string>{c.item});
    EXPECT_EQ(league::League().records.NewsTable[At(from)].Get(ni::Text).size(), 50u);
  }
}

TEST_F(GameNewsTest, ItemsFollowTheFilesLastRecord) {
  struct Case {
    std::size_t bytes;
    int first;
  };
  for (const Case& c : {Case{0, 1}, Case{300, 4}, Case{271, 4}}) {
    SCOPED_TRACE(c.bytes);
    std::filesystem::remove(Folder() / "BBnews");
    if (c.bytes > 0) std::ofstream(Folder() / "BBnews", std::ios::binary) << std::string(c.bytes, 'x');
    league::League().records.NewsCount = 0;
    Man(1, "Mark", "Koenig").BattingVsLeft(kGame).Set(bl::Strikeouts, 15);
    WriteGameNews(kSide);
    EXPECT_EQ(league::League().records.NewsCount, c.first);
    // The item just written ends after its 71 bytes: the next one still follows it.
    WriteGameNews(kSide);
    EXPECT_EQ(league::League().records.NewsCount, c.first + 1);
  }
}

TEST_F(GameNewsTest, APlayoffGameIsNoNews) {
  engine::TheGame().Today.playoff = true;
  Man(1, "Mark", "Koenig").BattingVsLeft(kGame).Set(bl::Strikeouts, 15);
  WriteGameNews(kSide);
  EXPECT_EQ(league::League().records.NewsCount, 0);
  EXPECT_FALSE(std::filesystem::exists(Folder() / "BBnews"));
}

}  // namespace
}  // namespace halvar::season
