// The default ratings window on the fixture league: the question, the repairs
// of every record, the ticked generators only, the range norms from the club
// rosters, and player files that are missing, unreadable or too long.
#include "rosters/default_ratings_dialog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/ratings/frame.h"
#include "league/files/team_slots.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "support/fixture_league.h"
#include "support/fresh_state.h"
#include "support/zero_line.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;
namespace pos = records::position;
using records::PlayerRecord;
using testing::FixtureLeague;

class DefaultRatingsFormTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    league.dialogs.useDefault = false;
    league.dialogs.answer = true;
    // The team table as the league's table load leaves it.
    for (int n : {1, 2, 41}) League().teams.TeamTable[static_cast<std::size_t>(n)] = league.Team(n);
    bbdefaultratingsform::Show();
  }
  static PlayerRecord OnFile(int number) {
    return FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, number);
  }
  // The window is shown again (keeping its ticks) and its button pressed.
  static bool Generate() {
    bbdefaultratingsform::Show();
    return bbdefaultratingsform::GENERATECommand_Click(GameDay{});
  }

  FixtureLeague league;
};

TEST_F(DefaultRatingsFormTest, NoBoxTickedStillRepairsAndRewritesEveryRecord) {
  league.Player(1).Set(player::Year, 1874);
  league.Player(2).Set(player::Year, 1875);
  league.Player(3).Batting(4).Set(bl::SacrificeFlies, 100);
  league.Player(3).Batting(1).Set(bl::SacrificeHits, 7);
  league.Player(4).PitchingAllowed(1).Set(bl::AtBats, 1200);
  PlayerRecord& damaged = league.Player(5);
  damaged.PitchingAllowed(1).Set(bl::AtBats, 1201);
  damaged.RealBattingTotals().Set(bl::HitByPitch, 4);
  damaged.RealBattingTotals().Set(bl::IntentionalWalks, 2);
  damaged.Batting(2).Set(bl::HitByPitch, 3);
  damaged.Batting(1).Set(bl::IntentionalWalks, 5);
  damaged.ClutchBatting().Set(bl::Hits, 9);
  damaged.Pitching(2).Set(pl::EarnedRuns, 12);
  damaged.Set(player::HoldRating, 6);
  league.Write();
  const PlayerRecord untouched = OnFile(4);

  ASSERT_TRUE(Generate());
  EXPECT_EQ(league.dialogs.questions, std::vector<std::string>{"Generate Default Ratings?"});
  EXPECT_EQ(league.dialogs.irreversibleQuestions, league.dialogs.questions) << "asked with the stop icon";
  EXPECT_EQ(League().MessageText, "Generate Default Ratings?");
  EXPECT_FALSE(DefaultRatingsForm().Visible);
  EXPECT_EQ(League().rules.DatabasePlayerCount, FixtureLeague::kPlayerCount);

  EXPECT_EQ(OnFile(1).Get(player::Year), 2001);
  EXPECT_EQ(OnFile(2).Get(player::Year), 1875);
  // One count above 99 clears all four real sacrifice counts.
  for (std::size_t k : {std::size_t{1}, std::size_t{4}}) {
    EXPECT_EQ(OnFile(3).Batting(k).Get(bl::SacrificeHits), 0);
    EXPECT_EQ(OnFile(3).Batting(k).Get(bl::SacrificeFlies), 0);
  }
  EXPECT_EQ(OnFile(4), untouched);  // 1200 at bats against left-handers is not damage

  const PlayerRecord r = OnFile(5);
  EXPECT_EQ(r.RealBattingTotals().Get(bl::AtBats), 0);
  EXPECT_EQ(r.RealBattingTotals().Get(bl::Walks), 0);
  EXPECT_EQ(r.RealBattingTotals().Get(bl::HitByPitch), 4);
  EXPECT_EQ(r.RealBattingTotals().Get(bl::IntentionalWalks), 2);
  for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{4}, std::size_t{5}}) {
    EXPECT_EQ(r.Batting(k).Get(bl::AtBats), 0) << k;
    EXPECT_EQ(r.Batting(k).Get(bl::Hits), 0) << k;
    EXPECT_EQ(r.PitchingAllowed(k).Get(bl::AtBats), 0) << k;
  }
  EXPECT_EQ(r.Batting(2).Get(bl::HitByPitch), 0);
  EXPECT_EQ(r.Batting(1).Get(bl::IntentionalWalks), 5);
  EXPECT_TRUE(halvar::testing::LineIsZero(r.ClutchBatting()));
  EXPECT_EQ(r.Pitching(2).Get(pl::EarnedRuns), 0);
  EXPECT_EQ(r.Get(player::HoldRating), 6);  // no generator ran
}

TEST_F(DefaultRatingsFormTest, NoToTheQuestionChangesNothing) {
  league.Player(1).Set(player::Year, 1874);
  league.Write();
  const std::string before = FixtureLeague::Contents(player::kFileName);
  DefaultRatingsForm().PowerCheck = true;
  league.dialogs.answer = false;
  EXPECT_FALSE(Generate());
  EXPECT_EQ(FixtureLeague::Contents(player::kFileName), before);
  EXPECT_TRUE(DefaultRatingsForm().Visible);
  EXPECT_TRUE(DefaultRatingsForm().PowerCheck);
  EXPECT_EQ(League().rules.DatabasePlayerCount, 0);
}

TEST_F(DefaultRatingsFormTest, OnlyTheTickedGeneratorsRun) {
  league.Player(3).Set(player::PowerVsLeft, 0);
  league.Player(3).Set(player::PitcherType, 5);
  league.Write();
  DefaultRatingsForm().PowerCheck = true;
  ASSERT_TRUE(Generate());
  // Slugging .375 against the fixture season's .377.
  EXPECT_EQ(OnFile(3).Get(player::PowerVsLeft), 5);
  EXPECT_EQ(OnFile(3).Get(player::PitcherType), 5);
  EXPECT_EQ(OnFile(3).Get(player::BuntSacRating), 104);
}

TEST_F(DefaultRatingsFormTest, FieldingRangeBuildsTheNormsFromTheRostersOfActiveClubs) {
  // Left fielders: record 5 (club 1) and 13 (club 41), 120 games each.
  league.Player(5).Fielding(pos::kLeftField, 1).Set(fl::Putouts, 230);
  league.Player(5).Fielding(pos::kLeftField, 1).Set(fl::Assists, 10);
  league.Player(13).Fielding(pos::kLeftField, 1).Set(fl::Putouts, 350);
  league.Player(13).Fielding(pos::kLeftField, 1).Set(fl::Assists, 10);
  // 30 games are not enough to count.
  league.Player(3).Fielding(pos::kShortstop, 1).Set(fl::Games, 30);
  league.Player(3).Fielding(pos::kShortstop, 1).Set(fl::Putouts, 300);
  league.Player(3).Set(player::BaseRunningRating, 9);
  league.Write();

  BuildPositionRangeNorms(GameDay{});
  const auto& norms = Ratings().PositionRangeNorms;
  EXPECT_DOUBLE_EQ(norms[pos::kLeftField], 600.0 / 240.0);
  EXPECT_DOUBLE_EQ(norms[pos::kShortstop], 0.0);  // record 4's 120 games hold no chances
  EXPECT_DOUBLE_EQ(norms[pos::kPitcher], 0.0);    // the pitchers have exactly 30 games
  EXPECT_DOUBLE_EQ(norms[pos::kRightField], 0.0); // nobody played there

  // An inactive club's players do not count.
  League().teams.TeamTable[41].Set(records::team::Active, 0);
  BuildPositionRangeNorms(GameDay{});
  EXPECT_DOUBLE_EQ(Ratings().PositionRangeNorms[pos::kLeftField], 2.0);

  // Ticked alone, the norms are built and only the range generator runs.
  League().teams.TeamTable[41].Set(records::team::Active, 1);
  DefaultRatingsForm().FIELDINGRANGECheck = true;
  ASSERT_TRUE(Generate());
  EXPECT_DOUBLE_EQ(Ratings().PositionRangeNorms[pos::kLeftField], 2.5);
  EXPECT_GT(OnFile(5).Get(player::RangeRating, pos::kLeftField), 0);
  EXPECT_EQ(OnFile(5).Get(player::RangeRating, pos::kThirdBase), 0);
  EXPECT_EQ(OnFile(3).Get(player::BaseRunningRating), 9);
}

TEST_F(DefaultRatingsFormTest, PlayerFilesThatCannotBeRated) {
  // A missing file is created empty; nothing is read and nothing written.
  league.Write();
  std::filesystem::remove(FixtureLeague::File(player::kFileName));
  EXPECT_TRUE(Generate());
  EXPECT_EQ(League().rules.DatabasePlayerCount, 0);
  EXPECT_TRUE(std::filesystem::exists(FixtureLeague::File(player::kFileName)));
  EXPECT_EQ(std::filesystem::file_size(FixtureLeague::File(player::kFileName)), 0u);

  // A file that cannot be read is reported by name and the window stays open.
  std::filesystem::remove(FixtureLeague::File(player::kFileName));
  std::filesystem::create_directory(FixtureLeague::File(player::kFileName));
  EXPECT_FALSE(Generate());
  EXPECT_TRUE(league.dialogs.Mentions("BBPLAYER"));
  EXPECT_TRUE(DefaultRatingsForm().Visible);
  std::filesystem::remove(FixtureLeague::File(player::kFileName));

  // More players than the table holds: refused, the file left as it is.
  {
    std::filesystem::path f = FixtureLeague::File(player::kFileName);
    ASSERT_TRUE(platform::TouchFile(f));
    std::filesystem::resize_file(f, std::uintmax_t{35001} * 1200);
  }
  league.dialogs.messages.clear();
  EXPECT_FALSE(Generate());
  EXPECT_TRUE(league.dialogs.Mentions("35000"));
  EXPECT_EQ(std::filesystem::file_size(FixtureLeague::File(player::kFileName)), std::uintmax_t{35001} * 1200);
}

TEST_F(DefaultRatingsFormTest, BytesPastTheLastRecordAreKept) {
  league.Write();
  const std::string tail(500, 'z');  // less than half a record: not counted
  ASSERT_TRUE(platform::WriteFileAtomically(FixtureLeague::File(player::kFileName),
                                            FixtureLeague::Contents(player::kFileName) + tail));
  ASSERT_TRUE(Generate());
  const std::string after = FixtureLeague::Contents(player::kFileName);
  ASSERT_EQ(after.size(), FixtureLeague::kPlayerCount * 1200u + 500u);
  EXPECT_EQ(after.substr(after.size() - 500), tail);
}

TEST_F(DefaultRatingsFormTest, TheWindowKeepsItsTicksWhileHidden) {
  bbdefaultratingsform::Show();
  EXPECT_FALSE(Game().GameInProgress);
  DefaultRatingsForm().SBjumpCheck = true;
  bbdefaultratingsform::CancelCommand_Click();
  EXPECT_FALSE(DefaultRatingsForm().Visible);
  bbdefaultratingsform::Show();
  EXPECT_TRUE(DefaultRatingsForm().Visible);
  EXPECT_TRUE(DefaultRatingsForm().SBjumpCheck);
  bbdefaultratingsform::Form_Load();  // a window loaded afresh starts unticked
  EXPECT_FALSE(DefaultRatingsForm().SBjumpCheck);
}

}  // namespace
}  // namespace halvar::league
