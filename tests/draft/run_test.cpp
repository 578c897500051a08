// The round-by-round run over a generated league of the 1968 players: the
// pause modes, the 80th pick ending its round, picks with no club skipped,
// a person's pick between the computer's, and a full club passed over.
#include <gtest/gtest.h>

#include <vector>

#include "draft/draft_order.h"
#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/managers.h"
#include "draft/pool.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "records/team_record.h"
#include "draft/draft_fixture.h"

namespace halvar::draft {
namespace {

using namespace testing;
namespace tm = records::team;

// Runs ContinueDraft over small generated leagues and checks where each call stops, which picks it
// reports and what the draft log and state hold afterwards. Order prepares a run: it sets the
// rounds, style and pause mode, fills the order, gives the active clubs to the computer and saves
// the log. Tests call it once the log is read and the agents are loaded. Changes to single picks
// or managers come after it, since it sets those for the whole league.
void Order(int rounds, int pause) {
  auto& log = Draft().Log;
  log.Set(log_fields::RoundCount, rounds);
  log.Set(log_fields::DraftStyle, log_fields::kStandardStyle);
  log.Set(log_fields::PauseMode, pause);
  FillOrderByCity();
  AllActiveClubs(log_fields::kComputerManager);
  ASSERT_TRUE(WriteDraftLog());
}

// One press is one call of ContinueDraft, which returns when the run stops. Events of other kinds
// are dropped, so the size of the list is the number of picks made; the stop and its message go
// out through `result`.
std::vector<RunEvent> Press(RunResult& result) {
  std::vector<RunEvent> picks;
  result = ContinueDraft([&](const RunEvent& e) {
    if (e.kind == RunEvent::Picked) picks.push_back(e);
  });
  return picks;
}

class FourClubs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(league_.Ready()) << league_.Result().message;
    ASSERT_TRUE(ReadDraftLog());
    ASSERT_TRUE(LoadAgents());
  }
  // The last three numbers multiply to the number of clubs: 1 x 1 x 4 gives 4 here, as 2 x 4 x 10
  // gives the 80 of the last test.
  DraftLeague league_{true, 1, 1, 4};
};

TEST(FourClubsRun, EachPauseModeStopsWhereItSays) {
  struct Case {
    const char* what;
    int pause;
    std::vector<std::size_t> picksPerPress;  // the last press ends the draft with its message
  };
  // Three rounds of four clubs are twelve picks. When the run pauses by round or by pick, the
  // press that makes the twelfth still ends as Paused; it takes one more, with no pick in it, to
  // report Complete.
  const Case cases[] = {
      {"after the draft: one press makes all twelve", log_fields::kPauseAfterDraft, {12}},
      {"after each round: four a press, then the message", log_fields::kPauseAfterRound, {4, 4, 4, 0}},
      {"after each pick: one a press", log_fields::kPauseAfterPick, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own league, because the one before has drafted its players and filled
    // its log.
    DraftLeague fresh{true, 1, 1, 4};
    ASSERT_TRUE(fresh.Ready());
    ASSERT_TRUE(ReadDraftLog());
    ASSERT_TRUE(LoadAgents());
    Order(3, c.pause);
    // Kept across presses, so each press must go on exactly where the last one stopped.
    int round = 1, pick = 1;
    for (std::size_t press = 0; press < c.picksPerPress.size(); ++press) {
      RunResult r;
      const auto picks = Press(r);
      ASSERT_EQ(picks.size(), c.picksPerPress[press]) << "press " << press + 1;
      for (const RunEvent& e : picks) {
        EXPECT_EQ(e.round, round);
        EXPECT_EQ(e.pick, pick);
        EXPECT_EQ(e.team, OrderAt(e.round, e.pick));
        EXPECT_EQ(PickedAt(e.round, e.pick), e.record);
        // After round 1, pick 4 the next event must be round 2, pick 1.
        if (++pick > 4) {
          pick = 1;
          ++round;
        }
      }
      const bool last = press + 1 == c.picksPerPress.size();
      EXPECT_EQ(r.stop, last ? RunStop::Complete : RunStop::Paused);
      if (last) {
        EXPECT_EQ(r.message, "Round-By-Round Draft Is Complete (3 Rounds)!");
      }
    }
  }
}

TEST_F(FourClubs, APickWithNoClubIsSkippedAndEndsNoRoundEarly) {
  Order(2, log_fields::kPauseAfterRound);
  auto& log = Draft().Log;
  // Cleared after Order, which fills every slot. Pick 4 is the last of the round, so the round
  // must also end properly when its final pick has no club.
  log.Set(log_fields::DraftOrder(1, 2), 0);
  log.Set(log_fields::DraftOrder(1, 4), 0);
  RunResult r;
  const auto picks = Press(r);
  ASSERT_EQ(picks.size(), 2u);
  EXPECT_EQ(picks[0].pick, 1);
  EXPECT_EQ(picks[1].pick, 3);
  EXPECT_EQ(r.stop, RunStop::Paused);
  // At the pause the state already points to the next pick to be made, not to the last one made.
  EXPECT_EQ(Draft().DraftRound, 2);
  EXPECT_EQ(Draft().DraftPick, 1);
}

TEST_F(FourClubs, APersonsPickStopsTheRunAndTheRunGoesOnAfterIt) {
  Order(1, log_fields::kPauseAfterDraft);
  const int person = OrderAt(1, 2);
  // Must follow Order, which makes every active club a computer's.
  SetManagerKind(person, log_fields::kHumanManager);
  // A mark on a free agent in memory only: the pool the person sees is read afresh.
  int marked = 0;
  for (int n = PlayerCount(); n >= 1 && marked == 0; --n)
    if (IsDraftable(n)) marked = n;
  ASSERT_GT(marked, 0);
  const std::string name = Player(marked).Get(records::player::LastName);
  Player(marked).Set(records::player::LastName, "Unread");
  RunResult r;
  auto picks = Press(r);
  ASSERT_EQ(picks.size(), 1u);
  EXPECT_EQ(r.stop, RunStop::PersonOnClock);
  EXPECT_EQ(Draft().DraftTeamNumber, person);
  EXPECT_EQ(Player(marked).Get(records::player::LastName), name) << "the pool reloaded for the person's pick";
  int agent = 0;
  // Looked for only now, since the computer's first pick may have taken a man who was free before
  // the run.
  for (int n = 1; n <= PlayerCount() && agent == 0; ++n)
    if (IsDraftable(n)) agent = n;
  // The state gives round 1, pick 2, the slot where the run stopped, so the log records the
  // person's choice there.
  ASSERT_EQ(MakePick(Draft().DraftRound, Draft().DraftPick, person, agent), Placement::Placed);
  EXPECT_EQ(PickedAt(1, 2), agent);
  picks = Press(r);
  // Picks 3 and 4 are left; the run must not stop again at the person's filled pick.
  EXPECT_EQ(picks.size(), 2u);
  EXPECT_EQ(r.stop, RunStop::Complete);
}

TEST_F(FourClubs, AFullClubIsPassedOverAndItsPickStaysOpen) {
  Order(1, log_fields::kPauseAfterDraft);
  const int full = OrderAt(1, 2);
  auto club = Club(full);
  for (int k = 1; k <= tm::kRosterPlaces; ++k) club.Set(tm::RosterRecordNumbers, Z(k), 30000 + k);
  {
    platform::RecordFile teams(
        league::leaguefile::InFolder(league::League().folders.LeagueFolder, tm::kFileName).host, tm::kRecordLength);
    ASSERT_TRUE(teams.Write(full, club.span()));
  }
  // The full roster goes into memory as well as the file, so both agree before the run starts.
  Club(full) = club;
  std::vector<RunEvent> passed;
  // Called directly, because Press would drop the Passed events this test counts.
  const RunResult r = ContinueDraft([&](const RunEvent& e) {
    if (e.kind == RunEvent::Passed) passed.push_back(e);
  });
  EXPECT_EQ(r.stop, RunStop::Complete);
  ASSERT_EQ(passed.size(), 1u) << "told once, not at every scan";
  EXPECT_EQ(passed[0].pick, 2);
  EXPECT_TRUE(PickOpen(1, 2));
  EXPECT_GT(PickedAt(1, 3), 0);
}

TEST(EightyClubs, TheEightiethPickEndsItsRound) {
  DraftLeague league{true, 2, 4, 10};
  ASSERT_TRUE(league.Ready()) << league.Result().message;
  ASSERT_EQ(league.Result().teams, 80);
  ASSERT_TRUE(ReadDraftLog());
  ASSERT_TRUE(LoadAgents());
  // Two rounds, so that there is a round 2 for the state to move to after pick 80.
  Order(2, log_fields::kPauseAfterRound);
  RunResult r;
  const auto picks = Press(r);
  ASSERT_EQ(picks.size(), 80u);
  EXPECT_EQ(picks.back().pick, 80);
  EXPECT_EQ(r.stop, RunStop::Paused);
  EXPECT_EQ(Draft().DraftRound, 2);
}

}  // namespace
}  // namespace halvar::draft
