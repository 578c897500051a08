// Exit Roster, the close box and the pitch menu's test.
#include "rosters/roster_form_game.h"

#include <array>

#include "engine/core/game_state.h"
#include "engine/manager/lineups.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/substitution.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/schedule.h"
#include "records/schedule_game_record.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/lineup_peer.h"
#include "rosters/roster_form_state.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters {

namespace player = records::player;

namespace {

constexpr int kDesignatedHitter = 10;
constexpr const char* kBases[] = {"", "1st", "2nd", "3rd"};

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }
bool InGame() { return league::Game().GameInProgress; }
bool Internet() { return engine::TheGame().Today.headToHead; }
bool Side(int s) { return s == 1 || s == 2; }

const std::string& FullName(int position) {
  static const std::string none;
  const auto& names = league::League().names.PositionFullNames;
  return position >= 0 && Z(position) < names.size() ? names[Z(position)] : none;
}

std::string ClubCity(int n) {
  return n >= 1 && n <= records::team::kLeagueTeams
             ? platform::Trim(league::League().teams.TeamTable[Z(n)].Get(records::team::City))
             : "";
}

std::string City(int side) { return ClubCity(league::Game().SideTeamNumber[Z(side)]); }

void Say(const std::string& text, const std::string& title) { platform::ShowMessage(text, title); }

void DropPick() {
  RosterForm().HighlightedPlayer = 0;
}

// Batting slots a side fills: 10 with its DH on, else 9.
int LineupCount(int side) { return G().SideUsesDH[Z(side)] && G().UseDH ? 10 : 9; }

// Exit renews the side's DH: it keeps it while a batting slot 1..9 holds
// one, or while a pinch hitter or runner stands in the DH's slot (a runner
// for him is "PR" until the half-inning ends).
void RenewSideDH(int side) {
  const auto& positions = G().SlotPositions[Z(side)];
  for (int k = 1; k <= 9; ++k)
    if (positions[Z(k)] == kDesignatedHitter) return;
  for (const int dh : {engine::ComputerManager().lineups.DHBattingSlot[Z(side)], G().DesignatedHitterSlot[Z(side)]})
    if (dh >= 1 && dh <= 9 && positions[Z(dh)] > kDesignatedHitter) return;
  G().SideUsesDH[Z(side)] = false;
}

bool GameHasStarted() {
  const engine::GameState& g = G();
  return g.Inning > 1 || g.BattingSide == 2 || g.Outs >= 1 || g.Balls > 0 || g.Strikes > 0 ||
         g.RunnerOnBase[1] > 0 || g.RunnerOnBase[2] > 0 || g.RunnerOnBase[3] > 0 || g.RunsBySide[1] > 0 ||
         g.RunsBySide[2] > 0;
}

void ClearShownClub() {
  for (int slot = 0; slot < league::kPlayerSlots; ++slot) league::ClearTeamSlot(slot);
  RosterForm().ShownClub.Drop();
  DropPick();
}

ExitResult OutsideGame(int club) {
  // A club the window kept and left unchanged writes nothing; one it did not
  // keep is saved whole, as Exit always saved it.
  const auto& kept = RosterForm().ShownClub;
  if (kept.Club() == club && !kept.Changed()) {
    ClearShownClub();
    return ExitResult::Hidden;
  }
  if (!CommitClubChange({{1, club}}, [] { return true; }, "roster change"))
    return ExitResult::Stayed;  // the commit told why: nothing shown is lost
  ClearShownClub();
  return ExitResult::Hidden;
}

bool PositionsOnce(int side) {
  std::array<int, 13> held{};
  const auto& positions = G().SlotPositions[Z(side)];
  for (int k = 1; k <= 9; ++k) {
    const int pos = positions[Z(k)];
    if (pos < 1 || pos > kDesignatedHitter) continue;
    if (++held[Z(pos)] > 1) {
      Say(City(side) + " has more than one " + FullName(pos) + " in the lineup!", "Invalid Lineup!");
      return false;
    }
  }
  return true;
}

// The side's fielders not rated at their position and with no game there in
// this one are asked about, one by one.
bool FieldersInPosition(int side) {
  for (int pos = 1; pos <= 9; ++pos) {
    const int f = G().FieldersByPosition[Z(side)][Z(pos)];
    if (f < 1 || f > league::kRosterPlaceCount) continue;
    const records::PlayerRecord& rec = league::TeamLoader().GamePlayers[Z(side)][Z(f)];
    // Rated there: a range rating or real games at the position, as the position list asks.
    if (rec.Get(player::RangeRating, Z(pos)) != 0 || rec.Fielding(pos, 1).Get(records::fielding_line::Games) != 0 ||
        rec.Fielding(pos, 3).Get(records::fielding_line::Games) != 0)
      continue;
    const std::string q = platform::Trim(rec.Get(player::FirstName)) + " " + platform::Trim(rec.Get(player::LastName)) +
                          " is not a " + FullName(pos) + "! Continue?";
    if (!platform::AskYesNo(q, "Player Out Of Position!", true)) return false;
  }
  return true;
}

ExitResult BeforeFirstPitch(int own) {
  engine::GameState& g = G();
  for (int side = 1; side <= 2; ++side) {
    if (!g.SideUsesDH[Z(side)]) continue;
    for (int k = 1; k <= 9; ++k) {
      if (g.SlotPositions[Z(side)][Z(k)] != 1) continue;
      const char* q = "Continue with the pitcher in a batting position even though the DH option is available?";
      if (!platform::AskYesNoIrreversible(q, q, true)) return ExitResult::Stayed;
    }
  }
  const int opponent = own == 1 ? 2 : 1;
  // After each side found with its starter a computer-managed opponent
  // completes its lineup, so as side 2 it is completed before its own check.
  for (int side = 1; side <= 2; ++side) {
    if (g.FieldersByPosition[Z(side)][1] == 0) {
      Say("Both teams must select a starting pitcher!", "Starting Pitcher Missing!");
      return ExitResult::Stayed;
    }
    if (g.ManagerKind[Z(opponent)] == league::ManagerKind::Computer) engine::ValidateLineup(opponent);
  }
  for (int side = 1; side <= 2; ++side)
    for (int k = 1; k <= LineupCount(side); ++k)
      if (g.BattingOrder[Z(side)][Z(k)] == 0) {
        Say("Both teams must have all lineup positions filled to start a game!", "Empty Lineup Spots!");
        return ExitResult::Stayed;
      }
  for (int side = 1; side <= 2; ++side)
    for (int pos = 1; pos <= LineupCount(side); ++pos)
      if (g.FieldersByPosition[Z(side)][Z(pos)] == 0) {
        Say("Both teams must have all fielding positions filled to start a game!",
            "Fielder Missing At " + FullName(pos) + "!");
        return ExitResult::Stayed;
      }
  if (!FieldersInPosition(own)) return ExitResult::Stayed;
  for (int side = 1; side <= 2; ++side)
    if (!PositionsOnce(side)) return ExitResult::Stayed;
  RosterForm().SideLineupReady[Z(own)] = "Y";
  if (!Internet()) g.GameUnderway = true;
  if (g.InternetConnected && g.LocalSide > 0) TheLineupPeer().SendGameReady();
  DropPick();
  return ExitResult::Hidden;
}

ExitResult UnderWay(int own) {
  engine::GameState& g = G();
  const int local = g.LocalSide;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  const bool batting = local == 0 || local == bs, fielding = local == 0 || local == fs;
  const int slot = g.BattingSlot[Z(bs)];
  if (batting && (slot < 1 || slot > 10 || g.BattingOrder[Z(bs)][Z(slot)] == 0)) {
    Say("The batting team has no hitter selected!", "Missing Hitter!");
    return ExitResult::Stayed;
  }
  for (int pos = 9; pos >= 1 && fielding; --pos)
    if (g.FieldersByPosition[Z(fs)][Z(pos)] == 0) {
      Say("The team in the field is missing fielders!", "Missing A " + FullName(pos) + "!");
      return ExitResult::Stayed;
    }
  for (int base = 1; base <= 3 && batting; ++base) {
    const int runner = g.RunnerOnBase[Z(base)];
    if (runner > 0 && engine::HasLeftGame(bs, runner)) {
      Say(std::string("The runner on ") + kBases[base] + " must be replaced!", "Missing Runner!");
      return ExitResult::Stayed;
    }
  }
  if (g.UseDH && g.FieldersByPosition[Z(fs)][kDesignatedHitter] == 0 && g.SideUsesDH[Z(own)] &&
      fielding) {
    const char* q = "The team in the field is missing A DH. Play without a DH?";
    if (platform::AskYesNo(q, "Play Without A DH?", true)) {
      g.SideUsesDH[Z(own)] = false;
      return ExitResult::Stayed;
    }
  }
  if (g.Outs > 0 || g.Inning > 1) RosterForm().OpponentLineupReady = "Y";
  DropPick();
  return ExitResult::Hidden;
}

// Slot 0, the scratch slot 3 and a slot holding another club than the one
// shown are no side of the form: Exit does nothing there (a save would write
// the shown club over another's records).
bool ShowsItsSlot(LoadedClub shown) {
  return Internet() || (Side(shown.slot) && league::Game().SideTeamNumber[Z(shown.slot)] == shown.club);
}

}  // namespace

ExitResult ExitRoster(LoadedClub shown) {
  const int slot = shown.slot;
  if (!ShowsItsSlot(shown)) return ExitResult::Stayed;
  RosterForm().DailyDisplaysSuspended = 0;
  engine::GameState& g = G();
  if (InGame() && Side(slot)) RenewSideDH(slot);
  if (GameHasStarted()) RosterForm().OpponentLineupReady = "Y";
  // The host waits for the joining computer's confirmed lineup first.
  if (RosterForm().OpponentLineupReady != "Y" && g.InternetConnected) {
    g.GameUnderway = false;
    const char* waiting = "...Waiting for opponents final starting lineup!";
    Say(waiting, waiting);
    return ExitResult::Stayed;
  }
  // The joining computer only sends its lineup and, once whole, its OK; the
  // host's GAMEREADY starts the game (and puts the window away).
  if (Internet() && !g.GameUnderway && Side(slot)) {
    const int n = LineupCount(slot);
    bool complete = true;
    for (int k = 1; k <= n; ++k)
      complete = complete && g.BattingOrder[Z(slot)][Z(k)] != 0 && g.FieldersByPosition[Z(slot)][Z(k)] != 0;
    TheLineupPeer().SendLineup();
    if (complete) TheLineupPeer().SendReady();
    return ExitResult::Stayed;
  }
  SendLineupWhenHeadToHead();
  if (!InGame()) return OutsideGame(shown.club);
  if (!g.GameUnderway) return BeforeFirstPitch(slot);
  return UnderWay(slot);
}

bool CloseBoxMayClose(LoadedClub shown) {
  RosterForm().PartialRosterRepaint = 0;
  if (InGame()) return false;
  // Exit Roster saves the club; one that could not be written keeps the window open.
  return !ShowsItsSlot(shown) || ExitRoster(shown) == ExitResult::Hidden;
}

void KeepShownClub(int team) { RosterForm().ShownClub.Take({1, team}); }

bool ShownClubChanged() { return !InGame() && RosterForm().ShownClub.Changed(); }

bool CommitShownClub() {
  auto& kept = RosterForm().ShownClub;
  if (!ShownClubChanged()) return true;
  const int club = kept.Club();
  if (!CommitClubChange({{1, club}}, [] { return true; }, "roster change")) return false;
  kept.Take({1, club});
  return true;
}

bool QuitGame() {
  if (!InGame()) return false;
  const char* q = "Are you sure, quit game?";
  if (!platform::AskYesNo(q, q, false)) return false;
  engine::GameState& g = G();
  auto& schedule = league::League().schedule;
  if (g.GameType == league::GameKind::League && league::DailyStatus().ScheduleGameIndex >= 1 && schedule.GamesInTable() > 0) {
    bool marked = false;
    for (int n = 1; n <= schedule.GamesInTable(); ++n) {
      auto& game = schedule.ScheduleTable[Z(n)];
      if (game.Get(records::schedule_game::Status) != "N") continue;
      game.Set(records::schedule_game::Status, "U");
      marked = true;
    }
    // A schedule that cannot be written keeps its marks on disk; the quit goes on.
    if (marked) InOneCommit([] { return league::SaveSchedule(); }, "schedule");
  }
  league::Game().GameInProgress = false;
  RosterForm().GameQuitFromRoster = true;
  for (int slot = 0; slot < league::kPlayerSlots; ++slot) league::Game().SideTeamNumber[Z(slot)] = 0;
  g.GameOver = true;
  g.GameUnderway = false;
  engine::TheGame().Today.playoff = false;
  DropPick();
  return true;
}

bool MayEnterToPitch(int side, int p, std::string& refusal, std::string& title) {
  title.clear();
  if (!Side(side) || p < 1 || p > league::kRosterPlaceCount) {
    refusal = "You must highlight a pitcher!";
    title = "No player highlighted!";
    return false;
  }
  const engine::GameState& g = G();
  const std::string name = platform::Trim(league::TeamLoader().GamePlayers[Z(side)][Z(p)].Get(player::ShortName));
  // A pitcher who left the mound and every batting slot without being put out
  // of the game (another man given the mound on the position list) has played
  // all the same; one put out of it is told so after the mound's own rules.
  bool pitched = false;
  for (int k = 1; k <= g.PitchersUsedCount[Z(side)] && k < static_cast<int>(g.PitchersUsed[Z(side)].size()); ++k)
    if (g.PitchersUsed[Z(side)][Z(k)] == p) pitched = true;
  if (engine::HasEnteredGame(side, p) || (pitched && league::TeamLoader().OutOfGame[Z(side)][Z(p)] == 0)) {
    refusal = name + " has already played!";
    title = "Already played!";
    return false;
  }
  for (int k = 1; k <= 10; ++k)
    if (g.BattingOrder[Z(side)][Z(k)] == p) {
      refusal = name + " is already in the lineup!";
      title = "Already in the lineup!";
      return false;
    }
  return true;
}

bool MayPitchToday(int side, int p, std::string& refusal) {
  if (!Side(side) || p < 1 || p > league::kRosterPlaceCount) return false;
  const records::PlayerRecord& rec = league::TeamLoader().GamePlayers[Z(side)][Z(p)];
  // Out of this game (not available on its date, hurt or put out): not "played".
  if (league::TeamLoader().OutOfGame[Z(side)][Z(p)] == 1) {
    refusal = platform::Trim(rec.Get(player::ShortName)) + " is not available!";
    return false;
  }
  if (InGame() && rec.Get(player::Inactive) == 1) {
    refusal = platform::Trim(rec.Get(player::LastName)) + " is not available!";
    return false;
  }
  return true;
}

}  // namespace halvar::rosters
