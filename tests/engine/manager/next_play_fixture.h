// The step between plays' tests: the result fixture's small game in progress,
// a view that records the options offered, and seams that record the
// computer manager's procedures in the order they are consulted.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/manager/manager_seams.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "league/files/game_globals.h"
#include "platform/binding.h"
#include "records/game_setup_record.h"
#include "support/result_fixture.h"

namespace halvar::testing {

class RecordingNextPlayView : public engine::NextPlayView {
 public:
  bool OfferPlayCallOptions(int side) override {
    offered.push_back(side);
    return personCalls;
  }
  void CrowdAtBat() override { ++crowdPasses; }
  bool personCalls = true;
  std::vector<int> offered;
  int crowdPasses = 0;
};

class NextPlayTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    viewBound_.emplace(engine::NextPlayViewBinding(), view);
    Between({});
  }
  void TearDown() override {
    viewBound_.reset();
    ResultTest::TearDown();
  }

  // A game in progress in the situation, with its defence to call next.
  void Between(const BaseOut& s) {
    Situation(s);
    league::Game().GameInProgress = true;
    G().PlayCallTurn = engine::PlayCallTurn::Defense;
    G().GameUnderway = true;
    G().Temperature = 70;
    consulted.clear();
  }
  static void Preference(records::At<std::uint8_t> field, int value) {
    league::League().setup.GameSetup.Set(field, static_cast<std::uint8_t>(value));
  }

  // Records what `seam` was asked, under `what`.
  platform::ScopedSeam<void()> Recorded(platform::Seam<void()>& seam, const char* what) {
    return {seam, [this, what] { consulted.push_back(what); }};
  }
  // A side's seam: the side it is given is noted with the call.
  platform::ScopedSeam<void(int)> Recorded(platform::Seam<void(int)>& seam, const char* what) {
    return {seam, [this, what](int side) { consulted.push_back(std::string(what) + " " + std::to_string(side)); }};
  }

  RecordingNextPlayView view;
  std::vector<std::string> consulted;
  platform::ScopedSeam<void()> lateDefence_ = Recorded(engine::manager_seam::DecideDefensiveReplacement, "late defence");
  platform::ScopedSeam<void(int)> emptyPosition_ = Recorded(engine::manager_seam::AssignComputerDefense, "empty position");
  platform::ScopedSeam<void(int)> battingOrder_ = Recorded(engine::manager_seam::SetComputerBattingOrder, "batting order");
  platform::ScopedSeam<void()> alignment_ = Recorded(engine::manager_seam::SetDefensiveAlignment, "alignment");
  platform::ScopedSeam<void()> pitchingChange_ = Recorded(engine::manager_seam::DecidePitchingChange, "pitching change");
  platform::ScopedSeam<void()> pinchHitter_ = Recorded(engine::manager_seam::DecidePinchHitter, "pinch hitter");
  std::optional<platform::ScopedBinding<engine::NextPlayView>> viewBound_;
};

}  // namespace halvar::testing
