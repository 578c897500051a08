// Shared helpers of the injury stage and the injury history lines it appends.
#include <memory>

#include "engine/core/injuries_internal.h"
#include "engine/core/play_values.h"
#include "engine/manager/bench.h"
#include "engine/manager/manager_state.h"
#include "engine/results/odd_plays/injuries.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/hits/hits.h"
#include "league/loader/daily_status.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {
InjuryStageView g_defaultView;
platform::Binding<InjuryStageView> g_view{g_defaultView};
}  // namespace

void InjuryStageView::BuildAvailableBench(int side) {
  // The builder sets the hand from the other side's pitcher; the injury stage
  // asks who could come in, and the play it is in goes on with the hand it had.
  const int hand = TheGame().PitcherHand;
  engine::BuildAvailableBench(side);
  TheGame().PitcherHand = hand;
}
int InjuryStageView::LastAvailablePlayerCount() { return ComputerManager().roster.AvailablePlayerCount; }
void InjuryStageView::ResolveInjury() { engine::ResolveInjury(); }
void InjuryStageView::ClearInjuryFlag(int side, int player) { engine::ClearInjuryFlag(side, player); }
void InjuryStageView::ResolveFieldOddity() { engine::ResolveFieldOddity(); }
void InjuryStageView::AnnounceHitStreak() { engine::AnnounceHitStreak(); }

platform::Binding<InjuryStageView>& InjuryStageViewBinding() { return g_view; }
InjuryStageView& TheInjuryStageView() { return g_view.Get(); }

void ResetInjuryStageState() {
  // Copied from one kept fresh value: a temporary of the film's ten thousand
  // texts built, copied and torn down every game cost more than the copy.
  static const std::unique_ptr<const InjuryStageState> fresh = std::make_unique<const InjuryStageState>();
  static_cast<InjuryStageState&>(TheGame()) = *fresh;
}

void ResetInjuryPlayMarks() {
  GameState& g = TheGame();
  g.DivingFielder = 0;
  g.OutfieldCollision = 0;
  g.CollidingOutfielder = 0;
  g.PivotFielder = 0;
  g.TaggingFielder = 0;
  g.SlidingRunner = 0;
  g.SlidingRunnerBase = 0;
  g.RunnerDecisionMade = 0;
  g.PickoffMadePlay = 0;
  g.CatcherPickoffMadePlay = 0;
  g.InjuryKindCode = 0;  // each play's injury draws its own kind
}

namespace injury_detail {

namespace lr = records::league_rules;
namespace pl = records::player;
namespace bl = records::batting_line;
namespace pt = records::pitching_line;

namespace {
const records::LeagueRulesRecord& Rules() { return league::League().rules.LeagueRules; }
}  // namespace

bool MultiGameInjuriesOn() { return Rules().Get(lr::Injuries) == "Y"; }
bool OneGameInjuriesOn() { return Rules().Get(lr::OneGameInjury) == 1; }
int UniversalDurability() { return Rules().Get(lr::UniversalDurability); }
bool InternetPlay() { return engine::TheGame().Today.headToHead || TheGame().InternetConnected; }
bool PlayoffGame() { return engine::TheGame().Today.playoff; }
bool ExhibitionGame() { return TheGame().GameType == league::GameKind::Exhibition; }

std::string TrimmedLastName(int side, int player) {
  const auto* p = SidePlayer(side, player);
  return p ? platform::Trim(p->Get(pl::LastName)) : std::string();
}

std::string TrimmedShortName(int side, int player) {
  const auto* p = SidePlayer(side, player);
  return p ? platform::Trim(p->Get(pl::ShortName)) : std::string();
}

std::string ClubAbbreviation(int side) {
  const int team = step_detail::SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || static_cast<std::size_t>(team) >= table.size()) return {};
  return platform::Trim(table[Index(team)].Get(records::team::Abbreviation));
}

namespace {
int CountInjured(int side, bool pitchers) {
  if (!IsSide(side)) return 0;
  const int team = step_detail::SideTeam(side);
  int count = 0;
  for (int i = 1; i <= 100; ++i) {
    const auto* p = SidePlayer(side, i);
    if (!p || p->Get(pl::TeamNumber) != team) continue;
    const int games = p->Pitching(records::stat_set::kReal).Get(pt::Games);
    if (pitchers ? games <= 1 : games >= 3) continue;
    if (p->Get(pl::InjuredUntilMonth) != 0 || p->Get(pl::InjuredUntilDay) != 0) ++count;
  }
  return count;
}
}  // namespace

int InjuredPitchers(int side) { return CountInjured(side, true); }
int InjuredPositionPlayers(int side) { return CountInjured(side, false); }

int PositionOf(int side, int player) {
  if (!IsSide(side) || player <= 0) return 0;
  for (int pos = 1; pos <= 9; ++pos)
    if (TheGame().FieldersByPosition[Index(side)][Index(pos)] == player) return pos;
  return 0;
}

void BuildBench(int side) {
  auto& g = TheGame();
  if (IsSide(side)) g.RelieversAvailable[Index(side)] = 0;
  g.BenchAtPosition.fill(0);
  g.NoRelieverAvailable = 1;
  g.NoBenchAvailable = 1;
  TheInjuryStageView().BuildAvailableBench(side);
}

void MarkLeavingPlayer(int side, int player) {
  constexpr int kBatterExit = 100;
  const auto& g = TheGame();
  auto& play = SharedPlay();
  if (!IsSide(side) || player <= 0) return;
  if (side == g.FieldingSide) {
    if (const int position = PositionOf(side, player); position > 0) play.LeavingPlayer = position;
    return;
  }
  for (int base = 1; base <= 3; ++base) {
    if (g.RunnerOnBase[Index(base)] != player) continue;
    if (base == 1) play.RunnerLeaving = 1;
    else play.LeavingPlayer = kBatterExit + base;
    return;
  }
  if (player == g.CurrentBatter) play.LeavingPlayer = kBatterExit;
}

bool AddPlayLine(const std::string& text) {
  auto& g = TheGame();
  if (g.PlayLineCount >= kMaxPlayLines) return false;
  return SetPlayLine(g, g.PlayLineCount + 1, text, 0);
}

std::string DateText(int month, int day) {
  static const char* const kMonths[] = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  std::string name;
  if (month >= 1 && month <= 12) {
    name = league::League().names.MonthNames[Index(month)];
    if (name.empty()) name = kMonths[month];
  }
  return name + platform::Str(day);
}

}  // namespace injury_detail

namespace {
using namespace injury_detail;

// A pitcher (real pitching games not fewer than his real games) is "P";
// else the position 1..9 with the most real fielding games, the first of
// equal ones; 10 when he has none.
int MainPosition(const records::PlayerRecord& p) {
  const int pitched = p.Pitching(records::stat_set::kReal).Get(pt::Games);
  if (pitched >= p.BattingExtra(records::stat_set::kReal).Get(records::batting_extras::Games)) return 1;
  int best = 10, bestGames = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int games = p.Fielding(pos, records::stat_set::kReal).Get(records::fielding_line::Games);
    if (games > bestGames) { bestGames = games; best = pos; }
  }
  return best;
}

std::string PositionName(int pos) {
  static const char* const kNames[] = {"P", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
  // Entry 0 is the lineup card's "?" once a card was shown: the game's own text reads none.
  if (pos < 1) return "";
  std::string name = league::League().names.PositionNames[Index(pos)];
  if (name.empty() && pos >= 1 && pos <= 10) name = kNames[pos];
  return platform::Trim(name);
}
}  // namespace

std::string InjuryHistoryLine(int side, int player, const std::string& lengthText) {
  const auto* p = SidePlayer(side, player);
  if (!p) return {};
  const league::GameDay& today = engine::TheGame().Today;
  std::string line = platform::FixedText(DateText(today.month, today.day), 8);
  const int team = step_detail::SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  std::string city(15, ' ');
  if (team >= 0 && static_cast<std::size_t>(team) < table.size()) city = table[Index(team)].Get(records::team::City);
  line += platform::FixedText(city, 15);
  line += " " + platform::Trim(p->Get(pl::FirstName)) + " " + platform::Trim(p->Get(pl::LastName));
  line += " " + PositionName(MainPosition(*p));
  line += lengthText;
  return line;
}

void RecordInjuryHistoryLine(int side, int player, const std::string& lengthText) {
  if (ExhibitionGame()) return;
  const std::string line = InjuryHistoryLine(side, player, lengthText);
  if (line.empty()) return;
  const std::string folder = league::League().folders.LeagueFolder;
  const auto path = platform::HostPath(platform::JoinWindows(folder, "BBInjuryHistory.txt"));
  // Appended, never rewritten: a line that cannot be written leaves the lines
  // already there. Through the file layer, so that it joins an open transaction.
  // A missing league folder is not made for it.
  if (!platform::DirectoryExists(path.parent_path()) || !platform::AppendToFile(path, line + "\r\n"))
    platform::ShowMessage("Could not add to the injury history file " + platform::ShownPathOf(path) + ".");
}

void KeepGameInjuryLine(const std::string& line) {
  auto& g = TheGame();
  if (line.empty() || g.InjuryTextCount >= kMaxGameInjuryLines) return;
  ++g.InjuryTextCount;
  g.InjuryTexts[Index(g.InjuryTextCount)] = line;
}

}  // namespace halvar::engine
