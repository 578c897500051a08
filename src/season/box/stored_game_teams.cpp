// A stored game's clubs back in team slots 1 and 2.
#include "season/box/stored_game_teams.h"

#include <algorithm>
#include <limits>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/manager/manager_state.h"
#include "engine/pitch/game_setup.h"
#include "engine/scoring/scoring.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/box_header_record.h"
#include "records/box_summary_record.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "season/box/box_lines.h"
#include "season/box/box_state.h"

namespace halvar::season {

namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;
namespace bb = records::box_batting;
namespace bx = records::box_extras;
namespace bp = records::box_pitching;
namespace bfl = records::box_fielding;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace pr = records::player;
namespace pe = records::player_extra;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// A sum held at the end of its field rather than wrapped round.
template <class View, class Field>
void Add(View line, Field field, long long value) {
  using T = decltype(line.Get(field));
  // The sum is formed in 64 bits before it is cut back, so a narrow field cannot wrap: a byte
  // holding 250 with 10 added gives 260, stored as 255. T comes from what Get returns for the
  // field, so the limits follow the field's own width and sign.
  const long long sum = static_cast<long long>(line.Get(field)) + value;
  line.Set(field, static_cast<T>(std::clamp<long long>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())));
}
// Replaces what the field held, cut to the same limits as in Add. Repeating a Put leaves the same
// figure, while repeating an Add counts the game again; the game's figures below go through Put
// and the season's through Add for that reason.
template <class View, class Field>
void Put(View line, Field field, long long value) {
  using T = decltype(line.Get(field));
  line.Set(field, static_cast<T>(std::clamp<long long>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max())));
}

// The twelve counts of a box batting block into a batting line.
template <class View>
void Batting(View line, records::ConstView block, bool add) {
  // The box block and the batting line have field types of their own, so the lambda is generic
  // over both and the value passes through long long. With `add` false the twelve counts are
  // overwritten, zeros included; with it true they are summed.
  const auto put = [&](auto field, auto from) { add ? Add(line, field, block.Get(from)) : Put(line, field, block.Get(from)); };
  put(bl::AtBats, bb::AtBats);
  put(bl::HomeRuns, bb::HomeRuns);
  put(bl::Triples, bb::Triples);
  put(bl::Doubles, bb::Doubles);
  put(bl::Hits, bb::Hits);
  put(bl::Walks, bb::Walks);
  put(bl::Strikeouts, bb::Strikeouts);
  put(bl::RunsBattedIn, bb::RunsBattedIn);
  put(bl::IntentionalWalks, bb::IntentionalWalks);
  put(bl::HitByPitch, bb::HitByPitch);
  put(bl::SacrificeHits, bb::SacrificeHits);
  put(bl::SacrificeFlies, bb::SacrificeFlies);
}

// The game player of `side` with the line's record number, the last of several.
int FindPlayer(int side, int recordNumber, int team) {
  const auto& players = league::TeamLoader().GamePlayers[Z(side)];
  int found = 0;
  // The scan runs to the end rather than stopping at a match, so with a record number in places 4
  // and 30 the answer is 30. The team must match as well as the number. Places count from 1, which
  // leaves 0 free to mean that nobody matched; the caller then skips the line.
  for (int p = 1; p <= 100; ++p)
    if (players[Z(p)].Get(pr::RecordNumber) == recordNumber && players[Z(p)].Get(pr::TeamNumber) == team) found = p;
  return found;
}

// The game's per-player tallies the box keeps (steals by base, the situations'
// counts, the pinch and two-out lines): the game state holds them, and the box
// of the game's end is written from them.
void RestoreGameTallies(const records::BoxSummaryRecord& s, int side, int n, int p) {
  using engine::BattingEvent;
  using engine::GameSituation;
  // FindPlayer can answer with places up to 100, but the tallies are restored for lineup places
  // alone. The test has to stay ahead of the lambdas' use, since p indexes every table written
  // below.
  if (p > engine::kLineupPlayers) return;
  auto& g = engine::TheGame();
  auto& shared = engine::SharedGame();
  // Gives back a reference, so the calls below can stand on the left of an assignment and write
  // straight into the engine's tables for this side and player.
  const auto at = [&](engine::SidePlayerCounts& c) -> std::int32_t& { return c[Z(side)][Z(p)]; };
  const auto count = [&](int k) { return static_cast<int>(s.Get(bs::GameSituationCounts(n, side, k))); };
  at(shared.GameStealsOfSecond) = count(bs::kStealsOfSecond);
  at(shared.GameStealsOfThird) = count(bs::kStealsOfThird);
  at(shared.GameStealsOfHome) = count(bs::kStealsOfHome);
  at(shared.GameCaughtAtSecond) = count(bs::kCaughtAtSecond);
  at(shared.GameCaughtAtThird) = count(bs::kCaughtAtThird);
  at(shared.GameCaughtAtHome) = count(bs::kCaughtAtHome);
  // One situation whose four counts lie next to each other in the box. The two members are
  // references into the game state: copying the tables here would lose what the loop writes.
  struct Block {
    int first;
    GameSituation situation;
    engine::SidePlayerCounts& atBats;
    engine::SidePlayerCounts& rbi;
  };
  const Block blocks[] = {
      {bs::kScoringPositionAtBats, GameSituation::ScoringPosition, g.GameScoringPositionAtBats,
       g.GameScoringPositionRbi},
      {bs::kTwoOutScoringAtBats, GameSituation::ScoringPositionTwoOut, g.GameScoringPositionTwoOutAtBats,
       g.GameScoringPositionTwoOutRbi},
      {bs::kBasesLoadedAtBats, GameSituation::BasesLoaded, g.GameBasesLoadedAtBats, g.GameBasesLoadedRbi},
  };
  for (const Block& b : blocks) {
    // From `first` on, the box holds at bats, hits, home runs and runs batted in, in that order:
    // offsets 0, 1, 2 and 3. At bats and runs batted in have tables of their own, hits and home
    // runs go through the situation tally.
    at(b.atBats) = count(b.first);
    engine::GameSituationTally(b.situation, BattingEvent::Hit, side, p) = count(b.first + 1);
    engine::GameSituationTally(b.situation, BattingEvent::HomeRun, side, p) = count(b.first + 2);
    at(b.rbi) = count(b.first + 3);
  }
  // Pairs each engine event with its box field. The order matters: the two-out allowed block
  // further down takes just the first four entries (home run, triple, double, hit), so a new event
  // belongs at the end.
  const std::pair<BattingEvent, records::At<std::uint8_t>> events[] = {
      {BattingEvent::HomeRun, bb::HomeRuns}, {BattingEvent::Triple, bb::Triples},
      {BattingEvent::Double, bb::Doubles},   {BattingEvent::Hit, bb::Hits},
      {BattingEvent::Walk, bb::Walks},       {BattingEvent::Strikeout, bb::Strikeouts},
      {BattingEvent::HitByPitch, bb::HitByPitch}};
  // Fills one situation from a whole batting block. These are assignments, so the counts of the
  // game that was in the tables before are replaced and not added to.
  const auto line = [&](records::ConstView block, GameSituation situation, engine::SidePlayerCounts& atBats,
                        engine::SidePlayerCounts& rbi) {
    at(atBats) = block.Get(bb::AtBats);
    at(rbi) = block.Get(bb::RunsBattedIn);
    for (const auto& [event, field] : events) engine::GameSituationTally(situation, event, side, p) = block.Get(field);
  };
  line(std::as_const(s).PinchHitBatting(n, side), GameSituation::PinchHit, g.GamePinchHitAtBats, g.GamePinchHitRbi);
  line(std::as_const(s).TwoOutRispBatting(n, side), GameSituation::TwoOutChance, g.GameTwoOutScoringAtBats,
       g.GameTwoOutScoringRbi);
  // The block is read only when its mark says it was written. Without the mark these tallies keep
  // the values they had.
  if (s.Get(bs::TwoOutAllowedMark) == bs::kBlockPresent) {
    const auto allowed = std::as_const(s).TwoOutAllowedBatting(n, side);
    at(g.GameTwoOutAllowedAtBats) = allowed.Get(bb::AtBats);
    at(g.GameTwoOutAllowedRbi) = allowed.Get(bb::RunsBattedIn);
    // The event's enum value is the index into the table, not k: k picks the pair, the pair's
    // first member picks the row, and its second names the box field to read.
    for (int k = 0; k < 4; ++k)
      at(g.GameTwoOutAllowedEvents[Z(static_cast<int>(events[Z(k)].first))]) = allowed.Get(events[Z(k)].second);
  }
}

// The lines against the opposing club the engine credits at each play (the
// games, outs and decisions against it are the posting's).
void AddVersusClub(records::PlayerExtraRecord& x, int opponent, const records::BoxSummaryRecord& s, int n, int side) {
  // The opponent's number becomes an index into each versus-club field, so a number below 1 or
  // above kOpponents is left before anything is written.
  if (opponent < 1 || opponent > pe::kOpponents) return;
  const auto o = Z(opponent);
  // Callers pass the field's maker, and `field(o)` turns it into the entry for this opponent. It
  // adds, because the entry already holds earlier games against the same club.
  const auto add = [&](auto field, int value) { Add(x.view(), field(o), value); };
  // Both hands are summed into the same entries, as the versus-club figures have no split by hand:
  // 2 at bats in the first hand's block and 3 in the second's add 5.
  for (int hand = 1; hand <= 2; ++hand) {
    const auto batting = std::as_const(s).GameBatting(n, side, hand);
    add(pe::VsTeamAtBats, batting.Get(bb::AtBats));
    add(pe::VsTeamHits, batting.Get(bb::Hits));
    add(pe::VsTeamDoubles, batting.Get(bb::Doubles));
    add(pe::VsTeamTriples, batting.Get(bb::Triples));
    add(pe::VsTeamHomeRuns, batting.Get(bb::HomeRuns));
    add(pe::VsTeamRunsBattedIn, batting.Get(bb::RunsBattedIn));
    add(pe::VsTeamWalks, batting.Get(bb::Walks));
    add(pe::VsTeamStrikeouts, batting.Get(bb::Strikeouts));
    add(pe::VsTeamSacrificeHits, batting.Get(bb::SacrificeHits));
    add(pe::VsTeamSacrificeFlies, batting.Get(bb::SacrificeFlies));
    // The same player's pitching side: what batters of this hand did against him goes into the
    // allowed fields, apart from his own batting above.
    const auto against = std::as_const(s).GamePitchingAllowed(n, side, hand);
    add(pe::VsTeamAtBatsAgainst, against.Get(bb::AtBats));
    add(pe::VsTeamHitsAllowed, against.Get(bb::Hits));
    add(pe::VsTeamDoublesAllowed, against.Get(bb::Doubles));
    add(pe::VsTeamTriplesAllowed, against.Get(bb::Triples));
    add(pe::VsTeamHomeRunsAllowed, against.Get(bb::HomeRuns));
    add(pe::VsTeamWalksAllowed, against.Get(bb::Walks));
    add(pe::VsTeamStrikeoutsPitched, against.Get(bb::Strikeouts));
    add(pe::VsTeamSacrificeHitsAllowed, against.Get(bb::SacrificeHits));
    add(pe::VsTeamSacrificeFliesAllowed, against.Get(bb::SacrificeFlies));
  }
  const auto extras = std::as_const(s).GameBattingExtras(n, side);
  // Runs and steals are kept once per line, not per hand, so they are added after the loop; inside
  // it they would count twice. The earned runs and runs allowed below follow the same rule.
  add(pe::VsTeamRuns, extras.Get(bx::Runs));
  add(pe::VsTeamStolenBases, extras.Get(bx::StolenBases));
  const auto pitching = std::as_const(s).GamePitching(n, side);
  add(pe::VsTeamEarnedRuns, pitching.Get(bp::EarnedRuns));
  add(pe::VsTeamRunsAllowed, pitching.Get(bp::RunsAllowed));
}

// Writes one box line into the player at place p. Index 3 is the game's set and is overwritten;
// index 2 is the season's and is added to when `addShare` is set. `n` is the line's number within
// the records `s` and `h` passed in. With `addShare` a second call for the same line would count
// the game twice.
void RestoreLine(const records::BoxSummaryRecord& s, const records::BoxHeaderRecord& h, int side, int n, int p,
                 bool addShare, bool home) {
  auto& loader = league::TeamLoader();
  auto& r = loader.GamePlayers[Z(side)][Z(p)];
  auto& x = loader.GamePlayers2[Z(side)][Z(p)];
  auto& shared = engine::SharedGame();
  if (s.Get(bs::ReachedOnInterferenceMark) == bs::kBlockPresent)
    shared.GameReachedOnInterference[Z(side)][Z(p)] = s.Get(bs::ReachedOnInterference(n, side));
  if (s.Get(bs::InterferenceCommittedMark) == bs::kBlockPresent)
    shared.GameCatcherInterferences[Z(side)][Z(p)] = s.Get(bs::InterferenceCommitted(n, side));

  // Counts held once per set: the game's set, then the season's share.
  const auto perSet = [&](auto field, int value) {
    // The game's count is put whether or not the season shares in it, so a finished game still
    // shows its figures while the season's set stays as the club's file gave it.
    Put(r.view(), field[3], value);
    if (addShare) Add(r.view(), field[2], value);
  };
  perSet(pr::CatcherStolenBases, s.Get(bs::CatcherStolenBases(n, side)));
  perSet(pr::CatcherCaughtStealing, s.Get(bs::CatcherCaughtStealing(n, side)));
  perSet(pr::PassedBalls, s.Get(bs::PassedBalls(n, side)));
  perSet(pr::PitcherStolenBases, s.Get(bs::PitcherStolenBases(n, side)));
  perSet(pr::PitcherCaughtStealing, s.Get(bs::PitcherCaughtStealing(n, side)));
  // Left on base and the reliever's inherited runners: the game's count, then
  // the season's, which the engine raises at each play.
  const auto perGame = [&](auto game, auto season, int value) {
    Put(x.view(), game, value);
    if (addShare) Add(x.view(), season, value);
  };
  perGame(pe::LeftOnBaseGame, pe::LeftOnBase, s.Get(bs::BoxPlayerLeftOnBase(n, side)));
  perGame(pe::InheritedRunnersGame, pe::InheritedRunners, h.Get(h.Tail(bh::InheritedRunners(n, side))));
  perGame(pe::InheritedRunnersScoredGame, pe::InheritedRunnersScored,
          h.Get(h.Tail(bh::InheritedRunnersScored(n, side))));
  // The game's longest home run, kept in the block its mark announces.
  if (s.Get(bs::BoxPlayersMark) == bs::kBlockPresent && s.Get(bs::ExtraGameCountsA(n, side)) > 0)
    Put(x.view(), pe::LongHomeRunGame, s.Get(bs::ExtraGameCountsA(n, side)));
  // The runs scored for him while he pitched: the posting adds them to his season.
  Put(x.view(), pe::RunSupportGameRuns, h.Get(h.Tail(bh::RunSupport(n, side))));
  // The date is taken from the box whatever `addShare` says, and a stored zero replaces the loaded
  // date too.
  r.Set(pr::InjuredUntilMonth, s.Get(bs::InjuredUntilMonths(n, side)));
  r.Set(pr::InjuredUntilDay, s.Get(bs::InjuredUntilDays(n, side)));

  // The month tables have six entries, April as 1 to September as 6: July gives 7 - 3 = 4. March
  // would give 0 and is held at 1; October would give 7 and is held at 6. The month is that of the
  // game state, so the stored game's date must be set before this runs.
  const int month = std::clamp(engine::TheGame().Today.month - 3, 1, 6);
  for (int hand = 1; hand <= 2; ++hand) {
    const auto batting = std::as_const(s).GameBatting(n, side, hand);
    const auto against = std::as_const(s).GamePitchingAllowed(n, side, hand);
    // The game's split by hand is replaced. The same two blocks are added to the season's split
    // further down, which is why they are read once at the top of the loop.
    Batting(hand == 1 ? r.BattingVsLeft(3) : r.BattingVsRight(3), batting, false);
    Batting(hand == 1 ? r.PitchingAllowedVsLeft(3) : r.PitchingAllowedVsRight(3), against, false);
    // The rest of the loop is season figures alone. It moves on to the other hand rather than
    // leaving, since that hand's game lines are still to be put.
    if (!addShare) continue;
    Batting(hand == 1 ? r.BattingVsLeft(2) : r.BattingVsRight(2), batting, true);
    Batting(hand == 1 ? r.PitchingAllowedVsLeft(2) : r.PitchingAllowedVsRight(2), against, true);
    const auto addByte = [&](auto field, int value) {
      // The month fields take an index beside the field, which Add does not pass on, so the limit
      // is applied here: 250 + 8 is held at 255. Both hands land in the same month entry, which
      // makes it the total over the two.
      r.Set(field, Z(month), static_cast<std::uint8_t>(std::clamp(r.Get(field, Z(month)) + value, 0, 255)));
    };
    addByte(pr::MonthAtBats, batting.Get(bb::AtBats));
    addByte(pr::MonthHits, batting.Get(bb::Hits));
    addByte(pr::MonthHomeRuns, batting.Get(bb::HomeRuns));
    // The day's or the night's lines, credited at each play as the hand's lines are.
    const int dayNight = s.Get(bs::DayNight) == "N" ? 2 : 1;
    // Index 2 is taken when the box says "N"; any other text, a blank included, counts as 1.
    Batting(x.BattingDayNight(Z(dayNight)), batting, true);
    Batting(x.PitchingAllowedDayNight(Z(dayNight)), against, true);
    if (home) {
      // The home batting line takes five of the twelve counts, so Batting cannot be used for it;
      // the home pitching line below takes all twelve. A visitor's line, from side 1, skips both.
      for (auto [to, from] : {std::pair{bl::AtBats, bb::AtBats}, std::pair{bl::Hits, bb::Hits},
                              std::pair{bl::Walks, bb::Walks}, std::pair{bl::Strikeouts, bb::Strikeouts},
                              std::pair{bl::RunsBattedIn, bb::RunsBattedIn}})
        Add(r.BattingHome(), to, batting.Get(from));
      Batting(r.PitchingAllowedHome(), against, true);
    }
  }

  // The two-out chances and the pinch hitting, credited at each play.
  if (addShare) {
    // The counts the box keeps of these (its block's other bytes are not written).
    const auto situation = [&](auto line, records::ConstView block) {
      // Nine counts go over. Intentional walks, sacrifice hits and sacrifice flies are left out,
      // which is how this differs from calling Batting with `add` set.
      Add(line, bl::AtBats, block.Get(bb::AtBats));
      Add(line, bl::HomeRuns, block.Get(bb::HomeRuns));
      Add(line, bl::Triples, block.Get(bb::Triples));
      Add(line, bl::Doubles, block.Get(bb::Doubles));
      Add(line, bl::Hits, block.Get(bb::Hits));
      Add(line, bl::Walks, block.Get(bb::Walks));
      Add(line, bl::Strikeouts, block.Get(bb::Strikeouts));
      Add(line, bl::RunsBattedIn, block.Get(bb::RunsBattedIn));
      Add(line, bl::HitByPitch, block.Get(bb::HitByPitch));
    };
    situation(r.ClutchBatting(), std::as_const(s).TwoOutRispBatting(n, side));
    situation(r.PinchHitting(), std::as_const(s).PinchHitBatting(n, side));
    // Side 1 is the visitor, so his opponent is the home club, and the other way round for side 2.
    const int opponentTeam = side == 1 ? s.Get(bs::HomeTeamNumber) : s.Get(bs::VisitorTeamNumber);
    AddVersusClub(x, opponentTeam, s, n, side);
  }

  const auto extras = std::as_const(s).GameBattingExtras(n, side);
  auto gameExtras = r.BattingExtra(3);
  // Games is put into the game's set and has no partner among the season's additions below: the
  // other five counts are shared, the game played is not.
  Put(gameExtras, be::Games, extras.Get(bx::Games));
  Put(gameExtras, be::Runs, extras.Get(bx::Runs));
  Put(gameExtras, be::StolenBases, extras.Get(bx::StolenBases));
  Put(gameExtras, be::CaughtStealing, extras.Get(bx::CaughtStealing));
  Put(gameExtras, be::GrandSlams, extras.Get(bx::GrandSlams));
  Put(gameExtras, be::GroundedIntoDoublePlays, extras.Get(bx::GroundedIntoDoublePlays));
  if (addShare) {
    auto season = r.BattingExtra(2);
    Add(season, be::Runs, extras.Get(bx::Runs));
    Add(season, be::StolenBases, extras.Get(bx::StolenBases));
    Add(season, be::CaughtStealing, extras.Get(bx::CaughtStealing));
    Add(season, be::GrandSlams, extras.Get(bx::GrandSlams));
    Add(season, be::GroundedIntoDoublePlays, extras.Get(bx::GroundedIntoDoublePlays));
  }

  const auto pitching = std::as_const(s).GamePitching(n, side);
  auto game = r.Pitching(3);
  // All of the pitcher's game line except the double plays induced and the pickoffs. The first are
  // put in the fielding loop below, from position 9's block; the second by
  // RestoreStoredGameFigures before the lines are walked.
  Put(game, pl::Games, pitching.Get(bp::Games));
  Put(game, pl::GamesStarted, pitching.Get(bp::GamesStarted));
  Put(game, pl::GamesFinished, pitching.Get(bp::GamesFinished));
  Put(game, pl::CompleteGames, pitching.Get(bp::CompleteGames));
  Put(game, pl::SaveOpportunities, pitching.Get(bp::SaveOpportunities));
  Put(game, pl::Holds, pitching.Get(bp::Holds));
  Put(game, pl::EarnedRuns, pitching.Get(bp::EarnedRuns));
  Put(game, pl::RunsAllowed, pitching.Get(bp::RunsAllowed));
  Put(game, pl::Shutouts, pitching.Get(bp::Shutouts));
  Put(game, pl::WildPitches, pitching.Get(bp::WildPitches));
  Put(game, pl::Balks, pitching.Get(bp::Balks));
  Put(game, pl::BattersFaced, pitching.Get(bp::BattersFaced));
  Put(game, pl::OutsPitched, pitching.Get(bp::OutsPitched));
  if (addShare) {
    // Of the thirteen counts above six are added to the season: wild pitches, balks, earned runs,
    // runs allowed, batters faced and outs. Starts, finishes, complete games, shutouts and save
    // opportunities stay in the game's set.
    auto season = r.Pitching(2);
    // Not the holds: the season's are counted when the game is posted.
    for (auto [to, from] : {std::pair{pl::WildPitches, bp::WildPitches}, std::pair{pl::Balks, bp::Balks}})
      Add(season, to, pitching.Get(from));
    // A braced list in a range-for needs one element type, so fields of different types cannot
    // share a list. A count added here must match the pair type of the list it joins.
    for (auto [to, from] : {std::pair{pl::EarnedRuns, bp::EarnedRuns}, std::pair{pl::RunsAllowed, bp::RunsAllowed},
                            std::pair{pl::BattersFaced, bp::BattersFaced}, std::pair{pl::OutsPitched, bp::OutsPitched}})
      Add(season, to, pitching.Get(from));
  }

  // The game's per-position counters of the extra record, where the box keeps
  // them; the engine credits the season's with each play as well.
  if (s.Get(bs::PositionBlocksMark) == bs::kPositionBlocksPresent) {
    // Without the mark the counters of both sets are left as loaded, since the clearing in
    // LoadStoredGameClubs does not reach the extra record.
    for (int position = 1; position <= 9; ++position) {
      const auto pos = Z(position);
      const auto both = [&](auto game, auto season, int value) {
        Put(x.view(), game, value);
        if (addShare) Add(x.view(), season, value);
      };
      both(pe::PoorPlays(pos, 3), pe::PoorPlays(pos, 2), h.Get(h.Tail(bh::PoorPlaysByPosition(n, side, position))));
      both(pe::DefenseCounts(pos, 3), pe::DefenseCounts(pos, 2), s.Get(bs::ExtraGameBytesByPosition(n, side, position)));
      both(pe::OffSpotPlays(pos, 3), pe::OffSpotPlays(pos, 2), s.Get(bs::ExtraGameCountsByPosition(n, side, position)));
      // Positions 7 to 9 are the outfield; the two counters that follow are read for them and for
      // nobody else.
      if (position < 7) continue;
      both(pe::HomeRunsRobbed(pos, 3), pe::HomeRunsRobbed(pos, 2), s.Get(bs::ExtraGameBytesC(n, side, position)));
      both(pe::OutfieldAdvances(pos, 3), pe::OutfieldAdvances(pos, 2), s.Get(bs::ExtraGameCountsC(n, side, position)));
    }
  }

  for (int position = 1; position <= 9; ++position) {
    const auto block = std::as_const(s).GameFielding(n, side, position);
    auto line = r.Fielding(position, 3);
    // Games is put for the game and not added for the season, as with the batting and pitching
    // lines.
    Put(line, fl::Games, block.Get(bfl::Games));
    Put(line, fl::Putouts, block.Get(bfl::Putouts));
    Put(line, fl::Assists, block.Get(bfl::Assists));
    Put(line, fl::Errors, block.Get(bfl::Errors));
    Put(line, fl::DoublePlays, block.Get(bfl::DoublePlays));
    // Position 9's triple-play byte carries the pitcher's double plays induced
    // (the writer's packing): it goes back there, and the right fielder's stay 0.
    const bool induced = position == 9;
    // A 2 in this byte at position 9 means two double plays induced on the pitching line; a 1 at
    // position 6 means one triple play by the shortstop. Nothing is written to the right fielder's
    // triple plays here, so his 0 comes from the clearing done when the clubs were loaded.
    if (induced) Put(game, pl::DoublePlaysInduced, block.Get(bfl::TriplePlays));
    else Put(line, fl::TriplePlays, block.Get(bfl::TriplePlays));
    Put(line, fl::GreatPlays, block.Get(bfl::GreatPlays));
    if (!addShare) continue;
    // The season's line for the same position. The triple-play byte needs the same turn as above:
    // at position 9 it is added to the season's pitching line, elsewhere to the fielding line.
    auto season = r.Fielding(position, 2);
    Add(season, fl::Putouts, block.Get(bfl::Putouts));
    Add(season, fl::Assists, block.Get(bfl::Assists));
    Add(season, fl::Errors, block.Get(bfl::Errors));
    Add(season, fl::DoublePlays, block.Get(bfl::DoublePlays));
    if (induced) Add(r.Pitching(2), pl::DoublePlaysInduced, block.Get(bfl::TriplePlays));
    else Add(season, fl::TriplePlays, block.Get(bfl::TriplePlays));
    Add(season, fl::GreatPlays, block.Get(bfl::GreatPlays));
  }
}

}  // namespace

// Loads the visitor into slot 1 and the home club into slot 2, as the box in the buffers names
// them, and empties the game's set of each player. It must run before the figures are restored. On
// false a slot may already hold a new club, so a caller that needs the old ones has to keep them
// beforehand.
bool LoadStoredGameClubs() {
  const auto& s = Box().BoxSummary;
  auto& loader = league::TeamLoader();
  for (int side = 1; side <= 2; ++side) {
    const int team = side == 1 ? s.Get(bs::VisitorTeamNumber) : s.Get(bs::HomeTeamNumber);
    // With no visitor there is nothing to show and the answer is false. With a visitor and no home
    // club the answer is true: slot 1 is loaded, and slot 2 is left as it was.
    if (team == 0) return side > 1;
    if (!engine::LoadGameClub(side, team)) return false;
    // Every current-game figure starts at zero before the box lines are set:
    // a load during a game keeps what the club's file holds of another game.
    for (int p = 1; p <= 100; ++p) {
      // All hundred places are emptied, not just those in the box: RestoreLine visits only players
      // with a line, and the rest would otherwise show another game's figures. The season's sets
      // are not touched.
      auto& r = loader.GamePlayers[Z(side)][Z(p)];
      for (int hand = 1; hand <= 2; ++hand) {
        (hand == 1 ? r.BattingVsLeft(3) : r.BattingVsRight(3)).Clear();
        (hand == 1 ? r.PitchingAllowedVsLeft(3) : r.PitchingAllowedVsRight(3)).Clear();
      }
      r.BattingExtra(3).Clear();
      r.Pitching(3).Clear();
      for (int position = 1; position <= 9; ++position) r.Fielding(position, 3).Clear();
    }
  }
  return true;
}

// Walks the box's lines and hands each to its player in the slots. It clears nothing itself, and
// in a regular game that is not finished it adds to the season's sets, so it is meant to follow
// one load of the clubs: run twice on the same load, it would double the share.
void RestoreStoredGameFigures(bool finished) {
  // The saved lineup each side plays with, where the box keeps it; a box
  // without it reads as none. A finished game's leaves the game in hand alone.
  auto& summary = Box().BoxSummary;
  for (int side = 1; side <= 2; ++side) {
    // The zero is written into the box in the buffers, not into a copy, so later readers of that
    // box see it too.
    if (summary.Get(bs::SidePlayCountersMark) != bs::kBlockPresent) summary.Set(bs::SidePlayCounters(side), std::uint8_t{0});
    const int n = summary.Get(bs::SidePlayCounters(side));
    // Saved lineups are numbered 1 to 10 and anything else becomes 0: 4 stays 4, while 12 gives 0.
    if (!finished) engine::Finder().SavedLineupInUse[Z(side)] = n >= 1 && n <= 10 ? n : 0;
  }
  const auto& s = summary;
  // Read from the game state and not from the box, so the caller has to set it for the stored game
  // first, as UseStoredGame does. A value left from another game would send the share the wrong
  // way.
  const bool playoff = engine::TheGame().Today.playoff;
  // A finished game's share is in the clubs' files already; a playoff game's
  // share goes to the playoff lines, never to the season's.
  const bool addShare = !playoff && !finished;
  for (int side = 1; side <= 2; ++side) {
    const int team = side == 1 ? s.Get(bs::VisitorTeamNumber) : s.Get(bs::HomeTeamNumber);
    if (team == 0) return;
    // The game's pickoffs by pitcher and by catcher, where the box keeps them.
    const auto& h = Box().BoxHeader;
    if (!playoff && h.Get(h.Tail(bh::PickoffsMark)) == bh::kPickoffsPresent) {
      auto& loader = league::TeamLoader();
      // The header keeps pickoffs by the player's place in the slot, not by box line, so this goes
      // over the places directly and needs no FindPlayer.
      for (int p = 1; p <= 100; ++p) {
        // Counts from 0 to 9 are taken as they stand and anything else reads as 0, so a stored 32
        // gives no pickoffs. This also keeps the result within the byte it is cast to below.
        const auto count = [&](int stored) { return stored >= 0 && stored <= 9 ? stored : 0; };
        Put(loader.GamePlayers[Z(side)][Z(p)].Pitching(3), pl::Pickoffs, count(h.Get(h.Tail(bh::PickoffCounts(p, side)))));
        loader.GamePlayers2[Z(side)][Z(p)].Set(pe::CatcherBytes, 3,
                                               static_cast<std::uint8_t>(count(h.Get(h.Tail(bh::CatcherPickoffCounts(p, side))))));
      }
    }
    for (int n = 1; n <= kBoxLinesPerSide; ++n) {
      // The line found names the summary and header it lies in and its number there. The reads
      // below therefore use `line.n` with those records, not the running n with the main box.
      const BoxLineAt line = BoxLine(Box(), side, n);
      // No line at this number ends the side, whereas a line with record number 0 is passed over
      // and the search goes on, as later lines may be filled.
      if (!line) break;
      const int number = line.summary->Get(bs::BoxPlayerRecordNumbers(line.n, side));
      if (number == 0) continue;
      const int p = FindPlayer(side, number, team);
      // A player who is no longer on the loaded club has no place to write to. His line is dropped
      // and the others go on.
      if (p == 0) continue;
      RestoreLine(*line.summary, *line.header, side, line.n, p, addShare, side == 2);
      // A finished game's tallies are not the game in hand's.
      if (!finished) RestoreGameTallies(*line.summary, side, line.n, p);
    }
  }
}

// Clubs first, then figures: the load replaces the slots and empties the game's sets, and would
// wipe the figures if it came second. When the load fails no figures are written. With `finished`
// true the season's sets, the saved lineups in use and the game tallies are left alone;
// UseStoredGame asks for that to show a stored game.
bool LoadStoredGameTeams(bool finished) {
  if (!LoadStoredGameClubs()) return false;
  RestoreStoredGameFigures(finished);
  return true;
}

}  // namespace halvar::season
