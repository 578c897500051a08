// The services' hooks and the small helpers they share: play lines, position
// and month names, the saved-game name and the injury history line.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/game_services.h"
#include "engine/core/game_services_more.h"
#include "engine/core/game_state.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::engine {
namespace {

// Each default object is defined ahead of the binding built on it, because objects in one source
// file are constructed in the order they are written.
GameServicesView gDefaultView;
platform::Binding<GameServicesView> gView{gDefaultView};
HeadToHeadLink gDefaultLink;
platform::Binding<HeadToHeadLink> gLink{gDefaultLink};

// A team number below 1 or past the table gives an empty city instead of a read out of range.
std::string TeamCity(int team) {
  const auto& table = league::League().teams.TeamTable;
  if (team < 1 || team >= static_cast<int>(table.size())) return {};
  return table[static_cast<std::size_t>(team)].Get(records::team::City);
}

}  // namespace

// The binding is handed out for installing another view; the services themselves go through
// `TheGameServicesView`, which asks the binding at each call and so follows a change at once.
platform::Binding<GameServicesView>& GameServicesViewBinding() { return gView; }
GameServicesView& TheGameServicesView() { return gView.Get(); }
platform::Binding<HeadToHeadLink>& HeadToHeadLinkBinding() { return gLink; }
HeadToHeadLink& TheHeadToHeadLink() { return gLink.Get(); }
namespace {
GameSaver gDefaultSaver;
platform::Binding<GameSaver> gSaver{gDefaultSaver};
}  // namespace
platform::Binding<GameSaver>& GameSaverBinding() { return gSaver; }
// `AutoSaveGame` reaches the saver through here.
GameSaver& TheGameSaver() { return gSaver.Get(); }

// Writes to the line after the current count and returns its number, or 0 when `SetPlayLine`
// refuses it, so callers can test the result as a flag.
int AddPaddedPlayLine(const std::string& text) {
  GameState& g = TheGame();
  const int line = g.PlayLineCount + 1;
  return SetPlayLine(g, line, platform::FixedText(text, kPlayLineWidth), 0) ? line : 0;
}

// The view points into the league's name table or the built-in names, without a copy. It must not
// be kept past a change to that table; `SlotNames` holds it for one pass only.
std::string_view PositionNameView(int position) {
  static constexpr std::array<std::string_view, 13> kNames = {"",   "P",  "C",  "1B", "2B", "3B", "SS",
                                                              "LF", "CF", "RF", "DH", "PH", "PR"};
  // This check also keeps the last line's index inside the 13 built-in names.
  if (position < 1 || position > 12) return {};
  const auto& names = league::League().names.PositionNames;
  if (position < static_cast<int>(names.size())) {
    const std::string& named = names[static_cast<std::size_t>(position)];
    // A blank league name falls through to the built-in one, so position 10 still reads "DH".
    if (!named.empty()) return named;
  }
  return kNames[static_cast<std::size_t>(position)];
}

// Returns an owned copy, for text that is joined or kept.
std::string PositionName(int position) { return std::string(PositionNameView(position)); }

bool SecondGameOfDay() {
  const auto& daily = league::DailyStatus();
  const auto& table = league::League().schedule.ScheduleTable;
  // Index 0 means no scheduled game here, and counts as not a second game.
  if (daily.ScheduleGameIndex <= 0 || daily.ScheduleGameIndex >= static_cast<int>(table.size())) return false;
  return table[static_cast<std::size_t>(daily.ScheduleGameIndex)].Get(records::schedule_game::GameOfDay) >= 2;
}

// Side 1 is the visitor and side 2 the home club, hence the order around "at".
std::string PairingName() {
  const auto& sides = league::Game().SideTeamNumber;
  return platform::Trim(TeamCity(sides[1])) + " at " + platform::Trim(TeamCity(sides[2]));
}

std::string SavedGameName() {
  std::string name = PairingName();
  // The suffix goes on before the extension and the prefix last: a playoff second game can read
  // "Playoff-Chicago at Boston-2.hal".
  if (league::DailyStatus().TickerAvailable && SecondGameOfDay()) name += "-2";
  name += ".hal";
  if (engine::TheGame().Today.playoff) name = "Playoff-" + name;
  return name;
}

// All seven sends run on every call, with no test here for a playoff game or a connection; that is
// left to the bound link. The game update goes last, after the player figures.
void SendPlayUpdates() {
  HeadToHeadLink& link = TheHeadToHeadLink();
  link.SendFieldingBaserunningStats();
  link.SendPlayoffFieldingBaserunningStats();
  link.SendBatterData();
  link.SendPlayoffBatterData();
  link.SendPitcherData();
  link.SendPlayoffPitcherData();
  link.SendGameUpdate();
}


}  // namespace halvar::engine
