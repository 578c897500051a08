// What the posting tests share: the league folder taken and put back whole,
// the club saves of the game's two slots, and seeded headless games of the
// bundled 1927 American League whose course is the pitch step's alone.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "engine/core/result_codes.h"
#include "engine/pitch/step_view.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/playoff_record.h"
#include "season/box/box_state.h"
#include "engine/manager/game_end_step.h"
#include "season/posting/post_game.h"
#include "season/posting/posting_driver.h"
#include "season/posting/posting_state.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"
#include "support/stub_results.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::testing {

using LeagueFiles = std::map<std::string, std::string>;

inline std::filesystem::path LeagueDir() { return platform::HostPath(league::League().folders.LeagueFolder); }

// The posting's journal files (and the sequence record beside them) count
// only while they hold a posting not yet applied: they are kept open from one
// posting to the next.
inline LeagueFiles SnapshotLeague() {
  LeagueFiles files;
  for (const auto& e : std::filesystem::directory_iterator(LeagueDir()))
    if (e.is_regular_file() && (!league::IsPostingJournalFile(e.path().filename().string()) ||
                                platform::FileJournalPending(LeagueDir() / league::kPostingJournalFileName)))
      files[e.path().filename().string()] = *platform::ReadWholeFile(e.path());
  return files;
}

inline void RestoreLeague(const LeagueFiles& files) {
  for (const auto& e : std::filesystem::directory_iterator(LeagueDir()))
    if (e.is_regular_file() && !files.contains(e.path().filename().string())) std::filesystem::remove(e.path());
  for (const auto& [name, contents] : files) {
    const std::filesystem::path path = LeagueDir() / name;
    if (platform::ReadWholeFile(path) != contents) platform::WriteFileAtomically(path, contents);
  }
}

inline std::uint64_t LeagueFileLength(std::string_view name) {
  return platform::FileLength(LeagueDir() / std::string(name));
}

inline bool SaveSlot(int slot) {
  return season::PostSideOfGame(season::GameInHand(), slot);
}

class PostedLeagueTest : public FreshStateTest {
 public:
  static constexpr int kVisitor = 5;
  static constexpr int kHome = 1;

 protected:
  // The simple procedures the set-up puts over the dispatch's, for the test's length.
  engine::DispatchStandIns dispatchStandIns_;

  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    pristine_ = SnapshotLeague();
  }

  // Sets up a seeded league game from the league as installed; `PlaySetUpGame`
  // plays it to its end. With `postAtEnd` the clubs are saved (posting it) as
  // a game's driver saves them; else the game is left finished and unposted.
  void SetUpGame() {
    RestoreLeague(pristine_);
    ASSERT_TRUE(
        season::SetUpOffScheduleGame({.visitor = kVisitor, .home = kHome, .leagueGame = true, .reviewRosters = true}).Ok());
    PutStubResultProcedures(dispatchStandIns_);
    drawnPlateAppearances_.emplace(engine::step_seam::FindResult, DrawPlateAppearance);
  }
  void PlaySetUpGame(std::uint64_t seed, bool postAtEnd = false) {
    formulas::SeedRandom(seed);
    ASSERT_GT(engine::PlayHeadlessGame(), 0);
    ASSERT_TRUE(engine::TheGame().GameOver);
    if (postAtEnd && engine::FinishedGameAwaitsClose()) season::PostGame(season::GameInHand());
  }
  void PlayGame(std::uint64_t seed, bool postAtEnd = false) {
    // The general managers' roster reviews at the set-up draw too.
    formulas::SeedRandom(seed);
    SetUpGame();
    PlaySetUpGame(seed, postAtEnd);
  }

  bool PostBothClubs() { return SaveSlot(1) && SaveSlot(2); }

  // The game in hand becomes series 1 of the first playoff between the two
  // clubs, a best of seven not yet begun.
  static void MakeFirstPlayoffSeries() {
    namespace po = records::playoff;
    auto& playoffs = league::League().playoffs;
    playoffs.CurrentBracket = 1;
    auto& bracket = playoffs.PlayoffTable[1];
    bracket.Set(po::FirstEntrants, 1, kVisitor);
    bracket.Set(po::SecondEntrants, 1, kHome);
    bracket.Set(po::FirstEntrantWins, 1, 0);
    bracket.Set(po::SecondEntrantWins, 1, 0);
    bracket.Set(po::WinsNeeded, 1, 4);
    season::Posting().PlayoffSeries = 1;
    season::Posting().PlayoffRound = 1;
    engine::TheGame().Today.playoff = true;
  }

  SeasonGame season_;
  LeagueFiles pristine_;
  std::optional<platform::ScopedSeam<void()>> drawnPlateAppearances_;  // from the first set-up on
};

}  // namespace halvar::testing
