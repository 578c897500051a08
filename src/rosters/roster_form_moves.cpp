// The roster form's moves over its highlighted player.
#include "rosters/roster_form_moves.h"

#include <string>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "league/loader/player_notes.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_state.h"
#include "rosters/transactions/record_numbers.h"

namespace halvar::rosters {

namespace player = records::player;

namespace {

// Places are counted from 1, so every loop and check below runs 1..kPlaces and 0 is free to mean
// that no one is picked.
constexpr int kPlaces = league::kRosterPlaceCount;
constexpr int kReplaySet = 2;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Slot 0 is refused here, as is a club number outside the league's teams, so a command ends before
// either number is used as an index.
bool Ready(LoadedClub c) { return c.club >= 1 && c.club <= records::team::kLeagueTeams && c.slot >= 1 && c.slot < league::kExtraSlots; }

// The verb in `what` completes the message. `p` is written even when the pick is refused, so
// callers go by the result and not by `p`.
bool Picked(const char* what, int& p) {
  p = RosterForm().HighlightedPlayer;
  if (p >= 1 && p <= kPlaces) return true;
  platform::ShowMessage(std::string("You must highlight a player to ") + what + "!", "No player highlighted!");
  return false;
}

// 0 lies outside 1..kPlaces, so the next command that calls Picked asks for a new highlight.
void DropPick() {
  RosterForm().HighlightedPlayer = 0;
}

}  // namespace

// The transactions take the slot first and the club second. Both are plain numbers, so a swap
// would go unnoticed by the compiler.
int CreatePlayer(LoadedClub shown, int tab) { return CreatePlayerIn(shown.slot, shown.club, tab); }

// The pick is left alone, so the same player can be copied again without a new highlight.
int CopyPlayer(LoadedClub shown) {
  int from = 0;
  if (!Picked("copy", from) || !Ready(shown)) return 0;
  return CopyPlayerAt(shown.slot, shown.club, from);
}

bool DeletePlayer(LoadedClub shown) {
  int p = 0;
  if (!Picked("delete", p) || !Ready(shown)) return false;
  // A player who has played is refused and stays picked.
  const bool played = PlayedForClub(shown.slot, p);
  const bool done = DeletePlayerAt(shown.slot, shown.club, p);
  // The pick ends even when the deletion returned false for someone who has not played; only the
  // refusal of a man who has played keeps it.
  if (!played) DropPick();
  return done;
}

ReleaseOutcome ReleasePlayer(LoadedClub shown) {
  int p = 0;
  if (!Picked("release", p) || !Ready(shown)) return ReleaseOutcome::NotReleased;
  const ReleaseOutcome done = ReleasePlace(shown.slot, shown.club, p);
  // Each outcome of ReleasePlace but NoRecord ends the pick, NotReleased among them. The early
  // NotReleased above leaves it as it was.
  if (done != ReleaseOutcome::NoRecord) DropPick();
  return done;
}

// Needs no highlighted player; the questions are asked inside ReleaseAllPlayersOf, whose false
// also covers a No.
bool ReleaseAllPlayers(LoadedClub shown) {
  if (!Ready(shown)) return false;
  const bool done = ReleaseAllPlayersOf(shown.slot, shown.club);
  // A No ends the command with the pick as it was.
  if (done) RosterForm().HighlightedPlayer = 0;
  return done;
}

bool ResetStats(LoadedClub shown) {
  if (!Ready(shown)) return false;
  if (!platform::AskYesNoIrreversible("Set all player and team stats to zero?", "Reset Stats?", true)) return false;
  // Only the loaded players' replay figures: the files follow with the club's next save.
  for (int p = 1; p <= kPlaces; ++p) ZeroStatSet(shown.slot, p, kReplaySet);
  // Comes after the loop, once the loaded figures differ from what was there before;
  // SetAllPlayersActive ends the same way.
  ForgetKeptClub(shown.club);
  return true;
}

// Only the slot is given, so the club is looked up from the side's team number.
void SetAllPlayersActive(int slot) {
  if (slot < 1 || slot >= league::kExtraSlots) return;
  const int club = league::Game().SideTeamNumber[Z(slot)];
  for (int p = 1; p <= kPlaces; ++p) {
    auto& rec = league::TeamLoader().GamePlayers[Z(slot)][Z(p)];
    // A place with another team number, such as an empty one, keeps its flag.
    if (rec.Get(player::TeamNumber) == club) rec.Set(player::Inactive, std::uint8_t{0});
  }
  ForgetKeptClub(club);
}

namespace {

// Shared by the clear and reset commands, which differ only in `rebuild`. The slot is checked
// before the question, so nobody confirms a command that cannot run.
bool EveryPlacesNotes(LoadedClub shown, const char* question, bool rebuild) {
  const int slot = shown.slot;
  if (slot < 0 || slot >= league::kExtraSlots) return false;
  if (!platform::AskYesNo(question, question, true)) return false;
  auto& loader = league::TeamLoader();
  for (int p = 1; p <= kPlaces; ++p) {
    // Emptied on a reset too, so text typed by hand is gone before the award history is attached.
    loader.GamePlayers2[Z(slot)][Z(p)].Set(records::player_extra::Notes, "");
    if (rebuild) league::AttachPlayerNotes(loader.GamePlayers[Z(slot)][Z(p)], loader.GamePlayers2[Z(slot)][Z(p)]);
  }
  RosterForm().HighlightedPlayer = 0;
  return true;
}

}  // namespace

namespace {
// Both tests are needed: the place must carry this club's number and a record number other than 0.
bool ClubPlace(LoadedClub shown, int place) {
  if (!Ready(shown) || place < 1 || place > kPlaces) return false;
  const auto& rec = league::TeamLoader().GamePlayers[Z(shown.slot)][Z(place)];
  return rec.Get(player::TeamNumber) == shown.club && rec.Get(player::RecordNumber) != 0;
}
}  // namespace

// Skipped places make the result shorter than `places`, so a row is matched by its own `place` and
// not by its index.
std::vector<DisplaySelection> DisplaySelections(LoadedClub shown, const std::vector<int>& places) {
  std::vector<DisplaySelection> rows;
  for (int p : places) {
    if (!ClubPlace(shown, p)) continue;
    const auto& rec = league::TeamLoader().GamePlayers[Z(shown.slot)][Z(p)];
    rows.push_back({p, platform::RTrim(rec.Get(player::LastName)) + "," + platform::RTrim(rec.Get(player::FirstName)),
                    rec.Get(player::DisplayWithBatters) != 0, rec.Get(player::DisplayWithPitchers) != 0});
  }
  return rows;
}

bool SetDisplaySelection(LoadedClub shown, int place, std::optional<bool> batters, std::optional<bool> pitchers) {
  if (!ClubPlace(shown, place)) return false;
  auto& rec = league::TeamLoader().GamePlayers[Z(shown.slot)][Z(place)];
  // This tests whether a choice was given, not its value: an optional holding false still writes
  // 0, and only an empty one leaves the flag alone.
  if (batters) rec.Set(player::DisplayWithBatters, static_cast<std::uint8_t>(*batters ? 1 : 0));
  if (pitchers) rec.Set(player::DisplayWithPitchers, static_cast<std::uint8_t>(*pitchers ? 1 : 0));
  return true;
}

namespace {
// Narrower than the check in EveryPlacesNotes: single notes are reached only for the two sides,
// slots 1 and 2.
bool NotesPlace(int slot, int place) { return (slot == 1 || slot == 2) && place >= 1 && place <= kPlaces; }
}  // namespace

// An empty result can mean a refused place as well as a player without notes.
std::string PlayerNotes(int slot, int place) {
  if (!NotesPlace(slot, place)) return "";
  return platform::Trim(league::TeamLoader().GamePlayers2[Z(slot)][Z(place)].Get(records::player_extra::Notes));
}

void SetPlayerNotes(int slot, int place, const std::string& text) {
  if (!NotesPlace(slot, place)) return;
  // Text of 130 characters keeps its first 100; shorter text is stored whole.
  league::TeamLoader().GamePlayers2[Z(slot)][Z(place)].Set(records::player_extra::Notes, text.substr(0, 100));
}

std::string PlayerNotesCaption(int slot, int place) {
  if (!NotesPlace(slot, place)) return "";
  const auto& p = league::TeamLoader().GamePlayers[Z(slot)][Z(place)];
  return platform::Trim(p.Get(player::FirstName)) + " " + platform::Trim(p.Get(player::LastName)) + " Notes";
}

bool ClearPlayerNotes(LoadedClub shown) { return EveryPlacesNotes(shown, "Clear all player notes?", false); }
bool ResetPlayerNotes(LoadedClub shown) { return EveryPlacesNotes(shown, "Reset all player notes?", true); }

}  // namespace halvar::rosters
