/*
 * Moves lineup changes between the live game state and the payload that two computers exchange.
 * LineupNow packs a side; the host runs the client's payload through ApplyClientChange, while the
 * client copies the host's in with TakeHostLineup. ApplyClientChange takes a snapshot, applies
 * warm-ups and any mound trip, replays the lineup difference through the manager dialogs, then
 * compares the result with the payload. Its helpers return an empty string for success and a
 * reason for refusal, which brings the snapshot back. All of this works on shared engine and
 * league globals, so announcements and labels are read after the change is in.
 */
#include "netplay/game_lineups.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/manager/substitution.h"
#include "game/dialogs/bench.h"
#include "game/dialogs/bullpen.h"
#include "game/game_session.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::netplay {
namespace {

namespace gd = game::dialogs;
namespace pr = records::player;
namespace lr = records::league_rules;

// The highest slot position LineupNow lets into a payload; larger values are clamped down to it.
constexpr int kPinchRunnerPosition = 12;
constexpr int kLongestPass = 10;  // a defensive change takes one pass a position at most

// Turns the 1-based numbers used here into array indexes. A negative number would wrap to a huge
// index, so ranges are checked or clamped before this point.
std::size_t Z(int k) { return static_cast<std::size_t>(k); }
// Player numbers count from 1, and 0 stands for an empty place, so 0 is not a player here.
bool IsPlayer(int p) { return p >= 1 && p <= kRosterPlaces; }

// Refers straight into the live roster table without a range check; callers rule out 0 first.
const records::PlayerRecord& PlayerOf(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }

// A team number outside the table gives an empty city, so an announcement still forms without one.
std::string CityOf(int side) {
  const int team = league::Game().SideTeamNumber[Z(side)];
  const auto& table = league::League().teams.TeamTable;
  return team >= 1 && Z(team) < table.size() ? platform::Trim(table[Z(team)].Get(records::team::City)) : std::string();
}

// Finds the slot in the client's payload, not in the host's order. Player 0 gives 0 at once
// instead of matching the first empty slot.
int SlotOf(const LineupPayload& l, int player) {
  for (int k = 1; k <= 9; ++k)
    if (player != 0 && l.battingOrder[Z(k)] == player) return k;
  return 0;
}

// The same search over the host's live order, so its answer can change as the replayed
// substitutions go in.
bool InOrder(int side, int player) {
  for (int k = 1; k <= 9; ++k)
    if (player != 0 && engine::TheGame().BattingOrder[Z(side)][Z(k)] == player) return true;
  return false;
}

// The host's lineup of the side as the client's: the batting nine with their
// positions, the nine fielders and (for the side at bat) its runners.
bool SameLineup(int side, const LineupPayload& l) {
  // Used twice by ApplyClientChange: first to see whether there is anything to change, then to
  // prove that the replay ended where the client's did.
  const auto& g = engine::TheGame();
  for (int k = 1; k <= 9; ++k)
    if (g.BattingOrder[Z(side)][Z(k)] != l.battingOrder[Z(k)] || g.SlotPositions[Z(side)][Z(k)] != l.slotPositions[Z(k)])
      return false;
  // For the side at bat the comparison ends with the runners; its fielders are not compared. The
  // fielding side has no runners to compare and goes on to its nine positions.
  if (g.BattingSide == side) {
    for (int b = 1; b <= 3; ++b)
      if (g.RunnerOnBase[Z(b)] != l.runnerOnBase[Z(b)]) return false;
    return true;
  }
  for (int position = 1; position <= 9; ++position)
    if (g.FieldersByPosition[Z(side)][Z(position)] != l.fieldersByPosition[Z(position)]) return false;
  return true;
}

// What a change can touch, kept to be put back when it cannot be made as the
// client made it.
class KeptGame {
 public:
  // The copies are taken here, so the object must be built before the first change is applied.
  explicit KeptGame(int side)
      : side_(side),
        game_(std::make_unique<engine::GameState>(engine::TheGame())),
        finder_(std::make_unique<engine::FinderState>(engine::Finder())),
        pitching_(engine::PitchingManager()),
        players_(std::make_unique<league::SlotTable<records::PlayerRecord>>(league::TeamLoader().GamePlayers[Z(side)])),
        outOfGame_(league::TeamLoader().OutOfGame[Z(side)]) {}
  // Assigns into the existing globals instead of replacing them, so references such as g in
  // ApplyClientChange still point at the restored state.
  void PutBack() const {
    engine::TheGame() = *game_;
    engine::Finder() = *finder_;
    engine::PitchingManager() = pitching_;
    league::TeamLoader().GamePlayers[Z(side_)] = *players_;
    league::TeamLoader().OutOfGame[Z(side_)] = outOfGame_;
  }

 private:
  int side_;
  std::unique_ptr<engine::GameState> game_;
  std::unique_ptr<engine::FinderState> finder_;
  engine::PitchingManagerState pitching_;
  std::unique_ptr<league::SlotTable<records::PlayerRecord>> players_;
  std::array<std::int32_t, league::kStatusPlaces> outOfGame_;
};

// The windows' questions answered as the client's manager answered them:
// yes to each, and the slots his lineup shows.
gd::Person ClientsAnswers(const LineupPayload& l) {
  gd::Person person;
  person.ask = [](const std::string&, const std::string&) { return true; };
  person.chooseSlot = [&l](int side, int player, int position) {
    gd::SwitchChoice choice;
    choice.slot = SlotOf(l, player);
    // SlotOf answers 0 when the client's order does not show the player; the dialogs have their
    // own value for no choice.
    if (choice.slot == 0) choice.slot = gd::kNoSlotChosen;
    // The search for a second man applies to a pitching change alone; for other positions the slot
    // is the whole answer.
    if (position != 1) return choice;
    // A double switch's other man: a pinch hitter or runner who stays in his slot to take a field position.
    const auto& g = engine::TheGame();
    for (int k = 1; k <= 9; ++k) {
      const int now = g.SlotPositions[Z(side)][Z(k)];
      const int then = l.slotPositions[Z(k)];
      // The man must hold no field position now (0 or above 10), hold one from 2 to 9 in the
      // payload, and be the same player in that slot on both sides. With 11 now and 7 in the
      // payload for slot 5, the answer is moveSlot 5 and movePosition 7. If several slots fit, the
      // last one stands.
      if ((now == 0 || now > 10) && then >= 2 && then <= 9 && g.BattingOrder[Z(side)][Z(k)] == l.battingOrder[Z(k)]) {
        choice.moveSlot = k;
        choice.movePosition = then;
      }
    }
    return choice;
  };
  return person;
}

// Prefers the dialog's own reason and falls back to the general one when the dialog gave none.
std::string Refusal(const gd::Change& change, const std::string& otherwise) {
  return change.refusal.empty() ? otherwise : change.refusal;
}

// The client's bullpen: a pitcher set warming or sat down. Being warmed up is
// this computer's to say, by its own steps.
void TakeWarmUps(int side, const LineupPayload& l) {
  auto& g = engine::TheGame();
  for (int p = 1; p <= kRosterPlaces; ++p) {
    auto& state = g.PitcherWarmUpState[Z(side)][Z(p)];
    const int asked = l.warmUpState[Z(side)][Z(p)];
    // Sitting down also clears the count, so a pitcher who gets up again starts from nothing.
    if (asked == 0 && state != 0) {
      state = 0;
      g.PitcherWarmUpCount[Z(side)][Z(p)] = 0;
    } else if (asked == 1 && state == 0 && engine::tactics::OnClub(side, p) && engine::tactics::OutOfGame(side, p) == 0) {
      state = 1;
    }
  }
}

// One step of both bullpens for a trip the client made. It wears the warming
// pitchers' estimates in its own way, not as a trip made on this screen does:
// only the day's estimate is cleared when it runs low or the count reaches 40.
void ClientTripWarmUpStep() {
  auto& g = engine::TheGame();
  auto& daily = league::DailyStatus();
  // Both clubs advance, not just the one whose manager made the trip.
  for (int side = 1; side <= kSides; ++side)
    for (int p = 1; p <= kRosterPlaces; ++p) {
      auto& state = g.PitcherWarmUpState[Z(side)][Z(p)];
      auto& count = g.PitcherWarmUpCount[Z(side)][Z(p)];
      // The count moves before the two tests below, so a pitcher one short of WarmUpNeeded becomes
      // ready on this step.
      if (state != 0) ++count;
      if (count >= gd::WarmUpNeeded(side, p)) state = 2;
      auto& game = daily.GameEPC[Z(side)][Z(p)];
      auto& permanent = daily.PermanentEPC[Z(side)][Z(p)];
      // Wear falls on every fifth count from 9 to 34. With game at 12 and permanent at 8 when the
      // count reaches 9, they drop to 7 and 3, and the 3 is then cleared to 0. With game below 5
      // neither is reduced, though a permanent of 4 or less is still cleared.
      if (count == 9 || count == 14 || count == 19 || count == 24 || count == 29 || count == 34) {
        if (game >= 5) {
          game -= 5;
          permanent -= 5;
        }
        if (permanent <= 4) permanent = 0;
      }
      if (count >= 40) permanent = 0;
    }
}

// Runs before any pitching change in the same payload, so the visit flag is tested as it stood
// before the new pitcher came in.
std::string TakeMoundTrip(int side) {
  auto& g = engine::TheGame();
  if (g.FieldingSide != side) return "a mound trip while the club bats";
  if (g.MoundVisitMade == 1) return "a second trip to the mound before the pitcher is changed";
  // Trips are counted down only under the league rule, and a count of 0 stays at 0.
  if (league::League().rules.LeagueRules.Get(lr::MoundTrips) != 0 && g.MoundTripsLeft[Z(side)] != 0) --g.MoundTripsLeft[Z(side)];
  ++g.MoundVisitMade;
  ClientTripWarmUpStep();
  return {};
}

// Who the client's lineup brings in must be free to come in: of the club,
// never in the game before, and not twice in the lineup.
std::string NewcomerProblem(int side, const LineupPayload& l) {
  // Men already in the game are let through, since moving them about is for the dialogs to judge;
  // the entry tests are for the others.
  const auto& g = engine::TheGame();
  const auto inGame = [&](int p) {
    for (int k = 1; k <= 10; ++k)
      if (g.BattingOrder[Z(side)][Z(k)] == p || g.FieldersByPosition[Z(side)][Z(k)] == p) return true;
    for (int b = 1; b <= 3; ++b)
      if (g.BattingSide == side && g.RunnerOnBase[Z(b)] == p) return true;
    return false;
  };
  // Player numbers index these tallies directly, so the payload's numbers must already lie between
  // 0 and kRosterPlaces.
  std::array<int, kRosterPlaces + 1> batting{}, fielding{};
  std::vector<int> named;
  for (int k = 1; k <= 9; ++k) {
    const int p = l.battingOrder[Z(k)];
    if (p != 0 && ++batting[Z(p)] > 1) return "a player bats twice";
    named.push_back(p);
  }
  for (int position = 1; position <= 9; ++position) {
    const int p = l.fieldersByPosition[Z(position)];
    if (p != 0 && ++fielding[Z(p)] > 1) return "a player plays two positions";
    named.push_back(p);
  }
  // Runners count as named only while this side bats; otherwise 0 goes in and is skipped below.
  for (int b = 1; b <= 3; ++b) named.push_back(g.BattingSide == side ? l.runnerOnBase[Z(b)] : 0);
  for (const int p : named) {
    if (p == 0 || inGame(p)) continue;
    const auto& r = PlayerOf(side, p);
    // Several records are asked because each can show an earlier appearance: the out-of-game mark,
    // the left and entered checks, and a games count in his pitching line.
    if (!engine::tactics::OnClub(side, p) || engine::tactics::OutOfGame(side, p) != 0 || engine::HasLeftGame(side, p) ||
        engine::HasEnteredGame(side, p) || r.Pitching(3).Get(records::pitching_line::Games) != 0)
      return platform::Trim(r.Get(pr::ShortName)) + " may not enter the game";
  }
  return {};
}

// Expects NewcomerProblem to have passed the lineup already; here the differences are made one by
// one against the live state.
std::string TakeFieldingChange(int side, const LineupPayload& l) {
  auto& g = engine::TheGame();
  const gd::Person person = ClientsAnswers(l);
  // The pitcher goes first, while a pinch hitter or runner still without a field position can be
  // recognised as the other man of a double switch.
  if (const int pitcher = l.fieldersByPosition[1]; pitcher != g.FieldersByPosition[Z(side)][1]) {
    if (!IsPlayer(pitcher)) return "the club is left without a pitcher";
    const gd::Change change = gd::ChangePitcher(side, pitcher, person);
    if (!change.made) return Refusal(change, "the pitching change was not made");
  }
  // Each pass compares positions 2 to 9 with the state as it now is, so one disturbed by a later
  // change in the same pass is caught in the next. A pass without changes ends the work. If the
  // passes run out first, the final SameLineup in ApplyClientChange finds the difference.
  for (int pass = 0; pass < kLongestPass; ++pass) {
    bool changed = false;
    for (int position = 2; position <= 9; ++position) {
      const int player = l.fieldersByPosition[Z(position)];
      if (player == g.FieldersByPosition[Z(side)][Z(position)]) continue;
      if (!IsPlayer(player)) return "position " + std::to_string(position) + " is left without a fielder";
      gd::FielderLine line;
      line.player = player;
      // Asked anew for each change, because an earlier one may have brought this player into the
      // order.
      line.inLineup = InOrder(side, player);
      const gd::Change change = gd::ReplaceFielder(position, line, person);
      if (!change.made) return Refusal(change, "the change at position " + std::to_string(position) + " was not made");
      changed = true;
    }
    if (!changed) break;
  }
  return {};
}

std::string TakeBattingChange(int side, const LineupPayload& l) {
  auto& g = engine::TheGame();
  const gd::Person person = ClientsAnswers(l);
  // Only the slot now at bat can take a pinch hitter. A difference in another slot is left alone
  // here and refused by the final comparison.
  const int slot = std::clamp(g.BattingSlot[Z(side)], 1, 9);
  if (const int batter = l.battingOrder[Z(slot)]; batter != g.BattingOrder[Z(side)][Z(slot)]) {
    if (!IsPlayer(batter)) return "the batter's slot is left empty";
    const gd::Change change = gd::PinchHit(batter, person);
    if (!change.made) return Refusal(change, "the pinch hitter was not sent up");
  }
  for (int base = 1; base <= 3; ++base) {
    const int runner = l.runnerOnBase[Z(base)];
    if (runner == g.RunnerOnBase[Z(base)]) continue;
    // A pinch runner takes over an occupied base. A payload that empties a base or fills an empty
    // one is describing play, not a substitution.
    if (!IsPlayer(runner) || g.RunnerOnBase[Z(base)] == 0) return "a runner's base does not hold the runner it had";
    const gd::Change change = gd::PinchRun(base, runner, person);
    if (!change.made) return Refusal(change, "the pinch runner was not sent in");
  }
  return {};
}

}  // namespace

// Values are clamped to the payload's ranges on the way out. The game state is not const because
// an unusable lineup size is corrected in it as well.
LineupPayload LineupNow(int side, int kind, bool moundTrip, bool host) {
  auto& g = engine::TheGame();
  LineupPayload l;
  const std::size_t s = Z(side);
  for (int k = 1; k <= 10; ++k) {
    l.battingOrder[Z(k)] = std::clamp(g.BattingOrder[s][Z(k)], 0, kRosterPlaces);
    l.slotPositions[Z(k)] = std::clamp(g.SlotPositions[s][Z(k)], 0, kPinchRunnerPosition);
    l.fieldersByPosition[Z(k)] = std::clamp(g.FieldersByPosition[s][Z(k)], 0, kRosterPlaces);
  }
  for (int p = 1; p <= kRosterPlaces; ++p)
    l.warmUpState[s][Z(p)] = static_cast<std::uint8_t>(std::clamp(g.PitcherWarmUpState[s][Z(p)], 0, 2));
  // A size past the lineup's ten places, or none, is sent as ten, and the sender's own is ten too.
  if (g.LineupSize[s] < 1 || g.LineupSize[s] > 10) g.LineupSize[s] = 10;
  l.lineupSize = g.LineupSize[s];
  for (int b = 1; b <= 3; ++b) l.runnerOnBase[Z(b)] = std::clamp(g.RunnerOnBase[Z(b)], 0, kRosterPlaces);
  l.sideUsesDh[s] = g.SideUsesDH[s] ? "Y" : "N";
  l.substitutionKind = kind;
  l.moundTrip = moundTrip;
  l.dhSlot[s] = std::clamp(g.DesignatedHitterSlot[s], 0, 10);
  l.pinchRunSlot = std::clamp(g.PinchRunSlot, 0, 10);
  // The books of who entered and who pitched are the host's: the client's
  // bytes there stay 0.
  for (int other = 1; other <= kSides && host; ++other) {
    const std::size_t o = Z(other);
    l.pitchersUsedCount[o] = std::clamp(g.PitchersUsedCount[o], 0, kPitchersCarried);
    for (int n = 1; n <= kPitchersCarried; ++n) l.pitchersUsed[o][Z(n)] = std::clamp(g.PitchersUsed[o][Z(n)], 0, kRosterPlaces);
    for (int p = 1; p <= kRosterPlaces; ++p)
      l.boxScoreOrder[o][Z(p)] = static_cast<std::uint8_t>(std::clamp(g.LineupEntryByPlayer[o][Z(p)], 0, 255));
  }
  return l;
}

std::string LineupAnnouncement(int side, int kind) {
  const auto& g = engine::TheGame();
  if (side != 1 && side != 2) return {};
  const std::size_t s = Z(side);
  // Full names are used for a new pitcher and short names for the other two announcements.
  const auto name = [side](int p, bool full) {
    const auto& r = PlayerOf(side, p);
    return full ? platform::Trim(r.Get(pr::FirstName)) + " " + platform::Trim(r.Get(pr::LastName))
                : platform::Trim(r.Get(pr::ShortName));
  };
  if (kind == kNewPitcherKind) {
    const int p = g.FieldersByPosition[s][1];
    return IsPlayer(p) ? name(p, true) + " is now pitching for " + CityOf(side) : std::string();
  }
  if (kind >= kNewPitcherKind + 1 && kind <= kNewPitcherKind + 8) {
    // Kinds 92 to 99 stand for positions 2 to 9, so 96 announces the man now at position 6.
    const int position = kind - 90;
    const int p = g.FieldersByPosition[s][Z(position)];
    const auto& names = league::League().names.PositionNames;
    return IsPlayer(p) ? name(p, false) + " is now playing " + platform::Trim(names[Z(position)]) + " for " + CityOf(side)
                       : std::string();
  }
  if (kind == kIntoBattingOrderKind) {
    const int slot = g.BattingSlot[s];
    // A slot outside 1 to 10 yields player 0, which gives an empty announcement instead of a read
    // outside the table.
    const int p = slot >= 1 && slot <= 10 ? g.BattingOrder[s][Z(slot)] : 0;
    return IsPlayer(p) ? name(p, false) + " is batting for " + CityOf(side) : std::string();
  }
  return {};
}

// Starts from the label for an empty mound and returns it unchanged when the side or the pitcher's
// number is out of range.
OpponentPitcherLabel OpponentPitcherAfterLineup(int side) {
  OpponentPitcherLabel label{" Opp:", " Click to view   Stats "};
  if (side != 1 && side != 2) return label;
  const int p = engine::TheGame().FieldersByPosition[Z(side)][1];
  if (!IsPlayer(p)) return label;
  const auto& r = PlayerOf(side, p);
  label.caption += platform::RTrim(r.Get(pr::ShortName)) + " " + r.Get(pr::Throws);
  label.toolTip = " Click to view " + platform::Trim(r.Get(pr::FirstName)) + " " + platform::Trim(r.Get(pr::LastName)) + " Stats ";
  return label;
}

std::string ApplyClientChange(game::GameSession& game, int side, const LineupPayload& l) {
  auto& g = engine::TheGame();
  // Must stand before TakeWarmUps, the first step that alters the game.
  const KeptGame kept(side);
  TakeWarmUps(side, l);
  if (l.moundTrip)
    if (const std::string why = TakeMoundTrip(side); !why.empty()) {
      kept.PutBack();
      return why;
    }
  // With an equal lineup the payload brought just warm-ups or a trip, and ManagerChangeMade is not
  // called.
  if (!SameLineup(side, l)) {
    const bool fielding = g.FieldingSide == side;
    std::string why = NewcomerProblem(side, l);
    if (why.empty()) why = fielding ? TakeFieldingChange(side, l) : TakeBattingChange(side, l);
    // Catches what the replay did not reach. If slot 4 is at bat and the payload differs in slot
    // 7, TakeBattingChange does nothing and the change is refused here.
    if (why.empty() && !SameLineup(side, l)) why = "the change could not be made here as it was made there";
    if (!why.empty()) {
      kept.PutBack();
      return why;
    }
    // The change is the client's: the next lineup this computer sends is its own.
    engine::PitchingManager().LastSubstitutionKind = 0;
    // After a pinch hitter the defence may answer him before the pitch.
    game.ManagerChangeMade(!fielding);
  }
  return {};
}

void TakeHostLineup(int side, const LineupPayload& l) {
  auto& g = engine::TheGame();
  const std::size_t s = Z(side);
  const int incoming = l.fieldersByPosition[1];
  // Reads this computer's own warm-up state for the incoming pitcher, so it must come before the
  // loop below overwrites it. State 0 gives a coldness of 2 and state 1 gives 1; for a pitcher at
  // 2 the field is left as it was.
  if (l.substitutionKind == kNewPitcherKind && league::League().rules.LeagueRules.Get(lr::BullpenWarmUp) == 1 &&
      IsPlayer(incoming) && g.PitcherWarmUpState[s][Z(incoming)] != 2)
    engine::Finder().NewPitcherColdness[s] = 2 - g.PitcherWarmUpState[s][Z(incoming)];
  // Copied without clamping or legality checks, so the numbers must be within range when they get
  // here.
  for (int k = 1; k <= 10; ++k) {
    g.BattingOrder[s][Z(k)] = l.battingOrder[Z(k)];
    g.SlotPositions[s][Z(k)] = l.slotPositions[Z(k)];
    g.FieldersByPosition[s][Z(k)] = l.fieldersByPosition[Z(k)];
  }
  g.LineupSize[s] = l.lineupSize;
  g.SideUsesDH[s] = l.sideUsesDh[s] == "Y";
  g.DesignatedHitterSlot[s] = l.dhSlot[s];
  g.PinchRunSlot = l.pinchRunSlot;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    g.PitcherWarmUpState[s][Z(p)] = l.warmUpState[s][Z(p)];
    // The payload carries no counts, so the count is cleared for a seated pitcher and otherwise
    // left as this computer has it.
    if (l.warmUpState[s][Z(p)] == 0) g.PitcherWarmUpCount[s][Z(p)] = 0;
  }
  // Rebuilt from the runners so the two agree: men on first and third give "13". The clearing
  // matters because the digits are appended.
  g.BasesOccupied.clear();
  for (int b = 1; b <= 3; ++b) {
    g.RunnerOnBase[Z(b)] = l.runnerOnBase[Z(b)];
    if (l.runnerOnBase[Z(b)] > 0) g.BasesOccupied += static_cast<char>('0' + b);
  }
  // The host keeps the books of both sides: who entered when and who pitched.
  for (int other = 1; other <= kSides; ++other) {
    const std::size_t o = Z(other);
    for (int p = 1; p <= kRosterPlaces; ++p) g.LineupEntryByPlayer[o][Z(p)] = l.boxScoreOrder[o][Z(p)];
    g.PitchersUsedCount[o] = l.pitchersUsedCount[o];
    // Places past the count are set to 0, so no pitcher from an earlier, longer list remains.
    for (int n = 1; n <= kPitchersCarried; ++n) g.PitchersUsed[o][Z(n)] = n <= l.pitchersUsedCount[o] ? l.pitchersUsed[o][Z(n)] : 0;
  }
}

}  // namespace halvar::netplay
