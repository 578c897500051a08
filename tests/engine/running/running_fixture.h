// The base-running decisions' test game: the result fixture's two clubs with
// their seasons, managers and ratings set to plain values, the decisions
// registered, a base coach whose answers a test chooses and whose questions
// it reads, and the calls to the grounders replaced by a stand-in.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/seam.h"
#include "engine/results/common/grounder_calls.h"
#include "engine/core/play_values.h"
#include "engine/running/decisions.h"
#include "engine/core/running_state.h"
#include "league/files/position_ratings.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "support/result_fixture.h"

namespace halvar::testing {

// The same value for the next `n` draws: with 0.5 every RandomNumber(n) gives
// half of n and one, so "x + R(5) - R(5)" leaves x and no one-in-n event happens.
inline Draws Fill(double u, int n = 400) { return {std::vector<double>(static_cast<std::size_t>(n), u)}; }
inline constexpr double kMiddle = 0.5;

// The human manager's side of the base coach: his answers, queued; every
// question he was asked.
class BaseCoachDesk : public platform::Dialogs {
 public:
  void Message(std::string_view text, std::string_view) override { messages.emplace_back(text); }
  bool Ask(std::string_view text, std::string_view, bool defaultAnswer) override {
    questions.emplace_back(text);
    if (answers.empty()) return defaultAnswer;
    const bool yes = answers.front();
    answers.pop_front();
    return yes;
  }
  void SetBusy(bool) override {}
  std::deque<bool> answers;
  std::vector<std::string> questions;
  std::vector<std::string> messages;
};

class RunningTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    dialogsBound_.emplace(platform::DialogsBinding(), coach);
    using enum engine::ResultCode;
    constexpr engine::ResultCode kRunningWords[] = {GroundBallContinue, FlyOutContinue, SingleContinue, DoubleContinue,
                                                    StretchSingle,      StretchDouble,  StretchTriple};
    Continuations().PutBuiltIn(kRunningWords);
    grounderPlay_.emplace(engine::seam::PlayGroundBallBySituation, &CountGrounderPlay);
    Given({});
  }
  void TearDown() override {
    grounderPlay_.reset();
    grounderPlays() = 0;
    ResultTest::TearDown();
  }

  // A fresh game in the situation, with plain ratings: clubs of 1980, managers
  // "Average", arms 5, sure-handed fielders, no chances shown, every decision
  // put to the question, modern sacrifice rules, no reviews.
  void Given(const BaseOut& s) {
    Situation(s);
    engine::ResetSharedPlayValues();
    engine::ResetRunningPlayMarks();
    auto& g = G();
    g.BallMarkerShown = 1;  // the result's own marker is out already
    auto& league = league::League();
    for (int team = 1; team <= 2; ++team) {
      league.teams.TeamTable[Z(team)].Set(records::team::Year, std::int16_t{1980});
      auto& manager = league.teams.ManagerTable[Z(team)];
      manager.Set(records::manager::OffenseSettings, 1, std::uint8_t{3});
      manager.Set(records::manager::OffenseSettings, 11, std::uint8_t{3});
    }
    auto& rules = league.rules.LeagueRules;
    rules.Set(records::league_rules::ShowChance, std::uint8_t{0});
    rules.Set(records::league_rules::OfferBaseAdvancementOption, std::uint8_t{0});
    rules.Set(records::league_rules::SacrificeOption, std::uint8_t{1});
    rules.Set(records::league_rules::AllowReplayReviews, std::uint8_t{0});
    auto& ratings = league::PositionRatings();
    for (int side = 1; side <= 2; ++side)
      for (int player = 1; player <= kBenchLast; ++player) {
        P(side, player).Set(records::player::OutfieldArm, std::uint8_t{5});
        P(side, player).Set(records::player::Age, std::uint8_t{30});
        for (int position = 1; position <= 9; ++position) {
          ratings.PositionFieldingValues[Z(position)][Z(side)][Z(player)] = 1.0;
          ratings.PositionRangeRatings[Z(position)][Z(side)][Z(player)] = 6;
        }
      }
    engine::Finder().FakeResultsVisible = false;
    grounderPlays() = 0;
  }

  // Who decides: "H" puts the questions to the base coach.
  static void Deciders(const char* offense, const char* defense) {
    G().OffenseDecider = league::ManagerKindOfLetter(offense);
    G().DefenseDecider = league::ManagerKindOfLetter(defense);
  }
  static void ShowChances() {
    league::League().rules.LeagueRules.Set(records::league_rules::ShowChance, std::uint8_t{1});
  }
  static void Rate(int side, int player, int speed) {
    P(side, player).Set(records::player::BaseRunningRating, static_cast<std::uint8_t>(speed));
  }
  static void Arm(int position, int arm) {
    const auto& g = G();
    P(g.FieldingSide, g.FieldersByPosition[Z(g.FieldingSide)][Z(position)])
        .Set(records::player::OutfieldArm, static_cast<std::uint8_t>(arm));
  }
  static void Manager(int side, int item, int value) {
    league::League().teams.ManagerTable[Z(side)].Set(records::manager::OffenseSettings, Z(item),
                                                     static_cast<std::uint8_t>(value));
  }
  static void ClubYear(int side, int year) {
    league::League().teams.TeamTable[Z(side)].Set(records::team::Year, static_cast<std::int16_t>(year));
  }
  static engine::RunningState& Run() { return engine::Running(); }
  static engine::SharedPlayValues& Shared() { return engine::SharedPlay(); }
  static int& grounderPlays() {
    static int plays = 0;
    return plays;
  }
  // The grounder played on for the runners as the ground-ball results would:
  // here only counted, and told in one line.
  static void CountGrounderPlay() {
    ++grounderPlays();
    engine::AppendPlayLine("grounder played");
  }
  // The batter's cell as the result left it before the decision.
  static void CellBefore(const std::string& text) {
    const auto& g = G();
    *engine::PlateAppearanceTextCell(G(), g.BattingSide, g.ScorecardColumn[Z(g.BattingSide)], g.CurrentBatter) = text;
  }
  static bool HasLine(const std::string& text) {
    for (const std::string& line : Lines())
      if (line == text) return true;
    return false;
  }

  BaseCoachDesk coach;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives

 private:
  std::optional<platform::ScopedSeam<void()>> grounderPlay_;
};

}  // namespace halvar::testing
