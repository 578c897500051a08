// A small hand-built game for the injury stage and the moment lines: two clubs
// of nine players in team slots 1 and 2, lineups and fields filled, a league
// folder on a temporary drive, and a view whose bench is always full.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/injury_stage_view.h"
#include "formulas/random.h"
#include "engine/core/injuries_internal.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"

namespace halvar::testing {

// Records what the stage asked of the subsystems it does not own.
struct RecordingInjuryView : engine::InjuryStageView {
  // With the default of 5 the bench tests pass; a case that lowers this to 2 makes the injury
  // checks treat the bullpen as too thin and leave the pitcher in.
  int relievers = 5;
  int bench = 3;
  std::vector<int> benchSides;
  std::vector<std::array<int, 3>> resolved;  // side, player, position
  int streakCalls = 0, oddityCalls = 0, wrapUpCalls = 0;
  std::vector<bool> undoStates;
  // Logs the side before writing the counts, so a test can tell which checks got as far as asking
  // for a bench. Every position receives the same bench count, and the two "No..." flags are 1
  // when their count is zero.
  void BuildAvailableBench(int side) override {
    benchSides.push_back(side);
    auto& g = engine::TheGame();
    g.RelieversAvailable[static_cast<std::size_t>(side)] = relievers;
    g.BenchAtPosition.fill(bench);
    g.NoRelieverAvailable = relievers > 0 ? 0 : 1;
    g.NoBenchAvailable = bench > 0 ? 0 : 1;
  }
  // Copies the candidate out of the game state at the moment of the call, so later changes there
  // do not alter the record. A row {2, 1, 1} means side 2, player 1, position 1.
  void ResolveInjury() override {
    const auto& g = engine::TheGame();
    resolved.push_back({g.InjuryCandidateSide, g.InjuryCandidatePlayer, g.InjuryCandidatePosition});
  }
  void AnnounceHitStreak() override { ++streakCalls; }
  void ResolveFieldOddity() override { ++oddityCalls; }
  void AddHalfInningWrapUpCommentary() override { ++wrapUpCalls; }
  // Keeps the sequence of calls, not just the last state: {true, false} means the menu was enabled
  // and then disabled.
  void SetDeleteLastPlayEnabled(bool enabled) override { undoStates.push_back(enabled); }
};

class InjuryGame : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    // Assigning over the same object clears the counters and restores the default bench while its
    // address stays what the binding refers to.
    view = RecordingInjuryView{};
    std::error_code ec;
    // The stage appends to this file, so lines of an earlier case would remain. The error code
    // keeps a file that does not exist yet from throwing.
    std::filesystem::remove(HistoryFile(), ec);
    formulas::SeedRandom(7);
    // emplace destroys a binding left by an earlier SetUp before it builds the new one.
    viewBound_.emplace(engine::InjuryStageViewBinding(), view);
    auto& lg = league::League();
    // The same folder as HistoryFile() builds from the temporary drive; change both together or
    // the tests will look in the wrong place.
    lg.folders.LeagueFolder = "C:\\Halvar\\Seasons\\Test\\";
    platform::MakeDirectory(drive.Drive('C') / "Halvar");
    platform::MakeDirectory(drive.Drive('C') / "Halvar" / "Seasons");
    platform::MakeDirectory(drive.Drive('C') / "Halvar" / "Seasons" / "Test");
    auto& rules = lg.rules.LeagueRules;
    rules.Set(records::league_rules::Injuries, std::string("Y"));
    rules.Set(records::league_rules::OneGameInjury, std::uint8_t{1});
    rules.Set(records::league_rules::DeleteLastPlay, std::uint8_t{1});
    const char* cities[] = {"", "Boston", "Chicago"};
    const char* codes[] = {"", "BOS", "CHI"};
    for (int side = 1; side <= 2; ++side) {
      // Sides 1 and 2 use table entries 11 and 12, so code that mixes up a side with a team number
      // will not find the right club.
      auto& team = lg.teams.TeamTable[static_cast<std::size_t>(side + 10)];
      team.Set(records::team::City, std::string(cities[side]));
      team.Set(records::team::Abbreviation, std::string(codes[side]));
      league::Game().SideTeamNumber[static_cast<std::size_t>(side)] = side + 10;
      for (int i = 1; i <= 12; ++i) {
        auto& p = Player(side, i);
        p.Set(records::player::LastName, "Last" + std::to_string(side) + std::to_string(i));
        p.Set(records::player::FirstName, std::string("Ed"));
        p.Set(records::player::ShortName, "E. L" + std::to_string(side) + std::to_string(i));
        p.Set(records::player::TeamNumber, static_cast<std::uint8_t>(side + 10));
        p.Set(records::player::Durability, std::uint8_t{5});
        if (i <= 9) p.Fielding(i, 1).Set(records::fielding_line::Games, std::uint8_t{40});
      }
    }
    auto& g = engine::TheGame();
    for (int side = 1; side <= 2; ++side)
      for (int slot = 1; slot <= 9; ++slot) {
        // Slot, player and position share one number: player 6 bats sixth and plays position 6. A
        // fielder entry that turns 0 therefore means that player left.
        g.BattingOrder[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = slot;
        g.SlotPositions[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = slot;
        g.FieldersByPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(slot)] = slot;
      }
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.BattingSlot[1] = 4;
    g.CurrentBatter = 4;
    g.CurrentPitcher = 1;
    g.Inning = 4;
    g.ContinuationCode = engine::ResultCode::None;
    g.GameType = league::GameKind::League;
    g.ManagerKind[1] = g.ManagerKind[2] = league::ManagerKind::Computer;
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 10;
  }
  void TearDown() override {
    // Members are destroyed in reverse order of declaration, so the view would go before the
    // binding that refers to it. The reset here ends the binding first.
    viewBound_.reset();
  }
  static records::PlayerRecord& Player(int side, int i) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(i)];
  }
  std::optional<platform::ScopedBinding<engine::InjuryStageView>> viewBound_;
  std::filesystem::path HistoryFile() const {
    return drive.Drive('C') / "Halvar" / "Seasons" / "Test" / "BBInjuryHistory.txt";
  }
  // A missing file reads as empty text, just like a file without lines.
  std::string HistoryText() const { return platform::ReadWholeFile(HistoryFile()).value_or(""); }
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    const auto& g = engine::TheGame();
    for (int i = 1; i <= g.PlayLineCount; ++i) out.push_back(g.PlayLines[static_cast<std::size_t>(i)].Text);
    return out;
  }

  TempDrive drive;
  RecordingInjuryView view;
};

}  // namespace halvar::testing
