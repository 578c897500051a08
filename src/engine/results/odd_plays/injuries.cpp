// Whether an in-game injury happens, and its record.
#include "engine/results/odd_plays/injuries.h"

#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/finder/setup.h"
#include "engine/core/injuries_internal.h"
#include "engine/core/injury_stage_view.h"
#include "engine/core/play_values.h"
#include "engine/results/odd_plays/injury_common.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "engine/running/continuation.h"
#include "league/files/teams.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;
namespace pl = records::player;
namespace px = records::player_extra;
namespace fl = records::fielding_line;
namespace be = records::batting_extras;
namespace pt = records::pitching_line;
using records::stat_set::kReal;

// Also the highest index written in the note arrays, because AddGameNote raises the count before
// it uses it.
constexpr int kMaxGameNotes = 99;
constexpr int kPlacesOfRoster = league::kRosterPlaceCount;
constexpr int kIronMan = 10;  // the durability of a player who is never hurt playing every game

// The injury candidate as the checks below pass him around. The record can be null until
// ResolveInjury has tested it; the helpers read it without asking again.
struct Injured {
  int side = 0;
  int player = 0;
  int position = 0;
  records::PlayerRecord* record = nullptr;
};

// The injury does not happen: the pitch engine's pending injury is cleared.
void CallOff() { Finder().PitcherInjuryRelief = 0; }

// Null when the side has no team or its number is past the table, so callers have to test the
// result.
const records::TeamRecord* ClubOf(int side) {
  const int team = step_detail::SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Z(team) >= table.size()) return nullptr;
  return &table[Z(team)];
}

int ClubGamesPlayed(int side) {
  const auto* club = ClubOf(side);
  return club ? club->Get(records::team::Wins) + club->Get(records::team::Losses) : 0;
}

// False as well when the club is unknown; the two bench checks that ask this are then skipped.
bool PlaysInHisClubsPark(const Injured& who) {
  const auto* club = ClubOf(who.side);
  return club && who.record->Get(pl::HomePark) == club->Get(records::team::ParkNumber);
}

// Catchers of the club's roster: players with a real game behind the plate.
int ClubCatchers(int side) {
  const int team = step_detail::SideTeam(side);
  int count = 0;
  for (int place = 1; place <= kPlacesOfRoster; ++place) {
    const auto& p = league::TeamLoader().GamePlayers[Z(side)][Z(place)];
    // The hurt man is not excluded from the count, so a limit of two catchers can include himself.
    if (p.Get(pl::TeamNumber) == team && p.Fielding(2, kReal).Get(fl::Games) >= 1) ++count;
  }
  return count;
}

// Checks 1 and 2: exhibitions, and a game that has seen its share of injuries.
bool CalledOffByTheGame() {
  const auto& g = G();
  if (g.GameType == league::GameKind::Exhibition) return true;
  const std::size_t notes = g.InjuryNotes.size();
  // The length of the notes text stands for the number of injuries so far. Each mark passed calls
  // off nine injuries in ten: with 60 characters two marks are passed, and 1 in 100 gets through.
  // The draw is made before the length is tested, so short notes use up draws too.
  for (std::size_t length : {25u, 50u, 75u}) {
    const int r = R(10);
    if (notes > length && r <= 9) return true;
  }
  return false;
}

// Checks 4 to 7: nobody could replace him.
bool CalledOffForTheBench(const Injured& who) {
  const auto& g = G();
  const int c = TheInjuryStageView().LastAvailablePlayerCount() - g.PitchersUsedCount[Z(who.side)];
  // The limit runs from 16 to 25. With c at 20 the injury is called off when the draw is 6 or
  // more, half the time; from 25 on it never is.
  if (c < R(10) + 15) return true;
  // Fielders and pitchers have separate flags, so an empty bullpen does not spare a fielder, nor
  // an empty bench a pitcher.
  if ((who.position > 1 && g.NoBenchAvailable == 1) || (who.position == 1 && g.NoRelieverAvailable == 1)) return true;
  if (who.position >= 1 && who.position <= 9 && PlaysInHisClubsPark(who) &&
      g.BenchAtPosition[Z(who.position)] <= 0)
    return true;
  return who.position == 2 && PlaysInHisClubsPark(who) && ClubCatchers(who.side) <= 2;
}

// Checks 8 to 12: the player's own record.
bool CalledOffByThePlayer(const Injured& who) {
  const auto& p = *who.record;
  const int gamesPlayed = ClubGamesPlayed(who.side);
  const int injuries = p.Get(pl::InjuryCount);
  {
    const int a = R(10), b = R(5);
    // The injuries > 2 test has to stay ahead of the division, which it keeps from dividing by
    // zero. Three injuries in 60 club games make 20 games an injury, under the lowest limit of 26,
    // so only a draw of 10 in a lets this test pass him by.
    if (a <= 9 && injuries > 2 && gamesPlayed > b && gamesPlayed / static_cast<double>(injuries) <= R(50) + 25)
      return true;
  }
  if (p.Get(pl::Year) == 0) return true;
  const int d = EffectiveDurability(who.side, who.player);
  const double season = SeasonGamesOf(p);
  if (d == kIronMan && season == p.BattingExtra(kReal).Get(be::Games)) return true;
  {
    const int r = R(100);
    // The limit runs from 31 to 130 games: a durability-10 pitcher with 80 games is spared on
    // draws 1 to 49, and one with 131 or more every time.
    if (d == kIronMan && p.Pitching(kReal).Get(pt::Games) > r + 30) return true;
  }
  // Durability 10 calls off draws 1 to 9 of 20; durability 0 or 1 calls off none.
  return R(20) < d;
}

// The injury line with the figure the screen marks on it.
void WriteInjuryLine(const Injured& who) {
  auto& g = G();
  const std::string name = platform::RTrim(who.record->Get(pl::LastName));
  const int line = Line(WithSubject(name, StoredPhrase(kInjuryPhraseGroup)));
  // The two follow-up draws are independent, so both lines, one or neither may appear. They are
  // drawn even when no injury line was written, and only the writing depends on it.
  if (R(3) < 3 && line != 0) WritePlayLine(name + " is injured");
  if (R(3) == 1 && line != 0) WritePlayLine(name + " is hurt");
  int lineMark = 0;
  if (who.side == g.BattingSide) {
    g.InjuredPosition = kInjuredBatterFigure;
    lineMark = kInjuredBatterFigure;
    for (int base = 1; base <= 3; ++base)
      if (g.RunnerOnBase[Z(base)] == who.player) {
        // A runner hurt on second gets mark 102, while InjuredPosition stays at 100 for anyone of
        // the batting side.
        lineMark = kInjuredBatterFigure + base;
        // Finds the order slot the pinch runner will have to fill; TakeOutOfLineup leaves that
        // slot occupied for the same case.
        for (int slot = 1; slot <= 9; ++slot)
          if (g.BattingOrder[Z(who.side)][Z(slot)] == who.player) g.PinchRunSlot = slot;
      }
  } else {
    g.InjuredPosition = injury_detail::PositionOf(who.side, who.player);
    lineMark = g.InjuredPosition;
  }
  // A line number of 0 or past the last play line gets no mark, which keeps the write inside the
  // mark array.
  if (line != 0 && line <= kMaxPlayLines) g.InjuryLineMarks[Z(line)] = lineMark;
}

bool OnBase(int player) {
  const auto& g = G();
  return g.RunnerOnBase[1] == player || g.RunnerOnBase[2] == player || g.RunnerOnBase[3] == player;
}

// Out of the field and the order; an injured runner keeps his slot until a
// pinch runner takes it.
void TakeOutOfLineup(const Injured& who) {
  auto& g = G();
  const bool keepsSlot = who.side == g.BattingSide && OnBase(who.player);
  for (int k = 1; k <= 10; ++k) {
    if (g.FieldersByPosition[Z(who.side)][Z(k)] == who.player) g.FieldersByPosition[Z(who.side)][Z(k)] = 0;
    if (g.BattingOrder[Z(who.side)][Z(k)] != who.player) continue;
    // The slot's position is cleared even for a runner who keeps his place in the order.
    g.SlotPositions[Z(who.side)][Z(k)] = 0;
    if (!keepsSlot) g.BattingOrder[Z(who.side)][Z(k)] = 0;
  }
}

void AddGameNote(const Injured& who) {
  auto& g = G();
  if (g.GameNoteCount >= kMaxGameNotes) return;  // a full list keeps its notes
  const auto n = Z(++g.GameNoteCount);
  g.GameNoteInning[n] = g.Inning;
  g.GameNotePlayer[n] = who.player;
  g.GameNoteSide[n] = who.side;
  // Reads the final length, so the note must be added after RecordTheInjury has settled whether
  // the player is back tomorrow. One day or less is minor, 2 to 19 plain, 20 and up major.
  const int days = g.InjuryDays;
  g.GameNoteText[n] = days <= 1    ? "left with a minor injury"
                      : days <= 19 ? "left with an injury"
                                   : "left with a major injury";
}

void RecordTheInjury(const Injured& who) {
  auto& g = G();
  auto& game = engine::TheGame();
  auto& p = *who.record;
  const int d = EffectiveDurability(who.side, who.player);
  // Raised before the length is worked out, so CheckPlayerInjury counts this injury too: a player
  // with two earlier ones is treated as having three. The test at 255 keeps the byte from wrapping
  // to 0.
  if (p.Get(pl::InjuryCount) < 255) p.Set(pl::InjuryCount, static_cast<std::uint8_t>(p.Get(pl::InjuryCount) + 1));
  Finder().InjuredThisPlay = true;
  Finder().InjuryShown = 1;
  SharedPlay().InjuryPauseEvent = 1;

  WriteInjuryLine(who);
  injury_detail::MarkLeavingPlayer(who.side, who.player);
  TakeOutOfLineup(who);

  // Has to run before the until-month is overwritten below, because the length depends on the old
  // month when it marks a rest day.
  CheckPlayerInjury(who.side, who.player);
  int month = SharedPlay().InjuryUntilMonth, day = SharedPlay().InjuryUntilDay;
  // Without the league's injuries rule the end date is today, whatever length was drawn.
  if (Rules().Get(records::league_rules::Injuries) != "Y") {
    month = game.Today.month;
    day = game.Today.day;
  }
  p.Set(pl::InjuredUntilMonth, static_cast<std::uint8_t>(month));
  p.Set(pl::InjuredUntilDay, static_cast<std::uint8_t>(day));
  const std::string endText = injury_detail::DateText(month, day);

  {  // some hurt players are back tomorrow
    const int a = R(100), b = R(5), c = R(20);
    // Needs durability 6 or more and an injury under 11 to 30 days. Durability 8 passes for b up
    // to 3, so with the one-in-five draw of a, 12 in 100 of his short injuries are cut to today.
    if (a <= 20 && d >= b + 5 && g.InjuryDays < c + 10) g.InjuryDays = 0;
  }
  const std::string shortName = platform::Trim(p.Get(pl::ShortName));
  // The notes text grows here, and CalledOffByTheGame measures it to hold back later injuries of
  // the same game.
  if (g.InjuryDays != 0) {
    g.InjuryNotes += "    " + shortName + " (" + endText + ")";
  } else {
    g.InjuryNotes += " " + shortName + " (today only)";
    // The dates stored above came from the uncut length, so a today-only injury has to write them
    // again.
    p.Set(pl::InjuredUntilMonth, static_cast<std::uint8_t>(game.Today.month));
    p.Set(pl::InjuredUntilDay, static_cast<std::uint8_t>(game.Today.day));
  }
  g.InjuryBanner = shortName + "(" + injury_detail::ClubAbbreviation(who.side) + ") injured";

  const std::string length = g.InjuryDays != 0 ? " (" + endText + ")" : std::string(" (Today Only)");
  RecordInjuryHistoryLine(who.side, who.player, length);
  KeepGameInjuryLine(InjuryHistoryLine(who.side, who.player, length));
  AddGameNote(who);

  // Its choice of kind looks at InjuryDays, so it comes after the length is final.
  ClearInjuryFlag(who.side, who.player);
  league::TeamLoader().OutOfGame[Z(who.side)][Z(who.player)] = 1;
  if (who.position == 1) g.PitcherForcedOut = 1;
  if (!NobodyWatchesPlay()) RepaintGameScreen();
  if (g.ResultCode == ResultCode::Single && g.CollisionOnPlay) g.HighlightPlay = true;
}

}  // namespace

void ResolveInjury() {
  auto& g = G();
  Injured who{g.InjuryCandidateSide, g.InjuryCandidatePlayer, g.InjuryCandidatePosition,
              step_detail::SidePlayer(g.InjuryCandidateSide, g.InjuryCandidatePlayer)};
  // This test comes first because the later checks read the record without a null test.
  if (who.record == nullptr || who.player > kLineupPlayers) return CallOff();
  if (CalledOffByTheGame()) return CallOff();
  g.InjuryDays = 0;
  injury_detail::BuildBench(who.side);
  league::TeamLoader().GamePlayers2[Z(who.side)][Z(who.player)].Set(px::InjuryFlag, std::uint8_t{0});
  // The order matters for the random sequence: the player's own draws are made only when the bench
  // has not already called the injury off.
  if (CalledOffForTheBench(who) || CalledOffByThePlayer(who)) return CallOff();
  RecordTheInjury(who);
}

}  // namespace halvar::engine
