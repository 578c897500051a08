// The rare result procedures two seeded seasons never called, each forced
// once through the developer's panel in a game on the screen, and the
// panel's throwing-error box reaching the single's and the grounder's throws.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/result_codes.h"
#include "engine/phrasing/trimmed_phrases.h"
#include "engine/phrasing/play_lines.h"
#include "formulas/random.h"
#include "game/forced_results.h"
#include "game/game_session.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

using engine::ResultCode;

// What a forced pitch left, read right after it was played.
struct Played {
  ResultCode code = ResultCode::None;
  ResultCode initial = ResultCode::None;
  std::string basesBefore;
  std::string description;
  std::string lines;  // every play line, one after another
  int errorsCharged = 0;
  int foulErrorPlay = 0;
};

std::string AllLines() {
  std::string all;
  for (int i = 1; i <= engine::TheGame().PlayLineCount; ++i) all += engine::PlayLineText(i) + "|";
  return all;
}

// Plays a seeded game of 1927 clubs 1 at 2 on the screen, a person managing
// both sides who hands each call to the computer, with the panel showing
// `boxes` pitch after pitch, until `found` holds for a pitch that took
// the forced result (or `limit` such pitches went by); true when it held.
bool PlayUntil(const ForcedResultBoxes& boxes, std::uint64_t seed, const std::function<bool(const Played&)>& found,
               Played& last, int limit = 60) {
  formulas::SeedRandom(seed);
  GameSession session;
  EXPECT_EQ(session.SetUpExhibition(1, 2, Managed::Both), "");
  EXPECT_EQ(session.Activate(), Activation::ShowPreferences);
  EXPECT_TRUE(session.ConfirmPreferences());
  session.Activate();
  // The developer opens the panel on the game screen, the game set up.
  ShowForcedResultsPanel(true);
  SetForcedResultBoxes(boxes);
  int forced = 0;
  bool held = false;
  for (int guard = 0; guard < 20000 && forced < limit && !session.Over() && !held; ++guard) {
    const int before = session.PitchesPlayed();
    const auto& g = engine::TheGame();
    const std::string bases = g.BasesOccupied;
    const int errors = g.ErrorsBySide[1] + g.ErrorsBySide[2];
    if (session.CallAwaited()) session.ComputerCall();
    else if (!session.StepWatched()) break;
    if (session.PitchesPlayed() == before) continue;
    Played p;
    p.code = g.ResultCode;
    p.initial = g.InitialResultCode;
    p.basesBefore = bases;
    p.description = g.PlayDescription;
    p.lines = AllLines();
    p.errorsCharged = g.ErrorsBySide[1] + g.ErrorsBySide[2] - errors;
    p.foulErrorPlay = g.FoulErrorPlay;
    last = p;
    ++forced;
    held = found(p);
  }
  ShowForcedResultsPanel(false);
  return held;
}

// The panel's boxes with the result alone.
ForcedResultBoxes Forced(const char* result, const char* fielder = "", bool throwingError = false) {
  ForcedResultBoxes boxes;
  boxes.result = result;
  boxes.fielder = fielder;
  boxes.throwingError = throwingError;
  return boxes;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class RareResultsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  }
  testing::SeasonGame season_{"1927", "AL"};
  Played last_;
};

TEST_F(RareResultsTest, TimeCalledAsTheBallIsHit) {
  // ResolveTimeOut: the swing, the ball's flight, and time called.
  EXPECT_TRUE(PlayUntil(Forced("TIME"), 11, [](const Played& p) { return p.code == ResultCode::Time; }, last_));
  EXPECT_TRUE(Has(last_.lines, "...")) << last_.lines;
}

TEST_F(RareResultsTest, TheWackySingleOrGrounderGetsPastAFielder) {
  // ResolveWackySingle keeps the forced code as the play's first one.
  EXPECT_TRUE(PlayUntil(Forced("WACKY-EMPTY-SORGB"), 11,
                        [](const Played& p) { return p.initial == ResultCode::WackyEmptySingleOrGrounder; }, last_));
  EXPECT_TRUE(last_.code == ResultCode::Single || last_.code == ResultCode::GroundBall) << last_.code;
}

TEST_F(RareResultsTest, TheOddInfieldHitsBatterWandersOffFirst) {
  // Four odd infield hits in ten are ResolveOddSingleOffFirst's single, whose
  // description is the single's direction, not the infield hit's.
  EXPECT_TRUE(PlayUntil(Forced("ODD-BASES-EMPTY-HIT"), 13,
                        [](const Played& p) {
                          return p.basesBefore.empty() && Has(p.description, " singled ") &&
                                 !Has(p.description, "infield");
                        },
                        last_))
      << last_.description;
  EXPECT_TRUE(Has(last_.lines, "first") || Has(last_.lines, "1st")) << last_.lines;
}

TEST_F(RareResultsTest, AFoulPopDroppedExtendsTheAtBat) {
  // ResolveFoulError: the error charged, the at bat goes on. The panel's
  // fielder box names the catcher (a pitch rolled as a ball has no fielder).
  EXPECT_TRUE(PlayUntil(Forced("FOULE", "2"), 11, [](const Played& p) { return p.code == ResultCode::FoulError; }, last_));
  EXPECT_EQ(last_.foulErrorPlay, 1);
  EXPECT_EQ(last_.errorsCharged, 1);
  EXPECT_TRUE(Has(last_.description, "Foul ball dropped by C")) << last_.description;
}

TEST_F(RareResultsTest, APopUpDroppedForAnError) {
  // ResolvePopOutError: the batter popped up, and the error charged.
  EXPECT_TRUE(PlayUntil(Forced("POE"), 11, [](const Played& p) { return p.code == ResultCode::PopOutError; }, last_));
  EXPECT_EQ(last_.errorsCharged, 1);
  EXPECT_TRUE(Has(last_.description, " popped ")) << last_.description;
}

TEST_F(RareResultsTest, APitchoutWithNobodyOnBase) {
  // DescribePitchoutNoRunner: the pitchout's one line, and nothing else happens.
  EXPECT_TRUE(PlayUntil(Forced("PITCHOUT"), 11,
                        [&](const Played& p) { return p.code == ResultCode::Pitchout && p.basesBefore.empty(); },
                        last_));
  bool told = false;  // one of the phrase group's ten
  for (int v = 1; v <= 10; ++v) {
    const std::string phrase(engine::TrimmedPhrase(387, v));
    told = told || (!phrase.empty() && Has(last_.lines, phrase));
  }
  EXPECT_TRUE(told) << last_.lines;
}

TEST_F(RareResultsTest, TheThrowingErrorBoxChargesTheSinglesAndTheGroundersThrow) {
  // The box ticked: every single's retrieving outfielder errs.
  EXPECT_TRUE(PlayUntil(Forced("S", "", true),
                        11, [](const Played& p) { return p.code == ResultCode::Single && p.errorsCharged > 0; },
                        last_, 3));
  // And the grounder's throw goes wild.
  EXPECT_TRUE(PlayUntil(Forced("GB", "6", true), 11, [](const Played& p) { return p.errorsCharged > 0; }, last_, 10))
      << last_.description;
  // Unticked, the single's fielder never errs.
  EXPECT_FALSE(PlayUntil(Forced("S"), 11, [](const Played& p) { return p.errorsCharged > 0; }, last_,
                         10));
}

}  // namespace
}  // namespace halvar::game
