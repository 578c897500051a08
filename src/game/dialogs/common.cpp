// The dialogs' shared texts and the lineup check.
#include "game/dialogs/common.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::game::dialogs {
namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }
namespace pr = records::player;

const char* const kAbbreviations[13] = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
const char* const kFullNames[13] = {"",          "Pitcher",        "Catcher",       "First Baseman", "Second Baseman",
                                    "Third Baseman", "Shortstop",  "Left Fielder",  "Center Fielder", "Right Fielder",
                                    "Designated Hitter", "Pinch Hitter", "Pinch Runner"};

std::string Field(int side, int player, records::TextAt<15> field) {
  if (!IsSide(side) || !IsPlayer(player)) return "";
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)].Get(field);
}

}  // namespace

LineupPicture PictureOf(int side) {
  LineupPicture p;
  if (!IsSide(side)) return p;
  const auto& g = engine::TheGame();
  for (int k = 1; k <= 10; ++k) {
    p.order[Z(k)] = g.BattingOrder[Z(side)][Z(k)];
    p.positions[Z(k)] = g.SlotPositions[Z(side)][Z(k)];
    p.fielders[Z(k)] = g.FieldersByPosition[Z(side)][Z(k)];
  }
  return p;
}

std::string LineupHole(int side, const LineupPicture& before, const LineupPicture& after, bool inField) {
  for (int slot = 1; slot <= 9; ++slot)
    if (before.order[Z(slot)] > 0 && after.order[Z(slot)] <= 0)
      return "The number " + std::to_string(slot) + " spot would be left without a batter!";
  if (inField)
    for (int pos = 1; pos <= 9; ++pos)
      if (before.fielders[Z(pos)] > 0 && after.fielders[Z(pos)] <= 0)
        return "No one would play " + PositionAbbreviation(pos) + "!";
  for (int a = 1; a <= 9; ++a)
    for (int b = a + 1; b <= 9; ++b)
      if (after.order[Z(a)] > 0 && after.order[Z(a)] == after.order[Z(b)])
        return ShortName(side, after.order[Z(a)]) + " would bat twice!";
  for (int a = 1; a <= 9; ++a)
    for (int b = a + 1; b <= 9; ++b)
      if (after.fielders[Z(a)] > 0 && after.fielders[Z(a)] == after.fielders[Z(b)])
        return ShortName(side, after.fielders[Z(a)]) + " would play two positions!";
  return "";
}

std::string FirstLast(int side, int player) {
  return platform::Trim(Field(side, player, pr::FirstName)) + " " + platform::Trim(Field(side, player, pr::LastName));
}
std::string LastName(int side, int player) { return platform::Trim(Field(side, player, pr::LastName)); }
std::string ShortName(int side, int player) { return platform::RTrim(Field(side, player, pr::ShortName)); }

std::string CityOf(int side) {
  if (!IsSide(side)) return "";
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& teams = league::League().teams.TeamTable;
  if (team < 1 || Z(team) >= teams.size()) return "";
  return platform::Trim(teams[Z(team)].Get(records::team::City));
}

std::string PositionAbbreviation(int position) {
  return position >= 0 && position <= 12 ? kAbbreviations[position] : "?";
}
std::string PositionFullName(int position) { return position >= 0 && position <= 12 ? kFullNames[position] : ""; }

bool HideRealStats() { return league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1; }
int ShownSet() { return HideRealStats() ? 2 : 1; }
bool WarmUpRuleOn() { return league::League().rules.LeagueRules.Get(records::league_rules::BullpenWarmUp) == 1; }

int PitcherBattingSlot(int side) {
  if (!IsSide(side)) return 10;
  const auto& g = engine::TheGame();
  int slot = 10;
  for (int k = 1; k <= 9; ++k)
    if (g.SlotPositions[Z(side)][Z(k)] == 1 && g.BattingOrder[Z(side)][Z(k)] > 0) slot = k;
  if (slot <= 9 || g.SideUsesDH[Z(side)] == "Y") return slot;
  // A pinch hitter or runner holds the pitcher's spot: it is still his.
  // The last pitcher used, also when a pinch hitter has taken him out of the game.
  const int used = std::clamp(g.PitchersUsedCount[Z(side)], 0, static_cast<int>(g.PitchersUsed[Z(side)].size()) - 1);
  const int pitcher = g.PitchersUsed[Z(side)][Z(used)];
  const int entered = IsPlayer(pitcher) ? g.LineupEntryByPlayer[Z(side)][Z(pitcher)] / 20 : 0;
  return entered >= 1 && entered <= 9 ? entered : 10;
}

bool InternetClient() { return engine::TheGame().Today.headToHead; }
bool HeadToHead() { return engine::TheGame().InternetConnected == "Y" || InternetClient(); }

void TellSubstitution(const std::string& text) {
  if (InternetClient()) return;
  auto& g = engine::TheGame();
  engine::SetPlayLine(g, g.PlayLineCount + 1, "", 0);
  engine::SetPlayLine(g, g.PlayLineCount + 1, text, 0);
}

}  // namespace halvar::game::dialogs
