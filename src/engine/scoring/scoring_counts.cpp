// At-bat and sacrifice counts of the batter and, mirrored, the pitcher as a
// plate appearance ends, and the taking back of an at-bat a sacrifice replaces.
#include <exception>

#include "engine/scoring/scoring.h"
#include "engine/scoring/scoring_internal.h"
#include "league/files/game_globals.h"
#include "platform/dialogs.h"

namespace halvar::engine {

namespace {

using namespace scoring;
namespace bl = records::batting_line;
namespace px = records::player_extra;
namespace pr = records::player;

// An index outside the table yields the shared spare, set back to 0 on every such call, so callers
// can raise or read the result without a check of their own and no real count is touched. The
// assignment in the return hands back the spare itself by reference. Player 0 passes the check and
// gets a real entry.
std::int32_t& GameCount(SidePlayerCounts& table, int side, int player) {
  static std::int32_t spare = 0;
  if (!IsSide(side) || player < 0 || player > kLineupPlayers) return spare = 0;
  return table[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)];
}

// Stops at zero. A bad side or player gets the spare, which has just been zeroed, so nothing is
// lowered for it either.
void LowerGameCount(SidePlayerCounts& table, int side, int player) {
  auto& n = GameCount(table, side, player);
  if (n > 0) --n;
}

// Keeps the index in 1 to 6 for the month tables: month 4 gives 1 and month 9 gives 6, while month
// 3 is raised from 0 to 1 and month 10 is held at 6. It must run before the month's at-bats are
// indexed.
void SetMonthIndex(GameState& g) {
  int index = engine::TheGame().Today.month - 3;
  if (index < 1) index = 1;
  if (index > 6) index = 6;
  g.SeasonMonthIndex = index;
}

std::size_t ByHand(int set, int hand) { return static_cast<std::size_t>(set + 3 * (hand - 1)); }

// One more of `field` in the batter's line against the pitcher's hand and the
// pitcher's against the batter's: the playoff record in a playoff game (true:
// nothing else is counted there), else statistic sets 2 and 3.
template <class Field>
bool BumpHandLines(const GameState& g, Field field) {
  const int bs = g.BattingSide, fs = g.FieldingSide;
  if (PlayoffGame()) {
    Bump(Playoff(bs, g.CurrentBatter).Batting(static_cast<std::size_t>(g.PitcherHand)), field);
    Bump(Playoff(fs, g.CurrentPitcher).PitchingAllowed(static_cast<std::size_t>(g.BatterHand)), field);
    return true;
  }
  auto& hitter = Player(bs, g.CurrentBatter);
  auto& thrower = Player(fs, g.CurrentPitcher);
  for (int k = 2; k <= 3; ++k) {
    Bump(hitter.Batting(ByHand(k, g.PitcherHand)), field);
    Bump(thrower.PitchingAllowed(ByHand(k, g.BatterHand)), field);
  }
  return false;
}

// The batter and pitcher the counts go to, both of loaded sides and with known hands.
bool CountsCanBeMade(const GameState& g) {
  // The callers test this before they use sides, players and hands as indexes, since the counting
  // code below doesn't check them again.
  return IsSide(g.BattingSide) && IsSide(g.FieldingSide) && IsPlayer(g.CurrentBatter) &&
         IsPlayer(g.CurrentPitcher) && IsHand(g.BatterHand) && IsHand(g.PitcherHand);
}

void CountEveryRow(GameState& g) {
  // The hand lines come first because their result tells whether this is a playoff game, in which
  // none of the season or game counts below may move.
  if (BumpHandLines(g, bl::AtBats)) return;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  const int batter = g.CurrentBatter, pitcher = g.CurrentPitcher;
  auto& hitter = Player(bs, batter);
  auto& thrower = Player(fs, pitcher);
  if (g.PinchHitterBatting == 1) {
    Bump(hitter.PinchHitting(), bl::AtBats);
    ++GameCount(g.GamePinchHitAtBats, bs, batter);
  }
  if (g.DayNightCode == 1 || g.DayNightCode == 2) {
    const auto dn = static_cast<std::size_t>(g.DayNightCode);
    Bump(Extra(bs, batter).BattingDayNight(dn), bl::AtBats);
    Bump(Extra(fs, pitcher).PitchingAllowedDayNight(dn), bl::AtBats);
  }
  // Each side's opponent is looked up from the other side: the batter's from the fielding side,
  // the pitcher's from the batting side. A 0 means there is no such line to count in.
  if (const int opponent = Opponent(fs); opponent != 0) Bump(Extra(bs, batter), px::VsTeamAtBats(opponent));
  if (const int opponent = Opponent(bs); opponent != 0) Bump(Extra(fs, pitcher), px::VsTeamAtBatsAgainst(opponent));
  if (g.TwoOutScoringChance[0] == 1) {
    Bump(hitter.ClutchBatting(), bl::AtBats);
    ++GameCount(g.GameTwoOutScoringAtBats, bs, batter);
    Bump(thrower.ClutchAllowed(), bl::AtBats);
    ++GameCount(g.GameTwoOutAllowedAtBats, fs, pitcher);
  }
  // From here the situation counts are the batter's alone; unlike the clutch lines above, they
  // have no mirror on the pitcher.
  if (g.RunnerInScoringPosition == 1) {
    ++GameCount(g.GameScoringPositionAtBats, bs, batter);
    Bump(hitter, pr::RispAtBats);
  }
  if (g.TwoOutRunnerInScoringPosition == 1) {
    ++GameCount(g.GameScoringPositionTwoOutAtBats, bs, batter);
    Bump(hitter, pr::Risp2OutLine[1]);
  }
  if (g.BasesLoaded == 1) {
    ++GameCount(g.GameBasesLoadedAtBats, bs, batter);
    Bump(hitter, pr::BasesLoadedLine[1]);
  }
  if (bs == 2) Bump(hitter.BattingHome(), bl::AtBats);
  if (fs == 2) Bump(thrower.PitchingAllowedHome(), bl::AtBats);
  const auto month = static_cast<std::size_t>(g.SeasonMonthIndex);
  // The month's count stops at 250: 249 still goes up, 250 stays.
  if (hitter.Get(pr::MonthAtBats, month) < 250) Bump(hitter, pr::MonthAtBats[month]);
}

// A count that cannot be made ends the game display rather than count half of it.
void EndGameDisplayAfterFailedCount() {
  league::Game().GameInProgress = false;
  TheGameDisplayView().EndGameDisplay();
}

}  // namespace

void CountAtBat() {
  GameState& g = TheGame();
  // A second call in a row for the same batter does nothing. The batter is noted before the checks
  // below, so a count that failed is not tried again by the next call either.
  if (g.CurrentBatter == g.LastCountedBatter) return;
  g.LastCountedBatter = g.CurrentBatter;
  // An OK box without a title of its own: it takes the program's name.
  if (g.GameOver) platform::ShowMessage("Game Done");
  SetMonthIndex(g);
  if (!CountsCanBeMade(g)) {
    EndGameDisplayAfterFailedCount();
    return;
  }
  try {
    CountEveryRow(g);
  } catch (const std::exception&) {
    EndGameDisplayAfterFailedCount();
  }
}

// Takes back what CountAtBat added, finding the lines from the same current state: sides, players,
// hands, day or night, and the situation flags. It must therefore run before any of these move on
// to the next plate appearance. LastCountedBatter is left as it is, so CountAtBat still returns at
// once for this batter.
void UncountAtBat() {
  GameState& g = TheGame();
  SetMonthIndex(g);
  if (!CountsCanBeMade(g)) return;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  const int batter = g.CurrentBatter, pitcher = g.CurrentPitcher;
  if (PlayoffGame()) {
    auto batting = Playoff(bs, batter).Batting(static_cast<std::size_t>(g.PitcherHand));
    auto allowed = Playoff(fs, pitcher).PitchingAllowed(static_cast<std::size_t>(g.BatterHand));
    // Both lines fall or neither does, so the batter's and pitcher's records stay matched.
    if (batting.Get(bl::AtBats) >= 1 && allowed.Get(bl::AtBats) >= 1) {
      Drop(batting, bl::AtBats);
      Drop(allowed, bl::AtBats);
    }
    return;
  }
  auto& hitter = Player(bs, batter);
  auto& thrower = Player(fs, pitcher);
  auto& hitterExtra = Extra(bs, batter);
  auto& throwerExtra = Extra(fs, pitcher);
  const int batterOpponent = Opponent(fs);
  const int pitcherOpponent = Opponent(bs);
  // Set 3 and the opponent lines decide whether there is an at-bat to take back. These four tests
  // stand before the first Drop, so a refusal leaves every record as it was.
  if (hitter.Batting(ByHand(3, g.PitcherHand)).Get(bl::AtBats) <= 0) return;
  if (thrower.PitchingAllowed(ByHand(3, g.BatterHand)).Get(bl::AtBats) <= 0) return;
  if (batterOpponent != 0 && hitterExtra.Get(px::VsTeamAtBats(batterOpponent)) <= 0) return;
  if (pitcherOpponent != 0 && throwerExtra.Get(px::VsTeamAtBatsAgainst(pitcherOpponent)) <= 0) return;
  for (int k = 2; k <= 3; ++k) {
    auto batting = hitter.Batting(ByHand(k, g.PitcherHand));
    auto allowed = thrower.PitchingAllowed(ByHand(k, g.BatterHand));
    // Set 2 was not tested above and may be at zero while set 3 is not, so each set is checked on
    // its own.
    if (batting.Get(bl::AtBats) > 0 && allowed.Get(bl::AtBats) > 0) {
      Drop(batting, bl::AtBats);
      Drop(allowed, bl::AtBats);
    }
  }
  if (g.DayNightCode == 1 || g.DayNightCode == 2) {
    const auto dn = static_cast<std::size_t>(g.DayNightCode);
    Drop(hitterExtra.BattingDayNight(dn), bl::AtBats);
    Drop(throwerExtra.PitchingAllowedDayNight(dn), bl::AtBats);
  }
  if (batterOpponent != 0) Drop(hitterExtra, px::VsTeamAtBats(batterOpponent));
  if (pitcherOpponent != 0) Drop(throwerExtra, px::VsTeamAtBatsAgainst(pitcherOpponent));
  // The season line guards the game count as well: at zero, neither is lowered.
  if (g.PinchHitterBatting == 1 && hitter.PinchHitting().Get(bl::AtBats) > 0) {
    Drop(hitter.PinchHitting(), bl::AtBats);
    LowerGameCount(g.GamePinchHitAtBats, bs, batter);
  }
  if (g.TwoOutScoringChance[0] == 1 && hitter.ClutchBatting().Get(bl::AtBats) > 0 &&
      thrower.ClutchAllowed().Get(bl::AtBats) > 0) {
    Drop(hitter.ClutchBatting(), bl::AtBats);
    Drop(thrower.ClutchAllowed(), bl::AtBats);
    LowerGameCount(g.GameTwoOutScoringAtBats, bs, batter);
    LowerGameCount(g.GameTwoOutAllowedAtBats, fs, pitcher);
  }
  if (g.RunnerInScoringPosition == 1) {
    LowerGameCount(g.GameScoringPositionAtBats, bs, batter);
    Drop(hitter, pr::RispAtBats);
  }
  if (g.TwoOutRunnerInScoringPosition == 1) {
    LowerGameCount(g.GameScoringPositionTwoOutAtBats, bs, batter);
    Drop(hitter, pr::Risp2OutLine[1]);
  }
  if (g.BasesLoaded == 1) {
    LowerGameCount(g.GameBasesLoadedAtBats, bs, batter);
    Drop(hitter, pr::BasesLoadedLine[1]);
  }
  if (bs == 2) Drop(hitter.BattingHome(), bl::AtBats);
  if (fs == 2) Drop(thrower.PitchingAllowedHome(), bl::AtBats);
  const auto month = static_cast<std::size_t>(g.SeasonMonthIndex);
  if (hitter.Get(pr::MonthAtBats, month) < 250) Drop(hitter, pr::MonthAtBats[month]);
}

// Has no guard against a repeat, so each call adds one. When the state is not valid it returns
// quietly, without ending the game display as CountAtBat does. The at-bat itself is not touched
// here; UncountAtBat does that.
void CountSacrificeHit() {
  GameState& g = TheGame();
  if (!CountsCanBeMade(g)) return;
  if (BumpHandLines(g, bl::SacrificeHits)) return;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  const int batter = g.CurrentBatter, pitcher = g.CurrentPitcher;
  auto& hitter = Player(bs, batter);
  auto& thrower = Player(fs, pitcher);
  if (bs == 2) Bump(hitter.BattingHome(), bl::SacrificeHits);
  if (fs == 2) Bump(thrower.PitchingAllowedHome(), bl::SacrificeHits);
  if (g.DayNightCode == 1 || g.DayNightCode == 2) {
    const auto dn = static_cast<std::size_t>(g.DayNightCode);
    Bump(Extra(bs, batter).BattingDayNight(dn), bl::SacrificeHits);
    Bump(Extra(fs, pitcher).PitchingAllowedDayNight(dn), bl::SacrificeHits);
  }
  if (const int opponent = Opponent(fs); opponent != 0) Bump(Extra(bs, batter), px::VsTeamSacrificeHits(opponent));
  if (const int opponent = Opponent(bs); opponent != 0)
    Bump(Extra(fs, pitcher), px::VsTeamSacrificeHitsAllowed(opponent));
}

}  // namespace halvar::engine

namespace halvar::engine {

// The mark is set to 1, not added to, so repeated calls for a side leave the same result. When
// entry 10 holds no valid player, nothing is marked.
void MarkDesignatedHitterGame(int side) {
  if (!scoring::IsSide(side)) return;
  const int player = TheGame().FieldersByPosition[static_cast<std::size_t>(side)][10];
  if (scoring::IsPlayer(player)) scoring::Extra(side, player).Set(records::player_extra::DesignatedHitterGameMark, 1);
}

}  // namespace halvar::engine
