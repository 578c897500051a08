// The computer-built saved lineups of a club.
#include "league/ratings/saved_lineups.h"

#include <utility>

#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace player = records::player;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;

namespace {

constexpr int kGame = records::stat_set::kGame;

ComputerLineupRoutines& Routines() {
  static ComputerLineupRoutines routines;
  return routines;
}

SavedLineupState& Instance() {
  static SavedLineupState state;
  return state;
}

SlotTable<records::PlayerRecord>* CurrentSlot() {
  auto& t = TeamLoader();
  if (t.TeamSlot < 0 || t.TeamSlot >= kPlayerSlots) return nullptr;
  return &t.GamePlayers[static_cast<std::size_t>(t.TeamSlot)];
}

void EraseSlotLineups(SlotTable<records::PlayerRecord>& slot) {
  for (int place = 1; place <= kRosterPlaceCount; ++place) {
    records::PlayerRecord& p = slot[static_cast<std::size_t>(place)];
    for (int n = 1; n <= kSavedLineups; ++n) {
      p.Set(player::SavedLineupOrder, static_cast<std::size_t>(n), 0);
      p.Set(player::SavedLineupPosition, static_cast<std::size_t>(n), 0);
    }
  }
}

// The builders start from a lineup nobody has filled and a game nobody has played.
void ClearWorkingTables(SlotTable<records::PlayerRecord>& slot) {
  if (Routines().ClearGameLineups) Routines().ClearGameLineups();
  for (auto& side : TeamLoader().OutOfGame) side.fill(0);
  for (auto& side : DailyStatus().PermanentEPC) side.fill(0);
  for (int place = 1; place <= kRosterPlaceCount; ++place) {
    records::PlayerRecord& p = slot[static_cast<std::size_t>(place)];
    p.BattingExtra(kGame).Set(bx::Games, 0);
    p.Pitching(kGame).Set(pl::Games, 0);
  }
}

// Batting slots 1 to 10 of what the routines built, into saved lineup `n`.
void Record(SlotTable<records::PlayerRecord>& slot, const ComputerSideLineup& lineup, int n) {
  for (int i = 1; i <= kStoredBattingSlots; ++i) {
    const int who = lineup.BattingOrder[static_cast<std::size_t>(i)];
    if (who < 1 || who >= kPlacesPerSlot) continue;
    records::PlayerRecord& p = slot[static_cast<std::size_t>(who)];
    p.Set(player::SavedLineupOrder, static_cast<std::size_t>(n), static_cast<std::uint8_t>(i));
    const int position = lineup.SlotPositions[static_cast<std::size_t>(i)];
    if (position >= 1 && position <= records::position::kDesignatedHitter)
      p.Set(player::SavedLineupPosition, static_cast<std::size_t>(n), static_cast<std::uint8_t>(position));
  }
}

// Building empties the game's lineup tables: never while a game is played.
bool MayBuild() {
  if (!HasComputerLineupRoutines() || !CurrentSlot()) return false;
  if (Game().GameInProgress == "Y") {
    platform::ShowMessage("Saved lineups cannot be generated while a game is in progress.", "Saved Lineups");
    return false;
  }
  return true;
}

constexpr int HandOfLineup(int n) { return n < kFirstLineupVsRight ? 1 : 2; }

}  // namespace

void SetComputerLineupRoutines(ComputerLineupRoutines routines) { Routines() = std::move(routines); }
bool HasComputerLineupRoutines() { return static_cast<bool>(Routines().BuildLineup); }

SavedLineupState& SavedLineups() { return Instance(); }
void ResetSavedLineupState() { Instance() = SavedLineupState{}; }

void EraseLineups() {
  if (auto* slot = CurrentSlot()) EraseSlotLineups(*slot);
  Instance().LineupToUse = kSavedLineups + 1;
}

bool CreateSavedLineups() {
  if (!MayBuild()) return false;
  auto& slot = *CurrentSlot();
  SavedLineupState& s = Instance();
  EraseSlotLineups(slot);
  Game().GameInProgress.assign(1, 'N');
  if (Routines().PrepareComputerSide) Routines().PrepareComputerSide();
  for (int n : {1, kFirstLineupVsRight}) {
    s.SavedLineupNumber = n;
    ClearWorkingTables(slot);
    s.OpposingStarterHand = HandOfLineup(n);
    Record(slot, Routines().BuildLineup(s.OpposingStarterHand), n);
  }
  return true;
}

bool CreateLineups() {
  if (!MayBuild()) return false;
  auto& slot = *CurrentSlot();
  SavedLineupState& s = Instance();
  for (auto& side : TeamLoader().UnavailableToday) side.fill(0);
  for (auto& side : TeamLoader().OutOfGame) side.fill(0);
  EraseSlotLineups(slot);
  Game().SideTeamNumber[1] = TeamLoader().CurrentTeamNumber;
  // The routines follow the league's rules, the designated hitter among them.
  LoadLeagueRules();
  for (int n = 1; n <= kSavedLineups; ++n) {
    s.SavedLineupNumber = n;
    ClearWorkingTables(slot);
    s.OpposingStarterHand = HandOfLineup(n);
    const ComputerSideLineup lineup = Routines().BuildLineup(s.OpposingStarterHand);
    s.LineupToUse = n;
    Record(slot, lineup, n);
  }
  return true;
}

namespace {
const platform::StateResetRegistrar kStateReset1{"saved lineups", &ResetSavedLineupState};
const platform::StateResetRegistrar kStateReset2{"computer lineup routines", [] { Routines() = ComputerLineupRoutines{}; }};
}  // namespace

}  // namespace halvar::league
