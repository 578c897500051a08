// The step between plays' tests: the result fixture's small game in progress,
// a view that records the options offered, and seams that record the
// computer manager's procedures in the order they are consulted.
#pragma once

#include <string>
#include <vector>

#include "engine/manager/manager_seams.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "league/files/game_globals.h"
#include "records/game_setup_record.h"
#include "support/result_fixture.h"

namespace halvar::testing {

class RecordingNextPlayView : public engine::NextPlayView {
 public:
  bool OfferPlayCallOptions(int side) override {
    offered.push_back(side);
    return personCalls;
  }
  bool personCalls = true;
  std::vector<int> offered;
};

class NextPlayTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    engine::SetNextPlayView(&view);
    Between({});
  }
  void TearDown() override {
    engine::SetNextPlayView(nullptr);
    engine::ResetManagerSeams();
    ResultTest::TearDown();
  }

  // A game in progress in the situation, with its defence to call next.
  void Between(const BaseOut& s) {
    Situation(s);
    league::Game().GameInProgress = "Y";
    G().PlayCallTurn = "DEFENSE";
    G().GameUnderway = "Y";
    G().Temperature = 70;
    consulted.clear();
    auto& seams = engine::ManagerSeams();
    seams.DecideDefensiveReplacement = [this] { consulted.push_back("late defence"); };
    seams.AssignComputerDefense = [this] { consulted.push_back("empty position"); };
    seams.SetComputerBattingOrder = [this] { consulted.push_back("batting order"); };
    seams.SetDefensiveAlignment = [this] { consulted.push_back("alignment"); };
    seams.DecidePitchingChange = [this] { consulted.push_back("pitching change"); };
    seams.DecidePinchHitter = [this] { consulted.push_back("pinch hitter"); };
  }
  static void Preference(records::At<std::uint8_t> field, int value) {
    league::League().setup.GameSetup.Set(field, static_cast<std::uint8_t>(value));
  }

  RecordingNextPlayView view;
  std::vector<std::string> consulted;
};

}  // namespace halvar::testing
