// The summary of each side's roster for the game in play.
#include "engine/core/club_summary.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine {
namespace {

namespace pr = records::player;
namespace fl = records::fielding_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;

// Gathers, for each side, the roster figures that stay fixed during a game and keeps them in one
// store for the whole run. ClubSummary hands out a side's kept summary, and first gathers it from
// the player records when none is kept for the current game number and club. NoteGameSetUp moves
// the game number on, which makes earlier summaries stale. When a record changes during play,
// RenewFixedForGame must run: it sets the position ratings again first, then refreshes the kept
// summary, whose defence sums are worked out from those ratings.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

constexpr int kRealSet = 1;
constexpr double kHurtShare = 0.75;  // a fielder playing hurt counts three quarters of his games

// A side's entry in sides counts only while built is true, builtFor equals gamesSetUp and club is
// the side's present team. Otherwise its contents are leftovers that the next gathering
// overwrites.
struct Kept {
  std::uint64_t gamesSetUp = 0;
  std::array<bool, kSides + 1> built{};
  std::array<std::uint64_t, kSides + 1> builtFor{};
  std::array<int, kSides + 1> club{};
  std::array<SideSummary, kSides + 1> sides{};
};

Kept& Store() {
  static Kept kept;
  return kept;
}

// Clearing the marks is enough to force a new gathering, so the summaries themselves stay as they
// are. gamesSetUp is left alone because it counts over the whole run.
void Reset() {
  Kept& k = Store();
  k.built = {};
  k.builtFor = {};
  k.club = {};
}

void FillRelief(const records::PlayerRecord& rec, PlaceSummary::Relief& r) {
  const auto pitching = rec.Pitching(kRealSet);
  const int outs = pitching.Get(pl::OutsPitched);
  // The added 1 keeps a pitcher without an out from dividing by zero: 3 batters faced and 0 outs
  // give 3.0.
  r.facedPerOut = pitching.Get(pl::BattersFaced) / (outs + 1.0);
  // Outs become innings, and the 0.1 guards against zero games: 180 outs in 60 games give 60 /
  // 60.1, just under 1.
  r.inningsPerGame = outs / 3.0 / (pitching.Get(pl::Games) + 0.1);
  for (std::size_t k = 1; k <= 2; ++k) {
    r.closer[k] = rec.Get(pr::CloserRole, k);
    r.setup[k] = rec.Get(pr::SetupRole, k);
  }
  r.dontPitchUntil = rec.Get(pr::DontPitchUntil);
  r.oneInningMax = rec.Get(pr::OneInningMax) != 0;
  r.year = rec.Get(pr::Year);
  r.saves = pitching.Get(pl::Saves);
}

// Expects a freshly cleared summary, because the position lists below are appended to from their
// present counts. It doesn't set onClub; that is left to callers that know the side's club.
void Fill(const records::PlayerRecord& rec, PlaceSummary& s) {
  FillRelief(rec, s.relief);
  for (int pos = 1; pos <= 9; ++pos) s.gamesAt[Z(pos)] = rec.Fielding(pos, kRealSet).Get(fl::Games);
  for (int pos = 2; pos <= 10; ++pos) {
    s.depthVsLeft[Z(pos)] = rec.Get(pr::PositionDepth(pos, 1));
    s.depthVsRight[Z(pos)] = rec.Get(pr::PositionDepth(pos, 2));
  }
  s.battingGames = rec.BattingExtra(kRealSet).Get(bx::Games);
  const auto pitching = rec.Pitching(kRealSet);
  s.pitchingGames = pitching.Get(pl::Games);
  s.starts = pitching.Get(pl::GamesStarted);
  s.outsPitched = pitching.Get(pl::OutsPitched);
  const auto totals = rec.RealBattingTotals();
  s.atBats = totals.Get(bl::AtBats);
  s.hits = totals.Get(bl::Hits);
  s.neverVsLefty = rec.Get(pr::NeverHitVsLefty) == 1;
  s.neverVsRighty = rec.Get(pr::NeverHitVsRighty) == 1;
  s.dontPitchInRelief = rec.Get(pr::DontPitchInRelief) == 1;
  s.dontPitchWhenBehind = rec.Get(pr::DontPitchWhenBehind) == 1;
  s.oneBatterMax = rec.Get(pr::OneBatterMax) == 1;
  s.pinchHitChoice = rec.Get(pr::PinchHitChoice, 1) != 0 || rec.Get(pr::PinchHitChoice, 2) != 0;

  int most = 0;
  const double battingGames = s.battingGames + 1;
  for (int pos = 1; pos <= 9; ++pos) {
    const int games = s.gamesAt[Z(pos)];
    // The strict comparison lets the lowest position keep a tie: 20 games at both 4 and 6 leave 4
    // as the main position.
    if (games > most) {
      most = games;
      s.mainPosition = pos;
    }
    if (games >= 3) s.reservePositions[Z(s.reservePositionCount++)] = static_cast<std::int8_t>(pos);
    if (games < 2) continue;
    // Pitching gets only its mark and never a bench entry, so the eight bench slots are enough for
    // positions 2 to 9.
    if (pos == 1) {
      s.pitchedTwice = true;
      continue;
    }
    const int dl = s.depthVsLeft[Z(pos)], dr = s.depthVsRight[Z(pos)];
    PlaceSummary::BenchPosition& b = s.benchPositions[Z(s.benchPositionCount++)];
    b.position = pos;
    b.games = games;
    b.charted = dl >= 5 || dr >= 5 || dl + dr >= 11;
    b.lowOnCharts = dl < 4 && dr < 4;
    // The divisor is his batting games plus one, so it is never zero for a player without any: 2
    // games pass with 59 batting games (2 / 60) but fail with 99 (2 / 100).
    b.share = static_cast<double>(games) / battingGames >= 0.03;
  }
}

// The usual defence's sums by place. Each sum is of whole numbers, so it is
// the same in whatever order its terms are taken.
void SummariseDefence(int slot, SideSummary& side) {
  double a = 0;
  side.defencePlaceCount = 0;
  for (int k = 0; k < side.clubCount; ++k) {
    const int place = side.clubPlaces[Z(k)];
    const PlaceSummary& s = side.places[Z(place)];
    double games = 0;
    for (int p = 2; p <= 9; ++p) games += s.gamesAt[Z(p)];
    if (games < 1) games = 1;
    const double seasonGames = s.battingGames;
    DefencePlace sums{place, 0, 0};
    bool any = false;
    for (int p = 2; p <= 9; ++p) {
      const int atPosition = s.gamesAt[Z(p)];
      if (atPosition < 1) continue;
      any = true;
      // Spreads his batting games over his fielding positions by share: 40 of 80 fielding games at
      // second base, with 100 batting games, weigh 50.
      const double w = atPosition / games * seasonGames;
      a += w;
      const double n = platform::RoundHalfEven(w);
      // Taken from the rounded games, not from w: 50 becomes 37.5 and rounds to 38. With a rating
      // of 3 at position 4, weight 18, the place adds 2700 to rated and 2052 to ratedHurt.
      const double hurt = platform::RoundHalfEven(n * kHurtShare);
      const long long rating = league::RangeRatingOf(p, slot, place);
      sums.rated += rating * kDefenceWeight[Z(p)] * static_cast<long long>(n);
      sums.ratedHurt += rating * kDefenceWeight[Z(p)] * static_cast<long long>(hurt);
    }
    // A club player without real games at 2 to 9 gets no entry, so this list can be shorter than
    // clubPlaces and its index is not a roster place.
    if (any) side.defencePlaces[Z(side.defencePlaceCount++)] = sums;
  }
  side.usualDefenceGames = a;
}

void Summarise(int side, int club, SideSummary& out) {
  const auto& players = league::TeamLoader().GamePlayers[Z(side)];
  out.clubCount = 0;
  for (int p = 1; p <= kSummaryPlaces; ++p) {
    const records::PlayerRecord& rec = players[Z(p)];
    PlaceSummary& s = out.places[Z(p)];
    // Clearing comes before the club test, so a place that has left the club keeps no old figures.
    s = PlaceSummary{};
    s.onClub = rec.Get(pr::TeamNumber) == club;
    if (!s.onClub) continue;
    Fill(rec, s);
    out.clubPlaces[Z(out.clubCount++)] = p;
  }
  SummariseDefence(side, out);
}

const platform::StateResetRegistrar kStateReset{"club summaries", &Reset};

std::string PlaceText(int side, int place) {
  return "side " + std::to_string(side) + " place " + std::to_string(place);
}

// The kept summary beside one gathered afresh, and the ratings of the game
// of its club's players beside ratings worked out afresh from their records.
void CheckKept(int side, int club, const SideSummary& kept) {
  namespace kc = platform::kept;
  // Static because a side's summary is large. Summarise clears each place and both counts, so
  // nothing carries over from an earlier check.
  static SideSummary fresh;
  Summarise(side, club, fresh);
  std::string what;
  for (int p = 1; p <= kSummaryPlaces && what.empty(); ++p)
    if (!(kept.places[Z(p)] == fresh.places[Z(p)])) what = PlaceText(side, p) + " is not as his record reads";
  if (what.empty() && (kept.clubCount != fresh.clubCount ||
                       !std::equal(kept.clubPlaces.begin(), kept.clubPlaces.begin() + kept.clubCount,
                                   fresh.clubPlaces.begin())))
    what = "side " + std::to_string(side) + "'s club places are not the roster's";
  // The games total is compared exactly, which works because both sides add the same fractions in
  // the same place order.
  if (what.empty() && (kept.usualDefenceGames != fresh.usualDefenceGames ||
                       kept.defencePlaceCount != fresh.defencePlaceCount ||
                       !std::equal(kept.defencePlaces.begin(), kept.defencePlaces.begin() + kept.defencePlaceCount,
                                   fresh.defencePlaces.begin())))
    what = "side " + std::to_string(side) + "'s usual defence sums are not its players'";
  kc::Expect(kc::Kept::ClubSummaries, what.empty(), [&] { return what; });

  const auto& players = league::TeamLoader().GamePlayers[Z(side)];
  const auto& tables = league::PositionRatings();
  for (int k = 0; k < fresh.clubCount; ++k) {
    const int place = fresh.clubPlaces[Z(k)];
    const league::PositionRatingResult rated = league::FreshPositionRatings(players[Z(place)]);
    bool same = true;
    for (int p = 1; p <= league::kPositions; ++p)
      same = same && tables.PositionRangeRatings[Z(p)][Z(side)][Z(place)] == rated.range[Z(p)] &&
             tables.PositionFieldingValues[Z(p)][Z(side)][Z(place)] == rated.fielding[Z(p)];
    kc::Expect(kc::Kept::GamePositionRatings, same,
               [&] { return PlaceText(side, place) + "'s ratings are not those of his record"; });
  }
}

}  // namespace

PlaceSummary::Relief SummariseRelief(const records::PlayerRecord& rec) {
  PlaceSummary::Relief r;
  FillRelief(rec, r);
  return r;
}

PlaceSummary SummarisePlace(const records::PlayerRecord& rec) {
  PlaceSummary s;
  Fill(rec, s);
  return s;
}

void NoteGameSetUp() {
  Kept& k = Store();
  ++k.gamesSetUp;
  k.built = {};
}

std::uint64_t GamesSetUp() { return Store().gamesSetUp; }

// The pointer leads into the shared store, so a later gathering or renewal for the same side
// changes what it shows.
const SideSummary* ClubSummary(int side) {
  if (side < 1 || side > kSides) return nullptr;
  if (!league::Game().GameInProgress || !TheGame().GameUnderway) return nullptr;
  Kept& k = Store();
  const int club = league::Game().SideTeamNumber[Z(side)];
  // The club is tested as well as the game number, so a side given another team is gathered again
  // even if no new game was noted.
  if (!k.built[Z(side)] || k.builtFor[Z(side)] != k.gamesSetUp || k.club[Z(side)] != club) {
    Summarise(side, club, k.sides[Z(side)]);
    k.built[Z(side)] = true;
    k.builtFor[Z(side)] = k.gamesSetUp;
    k.club[Z(side)] = club;
  }
  if (platform::kept::Checking()) [[unlikely]]
    CheckKept(side, club, k.sides[Z(side)]);
  return &k.sides[Z(side)];
}

namespace {

// The position ratings of the game of the player at `place`, set again from
// his record when he is on the side's club.
void RenewRatings(int side, int club, int place) {
  auto& loader = league::TeamLoader();
  if (std::as_const(loader.GamePlayers[Z(side)])[Z(place)].Get(pr::TeamNumber) != club) return;
  league::SetPlayerPositionRatings(side, place);
}

// The side's summary when one is kept for this game: a summary not yet
// gathered takes the records when it is.
SideSummary* KeptSummary(int side, int club) {
  // Uses the same test as ClubSummary but never gathers.
  Kept& k = Store();
  if (!k.built[Z(side)] || k.builtFor[Z(side)] != k.gamesSetUp || k.club[Z(side)] != club) return nullptr;
  return &k.sides[Z(side)];
}

bool Renewable(int side) { return side >= 1 && side <= kSides && league::Game().GameInProgress; }

}  // namespace

void RenewFixedForGame(int side, int place) {
  if (!Renewable(side) || place < 1 || place > kSummaryPlaces) return;
  const int club = league::Game().SideTeamNumber[Z(side)];
  // Must come before the summary is refreshed, since SummariseDefence reads the range ratings. It
  // also runs when no summary is kept yet.
  RenewRatings(side, club, place);
  SideSummary* summary = KeptSummary(side, club);
  if (!summary) return;
  const records::PlayerRecord& rec = std::as_const(league::TeamLoader().GamePlayers[Z(side)])[Z(place)];
  PlaceSummary& s = summary->places[Z(place)];
  s = PlaceSummary{};
  s.onClub = rec.Get(pr::TeamNumber) == club;
  if (s.onClub) Fill(rec, s);
  // He may have joined or left the club, so the list is rebuilt in ascending place order, as
  // Summarise would build it.
  summary->clubCount = 0;
  for (int p = 1; p <= kSummaryPlaces; ++p)
    if (summary->places[Z(p)].onClub) summary->clubPlaces[Z(summary->clubCount++)] = p;
  SummariseDefence(side, *summary);
}

void RenewFixedForGame(int side) {
  if (!Renewable(side)) return;
  const int club = league::Game().SideTeamNumber[Z(side)];
  // All ratings are set before the single gathering, so the defence sums are worked out once, from
  // new ratings only.
  for (int place = 1; place <= kSummaryPlaces; ++place) RenewRatings(side, club, place);
  if (SideSummary* summary = KeptSummary(side, club)) Summarise(side, club, *summary);
}

}  // namespace halvar::engine
