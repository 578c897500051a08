// The posting's state and the helpers its steps share.
#include "season/posting/posting_internal.h"

#include <memory>
#include <numeric>

#include "engine/core/this_game_line.h"
#include "league/loader/daily_status.h"
#include "platform/state_reset.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/stat_lines.h"

namespace halvar::season {

namespace {
// Built on the first call, so code running during static initialisation can reach the state
// whatever order the files are initialised in.
std::unique_ptr<PostingState>& Instance() {
  static std::unique_ptr<PostingState> state = std::make_unique<PostingState>();
  return state;
}
// The reset is given the object, not the pointer, so references already taken from `Posting()`
// still name the live state.
const platform::StateResetRegistrar kStateReset{"post-game posting", [] { platform::ResetInPlace(*Instance()); }};
}  // namespace

PostingState& Posting() { return *Instance(); }

namespace posting_detail {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace be = records::batting_extras;

namespace {
// Every call blanks the one shared record, so a write to the spare lasts only until the next call,
// and two references to it are the same record.
records::TeamRecord& SpareClub() {
  static records::TeamRecord spare;
  spare.Clear();
  return spare;
}
}  // namespace

// Number 0 is inside the range: `SideTeam` gives 0 for a side other than 1 or 2, so `SideClub`
// then lands on entry 0 of a filled table, not on the spare.
records::TeamRecord& Club(int team) {
  auto& table = league::League().teams.TeamTable;
  if (team < 0 || At(team) >= table.size()) return SpareClub();
  return table[At(team)];
}

records::TeamRecord& SideClub(int side) { return Club(SideTeam(side)); }

records::ManagerRecord& Manager(int team) {
  auto& table = league::League().teams.ManagerTable;
  static records::ManagerRecord spare;
  // Unlike `Club`, entry 0 is refused here and gets the blank spare.
  if (team < 1 || At(team) >= table.size()) {
    spare.Clear();
    return spare;
  }
  return table[At(team)];
}

// `At` turns a negative number into 0 but sets no upper limit: the caller keeps slot and place
// within the tables.
records::PlayoffStatsRecord& PlayoffLine(int slot, int place) { return L().GamePlayoffStats[At(slot)][At(place)]; }
records::PitchCountRecord& PitchCounts(int slot, int place) { return L().PitchCountRecords[At(slot)][At(place)]; }


int PitchersUsedCount(int side) {
  if (!IsSide(side)) return 0;
  const int count = G().PitchersUsedCount[At(side)];
  // Entry 0 of the list is not used, so the highest count is the size less one: with 30 entries, a
  // stored count of 40 reads as 29.
  return std::clamp(count, 0, static_cast<int>(G().PitchersUsed[At(side)].size()) - 1);
}

int PitcherUsed(int side, int k) {
  // With no pitchers listed, `Starter` asks for k = 1 and `Finisher` for k = 0; both get 0.
  if (!IsSide(side) || k < 1 || k > PitchersUsedCount(side)) return 0;
  return G().PitchersUsed[At(side)][At(k)];
}

int PitchesThrown(int side, int player) {
  if (!IsSide(side) || player < 0 || player > engine::kLineupPlayers) return 0;
  return G().PitchesThrown[At(side)][At(player)];
}

int BoxScoreOrder(int side, int player) {
  if (!IsSide(side) || player < 0 || player > engine::kLineupPlayers) return 0;
  return G().LineupEntryByPlayer[At(side)][At(player)];
}

int HitsBySide(int side) {
  if (!IsSide(side)) return 0;
  const auto& hits = G().HitsByInning[At(side)];
  // Adds the whole array, entry 0 included, so innings not played must hold 0.
  return std::accumulate(hits.begin(), hits.end(), 0);
}

// Hits include the extra-base hits, which is what `TotalBases` counts on: 3 hits, one a double and
// one a home run, give 3 + 1 + 3 = 7.
BattingCounts Sum(records::ConstBattingLineView a, records::ConstBattingLineView b) {
  BattingCounts c;
  c.atBats = a.Get(bl::AtBats) + b.Get(bl::AtBats);
  c.homeRuns = a.Get(bl::HomeRuns) + b.Get(bl::HomeRuns);
  c.triples = a.Get(bl::Triples) + b.Get(bl::Triples);
  c.doubles = a.Get(bl::Doubles) + b.Get(bl::Doubles);
  c.hits = a.Get(bl::Hits) + b.Get(bl::Hits);
  c.walks = a.Get(bl::Walks) + b.Get(bl::Walks);
  c.strikeouts = a.Get(bl::Strikeouts) + b.Get(bl::Strikeouts);
  c.runsBattedIn = a.Get(bl::RunsBattedIn) + b.Get(bl::RunsBattedIn);
  c.intentionalWalks = a.Get(bl::IntentionalWalks) + b.Get(bl::IntentionalWalks);
  c.hitByPitch = a.Get(bl::HitByPitch) + b.Get(bl::HitByPitch);
  c.sacrificeHits = a.Get(bl::SacrificeHits) + b.Get(bl::SacrificeHits);
  c.sacrificeFlies = a.Get(bl::SacrificeFlies) + b.Get(bl::SacrificeFlies);
  return c;
}

BattingCounts Batting(const records::PlayerRecord& p, int set) { return Sum(p.BattingVsLeft(set), p.BattingVsRight(set)); }
// The fields are those of a batting line, seen from the mound: `hits` here are hits he allowed.
BattingCounts Allowed(const records::PlayerRecord& p, int set) {
  return Sum(p.PitchingAllowedVsLeft(set), p.PitchingAllowedVsRight(set));
}

namespace {

// The twelve batting counts, each read by `read(field)`.
template <class Read>
BattingCounts CountsOf(Read read) {
  // A count added to `BattingCounts` has to be read both here and in `Sum`; left out of one, it
  // stays 0 on that path.
  BattingCounts c;
  c.atBats = read(bl::AtBats);
  c.homeRuns = read(bl::HomeRuns);
  c.triples = read(bl::Triples);
  c.doubles = read(bl::Doubles);
  c.hits = read(bl::Hits);
  c.walks = read(bl::Walks);
  c.strikeouts = read(bl::Strikeouts);
  c.runsBattedIn = read(bl::RunsBattedIn);
  c.intentionalWalks = read(bl::IntentionalWalks);
  c.hitByPitch = read(bl::HitByPitch);
  c.sacrificeHits = read(bl::SacrificeHits);
  c.sacrificeFlies = read(bl::SacrificeFlies);
  return c;
}

}  // namespace

BattingCounts GameBatting(int side, int player) {
  return CountsOf([&](auto field) { return engine::this_game::Batting(side, player, field); });
}

BattingCounts GameAllowed(int side, int player) {
  return CountsOf([&](auto field) { return engine::this_game::Allowed(side, player, field); });
}

records::BattingExtras GameExtras(int side, int player) {
  records::BattingExtras x;
  const auto copy = [&](auto field) { x.Set(field, engine::this_game::Extra(side, player, field)); };
  // A braced list takes a single element type, so a field of another type needs its own call to
  // `copy`. Fields not copied keep the new record's starting values.
  for (auto field : {be::Runs, be::StolenBases, be::CaughtStealing, be::GrandSlams, be::GroundedIntoDoublePlays})
    copy(field);
  copy(be::Games);
  return x;
}

records::PitchingLine GamePitching(int side, int player) {
  records::PitchingLine line;
  const auto copy = [&](auto field) { line.Set(field, engine::this_game::Pitching(side, player, field)); };
  for (auto field : {pl::Games, pl::GamesStarted, pl::GamesFinished, pl::CompleteGames, pl::Saves, pl::SaveOpportunities,
                     pl::Holds, pl::Wins, pl::Losses, pl::Shutouts, pl::WildPitches, pl::Balks, pl::DoublePlaysInduced,
                     pl::Pickoffs})
    copy(field);
  for (auto field : {pl::EarnedRuns, pl::RunsAllowed, pl::BattersFaced, pl::OutsPitched}) copy(field);
  return line;
}

int GameErrors(int side, int player) {
  int errors = 0;
  // Errors are kept by position, so a player who moved during the game needs them all added: one
  // at second and one at short make 2.
  for (int pos = 1; pos <= records::position::kFielding; ++pos)
    errors += engine::this_game::Fielding(side, player, pos, records::fielding_line::Errors);
  return errors;
}

GameOuts PitcherGame(int side, int player) {
  GameOuts g;
  // Player 0 gives zeros, so the 0 that `PitcherUsed` returns for no pitcher can be passed
  // straight in. The result looks the same as that of a pitcher who got nobody out and gave up no
  // earned run.
  if (!IsSide(side) || player < 1 || player > engine::kLineupPlayers) return g;
  // Whole outs, not innings: six and a third innings are 19.
  g.outs = engine::this_game::Pitching(side, player, pl::OutsPitched);
  g.earnedRuns = engine::this_game::Pitching(side, player, pl::EarnedRuns);
  return g;
}

int GameYear() {
  if (Posting().ImportedYear > 0) return Posting().ImportedYear;
  const auto& daily = league::DailyStatus();
  const auto& table = league::League().schedule.ScheduleTable;
  // Index 0 stands for no schedule entry. An entry whose year is 0 also falls through to the
  // league's season.
  if (daily.ScheduleGameIndex > 0 && At(daily.ScheduleGameIndex) < table.size()) {
    const int year = table[At(daily.ScheduleGameIndex)].Get(records::schedule_game::Year);
    if (year > 0) return year;
  }
  const int season = league::League().rules.LeagueRules.Get(records::league_rules::SeasonYear);
  // The last resort is returned unchecked, so the year can still be 0 when the home club's record
  // has none.
  return season > 0 ? season : SideClub(2).Get(records::team::Year);
}

}  // namespace posting_detail
}  // namespace halvar::season
