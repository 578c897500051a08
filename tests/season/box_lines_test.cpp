// A game of more than 25 players a side: the box keeps the 26th and later in
// its spare block, a stored game's clubs get each one's figures back, the
// recap names them, and a box without the block reads 25 lines a side.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/box_summary_record.h"
#include "records/player_record.h"
#include "season/box/box_file.h"
#include "season/box/box_lines.h"
#include "season/box/box_save.h"
#include "season/box/box_state.h"
#include "season/box/game_recap.h"
#include "season/box/stored_game_teams.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace bs = records::box_summary;
namespace bb = records::box_batting;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pr = records::player;

constexpr int kHome = 2;
const BoxFileName kBox{"Many.box", true};

records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[side][p]; }

class BoxLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
    ASSERT_TRUE(season_.Start(1, 2));
    engine::TheGame().GameOver = true;
    // Every player of the home club takes part, each with at bats of his
    // own; those past the 25th hit two home runs, a feat the recap tells.
    const int team = league::Game().SideTeamNumber[kHome];
    for (int p = 1; p <= 100; ++p) {
      auto& r = Player(kHome, p);
      if (r.Get(pr::TeamNumber) != team || r.Get(pr::RecordNumber) == 0) continue;
      const int k = static_cast<int>(atBats_.size()) + 1;
      places_.push_back(p);
      atBats_[r.Get(pr::RecordNumber)] = k % 9 + 1;
      r.BattingExtra(3).Set(be::Games, std::int16_t{1});
      r.BattingVsRight(3).Set(bl::AtBats, static_cast<std::int16_t>(k % 9 + 1));
      r.BattingVsRight(3).Set(bl::Hits, std::int16_t{2});
      r.BattingVsRight(3).Set(bl::HomeRuns, static_cast<std::uint8_t>(k > records::box_file::kBoxPlayers ? 2 : 0));
    }
    ASSERT_GT(places_.size(), static_cast<std::size_t>(records::box_file::kBoxPlayers));
    ASSERT_LE(places_.size(), static_cast<std::size_t>(kBoxLinesPerSide));
  }

  testing::SeasonGame season_;
  std::vector<int> places_;       // the home players who took part, in roster order
  std::map<int, int> atBats_;     // by record number
};

TEST_F(BoxLinesTest, EveryPlayerKeepsHisLineThroughTheBoxFile) {
  ASSERT_TRUE(SaveBoxScore(kBox).ok);
  auto read = std::make_unique<BoxState>();
  ASSERT_EQ(ReadBoxFile(kBox, *read).fault, BoxFileFault::None);
  for (std::size_t k = 0; k < places_.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    const BoxLineAt line = BoxLine(*read, kHome, n);
    ASSERT_TRUE(line) << "line " << n;
    const int record = Player(kHome, places_[k]).Get(pr::RecordNumber);
    EXPECT_EQ(line.summary->Get(bs::BoxPlayerRecordNumbers(line.n, kHome)), record) << "line " << n;
    EXPECT_EQ(line.summary->GameBatting(line.n, kHome, 2).Get(bb::AtBats), atBats_[record]) << "line " << n;
  }
  EXPECT_FALSE(BoxLine(*read, kHome, static_cast<int>(places_.size()) + 1));
}

TEST_F(BoxLinesTest, AStoredGamesClubsGetEveryLineBackAndTheRecapNamesThem) {
  ASSERT_TRUE(SaveBoxScore(kBox).ok);
  ASSERT_TRUE(LoadStoredGameTeams(true));
  int restored = 0;
  for (int p = 1; p <= 100; ++p) {
    const auto& r = Player(kHome, p);
    const auto it = atBats_.find(r.Get(pr::RecordNumber));
    if (it == atBats_.end() || r.Get(pr::TeamNumber) != league::Game().SideTeamNumber[kHome]) continue;
    EXPECT_EQ(r.BattingVsRight(3).Get(bl::AtBats), it->second) << "record " << it->first;
    ++restored;
  }
  EXPECT_EQ(restored, static_cast<int>(places_.size()));

  std::string recap;
  for (const auto& line : GameRecapLines()) recap += line + "\n";
  const auto& last = Player(kHome, places_.back());
  const std::string name = platform::Trim(last.Get(pr::FirstName)) + " " + platform::Trim(last.Get(pr::LastName));
  EXPECT_NE(recap.find(name + ": "), std::string::npos) << recap;
}

// A box written before the block, or with a count it cannot hold, keeps its
// 25 lines a side and no more.
TEST_F(BoxLinesTest, ABoxWithoutASoundBlockHasTwentyFiveLinesASide) {
  ASSERT_TRUE(SaveBoxScore(kBox).ok);
  const std::string written = platform::ReadWholeFile(BoxFileHostPath(kBox)).value_or("");
  ASSERT_GT(written.size(), bs::kSpareLinesEnd);
  struct Case {
    const char* name;
    std::size_t at;
    std::uint8_t value;
  };
  for (const Case& c : {Case{"no mark", bs::SpareLinesMark.offset, 0},
                        Case{"a count past the block", bs::SpareLineCounts(kHome).offset, 200}}) {
    SCOPED_TRACE(c.name);
    std::string image = written;
    image[c.at] = static_cast<char>(c.value);
    ASSERT_TRUE(platform::WriteFileAtomically(BoxFileHostPath(kBox), image));
    auto read = std::make_unique<BoxState>();
    ASSERT_EQ(ReadBoxFile(kBox, *read).fault, BoxFileFault::None);
    EXPECT_TRUE(BoxLine(*read, kHome, records::box_file::kBoxPlayers));
    EXPECT_FALSE(BoxLine(*read, kHome, records::box_file::kBoxPlayers + 1));
  }
}

}  // namespace
}  // namespace halvar::season
