// The roster form's rules during a game.
#include "game/roster_form_ingame.h"

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/pitching/pitching_common.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/manager/substitution.h"
#include "game/ingame_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/lineup_peer.h"
#include "rosters/roster_form.h"
#include "rosters/roster_form_rules.h"
#include "rosters/roster_form_state.h"

namespace halvar::rosters {

// The rules and changes the position list and the player menu share (roster_form_rules.h).
namespace form_rules {

namespace pr = records::player;
namespace pl = records::pitching_line;

constexpr int kDesignatedHitter = 10;
constexpr int kPinchHitter = 11;
constexpr int kPinchRunner = 12;
constexpr int kPitcherLine = 10;
constexpr int kUsualPitcherGames = 3;  // real games pitched that make him "usually a pitcher"
constexpr int kFewPitches = 9;         // an estimated pitch count this low cannot go long
constexpr int kShortStarterPitches = 75;  // a starter below it may not go deep
constexpr int kNoInjuryMonth = 99;
constexpr int kNewPitcherKind = 91;  // a substitution's kind: a new pitcher

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }
bool Side(int s) { return s == 1 || s == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }
bool InGame() { return league::Game().GameInProgress || engine::TheGame().Today.headToHead; }
bool Underway() { return InGame() && G().GameUnderway; }
int Other(int side) { return side == 1 ? 2 : 1; }

records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }
std::string ShortName(int side, int p) { return platform::RTrim(Player(side, p).Get(pr::ShortName)); }

std::string City(int side) {
  const int n = league::Game().SideTeamNumber[Z(side)];
  return n >= 1 && n <= records::team::kLeagueTeams
             ? platform::Trim(league::League().teams.TeamTable[Z(n)].Get(records::team::City))
             : "";
}

const std::string& PositionName(int position) {
  static const std::string none;
  const auto& names = league::League().names.PositionNames;
  return position >= 0 && Z(position) < names.size() ? names[Z(position)] : none;
}
const std::string& FullName(int position) {
  static const std::string none;
  const auto& names = league::League().names.PositionFullNames;
  return position >= 0 && Z(position) < names.size() ? names[Z(position)] : none;
}

int Rule(records::At<std::uint8_t> field) { return league::League().rules.LeagueRules.Get(field); }
bool HumanSubsOnly() { return G().NoComputerSubs == 1 || G().HumanSubsOnly == 1; }
bool ComputerLocked(int side) { return G().ManagerKind[Z(side)] == league::ManagerKind::Computer && !HumanSubsOnly(); }
bool OtherComputersSide(int side) { return G().LocalSide > 0 && G().LocalSide != side; }

// The top of the first before anything has happened on the field.
bool GameStartState() {
  const auto& g = G();
  return g.RunsBySide[Z(std::clamp(g.BattingSide, 1, 2))] == 0 && g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0 &&
         g.RunnerOnBase[1] == 0 && g.RunnerOnBase[2] == 0 && g.RunnerOnBase[3] == 0;
}

bool Refuse(const std::string& text, const std::string& title) {
  platform::ShowMessage(text, title.empty() ? text : title);
  return false;
}
bool RefuseStop(const std::string& text, const std::string& title) {
  platform::ShowError(text, title);
  return false;
}
bool Ask(const std::string& question, const std::string& title) {
  return platform::AskYesNo(question, title.empty() ? question : title, false);
}
// The same with the stop icon, before a change the rules warn against.
bool AskStop(const std::string& question, const std::string& title = {}) {
  return platform::AskYesNoIrreversible(question, title.empty() ? question : title, false);
}

// What Cancel Changes puts back, as it stood when the window opened: the
// side's part of the game state and its players.
struct KeptLineup {
  int side = 0;
  engine::GameState game;
  std::unique_ptr<league::SlotTable<records::PlayerRecord>> players;
  std::array<std::int32_t, league::kStatusPlaces> outOfGame{};
};
std::optional<KeptLineup>& Kept() {
  static std::optional<KeptLineup> kept;
  return kept;
}
const platform::StateResetRegistrar kStateReset{"roster form in-game copy", [] { Kept().reset(); }};

// --- the shared substitution rules ------------------------------------------

// Rule 2: the player may come in at all.
bool Available(int side, int p) {
  const auto& g = G();
  const auto& r = Player(side, p);
  const std::string name = ShortName(side, p);
  if (r.Get(pr::Inactive) == 1) return Refuse(platform::Trim(r.Get(pr::LastName)) + " is not available!");
  if (Underway()) {
    if (r.Pitching(3).Get(pl::Games) != 0 || g.LineupEntryByPlayer[Z(side)][Z(p)] >= 1 ||
        r.Pitching(3).Get(pl::BattersFaced) >= 1)
      return RefuseStop(name + " has already played!", "Already played!");
    for (int k = 1; k <= 10; ++k)
      if (g.BattingOrder[Z(side)][Z(k)] == p) return RefuseStop(name + " is already in the lineup!", "Already in the lineup!");
  }
  if (g.GameType == league::GameKind::League) {
    const auto& loader = league::TeamLoader();
    if (loader.OutOfGame[Z(side)][Z(p)] == 1 || loader.UnavailableToday[Z(side)][Z(p)] == 1)
      return Refuse(name + " is not available for this date", "Unavailable Player!");
    const int month = r.Get(pr::InjuredUntilMonth), day = r.Get(pr::InjuredUntilDay);
    const int rosterMonth = engine::TheGame().Today.month, rosterDay = engine::TheGame().Today.day;
    if (month < kNoInjuryMonth && (rosterMonth < month || (rosterMonth == month && rosterDay < day)))
      return Refuse(name + " is injured until " + std::to_string(month) + "/" + std::to_string(day), "Injured Player!");
  }
  return true;
}

bool RainDelayJustHappened() { return engine::SharedPlay().RainDelayOnPlay != 0; }

// Rule 3: the pitcher on the mound faces a batter before he goes.
bool MayReplacePitcher(int side, bool cardWords, bool tallyCounts) {
  const auto& g = G();
  const int c = g.FieldersByPosition[Z(side)][1];
  if (!IsPlayer(c)) return true;
  const engine::pitching::GameLine line = engine::pitching::PitcherGameLine(side, c);
  const auto& rec = Player(side, c);
  // The player menu counts a pitcher who has thrown a pitch in this game as having worked.
  const bool worked = tallyCounts && g.PitchesThrown[Z(side)][Z(c)] != 0;
  if (line.BF == 0 && line.OUTS == 0 && !worked && !RainDelayJustHappened() && !g.ReliefWithoutWarmUp &&
      engine::Finder().PitcherInjuryRelief == 0 && side != engine::Finder().RainDelaySide) {
    const std::string name = platform::Trim(rec.Get(pr::ShortName));
    return cardWords ? Refuse(name + " Must Face At Least One Batter!", "Invalid Choice!")
                     : Refuse(name + " must face at least one batter!");
  }
  // Rule 4: the league's minimum of batters, waived only at a half-inning's start.
  const int minimum = Rule(records::league_rules::MinimumBattersFaced);
  if (minimum <= 0 || league::TeamLoader().OutOfGame[Z(side)][Z(c)] != 0 || line.BF >= minimum) return true;
  const bool autoRunner = Rule(records::league_rules::ExtraInningsRunnerOnSecond) == 1 &&
                          g.Inning > g.RegulationInnings;
  const int bs = std::clamp(g.BattingSide, 1, 2);
  const bool begun = g.RunsByInning[Z(bs)][Z(std::clamp(g.Inning, 0, engine::kMaxInnings))] > 0 ||
                     g.RunnerOnBase[1] > 0 || g.RunnerOnBase[3] > 0 || g.Outs > 0 || g.Balls > 0 || g.Strikes > 0 ||
                     (g.RunnerOnBase[2] > 0 && !autoRunner);
  if (begun) return Refuse(ShortName(side, c) + " must face at least " + std::to_string(minimum) + " batters!");
  return true;
}

// Rule 5: an unwarmed reliever enters only on a Yes.
bool WarmEnough(int side, int p, const std::string& question) {
  auto& g = G();
  auto& warm = g.PitcherWarmUpState[Z(side)][Z(p)];
  if (Rule(records::league_rules::BullpenWarmUp) != 1 || RainDelayJustHappened() || warm == 2 ||
      engine::Finder().PitcherInjuryRelief != 0 || g.PitcherForcedOut != 0 || g.ReliefWithoutWarmUp)
    return true;
  if (question.empty() ? !Ask(ShortName(side, p) + " is not warmed up yet. Enter him anyway?", "Pitcher Not Ready!")
                       : !Ask(question))
    return false;
  engine::Finder().NewPitcherColdness[Z(side)] = 2 - warm;
  return true;
}

// Rule 6: the designated hitter bats once before he is replaced, unless the
// opposing starter has gone.
bool MayReplaceDesignatedHitter(int side, int slot, const std::string& title) {
  const auto& g = G();
  if (g.SlotPositions[Z(side)][Z(slot)] != kDesignatedHitter || g.PitchersUsedCount[Z(Other(side))] != 1) return true;
  const int d = g.BattingOrder[Z(side)][Z(slot)];
  if (!IsPlayer(d) || g.SlotEntryCount[Z(side)][Z(slot)] > 1) return true;
  int appearances = engine::tactics::GamePlateAppearances(Player(side, d));
  if (engine::TheGame().Today.playoff) {
    namespace bl = records::batting_line;
    const auto& po = league::TeamLoader().GamePlayoffStats[Z(side)][Z(d)];
    appearances = 0;
    for (int k = 1; k <= 2; ++k)
      for (auto field : {bl::AtBats, bl::Walks})
        appearances += po.Batting(Z(k)).Get(field);
    for (int k = 1; k <= 2; ++k)
      appearances += po.Batting(Z(k)).Get(bl::HitByPitch) + po.Batting(Z(k)).Get(bl::SacrificeHits) +
                     po.Batting(Z(k)).Get(bl::SacrificeFlies);
  }
  if (appearances == 0)
    return Refuse("The DH must bat at least once or the opposing pitcher replaced before replacing the DH!", title);
  return true;
}

int RunnerBaseOf(int player) {
  for (int base = 1; base <= 3; ++base)
    if (player > 0 && G().RunnerOnBase[Z(base)] == player) return base;
  return 0;
}

void AddPlayLines(const std::string& text) {
  auto& g = G();
  engine::SetPlayLine(g, g.PlayLineCount + 1, "", 0);
  engine::SetPlayLine(g, g.PlayLineCount + 1, text, 0);
}

// --- the changes ------------------------------------------------------------

void EnterPitcher(int side, int p, int slot, bool keepOutgoing) {
  auto& g = G();
  const int outgoing = g.FieldersByPosition[Z(side)][1];
  auto& count = g.PitchersUsedCount[Z(side)];
  // The joining computer of a head-to-head game keeps no pitchers' list,
  // steal chances or play lines of its own: the host's updates carry them.
  const bool joining = engine::TheGame().Today.headToHead;
  // A pitcher who faced nobody leaves the list: the new one takes his entry.
  if (!joining && !keepOutgoing && IsPlayer(outgoing) && engine::pitching::PitcherGameLine(side, outgoing).BF == 0 && count > 0)
    --count;
  // Without the designated hitter he bats where the pitcher batted.
  if (slot == 0) {
    slot = kPitcherLine;
    for (int k = 1; k <= 9 && IsPlayer(outgoing); ++k)
      if (g.BattingOrder[Z(side)][Z(k)] == outgoing && g.SlotPositions[Z(side)][Z(k)] == 1) slot = k;
  }
  engine::PutPlayerInGame({.side = side, .player = p, .position = 1, .slot = slot, .kind = engine::EntryKind::Reliever,
                           .replaced = outgoing, .logText = platform::Trim(Player(side, p).Get(pr::LastName)) + "> pitching",
                           .noteInning = true, .markFirst = false});
  g.BattingOrder[Z(side)][kPitcherLine] = p;
  g.FieldersByPosition[Z(side)][1] = p;
  g.CurrentPitcher = p;
  Player(side, p).Pitching(3).Set(pl::Games, std::uint8_t{1});
  g.RecentPitchSpeeds[Z(side)] = {};
  g.PitcherWarmUpState[Z(side)][Z(p)] = 0;
  g.MoundVisitMade = 0;
  if (joining) return;
  if (count < static_cast<int>(g.PitchersUsed[Z(side)].size()) - 1) ++count;
  g.PitchersUsed[Z(side)][Z(count)] = p;
  engine::SetRunnerStealChances();
  const std::string line = ShortName(side, p) + " is now pitching for " + City(side);
  AddPlayLines(line);
  if (g.ManagerKind[Z(Other(side))] == league::ManagerKind::Human && g.ManagerKind[Z(side)] == league::ManagerKind::Computer) platform::ShowMessage(line, "Pitching Change!");
}

void EnterBatterOrRunner(int side, int p, int slot) {
  auto& g = G();
  const int replaced = g.BattingOrder[Z(side)][Z(slot)];
  const int position = g.SlotPositions[Z(side)][Z(slot)];
  const int base = RunnerBaseOf(replaced);
  if (base > 0) {
    // A runner for the designated hitter is "PR" as well; the slot is the DH's again at the half-inning's end.
    // The card's pinch runner and pinch hitter go into no play-log entry.
    engine::PutPlayerInGame({.side = side, .player = p, .position = kPinchRunner, .slot = slot,
                             .kind = engine::EntryKind::PinchRunner, .replaced = replaced, .base = base, .logged = false});
    engine::SetRunnerStealChances();
  } else {
    engine::PutPlayerInGame({.side = side, .player = p, .position = position == kDesignatedHitter ? kDesignatedHitter : kPinchHitter,
                             .slot = slot, .kind = engine::EntryKind::PinchHitter, .replaced = replaced, .logged = false});
    g.CurrentBatter = p;
  }
  if (position >= 1 && position <= 9) g.FieldersByPosition[Z(side)][Z(position)] = 0;
}

// The pitcher's line while at bat, its pitcher on base: the newcomer runs for
// him, bats in his slot and pitches from the next half-inning. The play's
// set-up lists him among the side's pitchers, as it does any man on the mound.
void RunForThePitcher(int side, int p, int base) {
  auto& g = G();
  const int outgoing = g.BattingOrder[Z(side)][kPitcherLine];
  int slot = 0;
  for (int k = 1; k <= 9; ++k)
    if (g.BattingOrder[Z(side)][Z(k)] == outgoing) slot = k;
  if (slot == 0) return;
  engine::PutPlayerInGame({.side = side, .player = p, .position = 1, .slot = slot, .kind = engine::EntryKind::Reliever,
                           .replaced = outgoing, .base = base,
                           .logText = platform::Trim(Player(side, p).Get(pr::LastName)) + "> pitching", .noteInning = true,
                           .markFirst = false});
  g.BattingOrder[Z(side)][kPitcherLine] = p;
  g.SlotPositions[Z(side)][kPitcherLine] = kPinchRunner;
  g.FieldersByPosition[Z(side)][1] = p;
  engine::SetRunnerStealChances();
}

// A fielder replaced in his slot (the pitcher batting there too): the
// newcomer takes the slot without a position, which the position list then
// gives him; the designated hitter's replacement keeps the DH's place.
void EnterFielder(int side, int p, int slot) {
  const auto& g = G();
  const int replaced = g.BattingOrder[Z(side)][Z(slot)];
  const int position = g.SlotPositions[Z(side)][Z(slot)] == kDesignatedHitter ? kDesignatedHitter : 0;
  engine::PutPlayerInGame({.side = side, .player = p, .position = position, .slot = slot,
                           .kind = engine::EntryKind::DefensiveSubstitute, .replaced = replaced});
}

}  // namespace form_rules

using namespace form_rules;

// --- the game screen's roster commands ---------------------------------------

GameRosterOpen RosterFromGameScreen(int side, bool headerClick, bool turnLightRed) {
  GameRosterOpen open;
  const auto& g = G();
  if (turnLightRed || !Side(side) || GameStartState()) return open;
  if (headerClick && side == g.BattingSide) {
    for (int base = 1; base <= 3; ++base) {
      const int runner = g.RunnerOnBase[Z(base)];
      if (runner > 0 && league::TeamLoader().OutOfGame[Z(side)][Z(runner)] == 1)
        return {GameRosterVerdict::Message, "The Injured Runner Must Be Replaced!", "Injured Runner!"};
    }
  }
  if (side != g.FieldingSide && (g.LocalSide == 0 || g.LocalSide == g.FieldingSide)) {
    for (int position = 1; position <= 9; ++position)
      if (g.FieldersByPosition[Z(g.FieldingSide)][Z(position)] == 0)
        return {GameRosterVerdict::Message, "The team in the field is missing fielders!",
                "Missing A " + FullName(position) + "!"};
  }
  open.verdict = GameRosterVerdict::Open;
  return open;
}

void KeepLineupForCancel(int side) {
  if (!Side(side)) return;
  KeptLineup kept;
  kept.side = side;
  kept.game = G();
  kept.players = std::make_unique<league::SlotTable<records::PlayerRecord>>(league::TeamLoader().GamePlayers[Z(side)]);
  kept.outOfGame = league::TeamLoader().OutOfGame[Z(side)];
  Kept() = std::move(kept);
}

int OpenSideRoster(int side) {
  const int team = league::Game().SideTeamNumber[Z(side)];
  KeepLineupForCancel(side);
  return team;
}

bool GameQuitFromRoster() { return RosterForm().GameQuitFromRoster; }
void ClearGameQuitFromRoster() { RosterForm().GameQuitFromRoster = false; }

bool CancelChanges(int side) {
  auto& kept = Kept();
  if (!kept || kept->side != side || kept->game.BattingOrder[Z(kept->side)][1] == 0 ||
      kept->game.BattingOrder[Z(kept->side)][2] == 0)
    return false;
  // The side's lineup, its pitchers and its runners come back; the other
  // side's changes made meanwhile stay.
  auto& g = G();
  const engine::GameState& was = kept->game;
  const std::size_t s = Z(kept->side);
  g.BattingOrder[s] = was.BattingOrder[s];
  g.SlotPositions[s] = was.SlotPositions[s];
  g.FieldersByPosition[s] = was.FieldersByPosition[s];
  g.SideUsesDH[s] = was.SideUsesDH[s];
  g.LineupSize[s] = was.LineupSize[s];
  g.PitchersUsed[s] = was.PitchersUsed[s];
  g.PitchersUsedCount[s] = was.PitchersUsedCount[s];
  g.SlotEntryCount[s] = was.SlotEntryCount[s];
  g.LineupEntryByPlayer[s] = was.LineupEntryByPlayer[s];
  g.PositionsPlayedByPlayer[s] = was.PositionsPlayedByPlayer[s];
  g.PitcherWarmUpState[s] = was.PitcherWarmUpState[s];
  if (kept->side == g.BattingSide) {
    g.RunnerOnBase = was.RunnerOnBase;
    g.CurrentBatter = was.CurrentBatter;
  } else {
    g.CurrentPitcher = was.CurrentPitcher;
    g.RecentPitchSpeeds[s] = was.RecentPitchSpeeds[s];
    g.MoundVisitMade = was.MoundVisitMade;
  }
  if (g.GameUnderway) {
    g.PlayLogCount = was.PlayLogCount;
    g.PlayLineCount = was.PlayLineCount;
  }
  engine::SetRunnerStealChances();
  league::TeamLoader().GamePlayers[Z(kept->side)] = *kept->players;
  league::TeamLoader().OutOfGame[Z(kept->side)] = kept->outOfGame;
  // The other computer of a head-to-head game had each change: it gets the lineup back.
  SendLineupWhenHeadToHead();
  return true;
}

// --- the commands offered in a game -----------------------------------------

GameRosterCommands GameRosterCommandStates(int slot) {
  GameRosterCommands c;
  const auto& g = G();
  c.inGame = InGame();
  c.underway = Underway();
  c.teamList = !c.inGame;
  c.calendar = !c.inGame;
  if (!c.inGame) {
    c.activeInactive = c.rosterLimits = c.computerLineup = c.clearLineup = c.lineupChanges = true;
    return c;
  }
  const bool start = GameStartState();
  c.lineupChanges = Side(slot) && !ComputerLocked(slot) && !OtherComputersSide(slot);
  c.viewOpponent = g.LocalSide <= 0;
  c.rosterLimits = start;
  c.activeInactive = g.ManagerKind[Z(std::clamp(slot, 0, 2))] == league::ManagerKind::Human && start;
  c.computerLineup = !c.underway;
  c.clearLineup = !c.underway;
  if (c.underway) {
    // A head-to-head client's change went to the host as it was made: none is taken back here.
    c.cancelChanges = g.ManagerKind[Z(std::clamp(slot, 0, 2))] != league::ManagerKind::Computer && !engine::TheGame().Today.headToHead;
    c.pinchHit = slot == g.BattingSide;
    c.pitch = slot == g.FieldingSide;
    int open = 0;
    for (int k = 1; k <= 9 && Side(slot); ++k) {
      const int position = g.SlotPositions[Z(slot)][Z(k)];
      if (position > kDesignatedHitter || g.BattingOrder[Z(slot)][Z(k)] == 0 || position == 0) ++open;
    }
    c.doubleSwitch = open >= 2;
  }
  return c;
}

EpcEditVerdict EditTodaysEpcVerdict(int player) {
  if (player == 0) return {"You must highlight a player!", "No Player Highlighted!"};
  if (league::League().rules.LeagueRules.Get(records::league_rules::EditEPC) != 1)
    return {"This function is not allowed by this league!", "Warning!"};
  if (!league::Game().GameInProgress) return {"This function is only available when playing a game!", "Warning!"};
  if (G().InternetConnected || engine::TheGame().Today.headToHead)
    return {"This function is not available when playing an internet game!", "Warning!"};
  return {};
}

// --- the opponent -----------------------------------------------------------

int ViewOpponent(int side) {
  const auto& g = G();
  if (g.LocalSide > 0 && !g.GameUnderway) return 0;
  league::SetRosterLimitForDate(engine::TheGame().Today, engine::tactics::SlotTeam(side));
  RosterForm().PartialRosterRepaint = 0;
  if (g.GameType == league::GameKind::League && league::Game().GameInProgress && g.Inning <= 1 && g.Outs == 0) {
    const RosterTally tally = CountRosterAgainstLimits({side, league::Game().SideTeamNumber[Z(std::clamp(side, 0, 2))]});
    const std::string city = City(std::clamp(side, 1, 2));
    if (tally.rosterCount > tally.rosterLimit) {
      const std::string text = city + " is " + std::to_string(tally.rosterCount - tally.rosterLimit) + " over the roster limit!";
      if (!AskStop(text + " Continue over limit?", text)) return 0;
    }
    if (tally.pitcherCount > tally.pitcherLimit) {
      const std::string text =
          city + " is " + std::to_string(tally.pitcherCount - tally.pitcherLimit) + " over the pitcher limit!";
      if (!AskStop(text + " Continue over limit?", "Over Pitcher Limit!")) return 0;
    }
  }
  RosterForm().HighlightedPlayer = 0;
  return Other(side);
}

std::string OpponentLineupTitle(int side) { return City(Other(side)) + " Lineup"; }

std::vector<std::string> OpponentLineupRows(int side) {
  std::vector<std::string> rows;
  const auto& g = G();
  const int other = Other(side);
  for (int slot = 1; slot <= 9; ++slot) {
    std::string row = " " + std::to_string(slot) + " ";
    const int p = g.BattingOrder[Z(other)][Z(slot)];
    if (IsPlayer(p))
      row += platform::Trim(Player(other, p).Get(pr::Bats)) + " " + platform::Trim(Player(other, p).Get(pr::ShortName)) +
             " " + PositionName(g.SlotPositions[Z(other)][Z(slot)]);
    rows.push_back(row);
  }
  return rows;
}

bool OkLineupChecks(int side) {
  if (!InGame() || !Side(side)) return true;
  auto& g = G();
  const auto& order = g.BattingOrder[Z(side)];
  if (!g.GameUnderway)
    for (int k = 1; k <= 9; ++k)
      if (order[Z(k)] == 0) return Refuse("Your lineup is not complete!", "Warning!");
  for (int m = 1; m <= 8; ++m) {
    if (!IsPlayer(order[Z(m)])) continue;
    for (int k = m + 1; k <= 9; ++k)
      if (order[Z(k)] == order[Z(m)])
        return Refuse(platform::Trim(Player(side, order[Z(m)]).Get(pr::LastName)) + " is in more than one lineup spot!",
                      "Invalid Lineup!");
  }
  std::array<int, 11> held{};
  for (int k = 1; k <= 9; ++k) {
    const int pos = g.SlotPositions[Z(side)][Z(k)];
    if (pos < 1 || pos > kDesignatedHitter) continue;
    if (++held[Z(pos)] > 1) return Refuse("You have more than one " + FullName(pos) + " in the lineup!", "Invalid Lineup!");
  }
  // A pitcher batting for himself is on the mound, not in the bullpen.
  for (int k = 1; k <= 9; ++k)
    if (g.SlotPositions[Z(side)][Z(k)] == 1 && IsPlayer(order[Z(k)])) g.PitcherWarmUpState[Z(side)][Z(order[Z(k)])] = 0;
  g.BattingOrder[Z(side)][Z(kPitcherLine)] = g.FieldersByPosition[Z(side)][1];
  return true;
}

OpponentBatter OpponentBatterAt(int side, int slot) {
  OpponentBatter batter;
  if (!Side(side) || slot < 1 || slot > 9) return batter;
  const auto& g = G();
  const int other = Other(side);
  const int p = g.BattingOrder[Z(other)][Z(slot)];
  if (!IsPlayer(p)) return batter;
  return {other, p, g.SlotPositions[Z(other)][Z(slot)] == 1};
}

bool OpponentConfirmedLineup() { return G().InternetConnected && game::InGame().OpponentLineupConfirmed == 1; }

bool OpponentReadyShown() {
  const auto& g = G();
  // The host's link, or a joined client's game (its own side set while the link lasts).
  const bool linked = g.InternetConnected || g.LocalSide != 0;
  return InGame() && linked && !g.GameUnderway && game::InGame().OpponentLineupConfirmed == 1;
}

OpponentPitcherLabel OpponentPitcher(int side) {
  OpponentPitcherLabel label;
  if (!Side(side)) return label;
  label.side = Other(side);
  const int p = G().FieldersByPosition[Z(label.side)][1];
  if (IsPlayer(p)) label.player = p;
  return label;
}

// --- the lineup card during a game ------------------------------------------

namespace {

// Before play the card sets the batting order: a starter picked onto
// another batting slot trades places with its holder, each keeping his
// position, so the nine and their positions stay whole.
bool MoveInStartingOrder(int side, int p, int slot) {
  auto& g = G();
  if (slot > 9) return false;
  int from = 0;
  for (int k = 1; k <= 9; ++k)
    if (g.BattingOrder[Z(side)][Z(k)] == p) from = k;
  if (from == 0 || from == slot) return false;
  std::swap(g.BattingOrder[Z(side)][Z(from)], g.BattingOrder[Z(side)][Z(slot)]);
  std::swap(g.SlotPositions[Z(side)][Z(from)], g.SlotPositions[Z(side)][Z(slot)]);
  std::swap(g.SlotEntryCount[Z(side)][Z(from)], g.SlotEntryCount[Z(side)][Z(slot)]);
  RosterForm().HighlightedPlayer = 0;
  SendLineupWhenHeadToHead();
  return true;
}

// The position 1..9 of the player's most real games; the lower on a tie, 0 for none.
int MostPlayedPosition(const records::PlayerRecord& rec) {
  int best = 0, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int n = rec.Fielding(pos, 1).Get(records::fielding_line::Games);
    if (n > games) {
      games = n;
      best = pos;
    }
  }
  return best;
}

// Outside play: a player who bats in slots 1..9 changes places with the slot
// (the card's drag); anyone else takes the slot, at his most played position
// when no other slot holds it, or becomes the pitcher in line 10.
CardEntry EnterBeforePlay(int side, int p, int slot) {
  if (MoveInStartingOrder(side, p, slot)) return CardEntry::Entered;
  auto& g = G();
  auto& order = g.BattingOrder[Z(side)];
  auto& positions = g.SlotPositions[Z(side)];
  auto& fielders = g.FieldersByPosition[Z(side)];
  if (order[Z(slot)] == p) return CardEntry::Ignored;
  const std::string name = ShortName(side, p);
  if (slot == kPitcherLine) {
    if (Player(side, p).Get(pr::StarterRating) == 0 && !Ask("Are you sure, " + name + " won't be as effective as a starter?"))
      return CardEntry::Refused;
    if (InGame() && league::DailyStatus().PermanentEPC[Z(side)][Z(p)] < kShortStarterPitches &&
        !Ask("Are you sure, " + name + " won't be able to throw many pitches?"))
      return CardEntry::Refused;
  }
  if (slot <= 9 && positions[Z(slot)] != kDesignatedHitter) {
    const int held = positions[Z(slot)];
    if (held >= 1 && held <= kDesignatedHitter && fielders[Z(held)] == order[Z(slot)]) fielders[Z(held)] = 0;
    positions[Z(slot)] = 0;
  }
  for (int k = 1; k <= 10; ++k)
    if (order[Z(k)] == p) order[Z(k)] = 0;
  for (int pos = 1; pos <= kDesignatedHitter; ++pos)
    if (fielders[Z(pos)] == p) fielders[Z(pos)] = 0;
  order[Z(slot)] = p;
  if (slot == kPitcherLine) positions[Z(slot)] = 1;
  if (const int pos = positions[Z(slot)]; pos >= 1 && pos <= kDesignatedHitter) fielders[Z(pos)] = p;
  if (const int best = MostPlayedPosition(Player(side, p)); best > 0 && slot <= 9) {
    bool held = false;
    for (int k = 1; k <= 9; ++k) held = held || positions[Z(k)] == best;
    if (!held) {
      positions[Z(slot)] = best;
      fielders[Z(best)] = p;
    }
  }
  if (slot == kPitcherLine) {
    fielders[1] = p;
    // Without the designated hitter the pitcher's batting slot is the one at position 1.
    for (int k = 1; k <= 9; ++k)
      if (positions[Z(k)] == 1) order[Z(k)] = p;
  }
  if (positions[Z(slot)] == 1) order[Z(kPitcherLine)] = p;
  RosterForm().HighlightedPlayer = 0;
  SendLineupWhenHeadToHead();
  return CardEntry::Entered;
}

}  // namespace

CardEntry EnterOnLineupCard(int side, int slot) {
  if (!Side(side) || slot < 1 || slot > 10) return CardEntry::Ignored;
  if (InGame() && (ComputerLocked(side) || OtherComputersSide(side))) return CardEntry::Ignored;
  auto& form = RosterForm();
  const int p = form.HighlightedPlayer;
  if (p == 0) {
    Refuse("You must highlight a player to enter.", "No player selected!");
    return CardEntry::Refused;
  }
  if (!IsPlayer(p)) return CardEntry::Ignored;
  // Outside a game anyone may be put on the card (it marks who is not available).
  if (InGame() && !Available(side, p)) return CardEntry::Refused;
  form.SelectedLineupSlot = slot;
  auto& g = G();
  if (!Underway()) return EnterBeforePlay(side, p, slot);
  const bool fielding = side == g.FieldingSide, batting = side == g.BattingSide;
  const bool holdsPitcher = slot == kPitcherLine || g.SlotPositions[Z(side)][Z(slot)] == 1;
  const std::string name = ShortName(side, p);
  if (holdsPitcher && fielding && !MayReplacePitcher(side, true, false)) return CardEntry::Refused;
  if (side == engine::Finder().RainDelaySide) g.PitcherWarmUpState[Z(side)][Z(p)] = 2;
  if (holdsPitcher && fielding && !WarmEnough(side, p, "")) return CardEntry::Refused;
  if (slot <= 9 && !MayReplaceDesignatedHitter(side, slot, "")) return CardEntry::Refused;
  const int inSlot = g.BattingOrder[Z(side)][Z(slot)];
  const int base = RunnerBaseOf(inSlot);
  bool onBase = false, anyRunner = false;
  for (int b = 1; b <= 3; ++b) {
    onBase = onBase || g.RunnerOnBase[Z(b)] == inSlot;
    anyRunner = anyRunner || g.RunnerOnBase[Z(b)] != 0;
  }
  if (batting && slot != g.BattingSlot[Z(side)] && !onBase) {
    Refuse("You may only replace the batter or base runners while at bat!");
    return CardEntry::Refused;
  }
  // Only the pitcher's line brings a pitcher in: one batting in slots 1 to 9
  // gives up his slot as any fielder does, and the position list makes the
  // newcomer the pitcher.
  const bool pitcherChange = slot == kPitcherLine && fielding;
  if (slot <= 9) {
    static const char* const kRun[4] = {"", " to run at first?", " to run at second?", " to run at third?"};
    const std::string question = batting && base > 0 ? "Enter " + name + kRun[base]
                                                     : "Enter " + name + " into the number " + std::to_string(slot) + " spot?";
    if (!Ask(question)) return CardEntry::Refused;
    if (Player(side, p).Pitching(1).Get(pl::Games) >= kUsualPitcherGames && g.SideUsesDH[Z(side)] &&
        !AskStop(name + " is usually a pitcher. Enter him here?"))
      return CardEntry::Refused;
  } else {
    if (!Ask("Enter " + name + " to pitch?")) return CardEntry::Refused;
    if (league::DailyStatus().PermanentEPC[Z(side)][Z(p)] <= kFewPitches &&
        !Ask("Are you sure, " + name + " won't be able to throw many pitches?"))
      return CardEntry::Refused;
  }
  if (batting && slot != g.BattingSlot[Z(side)] && !anyRunner) {
    Refuse("You may not make a change in this position!", "Invalid Choice!");
    return CardEntry::Refused;
  }
  // The card records no substitution's kind for a batter, runner or
  // fielder; a pitching change is told to the other computer of a
  // head-to-head game as its play-by-play line is (the fielder's change by
  // the position list that gives him his place).
  if (pitcherChange) {
    EnterPitcher(side, p, 0);
    engine::PitchingManager().LastSubstitutionKind = kNewPitcherKind;
  } else if (batting && slot == kPitcherLine) {
    RunForThePitcher(side, p, base);
  } else if (batting) {
    EnterBatterOrRunner(side, p, slot);
  } else {
    EnterFielder(side, p, slot);
  }
  form.HighlightedPlayer = 0;
  // A fielder still without his position goes to the other computer with
  // the position the list gives him: its host takes whole changes only.
  if (pitcherChange || batting || g.SlotPositions[Z(side)][Z(slot)] != 0) SendLineupWhenHeadToHead();
  return CardEntry::Entered;
}

int CardSlotPlayer(int side, int slot) {
  if (!Side(side) || slot < 1 || slot > 9) return 0;
  return G().BattingOrder[Z(side)][Z(slot)];
}

CardDrop DropOnCardSlot(int side, int player, int slot) {
  if (Underway() || !Side(side) || slot < 1 || slot > 9 || !IsPlayer(player)) return CardDrop::Ignored;
  auto& g = G();
  int from = 0;
  for (int k = 1; k <= 9 && from == 0; ++k)
    if (g.BattingOrder[Z(side)][Z(k)] == player) from = k;
  // A pick from the grid who bats nowhere yet stays picked for a double click.
  if (from == 0) return CardDrop::NotOnCard;
  std::swap(g.BattingOrder[Z(side)][Z(from)], g.BattingOrder[Z(side)][Z(slot)]);
  std::swap(g.SlotPositions[Z(side)][Z(from)], g.SlotPositions[Z(side)][Z(slot)]);
  RosterForm().HighlightedPlayer = 0;
  SendLineupWhenHeadToHead();
  return CardDrop::Exchanged;
}

}  // namespace halvar::rosters
