// The odd plays' tests: the result fixture's game with a full roster for
// each club (places 1 to 30), a bench the injury checks see, a league folder
// for the injury history, and stand-ins for the other subsystems' describers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/injury_stage_view.h"
#include "platform/binding.h"
#include "platform/seam.h"
#include "engine/results/hits/hits.h"
#include "engine/core/play_values.h"
#include "platform/files.h"
#include "records/league_rules_record.h"
#include "support/result_fixture.h"
#include "support/temp_drive.h"

namespace halvar::testing {

// Every side always has the bench it asks for.
struct FullBench : engine::InjuryStageView {
  int relievers = 5;
  int bench = 3;
  int counted = 30;  // the available players of the last count by role
  int LastAvailablePlayerCount() override { return counted; }
  void BuildAvailableBench(int side) override {
    auto& g = engine::TheGame();
    g.RelieversAvailable[static_cast<std::size_t>(side)] = relievers;
    g.BenchAtPosition.fill(bench);
    g.NoRelieverAvailable = relievers > 0 ? 0 : 1;
    g.NoBenchAvailable = bench > 0 ? 0 : 1;
  }
};

inline constexpr int kRosterPlaces = 30;

class OddPlayTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    benchBound_.emplace(engine::InjuryStageViewBinding(), bench);
    Prepare();
  }
  void TearDown() override {
    benchBound_.reset();
    ResultTest::TearDown();
  }

  // A fresh game in the situation, with the league folder, the rosters and
  // the description's batter name in place.
  void Start(const BaseOut& s) {
    Situation(s);
    Prepare();
  }

  std::filesystem::path HistoryFile() const {
    return drive.Drive('C') / "Halvar" / "Seasons" / "Test" / "BBInjuryHistory.txt";
  }
  std::string HistoryText() const { return platform::ReadWholeFile(HistoryFile()).value_or(""); }

  static records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }


 public:
  FullBench bench;
  TempDrive drive;

 private:
  void Prepare() {
    engine::ResetSharedPlayValues();  // as the per-play reset leaves them
    auto& lg = league::League();
    lg.folders.LeagueFolder = "C:\\Halvar\\Seasons\\Test\\";
    std::filesystem::create_directories(drive.Drive('C') / "Halvar" / "Seasons" / "Test");
    std::error_code ec;
    std::filesystem::remove_all(HistoryFile(), ec);
    Rules().Set(records::league_rules::Injuries, std::string("Y"));
    G().GameType = league::GameKind::League;
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 10;
    for (int side = 1; side <= 2; ++side)
      for (int player = 1; player <= kRosterPlaces; ++player) {
        auto& p = P(side, player);
        p.Set(records::player::TeamNumber, static_cast<std::uint8_t>(side));
        p.Set(records::player::HomePark, std::int16_t{99});  // not his club's park
        p.Set(records::player::Durability, std::uint8_t{5});
        p.Set(records::player::Year, std::int16_t{1950});
        p.Set(records::player::League, std::int16_t{1});
        if (player > kBenchLast) p.Set(records::player::LastName, "Spare" + std::to_string(player));
        p.Set(records::player::ShortName, "S. " + Last(side, player));
      }
    G().DescriptionBatterName = engine::Finder().BatterName;
  }
  static std::string Last(int side, int player) {
    std::string name = P(side, player).Get(records::player::LastName);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
  }
  std::optional<platform::ScopedBinding<engine::InjuryStageView>> benchBound_;
};

}  // namespace halvar::testing
