// Drafting a player onto a club of a new draft league: the first empty
// place, a full club refused with nothing changed, the fielding ratings
// cleaned, the usage targets from his real season, and one commit a pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/placing.h"
#include "draft/player_figures.h"
#include "draft/pool.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "draft/draft_fixture.h"

namespace halvar::draft {
namespace {

using namespace testing;
namespace pl = records::player;
namespace tm = records::team;

// Checks each pick from two sides, in the records held in memory and in the bytes of the league's
// player and team files. The fixture reads the draft log, loads the agents and only then looks for
// a club to draft for. Tests that need a particular roster write it to the team file first, and
// the players come from FreeAgentWhere. Picks are made with round 0 and pick 0, and nothing here
// looks at the draft log.
std::string FileBytes(std::string_view name) {
  return *platform::ReadWholeFile(
      league::leaguefile::InFolder(league::League().folders.LeagueFolder, name).host);
}

// The first free agent that `want` accepts.
int FreeAgentWhere(const std::function<bool(const records::PlayerRecord&)>& want) {
  // Record numbers start at 1, which leaves 0 free to mean that nobody fitted.
  for (int n = 1; n <= PlayerCount(); ++n)
    if (IsDraftable(n) && want(Player(n))) return n;
  return 0;
}

class PlacingTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can rely on a loaded
  // league and a club number above 0.
  void SetUp() override {
    ASSERT_TRUE(league_.Ready()) << league_.Result().message;
    ASSERT_TRUE(ReadDraftLog());
    ASSERT_TRUE(LoadAgents());
    team_ = TeamsFirst();
    ASSERT_GT(team_, 0);
  }
  // Looks at the Active field, not just at the number, so the club found need not be club 1.
  static int TeamsFirst() {
    for (int t = 1; t <= tm::kLeagueTeams; ++t)
      if (Club(t).Get(tm::Active) == 1) return t;
    return 0;
  }
  DraftLeague league_;
  int team_ = 0;
};

TEST_F(PlacingTest, TheFirstEmptyPlaceTakesHimAndTheFilesAgree) {
  // Places 1 to 3, 5 and 6 taken; 4 and 7 empty.
  auto club = Club(team_);
  // The numbers 30001 to 30006 only fill places. `club` is a copy, so the roster in memory stays
  // without them.
  for (int k : {1, 2, 3, 5, 6}) club.Set(tm::RosterRecordNumbers, Z(k), 30000 + k);
  {
    platform::RecordFile teams(
        league::leaguefile::InFolder(league::League().folders.LeagueFolder, tm::kFileName).host, tm::kRecordLength);
    // Only the file has the filled places, so a first pick landing on place 4 shows that the
    // file's roster decided it.
    ASSERT_TRUE(teams.Write(team_, club.span()));
  }
  int placed[2] = {};
  for (int& n : placed) {
    // Searched again for each pick, because the man just placed is no longer a free agent.
    n = FreeAgentWhere([](const records::PlayerRecord&) { return true; });
    ASSERT_EQ(MakePick(0, 0, team_, n), Placement::Placed);
  }
  // The first pick fills the gap at 4; the second has to step over 5 and 6 to reach 7.
  EXPECT_EQ(Club(team_).Get(tm::RosterRecordNumbers, 4), placed[0]);
  EXPECT_EQ(Club(team_).Get(tm::RosterRecordNumbers, 7), placed[1]);
  records::PlayerRecord onFile;
  league::leaguefile::GetRecord(FileBytes(pl::kFileName), pl::kRecordLength, placed[0], onFile.span());
  EXPECT_EQ(onFile.Get(pl::TeamNumber), team_);
  records::TeamRecord clubOnFile;
  league::leaguefile::GetRecord(FileBytes(tm::kFileName), tm::kRecordLength, team_, clubOnFile.span());
  EXPECT_EQ(clubOnFile.Get(tm::RosterRecordNumbers, 4), placed[0]);
  EXPECT_EQ(clubOnFile.Get(tm::RosterRecordNumbers, 7), placed[1]);
}

TEST_F(PlacingTest, AFullClubIsRefusedAndNothingIsWritten) {
  auto club = Club(team_);
  for (int k = 1; k <= tm::kRosterPlaces; ++k) club.Set(tm::RosterRecordNumbers, Z(k), 30000 + k);
  {
    platform::RecordFile teams(
        league::leaguefile::InFolder(league::League().folders.LeagueFolder, tm::kFileName).host, tm::kRecordLength);
    ASSERT_TRUE(teams.Write(team_, club.span()));
  }
  const int n = FreeAgentWhere([](const records::PlayerRecord&) { return true; });
  // Read after the full roster is written, so any difference later on could come only from the
  // refused pick.
  const std::string players = FileBytes(pl::kFileName), teams = FileBytes(tm::kFileName);
  EXPECT_EQ(MakePick(0, 0, team_, n), Placement::TeamFull);
  EXPECT_EQ(PlacementMessage(Placement::TeamFull), "This team is full!");
  EXPECT_EQ(FileBytes(pl::kFileName), players);
  EXPECT_EQ(FileBytes(tm::kFileName), teams);
  EXPECT_EQ(Player(n).Get(pl::TeamNumber), kFreeAgent);
}

TEST_F(PlacingTest, RatingsAtPositionsNeverPlayedAreClearedAndTheTargetsComeFromHisSeason) {
  // A free agent who played first base alone, with a rating at every position.
  const int firstBaseman = FreeAgentWhere([](const records::PlayerRecord& p) { return RealOuts(p) == 0; });
  ASSERT_GT(firstBaseman, 0);
  auto& p = Player(firstBaseman);
  // `p` refers to the record in memory, so the pick meets these figures with no write to the
  // player file. Position 3 alone gets games, while all nine positions get the same rating of 5.
  for (int q = 1; q <= 9; ++q) {
    p.Fielding(q, 1).Set(records::fielding_line::Games, q == 3 ? 120 : 0);
    p.Set(pl::RangeRating, Z(q), 5);
  }
  ASSERT_EQ(MakePick(0, 0, team_, firstBaseman), Placement::Placed);
  for (int q = 1; q <= 9; ++q) EXPECT_EQ(Player(firstBaseman).Get(pl::RangeRating, Z(q)), q == 3 ? 5 : 0) << q;

  const int pitcher = FreeAgentWhere([](const records::PlayerRecord& p) { return RealOuts(p) > 30; });
  ASSERT_GT(pitcher, 0);
  // 200 outs are 66 innings and two thirds; the target of 66 expected below drops the fraction and
  // does not round to 67.
  Player(pitcher).Pitching(1).Set(records::pitching_line::OutsPitched, 200);
  ASSERT_EQ(MakePick(0, 0, team_, pitcher), Placement::Placed);
  EXPECT_EQ(Player(pitcher).Get(pl::InningsTarget), 66);
}

TEST_F(PlacingTest, ARecordPastWhatARosterPlaceHoldsIsNotDrafted) {
  EXPECT_EQ(MakePick(0, 0, team_, kLastDraftableRecord + 1), Placement::NotDraftable);
  EXPECT_EQ(MakePick(0, 0, 0, 1), Placement::NoTeam);
  EXPECT_EQ(MakePick(0, 0, team_, 0), Placement::NoPlayer);
  // A player a club already holds is refused, not put on a second roster.
  const int agent = FreeAgentWhere([](const records::PlayerRecord&) { return true; });
  ASSERT_GT(agent, 0);
  ASSERT_EQ(MakePick(0, 0, team_, agent), Placement::Placed);
  // Taken after the successful pick, so finding the same place open later shows that the refusal
  // used none.
  const int open = FirstEmptyPlace(team_);
  EXPECT_EQ(MakePick(0, 0, team_, agent), Placement::NotFreeAgent);
  EXPECT_EQ(PlacementMessage(Placement::NotFreeAgent), "This player is no longer a free agent!");
  EXPECT_EQ(FirstEmptyPlace(team_), open) << "no second place taken";
}

}  // namespace
}  // namespace halvar::draft
