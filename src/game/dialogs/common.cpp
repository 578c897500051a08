// The dialogs' shared texts and the lineup check.
#include "game/dialogs/common.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::game::dialogs {
namespace {

// Builds the names, captions, lineup rows and pitcher facts the dialogs show, reading the running
// game from engine::TheGame() and the clubs and players from the league's loaded records. A side
// is 1 or 2 and players count from 1; arguments outside the ranges end in an empty text, a zero or
// another "none" value. FielderAt turns a field position into a player number, and PitcherName and
// BaseCoachPeople build on it. MovePitcherBattingSlot leaves a note in the game state that
// PitcherBattingSlot reads later. Apart from that note and the lines TellSubstitution writes, the
// game is only read.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }
namespace pr = records::player;

// Indexed by position number, so the order is fixed: 1 is the pitcher, 9 the right fielder, 10 to
// 12 the DH, pinch hitter and pinch runner. kFullNames must keep the same order, but its entry 0
// is empty where this one is "?".
const char* const kAbbreviations[13] = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
const char* const kFullNames[13] = {"",          "Pitcher",        "Catcher",       "First Baseman", "Second Baseman",
                                    "Third Baseman", "Shortstop",  "Left Fielder",  "Center Fielder", "Right Fielder",
                                    "Designated Hitter", "Pinch Hitter", "Pinch Runner"};

// Takes any side and player number, so callers may pass 0 for nobody and get an empty text instead
// of indexing outside the table.
std::string Field(int side, int player, records::TextAt<15> field) {
  if (!IsSide(side) || !IsPlayer(player)) return "";
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)].Get(field);
}

}  // namespace

// Stores the slot together with the pitcher it belongs to. PitcherBattingSlot honours the slot
// only while that same man is the last pitcher used, so nothing has to clear it when a reliever
// comes in.
void MovePitcherBattingSlot(int side, int slot) {
  if (!IsSide(side) || slot < 1 || slot > 9) return;
  auto& g = engine::TheGame();
  // The count doubles as the index of the latest pitcher; the clamp keeps it inside the array when
  // the count is negative or has passed the last entry.
  const int used = std::clamp(g.PitchersUsedCount[Z(side)], 0, static_cast<int>(g.PitchersUsed[Z(side)].size()) - 1);
  g.MovedPitcherSlot[Z(side)] = slot;
  g.MovedPitcherSlotOf[Z(side)] = g.PitchersUsed[Z(side)][Z(used)];
}

LineupPicture PictureOf(int side) {
  LineupPicture p;
  if (!IsSide(side)) return p;
  const auto& g = engine::TheGame();
  // Entry 0 of the three arrays stays 0, so slot and position numbers index the picture directly.
  for (int k = 1; k <= 10; ++k) {
    p.order[Z(k)] = g.BattingOrder[Z(side)][Z(k)];
    p.positions[Z(k)] = g.SlotPositions[Z(side)][Z(k)];
    p.fielders[Z(k)] = g.FieldersByPosition[Z(side)][Z(k)];
  }
  return p;
}

// The separating space is added whatever the names hold, so a player number out of range gives a
// single space, not an empty text.
std::string FirstLast(int side, int player) {
  return platform::Trim(Field(side, player, pr::FirstName)) + " " + platform::Trim(Field(side, player, pr::LastName));
}
std::string LastName(int side, int player) { return platform::Trim(Field(side, player, pr::LastName)); }
std::string ShortName(int side, int player) { return platform::RTrim(Field(side, player, pr::ShortName)); }

std::string CityOf(int side) {
  if (!IsSide(side)) return "";
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& teams = league::League().teams.TeamTable;
  // A side may hold no club of the league; the number is checked against the table's size before
  // it is used as an index.
  if (team < 1 || Z(team) >= teams.size()) return "";
  return platform::Trim(teams[Z(team)].Get(records::team::City));
}

std::string PositionAbbreviation(int position) {
  return position >= 0 && position <= 12 ? kAbbreviations[position] : "?";
}
std::string PositionFullName(int position) { return position >= 0 && position <= 12 ? kFullNames[position] : ""; }

bool HideRealStats() { return league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1; }
// Follows the league rule at each call, so a changed rule shows at once.
int ShownSet() { return HideRealStats() ? 2 : 1; }
bool WarmUpRuleOn() { return league::League().rules.LeagueRules.Get(records::league_rules::BullpenWarmUp) == 1; }

std::optional<std::pair<std::int32_t, std::int32_t>> ClubColours(int side) {
  if (!IsSide(side)) return std::nullopt;
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& teams = league::League().teams.TeamTable;
  if (team < 1 || Z(team) >= teams.size()) return std::nullopt;
  return std::pair{teams[Z(team)].Get(records::team::ForegroundColor), teams[Z(team)].Get(records::team::BackgroundColor)};
}

int FielderAt(int side, int position) {
  // Position 10 is refused here although PictureOf copies it, since a DH does not field.
  if (!IsSide(side) || position < 1 || position > 9) return 0;
  return engine::TheGame().FieldersByPosition[Z(side)][Z(position)];
}

AtBat CurrentAtBat() {
  const auto& g = engine::TheGame();
  // The values are matched to AtBat's fields by order alone: batting side, fielding side, batter,
  // pitcher. Reordering the struct would swap them without an error.
  return {g.BattingSide, g.FieldingSide, g.CurrentBatter, g.CurrentPitcher};
}

std::string PitcherName(int side) {
  const int pitcher = FielderAt(side, 1);
  if (pitcher <= 0) return "";
  // Trims only the right end of each name, unlike FirstLast, so leading blanks in the record stay
  // visible.
  return platform::RTrim(Field(side, pitcher, pr::FirstName)) + " " + platform::RTrim(Field(side, pitcher, pr::LastName));
}

std::vector<std::string> LineupListRows(int side) {
  std::vector<std::string> rows;
  if (!IsSide(side)) return rows;
  const auto& g = engine::TheGame();
  for (int slot = 1; slot <= 9; ++slot) {
    const int player = g.BattingOrder[Z(side)][Z(slot)];
    const auto& rec = league::TeamLoader().GamePlayers[Z(side)][Z(player)];
    // A blank stands in for the marker so that the rows stay aligned. A marked shortstop who bats
    // right reads "> R Name SS".
    const std::string mark = slot == g.BattingSlot[Z(side)] ? ">" : " ";
    rows.push_back(mark + " " + std::string(rec.Get(pr::Bats)) + " " + platform::Trim(rec.Get(pr::ShortName)) + " " +
                   PositionAbbreviation(g.SlotPositions[Z(side)][Z(slot)]));
  }
  return rows;
}

// Fills both sides even when nobody is named; the runner and the arm are decided separately, so
// either text may be empty without the other.
CoachPeople BaseCoachPeople(int runner) {
  const auto& g = engine::TheGame();
  CoachPeople people;
  people.runnerSide = g.BattingSide;
  people.fielderSide = g.FieldingSide;
  // The fielder making the play: the engine's BallFielder, a position 1..9.
  const int at = g.BallFielder;
  // No runner is named on a fielder's chance play; on the catcher's play he is named without his rating.
  const bool chancePlay =
      g.InitialResultCode == engine::ResultCode::OutfieldChance || g.InitialResultCode == engine::ResultCode::InfieldChance;
  if (runner >= 1 && runner <= engine::kLineupPlayers && !chancePlay) {
    people.runner = " " + FirstLast(g.BattingSide, runner);
    // With the catcher making the play only the closing blank is added; otherwise a rating of 14
    // gives " First Last (14) " unless real statistics are hidden.
    if (at == 2)
      people.runner += " ";
    else if (!HideRealStats())
      people.runner +=
          " (" + std::to_string(league::TeamLoader().GamePlayers[Z(g.BattingSide)][Z(runner)].Get(pr::BaseRunningRating)) + ") ";
  }
  const int fs = g.FieldingSide;
  const int fielder = FielderAt(fs, at);
  // Only the catcher and the outfielders have an arm to show. FielderAt gives 0 for a position
  // above 9, so "at >= 7" means 7 to 9 here.
  if (fielder >= 1 && fielder <= engine::kLineupPlayers && (at == 2 || at >= 7)) {
    const auto& rec = league::TeamLoader().GamePlayers[Z(fs)][Z(fielder)];
    people.arm = " " + FirstLast(fs, fielder) + " (" + std::to_string(at == 2 ? rec.Get(pr::CatcherArm) : rec.Get(pr::OutfieldArm)) + ")";
    // The arm rating is shown whatever the league rule, while the fielding value is withheld when
    // real statistics are hidden.
    if (!HideRealStats())
      people.arm += "  " + platform::Format(league::PositionRatings().PositionFieldingValues[Z(at)][Z(fs)][Z(fielder)], "#.000");
    people.arm += " ";
  }
  return people;
}

bool ComputerManaged(int side) { return IsSide(side) && engine::TheGame().ManagerKind[Z(side)] == league::ManagerKind::Computer; }
int ChallengesLeft(int side) { return IsSide(side) ? engine::TheGame().ChallengesLeft[Z(side)] : 0; }

// Tries the sources in order and stops at the first that answers: the lineup itself, the slot
// noted by MovePitcherBattingSlot, then the slot the pitcher entered in. The answer 10 means he
// does not bat.
int PitcherBattingSlot(int side) {
  if (!IsSide(side)) return 10;
  const auto& g = engine::TheGame();
  int slot = 10;
  // Runs through all nine slots without stopping, so the last one holding position 1 wins.
  for (int k = 1; k <= 9; ++k)
    if (g.SlotPositions[Z(side)][Z(k)] == 1 && g.BattingOrder[Z(side)][Z(k)] > 0) slot = k;
  // With a DH the search ends here: a pitcher not found in the order does not bat, and the later
  // steps would wrongly give him a turn.
  if (slot <= 9 || g.SideUsesDH[Z(side)]) return slot;
  // The last pitcher used, also when a pinch hitter has taken him out of the game.
  const int used = std::clamp(g.PitchersUsedCount[Z(side)], 0, static_cast<int>(g.PitchersUsed[Z(side)].size()) - 1);
  const int pitcher = g.PitchersUsed[Z(side)][Z(used)];
  // A fielder put into his spot sent his turn elsewhere.
  const int moved = g.MovedPitcherSlot[Z(side)];
  // The note counts only for the pitcher it was made for; once another is the last one used, the
  // search goes on to the entry slot.
  if (moved >= 1 && moved <= 9 && IsPlayer(pitcher) && g.MovedPitcherSlotOf[Z(side)] == pitcher) return moved;
  // A pinch hitter or runner holds the pitcher's spot: it is still his.
  const int entered = IsPlayer(pitcher) ? g.LineupEntryByPlayer[Z(side)][Z(pitcher)] / 20 : 0;
  // Whole-number division by 20 gives the slot: an entry of 67 gives 3, while one below 20 gives 0
  // and so the answer 10.
  return entered >= 1 && entered <= 9 ? entered : 10;
}

bool InternetClient() { return engine::TheGame().Today.headToHead; }
// True for the host through InternetConnected and for the client through its own flag;
// InternetClient alone tells the client apart.
bool HeadToHead() { return engine::TheGame().InternetConnected || InternetClient(); }

void TellSubstitution(const std::string& text) {
  if (InternetClient()) return;
  auto& g = engine::TheGame();
  // The blank line must go in first. The line count is read afresh for each call, so the text
  // lands below the blank once that has been counted.
  engine::SetPlayLine(g, g.PlayLineCount + 1, "", 0);
  engine::SetPlayLine(g, g.PlayLineCount + 1, text, 0);
}

}  // namespace halvar::game::dialogs
