/*
 * Collects what a card page needs from three places: the team loader's tables, the league rules
 * and the game in progress. The three record pointers aim into the loader's own slots, so a source
 * must not be used after its slot is refilled. The flags, rule settings and date are copied at the
 * call and do not follow later changes. The remaining helpers give the pages one shared way to
 * write numbers.
 */
#include "rosters/card/card_source.h"

#include <stdexcept>

#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"

namespace halvar::rosters::card {

namespace pl = records::player;
namespace fl = records::fielding_line;

CardSource SourceOf(int slot, int player, int team) {
  // Both bounds are tested before any cast, since a negative index cast to size_t would become a
  // huge one.
  if (slot < 0 || slot >= league::kPlayerSlots) throw std::out_of_range("team slot out of range");
  if (player < 0 || player >= league::kPlacesPerSlot) throw std::out_of_range("player index out of range");
  auto& loader = league::TeamLoader();
  const auto& players = loader.GamePlayers[static_cast<std::size_t>(slot)];
  CardSource s;
  s.slot = slot;
  s.player = player;
  s.record = &players[static_cast<std::size_t>(player)];
  // The extra table has fewer slots than the player table; past its end the pointer stays null,
  // and pages must test it.
  if (slot < league::kExtraSlots)
    s.extra = &std::as_const(loader.GamePlayers2[static_cast<std::size_t>(slot)])[static_cast<std::size_t>(player)];
  s.playoff = &std::as_const(loader.GamePlayoffStats[static_cast<std::size_t>(slot)])[static_cast<std::size_t>(player)];
  s.team = team != 0 ? team : loader.LoadedTeam[static_cast<std::size_t>(slot)];
  // With no club given and none loaded, the record's own number decides. The remainder drops the
  // 100 that marks an earlier club: 112 gives 12.
  if (s.team == 0) s.team = s.record->Get(pl::TeamNumber) % 100;
  s.hideRealStats = league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
  const auto& game = league::Game();
  s.gameInProgress = game.GameInProgress;
  s.playoffGame = engine::TheGame().Today.playoff;
  s.internetGame = engine::TheGame().Today.headToHead;
  const auto& rules = league::League().rules.LeagueRules;
  s.outfieldersOutOfPosition = rules.Get(records::league_rules::OutfieldersOutOfPosition) == 1;
  s.universalDurability = rules.Get(records::league_rules::UniversalDurability);
  s.currentMonth = engine::TheGame().Today.month;
  s.currentDay = engine::TheGame().Today.day;
  if (s.gameInProgress && (slot == 1 || slot == 2)) {
    // The opponent is the club of the other side of the game.
    const std::size_t other = slot == 1 ? 2 : 1;
    if (other < game.SideTeamNumber.size()) s.opponentTeam = game.SideTeamNumber[other];
  }
  return s;
}

std::string Rate3(double value) { return platform::Format(value, "#.000"); }
std::string Fixed2(double value) { return platform::Format(value, "##0.00"); }
std::string Fixed1(double value) { return platform::Format(value, "##0.0"); }

std::string InningsText(std::int64_t outs) {
  // A negative count would print a minus sign after the point as well.
  if (outs < 0) outs = 0;
  return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

std::string Count(std::int64_t value) { return std::to_string(value); }

std::string Trimmed(const std::string& text) { return platform::Trim(text); }

int MainPosition(const records::PlayerRecord& p) {
  int best = 0, most = 0;
  for (int pos = 1; pos <= records::position::kFielding; ++pos) {
    const int games = p.Fielding(pos, records::stat_set::kReal).Get(fl::Games);
    // The strict comparison keeps the lower position on a tie: 40 games at both 4 and 6 gives 4.
    if (games > most) {
      most = games;
      best = pos;
    }
  }
  return best;
}

}  // namespace halvar::rosters::card
