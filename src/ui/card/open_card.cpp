/*
 * Opens the player card and the game-log window for the rest of the program. Roster players go
 * straight from their team slot to Show; league, database and draft players are first loaded as a
 * LonePlayer, and ShowLone passes on that player's fixed slot and index. Show picks the opening
 * page and runs one kept card window, or a second window if the kept one is already up. These
 * calls are modal, so what they hold on the stack lasts until the window closes.
 */
#include "ui/card/open_card.h"

#include "league/files/league_state.h"
#include "league/files/slot_player.h"
#include "league/files/team_slots.h"
#include "league/ratings/salary_value.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "rosters/card/card_slot.h"
#include "ui/card/card_window.h"
#include "ui/card/game_log_window.h"
#include "ui/platform/kept_window.h"

namespace halvar::ui::card {

namespace {

rosters::card::CardTab StartTab(CardStart start, const records::PlayerRecord& p) {
  switch (start) {
    case CardStart::Batting: return rosters::card::CardTab::Batting;
    case CardStart::Pitching: return rosters::card::CardTab::Pitching;
    case CardStart::Manager: return rosters::card::CardTab::Manager;
    case CardStart::ByRealGamesPitched:
      // Two games open the pitching page; one or none opens the batting page.
      return p.Pitching(1).Get(records::pitching_line::Games) > 1 ? rosters::card::CardTab::Pitching
                                                                  : rosters::card::CardTab::Batting;
    case CardStart::ByRealPitchingAndAtBats:
      // Both conditions must hold: 10 games and 199 at bats open the pitching page, while 12 games
      // and 200 at bats open the batting page.
      return p.Pitching(1).Get(records::pitching_line::Games) >= 10 &&
                     p.RealBattingTotals().Get(records::batting_line::AtBats) < 200
                 ? rosters::card::CardTab::Pitching
                 : rosters::card::CardTab::Batting;
    case CardStart::ByPosition: break;
  }
  return rosters::card::OpeningTab(p);
}

void Show(QWidget* parent, int slot, int team, int player, std::vector<int> order, bool editable, CardStart start,
          bool draftView = false, bool lonePlayer = false) {
  // A named local, so it lives through exec() and ends only after the card has closed.
  const rosters::card::KeptDate kept;
  const rosters::card::CardTab tab = StartTab(start, league::SlotPlayer(slot, player));
  // The card is kept for the run, hidden by OK; one asked for while it is up is a window of its own.
  static QPointer<PlayerCardWindow> keptCard;
  if (keptCard && keptCard->isVisible()) {
    PlayerCardWindow window(parent, slot, team, std::move(order), editable);
    window.SetDraftView(draftView);
    window.SetLonePlayer(lonePlayer);
    window.Open(player, tab);
    window.exec();
    return;
  }
  PlayerCardWindow& window =
      KeptWindow(keptCard, parent, [&](QWidget* owner) { return new PlayerCardWindow(owner, slot, team, order, editable); });
  window.Reopen(slot, team, std::move(order), editable);
  // Both flags are set on each opening; the kept window would otherwise carry them over from the
  // card shown before.
  window.SetDraftView(draftView);
  window.SetLonePlayer(lonePlayer);
  window.Open(player, tab);
  window.exec();
}

}  // namespace

void OpenPlayerCard(QWidget* parent, int slot, int player, const std::vector<int>& order, CardStart start,
                    bool editable) {
  // Player index 0 and indexes past the slot's places are refused silently, before any record is
  // read.
  if (slot < 0 || slot >= league::kPlayerSlots || player < 1 || player >= league::kPlacesPerSlot) return;
  std::vector<int> listed = order;
  if (listed.empty())
    for (int p = 1; p <= league::kRosterPlaceCount; ++p)
      if (!platform::Trim(league::SlotPlayer(slot, p).Get(records::player::LastName)).empty()) listed.push_back(p);
  int team = league::SlotClub(slot);
  // A slot without a club falls back on the player's own team number, of which the last two digits
  // count: 304 gives 4.
  if (team == 0) team = league::SlotPlayer(slot, player).Get(records::player::TeamNumber) % 100;
  Show(parent, slot, team, player, std::move(listed), editable, start);
}

namespace {

// `lone` must stay alive until Show returns. The callers' temporaries do, since they last to the
// end of the full call expression. The list is passed empty and the card read-only.
void ShowLone(QWidget* parent, const rosters::card::LonePlayer& lone, bool fromDraft, CardStart start) {
  if (!lone.Loaded()) {
    platform::ShowMessage(lone.Message(), "Player Card");
    return;
  }
  Show(parent, rosters::card::kLonePlayerSlot, lone.Team(), rosters::card::kLonePlayerIndex, {}, false, start,
       fromDraft, true);
}

}  // namespace

void OpenLeaguePlayerCard(QWidget* parent, int recordNumber, bool fromDraft, CardStart start) {
  ShowLone(parent, rosters::card::LonePlayer(recordNumber), fromDraft, start);
}

void OpenDatabasePlayerCard(QWidget* parent, int recordNumber) {
  // The table's entry, as the view lists it: a combined stint has no record of its own in the file.
  const auto& table = league::League().rules.DatabasePlayers;
  // The record number is used directly as the table index; entry 0 is never opened.
  if (recordNumber < 1 || static_cast<std::size_t>(recordNumber) >= table.size()) return;
  const records::PlayerRecord& entry = table[static_cast<std::size_t>(recordNumber)];
  // Done before the card opens, so that the records are already read when it shows.
  rosters::card::ReadClubManagerRecords(entry.Get(records::player::TeamNumber));
  ShowLone(parent, rosters::card::LonePlayer(recordNumber, entry, rosters::card::LoneRepairs::kDatabaseView), false,
           CardStart::ByRealGamesPitched);
}

void OpenLeaguePlayerCard(QWidget* parent, int recordNumber, const records::PlayerRecord& entry, CardStart start) {
  ShowLone(parent, rosters::card::LonePlayer(recordNumber, entry), false, start);
}

void OpenFreeAgentCard(QWidget* parent, int recordNumber, const records::PlayerRecord& entry,
                       const records::PlayerRecord& shown) {
  // Constructed before the value and rating are written, so that loading the player cannot come
  // after them and disturb the place.
  const rosters::card::LonePlayer lone(recordNumber, shown);
  // The place carries the value and rating the draft's list gives the pool's
  // entry (the rating capped at 100), before the card's copy was repaired.
  if (const league::SalaryFigures figures = league::ValuePlayer(entry); lone.Loaded() && figures.valued) {
    auto& teams = league::League().teams;
    const auto slot = static_cast<std::size_t>(rosters::card::kLonePlayerSlot);
    const auto place = static_cast<std::size_t>(rosters::card::kLonePlayerIndex);
    teams.RosterSalaryValues[slot][place] = figures.value;
    teams.RosterValueRatings[slot][place] = figures.rating;
  }
  ShowLone(parent, lone, true, CardStart::ByPosition);
}

void OpenGameLogWindow(QWidget* parent, int team) {
  // A new window for each call, so no club, filter or log carries over from an earlier opening. If
  // ShowTeam refuses the club, the window still opens with none chosen.
  GameLogWindow window(parent);
  // From the menu no club is chosen until the person picks one.
  if (team > 0) window.ShowTeam(team);
  window.exec();
}

}  // namespace halvar::ui::card
