// The shared frame of the base-running decisions.
#include "engine/running/frame.h"

#include <algorithm>
#include <cstdlib>

#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/running/continuation.h"
#include "engine/running/base_coach.h"
#include "engine/running/decisions.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::engine::running {

namespace {

// The manager's list items of the settings the decisions read.
constexpr int kTryForExtraBaseItem = 1;
constexpr int kThrowForRunnersItem = 11;
// This limits only the copy in the play log. The running PlayDescription keeps its full length.
constexpr std::size_t kDescriptionWidth = 120;

// Gives 0 for a side other than 1 or 2, so callers have to decide what team 0 means to them.
int SideTeam(int side) {
  if (side < 1 || side > 2) return 0;
  return league::Game().SideTeamNumber[Z(side)];
}

// A missing team or manager reads as 0, the same value as the setting "Never".
int ManagerSetting(int side, int item) {
  const int team = SideTeam(side);
  const auto& managers = league::League().teams.ManagerTable;
  if (team < 1 || Z(team) >= managers.size()) return 0;
  return managers[Z(team)].Get(records::manager::OffenseSettings, Z(item));
}

const records::PlayerRecord& SidePlayer(int side, int player) {
  static const records::PlayerRecord kNobody{};  // read-only stand-in outside the slots
  if (side < 1 || side > 2 || player < 0 || player >= league::kPlacesPerSlot) return kNobody;
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

// Null means that no side is batting or that its scorecard column is out of range. Those who write
// to the cell test for this first and then leave the scorecard alone.
std::string* BatterCell() {
  GameState& g = G();
  if (g.BattingSide < 1 || g.BattingSide > 2) return nullptr;
  const int column = g.ScorecardColumn[Z(g.BattingSide)];
  if (column < 1 || column > kLastScorecardColumn) return nullptr;
  return PlateAppearanceTextCell(g, g.BattingSide, column, g.CurrentBatter);
}

int RuleValue(records::At<std::uint8_t> field) { return league::League().rules.LeagueRules.Get(field); }

}  // namespace

int R(int n) { return formulas::RandomNumber(n); }
double Rnd() { return formulas::RandomValue(); }

// Halves do not simply round up: 85 x 0.5 = 42.5 gives 42, while 95 x 0.5 = 47.5 gives 48. Chained
// factors round at each step, so changing their order can change the result.
int Times(int value, double factor) { return static_cast<int>(platform::RoundHalfEven(value * factor)); }
int Clamp(int value, int low, int high) { return std::clamp(value, low, high); }

int BattingRuns() {
  const GameState& g = G();
  return g.BattingSide == 1 || g.BattingSide == 2 ? g.RunsBySide[Z(g.BattingSide)] : 0;
}
int FieldingRuns() {
  const GameState& g = G();
  return g.FieldingSide == 1 || g.FieldingSide == 2 ? g.RunsBySide[Z(g.FieldingSide)] : 0;
}
// Has no sign and does not depend on who is batting. RunMargin tells which side leads.
int ScoreGap() { return std::abs(G().RunsBySide[1] - G().RunsBySide[2]); }
int LastInning() { return G().RegulationInnings; }
bool Tied() { return G().RunsBySide[1] == G().RunsBySide[2]; }

// A result of 0 matches none of the year ranges in CreditFlySacrifice, so no sacrifice is credited
// under the era rule. In the home chance of a grounder it counts as a year before 1900.
int BattingTeamYear() {
  const int team = SideTeam(G().BattingSide);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Z(team) >= table.size()) return 0;
  return table[Z(team)].Get(records::team::Year);
}

std::string ClubName(int side) {
  const int team = SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Z(team) >= table.size()) return {};
  return platform::Trim(table[Z(team)].Get(records::team::City));
}

int TryForExtraBase() { return ManagerSetting(G().BattingSide, kTryForExtraBaseItem); }
int ThrowForRunners() { return ManagerSetting(G().FieldingSide, kThrowForRunnersItem); }
int OfferOption() { return RuleValue(records::league_rules::OfferBaseAdvancementOption); }
int FavouredSide() { return phrasing::BiasSide(); }
bool ShowChances() { return RuleValue(records::league_rules::ShowChance) == 1; }
int SacrificeFlyRuleMode() { return RuleValue(records::league_rules::SacrificeOption); }

const records::PlayerRecord& BattingPlayer(int player) { return SidePlayer(G().BattingSide, player); }
const records::PlayerRecord& FieldingPlayer(int player) { return SidePlayer(G().FieldingSide, player); }

// Base 4 is allowed because LeadRunnerSafe looks there for the runner who has just come home from
// third.
int RunnerOn(int base) { return base >= 1 && base <= 4 ? G().RunnerOnBase[Z(base)] : 0; }
bool Occupied(int base) { return RunnerOn(base) > 0; }

std::string BattingName(int player) {
  if (player < 1) return {};
  return platform::Trim(BattingPlayer(player).Get(records::player::LastName));
}
// Empty for an empty base, so take the name before AdvanceRunner moves the man, as the throw code
// does.
std::string RunnerNameOn(int base) { return BattingName(RunnerOn(base)); }

int FielderAt(int position) {
  const GameState& g = G();
  if (g.FieldingSide < 1 || g.FieldingSide > 2 || position < 1 || position > 9) return 0;
  return g.FieldersByPosition[Z(g.FieldingSide)][Z(position)];
}
std::string FielderName(int position) {
  const int player = FielderAt(position);
  // A play that names no fielder still tells a throw, never a blank name.
  if (player < 1) return "the fielder";
  return platform::Trim(FieldingPlayer(player).Get(records::player::LastName));
}

int PlayerRating(int player) { return BattingPlayer(player).Get(records::player::BaseRunningRating); }
int Rating(int base) { return PlayerRating(RunnerOn(base)); }
// With nobody at the position FielderAt gives 0, and the arm is then read from place 0 of the
// fielding side.
int ArmOf(int position) { return FieldingPlayer(FielderAt(position)).Get(records::player::OutfieldArm); }

bool ComputerDecides(league::ManagerKind decider) {
  return decider == league::ManagerKind::Computer || ComputerBaseCoachOn() || ZoomingAhead() || NobodyWatchesPlay();
}

// Empty when chances are hidden, so callers append it without a test. Str puts the blank before
// the number, which is why the labels end without one.
std::string ChanceText(bool safe, int chance) {
  if (!ShowChances()) return {};
  return std::string(safe ? " Safe chance" : " Out chance") + platform::Str(chance) + "%.";
}

// Each question leaves its answer in the same RunnerSent. A throw question therefore replaces the
// send answer, and DecideGroundBallRunners keeps the latter in RunnerSentHome before it asks about
// the throw.
bool Ask(const std::string& question, int side, int runner) {
  BaseCoachState& coach = BaseCoach();
  coach.BaseCoachQuestion = question;
  coach.BaseCoachSide = side;
  coach.BaseCoachRunner = runner;
  TheChanceView().AskBaseCoach();
  return Finder().RunnerSent;
}

int NewLine(std::string_view text) { return AppendPlayLine(text); }
void ReplaceLine(std::string_view text) { WritePlayLine(text); }
std::string LastLine() { return CurrentPlayLineText(); }

// Shows whichever line PlayLineCount points at. ShowLinesFrom relies on this when it moves the
// count through the lines and then restores it.
void ShowLine() { ShowDecisionLine(TheGame().PlayLineCount); }

void NewLineShown(std::string_view text) {
  NewLine(text);
  ShowLine();
}

void SetCue(int cue) { SetPlayLineCue(G().PlayLineCount, cue); }
// A cue of 0 counts as none, so a cue already chosen for the line is kept.
void SetCueIfNone(int cue) {
  if (PlayLineCue(G().PlayLineCount) == 0) SetCue(cue);
}

void SetUmpireSound(int sound) {
  const int line = G().PlayLineCount;
  if (line >= 0 && line <= kMaxPlayLines) G().LineUmpireSound[Z(line)] = sound;
}
void SetCrowdSound(int sound) {
  const int line = G().PlayLineCount;
  if (line >= 0 && line <= kMaxPlayLines) G().LineCrowdSound[Z(line)] = sound;
}
void AdjustCrowd() { phrasing::AdjustCrowd(); }
void SetQuickMove() {
  const int line = G().PlayLineCount;
  if (line >= 0 && line <= kMaxPlayLines) S().Play.LineQuickMove[Z(line)] = 1;
}
// The target is stored unchecked; 4 stands for home, as in SetTarget(3, 4).
void SetTarget(int base, int target) {
  if (base >= 0 && base <= 3) S().Play.RunnerTargetBase[Z(base)] = target;
}

std::string BatterCellText() {
  const std::string* cell = BatterCell();
  return cell ? platform::RTrim(*cell) : std::string();
}

void Mark(std::string_view token) { NoteInBatterCell(token); }

// With n = 3 and the token ",13", a cell ending in ",23 " is trimmed, loses ",23" and ends in ",13
// ". The closing blank keeps the next entry apart.
void ReplaceCellTail(int n, std::string_view token) {
  std::string* cell = BatterCell();
  if (!cell) return;
  std::string text = platform::RTrim(*cell);
  // The size is unsigned, so a cell shorter than n is emptied instead of letting the subtraction
  // wrap round.
  text.resize(text.size() >= Z(n) ? text.size() - Z(n) : 0);
  text += token;
  if (text.empty() || text.back() != ' ') text += ' ';
  *cell = text;
}

// Fits only marks of three characters such as ",23", and only while that mark is still the last
// thing in the cell.
void ReplaceLastMark(std::string_view token) { ReplaceCellTail(3, token); }

// The cell is not trimmed here, because the two characters removed are the code and its blank: "S
// " with the code "D" becomes "D ".
void ReplaceHitCode(std::string_view code) {
  std::string* cell = BatterCell();
  if (!cell) return;
  cell->resize(cell->size() >= 2 ? cell->size() - 2 : 0);
  *cell += code;
  *cell += ' ';
}

// Writes the whole description over the current entry, so it can be called again each time the
// text grows during a play.
void StoreDescription() {
  GameState& g = G();
  const int entry = std::clamp(g.PlayLogCount, 0, kMaxPlayLog);
  g.PlayLog[Z(entry)].Description = platform::Left(g.PlayDescription, kDescriptionWidth);
}

void Describe(std::string_view words) {
  G().PlayDescription += words;
  StoreDescription();
}

// Callers save the throw's ruling before NarrateCloseBasePlay, which may change the shared one,
// and pass it in here. A shared ruling that is already Safe or Out stands, even if it differs from
// the saved one.
void SettleRuling(Ruling ruled) {
  Ruling& safe = Shared().RunnerSafe;
  if (safe != Ruling::Safe && safe != Ruling::Out) safe = ruled == Ruling::Safe ? Ruling::Safe : Ruling::Out;
}

// RunMargin is negative when the batting side trails: 2 runs against 5 give -3. It is taken at the
// start, so the decision rules weigh the score as it stood then.
void StartDecision() {
  S().RunMargin = BattingRuns() - FieldingRuns();
  G().RunnerDecisionMade = 1;
}

}  // namespace halvar::engine::running
