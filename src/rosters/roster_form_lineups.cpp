// Saved lineups, the card's save and load, and the next lineups.
#include "rosters/roster_form_lineups.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/manager/lineups.h"
#include "engine/manager/manager_state.h"
#include "engine/manager/tactics.h"
#include "formulas/random.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/computer_saved_lineups.h"
#include "rosters/lineup_peer.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/roster_form_moves.h"
#include "rosters/roster_form_state.h"

namespace halvar::rosters {

namespace player = records::player;
namespace mr = records::manager;

namespace {

// Edits a club's ten saved lineups, held in the player records as a batting slot and a position
// per lineup, and moves them to and from a side's card in the shared game state. The computer
// commands empty the card and let the engine fill it again, after which the game paths send the
// result to a head-to-head peer. Edits to saved lineups stay in memory here, while the choice of
// the next lineup and its rotation go straight to the manager file. Refused commands return before
// touching the card or the records.
constexpr int kPlaces = league::kRosterPlaceCount;
// Row 10 of a saved lineup and position code 10 share a number but not a meaning: this one is
// compared with a row, the next with a position.
constexpr int kPitcherRow = 10;
constexpr int kDesignatedHitter = 10;
constexpr const char* kStarted = "You can't change lineups after the game has started!";

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Wider than `Side`: slot 0 and the slots above 2 pass too. Commands that touch only player
// records ask this; those that index the game's side tables must ask `Side`.
bool FormSlot(LoadedClub shown) { return shown.slot >= 0 && shown.slot < league::kExtraSlots; }
bool Side(int s) { return s == 1 || s == 2; }
bool InGame() { return league::Game().GameInProgress; }
engine::GameState& G() { return engine::TheGame(); }
// Gives the loader's live record, so a `Place` through it changes what the rest of the program
// reads. Nothing is range-checked here: callers test the slot first and keep `p` within
// 1..kPlaces.
records::PlayerRecord& At(LoadedClub shown, int p) { return league::TeamLoader().GamePlayers[Z(shown.slot)][Z(p)]; }
int Viewed() { return RosterForm().ViewedSavedLineup; }
bool ValidLineup(int n) { return n >= 1 && n <= 10; }

// Slot and position are written as a pair so that neither outlives the other; 0, 0 takes the
// player out of lineup `n`.
void Place(records::PlayerRecord& rec, int n, int slot, int position) {
  rec.Set(player::SavedLineupOrder, Z(n), slot);
  rec.Set(player::SavedLineupPosition, Z(n), position);
}

// The position 1..9 of the player's most real games; the lower on a tie, 0 for none.
int MostPlayedPosition(const records::PlayerRecord& rec) {
  int best = 0, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = rec.Fielding(pos, 1).Get(records::fielding_line::Games);
    // Strictly greater, so the earlier position wins a tie: 12 games at 4 and 12 at 6 give 4.
    // Starting from 0 games leaves a man with no fielding games at 0.
    if (g > games) {
      games = g;
      best = pos;
    }
  }
  return best;
}

// The lineup card of the side may change: an internet game's other side
// beeps (silently here), and a game under way refuses.
bool CardMayChange(LoadedClub shown, const char* title) {
  const int local = G().LocalSide;
  // LocalSide 0 sets no limit, so either side's card passes.
  if (local > 0 && local != shown.slot) return false;
  if (InGame() && G().GameUnderway) {
    platform::ShowMessage(kStarted, title ? title : kStarted);
    return false;
  }
  return true;
}

}  // namespace

// The manager and lineup records are staged in one transaction, so a failure of either drops both.
// `team` indexes the tables unchecked and must be a valid club number. On false the tables in
// memory still hold the new values, and the caller has to put the old ones back.
bool WriteManagerRecords(int team) {
  const auto path = league::leaguefile::InFolder(league::League().folders.LeagueFolder, mr::kFileName);
  ChangeTransaction transaction;
  platform::RecordFile file(path.host, mr::kRecordLength);
  const auto& teams = league::League().teams;
  const bool staged = file.IsOpen() && file.Write(mr::ManagerRecordNumber(team), teams.ManagerTable[Z(team)].span()) &&
                      file.Write(mr::LineupRecordNumber(team), teams.LineupTable[Z(team)].span());
  // Closed ahead of both outcomes, so the file is no longer held open when the transaction is
  // dropped or committed.
  file.Close();
  if (!staged) {
    transaction.Drop();
    platform::ShowMessage("The manager file " + path.windowsPath + " could not be written.", "Warning!");
    return false;
  }
  if (transaction.Commit().outcome == platform::CommitOutcome::NotWritten) {
    platform::ShowMessage("The manager file " + path.windowsPath + " could not be written.", "Warning!");
    return false;
  }
  // Only after a commit that was not refused; a failed write leaves the kept copy as it was.
  ForgetKeptClub(team);
  return true;
}

void PutPickedInSavedLineup(LoadedClub shown, int row) {
  const int p = RosterForm().HighlightedPlayer, n = Viewed();
  if (!FormSlot(shown) || !ValidLineup(n) || p < 1 || p > kPlaces || row < 1 || row > kPitcherRow) return;
  // Batting rows 1 to 9 hold one man each, so whoever had the row is taken out first. Row 10 is
  // not emptied, and those already there stay.
  if (row <= 9)
    for (int q = 1; q <= kPlaces; ++q)
      if (At(shown, q).Get(player::SavedLineupOrder, Z(n)) == row) Place(At(shown, q), n, 0, 0);
  // Since a player has one slot per lineup, placing him also moves him: picked for row 3 while in
  // row 7, he leaves row 7 empty. His position starts as his most played one, or 0 if he has none.
  Place(At(shown, p), n, row, MostPlayedPosition(At(shown, p)));
}

bool SetSavedLineupPosition(LoadedClub shown, int row, int position) {
  const int n = Viewed();
  if (row < 1 || row > kPitcherRow) {
    platform::ShowMessage("Highlight a lineup slot and then a position!", "Invalid Choice!");
    return false;
  }
  if (!FormSlot(shown) || !ValidLineup(n) || position < 1 || position > kDesignatedHitter) return false;
  for (int p = 1; p <= kPlaces; ++p) {
    records::PlayerRecord& rec = At(shown, p);
    if (rec.Get(player::TeamNumber) != shown.club || rec.Get(player::SavedLineupOrder, Z(n)) != row) continue;
    // Position 10 has no fielding games to look up, so the designated hitter is never asked about.
    // Answering No returns before this man's position is changed.
    if (position < kDesignatedHitter && rec.Fielding(position, 1).Get(records::fielding_line::Games) == 0 &&
        !platform::AskYesNoIrreversible("Play " + platform::Trim(rec.Get(player::LastName)) + " out of position?",
                            "Play Out Of Position?", true))
      return false;
    rec.Set(player::SavedLineupPosition, Z(n), position);
  }
  return true;
}

void ClearViewedSavedLineup(LoadedClub shown) {
  const int n = Viewed();
  if (!FormSlot(shown) || !ValidLineup(n)) return;
  for (int p = 1; p <= kPlaces; ++p) Place(At(shown, p), n, 0, 0);
}

bool SaveCardAsLineup(LoadedClub shown, int n) {
  const int side = shown.slot;
  if (!ValidLineup(n) || !Side(side)) return false;
  if (!platform::AskYesNo("Save displayed lineup?", "Save displayed lineup?", true)) return false;
  const engine::GameState& g = G();
  bool complete = true;
  for (int k = 1; k <= 9; ++k)
    if (g.BattingOrder[Z(side)][Z(k)] == 0 || (k >= 2 && g.SlotPositions[Z(side)][Z(k)] == 0)) complete = false;
  const char* incomplete = "This lineup is not complete. Save anyway?";
  if (!complete && !platform::AskYesNoIrreversible(incomplete, incomplete, true)) return false;
  // The whole club is cleared before the card is copied, or a man no longer on the card would keep
  // his old slot and share it with the new one. Both questions come earlier, so a No leaves the
  // saved lineup intact.
  for (int p = 1; p <= kPlaces; ++p) Place(At(shown, p), n, 0, 0);
  for (int k = 1; k <= 9; ++k) {
    const int p = g.BattingOrder[Z(side)][Z(k)], pos = g.SlotPositions[Z(side)][Z(k)];
    // A pitcher batting for himself is the day's, not the lineup's.
    if (p >= 1 && p <= kPlaces && pos != 1) Place(At(shown, p), n, k, pos);
  }
  return true;
}

bool LoadSavedLineup(LoadedClub shown, int n) {
  const int side = shown.slot;
  // A lineup the user loads gets no usage-pace substitutions, even one refused below.
  engine::ComputerManager().lineups.ComputerLineupRequest = false;
  if (!ValidLineup(n) || !Side(side) || !CardMayChange(shown, nullptr)) return false;
  engine::GameState& g = G();
  // Tested before the card is emptied, so a refusal leaves it standing. Players of another club or
  // out of this game are passed over, so a DH among them does not block the lineup.
  if (InGame() && !g.UseDH) {
    const int club = league::Game().SideTeamNumber[Z(side)];
    for (int p = 1; p <= kPlaces; ++p) {
      const records::PlayerRecord& rec = At(shown, p);
      if (rec.Get(player::TeamNumber) != club || league::TeamLoader().OutOfGame[Z(side)][Z(p)] == 1) continue;
      const int slot = rec.Get(player::SavedLineupOrder, Z(n));
      if (slot >= 1 && slot <= 10 && rec.Get(player::SavedLineupPosition, Z(n)) == kDesignatedHitter) {
        platform::ShowMessage("This lineup contains a DH!", "This lineup contains a DH!");
        return false;
      }
    }
  }
  // The card is emptied but for a pitcher batting for himself.
  for (int k = 1; k <= 9; ++k)
    if (g.SlotPositions[Z(side)][Z(k)] != 1) {
      g.BattingOrder[Z(side)][Z(k)] = 0;
      g.SlotPositions[Z(side)][Z(k)] = 0;
    }
  // Starts at 2 to leave the starting pitcher in place, matching the batting slot kept for him
  // above.
  for (int pos = 2; pos <= 10; ++pos) g.FieldersByPosition[Z(side)][Z(pos)] = 0;
  engine::ApplySavedLineup(side, n);
  SendLineupWhenHeadToHead();
  return true;
}

// Unlike loading a saved lineup, this empties the side's rows whole, the starting pitcher at
// position 1 included.
bool ClearLineupCard(LoadedClub shown) {
  const int side = shown.slot;
  if (!Side(side) || !CardMayChange(shown, "Invalid Choice!")) return false;
  engine::GameState& g = G();
  g.BattingOrder[Z(side)] = {};
  g.SlotPositions[Z(side)] = {};
  g.FieldersByPosition[Z(side)] = {};
  SendLineupWhenHeadToHead();
  return true;
}

namespace {

constexpr int kVersusRight = 2;

// The side's card and its game tables emptied, and the players' games of the
// set in hand, as the computer lineup commands start from.
void EmptyCard(int side) {
  engine::GameState& g = G();
  g.BattingOrder[Z(side)] = {};
  g.SlotPositions[Z(side)] = {};
  g.FieldersByPosition[Z(side)] = {};
  engine::Finder().SavedLineupInUse[Z(side)] = 0;
}

// Outside a game the computer lineup commands start from empty game tables
// for every side: no card, no one out of the game, no pitch count of the day
// (and, for Computer Lineup, no batting-order entries).
void EmptyGameTables(bool battingEntries) {
  engine::GameState& g = G();
  g.BattingOrder = {};
  g.SlotPositions = {};
  g.FieldersByPosition = {};
  if (battingEntries) g.LineupEntryByPlayer = {};
  league::TeamLoader().OutOfGame = {};
  league::DailyStatus().PermanentEPC = {};
}

void ZeroGameSet(int side) {
  for (int p = 1; p <= kPlaces; ++p) {
    records::PlayerRecord& rec = league::TeamLoader().GamePlayers[Z(side)][Z(p)];
    rec.BattingExtra(3).Set(records::batting_extras::Games, std::int16_t{0});
    rec.Pitching(3).Set(records::pitching_line::Games, std::uint8_t{0});
  }
}

// The engine calls take only a side and no hand, so the hand is lent to them through the shared
// LineupHand and put back afterwards; otherwise later lineup work would go on using this one.
// Defence is assigned before the batting order is set.
void ComputerDefenceAgainst(int side, int hand) {
  auto& kept = engine::ComputerManager().lineups.LineupHand;
  const std::int32_t was = kept;
  kept = hand;
  engine::AssignComputerDefense(side);
  engine::SetComputerBattingOrder(side);
  kept = was;
}

// The record stores the lineup's number among all ten: 1 to 5 against left-handers, 6 to 10
// against right-handers. A value outside its half falls back to the first of that half, so a
// stored 0 gives 1 or 6.
int NextLineupFor(int team, bool vsLeft) {
  const records::ManagerRecord& m = league::League().teams.ManagerTable[Z(team)];
  const int n = m.Get(vsLeft ? mr::NextLineupVsLeft : mr::NextLineupVsRight);
  if (vsLeft) return n >= 1 && n <= 5 ? n : 1;
  return n >= 6 && n <= 10 ? n : 6;
}

// Pads a report line to column `column` (1-based), as the report's tabs do.
void TabTo(std::string& line, std::size_t column) {
  // A 12-character line sent to column 20 is padded to 19, and the next character lands on 20.
  // Text that already reaches the column gets a single space, so neighbouring entries never touch.
  if (line.size() + 1 < column) line.resize(column - 1, ' ');
  else line += ' ';
}

}  // namespace

bool ComputerVsLineup(LoadedClub shown, int hand) {
  const int side = shown.slot;
  if (!Side(side) || (hand != 1 && hand != kVersusRight)) return false;
  EmptyCard(side);
  // During a game the tables also hold the other side's card, so only this side's part is emptied
  // then.
  if (!InGame()) EmptyGameTables(false);
  league::LoadLeagueRules();
  ZeroGameSet(side);
  league::LoadLeagueRules();
  ComputerDefenceAgainst(side, hand);
  RosterForm().HighlightedPlayer = 0;
  return true;
}

// Outside a game there is no opposing starter to read, so the lineup is built against
// right-handers. In a game the daily lineup is set first, then replaced by the saved lineup for
// the hand of the other side's starter, with defence and batting order worked out again on top.
bool ComputerLineup(LoadedClub shown) {
  const int side = shown.slot;
  if (!Side(side)) return false;
  if (!InGame()) {
    EmptyCard(side);
    EmptyGameTables(true);
    league::Game().SideTeamNumber[1] = shown.club;
    ZeroGameSet(side);
    league::LoadLeagueRules();
    // The card alone is redrawn: the pick stays as it was.
    ComputerDefenceAgainst(side, kVersusRight);
    return true;
  }
  engine::GameState& g = G();
  auto& loader = league::TeamLoader();
  const int team = league::Game().SideTeamNumber[Z(side)];
  if (g.GameUnderway) {
    platform::ShowMessage(kStarted, kStarted);
    return false;
  }
  if (g.LocalSide > 0 && g.LocalSide != side) return false;
  EmptyCard(side);
  auto& request = engine::ComputerManager().lineups.ComputerLineupRequest;
  request = true;
  engine::SetComputerDailyLineup(side);
  const int other = side == 1 ? 2 : 1;
  const int starter = g.FieldersByPosition[Z(other)][1];
  // With no starter chosen on the other side his hand is unknown, and the daily lineup stands.
  if (starter >= 1 && starter <= kPlaces) {
    const bool left = loader.GamePlayers[Z(other)][Z(starter)].Get(player::Throws) == "L";
    // The flag now follows the club's own setting for usage pace, where the daily lineup above ran
    // with it on. It is cleared at the end so that later lineup work does not inherit it.
    request = league::League().teams.ManagerTable[Z(team)].Get(mr::PaceToExceedRealLifeUsage) == 1;
    engine::ApplySavedLineup(side, NextLineupFor(team, left));
    engine::AssignComputerDefense(side);
    engine::SetComputerBattingOrder(side);
  }
  request = false;
  SendLineupWhenHeadToHead();
  WarnAboutStartingPitcher(side);
  RosterForm().HighlightedPlayer = 0;
  return true;
}

// Only informs and changes nothing. A count of 80 passes and 79 warns; short rest warns at any
// count and takes precedence in the wording.
void WarnAboutStartingPitcher(int side) {
  if (!Side(side)) return;
  const int p = G().FieldersByPosition[Z(side)][1];
  if (p < 1 || p > kPlaces) return;
  constexpr int kShortOuting = 80;  // an estimated pitch count below it may not last
  const auto& status = league::DailyStatus();
  const bool shortRest = status.ShortRest[Z(side)][Z(p)] == 1;
  if (status.PermanentEPC[Z(side)][Z(p)] >= kShortOuting && !shortRest) return;
  const records::PlayerRecord& rec = league::TeamLoader().GamePlayers[Z(side)][Z(p)];
  const std::string name = platform::Trim(rec.Get(player::FirstName)) + " " + platform::Trim(rec.Get(player::LastName));
  platform::ShowError(name + (shortRest ? " is pitching on short rest!" : " may not last long!"),
                      "Starting Pitcher Warning!");
}

bool GenerateSavedLineups(LoadedClub shown) {
  if (!Side(shown.slot) || league::Game().SideTeamNumber[Z(shown.slot)] != shown.club) return false;
  // The builder's own set-up (no game, the side computer-managed) is its
  // alone: a game in play keeps its state, its tables and its sides.
  bool& inGame = league::Game().GameInProgress;
  const bool playing = inGame;
  inGame = false;
  const bool made = CreateSavedLineupsKeepingTables(shown.slot);
  inGame = playing;
  return made;
}

std::vector<std::string> SavedLineupsReportLines(LoadedClub shown) {
  std::vector<std::string> lines;
  const int team = shown.club;
  if (!FormSlot(shown) || team < 1 || team > records::team::kLeagueTeams) return lines;
  const auto& names = league::League().names.PositionNames;
  lines.push_back(platform::Trim(league::League().teams.TeamTable[Z(team)].Get(records::team::City)) + " Saved Lineups");
  lines.emplace_back();
  // Two blocks, lineups 1 to 5 and 6 to 10, each numbered 1 to 5 in its heading: lineup 8 appears
  // under "vs Right 3". Row 10 of a lineup is not printed.
  for (const int first : {1, 6}) {
    if (first == 6) lines.emplace_back();
    std::string heading;
    for (int k = 1; k <= 5; ++k) {
      heading += std::string(first == 1 ? "vs Left " : "vs Right ") + std::to_string(k);
      TabTo(heading, static_cast<std::size_t>(20 * k));
    }
    lines.push_back(std::move(heading));
    for (int d = 1; d <= 9; ++d) {
      std::string line;
      for (int f = first; f < first + 5; ++f) {
        line += std::to_string(d) + " ";
        for (int p = 1; p <= kPlaces; ++p) {
          const records::PlayerRecord& rec = At(shown, p);
          // An unfilled slot shows only its number; two men stored in the same slot are both
          // printed.
          if (rec.Get(player::TeamNumber) != team || rec.Get(player::SavedLineupOrder, Z(f)) != d) continue;
          const int q = rec.Get(player::SavedLineupPosition, Z(f));
          line += platform::Trim(rec.Get(player::LastName)) + " " +
                  (q >= 0 && Z(q) < names.size() ? names[Z(q)] : std::string());
        }
        // Measured from the start of the line, so lineup 8, third in its block, is padded to
        // column 60 and the next entry begins there.
        TabTo(line, static_cast<std::size_t>(20 * (f - first + 1)));
      }
      lines.push_back(std::move(line));
    }
  }
  return lines;
}

bool ChooseNextLineup(LoadedClub shown, bool vsLeft, int withinHand) {
  if (withinHand < 1 || withinHand > 5 || !Side(shown.slot)) return false;
  const int team = league::Game().SideTeamNumber[Z(shown.slot)];
  if (team < 1 || team > records::team::kLeagueTeams) return false;
  records::ManagerRecord& m = league::League().teams.ManagerTable[Z(team)];
  // A copy, not a reference: it is what puts the record back when the write fails, so that memory
  // and file keep agreeing.
  const records::ManagerRecord before = m;
  m.Set(vsLeft ? mr::NextLineupVsLeft : mr::NextLineupVsRight,
        static_cast<std::uint8_t>(vsLeft ? withinHand : withinHand + 5));
  if (WriteManagerRecords(team)) return true;
  m = before;
  return false;
}

bool SetRotateNextLineup(LoadedClub shown, bool on) {
  if (!Side(shown.slot)) return false;
  const int team = league::Game().SideTeamNumber[Z(shown.slot)];
  if (team < 1 || team > records::team::kLeagueTeams) return false;
  records::ManagerRecord& m = league::League().teams.ManagerTable[Z(team)];
  // Copied before the change for the same reason as in `ChooseNextLineup`: a failed write must not
  // leave the new setting in memory.
  const records::ManagerRecord before = m;
  m.Set(mr::RotateNextLineup, static_cast<std::uint8_t>(on ? 1 : 0));
  if (WriteManagerRecords(team)) return true;
  m = before;
  return false;
}

}  // namespace halvar::rosters
