// The end-of-game counters of each player: replay season and extra record in
// a league game, the playoff record in a playoff game.
#include "season/posting/player_counters.h"

#include "engine/core/play_values.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace pr = records::player;
namespace px = records::player_extra;
namespace ps = records::playoff_stats;
namespace pl = records::pitching_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;

namespace {

// In a league game the season figures gather in the kReplay set, while kGame holds the line of the
// game being posted. The code below reads the kGame line and also writes marks into it.
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kGame = records::stat_set::kGame;
// 18 outs are six full innings (18 / 3), and both limits are inclusive: 18 outs with 3 earned runs
// qualifies, 17 outs with none does not.
constexpr int kQualityStartOuts = 18;
constexpr int kQualityStartEarnedRuns = 3;

// The extra record's and the playoff record's designated-hitter counts.
constexpr auto GamesAsDh = px::DesignatedHitterGames;
constexpr auto DhInGame = px::DesignatedHitterGameMark;
constexpr auto CatcherInterference = px::PlayoffRobbed;
constexpr auto PlayoffGamesAsDh = ps::DesignatedHitterGames;
constexpr auto PlayoffDhInGame = ps::DesignatedHitterGameMark;
constexpr auto SeasonBalls = px::Balls;
// The aliases above rename fields for their use here, such as PlayoffRobbed for the catcher's
// interferences. The checks stop the build if the record layout moves one of them to another
// offset.
static_assert(GamesAsDh.offset == 4534 && DhInGame.offset == 4536 && CatcherInterference.offset == 4539);
static_assert(PlayoffGamesAsDh.offset == 446 && PlayoffDhInGame.offset == 447 && SeasonBalls.offset == 3917);

// Split elements of the ERA breakdown.
enum Split : std::size_t { kRoad = 1, kHome = 2, kAsStarter = 3, kInRelief = 4 };
// Arrays of the pitching by month, by their order in the record.
enum MonthArray : std::size_t { kMonthGames = 1, kMonthWins, kMonthLosses, kMonthSaves };

int Opponent(int slot) { return SideTeam(Other(slot)); }
// The per-opponent arrays are used from element 1 to kOpponents. A club numbered outside that
// range gets no versus-team figures, though its game still counts in the player's other totals.
bool OpponentIndexes(int team) { return team >= 1 && team <= px::kOpponents; }

}  // namespace

void PostInterferenceCounts(int side) {
  const int slot = side;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    if (!SlotPlayer(slot, place)) continue;
    // The game's tallies as the catcher's-interference result raised them.
    const auto& game = engine::SharedGame();
    AddHeld(Player(slot, place), pr::ReachedOnInterference, game.GameReachedOnInterference[At(slot)][At(place)]);
    AddHeldToExtra(slot, place, CatcherInterference, game.GameCatcherInterferences[At(slot)][At(place)]);
  }
}

// Outs and earned runs are added twice, once by place of play and once by role, so the four
// elements must not be summed together. A home starter with 18 outs adds 18 to element 2 and again
// to element 3.
void PostEraBreakdown(int side) {
  const int slot = side;
  for (int place = 1; place <= kRosterPlaces; ++place) {
    if (!SlotPlayer(slot, place)) continue;
    const auto game = Player(slot, place).Pitching(kGame);
    if (game.Get(pl::Games) == 0) continue;
    auto& x = Extra(slot, place);
    const std::size_t where = slot == 1 ? kRoad : kHome;
    const std::size_t role = place == Starter(slot) ? kAsStarter : kInRelief;
    for (std::size_t k : {where, role}) {
      AddHeld(x, px::BreakdownOuts, k, game.Get(pl::OutsPitched));
      AddHeld(x, px::BreakdownEarnedRuns, k, game.Get(pl::EarnedRuns));
    }
  }
}

void PostRunSupport(int side, int place) {
  const int slot = side;
  // A playoff game's outs are his playoff line's growth: it writes no set 3 while played.
  AddHeldToExtra(slot, place, px::RunSupport, PitcherGame(slot, place).outs);
  AddHeldToExtra(slot, place, px::RunSupportGames, ExtraAsIs(slot, place).Get(px::RunSupportGameRuns));
}

// MvpPlayer is a roster place without a side, and the same place exists on both clubs, so the
// winning side must match as well. The game-winning RBI stores its own side and is kept for league
// games only.
void PostGameAwards(int side, int place) {
  const int slot = side;
  const engine::GameState& g = G();
  auto& p = Player(slot, place);
  // A tie has no winning side, so no award.
  if (!S().TieGame && slot == S().WinningSide && place == g.MvpPlayer) AddHeld(p, pr::MvpAwards, 1);
  // Element 0 holds the side, element 1 the batter.
  if (LeagueGame() && g.GameWinningRbiBatter[0] == slot && g.GameWinningRbiBatter[1] == place)
    AddHeld(p, pr::GameWinningRbi, 1);
}

void PostSeasonPitches(int side, int place) {
  if (!LeagueGame()) return;
  const int slot = side;
  AddHeldToExtra(slot, place, px::Pitches, PitchesThrown(slot, place));
  AddHeldToExtra(slot, place, SeasonBalls, G().PitcherBalls[At(slot)][At(place)]);
}

// Must run before PostStartsAndFeats, whose pitching-by-month block depends on the Games mark set
// here.
void PostAppearances(int side, int place) {
  const int slot = side;
  const int opponent = Opponent(slot);
  const bool league = LeagueGame();
  auto& p = Player(slot, place);
  auto& po = PlayoffLine(slot, place);
  const auto game = p.Pitching(kGame);
  const int outs = game.Get(pl::OutsPitched);

  if (league && outs >= kQualityStartOuts && game.Get(pl::EarnedRuns) <= kQualityStartEarnedRuns)
    AddHeld(p, pr::QualityStarts, 2, 1);

  // Games pitched.
  if (league) {
    // Facing one batter is enough for a game pitched, even with no out recorded. The count rises
    // by 1, not by the value of the mark.
    if (game.Get(pl::Games) != 0 || game.Get(pl::BattersFaced) >= 1) {
      AddHeld(p.Pitching(kReplay), pl::Games, 1);
      game.Set(pl::Games, 1);
      if (OpponentIndexes(opponent)) {
        AddHeld(Extra(slot, place), px::VsTeamPitchingGames(opponent), 1);
        AddHeld(Extra(slot, place), px::VsTeamOutsPitched(opponent), outs);
      }
    }
  } else if (game.Get(pl::Games) == 1) {
    AddHeld(po.Pitching(), pl::Games, 1);
  }
  // Games played.
  if (BoxScoreOrder(slot, place) > 0) {
    p.BattingExtra(kGame).Set(be::Games, 1);
    if (league) {
      AddHeld(p.BattingExtra(kReplay), be::Games, 1);
      if (OpponentIndexes(opponent)) AddHeld(Extra(slot, place), px::VsTeamGames(opponent), 1);
    } else {
      AddHeld(po.BattingExtra(), be::Games, 1);
    }
  }
  // Fielding games.
  for (int pos = 1; pos <= 9; ++pos) {
    // Each marked position gets its own game: a man with marks at 4 and 6 gains a fielding game at
    // both.
    if (p.Fielding(pos, kGame).Get(fl::Games) == 0) continue;
    if (league)
      AddHeld(p.Fielding(pos, kReplay), fl::Games, 1);
    else
      AddHeld(po.Fielding(pos), fl::Games, 1);
  }
  // Designated-hitter games.
  if (league && ExtraAsIs(slot, place).Get(DhInGame) > 0) AddHeld(Extra(slot, place), GamesAsDh, 1);
  if (!league && po.Get(PlayoffDhInGame) != 0) AddHeld(po, PlayoffGamesAsDh, 1);
}

void PostStartsAndFeats(int side, int place) {
  const int slot = side;
  const int opponent = Opponent(slot);
  const bool league = LeagueGame();
  const engine::GameState& g = G();
  const PostingState& s = S();
  auto& p = Player(slot, place);
  auto& po = PlayoffLine(slot, place);
  const auto game = p.Pitching(kGame);
  const auto season = league ? p.Pitching(kReplay) : po.Pitching();
  const bool first = place == Starter(slot);
  const bool last = place == Finisher(slot);

  // A playoff game writes its pitching to the playoff line while it is played, so batters faced
  // are read there instead of in the game set.
  const bool facedBatter = league ? game.Get(pl::BattersFaced) > 0 : po.Pitching().Get(pl::BattersFaced) > 0;
  if (first && facedBatter) {
    AddHeld(season, pl::GamesStarted, 1);
    if (league && OpponentIndexes(opponent)) AddHeld(Extra(slot, place), px::VsTeamGamesStarted(opponent), 1);
    game.Set(pl::GamesStarted, 1);
  }
  // A finish needs at least two pitchers; a starter who goes the whole way gets a complete game
  // below instead.
  if (PitchersUsedCount(slot) >= 2 && last) AddHeld(season, pl::GamesFinished, 1);
  if (first && last) {
    AddHeld(season, pl::CompleteGames, 1);
    game.Set(pl::CompleteGames, 1);
    if (g.RunsBySide[At(Other(slot))] == 0) {
      AddHeld(season, pl::Shutouts, 1);
      game.Set(pl::Shutouts, 1);
    }
  }
  if (league && first && PitchersUsedCount(slot) == 1 && HitsBySide(Other(slot)) == 0) {
    AddHeld(Extra(slot, place), px::NoHitters, 1);
    const BattingCounts allowed = Allowed(p, kGame);
    // A perfect game also stays counted as a no-hitter. Beyond no hits it needs no walk, no hit
    // batter and no error by his own side.
    if (allowed.walks == 0 && allowed.hitByPitch == 0 && g.ErrorsBySide[At(slot)] == 0) AddHeld(Extra(slot, place), px::PerfectGames, 1);
  }
  // The hitting streak: a game without an at bat leaves it alone.
  const BattingCounts batting = Batting(p, kGame);
  // A streak of 11 with a best of 11 becomes 12 and 12 after a hit; after a hitless game with at
  // bats it becomes 0 and the best stays 11.
  if (league && batting.atBats > 0) {
    const auto extras = p.BattingExtra(kReplay);
    if (batting.hits == 0)
      extras.Set(be::CurrentHitStreak, 0);
    else
      AddHeld(extras, be::CurrentHitStreak, 1);
    if (extras.Get(be::CurrentHitStreak) > extras.Get(be::LongestHitStreak))
      extras.Set(be::LongestHitStreak, extras.Get(be::CurrentHitStreak));
  }
  // Pitching by month.
  if (game.Get(pl::Games) != 0) {
    // Months outside 1 to 6 fall into the nearest element: index 0 posts to 1 and index 7 to 6.
    const std::size_t m = static_cast<std::size_t>(std::clamp(g.SeasonMonthIndex, 1, 6));
    const GameOuts today = PitcherGame(slot, place);
    AddHeld(Extra(slot, place), px::PitchingByMonth(m, kMonthGames), 1);
    AddHeld(Extra(slot, place), px::PitchingByMonthOuts, m, today.outs);
    AddHeld(Extra(slot, place), px::PitchingByMonthExtra, m, today.earnedRuns);
    if (!s.TieGame && slot == s.WinningSide) {
      // Pitchers of record are roster places without a side, so wins and saves are tried only for
      // the winning club and losses only for the other.
      if (place == g.WinningPitcher) AddHeld(Extra(slot, place), px::PitchingByMonth(m, kMonthWins), 1);
      if (place == g.SavePitcher) AddHeld(Extra(slot, place), px::PitchingByMonth(m, kMonthSaves), 1);
    } else if (!s.TieGame && place == g.LosingPitcher) {
      AddHeld(Extra(slot, place), px::PitchingByMonth(m, kMonthLosses), 1);
    }
  }
}

}  // namespace halvar::season
