/*
 * Works out the starting pitchers of coming games by letting the computer manager prepare them in
 * the live game state, then puts that state back. PreviewStarters holds a KeptState while
 * PrepareGame loads both clubs, updates their rosters, has the lineups set and reads the pitcher
 * from fielding position 1. The games run one after another on the same globals, and a starter
 * found for one is noted in the manager's slated set before the next, so their order can matter.
 */
#include "opening/upcoming_preview.h"

#include <memory>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/manager/lineups.h"
#include "engine/manager/manager_state.h"
#include "engine/pitch/game_state_reset.h"
#include "formulas/random.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/daily_status.h"
#include "league/loader/team_loader.h"
#include "platform/file_transaction.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"

namespace halvar::opening {

namespace {

namespace player = records::player;
namespace pl = records::pitching_line;

constexpr int kReplaySet = 2;

// What a preparation changes, kept whole and put back when it goes out of
// scope: the game, the slots, the clubs, the date, the day's
// status, the computer manager and the random sequence.
class KeptState {
 public:
  // The larger copies live on the heap because the object itself is a local variable. `random_` is
  // declared first, so it is built before the copies and goes away after the destructor has put
  // the state back.
  KeptState()
      : game_(std::make_unique<engine::GameState>(engine::TheGame())),
        globals_(league::Game()),
        daily_(league::DailyStatus()),
        loader_(std::make_unique<league::TeamLoaderState>(league::TeamLoader())),
        teams_(std::make_unique<league::TeamTableState>(league::League().teams)),
        manager_(std::make_unique<engine::ComputerManagerState>(engine::ComputerManager())),
        lineupsInUse_(engine::Finder().SavedLineupInUse) {
    // Writes a load makes are dropped with the rest.
    ownTransaction_ = !platform::FileTransactionOpen();
    // A transaction that is already open is left to its owner, since aborting it would drop the
    // owner's writes too.
    if (ownTransaction_) platform::BeginFileTransaction();
  }
  ~KeptState() {
    if (ownTransaction_) platform::AbortFileTransaction();
    engine::TheGame() = *game_;
    league::Game() = globals_;
    league::DailyStatus() = daily_;
    league::TeamLoader() = *loader_;
    league::League().teams = *teams_;
    engine::ComputerManager() = *manager_;
    engine::Finder().SavedLineupInUse = lineupsInUse_;
  }
  KeptState(const KeptState&) = delete;
  KeptState& operator=(const KeptState&) = delete;

 private:
  // The preview's loads and lineups draw from the display's source.
  formulas::DisplayDraws random_;
  std::unique_ptr<engine::GameState> game_;
  league::GameGlobals globals_;
  league::DailyStatusState daily_;
  std::unique_ptr<league::TeamLoaderState> loader_;
  std::unique_ptr<league::TeamTableState> teams_;
  std::unique_ptr<engine::ComputerManagerState> manager_;
  decltype(engine::FinderState::SavedLineupInUse) lineupsInUse_;
  bool ownTransaction_ = false;
};

// Run before and after a game, so that a pitcher's index left by one game is not read as the
// starter of the next.
void ClearLineups() {
  auto& game = engine::TheGame();
  game.BattingOrder = {};
  game.FieldersByPosition = {};
  game.SlotPositions = {};
}

// Both starters of one game, the state as the preparation leaves it.
std::array<std::string, 3> PrepareGame(const UpcomingGame& g) {
  auto& game = engine::TheGame();
  auto& loader = league::TeamLoader();
  auto& globals = league::Game();
  auto& daily = league::DailyStatus();
  globals.GameInProgress = true;
  game.GameType = league::GameKind::League;
  league::League().teams.GameType = league::GameKind::League;
  engine::TheGame().Today.month = g.month;
  engine::TheGame().Today.day = g.day;
  loader.SkipExtraRecordsFlag = 1;
  // Sides are numbered from 1, the visitor first, so entry 0 is a filler; the returned texts use
  // the same numbering.
  const std::array<int, 3> club = {0, g.visitor, g.home};
  for (int side : {1, 2}) {
    game.ManagerKind[static_cast<std::size_t>(side)] = league::ManagerKind::Computer;
    globals.SideTeamNumber[static_cast<std::size_t>(side)] = club[static_cast<std::size_t>(side)];
    // A failed load gives blank texts for both sides, and PreviewStarters goes on to the next
    // game.
    if (!league::LoadTeam(club[static_cast<std::size_t>(side)], side, engine::TheGame().Today)) return {};
  }
  loader.SkipExtraRecordsFlag = 0;
  ClearLineups();
  daily.TickerAvailable = true;
  game.UseDH = engine::GameUsesDesignatedHitter(g.visitor, g.home);
  daily.ScheduleGameIndex = g.scheduleGame;
  std::array<std::string, 3> starters;
  for (int side : {1, 2}) {
    globals.GameInProgress = true;
    game.GameUnderway = false;
    daily.OpeningPagePreview = 0;
    league::UpdateDailyRosterStatus(globals.SideTeamNumber[static_cast<std::size_t>(side)], side, engine::TheGame().Today);
    daily.OpeningPagePreview = 1;
    engine::SetComputerDailyLineup(side);
    const int index = game.FieldersByPosition[static_cast<std::size_t>(side)][1];
    const auto& slot = loader.GamePlayers[static_cast<std::size_t>(side)];
    // Index 0 means no pitcher was placed. That side's text stays blank and nobody is added to the
    // slated set, while the other side is still worked out.
    if (index < 1 || index >= static_cast<int>(slot.size())) continue;
    const records::PlayerRecord& p = slot[static_cast<std::size_t>(index)];
    const auto line = p.Pitching(kReplaySet);
    starters[static_cast<std::size_t>(side)] =
        StarterText(p.Get(player::ShortName), line.Get(pl::Wins), line.Get(pl::Losses), line.Get(pl::EarnedRuns),
                    line.Get(pl::OutsPitched));
    // Kept by record number for the games that follow; KeptState drops the additions when it
    // restores the manager.
    engine::ComputerManager().lineups.SlatedStarters.insert(p.Get(player::RecordNumber));
  }
  return starters;
}

}  // namespace

std::vector<UpcomingEntry> PreviewStarters(std::span<const UpcomingGame> games) {
  std::vector<UpcomingEntry> entries;
  if (games.empty()) return entries;
  // Declared outside the try, so the state is restored after the handler has run. The handler
  // fills up from the entries already made: if the second of three games throws, the first keeps
  // its starters and the other two are listed blank.
  const KeptState kept;
  try {
    for (const UpcomingGame& g : games) {
      const auto starters = PrepareGame(g);
      entries.push_back({g, starters[1], starters[2]});
      ClearLineups();
    }
  } catch (...) {
    // A game that could not be prepared shows no starters; the state goes back all the same.
    for (std::size_t i = entries.size(); i < games.size(); ++i) entries.push_back({games[i], "", ""});
  }
  return entries;
}

}  // namespace halvar::opening
