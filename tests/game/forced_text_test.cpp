// The forced-result window's text on a game stepped as the screen steps it:
// the codes it forces, the pitches it leaves alone, and where it is ignored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "devtools/game_commands.h"
#include "engine/core/game_state.h"
#include "engine/core/result_codes.h"
#include "formulas/random.h"
#include "game/forced_results.h"
#include "game/game_session.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "season/box/box_file.h"
#include "support/game_fixture.h"

namespace halvar::game {
namespace {

using engine::ResultCode;
constexpr std::uint64_t kSeed = 11;
constexpr int kPlays = 12;

struct Setting {
  const char* text;
  bool pitchByPitch = false;
  const char* frame = nullptr;  // the "Force Results" frame's result, shown
};

// The result code of each of the first `plays` pitches of a game of 1927
// clubs 1 at 2 on the screen, seeded; the text is in force before it starts.
std::vector<ResultCode> Codes(const Setting& s, int plays = kPlays) {
  SetForcedResultText(s.text);
  if (s.frame) {
    ShowForcedResultsPanel(true);
    SetForcedResultBoxes({s.frame, "", "", "", false, false});
  }
  formulas::SeedRandom(kSeed);
  // A person manages both sides and hands each call to the computer: the
  // screen's game, not one the computer plays through unseen.
  GameSession session;
  EXPECT_EQ(session.SetUpExhibition(1, 2, Managed::Both), "");
  EXPECT_EQ(session.Activate(), Activation::ShowPreferences);
  EXPECT_TRUE(session.ConfirmPreferences());
  if (s.pitchByPitch) {
    // Each batter's mode follows the preferences: every inning pitch by pitch.
    namespace gs = records::game_setup;
    auto& setup = league::League().setup.GameSetup;
    setup.Set(gs::PauseBasesEmpty, 1);
    setup.Set(gs::PauseRunnersOn, 1);
    setup.Set(gs::PauseScoreWithin, 0);
  }
  session.Activate();
  if (s.pitchByPitch != session.PitchByPitch()) session.TogglePitchByPitch();
  std::vector<ResultCode> codes;
  for (int guard = 0; guard < 5000 && static_cast<int>(codes.size()) < plays && !session.Over(); ++guard) {
    const int before = session.PitchesPlayed();
    if (session.CallAwaited()) session.ComputerCall();
    else if (!session.StepWatched()) break;
    if (session.PitchesPlayed() > before) codes.push_back(engine::TheGame().ResultCode);
  }
  ShowForcedResultsPanel(false);
  return codes;
}

int Count(const std::vector<ResultCode>& codes, ResultCode code) {
  return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

class ForcedTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  }
  testing::SeasonGame season_{"1927", "AL"};
};

TEST_F(ForcedTextTest, TheTextForcesWhatReachesTheRollAndNothingElse) {
  const std::vector<ResultCode> rolled = Codes({""});
  ASSERT_EQ(rolled.size(), static_cast<std::size_t>(kPlays));
  ASSERT_LT(Count(rolled, ResultCode::HomeRun), kPlays);

  struct Case {
    const char* name;
    Setting setting;
    bool allHomeRuns;  // else: as rolled
  };
  const Case cases[] = {
      {"blanks around the two letters", {" hr "}, true},
      {"blanks alone force nothing", {"   "}, false},
      {"the window over the frame", {"hr", false, "1B"}, true},
  };
  for (const Case& c : cases) {
    const std::vector<ResultCode> codes = Codes(c.setting);
    if (c.allHomeRuns)
      EXPECT_EQ(Count(codes, ResultCode::HomeRun), kPlays) << c.name;
    else
      EXPECT_EQ(codes, rolled) << c.name;
  }
}

TEST_F(ForcedTextTest, PitchByPitchASettledBallStaysABall) {
  const std::vector<ResultCode> codes = Codes({" hr ", true}, 30);
  EXPECT_GT(Count(codes, ResultCode::Ball), 0);
  EXPECT_GT(Count(codes, ResultCode::HomeRun), 0);
  for (ResultCode c : codes)
    EXPECT_TRUE(c == ResultCode::HomeRun || engine::codes::IsNonTerminalPitchCode(c) ||
                engine::codes::IsOneOf(c, {ResultCode::Walk, ResultCode::Strikeout}))
        << c;
}

TEST_F(ForcedTextTest, TheTextLastsIntoTheNextGameButAnUnseenGameIgnoresIt) {
  Codes({"hr"}, 3);
  // A second game of the run: the text is still in force.
  EXPECT_EQ(Count(Codes({"hr"}, 3), ResultCode::HomeRun), 3);
  EXPECT_EQ(ForcedResultText(), "hr");

  // The computer's game played straight through is the same game with or without it.
  const auto box = [] {
    const auto path = season::BoxFileHostPath({kFinishedGameBox, false});
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    std::remove(path.string().c_str());
    return bytes;
  };
  const std::vector<std::string> args = {"play-game", "1", "2", "--seed", std::to_string(kSeed)};
  SetForcedResultText("");
  ASSERT_EQ(devtools::PlayGameCommand(args), 0);
  const std::string plain = box();
  SetForcedResultText("hr");
  ASSERT_EQ(devtools::PlayGameCommand(args), 0);
  EXPECT_EQ(box(), plain);
  SetForcedResultText("");
}

}  // namespace
}  // namespace halvar::game
