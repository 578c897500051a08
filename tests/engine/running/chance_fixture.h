// The chance decisions' tests: the result fixture with stand-ins for the
// decisions of the base-running subsystem and the grounder they hand plays
// to, a scripted manager's answer, and the fielding side computer managed.
#pragma once

#include <optional>
#include <string>

#include "platform/binding.h"
#include "platform/seam.h"
#include "engine/results/common/grounder_calls.h"
#include "engine/running/decisions.h"
#include "engine/running/base_coach.h"
#include "engine/running/chance_decisions.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "support/result_fixture.h"

namespace halvar::testing {

// The manager's answer, and the questions he was asked.
class ScriptedManager : public engine::ChanceView {
 public:
  void AskBaseCoach() override {
    questions.push_back(engine::BaseCoach().BaseCoachQuestion);
    lastPlays.push_back(engine::Finder().LastPlayText);
    sides.push_back(engine::BaseCoach().BaseCoachSide);
    engine::Finder().RunnerSent = answer;
  }
  void ShowPlayLine(int line) override { shown.push_back(line); }
  bool answer = false;
  std::vector<std::string> questions;
  std::vector<std::string> lastPlays;  // the play the dialog tells with each question
  std::vector<int> sides;
  std::vector<int> shown;
};

class ChanceTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    namespace seam = engine::seam;
    singleRunners_.emplace(seam::DecideSingleRunners, [] { ++singleRunnerCalls; });
    flyOutRunners_.emplace(seam::DecideFlyOutRunners, [] { ++flyOutRunnerCalls; });
    groundBallRunners_.emplace(seam::DecideGroundBallRunners, [] { ++groundBallRunnerCalls; });
    groundBall_.emplace(seam::ResolveGroundBall, [] {
      ++groundBallCalls;
      engine::AppendPlayLine("grounder out");
      auto& g = G();
      ++g.Outs;
    });
    gameEnd_.emplace(seam::CheckGameEndOnPlay, [] { ++gameEndChecks; });
    singleRunnerCalls = flyOutRunnerCalls = groundBallRunnerCalls = groundBallCalls = gameEndChecks = 0;
    chanceBound_.emplace(engine::ChanceViewBinding(), manager);
  }
  void TearDown() override {
    chanceBound_.reset();
    gameEnd_.reset();
    groundBall_.reset();
    groundBallRunners_.reset();
    flyOutRunners_.reset();
    singleRunners_.reset();
    ResultTest::TearDown();
  }

  // The fielder who plays the ball and where it goes, and the fielding side's decider.
  // Every fielder starts with an average range (6).
  static void Ball(int fielder, int location, const char* defense = "C") {
    for (int p = 1; p <= 9; ++p) Range(p, 6);
    G().BallFielder = fielder;
    G().BallLocation = location;
    G().DefenseDecider = league::ManagerKindOfLetter(defense);
    G().OffenseDecider = league::ManagerKind::Computer;
  }
  static void Range(int position, int rating) {
    const auto& g = G();
    P(g.FieldingSide, g.FieldersByPosition[Z(g.FieldingSide)][Z(position)])
        .Set(records::player::RangeRating[Z(position)], static_cast<std::uint8_t>(rating));
  }
  static void ShowChances() {
    league::League().rules.LeagueRules.Set(records::league_rules::ShowChance, std::uint8_t{1});
  }

  static inline int singleRunnerCalls = 0, flyOutRunnerCalls = 0, groundBallRunnerCalls = 0, groundBallCalls = 0,
                    gameEndChecks = 0;
  ScriptedManager manager;

 private:
  std::optional<platform::ScopedSeam<void()>> singleRunners_;
  std::optional<platform::ScopedSeam<void()>> flyOutRunners_;
  std::optional<platform::ScopedSeam<void()>> groundBallRunners_;
  std::optional<platform::ScopedSeam<void()>> groundBall_;
  std::optional<platform::ScopedSeam<void()>> gameEnd_;
  std::optional<platform::ScopedBinding<engine::ChanceView>> chanceBound_;
};

}  // namespace halvar::testing
