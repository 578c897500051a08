// The replay review: which calls go to review and who asks, the ruling that
// stands and the challenge it costs, and the overturn of each kind of call,
// checked against the game as the other call would have left it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/core/game_services.h"
#include "engine/pitch/result_dispatch.h"
#include "engine/core/runner_slots.h"
#include "engine/finder/stages.h"
#include "engine/scoring/scoring.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/odd_plays/odd_plays_fixture.h"
#include "engine/results/common/play_snapshot.h"
#include "engine/results/odd_plays/replay_review.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "records/extra_player_record.h"
#include "support/calls.h"
#include "support/game_state_checks.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;
namespace pr = records::player;
namespace px = records::player_extra;
namespace lr = records::league_rules;

// Records what the review shows, so a test can count the dialogs, the hidden figures and the
// captions without a screen.
struct SeenView : ReplayChallengeView {
  int dialogs = 0, hidden = 0, lines = 0;
  std::vector<std::string> rulings;
  void HideBatterFigure() override { ++hidden; }
  void ShowChallengeDialog() override {
    ++dialogs;
    ReplayChallengeView::ShowChallengeDialog();  // the computer's answer: the challenge taken
  }
  void ShowRuling(const std::string& caption) override { rulings.push_back(caption); }
  void ShowPlayLine() override { ++lines; }
};

// Puts a review on top of the odd plays' game: Review names the call and who asks, Script queues
// the draws, and a test then calls one step of the review itself. The overturn tests first play
// the original call by hand with the scoring functions, so there is something to take back.
class ReplayTest : public testing::OddPlayTest {
 public:
  // The base set-up comes first because it prepares the game and its rules; the view and the
  // review rules are laid over that.
  void SetUp() override {
    OddPlayTest::SetUp();
    viewBound_.emplace(ReplayChallengeViewBinding(), view);
    Reviews();
  }
  // The binding is dropped before the base tears the game down, the reverse of the order in SetUp.
  void TearDown() override {
    viewBound_.reset();
    OddPlayTest::TearDown();
  }
  // Turns reviews on with the crew chief, the booth and the home-runs-only rule all off, so a test
  // switches on just the one it is about. Passing 0 turns reviews off altogether.
  static void Reviews(int allowed = 1) {
    Rules().Set(lr::AllowReplayReviews, static_cast<std::uint8_t>(allowed));
    Rules().Set(lr::CrewChiefReviews, std::uint8_t{0});
    Rules().Set(lr::BoothReviewsInning, std::uint8_t{0});
    Rules().Set(lr::HrReviewsOnly, std::uint8_t{0});
  }
  // A fresh game with reviews on: the call of `kind` to be reviewed for `side`.
  void Review(const BaseOut& s, const char* kind, int side, int chance = 50) {
    // Start has to come first: it resets the shared play values and the situation, and the
    // review's own fields are then filled in on the fresh game.
    Start(s);
    Reviews();
    Finder().ReplayReviewPlay = kind;
    Finder().ReviewingSide = side;
    Finder().OverturnChance = chance;
    // Index 0 is no side; sides 1 and 2 have one challenge each, so a challenge that is spent
    // shows as 0.
    G().ChallengesLeft = {0, 1, 1};
  }
  // Call this last before the step under test. It empties the queue and zeroes the draw count, so
  // anything drawn during the set-up is left out of the comparison with `scripted`.
  void Script(const std::vector<Draws>& draws) {
    std::vector<double> values;
    for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    scripted = values.size();
  }
  static FinderState& Finder() { return engine::Finder(); }
  // What the per-play reset keeps for a review (the count, the runners, the fielders' lines and outs in the field).
  static void KeepFieldingForReview() {
    // Fills the review's snapshot from the game as it stands, so it must be called before the play
    // is credited. The overturn puts the figures back from here, and a snapshot taken later would
    // already contain the play.
    auto& s = Finder().ReplaySnapshot;
    const auto& g = G();
    s.Balls = g.Balls;
    s.Strikes = g.Strikes;
    s.Bases = SaveBases(g);
    for (int pos = 1; pos <= 9; ++pos) {
      // The slot gives the roster place of the man at that position, and the lines saved are his
      // at that position, in both sets 2 and 3.
      const int player = g.FieldersByPosition[Z(g.FieldingSide)][Z(pos)];
      for (int set = 2; set <= 3; ++set) {
        const auto line = P(g.FieldingSide, player).Fielding(pos, set);
        s.Putouts[Z(pos)][Z(set)] = line.Get(fl::Putouts);
        s.Assists[Z(pos)][Z(set)] = line.Get(fl::Assists);
        s.DoublePlays[Z(pos)][Z(set)] = line.Get(fl::DoublePlays);
        s.DefensiveOuts[Z(pos)][Z(set)] = X(g.FieldingSide, player).Get(px::DefenseCounts(Z(pos), Z(set)));
      }
    }
    for (int set = 2; set <= 3; ++set)
      s.OutsPitched[Z(set)] = P(g.FieldingSide, g.FieldersByPosition[Z(g.FieldingSide)][1]).Pitching(set).Get(pl::OutsPitched);
  }

  // Every record of both clubs' places, to compare with the game after an overturn.
  struct Records {
    // Whole copies of the three kinds of record for both rosters. Comparing bytes catches a figure
    // the overturn forgot even when no test names that field.
    std::vector<records::PlayerRecord> players;
    std::vector<records::PlayerExtraRecord> extras;
    std::vector<records::PlayoffStatsRecord> playoff;
  };
  static Records AllRecords() {
    Records r;
    auto& loader = league::TeamLoader();
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= testing::kRosterPlaces; ++p) {
        r.players.push_back(loader.GamePlayers[Z(side)][Z(p)]);
        r.extras.push_back(loader.GamePlayers2[Z(side)][Z(p)]);
        r.playoff.push_back(loader.GamePlayoffStats[Z(side)][Z(p)]);
      }
    return r;
  }
  static void ExpectSameRecords(const Records& before) {
    const Records now = AllRecords();
    for (std::size_t k = 0; k < now.players.size(); ++k) {
      // Undoes the order AllRecords pushed them in, side by side with 30 places each: k = 33 is
      // side 2, player 4.
      const int side = static_cast<int>(k) / testing::kRosterPlaces + 1;
      const int player = static_cast<int>(k) % testing::kRosterPlaces + 1;
      EXPECT_TRUE(now.players[k].bytes == before.players[k].bytes) << "player record " << side << "/" << player;
      EXPECT_TRUE(now.extras[k].bytes == before.extras[k].bytes) << "extra record " << side << "/" << player;
      EXPECT_TRUE(now.playoff[k].bytes == before.playoff[k].bytes) << "playoff record " << side << "/" << player;
    }
  }

  // Declared before the binding that refers to it. Members are destroyed in reverse order, so the
  // binding is gone before the view is.
  SeenView view;
  std::size_t scripted = 0;
  std::optional<platform::ScopedBinding<ReplayChallengeView>> viewBound_;
};

// Each case starts from the same reviewable call for side 2 in the third inning and changes one or
// two things. The draw count is checked as well: a review barred by the state of the game takes no
// draws, while one refused for want of a challenge has still taken its first.
TEST_F(ReplayTest, WhoAsksForAReviewAndWhenItIsAllowed) {
  struct Case {
    const char* what;
    std::function<void()> set;
    std::vector<Draws> draws;
    int offered, crewChief, booth, computer;
    // Whether the call's kind is still set afterwards. It is cleared where the inning, an error,
    // an injury or the rules bar the review, and kept where the call could be reviewed but is not
    // offered.
    bool kindKept;
  };
  // Side 2 is the one asking, so its manager is the one changed. A human is offered the challenge
  // whatever the draw, while the computer takes it when its chance is at least the draw: chance 1
  // accepts a draw of 1 and refuses 2.
  const auto human = [] { TheGame().ManagerKind[2] = league::ManagerKind::Human; };
  const Case cases[] = {
      {"a human manager with a challenge", human, {R(39, 39)}, 1, 0, 0, 0, true},
      {"a computer manager, chance 50 at least the draw", [] {}, {R(39, 39)}, 1, 0, 0, 1, true},
      {"a computer manager, chance 1 below the draw", [] { Finder().OverturnChance = 1; }, {R(39, 2)}, 0, 0, 0, 1, true},
      {"a computer manager, chance 1 and a draw of 1", [] { Finder().OverturnChance = 1; }, {R(39, 1)}, 1, 0, 0, 1, true},
      {"no challenge left", [human] { human(); TheGame().ChallengesLeft[2] = 0; }, {R(39, 1)}, 0, 0, 0, 0, true},
      {"the crew chief without a challenge left",
       [human] {
         // With his side's challenge gone the manager can't ask, but the crew chief can: R(2, 1)
         // and R(69, 45) bring him in, and the review is offered on his account.
         human();
         TheGame().ChallengesLeft[2] = 0;
         Rules().Set(lr::CrewChiefReviews, std::uint8_t{1});
       },
       {R(39, 1), R(2, 1), R(69, 45)}, 1, 1, 0, 0, true},
      {"no crew chief while a challenge is left",
       [human] {
         // The crew chief's two draws are taken even though a challenge is left and he stays out,
         // so a change that skipped them would shift the rest of the random sequence.
         human();
         Rules().Set(lr::CrewChiefReviews, std::uint8_t{1});
       },
       {R(39, 1), R(2, 1), R(69, 1)}, 1, 0, 0, 0, true},
      {"late on, the manager's challenge is the booth's",
       [human] {
         // The booth takes over from the inning the rule names, so inning 8 with a rule of 8
         // already counts.
         human();
         Rules().Set(lr::BoothReviewsInning, std::uint8_t{8});
         TheGame().Inning = 8;
       },
       {R(39, 1), R(2, 2), R(79, 79)}, 1, 0, 1, 0, true},
      {"the booth takes the crew chief's place",
       [] {
         // Both rules apply here, and the draws of both are taken, five in all. The booth's flag
         // ends up set and the crew chief's cleared, so only one of them is named as asking.
         TheGame().ChallengesLeft[2] = 0;
         Rules().Set(lr::CrewChiefReviews, std::uint8_t{1});
         Rules().Set(lr::BoothReviewsInning, std::uint8_t{8});
         TheGame().Inning = 11;
       },
       {R(39, 1), R(2, 1), R(69, 1), R(2, 1), R(79, 40)}, 1, 0, 1, 0, true},
      {"the ninth", [] { TheGame().Inning = 9; }, {}, 0, 0, 0, 0, false},
      {"the bottom of the tenth",
       [] {
         // The sides are swapped by hand to make it the bottom half, with the fielding side
         // asking. The call is dropped here, while the top of the tenth below still gets its
         // review.
         TheGame().Inning = 10;
         TheGame().BattingSide = 2;
         TheGame().FieldingSide = 1;
         Finder().ReviewingSide = 1;
       },
       {}, 0, 0, 0, 0, false},
      {"the top of the tenth", [] { TheGame().Inning = 10; }, {R(39, 39)}, 1, 0, 0, 1, true},
      {"an error earlier in the inning", [] { TheGame().ErrorsByInning[2][3] = 1; }, {}, 0, 0, 0, 0, false},
      {"a passed ball earlier in the inning", [] { Finder().PassedBallsByInning[2][3] = 1; }, {}, 0, 0, 0, 0, false},
      {"an error on the play", [] { TheGame().ErrorOnPlay = true; }, {}, 0, 0, 0, 0, false},
      {"an injury on the play", [] { Finder().InjuredThisPlay = true; }, {}, 0, 0, 0, 0, false},
      {"reviews off", [] { Reviews(0); }, {}, 0, 0, 0, 0, false},
      {"home runs only", [] { Rules().Set(lr::HrReviewsOnly, std::uint8_t{1}); }, {}, 0, 0, 0, 0, false},
      {"reviewed already", [] { SharedPlay().PlayReviewed = 1; }, {}, 0, 0, 0, 0, true},
      {"nobody to ask", [] { Finder().ReviewingSide = 0; }, {}, 0, 0, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Review({.inning = 3, .resultCode = ResultCode::GroundBall}, "BANGBANG-SAFE", 2);
    // The order matters: Review restores the defaults, the case then changes them, and Script
    // comes last so that only the step's own draws are counted.
    c.set();
    Script(c.draws);
    SetChallengeChance();
    EXPECT_EQ(G().ChallengeOffered, c.offered);
    EXPECT_EQ(SharedPlay().CrewChiefReview, c.crewChief);
    EXPECT_EQ(SharedPlay().BoothReview, c.booth);
    EXPECT_EQ(SharedPlay().ComputerChallenge, c.computer);
    // That case sets the mark itself before the step, so it holds 1 although nothing is offered;
    // in the others the mark follows the offer.
    if (std::string(c.what) != "reviewed already") {
      EXPECT_EQ(SharedPlay().PlayReviewed, c.offered);
    }
    EXPECT_EQ(Finder().ReplayReviewPlay.empty(), !c.kindKept);
    EXPECT_EQ(DrawsTaken(), scripted);
  }
}

// Ruling a ball foul means undoing the whole play, so it needs the snapshot of the game before it.
// The first half has one and is reviewed even under the home-runs-only rule; the second has none
// and the call is dropped.
TEST_F(ReplayTest, AFairCallRuledFoulIsReviewedOnlyWhenThePlayCanBeTakenBack) {
  Review({.inning = 3, .resultCode = ResultCode::HomeRun}, "FOUL-HR", 2);
  Rules().Set(lr::HrReviewsOnly, std::uint8_t{1});
  TakePrePlaySnapshot();  // before the home run's result: its players are kept
  Script({R(39, 39)});
  SetChallengeChance();
  EXPECT_EQ(G().ChallengeOffered, 1);

  // Review also switches the home-runs-only rule off again, so the refusal below comes from the
  // snapshot and not from that rule.
  Review({.inning = 3, .resultCode = ResultCode::Walk}, "FOUL-D", 2);
  TakePrePlaySnapshot();  // a walk: no whole play kept
  // The code changes only after the snapshot was taken for a walk: what was kept then decides, not
  // the result the play has now.
  G().ResultCode = ResultCode::Double;
  Script({});
  SetChallengeChance();
  EXPECT_EQ(G().ChallengeOffered, 0);
  EXPECT_TRUE(Finder().ReplayReviewPlay.empty());
}

// The challenge is spent only when neither the booth nor the crew chief asked. The caption takes
// its last word from the kind of call; a base of 7, or a steal, gives the plain caption without
// one.
TEST_F(ReplayTest, ACallThatStandsCostsAManagersChallengeOnly) {
  struct Case {
    const char* kind;
    int booth, crewChief;
    int left;
    const char* caption;
  } cases[] = {
      {"BANGBANG-SAFE", 0, 0, 0, "The Ruling On The Field Stands: Safe"},
      {"BANGBANG-OUT", 1, 0, 1, "The Ruling On The Field Stands: Out"},
      {"BASEPLAY-SAFE-2", 0, 1, 1, "The Ruling On The Field Stands: Safe"},
      {"BASEPLAY-OUT", 0, 0, 0, "The Ruling On The Field Stands: Out"},
      {"BASEPLAY-OUT-7", 0, 0, 0, "The Ruling On The Field Stands"},
      {"FOUL-D", 0, 0, 0, "The Ruling On The Field Stands: Double"},
      {"FOUL-T", 0, 0, 0, "The Ruling On The Field Stands: Triple"},
      {"FOUL-HR", 0, 0, 0, "The Ruling On The Field Stands: Home Run"},
      {"STEAL-SAFE", 0, 0, 0, "The Ruling On The Field Stands"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Review({.inning = 3}, c.kind, 2);
    // The view lives for the whole test, so the captions of the case before have to go or the
    // count of one would fail.
    view.rulings.clear();
    SharedPlay().BoothReview = c.booth;
    SharedPlay().CrewChiefReview = c.crewChief;
    ShowReplayRuling();
    EXPECT_EQ(G().ChallengesLeft[2], c.left);
    EXPECT_EQ(G().ChallengesLeft[1], 1);
    ASSERT_EQ(view.rulings.size(), 1u);
    EXPECT_EQ(view.rulings[0], c.caption);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"REPLAY: The ruling on the field stands."}));
  }
}

TEST_F(ReplayTest, AShownGameOfTwoComputersHasNoReviewAndAPersonsOneShowsTheDialog) {
  // The unseen game draws the review at once; shown on the screen, a game of
  // two computer managers has none, and one with a person's side shows the
  // dialog, which takes the computer's challenge with the same draw.
  const struct {
    const char* what;
    bool watched, personAtHome;
    bool reviewed;
  } cases[] = {
      {"unseen", false, false, true},
      {"shown, two computers", true, false, false},
      {"shown, a person's home side", true, true, true},
  };
  // Against a chance of 50, a draw of 30 overturns the call and one of 70 lets it stand.
  for (int overturnDraw : {30, 70}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(overturnDraw) + " " + c.what);
      Review({.first = 4, .inning = 3, .watched = c.watched, .resultCode = ResultCode::BangBangSafe}, "BANGBANG-SAFE",
             2, 50);
      G().ManagerKind[1] = league::ManagerKind::Computer;
      G().ManagerKind[2] = c.personAtHome ? league::ManagerKind::Human : league::ManagerKind::Computer;
      // The field has to match the call under review: he was called safe, so he stands on first,
      // and the overturn then has a runner to remove and an out to add.
      PlaceBatterOnBase(1);
      view = SeenView{};
      // Set to something other than 0 so the test can see it cleared, which is expected even when
      // no review is held.
      G().LastCountedBatter = 4;
      Script({R(100, overturnDraw)});
      StartReplayChallenge();
      // The shown game of two computers must not draw at all; the scripted value is left in the
      // queue.
      EXPECT_EQ(DrawsTaken(), c.reviewed ? scripted : 0);
      const bool overturned = c.reviewed && overturnDraw <= 50;
      EXPECT_EQ(SharedPlay().ReviewOverturned, overturned ? 1 : 0);
      EXPECT_EQ(Outs(), overturned ? 1 : 0);
      // Lost only when a review was held and the call stood. An overturn gives the same 1 as no
      // review.
      EXPECT_EQ(G().ChallengesLeft[2], c.reviewed && !overturned ? 0 : 1);
      EXPECT_EQ(G().LastCountedBatter, 0);
      EXPECT_EQ(view.dialogs, c.watched && c.reviewed ? 1 : 0);
      EXPECT_EQ(view.hidden, c.watched && c.reviewed ? 1 : 0);  // he stood on first
    }
  }
}

// --- the overturns --------------------------------------------------------------

TEST_F(ReplayTest, AHomeRunRuledFoulTakesTheWholePlayBack) {
  // Runners on first and second, one out, and the visitors ahead 2 to 0, so that a three-run homer
  // changes the bases, the score, the lead and the notes, and the overturn has each of them to put
  // back.
  Review({.first = 1, .second = 2, .outs = 1, .balls = 1, .strikes = 1, .inning = 3, .battingSide = 2,
          .visitorRuns = 2, .homeRuns = 0, .resultCode = ResultCode::HomeRun},
         "FOUL-HR", 1);
  auto& g = G();
  g.PinchHitterBatting = 1;
  g.RunnersAtPitchStart = {0, 1, 2, 0};
  g.GameNoteCount = 2;
  g.HomeRunNotes[2][1] = "Able(3) off Pitts(1) in the 1st with bases empty";
  g.HomeRunCount[2] = 1;
  g.LeadingSide = 1;
  g.TrailingSide = 2;
  g.WinningPitcher = 1;
  g.LosingPitcher = 1;
  g.ReachedOnError[2] = 2;  // the runner on second owes both his bases to errors
  g.ResponsiblePitcher[2] = 0;
  // Named clubs, so the play credits the figures against today's opponent too.
  league::Game().SideTeamNumber[1] = 5;
  league::Game().SideTeamNumber[2] = 9;
  // Taken, with the records and the bases below, while the runner on second still has his error
  // marks. The step that follows clears them, so the pre-play snapshot can't hold them and they
  // have to come back from this one.
  KeepFieldingForReview();
  const Records before = AllRecords();
  const BasesSnapshot bases = SaveBases(g);
  const auto scorecard = g.PlateAppearanceTexts;
  // The finder's scored-runner step: a home run clears every error mark
  // before the play's own snapshot is taken.
  AdvanceScoredRunners();
  // Proves the marks really were wiped; otherwise the comparison of the bases at the end would
  // pass without testing their return.
  ASSERT_EQ(g.ReachedOnError[2], 0);
  TakePrePlaySnapshot();

  // The play: a three-run home run that puts the home side ahead.
  g.PlayLog[1].Description = "N/A";
  g.PlayLogCount = 1;
  CountAtBat();
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  CreditBattingEvent(BattingEvent::HomeRun);
  WritePlateAppearanceResult("HR");
  g.PlayDescription = "Moss homered to left";
  // The lead runner scores first, then the one behind him. The batter is put on third only so that
  // he can be scored from a base like the others.
  ScoreRunnerFrom(2);
  ScoreRunnerFrom(1);
  PlaceBatterOnBase(3);
  ScoreRunnerFrom(3);
  AddHomeRunNote(2, "S. Moss(1) off Able(0) in the 3rd with 2 on base");
  CreditBatterFaced();
  // These checks make sure the play really left its marks, three runs, the lead and the figures
  // against the opponent, before the overturn is asked to remove them.
  ASSERT_EQ(Runs(2), 3);
  ASSERT_EQ(g.LeadingSide, 2);
  ASSERT_EQ(league::TeamLoader().GamePlayers2[2][4].Get(records::player_extra::VsTeamHomeRuns(5)), 1);
  ASSERT_EQ(league::TeamLoader().GamePlayers2[1][Z(g.FieldersByPosition[1][1])].Get(
                records::player_extra::VsTeamHomeRunsAllowed(9)),
            1);

  ApplyReplayOverturn();
  // The strongest check of the test: no record of either roster may differ by a byte from its copy
  // made before the play.
  ExpectSameRecords(before);
  EXPECT_EQ(SaveBases(g), bases);
  EXPECT_EQ(Bases(), (testing::Runners{1, 2, 0}));
  EXPECT_EQ(g.BasesOccupied, "12");
  EXPECT_EQ(Runs(1), 2);
  EXPECT_EQ(Runs(2), 0);
  EXPECT_EQ(g.RunsByInning[2][3], 0);
  EXPECT_EQ(HitsOfSide(2), 0);
  EXPECT_EQ(g.HitsByInning[2][3], 0);
  EXPECT_EQ(g.GameNoteCount, 2);
  EXPECT_EQ(g.HomeRunCount[2], 1);
  // The earlier home run's note must survive in slot 1 while the one just written in slot 2 is
  // blanked: the count goes back to 1, not to 0.
  EXPECT_EQ(g.HomeRunNotes[2][1], "Able(3) off Pitts(1) in the 1st with bases empty");
  EXPECT_EQ(g.HomeRunNotes[2][2], "");
  EXPECT_EQ(g.LeadingSide, 1);
  EXPECT_EQ(g.TrailingSide, 2);
  EXPECT_EQ(g.WinningPitcher, 1);
  EXPECT_EQ(g.LosingPitcher, 1);
  EXPECT_EQ(g.OutsWithoutErrors, 1);
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(g.Balls, 1);
  EXPECT_EQ(g.Strikes, 1);  // the foul's strike comes with the next pitch's count
  EXPECT_EQ(g.ResultCode, ResultCode::Foul);
  EXPECT_EQ(g.LastCountedBatter, 0);
  // Goes through each pairing of situation and batting event for the batter, since the homer was
  // credited with a pinch hitter up and a man on second and could have been tallied under several
  // of them.
  for (int situation = 0; situation < kGameSituations; ++situation)
    for (int event = 0; event < kBattingEvents; ++event)
      EXPECT_EQ(GameSituationTally(static_cast<GameSituation>(situation), static_cast<BattingEvent>(event), 2, 4), 0);
  EXPECT_EQ(g.GamePinchHitAtBats[2][4], 0);
  EXPECT_EQ(g.GamePinchHitRbi[2][4], 0);
  for (int player = 1; player <= kLineupPlayers; ++player) {
    EXPECT_EQ(g.RunnerScoredInInning[3][2][Z(player)], 0);
    EXPECT_EQ(g.RbiInInning[3][2][Z(player)], 0);
  }
  // The cells are as before the pitch, the batter's with the review's mark.
  for (int player = 1; player <= 3; ++player) EXPECT_EQ(halvar::testing::PlateAppearanceCell(2, player), scorecard[2][1][Z(player)]);
  EXPECT_EQ(Cell(), "Rv* ");
  EXPECT_EQ(Lines(), (std::vector<std::string>{"REPLAY: Replay review overturned the call!", "foul ball"}));
  // The play's description takes the place of the "N/A" entry in the log, and the review's outcome
  // is added behind it.
  EXPECT_EQ(g.PlayLog[1].Description, "Moss homered to left, overturned by replay, foul ball");
}

// The score is tied at 3 in the bottom of the eleventh, so the runner scoring from second ends the
// game. Ruling the ball foul has to take back the ending too, with its note and its walk-off mark,
// and not just the run.
TEST_F(ReplayTest, AWalkOffDoubleRuledFoulLeavesTheGameGoing) {
  Review({.second = 2, .outs = 1, .inning = 11, .battingSide = 2, .visitorRuns = 3, .homeRuns = 3,
          .resultCode = ResultCode::Double},
         "FOUL-D", 1);
  auto& g = G();
  KeepFieldingForReview();
  const Records before = AllRecords();
  TakePrePlaySnapshot();
  g.PlayLog[1].Description = "N/A";
  g.PlayLogCount = 1;
  CountAtBat();
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  CreditBattingEvent(BattingEvent::Double);
  g.PlayDescription = "Moss doubled down the left field line";
  ScoreRunnerFrom(2);
  ASSERT_TRUE(g.GameOver);
  ASSERT_EQ(g.WalkOffWin, 1);
  ASSERT_FALSE(g.GameEndNote.empty());

  ApplyReplayOverturn();
  ExpectSameRecords(before);
  EXPECT_FALSE(g.GameOver);
  EXPECT_EQ(g.WalkOffWin, 0);
  EXPECT_TRUE(g.GameEndNote.empty());
  EXPECT_EQ(Runs(2), 3);
  EXPECT_EQ(Bases(), (testing::Runners{0, 2, 0}));
  EXPECT_EQ(g.PlayLog[1].Description, "Moss doubled down the left field line, overturned by replay, foul ball");
}

TEST_F(ReplayTest, ACaughtStealingRuledSafeIsAStolenBase) {
  Review({.first = 1, .outs = 1, .inning = 3, .resultCode = ResultCode::Steal}, "STEAL-OUT", 1);
  auto& g = G();
  g.ReachedOnError[1] = 1;
  g.ResponsiblePitcher[1] = 0;
  // The whole slot is copied, with the error mark and the absence of a charged pitcher. Ruled
  // safe, he must carry all of it to second unchanged.
  const RunnerSlot onFirst = ReadRunnerSlot(g, 1);
  // Set 2 starts near the top of its byte and set 3 at zero, so the same correction is seen both
  // at the limit and in the ordinary case.
  P(2, 1).Set(pr::PitcherStolenBases, 2, std::uint8_t{251});
  TakePrePlaySnapshot();
  // The play: caught stealing, the catcher to the shortstop.
  SharedPlay().ThrowTakerPosition = 6;
  // The runner reached on an error with no pitcher charged, so his out is kept out of the
  // earned-run reckoning. Taking it back must lower the outs alone.
  RecordOut({.Putout = 6, .Assists = {2}, .EarnedRunOut = false});
  for (int set = 2; set <= 3; ++set) {
    P(1, 1).BattingExtra(set).Set(be::CaughtStealing, std::uint8_t{1});
    P(2, 1).Set(pr::PitcherCaughtStealing, Z(set), std::int16_t{1});
    P(2, 2).Set(pr::CatcherCaughtStealing, Z(set), std::int16_t{1});
  }
  P(1, 1).Set(pr::CaughtStealingByBase, 1, std::uint8_t{1});
  SharedGame().GameCaughtStealing[1][1] = 1;
  // The box line the caught stealing wrote, which the review takes back.
  SharedGame().CaughtStealingLineCount[1] = 1;
  SharedGame().CaughtStealingLines[1][1] = "Able(1) by Pitts(1) and Katz(1), 3rd";
  // ClearBase is given its base through BaseNumber, so the number has to be set first.
  g.BaseNumber = 1;
  ClearBase();
  Finder().FielderName = "Katz";
  g.InningOrdinal = "3rd";
  g.PlayDescription = "Able caught stealing";

  ApplyReplayOverturn();
  EXPECT_EQ(Outs(), 1);
  EXPECT_EQ(g.OutsWithoutErrors, 1);  // the out was none of the reckoning's: its count stays
  RunnerSlot onSecond = onFirst;
  EXPECT_EQ(ReadRunnerSlot(g, 2), onSecond);
  EXPECT_EQ(Bases(), (testing::Runners{0, 1, 0}));
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(P(1, 1).BattingExtra(set).Get(be::CaughtStealing), 0);
    EXPECT_EQ(P(1, 1).BattingExtra(set).Get(be::StolenBases), 1);
    EXPECT_EQ(P(2, 1).Get(pr::PitcherCaughtStealing, Z(set)), 0);
    EXPECT_EQ(P(2, 2).Get(pr::CatcherCaughtStealing, Z(set)), 0);
    EXPECT_EQ(P(2, 2).Get(pr::CatcherStolenBases, Z(set)), 1);
    EXPECT_EQ(FieldingCount(2, fl::Assists, set), 0);
    EXPECT_EQ(FieldingCount(6, fl::Putouts, set), 0);
    EXPECT_EQ(PitcherOuts(set), 0);
  }
  EXPECT_EQ(P(2, 1).Get(pr::PitcherStolenBases, 2), 251);  // held at 250, then one more
  EXPECT_EQ(P(2, 1).Get(pr::PitcherStolenBases, 3), 1);
  EXPECT_EQ(P(1, 1).Get(pr::CaughtStealingByBase, 1), 0);
  EXPECT_EQ(P(1, 1).Get(pr::StealsByBase, 1), 1);
  EXPECT_EQ(X(1, 1).Get(px::VsTeamStolenBases(2)), 1);
  EXPECT_EQ(SharedGame().GameCaughtStealing[1][1], 0);
  EXPECT_EQ(SharedGame().GameStolenBases[1][1], 1);
  // The box score reads its lines: the caught stealing gone, the steal there.
  EXPECT_EQ(SharedGame().CaughtStealingLineCount[1], 0);
  EXPECT_EQ(SharedGame().CaughtStealingLines[1][1], "");
  EXPECT_EQ(SharedGame().StolenBaseLineCount[1], 1);
  // The figures are the totals after the correction: Able's first steal, 251 allowed by Pitts and
  // one by Katz. The line therefore has to be written after the counts are changed.
  EXPECT_EQ(SharedGame().StolenBaseLines[1][1], "Able(1) off Pitts(251) / Katz(1), 3rd");
  EXPECT_EQ(g.PlayDescription, "Able caught stealing, Review: stole 2nd");
  EXPECT_EQ(Cell(), "Rv*,SB2 ");
}

// The mirror of the test above: the steal's figures come off, the caught stealing's go on, and the
// review itself makes the out, with the assist to the catcher and the putout to position 4, which
// took the throw.
TEST_F(ReplayTest, AStolenBaseRuledOutIsACaughtStealing) {
  Review({.second = 1, .outs = 1, .inning = 3, .resultCode = ResultCode::Steal}, "STEAL-SAFE", 2);
  auto& g = G();
  for (int set = 2; set <= 3; ++set) {
    P(1, 1).BattingExtra(set).Set(be::StolenBases, std::uint8_t{1});
    P(2, 1).Set(pr::PitcherStolenBases, Z(set), std::uint8_t{1});
    // The catcher's count is at the top of its byte in both sets, and the correction is expected
    // to leave it at 255 while the pitcher's 1 goes down to 0.
    P(2, 2).Set(pr::CatcherStolenBases, Z(set), std::uint8_t{255});
  }
  P(1, 1).Set(pr::StealsByBase, 1, std::uint8_t{1});
  X(1, 1).Set(px::VsTeamStolenBases(2), std::uint8_t{1});
  SharedGame().GameStolenBases[1][1] = 1;
  SharedGame().StolenBaseLineCount[1] = 1;
  SharedGame().StolenBaseLines[1][1] = "Able(1) off Pitts(1) / Katz(255), 3rd";
  SharedPlay().ThrowTakerPosition = 4;
  Finder().FielderName = "Katz";
  g.InningOrdinal = "3rd";

  ApplyReplayOverturn();
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(g.OutsWithoutErrors, 2);  // he had a pitcher charged with him: an out of the reckoning too
  // An empty slot, not just an empty base: no error mark or charged pitcher may be left for the
  // next runner to inherit.
  EXPECT_EQ(ReadRunnerSlot(g, 2), RunnerSlot{});
  for (int set = 2; set <= 3; ++set) {
    EXPECT_EQ(P(1, 1).BattingExtra(set).Get(be::StolenBases), 0);
    EXPECT_EQ(P(1, 1).BattingExtra(set).Get(be::CaughtStealing), 1);
    EXPECT_EQ(P(2, 1).Get(pr::PitcherStolenBases, Z(set)), 0);
    EXPECT_EQ(P(2, 1).Get(pr::PitcherCaughtStealing, Z(set)), 1);
    EXPECT_EQ(P(2, 2).Get(pr::CatcherStolenBases, Z(set)), 255);  // a full byte stays
    EXPECT_EQ(P(2, 2).Get(pr::CatcherCaughtStealing, Z(set)), 1);
    EXPECT_EQ(FieldingCount(2, fl::Assists, set), 1);
    EXPECT_EQ(FieldingCount(4, fl::Putouts, set), 1);
    EXPECT_EQ(PitcherOuts(set), 1);
  }
  EXPECT_EQ(P(1, 1).Get(pr::StealsByBase, 1), 0);
  EXPECT_EQ(P(1, 1).Get(pr::CaughtStealingByBase, 1), 1);
  EXPECT_EQ(X(1, 1).Get(px::VsTeamStolenBases(2)), 0);
  EXPECT_EQ(SharedGame().GameStolenBases[1][1], 0);
  EXPECT_EQ(SharedGame().GameCaughtStealing[1][1], 1);
  EXPECT_EQ(SharedGame().StolenBaseLineCount[1], 0);
  EXPECT_EQ(SharedGame().StolenBaseLines[1][1], "");
  EXPECT_EQ(SharedGame().CaughtStealingLineCount[1], 1);
  EXPECT_EQ(SharedGame().CaughtStealingLines[1][1], "Able(1) by Pitts(1) and Katz(1), 3rd");
  EXPECT_EQ(Cell(), "Rv*,CS2 ");
}

// In a playoff game the swap goes to the playoff record, and the regular set 3 and the figures
// against the opponent stay at 0.
TEST_F(ReplayTest, AStealCorrectionInAPlayoffGameChangesThePlayoffRecordsOnly) {
  Review({.second = 1, .inning = 3, .playoff = true, .resultCode = ResultCode::Steal}, "STEAL-SAFE", 2);
  PO(1, 1).BattingExtra().Set(be::StolenBases, std::uint8_t{1});
  ApplyReplayOverturn();
  EXPECT_EQ(PO(1, 1).BattingExtra().Get(be::StolenBases), 0);
  EXPECT_EQ(PO(1, 1).BattingExtra().Get(be::CaughtStealing), 1);
  EXPECT_EQ(PO(2, 2).Fielding(2).Get(fl::Assists), 1);
  EXPECT_EQ(P(1, 1).BattingExtra(3).Get(be::CaughtStealing), 0);
  EXPECT_EQ(X(1, 1).Get(px::VsTeamStolenBases(2)), 0);
}

// The out a review adds is played in the field by every fielder: in a playoff
// game it goes to the playoff record's outs by position.
TEST_F(ReplayTest, TheOutAStealReviewAddsIsPlayedInThePlayoffRecord) {
  Review({.second = 1, .inning = 3, .playoff = true, .resultCode = ResultCode::Steal}, "STEAL-SAFE", 2);
  // Each roster place plays the position of the same number, so the out expected for place `pos`
  // is at position `pos`. The review reads this list to learn who was in the field.
  for (int pos = 1; pos <= 9; ++pos) G().FieldersBeforePlay[Z(pos)] = pos;
  ApplyReplayOverturn();
  for (int pos = 1; pos <= 9; ++pos) {
    EXPECT_EQ(PO(2, pos).Get(records::playoff_stats::DefensiveOuts, Z(pos)), 1) << pos;
    EXPECT_EQ(X(2, pos).Get(px::DefenseCounts(Z(pos), 2)), 0) << pos;
  }
}

TEST_F(ReplayTest, AThirdOutAtFirstRuledSafeMovesUpTheRunnersHeForces) {
  // Two out, the third made at first: the runners never moved. Ruled safe,
  // the batter takes first and pushes the runners he forces one base on.
  const struct {
    // The batter is 4, and a runner moves only if each base behind him is taken: with 2 on first
    // and 3 on third, 2 goes to second and 3 stays; with 2 on second alone, nobody moves.
    int first, second, third;
    testing::Runners after;
  } cases[] = {
      {2, 0, 0, {4, 2, 0}},
      {2, 0, 3, {4, 2, 3}},
      {2, 3, 0, {4, 2, 3}},
      {0, 2, 0, {4, 2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first * 100 + c.second * 10 + c.third);
    Review({.first = c.first, .second = c.second, .third = c.third, .outs = 3, .inning = 3,
            .resultCode = ResultCode::GroundBall},
           "BANGBANG-OUT", 1);
    ApplyReplayOverturn();
    EXPECT_EQ(Outs(), 2);
    EXPECT_EQ(Bases(), c.after);
  }
}

// Here the runner had already moved up on the grounder, and with first base empty he isn't forced,
// so he keeps third. The hit then has to reach the pinch-hitting, clutch and scoring-position
// lines as well as the plain ones.
TEST_F(ReplayTest, AnOutAtFirstRuledSafeIsASingleWithEverySplit) {
  // A pinch hitter with two outs and a runner on second grounds out to short;
  // the runner took third. Ruled safe: he has a single in every line it counts in.
  Review({.second = 2, .outs = 2, .inning = 3, .resultCode = ResultCode::GroundBall}, "BANGBANG-OUT", 1);
  auto& g = G();
  g.PinchHitterBatting = 1;
  KeepFieldingForReview();
  TakePrePlaySnapshot();
  CountAtBat();
  RecordOut({.Putout = 3, .Assists = {6}});
  AdvanceRunner(2);
  WritePlateAppearanceResult("G63");
  // The outs before the play and the fielders of that moment are what the credit works from: 3
  // outs less 2 gives each of the nine one out played, which the overturn must take away again.
  g.OutsBeforePlay = 2;
  for (int pos = 1; pos <= 9; ++pos) g.FieldersBeforePlay[Z(pos)] = pos;
  CreditFieldersWithOuts();  // the outs each fielder played, credited before the review
  ASSERT_EQ(X(2, 6).Get(px::DefenseCounts(6, 3)), 1);

  ApplyReplayOverturn();
  for (int pos = 1; pos <= 9; ++pos) {
    EXPECT_EQ(X(2, pos).Get(px::DefenseCounts(Z(pos), 2)), 0) << pos;
    EXPECT_EQ(X(2, pos).Get(px::DefenseCounts(Z(pos), 3)), 0) << pos;
  }
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(g.OutsWithoutErrors, 2);
  EXPECT_EQ(Bases(), (testing::Runners{4, 0, 2}));
  EXPECT_EQ(g.ResponsiblePitcher[1], 1);
  EXPECT_EQ(FieldingCount(3, fl::Putouts), 0);
  EXPECT_EQ(FieldingCount(6, fl::Assists), 0);
  EXPECT_EQ(PitcherOuts(), 0);
  EXPECT_EQ(BatterLine(bl::Hits), 1);
  EXPECT_EQ(PitcherLine(bl::Hits), 1);
  EXPECT_EQ(P(1, 4).PinchHitting().Get(bl::Hits), 1);
  EXPECT_EQ(P(1, 4).ClutchBatting().Get(bl::Hits), 1);
  EXPECT_EQ(P(1, 4).Get(pr::RispHits), 1);
  EXPECT_EQ(P(1, 4).Get(pr::Risp2OutLine, 2), 1);
  // Two out, a man on second and a pinch hitter up put the one hit into four situations at once,
  // and each tally must show it exactly once.
  for (GameSituation s : {GameSituation::PinchHit, GameSituation::TwoOutChance, GameSituation::ScoringPosition,
                          GameSituation::ScoringPositionTwoOut})
    EXPECT_EQ(GameSituationTally(s, BattingEvent::Hit, 1, 4), 1);
  EXPECT_EQ(HitsOfSide(1), 1);
  EXPECT_EQ(Cell(), "  Rv* S,23 ");
  // The review's words are added to the play's own description. None was written here, so the text
  // starts with the comma.
  EXPECT_EQ(g.PlayDescription, ", Review: singled on the infield");
  EXPECT_EQ(Lines().back(), "Dunn is safe at 1st");
}

TEST_F(ReplayTest, ASafeCallAtFirstRuledOutIsAGroundOut) {
  Review({.outs = 1, .inning = 3, .resultCode = ResultCode::BangBangSafe}, "BANGBANG-SAFE", 2);
  auto& g = G();
  // The man who fielded the ball gets the assist and the man who took the throw the putout, hence
  // "G63" in the cell.
  g.BallFielder = 6;
  SharedPlay().ThrowTakerPosition = 3;
  TakePrePlaySnapshot();
  CountAtBat();
  CountHitInLineScore();
  CreditBattingEvent(BattingEvent::Hit);
  PlaceBatterOnBase(1);
  WritePlateAppearanceResult("S");

  // Needed before the overturn, because the out it adds is credited as one played in the field to
  // the men in this list.
  for (int pos = 1; pos <= 9; ++pos) g.FieldersBeforePlay[Z(pos)] = pos;
  ApplyReplayOverturn();
  EXPECT_EQ(X(2, 3).Get(px::DefenseCounts(3, 3)), 1);  // the out the review made is one they played
  EXPECT_EQ(Outs(), 2);
  EXPECT_EQ(g.OutsWithoutErrors, 2);
  EXPECT_EQ(ReadRunnerSlot(g, 1), RunnerSlot{});
  EXPECT_EQ(HitsOfSide(1), 0);
  EXPECT_EQ(BatterLine(bl::Hits), 0);
  EXPECT_EQ(PitcherLine(bl::Hits), 0);
  // The hit goes but the at-bat stays, since a ground out is one too; taking both away would lose
  // a time at bat.
  EXPECT_EQ(BatterLine(bl::AtBats), 1);
  EXPECT_EQ(FieldingCount(3, fl::Putouts), 1);
  EXPECT_EQ(FieldingCount(6, fl::Assists), 1);
  EXPECT_EQ(PitcherOuts(), 1);
  EXPECT_EQ(Cell(), "  Rv* G63 ");
  EXPECT_EQ(g.PlayDescription, ", Review: grounded to short");
  EXPECT_EQ(Lines().back(), "Dunn is out at 1st");
}

// The overturn doesn't move the runner: it turns RunnerSafe round and writes the texts, and the
// running play that asked acts on the new ruling.
TEST_F(ReplayTest, ACloseCallAtABaseIsTurnedForTheRunningPlayToFinish) {
  struct Case {
    const char* kind;
    // The description and the line name this base, while the log's message goes by the kind's own
    // ending. The last case parts the two: base 3 gives "out at 3rd", and the unknown 7 leaves the
    // message empty.
    int base;
    const char* safe;
    const char* description;
    const char* line;
    const char* message;
  } cases[] = {
      {"BASEPLAY-SAFE-3", 3, "N", ", Review: out at 3rd", "Able is out at 3rd", "out at 3rd"},
      {"BASEPLAY-OUT-2", 2, "Y", ", Review: safe at 2nd", "Able is safe at 2nd", "safe at 2nd"},
      {"BASEPLAY-OUT", 4, "Y", ", Review: safe at Home", "Able is safe at Home", "safe at home"},
      {"BASEPLAY-SAFE-7", 3, "N", ", Review: out at 3rd", "Able is out at 3rd", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Review({.inning = 3, .resultCode = ResultCode::Single}, c.kind, 2);
    SharedPlay().CloseCallBase = c.base;
    SharedPlay().RunnerName = "Able";
    // The log already holds a real description here, not "N/A", so it is kept and the review's
    // words are added behind it.
    G().PlayLog[1].Description = "Dunn singled to left";
    G().PlayLogCount = 1;
    ApplyReplayOverturn();
    EXPECT_EQ(SharedPlay().RunnerSafe, testing::RulingOf(c.safe));
    EXPECT_EQ(G().PlayDescription, c.description);
    EXPECT_EQ(Lines().back(), c.line);
    EXPECT_EQ(Cell(), "Rv* ");
    EXPECT_EQ(G().PlayLog[1].Description, std::string("Dunn singled to left, overturned by replay, ") + c.message);
  }
}

}  // namespace
}  // namespace halvar::engine
