/*
 * Adds players' playoff lines into one row per club of the league's playoff team table, always in
 * the replay set. The table can be fed one side of the game in hand at a time, or cleared and
 * summed again from the players' playoff records. Both ways use the same per-player addition, so a
 * statistic added there reaches both. Only the game's way passes credits for decisions; the
 * rebuild takes each club's won-lost record from its manager instead. Additions pile up on what a
 * row holds, so summing the same side twice counts it twice.
 */
#include "season/box/playoff_totals.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/stat_lines.h"

namespace halvar::season {

namespace {

namespace team = records::team;
namespace tb = records::team_batting;
namespace tp = records::team_pitching;
namespace tf = records::team_fielding;
namespace ps = records::playoff_stats;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace mg = records::manager;

constexpr int kSet = team::kReplaySet;
constexpr int kRosterPlaces = 100;

// A negative number becomes index 0 instead of wrapping to a huge one. The upper bound is left to
// the caller.
std::size_t At(int i) { return static_cast<std::size_t>(i < 0 ? 0 : i); }

// Holds a sum at the limits of its field's type: in a signed 16-bit field 32,760 + 10 is stored as
// 32,767 instead of wrapping to a negative number.
template <class T>
T Held(long long value) {
  return static_cast<T>(std::clamp<long long>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// The sum is made in `long long` and then held to the type `Get` returns, so it can't overflow
// before the limit is applied. `view` may be a view into a record or the club's record itself.
template <class V, class F>
void Add(V&& view, F field, long long delta) {
  if (delta == 0) return;
  using T = decltype(view.Get(field));
  view.Set(field, Held<T>(static_cast<long long>(view.Get(field)) + delta));
}

// Reads an item straight from the line's bytes by its layout entry: integers as signed 16-bit
// values, every other kind as one unsigned byte, 0 to 255.
long long LineItem(records::ConstBattingLineView line, std::size_t item) {
  const auto& f = bl::kLayout[item];
  return f.kind == records::Kind::Integer ? records::LoadLE<std::int16_t>(line.Data() + f.offset)
                                          : records::LoadLE<std::uint8_t>(line.Data() + f.offset);
}

// A reference to the league's own table, so each addition changes league state at once.
PlayoffTeamTable& Kept() { return league::League().playoffs.PlayoffTeamTotals; }

// One player's playoff line added into a club's row; with `credits`, the
// place's share of the game's decisions too.
void AddPlayoffLine(records::TeamRecord& row, const records::PlayoffStatsRecord& line, int place = 0,
                    const PlayoffGameCredits* credits = nullptr) {
  // Each hand has two lines: what the player batted, and what he allowed as a pitcher, which goes
  // to the club's pitching splits.
  for (int hand = 1; hand <= 2; ++hand) {
    AddToClubSplits(row, false, kSet, hand, line.Batting(At(hand)));
    AddToClubSplits(row, true, kSet, hand, line.PitchingAllowed(At(hand)));
  }
  const auto extras = line.BattingExtra();
  auto batting = row.TeamBattingTotals(kSet);
  Add(batting, tb::Runs, extras.Get(be::Runs));
  Add(batting, tb::StolenBases, extras.Get(be::StolenBases));
  Add(batting, tb::CaughtStealing, extras.Get(be::CaughtStealing));
  Add(batting, tb::GrandSlams, extras.Get(be::GrandSlams));
  Add(batting, tb::GroundedIntoDoublePlays, extras.Get(be::GroundedIntoDoublePlays));

  const auto pitching = line.Pitching();
  auto club = row.TeamPitching(kSet);
  Add(club, tp::BattersFaced, pitching.Get(pl::BattersFaced));
  Add(club, tp::Balks, pitching.Get(pl::Balks));
  Add(club, tp::EarnedRuns, pitching.Get(pl::EarnedRuns));
  Add(club, tp::ReservedTotal, pitching.Get(pl::Reserved));
  Add(club, tp::Holds, pitching.Get(pl::Holds));
  Add(club, tp::OutsPitched, pitching.Get(pl::OutsPitched));
  Add(club, tp::CompleteGames, pitching.Get(pl::CompleteGames));
  Add(club, tp::RunsAllowed, pitching.Get(pl::RunsAllowed));
  Add(club, tp::SaveOpportunities, pitching.Get(pl::SaveOpportunities));
  Add(club, tp::WildPitches, pitching.Get(pl::WildPitches));
  // Place 0, the default, matches no credit even where a credit is 0. The tests are independent: a
  // winning pitcher who both started and finished adds a complete game and a win.
  if (credits != nullptr && place > 0) {
    if (place == credits->starter && place == credits->finisher) Add(club, tp::CompleteGames, 1);
    if (place == credits->losingPitcher) Add(club, tp::Losses, 1);
    if (place == credits->savePitcher) Add(club, tp::Saves, 1);
    if (place == credits->winningPitcher) Add(club, tp::Wins, 1);
  }

  auto fielding = row.TeamFielding(kSet);
  long long outfieldAssists = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const auto f = line.Fielding(At(pos));
    Add(fielding, tf::Errors, f.Get(fl::Errors));
    Add(fielding, tf::Putouts, f.Get(fl::Putouts));
    Add(fielding, tf::DoublePlays, f.Get(fl::DoublePlays));
    Add(fielding, tf::Assists, f.Get(fl::Assists));
    Add(fielding, tf::GreatPlays, f.Get(fl::GreatPlays));
    Add(fielding, tf::TriplePlays, f.Get(fl::TriplePlays));
    // Positions 7 to 9 are the outfield, and their assists count in both totals: 3 assists at
    // position 4 and 2 at position 8 add 5 assists, 2 of them outfield assists.
    if (pos >= 7) outfieldAssists += f.Get(fl::Assists);
  }
  // These totals are fields of the row itself, found by set and kind, so they are read and written
  // here instead of through the fielding view.
  auto extra = [&row](team::FieldingExtra which, long long more) {
    const auto at = team::FieldingExtras(kSet, which);
    row.Set(at, Held<std::int16_t>(row.Get(at) + more));
  };
  extra(team::kOutfieldAssists, outfieldAssists);
  extra(team::kPassedBalls, line.Get(ps::PassedBalls));
  extra(team::kFieldingExtraB, line.Get(ps::CatcherStolenBases));
  extra(team::kFieldingExtraC, line.Get(ps::CatcherCaughtStealing));
}

}  // namespace

void AddToClubSplits(records::TeamRecord& club, bool allowed, int set, int hand, records::ConstBattingLineView line) {
  // A line of zeros adds nothing: most of a club's lines in a game, those of
  // the players who did not bat or pitch.
  const std::uint8_t* bytes = line.Data();
  if (std::all_of(bytes, bytes + records::BattingLine::kSize, [](std::uint8_t b) { return b == 0; })) return;
  // The layout's order decides the column: item 0 goes to column 1, item 1 to column 2. Changing
  // the order of the layout would send counts to other columns.
  for (std::size_t item = 0; item < bl::kLayout.size(); ++item) {
    const int column = static_cast<int>(item) + 1;
    const auto field = allowed ? team::PitchingSplits(column, set, hand) : team::BattingSplits(column, set, hand);
    Add(club, field, LineItem(line, item));
  }
}

void SumTeamPlayoffTotals(int slot, const PlayoffGameCredits& credits) {
  if (slot < 1 || slot > 2) return;
  const int club = league::Game().SideTeamNumber[At(slot)];
  if (club < 0 || club > team::kLeagueTeams) return;
  auto& loader = league::TeamLoader();
  records::TeamRecord& row = Kept()[At(club)];
  for (int place = 1; place <= kRosterPlaces; ++place) {
    // Places whose player belongs to another club are passed over, so nothing of theirs enters
    // this club's row.
    if (loader.GamePlayers[At(slot)][At(place)].Get(records::player::TeamNumber) != club) continue;
    AddPlayoffLine(row, std::as_const(loader.GamePlayoffStats[At(slot)])[At(place)], place, &credits);
  }
}

const PlayoffTeamTable& RebuildPlayoffTeamTotals(std::span<const records::PlayerRecord> players,
                                                 std::span<const records::PlayoffStatsRecord> playoff, int fileCount,
                                                 std::span<const records::TeamRecord> clubs,
                                                 std::span<const records::ManagerRecord> managers) {
  PlayoffTeamTable& table = Kept();
  // Every row is cleared before anything is added; otherwise a second rebuild would double the
  // totals. Clubs that aren't active keep a cleared row.
  for (auto& row : table) row.Clear();
  auto active = [&](int t) { return At(t) < clubs.size() && clubs[At(t)].Get(team::Active) == 1; };
  // Players and playoff records share an index, and entry 0 is skipped. With a file count of 900,
  // 1,001 players and 801 playoff records, the last entry read is 800.
  const int last = std::min<int>(fileCount, static_cast<int>(std::min(players.size(), playoff.size())) - 1);
  for (int p = 1; p <= last; ++p) {
    const int t = players[At(p)].Get(records::player::TeamNumber);
    // The line goes to the club the player's record names now, and is dropped if that club is out
    // of range or not active.
    if (t >= 1 && t <= team::kLeagueTeams && active(t)) AddPlayoffLine(table[At(t)], playoff[At(p)]);
  }
  for (int t = 1; t <= team::kLeagueTeams; ++t) {
    if (!active(t)) continue;
    records::TeamRecord& row = table[At(t)];
    row.Set(team::City, clubs[At(t)].Get(team::City));
    row.Set(team::Active, clubs[At(t)].Get(team::Active));
    // A club beyond the end of `managers` keeps its cleared wins and losses.
    if (At(t) < managers.size()) {
      row.Set(team::Wins, managers[At(t)].Get(mg::PlayoffWins));
      row.Set(team::Losses, managers[At(t)].Get(mg::PlayoffLosses));
    }
  }
  return table;
}

}  // namespace halvar::season
