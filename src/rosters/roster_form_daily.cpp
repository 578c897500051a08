// Daily lineups, the planned starters and the starts reports.
#include "rosters/roster_form_daily.h"

#include <cstdint>
#include <optional>

#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "rosters/lineup_peer.h"
#include "rosters/roster_form_lineups.h"
#include "rosters/roster_form_state.h"

namespace halvar::rosters {

namespace pl = records::player;
namespace sg = records::schedule_game;
namespace tm = records::team;

namespace {

constexpr int kPlaces = league::kRosterPlaceCount;
// Entries 1 to 9 are batting slots and entry 10 carries the pitcher, so loops over a lineup run to
// 10 inclusive.
constexpr int kSlots = 10;
constexpr int kPitcher = 1;
// A position number, not a slot: it equals kSlots only by value, and the two must not be
// exchanged.
constexpr int kDH = 10;
constexpr int kMostListedGames = 999;
constexpr const char* kStarted = "You can't change lineups after the game has started!";

// A negative value would turn into a huge index, so ranges have to be checked before an int is
// passed through here.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Side(int s) { return s == 1 || s == 2; }
bool InGame() { return league::Game().GameInProgress; }
bool ValidTeam(int team) { return team >= 1 && team <= tm::kLeagueTeams; }
bool ValidPlace(int p) { return p >= 1 && p <= kPlaces; }
engine::GameState& G() { return engine::TheGame(); }
// Returns a live reference into the loaded club's players without any range check. The side and
// the place must be valid before the call.
records::PlayerRecord& At(LoadedClub shown, int p) { return league::TeamLoader().GamePlayers[Z(shown.slot)][Z(p)]; }
RosterFormState& F() { return RosterForm(); }

// A roster place still holding a player of the club.
bool OfClub(LoadedClub shown, int p) {
  // The place is tested first because the && chain then stops before At indexes the table. An
  // empty entry's player 0 fails right there.
  return ValidPlace(p) && At(shown, p).Get(pl::TeamNumber) == shown.club && At(shown, p).Get(pl::RecordNumber) != 0;
}

std::string MonthName(int month) {
  const auto& names = league::League().names.MonthNames;
  return month >= 0 && Z(month) < names.size() ? names[Z(month)] : "";
}
std::string PositionName(int position) {
  const auto& names = league::League().names.PositionNames;
  return position >= 0 && Z(position) < names.size() ? names[Z(position)] : "";
}
// Cuts as well as pads, so the result has exactly the given width.
std::string Padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}
// Columns count from 1, so column 16 leaves 15 characters before the next text. A line already
// that long is left alone, and the text then simply follows it. Column 0 would wrap in the
// unsigned subtraction.
void MoveTo(std::string& line, std::size_t column) {
  if (line.size() < column - 1) line.resize(column - 1, ' ');
}

// Only a strictly larger count replaces the best, so a tie goes to the lower position number: 40
// games at both 4 and 6 give 4. The result is 0 when no position from 1 to 9 has a game, and the
// designated hitter's 10 is not considered.
int MostPlayedPosition(const records::PlayerRecord& rec) {
  int best = 0, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = rec.Fielding(pos, 1).Get(records::fielding_line::Games);
    if (g > games) {
      games = g;
      best = pos;
    }
  }
  return best;
}

// Load: Yes is game 1; save: Yes is game 2 (the two questions are worded so).
int GameOfDay(LoadedClub shown, bool saving) {
  const auto& r = league::League().rules;
  // A date with one game or none is taken as game 1 without a question. Only a doubleheader opens
  // a dialog.
  if (GamesOnDate(shown.club, r.RosterMonth, r.RosterDay) <= 1) return 1;
  if (saving) {
    const char* q = "There are two games scheduled for this day. Save lineups for game 2?";
    return platform::AskYesNo(q, q, true) ? 2 : 1;
  }
  return platform::AskYesNo("There are two games scheduled for this day. Use game 1?", "Game Choice?", true) ? 1 : 2;
}

// The month doubles as the "nothing chosen" mark: BuildDailyLineupGames sets it to 0, which makes
// this false even though the old day and game number are still there.
bool GameChosen() {
  const auto& f = F();
  return f.SelectedGameMonth >= 1 && f.SelectedGameMonth <= 12 && f.SelectedGameDay >= 1 && f.SelectedGameDay <= 31;
}
DailyEntry Chosen(LoadedClub shown, int slot) {
  const auto& f = F();
  return GetDaily(shown.club, f.SelectedGameMonth, f.SelectedGameDay, slot, f.SelectedGameOfDay);
}
void SetChosen(LoadedClub shown, int slot, DailyEntry e) {
  const auto& f = F();
  SetDaily(shown.club, f.SelectedGameMonth, f.SelectedGameDay, slot, f.SelectedGameOfDay, e);
}

// The game of a starter-grid row: its month and day, and game 2 of the day
// where the row's date reads as the row above's (a doubleheader is listed in
// schedule order).
std::optional<TeamGame> RowGame(const ScheduledStarters& s, int row) {
  // Grid rows count from 1 and the games vector from 0, so row 1 belongs to games[0]. Row 0 of the
  // grid has no game.
  if (row < 1 || Z(row) > s.games.size()) return std::nullopt;
  TeamGame g = s.games[Z(row - 1)];
  const auto date = [&](int r) {
    return Z(r) < s.grid.rows.size() && !s.grid.rows[Z(r)].empty() ? platform::Trim(s.grid.Cell(r, 0)) : std::string();
  };
  // The first row is excluded so that it is not compared with row 0. If rows 4 and 5 show the same
  // date, row 4 gives game 1 and row 5 gives game 2, whatever gameOfDay the stored game carried.
  g.gameOfDay = row >= 2 && date(row) == date(row - 1) ? 2 : 1;
  return g;
}
bool RowUsesDH(const TeamGame& g) {
  // scheduleIndex is the game's index in ScheduleTable, which gives back both teams; the
  // designated hitter rule is asked of the pairing, not of the shown club alone.
  const auto& game = league::League().schedule.ScheduleTable[Z(g.scheduleIndex)];
  return engine::GameUsesDesignatedHitter(game.Get(sg::VisitorTeam), game.Get(sg::HomeTeam));
}
// Every pitcher entry of slots 1..9 and slot 10 emptied.
void ClearStarter(LoadedClub shown, const TeamGame& g) {
  // A starter may be stored in a batting slot as well as in slot 10, so both have to go. Batting
  // slots held by other positions keep their entries.
  for (int s = 1; s <= 9; ++s)
    if (GetDaily(shown.club, g.month, g.day, s, g.gameOfDay).position == kPitcher)
      SetDaily(shown.club, g.month, g.day, s, g.gameOfDay, {});
  // Slot 10 is emptied whatever position it holds.
  SetDaily(shown.club, g.month, g.day, kSlots, g.gameOfDay, {});
}

// The club's scheduled games in schedule order, at most the lists' 999.
template <class Visit>
void ForEachClubGame(int team, Visit visit) {
  // The table is read from index 1 through GamesInTable(). The visitor receives the game seen from
  // this club, with the other team as opponent, and a flag that is true when the club is the
  // visitor.
  const auto& s = league::League().schedule;
  int listed = 0;
  for (int g = 1; g <= s.GamesInTable() && listed < kMostListedGames; ++g) {
    const auto& game = s.ScheduleTable[Z(g)];
    const bool away = game.Get(sg::VisitorTeam) == team;
    // Games of other clubs are passed over before the count, so they do not use up the limit.
    if (!away && game.Get(sg::HomeTeam) != team) continue;
    ++listed;
    // Any stored value other than 2 is treated as game 1, so callers get only 1 or 2.
    const int ofDay = game.Get(sg::GameOfDay) == 2 ? 2 : 1;
    visit(TeamGame{game.Get(sg::Month), game.Get(sg::Day), ofDay, g,
                   away ? game.Get(sg::HomeTeam) : game.Get(sg::VisitorTeam)},
          away);
  }
}

const records::TeamRecord& TeamOf(int team) { return league::League().teams.TeamTable[Z(team)]; }
std::string City(LoadedClub shown) { return platform::Trim(TeamOf(shown.club).Get(tm::City)); }

}  // namespace

// --- the store --------------------------------------------------------------------

DailyEntry GetDaily(int team, int month, int day, int slot, int gameOfDay) {
  // An out-of-range request yields player 0 and position 0, which looks the same as an empty
  // entry. Callers can loop over dates and slots without checking first, but cannot tell the two
  // cases apart.
  if (!ValidTeam(team) || !records::IsDailyLineupEntry(month, day, slot, gameOfDay)) return {};
  const auto& t = league::League().teams;
  const auto e = records::GetDailyLineupEntry(t.ManagerTable[Z(team)], t.LineupTable[Z(team)], month, day, slot, gameOfDay);
  return {e.player, e.position};
}

void SetDaily(int team, int month, int day, int slot, int gameOfDay, DailyEntry entry) {
  if (!ValidTeam(team) || !records::IsDailyLineupEntry(month, day, slot, gameOfDay)) return;
  auto& t = league::League().teams;
  // Both numbers are narrowed to one byte, so only 0 to 255 survive; 256 would be stored as 0.
  // Both manager tables are handed over because the month decides which record takes the entry.
  records::SetDailyLineupEntry(t.ManagerTable[Z(team)], t.LineupTable[Z(team)], month, day, slot, gameOfDay,
                               {static_cast<std::uint8_t>(entry.player), static_cast<std::uint8_t>(entry.position)});
}

// Counts the club's games at home and away alike, straight from the schedule and without the limit
// that ForEachClubGame applies.
int GamesOnDate(int team, int month, int day) {
  const auto& s = league::League().schedule;
  int n = 0;
  for (int g = 1; g <= s.GamesInTable(); ++g) {
    const auto& game = s.ScheduleTable[Z(g)];
    if (game.Get(sg::Month) == month && game.Get(sg::Day) == day &&
        (game.Get(sg::VisitorTeam) == team || game.Get(sg::HomeTeam) == team))
      ++n;
  }
  return n;
}

// --- the card and the roster date -------------------------------------------------

bool RosterLoadDailyLineup(LoadedClub shown) {
  const int side = shown.slot;
  const auto& r = league::League().rules;
  // This test comes before the clearing below, so a bad side or day leaves the card as it was.
  if (!Side(side) || r.RosterDay < 1 || r.RosterDay > 31) return false;
  engine::GameState& g = G();
  // The card is emptied before anything is placed. The search for doubles further down reads the
  // batting order, and leftovers from the earlier lineup would make it skip men wrongly.
  // FieldersByPosition is indexed by position, but positions also run to 10, so one loop serves
  // all three arrays.
  for (int k = 1; k <= kSlots; ++k) {
    g.BattingOrder[Z(side)][Z(k)] = 0;
    g.SlotPositions[Z(side)][Z(k)] = 0;
    g.FieldersByPosition[Z(side)][Z(k)] = 0;
  }
  const int month = r.RosterMonth, day = r.RosterDay, game = GameOfDay(shown, false);
  constexpr int kHighestLineupPosition = 10;
  // A separate pass ahead of the placing, so that a refusal leaves an empty card and not half a
  // lineup. It looks at the stored entry alone: a designated hitter who has since left the club
  // still causes the refusal.
  if (InGame() && !g.UseDH)
    for (int s = 1; s <= kSlots; ++s) {
      const DailyEntry e = GetDaily(shown.club, month, day, s, game);
      if (e.player > 0 && e.position == kDH) {
        platform::ShowMessage("This lineup contains a DH!", "Warning!");
        return false;
      }
    }
  auto& batting = g.BattingOrder[Z(side)];
  for (int s = 1; s <= kSlots; ++s) {
    const DailyEntry e = GetDaily(shown.club, month, day, s, game);
    const int p = OfClub(shown, e.player) ? e.player : 0;
    if (p == 0) {
      // The position is zeroed but the player number stays. If that place is later filled by a
      // player of the club again, the entry still loads nothing, because position 0 is skipped
      // below.
      if (e.position != 0) SetDaily(shown.club, month, day, s, game, {e.player, 0});
      continue;
    }
    if (e.position < 1 || e.position > kHighestLineupPosition) continue;
    bool placed = false;
    // Slot 10 is searched too, which matters for a pitcher who bats. With {23, 1} in slots 9 and
    // 10, slot 9 puts 23 into both places of the order, and the entry of slot 10 is then passed
    // over as a double.
    for (int k = 1; k <= kSlots; ++k) placed = placed || batting[Z(k)] == p;
    if (placed || (InGame() && league::TeamLoader().OutOfGame[Z(side)][Z(p)] != 0)) continue;
    g.SlotPositions[Z(side)][Z(s)] = e.position;
    batting[Z(s)] = p;
    g.FieldersByPosition[Z(side)][Z(e.position)] = p;
    // A pitcher found in a batting slot is copied to slot 10 as well, so the card names its
    // pitcher there even when the store's slot 10 is empty.
    if (e.position == kPitcher) {
      batting[Z(kSlots)] = p;
      g.SlotPositions[Z(side)][Z(kSlots)] = kPitcher;
      g.FieldersByPosition[Z(side)][Z(kPitcher)] = p;
    }
  }
  // Runs last because it works on the finished card; before the loop its changes could be
  // overwritten by the stored entries.
  ApplyDailyLineupCorrections(shown, BuiltInDailyLineupCorrections());
  return true;
}

std::span<const DailyLineupCorrection> BuiltInDailyLineupCorrections() { return engine::BuiltInDailyLineupFixes(); }

void ApplyDailyLineupCorrections(LoadedClub shown, std::span<const DailyLineupCorrection> corrections) {
  if (!Side(shown.slot) || !ValidTeam(shown.club)) return;
  for (const DailyLineupCorrection& c : corrections) {
    // A result of 0 ends the work on this correction, so nothing is stored for it.
    if (engine::PlaceDailyLineupFix(shown.slot, shown.club, c) == 0) continue;
    if (c.kind == DailyLineupCorrection::Kind::AlsoStoredStarter) {
      // The league's date keeps him as game 1's planned starter, in the
      // starter's own slot: written into slot 1 he would take the lead-off
      // hitter's place and be read as no starter.
      const league::GameDay& today = G().Today;
      // Both start as the club itself. If the schedule has no game 1 for the club today, they stay
      // that way and the rule below is asked with the club on both sides.
      int visitor = shown.club, home = shown.club;
      ForEachClubGame(shown.club, [&](const TeamGame& g, bool away) {
        if (g.month != today.month || g.day != today.day || g.gameOfDay != 1) return;
        visitor = away ? shown.club : g.opponent;
        home = away ? g.opponent : shown.club;
      });
      // With a designated hitter the starter has only slot 10; without one he is stored in the
      // ninth batting slot. AssignDailyStarter chooses the same way.
      const int starterSlot = engine::GameUsesDesignatedHitter(visitor, home) ? kSlots : 9;
      SetDaily(shown.club, today.month, today.day, starterSlot, 1, {c.place, kPitcher});
    }
  }
}

bool RosterSaveDailyLineup(LoadedClub shown) {
  const int side = shown.slot;
  const auto& r = league::League().rules;
  if (!Side(side) || r.RosterDay < 1 || r.RosterDay > 31) return false;
  const int game = GameOfDay(shown, true);
  const engine::GameState& g = G();
  // Masking keeps the low byte, the same width in which SetDaily stores the numbers.
  for (int s = 1; s <= kSlots; ++s)
    SetDaily(shown.club, r.RosterMonth, r.RosterDay, s, game,
             {g.BattingOrder[Z(side)][Z(s)] & 0xFF, g.SlotPositions[Z(side)][Z(s)] & 0xFF});
  // Must follow the loop, which has just written slot 10 from the batting order. This entry
  // replaces it with the man now at the pitcher's position, for instance after a change of pitcher
  // that left the order's slot 10 alone.
  SetDaily(shown.club, r.RosterMonth, r.RosterDay, kSlots, game, {g.FieldersByPosition[Z(side)][Z(kPitcher)] & 0xFF, kPitcher});
  return true;
}

bool LoadDateCommand(LoadedClub shown) {
  // GameUnderway is a different flag from the GameInProgress behind InGame(). A lineup can
  // therefore still be loaded while InGame() is true, which is the case the starter warning below
  // serves.
  if (G().GameUnderway) {
    platform::ShowMessage(kStarted, "Invalid Choice!");
    return false;
  }
  if (league::League().rules.LeagueRules.Get(records::league_rules::UseDailyLineups) != 1) {
    platform::ShowMessage("This league does not use daily lineups!", "Invalid Choice!");
    return false;
  }
  // A roster day out of range loads nothing, yet the lineup is still sent,
  // the starter warned about and the grid redrawn. A designated hitter refused leaves the side's lineup empty: that is what
  // goes to the other computer and what the window shows.
  RosterLoadDailyLineup(shown);
  SendLineupWhenHeadToHead();
  if (InGame()) WarnAboutStartingPitcher(shown.slot);
  return true;
}

// --- the editor -------------------------------------------------------------------

namespace {
bool DailyDisplaysSuspended() { return F().DailyDisplaysSuspended == 1; }
}  // namespace

DailyLineupGames BuildDailyLineupGames(int slot, int team) {
  DailyLineupGames out;
  // Tested before the choice is reset below, so a suspended display keeps both its list and the
  // chosen game.
  if (DailyDisplaysSuspended()) {
    out.held = true;
    return out;
  }
  if (slot < 1 || slot > 2 || !ValidTeam(team)) return out;
  // Building the list anew drops the chosen game. Until ChooseDailyGame runs again, GameChosen()
  // is false and the slot editing has no date to write to.
  F().SelectedGameMonth = 0;
  if (InGame()) {
    out.enabled = false;
    out.label = "Not Available During Game";
  }
  ForEachClubGame(team, [&](const TeamGame& g, bool away) {
    // The item has fixed columns: six for the date, three for the game number, one for the "@" and
    // fifteen for the city. ChooseDailyGame cuts the first nine back out for its caption, so the
    // widths must change together.
    std::string text = platform::Left(MonthName(g.month) + platform::Str(g.day) + "        ", 6);
    text += g.gameOfDay >= 2 ? "(" + std::to_string(g.gameOfDay) + ")" : "   ";
    text += away ? "@" : " ";
    text += Padded(TeamOf(g.opponent).Get(tm::City), 15);
    // Items and games grow in step, so a list row indexes both vectors.
    out.items.push_back(std::move(text));
    out.games.push_back(g);
  });
  return out;
}

ScheduledStartCounts CountScheduledStartsByPosition(int slot, int team) {
  ScheduledStartCounts out;
  if (slot < 1 || slot > 2 || !ValidTeam(team)) return out;
  ForEachClubGame(team, [&](const TeamGame& g, bool) {
    for (int e = 1; e <= kSlots; ++e) {
      const DailyEntry d = GetDaily(team, g.month, g.day, e, g.gameOfDay);
      if (d.player == 0) continue;
      // Slot 10 counts as a pitching start whatever position is stored with it.
      int position = e == kSlots ? kPitcher : d.position;
      if (position < 1 || position > 10) position = 0;
      // A stored player number is a byte and may lie beyond the roster places, so it is checked
      // before it indexes the arrays. Column 0 of byPosition is left at zero, and ChosenGameSlots
      // relies on that for a man without a position.
      if (position > 0 && ValidPlace(d.player)) {
        ++out.byPosition[Z(d.player)][Z(position)];
        ++out.total[Z(d.player)];
      }
    }
  });
  return out;
}

namespace {

// The chosen game's ten slots as the list shows them.
DailySlotList ChosenGameSlots(LoadedClub shown) {
  DailySlotList out;
  if (!GameChosen() || !Side(shown.slot)) return out;
  const ScheduledStartCounts counts = CountScheduledStartsByPosition(shown.slot, shown.club);
  for (int e = 1; e <= kSlots; ++e) {
    const DailyEntry d = Chosen(shown, e);
    if (!OfClub(shown, d.player)) {
      // Drawing the list thus changes the store: the position is cleared while the player number
      // is kept.
      if (d.position != 0) SetChosen(shown, e, {d.player, 0});
      continue;
    }
    // Position 0 passes here, unlike in RosterLoadDailyLineup, so a man entered without a position
    // is shown and can be given one.
    if (d.position < 0 || d.position > 10) continue;
    out.positions[Z(e)] = d.position;
    out.players[Z(e)] = d.player;
    // The pitcher of a batting slot appears on the "P" line too. Slot 10 is read last, so a valid
    // entry of its own replaces this copy.
    if (d.position == kPitcher) {
      out.positions[Z(kSlots)] = kPitcher;
      out.players[Z(kSlots)] = d.player;
    }
  }
  // Zero prints as nothing, to keep unused counts blank in the list.
  auto count = [](int n) { return n ? std::to_string(n) : std::string(); };
  for (int e = 1; e <= kSlots; ++e) {
    const int p = out.players[Z(e)], q = out.positions[Z(e)];
    const records::PlayerRecord* rec = p ? &At(shown, p) : nullptr;
    const int atQ = p ? counts.byPosition[Z(p)][Z(q)] : 0;
    if (e < kSlots) {
      // With 12 starts at the position and 30 in all, the line ends in " 12/30": the first number
      // is set right in three columns and the second is left as it is.
      std::string line = std::to_string(e) + " " + (rec ? rec->Get(pl::Bats) : " ") + " " +
                         (rec ? rec->Get(pl::ShortName) : std::string(15, ' ')) + " " +
                         platform::Right("  " + PositionName(q), 2) + "  " + platform::Right("   " + count(atQ), 3) +
                         "/" + count(p ? counts.total[Z(p)] : 0);
      out.lines.push_back(std::move(line));
    } else {
      // The throwing hand runs into the "HP", so a hand of "R" and 12 starts give "RHP 12 Starts".
      out.lines.push_back("P " + (rec ? platform::Trim(rec->Get(pl::ShortName)) + " " + rec->Get(pl::Throws) : std::string(" ")) +
                          "HP " + count(atQ) + " Starts");
    }
  }
  return out;
}

}  // namespace

DailySlotList DisplayDailyStartsByPosition(LoadedClub shown) {
  if (DailyDisplaysSuspended()) {
    DailySlotList held;
    held.held = true;
    return held;
  }
  return ChosenGameSlots(shown);
}

ChosenGameCaptions ChooseDailyGame(const DailyLineupGames& games, int row) {
  if (InGame() || row < 0 || Z(row) >= games.games.size()) return {};
  const TeamGame& g = games.games[Z(row)];
  // These three fields are the key that Chosen and SetChosen use for every later read and write of
  // the editor.
  F().SelectedGameMonth = g.month;
  F().SelectedGameDay = g.day;
  F().SelectedGameOfDay = g.gameOfDay;
  const std::string& text = games.items[Z(row)];
  return {text + " Pos Starts/Total", "Assign Saved Lineup For " + platform::Trim(platform::Left(text, 9))};
}

bool EnterPickedInDailySlot(LoadedClub shown, int slot) {
  if (InGame()) return false;
  if (!GameChosen()) {
    platform::ShowMessage("You must select a game from the list below!", "Invalid Selection!");
    return false;
  }
  const int p = F().HighlightedPlayer;
  if (!ValidPlace(p) || At(shown, p).Get(pl::TeamNumber) != shown.club) {
    platform::ShowMessage("You must select a player to enter!", "Invalid Selection!");
    return false;
  }
  if (slot < 1 || slot > kSlots) return false;
  // Only slot 10 asks, and only about a man without a pitched game in this line; a No leaves the
  // lineup unchanged.
  if (slot == kSlots && At(shown, p).Pitching(1).Get(records::pitching_line::Games) == 0 &&
      !platform::AskYesNoIrreversible("Use " + platform::Trim(At(shown, p).Get(pl::LastName)) + " as a pitcher?", "Confirm Selection!",
                                      true))
    return false;
  // The man is taken out of any slot he already holds, since he may stand in the order only once.
  // This has to come before the new entry is written, or it would erase that one as well.
  for (int s = 1; s <= kSlots; ++s)
    if (Chosen(shown, s).player == p) SetChosen(shown, s, {0, Chosen(shown, s).position});
  // A man without fielding games gets position 0 here and needs SetDailySlotPosition before the
  // lineup can load him.
  SetChosen(shown, slot, {p, MostPlayedPosition(At(shown, p))});
  return true;
}

bool SetDailySlotPosition(LoadedClub shown, int slot, int position) {
  // With no game chosen no slot is chosen either: the list says so.
  if (InGame()) return false;
  if (slot < 1 || slot > kSlots) {
    platform::ShowMessage("Highlight a lineup slot and then a position!", "Invalid Choice!");
    return false;
  }
  if (position < 1 || position > 10) return false;
  if (slot == kSlots && position != kPitcher) {
    platform::ShowMessage("Lineup slot 10 is the pitcher slot!", "Invalid Choice!");
    return false;
  }
  // Read through the displayed list, so a man who left the club counts as an empty slot. With no
  // game chosen the list is all zeros, and the call ends at the message below before anything is
  // stored.
  const int p = ChosenGameSlots(shown).players[Z(slot)];
  if (p == 0) {
    platform::ShowMessage("Lineup slot " + std::to_string(slot) + " is empty!", "Invalid Choice!");
    return false;
  }
  // The designated hitter has no fielding games to look up, so that position is exempt from the
  // question.
  if (position != kDH && At(shown, p).Fielding(position, 1).Get(records::fielding_line::Games) == 0 &&
      !platform::AskYesNoIrreversible("Play " + platform::Trim(At(shown, p).Get(pl::LastName)) + " out of position?",
                                      "Play Out Of Position?", true))
    return false;
  SetChosen(shown, slot, {Chosen(shown, slot).player, position});
  return true;
}

bool AssignSavedLineupToGame(LoadedClub shown, int n, const std::string& name) {
  if (InGame() || n < 1 || n > 10) return false;
  if (!GameChosen()) {
    platform::ShowMessage("You must select a game to edit!", "Invalid Choice!");
    return false;
  }
  const std::string q = "Assign " + name + " to " + MonthName(F().SelectedGameMonth) + platform::Str(F().SelectedGameDay) + "?";
  if (!platform::AskYesNo(q, q, true)) return false;
  // All ten slots are emptied first, so slots which the saved lineup does not fill do not keep men
  // from the former one.
  for (int s = 1; s <= kSlots; ++s) SetChosen(shown, s, {});
  for (int p = 1; p <= kPlaces; ++p) {
    if (At(shown, p).Get(pl::TeamNumber) != shown.club) continue;
    // A saved lineup is kept on the players, not as a list: each carries his slot and position for
    // lineup n. Place 12 with order 3 and position 6 becomes slot 3 = {12, 6}. An order outside 1
    // to 10 leaves him out, and if two men share a slot the later place stays.
    const int s = At(shown, p).Get(pl::SavedLineupOrder, Z(n));
    if (s >= 1 && s <= kSlots) SetChosen(shown, s, {p, At(shown, p).Get(pl::SavedLineupPosition, Z(n))});
  }
  return true;
}

// --- the starter grid -------------------------------------------------------------

bool AssignDailyStarter(LoadedClub shown, ScheduledStarters& starters, int row, int column) {
  const std::optional<TeamGame> g = RowGame(starters, row);
  if (column != 1 || !g) return false;
  const int p = F().HighlightedPlayer;
  if (!ValidPlace(p) || !Side(shown.slot)) return false;
  const records::PlayerRecord& rec = At(shown, p);
  // This is a warning only; the assignment goes on.
  if (rec.Get(pl::DontPitchAsStarter) == 1)
    platform::ShowError(platform::Trim(rec.Get(pl::LastName)) +
                            " is checked to NOT pitch as a starter in his manager preferences!",
                        "WARNING!");
  if (rec.Pitching(1).Get(records::pitching_line::OutsPitched) == 0 &&
      !platform::AskYesNoIrreversible("Enter non-pitcher " + platform::Trim(rec.Get(pl::ShortName)) + " to start?", "WARNING!",
                                      true))
    return false;
  SetDaily(shown.club, g->month, g->day, RowUsesDH(*g) ? kSlots : 9, g->gameOfDay, {p, kPitcher});
  starters.grid.rows[Z(row)][1] = rec.Get(pl::Throws) + " " + rec.Get(pl::ShortName);
  // Outside a game the result is that of saving the club, so false can also mean that the save
  // failed after the entry and the grid were already changed.
  if (!InGame()) return league::SaveTeam(shown.club, shown.slot);
  return true;
}

bool RemoveDailyStarter(LoadedClub shown, ScheduledStarters& starters, int row, int column) {
  const std::optional<TeamGame> g = RowGame(starters, row);
  if (column < 1 || column > 3 || !g || !ValidTeam(shown.club)) return false;
  starters.grid.rows[Z(row)][1].clear();
  // With a designated hitter the starter is in slot 10 alone. Without one he may bat in any slot,
  // so all nine are searched too.
  if (RowUsesDH(*g))
    SetDaily(shown.club, g->month, g->day, kSlots, g->gameOfDay, {});
  else
    ClearStarter(shown, *g);
  return WriteManagerRecords(shown.club);
}

bool ClearStarterGrid(LoadedClub shown, const ScheduledStarters& starters) {
  const char* q = "Clear the starter grid?";
  if (!platform::AskYesNo(q, q, true) || starters.games.empty() || !ValidTeam(shown.club)) return false;
  // Each row lies within 1 to games.size(), so RowGame has a value here. The records are written
  // once after the loop, and the grid's text is not touched.
  for (int row = 1; Z(row) <= starters.games.size(); ++row) ClearStarter(shown, *RowGame(starters, row));
  return WriteManagerRecords(shown.club);
}

// --- the year's clear ---------------------------------------------------------------

bool ClearDailyLineups(LoadedClub shown, DailyClear which) {
  // Both tables are indexed by the enum's value, so their order must follow DailyClear: All,
  // Pitchers, PositionPlayers.
  static const char* const kFirst[] = {"Clear ALL daily lineups for ", "Clear PITCHERS from daily lineups for ",
                                       "Clear POSITION PLAYERS from daily lineups for "};
  static const char* const kSecond[] = {"Confirm deletion of all daily lineups?",
                                        "Confirm deletion of PITCHERS from daily lineups?",
                                        "Confirm deletion of POSITION PLAYERS from daily lineups?"};
  const int k = static_cast<int>(which);
  // For side 1 or 2 the team comes from the game's side table; the shown club's number is used
  // only without a valid side.
  const int team = Side(shown.slot) ? league::Game().SideTeamNumber[Z(shown.slot)] : shown.club;
  if (!ValidTeam(team)) return false;
  const std::string first = kFirst[k] + platform::Trim(TeamOf(team).Get(tm::City)) + "?";
  // The second question appears only after a Yes to the first, and a No to either changes nothing.
  if (!platform::AskYesNoIrreversible(first, first, true) || !platform::AskYesNoIrreversible(kSecond[k], kSecond[k], true))
    return false;
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      for (int slot = 1; slot <= kSlots; ++slot)
        for (int game = 1; game <= 2; ++game) {
          const DailyEntry e = GetDaily(team, month, day, slot, game);
          const bool pitcher = e.position == kPitcher;
          // The stored position decides, not the slot. {23, 1} in slot 10 goes with Pitchers and
          // stays with PositionPlayers, while an entry with position 0 counts among the position
          // players.
          if (which == DailyClear::All || (which == DailyClear::Pitchers) == pitcher)
            SetDaily(team, month, day, slot, game, {});
        }
  return true;
}

// --- reports ------------------------------------------------------------------------

std::vector<std::string> DailyLineupsReportLines(LoadedClub shown) {
  std::vector<std::string> lines{City(shown) + " Daily Lineups"};
  if (!Side(shown.slot) || !ValidTeam(shown.club)) return lines;
  ForEachClubGame(shown.club, [&](const TeamGame& g, bool away) {
    std::string line = platform::Left(MonthName(g.month) + " " + platform::Right("  " + std::to_string(g.day), 2), 6) + " ";
    line += (away ? "@" : " ") + TeamOf(g.opponent).Get(tm::Abbreviation) + " ";
    for (int s = 1; s <= kSlots; ++s) {
      const DailyEntry e = GetDaily(shown.club, g.month, g.day, s, g.gameOfDay);
      if (e.player == 0 || !ValidPlace(e.player)) continue;
      const int position = s == kSlots ? kPitcher : e.position;
      // Slot 1 begins at column 16, slot 2 at 30, and so on in steps of 14. The text is 13 wide,
      // which leaves a blank between slots, and an empty slot leaves a gap so that the columns
      // still line up.
      MoveTo(line, Z(s * 14 + 2));
      line += Padded(platform::Right("  " + PositionName(position), 2) + " " +
                         platform::Left(At(shown, e.player).Get(pl::ShortName), 10),
                     13);
    }
    lines.push_back(std::move(line));
  });
  return lines;
}

std::vector<std::string> ScheduledStartsReportLines(LoadedClub shown) {
  std::vector<std::string> lines{City(shown) + " Scheduled Daily Starts By Position"};
  if (!Side(shown.slot) || !ValidTeam(shown.club)) return lines;
  const ScheduledStartCounts c = CountScheduledStartsByPosition(shown.slot, shown.club);
  auto ours = [&](int p) { return At(shown, p).Get(pl::TeamNumber) == shown.club; };
  // Descending counts in passes, ties in roster order; 82 and over in the first pass.
  for (int position = 1; position <= 9; ++position) {
    std::string text = platform::Right("  " + PositionName(position), 2) + " ";
    int total = 0;
    // The first pass takes every count of 82 or more together, so 85, 90 and 82 appear in roster
    // order and not by size. Men with no start at the position are not listed.
    for (int n = 82; n >= 1; --n)
      for (int p = 1; p <= kPlaces; ++p) {
        const int k = c.byPosition[Z(p)][Z(position)];
        if (!ours(p) || !(k == n || (n == 82 && k >= 82))) continue;
        text += platform::Trim(At(shown, p).Get(pl::ShortName)) + " " + std::to_string(k) + ",";
        total += k;
      }
    // Removes the last comma. With nobody listed it takes the blank after the position name
    // instead, so the text is not empty when this runs.
    text.pop_back();
    lines.push_back(text + "  TOTAL:" + platform::Str(total));
  }
  lines.emplace_back();
  lines.emplace_back("Scheduled Daily Starts By Player");
  for (int n = 180; n >= 1; --n)
    for (int p = 1; p <= kPlaces; ++p) {
      if (!ours(p) || c.total[Z(p)] != n) continue;
      std::string text = At(shown, p).Get(pl::ShortName) + " " + platform::Right("   " + std::to_string(n), 3) + "  ";
      // Only positions 1 to 9 are broken down, while the total also holds starts as designated
      // hitter, so the parts may add up to less than the number in front.
      for (int m = 82; m >= 1; --m)
        for (int position = 1; position <= 9; ++position) {
          const int k = c.byPosition[Z(p)][Z(position)];
          if (k == m || (m == 82 && k >= 82)) text += PositionName(position) + "-" + std::to_string(k) + ",";
        }
      // Drops the closing comma, or one of the two blanks if the man has designated hitter starts
      // only.
      text.pop_back();
      lines.push_back(std::move(text));
    }
  return lines;
}

std::vector<std::string> ReplayStartsReportLines(LoadedClub shown) {
  std::vector<std::string> lines{City(shown) + " Starts By Position", ""};
  if (!Side(shown.slot) || !ValidTeam(shown.club)) return lines;
  const auto& full = league::League().names.PositionFullNames;
  for (int position = 1; position <= 9; ++position) {
    lines.push_back("    " + full[Z(position)]);
    // One pass for each count from 254 down sorts the men by starts, with ties in roster order.
    // Zero starts are not listed.
    for (int n = 254; n >= 1; --n)
      for (int p = 1; p <= kPlaces; ++p) {
        const int club = At(shown, p).Get(pl::TeamNumber);
        // A team number 100 above the club's is accepted as well: for club 7, both 7 and 107 are
        // listed. The other two reports take the club's own number only.
        if (club != shown.club && club != shown.club + 100) continue;
        if (At(shown, p).Fielding(position, 2).Get(records::fielding_line::GamesStarted) != n) continue;
        lines.push_back(platform::Right("   " + std::to_string(n), 3) + " " + platform::Trim(At(shown, p).Get(pl::FirstName)) +
                        " " + platform::Trim(At(shown, p).Get(pl::LastName)));
      }
    lines.emplace_back();
  }
  return lines;
}

}  // namespace halvar::rosters
